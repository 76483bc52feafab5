// lista: a console demonstration of a singly linked list of decimal values.
// The user creates the list, puts values in and takes them out at either end
// or at an inner position, prints the list and frees it, from a menu.
#include "console.h"
#include "lista.h"
#include "memoria.h"

#include <string_view>

namespace {

// ---- Texts ------------------------------------------------------------------

constexpr std::string_view testoMenu = "\t********************************************\n"
                                       "\t*   STRUTTURA DATI LISTA LINKATA SEMPLICE  *\n"
                                       "\t********************************************\n"
                                       "\n"
                                       "\t********************************************\n"
                                       "\t*\tMenu' utente principale            *\n"
                                       "\t********************************************\n"
                                       "\t* 1 CREAZIONE DELLA LISTA                  *\n"
                                       "\t* 2 INSERISCI NODO IN FONDO ALLA LISTA     *\n"
                                       "\t* 3 INSERISCI NODO IN TESTA ALLA LISTA     *\n"
                                       "\t* 4 INSERISCI NODO IN POSIZIONE QUALSIASI  *\n"
                                       "\t* 5 PRELEVA NODO DAL FONDO DELLA LISTA     *\n"
                                       "\t* 6 PRELEVA NODO DALLA TESTA DELLA LISTA   *\n"
                                       "\t* 7 PRELEVA NODO IN POSIZIONE QUALSIASI    *\n"
                                       "\t* 8 STAMPA LA LISTA                        *\n"
                                       "\t* 9 DEALLOCA LA LISTA                      *\n"
                                       "\t* 0 =======> USCITA                        *\n"
                                       "\t********************************************\n\n"
                                       "\tInserire scelta (1,2,3,4,5,6,7,8,9 oppure 0) :  ";
constexpr std::string_view erroreScelta = "\n\tERRORE Digitare la scelta corretta.....\n\t";
constexpr std::string_view giaCreata = "\n\tLa lista e' gia' stata creata\n\t";
constexpr std::string_view nonCreata =
    "\n\tOPERAZIONE IMPOSSIBILE: La lista non e' stata ancora creata\n\t";
constexpr std::string_view valoreFondo = "\n\tValore da inserire in fondo alla lista:  ";
constexpr std::string_view valoreTesta = "\n\tValore da inserire in testa alla lista:  ";
constexpr std::string_view valoreLista = "\n\tValore da inserire nella lista:  ";
constexpr std::string_view posizioneInserire =
    "\tPosizione nella quale inserire (ne' prima, ne' ultima):  ";
constexpr std::string_view posizioneCancellare = "\n\tPosizione nella quale cancellare:  ";
constexpr std::string_view nonDecimale =
    "\n\tOPERAZIONE IMPOSSIBILE: il valore immesso non e' un numero decimale\n\t";
constexpr std::string_view uscitaForzata = "\n\tATTENZIONE: uscita forzata!!";
constexpr std::string_view nonDeallocata =
    "\n\tOPERAZIONE NON CORRETTA: La lista non e' ancora stata DEALLOCATA";
constexpr std::string_view garbageSistema =
    "\n\t(Garbage collection ad opera del sistema operativo)\n\t";
constexpr std::string_view grazie = "\n\tGrazie per averci utilizzato CORRETTAMENTE...... \n\t";

// ---- Menu -----------------------------------------------------------------------

// Clears the screen and draws the menu until a choice from 0 to 9 is typed,
// and returns it; returns 0 when the input ends. Every menu, the first one
// too, comes on a screen cleared here, and only here.
int mostraMenu() {
    int scelta = 0;
    for (;;) {
        pulisciSchermo();
        scrivi(testoMenu);
        const Esito esito = leggiIntero(scelta);
        if (esito == Esito::fine) {
            return 0;
        }
        if (esito == Esito::letto && scelta >= 0 && scelta <= 9) {
            return scelta;
        }
        scrivi(erroreScelta);
        pausa();
    }
}

// True when the list has been created; otherwise writes the refusal.
bool listaCreata() {
    if (ceLista != 1) {
        scrivi(nonCreata);
        return false;
    }
    return true;
}

// ---- Value and position entry -------------------------------------------------------

// Asks for a value with `prompt` and reads it as a word into `elem`. On
// success `valore` is the value in single precision; a word that is not a
// decimal number is refused with its text.
Esito entraValore(std::string_view prompt, Parola &elem, float &valore) {
    scrivi(prompt);
    if (leggiParola(elem) == Esito::fine) {
        return Esito::fine;
    }
    // The word is taken as a C string: a NUL byte typed in it ends it.
    const std::string_view parola = elem;
    const double convertito = convertiParola(parola);
    if (!parolaAccettata(parola, convertito)) {
        scrivi(nonDecimale);
        return Esito::fallito;
    }
    valore = arrotondaFloat(convertito);
    return Esito::letto;
}

// Asks for a position with `prompt` until a whole number that is not
// negative is typed, and puts it in `pos`.
Esito entraPosizione(std::string_view prompt, int &pos) {
    for (;;) {
        scrivi(prompt);
        const Esito esito = leggiIntero(pos);
        if (esito == Esito::fine || (esito == Esito::letto && pos >= 0)) {
            return esito;
        }
    }
}

// ---- Leaving ---------------------------------------------------------------------------

// Thanks the user, or warns that nodes are left to the operating system.
void controlloUscita(const NODO *pStart) {
    if (ceLista == 1 && pStart != nullptr) {
        scrivi(uscitaForzata);
        scrivi(nonDeallocata);
        scrivi(garbageSistema);
    } else {
        scrivi(grazie);
    }
}

} // namespace

int main(int argc, char **argv) {
    (void)argc;
    (void)argv;
    NODO *pStart = nullptr;
    int scelta = 0;
    ceLista = 0;
    Parola elem = {};
    int pos = 0;
    float valore = 0.0f;
    esponiMemoria(&pStart, &scelta);

    do {
        scelta = mostraMenu();
        // How the command's entries ended; Esito::fine when the input ran out.
        Esito esito = Esito::letto;
        switch (scelta) {
        case 1:
            if (ceLista != 0) {
                scrivi(giaCreata);
            } else {
                creaLista(&pStart);
            }
            break;
        case 2:
            if (listaCreata() && (esito = entraValore(valoreFondo, elem, valore)) == Esito::letto) {
                insertNodoFondo(&pStart, valore);
            }
            break;
        case 3:
            if (listaCreata() && (esito = entraValore(valoreTesta, elem, valore)) == Esito::letto) {
                insertNodoTesta(&pStart, valore);
            }
            break;
        case 4:
            if (listaCreata() && (esito = entraValore(valoreLista, elem, valore)) == Esito::letto &&
                (esito = entraPosizione(posizioneInserire, pos)) == Esito::letto) {
                insertNodoPos(pStart, pos, valore);
            }
            break;
        case 5:
            if (listaCreata()) {
                prelevaNodoFondo(&pStart);
            }
            break;
        case 6:
            if (listaCreata()) {
                prelevaNodoTesta(&pStart);
            }
            break;
        case 7:
            if (listaCreata() &&
                (esito = entraPosizione(posizioneCancellare, pos)) == Esito::letto) {
                prelevaNodoPos(pStart, pos);
            }
            break;
        case 8:
            if (listaCreata()) {
                stampaLista(pStart);
            }
            break;
        case 9:
            if (listaCreata()) {
                deallocaLista(pStart);
            }
            break;
        default:
            break;
        }
        // Input that ends inside a command leaves as choice 0 does.
        if (esito == Esito::fine) {
            scelta = 0;
        }
        if (scelta == 0) {
            controlloUscita(pStart);
        }
        pausa();
    } while (scelta != 0);

    return chiudiConsole();
}

"""The program's texts that the tests look for, byte for byte as the program
writes them (with the line breaks and tabs around them). `parole` gives a
text's words alone, for output whose line breaks or blanks are not the
program's own (a terminal's CR LF, a console window's drawing)."""

TITOLO = b"\t*   STRUTTURA DATI LISTA LINKATA SEMPLICE  *\n"
SCELTA = b"\tInserire scelta (1,2,3,4,5,6,7,8,9 oppure 0) :  "
ERRORE_SCELTA = b"\n\tERRORE Digitare la scelta corretta.....\n\t"
# The pause, and the pause as written on input that is not a terminal, where
# it ends with a line break.
PAUSA = b"Premere un tasto per continuare . . . "
PAUSA_SENZA_TERMINALE = PAUSA + b"\n"

CREATA = b"\n\tLa lista e' stata creata con successo......\n\t"
VUOTA = b"\n\tLa lista e' vuota!!!\n\t"
INSERITO_FONDO = b"\n\tValore inserito in fondo alla lista con successo \n\t"
ERRORE_ALLOCAZIONE = b"\n\tERRORE di allocazione del nodo\n\t"
DEALLOCATA = b"\n\tLista deallocata con successo!\n\t"

VALORE_FONDO = b"\n\tValore da inserire in fondo alla lista:  "
VALORE_TESTA = b"\n\tValore da inserire in testa alla lista:  "
VALORE_LISTA = b"\n\tValore da inserire nella lista:  "
POSIZIONE_INSERIRE = b"\tPosizione nella quale inserire (ne' prima, ne' ultima):  "
POSIZIONE_CANCELLARE = b"\n\tPosizione nella quale cancellare:  "
NON_DECIMALE = b"\n\tOPERAZIONE IMPOSSIBILE: il valore immesso non e' un numero decimale\n\t"

GRAZIE = b"\n\tGrazie per averci utilizzato CORRETTAMENTE...... \n\t"
# Leaving with the list still allocated: the warnings, then the nodes left
# to the operating system.
NODI_LASCIATI = b"(Garbage collection ad opera del sistema operativo)"
AVVISI_USCITA = (
    b"\n\tATTENZIONE: uscita forzata!!"
    b"\n\tOPERAZIONE NON CORRETTA: La lista non e' ancora stata DEALLOCATA"
    b"\n\t" + NODI_LASCIATI + b"\n\t"
)

# What the program writes on standard error when a stream fails, before the
# system's reason.
GUASTO_SCRITTURA = b"lista: impossibile scrivere lo standard output: "
GUASTO_LETTURA = b"lista: impossibile leggere lo standard input: "


def parole(testo):
    """`testo` without the blanks, tabs and line breaks around it."""
    return testo.strip(b" \t\r\n")

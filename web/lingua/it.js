// The page's words in Italian, in a section for each part that shows them;
// en.js has the same keys in English. A value is a text, or a function of
// named parameters that gives one (its plurals through plurale). The
// program's own dialogue is not here: it is the program's, in Italian.
import { plurale } from "./plurale.js";

const forma = (n, forme) => plurale("it", n, forme);
const SALVA_SESSIONE = "Salva la sessione";
const SALTA = "Salta";
// The exercises' words: the rule of the list's ends, the names of choices
// 5 and 6, and the endings several sentences share.
const DOMANDA_SALTATA = "Domanda saltata: il comando è mostrato com'è andato.";
const ESTREMI =
    "In questo programma il Fondo è il primo nodo, quello a cui punta pStart, e la Testa l'ultimo";
const PRELEVARE_FONDO = "Prelevare dal fondo";
const PRELEVARE_TESTA = "Prelevare dalla testa";
const PERDITA = " resta occupato fino alla fine del programma: è una perdita di memoria.";
const DOPO_DELETE =
    " dopo delete un blocco non appartiene più alla lista, e leggerne o scriverne i campi è un errore.";
const PSTART_NON_E_UN_NODO = "pStart non è un nodo: contiene soltanto un indirizzo";
// A node's field with its article ("l'elem", "il pnext"), and after "in"
// or "da" ("nell'elem", "dal pnext").
const articolo = (campo) => (campo === "elem" ? "l'elem" : "il " + campo);
const preposizione = (con, campo) => (campo === "elem" ? con + "l'elem" : con + " " + campo);
// "1 nodo", "2 nodi": a number of nodes, as the drawing and the tree say it.
const nodi = (n) => forma(n, { one: "1 nodo", other: n + " nodi" });

export default {
    pagina: {
        titolo: "lista: la lista linkata semplice",
        aiuto:
            "Si sceglie un comando scrivendone il numero e premendo Invio. Dopo ogni comando " +
            "il programma attende un tasto qualsiasi, o un tocco sul dialogo.",
        lingua: "Lingua / Language",
        italiano: "Italiano",
        inglese: "English",
    },
    tema: {
        tema: "Tema",
        sistema: "Come il sistema",
        chiaro: "Chiaro",
        scuro: "Scuro",
    },
    console: {
        titolo: "Il programma",
        dialogo: "Dialogo con il programma",
        senzaWebAssembly:
            "Il programma non può partire: questo browser non esegue WebAssembly, oppure le " +
            "regole di sicurezza del sito che mostra la pagina lo vietano. Aprire il file " +
            "lista.html direttamente in un browser recente (Chrome, Edge, Firefox o Safari); " +
            "chi gestisce il sito può permetterlo con la regola «wasm-unsafe-eval» della sua " +
            "Content-Security-Policy.",
        senzaScript:
            "Il programma ha bisogno di JavaScript: attivarlo nel browser e ricaricare la pagina.",
        tasto: "Premere un tasto, o toccare il dialogo, per continuare.",
        esercizio:
            "Rispondere alla domanda dell'esercizio, sotto lo schema, oppure saltarla con «" +
            SALTA +
            "» o con Esc; un tasto qui la salta e continua.",
        risposta: "Risposta al programma",
        invia: "Invia",
        ricomincia: "Ricomincia",
        terminato: "Il programma è terminato.",
        interrotto: "Il programma si è interrotto per un errore interno.",
        tagliate: ({ n }) =>
            forma(n, {
                one:
                    "La prima schermata non è più mostrata qui; «" +
                    SALVA_SESSIONE +
                    "» la conserva.",
                other:
                    "Le prime " +
                    n +
                    " schermate non sono più mostrate qui; «" +
                    SALVA_SESSIONE +
                    "» le conserva tutte.",
            }),
    },
    condivisione: {
        salva: SALVA_SESSIONE,
        condividi: "Condividi",
        salvaSchema: "Salva lo schema",
        stampa: "Stampa",
        collegamento: "Collegamento che riapre questa sessione",
        estraneo:
            "Questo collegamento non è una sessione di questa pagina: il programma parte da capo.",
        danneggiato: "Il collegamento è danneggiato o incompleto: il programma parte da capo.",
        troppoLungo: "Il collegamento è troppo lungo: il programma parte da capo.",
        copiato: "Collegamento copiato negli appunti.",
        daCopiare: "Copiare il collegamento dal campo.",
        troppoLunga: "La sessione è troppo lunga per stare in un collegamento.",
        piuNuovo:
            "Questo collegamento è di una versione più recente di questa pagina, che è più vecchia del file: il programma parte da capo.",
    },
    schema: {
        titolo: "Schema della memoria",
        nascondi: "Nascondi lo schema della memoria",
        mostra: "Mostra lo schema della memoria",
        esplorato: "esplorato",
        nodi: ({ n }) => nodi(n),
        piega: ({ n }) =>
            forma(n, {
                one: "\u2026 1 nodo non mostrato \u2026",
                other: "\u2026 " + nodi(n) + " non mostrati \u2026",
            }),
        sciolti: "Allocati, non collegati alla catena",
        liberati: "Liberati dall'ultimo comando",
        pendente: "pendente: memoria liberata",
        nuovo: "nuovo",
        liberato: "liberato",
        abbandonato: "abbandonato",
        nonEsiste: ({ ceLista }) => "La lista non esiste (ceLista vale " + ceLista + ").",
        pStartNullo: "pStart vale NULL.",
        pStartPendente: ({ indirizzo }) =>
            "pStart vale ancora " +
            indirizzo +
            ": punta a memoria già liberata (puntatore pendente).",
        vuota: "La lista è vuota (ceLista vale 1). pStart vale NULL.",
        ha: ({ n, valori }) => "La lista ha " + nodi(n) + ": " + valori + ".",
        primo: "pStart punta al primo nodo.",
        valoriPiegati: ({ primi, valoriPrimi, nascosti, ultimi, valoriUltimi }) =>
            "i primi " +
            primi +
            ": " +
            valoriPrimi +
            "; poi " +
            nodi(nascosti) +
            " non mostrati; gli ultimi " +
            ultimi +
            ": " +
            valoriUltimi,
        notaIndirizzo: ({ indirizzo }) =>
            "La catena si interrompe: " + indirizzo + " non può essere l'indirizzo di un nodo.",
        notaCiclo: ({ indirizzo }) =>
            "La catena torna su un nodo già incontrato (" +
            indirizzo +
            "): il disegno si ferma qui.",
        notaLunga: "La catena è troppo lunga per essere disegnata: il disegno si ferma qui.",
        staccati: ({ indirizzi }) => "Allocati e non collegati alla catena: " + indirizzi + ".",
        abbandonati: ({ n }) =>
            "Il programma termina lasciando " +
            nodi(n) +
            " al sistema operativo: nodi abbandonati, mai liberati.",
        creato: ({ posizione, valore }) =>
            "L'ultimo comando ha creato il nodo in posizione " +
            posizione +
            ", con " +
            valore +
            ".",
        liberatiTesto: ({ n, valori }) =>
            "L'ultimo comando ha liberato " + nodi(n) + ": " + valori + ".",
    },
    memoria: {
        fondo: "Fondo",
        testa: "Testa",
        fondoETesta: "Fondo e Testa",
        nodo: ({ n, fine }) => "nodo " + n + (fine ? ", " + fine : ""),
        dimensione: ({ byte, elem, pnext }) =>
            "Ogni nodo occupa " + byte + " byte: elem a +" + elem + ", pnext a +" + pnext + ".",
    },
    albero: {
        esplora: "Esplora la memoria",
        titolo: "La memoria, blocco per blocco",
        aiuto:
            "Frecce in su e in giù per passare da un blocco all'altro, a destra per aprirlo, " +
            "Invio per seguire un puntatore, Backspace per tornare da dove si è partiti.",
        nome: "La memoria della lista, blocco per blocco",
        celistaEsiste: ({ valore }) => "ceLista vale " + valore + ": la lista esiste",
        celistaNonEsiste: ({ valore }) => "ceLista vale " + valore + ": la lista non esiste",
        pstart: ({ indirizzo }) => "pStart vale " + indirizzo,
        pstartVuota: ({ indirizzo }) => "pStart vale " + indirizzo + ": la lista è vuota",
        pstartPendente: ({ indirizzo }) =>
            "pStart vale " + indirizzo + ": punta a memoria liberata (puntatore pendente)",
        pstartNodo: ({ indirizzo, posizione, nome }) =>
            "pStart vale " +
            indirizzo +
            ": punta al nodo " +
            posizione +
            (nome ? " (" + nome + ")" : ""),
        blocco: ({ nome, indirizzo, elem, pnext }) =>
            nome + ", indirizzo " + indirizzo + ", " + elem + ", " + pnext,
        nonAncora: ({ valore }) => valore + " (non ancora scritto)",
        nodo: ({ posizione, totale }) => "Nodo " + posizione + " di " + totale,
        liberato: ({ posizione, totale }) => "Liberato " + posizione + " di " + totale,
        nuovo: "Blocco nuovo, non ancora collegato",
        irraggiungibile: ({ posizione, totale }) =>
            "Irraggiungibile " + posizione + " di " + totale,
        qualeNuovo: "blocco nuovo",
        qualeLiberato: "liberato",
        qualeIrraggiungibile: "irraggiungibile",
        piegaChiusa: ({ n, da, a }) =>
            "\u2026 " + nodi(n) + " non mostrati, dal " + da + " al " + a + " \u2026",
        piegaAperta: ({ n, da, a }) =>
            "\u2026 " + nodi(n) + " mostrati qui sotto, dal " + da + " al " + a + " \u2026",
        nonScritto: ({ campo }) => campo + " non è ancora scritto: non punta a nulla",
        nulloPstart: "NULL: pStart non punta a nessun nodo",
        nulloFine: "NULL: la lista finisce qui",
        liberata: ({ indirizzo }) =>
            "memoria liberata: il blocco " + indirizzo + " è stato liberato",
    },
    esercizi: {
        titolo: "Esercizi sul programma",
        prova: "Mettiti alla prova",
        faiTu: "Fai tu",
        azione: "Azione",
        alloca: "alloca un nodo",
        scrive: "scrive un campo",
        libera: "libera un blocco",
        campo: "Campo",
        valore: "Valore",
        blocco: "Blocco",
        fai: "Fai",
        mostrami: "Mostrami",
        salta: SALTA,
        giusta: "giusta",
        // The part itself: the score, the form's title, the live region.
        punteggioAllaFine: "È una verifica: gli esiti e il punteggio arrivano alla fine.",
        registrata: "Risposta registrata.",
        punteggio: ({ giuste, risposte, fatti, passi, saltate }) =>
            "Previsioni giuste: " +
            giuste +
            " di " +
            risposte +
            ". Passi fatti da te: " +
            fatti +
            " di " +
            passi +
            ". Domande saltate: " +
            saltate +
            ".",
        saltata: DOMANDA_SALTATA,
        annuncioSaltata: ({ saltate }) => DOMANDA_SALTATA + " Domande saltate: " + saltate + ".",
        annuncioDomanda: ({ testo }) => "Domanda: " + testo,
        annuncioGiusto: ({ testo }) => "Giusto. " + testo,
        annuncioSbagliato: ({ testo }) => "Sbagliato. " + testo,
        annuncioPresto: ({ testo }) => "Non ancora: " + testo,
        annuncioFaiTu: ({ n }) => "Fai tu i passi di questo comando: " + n + ".",
        titoloModulo: ({ passo, passi }) =>
            "Fai tu il passo " + passo + " di " + passi + " di questo comando.",
        completato: ({ n }) =>
            "Comando completato: " + forma(n, { one: "1 passo", other: n + " passi" }) + ".",
        accettato: "Passo accettato.",
        eccoIlPasso: "Ecco il passo del programma.",
        ilPasso: "Il passo del programma.",
        valoreDi: ({ campo }) => "Valore di " + campo,
        // The names of the blocks, the fields and the new block.
        nuovo: "nuovo",
        nodoNuovo: ({ nodo }) => nodo + ": il nuovo nodo",
        bloccoNuovo: "il nuovo nodo",
        bloccoLiberato: "liberato",
        bloccoSciolto: "non collegato",
        ilCampoDelNuovo: ({ campo, indirizzo }) =>
            articolo(campo) + " del nuovo nodo (" + indirizzo + ")",
        ilCampoDelNodo: ({ campo, blocco }) => articolo(campo) + " del nodo " + blocco,
        nelCampoDelNuovo: ({ campo, indirizzo }) =>
            preposizione("nel", campo) + " del nuovo nodo (" + indirizzo + ")",
        nelCampoDelNodo: ({ campo, blocco }) => preposizione("nel", campo) + " del nodo " + blocco,
        dalCampoDelNuovo: ({ campo, indirizzo }) =>
            preposizione("dal", campo) + " del nuovo nodo (" + indirizzo + ")",
        dalCampoDelNodo: ({ campo, blocco }) => preposizione("dal", campo) + " del nodo " + blocco,
        nellaVariabile: ({ campo }) => "in " + campo,
        dallaVariabile: ({ campo }) => "da " + campo,
        e: " e ",
        nodoInPosizione: ({ posizione, indirizzo }) =>
            "il nodo in posizione " + posizione + " (" + indirizzo + ")",
        // The questions of "Mettiti alla prova", and their options.
        domandaPstart: "Dopo questo comando, dove punterà pStart?",
        domandaLiberato: "Quale blocco libererà questo comando?",
        domandaRipuntato: "Quale campo questo comando farà puntare al nuovo nodo?",
        domandaNullo: "Quale campo questo comando metterà a NULL?",
        domandaOrdine: ({ primo, secondo }) =>
            "Questo comando scrive " +
            primo +
            " e " +
            secondo +
            ": quale dei due viene scritto per primo?",
        doveNuovo: "il nodo che il comando alloca",
        doveLiberata: "memoria già liberata",
        primoNodo: "un primo nodo, allocato dal comando",
        opzioneCampo: ({ campo, indirizzo }) => "il " + campo + " del nodo " + indirizzo,
        opzioneCampoNuovo: ({ campo, nome }) => "il " + campo + " del nuovo nodo (" + nome + ")",
        // #riscontro: what memory holds, and what the student did.
        realePstart: ({ valore, nuovo }) =>
            "pStart vale " + valore + (nuovo ? ", il nuovo nodo" : ""),
        realeLiberato: ({ blocco }) => "il comando ha liberato il blocco " + blocco,
        realeNonLiberato: ({ blocco }) => blocco + " non è liberato",
        realeVale: ({ campo, valore }) => campo + " vale " + valore,
        realeResta: ({ campo, valore }) => campo + " resta " + valore,
        realeNodoLiberato: ({ blocco }) => "il nodo " + blocco + " è liberato",
        realeOrdine: ({ primo, secondo }) =>
            "il comando scrive prima " + primo + ", poi " + secondo,
        haiScelto: ({ scelta, reale }) => "Hai scelto " + scelta + "; in memoria: " + reale + ".",
        previsioneGiusta: ({ fatto }) => "Giusto. " + fatto,
        previsioneSbagliata: ({ fatto, perche }) => "Non è così. " + fatto + " " + perche,
        azioneGiusta: "Giusto: è il passo che il programma ha fatto.",
        azionePresto: "Questo passo il programma lo fa, ma più avanti: prima ne viene un altro.",
        azioneSbagliata: ({ fatto, perche }) =>
            "Non è il passo del programma. " + fatto + " " + perche,
        haiAllocato: "Hai allocato un blocco.",
        haiLiberato: ({ blocco }) => "Hai liberato il blocco " + blocco + ".",
        loLiberaDopo: "Il programma lo libera, ma più avanti.",
        nonLoLibera: "Il programma non lo libera in questo comando.",
        haiScritto: ({ valore, dove }) => "Hai scritto " + valore + " " + dove + ".",
        nonScriveCampo: ({ valore }) =>
            "Il programma non scrive questo campo in questo comando: resta " + valore + ".",
        giaScritto: ({ passo }) => "Il programma l'ha già scritto, al passo " + passo + ".",
        scritturaDopo: "Il programma fa questa scrittura, ma più avanti.",
        viScrive: ({ valore }) => "Il programma vi scrive " + valore + ".",
        // The sentences of the beliefs (misconcezioni.js).
        estremiVuota: ESTREMI + ".",
        estremiUno: ({ nodo }) =>
            ESTREMI + ": con un solo nodo il Fondo e la Testa sono lo stesso nodo (" + nodo + ").",
        estremiPrima: ({ fondo, testa }) =>
            ESTREMI + ": prima del comando il Fondo era " + fondo + " e la Testa " + testa + ".",
        estremi: ({ fondo, testa }) =>
            "In questo programma il Fondo è il primo nodo, quello a cui punta pStart (" +
            fondo +
            "), e la Testa l'ultimo (" +
            testa +
            ").",
        inserireFondo:
            "Inserire in fondo crea un nuovo primo nodo: pStart passa al nuovo nodo, che punta al vecchio primo.",
        inserireTestaPnext:
            "Inserire in testa aggancia il nuovo nodo dopo l'ultimo: il suo pnext è NULL, perché dopo di lui non c'è nulla. Farlo puntare al primo nodo è ciò che fa l'inserimento in fondo.",
        inserireTesta:
            "Inserire in testa percorre tutta la lista fino all'ultimo nodo e gli aggancia il nuovo: pStart cambia solo se la lista era vuota.",
        prelevareFondo:
            PRELEVARE_FONDO +
            " toglie il primo nodo e pStart passa al secondo, anche se il messaggio del programma dice «dalla testa».",
        prelevareTesta:
            PRELEVARE_TESTA +
            " toglie l'ultimo nodo, percorrendo tutta la lista, e il penultimo diventa l'ultimo: pStart cambia solo se il nodo era uno solo. Il messaggio dice «dal fondo».",
        penultimo: ({ ultimo, penultimo }) =>
            "Inserire in testa percorre la lista fino all'ultimo nodo, quello il cui pnext è NULL (" +
            ultimo +
            "): è il suo pnext a puntare al nuovo nodo, non quello del penultimo (" +
            penultimo +
            ").",
        liberaTesta: ({ ultimo, penultimo, blocco }) =>
            PRELEVARE_TESTA +
            " libera soltanto l'ultimo nodo (" +
            ultimo +
            ") e scrive NULL nel pnext del penultimo (" +
            penultimo +
            "), che diventa l'ultimo: " +
            (blocco
                ? "il nodo " + blocco + " resta nella lista."
                : "il penultimo resta nella lista."),
        pnextFuoriPosto: ({ valore }) =>
            "Il pnext del nuovo nodo è il campo giusto, ma " + valore + " è un nodo fuori posto.",
        pStartInPosizione: ({ inserire, scelta }) =>
            "pStart cambierebbe solo " +
            (inserire ? "inserendo" : "cancellando") +
            " in posizione 1, che la scelta " +
            scelta +
            " non ammette.",
        posizioni: ({ cambiata, inserire, posizione, indirizzo, nodo, precedente }) =>
            "Le posizioni contano da 1, dal primo nodo" +
            (cambiata ? " della lista prima del comando" : "") +
            ": " +
            (inserire
                ? "inserire in posizione " +
                  posizione +
                  " mette il nuovo nodo prima del nodo in posizione " +
                  posizione +
                  " (" +
                  indirizzo +
                  "), a cui punta il suo pnext, e cambia il pnext del nodo prima di lui, " +
                  precedente
                : "cancellare in posizione " +
                  posizione +
                  " toglie " +
                  nodo +
                  " e cambia il pnext del nodo prima di lui, " +
                  precedente) +
            "; non il nodo prima o dopo.",
        scriveSoltanto: ({ campi }) => "Questo comando scrive soltanto " + campi + ".",
        nonScrive: "Questo comando non scrive alcun campo.",
        liberatoComE:
            "Il nodo tolto viene liberato così com'è: delete non ha bisogno che il suo pnext sia NULL.",
        deallocaNonScrive:
            "La scelta 9 libera i nodi uno dopo l'altro, leggendo il pnext di ciascuno prima di liberarlo, e non scrive alcun pnext.",
        perdeNuovoPnext: ({ resto, dal, da }) =>
            "Il pnext del nuovo nodo deve tenere il resto della lista, " +
            resto +
            ": il programma ve lo copia " +
            dal +
            " prima di cambiare " +
            da +
            ".",
        con: ({ valore, frase }) => "Con " + valore + ", " + frase,
        persi: ({ n, nomi }) =>
            forma(n, {
                one: "il nodo " + nomi + " andrebbe perso: nessun puntatore lo conterrebbe più.",
                other: "i nodi " + nomi + " andrebbero persi: nessun puntatore li conterrebbe più.",
            }),
        perdePrima: ({ campo, resto }) =>
            "Se " +
            campo +
            " puntasse al nuovo nodo prima che il suo pnext sia scritto, l'indirizzo del resto della lista" +
            (resto ? " (" + resto + ")" : "") +
            " andrebbe perso: nessun puntatore lo conterrebbe più. Per questo il programma scrive prima il pnext del nuovo nodo, poi " +
            campo +
            ".",
        nonAzzeraCrea: ({ indirizzo }) =>
            "pStart valeva ancora " +
            indirizzo +
            ", l'indirizzo di memoria liberata: delete non l'aveva cambiato. È creaLista a scrivervi NULL.",
        nonAzzera: ({ indirizzo }) =>
            "delete libera la memoria di un nodo, ma non cambia i puntatori che lo indicano: dopo la scelta 9 pStart vale ancora " +
            indirizzo +
            ", un puntatore pendente, finché la scelta 1 non vi scrive NULL.",
        campoCheLoCollega: "il campo che lo collega",
        collegaPrima: ({ campo }) =>
            "Il programma scrive i campi del nuovo nodo, elem e pnext, prima di collegarlo alla lista: " +
            campo +
            " punta al nuovo nodo solo dopo. Un nodo collegato mentre il suo pnext è ancora ? porterebbe chi percorre la lista a un indirizzo qualsiasi.",
        perditaAlloca: ({ nuovo }) =>
            (nuovo
                ? "Questo comando alloca un solo blocco, il nuovo nodo (" +
                  nuovo +
                  "), già allocato."
                : "Questo comando non alloca alcun blocco.") +
            " Un blocco allocato a cui nessun puntatore arriva, e che non viene liberato," +
            PERDITA,
        perditaCeLista: ({ nodi }) =>
            "Con ceLista a 0 la lista risulterebbe non creata, ma i suoi nodi (" +
            nodi +
            ") resterebbero allocati senza che nessuno li liberi: una perdita di memoria. Solo la scelta 9 scrive 0 in ceLista, dopo averli liberati.",
        perditaPersi: ({ frase }) =>
            "Così " +
            (frase || "un nodo non sarebbe più raggiungibile da pStart, senza essere liberato") +
            ": un blocco a cui nessun puntatore arriva" +
            PERDITA,
        irraggiungibili: ({ n, nomi }) =>
            forma(n, {
                one:
                    "il nodo " +
                    nomi +
                    " non sarebbe più raggiungibile da pStart, senza essere liberato",
                other:
                    "i nodi " +
                    nomi +
                    " non sarebbero più raggiungibili da pStart, senza essere liberati",
            }),
        pStartUnico: ({ fondo, nodo }) =>
            (fondo
                ? "Il programma copia in pStart il pnext del nodo (" +
                  nodo +
                  "), NULL, e poi libera il nodo"
                : "Il programma libera l'unico nodo (" +
                  nodo +
                  ") e scrive in pStart NULL, come il pnext di quel nodo") +
            ": la lista resta vuota. pStart non può tenere " +
            nodo +
            ", memoria liberata:" +
            DOPO_DELETE,
        nodoCheLibera: ({ blocco, penultimo }) =>
            "Il nodo " +
            blocco +
            " è quello che il comando libera, e" +
            DOPO_DELETE +
            " Il campo che mette a NULL è " +
            (penultimo
                ? "il pnext del penultimo (" + penultimo + "), che diventa l'ultimo."
                : "pStart, perché la lista resta vuota."),
        giaLiberato: ({ blocco }) => "Il blocco " + blocco + " è già stato liberato:" + DOPO_DELETE,
        nullDopoTesta: ({ penultimo }) =>
            "Dopo averlo liberato, il programma scrive NULL " +
            (penultimo ? "nel pnext del penultimo (" + penultimo + ")." : "in pStart."),
        copiaPrima: ({ blocco, pnext, dove }) =>
            "Il programma copia il pnext di " +
            blocco +
            ", " +
            pnext +
            ", " +
            dove +
            ", e solo dopo libera il blocco: dopo delete quel pnext non si potrebbe più leggere. Un blocco liberato non appartiene più alla lista, e leggerne o scriverne i campi è un errore.",
        nonLibera: ({ libera, blocco, chi, nuovo }) =>
            "Questo comando non libera " +
            (libera ? "il blocco " + libera : "alcun blocco") +
            ": " +
            blocco +
            (chi
                ? " è nella lista, e " + chi + " lo indica ancora"
                : nuovo
                  ? " è il nodo che il comando inserisce nella lista"
                  : " è ancora allocato") +
            ". Liberarlo lascerebbe la lista puntare a memoria liberata:" +
            DOPO_DELETE,
        dopoDelete:
            "Dopo delete un blocco non appartiene più alla lista: leggerne o scriverne i campi è un errore.",
        nodoCrea:
            "pStart non è un nodo: contiene soltanto un indirizzo. Creare la lista non alloca alcun nodo: scrive NULL in pStart e 1 in ceLista.",
        nodoElem: ({ ora, campo }) =>
            PSTART_NON_E_UN_NODO +
            (ora ? " (ora " + ora + ")" : ", ora NULL") +
            ". Il valore va nel nuovo nodo, e " +
            campo +
            " resta com'è.",
        nodoPstart: ({ ora }) =>
            PSTART_NON_E_UN_NODO +
            (ora ? " (ora " + ora + ")" : ", ora NULL") +
            ". Il valore va in un nodo nuovo, e pStart ne prende l'indirizzo: dopo il comando punta al nuovo nodo.",
        valoreGiusto: ({ valore }) =>
            "Il campo è quello giusto, ma il programma vi scrive " + valore + ".",
        atof: ({ testo, letto, scritto }) =>
            "Alla console il programma legge il valore come fa atof, che si ferma alla virgola: «" +
            testo +
            "» vale " +
            letto +
            ", e in elem va " +
            scritto +
            ". Per il programma il separatore dei decimali è il punto.",
        fuori: ({ n, nomi }) =>
            forma(n, {
                one: "il nodo " + nomi + " resterebbe fuori dalla lista senza essere liberato.",
                other: "i nodi " + nomi + " resterebbero fuori dalla lista senza essere liberati.",
            }),
    },
    esercitazione: {
        segna: "Da qui, l'esercitazione",
        condividi: "Condividi l'esercitazione",
        segnato: "Segnato: i comandi che scrivi da qui saranno le domande dell'esercitazione.",
        senzaSegno: "Segna prima da dove comincia l'esercitazione (Da qui, l'esercitazione).",
        senzaVoci:
            "Dopo il segno non c'è ancora un comando finito con la sua pausa: scrivine almeno uno.",
        sogliaSbagliata: "La soglia deve essere un numero intero da 0 a 100, o vuota per nessuna.",
        condivisa: ({ n }) =>
            forma(n, {
                one: "Collegamento dell'esercitazione pronto: 1 domanda.",
                other: "Collegamento dell'esercitazione pronto: " + n + " domande.",
            }),
        titoloModulo: "Condividi l'esercitazione",
        modo: "Modo",
        verifica: "Verifica: gli esiti solo alla fine",
        nome: "Chiedi il nome dello studente",
        soglia: "Soglia per superarla (% di risposte giuste, da 0 a 100; vuota: nessuna)",
        crea: "Crea il collegamento",
        annulla: "Annulla",
        titolo: "Esercitazione",
        chiediNome: "Scrivi il tuo nome per cominciare l'esercitazione.",
        ilTuoNome: "Il tuo nome",
        comincia: "Comincia",
        nomeVuoto: "Scrivi il tuo nome prima di cominciare.",
        studente: ({ nome }) => "Studente: " + nome,
        domanda: ({ numero, totale }) => "Domanda " + numero + " di " + totale + ".",
        finita: "Esercitazione finita: i comandi che scrivi ora sono esercizio libero.",
        interrotta: "Esercitazione interrotta: il programma è ripartito.",
        consegna: "Consegna",
        domandaFaiTu: ({ n }) =>
            "Fai tu " +
            forma(n, { one: "il passo del comando.", other: "i passi del comando: " + n + "." }),
        rispostaData: ({ risposta }) => "Risposta data: " + risposta + ".",
        rispostaGiusta: ({ risposta }) => "Risposta giusta: " + risposta + ".",
        nessuna: "nessuna",
        alloca: "alloca un blocco",
        libera: ({ blocco }) => "libera " + blocco,
        mostrami: "Mostrami",
        avanti: "Avanti",
        esito: ({ numero, esito }) =>
            "Domanda " +
            numero +
            ": " +
            ({
                giusto: "giusta",
                sbagliato: "sbagliata",
                saltato: "saltata",
                "senza-domanda": "nessuna domanda per questo comando",
            }[esito] || esito) +
            ".",
        risultato: ({ giuste, chieste, percentuale, superata, soglia }) =>
            "Risposte giuste: " +
            giuste +
            " di " +
            chieste +
            " (" +
            percentuale +
            "%)." +
            (soglia === null
                ? ""
                : " " + (superata ? "Superata" : "Non superata") + " (soglia " + soglia + "%)."),
    },
    correzione: {
        correggi: "Correggi le consegne",
        titolo: "Correzione delle consegne",
        scegli: "Consegne da correggere (file .json, anche più d'uno; puoi trascinarli qui)",
        nessuna:
            "Scegli i file delle consegne: ciascuna è rifatta nel programma e giudicata di nuovo.",
        inCorso: ({ fatte, totale }) => "Correggo le consegne: " + fatte + " di " + totale + ".",
        fatte: ({ n }) =>
            forma(n, {
                one: "Corretta 1 consegna.",
                other: "Corrette " + n + " consegne.",
            }),
        registro: "Registro della classe",
        colonna: ({ colonna }) =>
            ({ nome: "Studente", verifica: "Verifica", punteggio: "Punteggio", nota: "Nota" })[
                colonna
            ] || String(colonna),
        verifica: ({ verifica }) =>
            ({ ok: "verificata", alterata: "alterata", illeggibile: "illeggibile" })[verifica] ||
            String(verifica),
        punteggio: ({ giuste, chieste }) => giuste + " di " + chieste,
        senzaNome: "(senza nome)",
        motivo: ({ motivo }) =>
            ({
                estraneo: "Il file non è una consegna di questa pagina.",
                danneggiata:
                    "Il file è incompleto o modificato a mano: non si può leggere come consegna.",
                "piu-nuova":
                    "La consegna è di una versione più nuova: questa pagina è più vecchia del file.",
                diversa:
                    "Esiti o punteggio del file diversi da quelli della riproduzione: valgono questi.",
                "non-adatta":
                    "Le risposte del file non corrispondono alle domande dell'esercitazione: valgono gli esiti della riproduzione.",
                incompleta:
                    "Il programma non arriva a tutte le domande dell'esercitazione della consegna.",
                "non-letto": "Il file non si può leggere.",
            })[motivo] || String(motivo),
        misconcezione: ({ id }) =>
            ({
                "testa-e-fondo": "Fondo e Testa scambiati",
                "nodo-sbagliato": "Nodo sbagliato",
                "perde-la-lista": "Lista persa",
                "libera-non-azzera": "delete azzera il puntatore",
                "collega-prima-di-riempire": "Collegato prima di riempirlo",
                perdita: "Perdita di memoria",
                "usa-dopo-libera": "Uso dopo delete",
                "pstart-e-un-nodo": "pStart preso per un nodo",
                "valore-sbagliato": "Valore sbagliato",
            })[id] || String(id),
        grafico: "Studenti per convinzione",
        graficoVoce: ({ nome, studenti }) => nome + " " + studenti,
        graficoTesto: ({ elenco }) =>
            "Studenti che hanno mostrato ciascuna convinzione: " + elenco + ".",
        esporta: "Esporta CSV",
    },
    scorm: {
        scarica: "Scarica per Moodle",
        scaricato: ({ n }) =>
            forma(n, {
                one: "Pacchetto per Moodle salvato (lista-esercitazione-scorm.zip): 1 domanda.",
                other:
                    "Pacchetto per Moodle salvato (lista-esercitazione-scorm.zip): " +
                    n +
                    " domande.",
            }),
        nonScaricato: "Questo browser non sa preparare il pacchetto per Moodle.",
        titolo: ({ n }) =>
            forma(n, {
                one: "Esercitazione sulla lista: 1 domanda",
                other: "Esercitazione sulla lista: " + n + " domande",
            }),
        errore: "Il registro del corso non risponde come dovrebbe: l'esercitazione continua, ma il risultato potrebbe non essere registrato.",
    },
    passi: {
        titolo: "Passo per passo",
        indietro: "Passo indietro",
        avanti: "Passo avanti",
        presente: "Torna al presente",
        nessuno: "Nessun passo finora: i comandi sulla lista mostrano qui ogni loro scrittura.",
        adesso: ({ n }) => "Il presente: passo " + n + " di " + n + ".",
        passato: ({ k, n }) =>
            "Stai guardando il passo " +
            k +
            " di " +
            n +
            ": la memoria com'era allora. La prossima risposta al programma riporta al presente.",
        trattenuto: ({ n, k }) =>
            "Il comando appena eseguito ha " +
            forma(n, { one: "1 passo", other: n + " passi" }) +
            "; " +
            forma(k, {
                0: "nessuno è ancora mostrato: la memoria com'era prima del comando.",
                one: "ne è mostrato 1: la memoria com'era dopo di esso.",
                other: "ne sono mostrati " + k + ": la memoria com'era dopo di loro.",
            }),
        primaDelPrimo: "Prima del primo passo.",
        annuncioPresente: ({ frase }) => "Il presente. " + frase,
        annuncioPasso: ({ k, frase }) => "Passo " + k + ". " + frase,
        alloca: ({ istruzione, nodo }) =>
            istruzione + ": allocato il nodo " + nodo + ": i suoi campi non sono ancora scritti",
        libera: ({ istruzione, nodo }) =>
            istruzione + ": liberato il nodo " + nodo + ": la sua memoria torna all'allocatore",
        scrive: ({ istruzione, cosa, prima, dopo, guasto }) =>
            istruzione +
            ": " +
            cosa +
            " passa da " +
            prima +
            " a " +
            dopo +
            (guasto ? ": ERRORE, il nodo è già stato liberato" : ""),
        campoDelNodo: ({ campo, nodo }) => "il campo " + campo + " del nodo " + nodo,
    },
    codice: {
        titolo: "Il codice della lista (src/lista.cpp)",
        vaiAllaRiga: "Vai alla riga del passo",
        riga: ({ n }) => "riga " + n + ": ",
    },
};

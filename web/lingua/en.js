// The page's words in English, with the keys of it.js. The program's own
// names (pStart, pnext, ceLista, elem, Fondo, Testa, the menu's choices)
// stay as the program writes them.
import { plurale } from "./plurale.js";

const forma = (n, forme) => plurale("en", n, forme);
const SALVA_SESSIONE = "Save the session";
const SALTA = "Skip";
// The exercises' words: the rule of the list's ends, the names of choices
// 5 and 6, and the endings several sentences share.
const DOMANDA_SALTATA = "Question skipped: the command is shown as it went.";
const ESTREMI =
    "In this program the Fondo is the first node, the one pStart points to, and the Testa is the last";
const PRELEVARE_FONDO = "Taking from the Fondo (choice 5)";
const PRELEVARE_TESTA = "Taking from the Testa (choice 6)";
const PERDITA = " stays taken until the end of the program: it is a memory leak.";
const DOPO_DELETE =
    " after delete a block no longer belongs to the list, and reading or writing its fields is an error.";
const PSTART_NON_E_UN_NODO = "pStart is not a node: it holds only an address";
// "1 node", "2 nodes": a number of nodes, as the diagram and the tree say it.
const nodi = (n) => forma(n, { one: "1 node", other: n + " nodes" });

export default {
    pagina: {
        titolo: "lista: the singly linked list",
        aiuto:
            "Choose a command by typing its number and pressing Enter. After each command " +
            "the program waits for any key, or a tap on the dialogue.",
        lingua: "Lingua / Language",
        italiano: "Italiano",
        inglese: "English",
    },
    tema: {
        tema: "Theme",
        sistema: "Same as the system",
        chiaro: "Light",
        scuro: "Dark",
    },
    console: {
        titolo: "The program",
        dialogo: "Dialogue with the program",
        senzaWebAssembly:
            "The program cannot start: this browser does not run WebAssembly, or the security " +
            "rules of the site that shows the page forbid it. Open the file lista.html " +
            "directly in a recent browser (Chrome, Edge, Firefox or Safari); whoever runs the " +
            "site can allow it with the “wasm-unsafe-eval” rule of its Content-Security-Policy.",
        senzaScript: "The program needs JavaScript: turn it on in the browser and reload the page.",
        tasto: "Press a key, or tap the dialogue, to go on.",
        esercizio:
            "Answer the exercise's question, below the diagram, or skip it with “" +
            SALTA +
            "” or Esc; a key here skips it and goes on.",
        risposta: "Answer to the program",
        invia: "Send",
        ricomincia: "Start again",
        terminato: "The program has ended.",
        interrotto: "The program stopped on an internal error.",
        tagliate: ({ n }) =>
            forma(n, {
                one: "The first screen is no longer shown here; “" + SALVA_SESSIONE + "” keeps it.",
                other:
                    "The first " +
                    n +
                    " screens are no longer shown here; “" +
                    SALVA_SESSIONE +
                    "” keeps them all.",
            }),
    },
    condivisione: {
        salva: SALVA_SESSIONE,
        condividi: "Share",
        salvaSchema: "Save the diagram",
        stampa: "Print",
        collegamento: "Link that reopens this session",
        estraneo: "This link is not a session of this page: the program starts from the beginning.",
        danneggiato: "The link is damaged or incomplete: the program starts from the beginning.",
        troppoLungo: "The link is too long: the program starts from the beginning.",
        copiato: "Link copied to the clipboard.",
        daCopiare: "Copy the link from the field.",
        troppoLunga: "The session is too long to fit in a link.",
        piuNuovo:
            "This link is from a later version of this page, which is older than the file: the program starts from the beginning.",
    },
    schema: {
        titolo: "Memory diagram",
        nascondi: "Hide the memory diagram",
        mostra: "Show the memory diagram",
        esplorato: "explored",
        nodi: ({ n }) => nodi(n),
        piega: ({ n }) => "\u2026 " + nodi(n) + " not shown \u2026",
        sciolti: "Allocated, not linked to the chain",
        liberati: "Freed by the last command",
        pendente: "dangling: memory freed",
        nuovo: "new",
        liberato: "freed",
        abbandonato: "abandoned",
        nonEsiste: ({ ceLista }) => "The list does not exist (ceLista is " + ceLista + ").",
        pStartNullo: "pStart is NULL.",
        pStartPendente: ({ indirizzo }) =>
            "pStart is still " +
            indirizzo +
            ": it points to memory already freed (a dangling pointer).",
        vuota: "The list is empty (ceLista is 1). pStart is NULL.",
        ha: ({ n, valori }) => "The list has " + nodi(n) + ": " + valori + ".",
        primo: "pStart points to the first node.",
        valoriPiegati: ({ primi, valoriPrimi, nascosti, ultimi, valoriUltimi }) =>
            "the first " +
            primi +
            ": " +
            valoriPrimi +
            "; then " +
            nodi(nascosti) +
            " not shown; the last " +
            ultimi +
            ": " +
            valoriUltimi,
        notaIndirizzo: ({ indirizzo }) =>
            "The chain breaks off: " + indirizzo + " cannot be the address of a node.",
        notaCiclo: ({ indirizzo }) =>
            "The chain comes back to a node already met (" +
            indirizzo +
            "): the diagram stops here.",
        notaLunga: "The chain is too long to be drawn: the diagram stops here.",
        staccati: ({ indirizzi }) => "Allocated and not linked to the chain: " + indirizzi + ".",
        abbandonati: ({ n }) =>
            "The program ends leaving " +
            nodi(n) +
            " to the operating system: " +
            forma(n, {
                one: "an abandoned node, never freed.",
                other: "abandoned nodes, never freed.",
            }),
        creato: ({ posizione, valore }) =>
            "The last command created the node at position " +
            posizione +
            ", holding " +
            valore +
            ".",
        liberatiTesto: ({ n, valori }) => "The last command freed " + nodi(n) + ": " + valori + ".",
    },
    memoria: {
        fondo: "Fondo",
        testa: "Testa",
        fondoETesta: "Fondo and Testa",
        nodo: ({ n, fine }) => "node " + n + (fine ? ", " + fine : ""),
        dimensione: ({ byte, elem, pnext }) =>
            "Each node takes " +
            forma(byte, { one: "1 byte", other: byte + " bytes" }) +
            ": elem at +" +
            elem +
            ", pnext at +" +
            pnext +
            ".",
    },
    albero: {
        esplora: "Explore the memory",
        titolo: "The memory, block by block",
        aiuto:
            "Up and down arrows to move from one block to the next, right to open it, Enter " +
            "to follow a pointer, Backspace to go back to where you started.",
        nome: "The list's memory, block by block",
        celistaEsiste: ({ valore }) => "ceLista is " + valore + ": the list exists",
        celistaNonEsiste: ({ valore }) => "ceLista is " + valore + ": the list does not exist",
        pstart: ({ indirizzo }) => "pStart is " + indirizzo,
        pstartVuota: ({ indirizzo }) => "pStart is " + indirizzo + ": the list is empty",
        pstartPendente: ({ indirizzo }) =>
            "pStart is " + indirizzo + ": it points to freed memory (a dangling pointer)",
        pstartNodo: ({ indirizzo, posizione, nome }) =>
            "pStart is " +
            indirizzo +
            ": it points to node " +
            posizione +
            (nome ? " (" + nome + ")" : ""),
        blocco: ({ nome, indirizzo, elem, pnext }) =>
            nome + ", address " + indirizzo + ", " + elem + ", " + pnext,
        nonAncora: ({ valore }) => valore + " (not written yet)",
        nodo: ({ posizione, totale }) => "Node " + posizione + " of " + totale,
        liberato: ({ posizione, totale }) => "Freed block " + posizione + " of " + totale,
        nuovo: "New block, not linked yet",
        irraggiungibile: ({ posizione, totale }) =>
            "Unreachable block " + posizione + " of " + totale,
        qualeNuovo: "new block",
        qualeLiberato: "freed",
        qualeIrraggiungibile: "unreachable",
        piegaChiusa: ({ n, da, a }) =>
            "\u2026 " + nodi(n) + " not shown, from " + da + " to " + a + " \u2026",
        piegaAperta: ({ n, da, a }) =>
            "\u2026 " + nodi(n) + " shown below, from " + da + " to " + a + " \u2026",
        nonScritto: ({ campo }) => campo + " is not written yet: it points to nothing",
        nulloPstart: "NULL: pStart points to no node",
        nulloFine: "NULL: the list ends here",
        liberata: ({ indirizzo }) => "freed memory: the block " + indirizzo + " has been freed",
    },
    esercizi: {
        titolo: "Exercises on the program",
        prova: "Test yourself",
        faiTu: "Do it yourself",
        azione: "Action",
        alloca: "allocate a node",
        scrive: "write a field",
        libera: "free a block",
        campo: "Field",
        valore: "Value",
        blocco: "Block",
        fai: "Do",
        mostrami: "Show me",
        salta: SALTA,
        giusta: "correct",
        // The part itself: the score, the form's title, the live region.
        punteggioAllaFine: "This is a test: the outcomes and the score come at the end.",
        registrata: "Answer recorded.",
        punteggio: ({ giuste, risposte, fatti, passi, saltate }) =>
            "Right predictions: " +
            giuste +
            " of " +
            risposte +
            ". Steps done by you: " +
            fatti +
            " of " +
            passi +
            ". Questions skipped: " +
            saltate +
            ".",
        saltata: DOMANDA_SALTATA,
        annuncioSaltata: ({ saltate }) => DOMANDA_SALTATA + " Questions skipped: " + saltate + ".",
        annuncioDomanda: ({ testo }) => "Question: " + testo,
        annuncioGiusto: ({ testo }) => "Right. " + testo,
        annuncioSbagliato: ({ testo }) => "Wrong. " + testo,
        annuncioPresto: ({ testo }) => "Not yet: " + testo,
        annuncioFaiTu: ({ n }) => "Do this command's steps yourself: " + n + ".",
        titoloModulo: ({ passo, passi }) =>
            "Do step " + passo + " of " + passi + " of this command yourself.",
        completato: ({ n }) =>
            "Command done: " + forma(n, { one: "1 step", other: n + " steps" }) + ".",
        accettato: "Step accepted.",
        eccoIlPasso: "Here is the program's step.",
        ilPasso: "The program's step.",
        valoreDi: ({ campo }) => "Value of " + campo,
        // The names of the blocks, the fields and the new block.
        nuovo: "new",
        nodoNuovo: ({ nodo }) => nodo + ": the new node",
        bloccoNuovo: "the new node",
        bloccoLiberato: "freed",
        bloccoSciolto: "not linked",
        ilCampoDelNuovo: ({ campo, indirizzo }) =>
            "the " + campo + " of the new node (" + indirizzo + ")",
        ilCampoDelNodo: ({ campo, blocco }) => "the " + campo + " of node " + blocco,
        nelCampoDelNuovo: ({ campo, indirizzo }) =>
            "into the " + campo + " of the new node (" + indirizzo + ")",
        nelCampoDelNodo: ({ campo, blocco }) => "into the " + campo + " of node " + blocco,
        dalCampoDelNuovo: ({ campo, indirizzo }) =>
            "from the " + campo + " of the new node (" + indirizzo + ")",
        dalCampoDelNodo: ({ campo, blocco }) => "from the " + campo + " of node " + blocco,
        nellaVariabile: ({ campo }) => "into " + campo,
        dallaVariabile: ({ campo }) => "from " + campo,
        e: " and ",
        nodoInPosizione: ({ posizione, indirizzo }) =>
            "the node at position " + posizione + " (" + indirizzo + ")",
        // The questions of "Mettiti alla prova", and their options.
        domandaPstart: "After this command, where will pStart point?",
        domandaLiberato: "Which block will this command free?",
        domandaRipuntato: "Which field will this command point to the new node?",
        domandaNullo: "Which field will this command set to NULL?",
        domandaOrdine: ({ primo, secondo }) =>
            "This command writes " +
            primo +
            " and " +
            secondo +
            ": which of the two is written first?",
        doveNuovo: "the node the command allocates",
        doveLiberata: "memory already freed",
        primoNodo: "a first node, allocated by the command",
        opzioneCampo: ({ campo, indirizzo }) => "the " + campo + " of node " + indirizzo,
        opzioneCampoNuovo: ({ campo, nome }) => "the " + campo + " of the new node (" + nome + ")",
        // #riscontro: what memory holds, and what the student did.
        realePstart: ({ valore, nuovo }) =>
            "pStart holds " + valore + (nuovo ? ", the new node" : ""),
        realeLiberato: ({ blocco }) => "the command freed block " + blocco,
        realeNonLiberato: ({ blocco }) => blocco + " is not freed",
        realeVale: ({ campo, valore }) => campo + " holds " + valore,
        realeResta: ({ campo, valore }) => campo + " stays " + valore,
        realeNodoLiberato: ({ blocco }) => "node " + blocco + " is freed",
        realeOrdine: ({ primo, secondo }) =>
            "the command writes " + primo + " first, then " + secondo,
        haiScelto: ({ scelta, reale }) => "You chose " + scelta + "; in memory: " + reale + ".",
        previsioneGiusta: ({ fatto }) => "Right. " + fatto,
        previsioneSbagliata: ({ fatto, perche }) => "Not so. " + fatto + " " + perche,
        azioneGiusta: "Right: it is the step the program made.",
        azionePresto: "The program does make this step, but later: another one comes first.",
        azioneSbagliata: ({ fatto, perche }) =>
            "It is not the program's step. " + fatto + " " + perche,
        haiAllocato: "You allocated a block.",
        haiLiberato: ({ blocco }) => "You freed block " + blocco + ".",
        loLiberaDopo: "The program frees it, but later.",
        nonLoLibera: "The program does not free it in this command.",
        haiScritto: ({ valore, dove }) => "You wrote " + valore + " " + dove + ".",
        nonScriveCampo: ({ valore }) =>
            "The program does not write this field in this command: it stays " + valore + ".",
        giaScritto: ({ passo }) => "The program has already written it, at step " + passo + ".",
        scritturaDopo: "The program makes this write, but later.",
        viScrive: ({ valore }) => "The program writes " + valore + " into it.",
        // The sentences of the beliefs (misconcezioni.js).
        estremiVuota: ESTREMI + ".",
        estremiUno: ({ nodo }) =>
            ESTREMI +
            ": with one node only, the Fondo and the Testa are the same node (" +
            nodo +
            ").",
        estremiPrima: ({ fondo, testa }) =>
            ESTREMI +
            ": before the command the Fondo was " +
            fondo +
            " and the Testa " +
            testa +
            ".",
        estremi: ({ fondo, testa }) =>
            "In this program the Fondo is the first node, the one pStart points to (" +
            fondo +
            "), and the Testa is the last (" +
            testa +
            ").",
        inserireFondo:
            "Inserting at the Fondo (choice 2) makes a new first node: pStart moves to the new node, which points to the old first one.",
        inserireTestaPnext:
            "Inserting at the Testa (choice 3) hooks the new node after the last one: its pnext is NULL, because nothing comes after it. Pointing it to the first node is what inserting at the Fondo does.",
        inserireTesta:
            "Inserting at the Testa (choice 3) walks the whole list to the last node and hooks the new one to it: pStart changes only if the list was empty.",
        prelevareFondo:
            PRELEVARE_FONDO +
            " takes off the first node and pStart moves to the second, even though the program's message says “dalla testa”.",
        prelevareTesta:
            PRELEVARE_TESTA +
            " takes off the last node, walking the whole list, and the last but one becomes the last: pStart changes only if there was one node only. The message says “dal fondo”.",
        penultimo: ({ ultimo, penultimo }) =>
            "Inserting at the Testa walks the list to the last node, the one whose pnext is NULL (" +
            ultimo +
            "): it is its pnext that points to the new node, not the pnext of the last but one (" +
            penultimo +
            ").",
        liberaTesta: ({ ultimo, penultimo, blocco }) =>
            PRELEVARE_TESTA +
            " frees only the last node (" +
            ultimo +
            ") and writes NULL into the pnext of the last but one (" +
            penultimo +
            "), which becomes the last: " +
            (blocco
                ? "node " + blocco + " stays in the list."
                : "the last but one stays in the list."),
        pnextFuoriPosto: ({ valore }) =>
            "The new node's pnext is the right field, but " + valore + " is a node out of place.",
        pStartInPosizione: ({ inserire, scelta }) =>
            "pStart would change only when " +
            (inserire ? "inserting" : "deleting") +
            " at position 1, which choice " +
            scelta +
            " does not allow.",
        posizioni: ({ cambiata, inserire, posizione, indirizzo, nodo, precedente }) =>
            "Positions count from 1, from the first node" +
            (cambiata ? " of the list before the command" : "") +
            ": " +
            (inserire
                ? "inserting at position " +
                  posizione +
                  " puts the new node before the node at position " +
                  posizione +
                  " (" +
                  indirizzo +
                  "), which its pnext points to, and changes the pnext of the node before that one, " +
                  precedente
                : "deleting at position " +
                  posizione +
                  " takes off " +
                  nodo +
                  " and changes the pnext of the node before it, " +
                  precedente) +
            "; not the node before or after.",
        scriveSoltanto: ({ campi }) => "This command writes only " + campi + ".",
        nonScrive: "This command writes no field.",
        liberatoComE:
            "The node taken off is freed as it is: delete does not need its pnext to be NULL.",
        deallocaNonScrive:
            "Choice 9 frees the nodes one after the other, reading each one's pnext before freeing it, and writes no pnext.",
        perdeNuovoPnext: ({ resto, dal, da }) =>
            "The new node's pnext must hold the rest of the list, " +
            resto +
            ": the program copies it there " +
            dal +
            " before changing " +
            da +
            ".",
        con: ({ valore, frase }) => "With " + valore + ", " + frase,
        persi: ({ n, nomi }) =>
            forma(n, {
                one: "node " + nomi + " would be lost: no pointer would hold it any more.",
                other: "nodes " + nomi + " would be lost: no pointer would hold them any more.",
            }),
        perdePrima: ({ campo, resto }) =>
            "If " +
            campo +
            " pointed to the new node before the new node's pnext is written, the address of the rest of the list" +
            (resto ? " (" + resto + ")" : "") +
            " would be lost: no pointer would hold it any more. That is why the program writes the new node's pnext first, then " +
            campo +
            ".",
        nonAzzeraCrea: ({ indirizzo }) =>
            "pStart still held " +
            indirizzo +
            ", the address of freed memory: delete had not changed it. It is creaLista that writes NULL into it.",
        nonAzzera: ({ indirizzo }) =>
            "delete frees a node's memory, but does not change the pointers to it: after choice 9 pStart still holds " +
            indirizzo +
            ", a dangling pointer, until choice 1 writes NULL into it.",
        campoCheLoCollega: "the field that links it",
        collegaPrima: ({ campo }) =>
            "The program writes the new node's fields, elem and pnext, before linking it to the list: " +
            campo +
            " points to the new node only after that. A node linked while its pnext is still ? would lead whoever walks the list to any address at all.",
        perditaAlloca: ({ nuovo }) =>
            (nuovo
                ? "This command allocates one block only, the new node (" +
                  nuovo +
                  "), already allocated."
                : "This command allocates no block.") +
            " An allocated block that no pointer reaches, and that is not freed," +
            PERDITA,
        perditaCeLista: ({ nodi }) =>
            "With ceLista at 0 the list would look not created, but its nodes (" +
            nodi +
            ") would stay allocated with nobody to free them: a memory leak. Only choice 9 writes 0 into ceLista, after freeing them.",
        perditaPersi: ({ frase }) =>
            "That way " +
            (frase || "a node would no longer be reachable from pStart, without being freed") +
            ": a block that no pointer reaches" +
            PERDITA,
        irraggiungibili: ({ n, nomi }) =>
            forma(n, {
                one:
                    "node " +
                    nomi +
                    " would no longer be reachable from pStart, without being freed",
                other:
                    "nodes " +
                    nomi +
                    " would no longer be reachable from pStart, without being freed",
            }),
        pStartUnico: ({ fondo, nodo }) =>
            (fondo
                ? "The program copies into pStart the pnext of the node (" +
                  nodo +
                  "), NULL, and then frees the node"
                : "The program frees the only node (" +
                  nodo +
                  ") and writes NULL into pStart, like that node's pnext") +
            ": the list is left empty. pStart cannot hold " +
            nodo +
            ", freed memory:" +
            DOPO_DELETE,
        nodoCheLibera: ({ blocco, penultimo }) =>
            "Node " +
            blocco +
            " is the one the command frees, and" +
            DOPO_DELETE +
            " The field it sets to NULL is " +
            (penultimo
                ? "the pnext of the last but one (" + penultimo + "), which becomes the last."
                : "pStart, because the list is left empty."),
        giaLiberato: ({ blocco }) => "Block " + blocco + " has already been freed:" + DOPO_DELETE,
        nullDopoTesta: ({ penultimo }) =>
            "After freeing it, the program writes NULL " +
            (penultimo
                ? "into the pnext of the last but one (" + penultimo + ")."
                : "into pStart."),
        copiaPrima: ({ blocco, pnext, dove }) =>
            "The program copies the pnext of " +
            blocco +
            ", " +
            pnext +
            ", " +
            dove +
            ", and only then frees the block: after delete that pnext could no longer be read. A freed block no longer belongs to the list, and reading or writing its fields is an error.",
        nonLibera: ({ libera, blocco, chi, nuovo }) =>
            "This command does not free " +
            (libera ? "block " + libera : "any block") +
            ": " +
            blocco +
            (chi
                ? " is in the list, and " + chi + " still points to it"
                : nuovo
                  ? " is the node the command inserts into the list"
                  : " is still allocated") +
            ". Freeing it would leave the list pointing to freed memory:" +
            DOPO_DELETE,
        dopoDelete:
            "After delete a block no longer belongs to the list: reading or writing its fields is an error.",
        nodoCrea:
            "pStart is not a node: it holds only an address. Creating the list allocates no node: it writes NULL into pStart and 1 into ceLista.",
        nodoElem: ({ ora, campo }) =>
            PSTART_NON_E_UN_NODO +
            (ora ? " (now " + ora + ")" : ", now NULL") +
            ". The value goes into the new node, and " +
            campo +
            " stays as it is.",
        nodoPstart: ({ ora }) =>
            PSTART_NON_E_UN_NODO +
            (ora ? " (now " + ora + ")" : ", now NULL") +
            ". The value goes into a new node, and pStart takes its address: after the command it points to the new node.",
        valoreGiusto: ({ valore }) =>
            "The field is the right one, but the program writes " + valore + " into it.",
        atof: ({ testo, letto, scritto }) =>
            "At the console the program reads the value as atof does, which stops at the comma: “" +
            testo +
            "” is " +
            letto +
            ", and elem gets " +
            scritto +
            ". For the program the decimal separator is the point.",
        fuori: ({ n, nomi }) =>
            forma(n, {
                one: "node " + nomi + " would stay out of the list without being freed.",
                other: "nodes " + nomi + " would stay out of the list without being freed.",
            }),
    },
    esercitazione: {
        segna: "The exercise starts here",
        condividi: "Share the exercise",
        segnato: "Marked: the commands you type from here on will be the exercise's questions.",
        senzaSegno: "First mark where the exercise starts (The exercise starts here).",
        senzaVoci:
            "There is no command after the mark that has ended with its pause yet: type at least one.",
        sogliaSbagliata: "The pass mark must be a whole number from 0 to 100, or empty for none.",
        condivisa: ({ n }) =>
            forma(n, {
                one: "The exercise's link is ready: 1 question.",
                other: "The exercise's link is ready: " + n + " questions.",
            }),
        titoloModulo: "Share the exercise",
        modo: "Mode",
        verifica: "Test: outcomes only at the end",
        nome: "Ask the student's name",
        soglia: "Pass mark (% of right answers, 0 to 100; empty: none)",
        crea: "Make the link",
        annulla: "Cancel",
        titolo: "Exercise",
        chiediNome: "Type your name to start the exercise.",
        ilTuoNome: "Your name",
        comincia: "Start",
        nomeVuoto: "Type your name before you start.",
        studente: ({ nome }) => "Student: " + nome,
        domanda: ({ numero, totale }) => "Question " + numero + " of " + totale + ".",
        finita: "Exercise over: the commands you type now are free practice.",
        interrotta: "Exercise interrupted: the program started again.",
        consegna: "Hand in",
        domandaFaiTu: ({ n }) =>
            "Do " +
            forma(n, { one: "the step", other: "the " + n + " steps" }) +
            " of the command.",
        rispostaData: ({ risposta }) => "Answer given: " + risposta + ".",
        rispostaGiusta: ({ risposta }) => "Right answer: " + risposta + ".",
        nessuna: "none",
        alloca: "allocate a block",
        libera: ({ blocco }) => "free " + blocco,
        mostrami: "Show me",
        avanti: "Next",
        esito: ({ numero, esito }) =>
            "Question " +
            numero +
            ": " +
            ({
                giusto: "right",
                sbagliato: "wrong",
                saltato: "skipped",
                "senza-domanda": "no question for this command",
            }[esito] || esito) +
            ".",
        risultato: ({ giuste, chieste, percentuale, superata, soglia }) =>
            "Right answers: " +
            giuste +
            " of " +
            chieste +
            " (" +
            percentuale +
            "%)." +
            (soglia === null
                ? ""
                : " " + (superata ? "Passed" : "Not passed") + " (pass mark " + soglia + "%)."),
    },
    correzione: {
        correggi: "Correct the hand-ins",
        titolo: "Correcting the hand-ins",
        scegli: "Hand-ins to correct (.json files, one or more; you can drop them here)",
        nessuna: "Choose the hand-ins' files: each is done again in the program and judged again.",
        inCorso: ({ fatte, totale }) => "Correcting the hand-ins: " + fatte + " of " + totale + ".",
        fatte: ({ n }) =>
            forma(n, {
                one: "1 hand-in corrected.",
                other: n + " hand-ins corrected.",
            }),
        registro: "The class's register",
        colonna: ({ colonna }) =>
            ({ nome: "Student", verifica: "Check", punteggio: "Score", nota: "Note" })[colonna] ||
            String(colonna),
        verifica: ({ verifica }) =>
            ({ ok: "checked", alterata: "altered", illeggibile: "unreadable" })[verifica] ||
            String(verifica),
        punteggio: ({ giuste, chieste }) => giuste + " of " + chieste,
        senzaNome: "(no name)",
        motivo: ({ motivo }) =>
            ({
                estraneo: "The file is not a hand-in of this page.",
                danneggiata:
                    "The file is cut short or edited by hand: it cannot be read as a hand-in.",
                "piu-nuova": "The hand-in is of a later version: this page is older than the file.",
                diversa:
                    "The file's verdicts or score differ from the replay's: the replay's count.",
                "non-adatta":
                    "The file's answers do not fit the exercise's questions: the replay's verdicts count.",
                incompleta: "The program does not reach every question of the hand-in's exercise.",
                "non-letto": "The file cannot be read.",
            })[motivo] || String(motivo),
        misconcezione: ({ id }) =>
            ({
                "testa-e-fondo": "Fondo and Testa swapped",
                "nodo-sbagliato": "Wrong node",
                "perde-la-lista": "List lost",
                "libera-non-azzera": "delete clears the pointer",
                "collega-prima-di-riempire": "Linked before filled",
                perdita: "Memory leak",
                "usa-dopo-libera": "Use after delete",
                "pstart-e-un-nodo": "pStart taken for a node",
                "valore-sbagliato": "Wrong value",
            })[id] || String(id),
        grafico: "Students by belief",
        graficoVoce: ({ nome, studenti }) => nome + " " + studenti,
        graficoTesto: ({ elenco }) => "Students who showed each belief: " + elenco + ".",
        esporta: "Export CSV",
    },
    scorm: {
        scarica: "Download for Moodle",
        scaricato: ({ n }) =>
            forma(n, {
                one: "Moodle package saved (lista-esercitazione-scorm.zip): 1 question.",
                other: "Moodle package saved (lista-esercitazione-scorm.zip): " + n + " questions.",
            }),
        nonScaricato: "This browser cannot make the package for Moodle.",
        titolo: ({ n }) =>
            forma(n, {
                one: "An exercise on the list: 1 question",
                other: "An exercise on the list: " + n + " questions",
            }),
        errore: "The course's gradebook is not answering as it should: the exercise goes on, but its result may not be recorded.",
    },
    passi: {
        titolo: "Step by step",
        indietro: "Step back",
        avanti: "Step forward",
        presente: "Back to the present",
        nessuno: "No steps so far: the commands on the list show each of their writes here.",
        adesso: ({ n }) => "The present: step " + n + " of " + n + ".",
        passato: ({ k, n }) =>
            "You are looking at step " +
            k +
            " of " +
            n +
            ": the memory as it was then. The next answer to the program brings back the present.",
        trattenuto: ({ n, k }) =>
            "The command just run has " +
            forma(n, { one: "1 step", other: n + " steps" }) +
            "; " +
            forma(k, {
                0: "none is shown yet: the memory as it was before the command.",
                one: "1 is shown: the memory as it was after it.",
                other: k + " are shown: the memory as it was after them.",
            }),
        primaDelPrimo: "Before the first step.",
        annuncioPresente: ({ frase }) => "The present. " + frase,
        annuncioPasso: ({ k, frase }) => "Step " + k + ". " + frase,
        alloca: ({ istruzione, nodo }) =>
            istruzione + ": node " + nodo + " allocated: its fields are not written yet",
        libera: ({ istruzione, nodo }) =>
            istruzione + ": node " + nodo + " freed: its memory goes back to the allocator",
        scrive: ({ istruzione, cosa, prima, dopo, guasto }) =>
            istruzione +
            ": " +
            cosa +
            " goes from " +
            prima +
            " to " +
            dopo +
            (guasto ? ": ERROR, the node has already been freed" : ""),
        campoDelNodo: ({ campo, nodo }) => "the " + campo + " field of node " + nodo,
    },
    codice: {
        titolo: "The list's code (src/lista.cpp)",
        vaiAllaRiga: "Go to the step's line",
        riga: ({ n }) => "line " + n + ": ",
    },
};

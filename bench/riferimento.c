/* The same dialogue written the straightforward C way, as the yardstick for
 * the benchmark: stdio reads a character at a time (getchar, ungetc), printf
 * and fputs write into a 64 KiB output buffer, and the output is flushed
 * before every read. It writes the same bytes as lista for the benchmark's
 * sessions (values are converted with atof). */
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Runs a menu dialogue on a singly linked list of floats. The loop in main takes a choice from
   mostraMenu, carries it out in a switch, prints the outcome and calls pausa, until the choice is
   0 or input ends. The list starts at pStart, which is its "fondo"; the last node, whose pnext is
   null, is its "testa". The readers share rigaAperta, so that what one leaves of a line is dropped
   before the next reads, and they hand end of input upwards as -1, which main turns into choice 0. */
typedef struct nodo {
    float elem;
    struct nodo *pnext;
} NODO;

/* Kept apart from pStart because a created list may be empty: pStart is then null while this is 1. */
static int ceLista = 0;
/* Nonzero while the line last read from may still have unread characters, its line break included. */
static int rigaAperta = 0;

/* Without the flag this would wait for, and throw away, a fresh line when nothing is left over.
   The line break goes too, so the next read starts on a new line. */
static void scarta(void) {
    int c;
    if (!rigaAperta)
        return;
    while ((c = getchar()) != EOF && c != '\n')
        ;
    rigaAperta = 0;
}

/* The six characters that isspace accepts in the C locale, tested without a library call. */
static int spazio(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/* 1 read, 0 failed, -1 end of input. */
static int leggiIntero(int *valore) {
    int c, negativo = 0, troppo = 0;
    /* Wider than int, so that the digit that passes the limit can still be added before the test.
       With troppo set no more digits are added, so m cannot overflow however long the number is. */
    long long m = 0;
    /* Comes before scarta, which may itself block on input: the prompt has to be visible by then. */
    fflush(stdout);
    scarta();
    while ((c = getchar()) != EOF && spazio(c))
        ;
    if (c == EOF)
        return -1;
    rigaAperta = 1;
    if (c == '-' || c == '+') {
        negativo = c == '-';
        c = getchar();
    }
    /* The character goes back because it may be the line break. If it were lost, the next scarta
       would run on and swallow the following line. For "abc" the a goes back and scarta later
       drops the whole line. The caller's value stays untouched. */
    if (c < '0' || c > '9') {
        if (c != EOF)
            ungetc(c, stdin);
        return 0;
    }
    while (c >= '0' && c <= '9') {
        if (!troppo) {
            m = m * 10 + (c - '0');
            /* The negative side reaches one further: -2147483648 is accepted, while 2147483648
               without the sign is too large. The loop goes on consuming digits after that, and the
               read then fails with 0. */
            troppo = m > (negativo ? 2147483648LL : INT_MAX);
        }
        c = getchar();
    }
    /* The loop has read one character past the number. For "12x" the x goes back, the result is
       12, and scarta drops the rest before the next read. */
    if (c != EOF)
        ungetc(c, stdin);
    if (troppo)
        return 0;
    *valore = (int)(negativo ? -m : m);
    return 1;
}

/* Needs room for 20 bytes in parola: up to 19 characters and the ending NUL. Gives 1 for a word
   and -1 at end of input, when parola is left unwritten. */
static int leggiParola(char *parola) {
    int c, n = 0;
    fflush(stdout);
    scarta();
    while ((c = getchar()) != EOF && spazio(c))
        ;
    if (c == EOF)
        return -1;
    rigaAperta = 1;
    /* After the 19th character is stored, c already holds the one that follows. It is pushed back
       below, so a longer word is cut and its tail is dropped by the next scarta. */
    while (n < 19 && c != EOF && !spazio(c)) {
        parola[n++] = (char)c;
        c = getchar();
    }
    if (c != EOF)
        ungetc(c, stdin);
    parola[n] = '\0';
    return 1;
}

/* Prints the message with its line break and reads nothing, so a pause takes no input from the
   session. */
static void pausa(void) {
    fputs("Premere un tasto per continuare . . . \n", stdout);
}

/* Repeats the whole menu after a failed read or a number outside 0 to 9. End of input gives 0, the
   same as choosing the exit. */
static int mostraMenu(void) {
    int scelta = 0, esito;
    for (;;) {
        fputs("\t********************************************\n"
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
              "\tInserire scelta (1,2,3,4,5,6,7,8,9 oppure 0) :  ",
              stdout);
        esito = leggiIntero(&scelta);
        if (esito < 0)
            return 0;
        if (esito > 0 && scelta >= 0 && scelta <= 9)
            return scelta;
        printf("\n\tERRORE Digitare la scelta corretta.....\n\t");
        pausa();
    }
}

static int conta(NODO *p) {
    int n = 0;
    for (; p; p = p->pnext)
        n++;
    return n;
}

/* Accepts inner positions only, counted from 1 at pStart: with 4 nodes, 2 and 3 pass. With 2 nodes
   or fewer nothing passes. A refusal prints its reason here; with a single node, position 1 gets
   the "prima" text because that test comes first. */
static int ammessa(NODO *p, int pos, const char *prima, const char *ultima) {
    int n = conta(p);
    if (pos >= 2 && pos <= n - 1)
        return 1;
    printf("\n\tLa lista considerata ha esattamente n^ %d nodi!", n);
    if (pos == 1)
        fputs(prima, stdout);
    else if (pos == n)
        fputs(ultima, stdout);
    else
        printf("\n\tLa posizione %d e' incongruente con la lunghezza %d della lista!\n\t", pos, n);
    return 0;
}

/* 1 accepted, 0 refused, -1 end of input. */
static int entraValore(const char *prompt, char *parola, float *valore) {
    double d;
    fputs(prompt, stdout);
    if (leggiParola(parola) < 0)
        return -1;
    d = atof(parola);
    /* atof gives 0 for text it cannot convert, so a zero counts only when typed exactly as "0";
       "0.0" is refused like "abc". Text after a valid start is ignored: "1.5x" gives 1.5. */
    if (d == 0 && strcmp(parola, "0") != 0) {
        printf("\n\tOPERAZIONE IMPOSSIBILE: il valore immesso non e' un numero decimale\n\t");
        return 0;
    }
    *valore = (float)d;
    return 1;
}

/* Asks again after a failed read or a negative number, and returns only 1 or -1. Zero is let
   through here and left for ammessa to refuse. */
static int entraPosizione(const char *prompt, int *pos) {
    int esito;
    for (;;) {
        fputs(prompt, stdout);
        esito = leggiIntero(pos);
        if (esito < 0 || (esito > 0 && *pos >= 0))
            return esito;
    }
}

int main(void) {
    /* Static because stdout goes on using it until the stream is closed at exit, after main has
       returned. */
    static char buffer[64 * 1024];
    NODO *pStart = NULL, *p, *q;
    int scelta, pos = 0, esito, i, n;
    char parola[20];
    float valore = 0;
    /* Has to come before the first output, as setvbuf requires. */
    setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    do {
        scelta = mostraMenu();
        /* The default for choices that read nothing; otherwise a value from a read replaces it. */
        esito = 1;
        /* Choices 0 and 1 pass without a list. Choice 0 has no case in the switch and is handled
           after it. */
        if (scelta >= 2 && ceLista != 1) {
            printf("\n\tOPERAZIONE IMPOSSIBILE: La lista non e' stata ancora creata\n\t");
        } else {
            switch (scelta) {
            case 1:
                if (ceLista) {
                    printf("\n\tLa lista e' gia' stata creata\n\t");
                } else {
                    pStart = NULL;
                    ceLista = 1;
                    printf("\n\tLa lista e' stata creata con successo......\n\t");
                }
                break;
            case 2:
                if ((esito = entraValore("\n\tValore da inserire in fondo alla lista:  ", parola,
                                         &valore)) > 0) {
                    p = malloc(sizeof *p);
                    p->elem = valore;
                    p->pnext = pStart;
                    pStart = p;
                    printf("\n\tValore inserito in fondo alla lista con successo \n\t");
                }
                break;
            case 3:
                if ((esito = entraValore("\n\tValore da inserire in testa alla lista:  ", parola,
                                         &valore)) > 0) {
                    p = malloc(sizeof *p);
                    p->elem = valore;
                    p->pnext = NULL;
                    /* Stops on the last node, or leaves q null when the list is empty, in which
                       case the new node becomes the start. */
                    for (q = pStart; q && q->pnext; q = q->pnext)
                        ;
                    if (q)
                        q->pnext = p;
                    else
                        pStart = p;
                    printf("\n\tValore inserito in testa alla lista con successo \n\t");
                }
                break;
            case 4:
                /* The position is asked for only once the value is accepted. Both are read before
                   the empty-list test, so an empty list still consumes both inputs. */
                if ((esito = entraValore("\n\tValore da inserire nella lista:  ", parola,
                                         &valore)) > 0 &&
                    (esito = entraPosizione(
                         "\tPosizione nella quale inserire (ne' prima, ne' ultima):  ", &pos)) >
                        0) {
                    if (!pStart) {
                        printf("\n\tImpossibile inserire valore: la lista e' vuota\n\t");
                    } else if (ammessa(pStart, pos,
                                       "\n\tImpossibile inserire il valore in prima posizione \n\t",
                                       "\n\tImpossibile inserire il valore in ultima posizione "
                                       "\n\t")) {
                        /* Stops on the node before the position. For pos 3 it takes one step to
                           the second node, and the new node becomes the third; for pos 2 it takes
                           none. */
                        for (q = pStart, i = 2; i < pos; i++)
                            q = q->pnext;
                        p = malloc(sizeof *p);
                        p->elem = valore;
                        p->pnext = q->pnext;
                        q->pnext = p;
                        printf("\n\tValore %5.2f inserito in posizione %d con successo!\n\t",
                               (double)valore, pos);
                    }
                }
                break;
            case 5:
                if (!pStart) {
                    printf("\n\tLa lista e' vuota!!!\n\t");
                } else {
                    printf("\n\tIl valore prelevato dalla testa della lista e' %5.2f  \n\t",
                           (double)pStart->elem);
                    p = pStart;
                    pStart = p->pnext;
                    free(p);
                }
                break;
            case 6:
                if (!pStart) {
                    printf("\n\tLa lista e' vuota!!!\n\t");
                } else if (!pStart->pnext) {
                    free(pStart);
                    pStart = NULL;
                    printf("\n\tLa lista e' vuota!!!\n\t");
                } else {
                    /* Looks two links ahead to stop on the last node but one, whose link must be
                       cleared. The branches above guarantee at least two nodes. */
                    for (q = pStart; q->pnext->pnext; q = q->pnext)
                        ;
                    printf("\n\tIl valore prelevato dal fondo della lista e' %5.2f",
                           (double)q->pnext->elem);
                    free(q->pnext);
                    q->pnext = NULL;
                }
                break;
            case 7:
                if ((esito = entraPosizione("\n\tPosizione nella quale cancellare:  ", &pos)) > 0) {
                    if (!pStart) {
                        printf("\n\tLa lista e' vuota!!!\n\t");
                    } else if (ammessa(pStart, pos,
                                       "\n\tImpossibile cancellare il valore in prima posizione "
                                       "\n\t",
                                       "\n\tImpossibile cancellare il valore in ultima posizione "
                                       "\n\t")) {
                        /* Ends on the node before the one to remove. ammessa has ensured that the
                           removed node exists and has a successor. */
                        for (q = pStart, i = 2; i < pos; i++)
                            q = q->pnext;
                        p = q->pnext;
                        q->pnext = p->pnext;
                        printf("\n\tValore %5.2f eliminato in posizione %d con successo!\n\t",
                               (double)p->elem, pos);
                        free(p);
                    }
                }
                break;
            case 8:
                if (!pStart) {
                    printf("\n\tLa lista e' vuota!!!\n\t");
                    break;
                }
                n = conta(pStart);
                printf("\n   ");
                /* Each pass prints two dashes: 2 nodes give 9 passes, a rule of 18 dashes. The
                   same count closes the drawing below. */
                for (i = 0; i < 3 * (n + 1); i++)
                    printf("--");
                printf("\nFondo  ");
                for (p = pStart; p; p = p->pnext)
                    printf(" %5.2f ", (double)p->elem);
                printf("  Testa\n   ");
                for (i = 0; i < 3 * (n + 1); i++)
                    printf("--");
                printf("\n\n\t\n\tLista stampata con successo \n\t");
                break;
            case 9:
                if (!pStart) {
                    printf("\n\tLa lista e' vuota!!!\n\t");
                    break;
                }
                for (p = pStart; p; p = q) {
                    /* The link is saved first, since the node cannot be read once freed. */
                    q = p->pnext;
                    free(p);
                }
                /* pStart keeps its old address, so this flag is what bars its use: choices from 2
                   up are refused until choice 1 sets pStart to null again. */
                ceLista = 0;
                printf("\n\tLista deallocata con successo!\n\t"
                       "(Garbage collection ad opera del programmatore)\n\t");
                break;
            }
        }
        /* A refused value leaves esito at 0 and returns to the menu; only end of input, -1,
           becomes an exit. */
        if (esito < 0)
            scelta = 0;
        if (scelta == 0) {
            /* ceLista is tested first because pStart may still hold the address of a freed list. A
               created but empty list gets the plain farewell. */
            if (ceLista == 1 && pStart)
                printf("\n\tATTENZIONE: uscita forzata!!"
                       "\n\tOPERAZIONE NON CORRETTA: La lista non e' ancora stata DEALLOCATA"
                       "\n\t(Garbage collection ad opera del sistema operativo)\n\t");
            else
                printf("\n\tGrazie per averci utilizzato CORRETTAMENTE...... \n\t");
        }
        pausa();
    } while (scelta != 0);
    fflush(stdout);
    return 0;
}

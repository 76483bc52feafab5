#!/usr/bin/env python3
"""Reliability of the whole program: a failed allocation at every allocation,
memory accounted for under valgrind, bounded memory on huge entries, a list of
a million nodes, and the input ending after every single byte.

Usage: affidabilita_test.py PROGRAM FAULT_PROGRAM PEAK [--sanitized] [options]
FAULT_PROGRAM is the program with node allocations that fail on demand
(LISTA_GUASTO); PEAK runs a program and reports its peak memory. With --sanitized (an ASan build) the checks that measure memory
or need valgrind are skipped."""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comune"))
import sessioni  # noqa: E402
import testi  # noqa: E402

PROGRAMMA = None
PROGRAMMA_GUASTI = None
PICCO = None
SANITIZZATO = False

PAUSA = testi.PAUSA_SENZA_TERMINALE
ERRORE_ALLOCAZIONE = testi.ERRORE_ALLOCAZIONE
NON_DECIMALE = testi.NON_DECIMALE
GRAZIE = testi.GRAZIE
AVVISI = testi.AVVISI_USCITA
MIB = 1024 * 1024
LAVORATORI = os.cpu_count() or 2


def esegui(ingresso, programma=None, ambiente=None, tempo=60):
    """Runs the program on `ingresso`; returns (exit status, output)."""
    env = dict(os.environ)
    env.pop("TERM", None)
    env.update(ambiente or {})
    risultato = subprocess.run(
        [programma or PROGRAMMA],
        input=ingresso,
        stdout=subprocess.PIPE,
        env=env,
        timeout=tempo,
    )
    return risultato.returncode, risultato.stdout


def esegui_misurando(scrittore, programma=None):
    """Runs the program with input written by `scrittore(file)` through a pipe;
    returns (exit status, output, peak resident memory in bytes)."""
    with tempfile.TemporaryFile() as uscita, tempfile.TemporaryFile() as rapporto:
        proc = subprocess.Popen(
            [PICCO, programma or PROGRAMMA], stdin=subprocess.PIPE, stdout=uscita, stderr=rapporto
        )

        def scrivi():
            try:
                scrittore(proc.stdin)
            finally:
                proc.stdin.close()

        filo = threading.Thread(target=scrivi)
        filo.start()
        stato = proc.wait()
        filo.join()
        uscita.seek(0)
        rapporto.seek(0)
        picco = int(re.search(rb"picco_kib=(\d+)", rapporto.read()).group(1)) * 1024
        return stato, uscita.read(), picco


# ---- Allocation failure at every allocation ------------------------------------------------

# A session as commands: the menu choice and the entries it asks for.
COMANDI = [
    ("1",), ("2", "1"), ("2", "2"), ("3", "3"), ("8",), ("4", "4", "2"), ("3", "5"),
    ("4", "6", "3"), ("8",), ("5",), ("6",), ("7", "2"), ("2", "7"), ("4", "8", "2"),
    ("8",), ("9",), ("1",), ("3", "9"), ("2", "10"), ("3", "11"), ("4", "12", "2"),
    ("8",), ("9",), ("0",),
]


def modello(comandi, fallisce):
    """Follows the list's length through `comandi`, allocation by allocation.
    `fallisce(k)` tells whether the k-th node allocation fails. Returns the
    number of allocations and the indexes of the commands whose insert failed."""
    creata, lunghezza, allocazioni, falliti = False, 0, 0, []
    for i, comando in enumerate(comandi):
        scelta = comando[0]
        if scelta == "1":
            if not creata:
                creata, lunghezza = True, 0
            continue
        if not creata or scelta == "0" or scelta == "8":
            continue
        alloca = scelta in ("2", "3") or (scelta == "4" and 2 <= int(comando[2]) <= lunghezza - 1)
        if alloca:
            allocazioni += 1
            if fallisce(allocazioni):
                falliti.append(i)
            else:
                lunghezza += 1
        elif scelta in ("5", "6") and lunghezza > 0:
            lunghezza -= 1
        elif scelta == "7" and 2 <= int(comando[1]) <= lunghezza - 1:
            lunghezza -= 1
        elif scelta == "9" and lunghezza > 0:
            creata, lunghezza = False, 0
    return allocazioni, falliti


def testo(comandi):
    return b"".join(("\n".join(c) + "\n").encode() for c in comandi)


def attesa_con_guasti(comandi, falliti):
    """What the program must write when the inserts of `falliti` fail: the
    output of the same session in which each of those inserts is refused (a
    word that is no number, or position 0), with the allocation error text in
    place of the refusal."""
    sostituiti = list(comandi)
    for i in falliti:
        c = comandi[i]
        sostituiti[i] = (c[0], "abc") if c[0] in ("2", "3") else (c[0], c[1], "0")
    stato, uscita = esegui(testo(sostituiti))
    assert stato == 0
    parti = uscita.split(PAUSA)
    for i in falliti:
        if comandi[i][0] in ("2", "3"):
            parti[i] = parti[i].replace(NON_DECIMALE, ERRORE_ALLOCAZIONE)
        else:
            parti[i] = re.sub(
                rb"\n\tLa lista considerata ha esattamente n\^ \d+ nodi!"
                rb"\n\tLa posizione 0 e' incongruente con la lunghezza \d+ della lista!\n\t$",
                ERRORE_ALLOCAZIONE.replace(b"\\", b"\\\\"),
                parti[i],
            )
    return PAUSA.join(parti)


class TestGuasti(unittest.TestCase):
    def test_every_allocation_failing_in_turn_and_from_it_on(self):
        n, nessuno = modello(COMANDI, lambda k: False)
        self.assertEqual(nessuno, [])
        self.assertGreaterEqual(n, 12)
        stato, normale = esegui(testo(COMANDI), PROGRAMMA_GUASTI)
        self.assertEqual((stato, normale), esegui(testo(COMANDI)))
        casi = []
        for k in range(1, n + 1):
            casi.append(("%d" % k, modello(COMANDI, lambda a, k=k: a == k)[1]))
            casi.append(("%d+" % k, modello(COMANDI, lambda a, k=k: a >= k)[1]))

        def prova(caso):
            guasto, falliti = caso
            atteso = attesa_con_guasti(COMANDI, falliti)
            stato, uscita = esegui(testo(COMANDI), PROGRAMMA_GUASTI, {"LISTA_GUASTO": guasto})
            return guasto, falliti, atteso, stato, uscita

        with concurrent.futures.ThreadPoolExecutor(LAVORATORI) as lavoratori:
            for guasto, falliti, atteso, stato, uscita in lavoratori.map(prova, casi):
                with self.subTest(guasto=guasto):
                    self.assertEqual(stato, 0)
                    self.assertEqual(uscita.count(ERRORE_ALLOCAZIONE), len(falliti))
                    self.assertEqual(uscita, atteso)


# ---- Memory accounting under valgrind ----------------------------------------------------------


SOPPRESSIONI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "valgrind.supp")


def conta_blocchi(voce, rapporto):
    """Bytes and blocks on a line of valgrind's summary ("in use at exit: 16
    bytes in 1 blocks", "suppressed: ..."); zero when the line is missing."""
    trovato = re.search(voce + rb": ([\d,]+) bytes in ([\d,]+) blocks", rapporto)
    if trovato is None:
        return 0, 0
    return tuple(int(g.replace(b",", b"")) for g in trovato.groups())


def compilatore(programma):
    """The compiler that built `programma`, as it signed the binary."""
    with open(programma, "rb") as file:
        firme = re.findall(rb"(?:GCC: \([^\0]*|clang version [^\0]*)", file.read())
    return b"; ".join(sorted(set(firme))).decode(errors="replace") or "unknown"


def debug_illeggibile(rapporto):
    """A clear message when valgrind could not read the program's debugging
    data (DWARF 5 from clang 14 under valgrind 3.19); None otherwise."""
    if b"unhandled dwarf2 abbrev form" not in rapporto and b"DWARF" not in rapporto:
        return None
    versione = subprocess.run(["valgrind", "--version"], stdout=subprocess.PIPE).stdout
    return ("%s cannot read the debugging data of %s, built by %s: build it with DWARF 4 "
            "(-gdwarf-4) or without debugging data\n%s"
            % (versione.decode().strip(), PROGRAMMA, compilatore(PROGRAMMA), rapporto.decode()))


class TestMemcheck(unittest.TestCase):
    def setUp(self):
        if SANITIZZATO or shutil.which("valgrind") is None:
            self.skipTest("needs valgrind and a build without sanitizers")

    def test_every_session_is_clean_and_loses_only_the_nodes_it_leaves(self):
        def controlla(sessione):
            with tempfile.NamedTemporaryFile() as rapporto:
                comando = [
                    "valgrind", "--error-exitcode=99", "--leak-check=full",
                    "--show-leak-kinds=all", "--errors-for-leak-kinds=none",
                    "--suppressions=" + SOPPRESSIONI, "--log-file=" + rapporto.name, PROGRAMMA,
                ]
                risultato = subprocess.run(
                    comando, input=sessione.ingresso, stdout=subprocess.PIPE, timeout=120
                )
                return sessione, risultato.returncode, risultato.stdout, rapporto.read()

        with concurrent.futures.ThreadPoolExecutor(LAVORATORI) as lavoratori:
            for sessione, stato, uscita, rapporto in lavoratori.map(controlla, sessioni.tutte()):
                with self.subTest(sessione=sessione.nome):
                    illeggibile = debug_illeggibile(rapporto)
                    if illeggibile:
                        self.fail(illeggibile)
                    self.assertEqual(stato, 0, rapporto.decode())
                    self.assertEqual(uscita, sessione.uscita)
                    self.assertIn(b"ERROR SUMMARY: 0 errors", rapporto)
                    n = sessione.nodi_lasciati()
                    self.assertEqual(n > 0, AVVISI in sessione.uscita)
                    in_uso = conta_blocchi(rb"in use at exit", rapporto)
                    soppressi = conta_blocchi(rb"suppressed", rapporto)
                    self.assertLessEqual(soppressi[1], 1)
                    self.assertEqual((in_uso[0] - soppressi[0], in_uso[1] - soppressi[1]),
                                     (16 * n, n))
                    if n == 0:
                        for tipo in (rb"definitely lost", rb"indirectly lost", rb"possibly lost",
                                     rb"still reachable"):
                            self.assertEqual(conta_blocchi(tipo, rapporto), (0, 0), tipo)


# ---- Bounded memory on huge entries --------------------------------------------------------------


def ripeti(file, pezzo, totale):
    blocco = pezzo * (MIB // len(pezzo))
    for _ in range(totale // len(blocco)):
        file.write(blocco)


class TestMemoriaLimitata(unittest.TestCase):
    LIMITE = 32 * MIB
    ENORME = 200 * MIB

    def setUp(self):
        if SANITIZZATO:
            self.skipTest("memory is measured on a build without sanitizers")

    def controlla(self, prima, pezzo, dopo, atteso):
        def scrittore(file):
            file.write(prima)
            ripeti(file, pezzo, self.ENORME)
            file.write(dopo)

        stato, uscita, picco = esegui_misurando(scrittore)
        self.assertEqual(stato, 0)
        self.assertLess(picco, self.LIMITE, "peak %.1f MiB" % (picco / MIB))
        self.assertIn(atteso, uscita)
        self.assertTrue(uscita.endswith(GRAZIE + PAUSA))
        return picco

    def test_a_200_mib_line_at_a_value_prompt(self):
        self.controlla(b"1\n2\n", b"7", b"\n8\n9\n0\n", b"Fondo   7777777579364188160.00   Testa")

    def test_200_mib_of_digits_at_the_menu(self):
        self.controlla(b"1\n", b"9", b"\n2\n5\n8\n9\n0\n", b"Fondo    5.00   Testa")

    def test_200_mib_of_blanks_and_line_breaks_before_a_choice(self):
        self.controlla(b"1\n", b" \n\t\r\n", b"2\n5\n8\n9\n0\n", b"Fondo    5.00   Testa")


# ---- A million nodes ------------------------------------------------------------------------------


class TestListaLunga(unittest.TestCase):
    N = 1_000_000

    def test_a_million_nodes_inserted_printed_removed_and_freed(self):
        meta = self.N // 2

        def scrittore(file):
            file.write(b"1\n")
            file.write(b"2\n1\n" * self.N)
            file.write(b"8\n")
            file.write(b"5\n" * meta)
            file.write(b"8\n9\n0\n")

        stato, uscita, _ = esegui_misurando(scrittore)
        self.assertEqual(stato, 0)
        righe = re.findall(rb"\nFondo  ((?:  1\.00 )*)  Testa\n", uscita)
        self.assertEqual([len(r) // 7 for r in righe], [self.N, self.N - meta])
        self.assertEqual(uscita.count(b"con successo \n\t"), self.N + 2)
        self.assertTrue(uscita.endswith(GRAZIE + PAUSA))


# ---- The input ending after every byte ----------------------------------------------------------------


CODA = re.compile(rb"(?:" + re.escape(GRAZIE) + rb"|" + re.escape(AVVISI) + rb")" +
                  re.escape(PAUSA) + rb"\Z")


def esegui_taglio(ingresso):
    """Runs a cut session. A sanitized build reports the nodes that a cut
    leaves at exit, on purpose, as leaks: those cuts alone run again with
    leak detection off."""
    stato, uscita = esegui(ingresso)
    if SANITIZZATO and stato != 0 and uscita.endswith(AVVISI + PAUSA):
        stato, uscita = esegui(ingresso, ambiente={"ASAN_OPTIONS": "detect_leaks=0"})
    return stato, uscita


class TestFineInput(unittest.TestCase):
    def test_a_session_cut_after_every_byte_ends_cleanly(self):
        for sessione in sessioni.tutte():
            with self.subTest(sessione=sessione.nome):
                self.controlla_tagli(sessione)

    def controlla_tagli(self, sessione):
        ingresso = sessione.ingresso
        tagli = range(len(ingresso) + 1)
        with concurrent.futures.ThreadPoolExecutor(LAVORATORI) as lavoratori:
            risultati = list(lavoratori.map(lambda c: esegui_taglio(ingresso[:c]), tagli))
        # What the session had written when it was about to read past each
        # line start: the cut there, less its closing texts.
        prima_della_riga = {}
        for taglio, (stato, uscita) in zip(tagli, risultati):
            self.assertEqual(stato, 0, taglio)
            coda = CODA.search(uscita)
            self.assertIsNotNone(coda, "cut at %d: no exit check and pause at the end" % taglio)
            scritto = uscita[: coda.start()]
            inizio_riga = ingresso.rfind(b"\n", 0, taglio) + 1
            if taglio == inizio_riga:
                self.assertTrue(sessione.uscita.startswith(scritto),
                                "cut at %d: not what the whole session wrote" % taglio)
                prima_della_riga[inizio_riga] = scritto
            else:
                self.assertTrue(scritto.startswith(prima_della_riga[inizio_riga]),
                                "cut at %d: not what the session wrote before the line" % taglio)


if __name__ == "__main__":
    PROGRAMMA = os.path.abspath(sys.argv.pop(1))
    PROGRAMMA_GUASTI = os.path.abspath(sys.argv.pop(1))
    PICCO = os.path.abspath(sys.argv.pop(1))
    if len(sys.argv) > 1 and sys.argv[1] == "--sanitized":
        SANITIZZATO = True
        sys.argv.pop(1)
    unittest.main(verbosity=2)

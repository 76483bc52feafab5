#!/usr/bin/env python3
"""The program's own streams when they are not a well-behaved terminal or
pipe: output that fails for good, a reader that goes away, descriptors in
non-blocking mode, and input that cannot be read.

Usage: flussi_test.py PROGRAM [--launcher CMD] [unittest options]
With --launcher (what runs PROGRAM: wine for a Windows build, node for the
web build) only the cases that those share run: a reader that goes away."""

import fcntl
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comune"))
import sessioni  # noqa: E402
import testi  # noqa: E402

PROGRAMMA = None
LANCIATORE = []

PAUSA = testi.PAUSA_SENZA_TERMINALE
GRAZIE = testi.GRAZIE
GUASTO_SCRITTURA = testi.GUASTO_SCRITTURA
GUASTO_LETTURA = testi.GUASTO_LETTURA
# A session long enough to fill any pipe many times over.
LUNGA = b"1\n2\n1.5\n3\n-2\n" + b"8\n" * 4000 + b"9\n0\n"


def comando():
    return LANCIATORE + [PROGRAMMA]


def ambiente():
    env = dict(os.environ)
    env.pop("TERM", None)
    env["ASAN_OPTIONS"] = "detect_leaks=0"
    return env


def non_bloccante(fd):
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)


def esegui_semplice(ingresso):
    """The plain run of `ingresso` through blocking pipes: (status, output)."""
    risultato = subprocess.run(comando(), input=ingresso, stdout=subprocess.PIPE, env=ambiente(),
                               timeout=60)
    return risultato.returncode, risultato.stdout


# ---- Output and input that fail for good ----------------------------------------------------

# name, standard input (a session, or a path to open), standard output (a
# file, a path to open, or closed), exit status, what standard error says
GUASTI = [
    ("output to a full device", "sessione", "/dev/full", 1,
     GUASTO_SCRITTURA + b"No space left on device\n"),
    ("output closed", "sessione", "chiuso", 1, GUASTO_SCRITTURA + b"Bad file descriptor\n"),
    ("input a directory", "/", "file", 1, GUASTO_LETTURA + b"Is a directory\n"),
]


class TestGuasti(unittest.TestCase):
    def setUp(self):
        if LANCIATORE:
            self.skipTest("POSIX descriptors")

    def test_a_stream_that_fails_for_good_is_said_on_stderr_with_status_1(self):
        for nome, ingresso, uscita, stato, errore in GUASTI:
            with self.subTest(nome), tempfile.TemporaryFile() as sessione, \
                    tempfile.TemporaryFile() as scritto, tempfile.TemporaryFile() as detto:
                sessione.write(b"1\n2\n5\n8\n0\n")
                sessione.seek(0)
                stdin = sessione.fileno() if ingresso == "sessione" else os.open(ingresso, os.O_RDONLY)
                stdout = os.open(uscita, os.O_WRONLY) if uscita.startswith("/") else scritto.fileno()
                chiudi = (lambda: os.close(1)) if uscita == "chiuso" else None
                proc = subprocess.run(comando(), stdin=stdin, stdout=stdout, stderr=detto,
                                      env=ambiente(), timeout=20, preexec_fn=chiudi)
                for fd in (stdin, stdout):
                    if fd not in (sessione.fileno(), scritto.fileno()):
                        os.close(fd)
                detto.seek(0)
                scritto.seek(0)
                self.assertEqual(proc.returncode, stato)
                self.assertEqual(detto.read(), errore)
                if ingresso == "/":
                    # Taken as the end of the input: the exit check and the pause.
                    self.assertTrue(scritto.read().endswith(GRAZIE + PAUSA))


# ---- A reader that goes away ------------------------------------------------------------------


def lettore_che_se_ne_va(sigpipe_ignorato, quanto=300):
    """Runs the program on endless input with a reader that quits after
    `quanto` bytes; returns (status, stderr, seconds from the reader quitting
    to the program's end)."""

    def prepara():
        signal.signal(signal.SIGPIPE, signal.SIG_IGN if sigpipe_ignorato else signal.SIG_DFL)

    with tempfile.TemporaryFile() as errore:
        proc = subprocess.Popen(comando(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=errore, env=ambiente(), preexec_fn=prepara)

        def scrivi_per_sempre():
            try:
                while True:
                    proc.stdin.write(b"8\n" * 4096)
            except (BrokenPipeError, ValueError, OSError):
                pass

        filo = threading.Thread(target=scrivi_per_sempre, daemon=True)
        filo.start()
        letto = b""
        while len(letto) < quanto:
            dati = proc.stdout.read1(quanto - len(letto))
            if not dati:
                break
            letto += dati
        proc.stdout.close()
        partito = time.monotonic()
        try:
            stato = proc.wait(20)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            stato = None
        durata = time.monotonic() - partito
        try:
            proc.stdin.close()
        except OSError:
            pass
        errore.seek(0)
        return stato, errore.read(), durata


class TestLettoreChiuso(unittest.TestCase):
    def test_with_sigpipe_ignored_the_program_ends_with_status_1(self):
        stato, errore, durata = lettore_che_se_ne_va(sigpipe_ignorato=True)
        self.assertIsNotNone(stato, "the program kept running after its reader had gone")
        self.assertLess(durata, 2.0)
        self.assertEqual(stato, 1)
        # A Windows program ends its lines with CR LF.
        fine_riga = b"\r\n" if PROGRAMMA.endswith(".exe") else b"\n"
        self.assertEqual(errore, GUASTO_SCRITTURA + b"Broken pipe" + fine_riga)

    def test_with_sigpipe_at_its_default_the_signal_ends_the_program(self):
        if LANCIATORE:
            self.skipTest("Windows has no SIGPIPE")
        stato, errore, durata = lettore_che_se_ne_va(sigpipe_ignorato=False)
        self.assertEqual(stato, -signal.SIGPIPE)
        self.assertEqual(errore, b"")
        self.assertLess(durata, 2.0)


# ---- Non-blocking descriptors -----------------------------------------------------------------


class TestNonBloccanti(unittest.TestCase):
    def setUp(self):
        if LANCIATORE:
            self.skipTest("POSIX descriptors")

    def test_a_non_blocking_output_with_a_slow_reader_gets_every_byte(self):
        atteso = esegui_semplice(LUNGA)
        self.assertGreater(len(atteso[1]), 1024 * 1024)
        lettura, scrittura = os.pipe()
        non_bloccante(scrittura)
        proc = subprocess.Popen(comando(), stdin=subprocess.PIPE, stdout=scrittura,
                                env=ambiente())
        os.close(scrittura)
        proc.stdin.write(LUNGA)
        proc.stdin.close()
        ricevuto = bytearray()
        with os.fdopen(lettura, "rb", buffering=0) as lettore:
            while True:
                dati = lettore.read(16384)
                if not dati:
                    break
                ricevuto += dati
                time.sleep(0.001)
        self.assertEqual(proc.wait(60), atteso[0])
        self.assertTrue(bytes(ricevuto) == atteso[1],
                        "%d bytes arrived of %d" % (len(ricevuto), len(atteso[1])))

    def test_a_non_blocking_input_that_arrives_late_in_pieces_is_waited_for(self):
        sessione = next(s for s in sessioni.tutte() if s.nome == "inserimenti_ai_due_estremi")
        atteso = esegui_semplice(sessione.ingresso)
        lettura, scrittura = os.pipe()
        non_bloccante(lettura)
        proc = subprocess.Popen(comando(), stdin=lettura, stdout=subprocess.PIPE, env=ambiente())
        os.close(lettura)
        with os.fdopen(scrittura, "wb", buffering=0) as scrittore:
            for inizio in range(0, len(sessione.ingresso), 7):
                time.sleep(0.02)
                try:
                    scrittore.write(sessione.ingresso[inizio:inizio + 7])
                except BrokenPipeError:
                    break
        uscita = proc.stdout.read()
        proc.stdout.close()
        self.assertEqual((proc.wait(60), uscita), atteso)

if __name__ == "__main__":
    PROGRAMMA, LANCIATORE = sessioni.prendi_programma(sys.argv)
    unittest.main(verbosity=2)

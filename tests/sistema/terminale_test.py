#!/usr/bin/env python3
"""The program on a terminal: clearing, the one-key pause, line mode, and
signals and job control during a pause, each run on a pseudo-terminal that the
test makes itself. Usage: terminale_test.py PROGRAM [unittest options]."""

import os
import select
import signal
import subprocess
import sys
import termios
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comune"))
import testi  # noqa: E402
from terminale import ATTESA, LFLAG, ProveConsole, Terminale, _ambiente  # noqa: E402

PROGRAMMA = None


class TestTerminale(ProveConsole, unittest.TestCase):
    # The program's bytes as they arrive on a terminal, whose line breaks are CR LF.
    PULIZIA = b"\x1b[H\x1b[2J"
    PROMPT_MENU = testi.SCELTA.lstrip(b"\t")
    PAUSA = testi.PAUSA
    CREATA = testi.parole(testi.CREATA)
    VUOTA = testi.parole(testi.VUOTA)
    ERRORE_SCELTA = testi.parole(testi.ERRORE_SCELTA)
    GRAZIE = testi.parole(testi.GRAZIE)
    TASTI = (
        (b"\x1b[A",),
        (b"\x1b[15~",),
        (b"\x1bOH",),
        (b"\xc3\xa8",),
        (b"\x1b",),
        (b"\x1b", b"[B"),
        (b"\x1b[", b"15~"),
        (b"\x1b", b"OP"),
        (b"\xe2\x82", b"\xac"),
    )
    IN_ANTICIPO = ((False, b"k8\n"), (True, b"1\n\n8\n"))

    def comando(self):
        return [PROGRAMMA]

    def pausa_pronta(self, t):
        """The pause holds the terminal in its one-key mode."""
        return t.aspetta_modo(canonico=False)

    def menu_pronto(self, t):
        """Back at the menu, the terminal is as it was: canonical, with echo."""
        self.assertEqual(t.aspetta_modo(canonico=True), t.modi_iniziali)

    def test_pause_takes_one_key_without_echo_and_gives_the_terminal_back(self):
        t = self.avvia()
        modo = self.alla_pausa(t)
        self.assertFalse(modo[LFLAG] & termios.ECHO)
        self.assertTrue(modo[LFLAG] & termios.ISIG)
        t.scrivi(b"x")
        dopo = t.aspetta(self.PROMPT_MENU)
        # The key is not echoed: the line break, then the cleared screen.
        self.assertTrue(dopo.startswith(b"\r\n" + self.PULIZIA), dopo[:20])
        self.assertEqual(t.aspetta_modo(canonico=True), t.modi_iniziali)
        # Nothing of the key reaches the menu's read: 8 alone prints.
        t.scrivi(b"8\n")
        self.assertNotIn(self.ERRORE_SCELTA, t.aspetta(self.VUOTA))
        self.premi_alla_pausa(t, b" ")
        t.aspetta(self.PROMPT_MENU)
        self.esci(t)

    def test_signals_during_a_pause_end_the_program_with_the_terminal_restored(self):
        for segnale, tasto in (
            (signal.SIGINT, b"\x03"),
            (signal.SIGQUIT, b"\x1c"),
            (signal.SIGTERM, None),
            (signal.SIGHUP, None),
        ):
            with self.subTest(segnale=segnale.name):
                t = self.avvia()
                self.alla_pausa(t)
                if tasto is not None:
                    t.scrivi(tasto)
                else:
                    t.proc.send_signal(segnale)
                self.assertEqual(t.fine(), -segnale)
                self.assertEqual(t.modi(), t.modi_iniziali)

    def test_ctrl_z_at_a_pause_stops_with_the_terminal_restored_and_fg_resumes_it(self):
        script = 'set -m; "$0"; echo; echo STATO-; stty -a; echo -STATO; fg; echo FINE=$?'
        t = Terminale(["bash", "-c", script, PROGRAMMA])
        self.addCleanup(t.chiudi)
        self.alla_pausa(t)
        t.scrivi(b"\x1a")
        stty = t.aspetta(b"-STATO")
        stty = stty[stty.find(b"STATO-") :]
        self.assertRegex(stty, rb"(?<![-\w])icanon(?![\w])")
        self.assertRegex(stty, rb"(?<![-\w])echo(?![\w])")
        # Back in the foreground the pause takes up its mode, and a key ends it.
        modo = t.aspetta_modo(canonico=False)
        self.assertFalse(modo[LFLAG] & termios.ECHO)
        t.scrivi(b"x")
        t.aspetta(self.PROMPT_MENU)
        t.aspetta_modo(canonico=True)
        t.scrivi(b"0\n")
        self.premi_alla_pausa(t, b"x")
        t.aspetta(b"FINE=0")
        self.assertEqual(t.fine(), 0)

    def test_outside_a_pause_the_terminal_edits_lines_and_ctrl_c_ends_at_once(self):
        t = self.avvia()
        t.aspetta(self.PROMPT_MENU)
        modo = t.aspetta_modo(canonico=True)
        self.assertTrue(modo[LFLAG] & termios.ECHO)
        self.assertEqual(modo, t.modi_iniziali)
        # "12", an erase and Enter: the terminal's own editing makes it "1".
        t.scrivi(b"12" + t.modi()[6][termios.VERASE] + b"\n")
        t.aspetta(self.CREATA)
        self.premi_alla_pausa(t, b"x")
        t.aspetta(self.PROMPT_MENU)
        t.aspetta_modo(canonico=True)
        t.scrivi(b"\x03")
        self.assertEqual(t.fine(), -signal.SIGINT)
        self.assertEqual(t.modi(), t.modi_iniziali)

    def test_the_screen_is_cleared_once_before_every_menu_on_a_terminal(self):
        t = self.avvia()
        primo = t.aspetta(self.PROMPT_MENU)
        self.assertTrue(primo.startswith(self.PULIZIA), primo[:20])
        self.assertEqual(primo.count(self.PULIZIA), 1)
        # After a refused choice, and after a command.
        for scelta, risposta in ((b"12\n", self.ERRORE_SCELTA), (b"1\n", self.CREATA)):
            t.scrivi(scelta)
            t.aspetta(risposta)
            self.premi_alla_pausa(t, b"x")
            dopo = t.aspetta(self.PROMPT_MENU)
            self.assertTrue(dopo.startswith(b"\r\n" + self.PULIZIA), dopo[:20])
            self.assertEqual(dopo.count(self.PULIZIA), 1)
        self.esci(t)

    def test_a_dumb_terminal_gets_no_escape_byte(self):
        t = self.avvia(term="dumb")
        t.aspetta(self.PROMPT_MENU)
        self.esci(t)
        self.assertNotIn(b"\x1b", t.uscita)


class TestPipe(unittest.TestCase):
    def test_a_driver_that_answers_each_prompt_gets_every_prompt(self):
        proc = subprocess.Popen(
            [PROGRAMMA], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=_ambiente(None)
        )
        self.addCleanup(proc.stdout.close)
        self.addCleanup(proc.kill)
        passi = [
            (TestTerminale.PROMPT_MENU, b"1\n"),
            (TestTerminale.PROMPT_MENU, b"2\n"),
            (testi.VALORE_FONDO, b"5\n"),
            (TestTerminale.PROMPT_MENU, b"2 \n"),
            (testi.VALORE_FONDO, b"6\n"),
            (TestTerminale.PROMPT_MENU, b"3\n"),
            (testi.VALORE_TESTA, b"7\n"),
            (TestTerminale.PROMPT_MENU, b"4\n"),
            (testi.VALORE_LISTA, b"9\n"),
            (testi.POSIZIONE_INSERIRE, b"-1\n"),
            (testi.POSIZIONE_INSERIRE, b"2\n"),
            (TestTerminale.PROMPT_MENU, b"7\n"),
            (testi.POSIZIONE_CANCELLARE, b"2\n"),
            (TestTerminale.PROMPT_MENU, b"9\n"),
            (TestTerminale.PROMPT_MENU, b"0\n"),
        ]
        uscita = b""
        letto = 0
        for prompt, risposta in passi:
            fine = time.monotonic() + ATTESA
            while uscita.find(prompt, letto) < 0:
                pronti, _, _ = select.select([proc.stdout], [], [], max(0, fine - time.monotonic()))
                self.assertTrue(pronti, "the prompt %r never arrived" % prompt)
                dati = os.read(proc.stdout.fileno(), 65536)
                self.assertTrue(dati, "the program ended before %r" % prompt)
                uscita += dati
            letto = uscita.find(prompt, letto) + len(prompt)
            proc.stdin.write(risposta)
            proc.stdin.flush()
        proc.stdin.close()
        uscita += proc.stdout.read()
        self.assertEqual(proc.wait(ATTESA), 0)
        self.assertTrue(uscita.endswith(testi.GRAZIE + testi.PAUSA_SENZA_TERMINALE))
        self.assertNotIn(b"\x1b", uscita)


if __name__ == "__main__":
    PROGRAMMA = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)

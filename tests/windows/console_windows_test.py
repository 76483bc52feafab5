#!/usr/bin/env python3
"""The Windows build in a console window: wine's console host attached to a
pseudo-terminal that the test makes itself. The screen is cleared before the
menu, the pause waits for any one key and takes nothing after it, Ctrl-C ends
the program, and redirected input or output behave as on pipes.

Usage: console_windows_test.py PROGRAM.exe --launcher WINE [unittest options]

What arrives on the terminal is the console host's drawing of its screen,
not the program's bytes: tabs become spaces and trailing blanks cursor moves,
so texts are matched without them."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comune"))
import sessioni  # noqa: E402
import testi  # noqa: E402
from terminale import Terminale  # noqa: E402

PROGRAMMA = None
LANCIATORE = []

PULIZIA = b"\x1b[2J"
PROMPT_MENU = testi.parole(testi.SCELTA)
PAUSA = testi.parole(testi.PAUSA)
CREATA = testi.parole(testi.CREATA)
VUOTA = testi.parole(testi.VUOTA)
ERRORE_SCELTA = testi.parole(testi.ERRORE_SCELTA)
GRAZIE = testi.parole(testi.GRAZIE)
# The locale tells the console host how to decode the keys it is sent.
AMBIENTE = {"LANG": "C.UTF-8"}


class TestConsoleWindows(unittest.TestCase):
    def avvia(self, **opzioni):
        t = Terminale(LANCIATORE + [PROGRAMMA], ambiente=AMBIENTE, **opzioni)
        self.addCleanup(t.chiudi)
        if opzioni.get("ingresso_tty", True):
            # A key sent before the console host has the terminal is lost.
            t.aspetta_modo(canonico=False)
        return t

    def alla_pausa(self, t):
        """Creates the list and waits for the pause after it."""
        t.aspetta(PROMPT_MENU)
        t.scrivi(b"1\r")
        t.aspetta(CREATA)
        t.aspetta(PAUSA)

    def attende(self, t):
        """Checks that the pause is waiting: for half a second nothing comes
        and the program is alive."""
        self.assertNotIn(PROMPT_MENU, t.niente_per(0.5))
        self.assertIsNone(t.proc.poll())

    def esci(self, t):
        t.scrivi(b"0\r")
        t.aspetta(GRAZIE)
        t.aspetta(PAUSA)
        t.scrivi(b"q")
        self.assertEqual(t.fine(), 0)
        self.assertEqual(t.modi(), t.modi_iniziali)

    def test_the_menu_comes_after_a_clear_and_the_pause_waits_for_one_key(self):
        t = self.avvia()
        self.assertIn(PULIZIA, t.aspetta(PROMPT_MENU))
        t.scrivi(b"1\r")
        t.aspetta(CREATA)
        t.aspetta(PAUSA)
        self.attende(t)
        t.scrivi(b"x")
        self.assertIn(PULIZIA, t.aspetta(PROMPT_MENU))
        self.esci(t)

    def test_any_one_key_ends_a_pause_and_leaves_nothing_behind(self):
        tasti = [("arrow", b"\x1b[A"), ("F1", b"\x1bOP"), ("alpha", "\u03b1".encode()),
                 ("e grave", "\u00e8".encode()), ("k", b"k")]
        for nome, tasto in tasti:
            with self.subTest(tasto=nome):
                t = self.avvia()
                self.alla_pausa(t)
                t.scrivi(tasto)
                t.aspetta(PROMPT_MENU)
                # A leftover of the key would spoil the choice or end the next pause.
                t.scrivi(b"8\r")
                self.assertNotIn(ERRORE_SCELTA, t.aspetta(VUOTA))
                t.aspetta(PAUSA)
                self.attende(t)
                t.scrivi(b"x")
                t.aspetta(PROMPT_MENU)
                self.esci(t)

    def test_keys_typed_ahead_of_a_pause_reach_the_next_read(self):
        t = self.avvia()
        self.alla_pausa(t)
        t.scrivi(b"k8\r")
        t.aspetta(PROMPT_MENU)
        self.assertNotIn(ERRORE_SCELTA, t.aspetta(VUOTA))
        t.aspetta(PAUSA)
        t.scrivi(b"x")
        t.aspetta(PROMPT_MENU)
        self.esci(t)

    def test_ctrl_c_during_a_pause_ends_the_program_with_the_terminal_as_before(self):
        t = self.avvia()
        self.alla_pausa(t)
        prima = len(t.uscita)
        t.scrivi(b"\x03")
        # Under wine the status of a Ctrl-C is 0: what tells is that the
        # program ends there, without another menu and without the exit check.
        t.fine()
        t.niente_per(0.2)
        self.assertNotIn(PROMPT_MENU, t.uscita[prima:])
        self.assertNotIn(GRAZIE, t.uscita[prima:])
        self.assertEqual(t.modi(), t.modi_iniziali)

    def test_input_from_a_pipe_with_output_on_the_console_never_waits(self):
        t = self.avvia(ingresso_tty=False, ingresso=b"1\n12\n0\n")
        self.assertEqual(t.fine(), 0)
        t.niente_per(0.2)
        # The console host draws the screen when it gets round to it, so a
        # screen cleared at once may never be drawn: only the last is sure.
        self.assertIn(PULIZIA, t.uscita)
        self.assertIn(GRAZIE, t.uscita)
        self.assertIn(PAUSA, t.uscita[t.uscita.rfind(GRAZIE):])

    def test_input_from_the_console_with_output_to_a_pipe_still_pauses(self):
        t = self.avvia(uscita_tty=False)
        self.alla_pausa(t)
        self.assertEqual(t.niente_per(0.5), b"")
        self.assertIsNone(t.proc.poll())
        t.scrivi(b"x")
        t.aspetta(PROMPT_MENU)
        self.esci(t)
        # The program's own bytes: no escape byte, every line break CR LF.
        self.assertNotIn(b"\x1b", t.uscita)
        self.assertEqual(t.uscita.count(b"\n"), t.uscita.count(b"\r\n"))
        self.assertIn(b"\t" + PAUSA + b" \r\n", t.uscita)


if __name__ == "__main__":
    PROGRAMMA, LANCIATORE = sessioni.prendi_programma(sys.argv)
    unittest.main(verbosity=2)

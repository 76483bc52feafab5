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
from terminale import ProveConsole  # noqa: E402

PROGRAMMA = None
LANCIATORE = []


class TestConsoleWindows(ProveConsole, unittest.TestCase):
    # The console host's drawing: texts without the blanks around them.
    INVIO = b"\r"
    PULIZIA = b"\x1b[2J"
    PROMPT_MENU = testi.parole(testi.SCELTA)
    PAUSA = testi.parole(testi.PAUSA)
    CREATA = testi.parole(testi.CREATA)
    VUOTA = testi.parole(testi.VUOTA)
    ERRORE_SCELTA = testi.parole(testi.ERRORE_SCELTA)
    GRAZIE = testi.parole(testi.GRAZIE)
    FINE_RIGA = b"\r\n"
    TASTI = ((b"\x1b[A",), (b"\x1bOP",), ("\u03b1".encode(),), ("\u00e8".encode(),), (b"k",))
    IN_ANTICIPO = ((False, b"k8\r"),)
    OGNI_SCHERMO = False
    # The locale tells the console host how to decode the keys it is sent.
    AMBIENTE = {"LANG": "C.UTF-8"}
    # The console host gives the terminal back as it ends, after the program.
    SESSIONE_INTERA = True

    def comando(self):
        return LANCIATORE + [PROGRAMMA]

    def pronto(self, t):
        # A key sent before the console host has the terminal is lost.
        t.aspetta_modo(canonico=False)

    def test_the_menu_comes_after_a_clear_and_the_pause_waits_for_one_key(self):
        t = self.avvia()
        self.assertIn(self.PULIZIA, t.aspetta(self.PROMPT_MENU))
        t.scrivi(b"1\r")
        t.aspetta(self.CREATA)
        t.aspetta(self.PAUSA)
        self.attende(t)
        t.scrivi(b"x")
        self.assertIn(self.PULIZIA, t.aspetta(self.PROMPT_MENU))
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
        self.assertNotIn(self.PROMPT_MENU, t.uscita[prima:])
        self.assertNotIn(self.GRAZIE, t.uscita[prima:])
        self.assertEqual(t.modi(), t.modi_iniziali)


if __name__ == "__main__":
    PROGRAMMA, LANCIATORE = sessioni.prendi_programma(sys.argv)
    unittest.main(verbosity=2)

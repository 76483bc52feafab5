#!/usr/bin/env python3
"""The Windows installer under wine: a silent install puts the program under
Program Files with a Start-menu shortcut and an entry among the installed
programs, the installed program runs a recorded session, and a silent
uninstall takes all of it away again.

Usage: installatore_test.py INSTALLER.exe --launcher WINE [unittest options]
WINEPREFIX names the wine prefix to install into."""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comune"))
import sessioni  # noqa: E402

INSTALLATORE = None
LANCIATORE = []

CARTELLA = r"C:\Program Files\lista"
PROGRAMMA = CARTELLA + r"\bin\lista.exe"
DISINSTALLA = CARTELLA + r"\Uninstall.exe"
CHIAVE = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\lista"
SCORCIATOIA = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Lista linkata.lnk"


def su_disco(percorso):
    """Where a path of the wine prefix's drive C lies on this machine."""
    assert percorso.startswith("C:\\")
    return os.path.join(os.environ["WINEPREFIX"], "drive_c", *percorso[3:].split("\\"))


def wine(*argomenti, ingresso=None):
    return subprocess.run(LANCIATORE + list(argomenti), input=ingresso, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=120)


def chiave_presente():
    return wine("reg", "query", CHIAVE).returncode == 0


class TestInstallatore(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The first program of a wine session starts wine's services, which
        # keep its output open as long as they run: started here, with their
        # output nowhere, the programs read from below end when they end.
        subprocess.run(LANCIATORE + ["cmd.exe", "/c", "exit"], stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120,
                       check=True)

    def test_silent_install_run_and_silent_uninstall(self):
        self.assertFalse(os.path.exists(su_disco(CARTELLA)), "already installed")
        self.assertEqual(wine(INSTALLATORE, "/S").returncode, 0)

        for percorso in (PROGRAMMA, DISINSTALLA, CARTELLA + r"\LICENSE.txt",
                         CARTELLA + r"\LEGGIMI.txt", SCORCIATOIA):
            self.assertTrue(os.path.isfile(su_disco(percorso)), percorso)
        voce = wine("reg", "query", CHIAVE).stdout
        for valore in (b"Lista linkata", b"1.0.0", b"Uninstall.exe"):
            self.assertIn(valore, voce)

        sessione = next(s for s in sessioni.tutte() if s.nome == "uscita_con_nodi")
        eseguito = wine(PROGRAMMA, ingresso=sessione.ingresso)
        self.assertEqual(eseguito.returncode, 0)
        self.assertTrue(eseguito.stdout.replace(b"\r\n", b"\n") == sessione.uscita,
                        "the installed program does not write the recorded session")

        self.assertEqual(wine(DISINSTALLA, "/S").returncode, 0)
        # The uninstaller runs on from a copy of itself, and ends when it is done.
        fine = time.monotonic() + 60
        while os.path.exists(su_disco(CARTELLA)) and time.monotonic() < fine:
            time.sleep(0.2)
        self.assertFalse(os.path.exists(su_disco(CARTELLA)), "the program is still there")
        self.assertFalse(os.path.exists(su_disco(SCORCIATOIA)), "the shortcut is still there")
        self.assertFalse(chiave_presente(), "the uninstall entry is still there")


if __name__ == "__main__":
    INSTALLATORE, LANCIATORE = sessioni.prendi_programma(sys.argv)
    unittest.main(verbosity=2)

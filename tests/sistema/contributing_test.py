#!/usr/bin/env python3
"""Every command of CONTRIBUTING.md, as written, from the project's root.

Usage: python3 tests/sistema/contributing_test.py [unittest options]
Run once the README's builds are there (build with tests, build-win,
build-web), as .ci/run does. Each line of a ```sh block is one command; it
must end with status 0 and, when it picks tests, pick at least one. The
session recipe runs on a session of its own with dots in its name, which is
taken away again whatever happens. No command sits in a table, where
Markdown's escapes would change it."""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comune"))
import sessioni  # noqa: E402

RADICE = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONTRIBUTING = os.path.join(RADICE, "CONTRIBUTING.md")
# The session the recipe adds: its name has dots.
NOME = "ricetta.di.contributing"
# What a command that picks tests says when it picks none.
NESSUNO = re.compile(r"No tests were found|Running 0 tests")


def blocchi(testo):
    """The ```sh blocks of `testo`, each as its list of command lines, with
    the heading above it."""
    risultato = []
    titolo = ""
    dentro = None
    for riga in testo.splitlines():
        pulita = riga.strip()
        if dentro is None and pulita.startswith("#"):
            titolo = pulita
        if pulita == "```sh":
            dentro = []
        elif pulita == "```" and dentro is not None:
            risultato.append((titolo, dentro))
            dentro = None
        elif dentro is not None and pulita and not pulita.startswith("#"):
            dentro.append(pulita)
    return risultato


def esegui(comando):
    """Runs `comando` with bash from the project's root: (status, output)."""
    fatto = subprocess.run(["bash", "-c", comando], cwd=RADICE, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=1800)
    return fatto.returncode, fatto.stdout.decode(errors="replace")


with open(CONTRIBUTING, encoding="utf-8") as file:
    TESTO = file.read()
BLOCCHI = blocchi(TESTO)
RICETTA = "## Adding a recorded session"


class TestContributing(unittest.TestCase):
    def controlla(self, comando):
        stato, uscita = esegui(comando)
        self.assertEqual(stato, 0, "%s\n%s" % (comando, uscita[-3000:]))
        self.assertIsNone(NESSUNO.search(uscita), "%s picks no test:\n%s" % (comando, uscita[-1000:]))
        return uscita

    def test_no_command_sits_in_a_table(self):
        for riga in TESTO.splitlines():
            if riga.lstrip().startswith("|"):
                self.assertNotIn("\\|", riga)
                self.assertIsNone(re.search(r"`(ctest|cmake|build/|python3|bash|node|printf) ", riga),
                                  riga)

    def test_each_command_to_run_one_suite_works_as_written(self):
        comandi = [c for titolo, righe in BLOCCHI if titolo != RICETTA for c in righe]
        self.assertGreater(len(comandi), 5, "no commands found in CONTRIBUTING.md")
        for comando in comandi:
            with self.subTest(comando=comando):
                self.controlla(comando)

    def test_the_session_recipe_adds_a_session_with_dots_in_its_name(self):
        righe = [c for titolo, blocco in BLOCCHI if titolo == RICETTA for c in blocco]
        self.assertEqual(len(righe), 3, righe)
        registra, costruisci, prova = righe
        file_sessione = os.path.join(sessioni.CARTELLA, NOME + ".sessione")
        uscita_registrata = os.path.join(RADICE, "build", "uscita.txt")
        self.assertFalse(os.path.exists(file_sessione))
        try:
            # 1: the output goes into the build tree, not the sources.
            prima = set(os.listdir(RADICE))
            self.controlla(registra)
            self.assertEqual(set(os.listdir(RADICE)), prima)
            ingresso = re.search(r"printf '([^']*)'", registra).group(1).encode()
            ingresso = ingresso.decode("unicode_escape").encode("latin-1")
            with open(uscita_registrata, "rb") as file:
                uscita = file.read()
            # 2: the file, as the recipe describes it.
            with open(file_sessione, "wb") as file:
                file.write(b"# The session of CONTRIBUTING.md's recipe.\n--- input\n" + ingresso
                           + b"--- output\n" + uscita)
            # 3: built again, its test runs it, and passes.
            self.controlla(costruisci)
            risultato = self.controlla(prova.replace("NAME", NOME))
            self.assertIn("sessione." + NOME, risultato)
            self.assertIn("100% tests passed, 0 tests failed out of 1", risultato)
        finally:
            if os.path.exists(file_sessione):
                os.remove(file_sessione)
            if os.path.exists(uscita_registrata):
                os.remove(uscita_registrata)
            esegui(costruisci)


if __name__ == "__main__":
    unittest.main(verbosity=2)

#!/usr/bin/env python3
"""The version resource of lista.exe: what Explorer shows in the program's
Properties (name, description, version, copyright), read from the file.

Usage: risorsa_versione_test.py PROGRAM.exe [unittest options]"""

import os
import sys
import unittest

PROGRAMMA = None

# A version resource keeps its keys and values as UTF-16LE strings.
VOCI = ["FileDescription", "FileVersion", "ProductName", "ProductVersion", "OriginalFilename",
        "LegalCopyright", "lista.exe", "Copyright (c) 2026 The lista authors",
        "Dimostrazione interattiva di una lista linkata semplice"]


class TestRisorsaVersione(unittest.TestCase):
    def test_the_resource_names_the_program_its_version_and_its_copyright(self):
        with open(PROGRAMMA, "rb") as file:
            contenuto = file.read()
        self.assertIn("VS_VERSION_INFO".encode("utf-16-le"), contenuto)
        for voce in VOCI:
            with self.subTest(voce=voce):
                self.assertIn(voce.encode("utf-16-le") + b"\0\0", contenuto)


if __name__ == "__main__":
    PROGRAMMA = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)

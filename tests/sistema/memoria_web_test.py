#!/usr/bin/env python3
"""The WebAssembly module under node when its heap is full: the allocation
error, and the program goes on.

Usage: memoria_web_test.py NODE CAPPED_MODULE [unittest options]
CAPPED_MODULE is the program of lista-node.js with a small heap that cannot
grow."""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comune"))
import testi  # noqa: E402

NODE = None
MODULO_LIMITATO = None

ERRORE_ALLOCAZIONE = testi.ERRORE_ALLOCAZIONE
INSERITO = testi.INSERITO_FONDO
GRAZIE = testi.GRAZIE
PAUSA = testi.PAUSA_SENZA_TERMINALE


def esegui(modulo, ingresso):
    env = dict(os.environ)
    env.pop("TERM", None)
    risultato = subprocess.run([NODE, modulo], input=ingresso, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, env=env, timeout=300)
    return risultato.returncode, risultato.stdout, risultato.stderr


class TestMemoriaLimitata(unittest.TestCase):
    INSERIMENTI = 150_000

    def test_a_full_heap_gives_the_allocation_error_and_the_program_goes_on(self):
        # Inserts until the heap is full, prints, takes one node away, inserts
        # once more, frees the list and leaves.
        ingresso = (b"1\n" + b"2\n1\n" * self.INSERIMENTI + b"8\n5\n2\n1\n8\n9\n0\n")
        stato, uscita, errore = esegui(MODULO_LIMITATO, ingresso)
        self.assertEqual((stato, errore), (0, b""))
        falliti = uscita.count(ERRORE_ALLOCAZIONE)
        riusciti = uscita.count(INSERITO)
        self.assertGreater(falliti, 0, "the heap never ran out: make it smaller")
        self.assertEqual(falliti + riusciti, self.INSERIMENTI + 1)
        # After the one removal, the last insert finds room again.
        self.assertTrue(uscita.split(PAUSA)[-5].endswith(INSERITO))
        stampe = [len(r) // 7 for r in re.findall(rb"\nFondo  ((?:  1\.00 )*)  Testa\n", uscita)]
        self.assertEqual(stampe, [riusciti - 1, riusciti - 1])
        self.assertIn(testi.DEALLOCATA, uscita)
        self.assertTrue(uscita.endswith(GRAZIE + PAUSA))


if __name__ == "__main__":
    NODE = sys.argv.pop(1)
    MODULO_LIMITATO = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)

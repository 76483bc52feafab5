"""Reads the recorded sessions: their input and their expected output.

A session file has comment lines, a line "--- input" followed by the exact
input, then a line "--- output" followed by the exact output to the end of the
file; "--- input, no final line break" drops the input's last line break.
Run as a program, `sessioni.py DIR` writes each session's input into DIR, one
file per session (the fuzzer's seeds); `sessioni.py --json` prints every
session as JSON, its bytes as Latin-1 text (the page's test reads them)."""

import json
import os
import re
import shlex
import sys

CARTELLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sessioni")
INGRESSO = b"--- input"
SENZA_A_CAPO = b", no final line break"
USCITA = b"\n--- output\n"


class Sessione:
    def __init__(self, nome, intestazione, ingresso, uscita):
        self.nome = nome
        self.intestazione = intestazione
        self.ingresso = ingresso
        self.uscita = uscita

    def nodi_lasciati(self):
        """The nodes the session leaves at exit, as its header says ("Leaves N
        node(s) at exit"); 0 when it says nothing."""
        trovato = re.search(rb"Leaves (\d+) nodes? at exit", self.intestazione)
        return int(trovato.group(1)) if trovato else 0


def carica(percorso):
    with open(percorso, "rb") as file:
        testo = file.read()
    inizio = 0 if testo.startswith(INGRESSO) else testo.index(b"\n" + INGRESSO) + 1
    fine_marcatore = testo.index(b"\n", inizio)
    marcatore = testo[inizio:fine_marcatore]
    uscita = testo.index(USCITA, fine_marcatore)
    ingresso = testo[fine_marcatore + 1 : uscita + 1]
    if marcatore == INGRESSO + SENZA_A_CAPO:
        ingresso = ingresso[:-1] if ingresso.endswith(b"\n") else ingresso
    elif marcatore != INGRESSO:
        raise ValueError("unknown input line in " + percorso)
    nome = os.path.splitext(os.path.basename(percorso))[0]
    return Sessione(nome, testo[:inizio], ingresso, testo[uscita + len(USCITA) :])


def prendi_programma(argv):
    """Takes PROGRAM [--launcher CMD] off the front of argv (what follows is
    unittest's); returns PROGRAM as an absolute path and CMD split into a list,
    empty without --launcher."""
    programma = os.path.abspath(argv.pop(1))
    lanciatore = []
    if len(argv) > 2 and argv[1] == "--launcher":
        lanciatore = shlex.split(argv[2])
        del argv[1:3]
    return programma, lanciatore


def tutte():
    nomi = sorted(n for n in os.listdir(CARTELLA) if n.endswith(".sessione"))
    return [carica(os.path.join(CARTELLA, nome)) for nome in nomi]


def in_json():
    return json.dumps([{"nome": s.nome, "ingresso": s.ingresso.decode("latin-1"),
                        "uscita": s.uscita.decode("latin-1")} for s in tutte()])


if __name__ == "__main__":
    if sys.argv[1] == "--json":
        print(in_json())
        sys.exit(0)
    destinazione = sys.argv[1]
    os.makedirs(destinazione, exist_ok=True)
    for sessione in tutte():
        with open(os.path.join(destinazione, sessione.nome), "wb") as file:
            file.write(sessione.ingresso)

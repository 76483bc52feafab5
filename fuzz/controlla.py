#!/usr/bin/env python3
"""Replays inputs through the program and checks that each one ends by itself
with status 0, within a time bound, writing only printable ASCII, tabs and
line breaks. Usage: controlla.py PROGRAM FILE...; exits 1 on any failure."""

import os
import re
import subprocess
import sys
import concurrent.futures

TEMPO = 20  # seconds for one input, far above what any input needs
AMMESSI = re.compile(rb"[^\x20-\x7e\t\n]")


def controlla(programma, percorso):
    with open(percorso, "rb") as file:
        ingresso = file.read()
    env = dict(os.environ)
    env.pop("TERM", None)
    try:
        risultato = subprocess.run(
            [programma], input=ingresso, stdout=subprocess.PIPE, timeout=TEMPO, env=env
        )
    except subprocess.TimeoutExpired:
        return "%s: did not end within %d s" % (percorso, TEMPO)
    if risultato.returncode != 0:
        return "%s: exit status %d" % (percorso, risultato.returncode)
    estraneo = AMMESSI.search(risultato.stdout)
    if estraneo:
        return "%s: wrote byte 0x%02x" % (percorso, estraneo.group(0)[0])
    return None


def main():
    programma, percorsi = os.path.abspath(sys.argv[1]), sys.argv[2:]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as lavoratori:
        errori = [e for e in lavoratori.map(lambda p: controlla(programma, p), percorsi) if e]
    for errore in errori:
        print(errore)
    print("%d inputs replayed, %d failed" % (len(percorsi), len(errori)))
    return 1 if errori or not percorsi else 0


if __name__ == "__main__":
    sys.exit(main())

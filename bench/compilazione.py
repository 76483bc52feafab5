#!/usr/bin/env python3
"""How long the README's run command takes to build, against building the
program alone: each from an empty build directory, configuring included,
median of a few runs. The run command should take at most twice as long.

Usage: python3 bench/compilazione.py [--runs N] [--generator NAME]
"""

import argparse
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SORGENTI = Path(__file__).resolve().parent.parent


def cronometra(comandi):
    """Runs `comandi` one after the other, quietly; their time in seconds."""
    inizio = time.perf_counter()
    for comando in comandi:
        subprocess.run(comando, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - inizio


def main():
    argomenti = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argomenti.add_argument("--runs", type=int, default=3)
    argomenti.add_argument("--generator", help="a CMake generator, as with cmake -G")
    opzioni = argomenti.parse_args()
    generatore = ["-G", opzioni.generator] if opzioni.generator else []

    def configura(cartella):
        return ["cmake", "-S", str(SORGENTI), "-B", str(cartella)] + generatore

    # The README's run command, without running the program; and the program alone.
    modi = {
        "run command": lambda d: [configura(d), ["cmake", "--build", str(d)]],
        "program alone": lambda d: [configura(d), ["cmake", "--build", str(d), "--target", "lista"]],
    }
    tempi = {nome: [] for nome in modi}
    with tempfile.TemporaryDirectory(prefix="lista-compilazione-") as radice:
        for volta in range(opzioni.runs):
            for nome, comandi in modi.items():
                cartella = Path(radice) / f"{volta}-{nome.replace(' ', '-')}"
                tempi[nome].append(cronometra(comandi(cartella)))
                shutil.rmtree(cartella)
    mediane = {nome: statistics.median(t) for nome, t in tempi.items()}
    for nome, t in tempi.items():
        print(f"{nome}: {mediane[nome]:.2f} s median of {len(t)} "
              f"({', '.join(f'{x:.2f}' for x in t)})")
    rapporto = mediane["run command"] / mediane["program alone"]
    print(f"run command / program alone: {rapporto:.2f} (at most 2)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

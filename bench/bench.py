#!/usr/bin/env python3
"""Benchmark of lista against a straightforward C version of the same dialogue.

Usage: python3 bench/bench.py [--build DIR [--config CFG]] [--web DIR] [--runs N] [--smoke]

Builds the C version with cc, generates the sessions, checks that both
programs write the same bytes, then times each one with output to /dev/null
and reports wall time, commands per second, output MB/s, peak memory, and the
I/O floor (copying the same output bytes to /dev/null with cat). --smoke runs
small sessions once and checks only that the two programs agree. --web names
a web build: its node module (lista-node.js) is checked and timed beside the
native program."""

import argparse
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

QUI = os.path.dirname(os.path.abspath(__file__))
RADICE = os.path.dirname(QUI)
MIB = 1024 * 1024


def sessione_io(scala=1):
    """Session one: many short commands, a long list at the Fondo end."""
    righe = ["1"]
    righe += ["3", "7.5"] * (100 // scala)
    righe += ["4", "2.25", "2", "7", "3"] * (5000 // scala)
    righe += ["2", "1.5"] * (200_000 // scala)
    righe += ["8"]
    righe += ["5"] * (150_000 // scala)
    righe += ["x", "8", "9", "0"]
    comandi = 1 + 100 // scala + 2 * (5000 // scala) + 200_000 // scala + 1 + 150_000 // scala + 4
    return ("\n".join(righe) + "\n").encode(), comandi


def sessione_memoria(nodi):
    """Session two: a list of `nodi` nodes, left at exit."""
    return b"1\n" + b"2\n1\n" * nodi + b"0\n", nodi + 2


def compila_riferimento(cartella):
    eseguibile = os.path.join(cartella, "riferimento")
    subprocess.run(
        ["cc", "-O2", "-o", eseguibile, os.path.join(QUI, "riferimento.c")], check=True
    )
    return eseguibile


# Session two leaves its nodes at exit on purpose: a sanitized build must not
# report them as leaks.
AMBIENTE_NODI_LASCIATI = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")


def esegui(comando, file_ingresso, uscita=subprocess.DEVNULL, ambiente=None):
    """Runs `comando`, a list, on a session; returns the wall time."""
    with open(file_ingresso, "rb") as ingresso:
        inizio = time.perf_counter()
        subprocess.run(comando, stdin=ingresso, stdout=uscita, check=True, env=ambiente)
        return time.perf_counter() - inizio


def picco(picco_memoria, comando, file_ingresso):
    """Peak resident memory of one run, in bytes."""
    with open(file_ingresso, "rb") as ingresso:
        risultato = subprocess.run(
            [picco_memoria] + comando, stdin=ingresso, stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE, check=True,
        )
    return int(re.search(rb"picco_kib=(\d+)", risultato.stderr).group(1)) * 1024


def migliore(funzione, volte):
    tempi = [funzione() for _ in range(volte)]
    return min(tempi), statistics.median(tempi)


def macchina():
    modello = platform.processor() or platform.machine()
    try:
        with open("/proc/cpuinfo") as info:
            trovato = re.search(r"model name\s*:\s*(.*)", info.read())
            modello = trovato.group(1) if trovato else modello
    except OSError:
        pass
    return "%s, %d cores, %s %s" % (modello, os.cpu_count(), platform.system(), platform.release())


def main():
    opzioni = argparse.ArgumentParser()
    opzioni.add_argument("--build", default=os.path.join(RADICE, "build"),
                         help="the build tree, configured with -DLISTA_TESTS=ON")
    opzioni.add_argument("--config", help="the configuration of a multi-config build tree")
    opzioni.add_argument("--program", help="the program to measure, in place of the build's")
    opzioni.add_argument("--peak", help="the peak-memory launcher, in place of the build's")
    opzioni.add_argument("--runs", type=int, default=5)
    opzioni.add_argument("--smoke", action="store_true")
    opzioni.add_argument("--web", help="a web build, whose lista-node.js runs under node")
    argomenti = opzioni.parse_args()
    configurazione = [argomenti.config] if argomenti.config else []
    lista = [argomenti.program or os.path.join(argomenti.build, *configurazione, "lista")]
    picco_memoria = argomenti.peak or os.path.join(argomenti.build, "tests", *configurazione,
                                                   "picco_memoria")
    for percorso in (lista[0], picco_memoria):
        if not os.path.isfile(percorso):
            sys.exit("%s not found: build with the README's test command first (for a "
                     "multi-config build, name the configuration with --config)" % percorso)
    programmi = [("lista", lista)]
    if argomenti.web:
        node = shutil.which("node") or sys.exit("--web needs node")
        programmi.append(("web (node)", [node, os.path.abspath(os.path.join(argomenti.web,
                                                                             "lista-node.js"))]))

    with tempfile.TemporaryDirectory() as cartella:
        riferimento = [compila_riferimento(cartella)]
        programmi.append(("C reference", riferimento))
        scala = 100 if argomenti.smoke else 1
        nodi = 10_000 if argomenti.smoke else 1_000_000
        sessioni = {"io": sessione_io(scala), "memoria": sessione_memoria(nodi)}
        file_sessioni, file_uscite = {}, {}
        for nome, (ingresso, _) in sessioni.items():
            file_sessioni[nome] = os.path.join(cartella, nome + ".in")
            with open(file_sessioni[nome], "wb") as file:
                file.write(ingresso)
            uscite = []
            for k, (_, comando) in enumerate(programmi):
                percorso = os.path.join(cartella, "%s.%d.out" % (nome, k))
                ambiente = AMBIENTE_NODI_LASCIATI if nome == "memoria" else None
                with open(percorso, "wb") as uscita:
                    esegui(comando, file_sessioni[nome], uscita, ambiente)
                uscite.append(percorso)
            with open(uscite[0], "rb") as file:
                attesa = file.read()
            for (chi, _), percorso in zip(programmi[1:], uscite[1:]):
                with open(percorso, "rb") as file:
                    if file.read() != attesa:
                        sys.exit("lista and %s disagree on session %s" % (chi, nome))
            file_uscite[nome] = uscite[0]
        if argomenti.smoke:
            print("smoke: all programs write the same bytes on both sessions")
            return

        print("machine:", macchina())
        ingresso, comandi = sessioni["io"]
        byte = os.path.getsize(file_uscite["io"])
        print("session one: %d commands, %.1f MB of input, %.1f MB of output"
              % (comandi, len(ingresso) / 1e6, byte / 1e6))
        pavimento, _ = migliore(
            lambda: esegui(["cat"], file_uscite["io"]), argomenti.runs)
        risultati = {}
        for nome, programma in programmi:
            minimo, mediana = migliore(lambda: esegui(programma, file_sessioni["io"]), argomenti.runs)
            risultati[nome] = minimo
            print("  %-12s best %.3f s, median %.3f s, %.0f commands/s, %.0f MB/s of output, "
                  "%.1fx the I/O floor, peak %.1f MiB"
                  % (nome, minimo, mediana, comandi / minimo, byte / 1e6 / minimo,
                     minimo / pavimento, picco(picco_memoria, programma, file_sessioni["io"]) / MIB))
        print("  I/O floor (cat of the output to /dev/null): %.3f s" % pavimento)
        print("  lista takes %.2f of the C reference's time" % (risultati["lista"] / risultati["C reference"]))
        if "web (node)" in risultati:
            print("  the web build takes %.2f times lista's time"
                  % (risultati["web (node)"] / risultati["lista"]))

        vuota = os.path.join(cartella, "vuota.in")
        with open(vuota, "wb") as file:
            file.write(b"0\n")
        print("session two: %d nodes inserted at the Fondo end, left at exit" % nodi)
        for nome, programma in programmi:
            tempo, _ = migliore(lambda: esegui(programma, file_sessioni["memoria"],
                                                ambiente=AMBIENTE_NODI_LASCIATI), argomenti.runs)
            massimo = picco(picco_memoria, programma, file_sessioni["memoria"])
            base = picco(picco_memoria, programma, vuota)
            print("  %-12s best %.3f s, peak %.1f MiB: %.1f bytes per node in all, %.1f above "
                  "its empty run" % (nome, tempo, massimo / MIB, massimo / nodi, (massimo - base) / nodi))


if __name__ == "__main__":
    main()

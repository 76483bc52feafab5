#!/usr/bin/env python3
"""Benchmark of lista against a straightforward C version of the same dialogue.

Usage: python3 bench/bench.py [--build DIR [--config CFG]] [--web DIR [--node]] [--runs N] [--smoke]

Builds the C version with cc, generates the sessions, checks that both
programs write the same bytes, then times each one with output to /dev/null
and reports wall time, commands per second, output MB/s, peak memory, and the
I/O floor (copying the same output bytes to /dev/null with cat). --smoke runs
small sessions once and checks only that the two programs agree. --web names
a web build: its node module (lista-node.js) is checked and timed beside the
native program, and measured on a third session against it in paired runs
(see confronta_node); --node measures that alone."""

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


def sessione_testa(inserimenti=20_000, stampe=50):
    """Session three: `inserimenti` inserts at the Testa end, each a walk of
    the whole list, with `stampe` prints spread evenly among them."""
    righe = ["1"]
    for i in range(inserimenti):
        righe += ["3", "%d.25" % (i % 100)]
        if (i + 1) % (inserimenti // stampe) == 0:
            righe.append("8")
    righe += ["9", "0"]
    return ("\n".join(righe) + "\n").encode(), 1 + inserimenti + stampe + 2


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


def intervallo(valori, formato="%.2f"):
    """The median of `valori` and their range, as text."""
    ordinati = sorted(valori)
    return (formato + " (%s to %s)") % (statistics.median(ordinati), formato % ordinati[0],
                                         formato % ordinati[-1])


def confronta_node(lista, node, file_testa, vuota, volte):
    """lista-node.js against the native program on session three, in paired
    runs: each round runs both on the session (in turn first, so that neither
    always runs on a machine warmed by the other), the empty session under
    both, and `node -e 0`. Prints the median of the rounds' ratios and their
    range, and node's start-up apart: the empty session under lista-node.js
    against node that runs nothing, and the ratio with that taken off."""
    nodo_js = node[-1]
    rapporti, senza_avvio, avvio, vuoto_node, nulla, nativo = [], [], [], [], [], []
    for giro in range(volte):
        coppia = [("lista", lista), ("node", node)]
        if giro % 2:
            coppia.reverse()
        tempi = {chi: esegui(comando, file_testa) for chi, comando in coppia}
        tempo_vuoto = esegui(node, vuota)
        tempo_nulla = esegui(node[:-1] + ["-e", "0"], vuota)
        rapporti.append(tempi["node"] / tempi["lista"])
        senza_avvio.append((tempi["node"] - tempo_nulla) / tempi["lista"])
        avvio.append(1000 * (tempo_vuoto - tempo_nulla))
        vuoto_node.append(1000 * tempo_vuoto)
        nulla.append(1000 * tempo_nulla)
        nativo.append(tempi)
    print("session three: 20,000 inserts at the Testa end and 50 prints, %d paired rounds"
          % volte)
    print("  lista %s s, %s %s s (medians and ranges)"
          % (intervallo([t["lista"] for t in nativo], "%.3f"), os.path.basename(nodo_js),
             intervallo([t["node"] for t in nativo], "%.3f")))
    print("  %s takes %s times lista's time: median of the rounds' ratios (range)"
          % (os.path.basename(nodo_js), intervallo(rapporti)))
    print("  with node's own start-up (node -e 0 in the same round) taken off: %s times"
          % intervallo(senza_avvio))
    print("  node's start-up: an empty session under %s %s ms, node -e 0 %s ms; "
          "the program's own start-up %s ms"
          % (os.path.basename(nodo_js), intervallo(vuoto_node, "%.0f"),
             intervallo(nulla, "%.0f"), intervallo(avvio, "%.0f")))
    return statistics.median(rapporti)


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
    opzioni.add_argument("--node", action="store_true",
                         help="with --web: only lista-node.js against lista on session three")
    argomenti = opzioni.parse_args()
    configurazione = [argomenti.config] if argomenti.config else []
    lista = [argomenti.program or os.path.join(argomenti.build, *configurazione, "lista")]
    picco_memoria = argomenti.peak or os.path.join(argomenti.build, "tests", *configurazione,
                                                   "picco_memoria")
    if argomenti.node and not argomenti.web:
        sys.exit("--node needs --web")
    for percorso in (lista[0],) + (() if argomenti.node else (picco_memoria,)):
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
        if argomenti.web:
            sessioni["testa"] = sessione_testa(2_000 if argomenti.smoke else 20_000)
            if argomenti.node:
                del sessioni["io"], sessioni["memoria"]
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
            print("smoke: all programs write the same bytes on every session")
            return

        print("machine:", macchina())
        vuota = os.path.join(cartella, "vuota.in")
        with open(vuota, "wb") as file:
            file.write(b"0\n")
        if argomenti.web:
            confronta_node(lista, programmi[1][1], file_sessioni["testa"], vuota, argomenti.runs)
        if argomenti.node:
            return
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

#!/usr/bin/env python3
"""One recorded session run against the program through pipes: it must write
exactly the recorded output, end by itself with status 0, and say nothing on
standard error.

Usage: sessioni_test.py PROGRAM [--launcher CMD] [--crlf] SESSION
SESSION is the name of a file in tests/sessioni/ without .sessione. With
--launcher, CMD runs PROGRAM (wine for a Windows build, node for the web
build). With --crlf every line break written must be CR LF, as on Windows;
the output is compared with the CR taken out."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comune"))
import sessioni  # noqa: E402
import testi  # noqa: E402

import subprocess  # noqa: E402

TEMPO_MASSIMO = 60
# Written only when the program leaves nodes to the operating system: the
# sanitizers must not count those as leaks.
NODI_LASCIATI = testi.NODI_LASCIATI


def prima_differenza(atteso, scritto):
    punto = next((i for i, (a, b) in enumerate(zip(atteso, scritto)) if a != b),
                 min(len(atteso), len(scritto)))
    riga = atteso.count(b"\n", 0, punto) + 1
    da = max(0, punto - 60)
    return ("first difference at byte %d, line %d\nexpected: ...%r\nwritten:  ...%r"
            % (punto, riga, atteso[da:punto + 60], scritto[da:punto + 60]))


def main(argv):
    crlf = "--crlf" in argv
    argv = [a for a in argv if a != "--crlf"]
    programma, lanciatore = sessioni.prendi_programma(argv)
    if len(argv) != 2:
        sys.exit(__doc__)
    sessione = sessioni.carica(os.path.join(sessioni.CARTELLA, argv[1] + ".sessione"))

    ambiente = dict(os.environ)
    ambiente.pop("TERM", None)
    if NODI_LASCIATI in sessione.uscita:
        ambiente["ASAN_OPTIONS"] = "detect_leaks=0"
    try:
        risultato = subprocess.run(lanciatore + [programma], input=sessione.ingresso,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=ambiente,
                                   timeout=TEMPO_MASSIMO)
    except subprocess.TimeoutExpired:
        sys.exit("the program did not end by itself within %d s" % TEMPO_MASSIMO)

    guasti = []
    if risultato.returncode != 0:
        guasti.append("exit status %d, not 0" % risultato.returncode)
    if risultato.stderr:
        guasti.append("standard error: %r" % risultato.stderr[:500])
    uscita = risultato.stdout
    if crlf:
        if uscita.count(b"\n") != uscita.count(b"\r\n"):
            guasti.append("a line break written without its CR")
        uscita = uscita.replace(b"\r\n", b"\n")
    if uscita != sessione.uscita:
        guasti.append("not the recorded output; " + prima_differenza(sessione.uscita, uscita))
    if guasti:
        sys.exit("session %s:\n%s" % (sessione.nome, "\n".join(guasti)))
    print("session %s: %d bytes in, %d bytes out, as recorded"
          % (sessione.nome, len(sessione.ingresso), len(risultato.stdout)))


if __name__ == "__main__":
    main(sys.argv)

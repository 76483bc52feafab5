#!/usr/bin/env python3
"""Every relative link of the project's Markdown files leads somewhere.

Usage: python3 tests/sistema/documenti_test.py [ROOT]
ROOT is the project's root, by default the one this script sits in. The
Markdown files are those git knows of (tracked, or new and not ignored);
without git, every .md file of the tree. build*/ and node_modules/ are
skipped either way. In each, every inline link or image and every
reference definition outside fenced code blocks and code spans, unless it
has a scheme (http:, mailto:), must name a file or folder of the project,
relative to the file's own folder (an empty path is the file itself), and
its #anchor, on a Markdown file, one of that file's headings as GitHub
names them. Each broken link is printed as FILE:LINE: target: reason, and
the status is 1; otherwise one line says so, and the status is 0."""

import os
import re
import subprocess
import sys
import urllib.parse

# A scheme (http:, mailto:) or a network path (//host): not ours to check.
ASSOLUTO = re.compile(r"^([a-zA-Z][a-zA-Z0-9+.-]*:|//)")
# An inline link's or image's target, after the "](" that closes its text,
# with an optional title; an image inside a link gives both targets.
IN_LINEA = re.compile(r"\]\(\s*(<[^>]*>|[^\s)]*)(?:\s+(?:\"[^\"]*\"|'[^']*'|\([^)]*\)))?\s*\)")
# A reference definition: [label]: target.
RIFERIMENTO = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
# The fence that opens or closes a code block.
RECINTO = re.compile(r"^\s*(`{3,}|~{3,})(.*)$")
# A code span: a run of backticks, its text, the same run again.
CODICE = re.compile(r"(?<!`)(`+)(?!`)(.+?)(?<!`)\1(?!`)")
# An ATX heading, without its closing hashes.
TITOLO = re.compile(r"^ {0,3}#{1,6}(?:\s+(.*?))?(?:\s+#+)?\s*$")
# The underline of a setext heading.
SOTTOLINEATO = re.compile(r"^ {0,3}(=+|-+)\s*$")
# Folders that hold no Markdown of the project's own.
SALTATE = re.compile(r"^(build[^/]*|node_modules)$")


def righe_fuori_dal_codice(testo):
    """Yields (line number, line) for each line of `testo` outside fenced
    code blocks, fences included as blank lines, code spans blanked out."""
    recinto = None
    for numero, riga in enumerate(testo.splitlines(), 1):
        trovato = RECINTO.match(riga)
        if recinto is None and trovato:
            recinto = trovato.group(1)
            yield numero, ""
        elif recinto is not None:
            if trovato and trovato.group(1)[0] == recinto[0] and len(trovato.group(1)) >= len(recinto) \
                    and not trovato.group(2).strip():
                recinto = None
            yield numero, ""
        else:
            yield numero, CODICE.sub(lambda m: "`" + " " * len(m.group(2)) + "`", riga)


def ancora(titolo):
    """The anchor GitHub gives a heading's text: its rendered words in lower
    case, punctuation but hyphens and underscores dropped, each space a
    hyphen."""
    testo = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", titolo)  # links and images: their text
    testo = re.sub(r"<[^>]+>", "", testo).replace("`", "").replace("*", "")
    return re.sub(r"[^\w\- ]", "", testo.strip().lower()).replace(" ", "-")


def ancore(testo):
    """Every anchor of the headings of the Markdown `testo`, a repeated one
    with -1, -2... as GitHub numbers them."""
    risultato, visti = set(), {}
    precedente = ""
    for _, riga in righe_fuori_dal_codice(testo):
        trovato = TITOLO.match(riga)
        titolo = None
        if trovato:
            titolo, riga = trovato.group(1) or "", ""
        elif SOTTOLINEATO.match(riga) and precedente.strip():
            titolo, riga = precedente.strip(), ""
        if titolo is not None:
            base = ancora(titolo)
            volte = visti.get(base, 0)
            visti[base] = volte + 1
            risultato.add(base if volte == 0 else "%s-%d" % (base, volte))
        precedente = riga
    return risultato


def collegamenti(testo):
    """Yields (line number, target) for each inline link, image and
    reference definition of the Markdown `testo` outside code."""
    for numero, riga in righe_fuori_dal_codice(testo):
        for trovato in IN_LINEA.finditer(riga):
            yield numero, trovato.group(1)
        trovato = RIFERIMENTO.match(riga)
        if trovato:
            yield numero, trovato.group(1)


def file_del_progetto(radice):
    """(the Markdown files, every file) of the project under `radice`, as
    paths relative to it; every file is None when git cannot say."""
    try:
        uscita = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                                cwd=radice, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                check=True).stdout.decode()
        tutti = [f for f in uscita.split("\0") if f and os.path.isfile(os.path.join(radice, f))]
        noti = set(tutti)
    except (OSError, subprocess.CalledProcessError):
        tutti, noti = [], None
        for cartella, sottocartelle, nomi in os.walk(radice):
            sottocartelle[:] = [s for s in sottocartelle if not SALTATE.match(s) and s != ".git"]
            tutti += [os.path.relpath(os.path.join(cartella, n), radice) for n in nomi]
    tutti = [f for f in tutti if not any(SALTATE.match(parte) for parte in f.split("/")[:-1])]
    return sorted(f for f in tutti if f.lower().endswith(".md")), noti


def guasto(radice, documento, bersaglio, noti):
    """Why `bersaglio`, a link of the Markdown file `documento` (relative to
    `radice`), leads nowhere; None when it leads somewhere or has a scheme."""
    bersaglio = bersaglio.strip("<>")
    if ASSOLUTO.match(bersaglio):
        return None
    percorso, _, nome_ancora = bersaglio.partition("#")
    percorso = urllib.parse.unquote(percorso)
    if not percorso:
        relativo = documento
    elif percorso.startswith("/"):
        relativo = os.path.normpath(percorso.lstrip("/"))
    else:
        relativo = os.path.normpath(os.path.join(os.path.dirname(documento), percorso))
    if relativo == ".." or relativo.startswith("../"):
        return "outside the project"
    assoluto = os.path.join(radice, relativo)
    if not os.path.exists(assoluto):
        return "no such file or folder"
    if noti is not None and relativo != "." and relativo not in noti \
            and not any(f.startswith(relativo + "/") for f in noti):
        return "not part of the project (ignored by git)"
    if nome_ancora and relativo.lower().endswith(".md") and os.path.isfile(assoluto):
        with open(assoluto, encoding="utf-8") as file:
            if urllib.parse.unquote(nome_ancora) not in ancore(file.read()):
                return "no heading with this anchor in " + relativo
    return None


def main():
    """Checks the links of the project at argv[1] (or this script's own)."""
    radice = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                             os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    documenti, noti = file_del_progetto(radice)
    if not documenti:
        print("documenti_test: no Markdown file under %s" % radice)
        return 1
    rotti = 0
    for documento in documenti:
        with open(os.path.join(radice, documento), encoding="utf-8") as file:
            testo = file.read()
        for numero, bersaglio in collegamenti(testo):
            motivo = guasto(radice, documento, bersaglio, noti)
            if motivo:
                print("%s:%d: %s: %s" % (documento, numero, bersaglio, motivo))
                rotti += 1
    if rotti:
        return 1
    print("documenti_test: every relative link of %s resolves" % ", ".join(documenti))
    return 0


if __name__ == "__main__":
    sys.exit(main())

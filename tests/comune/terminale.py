"""A pseudo-terminal that a test makes itself, with the program (or a shell)
running on it: what arrives is read as it comes, keys are sent as bytes, and
the terminal's modes can be read at any time."""

import fcntl
import os
import resource
import select
import struct
import subprocess
import termios
import time

import testi

# How long a wait for the program lasts before the test gives up, in seconds.
ATTESA = 10.0

LFLAG = 3


def _ambiente(term="xterm"):
    ambiente = dict(os.environ)
    ambiente.pop("TERM", None)
    if term is not None:
        ambiente["TERM"] = term
    return ambiente


class Terminale:
    """A pseudo-terminal with the program (or a shell) running on it.

    The test keeps the terminal's slave side open, so that its modes can be
    read at any time, also after the program has gone."""

    def __init__(self, argv, ingresso_tty=True, uscita_tty=True, term="xterm", ingresso=None,
                 ambiente=None):
        self.master, self.slave = os.openpty()
        # Wide enough that no line of the program wraps.
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", 40, 120, 0, 0))
        self.modi_iniziali = termios.tcgetattr(self.slave)
        self.uscita = b""
        self.letto = 0

        def prepara():
            # The terminal becomes the program's controlling terminal.
            fcntl.ioctl(2, termios.TIOCSCTTY, 0)
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

        self.proc = subprocess.Popen(
            argv,
            stdin=self.slave if ingresso_tty else subprocess.PIPE,
            stdout=self.slave if uscita_tty else subprocess.PIPE,
            stderr=self.slave,
            start_new_session=True,
            preexec_fn=prepara,
            env=dict(_ambiente(term), **(ambiente or {})),
        )
        self.fonte = self.master if uscita_tty else self.proc.stdout.fileno()
        if not ingresso_tty and ingresso is not None:
            self.proc.stdin.write(ingresso)
            self.proc.stdin.close()

    def chiudi(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        for fd in (self.master, self.slave):
            os.close(fd)
        if self.proc.stdout is not None:
            self.proc.stdout.close()

    def _leggi(self, attesa):
        pronti, _, _ = select.select([self.fonte], [], [], attesa)
        if not pronti:
            return False
        try:
            dati = os.read(self.fonte, 65536)
        except OSError:
            return False
        self.uscita += dati
        return bool(dati)

    def aspetta(self, testo, attesa=ATTESA):
        """Reads until `testo` arrives after what was already awaited; returns
        the output from there up to the end of `testo`."""
        fine = time.monotonic() + attesa
        while True:
            trovato = self.uscita.find(testo, self.letto)
            if trovato >= 0:
                parte = self.uscita[self.letto : trovato + len(testo)]
                self.letto = trovato + len(testo)
                return parte
            resto = fine - time.monotonic()
            if resto <= 0 or not self._leggi(resto):
                if time.monotonic() >= fine or self.proc.poll() is not None:
                    raise AssertionError(
                        "%r did not arrive; after the last wait came %r"
                        % (testo, self.uscita[self.letto :][-400:])
                    )

    def niente_per(self, attesa):
        """What arrives within `attesa` seconds, expected to be nothing."""
        prima = len(self.uscita)
        fine = time.monotonic() + attesa
        while time.monotonic() < fine and self._leggi(fine - time.monotonic()):
            pass
        return self.uscita[prima:]

    def scrivi(self, dati):
        os.write(self.master, dati)

    def modi(self):
        return termios.tcgetattr(self.slave)

    def aspetta_modo(self, canonico, attesa=ATTESA):
        """Waits until the terminal is, or is not, in canonical mode."""
        fine = time.monotonic() + attesa
        while time.monotonic() < fine:
            if bool(self.modi()[LFLAG] & termios.ICANON) == canonico:
                return self.modi()
            time.sleep(0.01)
        raise AssertionError("the terminal never went %s" % ("canonical" if canonico else "raw"))

    def fine(self, attesa=ATTESA):
        return self.proc.wait(attesa)

    def premi_alla_pausa(self, tasto):
        """Waits for the next pause to hold the terminal in its one-key mode,
        then presses `tasto`."""
        self.aspetta(testi.PAUSA)
        self.aspetta_modo(canonico=False)
        self.scrivi(tasto)

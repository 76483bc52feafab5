"""A pseudo-terminal that a test makes itself, with the program (or a shell)
running on it: what arrives is read as it comes, keys are sent as bytes, and
the terminal's modes can be read at any time. ProveConsole holds the tests
that a POSIX terminal and a Windows console window share; each platform's
suite gives its own bytes."""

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
                 ambiente=None, sessione_intera=False):
        # With sessione_intera, the program has ended only when every process
        # it started on the terminal has (a console host that gives the
        # terminal back as it ends, after the program).
        self.sessione_intera = sessione_intera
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
        """Waits for the program to end and returns its exit status; with
        sessione_intera, also for the rest of its session to end."""
        scadenza = time.monotonic() + attesa
        stato = self.proc.wait(attesa)
        while self.sessione_intera and vivi_nella_sessione(self.proc.pid):
            if time.monotonic() > scadenza:
                raise AssertionError("the program's session outlived it: %r"
                                     % vivi_nella_sessione(self.proc.pid))
            time.sleep(0.01)
        return stato


def vivi_nella_sessione(sessione):
    """The processes of session `sessione` that have not ended, zombies left
    out, as (pid, command line) pairs, read from /proc."""
    vivi = []
    for voce in os.listdir("/proc"):
        if not voce.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % voce) as file:
                stato = file.read()
            with open("/proc/%s/cmdline" % voce, "rb") as file:
                riga = file.read().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        # After the command's name in parentheses: state, parent, group, session.
        campi = stato[stato.rindex(")") + 2 :].split()
        if int(campi[3]) == sessione and campi[0] != "Z":
            vivi.append((int(voce), riga))
    return vivi


class ProveConsole:
    """The tests that the program's console shares on every platform with
    one: a platform's suite mixes this into a unittest.TestCase and gives its
    bytes (the attributes below), its command, and how its pause holds the
    terminal."""

    # What arrives on the terminal: the program's own bytes (a POSIX
    # terminal) or the console host's drawing of its screen (Windows).
    INVIO = b"\n"  # the Enter key
    PULIZIA = b""  # the screen cleared
    PROMPT_MENU = PAUSA = CREATA = VUOTA = ERRORE_SCELTA = GRAZIE = b""
    # The line break that the program writes to a pipe.
    FINE_RIGA = b"\n"
    # Keys that end a pause: each as the parts in which its bytes arrive, a
    # short delay apart.
    TASTI = ()
    # Keys typed ahead in one write, and whether before the pause or at it.
    IN_ANTICIPO = ()
    # Whether every screen the program writes arrives, or only those the
    # console host gets round to drawing.
    OGNI_SCHERMO = True
    AMBIENTE = {}
    SESSIONE_INTERA = False

    def comando(self):
        raise NotImplementedError

    def pronto(self, t):
        """Called once the program has started on the terminal."""

    def pausa_pronta(self, t):
        """Waits until a pause that has been shown holds the terminal for one key."""

    def menu_pronto(self, t):
        """Checks the terminal once the menu is back after a pause."""

    def avvia(self, **opzioni):
        t = Terminale(self.comando(), ambiente=self.AMBIENTE,
                      sessione_intera=self.SESSIONE_INTERA, **opzioni)
        self.addCleanup(t.chiudi)
        if opzioni.get("ingresso_tty", True):
            self.pronto(t)
        return t

    def premi_alla_pausa(self, t, tasto):
        """Waits for the next pause to hold the terminal, then presses `tasto`."""
        t.aspetta(self.PAUSA)
        self.pausa_pronta(t)
        t.scrivi(tasto)

    def alla_pausa(self, t):
        """Creates the list and waits until the pause after it holds the terminal."""
        t.aspetta(self.PROMPT_MENU)
        t.scrivi(b"1" + self.INVIO)
        t.aspetta(self.CREATA)
        t.aspetta(self.PAUSA)
        return self.pausa_pronta(t)

    def attende(self, t):
        """Checks that the pause is waiting: for half a second nothing comes
        and the program is alive."""
        self.assertNotIn(self.PROMPT_MENU, t.niente_per(0.5))
        self.assertIsNone(t.proc.poll())

    def esci(self, t):
        """Leaves through the menu: status 0 and the terminal as it was."""
        t.scrivi(b"0" + self.INVIO)
        t.aspetta(self.GRAZIE)
        self.premi_alla_pausa(t, b"q")
        self.assertEqual(t.fine(), 0)
        self.assertEqual(t.modi(), t.modi_iniziali)

    def test_any_one_key_ends_a_pause_and_leaves_nothing_behind(self):
        for parti in self.TASTI:
            with self.subTest(tasto=parti):
                t = self.avvia()
                self.alla_pausa(t)
                for k, parte in enumerate(parti):
                    if k:
                        time.sleep(0.03)
                    t.scrivi(parte)
                t.aspetta(self.PROMPT_MENU)
                self.menu_pronto(t)
                # A leftover of the key would spoil the choice or end the next pause.
                t.scrivi(b"8" + self.INVIO)
                self.assertNotIn(self.ERRORE_SCELTA, t.aspetta(self.VUOTA))
                t.aspetta(self.PAUSA)
                self.pausa_pronta(t)
                self.attende(t)
                t.scrivi(b"x")
                t.aspetta(self.PROMPT_MENU)
                self.esci(t)

    def test_keys_typed_ahead_of_a_pause_reach_the_next_read(self):
        # Each in one write: the pause takes its first key and nothing after it.
        for prima_della_pausa, scritto in self.IN_ANTICIPO:
            with self.subTest(scritto=scritto):
                t = self.avvia()
                if prima_della_pausa:
                    t.aspetta(self.PROMPT_MENU)
                    t.scrivi(scritto)
                    t.aspetta(self.CREATA)
                else:
                    self.alla_pausa(t)
                    t.scrivi(scritto)
                t.aspetta(self.PROMPT_MENU)
                self.assertNotIn(self.ERRORE_SCELTA, t.aspetta(self.VUOTA))
                self.premi_alla_pausa(t, b"x")
                t.aspetta(self.PROMPT_MENU)
                self.esci(t)

    def test_input_from_a_pipe_never_waits_at_a_pause_even_with_output_on_the_terminal(self):
        t = self.avvia(ingresso_tty=False, ingresso=b"1\n12\n0\n")
        self.assertEqual(t.fine(), 0)
        t.niente_per(0.2)
        # A console host may never draw a screen that is cleared at once:
        # only the last is sure to arrive.
        if self.OGNI_SCHERMO:
            self.assertEqual(t.uscita.count(self.PAUSA), 3)
        self.assertIn(self.PULIZIA, t.uscita)
        self.assertIn(self.GRAZIE, t.uscita)
        self.assertIn(self.PAUSA, t.uscita[t.uscita.rfind(self.GRAZIE) :])
        self.assertEqual(t.modi(), t.modi_iniziali)

    def test_input_from_the_terminal_with_output_to_a_pipe_still_pauses_for_a_key(self):
        t = self.avvia(uscita_tty=False)
        self.alla_pausa(t)
        self.assertEqual(t.niente_per(0.5), b"")
        self.assertIsNone(t.proc.poll())
        t.scrivi(b"x")
        t.aspetta(self.PROMPT_MENU)
        self.esci(t)
        # The program's own bytes: no escape byte, every line break the
        # platform's, the pause's text whole.
        self.assertNotIn(b"\x1b", t.uscita)
        self.assertEqual(t.uscita.count(b"\n"), t.uscita.count(self.FINE_RIGA))
        self.assertIn(b"\t" + testi.PAUSA + self.FINE_RIGA, t.uscita)

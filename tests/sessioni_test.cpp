// Runs every recorded session against the built program through pipes and
// compares what it writes with the recorded output, byte for byte.
//
// A session file has comment lines, then a line "--- input" followed by the
// exact input, then a line "--- output" followed by the exact output up to
// the end of the file. "--- input, no final line break" drops the input's
// last line break, for sessions whose input ends inside a line.
//
// The environment may set LISTA_PROGRAMMA (the program to run, by default
// the one built here), LISTA_LANCIATORE (a command that runs it, such as an
// emulator, split at spaces) and LISTA_CRLF=1 (turn CR LF into LF in what
// the program writes before comparing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view lineaIngresso = "--- input";
constexpr std::string_view senzaACapo = ", no final line break";
constexpr std::string_view lineaUscita = "--- output\n";
// Written only when the program leaves nodes to the operating system.
constexpr std::string_view nodiLasciati = "(Garbage collection ad opera del sistema operativo)";
constexpr auto tempoMassimo = std::chrono::seconds(60);

struct Sessione {
    std::string nome;
    std::string ingresso;
    std::string uscita;
};

std::string leggiFile(const fs::path &percorso) {
    std::ifstream file(percorso, std::ios::binary);
    std::ostringstream testo;
    testo << file.rdbuf();
    return testo.str();
}

// Splits a session file into its input and its expected output.
Sessione caricaSessione(const fs::path &percorso) {
    const std::string testo = leggiFile(percorso);
    Sessione sessione;
    sessione.nome = percorso.stem().string();
    std::replace_if(
        sessione.nome.begin(), sessione.nome.end(), [](char c) { return !std::isalnum(c); }, '_');
    std::size_t inizio = 0;
    if (!testo.starts_with(lineaIngresso)) {
        inizio = testo.find("\n" + std::string(lineaIngresso));
        if (inizio == std::string::npos) {
            throw std::runtime_error("no input line in " + percorso.string());
        }
        ++inizio;
    }
    const std::size_t fineMarcatore = testo.find('\n', inizio);
    const std::string marcatore = testo.substr(inizio, fineMarcatore - inizio);
    const std::size_t uscita = testo.find(std::string("\n") + std::string(lineaUscita), inizio);
    if (fineMarcatore == std::string::npos || uscita == std::string::npos) {
        throw std::runtime_error("no output line in " + percorso.string());
    }
    // The input's own last line break is the one before the output line.
    sessione.ingresso = testo.substr(fineMarcatore + 1, uscita + 1 - (fineMarcatore + 1));
    if (marcatore == std::string(lineaIngresso) + std::string(senzaACapo)) {
        if (!sessione.ingresso.empty() && sessione.ingresso.back() == '\n') {
            sessione.ingresso.pop_back();
        }
    } else if (marcatore != lineaIngresso) {
        throw std::runtime_error("unknown input line in " + percorso.string());
    }
    sessione.uscita = testo.substr(uscita + 1 + lineaUscita.size());
    return sessione;
}

std::vector<Sessione> tutteLeSessioni() {
    std::vector<fs::path> percorsi;
    for (const auto &voce : fs::directory_iterator(LISTA_SESSIONI)) {
        if (voce.path().extension() == ".sessione") {
            percorsi.push_back(voce.path());
        }
    }
    std::sort(percorsi.begin(), percorsi.end());
    std::vector<Sessione> sessioni;
    for (const auto &percorso : percorsi) {
        sessioni.push_back(caricaSessione(percorso));
    }
    return sessioni;
}

std::vector<std::string> parole(const char *testo) {
    std::vector<std::string> risultato;
    std::istringstream flusso(testo == nullptr ? "" : testo);
    for (std::string parola; flusso >> parola;) {
        risultato.push_back(parola);
    }
    return risultato;
}

struct Esecuzione {
    std::string uscita;
    int stato = -1; // exit status, or -1 when the program did not exit
    bool scaduto = false;
};

// Runs the program with `ingresso` on its standard input (a file) and its
// standard output to a file; leak checks off unless `controllaPerdite`.
Esecuzione esegui(const std::string &ingresso, bool controllaPerdite) {
    char modelloIn[] = "/tmp/lista-in-XXXXXX";
    char modelloOut[] = "/tmp/lista-out-XXXXXX";
    const int fdIn = mkstemp(modelloIn);
    const int fdOut = mkstemp(modelloOut);
    if (fdIn < 0 || fdOut < 0) {
        throw std::runtime_error("no temporary file");
    }
    if (write(fdIn, ingresso.data(), ingresso.size()) != static_cast<ssize_t>(ingresso.size())) {
        throw std::runtime_error("short write");
    }
    lseek(fdIn, 0, SEEK_SET);

    std::vector<std::string> comando = parole(std::getenv("LISTA_LANCIATORE"));
    const char *programma = std::getenv("LISTA_PROGRAMMA");
    comando.push_back(programma != nullptr ? programma : LISTA_PROGRAMMA_PREDEFINITO);
    std::vector<char *> argv;
    for (auto &parola : comando) {
        argv.push_back(parola.data());
    }
    argv.push_back(nullptr);

    const pid_t figlio = fork();
    if (figlio == 0) {
        dup2(fdIn, STDIN_FILENO);
        dup2(fdOut, STDOUT_FILENO);
        if (!controllaPerdite) {
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    Esecuzione esecuzione;
    const auto scadenza = std::chrono::steady_clock::now() + tempoMassimo;
    int stato = 0;
    for (;;) {
        const pid_t finito = waitpid(figlio, &stato, WNOHANG);
        if (finito == figlio) {
            break;
        }
        if (std::chrono::steady_clock::now() > scadenza) {
            kill(figlio, SIGKILL);
            waitpid(figlio, &stato, 0);
            esecuzione.scaduto = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(stato)) {
        esecuzione.stato = WEXITSTATUS(stato);
    }
    close(fdIn);
    close(fdOut);
    esecuzione.uscita = leggiFile(modelloOut);
    unlink(modelloIn);
    unlink(modelloOut);
    const char *crlf = std::getenv("LISTA_CRLF");
    if (crlf != nullptr && std::string_view(crlf) == "1") {
        std::string semplice;
        for (std::size_t i = 0; i < esecuzione.uscita.size(); ++i) {
            if (!(esecuzione.uscita[i] == '\r' && i + 1 < esecuzione.uscita.size() &&
                  esecuzione.uscita[i + 1] == '\n')) {
                semplice.push_back(esecuzione.uscita[i]);
            }
        }
        esecuzione.uscita = semplice;
    }
    return esecuzione;
}

// Line number and text around the first byte where the two outputs differ.
std::string primaDifferenza(const std::string &atteso, const std::string &ottenuto) {
    const auto [a, o] =
        std::mismatch(atteso.begin(), atteso.end(), ottenuto.begin(), ottenuto.end());
    const std::size_t punto = static_cast<std::size_t>(a - atteso.begin());
    const std::size_t riga = 1 + std::count(atteso.begin(), a, '\n');
    const std::size_t da = punto < 60 ? 0 : punto - 60;
    std::ostringstream testo;
    testo << "first difference at byte " << punto << ", line " << riga << "\nexpected: ...";
    testo << ::testing::PrintToString(atteso.substr(da, 120)) << "\nwritten:  ...";
    testo << ::testing::PrintToString(ottenuto.substr(da, 120));
    return testo.str();
}

class SessioneTest : public ::testing::TestWithParam<Sessione> {};

TEST_P(SessioneTest, WritesExactlyTheRecordedOutput) {
    const Sessione &sessione = GetParam();
    const bool controllaPerdite = sessione.uscita.find(nodiLasciati) == std::string::npos;
    const Esecuzione esecuzione = esegui(sessione.ingresso, controllaPerdite);
    ASSERT_FALSE(esecuzione.scaduto) << "the program did not end by itself";
    EXPECT_EQ(esecuzione.stato, 0);
    EXPECT_TRUE(esecuzione.uscita == sessione.uscita)
        << primaDifferenza(sessione.uscita, esecuzione.uscita);
}

INSTANTIATE_TEST_SUITE_P(Sessioni, SessioneTest, ::testing::ValuesIn(tutteLeSessioni()),
                         [](const auto &info) { return info.param.nome; });

} // namespace

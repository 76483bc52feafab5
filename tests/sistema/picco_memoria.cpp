// Runs a program and reports its peak resident memory.
//
// Usage: picco_memoria PROGRAM [ARG...]. The program inherits standard input
// and output; when it ends, its peak resident set size in KiB goes to standard
// error as "picco_kib=N", and its exit status becomes this one's. Starting it
// from this small process keeps the figure free of a larger parent's memory,
// which Linux would otherwise carry over into the child's record.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fputs("usage: picco_memoria PROGRAM [ARG...]\n", stderr);
        return 2;
    }
    const pid_t figlio = fork();
    if (figlio == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int stato = 0;
    rusage uso = {};
    if (figlio < 0 || wait4(figlio, &stato, 0, &uso) != figlio) {
        return 2;
    }
    std::fprintf(stderr, "picco_kib=%ld\n", uso.ru_maxrss);
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
}

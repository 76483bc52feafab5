// Node allocations that fail on demand, linked into the program for the
// fault-injection runs. LISTA_GUASTO=k makes the k-th node allocation fail;
// LISTA_GUASTO=k+ makes it fail, and every one after it.
#include <cstdlib>
#include <new>
#include <string_view>

namespace {

struct Guasto {
    long primo = 0;     // the first allocation to fail, counted from 1; 0 for none
    bool eDopo = false; // whether every later one fails too
};

Guasto leggiGuasto() {
    Guasto guasto;
    const char *testo = std::getenv("LISTA_GUASTO");
    if (testo != nullptr) {
        char *fine = nullptr;
        guasto.primo = std::strtol(testo, &fine, 10);
        guasto.eDopo = std::string_view(fine) == "+";
    }
    return guasto;
}

long allocazioni = 0;

} // namespace

void *operator new(std::size_t dimensione, const std::nothrow_t &) noexcept {
    static const Guasto guasto = leggiGuasto();
    ++allocazioni;
    if (allocazioni == guasto.primo || (guasto.eDopo && allocazioni >= guasto.primo)) {
        return nullptr;
    }
    try {
        return ::operator new(dimensione);
    } catch (...) {
        return nullptr;
    }
}

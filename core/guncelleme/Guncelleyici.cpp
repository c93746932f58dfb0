/*
 * Keeps the installed updater's pointer and falls back to a static default without one.
 */
#include "core/guncelleme/Guncelleyici.h"

namespace {
Guncelleyici* current = nullptr;
}

Guncelleyici& guncelleyici() {
    static Guncelleyici varsayilan;
    return current ? *current : varsayilan;
}

void guncelleyiciKur(Guncelleyici* g) { current = g; }

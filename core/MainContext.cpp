/*
 * Stores the current context without owning it; null until mainContextKur runs.
 */
#include "core/MainContext.h"

namespace {
MainContext* current = nullptr;
}

MainContext* mainContext() { return current; }

void mainContextKur(MainContext* context) { current = context; }

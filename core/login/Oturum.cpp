/*
 * Hands out the run's settings: the object installed with PropertiesKur, or a default built on
 * first use when none is installed.
 */
#include "core/login/Oturum.h"

#include "core/config/TProperties.h"

namespace {
TProperties* kurulu = nullptr;
}

TProperties& Properties() {
    if (kurulu) return *kurulu;
    static TProperties varsayilan;
    return varsayilan;
}

void PropertiesKur(TProperties* properties) { kurulu = properties; }

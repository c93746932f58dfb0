#pragma once
// The login state of the run: the session flags (core/OturumDurumu.h) and the
// run's settings, Properties() (core/config/TProperties.h).
#include "core/OturumDurumu.h"
#include "core/config/TProperties.h"

/*
 * Holds the hook table, one instance made on first call.
 */
#include "catalogue/arama/AramaKancalari.h"

KatalogKancalari& katalogKancalari() {
    static KatalogKancalari k;
    return k;
}

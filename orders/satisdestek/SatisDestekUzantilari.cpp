/*
 * Keeps the extensions in one program-wide list, in the order they were registered.
 */
#include "orders/satisdestek/SatisDestekUzantilari.h"

namespace satisdestek {
namespace {
// Being a local static, the list is created at its first use, whichever function comes first.
QList<Uzanti>& liste() {
    static QList<Uzanti> l;
    return l;
}
}  // namespace

void uzantiEkle(Uzanti uzanti) { liste().append(std::move(uzanti)); }
const QList<Uzanti>& uzantilar() { return liste(); }
void uzantilariTemizle() { liste().clear(); }

}  // namespace satisdestek

#pragma once
#include <QList>
#include <functional>

class MainContext;
class TtabSatisDestek;

// Other parts of the sales-support area attach to its page here: each
// function runs once when the page is built (after the page's own
// sub-pages), and may add sub-pages (altSayfaEkle), items of the order
// monitor's popup menu and handlers of its grid.
namespace satisdestek {

using Uzanti = std::function<void(TtabSatisDestek& sayfa, MainContext& ctx)>;

// Registers an extension; call it from a registration function, before the
// main window builds its pages.
void uzantiEkle(Uzanti uzanti);
const QList<Uzanti>& uzantilar();
void uzantilariTemizle();  // tests

}  // namespace satisdestek

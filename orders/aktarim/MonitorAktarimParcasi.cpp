#include "orders/aktarim/MonitorAktarimParcasi.h"

#include <QAction>
#include <QMenu>

#include "core/DataListeModul.h"
#include "core/errors/HataYakala.h"
#include "core/ui/DialogService.h"
#include "orders/aktarim/AktarimIslemleri.h"
#include "orders/aktarim/TfrmAktarimIlerleme.h"
#include "orders/netopenx/NetsisOturumu.h"
#include "orders/satisdestek/TtabSiparisOnay.h"
#include "orders/siparisdetay/SiparisIslem.h"

MonitorAktarimParcasi::MonitorAktarimParcasi(TtabSiparisOnay& monitor) : QObject(&monitor), monitor_(monitor) {
    setObjectName(QStringLiteral("MonitorAktarim"));
    mnNetsiseAktar = new QAction(QStringLiteral("Netsis'e Aktar ve Yazdır"), &monitor);
    mnNetsiseAktar->setObjectName(QStringLiteral("mnNetsiseAktar"));
    monitor.popupMenu()->addAction(mnNetsiseAktar);
    connect(mnNetsiseAktar, &QAction::triggered, this, [this] {
        try {
            mnNetsiseAktarClick();
        } catch (const std::exception& e) {
            HataYakala(&monitor_, e);
        }
    });
}

namespace {

// A confirmed run ends with the progress window hidden, the list reloaded
// once and the monitor's timer on, also when it failed.
struct AktarimSonu {
    TtabSiparisOnay& monitor;
    TfrmAktarimIlerleme& ilerleme;
    ~AktarimSonu() {
        ilerleme.hide();
        monitor.yenile();
        monitor.zamanlayiciBaslat();
    }
};

}  // namespace

void MonitorAktarimParcasi::mnNetsiseAktarClick() {
    monitor_.zamanlayiciDurdur();
    const QList<int> secili = monitor_.seciliSiparisNolari();
    if (secili.isEmpty()) {
        MesajGoster(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), 1);
        return;
    }
    if (!OnaySor(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"))) return;
    db::Connection& c = DataListeModul().dbSirket;
    TfrmAktarimIlerleme ilerleme(monitor_.window());
    ilerleme.show();
    AktarimSonu son{monitor_, ilerleme};
    // The lock as it is now, not as the list showed it.
    QList<aktarim::MonitorSatiri> satirlar;
    for (int no : secili) satirlar << aktarim::MonitorSatiri{no, siparisdetay::kilitDurumu(c, no)};
    try {
        aktarim::monitorAktar(c, satirlar, aktarim::AktarimAyari::programdan(c), true,
                              [&ilerleme](int sira, int toplam, int no) { ilerleme.ilerle(sira, toplam, no); });
    } catch (const netopenx::NetsisIptal&) {
        // Its message has been shown; the run stops here.
    }
}

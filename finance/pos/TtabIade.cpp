#include "finance/pos/TtabIade.h"

#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/main/SayfaAdlari.h"
#include "core/tarayici/OdemeSitesi.h"
#include "core/tarayici/SistemTarayici.h"
#include "core/ui/DialogService.h"
#include "core/ui/Isleyici.h"
#include "finance/pos/SanalPosIslem.h"

TtabIade::TtabIade(QWidget* parent) : QWidget(parent) {
    setObjectName(adlar::TabIade);
    auto* v = new QVBoxLayout(this);
    lblIade = new QLabel(QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."), this);
    lblIade->setObjectName(QStringLiteral("lblIade"));
    lblIade->setAlignment(Qt::AlignCenter);
    QFont f = lblIade->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    lblIade->setFont(f);
    v->addWidget(lblIade);
}

void TtabIade::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // After the page has painted: a message of the handler stands over it.
    if (!e->spontaneous())
        QTimer::singleShot(0, this, [this] { guvenliCalistir(this, [this] { TabIadeShow(); }); });
}

void TtabIade::TabIadeShow() {
    const TProperties& p = Properties();
    // An unusable address is said before a request is registered.
    if (!tarayici::iadeAdresi(p.IadeUrl, 0).isValid()) {
        MesajGoster(QStringLiteral("İade adresi tanımlı değil, iade sayfası açılamadı."), 1);
        return;
    }
    const TProgramUser& u = ProgramUser();
    finans::PosKullanici k;
    k.cariKodu = u.CariKodu;
    k.cariIsim = u.Cariisim;
    k.plasiyer = u.plasiyer();
    k.plasiyerKodu = u.PlasiyerKodu;
    k.terminalNo = u.TerninalNo;
    k.iadeYetki = u.IadeYetki;
    const int no = finans::iadeIstekKaydet(DataListeModul().dbSirket, k);
    if (no == 0) return;
    const QUrl adres = tarayici::iadeAdresi(p.IadeUrl, no);
    if (tarayici::sistemdeAc(adres)) return;
    // No one was handed the number: the request is withdrawn, and the message
    // names the site, not an address that leads nowhere now.
    const QString mesaj = QStringLiteral("İade sayfası açılamadı: ") + p.IadeUrl.trimmed();
    try {
        finans::iadeIstekGeriAl(DataListeModul().dbSirket, no, k);
    } catch (...) {
        MesajGoster(mesaj, 1);
        throw;
    }
    MesajGoster(mesaj, 1);
}

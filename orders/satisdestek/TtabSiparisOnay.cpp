/*
 * Keeps a grid of waiting and failed orders current and lets the user retry a failed one. The
 * button, the timer and a confirmed retry all end in yenile, which queries the list, swaps it into
 * the grid and then either restores the user's row or raises a sound and a pop-up. An order is
 * followed by its number in siparis_no, since its row index may change with a reload. The main
 * context supplies the timer, the sound and the pop-up; without one the grid still loads but stays
 * silent.
 */
#include "orders/satisdestek/TtabSiparisOnay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/errors/HataYakala.h"
#include "core/login/Oturum.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/Ses.h"
#include "orders/satisdestek/SiparisOnayIslem.h"
#include "orders/satisdestek/TfrmHataAciklama.h"

namespace {

using ui::GridSutun;

}  // namespace

// Hands out a reference to one function object shared by every instance, so assigning to the
// result swaps the player for the whole program. An empty function mutes the sound, because yenile
// tests it before the call.
std::function<void(const QByteArray&)>& TtabSiparisOnay::sesCalici() {
    static std::function<void(const QByteArray&)> f = ui::sesCal;
    return f;
}

TtabSiparisOnay::TtabSiparisOnay(MainContext* ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("tabSiparisOnay"));
    auto* v = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnYenile->setObjectName(QStringLiteral("btnSiparisOnayYenile"));
    chkSes = new QCheckBox(QStringLiteral("Ses"), this);
    chkSes->setObjectName(QStringLiteral("chkSes"));
    chkMesaj = new QCheckBox(QStringLiteral("Mesaj"), this);
    chkMesaj->setObjectName(QStringLiteral("chkMesaj"));
    chkKilit = new QCheckBox(QStringLiteral("Kilitliler Gelmesin"), this);
    chkKilit->setObjectName(QStringLiteral("chkKilit"));
    // Ticked before the first load, so the lock filter and both notices are on from the start.
    for (QCheckBox* c : {chkSes, chkMesaj, chkKilit}) c->setChecked(true);
    ust->addWidget(btnYenile);
    ust->addWidget(chkSes);
    ust->addWidget(chkMesaj);
    ust->addWidget(chkKilit);
    ust->addStretch();
    v->addLayout(ust);

    grdSiparisOnay = new ui::Grid(QStringLiteral("grdSiparisOnayView"), this);
    grdSiparisOnay->setSiralanabilir(true);
    grdSiparisOnay->setCokluSecim(true);
    sutunlariKur();
    v->addWidget(grdSiparisOnay, 1);

    ppSiparisOnay = new QMenu(this);
    ppSiparisOnay->setObjectName(QStringLiteral("ppSiparisOnay"));
    mnHataGoster = new QAction(QStringLiteral("Hata  Göster"), ppSiparisOnay);
    mnHataGoster->setObjectName(QStringLiteral("mnHataGoster"));
    ppSiparisOnay->addAction(mnHataGoster);
    QTableView* gv = grdSiparisOnay->view();
    gv->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates; mapping it from the view itself
    // would shift the menu by the size of the headers.
    connect(gv, &QWidget::customContextMenuRequested, this,
            [this, gv](const QPoint& p) { ppSiparisOnay->popup(gv->viewport()->mapToGlobal(p)); });
    // Qt does not support exceptions passing through its event loop, so errors of the handler end
    // here and are reported.
    connect(mnHataGoster, &QAction::triggered, this, [this] {
        try {
            mnHataGosterClick();
        } catch (const std::exception& e) {
            HataYakala(this, e);
        }
    });
    connect(btnYenile, &QPushButton::clicked, this, [this] { btnYenileClick(); });
    // The row and column of the signal are not used: odakSiparisNo reads the focused row, and a
    // negative result, as with no row focused, emits nothing.
    connect(grdSiparisOnay, &ui::Grid::ciftTiklandi, this, [this](int, int) {
        const int no = odakSiparisNo();
        if (no >= 0) emit siparisCiftTiklandi(no);
    });
    // The timer belongs to the context, so the callback checks a QPointer in case it fires after
    // this tab is deleted.
    if (ctx_) ctx_->zamanlayiciBagla(QStringLiteral("tmrSiparisOnay"), [p = QPointer<TtabSiparisOnay>(this)] {
        if (p) p->tmrSiparisOnayTimer();
    });
}

void TtabSiparisOnay::sutunlariKur() {
    ui::Grid& g = *grdSiparisOnay;
    const QString para = QStringLiteral(",0.00;-,0.00");
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_KilitSebep"), QStringLiteral("Sebep"), QStringLiteral("KILIT_SEBEP"), 120));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_SiparisNo"), QStringLiteral("Sipariş No"), QStringLiteral("siparis_no"), 70));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_SubeAdi"), QStringLiteral("Sevkiyat Yeri"), QStringLiteral("SUBEADI"), 90));
    GridSutun tarih = GridSutun::metin(QStringLiteral("grdv_Tarih"), QStringLiteral("Sipariş Tarihi"), QStringLiteral("tarih"), 120);
    tarih.tur = ui::SutunTuru::Tarih;
    tarih.bicim = QStringLiteral("dd.MM.yyyy HH:mm");
    g.sutunEkle(tarih);
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_SevkTipi"), QStringLiteral("Bakiye Takip"), QStringLiteral("SEVKTIPI"), 80));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_SevkFirma"), QStringLiteral("Sevk Firma"), QStringLiteral("SEVKFIRMA"), 100));
    GridSutun kilit = GridSutun::metin(QStringLiteral("grdv_Kilit"), QStringLiteral("Kilit"), QStringLiteral("kilitli"), 40);
    // The flag picture is tied to "E" alone, while the hint tests for anything but "H": a row with
    // "E" gets both, one with "H" neither.
    kilit.tur = ui::SutunTuru::BayrakResmi;
    kilit.resimler.insert(QStringLiteral("E"), ui::bayrakResmi());
    kilit.ipucu = [](const ui::HucreBaglami& c) {
        return c.deger().toString() != QLatin1String("H") ? c.alan(QStringLiteral("KILIT_SEBEP")).toString() : QString();
    };
    g.sutunEkle(kilit);
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_CariKodu"), QStringLiteral("Cari Kodu"), QStringLiteral("cari_kodu"), 80));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_KosulKodu"), QStringLiteral("Koşul Kodu"), QStringLiteral("KOSUL_KODU"), 70));
    g.sutunEkle(GridSutun::sayi(QStringLiteral("grdv_KalemAdedi"), QStringLiteral("Kalem Adedi"), QStringLiteral("KALEMADEDI"),
                                QStringLiteral("0"), 70));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_PlasiyerKodu"), QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 80));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_MuhasebeOnay"), QStringLiteral("Muhasebe Onay"), QStringLiteral("muhasebe_onay"), 80));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_CariIsim"), QStringLiteral("Cari İsim"), QStringLiteral("cari_isim"), 220));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_Ilce"), QStringLiteral("İlçe"), QStringLiteral("ILCE"), 90));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_Il"), QStringLiteral("İl"), QStringLiteral("IL"), 80));
    g.sutunEkle(GridSutun::sayi(QStringLiteral("grdv_Tutar"), QStringLiteral("Tutar"), QStringLiteral("genel_toplam"), para, 90));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_SiparisNot"), QStringLiteral("Siparis Not"), QStringLiteral("siparis_not"), 160));
    GridSutun durum = GridSutun::metin(QStringLiteral("grdv_IslemDurumu"), QStringLiteral("İşlem Durumu"), QStringLiteral("ONAYLANMIS"), 110);
    // Turns the stored state into words for the user. "X" is also the value mnHataGosterClick
    // demands before it offers a retry, and "S" is mapped to blank text.
    durum.degerMetinleri = {{QStringLiteral("H"), QStringLiteral("Beklemede")},
                            {QStringLiteral("E"), QStringLiteral("Aktarildi")},
                            {QStringLiteral("X"), QStringLiteral("Hata Aktarılamadı")},
                            {QStringLiteral("S"), QString()}};
    g.sutunEkle(durum);
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_Yetkili"), QStringLiteral("Bilgi"), QStringLiteral("YETKILI"), 120));
    g.altToplamEkle(QStringLiteral("siparis_no"), QString(), ui::kSayac, QStringLiteral("0"));
    g.altToplamEkle(QStringLiteral("genel_toplam"), QString(), ui::kToplam, QStringLiteral("###,##0.00"));
}

// Without a focused row there is no order, hence -1; a value that is not a number comes back from
// toInt as 0.
int TtabSiparisOnay::odakSiparisNo() const {
    if (grdSiparisOnay->aktifVeriSatiri() < 0) return -1;
    return grdSiparisOnay->deger(QStringLiteral("siparis_no")).toInt();
}

// The selected rows need not come in display order, so the shown rows are walked and the selected
// ones picked out: with rows shown as 4, 0, 2 and rows 0 and 4 selected, the result holds the
// orders of row 4 and then row 0.
QList<int> TtabSiparisOnay::seciliSiparisNolari() const {
    QList<int> secili = grdSiparisOnay->seciliVeriSatirlari();
    QList<int> v;
    const db::DataSet& d = grdSiparisOnay->veri();
    const int alan = d.fieldIndex(QStringLiteral("siparis_no"));
    // A data set without the field, as before the first load, gives an empty list.
    if (alan < 0) return v;
    for (int satir : grdSiparisOnay->siraliVeriSatirlari())
        if (secili.contains(satir)) v.append(d.value(satir, alan).toInt());
    return v;
}

// Two conditions must hold: the active page is the one TtabSatisDestek names "tabSatisDestek", and
// the nearest tab widget above this tab has it in front. Without an enclosing tab widget the
// active page alone decides.
bool TtabSiparisOnay::bakiliyor() const {
    if (!ctx_ || ctx_->aktifSayfa() != QLatin1String("tabSatisDestek")) return false;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(w)) return t->currentWidget() == this;
    return true;
}

// Nothing in the grid changes until the query has succeeded. yenilendi goes out before the focused
// row is chosen, and for an empty list too, so its receivers cannot rely on the focus yet.
void TtabSiparisOnay::yenile() {
    db::DataSet d;
    try {
        d = satisdestek::bekleyenSiparisler(DataListeModul().dbSirket, chkKilit->isChecked());
    } catch (const std::exception&) {
        return;  // a failed reload keeps the last list
    }
    // Taken before setVeri, which replaces the rows this number is read from.
    const int odak = odakSiparisNo();
    grdSiparisOnay->setVeri(std::move(d));
    emit yenilendi();
    const int n = grdSiparisOnay->kayitSayisi();
    if (n == 0) return;
    // With the application in front and this tab in view, the reload ends without sound or pop-up.
    if (UygulamaAktif && bakiliyor()) {
        // The user keeps the order he was on.
        const db::DataSet& v = grdSiparisOnay->veri();
        const int alan = v.fieldIndex(QStringLiteral("siparis_no"));
        // Looks the order up by number because its row may have moved. With odak at -1, or the
        // order gone from the list, no row is set here.
        for (int r = 0; r < n && odak >= 0; ++r)
            if (v.value(r, alan).toInt() == odak) grdSiparisOnay->setAktifVeriSatiri(r);
        return;
    }
    // The last row in display order gets the focus, so under a sort it is the bottom one shown,
    // not necessarily the last row of the query.
    const QList<int> sira = grdSiparisOnay->siraliVeriSatirlari();
    grdSiparisOnay->setAktifVeriSatiri(sira.last());
    const db::DataSet& v = grdSiparisOnay->veri();
    if (chkSes->isChecked() && ctx_ && sesCalici()) sesCalici()(ctx_->siparisSesi());
    if (chkMesaj->isChecked() && ctx_) {
        // The notice depends on the list holding rows, not on a change in it: three orders give
        // the title "3" at each reload while nobody watches, with the customer code and name of
        // the bottom row as the text.
        const QString metin = v.value(sira.last(), v.fieldIndex(QStringLiteral("cari_kodu"))).toString() + QLatin1Char(' ') +
                              v.value(sira.last(), v.fieldIndex(QStringLiteral("cari_isim"))).toString();
        ctx_->popupGoster(QString::number(n), metin);
    }
}

// The context and the named timer may both be absent, and then the call does nothing.
void TtabSiparisOnay::zamanlayiciBaslat() {
    if (ctx_)
        if (QTimer* t = ctx_->zamanlayici(QStringLiteral("tmrSiparisOnay"))) t->start();
}

void TtabSiparisOnay::zamanlayiciDurdur() {
    if (ctx_)
        if (QTimer* t = ctx_->zamanlayici(QStringLiteral("tmrSiparisOnay"))) t->stop();
}

// Acts on a focused order in state "X" only, since that is the state with a failure to explain;
// for other rows the command returns silently.
void TtabSiparisOnay::mnHataGosterClick() {
    if (grdSiparisOnay->aktifVeriSatiri() < 0) return;
    if (grdSiparisOnay->deger(QStringLiteral("ONAYLANMIS")).toString() != QLatin1String("X")) return;
    // Read before the dialog opens: while it runs the timer may reload the grid, after which the
    // focused row could belong to another order.
    const int no = odakSiparisNo();
    TfrmHataAciklama dlg(grdSiparisOnay->deger(QStringLiteral("HATAACK")).toString(), ctx_ ? ctx_->anaPencere() : this);
    if (dialoglar().calistir(&dlg) != QDialog::Accepted) return;
    // A false result means the order was no longer in a state to be retried. The user is told, and
    // the reload below runs either way to show the present state.
    if (!satisdestek::tekrarDene(DataListeModul().dbSirket, no))
        MesajGoster(QStringLiteral("Siparişin durumu değişmiş, tekrar denenemedi."), 1);
    yenile();
}

/*
 * Supplies the shared building blocks of the analysis pages. ListeSayfasi lays out a filter row
 * with the content under it, and its helpers add named inputs to that row in call order. The free
 * functions add columns, product clicks, Excel export and a chart to a grid. Column keys join the
 * view name and the field name, and the click handlers find their data by field name, so the
 * fields of the rows must keep the names used here.
 */
#include "finance/analiz/AnalizOrtak.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "core/MainContext.h"
#include "core/OturumDurumu.h"
#include "core/config/TProperties.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/ui/Isleyici.h"
#include "core/ui/Preloader.h"
#include "core/ui/grafik/GridGrafik.h"
#include "core/urun/UrunGorunum.h"
#include "finance/analiz/AnalizIslem.h"

namespace analiz {

// Makes a fresh widget and leaves the layout to the other constructor, then names it.
ListeSayfasi::ListeSayfasi(const char* ad, QWidget* parent) : ListeSayfasi(new QWidget(parent)) {
    sayfa->setObjectName(QLatin1String(ad));
}

// The widget must not have a layout yet: Qt refuses a second one, and ekle relies on the one set
// here.
ListeSayfasi::ListeSayfasi(QWidget* mevcut) : sayfa(mevcut) {
    auto* v = new QVBoxLayout(sayfa);
    filtre = new QHBoxLayout;
    v->addLayout(filtre);
}

// The cast is unchecked and holds because the constructor gave the page a QVBoxLayout. Content
// lands under the filter row.
void ListeSayfasi::ekle(QWidget* w, int esneme) { static_cast<QVBoxLayout*>(sayfa->layout())->addWidget(w, esneme); }

// Also closes the row with a stretch that pushes everything to the left, so call it after the
// inputs; whatever is added later ends up beyond the gap.
QPushButton* ListeSayfasi::dugme(const char* ad, const QString& baslik) {
    auto* b = new QPushButton(baslik, sayfa);
    b->setObjectName(QLatin1String(ad));
    filtre->addWidget(b);
    filtre->addStretch(1);
    return b;
}

void ListeSayfasi::etiket(const QString& metin) { filtre->addWidget(new QLabel(metin, sayfa)); }

QDateEdit* ListeSayfasi::tarih(const char* ad, const QString& e, const QDate& deger) {
    if (!e.isEmpty()) etiket(e);
    auto* d = new QDateEdit(deger, sayfa);
    d->setObjectName(QLatin1String(ad));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    filtre->addWidget(d);
    return d;
}

QComboBox* ListeSayfasi::ay(const char* ad, const QString& e, int deger) {
    if (!e.isEmpty()) etiket(e);
    auto* c = new QComboBox(sayfa);
    c->setObjectName(QLatin1String(ad));
    // The item data carries the month number, which ayDegeri reads back: "Mart" is at index 2 and
    // holds 3.
    for (int i = 0; i < aylar().size(); ++i) c->addItem(aylar()[i], i + 1);
    // A value of 0 gives index -1, which selects nothing.
    c->setCurrentIndex(deger - 1);
    filtre->addWidget(c);
    return c;
}

QSpinBox* ListeSayfasi::gun(const char* ad, const QString& e, int deger) {
    if (!e.isEmpty()) etiket(e);
    auto* s = new QSpinBox(sayfa);
    s->setObjectName(QLatin1String(ad));
    // Zero and negative counts reach the check, which says what is wrong.
    s->setRange(-9999, 9999);
    // Comes after the range, as a new spin box ends at 99 and would cut a larger start value.
    s->setValue(deger);
    filtre->addWidget(s);
    return s;
}

// Gives 0 when nothing is selected, which ayAraligiHatasi then refuses.
int ayDegeri(const QComboBox* c) { return c->currentData().toInt(); }

ui::Grid* grid(const char* viewAdi, QWidget* parent) {
    auto* g = new ui::Grid(QLatin1String(viewAdi), parent);
    g->setSiralanabilir(true);
    return g;
}

void metin(ui::Grid& g, const QString& alan, const QString& baslik, int genislik) {
    g.sutunEkle(ui::GridSutun::metin(g.viewAdi() + alan, baslik, alan, genislik));
}

void sayi(ui::Grid& g, const QString& alan, const QString& baslik, const QString& bicim, int genislik) {
    g.sutunEkle(ui::GridSutun::sayi(g.viewAdi() + alan, baslik, alan, bicim, genislik));
}

void tarihSutunu(ui::Grid& g, const QString& alan, const QString& baslik, int genislik) {
    ui::GridSutun s = ui::GridSutun::metin(g.viewAdi() + alan, baslik, alan, genislik);
    s.tur = ui::SutunTuru::Tarih;
    g.sutunEkle(s);
}

// "1" is the only value with a picture, and also the only one the double click in urunTiklamalari
// opens.
void resimSutunu(ui::Grid& g) {
    ui::GridSutun s = ui::GridSutun::metin(g.viewAdi() + QStringLiteral("IMG"), QStringLiteral("Resim"),
                                           QStringLiteral("IMG"), 44);
    s.tur = ui::SutunTuru::BayrakResmi;
    s.resimler = {{QStringLiteral("1"), urun::kameraResmi()}};
    g.sutunEkle(s);
}

void muadilSutunu(ui::Grid& g) {
    ui::GridSutun s = ui::GridSutun::metin(g.viewAdi() + QStringLiteral("muadil"), QStringLiteral("Muadil"),
                                           QStringLiteral("muadil"), 50);
    s.tur = ui::SutunTuru::BayrakResmi;
    // Read once and copied into the tooltip function, so pictures and tooltips follow the same
    // setting; a later change only reaches columns created after it.
    const bool varYok = Properties().MuadilVarYok;
    s.resimler = urun::muadilResimleri(varYok);
    s.ipucu = [varYok](const ui::HucreBaglami& c) {
        return urun::muadilIpucu(static_cast<int>(urun::sayiDegeri(c.deger())), varYok);
    };
    g.sutunEkle(s);
}

void durumSutunu(ui::Grid& g, const QString& alan) {
    ui::GridSutun s = ui::GridSutun::metin(g.viewAdi() + alan, QStringLiteral("Stok Durum"), alan, 70);
    s.tur = ui::SutunTuru::DurumResmi;
    s.resimler = urun::durumResimleri();
    s.ipucu = [](const ui::HucreBaglami& c) { return urun::stokIconIpucu(c.deger().toString()); };
    g.sutunEkle(s);
}

// The menu entry appears on g but may export another grid: hedef if given, otherwise g itself.
void excelEkle(ui::Grid* g, const char* ad, ui::Grid* hedef) {
    auto* a = new QAction(QStringLiteral("Excel'e Aktar"), g->view());
    a->setObjectName(QLatin1String(ad));
    // The target may be deleted before g, which owns the connection; the pointer then turns null
    // and the action does nothing.
    QPointer<ui::Grid> h = hedef ? hedef : g;
    guvenliBagla(a, &QAction::triggered, g, [h] {
        if (h) ui::SaveToExcel(*h, h->window());
    });
    g->view()->addAction(a);
    // Makes Qt build the context menu from the actions added to the view.
    g->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Double click and Enter both put the product into the basket, except that a double click on the
// picture or muadil column opens that view instead. Call it once per grid, since a second call
// would connect the handlers again and add twice.
void urunTiklamalari(ui::Grid* g, bool muadilAcar) {
    auto sepeteEkle = [g] {
        // Reads the code without a row number, so the same function serves the key, which has no
        // clicked cell. An empty code or a missing main context adds nothing.
        const QString kod = g->deger(QStringLiteral("stok_kodu")).toString();
        if (MainContext* ctx = mainContext(); ctx && !kod.isEmpty()) ctx->sepeteEkle(kod);
    };
    guvenliBagla(g, &ui::Grid::ciftTiklandi, g, [g, muadilAcar, sepeteEkle](int satir, int sutun) {
        if (satir < 0) return;
        MainContext* ctx = mainContext();
        if (!ctx) return;
        const db::DataSet& d = g->veri();
        // A column number outside the grid gives an empty field name, so the click falls through
        // to the basket.
        const QString alan = sutun >= 0 && sutun < g->sutunSayisi() ? g->sutun(sutun).alan : QString();
        // Both conditions are needed: the picture column counts only while it stands first.
        if (sutun == 0 && alan == QLatin1String("IMG")) {
            if (d.value(satir, QStringLiteral("IMG")).toString() == QLatin1String("1"))
                ctx->urunResimleriGoster(d.value(satir, QStringLiteral("stok_kodu")).toString(),
                                         d.value(satir, QStringLiteral("stok_adi")).toString(), g);
            // Returns for a row without a picture too, so a double click there does not fill the
            // basket.
            return;
        }
        if (muadilAcar && alan == QLatin1String("muadil")) {
            ctx->muadilGoster(d.value(satir, QStringLiteral("muadil_kod")).toString(), {});
            return;
        }
        sepeteEkle();
    });
    // Return and the Enter key of the number pad are different keys in Qt, hence two shortcuts.
    // They work only while the view itself has the focus.
    auto* enter = new QAction(g->view());
    enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter->setShortcutContext(Qt::WidgetShortcut);
    g->view()->addAction(enter);
    guvenliBagla(enter, &QAction::triggered, g, sepeteEkle);
}

void primSutunlari(ui::Grid& g) {
    metin(g, QStringLiteral("TIPI"), QStringLiteral("Tipi"), 100);
    metin(g, QStringLiteral("BELGE_NO"), QStringLiteral("Belge No"), 100);
    tarihSutunu(g, QStringLiteral("TARIH"), QStringLiteral("Tarih"), 100);
    tarihSutunu(g, QStringLiteral("VADE_TARIHI"), QStringLiteral("Vade"), 100);
    metin(g, QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kod"), 100);
    metin(g, QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 250);
    metin(g, QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 150);
    sayi(g, QStringLiteral("TUTAR"), QStringLiteral("Tutar"), kPara, 100);
    sayi(g, QStringLiteral("PRIM"), QStringLiteral("Prim"), kPara, 100);
    // Sets each width again from its own column definition. The loop covers all columns of the
    // grid, including those that were there before this call.
    for (int i = 0; i < g.sutunSayisi(); ++i) {
        g.setSutunGenisligi(i, g.sutun(i).genislik);
    }
    g.view()->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    g.altToplamEkle(QStringLiteral("TUTAR"), QString(), ui::kToplam, QStringLiteral("#,###.##"));
    g.altToplamEkle(QStringLiteral("PRIM"), QString(), ui::kToplam, QStringLiteral("#,###.##"));
}

// The chart is tied to g and reads its fields by name, so the rows need marka and satis_tutari.
ui::GridGrafik* markaGrafigi(ui::Grid* g, QWidget* parent) {
    ui::GrafikTanimi t;
    t.tur = ui::GrafikTuru::SiraliCubuk;
    t.baslik = QStringLiteral("Marka Satış Tutarları");
    t.etiketAlani = QStringLiteral("marka");
    t.degerAlanlari = {QStringLiteral("satis_tutari")};
    t.seriAdlari = {QStringLiteral("SATIŞ TUTARI")};
    t.enFazla = 15;
    return new ui::GridGrafik(g, t, parent);
}

// The indicator lives exactly as long as the call: is runs to its end first, and if it throws, the
// indicator is still destroyed while the exception goes on to the caller.
void beklet(const std::function<void()>& is) {
    ui::BeklemeGostergesi bekle;
    is();
}

bool oturumVar() { return OturumAcik; }

}  // namespace analiz

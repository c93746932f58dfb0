/*
 * Builds the ageing page once in the constructor and refills it for each customer in
 * YaslandirmaRaporu2. The header boxes are display only, and the grid below them paints its rows
 * by the Kirmizimi flag in the data. The same flag of the first row becomes the answer of
 * YaslandirmaRaporu2, so that answer relies on the order in which the rows arrive.
 */
#include "finance/YaslandirmaSayfasi.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"
#include "core/util/SayiBicimi.h"
#include "finance/YaslandirmaIslemleri.h"

namespace {
// Shared by the money columns and the edtYKull8N box, so amounts look the same in both.
const QString kTutar = QStringLiteral(",0.00;-,0.00");

// Adds a centred date column whose key is the view name followed by the field name. The caption
// comes before the field here, while analiz::tarihSutunu takes the field first; both are QString,
// so the compiler does not notice a swap.
void tarihSutunu(ui::Grid& g, const QString& baslik, const QString& alan, int genislik) {
    ui::GridSutun s = ui::GridSutun::metin(g.viewAdi() + alan, baslik, alan, genislik);
    s.tur = ui::SutunTuru::Tarih;
    s.bicim = QStringLiteral("dd.MM.yyyy");
    s.hizalama = Qt::AlignCenter;
    g.sutunEkle(s);
}
}  // namespace

QColor YaslandirmaSayfasi::styleVade() { return QColor(255, 119, 119); }

// The layout runs from top to bottom: notice, header panel, grid. Widgets are given a Qt parent,
// which deletes them with the page.
YaslandirmaSayfasi::YaslandirmaSayfasi(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    lblKirmizi = new QLabel(
        QStringLiteral("VADESİ GELEN FATURALARINIZ BİLGİNİZE SUNULMAK ÜZERE KIRMIZI İLE RENKLENDİRİLMİŞTİR."), this);
    lblKirmizi->setObjectName(QStringLiteral("lblKirmizi"));
    lblKirmizi->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold;"));
    v->addWidget(lblKirmizi);

    pnlYaslandirma = new QWidget(this);
    pnlYaslandirma->setObjectName(QStringLiteral("pnlYaslandirma"));
    auto* g = new QGridLayout(pnlYaslandirma);
    // Makes one read-only box, with the panel as its parent; the boxes get their place in the grid
    // layout further down.
    const auto kutu = [this](const char* ad) {
        auto* e = new QLineEdit(pnlYaslandirma);
        e->setObjectName(QLatin1String(ad));
        e->setReadOnly(true);
        return e;
    };
    const auto etiket = [&](const QString& metin, int satir, int sutun) {
        g->addWidget(new QLabel(metin, pnlYaslandirma), satir, sutun, Qt::AlignRight);
    };
    edtYCariKod = kutu("edtYCariKod");
    edtYCariisim = kutu("edtYCariisim");
    edtYAdres = kutu("edtYAdres");
    edtYIL = kutu("edtYIL");
    edtYIlce = kutu("edtYIlce");
    edtYTel = kutu("edtYTel");
    edtYKull6s = kutu("edtYKull6s");
    edtYKull2S = kutu("edtYKull2S");
    edtYKull3S = kutu("edtYKull3S");
    edtYKull4S = kutu("edtYKull4S");
    edtYGun = kutu("edtYGun");
    edtYOdemeGun = kutu("edtYOdemeGun");
    edtYKull8S = kutu("edtYKull8S");
    edtYKull8N = kutu("edtYKull8N");
    edtYKull8N->setAlignment(Qt::AlignRight);
    // Left: the customer; right: the control fields and the delay.
    etiket(QStringLiteral("Kod:"), 0, 0);
    g->addWidget(edtYCariKod, 0, 1);
    etiket(QStringLiteral("Ünvanı :"), 1, 0);
    // Spans columns 1 and 2, so that name and address are as wide as the city and district boxes
    // together.
    g->addWidget(edtYCariisim, 1, 1, 1, 2);
    etiket(QStringLiteral("Adres :"), 2, 0);
    g->addWidget(edtYAdres, 2, 1, 1, 2);
    etiket(QStringLiteral("İl / İlçe"), 3, 0);
    g->addWidget(edtYIL, 3, 1);
    g->addWidget(edtYIlce, 3, 2);
    etiket(QStringLiteral("Telefon :"), 4, 0);
    g->addWidget(edtYTel, 4, 1);
    etiket(QStringLiteral("MKÖ:"), 0, 3);
    g->addWidget(edtYKull6s, 0, 4);
    etiket(QStringLiteral("OPS:"), 1, 3);
    g->addWidget(edtYKull2S, 1, 4);
    etiket(QStringLiteral("SCL:"), 2, 3);
    g->addWidget(edtYKull3S, 2, 4);
    etiket(QStringLiteral("NOT:"), 3, 3);
    g->addWidget(edtYKull4S, 3, 4, 1, 2);
    etiket(QStringLiteral("Toplam Gecikme Günü"), 0, 6);
    g->addWidget(edtYGun, 0, 7);
    etiket(QStringLiteral("Kabuledilebilir Gecikme Günü :"), 1, 6);
    g->addWidget(edtYOdemeGun, 1, 7);
    etiket(QStringLiteral("Vade Kontrol  :"), 2, 6);
    g->addWidget(edtYKull8S, 2, 7);
    // Has no label of its own: it sits right under edtYKull8S and shares the "Vade Kontrol"
    // caption.
    g->addWidget(edtYKull8N, 3, 7);
    // Spare width is shared 2:1:2:1 among columns 1, 2, 4 and 7; the other columns have no stretch
    // and keep to their contents.
    g->setColumnStretch(1, 2);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(4, 2);
    g->setColumnStretch(7, 1);
    // Disabling the panel disables every box in it, so on top of being read-only they cannot take
    // the focus.
    pnlYaslandirma->setEnabled(false);
    v->addWidget(pnlYaslandirma);

    grdYaslandirmaHesap = new ui::Grid(QStringLiteral("grdYaslandirmaHesapView"), this);
    ui::Grid& gr = *grdYaslandirmaHesap;
    tarihSutunu(gr, QStringLiteral("Tarih"), QStringLiteral("tarih"), 80);
    ui::SutunEkle(gr, QStringLiteral("Fiş No"), QStringLiteral("fisno"), 120);
    ui::SutunEkle(gr, QStringLiteral("Açıklama"), QStringLiteral("aciklama"), 400);
    tarihSutunu(gr, QStringLiteral("Vade Tarihi"), QStringLiteral("vade"), 80);
    ui::ParaSutunEkle(gr, QStringLiteral("Tutar"), QStringLiteral("tutar"), 120, kTutar);
    ui::SutunEkle(gr, QStringLiteral("Gün"), QStringLiteral("gun"), 60);
    ui::ParaSutunEkle(gr, QStringLiteral("Bakiye"), QStringLiteral("TOPLAM"), 120, kTutar);
    ui::ParaSutunEkle(gr, QStringLiteral("Ortalama"), QStringLiteral("ORTALAMA"), 60, kTutar);
    // The flag is added as a column but hidden; the row style below reads it by this field name.
    gr.setSutunGorunur(ui::SutunEkle(gr, QStringLiteral("KirmiziMi"), QStringLiteral("Kirmizimi"), 10), false);
    ui::AltToplamEkle(gr, QStringLiteral("tutar"), QStringLiteral("Tutar"), ui::kToplam, QStringLiteral("#,###.##"));
    // Runs for the rows as they are painted, so it should stay cheap. A row without the flag gets
    // an untouched default style.
    gr.setSatirStili([](const ui::HucreBaglami& h) {
        ui::HucreStili s;
        if (ui::dogruMu(h.alan(QStringLiteral("Kirmizimi")))) s.arkaPlan = styleVade();
        return s;
    });
    // The only stretch factor in the page layout, so the grid takes the spare height.
    v->addWidget(grdYaslandirmaHesap, 1);
}

// Reads with ozel = true, the variant that also brings the kull fields shown in the header.
bool YaslandirmaSayfasi::YaslandirmaRaporu2(const QString& cariKod) {
    yaslandirma::Yaslandirma y = yaslandirma::yaslandirmaOku(DataListeModul().dbSirket, cariKod, true);
    if (y.satirlar.isEmpty()) {
        // Clears the rows of the previous customer; the header boxes are left alone, so they may
        // still show that customer after a false.
        grdYaslandirmaHesap->setVeri(db::DataSet());
        return false;
    }
    // Must be read before the next statement, which moves the rows out of y. The other fields of y
    // are not moved and stay usable below.
    const bool kirmizi = ui::dogruMu(y.satirlar.value(0, QStringLiteral("Kirmizimi")));
    grdYaslandirmaHesap->setVeri(std::move(y.satirlar));
    edtYCariKod->setText(cariKod);
    edtYCariisim->setText(y.cariIsim);
    edtYAdres->setText(y.cariAdres);
    edtYIL->setText(y.cariIl);
    edtYIlce->setText(y.cariIlce);
    edtYTel->setText(y.cariTel);
    edtYKull6s->setText(y.kull6s);
    edtYKull2S->setText(y.kull2s);
    edtYKull3S->setText(y.kull3s);
    edtYKull4S->setText(y.kull4s);
    edtYGun->setText(QString::number(y.gecikmeGun));
    // A date goes in here, whereas edtYGun above holds a number of days.
    edtYOdemeGun->setText(tarihBicimle(y.odemeVade));
    edtYKull8S->setText(y.kull8s);
    edtYKull8N->setText(sayiBicimle(y.kull8n, kTutar));
    return kirmizi;
}

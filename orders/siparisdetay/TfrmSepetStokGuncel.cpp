/*
 * Edits the quantity and six discounts of a single order line. The constructor copies what it
 * needs from one row of the caller's data set and keeps no reference to that set, so the caller
 * may replace it later. degerleriGoster() fills the boxes and keeps the same values in okunan_. On
 * update, the typed texts are checked first and then passed on with okunan_, so that a line
 * changed in the meantime is noticed. Accepted therefore means the line was written.
 */
#include "orders/siparisdetay/TfrmSepetStokGuncel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/config/TProperties.h"
#include "core/errors/HataYakala.h"
#include "core/login/Oturum.h"
#include "core/ui/DialogService.h"
#include "core/util/SayiBicimi.h"

namespace {

// Read-only boxes also refuse focus, so the Tab key moves only through the quantity and the
// discounts.
QLineEdit* kutu(QWidget* parent, const char* ad, bool salt) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(salt);
    if (salt) e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Used for the quantity as well as the discounts. The mask has no grouping, which keeps the text
// easy to edit and read back.
QString oranMetni(double v) { return sayiBicimle(v, QStringLiteral("0.##")); }

}  // namespace

TfrmSepetStokGuncel::TfrmSepetStokGuncel(db::Connection& baglanti, int siparisNo, const db::DataSet& satirlar, int satir,
                                         QWidget* parent)
    : QDialog(parent), baglanti_(baglanti), siparisNo_(siparisNo) {
    setObjectName(QStringLiteral("frmSepetStokGuncel"));
    setWindowTitle(QStringLiteral("Stok Güncelleme"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    edtStokKodu = kutu(this, "edtStokKodu", true);
    edtStokAdi = kutu(this, "edtStokAdi", true);
    numBrutFiyat = kutu(this, "numBrutFiyat", true);
    numStokBakiye = kutu(this, "numStokBakiye", true);
    numKoliAdedi = kutu(this, "numKoliAdedi", true);
    numMiktar = kutu(this, "numMiktar", false);
    int r = 0;
    auto satirEkle = [&](const QString& baslik, QWidget* w) {
        auto* l = new QLabel(baslik, this);
        l->setBuddy(w);
        g->addWidget(l, r, 0);
        // r goes up only after label and widget have been placed in the same row, so the order of
        // the calls below is the order on screen.
        g->addWidget(w, r++, 1);
    };
    satirEkle(QStringLiteral("Stok Kodu"), edtStokKodu);
    satirEkle(QStringLiteral("Ürün Adı"), edtStokAdi);
    satirEkle(QStringLiteral("Brüt Fiyatı"), numBrutFiyat);
    satirEkle(QStringLiteral("Stok Bakiye"), numStokBakiye);
    satirEkle(QStringLiteral("Koli Adedi"), numKoliAdedi);
    satirEkle(QStringLiteral("Miktar"), numMiktar);
    // With this setting on, the discounts are visible but disabled. Their texts are still read and
    // sent on update, so they take part with the values that were loaded.
    const bool iskontoKapali = Properties().SiparisIskontoDegistiremesin;
    for (int i = 0; i < 6; ++i) {
        // The array counts from 0 but names and fields from 1: numIsk[0] is the box numIsk1 and
        // holds isk1.
        numIsk[i] = kutu(this, QStringLiteral("numIsk%1").arg(i + 1).toLatin1().constData(), false);
        numIsk[i]->setEnabled(!iskontoKapali);
        satirEkle(QStringLiteral("İsk %1").arg(i + 1), numIsk[i]);
    }
    v->addLayout(g);
    auto* d = new QHBoxLayout;
    d->addStretch(1);
    btnGuncelle = new QPushButton(QStringLiteral("Güncelle"), this);
    btnGuncelle->setObjectName(QStringLiteral("btnGuncelle"));
    btnGuncelle->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    d->addWidget(btnGuncelle);
    d->addWidget(btnIptal);
    v->addLayout(d);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnGuncelle, &QPushButton::clicked, this, [this] {
        try {
            btnGuncelleClick();
        } catch (...) {
            HataYakalaGecerli(this);
        }
    });

    auto deger = [&](const char* alan) { return satirlar.value(satir, QLatin1String(alan)); };
    inckeyno_ = deger("inckeyno").toLongLong();
    // br1_payda serves twice: as the minimum that girisDenetle() receives and as the figure
    // displayed under Koli Adedi.
    minimum_ = deger("br1_payda").toDouble();
    edtStokKodu->setText(deger("STOK_KODU").toString());
    edtStokAdi->setText(deger("STOK_ADI").toString());
    numBrutFiyat->setText(sayiBicimle(deger("brutfiyat").toDouble(), QStringLiteral(",0.00;-,0.00")));
    numStokBakiye->setText(sayiBicimle(deger("STOK_BAKIYE").toDouble(), QStringLiteral(",0.;-,0.")));
    numKoliAdedi->setText(deger("br1_payda").toString());
    siparisdetay::SatirDegerleri s;
    s.miktar = deger("MIKTAR").toDouble();
    for (int i = 0; i < 6; ++i) s.isk[i] = deger(QStringLiteral("isk%1").arg(i + 1).toLatin1().constData()).toDouble();
    degerleriGoster(s);
    // Long names read from their start.
    for (QLineEdit* e : {edtStokKodu, edtStokAdi, numBrutFiyat, numStokBakiye, numKoliAdedi}) e->setCursorPosition(0);
    setMinimumWidth(480);
    // Has to follow degerleriGoster(), as setText() drops a selection. With the old quantity
    // selected, the user can type the new one straight over it.
    numMiktar->selectAll();
    numMiktar->setFocus();
}

// Boxes and okunan_ must change together. If only the boxes were refreshed, the next update would
// still compare against outdated values.
void TfrmSepetStokGuncel::degerleriGoster(const siparisdetay::SatirDegerleri& d) {
    okunan_ = d;
    numMiktar->setText(oranMetni(d.miktar));
    for (int i = 0; i < 6; ++i) numIsk[i]->setText(oranMetni(d.isk[i]));
}

void TfrmSepetStokGuncel::btnGuncelleClick() {
    std::array<QString, 6> isk;
    for (int i = 0; i < 6; ++i) isk[i] = numIsk[i]->text();
    siparisdetay::SatirDegerleri yeni;
    // Takes the raw texts, fills yeni and returns a message, empty when the input is acceptable.
    // Nothing has been written at this point, so after an error the dialog stays open with the
    // user's input intact.
    const QString hata = siparisdetay::girisDenetle(numMiktar->text(), minimum_, isk, yeni);
    if (!hata.isEmpty()) {
        MesajGoster(hata, 1);
        numMiktar->setFocus();
        return;
    }
    try {
        siparisdetay::satirGuncelle(baglanti_, siparisNo_, inckeyno_, okunan_, yeni);
    } catch (const siparisdetay::SatirDegisti& e) {
        MesajGoster(e.message(), 1);
        // Work goes on from the line as it is now.
        const auto simdiki = siparisdetay::satirDegerleri(baglanti_, inckeyno_);
        // No result means there is no line left to edit, so the dialog closes without a change.
        if (!simdiki) {
            reject();
            return;
        }
        // Discards what the user typed. If 10 was displayed and someone has stored 12, the box now
        // shows 12 and okunan_ holds 12, so the user enters the change again and the next update
        // compares against 12.
        degerleriGoster(*simdiki);
        return;
    } catch (const siparisdetay::IslemReddi& e) {
        MesajGoster(e.message(), 1);
        reject();
        return;
    } catch (const db::DbError&) {
        // Shows a fixed text in place of the database's own message, and closes as for a refusal.
        MesajGoster(QStringLiteral("İşlem Tamamlanamadı.."), 1);
        reject();
        return;
    }
    accept();
}

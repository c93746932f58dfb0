/*
 * Turns a pasted or opened list into checked order rows, shows them in a grid and puts the usable
 * ones into the basket. satirlar_ is the state everything shares: cozumle fills it,
 * kurallariUygula evaluates it again after an option or candidate changes, and gridiDoldur redraws
 * from it, so grid row i is satirlar_[i]. Adding works on what the last check left there, not on
 * the text box. After an add, the rows that went in drop out, and the rest stay in both the grid
 * and the box for another check.
 */
#include "orders/hizlisiparis/TfrmHizliSiparis.h"

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/db/DbError.h"
#include "core/errors/HataYakala.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/urun/UrunGorunum.h"
#include "core/util/SayiBicimi.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace hizlisiparis;

namespace {

// Column positions of the grid; cSayi is their count. The header labels and the width array in the
// constructor follow the same order, so a new column has to be entered in all three places.
enum Sutun { cSatir, cGirilen, cStokKodu, cStokAdi, cMarka, cFiyat, cStokDurum, cMiktar, cDurum, cAciklama, cSayi };

QPushButton* dugme(QWidget* parent, const char* ad, const QString& baslik) {
    auto* b = new QPushButton(baslik, parent);
    b->setObjectName(QString::fromLatin1(ad));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them.
    b->setAutoDefault(false);
    return b;
}

QTableWidgetItem* hucre(const QString& metin, Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* h = new QTableWidgetItem(metin);
    // Leaving out ItemIsEditable keeps the cell read-only whatever edit triggers the grid has.
    h->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    h->setTextAlignment(hiza);
    return h;
}

QColor durumRengi(Durum d) {
    switch (d) {
    case Durum::Bulundu: return QColor(0xE3, 0xF4, 0xE1);
    case Durum::Eklendi: return QColor(0xD6, 0xEA, 0xF8);
    case Durum::Duzeltildi: case Durum::Secilecek: return QColor(0xFF, 0xF3, 0xCD);
    case Durum::Birlestirildi: return QColor(0xF0, 0xF0, 0xF0);
    // Any state not named above ends here, so a new Durum value shows in this red until it gets
    // its own case.
    default: return QColor(0xF8, 0xD7, 0xDA);
    }
}

}  // namespace

TfrmHizliSiparis::TfrmHizliSiparis(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHizliSiparis"));
    setWindowTitle(QStringLiteral("Hızlı Sipariş"));
    resize(1100, 640);
    // The default chooser gives an empty path on cancel, which btnDosyadanAcClick takes as "do
    // nothing". Being set in the constructor, it can be replaced on the finished dialog.
    dosyaSecici = [](QWidget* w) {
        return QFileDialog::getOpenFileName(w, QStringLiteral("Listeyi Aç"), QString(),
                                            QStringLiteral("Listeler (*.xlsx *.csv *.txt);;Hepsi (*)"));
    };

    auto* v = new QVBoxLayout(this);
    auto* bilgi = new QLabel(
        QStringLiteral("Stok kodlarını ve miktarlarını yapıştırın (her satıra bir ürün; Excel'den kopyalanan "
                       "sütunlar, ya da kod ile miktar arasında boşluk, \";\" veya \",\"; miktar yoksa 1) "
                       "ya da listeyi dosyadan açın."),
        this);
    bilgi->setWordWrap(true);
    v->addWidget(bilgi);
    memListe = new QPlainTextEdit(this);
    memListe->setObjectName(QStringLiteral("memListe"));
    memListe->setPlaceholderText(QStringLiteral("KRF.10001\t4\n0986452041 2\nABC-200;10"));
    memListe->setMaximumHeight(130);
    v->addWidget(memListe);

    auto* ust = new QHBoxLayout;
    btnDosyadanAc = dugme(this, "btnDosyadanAc", QStringLiteral("Dosyadan Aç"));
    btnKontrol = dugme(this, "btnKontrol", QStringLiteral("Kontrol Et"));
    chkKoliTamamla = new QCheckBox(QStringLiteral("Kolilere tamamla"), this);
    chkKoliTamamla->setObjectName(QStringLiteral("chkKoliTamamla"));
    chkKoliTamamla->setToolTip(QStringLiteral("Koli adedinin yarısını geçen miktarlar tam koliye yükseltilir."));
    ust->addWidget(btnDosyadanAc);
    ust->addWidget(btnKontrol);
    ust->addWidget(chkKoliTamamla);
    ust->addStretch(1);
    v->addLayout(ust);

    grdHizliSiparis = new QTableWidget(0, cSayi, this);
    grdHizliSiparis->setObjectName(QStringLiteral("grdHizliSiparis"));
    grdHizliSiparis->setHorizontalHeaderLabels({QStringLiteral("Satır"), QStringLiteral("Girilen"),
                                                QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"),
                                                QStringLiteral("Marka"), QStringLiteral("Net Fiyat"),
                                                QStringLiteral("Stok"), QStringLiteral("Miktar"),
                                                QStringLiteral("Durum"), QStringLiteral("Açıklama")});
    grdHizliSiparis->verticalHeader()->hide();
    grdHizliSiparis->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHizliSiparis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHizliSiparis->setWordWrap(false);
    auto* baslik = grdHizliSiparis->horizontalHeader();
    baslik->setStretchLastSection(true);
    // One width per column in Sutun order. The loop below runs to cSayi, so a shorter array would
    // be read past its end.
    const int genislik[] = {40, 120, 150, 210, 80, 80, 40, 60, 120, 180};
    for (int i = 0; i < cSayi; ++i) grdHizliSiparis->setColumnWidth(i, genislik[i]);
    v->addWidget(grdHizliSiparis, 1);

    auto* alt = new QHBoxLayout;
    lblOzet = new QLabel(this);
    lblOzet->setObjectName(QStringLiteral("lblOzet"));
    btnSepeteEkle = dugme(this, "btnSepeteEkle", QStringLiteral("Sepete Ekle"));
    btnKopyala = dugme(this, "btnKopyala", QStringLiteral("Eklenemeyenleri Kopyala"));
    btnKapat = dugme(this, "btnKapat", QStringLiteral("Kapat"));
    alt->addWidget(lblOzet, 1);
    alt->addWidget(btnSepeteEkle);
    alt->addWidget(btnKopyala);
    alt->addWidget(btnKapat);
    v->addLayout(alt);

    // Handlers route what they throw to the error handler; nothing escapes a slot.
    auto guvenli = [this](void (TfrmHizliSiparis::*is)()) {
        // The member pointer is captured by value because this lambda lives on in the connection,
        // long after guvenli has returned.
        return [this, is] {
            try {
                (this->*is)();
            } catch (...) {
                // Only the widget is passed, so the handler can reach the exception solely as the
                // current one; the call has to stay inside the catch block.
                HataYakalaGecerli(this);
            }
        };
    };
    connect(btnKontrol, &QPushButton::clicked, this, guvenli(&TfrmHizliSiparis::btnKontrolClick));
    connect(btnDosyadanAc, &QPushButton::clicked, this, guvenli(&TfrmHizliSiparis::btnDosyadanAcClick));
    connect(btnSepeteEkle, &QPushButton::clicked, this, guvenli(&TfrmHizliSiparis::btnSepeteEkleClick));
    connect(btnKopyala, &QPushButton::clicked, this, guvenli(&TfrmHizliSiparis::btnKopyalaClick));
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    // Rows already resolved are evaluated again in place, without another cozumle call.
    connect(chkKoliTamamla, &QCheckBox::toggled, this, [this] {
        kurallariUygula(satirlar_, kurallar());
        gridiDoldur();
    });
    // With no rows yet this leaves the summary empty and btnSepeteEkle disabled.
    ozetiGoster();
}

// Built anew for each use, so checking, choosing a candidate and adding all follow the checkbox
// and the user as they are at that moment.
Kurallar TfrmHizliSiparis::kurallar() const {
    Kurallar k;
    k.koliyeTamamla = chkKoliTamamla->isChecked();
    k.plasiyer = ProgramUser().plasiyer();
    return k;
}

// Replaces the rows only when the whole list was resolved. A refused list, an empty one or a
// database error returns or throws before the assignment completes, so the earlier rows and grid
// stay as they were.
void TfrmHizliSiparis::listeyiIsle(const Liste& liste) {
    if (!liste.hata.isEmpty()) {
        MesajGoster(liste.hata, 1);
        return;
    }
    if (liste.satirlar.isEmpty()) {
        MesajGoster(QStringLiteral("Listede ürün yok."), 1);
        return;
    }
    try {
        satirlar_ = cozumle(DataListeModul().dbSirket, ProgramUser().CariKodu, liste.satirlar, kurallar());
    } catch (const db::ConnectionError&) {
        // Passed up to the handler around the slot; other database errors are shown here and the
        // dialog carries on.
        throw;
    } catch (const db::DbError& e) {
        MesajGoster(e.message(), 1);
        return;
    }
    gridiDoldur();
}

// Starts over from the text: a successful check replaces the rows, and with them the candidates
// chosen in the grid.
void TfrmHizliSiparis::btnKontrolClick() { listeyiIsle(metniOku(memListe->toPlainText())); }

void TfrmHizliSiparis::btnDosyadanAcClick() {
    // An unset chooser counts as cancelled.
    const QString yol = dosyaSecici ? dosyaSecici(this) : QString();
    if (yol.isEmpty()) return;
    const Liste liste = dosyaOku(yol);
    // Checked before the text box is overwritten, so a file that cannot be read does not cost the
    // user what was typed there.
    if (!liste.hata.isEmpty()) {
        MesajGoster(liste.hata, 1);
        return;
    }
    // The file's lines become the text, so that they can be corrected and checked again.
    QStringList metin;
    for (const ListeSatiri& s : liste.satirlar) metin << s.girilen + QLatin1Char('\t') + sayiGenel(s.miktar);
    memListe->setPlainText(metin.join(QLatin1Char('\n')));
    listeyiIsle(liste);
}

void TfrmHizliSiparis::btnSepeteEkleClick() {
    // Warnings of all addable rows are collected first, so that the user answers one question
    // instead of one per product.
    QStringList uyarilar;
    int eklenecek = 0;
    for (const Satir& s : satirlar_) {
        if (!s.eklenebilir()) continue;
        ++eklenecek;
        // Relies on eklenebilir() holding only for rows whose urun() is not null.
        if (!s.urun()->uyari.isEmpty()) uyarilar << s.urun()->stokKodu + QStringLiteral(": ") + s.urun()->uyari;
    }
    if (eklenecek == 0) {
        MesajGoster(QStringLiteral("Sepete eklenecek satır yok."), 1);
        return;
    }
    // A "no" stops the whole add, including the rows without a warning.
    if (!uyarilar.isEmpty() &&
        !OnaySor(uyarilar.join(QLatin1Char('\n')) + QStringLiteral("\n\nBu ürünler de sepete eklensin mi?")))
        return;
    EklemeSonucu sonuc;
    try {
        // The outcome comes back in two ways: totals in sonuc, and the durum of each row in
        // satirlar_, which the filter below reads.
        sonuc = sepeteEkle(DataListeModul().dbSirket, ProgramUser().CariKodu, satirlar_, kurallar());
    } catch (const db::ConnectionError&) {
        throw;
    } catch (const db::DbError& e) {
        MesajGoster(e.message(), 1);
        return;
    }
    // The basket is refreshed at once, while the dialog is still open. eklendi_ is not reset by a
    // later add that puts nothing in.
    if (sonuc.eklenen > 0) {
        eklendi_ = true;
        if (MainContext* ctx = mainContext()) ctx->sepetiYenile();
    }
    // What went in leaves the dialog; the rest stays for correction.
    QList<Satir> kalan;
    for (const Satir& s : satirlar_)
        if (s.durum != Durum::Eklendi && s.durum != Durum::Birlestirildi) kalan << s;
    // Built from the full list before it is cut down. The box then holds what the next Kontrol Et
    // will read.
    memListe->setPlainText(eklenemeyenler(satirlar_));
    satirlar_ = kalan;
    gridiDoldur();
    // Has to come after gridiDoldur, whose ozetiGoster writes its own text into the same label.
    lblOzet->setText(ozet(sonuc));
    MesajGoster(ozet(sonuc), sonuc.eklenemeyen == 0 ? 0 : 1);
}

void TfrmHizliSiparis::btnKopyalaClick() {
    const QString metin = eklenemeyenler(satirlar_);
    if (metin.isEmpty()) {
        MesajGoster(QStringLiteral("Eklenemeyen satır yok."), 0);
        return;
    }
    QApplication::clipboard()->setText(metin);
}

void TfrmHizliSiparis::adaySec(int satir, int aday) {
    // The combo box calls this through the event queue, so the rows may have changed since the
    // choice was made and the index may no longer exist.
    if (satir < 0 || satir >= satirlar_.size()) return;
    satirlar_[satir].secilen = aday;
    kurallariUygula(satirlar_, kurallar());
    gridiDoldur();
}

// Sets the row count first, because setItem needs existing rows; shrinking it also drops surplus
// rows with their items and combo boxes.
void TfrmHizliSiparis::gridiDoldur() {
    grdHizliSiparis->setRowCount(static_cast<int>(satirlar_.size()));
    for (int i = 0; i < satirlar_.size(); ++i) satiriGoster(i);
    ozetiGoster();
}

void TfrmHizliSiparis::satiriGoster(int i) {
    const Satir& s = satirlar_[i];
    // Null while no product is chosen; the product cells then stay empty.
    const Aday* a = s.urun();
    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
    // setItem replaces the item but not a widget lying over the cell, so a combo box from an
    // earlier drawing would keep covering the code.
    grdHizliSiparis->removeCellWidget(i, cStokKodu);
    grdHizliSiparis->setItem(i, cSatir, hucre(QString::number(s.liste.satirNo), sag));
    grdHizliSiparis->setItem(i, cGirilen, hucre(s.liste.girilen));
    grdHizliSiparis->setItem(i, cStokKodu, hucre(a ? a->stokKodu : QString()));
    grdHizliSiparis->setItem(i, cStokAdi, hucre(a ? a->stokAdi : QString()));
    grdHizliSiparis->setItem(i, cMarka, hucre(a ? a->marka : QString()));
    grdHizliSiparis->setItem(i, cFiyat, hucre(a ? sayiBicimle(a->netFiyat, QStringLiteral(",0.00;-,0.00")) : QString(), sag));
    auto* durum = hucre(QString(), Qt::AlignCenter);
    if (a) {
        durum->setIcon(urun::durumResmi(a->stokDurum));
        durum->setToolTip(urun::stokDurumMusteriIpucu(a->stokDurum, QString()));
    }
    grdHizliSiparis->setItem(i, cStokDurum, durum);
    // Rows that can go in or went in show the working quantity, which may differ from the request,
    // for example once it was raised to a full carton. The others show what the list asked for.
    const bool miktarVar = s.eklenebilir() || s.durum == Durum::Eklendi;
    grdHizliSiparis->setItem(i, cMiktar, hucre(miktarVar ? sayiGenel(s.miktar) : sayiGenel(s.liste.miktar), sag));
    auto* d = hucre(durumMetni(s.durum));
    d->setBackground(durumRengi(s.durum));
    grdHizliSiparis->setItem(i, cDurum, d);
    auto* aciklama = hucre(s.aciklama);
    aciklama->setToolTip(s.aciklama);
    grdHizliSiparis->setItem(i, cAciklama, aciklama);

    // The box stays after a choice, so the choice can still be changed until the row is added.
    if (s.adaylar.size() > 1 && s.durum != Durum::Eklendi) {
        auto* secim = new QComboBox(grdHizliSiparis);
        secim->setObjectName(QStringLiteral("cmbAday%1").arg(i));
        secim->addItem(QStringLiteral("Seçiniz..."));
        for (const Aday& c : s.adaylar)
            secim->addItem(QStringLiteral("%1 - %2 (%3) %4").arg(c.stokKodu, c.stokAdi, c.marka,
                                                                  sayiBicimle(c.netFiyat, QStringLiteral(",0.00;-,0.00"))));
        // Entry 0 is the prompt, so candidates sit one place further down: secilen 1 selects entry
        // 2, and picking entry 2 sends back 2 - 1 = 1. The prompt itself stands for -1, no choice.
        secim->setCurrentIndex(s.secilen + 1);
        // activated fires only when the user picks an entry, so the setCurrentIndex above does not
        // trigger another rebuild.
        connect(secim, &QComboBox::activated, this, [this, i](int idx) {
            // Rebuilding the grid deletes this box: let its signal finish first.
            QMetaObject::invokeMethod(this, [this, i, idx] { adaySec(i, idx - 1); }, Qt::QueuedConnection);
        });
        grdHizliSiparis->setCellWidget(i, cStokKodu, secim);
    }
}

// Merged and added rows count in neither number. With three addable rows, one merged and one not
// found, the label says 3 can be added and 1 needs correcting.
void TfrmHizliSiparis::ozetiGoster() {
    int eklenebilir = 0, diger = 0;
    for (const Satir& s : satirlar_) {
        if (s.eklenebilir()) ++eklenebilir;
        else if (s.durum != Durum::Birlestirildi && s.durum != Durum::Eklendi) ++diger;
    }
    lblOzet->setText(satirlar_.isEmpty() ? QString()
                                         : QStringLiteral("%1 satır eklenebilir, %2 satırın düzeltilmesi gerekiyor.")
                                               .arg(eklenebilir)
                                               .arg(diger));
    btnSepeteEkle->setEnabled(eklenebilir > 0);
}

void TfrmHizliSiparis::ac(QWidget* parent) {
    // Both the check and the add are made for this customer code, so the dialog does not open
    // without one.
    if (ProgramUser().CariKodu.isEmpty()) {
        MesajGoster(QStringLiteral("Önce cari seçmelisiniz."), 1);
        return;
    }
    // The dialog lives on the stack, so calistir has to hold until it is closed.
    TfrmHizliSiparis f(parent);
    dialoglar().calistir(&f);
}

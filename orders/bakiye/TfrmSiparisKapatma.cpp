/*
 * Lists open order lines by order number, customer or brand and closes the selected ones in the
 * ERP. One class builds both variants of the dialog: marka_ decides which search controls are
 * created, and the brand form adds its own handlers on top. btnStokGetirClick() picks the query
 * from the filled boxes and loads the grid; btnKapatClick() turns the selected rows into closing
 * records and passes them to satirlariKapat() inside an ERP session. Editing a search box empties
 * the list, so rows of an earlier search do not stay beside the new text.
 */
#include "orders/bakiye/TfrmSiparisKapatma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/errors/HataYakala.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/Rehber.h"
#include "core/util/Metin.h"
#include "orders/bakiye/AcikSatirSorgulari.h"
#include "orders/bakiye/BakiyeOrtak.h"
#include "orders/bakiye/SiparisKapatma.h"
#include "orders/netopenx/NetsisOturumu.h"

using bakiye::dugme;
using bakiye::guvenli;
using bakiye::kutu;

TfrmSiparisKapatma::TfrmSiparisKapatma(QWidget* parent) : TfrmSiparisKapatma(false, parent) {}

// marka_ has to be set before kur() runs, which reads it to choose the controls.
TfrmSiparisKapatma::TfrmSiparisKapatma(bool markaFormu, QWidget* parent) : QDialog(parent), marka_(markaFormu) {
    kur();
}

void TfrmSiparisKapatma::kur() {
    setObjectName(marka_ ? QStringLiteral("frmMarkaSiparisKapatma") : QStringLiteral("frmSiparisKapatma"));
    setWindowTitle(QStringLiteral("Sipariş Kapatma"));
    bakiye::anaPencereRengi(this);
    resize(1180, 560);
    auto* v = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    int satir = 0;
    // Puts caption, box and look-up button on one grid row; satir moves on with the last of the
    // three.
    auto alan = [&](const QString& baslik, QLineEdit* e, QPushButton* b) {
        ust->addWidget(new QLabel(baslik, this), satir, 0);
        ust->addWidget(e, satir, 1);
        ust->addWidget(b, satir++, 2);
    };
    if (marka_) {
        edtMarka = kutu(this, "edtMarka");
        btnMarkaRehber = dugme(this, "btnMarkaRehber", QStringLiteral("..."));
        alan(QStringLiteral("Marka"), edtMarka, btnMarkaRehber);
    } else {
        edtBelgeNo = kutu(this, "edtBelgeNo");
        edtBelgeNo->setMaxLength(15);
        btnSiparisRehber = dugme(this, "btnSiparisRehber", QStringLiteral("..."));
        alan(QStringLiteral("Sipariş No"), edtBelgeNo, btnSiparisRehber);
        edtCariKodu = kutu(this, "edtCariKodu");
        btnCariRehber = dugme(this, "btnCariRehber", QStringLiteral("..."));
        alan(QStringLiteral("Cari Kodu"), edtCariKodu, btnCariRehber);
    }
    cmbSubeKodu = new QComboBox(this);
    cmbSubeKodu->setObjectName(QStringLiteral("cmbSubeKodu"));
    // The branch can be typed as well as chosen, so btnKapatClick() has to convert and check the
    // text.
    cmbSubeKodu->setEditable(true);
    ust->addWidget(new QLabel(QStringLiteral("Şube Kodu"), this), satir, 0);
    ust->addWidget(cmbSubeKodu, satir++, 1);
    if (!marka_) {
        chkSiparisBakiyeIslem = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
        chkSiparisBakiyeIslem->setObjectName(QStringLiteral("chkSiparisBakiyeIslem"));
        ust->addWidget(chkSiparisBakiyeIslem, satir++, 1);
    }
    btnStokGetir = dugme(this, "btnStokGetir", QStringLiteral("Stokları Getir"));
    // satir already points past the last row, so satir - 1 sets the button beside it: row 3 next
    // to the check box in the order form, row 1 next to the branch in the brand form.
    ust->addWidget(btnStokGetir, satir - 1, 3);
    ust->setColumnMinimumWidth(1, 160);
    ust->setColumnStretch(4, 1);
    v->addLayout(ust);

    grdStok = new ui::Grid(QStringLiteral("grdStokView"), this);
    using ui::GridSutun;
    auto metin = [&](const char* ad, const QString& baslik, const char* f, int w) {
        grdStok->sutunEkle(GridSutun::metin(QLatin1String(ad), baslik, QLatin1String(f), w));
    };
    auto sayi = [&](const char* ad, const QString& baslik, const char* f, const char* bicim, int w) {
        grdStok->sutunEkle(GridSutun::sayi(QLatin1String(ad), baslik, QLatin1String(f), QLatin1String(bicim), w));
    };
    auto tarih = [&](const char* ad, const QString& baslik, const char* f) {
        // A date column starts as a text column and has its type switched before it is added to
        // the grid.
        GridSutun s = GridSutun::metin(QLatin1String(ad), baslik, QLatin1String(f), 80);
        s.tur = ui::SutunTuru::Tarih;
        grdStok->sutunEkle(s);
    };
    tarih("grdStokViewBelgeTarihi", QStringLiteral("Belge Tarihi"), "STHAR_TARIH");
    metin("grdStokViewBelgeNo", QStringLiteral("Belge No"), "FISNO", 125);
    metin("grdStokViewSipDurum", QStringLiteral("Sipariş Türü"), "SIPDURUM", 70);
    metin("grdStokViewKN", QStringLiteral("KN"), "STRA_SIPKONT", 40);
    tarih("grdStokViewTeslimTarihi", QStringLiteral("Teslim Tarihi"), "STHAR_TESTAR");
    metin("grdStokViewStokKodu", QStringLiteral("Stok Kodu"), "STOK_KODU", 110);
    metin("grdStokViewStokAdi", QStringLiteral("Stok Adı"), "STOK_ADI", 190);
    sayi("grdStokViewMiktar", QStringLiteral("Miktar"), "STHAR_GCMIK", ",0.##", 60);
    sayi("grdStokViewTeslimMiktar", QStringLiteral("Teslim Miktar"), "TESLIMMIK", ",0.##", 80);
    sayi("grdStokViewKalanMiktar", QStringLiteral("Kalan Miktar"), "KALANMIK", ",0.##", 80);
    sayi("grdStokViewBrutFiyat", QStringLiteral("Brüt Fiyat"), "STHAR_BF", ",0.00;-,0.00", 75);
    metin("grdStokViewSira", QStringLiteral("Sıra"), "INCKEYNO", 50);
    sayi("grdStokViewNetFiyat", QStringLiteral("Net Fiyat"), "STHAR_NF", ",0.00;-,0.00", 75);
    metin("grdStokViewDepoKodu", QStringLiteral("Depo Kodu"), "DEPO_KODU", 60);
    // Carries the key of the balance operation. A list may come without this field, so
    // btnKapatClick() tests for it before reading.
    metin("grdStokViewIslemNo", QString(), "INC_KEY_NO", 50);
    metin("grdStokViewCariKod", QStringLiteral("Cari Kod"), "STHAR_ACIKLAMA", 80);
    grdStok->setCokluSecim(true);
    v->addWidget(grdStok, 1);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    btnKapat = dugme(this, "btnKapat", QStringLiteral("Siparişleri Kapat"));
    btnCikis = dugme(this, "btnCikis", QStringLiteral("Çıkış"));
    alt->addWidget(btnKapat);
    alt->addWidget(btnCikis);
    v->addLayout(alt);

    // A failed branch query is reported here instead of leaving the constructor, so the dialog
    // still opens and a branch can be typed.
    guvenli(this, [this] { bakiye::subeleriDoldur(DataListeModul().dbSirket, cmbSubeKodu); });
    // Has to follow the creation of the controls, because it reaches the children present at this
    // moment.
    bakiye::enterIleIlerle(this);

    connect(btnStokGetir, &QPushButton::clicked, this, [this] { guvenli(this, [this] { btnStokGetirClick(); }); });
    connect(btnKapat, &QPushButton::clicked, this, [this] { guvenli(this, [this] { btnKapatClick(); }); });
    connect(btnCikis, &QPushButton::clicked, this, &QDialog::reject);
    // The brand form has none of these controls; its own constructor connects the brand box and
    // button.
    if (!marka_) {
        connect(btnSiparisRehber, &QPushButton::clicked, this, [this] { guvenli(this, [this] { btnSiparisRehberClick(); }); });
        connect(btnCariRehber, &QPushButton::clicked, this, [this] { guvenli(this, [this] { btnCariRehberClick(); }); });
        // textEdited reports typing and not setText(), so the look-up handlers empty the list
        // themselves.
        connect(edtBelgeNo, &QLineEdit::textEdited, this, [this] { listeyiKapat(); });
        connect(edtCariKodu, &QLineEdit::textEdited, this, [this] { listeyiKapat(); });
        // The look-up and exit buttons are exempt from the check, so a wrong number does not keep
        // the user from choosing another or leaving the dialog.
        bakiye::cikisBagla(edtBelgeNo, [this] { return edtBelgeNoExit(); }, {btnSiparisRehber, btnCikis});
        bakiye::cikisBagla(edtCariKodu, [this] { return edtCariKoduExit(); }, {btnCariRehber, btnCikis});
    }
}

// The cleared flag lets btnKapatClick() tell a list that was never fetched from one that was
// fetched and came back empty.
void TfrmSiparisKapatma::listeyiKapat() {
    grdStok->setVeri(db::DataSet());
    listeAcik_ = false;
}

// True lets the focus leave the box. An order whose customer code is blank counts as not found,
// because siparisCarisi() answers empty for both.
bool TfrmSiparisKapatma::edtBelgeNoExit() {
    const QString no = edtBelgeNo->text().trimmed();
    if (no.isEmpty()) return true;
    return !bakiye::siparisCarisi(DataListeModul().dbSirket, no).isEmpty();
}

// An empty box may be left freely; otherwise the code must exist in TB_CARISABIT. A database error
// goes up to the exit filter, which reports it and treats the check as failed.
bool TfrmSiparisKapatma::edtCariKoduExit() {
    const QString kod = edtCariKodu->text().trimmed();
    if (kod.isEmpty()) return true;
    db::Query q(DataListeModul().dbSirket,
                QStringLiteral("SELECT CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD"));
    q.setParam(QStringLiteral("CARI_KOD"), kod);
    q.open();
    return !q.isEmpty();
}

void TfrmSiparisKapatma::btnSiparisRehberClick() {
    // When nothing was chosen the box is unchanged, so the list that belongs to it may stay.
    if (bakiye::rehberdenDoldur(rbMusteriSiparis, edtBelgeNo)) listeyiKapat();
}

void TfrmSiparisKapatma::btnCariRehberClick() {
    if (bakiye::rehberdenDoldur(rbCari, edtCariKodu)) listeyiKapat();
}

// For the order form, since the brand form creates neither control. The check box must be set
// before the fetch, which reads it to choose the query. edtBelgeNo has to be empty, because an
// order number takes precedence over the customer. Errors of the fetch reach the caller.
void TfrmSiparisKapatma::islemdenAc(const QString& cariKodu) {
    chkSiparisBakiyeIslem->setChecked(true);
    edtCariKodu->setText(cariKodu);
    btnStokGetirClick();
}

void TfrmSiparisKapatma::btnStokGetirClick() {
    // Emptied first, so a missing input or a failing query leaves an empty grid and not the rows
    // of the last search.
    listeyiKapat();
    db::Query q(DataListeModul().dbSirket);
    if (marka_) {
        const QString marka = edtMarka->text().trimmed();
        if (marka.isEmpty()) {
            edtMarka->setFocus();
            return;
        }
        q.setSql(bakiye::kapatmaSorgusu(bakiye::KapatmaListesi::Marka));
        q.setParam(QStringLiteral("MKOD"), edtMarka->text());
        q.setParam(QStringLiteral("SUBEKODU"), cmbSubeKodu->currentText());
    } else if (!edtBelgeNo->text().trimmed().isEmpty()) {
        // The order number goes before the customer: with both boxes filled, the customer code and
        // the check box play no part in the search.
        q.setSql(bakiye::kapatmaSorgusu(bakiye::KapatmaListesi::SiparisNo));
        q.setParam(QStringLiteral("FISNO"), edtBelgeNo->text().trimmed());
        q.setParam(QStringLiteral("SUBE_KODU"), cmbSubeKodu->currentText());
    } else if (!edtCariKodu->text().trimmed().isEmpty()) {
        q.setSql(bakiye::kapatmaSorgusu(chkSiparisBakiyeIslem->isChecked() ? bakiye::KapatmaListesi::CariIptal
                                                                           : bakiye::KapatmaListesi::Cari));
        // The statement takes the customer code under two names, and both get the same value.
        q.setParam(QStringLiteral("CKOD1"), edtCariKodu->text().trimmed());
        q.setParam(QStringLiteral("CKOD2"), edtCariKodu->text().trimmed());
        q.setParam(QStringLiteral("SUBE_KODU"), cmbSubeKodu->currentText());
    } else {
        edtCariKodu->setFocus();
        return;
    }
    q.open();
    grdStok->setVeri(q.takeDataSet());
    // Set after open() has succeeded; when the query raises, the list still counts as not fetched.
    listeAcik_ = true;
}

void TfrmSiparisKapatma::btnKapatClick() {
    // A search that found nothing sends the user back to the search box. Without any search the
    // code goes on, finds no selection and shows the message below.
    if (listeAcik_ && grdStok->kayitSayisi() == 0) {
        (marka_ ? edtMarka : edtBelgeNo)->setFocus();
        return;
    }
    const QList<int> secili = bakiye::secimSirasi(grdStok);
    if (secili.isEmpty()) {
        MesajGoster(marka_ ? QStringLiteral("Kapatılacak satırları seçmelisiniz...")
                           : QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."),
                    1);
        return;
    }
    if (!OnaySor(QStringLiteral("Siparişler Kapatılacak. Eminmisiniz"))) return;
    int sube = 0;
    try {
        // Converted before the ERP session is opened, because the login needs the branch as a
        // number. A text such as "A1" ends here with a message and nothing is closed.
        sube = bakiye::subeNumarasi(cmbSubeKodu->currentText());
    } catch (const db::DbError& e) {
        MesajGoster(e.message(), 1);
        return;
    }
    QList<bakiye::KapatilacakSatir> satirlar;
    // The values are copied into satirlar before any closing starts, so the reload after an error
    // can replace the grid's data without harm.
    const db::DataSet& d = grdStok->veri();
    for (int r : secili) {
        bakiye::KapatilacakSatir s;
        s.fisNo = d.value(r, QStringLiteral("FISNO")).toString();
        s.stokKodu = d.value(r, QStringLiteral("STOK_KODU")).toString();
        s.sipKont = d.value(r, QStringLiteral("STRA_SIPKONT")).toInt();
        s.cariKodu = d.value(r, QStringLiteral("STHAR_ACIKLAMA")).toString();
        // Without the field the key stays invalid, and satirlariKapat() then leaves the operations
        // alone for that row.
        if (d.hasField(QStringLiteral("INC_KEY_NO"))) s.islemAnahtari = d.value(r, QStringLiteral("INC_KEY_NO"));
        satirlar << s;
    }
    // The test of marka_ must come first: the brand form has no check box, and the short circuit
    // keeps it from being touched.
    const bool islemKapat = !marka_ && chkSiparisBakiyeIslem->isChecked();
    try {
        netopenx::NetsisOturumu oturum(netopenx::erpSunucusu(DataListeModul().dbSirket), netopenx::programGirisi(sube));
        auto sorgu = oturum.sorgu();
        bakiye::satirlariKapat(*sorgu, DataListeModul().dbSirket, satirlar, islemKapat, ProgramUser().PlasiyerKodu);
        // Releases the query before the session it came from; on an exception the reverse order of
        // destruction does the same.
        sorgu.reset();
    } catch (const netopenx::NetsisIptal&) {
        // Ends without a message and keeps the list and the selection, so the user can start the
        // closing again.
        return;
    } catch (const netopenx::NetOpenXHatasi& e) {
        MesajGoster(netopenx::netsisUyarisi(e.mesaj()), 1);
        // Lines before the failing one may already be closed, so the list is fetched again to show
        // what is still open.
        btnStokGetirClick();
        return;
    } catch (const db::ConnectionError&) {
        // Passed on to the button's guvenli() wrapper without a reload, which would need the same
        // company connection.
        throw;
    } catch (const db::DbError& e) {
        MesajGoster(netopenx::netsisUyarisi(e.message()), 1);
        btnStokGetirClick();
        return;
    }
    MesajGoster(QStringLiteral("Siparişler Kapatıldı"), 0);
    // clear() does not emit textEdited, so the list is emptied explicitly below. The branch is
    // kept for the next search.
    if (marka_) {
        edtMarka->clear();
    } else {
        edtBelgeNo->clear();
        edtCariKodu->clear();
        chkSiparisBakiyeIslem->setChecked(false);
    }
    listeyiKapat();
}

// The base constructor has built the controls by now, so the brand box and its button exist and
// can be connected here.
TfrmMarkaSiparisKapatma::TfrmMarkaSiparisKapatma(QWidget* parent) : TfrmSiparisKapatma(true, parent) {
    connect(btnMarkaRehber, &QPushButton::clicked, this, [this] { guvenli(this, [this] { btnMarkaRehberClick(); }); });
    connect(edtMarka, &QLineEdit::textEdited, this, [this] { listeyiKapat(); });
    bakiye::cikisBagla(edtMarka, [this] { return edtMarkaExit(); }, {btnMarkaRehber, btnCikis});
}

bool TfrmMarkaSiparisKapatma::edtMarkaExit() {
    if (edtMarka->text().trimmed().isEmpty()) return true;
    db::Query q(DataListeModul().dbSirket, QStringLiteral("SELECT MARKA FROM VW_MARKA WHERE MARKA =:MARKA "));
    // The comparison uses the text as TurkceKarakterCevir() returns it; the box itself keeps what
    // the user typed.
    q.setParam(QStringLiteral("MARKA"), TurkceKarakterCevir(edtMarka->text().trimmed()));
    q.open();
    return !q.isEmpty();
}

void TfrmMarkaSiparisKapatma::btnMarkaRehberClick() {
    if (!ui::rehberAciciVar()) return;
    const QString s = ui::RehberAc(rbMarka, false);
    if (s.isEmpty()) return;
    edtMarka->setText(s);
    // Empties the list before the focus returns to the box, since setText() does not trigger the
    // textEdited handler.
    listeyiKapat();
    edtMarka->setFocus();
}

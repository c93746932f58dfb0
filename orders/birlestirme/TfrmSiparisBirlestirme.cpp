/*
 * Dialog that gathers a customer's open order lines and turns the selected ones into one dispatch
 * note. The user names an order or a customer, the exit checks load the customer's data,
 * btnStokGetirClick fills the grid, and btnEvetClick builds a request from the selected rows, has
 * the note created in the ERP and prints it if asked. The grid rows, listeAcik_ and ekAciklama_
 * belong together: listeyiKapat drops all three whenever the order or customer changes. isKosul_
 * and plasiyerKodu_ come from the last customer check and go into the request, so that check has
 * to run before a note is made.
 */
#include "orders/birlestirme/TfrmSiparisBirlestirme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/errors/HataYakala.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/Rehber.h"
#include "core/util/SayiBicimi.h"
#include "orders/bakiye/AcikSatirSorgulari.h"
#include "orders/bakiye/BakiyeOrtak.h"
#include "orders/birlestirme/IrsaliyeOlustur.h"
#include "orders/birlestirme/KontrolFisi.h"
#include "orders/netopenx/NetsisOturumu.h"

using bakiye::dugme;
using bakiye::guvenli;
using bakiye::kutu;

// Builds the widgets in code, fills the defaults and connects the signals last, so that setting
// the defaults does not set off the handlers.
TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSiparisBirlestirme"));
    setWindowTitle(QStringLiteral("Sipariş Birleştirme"));
    bakiye::anaPencereRengi(this);
    resize(1280, 620);
    auto* v = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    edtBelgeNo = kutu(this, "edtBelgeNo");
    edtBelgeNo->setMaxLength(15);
    btnSiparisRehber = dugme(this, "btnSiparisRehber", QStringLiteral("..."));
    edtCariKodu = kutu(this, "edtCariKodu");
    btnCariRehber = dugme(this, "btnCariRehber", QStringLiteral("..."));
    cmbSubeKodu = new QComboBox(this);
    cmbSubeKodu->setObjectName(QStringLiteral("cmbSubeKodu"));
    cmbSubeKodu->setEditable(true);
    chkSiparisBakiyeIslem = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
    chkSiparisBakiyeIslem->setObjectName(QStringLiteral("chkSiparisBakiyeIslem"));
    btnStokGetir = dugme(this, "btnStokGetir", QStringLiteral("Stokları Getir"));
    ust->addWidget(new QLabel(QStringLiteral("Sipariş No"), this), 0, 0);
    ust->addWidget(edtBelgeNo, 0, 1);
    ust->addWidget(btnSiparisRehber, 0, 2);
    ust->addWidget(new QLabel(QStringLiteral("Cari Kodu"), this), 1, 0);
    ust->addWidget(edtCariKodu, 1, 1);
    ust->addWidget(btnCariRehber, 1, 2);
    ust->addWidget(new QLabel(QStringLiteral("Şube Kodu"), this), 2, 0);
    ust->addWidget(cmbSubeKodu, 2, 1);
    ust->addWidget(chkSiparisBakiyeIslem, 3, 1, 1, 2);
    ust->addWidget(btnStokGetir, 3, 3);
    ust->setColumnMinimumWidth(1, 170);
    ust->setColumnStretch(4, 1);
    v->addLayout(ust);

    // The columns must be added in the order of the form's column constants: the other methods
    // find a field by position, through calls such as sutun(NetTutar). A column inserted here
    // without its constant shifts the ones after it, and wrong fields would go into the note.
    grdStok = new ui::Grid(QStringLiteral("grdStokView"), this);
    using ui::GridSutun;
    auto metin = [&](const char* ad, const QString& b, const char* f, int w) {
        grdStok->sutunEkle(GridSutun::metin(QLatin1String(ad), b, QLatin1String(f), w));
    };
    auto sayi = [&](const char* ad, const QString& b, const char* f, const char* bicim, int w) {
        grdStok->sutunEkle(GridSutun::sayi(QLatin1String(ad), b, QLatin1String(f), QLatin1String(bicim), w));
    };
    auto tarih = [&](const char* ad, const QString& b, const char* f, int w) {
        // Made as a text column first and then switched to the date type; name, title, field and
        // width stay as given.
        GridSutun s = GridSutun::metin(QLatin1String(ad), b, QLatin1String(f), w);
        s.tur = ui::SutunTuru::Tarih;
        grdStok->sutunEkle(s);
    };
    const char* const miktar = ",0.##";
    tarih("grdStokViewBelgeTarihi", QStringLiteral("Belge Tarihi"), "STHAR_TARIH", 70);
    metin("grdStokViewBelgeNo", QStringLiteral("Belge No"), "FISNO", 120);
    metin("grdStokViewKN", QStringLiteral("KN"), "STRA_SIPKONT", 50);
    tarih("grdStokViewTeslimTarihi", QStringLiteral("Teslim Tarihi"), "STHAR_TESTAR", 70);
    metin("grdStokViewStokKodu", QStringLiteral("Stok Kodu"), "STOK_KODU", 100);
    metin("grdStokViewStokAdi", QStringLiteral("Stok Adı"), "STOK_ADI", 180);
    sayi("grdStokViewMiktar", QStringLiteral("Miktar"), "STHAR_GCMIK", miktar, 70);
    sayi("grdStokViewTeslimMiktar", QStringLiteral("Teslim Miktar"), "TESLIMMIK", miktar, 80);
    sayi("grdStokViewKalanMiktar", QStringLiteral("Kalan Miktar"), "KALANMIK", miktar, 70);
    sayi("grdStokViewStokBakiye", QStringLiteral("Stok Bakiye"), "BAKIYE", miktar, 70);
    sayi("grdStokViewKesilecekMiktar", QStringLiteral("Kesilecek Miktar"), "KESILECEKMIK", miktar, 95);
    sayi("grdStokViewBrutFiyat", QStringLiteral("Brüt Fiyat"), "STHAR_BF", ",0.00;-,0.00", 70);
    metin("grdStokViewSira", QStringLiteral("Sıra"), "INCKEYNO", 60);
    metin("grdStokViewTesCariKodu", QStringLiteral("Tes.Cari Kodu"), "STHAR_CARIKOD", 80);
    metin("grdStokViewKosulKodu", QStringLiteral("Koşul Kodu"), "KOSULKODU", 60);
    metin("grdStokViewAciklama", QStringLiteral("Açıklama"), "ACIKLAMA", 80);
    const char* const isk[] = {"STHAR_SATISK1", "STHAR_SATISK2", "STRA_SATISK3", "STRA_SATISK4", "STRA_SATISK5",
                               "STRA_SATISK6"};
    // The six discount columns have to stay side by side, since btnEvetClick reads them as Isk1 +
    // i.
    for (int i = 0; i < 6; ++i)
        grdStok->sutunEkle(GridSutun::sayi(QStringLiteral("grdStokViewIsk%1").arg(i + 1),
                                           QStringLiteral("İsk %1").arg(i + 1), QLatin1String(isk[i]),
                                           QStringLiteral(",0.##"), 30));
    sayi("grdStokViewNetFiyat", QStringLiteral("Net Fiyat"), "STHAR_NF", ",0.00;-,0.00", 70);
    metin("grdStokViewDepoKodu", QStringLiteral("Depo Kodu"), "DEPO_KODU", 60);
    metin("grdStokViewIslemNo", QString(), "INC_KEY_NO", 50);
    sayi("grdStokViewNetTutar", QString(), "NETTUTAR", ",0.00;-,0.00", 70);
    metin("grdStokViewEkAlan1", QStringLiteral("Ek Alan1"), "EKALAN1", 100);
    tarih("grdStokViewVadeTarih", QStringLiteral("Vade Tarih"), "VADE_TARIHI", 80);
    metin("grdStokViewVadeGun", QStringLiteral("Vade Gün"), "STHAR_ODEGUN", 40);
    // Hidden from the user but still needed: the selection total reads NetTutar, and btnEvetClick
    // takes the net price, depot and operation key from the other three.
    for (int i : {NetFiyat, DepoKodu, IslemNo, NetTutar}) grdStok->setSutunGorunur(i, false);
    grdStok->setCokluSecim(true);
    grdStok->view()->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(grdStok, 1);

    lblSonuc = new QLabel(this);
    lblSonuc->setObjectName(QStringLiteral("lblSonuc"));
    QFont f = lblSonuc->font();
    f.setBold(true);
    lblSonuc->setFont(f);
    v->addWidget(lblSonuc);

    auto* alt = new QHBoxLayout;
    edtIrsaliyeNo = kutu(this, "edtIrsaliyeNo");
    edtIrsaliyeNo->setMaxLength(15);
    edtSeriNo = kutu(this, "edtSeriNo");
    edtSeriNo->setMaxLength(1);
    edtSeriNo->setMaximumWidth(30);
    dtIrsTarih = new QDateEdit(this);
    dtIrsTarih->setObjectName(QStringLiteral("dtIrsTarih"));
    dtIrsTarih->setCalendarPopup(true);
    dtIrsTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    chkBasim = new QCheckBox(QStringLiteral("Basım"), this);
    chkBasim->setObjectName(QStringLiteral("chkBasim"));
    btnEvet = dugme(this, "btnEvet", QStringLiteral("İrsaliye Oluştur"));
    btnCikis = dugme(this, "btnCikis", QStringLiteral("Çıkış"));
    alt->addWidget(new QLabel(QStringLiteral("İrsaliye No"), this));
    alt->addWidget(edtIrsaliyeNo);
    alt->addWidget(new QLabel(QStringLiteral("Seri"), this));
    alt->addWidget(edtSeriNo);
    alt->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    alt->addWidget(dtIrsTarih);
    alt->addWidget(chkBasim);
    alt->addStretch();
    alt->addWidget(btnEvet);
    alt->addWidget(btnCikis);
    v->addLayout(alt);

    // FormCreate
    dtIrsTarih->setDate(QDate::currentDate());
    // Starting values from the settings; the user may change them for the notes made in this
    // dialog, and temizle() leaves them alone.
    chkBasim->setChecked(Properties().IsPrintCheck);
    edtSeriNo->setText(Properties().SeriNo);
    guvenli(this, [this] { bakiye::subeleriDoldur(DataListeModul().dbSirket, cmbSubeKodu); });
    bakiye::enterIleIlerle(this);
    // Called by hand because the selection signal is not connected yet; it gives the label its
    // zero total.
    grdStokViewSelectionChanged();

    connect(btnSiparisRehber, &QPushButton::clicked, this, [this] { guvenli(this, [this] { btnSiparisRehberClick(); }); });
    connect(btnCariRehber, &QPushButton::clicked, this, [this] { guvenli(this, [this] { btnCariRehberClick(); }); });
    connect(btnStokGetir, &QPushButton::clicked, this, [this] { guvenli(this, [this] { btnStokGetirClick(); }); });
    connect(btnEvet, &QPushButton::clicked, this, [this] { guvenli(this, [this] { btnEvetClick(); }); });
    connect(btnCikis, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited reports typing but not setText(), so code that fills these boxes must call
    // listeyiKapat() itself where the old list no longer fits. The same holds for the customer box
    // below.
    connect(edtBelgeNo, &QLineEdit::textEdited, this, [this] { listeyiKapat(); });
    connect(edtCariKodu, &QLineEdit::textEdited, this, [this] { listeyiKapat(); });
    // The signal belongs to the selection model the view has at this moment. Should the view be
    // given another model later, a new selection model comes with it and this connection would
    // have to be made again.
    connect(grdStok->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { grdStokViewSelectionChanged(); });
    bakiye::cikisBagla(edtBelgeNo, [this] { return edtBelgeNoExit(); }, {btnSiparisRehber, btnCikis});
    bakiye::cikisBagla(edtCariKodu, [this] { return edtCariKoduExit(); }, {btnCariRehber, btnCikis});
}

// Opens the ERP connection at first need and reuses it afterwards, so a dialog that lists from the
// application's database alone does not have to connect.
db::Connection& TfrmSiparisBirlestirme::netsis() {
    db::Connection& n = DataListeModul().dbNetsis;
    if (!n.isOpen()) NetsisBaglan();
    return n;
}

// Always starts from a closed connection, so it can also be used to connect again. A DbError is
// shown to the user here and not passed on.
void TfrmSiparisBirlestirme::NetsisBaglan() {
    db::Connection& n = DataListeModul().dbNetsis;
    if (n.isOpen()) n.close();
    // Works on a copy of the company connection's settings: fields not overwritten below are
    // carried over, and dbSirket itself is not changed.
    db::ConnectionInfo i = DataListeModul().dbSirket.info();
    const TProperties& p = Properties();
    i.user = p.vtUserName;
    i.catalog = p.AktarimSirketi;
    i.host = p.vtHostName;
    i.port = 0;
    i.password = p.vtPassword;
    i.applicationName = QStringLiteral("B2B");
    try {
        n.open(i);
    } catch (const db::DbError& e) {
        MesajGoster(QStringLiteral("Netsis Server'e bağlanamadı !...") + e.message(), 1);
    }
}

// Empties the rows, the open flag and the order's extra texts in one step, so that a note cannot
// pick up lines or texts listed for an earlier customer. The total is recalculated because its
// rows are gone.
void TfrmSiparisBirlestirme::listeyiKapat() {
    grdStok->setVeri(db::DataSet());
    listeAcik_ = false;
    ekAciklama_.clear();
    grdStokViewSelectionChanged();
}

void TfrmSiparisBirlestirme::btnSiparisRehberClick() {
    if (bakiye::rehberdenDoldur(rbMusteriSiparis, edtBelgeNo)) listeyiKapat();
}

void TfrmSiparisBirlestirme::btnCariRehberClick() {
    if (bakiye::rehberdenDoldur(rbCari, edtCariKodu)) listeyiKapat();
}

// False means the order has no customer on record; an empty box is accepted, as the user may work
// by customer alone. A found order sets the customer and goes straight on to the customer's check,
// so both are settled in one move.
bool TfrmSiparisBirlestirme::edtBelgeNoExit() {
    const QString no = edtBelgeNo->text().trimmed();
    if (no.isEmpty()) return true;
    const QString cari = bakiye::siparisCarisi(DataListeModul().dbSirket, no);
    if (cari.isEmpty()) return false;
    // Compared before the box is overwritten. An order of the same customer keeps the list, one of
    // another customer drops it.
    if (cari != edtCariKodu->text()) listeyiKapat();
    edtCariKodu->setText(cari);
    edtCariKodu->setFocus();
    return edtCariKoduExit();
}

// Checks the customer and loads what the note needs from the customer's card: the salesman's code
// and whether a price condition is set. An empty box returns true before anything is read or
// reset.
bool TfrmSiparisBirlestirme::edtCariKoduExit() {
    const QString kod = edtCariKodu->text().trimmed();
    if (kod.isEmpty()) return true;
    db::Query q(DataListeModul().dbSirket,
                QStringLiteral("SELECT CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS "
                               "BIT) AS ISKOSUL,CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD"));
    q.setParam(QStringLiteral("CARI_KOD"), kod);
    q.open();
    // Reset before the result is looked at, so an unknown code does not leave the former
    // customer's values behind for the next note.
    isKosul_ = false;
    plasiyerKodu_.clear();
    if (q.isEmpty()) return false;
    q.first();
    isKosul_ = q.field(QStringLiteral("ISKOSUL")).asBoolean();
    plasiyerKodu_ = q.field(QStringLiteral("PLASIYER_KODU")).asString();
    return true;
}

// Entry for opening the dialog on a given customer. The order number is emptied because it would
// win over the customer in btnStokGetirClick, and the customer check is called directly since
// setText() moves no focus.
void TfrmSiparisBirlestirme::cariIcinAc(const QString& cariKodu, bool bakiyeIslem) {
    edtBelgeNo->clear();
    edtCariKodu->setText(cariKodu);
    chkSiparisBakiyeIslem->setChecked(bakiyeIslem);
    if (edtCariKoduExit()) btnStokGetirClick();
}

// Picks one of three lists. An order number comes first and is read from the ERP; without it the
// customer decides, from the application's database when the box is ticked and from the ERP when
// it is not. So with both an order and a customer filled in, the list follows the order even if
// the box is ticked.
void TfrmSiparisBirlestirme::btnStokGetirClick() {
    listeyiKapat();
    const QString no = edtBelgeNo->text().trimmed(), cari = edtCariKodu->text().trimmed();
    db::Connection* c = nullptr;
    QString sql;
    if (!no.isEmpty()) {
        c = &netsis();
        sql = bakiye::birlestirmeSorgusu(bakiye::BirlestirmeListesi::SiparisNo);
    } else if (cari.isEmpty()) {
        // With neither an order nor a customer there is nothing to list; the old list is closed by
        // then.
        edtCariKodu->setFocus();
        return;
    } else if (chkSiparisBakiyeIslem->isChecked()) {
        c = &DataListeModul().dbSirket;
        sql = bakiye::birlestirmeSorgusu(bakiye::BirlestirmeListesi::CariSevk);
    } else {
        c = &netsis();
        sql = bakiye::birlestirmeSorgusu(bakiye::BirlestirmeListesi::Cari);
    }
    db::Query q(*c, sql);
    // The same four parameters are set whichever query was chosen, so a change to their names has
    // to be made in all three SQL texts.
    q.setParam(QStringLiteral("FISNO"), no);
    q.setParam(QStringLiteral("CKOD1"), cari);
    q.setParam(QStringLiteral("CKOD2"), cari);
    q.setParam(QStringLiteral("SUBE_KODU"), cmbSubeKodu->currentText());
    q.open();
    db::DataSet d = q.takeDataSet();
    if (!d.isEmpty()) {
        d.first();
        // The extra texts are those of the first row's order, read on the same connection as the
        // list. When the list spans several orders, the texts of the others are not taken.
        db::Query ek(*c, QLatin1String(bakiye::kSiparisEkAciklamaSql));
        ek.setParam(QStringLiteral("FATIRSNO"), d.value(QStringLiteral("FATIRS_NO")));
        ek.setParam(QStringLiteral("CKOD"), d.value(QStringLiteral("CARI_KODU")));
        ek.open();
        if (!ek.isEmpty()) {
            ek.first();
            // Appends ACIK1 to ACIK14 in order, so ACIK1 lands at index 0. Without a row the list
            // stays empty, as listeyiKapat() left it.
            for (int i = 1; i <= 14; ++i) ekAciklama_ << ek.field(QStringLiteral("ACIK%1").arg(i)).asString();
        }
    }
    // Moves the rows into the grid, so d must not be read after this line.
    grdStok->setVeri(std::move(d));
    // Set once everything has been read: if a query throws, the list still counts as not opened. A
    // list that came back empty does count as opened, and btnEvetClick relies on that difference.
    listeAcik_ = true;
    grdStokViewSelectionChanged();
}

// Adds up the net amounts of the selected rows: 120.5 and 80 give 200.5. The sum uses the data
// values and not the cell texts, so display rounding does not add up.
void TfrmSiparisBirlestirme::grdStokViewSelectionChanged() {
    double toplam = 0;
    const db::DataSet& d = grdStok->veri();
    const QString alan = grdStok->sutun(NetTutar).alan;
    // A closed list holds an empty data set without this field; the total is then 0.
    if (d.hasField(alan))
        for (int r : bakiye::secimSirasi(grdStok)) toplam += d.value(r, alan).toDouble();
    lblSonuc->setText(QStringLiteral("Seçilenlerin Tutarı : ") + sayiBicimle(toplam, QStringLiteral("0.00")));
}

// Prepares the form for the next note. Series, branch and the two check boxes keep their values,
// as the next note is likely to need the same ones.
void TfrmSiparisBirlestirme::temizle() {
    edtBelgeNo->clear();
    edtCariKodu->clear();
    edtIrsaliyeNo->clear();
    dtIrsTarih->setDate(QDate::currentDate());
    listeyiKapat();
    edtCariKodu->setFocus();
}

// Works in three steps: checks that send the user back with the form still filled, a request
// copied from the selected rows, and the ERP work. From the session onwards both success and
// failure empty the form, so the same rows cannot be sent again without listing them afresh.
void TfrmSiparisBirlestirme::btnEvetClick() {
    // Stops at a list that was opened and came back empty. A list never opened passes, and the
    // request then reaches irsaliyeDenetle without lines.
    if (listeAcik_ && grdStok->kayitSayisi() == 0) {
        edtBelgeNo->setFocus();
        return;
    }
    if (edtCariKodu->text().trimmed().isEmpty()) {
        edtCariKodu->setFocus();
        return;
    }
    const QString irsNo = edtIrsaliyeNo->text().trimmed();
    // The number is either left blank or given in full: 14 characters after trimming send the user
    // back to the box.
    if (!irsNo.isEmpty() && irsNo.size() != 15) {
        edtIrsaliyeNo->setFocus();
        return;
    }
    // The selected rows, read by the grid's column positions.
    const db::DataSet& d = grdStok->veri();
    // Goes from column position to field name to value. The lists come from different queries, so
    // a field may be absent; the null returned then becomes 0 or an empty text in the conversions
    // below.
    auto deger = [&](int r, int sutun) {
        const QString alan = grdStok->sutun(sutun).alan;
        return d.hasField(alan) ? d.value(r, alan) : QVariant();
    };
    birlestirme::IrsaliyeIstegi istek;
    for (int r : bakiye::secimSirasi(grdStok)) {
        birlestirme::IrsaliyeSatiri s;
        s.stokKodu = grdStok->hucreMetni(r, StokKodu);
        // Quantities and prices are taken from the data, not from the cell: the ",0.##" format
        // shows at most two decimals, so a quantity of 1.255 would lose its third.
        s.kesilecek = deger(r, KesilecekMiktar).toDouble();
        s.brutFiyat = deger(r, BrutFiyat).toDouble();
        s.fisNo = grdStok->hucreMetni(r, BelgeNo);
        s.sipKont = deger(r, KN).toInt();
        s.aciklama = deger(r, Aciklama).toString();
        for (int i = 0; i < 6; ++i) s.iskonto[std::size_t(i)] = deger(r, Isk1 + i).toDouble();
        s.netFiyat = deger(r, NetFiyat).toDouble();
        s.depoKodu = deger(r, DepoKodu).toInt();
        // Kept as a QVariant, so a row without a balance operation stays null and is not turned
        // into key 0.
        s.islemAnahtari = deger(r, IslemNo);
        s.ekAlan1 = deger(r, EkAlan1);
        s.vadeTarihi = tariheCevir(deger(r, VadeTarih)).date();
        s.odemeGunu = deger(r, VadeGun).toInt();
        istek.satirlar << s;
    }
    // An empty text means the request may go on. The check runs before the question, so the user
    // is not asked to confirm a request that would be refused.
    const QString hata = birlestirme::irsaliyeDenetle(istek);
    if (!hata.isEmpty()) {
        MesajGoster(hata, 1);
        return;
    }
    if (!OnaySor(QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz"))) return;
    int sube = 0;
    try {
        // Has its own try because the handlers further down empty the form; a wrong branch should
        // leave the selection in place for correction.
        sube = bakiye::subeNumarasi(cmbSubeKodu->currentText());
    } catch (const db::DbError& e) {
        MesajGoster(e.message(), 1);
        return;
    }
    const TProperties& p = Properties();
    istek.irsaliyeNo = irsNo;
    istek.seriNo = edtSeriNo->text();
    istek.cariKodu = edtCariKodu->text().trimmed();
    istek.tarih = dtIrsTarih->date();
    istek.seriOtomatik = p.SeriOtomatik;
    istek.plasiyerKodu = plasiyerKodu_;
    istek.projeAktif = p.ProjeAktif;
    istek.projeKodu = p.ProjeKodu;
    istek.bakiyeIslemKapat = chkSiparisBakiyeIslem->isChecked();
    istek.kapatan = ProgramUser().PlasiyerKodu;
    istek.ekAciklama = ekAciklama_;
    db::Connection& dbSirket = DataListeModul().dbSirket;
    // Declared outside the try so that the last handler can still read it. irsaliyeOlustur
    // receives its address and can leave a note number there even when it ends in an exception.
    QString erpNo;
    try {
        // The session is opened inside the try, so a failed login is reported like other ERP
        // errors. It has to live until after printing, which may use it.
        netopenx::NetsisOturumu oturum(netopenx::erpSunucusu(dbSirket), netopenx::programGirisi(sube));
        // Conditional prices need both: the ERP check for this branch and a condition on the
        // customer's card.
        istek.kosulluFiyat = oturum.KosulKontrol(sube) && isKosul_;
        const birlestirme::IrsaliyeSonucu sonuc = birlestirme::irsaliyeOlustur(oturum, dbSirket, istek, &erpNo);
        MesajGoster(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."), 0);
        if (chkBasim->isChecked()) {
            // The note exists by now, so a printing error is caught here and shown as just that.
            // Reaching the outer handlers, it would be reported as a failure of the note itself.
            try {
                if (p.IrsaliyeOzelBasim) {
                    // Reads the note back from the ERP by the number irsaliyeOlustur returned,
                    // since the number box may have been left blank.
                    const auto fis = birlestirme::kontrolFisiOku(netsis(), sonuc.belgeNo, istek.cariKodu,
                                                                 ProgramUser().KullaniciKodu);
                    if (!fis)
                        MesajGoster(QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz..."), 1);
                    else
                        birlestirme::kontrolFisiYazici()(*fis, this);
                } else {
                    oturum.yazdir(netopenx::BelgeTipi::Irsaliye, sonuc.belgeNo, istek.cariKodu);
                }
            } catch (const std::exception& e) {
                MesajGoster(QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1").arg(hataMesaji(e)), 1);
            }
        }
        temizle();
    } catch (const netopenx::NetsisIptal&) {
        // A cancelled run ends without a message; the form is emptied as after the other outcomes.
        temizle();
    } catch (const birlestirme::SevkEdilecekYok&) {
        temizle();
        MesajGoster(birlestirme::kStokYok, 1);
    } catch (const db::ConnectionError&) {
        // The form is emptied first, because the exception leaves this method and goes up to the
        // guvenli wrapper around the click. This handler must stay above the std::exception one,
        // which would otherwise keep the lost connection to itself.
        temizle();
        throw;
    } catch (const std::exception& e) {
        temizle();
        // Must follow temizle(), which empties this box. The number left by the failed run is put
        // back so that the user can see it and use it again; if none was set, the box stays empty.
        edtIrsaliyeNo->setText(erpNo);
        MesajGoster(netopenx::netsisUyarisi(hataMesaji(e)), 1);
    }
}

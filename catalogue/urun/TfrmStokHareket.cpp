/*
 * Shows a product's stock movements for a chosen year in a grid, in one window per customer
 * account and in another without an account filter, plus a detail dialog for a single movement.
 * TStokHareketTemel builds the common fields and the grid and supplies the parameters; each
 * derived window fills its boxes in FormShow and runs its own procedure in HareketleriGetir. Each
 * change of year, account or code in use leads back to HareketleriGetir, which replaces the grid's
 * rows. fStokKodu and fStokAdi have to be set before the window is shown.
 */
#include "catalogue/urun/TfrmStokHareket.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MainContext.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"
#include "core/util/SayiBicimi.h"

namespace {

// Makes a named line edit that is read-only unless salt is false. The name goes through
// QLatin1String, so it has to be plain ASCII.
QLineEdit* kutu(QWidget* p, const char* ad, bool salt = true) {
    auto* e = new QLineEdit(p);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(salt);
    return e;
}

// Copies just the window background of the main window into w's palette; the other colours stay.
// Without a context or a main window w keeps its palette.
void anaRengiAl(QWidget* w) {
    if (MainContext* ctx = mainContext())
        if (QWidget* ana = ctx->anaPencere()) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, ana->palette().color(QPalette::Window));
            w->setPalette(pal);
        }
}

// The widget owns its effect: setGraphicsEffect deletes the one set before, and nullptr removes
// it, so no pointer has to be kept.
void golge(QWidget* w, bool on) {
    if (on) {
        auto* g = new QGraphicsDropShadowEffect(w);
        g->setBlurRadius(8);
        g->setOffset(2, 2);
        w->setGraphicsEffect(g);
    } else {
        w->setGraphicsEffect(nullptr);
    }
}

}  // namespace

// tumu selects the grid's name, some captions, the price format and the extra columns of the
// overall window. Nothing is loaded here, because the derived part that knows the query does not
// exist yet while this constructor runs; the first load waits for FormShow.
TStokHareketTemel::TStokHareketTemel(db::Connection& c, bool tumu, QWidget* parent) : QDialog(parent), c_(c) {
    auto* l = new QVBoxLayout(this);
    ustAlan = new QWidget(this);
    auto* f = new QGridLayout(ustAlan);
    edtStokKod = kutu(ustAlan, "edtStokKod");
    edtStokIsim = kutu(ustAlan, "edtStokIsim");
    cmbYil = new QComboBox(ustAlan);
    cmbYil->setObjectName(QStringLiteral("cmbYil"));
    edtOnceki = kutu(ustAlan, "edtOnceki");
    btnOnceki = new QPushButton(QStringLiteral("Önceki kodu ile sorgula"), ustAlan);
    btnOnceki->setObjectName(QStringLiteral("btnOnceki"));
    f->addWidget(new QLabel(QStringLiteral("Stok Kodu"), ustAlan), 0, 0);
    f->addWidget(edtStokKod, 0, 1);
    f->addWidget(new QLabel(QStringLiteral("Stok Adı"), ustAlan), 0, 2);
    f->addWidget(edtStokIsim, 0, 3);
    f->addWidget(new QLabel(QStringLiteral("Yıl"), ustAlan), 1, 0);
    f->addWidget(cmbYil, 1, 1);
    f->addWidget(new QLabel(QStringLiteral("Önceki Kodu"), ustAlan), 1, 2);
    f->addWidget(edtOnceki, 1, 3);
    f->addWidget(btnOnceki, 1, 4);
    l->addWidget(ustAlan);

    grdHareket = new ui::Grid(tumu ? QStringLiteral("grdTumStokHareketView") : QStringLiteral("grdStokHareketView"), this);
    grdHareket->setSiralanabilir(false);
    using ui::GridSutun;
    // Creates each column as a text column and then sets its kind and number format, so that one
    // call serves text, number and date columns.
    auto ekle = [this](const QString& ad, const QString& baslik, const QString& alan, ui::SutunTuru tur,
                       const QString& bicim, int gen) {
        GridSutun s = GridSutun::metin(ad, baslik, alan, gen);
        s.tur = tur;
        s.bicim = bicim;
        grdHareket->sutunEkle(s);
    };
    const auto T = ui::SutunTuru::Metin, S = ui::SutunTuru::Sayi;
    const QString v = grdHareket->viewAdi();
    ekle(v + QStringLiteral("Tarih"), QStringLiteral("Tarih"), QStringLiteral("STHAR_TARIH"), ui::SutunTuru::Tarih, {}, 80);
    ekle(v + QStringLiteral("FisNo"), tumu ? QStringLiteral("Fiş No") : QStringLiteral("Belge No"),
         QStringLiteral("FISNO"), T, {}, 90);
    ekle(v + QStringLiteral("Tip"), tumu ? QStringLiteral("Tipi") : QStringLiteral("Tip"), QStringLiteral("STHAR_HTUR"), T, {}, 40);
    // The overall window shows this price with four decimals, the customer window with two.
    ekle(v + QStringLiteral("Fiyat"), QStringLiteral("Fiyat"), QStringLiteral("STHAR_NF"), S,
         tumu ? QStringLiteral(",0.0000") : QStringLiteral(",0.00"), 70);
    ekle(v + QStringLiteral("KdvliFiyat"), QStringLiteral("Kdv'li Fiyat"), QStringLiteral("KDVLI"), S, QStringLiteral(",0.00"), 70);
    ekle(v + QStringLiteral("DovizTipi"), tumu ? QStringLiteral("Doviz Tipi") : QStringLiteral("Döviz Tipi"),
         QStringLiteral("STHAR_DOVTIP"), T, {}, 60);
    ekle(v + QStringLiteral("DovizFiat"), QStringLiteral("Döviz Fiyat"), QStringLiteral("STHAR_DOVFIAT"), S, QStringLiteral(",0.00"), 70);
    ekle(v + QStringLiteral("SubeKodu"), QStringLiteral("Şube Kodu"), QStringLiteral("SUBE_KODU"), T, {}, 60);
    ekle(v + QStringLiteral("DepoKodu"), QStringLiteral("Depo Kodu"), QStringLiteral("DEPO_KODU"), T, {}, 60);
    ekle(v + QStringLiteral("GirisMiktari"), QStringLiteral("Giriş Miktarı"), QStringLiteral("CLC_GIRIS_MIK"), S, QStringLiteral(",0"), 70);
    ekle(v + QStringLiteral("CikisMiktari"), QStringLiteral("Çıkış Miktarı"), QStringLiteral("CLC_CIKIS_MIK"), S, QStringLiteral(",0"), 70);
    if (tumu) {
        ekle(v + QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), T, {}, 120);
        ekle(v + QStringLiteral("GcKod"), QString(), QStringLiteral("STHAR_GCKOD"), T, {}, 30);
        // Incoming rows StyleStokGiris, all others StyleStokCikis.
        grdHareket->setSatirStili([](const ui::HucreBaglami& c) {
            ui::HucreStili s;
            s.arkaPlan = c.alan(QStringLiteral("STHAR_GCKOD")).toString() == QLatin1String("G") ? QColor(255, 191, 191)
                                                                                             : QColor(193, 255, 193);
            return s;
        });
    }
    l->addWidget(grdHareket, 1);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(btnTamam);
    l->addLayout(alt);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnOnceki, &QPushButton::clicked, this, [this] { btnOncekiClick(); });
    // activated is emitted only when the user picks an entry. The setCurrentIndex call in FormShow
    // therefore starts no query of its own, and the first load runs once, at the end of FormShow.
    connect(cmbYil, &QComboBox::activated, this, [this] { HareketleriGetir(); });
    connect(grdHareket, &ui::Grid::ciftTiklandi, this, [this] { hareketDetayi(); });
}

void TStokHareketTemel::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The FormShow of the derived window sets gosterildi_, so showing the window again keeps the
    // year and the rows.
    if (!gosterildi_) FormShow();
}

// The code the queries run with: the product's own while fGercekKod is true, otherwise the one in
// edtOnceki.
QString TStokHareketTemel::kullanilanKod() const { return fGercekKod ? fStokKodu : edtOnceki->text(); }

// An empty representative code becomes a null value, so the procedures receive no value instead of
// an empty text.
QVariant TStokHareketTemel::plasiyerKodu() const {
    const QString k = ProgramUser().CariPlasiyerKodu;
    return k.isEmpty() ? QVariant() : QVariant(k);
}

// Gives the data stored with the entry, not its visible text, and a null value when no year is
// selected, as with an empty TB_STOKTABLO.
QVariant TStokHareketTemel::seciliYil() const {
    return cmbYil->currentIndex() < 0 ? QVariant() : cmbYil->currentData();
}

// Fills the year list and the previous code. The years are read newest first, and the FormShow
// methods then select index 0. The previous code is looked up by fStokKodu, whichever code is in
// use at the time.
void TStokHareketTemel::YilVeOncekiKodYukle() {
    {
        db::Query q(c_, QStringLiteral("SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC"));
        q.open();
        if (!q.isEmpty()) {
            db::DataSet d = q.takeDataSet();
            ui::FillImageCombo(cmbYil, d);
        }
    }
    db::Query q(c_, QStringLiteral("SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU"));
    q.setParam(QStringLiteral("STKODU"), fStokKodu);
    q.open();
    // Cleared first, so a product without a row shows no previous code, and btnOncekiClick then
    // does nothing.
    edtOnceki->clear();
    if (!q.isEmpty()) {
        q.first();
        edtOnceki->setText(q.field(QStringLiteral("ONCEKI_KOD")).asString());
    }
}

// Switches between the two codes: with fGercekKod true a click makes it false and the query runs
// with the previous code, and the next click goes back. The shadow marks the box whose code is in
// use, so it has to change together with the flag.
void TStokHareketTemel::btnOncekiClick() {
    if (edtOnceki->text().isEmpty()) return;
    fGercekKod = !fGercekKod;
    golge(edtOnceki, !fGercekKod);
    golge(edtStokKod, fGercekKod);
    HareketleriGetir();
}

// Opens the detail of the active row, for users for whom plasiyer() holds. An empty grid or a
// missing active row (a negative index) opens nothing.
void TStokHareketTemel::hareketDetayi() {
    if (!ProgramUser().plasiyer() || grdHareket->kayitSayisi() == 0) return;
    const int satir = grdHareket->aktifVeriSatiri();
    if (satir < 0) return;
    // The dialog turns the row into texts in its constructor, so it does not go back to the grid's
    // data set while it is open.
    TFrmStokHareketDetay dlg(grdHareket->veri(), satir, this);
    dialoglar().calistir(&dlg);
}

// ---------------------------------------------------------------- customer window

TfrmStokHareket::TfrmStokHareket(db::Connection& c, QWidget* parent) : TStokHareketTemel(c, false, parent) {
    setObjectName(QStringLiteral("frmStokHareket"));
    setWindowTitle(QStringLiteral("Cari Bazda Stok Hareket"));
    resize(879, 560);
    // Relies on the base constructor having given ustAlan a QGridLayout. Rows 0 and 1 are taken
    // there, so the account boxes go into row 2; a further base row would have to move them.
    auto* f = static_cast<QGridLayout*>(ustAlan->layout());
    cmbCariKod = new QComboBox(ustAlan);
    cmbCariKod->setObjectName(QStringLiteral("cmbCariKod"));
    cmbCariKod->setEditable(false);  // a fixed list: the accounts of the user's group
    edtCariIsim = kutu(ustAlan, "edtCariIsim");
    f->addWidget(new QLabel(QStringLiteral("Cari Kodu"), ustAlan), 2, 0);
    f->addWidget(cmbCariKod, 2, 1);
    f->addWidget(new QLabel(QStringLiteral("Cari Adı"), ustAlan), 2, 2);
    f->addWidget(edtCariIsim, 2, 3);
    connect(cmbCariKod, &QComboBox::activated, this, [this] { HareketleriGetir(); });
}

// The order matters: HareketleriGetir reads the account and the year from their combo boxes, so
// both lists have to be filled and selected before it runs.
void TfrmStokHareket::FormShow() {
    gosterildi_ = true;
    anaRengiAl(this);
    edtStokKod->setText(fStokKodu);
    edtStokIsim->setText(fStokAdi);
    CariKodlariniYukle();
    YilVeOncekiKodYukle();
    // With no years loaded the index stays at -1, and seciliYil passes a null value.
    if (cmbYil->count() > 0) cmbYil->setCurrentIndex(0);
    HareketleriGetir();
}

// Offers the accounts that share the user's AyniCari value. The test for a non-empty value keeps a
// user without a group from matching all accounts that have none either.
void TfrmStokHareket::CariKodlariniYukle() {
    const TProgramUser& u = ProgramUser();
    db::Query q(c_, QStringLiteral("SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNICARI"));
    q.setParam(QStringLiteral("AYNICARI"), u.AyniCari);
    q.open();
    QStringList kodlar;
    for (q.first(); !q.eof(); q.next()) kodlar << q.field(QStringLiteral("CARI_KOD")).asString();
    // Without a group the list holds just the user's own account, so the combo box has an entry to
    // select.
    if (kodlar.isEmpty()) kodlar << u.CariKodu;
    ui::FillCombo(cmbCariKod, kodlar);
    // Selects the user's own account: with 100, 101 and 102 in the list and CariKodu 101 the index
    // is 1. If the code is not among them, the first entry is taken.
    const int secili = cmbCariKod->findText(u.CariKodu);
    cmbCariKod->setCurrentIndex(secili >= 0 ? secili : 0);
    edtCariIsim->setText(u.Cariisim);
}

// Queries with the choices as they stand at the moment, so every control that changes one of them
// only has to call this method.
void TfrmStokHareket::HareketleriGetir() {
    db::Query q(c_, QStringLiteral("EXEC ap_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU"));
    q.setParam(QStringLiteral("STOKKODU"), kullanilanKod());
    q.setParam(QStringLiteral("CARIKOD"), cmbCariKod->currentText());
    q.setParam(QStringLiteral("YIL"), seciliYil());
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerKodu());
    q.open();
    grdHareket->setVeri(q.takeDataSet());
}

// ---------------------------------------------------------------- overall window

TfrmTumStokHareket::TfrmTumStokHareket(db::Connection& c, QWidget* parent) : TStokHareketTemel(c, true, parent) {
    setObjectName(QStringLiteral("frmTumStokHareket"));
    setWindowTitle(QStringLiteral("Stok Hareket"));
    resize(900, 535);
}

// Needs no account list, as its procedure takes no account; otherwise the steps follow the same
// order as in the customer window, with the year selected before the load.
void TfrmTumStokHareket::FormShow() {
    gosterildi_ = true;
    edtStokKod->setText(fStokKodu);
    edtStokIsim->setText(fStokAdi);
    YilVeOncekiKodYukle();
    if (cmbYil->count() > 0) cmbYil->setCurrentIndex(0);
    HareketleriGetir();
}

// Unlike the customer window's procedure this one gets a SUBEKODU, passed as a fixed 0, in place
// of the account.
void TfrmTumStokHareket::HareketleriGetir() {
    db::Query q(c_, QStringLiteral("EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU"));
    q.setParam(QStringLiteral("STOKKODU"), kullanilanKod());
    q.setParam(QStringLiteral("SUBEKODU"), 0);
    q.setParam(QStringLiteral("YIL"), seciliYil());
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerKodu());
    q.open();
    grdHareket->setVeri(q.takeDataSet());
}

// ---------------------------------------------------------------- detail

TFrmStokHareketDetay::TFrmStokHareketDetay(const db::DataSet& d, int satir, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmStokHareketDetay"));
    setWindowTitle(QStringLiteral("Stok Hareket Detay"));
    anaRengiAl(this);
    auto* f = new QFormLayout(this);
    struct Kutu {
        const char* baslik;
        const char* alan;
        int tur;  // 0 text, 1 amount (two decimals), 2 no decimals
    };
    // Adding a line here adds a box. The field name serves both for reading the value and for
    // naming the box, and tur 3 stands for a date.
    static const Kutu kutular[] = {
        {"Net Fiyat", "STHAR_NF", 1},          {"Brüt Fiyat", "STHAR_BF", 1},
        {"KDV Oranı", "STHAR_KDV", 2},         {"Plasiyer Kodu", "PLASIYER_KODU", 0},
        {"Har.Açıklama", "STHAR_ACIKLAMA", 0}, {"Har.Tipi", "STHAR_HTUR", 0},
        {"Fiş No", "FISNO", 0},                {"İrsaliye No", "IRSALIYE_NO", 0},
        {"İrsaliye Tarihi", "IRSALIYE_TARIH", 3}, {"Sat. İsk.1 ", "STHAR_SATISK1", 1},
        {"Sat. İsk.2", "STHAR_SATISK2", 1},    {"Sat. İsk.3", "STRA_SATISK3", 1},
        {"Sat. İsk.4", "STRA_SATISK4", 1},     {"Sat. İsk.5", "STRA_SATISK5", 1},
        {"Sat. İsk.6", "STRA_SATISK6", 1},     {"Mal Fazlası İsk.", "STHAR_MALFISK", 1},
        {"Ödeme Günü", "STHAR_ODEGUN", 1},     {"Dagıtıcı Kodu", "S_YEDEK2", 0},
    };
    for (const auto& k : kutular) {
        // The empty name is only a placeholder; the next line sets the real one, such as
        // edtSTHAR_NF, which kutuMetni searches for.
        auto* e = kutu(this, "");
        e->setObjectName(QStringLiteral("edt") + QLatin1String(k.alan));
        e->setProperty("alan", QLatin1String(k.alan));
        QString metin;
        // A row out of range, a field that the data set lacks and a null value all leave the text
        // empty. The box is still added, so the form has the same lines for each movement.
        if (satir >= 0 && satir < d.recordCount() && d.hasField(QLatin1String(k.alan))) {
            const QVariant v = d.value(satir, QLatin1String(k.alan));
            if (!v.isNull()) {
                if (k.tur == 1) metin = sayiBicimle(v.toDouble(), QStringLiteral(",0.00"));
                else if (k.tur == 2) metin = sayiBicimle(v.toDouble(), QStringLiteral("0"));
                else if (k.tur == 3) metin = tarihBicimle(v);
                else metin = v.toString();
            }
        }
        e->setText(metin);
        // The captions contain Turkish letters in UTF-8 and need fromUtf8; for the plain ASCII
        // field names QLatin1String is enough.
        f->addRow(QString::fromUtf8(k.baslik), e);
    }
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    f->addRow(tamam);
}

// Takes the field name without the prefix: "FISNO" finds the box edtFISNO. An unknown field gives
// an empty text, just like a box that is empty.
QString TFrmStokHareketDetay::kutuMetni(const QString& alan) const {
    auto* e = findChild<QLineEdit*>(QStringLiteral("edt") + alan);
    return e ? e->text() : QString();
}

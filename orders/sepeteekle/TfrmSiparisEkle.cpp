/*
 * Builds the add-to-basket window in code, checks what the user typed and writes one basket row.
 * urunBilgisiKoy() puts in prices and stock statuses, then FormShow() decides visibility, looks
 * the product up in the basket and fills the entries. FormShow() also copies the limits and case
 * data from the shared TStokBilgi into members, so confirming works from those members and the
 * field texts. Discount and price recalculate each other through netFiat_. The confirm click runs
 * yaz(), and the dialog is accepted only when that returns true.
 */
#include "orders/sepeteekle/TfrmSiparisEkle.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/MainContext.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/GridSutun.h"
#include "core/urun/TStokBilgi.h"
#include "core/util/SayiBicimi.h"

namespace {

// Quantities above this are typing mistakes, and beyond exact integers.
constexpr double kEnBuyukMiktar = 999999999.0;

const char* const kKirmizi = "QLineEdit { background: red; color: white; }";

QString paraMetni(double v) { return sayiBicimle(v, QStringLiteral(",0.00;-,0.00")); }
QString oranMetni(double v) { return sayiBicimle(v, QStringLiteral("0.##;-0.##")); }

// Display field: besides being read-only it refuses focus, so Tab moves through the entry fields
// alone. The parent widget owns it.
QLineEdit* saltOkunur(QWidget* parent, const char* ad) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QLineEdit* giris(QWidget* parent, const char* ad) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    return e;
}

QLabel* etiket(QWidget* parent, const char* ad, const QString& metin) {
    auto* l = new QLabel(metin, parent);
    l->setObjectName(QLatin1String(ad));
    return l;
}

// Display-only status list. The item data is the whole status code, because the leading digit is
// not unique: 3YOL, 3ARA and 3MAL share it.
QComboBox* durumKutusu(QWidget* parent, const char* ad) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(ad));
    c->setEnabled(false);
    const struct {
        const char* kod;
        const char* metin;
    } kodlar[] = {{"1VAR", "Stok Var"},          {"2KRT", "Kritik Miktar"}, {"3YOL", "Tedarik Sürecinde"},
                  {"4SU", "Sipariş İle"},        {"5YOK", "Stok Yok"},      {"3ARA", "Arayınız.."},
                  {"3MAL", "Mal Kabul Aşamasında"}};
    const auto& resimler = ui::durumResimleri();
    for (const auto& k : kodlar)
        c->addItem(resimler.value(QLatin1String(k.kod)), QString::fromUtf8(k.metin), QLatin1String(k.kod));
    // Qt selects the first item added to an empty combo box, so without this an unset status would
    // read "Stok Var".
    c->setCurrentIndex(-1);
    return c;
}

// One caption/field row of a two-column grid; moves on to the next row.
void satirEkle(QGridLayout* g, int& r, QWidget* baslik, QWidget* alan) {
    g->addWidget(baslik, r, 0);
    g->addWidget(alan, r++, 1);
}

// A caption and its field are shown or hidden together.
void ciftGoster(QWidget* baslik, QWidget* alan, bool gorunur) {
    baslik->setVisible(gorunur);
    alan->setVisible(gorunur);
}

// An unknown or empty code makes findData() return -1, which leaves the box blank instead of
// showing a wrong status.
void sec(QComboBox* c, const QVariant& deger) {
    c->setCurrentIndex(c->findData(deger.toString()));
}

std::optional<AramaSutunu> aramaSutunu(const QString& ad) {
    MainContext* ctx = mainContext();
    return ctx ? ctx->aramaSutunu(ad) : std::nullopt;
}
// A column that cannot be looked up, or a missing main context, counts as visible; a field is
// hidden only when the column is found and marked hidden.
bool aramadaGorunur(const QString& ad) {
    const auto s = aramaSutunu(ad);
    return !s || s->gorunur;
}
QString aramaBasligi(const QString& ad, const QString& varsayilan) {
    const auto s = aramaSutunu(ad);
    return s && !s->baslik.isEmpty() ? s->baslik : varsayilan;
}

// Re-enables the confirm button whenever the dialog stays open.
struct DugmeKilidi {
    QDialog* d;
    QPushButton* b;
    // Disables the button for the whole click, so a second click cannot start another write while
    // a question or message is open.
    DugmeKilidi(QDialog* dialog, QPushButton* button) : d(dialog), b(button) { b->setEnabled(false); }
    ~DugmeKilidi() {
        // Runs on each way out of the click handler and reads the dialog's result at that moment.
        // The result must therefore be Rejected before the checks start; accept() changes it and
        // the button then stays disabled.
        if (d->result() != QDialog::Accepted) b->setEnabled(true);
    }
};

}  // namespace

std::optional<double> sayiOku(const QString& metin) {
    const QString t = metin.trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    // Turkish form is tried first, so "1.234" reads as 1234. "2.4" is no valid Turkish grouping,
    // falls through to the C locale and gives 2.4.
    double v = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    // The C++ finite test is needed because the locale parser also accepts texts such as "inf" and
    // "nan".
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Offers nothing for a case below 2 units, which also keeps zero out of the divisions, or when the
// rounded-up quantity already fills whole cases. Otherwise the quantity must be at least half a
// case. With koli 12: 5 gives no offer, 6 does, 24 does not, and 13 does because 13/12 is above
// 0.5.
bool koliTeklifi(double q, int koli) {
    if (koli < 2 || q == koli) return false;
    if (std::fmod(std::ceil(q), static_cast<double>(koli)) == 0.0) return false;
    return q / koli >= 0.5;
}

// Rounds the number of cases up, then multiplies back: 13 with koli 12 gives 2 cases, so 24. koli
// must not be 0; yaz() calls this only after koliTeklifi() said yes, which means at least 2.
double koliyeTamamla(double q, int koli) { return std::ceil(q / koli) * koli; }

TfrmSiparisEkle::TfrmSiparisEkle(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSiparisEkle"));
    setWindowTitle(QStringLiteral("Sipariş Ekle"));
    // Without a window frame there is no title bar to drag, so the mouse handlers at the end move
    // the dialog.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    kur();
}

// Creates the controls once, from the constructor; the other methods use the pointers without null
// checks. Widgets get a parent, so Qt deletes them with the dialog.
void TfrmSiparisEkle::kur() {
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    pnlArka = new QFrame(this);
    pnlArka->setObjectName(QStringLiteral("pnlArka"));
    pnlArka->setFrameShape(QFrame::Box);
    pnlArka->setLineWidth(1);
    dis->addWidget(pnlArka);
    auto* v = new QVBoxLayout(pnlArka);

    lblBaslik = etiket(pnlArka, "lblBaslik", QStringLiteral("Sepete Ürün Ekleme"));
    QFont f = lblBaslik->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    lblBaslik->setFont(f);
    v->addWidget(lblBaslik);

    auto* bilgi = new QFrame(pnlArka);
    bilgi->setObjectName(QStringLiteral("pnlBilgi"));
    bilgi->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(bilgi);
    // r is the next free grid row. Postfix increments sit on the last widget of a row, so a widget
    // added before that shares the row, as the minimum and the case panel do.
    int r = 0;
    lblStokKodu = etiket(bilgi, "lblStokKodu", QStringLiteral("Stok Kodu  :"));
    edtStokKodu = saltOkunur(bilgi, "edtStokKodu");
    g->addWidget(lblStokKodu, r, 0);
    g->addWidget(edtStokKodu, r++, 1, 1, 3);
    g->addWidget(etiket(bilgi, "lblStokAdi", QStringLiteral("Ürün Adı")), r, 0);
    edtStokAdi = saltOkunur(bilgi, "edtStokAdi");
    g->addWidget(edtStokAdi, r++, 1, 1, 3);
    g->addWidget(etiket(bilgi, "lblMinSiparis", QStringLiteral("Min.Sip. Adedi")), r, 0);
    numMinSiparis = saltOkunur(bilgi, "numMinSiparis");
    g->addWidget(numMinSiparis, r, 1);
    pnlKoli = new QFrame(bilgi);
    pnlKoli->setObjectName(QStringLiteral("pnlKoli"));
    auto* kh = new QHBoxLayout(pnlKoli);
    kh->setContentsMargins(0, 0, 0, 0);
    kh->addWidget(etiket(pnlKoli, "lblKoliAdedi", QStringLiteral("Koli Adedi")));
    numKoliAdedi = saltOkunur(pnlKoli, "numKoliAdedi");
    kh->addWidget(numKoliAdedi);
    g->addWidget(pnlKoli, r++, 2, 1, 2);

    lblListeFiyat = etiket(bilgi, "lblListeFiyat", QStringLiteral("Liste Fiyatı"));
    numListeFiyat = saltOkunur(bilgi, "numListeFiyat");
    satirEkle(g, r, lblListeFiyat, numListeFiyat);
    lblNetFiyat = etiket(bilgi, "lblNetFiyat", QStringLiteral("Net Fiyat"));
    numNetFiyat = saltOkunur(bilgi, "numNetFiyat");
    satirEkle(g, r, lblNetFiyat, numNetFiyat);
    lblKdvliNetFiyat = etiket(bilgi, "lblKdvliNetFiyat", QStringLiteral("KDV'li Net Fiyat"));
    numKdvliNetFiyat = saltOkunur(bilgi, "numKdvliNetFiyat");
    satirEkle(g, r, lblKdvliNetFiyat, numKdvliNetFiyat);

    pnlDurum = etiket(bilgi, "pnlDurum", QStringLiteral("Stok Durumu"));
    cmbDurum = durumKutusu(bilgi, "cmbDurum");
    pnlDurum1 = etiket(bilgi, "pnlDurum1", QStringLiteral("Stok Durumu 2"));
    cmbDurum1 = durumKutusu(bilgi, "cmbDurum1");
    pnlDurum2 = etiket(bilgi, "pnlDurum2", QStringLiteral("Stok Durumu 3"));
    cmbDurum2 = durumKutusu(bilgi, "cmbDurum2");
    pnlFabrika = etiket(bilgi, "pnlFabrika", QStringLiteral("Fabrika Stok"));
    cmbFabrika = new QComboBox(bilgi);
    cmbFabrika->setObjectName(QStringLiteral("cmbFabrika"));
    cmbFabrika->setEnabled(false);
    // The item data are the integers 0 and 1, matched against the fabrika argument of
    // urunBilgisiKoy().
    cmbFabrika->addItem(QStringLiteral("Yok"), 0);
    cmbFabrika->addItem(ui::bayrakResmi(), QStringLiteral("Var"), 1);
    cmbFabrika->setCurrentIndex(-1);
    satirEkle(g, r, pnlDurum, cmbDurum);
    satirEkle(g, r, pnlDurum1, cmbDurum1);
    satirEkle(g, r, pnlDurum2, cmbDurum2);
    satirEkle(g, r, pnlFabrika, cmbFabrika);

    pnlResim = new QFrame(bilgi);
    pnlResim->setObjectName(QStringLiteral("pnlResim"));
    auto* rh = new QHBoxLayout(pnlResim);
    imgResim = new QPushButton(QStringLiteral("Resim"), pnlResim);
    imgResim->setObjectName(QStringLiteral("imgResim"));
    imgResim->setFlat(true);
    imgResim->setAutoDefault(false);
    rh->addWidget(imgResim);
    // Rows 3 to 6, columns 2 and 3: beside the three prices and the first stock status. Adding a
    // row above those means changing this fixed start row.
    g->addWidget(pnlResim, 3, 2, 4, 2);
    v->addWidget(bilgi);

    auto* giriskutu = new QGridLayout;
    r = 0;
    lblMiktar = etiket(pnlArka, "lblMiktar", QStringLiteral("Miktar"));
    numMiktar = giris(pnlArka, "numMiktar");
    satirEkle(giriskutu, r, lblMiktar, numMiktar);
    lblCepIsk = etiket(pnlArka, "lblCepIsk", QStringLiteral("Cep İsk. %"));
    numCepIsk = giris(pnlArka, "numCepIsk");
    satirEkle(giriskutu, r, lblCepIsk, numCepIsk);
    lblFiyat = etiket(pnlArka, "lblFiyat", QStringLiteral("Fiyat"));
    numFiyat = giris(pnlArka, "numFiyat");
    satirEkle(giriskutu, r, lblFiyat, numFiyat);
    lblNot = etiket(pnlArka, "lblNot", QStringLiteral("Not"));
    edtNot = giris(pnlArka, "edtNot");
    // The line's note goes into the ERP document's line, which takes 255
    // characters at most: a longer one would stop the order's transfer.
    edtNot->setMaxLength(255);
    satirEkle(giriskutu, r, lblNot, edtNot);
    lblOzelFiyat = etiket(pnlArka, "lblOzelFiyat", QStringLiteral("Özel Fiyat"));
    numOzelFiyat = giris(pnlArka, "numOzelFiyat");
    satirEkle(giriskutu, r, lblOzelFiyat, numOzelFiyat);
    v->addLayout(giriskutu);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    btnSepeteEkle = new QPushButton(QStringLiteral("Sepete Ekle"), pnlArka);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    // Enter confirms the dialog. The picture and cancel buttons switch autoDefault off so that
    // they do not take over this role when focused.
    btnSepeteEkle->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), pnlArka);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setAutoDefault(false);
    dugmeler->addWidget(btnSepeteEkle);
    dugmeler->addWidget(btnIptal);
    v->addLayout(dugmeler);

    // Hidden until the preparation decides.
    ciftGoster(lblCepIsk, numCepIsk, false);
    ciftGoster(lblFiyat, numFiyat, false);

    connect(btnSepeteEkle, &QPushButton::clicked, this, [this] { btnSepeteEkleClick(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // editingFinished comes from the user's Enter or from leaving the field, not from setText().
    // The two handlers can therefore write into each other's field without calling each other in a
    // loop.
    connect(numCepIsk, &QLineEdit::editingFinished, this, [this] { numCepIskExit(); });
    connect(numFiyat, &QLineEdit::editingFinished, this, [this] { numFiyatExit(); });
    connect(imgResim, &QPushButton::clicked, this, [this] { imgResimClick(); });
}

void TfrmSiparisEkle::urunBilgisiKoy(const QString& stokKodu, double listeFiat, double netFiat,
                                     double kdvliNetFiyat, const QString& durum, const QString& durum1,
                                     const QString& durum2, int fabrika) {
    edtStokKodu->setText(stokKodu);
    numListeFiyat->setText(paraMetni(listeFiat));
    // The price is kept as a number because the field shows the formatted text; discount
    // calculations start from this value, not from the display.
    netFiat_ = netFiat;
    numNetFiyat->setText(paraMetni(netFiat));
    numKdvliNetFiyat->setText(paraMetni(kdvliNetFiyat));
    sec(cmbDurum, durum);
    sec(cmbDurum1, durum1);
    sec(cmbDurum2, durum2);
    cmbFabrika->setCurrentIndex(cmbFabrika->findData(fabrika));
}

// Mirrors the search grid: a price or status that is hidden there is hidden here too, and its
// status captions take over the grid's headings. Needs the factory selection from
// urunBilgisiKoy(), so it must run after that.
void TfrmSiparisEkle::gorunurlukleriAyarla() {
    const bool liste = aramadaGorunur(QStringLiteral("grdAramaViewListeFiyati"));
    ciftGoster(lblListeFiyat, numListeFiyat, liste);
    const bool net = aramadaGorunur(QStringLiteral("grdAramaViewNetMaliyet"));
    ciftGoster(lblNetFiyat, numNetFiyat, net);
    const bool kdv = aramadaGorunur(QStringLiteral("grdAramaViewKDVDahilMaliyet"));
    ciftGoster(lblKdvliNetFiyat, numKdvliNetFiyat, kdv);
    // Either of the two columns is enough to keep the row, and a column that is not found counts
    // as visible.
    const bool d1 = aramadaGorunur(QStringLiteral("grdAramaViewStokDurumu1")) ||
                    aramadaGorunur(QStringLiteral("grdAramaViewBakiye1"));
    ciftGoster(pnlDurum1, cmbDurum1, d1);
    const bool d2 = aramadaGorunur(QStringLiteral("grdAramaViewStokDurumu2")) ||
                    aramadaGorunur(QStringLiteral("grdAramaViewBakiye2"));
    ciftGoster(pnlDurum2, cmbDurum2, d2);
    pnlDurum->setText(aramaBasligi(QStringLiteral("grdAramaViewStokDurumu"), pnlDurum->text()));
    pnlDurum1->setText(aramaBasligi(QStringLiteral("grdAramaViewStokDurumu1"), pnlDurum1->text()));
    pnlDurum2->setText(aramaBasligi(QStringLiteral("grdAramaViewStokDurumu2"), pnlDurum2->text()));

    // The factory row appears only for value 1. Any value other than 0 or 1 selects nothing, and
    // the empty item data then reads as 0, so the row is hidden.
    if (cmbFabrika->currentData().toInt() == 1) {
        pnlFabrika->setText(aramaBasligi(QStringLiteral("grdAramaViewFabrikaStok"), pnlFabrika->text()));
        const bool fab = aramadaGorunur(QStringLiteral("grdAramaViewFabrikaStok"));
        ciftGoster(pnlFabrika, cmbFabrika, fab);
    } else {
        ciftGoster(pnlFabrika, cmbFabrika, false);
    }

    const TProgramUser& u = ProgramUser();
    // Visibility does not affect saving: yaz() also reads hidden fields, so the note, discount and
    // special price that FormShow() loaded are written back even when the user cannot see them.
    const bool notGorunur = u.plasiyer() || Properties().KalemNot;
    ciftGoster(lblNot, edtNot, notGorunur);
    ciftGoster(lblOzelFiyat, numOzelFiyat, u.IsOzelFiyat);
}

void TfrmSiparisEkle::FormShow() {
    TStokBilgi& b = StokBilgi();
    gorunurlukleriAyarla();

    // The basket lookup comes before the reads below, since Yeni, the stored quantity and the
    // row's other values are taken from the object after it.
    b.SepetKotrol();
    yeni_ = b.Yeni;
    iskontoKisit_ = b.IskontoKisit;
    numCepIsk->setText(oranMetni(b.CepIsk));
    edtStokAdi->setText(b.StokAdi);
    edtStokAdi->setCursorPosition(0);  // a long name shows its beginning
    edtNot->setText(b.SatirNot);
    numOzelFiyat->setText(oranMetni(b.OzelFiyat));
    // yaz() parses this text again to get the minimum, so it has to stay a plain number.
    numMinSiparis->setText(QString::number(b.MinSiparis));
    fKoliAdedi = b.KoliAdedi;
    fBirim = b.Birim;
    // A starting value of 0 forces the user to type a quantity, because yaz() refuses 0. Update
    // mode replaces either value below.
    numMiktar->setText(Properties().MinSiparisGelsin ? QString::number(b.MinSiparis) : QStringLiteral("0"));
    numKoliAdedi->setText(QString::number(b.KoliAdedi));
    // Same bound as koliTeklifi(): with a case of 1 there is nothing to complete, so the case size
    // is not shown.
    pnlKoli->setVisible(b.KoliAdedi > 1);
    pnlResim->setVisible(b.Image == 1);

    if (cmbDurum->currentData().toString() == QLatin1String("5YOK"))
        cmbDurum->setStyleSheet(QStringLiteral("QComboBox { background: red; color: white; }"));

    numMiktar->setFocus();

    // The product already has a basket row: the quantity starts from the stored one, on red, so
    // that the user sees that confirming changes that row.
    if (!b.Yeni) {
        lblBaslik->setText(QStringLiteral("Siparişi Güncelle"));
        btnSepeteEkle->setText(QStringLiteral("Sepeti Güncelle"));
        numMiktar->setStyleSheet(QLatin1String(kKirmizi));
        numMiktar->setText(sayiGenel(b.SiparisMiktar));
    }

    const TProgramUser& u = ProgramUser();
    // All three conditions must hold, otherwise the pair stays hidden as kur() left it. The
    // caption then shows the product's discount limit in brackets.
    if (b.IskontoKisit > 0 && u.plasiyer() && u.CepIsk) {
        ciftGoster(lblCepIsk, numCepIsk, true);
        ciftGoster(lblFiyat, numFiyat, true);
        lblStokKodu->setText(QStringLiteral("Stok Kodu  : (") + QString::number(b.IskontoKisit) +
                             QStringLiteral(")"));
    }

    // Net price less the discount, to two decimals: a net price of 200 with 7.5 percent gives 92.5
    // * 200 / 100 = 185.
    numFiyat->setText(paraMetni(yuvarlaCift((100.0 - b.CepIsk) * netFiat_ / 100.0, 2)));
    // Has to come after the last setText(), which would drop the selection; the first key typed
    // then replaces the quantity.
    numMiktar->selectAll();
}

void TfrmSiparisEkle::numCepIskExit() {
    const auto isk = sayiOku(numCepIsk->text());
    if (!isk) return;  // the confirmation refuses it with a message
    numFiyat->setText(paraMetni(yuvarlaCift((100.0 - *isk) * netFiat_ / 100.0, 2)));
}

// Inverse of numCepIskExit(): with a net price of 200, a price of 180 gives 100 - 90 = 10 percent.
// A price above net, such as 210, gives -5, which yaz() refuses on confirmation.
void TfrmSiparisEkle::numFiyatExit() {
    const auto fiyat = sayiOku(numFiyat->text());
    // Without a net price there is no discount to derive; the discount stays.
    if (!fiyat || netFiat_ == 0.0) return;
    numCepIsk->setText(oranMetni(yuvarlaCift(100.0 - *fiyat * 100.0 / netFiat_, 2)));
}

void TfrmSiparisEkle::imgResimClick() {
    if (MainContext* ctx = mainContext()) ctx->urunResimleriGoster(edtStokKodu->text(), edtStokAdi->text());
}

// Puts the user back on the quantity; an empty text moves the focus without a message.
void TfrmSiparisEkle::miktarHatasi(const QString& mesaj) {
    numMiktar->setFocus();
    if (!mesaj.isEmpty()) MesajGoster(mesaj, 1);
}

void TfrmSiparisEkle::btnSepeteEkleClick() {
    DugmeKilidi kilit(this, btnSepeteEkle);
    // Must precede yaz(): the button lock looks at the result when it goes out of scope.
    setResult(QDialog::Rejected);
    if (yaz()) accept();
}

// Runs the checks in order and stops at the first failure, leaving the dialog open. The case
// question comes after the checks, so nobody answers it for an entry that is then refused, and the
// write comes last.
bool TfrmSiparisEkle::yaz() {
    const auto okunan = sayiOku(numMiktar->text());
    if (!okunan) {
        miktarHatasi(QStringLiteral("Miktar alanına geçerli bir sayı giriniz."));
        return false;
    }
    const double q = *okunan;
    const bool teklif = koliTeklifi(q, fKoliAdedi);
    // Zero, empty and negative quantities only move the focus, with no message.
    if (q <= 0) {
        miktarHatasi(QString());
        return false;
    }
    if (q > kEnBuyukMiktar) {
        miktarHatasi(QStringLiteral("Sipariş miktarı çok büyük."));
        return false;
    }
    // A minimum of 0 (or none) sets no multiple.
    const double minimum = std::ceil(sayiOku(numMinSiparis->text()).value_or(0));
    // The rounded-up quantity must be a multiple: with a minimum of 6, 12 passes, 14 leaves 2 and
    // is refused, and 11.5 counts as 12.
    if (minimum > 0 && std::fmod(std::ceil(q), minimum) > 0) {
        miktarHatasi(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"));
        return false;
    }
    const auto isk = sayiOku(numCepIsk->text());
    // Checked even when the discount field is hidden, and it also catches the negative discount
    // that a price above net produces.
    if (!isk || *isk < 0 || *isk > 100) {
        MesajGoster(QStringLiteral("İskonto oranı 0 ile 100 arasında olmalıdır."), 1);
        numMiktar->setFocus();
        return false;
    }
    // The limit itself is allowed: with 10, a discount of 10 passes and 10.5 is refused. It
    // applies only to users marked CepIskKisit.
    if (ProgramUser().CepIskKisit && *isk > iskontoKisit_) {
        MesajGoster(QStringLiteral("En Fazla Yapabileceğiniz iskonto ") + QString::number(iskontoKisit_) +
                        QStringLiteral(" dır."),
                    1);
        numMiktar->setFocus();
        return false;
    }
    const auto ozel = sayiOku(numOzelFiyat->text());
    if (!ozel || *ozel < 0) {
        MesajGoster(QStringLiteral("Özel fiyat sıfır veya pozitif bir sayı olmalıdır."), 1);
        numMiktar->setFocus();
        return false;
    }

    double miktar = q;
    // The question is asked only when the offer applies; a No keeps the quantity as typed.
    if (teklif && OnaySor(QStringLiteral("Ürünün Kolisi ") + QString::number(fKoliAdedi) + QStringLiteral(" ") +
                          fBirim + QStringLiteral(" Koliye tamamlamak istermisiniz..")))
        miktar = koliyeTamamla(q, fKoliAdedi);

    SepetSatiri s;
    s.cariKodu = ProgramUser().CariKodu;
    s.stokKodu = edtStokKodu->text();
    s.miktar = miktar;
    s.cepIsk = *isk;
    s.spNot = edtNot->text();
    s.ozelFiyat = *ozel;
    // Insert or update is decided now, not when the dialog opened: a row
    // another user added meanwhile is updated, one deleted meanwhile written again.
    sepeteYaz(DataListeModul().dbSirket, s, false);
    return true;
}

void TfrmSiparisEkle::mousePressEvent(QMouseEvent* e) {
    // Remembers where inside the window the button went down: a press at (500, 300) with the
    // window at (400, 250) stores (100, 50).
    if (e->button() == Qt::LeftButton) surukleme_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(e);
}

void TfrmSiparisEkle::mouseMoveEvent(QMouseEvent* e) {
    // The offset is never cleared, so the button test is what ends a drag on release. With offset
    // (100, 50), a cursor at (520, 310) puts the window at (420, 260).
    if (surukleme_ && (e->buttons() & Qt::LeftButton)) move(e->globalPosition().toPoint() - *surukleme_);
    QDialog::mouseMoveEvent(e);
}

/*
 * Shows one invoice with read-only fields and prints it. The caller sets FaturaNo, CariKodu and
 * fTarih, and the first show runs FormShow(), which reads the header into baslik_, uses the
 * header's type and branch to read the lines into the grid, and then reads the extra texts into
 * ek_. baslikDoldur() copies both record sets into the boxes the constructor built, and both loops
 * run over kAlanlar. The printed form is made from the loaded header and the grid's data, so it
 * needs FormShow() to have run; with an empty header both buttons do nothing.
 */
#include "finance/TFrmFaturaDetay.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/Query.h"
#include "core/login/Oturum.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"
#include "core/util/Metin.h"
#include "core/util/SayiBicimi.h"
#include "core/tarayici/SistemTarayici.h"
#include "finance/Adresler.h"
#include "finance/Rapor.h"

namespace {

const QString kTutar = QStringLiteral(",0.00;-,0.00");

// Codes outside 1 to 5 give an empty text. That covers a null TIPI as well, because baslikDoldur()
// passes it through toInt(), which turns null into 0.
QString tipiMetni(int tipi) {
    switch (tipi) {
    case 1: return QStringLiteral("Kapalı");
    case 2: return QStringLiteral("Açık");
    case 3: return QStringLiteral("Muhtelif");
    case 4: return QStringLiteral("İade");
    case 5: return QStringLiteral("Zayi İade");
    default: return QString();
    }
}

// Header fields bound to boxes, with their captions and masks.
struct BagliAlan {
    // One name serves three purposes: the column read from the record set, the key in kutular_,
    // and the part of the box's object name after "edt".
    const char* alan;
    const char* baslik;
    const char* bicim;  // "" text, "T" date, otherwise a number mask
};
// The order here is the order on screen, four caption and box pairs to a row. A new entry gets its
// box and its filling without further code, as long as its column is in the header query or, for
// names starting with ACIK, in the extra texts query.
const BagliAlan kAlanlar[] = {
    {"FATIRS_NO", "Numara", ""},       {"TARIH", "Tarih", "T"},
    {"CARI_KODU", "Cari Kod", ""},     {"CARI_ISIM", "Cari İsim", ""},
    {"KOD1", "Özel Kod1", ""},         {"KOD2", "Özel Kod2", ""},
    {"ACIKLAMA", "Açıklama", ""},      {"KAYITTARIHI", "K Tarihi", "T"},
    {"KOSULKODU", "Koşul Kodu", ""},   {"TIPI", "Tipi", ""},
    {"ODEMEGUNU", "Vade Gün", ",0.;-,0."}, {"ODEMETARIHI", "Vade Tarih", "T"},
    {"EXPREFNO", "Exp.Ref.No", ""},    {"BRUTTUTAR", "Brüt Toplam", ",0.00;-,0.00"},
    {"SAT_ISKT", "İsk. %", ",0.00;-,0.00"},
    {"GEN_ISK1O", "Genel İsk 1 %", ",0.00;-,0.00"}, {"GEN_ISK1T", "Genel İsk 1", ",0.00;-,0.00"},
    {"GEN_ISK2O", "Genel İsk 2 %", ",0.00;-,0.00"}, {"GEN_ISK2T", "Genel İsk 2", ",0.00;-,0.00"},
    {"GEN_ISK3O", "Genel İsk 3 %", ",0.00;-,0.00"}, {"GEN_ISK3T", "Genel İsk 3", ",0.00;-,0.00"},
    {"FAT_ALTM1", "Alt Maliyet 1", ",0.00;-,0.00"}, {"FAT_ALTM2", "Alt Maliyet 2", ",0.00;-,0.00"},
    {"GENELTOPLAM", "Genel Toplam", ",0.00;-,0.00"}, {"KDV", "Toplam KDV", ",0.00;-,0.00"},
    {"ACIK1", "Koli Adedi", ""},       {"ACIK2", "Kargo", ""},
    {"ACIK4", "Bakiye Takip", ""},     {"ACIK3", "İstenen Sevk", ""},
};

QString alanBicimle(const QVariant& v, const char* bicim) {
    if (v.isNull()) return QString();
    const QString b = QLatin1String(bicim);
    if (b.isEmpty()) return v.toString();
    if (b == QLatin1String("T")) return tarihBicimle(v);
    return sayiBicimle(v.toDouble(), b);
}

}  // namespace

TFrmFaturaDetay::TFrmFaturaDetay(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmFaturaDetay"));
    setWindowTitle(QStringLiteral("Fatura Detay"));
    resize(1000, 640);

    auto* ust = new QGroupBox(this);
    auto* g = new QGridLayout(ust);
    int i = 0;
    for (const BagliAlan& a : kAlanlar) {
        // Each entry takes two grid columns, caption then box. Entry 5 (KOD2), for example, lands
        // in row 5 / 4 = 1 at column (5 % 4) * 2 = 2, with its box in column 3.
        const int satir = i / 4, sutun = (i % 4) * 2;
        g->addWidget(new QLabel(QString::fromUtf8(a.baslik), ust), satir, sutun);
        g->addWidget(kutu(QLatin1String(a.alan)), satir, sutun + 1);
        ++i;
    }
    chkKdvDahil = new QCheckBox(QStringLiteral("KDV Dahil"), ust);
    chkKdvDahil->setObjectName(QStringLiteral("chkKdvDahil"));
    chkKdvDahil->setEnabled(false);
    // After the loop i equals the number of entries, so the check box takes the next free place.
    // With 29 entries that is row 7, column 2, and it spans the two columns a caption and box
    // would use.
    g->addWidget(chkKdvDahil, i / 4, (i % 4) * 2, 1, 2);

    grdFaturaDetay = new ui::Grid(QStringLiteral("grdFaturaDetayView"), this);
    ui::SutunEkle(*grdFaturaDetay, QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 110);
    ui::SutunEkle(*grdFaturaDetay, QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 220);
    ui::SutunEkle(*grdFaturaDetay, QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 110);
    const struct { const char* baslik; const char* alan; } paralar[] = {
        {"Miktar", "STHAR_GCMIK"}, {"Brüt Fiyat", "STHAR_BF"},   {"Net Fiyat", "STHAR_NF"},
        {"1.İsk.", "ISK1"},         {"2.İsk.", "STHAR_SATISK2"}, {"3.İsk.", "STRA_SATISK3"},
        {"İsk 4", "STRA_SATISK4"},  {"İsk 5", "STRA_SATISK5"},   {"İsk 6", "STRA_SATISK6"},
        {"Net Tutar", "NETTUTAR"},
    };
    for (const auto& p : paralar)
        ui::ParaSutunEkle(*grdFaturaDetay, QString::fromUtf8(p.baslik), QLatin1String(p.alan), 80, kTutar);

    auto* kopyala = new QAction(QStringLiteral("Kopyala"), grdFaturaDetay->view());
    kopyala->setObjectName(QStringLiteral("Kopyala1"));
    connect(kopyala, &QAction::triggered, this, [this] {
        const QModelIndex idx = grdFaturaDetay->view()->currentIndex();
        // Without a current cell the clipboard keeps what it held. The copied text is the one
        // displayed, formatting included, not the raw value.
        if (idx.isValid()) QApplication::clipboard()->setText(idx.data(Qt::DisplayRole).toString());
    });
    auto* excel = new QAction(QStringLiteral("Excel'e Aktar"), grdFaturaDetay->view());
    excel->setObjectName(QStringLiteral("ExceleAktar1"));
    connect(excel, &QAction::triggered, this, [this] { ui::SaveToExcel(*grdFaturaDetay, this); });
    grdFaturaDetay->view()->addAction(kopyala);
    grdFaturaDetay->view()->addAction(excel);
    // With this policy Qt builds the context menu from the actions added to the view, so a further
    // action only needs addAction() to appear there.
    grdFaturaDetay->view()->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Makes the right-aligned value labels of the bottom row. The name given becomes the object
    // name, by which a label can be found from outside.
    auto panel = [this](const char* ad) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(ad));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        return l;
    };
    pnlGenelToplam = panel("pnlGenelToplam");
    pnlToplamTutar = panel("pnlToplamTutar");
    pnlToplamMiktar = panel("pnlToplamMiktar");
    numAraToplam = new QLineEdit(this);
    numAraToplam->setObjectName(QStringLiteral("numAraToplam"));
    numAraToplam->setReadOnly(true);
    numAraToplam->setAlignment(Qt::AlignRight);
    numAraToplam->setText(QStringLiteral("0,00"));

    btnEBelge = new QPushButton(QStringLiteral("E-Belge Getir"), this);
    btnEBelge->setObjectName(QStringLiteral("btnEBelge"));
    // Stays hidden until FormShow() has a header whose EBELGEMI is above 0. If no header is found,
    // it is never shown.
    btnEBelge->setVisible(false);
    btnBasim = new QPushButton(QStringLiteral("Basım Yap"), this);
    btnBasim->setObjectName(QStringLiteral("btnBasim"));
    connect(btnEBelge, &QPushButton::clicked, this, &TFrmFaturaDetay::btnEBelgeClick);
    connect(btnBasim, &QPushButton::clicked, this, &TFrmFaturaDetay::btnBasimClick);

    auto* alt = new QHBoxLayout;
    alt->addWidget(btnEBelge);
    alt->addWidget(btnBasim);
    alt->addStretch();
    alt->addWidget(new QLabel(QStringLiteral("Top.Mik."), this));
    alt->addWidget(pnlToplamMiktar);
    alt->addWidget(new QLabel(QStringLiteral("Toplam Tutar"), this));
    alt->addWidget(pnlToplamTutar);
    alt->addWidget(new QLabel(QStringLiteral("Ara Toplam"), this));
    alt->addWidget(numAraToplam);
    alt->addWidget(new QLabel(QStringLiteral("Genel Toplam"), this));
    alt->addWidget(pnlGenelToplam);

    auto* l = new QVBoxLayout(this);
    l->addWidget(ust);
    l->addWidget(grdFaturaDetay, 1);
    l->addLayout(alt);
}

// Creates the box and registers it in kutular_ under its field name, which is how baslikDoldur(),
// setCariIsim() and alanMetni() find it later. The dialog is only the first parent: adding the box
// to the group's layout moves it under the group, which then owns it.
QLineEdit* TFrmFaturaDetay::kutu(const QString& alan) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("edt") + alan);
    e->setReadOnly(true);
    kutular_.insert(alan, e);
    return e;
}

// The name comes from the caller, not from the header record. baslikDoldur() skips this box, so
// the text stays whether it is set before or after FormShow().
void TFrmFaturaDetay::setCariIsim(const QString& isim) {
    if (QLineEdit* e = kutular_.value(QStringLiteral("CARI_ISIM"))) {
        e->setText(isim);
        e->setCursorPosition(0);  // a long name shows its beginning
    }
}

// An unknown field name gives the same empty text as an empty box, so a caller cannot tell the two
// apart.
QString TFrmFaturaDetay::alanMetni(const QString& alan) const {
    const QLineEdit* e = kutular_.value(alan);
    return e ? e->text() : QString();
}

void TFrmFaturaDetay::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Hiding and showing the dialog again must not repeat the queries. FormShow() sets the flag
    // itself, so calling it directly before the first show also counts as the one run.
    if (!gosterildi_) FormShow();
}

// accept(), reject() and closing the window all end here, which makes it the one place to let go
// of the lines. faturaRaporu() takes its rows from the grid, so a report made after this point
// would have none.
void TFrmFaturaDetay::done(int r) {
    grdFaturaDetay->setVeri(db::DataSet());  // the lines query is closed with the dialog
    QDialog::done(r);
}

// The order of the queries matters: the header comes first because its FTIRSIP and SUBE_KODU are
// parameters of the other two. baslikDoldur() comes last because it needs both baslik_ and ek_.
void TFrmFaturaDetay::FormShow() {
    gosterildi_ = true;
    if (MainContext* ctx = mainContext(); ctx && ctx->anaPencere()) setPalette(ctx->anaPencere()->palette());
    db::Connection& c = DataListeModul().dbSirket;
    const db::Dialect& d = c.dialect();

    db::Query qryFatura(c);
    qryFatura.setSql(
        QStringLiteral("SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,") +
        d.function(QStringLiteral("af_EBelge")) + QStringLiteral("(FATIRS_NO,TB_CARISABIT.CARI_KOD) as EBELGEMI,\n") +
        QStringLiteral("TB_CARISABIT.ILCE,") + d.owner(QStringLiteral("TBLFATUIRS")) + QStringLiteral(".GENELTOPLAM - ") +
        d.owner(QStringLiteral("TBLFATUIRS")) + QStringLiteral(".KDV AS ARATOPLAM,TBLFATUIRS.* FROM TBLFATUIRS,TB_CARISABIT \n") +
        QStringLiteral("WHERE TB_CARISABIT.CARI_KOD =  TBLFATUIRS.CARI_KODU\n"
                       "AND FATIRS_NO=:NO AND CARI_KODU=:KOD\n"
                       "AND TARIH =:TARIH"));
    // Number, customer and date must all match. The number alone is not enough, since different
    // customers can have documents with the same number.
    qryFatura.setParam(QStringLiteral("NO"), FaturaNo);
    qryFatura.setParam(QStringLiteral("KOD"), CariKodu);
    qryFatura.setParam(QStringLiteral("TARIH"), fTarih);
    qryFatura.open();
    baslik_ = qryFatura.takeDataSet();
    // With no such invoice the boxes and totals keep their initial state and the grid gets no
    // lines. The empty baslik_ is what the button handlers test later.
    if (baslik_.isEmpty()) {
        grdFaturaDetay->view()->setFocus();
        return;
    }
    const auto h = [this](const char* alan) { return baslik_.value(0, QLatin1String(alan)); };
    pnlGenelToplam->setText(sayiBicimle(h("GENELTOPLAM").toDouble(), kTutar));
    pnlToplamTutar->setText(sayiBicimle(h("BRUTTUTAR").toDouble(), kTutar));
    pnlToplamMiktar->setText(sayiBicimle(h("FATKALEM_ADEDI").toDouble(), QStringLiteral(",0.;-,0.")));
    // Worked out here from the total less the tax, for example 120 - 20 = 100. It equals the
    // ARATOPLAM column of the header query, which the printed form uses.
    numAraToplam->setText(sayiBicimle(h("GENELTOPLAM").toDouble() - h("KDV").toDouble(), kTutar));

    const QString ftirsip = h("FTIRSIP").toString();
    // Both codes are cleared first, so an FTIRSIP outside 1 to 4 leaves them empty. Odd types get
    // "C" and even ones "G", while 1 and 2 get "F" and 3 and 4 get "I". Type 3, for example, gives
    // "C" and "I". The lines query filters on the pair together with FTIRSIP itself.
    gcKod_.clear();
    bgTip_.clear();
    if (ftirsip == QLatin1String("1")) { gcKod_ = QStringLiteral("C"); bgTip_ = QStringLiteral("F"); }
    else if (ftirsip == QLatin1String("2")) { gcKod_ = QStringLiteral("G"); bgTip_ = QStringLiteral("F"); }
    else if (ftirsip == QLatin1String("3")) { gcKod_ = QStringLiteral("C"); bgTip_ = QStringLiteral("I"); }
    else if (ftirsip == QLatin1String("4")) { gcKod_ = QStringLiteral("G"); bgTip_ = QStringLiteral("I"); }

    db::Query qryFaturaSatir(c);
    qryFaturaSatir.setSql(
        QStringLiteral("SELECT  TBLSTHAR.STOK_KODU,STOK_ADI,URETICI_KODU,STHAR_GCMIK,STHAR_BF,STHAR_NF,STHAR_SATISK,STHAR_SATISK2,\n"
                       "    STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,\n"
                       "STHAR_GCMIK*STHAR_BF AS BRUT_TUTAR,\n"
                       "STHAR_GCMIK*STHAR_NF AS NETTUTAR\n"
                       "\n"
                       "        FROM VW_LISTE,") + d.tableNoLock(QStringLiteral("TBLSTHAR")) +
        QStringLiteral(" \n"
                       "WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP\n"
                       "AND TBLSTHAR.STHAR_GCKOD = :GCKOD\n"
                       "AND TBLSTHAR.STHAR_BGTIP = :BGTIP\n"
                       "AND TBLSTHAR.FISNO = :FATIRS_NO\n"
                       "AND TBLSTHAR.SUBE_KODU = :SUBEKODU\n"
                       "AND TBLSTHAR.STHAR_ACIKLAMA=:CARIKOD\n"
                       "AND VW_LISTE.STOK_KODU = TBLSTHAR.STOK_KODU\n"
                       "ORDER BY TBLSTHAR.SIRA "));
    qryFaturaSatir.setParam(QStringLiteral("FTIRSIP"), ftirsip);
    qryFaturaSatir.setParam(QStringLiteral("GCKOD"), gcKod_);
    qryFaturaSatir.setParam(QStringLiteral("BGTIP"), bgTip_);
    qryFaturaSatir.setParam(QStringLiteral("FATIRS_NO"), FaturaNo);
    // The branch is taken from the header just read, not from the session, so the lines belong to
    // the same branch as the invoice.
    qryFaturaSatir.setParam(QStringLiteral("SUBEKODU"), h("SUBE_KODU").toInt());
    qryFaturaSatir.setParam(QStringLiteral("CARIKOD"), CariKodu);
    qryFaturaSatir.open();
    // The calculated field ISK1: discount 1 is kept as rate / 100000.
    db::DataSet ham = qryFaturaSatir.takeDataSet();
    QStringList alanlar = ham.fieldNames();
    // The new name goes at the end of the field list and the new value at the end of every row
    // below. The two must stay in step, since a value is matched to its field by position.
    alanlar << QStringLiteral("ISK1");
    QList<QVariantList> satirlar;
    const int isk = ham.fieldIndex(QStringLiteral("STHAR_SATISK"));
    for (int r = 0; r < ham.recordCount(); ++r) {
        QVariantList v = ham.row(r);
        // A stored 0.0001 becomes 0.0001 * 100000 = 10 in the "1.İsk." column. The other discounts
        // are shown as stored.
        v << QVariant(ham.value(r, isk).toDouble() * 100000.0);
        satirlar << v;
    }
    // The whole set goes to the grid, including fields without a column such as BRUT_TUTAR.
    // faturaRaporu() reads that one back from here, so dropping it from the query would break the
    // printed amounts.
    grdFaturaDetay->setVeri(db::DataSet(alanlar, satirlar));

    btnEBelge->setVisible(h("EBELGEMI").toInt() > 0);

    db::Query qryFaturaEk(c);
    qryFaturaEk.setSql(QStringLiteral("SELECT  ACIK1,ACIK2,ACIK3,ACIK4  FROM TBLFATUEK\n"
                                      "WHERE\n"
                                      "  SUBE_KODU=:SUBE_KODU AND\n"
                                      "  FKOD=:FKOD AND\n"
                                      "  FATIRSNO=:FATIRSNO AND\n"
                                      "  CKOD=:CKOD"));
    qryFaturaEk.setParam(QStringLiteral("SUBE_KODU"), h("SUBE_KODU"));
    qryFaturaEk.setParam(QStringLiteral("FKOD"), ftirsip);
    qryFaturaEk.setParam(QStringLiteral("FATIRSNO"), FaturaNo);
    qryFaturaEk.setParam(QStringLiteral("CKOD"), CariKodu);
    qryFaturaEk.open();
    // May well be empty when the invoice has no extra texts; baslikDoldur() then clears the ACIK1
    // to ACIK4 boxes.
    ek_ = qryFaturaEk.takeDataSet();
    baslikDoldur();
    grdFaturaDetay->view()->setFocus();
}

// Fills the boxes from the first record of baslik_ or ek_ and clears a box whose record or column
// is absent, so no earlier text remains. CARI_ISIM and EXPREFNO are left untouched.
void TFrmFaturaDetay::baslikDoldur() {
    for (const BagliAlan& a : kAlanlar) {
        const QString alan = QLatin1String(a.alan);
        QLineEdit* e = kutular_.value(alan);
        if (!e || alan == QLatin1String("CARI_ISIM") || alan == QLatin1String("EXPREFNO")) continue;
        // ACIK1 to ACIK4 come from the extra texts and everything else from the header. ACIKLAMA
        // begins with the same four letters but is a header field, hence the exception.
        const db::DataSet& kaynak = alan.startsWith(QLatin1String("ACIK")) && alan != QLatin1String("ACIKLAMA") ? ek_ : baslik_;
        if (kaynak.isEmpty() || !kaynak.hasField(alan)) {
            e->clear();
            continue;
        }
        const QVariant v = kaynak.value(0, alan);
        e->setText(alan == QLatin1String("TIPI") ? tipiMetni(v.toInt()) : alanBicimle(v, a.bicim));
        // setText() leaves the cursor at the end, which would scroll a long text and hide its
        // beginning.
        e->setCursorPosition(0);
    }
    chkKdvDahil->setChecked(!baslik_.isEmpty() && baslik_.value(0, QStringLiteral("KDV_DAHILMI")).toInt() != 0);
}

void TFrmFaturaDetay::btnEBelgeClick() {
    // Only type "1" documents are looked up, even if the button is visible for another type.
    if (baslik_.isEmpty() || baslik_.value(0, QStringLiteral("FTIRSIP")).toString() != QLatin1String("1")) return;
    // The customer goes with the number: another customer's document of the
    // same number must not open.
    db::Query q(DataListeModul().dbSirket, QStringLiteral("EXEC ap_eBelgeBilgi :BELGENO,:CARIKOD"));
    q.setParam(QStringLiteral("BELGENO"), alanMetni(QStringLiteral("FATIRS_NO")));
    q.setParam(QStringLiteral("CARIKOD"), CariKodu);
    q.open();
    // No record means there is no document to open, so the browser is not started.
    if (q.isEmpty()) return;
    const TProperties& p = Properties();
    tarayici::sistemdeAc(finans::eBelgeAdresi(p.kurulum().eBelgeAdresi, p.MusteriID, q.field(QStringLiteral("UUID")).asString(),
                                         q.field(QStringLiteral("TIP")).asString()));
}

// Builds the form from memory alone: title block from baslik_, rows from the grid's data, closing
// block from the header totals. An empty header gives an empty Rapor.
finans::Rapor TFrmFaturaDetay::faturaRaporu() const {
    using finans::Rapor;
    Rapor r;
    if (baslik_.isEmpty()) return r;
    const auto h = [this](const char* alan) { return baslik_.value(0, QLatin1String(alan)); };
    // The result is already escaped, so it can go straight into the HTML. Passing it through
    // kacis() again would escape it twice.
    const auto para = [&](const char* alan) { return Rapor::kacis(sayiBicimle(h(alan).toDouble(), kTutar)); };
    // All seven values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls a "%2" inside a customer's name would be taken for a marker.
    r.baslikHtml = QStringLiteral("<table width=\"100%\"><tr><td><b>%1</b><br>%2<br>%3 / %4<br>%5</td>"
                                  "<td align=\"right\">Fatura No : %6<br>Tarih : %7</td></tr></table><br>")
                       .arg(Rapor::kacis(h("CARI_ISIM").toString()), Rapor::kacis(h("ADRES1").toString()),
                            Rapor::kacis(h("ILCE").toString()), Rapor::kacis(h("IL").toString()),
                            Rapor::kacis(h("CARI_KOD").toString()), Rapor::kacis(h("FATIRS_NO").toString()),
                            Rapor::kacis(tarihBicimle(h("TARIH"))));
    // Number columns are as wide as their widest text, so the shares matter for the two text
    // columns: 3 and 6 give the stock code a third of the remaining room and the stock name two
    // thirds.
    r.sutunlar = {{QStringLiteral("Stok Kodu"), 3}, {QStringLiteral("Miktar"), 2, true},
                  {QStringLiteral("Stok Adı"), 6},  {QStringLiteral("İsk1"), 2, true},
                  {QStringLiteral("İsk2"), 2, true}, {QStringLiteral("İsk3"), 2, true},
                  {QStringLiteral("İsk4"), 2, true}, {QStringLiteral("Fiyat"), 3, true},
                  {QStringLiteral("Tutar"), 3, true}};
    const db::DataSet& s = grdFaturaDetay->veri();
    for (int i = 0; i < s.recordCount(); ++i) {
        const auto v = [&](const char* alan) { return s.value(i, QLatin1String(alan)); };
        const auto p = [&](const char* alan) { return sayiBicimle(v(alan).toDouble(), kTutar); };
        // The nine values must follow the order of the columns above. The last one is BRUT_TUTAR,
        // quantity times gross price, so the row amounts are before discounts: 3 pieces at 10
        // print 30,00.
        r.satirlar << QStringList{v("STOK_KODU").toString(), sayiGenel(v("STHAR_GCMIK").toDouble()),
                                  v("STOK_ADI").toString(), p("ISK1"), p("STHAR_SATISK2"), p("STRA_SATISK3"),
                                  p("STRA_SATISK4"), p("STHAR_BF"), p("BRUT_TUTAR")};
    }
    QString t = QStringLiteral("<br><table align=\"right\" cellpadding=\"2\">");
    // Escapes only the label. Rate and amount must arrive ready for HTML, as para() delivers them;
    // an empty rate leaves the middle cell blank so the amounts stay aligned.
    const auto satir = [&t](const QString& etiket, const QString& oran, const QString& tutar) {
        t += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td></tr>")
                 .arg(Rapor::kacis(etiket), oran, tutar);
    };
    satir(QStringLiteral("BRÜT TOPLAM"), QString(), para("BRUTTUTAR"));
    satir(QStringLiteral("SATIR İSKONTO"), QString(), para("SAT_ISKT"));
    satir(QStringLiteral("İSKONTO"), para("GEN_ISK1O"), para("GEN_ISK1T"));
    satir(QStringLiteral("İSKONTO"), para("GEN_ISK2O"), para("GEN_ISK2T"));
    satir(QStringLiteral("İSKONTO"), para("GEN_ISK3O"), para("GEN_ISK3T"));
    satir(QStringLiteral("ARA TOPLAM"), QString(), para("ARATOPLAM"));
    satir(QStringLiteral("K.D.V. "), QString(), para("KDV"));
    satir(QStringLiteral("GENEL TOPLAM"), QString(), para("GENELTOPLAM"));
    // The amount in words is made from GENELTOPLAM, the same value as the last row of the totals,
    // so the two agree.
    t += QStringLiteral("</table><br clear=\"all\"><p>%1</p>")
             .arg(Rapor::kacis(QStringLiteral("YALNIZ : ") + YaziyaCevir(0, h("GENELTOPLAM").toDouble())));
    r.kapanisHtml = t;
    r.formKodu = QStringLiteral("P09-FROI");
    return r;
}

void TFrmFaturaDetay::btnBasimClick() {
    if (baslik_.isEmpty()) return;
    // Goes through the replaceable presenter, so the form opens in the print preview unless
    // another one has been installed.
    finans::raporGoster(faturaRaporu(), QStringLiteral("Fatura"));
}

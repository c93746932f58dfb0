/*
 * Finds products by text, brand and group id, and puts the selected ones into an equivalence group
 * or takes them out of it. MuadilAra runs ap_HizliStok and hands the result to the grid, which
 * then holds the data the other methods read. The two change buttons collect product codes through
 * seciliStoklar, pass them to the muadil functions behind a shared confirm, run and report step,
 * and search again once the change succeeded. FormShow must run first, as it creates the columns
 * and the brand list.
 */
#include "catalogue/muadil/TfrmStokMuadil.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "catalogue/muadil/MuadilIslemleri.h"
#include "core/db/Query.h"
#include "core/ui/DialogService.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/util/Metin.h"

namespace {

// Upper-case as typed (the edit boxes' character case).
void buyukHarf(QLineEdit* e) {
    // textEdited fires for the user's typing but not for setText, so replacing the text here
    // doesn't call this handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString u = TurkceBuyukHarf(t);
        if (u != t) {
            // setText moves the cursor to the end. Without putting it back, a letter typed in the
            // middle of a word would send the next one to the end.
            const int p = e->cursorPosition();
            e->setText(u);
            e->setCursorPosition(p);
        }
    });
}

// Asks, runs the change on the chosen products and reports; true when done.
bool seciliStoklaraUygula(const QStringList& kodlar, const QString& soru, const std::function<QString()>& islem,
                          const QString& bitti) {
    // An empty selection ends quietly, before the question is asked. The false returned here, on a
    // refusal and on an error tells the caller not to search again.
    if (kodlar.isEmpty()) return false;
    if (!OnaySor(soru)) return false;
    // The change reports by text: an empty string means it went through, and anything else is the
    // message to show.
    const QString hata = islem();
    if (!hata.isEmpty()) {
        MesajGoster(hata, 1);
        return false;
    }
    MesajGoster(bitti, 0);
    return true;
}

}  // namespace

TfrmStokMuadil::TfrmStokMuadil(db::Connection& c, QWidget* parent) : QDialog(parent), c_(c) {
    setObjectName(QStringLiteral("frmStokMuadil"));
    setWindowTitle(QStringLiteral("Muadil Stok Tanımlama"));
    resize(1200, 600);
    auto* l = new QVBoxLayout(this);
    auto* kriter = new QHBoxLayout;
    const auto etiket = [&](const QString& t) { kriter->addWidget(new QLabel(t, this)); };
    etiket(QStringLiteral("Hızlı Arama"));
    edtHizli2 = new QLineEdit(this);
    edtHizli2->setObjectName(QStringLiteral("edtHizli2"));
    buyukHarf(edtHizli2);
    kriter->addWidget(edtHizli2, 2);
    etiket(QStringLiteral("Marka"));
    cmbMarka = new QComboBox(this);
    cmbMarka->setObjectName(QStringLiteral("cmbMarka"));
    kriter->addWidget(cmbMarka, 1);
    etiket(QStringLiteral("Muadil id"));
    edtMuadil = new QLineEdit(this);
    edtMuadil->setObjectName(QStringLiteral("edtMuadil"));
    buyukHarf(edtMuadil);
    kriter->addWidget(edtMuadil);
    btnBul = new QPushButton(QStringLiteral("Bul"), this);
    btnBul->setObjectName(QStringLiteral("btnBul"));
    // Enter in one of the criteria boxes starts the search. The other buttons switch auto-default
    // off so that they can't take Enter over when focused.
    btnBul->setDefault(true);
    kriter->addWidget(btnBul);
    l->addLayout(kriter);

    grdMuadil = new ui::Grid(QStringLiteral("grdMuadilView"), this);
    // Several rows must be selectable at once, because both change buttons work on the whole
    // selection.
    grdMuadil->setCokluSecim(true);
    grdMuadil->setSiralanabilir(true);
    l->addWidget(grdMuadil, 1);

    auto* alt = new QHBoxLayout;
    btnMuadilYap = new QPushButton(QStringLiteral("Seçilenleri Muadil yap"), this);
    btnMuadilYap->setObjectName(QStringLiteral("btnMuadilYap"));
    btnMuadilCikar = new QPushButton(QStringLiteral("Seçilenleri Muadilden Çıkar"), this);
    btnMuadilCikar->setObjectName(QStringLiteral("btnMuadilCikar"));
    btnExcel = new QPushButton(QStringLiteral("Excel'e Aktar"), this);
    btnExcel->setObjectName(QStringLiteral("btnExcel"));
    for (QPushButton* b : {btnMuadilYap, btnMuadilCikar, btnExcel}) {
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    alt->addStretch();
    l->addLayout(alt);

    connect(btnBul, &QPushButton::clicked, this, &TfrmStokMuadil::MuadilAra);
    connect(btnMuadilYap, &QPushButton::clicked, this, &TfrmStokMuadil::btnMuadilYapClick);
    connect(btnMuadilCikar, &QPushButton::clicked, this, &TfrmStokMuadil::btnMuadilCikarClick);
    connect(btnExcel, &QPushButton::clicked, this, &TfrmStokMuadil::btnExcelClick);
}

// The order matters: the columns must exist before data is shown, and loading the brands resets
// the brand choice that MuadilAra reads.
void TfrmStokMuadil::FormShow() {
    KolonlariOlustur();
    MarkalariYukle();
    MuadilAra();
}

void TfrmStokMuadil::KolonlariOlustur() {
    // Clearing first lets the form be shown again without doubling the columns.
    grdMuadil->sutunlariTemizle();
    using ui::GridSutun;
    // Created as a text column on IMG and then switched to the flag type, so the field's code is
    // drawn as a picture.
    GridSutun img = GridSutun::metin(QStringLiteral("grdMuadilViewIMG"), QStringLiteral("Resim"), QStringLiteral("IMG"), 40);
    img.tur = ui::SutunTuru::BayrakResmi;
    grdMuadil->sutunEkle(img);
    // The column name is the view's name followed by the field, for example
    // grdMuadilViewSTOK_KODU.
    const auto m = [this](const QString& alan, const QString& baslik, int w) {
        grdMuadil->sutunEkle(GridSutun::metin(QStringLiteral("grdMuadilView") + alan, baslik, alan, w));
    };
    m(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 120);
    m(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 400);
    m(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 80);
    grdMuadil->sutunEkle(GridSutun::sayi(QStringLiteral("grdMuadilViewSTOK_BAKIYE"), QStringLiteral("Stok Bakiye"),
                                         QStringLiteral("STOK_BAKIYE"), QStringLiteral(",0"), 80));
    grdMuadil->sutunEkle(GridSutun::sayi(QStringLiteral("grdMuadilViewSATIS1"), QStringLiteral("Satış Fiyat1"),
                                         QStringLiteral("SATIS1"), QStringLiteral(",0.00"), 100));
    m(QStringLiteral("MUADIL_KOD"), QStringLiteral("Muadil ID"), 80);
    m(QStringLiteral("MARKA"), QStringLiteral("Marka"), 80);
    m(QStringLiteral("GRUP_KODU"), QStringLiteral("Grup Kodu"), 60);
    // The numbered fields follow a pattern: i = 3 gives field KOD_3 with heading "Kod 3" here, and
    // KULL3S with "Kull3s" in the next loop.
    for (int i = 1; i <= 5; ++i) m(QStringLiteral("KOD_%1").arg(i), QStringLiteral("Kod %1").arg(i), 60);
    for (int i = 1; i <= 8; ++i) m(QStringLiteral("KULL%1S").arg(i), QStringLiteral("Kull%1s").arg(i), 60);
    grdMuadil->view()->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void TfrmStokMuadil::MarkalariYukle() {
    cmbMarka->clear();
    // The blank entry at index 0 lets the user go back to no brand after choosing one.
    cmbMarka->addItem(QString());
    db::Query q(c_, QStringLiteral("EXEC ap_Marka"));
    q.open();
    for (q.first(); !q.eof(); q.next()) cmbMarka->addItem(q.value(QStringLiteral("MARKA")).toString());
    // Adding items to an empty combo box selects the first, so the choice is cleared explicitly.
    // MuadilAra treats -1 and 0 alike.
    cmbMarka->setCurrentIndex(-1);
}

void TfrmStokMuadil::MuadilAra() {
    db::Query q(c_, QStringLiteral("EXEC ap_HizliStok :METIN,:MARKA,:MUADILID"));
    // The length is checked on the text before TurkceKarakterCevir. When it is too long the query
    // is not opened, and the grid keeps its previous list.
    const QString metin = AramaMetni(edtHizli2->text());
    if (metin.size() > kEnUzunAramaKriteri) {
        MesajGoster(AramaKriteriUzunMesaji(), 1);
        return;
    }
    q.setParam(QStringLiteral("METIN"), TurkceKarakterCevir(metin));
    // Real brands start at index 1; -1 (nothing chosen) and 0 (the blank entry) both send an empty
    // brand.
    q.setParam(QStringLiteral("MARKA"), cmbMarka->currentIndex() > 0 ? cmbMarka->currentText() : QString());
    q.setParam(QStringLiteral("MUADILID"), edtMuadil->text());
    q.open();
    grdMuadil->setVeri(q.takeDataSet());
}

QStringList TfrmStokMuadil::seciliStoklar() const {
    QStringList kodlar;
    // The row numbers index the grid's data set, so each code is read from the record and not from
    // a displayed cell. No selection gives an empty list.
    for (int r : grdMuadil->seciliVeriSatirlari())
        kodlar << grdMuadil->veri().value(r, QStringLiteral("STOK_KODU")).toString();
    return kodlar;
}

void TfrmStokMuadil::btnMuadilYapClick() {
    // The codes are taken once, before the question, so the change applies to the products that
    // were selected at the click. The lambda may hold them by reference because it runs within
    // this call.
    const QStringList kodlar = seciliStoklar();
    if (seciliStoklaraUygula(kodlar, QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz"),
                             [&] { return muadil::muadilYap(c_, kodlar); },
                             QStringLiteral("Seçilen stoklar muadil yapıldı..")))
        MuadilAra();
}

void TfrmStokMuadil::btnMuadilCikarClick() {
    const QStringList kodlar = seciliStoklar();
    // The new search after a success replaces the grid's data, so the MUADIL_KOD column shows the
    // state after the removal.
    if (seciliStoklaraUygula(kodlar, QStringLiteral("Seçili stoklar muadillikten çıkarılacak eminmisiniz"),
                             [&] { return muadil::muadildenCikar(c_, kodlar); },
                             QStringLiteral("Seçilen stoklar muadillikten çıkarıldı..")))
        MuadilAra();
}

// Works on the grid as it stands. Criteria changed since the last search have no effect until
// "Bul" is clicked.
void TfrmStokMuadil::btnExcelClick() { ui::SaveToExcel(*grdMuadil, this); }

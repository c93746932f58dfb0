/*
 * Builds the finance page of the selected customer and loads its sub-pages. Queries take the
 * customer code from ProgramUser() when they run, so a grid keeps the previous customer's rows
 * until its handler runs again. Statement, cheques and points load from buttons, while BA/BS, bank
 * accounts and ageing load when altSayfaDegisti sees their tab in front. gecis_ silences that
 * dispatcher while code switches pages, and the "tag" property of the statement tab remembers an
 * accepted password.
 */
#include "finance/TtabFinans.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/HataYakala.h"
#include "core/main/SayfaAdlari.h"
#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredProc.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/ui/Isleyici.h"
#include "core/ui/GridYardimci.h"
#include "core/ui/Preloader.h"
#include "core/util/SayiBicimi.h"
#include "core/tarayici/SistemTarayici.h"
#include "finance/Adresler.h"
#include "finance/CariRapor.h"
#include "finance/FinansSayfalari.h"
#include "finance/TFrmFaturaDetay.h"
#include "finance/BankaHesaplari.h"
#include "finance/TtabBABSFull.h"
#include "finance/TfrmMusteriBilgi.h"
#include "finance/TfrmNetsisSifre.h"
#include "finance/TFrmVade.h"
#include "finance/YaslandirmaIslemleri.h"
#include "finance/YaslandirmaRaporu.h"
#include "finance/YaslandirmaSayfasi.h"

namespace {

// Two sections parted by a semicolon: the second one formats negative amounts, with a leading
// minus.
const QString kTutar = QStringLiteral(",0.00;-,0.00");

QLineEdit* tutarKutusu(const char* ad, QWidget* parent) {
    auto* e = new QLineEdit(QStringLiteral("0,00"), parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(160);
    return e;
}

// The layout made here belongs to the page and isn't returned. grid() and the constructor reach it
// through layout(), so a sub-page made without this helper needs a layout of its own first.
QWidget* sayfa(QTabWidget* tabs, const char* ad, const QString& baslik) {
    auto* w = new QWidget(tabs);
    w->setObjectName(QLatin1String(ad));
    new QVBoxLayout(w);
    tabs->addTab(w, baslik);
    return w;
}

// The parent must already have a layout, because parent->layout() is used without a check.
ui::Grid* grid(const char* viewAdi, QWidget* parent) {
    auto* g = new ui::Grid(QLatin1String(viewAdi), parent);
    parent->layout()->addWidget(g);
    return g;
}

// Names the column after the view and the field, for example grdEvrakViewVADETARIH, and returns
// the index that sutunEkle gives it.
int tarihSutunu(ui::Grid& g, const QString& baslik, const QString& alan, int genislik = 90) {
    ui::GridSutun s = ui::GridSutun::metin(g.viewAdi() + alan, baslik, alan, genislik);
    s.tur = ui::SutunTuru::Tarih;
    s.bicim = QStringLiteral("dd.MM.yyyy");
    return g.sutunEkle(s);
}

// Runs a statement on the company database and returns its rows. Pass cariVar as false when the
// text has no :CARIKOD, as with ap_BankaBilgileri, so that no unknown parameter is set. Exceptions
// go on to the caller, whose grid then keeps its old rows.
db::DataSet calistir(const QString& sql, const QString& cariKod, bool cariVar = true) {
    db::Query q(DataListeModul().dbSirket, sql);
    if (cariVar) q.setParam(QStringLiteral("CARIKOD"), cariKod);
    q.open();
    return q.takeDataSet();
}

}  // namespace

// ctx may be null: ctx_ is tested before each use, and the page then works without switching the
// main window.
TtabFinans::TtabFinans(MainContext* ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("tabFinans"));
    auto* l = new QVBoxLayout(this);
    pgcFinans = new QTabWidget(this);
    pgcFinans->setObjectName(QStringLiteral("pgcFinans"));
    l->addWidget(pgcFinans);

    // ---- statement
    tabCariHareket = sayfa(pgcFinans, "tabCariHareket", QStringLiteral("Cari Hareket"));
    auto* ust = new QHBoxLayout;
    btnCariHesap = new QPushButton(QStringLiteral("Cari Hesap Getir"), tabCariHareket);
    btnCariHesap->setObjectName(QStringLiteral("btnCariHesap"));
    btnCariPrint = new QPushButton(QStringLiteral("Cari Hesap Yazdır"), tabCariHareket);
    btnCariPrint->setObjectName(QStringLiteral("btnCariPrint"));
    btnOncekiSene = new QPushButton(QStringLiteral("Önceki Sene "), tabCariHareket);
    btnOncekiSene->setObjectName(QStringLiteral("btnOncekiSene"));
    btnMusteriBilgi = new QToolButton(tabCariHareket);
    btnMusteriBilgi->setObjectName(QStringLiteral("btnMusteriBilgi"));
    btnMusteriBilgi->setText(QStringLiteral("Müşteri Bilgileri"));
    btnMusteriBilgi->setToolTip(QStringLiteral("Müşteri Bilgileri"));
    // Stays hidden until ayarlariUygula knows whether the user is a representative.
    btnMusteriBilgi->setVisible(false);
    btnYaslandirma = new QPushButton(QStringLiteral("Yaşlandırma Hesapla"), tabCariHareket);
    btnYaslandirma->setObjectName(QStringLiteral("btnYaslandirma"));
    btnVade = new QToolButton(tabCariHareket);
    btnVade->setObjectName(QStringLiteral("btnVade"));
    btnVade->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnVade->setText(QStringLiteral("Ortalama Vade"));
    btnVade->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnVade->setToolTip(QStringLiteral("Ortalama Vade Hesabı"));
    numBorcToplami = tutarKutusu("numBorcToplami", tabCariHareket);
    numAlacakToplami = tutarKutusu("numAlacakToplami", tabCariHareket);
    grpBakiye = new QGroupBox(QStringLiteral("Borç Bakiye"), tabCariHareket);
    grpBakiye->setObjectName(QStringLiteral("grpBakiye"));
    numBakiye = tutarKutusu("numBakiye", grpBakiye);
    (new QHBoxLayout(grpBakiye))->addWidget(numBakiye);
    // The casts give the list one element type, as it mixes QPushButton and QToolButton.
    for (QWidget* w : {static_cast<QWidget*>(btnCariHesap), static_cast<QWidget*>(btnCariPrint),
                       static_cast<QWidget*>(btnOncekiSene), static_cast<QWidget*>(btnYaslandirma),
                       static_cast<QWidget*>(btnVade), static_cast<QWidget*>(btnMusteriBilgi)})
        ust->addWidget(w);
    ust->addStretch();
    ust->addWidget(new QLabel(QStringLiteral("Borç Toplamı"), tabCariHareket));
    ust->addWidget(numBorcToplami);
    ust->addWidget(new QLabel(QStringLiteral("Alacak Toplamı"), tabCariHareket));
    ust->addWidget(numAlacakToplami);
    ust->addWidget(grpBakiye);
    // The cast holds because sayfa gave the page a QVBoxLayout; it is needed because QLayout
    // itself has no addLayout for callers.
    static_cast<QVBoxLayout*>(tabCariHareket->layout())->addLayout(ust);

    auto* orta = new QHBoxLayout;
    static_cast<QVBoxLayout*>(tabCariHareket->layout())->addLayout(orta, 1);
    grdCarihareket = new ui::Grid(QStringLiteral("grdCarihareketView"), tabCariHareket);
    orta->addWidget(grdCarihareket, 1);
    {
        ui::Grid& g = *grdCarihareket;
        // The positions noted on the right are relied on elsewhere: the styling loop below and
        // grdCarihareketViewCellDblClick use 8 and 9 as fixed numbers, and the latter treats 0 to
        // 7 as the invoice cells. A column inserted before them means changing both places.
        tarihSutunu(g, QStringLiteral("Tarih"), QStringLiteral("TARIH"));                             // 0
        ui::SutunEkle(g, QStringLiteral("Belge No"), QStringLiteral("BELGE_NO"), 100);                 // 1
        ui::SutunEkle(g, QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 220);                 // 2
        ui::SutunEkle(g, QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 80);        // 3
        tarihSutunu(g, QStringLiteral("Vade Tarihi"), QStringLiteral("VADE_TARIHI"));                  // 4
        ui::ParaSutunEkle(g, QStringLiteral("Borç"), QStringLiteral("BORC"), 100, kTutar);             // 5
        ui::ParaSutunEkle(g, QStringLiteral("Alacak"), QStringLiteral("ALACAK"), 100, kTutar);         // 6
        ui::ParaSutunEkle(g, QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), 100, kTutar);         // 7
        ui::SutunEkle(g, QStringLiteral("E-Belge"), QStringLiteral("EBELGE"), 60);                     // 8
        ui::SutunEkle(g, QStringLiteral("Kargo Nerede"), QStringLiteral("KARGO"), 80);                 // 9
        // Hidden columns for the values behind a double click: UUID and TIP identify the
        // e-document and KARGOHTML holds the cargo address.
        for (const char* gizli : {"UUID", "TIP", "KARGOHTML"}) {                                       // 10..12
            const int i = ui::SutunEkle(g, QLatin1String(gizli), QLatin1String(gizli), 10);
            g.setSutunGorunur(i, false);
        }
        for (int i : {8, 9}) {
            ui::GridSutun s = g.sutun(i);
            // Makes a cell look like a link only when it says "Getir", the same text the double
            // click handler asks for, so cells that look clickable are the ones that react.
            s.stil = [](const ui::HucreBaglami& h) {
                ui::HucreStili st;
                if (h.deger().toString() == QLatin1String("Getir")) {
                    st.yazi = QColor(Qt::blue);
                    QFont f;
                    f.setUnderline(true);
                    st.font = f;
                }
                return st;
            };
            // s is a copy of the column, so the style takes effect only when it is handed back
            // here.
            g.sutunGuncelle(i, s);
        }
    }
    connect(grdCarihareket, &ui::Grid::ciftTiklandi, this, &TtabFinans::grdCarihareketViewCellDblClick);

    pnlAylikCari = new QWidget(tabCariHareket);
    pnlAylikCari->setObjectName(QStringLiteral("pnlAylikCari"));
    new QVBoxLayout(pnlAylikCari);
    grdAylikBorc = grid("grdAylikBorcView", pnlAylikCari);
    ui::SutunEkle(*grdAylikBorc, QStringLiteral("Tarih Aralığı"), QStringLiteral("SURE"), 150);
    ui::ParaSutunEkle(*grdAylikBorc, QStringLiteral("Borç"), QStringLiteral("BORCT"), 100, kTutar);
    pnlAylikCari->setMinimumWidth(300);
    pnlAylikCari->setMaximumWidth(340);
    // ayarlariUygula shows the panel when AylikBorcGoster is set.
    pnlAylikCari->setVisible(false);
    orta->addWidget(pnlAylikCari);

    connect(btnCariHesap, &QPushButton::clicked, this, &TtabFinans::btnCariHesapClick);
    connect(btnCariPrint, &QPushButton::clicked, this, &TtabFinans::btnCariPrintClick);
    connect(btnOncekiSene, &QPushButton::clicked, this, &TtabFinans::btnOncekiSeneClick);
    connect(btnMusteriBilgi, &QToolButton::clicked, this, [this] { MusteriBilgileriGoster(window()); });

    // ---- ageing: hidden until the after-login sequence shows it
    tabYaslandirma = sayfa(pgcFinans, "tabYaslandirma", QStringLiteral("Yaşlandırma Hesaplama"));
    yaslandirmaSayfasi = new YaslandirmaSayfasi(tabYaslandirma);
    tabYaslandirma->layout()->addWidget(yaslandirmaSayfasi);
    // Only the tab is hidden; the page exists from the start, so ozelYaslandirma can show it and
    // run its report straight away.
    pgcFinans->setTabVisible(pgcFinans->indexOf(tabYaslandirma), false);
    guvenliBagla(btnYaslandirma, &QPushButton::clicked, this, [this] { btnYaslandirmaClick(); });
    guvenliBagla(btnVade, &QToolButton::clicked, this, [this] { btnVadeClick(); });

    // ---- pending cheques and notes
    tabEvrakListesi = sayfa(pgcFinans, "tabEvrakListesi", QStringLiteral("Beklemedeki Evrak Listesi"));
    btnEvrakGetir = new QPushButton(QStringLiteral("Getir"), tabEvrakListesi);
    btnEvrakGetir->setObjectName(QStringLiteral("btnEvrakGetir"));
    tabEvrakListesi->layout()->addWidget(btnEvrakGetir);
    grdEvrak = grid("grdEvrakView", tabEvrakListesi);
    {
        ui::Grid& g = *grdEvrak;
        ui::SutunEkle(g, QStringLiteral("Evrak Tipi"), QStringLiteral("EVRAK_TIPI"), 70);
        ui::SutunEkle(g, QStringLiteral("Evrak No"), QStringLiteral("EVRAKNO"), 90);
        tarihSutunu(g, QStringLiteral("Vade Tarihi"), QStringLiteral("VADETARIH"));
        ui::SutunEkle(g, QStringLiteral("Asıl Borçlu"), QStringLiteral("ASIL_BORCLU"), 180);
        ui::ParaSutunEkle(g, QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 100, kTutar);
        ui::SutunEkle(g, QStringLiteral("Bankası / Düzenlendiği Yer"), QStringLiteral("EVRAK_BILGI"), 180);
        // This column and the next have fixed names instead of view plus field, because
        // ayarlariUygula finds them by these names. Change a name in both places.
        ui::GridSutun ciroTarih = ui::GridSutun::metin(QStringLiteral("grdEvrakViewCiroTarih"), QStringLiteral("Ciro Tarihi"),
                                                       QStringLiteral("CIRO_TARIH"), 90);
        ciroTarih.tur = ui::SutunTuru::Tarih;
        ciroTarih.bicim = QStringLiteral("dd.MM.yyyy");
        ciroTarih.gorunur = false;
        g.sutunEkle(ciroTarih);
        ui::GridSutun ciroAdi = ui::GridSutun::metin(QStringLiteral("grdEvrakViewCiroAdi"), QStringLiteral("Ciro Edilen"),
                                                     QStringLiteral("CIRO_ISIM"), 160);
        ciroAdi.gorunur = false;
        g.sutunEkle(ciroAdi);
        ui::SutunEkle(g, QStringLiteral("Seri No"), QStringLiteral("SERINO"), 90);
    }
    connect(btnEvrakGetir, &QPushButton::clicked, this, &TtabFinans::btnEvrakGetirClick);

    // ---- BA/BS
    tabBABS = sayfa(pgcFinans, "tabBABS", QStringLiteral("BA / BS"));
    grdBABSMusteri = grid("grdBABSMusteriView", tabBABS);
    babsSutunlari(*grdBABSMusteri);

    // ---- bank accounts
    tabBankaHesaplari = sayfa(pgcFinans, "tabBankaHesaplari", QStringLiteral("Banka Hesapları"));
    grdBanka = grid("view_banka_hesap_numaralari", tabBankaHesaplari);
    bankaSutunlari(*grdBanka);

    // ---- points
    tabPuan = sayfa(pgcFinans, "tabPuan", QStringLiteral("Kazanılan Puanlar"));
    BtnPuan = new QPushButton(QStringLiteral("Getir"), tabPuan);
    BtnPuan->setObjectName(QStringLiteral("BtnPuan"));
    tabPuan->layout()->addWidget(BtnPuan);
    grdPuan = grid("grdPuanView", tabPuan);
    tarihSutunu(*grdPuan, QStringLiteral("Tarih"), QStringLiteral("TARIH"));
    ui::SutunEkle(*grdPuan, QStringLiteral("Belge No"), QStringLiteral("BELGE_NO"), 100);
    ui::SutunEkle(*grdPuan, QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 240);
    ui::ParaSutunEkle(*grdPuan, QStringLiteral("Puan"), QStringLiteral("PUAN"), 90, QStringLiteral(",0.00;-,0.00"));
    // Shown by ayarlariUygula when PuanUygulamasi is set.
    pgcFinans->setTabVisible(pgcFinans->indexOf(tabPuan), false);
    connect(BtnPuan, &QPushButton::clicked, this, &TtabFinans::BtnPuanClick);

    // One pop-up for the four customer grids; it always exports the statement.
    for (ui::Grid* g : {grdCarihareket, grdAylikBorc, grdEvrak, grdPuan}) excelMenusu(g);
    auto* babsExcel = new QAction(QStringLiteral("Excel'e Aktar"), grdBABSMusteri->view());
    babsExcel->setObjectName(QStringLiteral("mmBABS"));
    connect(babsExcel, &QAction::triggered, this, [this] { ui::SaveToExcel(*grdBABSMusteri, this); });
    grdBABSMusteri->view()->addAction(babsExcel);
    grdBABSMusteri->view()->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Connected last, because adding the first tab already changes the current index and would run
    // a loader on a half-built page.
    connect(pgcFinans, &QTabWidget::currentChanged, this, &TtabFinans::altSayfaDegisti);
}

void TtabFinans::excelMenusu(ui::Grid* g) {
    // Each view owns its action, so the menu entry goes away together with its grid.
    auto* a = new QAction(QStringLiteral("Excel'e Aktar"), g->view());
    a->setObjectName(QStringLiteral("mmCariHareket"));
    connect(a, &QAction::triggered, this, [this] { ui::SaveToExcel(*grdCarihareket, this); });
    g->view()->addAction(a);
    g->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Applies settings and user rights to what is visible and loads no data. It reads both at the time
// of the call, so it has to run after login has filled them and again when they change.
void TtabFinans::ayarlariUygula() {
    const TProperties& p = Properties();
    const TProgramUser& u = ProgramUser();
    pnlAylikCari->setVisible(p.AylikBorcGoster);
    pgcFinans->setTabVisible(pgcFinans->indexOf(tabPuan), p.PuanUygulamasi);
    // Looked up by name, so these columns may move within the grid without a change here.
    grdEvrak->setSutunGorunur(grdEvrak->sutunIndeksi(QStringLiteral("grdEvrakViewCiroTarih")), u.plasiyer());
    grdEvrak->setSutunGorunur(grdEvrak->sutunIndeksi(QStringLiteral("grdEvrakViewCiroAdi")), u.KullaniciTipi == 2);
    btnMusteriBilgi->setVisible(u.plasiyer());
}

// ---------------------------------------------------------------- statement

void TtabFinans::toplamlariYaz(double borc, double alacak) {
    borc_ = borc;
    alacak_ = alacak;
    // The balance is shown without a sign and the title tells its side. 500 debit and 200 credit
    // give 300 under "Borç Bakiye"; 200 debit and 500 credit give 300 under "Alacak Bakiye". An
    // even account takes the else branch.
    const double d = borc - alacak;
    numBorcToplami->setText(sayiBicimle(borc, kTutar));
    numAlacakToplami->setText(sayiBicimle(alacak, kTutar));
    if (d > 0) {
        bakiye_ = d;
        grpBakiye->setTitle(QStringLiteral("Borç Bakiye"));
    } else {
        bakiye_ = -d;
        grpBakiye->setTitle(QStringLiteral("Alacak Bakiye"));
    }
    // Negating a zero difference gives negative zero, which compares equal to 0 and is replaced
    // here by the positive one.
    if (bakiye_ == 0) bakiye_ = 0;  // no "-0,00"
    numBakiye->setText(sayiBicimle(bakiye_, kTutar));
}

// Empties rows, totals and monthly debts together, so that no figure of an earlier customer stays
// beside an empty statement.
void TtabFinans::hesapTemizle() {
    grdCarihareket->setVeri(db::DataSet());
    borc_ = alacak_ = bakiye_ = 0;
    for (QLineEdit* e : {numBorcToplami, numAlacakToplami, numBakiye}) e->setText(QStringLiteral("0,00"));
    grdAylikBorc->setVeri(db::DataSet());
}

void TtabFinans::btnCariHesapClick() {
    ui::preloaderGoster();
    // The destructor takes the preloader down on every way out: the early return for an empty
    // statement, the normal end, and an exception from the procedure.
    struct Gizle {
        ~Gizle() { ui::preloaderGizle(); }
    } gizle;
    db::StoredProc sp(DataListeModul().dbSirket);
    sp.close();
    sp.clearParams();
    sp.setProcedureName(QStringLiteral("ap_CariHareket"));
    sp.setTimeout(90);
    sp.addParam(QStringLiteral("@CARIKOD"), db::StoredProc::Direction::Input, ProgramUser().CariKodu);
    // The two totals come back as output parameters, not as rows, and start at 0.0.
    sp.addParam(QStringLiteral("@TBORC"), db::StoredProc::Direction::Output, 0.0);
    sp.addParam(QStringLiteral("@TALACAK"), db::StoredProc::Direction::Output, 0.0);
    sp.open();
    if (sp.isEmpty()) {
        hesapTemizle();
        return;
    }
    // The rows are read to the end and handed to the grid before the totals are asked for. The
    // order matters with databases that deliver output parameters after the result rows.
    sp.last();
    grdCarihareket->setVeri(sp.takeDataSet());
    // A database error while reading the totals is shown to the user but doesn't undo the
    // statement: the rows stay in the grid and the monthly debts below are still loaded.
    try {
        toplamlariYaz(sp.paramValue(QStringLiteral("@TBORC")).toDouble(), sp.paramValue(QStringLiteral("@TALACAK")).toDouble());
    } catch (const db::DbError& e) {
        hataMesajiGoster(e);
    }
    // Tied to the same setting that shows pnlAylikCari, which saves the query while the panel is
    // hidden.
    if (Properties().AylikBorcGoster) aylikBorcYukle();
}

void TtabFinans::aylikBorcYukle() {
    grdAylikBorc->setVeri(calistir(QStringLiteral("EXEC ap_GetAylikBorc :CARIKOD"), ProgramUser().CariKodu));
}

void TtabFinans::btnCariPrintClick() { CariHesapYazdir(ProgramUser().CariKodu); }

// The leading :: selects the free function below; without it this method would call itself without
// end.
void TtabFinans::CariHesapYazdir(const QString& cariKod) { ::CariHesapYazdir(cariKod); }

// Prints the statement of any customer code without needing the page. Unlike btnCariHesapClick it
// uses a procedure that also returns the customer's name and address, so it doesn't depend on
// which customer is selected.
void CariHesapYazdir(const QString& cariKod) {
    db::StoredProc sp(DataListeModul().dbSirket, QStringLiteral("ap_CariHareketDokumu"));
    sp.setTimeout(90);
    sp.addParam(QStringLiteral("@CARIKOD"), db::StoredProc::Direction::Input, cariKod);
    for (const char* c : {"@TBORC", "@TALACAK"}) sp.addParam(QLatin1String(c), db::StoredProc::Direction::Output, 0.0);
    for (const char* c : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL"})
        sp.addParam(QLatin1String(c), db::StoredProc::Direction::Output, QString());
    sp.open();
    // With no rows there is nothing to print, and the function returns without a message.
    if (sp.isEmpty()) return;
    const auto cikti = [&sp](const char* ad) { return sp.paramValue(QLatin1String(ad)); };
    const double borc = cikti("@TBORC").toDouble(), alacak = cikti("@TALACAK").toDouble();
    QMap<QString, QString> v;
    v[QStringLiteral("FirmaUnvan")] = Properties().FirmaUnvan;
    v[QStringLiteral("CariKod")] = cariKod;
    v[QStringLiteral("CariIsim")] = cikti("@CARIISIM").toString();
    v[QStringLiteral("CariAdres")] = cikti("@CARIADRES").toString();
    v[QStringLiteral("CariIL")] = cikti("@CARIL").toString();
    v[QStringLiteral("CariILCE")] = cikti("@CARIILCE").toString();
    v[QStringLiteral("CariTEL")] = cikti("@CARITEL").toString();
    v[QStringLiteral("ToplamBorc")] = finans::raporTutari(borc);
    v[QStringLiteral("ToplamAlacak")] = finans::raporTutari(alacak);
    // Signed, unlike the balance on the page: 200 debit and 500 credit pass -300 to raporTutari.
    v[QStringLiteral("Bakiye")] = finans::raporTutari(borc - alacak);
    finans::raporGoster(finans::cariHesapRaporu(sp.dataSet(), v), QStringLiteral("CariHesap"));
}

void TtabFinans::btnOncekiSeneClick() {
    const TProgramUser& u = ProgramUser();
    // The rows come first, so the second query for the totals is skipped when there is nothing to
    // print.
    const db::DataSet satirlar = calistir(QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD"), u.CariKodu);
    if (satirlar.isEmpty()) {
        MesajGoster(QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır."), 0);
        return;
    }
    const db::DataSet toplam = calistir(QStringLiteral("EXEC ap_OncekiSeneCariToplam :CARIKOD"), u.CariKodu);
    // Read by position from the first row: column 0 is the debit and column 1 the credit, so
    // ap_OncekiSeneCariToplam must keep that order. An empty result counts as 0 for both.
    const double borc = toplam.isEmpty() ? 0 : toplam.value(0, 0).toDouble();
    const double alacak = toplam.isEmpty() ? 0 : toplam.value(0, 1).toDouble();
    QMap<QString, QString> v;
    // The same keys as in CariHesapYazdir, since both maps go to cariHesapRaporu. Here the
    // customer's details come from ProgramUser(), because these procedures are read only for rows
    // and totals.
    v[QStringLiteral("CariKod")] = u.CariKodu;
    v[QStringLiteral("CariIsim")] = u.Cariisim;
    v[QStringLiteral("CariAdres")] = u.CariAdres;
    v[QStringLiteral("CariIL")] = u.CariIl;
    v[QStringLiteral("CariILCE")] = u.CariIlce;
    v[QStringLiteral("CariTEL")] = u.CariTel;
    v[QStringLiteral("ToplamBorc")] = finans::raporTutari(borc);
    v[QStringLiteral("ToplamAlacak")] = finans::raporTutari(alacak);
    v[QStringLiteral("Bakiye")] = finans::raporTutari(borc - alacak);
    v[QStringLiteral("FirmaUnvan")] = Properties().FirmaUnvan;
    finans::raporGoster(finans::cariHesapRaporu(satirlar, v), QStringLiteral("OncekiSene"));
}

void TtabFinans::grdCarihareketViewCellDblClick(int dataRow, int column) {
    const db::DataSet& ds = grdCarihareket->veri();
    // Ignores a double click that doesn't fall on a data row, such as -1 or a row past the last
    // record.
    if (dataRow < 0 || dataRow >= ds.recordCount()) return;
    // A field the result lacks gives an empty QVariant. Its text is empty, so the comparisons
    // below fail and the click does nothing.
    const auto alan = [&](const char* ad) {
        return ds.hasField(QLatin1String(ad)) ? ds.value(dataRow, QLatin1String(ad)) : QVariant();
    };
    if (column == 8) {
        // Only cells drawn as links act. Any other text in this column, an empty one included,
        // ends here and doesn't fall through to the invoice.
        if (alan("EBELGE").toString() != QLatin1String("Getir")) return;
        const TProperties& p = Properties();
        tarayici::sistemdeAc(finans::eBelgeAdresi(p.kurulum().eBelgeAdresi, p.MusteriID, alan("UUID").toString(),
                                             alan("TIP").toString()));
    } else if (column == 9) {
        if (alan("KARGO").toString() != QLatin1String("Getir")) return;
        // Strict parsing turns a malformed address into an invalid QUrl instead of a corrected
        // guess. Spaces around the stored text would fail that test, so they are trimmed first.
        tarayici::sistemdeAc(QUrl(alan("KARGOHTML").toString().trimmed(), QUrl::StrictMode));
    } else if (column >= 0 && column <= 7) {
        // HAREKET_TURU has no column in the grid and is read from the data set. Only rows of kind
        // "B" or "C" open the invoice detail.
        const QString tur = alan("HAREKET_TURU").toString();
        if (tur != QLatin1String("B") && tur != QLatin1String("C")) return;
        TFrmFaturaDetay dlg(window());
        // The fields are filled before FormShow, the same order ziyaretFormuAc follows for the
        // visit form.
        dlg.FaturaNo = alan("BELGE_NO").toString();
        dlg.CariKodu = ProgramUser().CariKodu;
        dlg.fTarih = tariheCevir(alan("TARIH"));
        dlg.setCariIsim(ProgramUser().Cariisim);
        dlg.FormShow();
        dialoglar().calistir(&dlg);
    }
}

// ---------------------------------------------------------------- other sub-pages

void TtabFinans::btnEvrakGetirClick() {
    struct Gizle {
        ~Gizle() { ui::preloaderGizle(); }
    } gizle;
    // Replaces whatever the grid holds, including the shorter list that CekSenetUyari may have put
    // there.
    grdEvrak->setVeri(calistir(QStringLiteral("EXEC ap_CekSenet :CARIKOD"), ProgramUser().CariKodu));
}

void TtabFinans::btnYaslandirmaClick() { YaslandirmaRaporu(ProgramUser().CariKodu); }

void TtabFinans::btnVadeClick() {
    // A new dialog for each click, so amounts entered in an earlier one aren't carried over.
    TFrmVade dlg(window());
    dialoglar().calistir(&dlg);
}

void TtabFinans::CekSenetUyari() {
    if (!Properties().CekSenetBugunUyari) return;
    // Goes into the grid of the pending documents page, which therefore shows just this list until
    // "Getir" is pressed there.
    grdEvrak->setVeri(yaslandirma::bugunVadeliEvraklar(DataListeModul().dbSirket, ProgramUser().CariKodu));
    if (grdEvrak->veri().isEmpty()) return;
    // The warning is worded from the document type of the first row, however many rows there are.
    MesajGoster(yaslandirma::cekSenetUyariMetni(grdEvrak->veri().value(0, QStringLiteral("EVRAK_TIPI")).toString()), 1);
}

void TtabFinans::ozelYaslandirma() {
    if (!Properties().OzelYaslandirma) return;
    pgcFinans->setTabVisible(pgcFinans->indexOf(tabYaslandirma), true);
    // The tab is already visible at this point. When the report returns false, it stays available
    // but isn't brought to the front.
    if (!yaslandirmaSayfasi->YaslandirmaRaporu2(ProgramUser().CariKodu)) return;
    // Brought forward without running the sub-page's show handler again.
    gecis_ = true;
    pgcFinans->setCurrentWidget(tabYaslandirma);
    // Showing the page can raise showEvent, which also ends in altSayfaDegisti; gecis_ is still
    // set here, so that route stays silent too.
    if (ctx_) ctx_->sayfaGoster(QStringLiteral("tabFinans"));
    gecis_ = false;
}

void TtabFinans::BtnPuanClick() {
    grdPuan->setVeri(calistir(QStringLiteral("EXEC ap_Puan :CARIKOD"), ProgramUser().CariKodu));
}

void TtabFinans::tabBABSShow() {
    // Passes the selected customer's code, where the sales-support page runs the same procedure
    // without one.
    grdBABSMusteri->setVeri(calistir(QStringLiteral("EXEC ap_BABS :CARIKOD"), ProgramUser().CariKodu));
}

void TtabFinans::tabBankaHesaplariShow() {
    // The bank accounts don't depend on the customer, so no code is bound and the empty string
    // isn't used.
    grdBanka->setVeri(calistir(QStringLiteral("EXEC ap_BankaBilgileri"), QString(), false));
}

// ---------------------------------------------------------------- page and password gate

void TtabFinans::finansAc() {
    // Forgets an earlier accepted password, so opening the page asks again where a password
    // applies.
    tabCariHareket->setProperty("tag", 0);
    const int i = pgcFinans->indexOf(tabCariHareket);
    // Falls back to the bank accounts when the statement tab is hidden, since a hidden tab can't
    // be the one to start on.
    QWidget* hedef = pgcFinans->isTabVisible(i) ? tabCariHareket : tabBankaHesaplari;
    // The sub-page's show handler runs once, with the page in front.
    gecis_ = true;
    // This call can emit currentChanged and sayfaGoster can raise showEvent. Both would reach
    // altSayfaDegisti, which returns at once while gecis_ is set; without that the loader could
    // run, or the password be asked, more than once.
    pgcFinans->setCurrentWidget(hedef);
    if (ctx_) ctx_->sayfaGoster(QStringLiteral("tabFinans"));
    gecis_ = false;
    // The one call that counts, made after gecis_ is cleared and with the target tab in front.
    altSayfaDegisti(pgcFinans->currentIndex());
}

void TtabFinans::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Needed because currentChanged doesn't fire when the page reappears with the same tab in
    // front.
    altSayfaDegisti(pgcFinans->currentIndex());
}

void TtabFinans::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Leaving the page ends the accepted password, so the next visit to the statement asks again.
    tabCariHareket->setProperty("tag", 0);
}

void TtabFinans::altSayfaDegisti(int index) {
    if (gecis_) return;
    // An index of -1 gives a null pointer, which matches none of the branches. The cheques and
    // points pages have no branch either and wait for their buttons.
    QWidget* w = pgcFinans->widget(index);
    if (w == tabCariHareket) tabCariHareketShow();
    else if (w == tabBABS) tabBABSShow();
    else if (w == tabBankaHesaplari) tabBankaHesaplariShow();
    else if (w == tabYaslandirma) guvenliCalistir(this, [this] { yaslandirmaSayfasi->YaslandirmaRaporu2(ProgramUser().CariKodu); });
}

void TtabFinans::tabCariHareketShow() {
    const TProgramUser& u = ProgramUser();
    // Representatives, and installations without IsHesapPassword, see the statement without a
    // prompt.
    if (u.plasiyer() || !Properties().IsHesapPassword) return;
    // A property that was never set reads as 0. The value 1 lets the user move between the tabs
    // without a new prompt until hideEvent or finansAc resets it.
    if (tabCariHareket->property("tag").toInt() == 1) return;
    if (IslemSorgu(window())) {
        tabCariHareket->setProperty("tag", 1);
        return;
    }
    // A refused or cancelled prompt takes the user to the search page and runs its search button,
    // so the statement doesn't stay in front.
    if (ctx_) {
        ctx_->sayfaGoster(adlar::tabArama);
        ctx_->dugmeCalistir(adlar::btnArama);
    }
}

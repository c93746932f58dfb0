/*
 * Builds the product search page and connects it to the rest of the program. The constructor makes
 * the criteria strip, the list with its legend and info panel, and the pop-up menu, then joins
 * buttons, keys and actions. Searches from the button, the Enter key or another page all pass
 * through actBul, whose handler catches errors. What depends on the login waits for
 * ayarlarYuklendi, which applies colours and view and then runs girisSonrasi to fill the choices
 * and set up the columns. Other pages reach this one through the functions in
 * ctx_->saglayicilar(), which the destructor takes out again.
 */
#include "catalogue/arama/TabArama.h"

#include "core/ui/AkisDuzeni.h"

#include <QPointer>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "catalogue/arama/AramaKancalari.h"
#include "catalogue/urun/UrunBilgiPaneli.h"
#include "catalogue/urun/UrunGrid.h"
#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/AyarlarYukle.h"
#include "core/config/Renk.h"
#include "core/config/TProperties.h"
#include "core/errors/HataYakala.h"
#include "core/login/Oturum.h"
#include "core/ui/Excel.h"
#include "core/login/TProgramUser.h"
#include "core/urun/UrunGorunum.h"
#include "core/util/SayiBicimi.h"
#include "core/util/Metin.h"

namespace {

// A label that answers clicks ("Tedarikçi" opens the supplier picker).
class TiklanirEtiket : public QLabel {
public:
    TiklanirEtiket(const QString& metin, QWidget* parent, std::function<void()> tik)
        : QLabel(metin, parent), tik_(std::move(tik)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // A release of any mouse button counts as a click, and an empty tik_ does nothing.
    void mouseReleaseEvent(QMouseEvent*) override {
        if (tik_) tik_();
    }

private:
    std::function<void()> tik_;
};

// A caption over its choice, in one column of the two-row strip.
void ustUste(QGridLayout* g, int sutun, QWidget* ust, QWidget* alt) {
    g->addWidget(ust, 0, sutun);
    g->addWidget(alt, 1, sutun);
}

}  // namespace

db::Connection& TTabArama::sirket() { return DataListeModul().dbSirket; }

// The order of the building steps matters: menuyuKur adds its shortcuts to the view made by
// listeyiKur, and eylemleriBagla uses the actions, controls and menu made before it. ctx may be
// null; the page then works without the shared functions and with shortcuts of its own.
TTabArama::TTabArama(MainContext* ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("tabArama"));
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(4, 4, 4, 4);
    kriterSeridiniKur();
    ana->addWidget(pnlSearchNew_);
    listeyiKur();
    ana->addWidget(pgcAna, 1);
    menuyuKur();
    eylemleriBagla();

    if (ctx_) {
        auto& s = ctx_->saglayicilar();
        // Through the actions, so that their errors reach the error handler here.
        s.aramaYap = [this] { actBul->trigger(); };
        s.aramaTemizle = [this] { actTemizle->trigger(); };
        s.aramaKriteriVar = [this] { return vrtkontrol(); };
        // An unknown column name gives nullopt, so the caller can tell a missing column from a
        // hidden one.
        s.aramaSutunu = [this](const QString& ad) -> std::optional<AramaSutunu> {
            ui::Grid* g = urunGrid->grid();
            const int i = g->sutunIndeksi(ad);
            if (i < 0) return std::nullopt;
            return AramaSutunu{g->sutunGorunur(i), g->sutun(i).baslik};
        };
        s.metinVeMarkaIleAra = [this](const QString& metin, const QString& marka) { metinVeMarkaIleAra(metin, marka); };
        s.aramaKutulariniBosalt = [this] { aramaKutulariniBosalt(); };
        s.arayinizMetni = [this] { return lblStokDurumInfoArayiniz->text(); };
        // The settings load outlives no page: a page gone answers nothing.
        s.ayarlarYuklendi.append([self = QPointer<TTabArama>(this)] {
            if (self) self->ayarlarYuklendi();
        });
    }
}

// Runs from the list of functions that the settings load calls, so errors are caught here and
// shown on this page instead of passing into that caller. The colours are set before the view is
// switched and the lists are filled.
void TTabArama::ayarlarYuklendi() {
    {
        {
            try {
                const AyarEkranDegerleri& e = ctx_->ekranAyarlari();
                // A setting without a value gives an invalid QColor, which still replaces the
                // colour left by an earlier load.
                auto renk = [](const std::optional<AyarEkranDegerleri::Renk>& r) {
                    return r && r->renk ? RenkCevir(*r->renk) : QColor();
                };
                urun::satirRenkleri().renk1 = renk(e.renk1);
                urun::satirRenkleri().renk2 = renk(e.renk2);
                urun::satirRenkleri().renk3 = renk(e.renk3);
                // Applied either way: the picture column's width belongs to the
                // view, not to what the window-state store kept from the other one.
                gorunumDegistir(e.katalogGorunum && *e.katalogGorunum);
                // Without this setting the panel keeps the visibility it has; listeyiKur starts it
                // hidden.
                if (e.pnlIskontoGorunur) pnlIskonto->setVisible(*e.pnlIskontoGorunur);
                girisSonrasi();
            } catch (...) {
                HataYakalaGecerli(this);
            }
        }
    }
}

// Searches on behalf of another page: fills the two boxes, brings this page to the front, searches
// and empties the boxes again. trigger() runs its handler before it returns, and that handler
// catches errors, so the boxes are emptied even after a failed search. The other criteria on the
// strip stay as they are.
void TTabArama::metinVeMarkaIleAra(const QString& metin, const QString& marka) {
    edtHizliArama->setText(metin);
    // MatchFixedString compares the whole text without regard to case. A brand that is not in the
    // list gives -1 and is put in as plain text, and an empty brand is not looked up, so that it
    // cannot hit a blank item.
    const int i = marka.isEmpty() ? -1 : cmbMarka->findText(marka, Qt::MatchFixedString);
    if (i >= 0)
        cmbMarka->setCurrentIndex(i);
    else
        cmbMarka->setEditText(marka);
    if (ctx_) ctx_->sayfaGoster(objectName());
    actBul->trigger();
    aramaKutulariniBosalt();
}

// The text is emptied as well as the index, because metinVeMarkaIleAra may have put in a brand
// that is no item of the list.
void TTabArama::aramaKutulariniBosalt() {
    edtHizliArama->clear();
    cmbMarka->setCurrentIndex(-1);
    cmbMarka->setEditText(QString());
}

// These functions capture this, so one left behind would call into a destroyed page. The entry in
// ayarlarYuklendi can stay, since its QPointer turns null. The context has to outlive the page for
// this to work.
TTabArama::~TTabArama() {
    if (ctx_) {
        auto& s = ctx_->saglayicilar();
        s.aramaYap = nullptr;
        s.aramaTemizle = nullptr;
        s.aramaKriteriVar = nullptr;
        s.aramaSutunu = nullptr;
        s.metinVeMarkaIleAra = nullptr;
        s.aramaKutulariniBosalt = nullptr;
        s.arayinizMetni = nullptr;
    }
}

// Makes every control of the strip as a child of pnlSearchNew_; eventFilter relies on that to
// recognise Enter in a search field. The filters are installed while urunGrid does not exist yet,
// which is why eventFilter tests for it first.
void TTabArama::kriterSeridiniKur() {
    pnlSearchNew_ = new QWidget(this);
    pnlSearchNew_->setObjectName(QStringLiteral("pnlSearchNew"));
    auto* g = new QGridLayout(pnlSearchNew_);
    g->setContentsMargins(2, 2, 2, 2);

    auto etiket = [this](const QString& metin) { return new QLabel(metin, pnlSearchNew_); };
    auto kombo = [this](const char* ad) {
        auto* c = new QComboBox(pnlSearchNew_);
        c->setObjectName(QLatin1String(ad));
        c->setMinimumWidth(120);
        c->installEventFilter(this);
        return c;
    };
    // These boxes are hidden from the user and hold criteria that only code fills in, such as the
    // equivalence group or the product group code.
    auto gizliKutu = [this](const char* ad) {
        auto* e = new QLineEdit(pnlSearchNew_);
        e->setObjectName(QLatin1String(ad));
        e->setVisible(false);
        return e;
    };

    cmbAracMarka = kombo("cmbAracMarka");
    cmbModel = kombo("cmbModel");
    cmbDurum = kombo("cmbDurum");
    // Each row holds the shown text, the value kept as item data and the code of the picture. The
    // blank item has to stay first: the log summary takes index 0 as no choice. A remembered
    // search keeps the index and not the value, so the order of the rows counts as well.
    static const char* durumlar[][3] = {
        {"", " ", ""}, {"Var", "S1", "1VAR"}, {"Kritik", "S2", "2KRT"},
        {"Tedarik Sürecinde", "S3", "3YOL"}, {"Sipariş İle", "S4", "4SU"}, {"Yok", "S5", "5YOK"},
        {"Arayınız", "S6", "3ARA"}, {"Mal Kabul Aşamasında", "S7", "3MAL"},
    };
    for (const auto& d : durumlar)
        cmbDurum->addItem(urun::durumResmi(QLatin1String(d[2])), QString::fromUtf8(d[0]), QString::fromUtf8(d[1]));
    // Adding the first item to an empty combo box selects it, so the choice is taken back to none
    // here.
    cmbDurum->setCurrentIndex(-1);

    edtHizliArama = new QLineEdit(pnlSearchNew_);
    edtHizliArama->setObjectName(QStringLiteral("edtHizliArama"));
    edtHizliArama->installEventFilter(this);
    // Typed text is forced to upper case, Turkish letters included (i -> İ).
    connect(edtHizliArama, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString ust = TurkceBuyukHarf(t);
        if (ust != t) {
            // setText puts the cursor at the end, so without restoring it a letter typed in the
            // middle of a word would throw the cursor out of place. setText does not emit
            // textEdited, so this handler is not entered again.
            const int pos = edtHizliArama->cursorPosition();
            edtHizliArama->setText(ust);
            edtHizliArama->setCursorPosition(pos);
        }
    });

    cmbMarka = kombo("cmbMarka");
    cmbMarka->setEditable(true);
    // By default an editable combo box adds the typed text as a new item on Enter, which would let
    // any text pass as a supplier.
    cmbMarka->setInsertPolicy(QComboBox::NoInsert);
    cmbMarka->completer()->setCompletionMode(QCompleter::PopupCompletion);
    cmbMarka->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // Restricted to its list: a text that is no item falls back to the blank item.
    connect(cmbMarka->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const QString t = cmbMarka->currentText();
        if (t.isEmpty()) return;
        // The comparison ignores case, so a supplier typed in small letters is replaced by the
        // list's own spelling.
        const int i = cmbMarka->findText(t, Qt::MatchFixedString);
        if (i >= 0)
            cmbMarka->setCurrentIndex(i);
        else
            cmbMarka->setEditText(QString());
    });
    cmbAna = kombo("cmbAna");
    cmbAlt1 = kombo("cmbAlt1");
    cmbAlt2 = kombo("cmbAlt2");
    edtOrjinalKodu = gizliKutu("edtOrjinalKodu");
    chkKmp = new QCheckBox(QStringLiteral("Kampanya"), pnlSearchNew_);
    chkKmp->setObjectName(QStringLiteral("chkKmp"));
    chkYeni = new QCheckBox(QStringLiteral("Yeni Ürün"), pnlSearchNew_);
    chkYeni->setObjectName(QStringLiteral("chkYeni"));

    actBul = new QAction(QStringLiteral("Bul"), this);
    actBul->setObjectName(QStringLiteral("actBul"));
    btnBul = new QPushButton(QStringLiteral("Bul"), pnlSearchNew_);
    btnBul->setObjectName(QStringLiteral("btnBul"));
    btnBul->setDefault(true);
    actTemizle = new QAction(QStringLiteral("Temizle"), this);
    actTemizle->setObjectName(QStringLiteral("actTemizle"));
    btnTemizle = new QPushButton(QStringLiteral("Temizle"), pnlSearchNew_);
    btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
    edtMuadil = gizliKutu("edtMuadil");
    edtTamamlayici = gizliKutu("edtTamamlayici");
    btnOnceki = new QPushButton(QStringLiteral("<"), pnlSearchNew_);
    btnOnceki->setObjectName(QStringLiteral("btnOnceki"));
    btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    btnOnceki->setMaximumWidth(30);
    btnGorunum = new QPushButton(QStringLiteral("Katalog Görünüm"), pnlSearchNew_);
    btnGorunum->setObjectName(QStringLiteral("btnGorunum"));
    btnGorunum->setToolTip(QStringLiteral("Görünüm"));
    btnGorunum->setProperty("Tag", 0);
    btnGorunum->setVisible(false);
    edtGrupKodu = gizliKutu("edtGrupKodu");
    chkLDYedek = new QCheckBox(pnlSearchNew_);
    chkLDYedek->setObjectName(QStringLiteral("chkLDYedek"));
    chkLDYedek->setVisible(false);
    btnFirsat = new QPushButton(QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR"), pnlSearchNew_);
    btnFirsat->setObjectName(QStringLiteral("btnFirsat"));

    lblMarka = new TiklanirEtiket(QStringLiteral("Tedarikçi"), pnlSearchNew_, [this] { lblMarkaClick(); });
    lblMarka->setObjectName(QStringLiteral("lblMarka"));
    lblMarka->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));

    // Row 0: labels, row 1: the choices; the quick-search text spans the strip.
    ustUste(g, 0, etiket(QStringLiteral("Araç Marka")), cmbAracMarka);
    ustUste(g, 1, etiket(QStringLiteral("Araç Model")), cmbModel);
    ustUste(g, 2, etiket(QStringLiteral("Stok Durumu")), cmbDurum);
    ustUste(g, 3, lblMarka, cmbMarka);
    ustUste(g, 4, etiket(QStringLiteral("Ürün Ana Kategori")), cmbAna);
    ustUste(g, 5, etiket(QStringLiteral("Ürün Alt Kategori")), cmbAlt1);
    ustUste(g, 6, etiket(QStringLiteral("Alt Ürün Grubu 2")), cmbAlt2);
    ustUste(g, 7, chkKmp, chkYeni);
    g->addWidget(etiket(QStringLiteral("Hızlı Arama")), 2, 0);
    auto* satir = new QHBoxLayout;
    satir->addWidget(edtHizliArama, 1);
    satir->addWidget(btnOnceki);
    satir->addWidget(btnBul);
    satir->addWidget(btnTemizle);
    satir->addWidget(btnGorunum);
    satir->addWidget(btnFirsat);
    g->addLayout(satir, 3, 0, 1, 8);

    // The Tab key follows this array and not the order of creation or layout. The 20 controls are
    // chained in 19 pairs, the hidden ones included, so that they keep their place if they are
    // shown. A new control has to be entered here as well.
    QWidget* sira[] = {cmbAracMarka, cmbModel, cmbDurum, edtHizliArama, cmbMarka, cmbAna, cmbAlt1,
                       cmbAlt2, edtOrjinalKodu, chkKmp, chkYeni, btnBul, btnTemizle, edtMuadil,
                       edtTamamlayici, btnOnceki, btnGorunum, edtGrupKodu, chkLDYedek, btnFirsat};
    for (size_t i = 1; i < std::size(sira); ++i) setTabOrder(sira[i - 1], sira[i]);
    // The combo boxes got the filter when they were made; the check boxes need it too, so that
    // Enter on them searches.
    for (QCheckBox* c : {chkKmp, chkYeni}) c->installEventFilter(this);
}

// Builds the legend and puts it into the layout of parent, which therefore has to exist already.
// AcilisGorunumu later finds several entries by their object names and uses most of them without a
// null check, so a renamed entry has to be renamed there too.
void TTabArama::lejantiKur(QWidget* parent) {
    auto* p = new QWidget(parent);
    p->setObjectName(QStringLiteral("Panel12"));
    // The legend wraps onto a second row on a narrow screen.
    auto* l = new ui::AkisDuzeni(p, 0, 0);
    l->setContentsMargins(2, 0, 2, 0);
    // Hands back the entry and its text label: the campaign entry is coloured as a whole, while
    // the label of the call-us entry is kept and read later.
    auto oge = [&](const char* ad, const QIcon& resim, const QString& metin, const QString& ipucu = QString()) {
        auto* w = new QWidget(p);
        if (*ad) w->setObjectName(QLatin1String(ad));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(2, 0, 6, 0);
        auto* r = new QLabel(w);
        r->setPixmap(resim.pixmap(16, 16));
        h->addWidget(r);
        auto* t = new QLabel(metin, w);
        h->addWidget(t);
        if (!ipucu.isEmpty()) w->setToolTip(ipucu);
        l->addWidget(w);
        legend_ << w;
        return std::make_pair(w, t);
    };
    oge("", urun::tamamlayiciResmi(), QStringLiteral("Tamamlayıcısı var"));
    oge("", urun::durumResmi(QStringLiteral("3YOL")), QStringLiteral("Tedarik Sürecinde"));
    oge("", urun::durumResmi(QStringLiteral("2KRT")), QStringLiteral("Kritik Miktar"));
    oge("", urun::durumResmi(QStringLiteral("5YOK")), QStringLiteral("Stok Yok"));
    oge("", urun::durumResmi(QStringLiteral("1VAR")), QStringLiteral("Stok Var"));
    oge("", urun::durumResmi(QStringLiteral("4SU")), QStringLiteral("Sipariş İle"));
    oge("pnlMuadilY", urun::muadilResmi(2, true), QStringLiteral("Muadili var"),
        QStringLiteral("Muadili var Stokta mevcut değil"));
    auto kmp = oge("pnlKampanya", QIcon(), QStringLiteral("Kampanyalı ürünler"));
    // Without this the widget would not paint the palette colour that AcilisGorunumu gives it.
    kmp.first->setAutoFillBackground(true);

    auto* doviz = new QWidget(p);
    doviz->setObjectName(QStringLiteral("pnlDoviz"));
    auto* dl = new QHBoxLayout(doviz);
    dl->setContentsMargins(2, 0, 2, 0);
    dl->addWidget(new QLabel(QStringLiteral("Döviz Kurları"), doviz));
    auto* euro = new QLabel(doviz);
    euro->setObjectName(QStringLiteral("pnlEuro"));
    auto* dolar = new QLabel(doviz);
    dolar->setObjectName(QStringLiteral("pnlDolar"));
    dl->addWidget(euro);
    dl->addWidget(dolar);
    // Stays hidden until AcilisGorunumu has put the rates in, which it does only when DovizVisible
    // is set.
    doviz->setVisible(false);
    l->addWidget(doviz);

    auto ara = oge("pnlArayiniz", urun::durumResmi(QStringLiteral("3ARA")), QStringLiteral("Arayınız.."));
    // This label is the source of the text for the list and for other pages: both read it at the
    // time of use, so a changed label reaches them at once.
    lblStokDurumInfoArayiniz = ara.second;
    lblStokDurumInfoArayiniz->setObjectName(QStringLiteral("lblStokDurumInfoArayiniz"));
    oge("pnlMuadilK", urun::muadilResmi(1, true), QStringLiteral("Muadili var"),
        QStringLiteral("Muadili var Stokta mevcut"));
    oge("pnlMuadilT", urun::muadilResmi(1, false), QStringLiteral("Muadili var"), QStringLiteral("Muadili var"));
    parent->layout()->addWidget(p);
}

// Builds the tab from top to bottom: legend, list, info panel. The list takes the spare height;
// the panel is below it and starts hidden.
void TTabArama::listeyiKur() {
    pgcAna = new QTabWidget(this);
    pgcAna->setObjectName(QStringLiteral("pgcAna"));
    tabStokListesi = new QWidget(pgcAna);
    tabStokListesi->setObjectName(QStringLiteral("tabStokListesi"));
    auto* v = new QVBoxLayout(tabStokListesi);
    v->setContentsMargins(0, 0, 0, 0);
    lejantiKur(tabStokListesi);
    urunGrid = new TUrunGrid(tabStokListesi);
    urunGrid->arayinizMetni = [this] { return lblStokDurumInfoArayiniz->text(); };
    // Errors raised inside the grid's own handlers are shown with this page as their owner.
    urunGrid->grid()->setHataIsleyici([this](const std::exception& e) { HataYakala(this, e); });
    v->addWidget(urunGrid->grid(), 1);
    pnlIskonto = new TUrunBilgiPaneli(tabStokListesi);
    pnlIskonto->setVisible(false);
    v->addWidget(pnlIskonto);
    pgcAna->addTab(tabStokListesi, QStringLiteral("Stok Listesi"));

    QTableView* g = urunGrid->view();
    g->installEventFilter(this);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // pmArama is made only later, in menuyuKur; the lambda reads the member at the time of the
    // click. A scroll area reports the position relative to its viewport, hence the mapping
    // through viewport().
    connect(g, &QWidget::customContextMenuRequested, this,
            [this, g](const QPoint& p) { pmArama->popup(g->viewport()->mapToGlobal(p)); });
    connect(urunGrid->grid(), &ui::Grid::ciftTiklandi, this,
            [this](int satir, int sutun) { grdAramaViewCellDblClick(satir, sutun); });
    connect(urunGrid->grid(), &ui::Grid::aktifSatirDegisti, this, [this](int) {
        // While satirIzle_ is false, a change of the active row does not run qryListeAfterScroll,
        // so code that moves through the rows can hold it back.
        if (satirIzle_) qryListeAfterScroll();
    });
}

// Each item runs through the same wrapper, since an exception must not leave a Qt slot. The items
// that need a product test for an open list with rows first; those answered by other features also
// look up their hook at the time of the click, so a hook may be set after the page was built.
void TTabArama::menuyuKur() {
    pmArama = new QMenu(this);
    pmArama->setObjectName(QStringLiteral("pmArama"));
    auto oge = [this](const char* ad, const QString& metin, const QKeySequence& tus, std::function<void()> is) {
        auto* a = pmArama->addAction(metin);
        a->setObjectName(QLatin1String(ad));
        if (!tus.isEmpty()) {
            // The action is added to the view because a shortcut that belongs only to a closed
            // menu would not fire. Its reach is the list alone, so Ctrl+C in the search box still
            // copies the marked text there.
            a->setShortcut(tus);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            urunGrid->view()->addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, is] {
            try {
                is();
            } catch (...) {
                HataYakalaGecerli(this);
            }
        });
        return a;
    };
    oge("mmTakipListesineEkle", QStringLiteral("Takip Listesine Ekle"), {}, [this] {
        if (listeAcik_ && !qryListe().isEmpty() && katalogKancalari().takipListesineEkle)
            katalogKancalari().takipListesineEkle(aktifStokKodu(), urunGrid->grid()->deger(QStringLiteral("stok_adi")).toString());
    });
    oge("AlanAyarlar1", QStringLiteral("Alan Ayarları"), {}, [this] { AlanAyarlar1Click(); });
    oge("mmResimGoster", QStringLiteral("Resim Göster"), {}, [this] { ackResimExecute(); });
    oge("mmMuadilleriGoster", QStringLiteral("Muadillerini Göster"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        if (listeAcik_ && !qryListe().isEmpty() && katalogKancalari().muadilleriGoster)
            katalogKancalari().muadilleriGoster(aktifStokKodu(), urunGrid->grid()->deger(QStringLiteral("muadil_kod")).toString());
    });
    // An export hook takes precedence; without one the grid is saved directly, so this item works
    // either way.
    mnItemAramaExcel_ = oge("mnItemArama_Excel", QStringLiteral("Excel'e Aktar"), {}, [this] {
        if (katalogKancalari().exceleAktar)
            katalogKancalari().exceleAktar(*urunGrid->grid());
        else
            ui::SaveToExcel(*urunGrid->grid(), this);
    });
    // Shown by FirmaGorunumu for representatives; the same holds for mmStokHareket_ below.
    mnItemAramaExcel_->setVisible(false);
    oge("mmCariBazdaStokHareket", QStringLiteral("Cari Bazda Stok Hareket"), QKeySequence(Qt::CTRL | Qt::Key_W),
        [this] { mmCariBazdaStokHareketClick(); });
    mmStokHareket_ = oge("mmStokHareket", QStringLiteral("Stok Hareket"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                         [this] { mmStokHareketClick(); });
    mmStokHareket_->setVisible(false);
    oge("mmStokKoduKopyala", QStringLiteral("Stok Kodu Kopyala"), QKeySequence(Qt::CTRL | Qt::Key_C),
        [this] { StokKoduKopyala(); });
    // Ctrl+L anywhere on the page: a list of codes straight into the basket.
    auto* hizli = new QAction(QStringLiteral("Hızlı Sipariş"), this);
    hizli->setObjectName(QStringLiteral("actHizliSiparis"));
    hizli->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // Added to the page and not to the list, so the key also works while the cursor is in a search
    // field.
    hizli->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(hizli);
    connect(hizli, &QAction::triggered, this, [this] {
        try {
            if (MainContext* ctx = mainContext()) ctx->hizliSiparis();
        } catch (...) {
            HataYakalaGecerli(this);
        }
    });
    mmStokBakiye_ = oge("mmSiparisBakiye", QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"), {},
                        [this] {
                            if (listeAcik_ && !qryListe().isEmpty() && katalogKancalari().stokBazindaSiparisBakiyeleri)
                                katalogKancalari().stokBazindaSiparisBakiyeleri(aktifStokKodu());
                        });
    mmCariBakiye_ = oge("mmSiparisBakiyeCari", QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster"), {},
                        [this] {
                            if (listeAcik_ && !qryListe().isEmpty() && katalogKancalari().cariBazindaSiparisBakiyeleri)
                                katalogKancalari().cariBazindaSiparisBakiyeleri(aktifStokKodu());
                        });
    mmStokBakiye_->setVisible(false);
    mmCariBakiye_->setVisible(false);
}

// Buttons and keys are joined to the actions and not to the work itself, so a click, Enter and a
// call from another page take the same path with the same error handling.
void TTabArama::eylemleriBagla() {
    // Wraps a step so that an exception ends in the error handler of this page; one that left a
    // slot would pass into Qt's event loop.
    auto guvenli = [this](std::function<void()> is) {
        return [this, is] {
            try {
                is();
            } catch (...) {
                HataYakalaGecerli(this);
            }
        };
    };
    connect(actBul, &QAction::triggered, this, guvenli([this] { actBulExecute(); }));
    connect(btnBul, &QPushButton::clicked, actBul, &QAction::trigger);
    connect(actTemizle, &QAction::triggered, this, guvenli([this] { actTemizleExecute(); }));
    connect(btnTemizle, &QPushButton::clicked, actTemizle, &QAction::trigger);
    connect(btnOnceki, &QPushButton::clicked, this, guvenli([this] { btnOncekiClick(); }));
    connect(btnGorunum, &QPushButton::clicked, this, guvenli([this] { btnGorunumClick(); }));
    connect(btnFirsat, &QPushButton::clicked, this, guvenli([this] { btnFirsatClick(); }));
    connect(edtHizliArama, &QLineEdit::returnPressed, actBul, &QAction::trigger);

    // Also fires when girisSonrasi clears cmbAna; the text is then empty and nothing is loaded.
    // With a category chosen, the old sub-categories go before the new ones are loaded, so the two
    // do not mix.
    connect(cmbAna, &QComboBox::currentIndexChanged, this, guvenli([this] {
                if (cmbAna->currentText().isEmpty()) return;
                cmbAlt1->clear();
                cmbAlt1->setCurrentIndex(-1);
                actAltKategoriLoadExecute();
            }));
    // The models are cleared before the make is tested, so taking the make back leaves no models
    // of the old one.
    connect(cmbAracMarka, &QComboBox::currentIndexChanged, this, guvenli([this] {
                cmbModel->clear();
                cmbModel->setCurrentIndex(-1);
                if (!cmbAracMarka->currentText().isEmpty()) actModelLoadExecute();
            }));

    // The main window's actions (F3, F12, Ctrl+R, Ctrl+F) when there is one;
    // the page's own otherwise.
    QAction* temizle = ctx_ ? ctx_->eylem(QStringLiteral("actTemizle")) : nullptr;
    if (temizle) {
        // Only the window's action carries the key in this case. Giving F3 to the page's action as
        // well would make the key ambiguous to Qt, and neither would run.
        connect(temizle, &QAction::triggered, actTemizle, &QAction::trigger);
    } else {
        actTemizle->setShortcut(QKeySequence(Qt::Key_F3));
        actTemizle->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(actTemizle);
    }
    struct Kisayol {
        const char* ad;
        QKeySequence tus;
        std::function<void()> is;
    };
    // The key given here is used only when the window has no action of that name; the step is
    // connected in both cases.
    const Kisayol kisayollar[] = {
        {"ackIskonto", QKeySequence(Qt::Key_F12), [this] { ackIskontoExecute(); }},
        {"ackResim", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { ackResimExecute(); }},
        {"ackHizliArama", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { ackHizliAramaExecute(); }},
    };
    for (const auto& k : kisayollar) {
        QAction* a = ctx_ ? ctx_->eylem(QLatin1String(k.ad)) : nullptr;
        if (!a) {
            a = new QAction(this);
            a->setObjectName(QLatin1String(k.ad));
            a->setShortcut(k.tus);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        // The page is the receiver, so Qt ends the connection with the page even though the action
        // may belong to the main window.
        connect(a, &QAction::triggered, this, guvenli(k.is));
    }
    // The key is set here so that the menu shows it. The action is not added to the view as those
    // with a key in menuyuKur are, because ackResim already answers Ctrl+R and a second owner
    // would make the key ambiguous.
    if (QAction* r = pmArama->findChild<QAction*>(QStringLiteral("mmResimGoster")))
        r->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R)), r->setShortcutVisibleInContextMenu(true);
}

// Sees the events of the list, the quick-search text, the combo boxes and the check boxes before
// they do. Returning true swallows an event; anything else goes on to the control. The list is
// tested first, so Enter there adds a product and does not search.
bool TTabArama::eventFilter(QObject* o, QEvent* e) {
    // Events of the strip's controls arrive while the page is still being built.
    if (!urunGrid || !pnlSearchNew_) return QWidget::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && o == urunGrid->view()) {
            // Enter on the list adds the product; an empty or closed list lets the key go.
            if (listeAcik_ && !qryListe().isEmpty()) {
                try {
                    grdAramaViewKeyEnter();
                } catch (...) {
                    HataYakalaGecerli(this);
                }
                // The key counts as used even when adding failed; the error has been shown by
                // then.
                return true;
            }
            return false;
        }
        // Enter in any search field runs the search ("Bul" is the default button).
        if (enter && o != edtHizliArama && qobject_cast<QWidget*>(o) &&
            pnlSearchNew_->isAncestorOf(static_cast<QWidget*>(o))) {
            // edtHizliArama is left out of the test above because its returnPressed signal
            // triggers actBul already; with both, one Enter would search twice.
            actBul->trigger();
            return true;
        }
    }
    if (o == edtHizliArama && e->type() == QEvent::MouseButtonDblClick) {
        edtHizliArama->selectAll();
        // Swallowed, because the line edit's own answer to a double click would mark just one
        // word.
        return true;
    }
    if (o == urunGrid->view()) {
        // In the list, Enter belongs to the list; the picture column may take the focus.
        if (e->type() == QEvent::FocusIn) btnBul->setDefault(false);
        if (e->type() == QEvent::FocusOut) btnBul->setDefault(true);
    }
    return QWidget::eventFilter(o, e);
}

// Runs each time the page comes to the front, so the cursor is ready in the search text. The check
// of the program's state is made only within an open session.
void TTabArama::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    edtHizliArama->setFocus();
    if (OturumAcik && ctx_) ctx_->ProgramAktifMi();
}

// ---------------------------------------------------------------- after login

void TTabArama::girisSonrasi() {
    // Runs after each settings load, so every step has to bear being repeated. The visible parts
    // are set first, then the choices are filled, then the columns are set up; FirmaGorunumu comes
    // last and adds what only representatives see.
    AcilisGorunumu();
    actTedarikciLoadExecute();
    actMarkaLoadExecute();
    // The category loader appends; a second login must not double the list.
    cmbAna->clear();
    actAnaKategoriLoadExecute();
    GetGridValues();
    FirmaGorunumu();
}

// Applies the program settings to the list, the panel and the legend. The campaign colour is
// stored in the shared row colours first and read back for the legend, so list and legend cannot
// differ.
void TTabArama::AcilisGorunumu() {
    const TProperties& p = Properties();
    urunGrid->AcilisGorunumu(p);
    pnlIskonto->AcilisGorunumu(p);
    if (ctx_) ctx_->nesneGorunur(QStringLiteral("btnSanalPos"), p.SanalPos);
    // The campaign legend wears the campaign row colour.
    urun::satirRenkleri().kampanya = RenkCevir(p.P_GridKmpColor());
    if (QWidget* k = findChild<QWidget*>(QStringLiteral("pnlKampanya"))) {
        QPalette pal = k->palette();
        pal.setColor(QPalette::Window, urun::sinifRengi(urun::SatirSinifi::Kampanya));
        k->setPalette(pal);
    }
    // The rates are fetched only when they are to be shown. Nothing here hides the panel again
    // once it is visible.
    if (p.DovizVisible) {
        auto* euro = findChild<QLabel*>(QStringLiteral("pnlEuro"));
        auto* dolar = findChild<QLabel*>(QStringLiteral("pnlDolar"));
        const QString bicim = QStringLiteral("##.0000");
        euro->setText(QStringLiteral("€ ") + sayiBicimle(DataListeModul().DovizKuruYukle(p.EuroID), bicim));
        dolar->setText(QStringLiteral("$ ") + sayiBicimle(DataListeModul().DovizKuruYukle(p.DolarID), bicim));
        findChild<QWidget*>(QStringLiteral("pnlDoviz"))->setVisible(true);
    }
    // The legend shows one of two forms: with MuadilVarYok set, separate entries for equivalents
    // in stock and out of stock; otherwise the single entry pnlMuadilT, which says nothing about
    // stock.
    const bool ayri = p.MuadilVarYok;
    findChild<QWidget*>(QStringLiteral("pnlMuadilT"))->setVisible(!ayri);
    findChild<QWidget*>(QStringLiteral("pnlMuadilK"))->setVisible(ayri);
    findChild<QWidget*>(QStringLiteral("pnlMuadilY"))->setVisible(ayri);
}

// The column settings are kept per user: a representative's are read by KullaniciKodu, a
// customer's by CariKodu. They are read once and given to both list and panel, so that the two
// agree.
void TTabArama::GetGridValues() {
    const TProgramUser& u = ProgramUser();
    const bool pls = u.Plasiyermi == QLatin1String("E");
    const urun::KolonAyarlari k =
        urun::kolonAyarlariniOku(sirket(), pls, pls ? u.KullaniciKodu : u.CariKodu);
    urunGrid->GetGridValues(k, Properties());
    pnlIskonto->GetGridValues(k);
    if (ctx_) ctx_->nesneGorunur(QStringLiteral("tabPuan"), Properties().PuanUygulamasi);
}

void TTabArama::FirmaGorunumu() {
    urunGrid->FirmaGorunumu(plasiyer());
    // Only switches items on; for a customer they stay as menuyuKur left them, hidden.
    if (plasiyer()) {
        mmStokHareket_->setVisible(true);
        mnItemAramaExcel_->setVisible(true);
    }
    // The order-balance items (mmSiparisBakiye, mmSiparisBakiyeCari) are shown
    // to representatives by the main window's settings load.
}

// Only the exact value E means a representative; any other value, an empty one included, is
// treated as a customer. GetGridValues makes the same test itself, so a change of the rule has to
// be made in both places.
bool TTabArama::plasiyer() const { return ProgramUser().Plasiyermi == QLatin1String("E"); }

/*
 * Builds the product list grid from one static table of column definitions and adapts it to
 * settings, company look and catalogue view. The constructor turns each table row into a grid
 * column; the later methods find columns by name through sutun() and change their captions,
 * visibility, place or type. Cell hints are worked out on demand in ipucu, some of them with the
 * company database connection. AcilisGorunumu and FirmaGorunumu both caption grdAramaViewBakiye,
 * so the later call wins.
 */
#include "catalogue/urun/UrunGrid.h"

#include <QHeaderView>
#include <QPalette>
#include <array>

#include "core/DataListeModul.h"
#include "core/config/Renk.h"
#include "core/config/TProperties.h"
#include "core/login/TProgramUser.h"
#include "core/login/Oturum.h"
#include "core/urun/UrunGorunum.h"
#include "core/urun/UrunGorunumSorgu.h"

namespace {

// The TL suffix is part of the pattern. The foreign currency, list and campaign prices use kPara,
// which has none.
const QString kTL = QStringLiteral(",0.00\" TL\"");
const QString kAdet = QStringLiteral(",0");
const QString kPara = QStringLiteral(",0.00");

// One row describes one column. ad is the key for every later lookup and must be unique. alan may
// be empty for a column without a field, but anahtar must never be null, because its first
// character is read to tell whether there is a switch.
struct SutunTanimi {
    const char* ad;
    const char* baslik;
    const char* alan;
    ui::SutunTuru tur;
    QString bicim;
    int genislik;
    const char* anahtar;  // switch, "" none
    bool hep;             // always shown (no switch)
};

using T = ui::SutunTuru;

// The columns in their design order. Columns without a switch and not
// "always" are never shown (their fields still feed hints and styles).
const std::vector<SutunTanimi>& tanimlar() {
    // The row order here is the order in which the columns are added. Rows with an empty switch
    // and hep false start hidden, yet some are opened later: grdAramaViewAciklama by
    // FirmaGorunumu, the two Puan columns by GetGridValues. Names are repeated as literals in the
    // methods below, so a renamed column must be changed there too.
    static const std::vector<SutunTanimi> t = {
        {"grdAramaViewResim", "", "IMG", T::BayrakResmi, {}, 42, "kl_resim", false},
        {"grdAramaViewstokkodu", "STOK KODU", "stok_kodu", T::Metin, {}, 110, "kl_stok_kodu", false},
        {"grdAramaViewStokAdi", "ÜRÜN ADI", "stok_adi", T::Metin, {}, 280, "kl_stok_adi", false},
        {"grdAramaViewStokNot", "Not", "STOKNOT", T::BayrakResmi, {}, 30, "kl_stoknot", false},
        {"grdAramaViewUreticiKodu", "ORJİNAL KODU", "uretici_kodu", T::Metin, {}, 80, "kl_ureticikodu", false},
        {"grdAramaViewMarka", "TEDARİKÇİ", "Marka", T::Metin, {}, 80, "kl_marka", false},
        {"grdAramaViewAciklama", "AÇIKLAMA", "ACIKLAMA", T::Metin, {}, 100, "", false},
        {"grdAramaViewAciklama1", "", "ACIKLAMA1", T::Metin, {}, 80, "", false},
        {"grdAramaViewAciklama2", "", "ACIKLAMA2", T::Metin, {}, 80, "", false},
        {"grdAramaViewStokIcon", "Alım / Sepet", "STOKICON", T::GecmisResmi, {}, 60, "", true},
        {"grdAramaViewArac", "ARAÇ", "arac_marka", T::Metin, {}, 80, "kl_arac", false},
        {"grdAramaViewmuadil", "MUADİL", "muadil", T::BayrakResmi, {}, 100, "kl_muadil", false},
        {"grdAramaViewtamamlayici", "T", "tamamlayici", T::BayrakResmi, {}, 30, "kl_tamamlayici", false},
        {"grdAramaViewKampanyaAciklama", "KMP", "KMP_ACIKLAMA", T::BayrakResmi, {}, 36, "", false},
        {"grdAramaViewBirim", "BİRİM", "olcu_br1", T::Metin, {}, 45, "kl_birim", false},
        {"grdAramaViewMinSipAdet", "MİN. SİP. ADET", "br1_payda", T::Sayi, kAdet, 60, "kl_min_siparisadet", false},
        {"grdAramaViewKoliAdet", "KOLİ ADET", "br2_payda", T::Sayi, kAdet, 40, "KL_KOLIADEDI", false},
        {"grdAramaViewStokDurumu", "", "stok_durum", T::DurumResmi, {}, 50, "kl_stok_durumu", false},
        {"grdAramaViewStokDurumu1", "", "stok_durum1", T::DurumResmi, {}, 50, "kl_stok_durumu", false},
        {"grdAramaViewStokDurumu2", "", "stok_durum2", T::DurumResmi, {}, 50, "kl_stok_durumu", false},
        {"grdAramaViewStokDurumu3", "", "", T::DurumResmi, {}, 50, "", false},
        {"grdAramaViewFabrikaStok", "Fabrika Stok", "TSTOKDURUM", T::BayrakResmi, {}, 50, "kl_TedarikciDurum", false},
        {"grdAramaViewGiris", "GİRİŞ", "GIRISMIK", T::Sayi, kAdet, 35, "", false},
        {"grdAramaViewCikis", "ÇIKIŞ", "CIKISMIK", T::Sayi, kAdet, 35, "", false},
        {"grdAramaViewBakiye", "", "stok_bakiye", T::Sayi, kAdet, 50, "kl_bakiye", false},
        {"grdAramaViewBakiye1", "", "stok_bakiye1", T::Sayi, kAdet, 50, "kl_bakiye", false},
        {"grdAramaViewBakiye2", "", "stok_bakiye2", T::Sayi, kAdet, 50, "kl_bakiye", false},
        {"grdAramaViewBakiye3", "", "stok_bakiye3", T::Sayi, kAdet, 50, "", false},
        {"grdAramaViewKampanya", "KMP", "KAMPANYA", T::BayrakResmi, {}, 40, "kl_kampanya", false},
        {"grdAramaViewDovizFiat", "DÖVİZ FİYATI", "DOV_FIAT", T::Sayi, kPara, 60, "kl_dovizfiat", false},
        {"grdAramaViewDovizTipi", "DÖVİZ TİPİ", "DOVIZ_ACIKLAMA", T::Metin, {}, 50, "kl_doviztipi", false},
        {"grdAramaViewListeFiyati", "LİSTE FİYATI", "LISTE_FIAT", T::Sayi, kPara, 60, "kl_liste_fiyati", false},
        {"grdAramaViewKampanyaFiyati", "KAMPANYA FIYATI", "", T::Sayi, kPara, 80, "kl_kampanya_fiyati", false},
        {"grdAramaViewPuan", "Puan", "STOKPUAN", T::Sayi, {}, 40, "", false},
        {"grdAramaViewPuanDeger", "Stok puan Değeri", "STOKPUANDEGER", T::Sayi, {}, 60, "", false},
        {"grdAramaViewIsk1", "", "oran1", T::Sayi, kAdet, 30, "kl_isk1", false},
        {"grdAramaViewIsk2", "", "oran2", T::Sayi, kAdet, 30, "kl_isk2", false},
        {"grdAramaViewIsk3", "", "oran3", T::Sayi, kAdet, 30, "kl_isk3", false},
        {"grdAramaViewIsk4", "", "oran4", T::Sayi, kAdet, 30, "kl_isk4", false},
        {"grdAramaViewIsk5", "", "ORAN5", T::Sayi, kAdet, 30, "kl_isk5", false},
        {"grdAramaViewIsk6", "", "ORAN6", T::Sayi, kAdet, 30, "kl_isk6", false},
        {"grdAramaViewIsk7", "", "ORAN7", T::Sayi, kAdet, 30, "kl_isk7", false},
        {"grdAramaViewNetMaliyet", "NET MALİYET", "netmaliyet", T::Sayi, kTL, 60, "kl_net_maliyet", false},
        {"grdAramaViewKDVDahilMaliyet", "KDV DAHİL NET MALİYET", "KDVNETMALIYET", T::Sayi, kTL, 85,
         "kl_kdv_dahil_net_maliyet", false},
        {"grdAramaViewSizinFiat", "SATIŞ FİYATINIZ", "sizin_fiat", T::Sayi, kTL, 70, "kl_sizin_fiyatiniz", false},
        {"grdAramaViewIskFiat", "İsk. Fiyat", "ISKFIAT", T::Sayi, kTL, 70, "kl_isk_fiat", false},
        {"grdAramaViewRafKodu", "Raf Kodu", "raf_kodu", T::Metin, {}, 70, "kl_rafkodu", false},
        {"grdAramaViewRenk1", "RENK", "RENK1", T::Metin, {}, 50, "", false},
    };
    return t;
}

// The prefix matches grdAramaViewBakiye and its numbered siblings 1 to 3, so a new column whose
// name starts this way gets the quantity colours too.
bool miktarSutunu(const QString& ad) { return ad.startsWith(QLatin1String("grdAramaViewBakiye")); }

// A list without the stock code field gives an empty code instead of a failed field access.
QString satirStokKodu(const ui::HucreBaglami& c) {
    return c.veri.hasField(QStringLiteral("stok_kodu")) ? c.alan(QStringLiteral("stok_kodu")).toString() : QString();
}

}  // namespace

// Names in design order, built once and unaffected by later moves; sutunSirasi gives the order
// currently on screen.
const QStringList& urunGridSutunlari() {
    static const QStringList l = [] {
        QStringList out;
        for (const auto& t : tanimlar()) out << QLatin1String(t.ad);
        return out;
    }();
    return l;
}

TUrunGrid::TUrunGrid(QWidget* parent) : QObject(parent) {
    grid_ = new ui::Grid(QStringLiteral("grdAramaView"), parent);
    QTableView* v = grid_->view();
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This stops only dragging by the user. sutunTasi can still move sections from code.
    v->horizontalHeader()->setSectionsMovable(false);
    v->horizontalHeader()->setFixedHeight(35);
    // Cells grow in height to fit their text.
    grid_->setSatirYuksekligiUyarla(true);
    // Colours through the palette, not a style sheet: a style sheet on the view
    // draws its header labels without eliding them (clipped at both ends).
    QPalette pal = v->palette();
    pal.setColor(QPalette::Mid, QColor(235, 235, 235));  // the grid lines
    v->setPalette(pal);
    grid_->setSiralanabilir(false);
    // The columns must exist before any other method runs, since those find them by name and
    // several use the index without testing for -1.
    sutunlariKur();
    grid_->setSatirStili([](const ui::HucreBaglami& c) { return urun::satirStili(c); });
    grid_->setIpucuSaglayici([this](const ui::HucreBaglami& c) { return ipucu(c); });
}

void TUrunGrid::sutunlariKur() {
    for (const auto& t : tanimlar()) {
        ui::GridSutun s;
        s.ad = QLatin1String(t.ad);
        // The captions hold Turkish letters in UTF-8, such as "ÜRÜN ADI", and would be garbled if
        // read as Latin-1. The column names are plain ASCII, so Latin-1 is enough for them.
        s.baslik = QString::fromUtf8(t.baslik);
        s.alan = QString::fromUtf8(t.alan);
        s.tur = t.tur;
        s.bicim = t.bicim;
        s.genislik = t.genislik;
        // Configured columns show until the user's configuration is applied,
        // so that the widths the window-state store restores land on them.
        s.gorunur = t.hep || *t.anahtar;
        // Names are tested before types, so the general branches for DurumResmi and GecmisResmi at
        // the end serve only columns not named above them. Where a single pair is given, only the
        // cell value "1" has a picture. The equivalents pictures chosen here last until
        // AcilisGorunumu replaces them.
        if (s.ad == QLatin1String("grdAramaViewResim")) s.resimler = {{QStringLiteral("1"), urun::kameraResmi()}};
        else if (s.ad == QLatin1String("grdAramaViewStokNot")) s.resimler = {{QStringLiteral("1"), urun::notResmi()}};
        else if (s.ad == QLatin1String("grdAramaViewtamamlayici"))
            s.resimler = {{QStringLiteral("1"), urun::tamamlayiciResmi()}};
        else if (s.ad == QLatin1String("grdAramaViewKampanya") ||
                 s.ad == QLatin1String("grdAramaViewKampanyaAciklama"))
            s.resimler = urun::kampanyaResimleri();
        else if (s.ad == QLatin1String("grdAramaViewFabrikaStok")) {
            s.resimler = {{QStringLiteral("1"), urun::fabrikaResmi()}};
            s.hizalama = Qt::AlignRight | Qt::AlignVCenter;
        } else if (s.ad == QLatin1String("grdAramaViewmuadil"))
            s.resimler = urun::muadilResimleri(false);
        else if (t.tur == T::DurumResmi)
            s.resimler = urun::durumResimleri();
        else if (t.tur == T::GecmisResmi)
            s.resimler = urun::gecmisResimleri();
        // Separate tests, because the chain above has already used up its one branch for these
        // columns on their pictures.
        if (s.ad == QLatin1String("grdAramaViewmuadil"))
            s.baslikIpucu = QStringLiteral("Muadillerin gelmesi için çif tıklayınız..");
        if (s.ad == QLatin1String("grdAramaViewtamamlayici")) s.baslikIpucu = QStringLiteral("Tamamlayıcı Ürün");
        // A quantity the list does not deliver cannot be read: normal colours then.
        if (miktarSutunu(s.ad))
            s.stil = [](const ui::HucreBaglami& c) {
                return c.veri.hasField(c.tanim.alan) ? urun::miktarStili(c.deger()) : ui::HucreStili{};
            };
        if (s.ad == QLatin1String("grdAramaViewKDVDahilMaliyet"))
            s.stil = [](const ui::HucreBaglami&) {
                // Only the font is set, so the remaining style members keep their defaults. QFont
                // starts from the application's default font, not from the font of the grid.
                ui::HucreStili st;
                QFont f;
                f.setBold(true);
                st.font = f;
                return st;
            };
        grid_->sutunEkle(s);
    }
}

// Reads the caption from the grid rather than the table, so it reflects what AcilisGorunumu,
// GetGridValues or FirmaGorunumu set. An unknown name gives an empty string.
QString TUrunGrid::baslik(const QString& ad) const {
    const int i = sutun(ad);
    return i < 0 ? QString() : grid_->sutun(i).baslik;
}

// Walks the header from left to right and translates each visual place to its logical column.
// Hidden columns are listed too, because the header counts them. If logical column 6 was moved to
// the front, its name comes first.
QStringList TUrunGrid::sutunSirasi() const {
    QStringList out;
    QHeaderView* h = grid_->view()->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int l = h->logicalIndex(v);
        if (l >= 0 && l < grid_->sutunSayisi()) out << grid_->sutun(l).ad;
    }
    return out;
}

// An unknown name does nothing. The target is a visual place and is held within the header: with
// 10 columns a target of 12 becomes 9, and -1 becomes 0.
void TUrunGrid::sutunTasi(const QString& ad, int hedefGorsel) {
    QHeaderView* h = grid_->view()->horizontalHeader();
    const int l = sutun(ad);
    if (l < 0) return;
    h->moveSection(h->visualIndex(l), std::clamp(hedefGorsel, 0, h->count() - 1));
}

void TUrunGrid::AcilisGorunumu(const TProperties& p) {
    // The shared look: even and odd rows, the selection.
    grid_->setSatirRenkleri(RenkCevir(p.P_GridFirstColor()), RenkCevir(p.P_GridNextColor()));
    // Starts from the view's present palette, so the grid line colour set in the constructor
    // survives.
    QPalette pal = grid_->view()->palette();
    // Both groups are set so that the selected row keeps its colours when the window loses the
    // focus.
    for (auto grup : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(grup, QPalette::Highlight, RenkCevir(p.P_GridActiveColor()));
        pal.setColor(grup, QPalette::HighlightedText, RenkCevir(p.P_GridActiveTextColor()));
    }
    grid_->view()->setPalette(pal);
    auto basligi = [this](const char* ad, const QString& b) { grid_->setSutunBasligi(sutun(QLatin1String(ad)), b); };
    // Each warehouse caption goes to a pair of columns, the status picture and the quantity, of
    // which the user may have either switched on.
    basligi("grdAramaViewStokDurumu", p.StokDurumCaption);
    basligi("grdAramaViewBakiye", p.StokDurumCaption);
    basligi("grdAramaViewStokDurumu1", p.StokDurumCaption1);
    basligi("grdAramaViewBakiye1", p.StokDurumCaption1);
    basligi("grdAramaViewStokDurumu2", p.StokDurumCaption2);
    basligi("grdAramaViewBakiye2", p.StokDurumCaption2);
    basligi("grdAramaViewStokDurumu3", p.StokDurumCaption3);
    basligi("grdAramaViewBakiye3", p.StokDurumCaption3);
    const QString isk[7] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                            p.IskKolon5, p.IskKolon6, p.IskKolon7};
    for (int i = 0; i < 7; ++i) grid_->setSutunBasligi(sutun(QStringLiteral("grdAramaViewIsk%1").arg(i + 1)), isk[i]);
    // Without the distinction both equivalents values share one picture.
    muadilVarYok_ = p.MuadilVarYok;
    // The definition is copied out, changed and written back, so the rest of the column stays as
    // it is. muadilVarYok_ is kept because ipucu needs the same distinction for its text.
    const int m = sutun(QStringLiteral("grdAramaViewmuadil"));
    ui::GridSutun s = grid_->sutun(m);
    s.resimler = urun::muadilResimleri(p.MuadilVarYok);
    grid_->sutunGuncelle(m, s);
}

void TUrunGrid::GetGridValues(const urun::KolonAyarlari& k, const TProperties& p) {
    grid_->setSutunBasligi(sutun(QStringLiteral("grdAramaViewSizinFiat")), k.baslik);
    for (const auto& t : tanimlar()) {
        // Columns without a switch are passed over. That leaves the always shown column alone and
        // does not close grdAramaViewAciklama once FirmaGorunumu has opened it.
        if (!*t.anahtar) continue;
        const QString ad = QLatin1String(t.ad);
        bool on = k.gorunur(QLatin1String(t.anahtar));
        // The second and third warehouses show only as far as StokDurum allows.
        if (ad.endsWith(QLatin1String("StokDurumu1")) || ad.endsWith(QLatin1String("Bakiye1"))) on = on && p.StokDurum > 1;
        // With StokDurum 1 only the unnumbered columns can show, 2 adds those ending in 1, and
        // exactly 3 adds those ending in 2 as well. The limit only narrows: a column whose own
        // switch is off stays off.
        if (ad.endsWith(QLatin1String("StokDurumu2")) || ad.endsWith(QLatin1String("Bakiye2"))) on = on && p.StokDurum == 3;
        grid_->setSutunGorunur(sutun(ad), on);
    }
    // These two have no switch in the table, so the loop skips them and the properties alone
    // decide.
    grid_->setSutunGorunur(sutun(QStringLiteral("grdAramaViewPuan")), p.PuanUygulamasi);
    grid_->setSutunGorunur(sutun(QStringLiteral("grdAramaViewPuanDeger")), p.PuanDeger);
    urun::kolonAyarlariniYay(k);
}

void TUrunGrid::FirmaGorunumu(bool plasiyer) {
    Q_UNUSED(plasiyer);
    // The description column becomes a numeric price column. Its field remains ACIKLAMA; only
    // caption, type, format and visibility change.
    const int a = sutun(QStringLiteral("grdAramaViewAciklama"));
    ui::GridSutun s = grid_->sutun(a);
    s.baslik = QStringLiteral("Satış Fiyatı KDV Dahil");
    s.gorunur = true;
    s.tur = T::Sayi;
    s.bicim = kTL;
    grid_->sutunGuncelle(a, s);
    // One past the VAT-inclusive cost column's place before the move: the
    // column leaves its own place first, so it lands after the price column.
    QHeaderView* h = grid_->view()->horizontalHeader();
    // In design order the cost column is at 43, so the target is 44. Taking the column out of
    // place 6 shifts the cost to 42 and the sale price to 43, and the column lands at 44. This
    // holds only while it starts left of the cost column: a second call would work out 43 and put
    // it before the sale price, so call this once per grid.
    const int hedef = h->visualIndex(sutun(QStringLiteral("grdAramaViewKDVDahilMaliyet"))) + 1;
    sutunTasi(QStringLiteral("grdAramaViewAciklama"), hedef);
    // Replaces the caption that AcilisGorunumu takes from the properties, so this method has to
    // run after it for the text to stay.
    grid_->setSutunBasligi(sutun(QStringLiteral("grdAramaViewBakiye")), QStringLiteral("Stok Miktar"));
}

void TUrunGrid::katalogGorunumu(bool katalog) {
    katalog_ = katalog;
    const int i = sutun(QStringLiteral("grdAramaViewResim"));
    ui::GridSutun s = grid_->sutun(i);
    // Both branches set the same four members, so switching back and forth leaves nothing over
    // from the other view. The values of the second branch repeat the table and sutunlariKur;
    // change them together.
    if (katalog) {
        s.alan = QStringLiteral("STOK_IMG");
        s.tur = T::Resim;
        s.genislik = 200;
        s.resimler.clear();
    } else {
        s.alan = QStringLiteral("IMG");
        s.tur = T::BayrakResmi;
        s.genislik = 42;
        s.resimler = {{QStringLiteral("1"), urun::kameraResmi()}};
    }
    grid_->sutunGuncelle(i, s);
    // The picture column follows the view, whatever width an earlier session left.
    grid_->setSutunGenisligi(i, s.genislik);
    // The height of 200 equals the width of the picture column, which gives a square cell.
    grid_->view()->verticalHeader()->setDefaultSectionSize(katalog ? 200 : 22);
}

// Finds the hint by column name, and an empty string means there is none. Several branches hand
// the database connection to a lookup, so a hint can cost more than reading the cell.
QString TUrunGrid::ipucu(const ui::HucreBaglami& c) const {
    const QString& ad = c.tanim.ad;
    const QVariant v = c.deger();
    // The cell value cut to a whole number, for the columns that hold a flag or a small code: 1.0
    // gives 1.
    const int n = static_cast<int>(urun::sayiDegeri(v));
    if (ad == QLatin1String("grdAramaViewStokDurumu")) {
        const TProgramUser& u = ProgramUser();
        // arayinizMetni is an optional callback and is tested before the call; without it the
        // fixed text is used.
        return urun::stokDurumIpucu(DataListeModul().dbSirket, u.Plasiyermi, u.plasiyer(), v.toString(),
                                    satirStokKodu(c), arayinizMetni ? arayinizMetni() : QStringLiteral("Arayınız.."));
    }
    // The same text for each cell, whatever its value. grdAramaViewStokDurumu1 has no branch and
    // so no hint.
    if (ad == QLatin1String("grdAramaViewStokDurumu2")) return QString::fromUtf8(urun::kStokDurum2Ipucu);
    // Only cells with the flag 1 start the lookup; the others return at once. The note column
    // below works the same way.
    if (ad == QLatin1String("grdAramaViewFabrikaStok"))
        return n == 1 ? urun::TedarikciStokAciklamasi(DataListeModul().dbSirket, satirStokKodu(c),
                                                       ProgramUser().plasiyer())
                      : QString();
    if (ad == QLatin1String("grdAramaViewStokNot"))
        return n == 1 ? urun::StokNotu(DataListeModul().dbSirket, satirStokKodu(c)) : QString();
    if (ad == QLatin1String("grdAramaViewStokIcon")) return urun::stokIconIpucu(v.toString());
    if (ad == QLatin1String("grdAramaViewmuadil")) return urun::muadilIpucu(n, muadilVarYok_);
    if (ad == QLatin1String("grdAramaViewtamamlayici")) return urun::tamamlayiciIpucu(urun::sayiDegeri(v));
    if (ad == QLatin1String("grdAramaViewKampanya")) return urun::kampanyaIpucu(n);
    if (ad == QLatin1String("grdAramaViewListeFiyati")) {
        // All seven rates go into the breakdown whether or not their columns are visible, since
        // they are read from the data. A rate the list does not deliver counts as 0.
        static const char* oranlar[7] = {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7"};
        std::array<double, 7> o{};
        for (int i = 0; i < 7; ++i)
            o[i] = c.veri.hasField(QLatin1String(oranlar[i])) ? urun::sayiDegeri(c.alan(QLatin1String(oranlar[i]))) : 0;
        auto alan = [&](const char* f) {
            return c.veri.hasField(QLatin1String(f)) ? urun::sayiDegeri(c.alan(QLatin1String(f))) : 0.0;
        };
        return urun::fiyatDokumu(o, alan("netmaliyet"), alan("KDVNETMALIYET"));
    }
    if (ad == QLatin1String("grdAramaViewSizinFiat")) {
        // The value of the column shown directly before it.
        QHeaderView* h = grid_->view()->horizontalHeader();
        // Goes by visual place, so moving columns changes which value the hint uses; in design
        // order it is the VAT-inclusive cost. Hidden columns hold a place too and can be the one
        // taken. If the price column is first, the place asked for is -1, logicalIndex returns -1
        // and there is no hint.
        const int onceki = h->logicalIndex(h->visualIndex(c.sutun) - 1);
        if (onceki < 0) return {};
        const QString alan = grid_->sutun(onceki).alan;
        // Some columns have no field at all, and a list may lack the one named; both cases end
        // without a hint.
        if (alan.isEmpty() || !c.veri.hasField(alan)) return {};
        return urun::fiyatIpucu(c.alan(alan));
    }
    return {};
}

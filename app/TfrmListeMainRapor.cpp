// Columns of the report grids that are built at run time.
#include "app/TfrmListeMain.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"

namespace {

// Keeps the layouts of the report grids as data and builds columns and footers from it.
// raporGridleri lists the layouts, and RaporSutunlariniKur pairs each with the grids under the
// main window by view name, adding first the columns in list order and then the totals. The grids
// must exist before the call, and a grid that already has columns is passed over, so calling again
// adds nothing twice.
struct RaporSutunu {
    const char* baslik;
    const char* alan;
    int genislik;
    bool para;
};
// alan repeats the field of one of the layout's columns. A count works on a field that is not an
// amount, as TARIH with type 4 does for the delivery notes.
struct RaporAltToplami {
    const char* alan;
    const char* metin;
    int tur;  // 1 sum, 3 maximum, 4 count
};
// One layout can serve several views: grdPrimView and grdPlsPrimView share the same nine columns.
struct RaporGridi {
    QStringList gridler;
    QList<RaporSutunu> sutunlar;
    QList<RaporAltToplami> toplamlar;
};

const QString kToplamBicimi = QStringLiteral("#,###.##");

QList<RaporGridi> raporGridleri() {
    return {
        {{QStringLiteral("grdPrimView"), QStringLiteral("grdPlsPrimView")},
         {{"Tipi", "TIPI", 100, false},
          {"Belge No", "BELGE_NO", 100, false},
          {"Tarih", "TARIH", 100, false},
          {"Vade", "VADE_TARIHI", 100, false},
          {"Cari Kod", "CARI_KOD", 100, false},
          {"Cari İsim", "CARI_ISIM", 250, false},
          {"Açıklama", "ACIKLAMA", 150, false},
          {"Tutar", "TUTAR", 100, true},
          {"Prim", "PRIM", 100, true}},
         {{"TUTAR", "Toplam", 1}, {"PRIM", "Toplam", 1}}},
        {{QStringLiteral("grdPlsSanalPOSView")},
         {{"Cari Kod", "cari_kod", 100, false},
          {"Cari İsim", "cari_isim", 300, false},
          {"Plasiyer", "PLASIYER_KODU", 100, false},
          {"Tarih", "ISLEMTARIHI", 140, false},
          {"Banka", "BANKAADI", 120, false},
          {"Taksit", "TAKSITSAYISI", 40, false},
          {"Kart Sahibi", "KARTUZERINDEKIISIM", 100, false},
          {"3D", "IS3D", 40, false},
          {"Tutar", "TUTAR", 80, true}},
         {{"TUTAR", "Toplam", 1}}},
        {{QStringLiteral("grdIrsaliyeView")},
         {{"Tarih", "TARIH", 100, false},
          {"Belge No", "FATIRS_NO", 100, false},
          {"Sevk Tipi", "ACIK4", 200, false},
          {"Cari Kod", "CARI_KODU", 140, false},
          {"Cari İsim", "CARI_ISIM", 300, false},
          {"Sevk No", "ACIKLAMA", 60, false},
          {"Kalem Adedi", "FATKALEM_ADEDI", 50, false},
          {"Genel toplam", "GENELTOPLAM", 120, true}},
         {{"GENELTOPLAM", "Toplam", 1}, {"TARIH", "Adet", 4}}},
    };
}

}  // namespace

void TfrmListeMain::RaporSutunlariniKur() {
    const QList<ui::Grid*> gridler = findChildren<ui::Grid*>();
    for (const RaporGridi& r : raporGridleri()) {
        for (ui::Grid* g : gridler) {
            // After a first pass grdPrimView has nine columns, so a second pass skips it.
            if (!r.gridler.contains(g->viewAdi()) || g->sutunSayisi() > 0) continue;
            for (const auto& s : r.sutunlar) {
                // Captions are decoded as UTF-8 because they hold Turkish letters; the field names
                // are plain ASCII, so Latin-1 is enough.
                if (s.para)
                    ui::ParaSutunEkle(*g, QString::fromUtf8(s.baslik), QLatin1String(s.alan), s.genislik);
                else
                    ui::SutunEkle(*g, QString::fromUtf8(s.baslik), QLatin1String(s.alan), s.genislik);
            }
            for (const auto& t : r.toplamlar)
                ui::AltToplamEkle(*g, QLatin1String(t.alan), QString::fromUtf8(t.metin), t.tur, kToplamBicimi);
        }
    }
}

/*
 * Describes the lookup lists as data and runs the one lookup form with the description that was
 * asked for. tanimlar builds the table once, rehberTanimi picks an entry by the number of its list
 * type, and RehberCreate copies that entry into a new TBaseRehberForm, shows it and returns the
 * chosen key. rehberKur hands this path to ui::rehberAciciKur, so it has to run before lookups
 * opened that way can work.
 */
#include "catalogue/rehber/TRehber.h"

#include <memory>

#include "catalogue/rehber/TBaseRehberForm.h"
#include "core/ui/AnaForm.h"
#include "core/ui/DialogService.h"

TBaseRehberForm* BaseRehberForm = nullptr;

namespace {

// Rows a product look-up lists at most.
constexpr int kUrunSayfasi = 500;

const QList<RehberAlani> kStokAlanlari = {
    {"stok_kodu", "Stok Kodu", 80}, {"stok_adi", "Stok Adı", 200}, {"grup_kodu", "Grup Kodu", 80},
    {"kod_1", "Kod 1", 80},         {"kod_2", "Kod 2", 80}};

using ui::SutunTuru;
const QString kTutar = QStringLiteral(",0.00;-,0.00");
const QString kAdet = QStringLiteral(",0.;-,0.");
const QString kZaman = QStringLiteral("dd.MM.yyyy HH:mm");

// Shared by two basket lookups that differ in widths. The list must hold at least seven widths, in
// the order of the columns, as the indexes 0 to 6 are read without a test.
QList<RehberAlani> acikSepet(const QList<int>& w) {
    return {{"cari_kodu", "Cari Kod", w[0]},
            {"cari_isim", "Cari İsim", w[1]},
            {"ilce", "ilçe", w[2]},
            {"il", "İl", w[3]},
            {"PLASIYER_KODU", "Pls Kodu", w[4]},
            {"KALEMADET", "Adedi", w[5], SutunTuru::Sayi, kAdet},
            {"TUTAR", "Tutarı", w[6], SutunTuru::Sayi, kTutar}};
}

// The position in this list is the key: rehberTanimi reads entry int(type), so the entries must
// stay in the order of TRehberListType. A new entry in the middle would shift the lookups after
// it. Each entry's return column must also be among its fields, because only those are selected.
QList<RehberTanimi> tanimlar() {
    QList<RehberTanimi> t;
    t << RehberTanimi{"Cari Rehber", "VW_CARIBAKIYE where 1=1",
                      {{"cari_kod", "Cari Kodu", 80}, {"cari_isim", "Cari İsim", 200}, {"tel1", "Telefon", 80},
                       {"il", "İl", 80}, {"ilce", "İlçe", 80}, {"BAKIYE_R", "Bakiye", 100, SutunTuru::Sayi, kTutar},
                       {"PLASIYER_KODU", "Pls Kodu", 40}, {"Kosul_Kodu", "Koşul Kodu", 80}},
                      "cari_kod", "cari_isim", "cari_kod", 950};
    // The empty focus name leaves the focus to Qt. The trailing page size switches the form to the
    // index search with at most 500 rows; entries without it keep 0 and list all matching rows.
    t << RehberTanimi{"Stok Rehber", "vw_liste where 1=1", kStokAlanlari, "stok_kodu", "", "stok_kodu", 800, kUrunSayfasi};
    t << RehberTanimi{"Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1",
                      acikSepet({100, 400, 100, 100, 40, 40, 60}), "cari_kodu", "", "cari_kodu", 1100};
    t << RehberTanimi{"Tüm Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1",
                      acikSepet({80, 300, 100, 100, 40, 40, 60}), "cari_kodu", "", "cari_kodu", 950};
    t << RehberTanimi{"Tüm Açık Sepet Rehberi", "vw_musteri_aciksepet where 1=1",
                      {{"cari_kodu", "Cari Kod", 80}, {"cari_isim", "Cari İsim", 300}, {"ilce", "ilçe", 100},
                       {"il", "İl", 100}, {"PLASIYER_KODU", "Pls Kodu", 40}, {"KAYITTARIH", "Son Ekleme", 80, SutunTuru::Tarih, kZaman},
                       {"KALEMADET", "Adedi", 40, SutunTuru::Sayi, kAdet}, {"TUTAR", "Tutarı", 70, SutunTuru::Sayi, kTutar}},
                      "cari_kodu", "", "cari_kodu", 1100};
    // The sort text goes behind ORDER BY as it stands, so it may carry a direction. The focus name
    // is compared with case, hence "Tarih" exactly as in the field.
    t << RehberTanimi{"Bekleyen Sipariş Rehberi", "VW_SIPARIS_TESLIM where 1=1",
                      {{"sipno", "Sipariş No", 120}, {"cari_kod", "Cari Kodu", 100},
                       {"cari_isim", "Cari İsim", 220}, {"Tarih", "Tarih", 100}},
                      "TARIH DESC", "Tarih", "sipno", 700};
    t << RehberTanimi{"Müşteri Sipariş Rehberi", "VW_MUSTERI_SIPARIS where 1=1",
                      {{"FATIRS_NO", "Sipariş No", 120}, {"CARI_KOD", "Cari Kodu", 100},
                       {"CARI_ISIM", "Cari İsim", 220}, {"TARIH", "Tarih", 100}},
                      "TARIH DESC", "TARIH", "FATIRS_NO", 700};
    // The same product columns with the group added at the end; here the group is both the sort
    // column and the value returned.
    QList<RehberAlani> muadil = kStokAlanlari;
    muadil << RehberAlani{"MUADIL_GRUP", "Muadil Grup", 80};
    t << RehberTanimi{"Muadil Rehberi", "vw_liste where 1=1", muadil, "MUADIL_GRUP", "stok_adi", "MUADIL_GRUP", 800,
                      kUrunSayfasi};
    t << RehberTanimi{"Tamamlayıcı Rehberi", "TB_TAMAMLAYICI_URUN WHERE 1=1",
                      {{"TAMAMLAYICI_ID", "Tamamlayıcı ID", 100}, {"ACIKLAMA", "Tamamlayıcı Grubu", 300}},
                      "TAMAMLAYICI_ID", "ACIKLAMA", "TAMAMLAYICI_ID", 500};
    t << RehberTanimi{"Cari Rehber", "VW_CARI where 1=1",
                      {{"cari_kod", "Cari Kodu", 80}, {"cari_isim", "Cari İsim", 200}, {"KOSUL_KODU", "Koşul Kodu", 80}},
                      "cari_kod", "cari_isim", "cari_kod", 580};
    // An empty sort text leaves out ORDER BY, so the order of the rows is up to the database.
    t << RehberTanimi{"Marka Rehberi", "VW_MARKA where 1=1", {{"MARKA", "MARKA", 300}}, "", "MARKA", "MARKA", 700};
    return t;
}

// Clears the global form variable on every way out.
struct FormKaydi {
    ~FormKaydi() { BaseRehberForm = nullptr; }
};

}  // namespace

const RehberTanimi& rehberTanimi(TRehberListType type) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. at() requires a type that has an entry.
    static const QList<RehberTanimi> all = tanimlar();
    return all.at(int(type));
}

QString TRehber::RehberCreate(TRehberListType xRehber, bool bZorunlu, const QStringList* sListKisit) {
    Q_UNUSED(bZorunlu);
    // Declared before the form and therefore destroyed after it; this also holds when a
    // restriction line raises an error before the dialog is shown.
    FormKaydi kayit;
    auto form = std::make_unique<TBaseRehberForm>(db_, ui::anaForm());
    BaseRehberForm = form.get();
    if (sListKisit)
        for (const QString& line : *sListKisit) form->kisitEkle(line);
    const RehberTanimi& t = rehberTanimi(xRehber);
    form->setWindowTitle(t.baslik);
    form->TableName = t.kaynak;
    form->ReturnField = t.donen;
    form->SortField = t.siralama;
    form->FocusControlName = t.odak;
    if (t.sayfa > 0) form->urunAramasi(t.sayfa);
    form->resize(t.genislik, form->height());
    for (const RehberAlani& a : t.alanlar) form->TextEditCreate(a.ad, a.baslik, a.genislik, a.tur, a.bicim);
    // The result of the dialog is not needed: ReturnValue is filled only by btnEvetClick, so
    // cancelling or closing the window leaves it empty.
    dialoglar().calistir(form.get());
    return form->ReturnValue;
}

void rehberKur(db::Connection& dbSirket) {
    // The installed function keeps this pointer and makes a new TRehber for each lookup, so the
    // connection must outlive the last one.
    db::Connection* c = &dbSirket;
    ui::rehberAciciKur([c](TRehberListType type, bool zorunlu, const QStringList* kisit) {
        TRehber r(*c);
        return r.RehberCreate(type, zorunlu, kisit);
    });
}

/*
 * Feeds hand-made settings rows to AyarlariUygula and checks what arrives in TProperties and in
 * AyarEkranDegerleri, without a database. tamSatir supplies a filled row, dataSet turns it into a
 * result set, and the tests change or remove single columns between these two steps. Screen values
 * such as btnTaccatGorunur are optionals, so a value set to false can be told from one that was
 * never reached. The tests for a missing row and a missing column depend on that.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "core/config/AyarlarYukle.h"
#include "core/db/DbError.h"
#include "core/util/Kodlama.h"

namespace {

// A full settings row; tests change single columns.
QMap<QString, QVariant> tamSatir() {
    QMap<QString, QVariant> r;
    const char* texts[] = {"teccat_adres", "KATALOG_NAME", "VTSUNUCU_ADRES", "VTSUNUCU_USER",
                           "vtsunucu_dbase", "WEBADRESI", "SERINO", "VERSIYON", "ISK1NAME", "ISK2NAME",
                           "ISK3NAME", "ISK4NAME", "ISK5NAME", "ISK6NAME", "ISK7NAME", "KMPISKONTOSU",
                           "CEPISKNAME", "FATURA_MESAJ", "TUM_MESAJ", "PRG_BASLIK", "SIPARIS_LIMITMESAJ",
                           "KARGO_LIMITMESAJ", "VADE_MESAJ", "PROJE_KODU", "AKTARIM_TIPI", "DEK_SERINO",
                           "PRG_BILGI", "IADEURL", "SANALPOS_WEB_ADRESYENI"};
    // Each text column holds its own name, so a setting filled from the wrong column shows up in
    // the comparison.
    for (const char* t : texts) r[QLatin1String(t)] = QStringLiteral("%1 değeri").arg(QLatin1String(t));
    const char* flags[] = {"ISKATALOG", "DOVIZ_ISVISIBLE", "HDOKUM_ISPASSWORD", "ISIRSALIYE", "FATURA_KILIT",
                           "ISSEPETSORGU", "ISPRINTCHECK", "TUM_KILIT", "ISMINSIPARIS", "ISPLSCHANGE",
                           "IS_SIPARISLIMIT", "IS_KARGOLIMIT", "YASLANDIRMA", "IRSALIYE_OZELDIZAYN",
                           "KDVDAHIL", "ISSIPARISBAKIYE", "WEBOEM", "VADE_UYARI", "ISBAKIYETAKIBI",
                           "ISKALEMNOT", "COKLUCARI", "IS_PROJE", "IS_AKTARIM", "MUADILVARYOK",
                           "EKRAN_KARARTMA", "MUADIL_AYRIEKRAN", "IS_COKLUSUBE", "PUAN_AKTIF", "PUAN_URUN",
                           "MUADILCOKLUEKLEME", "SIPARIS_DEGISIM", "SIPARIS_ISKONTODEGISTIREMESIN",
                           "SANALPOS_EXTERNAL", "IADE_AKTIF", "CEKSENET_BUGUN_UYARI", "SEPET_HIZLICARI",
                           "AYLIKBORC_GOSTER", "KATALOG_GORUNUM", "SANALPOS_ISACTIVE"};
    // These flags are stored as the number 1, while the next group uses the text "E". The two
    // groups are read by different rules, which the tests below pin down.
    for (const char* f : flags) r[QLatin1String(f)] = 1;
    const char* eFlags[] = {"SERIOTOGELSIN", "MUHASEBEONAY", "YASLANDIRMACIKSIN", "MUSTERIISIM", "YURUYENYAZI",
                            "ALTBANNER", "FIYATSEKMESI", "MUADILGELSIN", "SIPARIS_UYARISI", "USTBANNER"};
    for (const char* f : eFlags) r[QLatin1String(f)] = QStringLiteral("E");
    // The password is stored encoded and has to come out of AyarlariUygula as plain text. The ş
    // checks that a letter outside ASCII survives the round trip.
    r[QStringLiteral("VTSUNUCU_PASSWORD")] = MetinKodla(QStringLiteral("ErpParola-ş"));
    r[QStringLiteral("YAZIHIZI")] = 3;
    r[QStringLiteral("SIPARIS_LIMITTUTAR")] = 250.5;
    r[QStringLiteral("KARGO_LIMITTUTAR")] = 1000.25;
    r[QStringLiteral("BANNER_SURE")] = 12;
    r[QStringLiteral("BANNER_TEKRAR")] = 250;
    r[QStringLiteral("YAZI_TEKRAR")] = 4;
    r[QStringLiteral("VADE_ALTLIMIT")] = 99.9;
    r[QStringLiteral("VADE_GECMISGUN")] = 30;
    r[QStringLiteral("RENK1")] = 255;
    r[QStringLiteral("RENK2")] = 65280;
    r[QStringLiteral("RENK3")] = 16711680;
    r[QStringLiteral("POS_IMAGE")] = QByteArray("\x89PNG\r\n", 6);
    return r;
}

// Names and values line up because a QMap iterates its values in the same sorted order in which
// keys() lists the names.
db::DataSet dataSet(const QMap<QString, QVariant>& r) {
    QVariantList row;
    for (const QVariant& v : r) row << v;
    return db::DataSet(r.keys(), {row});
}

TEST(AyarlariUygula, AppliesEveryColumn) {
    TProperties p;
    AyarEkranDegerleri e;
    AyarlariUygula(p, dataSet(tamSatir()), e);
    EXPECT_TRUE(e.satirVar);
    EXPECT_EQ(p.katalogAdresi, QStringLiteral("teccat_adres değeri"));
    EXPECT_EQ(p.vtHostName, QStringLiteral("VTSUNUCU_ADRES değeri"));
    EXPECT_EQ(p.vtUserName, QStringLiteral("VTSUNUCU_USER değeri"));
    EXPECT_EQ(p.vtPassword, QStringLiteral("ErpParola-ş"));
    EXPECT_EQ(p.AktarimSirketi, QStringLiteral("vtsunucu_dbase değeri"));
    EXPECT_EQ(p.websiteadresi, QStringLiteral("WEBADRESI değeri"));
    EXPECT_EQ(p.SeriNo, QStringLiteral("SERINO değeri"));
    EXPECT_EQ(p.Versiyon, QStringLiteral("VERSIYON değeri"));
    EXPECT_EQ(p.YaziHizi, 3);
    EXPECT_EQ(p.IskKolon1, QStringLiteral("ISK1NAME değeri"));
    EXPECT_EQ(p.IskKolon7, QStringLiteral("ISK7NAME değeri"));
    EXPECT_EQ(p.KmpIskontosu, QStringLiteral("KMPISKONTOSU değeri"));
    EXPECT_EQ(p.CepIsk, QStringLiteral("CEPISKNAME değeri"));
    EXPECT_EQ(p.Company, QStringLiteral("PRG_BASLIK değeri"));
    EXPECT_EQ(p.FaturaMesaj, QStringLiteral("FATURA_MESAJ değeri"));
    EXPECT_EQ(p.TumMesaj, QStringLiteral("TUM_MESAJ değeri"));
    EXPECT_EQ(p.SiparisLimitMesaj, QStringLiteral("SIPARIS_LIMITMESAJ değeri"));
    EXPECT_EQ(p.KargoLimitMesaj, QStringLiteral("KARGO_LIMITMESAJ değeri"));
    EXPECT_DOUBLE_EQ(p.SiparisLimitTutar, 250.5);
    EXPECT_DOUBLE_EQ(p.KargoLimitTutar, 1000.25);
    EXPECT_EQ(p.BannerSure, 12);
    // One column, BANNER_TEKRAR, feeds all three repeat counts.
    EXPECT_EQ(p.BannerLeftTekrar, 250);
    EXPECT_EQ(p.BannerRightTekrar, 250);
    EXPECT_EQ(p.FootherTekrar, 250);
    EXPECT_EQ(p.YYaziTekrar, 4);
    EXPECT_DOUBLE_EQ(p.Vade_AltLimit, 99.9);
    EXPECT_EQ(p.Vade_GecmisGun, 30);
    EXPECT_EQ(p.Vade_Mesaj, QStringLiteral("VADE_MESAJ değeri"));
    EXPECT_EQ(p.ProjeKodu, QStringLiteral("PROJE_KODU değeri"));
    EXPECT_EQ(p.AktarimTipi, QStringLiteral("AKTARIM_TIPI değeri"));
    EXPECT_EQ(p.DekSeriNo, QStringLiteral("DEK_SERINO değeri"));
    EXPECT_EQ(p.IadeUrl, QStringLiteral("IADEURL değeri"));
    EXPECT_EQ(p.SanalPosUrl, QStringLiteral("SANALPOS_WEB_ADRESYENI değeri"));
    const bool flags[] = {p.DovizVisible, p.IsHesapPassword, p.IsIrsaliye, p.FaturaKilit, p.IsSepetSorgu,
                          p.IsPrintCheck, p.TumKilit, p.MinSiparisGelsin, p.IsPlasiyerChange,
                          p.SiparisLimitAktif, p.KargoLimitAktif, p.IrsaliyeOzelBasim, p.KdvDahil,
                          p.SiparisBakiyeGorunsun, p.WebOem, p.Vade_UyariSistemi, p.BakiyeTakibi, p.KalemNot,
                          p.CokluCari, p.ProjeAktif, p.AktarimAktif, p.MuadilVarYok, p.EkrarKarartma,
                          p.MuadilUygulama, p.IsCokluSube, p.PuanUygulamasi, p.PuanDeger,
                          p.MuadilCokluEkleme, p.SiparisDegisim, p.SiparisIskontoDegistiremesin,
                          p.PosExternal, p.IadeAktif, p.CekSenetBugunUyari, p.SepetRehber_HizliCari,
                          p.AylikBorcGoster, p.SanalPos, p.SeriOtomatik, p.MuhasebeOnay, p.Yaslandirma,
                          p.FooterIsActive, p.MuadilGelsin, p.SiparisUyarisi};
    // Only the position is printed on failure; count from 0 in the array above to find the flag.
    for (std::size_t i = 0; i < std::size(flags); ++i) EXPECT_TRUE(flags[i]) << i;
    // Stays false although every flag column in the row is on.
    EXPECT_FALSE(p.OzelYaslandirma);

    EXPECT_EQ(e.btnTaccatGorunur, true);
    EXPECT_EQ(e.btnTaccatBaslik, QStringLiteral("KATALOG_NAME değeri"));
    EXPECT_EQ(e.durumCubuguBilgi, QStringLiteral("PRG_BILGI değeri"));
    EXPECT_EQ(e.pnlAylikCariGorunur, true);
    EXPECT_EQ(e.katalogGorunum, true);
    ASSERT_TRUE(e.renk1 && e.renk2 && e.renk3);
    EXPECT_EQ(e.renk1->renk, TColor(255));
    EXPECT_EQ(e.renk2->renk, TColor(65280));
    EXPECT_EQ(e.renk3->renk, TColor(16711680));
    EXPECT_EQ(e.btnIadeGorunur, true);
    EXPECT_EQ(e.posGizle, true);
    EXPECT_EQ(e.subeleriYukle, true);
    EXPECT_EQ(e.pnlMusteriAdiGorunur, true);
    EXPECT_EQ(e.ledHaberGorunur, true);
    EXPECT_EQ(e.posResmi, QByteArray("\x89PNG\r\n", 6));
    EXPECT_EQ(e.altBanner, true);
    EXPECT_EQ(e.pnlIskontoGorunur, true);
    EXPECT_EQ(e.ustBanner, true);
}

TEST(AyarlariUygula, BannerRepeatIsAtLeastHundred) {
    // Anything below 100 is raised to 100, and larger values pass unchanged. NULL ends up at 100
    // as well, the same as a stored 0.
    const std::pair<QVariant, int> cases[] = {{0, 100}, {99, 100}, {100, 100}, {250, 250}, {QVariant(), 100}};
    for (const auto& [value, expected] : cases) {
        auto r = tamSatir();
        r[QStringLiteral("BANNER_TEKRAR")] = value;
        TProperties p;
        AyarEkranDegerleri e;
        AyarlariUygula(p, dataSet(r), e);
        EXPECT_EQ(p.BannerLeftTekrar, expected) << value.toString().toStdString();
        EXPECT_EQ(p.BannerRightTekrar, expected);
        EXPECT_EQ(p.FootherTekrar, expected);
    }
}

TEST(AyarlariUygula, OnlyTheExactTextEIsOn) {
    // Lower case, a longer word, a leading space, the number 1 and NULL all count as off. The
    // number is the notable one: it turns on the flags of the other group but not these.
    for (const QVariant& v : {QVariant(QStringLiteral("e")), QVariant(QStringLiteral("Evet")),
                              QVariant(QStringLiteral("H")), QVariant(QStringLiteral(" E")), QVariant(1),
                              QVariant()}) {
        auto r = tamSatir();
        for (const char* f : {"SERIOTOGELSIN", "MUHASEBEONAY", "YASLANDIRMACIKSIN", "MUSTERIISIM", "YURUYENYAZI",
                              "ALTBANNER", "FIYATSEKMESI", "MUADILGELSIN", "SIPARIS_UYARISI", "USTBANNER"})
            r[QLatin1String(f)] = v;
        TProperties p;
        AyarEkranDegerleri e;
        AyarlariUygula(p, dataSet(r), e);
        const std::string name = v.toString().toStdString();
        EXPECT_FALSE(p.SeriOtomatik) << name;
        EXPECT_FALSE(p.MuhasebeOnay) << name;
        EXPECT_FALSE(p.Yaslandirma) << name;  // YASLANDIRMA was 1, superseded
        EXPECT_FALSE(p.FooterIsActive) << name;
        EXPECT_FALSE(p.MuadilGelsin) << name;
        EXPECT_FALSE(p.SiparisUyarisi) << name;
        EXPECT_EQ(e.pnlMusteriAdiGorunur, false) << name;
        EXPECT_EQ(e.ledHaberGorunur, false) << name;
        EXPECT_EQ(e.altBanner, false) << name;
        EXPECT_EQ(e.pnlIskontoGorunur, false) << name;
        EXPECT_EQ(e.ustBanner, false) << name;
    }
}

// The looser rule: a number is on unless it is 0, so -1 counts too, and the texts "1" and "E" are
// on. A lower-case "e" stays off here as well.
TEST(AyarlariUygula, FlagColumnsAcceptBooleansAndE) {
    const std::pair<QVariant, bool> cases[] = {
        {true, true},  {false, false}, {1, true}, {0, false}, {-1, true}, {QStringLiteral("E"), true},
        {QStringLiteral("H"), false}, {QStringLiteral("e"), false}, {QStringLiteral("1"), true},
        {QStringLiteral("0"), false}, {QVariant(), false}};
    for (const auto& [v, expected] : cases) EXPECT_EQ(AyarBayragi(v), expected) << v.toString().toStdString();
}

// There are two levels of optional. The outer one says the colour step ran, the inner one holds a
// colour only if the column was not NULL. RENK1 as NULL gives a set outer and an empty inner
// value, while RENK2 as 0 gives a real colour, black.
TEST(AyarlariUygula, NullColourMeansTheDefaultNotBlack) {
    auto r = tamSatir();
    r[QStringLiteral("RENK1")] = QVariant();
    r[QStringLiteral("RENK2")] = 0;
    TProperties p;
    AyarEkranDegerleri e;
    AyarlariUygula(p, dataSet(r), e);
    ASSERT_TRUE(e.renk1.has_value());
    EXPECT_FALSE(e.renk1->renk.has_value());
    // Both levels are checked before the colour is dereferenced below.
    ASSERT_TRUE(e.renk2 && e.renk2->renk);
    EXPECT_EQ(*e.renk2->renk, clBlack);
}

TEST(AyarlariUygula, NullPictureAndNoRow) {
    auto r = tamSatir();
    r[QStringLiteral("POS_IMAGE")] = QVariant();
    TProperties p;
    AyarEkranDegerleri e;
    AyarlariUygula(p, dataSet(r), e);
    // A NULL picture leaves the value unset instead of giving an empty byte array.
    EXPECT_FALSE(e.posResmi.has_value());

    TProperties q;
    AyarEkranDegerleri bos;
    // The columns are there but no row is, which is a different case from a missing column:
    // nothing is raised and satirVar stays false.
    AyarlariUygula(q, db::DataSet(tamSatir().keys(), {}), bos);
    EXPECT_FALSE(bos.satirVar);
    EXPECT_FALSE(bos.btnTaccatGorunur.has_value());
    // Even the minimum of 100 is not applied, since the settings are left alone entirely.
    EXPECT_EQ(q.BannerLeftTekrar, 0);
    EXPECT_TRUE(q.katalogAdresi.isEmpty());
}

// There is no rollback. Settings are written step by step, so a caller that catches the error is
// left with the values of the finished steps and the defaults for the rest.
TEST(AyarlariUygula, MissingColumnRaisesAfterTheEarlierValues) {
    auto r = tamSatir();
    r.remove(QStringLiteral("PRG_BILGI"));  // step 6
    TProperties p;
    AyarEkranDegerleri e;
    EXPECT_THROW(AyarlariUygula(p, dataSet(r), e), db::DbError);
    // Steps 1 to 5 stay applied, later ones did not run.
    EXPECT_EQ(p.katalogAdresi, QStringLiteral("teccat_adres değeri"));
    EXPECT_EQ(p.BannerLeftTekrar, 250);
    // One of the last values written before the error, taken from MUADIL_AYRIEKRAN.
    EXPECT_TRUE(p.MuadilUygulama);
    EXPECT_EQ(e.btnTaccatGorunur, true);
    EXPECT_FALSE(e.durumCubuguBilgi.has_value());
    // IS_COKLUSUBE is 1 in the row, so false here means that its step was not reached.
    EXPECT_FALSE(p.IsCokluSube);
    EXPECT_FALSE(e.katalogGorunum.has_value());
    EXPECT_FALSE(e.ustBanner.has_value());
}

TEST(AyarlariUygula, ColumnNamesIgnoreCase) {
    const auto r = tamSatir();
    QStringList lower;
    for (const QString& k : r.keys()) lower << k.toLower();
    QVariantList row;
    for (const QVariant& v : r) row << v;
    TProperties p;
    AyarEkranDegerleri e;
    AyarlariUygula(p, db::DataSet(lower, {row}), e);
    EXPECT_EQ(p.Company, QStringLiteral("PRG_BASLIK değeri"));
}

}  // namespace

// A common text with selective filters: the product list starts from the
// stock state (with the supplier) or the campaign products instead of the
// text when that set costs less to read, and must list what a plain scan of the catalogue lists (the
// first 100 products in catalogue order, sorted by code).
#include <gtest/gtest.h>

#include "KatalogVeri.h"

namespace {

struct YayginMetin : ::testing::Test {
    KatalogVeri v;
    void SetUp() override {
        v.kosul("K1", "", {0, 0, 0, 0, 0, 0, 0});
        v.cari("C1", "K1");
        // More products hold the word than the list counts before it compares
        // the text's matches with the stock state's products.
        const char* markalar[] = {"BOSCH", "MANN", "TRW", "DORFİLTRE", "FİLTREX"};
        v.sql("BEGIN");
        for (int i = 1; i <= 2600; ++i) {
            QString ad = QStringLiteral("FİLTRE SETİ %1").arg(i % 9);
            if (i % 7 == 0) ad = QStringLiteral("YAĞ POMPASI");
            if (i % 67 == 0) ad = QStringLiteral("ÖN FİLTRE");
            const QString durum =
                i % 13 == 0 ? QStringLiteral("3ARA") : (i % 11 == 0 ? QStringLiteral("4SU") : QString());
            const QString kod = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
            v.urun(kod, ad, {}, QString::fromUtf8(markalar[i % 5]), 10, 20,
                   {{"TEDARIK_DURUMU", durum},
                    {"YENI", i % 3 == 0 ? 1 : 0},
                    {"AKTIF", i % 17 == 0 ? 0 : 1},
                    {"KOD_1", i % 2 == 0 ? "01" : "02"}});
            const char* arac[][2] = {{"FIAT", "DOBLO"}, {"FIAT", "EGEA"}, {"RENO", "CLIO"}};
            if (i % 4 < 3)
                v.ekle("tb_stokarac",
                       {{"STOK_KODU", kod}, {"ARAC_MARKA", arac[i % 4][0]}, {"ARAC_MODEL", arac[i % 4][1]}});
            if (i % 10 == 0) v.kampanya(1, 2, kod, 0, 5);
        }
        // Legacy letters (bound text gets them mended, so as a literal): the
        // words match the product's text but not the search index's form of it.
        v.sql("UPDATE tb_stoksabit SET STOK_ADI = 'F' || char(221) || 'LTRE SET' || char(221) WHERE STOK_ID % 61 = 0");
        v.sql("COMMIT");
    }

    // The same criteria as a scan: WHERE over product s, first 100 by id.
    QStringList tara(const QString& kosul) {
        const db::DataSet d =
            v.ac(QStringLiteral("SELECT STOK_KODU FROM (SELECT s.STOK_KODU FROM tb_stoksabit s WHERE ") + kosul +
                 QStringLiteral(" ORDER BY s.STOK_ID LIMIT 100) ORDER BY STOK_KODU"));
        return KatalogVeri::kodlar(d, QStringLiteral("STOK_KODU"));
    }
};

TEST_F(YayginMetin, StateLedListHasTheRowsOfAScan) {
    // A name in legacy letters counts only where the index finds the word
    // elsewhere in the product (inside the brand).
    const QString eski = QStringLiteral("s.STOK_ID % 61 <> 0 AND ");
    const QString kelime = QStringLiteral(
        "(s.STOK_ID % 61 = 0 AND s.MARKA LIKE '%FİLTRE%' OR s.STOK_ID % 61 <> 0 AND "
        "(s.STOK_ADI LIKE '%FİLTRE%' OR s.MARKA LIKE 'FİLTRE%'))");
    const QString basHarf = QStringLiteral(
        "(s.STOK_ID % 61 = 0 AND s.MARKA LIKE 'Fİ%' OR s.STOK_ID % 61 <> 0 AND "
        "(' ' || s.STOK_ADI LIKE '% Fİ%' OR ' ' || s.MARKA LIKE '% Fİ%'))");
    const QString aktif = QStringLiteral(" AND s.AKTIF <> 0");
    const QString arac =
        QStringLiteral(" AND EXISTS (SELECT 1 FROM tb_stokarac a WHERE a.STOK_KODU = s.STOK_KODU AND ");
    struct Durum {
        QString metin;
        KatalogVeri::Degerler kriter;
        QString kosul;
    };
    const Durum durumlar[] = {
        {"filtre", {{"STOKDURUM", "S6"}}, kelime + " AND s.STOK_DURUM = '3ARA'" + aktif},
        {"FİLTRE",
         {{"STOKDURUM", "S6"}, {"MARKA", "MANN"}},
         kelime + " AND s.STOK_DURUM = '3ARA' AND s.MARKA = 'MANN'" + aktif},
        {"filtre",
         {{"STOKDURUM", "S6"}, {"MARKA", "DORFİLTRE"}},
         kelime + " AND s.STOK_DURUM = '3ARA' AND s.MARKA = 'DORFİLTRE'" + aktif},
        {"filtre",
         {{"STOKDURUM", "S6"}, {"ARACMARKA", "FIAT"}, {"ARACMODEL", "DOBLO"}},
         kelime + " AND s.STOK_DURUM = '3ARA'" + aktif + arac + "a.ARAC_MARKA = 'FIAT' AND a.ARAC_MODEL = 'DOBLO')"},
        {"filtre",
         {{"STOKDURUM", "S4"}, {"ARACMODEL", "EGEA"}},
         kelime + " AND s.STOK_DURUM = '4SU'" + aktif + arac + "a.ARAC_MODEL = 'EGEA')"},
        {"filtre",
         {{"STOKDURUM", "S4"}, {"YENI", true}, {"ANAGRUP", "01%"}},
         kelime + " AND s.STOK_DURUM = '4SU' AND s.YENI <> 0 AND s.KOD_1 = '01'" + aktif},
        {"filtre", {{"STOKDURUM", "S6"}, {"ISPLASIYER", true}}, kelime + " AND s.STOK_DURUM = '3ARA'"},
        {"filtre",
         {{"STOKDURUM", "S6"}, {"KMP", true}},
         kelime + " AND s.STOK_DURUM = '3ARA'" + aktif +
             " AND EXISTS (SELECT 1 FROM TB_KAMPANYADETAY g WHERE g.STOK_KODU = s.STOK_KODU)"},
        {"fi", {{"STOKDURUM", "S6"}}, basHarf + " AND s.STOK_DURUM = '3ARA'" + aktif},
        {"filtre seti",
         {{"STOKDURUM", "S4"}},
         eski + "s.STOK_ADI LIKE '%FİLTRE SETİ%' AND s.STOK_DURUM = '4SU'" + aktif},
        // the campaign products lead
        {"filtre",
         {{"KMP", true}},
         kelime + aktif + " AND EXISTS (SELECT 1 FROM TB_KAMPANYADETAY g WHERE g.STOK_KODU = s.STOK_KODU)"},
        {"filtre",
         {{"KMP", true}, {"STOKDURUM", "S4"}},
         kelime + " AND s.STOK_DURUM = '4SU'" + aktif +
             " AND EXISTS (SELECT 1 FROM TB_KAMPANYADETAY g WHERE g.STOK_KODU = s.STOK_KODU)"},
        {"filtre",
         {{"KMP", true}, {"ARACMARKA", "FIAT"}, {"ANAGRUP", "01%"}},
         kelime + arac + "a.ARAC_MARKA = 'FIAT') AND s.KOD_1 = '01'" + aktif +
             " AND EXISTS (SELECT 1 FROM TB_KAMPANYADETAY g WHERE g.STOK_KODU = s.STOK_KODU)"},
        {{},
         {{"STOKDURUM", "S6"}, {"ARACMARKA", "FIAT"}},
         "s.STOK_DURUM = '3ARA'" + aktif + arac + "a.ARAC_MARKA = 'FIAT')"},
        {{}, {{"STOKDURUM", "S4"}, {"MARKA", "TRW"}}, "s.STOK_DURUM = '4SU' AND s.MARKA = 'TRW'" + aktif},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE((d.metin + QLatin1Char('|') + QString::number(&d - durumlar)).toStdString());
        const QStringList beklenen = tara(d.kosul);
        EXPECT_FALSE(beklenen.isEmpty());
        EXPECT_EQ(KatalogVeri::kodlar(v.liste(d.metin, d.kriter)), beklenen);
    }
    EXPECT_EQ(KatalogVeri::kodlar(v.liste("filtre", {{"STOKDURUM", "S6"}}, "ap_ListeNew")),
              tara(kelime + " AND s.STOK_DURUM = '3ARA'" + aktif));
}

}  // namespace

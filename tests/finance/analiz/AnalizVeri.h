#pragma once
// A small dealer for the analyses, every figure computable by hand:
// customers C1, C2 of representative P1 and C3 of P2; products A, B (BOSCH),
// C, D (TRW); sales, returns, collections, orders, ERP order lines, stock,
// purchases and searches dated relative to today.
#include "database/katalog/KatalogVeri.h"

#include <memory>

class AnalizVeri : public KatalogVeri {
public:
    QDate bugun = QDate::currentDate();
    QString gun(int fark) const { return bugun.addDays(fark).toString(Qt::ISODate); }
    QString an(int fark) const { return gun(fark) + QStringLiteral(" 10:00:00"); }

    AnalizVeri() {
        cari("C1", "", "P1");
        cari("C2", "", "P1");
        cari("C3", "", "P2", {{"KOD1", "EGE"}});
        ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "P1"}, {"PLASIYER_KODU", "P1"}});
        ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "P2"}, {"PLASIYER_KODU", "P2"}});
        ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "DESTEK"}, {"PLASIYER_KODU", ""}, {"KULLANICITIPI", 2}});
        urun("A", "DISK", "A-1", "BOSCH", 100);
        urun("B", "KAMPANA", "B-1", "BOSCH", 50, 20, {{"ONCEKI_FIAT", 45}, {"FIYAT_DEGISIM_TARIHI", gun(-3)}});
        urun("C", "FILTRE", "C-1", "TRW", 200, 20, {{"ASGARI_STOK", 10}, {"FIYAT_DEGISIM_TARIHI", gun(-20)}});
        urun("D", "BUJI", "D-1", "TRW", 10, 20, {{"ASGARI_STOK", 5}});
        stok("A", 5, gun(0));
        stok("B", 20, QString());
        stok("C", 10, gun(-40));
        stok("D", 3, gun(-5));

        // Invoice lines: C1 bought 2 A at 90 and 1 C at 150 and returned 1 A;
        // C3 bought 10 B at 40; 20 B came in from a supplier today, 5 C eleven days ago.
        hareket("A", "F1", 2, "C", "1", 90, "C1", 0);
        hareket("C", "F1", 1, "C", "1", 150, "C1", 0);
        hareket("A", "R1", 1, "G", "2", 90, "C1", 0);
        hareket("B", "F2", 10, "C", "1", 40, "C3", 0);
        hareket("B", "G1", 20, "G", "2", 30, "320.01", 0);
        hareket("C", "G0", 5, "G", "2", 120, "320.01", -11);

        // Account movements and the bonus rates (P1 2 % on sales, everyone 0.5 % on collections).
        cahar("C1", "F1", "B", 1000, 0);
        cahar("C1", "R1", "C", 0, 100);
        cahar("C1", "N1", "D", 0, 200);
        cahar("C1", "K1", "E", 0, 300);
        cahar("C1", "H1", "G", 0, 100);
        cahar("C1", "P1", "H", 0, 50);
        cahar("C1", "A0", "A", 70, 0);
        cahar("C3", "F2", "B", 500, 0);
        cahar("C3", "N2", "D", 0, 500);
        ekle("TB_PRIMORAN", {{"PLASIYER_KODU", ""}, {"TIPI", "Satis Prim"}, {"ORAN", 1.5}});
        ekle("TB_PRIMORAN", {{"PLASIYER_KODU", ""}, {"TIPI", "Tahsilat Prim"}, {"ORAN", 0.5}});
        ekle("TB_PRIMORAN", {{"PLASIYER_KODU", "P1"}, {"TIPI", "Satis Prim"}, {"ORAN", 2.0}});

        // Open ERP orders of A (stock 5): C1 3 (oldest), C3 4 of which 1 delivered, C2 2;
        // a supplier order of A with 6 still to come.
        erpSiparis("S1", "C1", "A", 3, 0, -2);
        erpSiparis("S2", "C3", "A", 4, 1, -1);
        erpSiparis("S3", "C2", "A", 2, 0, 0);
        ekle("TBLSIPATRA", {{"STOK_KODU", "A"}, {"FISNO", "T1"}, {"STHAR_GCMIK", 10}, {"STHAR_GCKOD", "G"},
                            {"STHAR_TARIH", gun(-3)}, {"STHAR_FTIRSIP", "7"}, {"FIRMA_DOVTUT", 4}, {"STHAR_ACIKLAMA", "320.01"}});

        // Orders of the program: C1 today (2 x 50 at 18 % VAT), C3 today, a deleted one of C1.
        siparis(1, "C1", "H", 118, 2, 50, 18);
        siparis(2, "C3", "E", 60, 1, 50, 20);
        siparis(3, "C1", "S", 10, 1, 10, 0);

        ekle("TB_ARAMA", {{"KULLID", "C1"}, {"KISIT1", "BALATA"}, {"SONUC", 0}, {"ZAMANI", an(0)}});
        ekle("TB_ARAMA", {{"KULLID", "C1"}, {"KISIT1", "DISK"}, {"SONUC", 4}, {"ZAMANI", an(-40)}});
        ekle("TB_ARAMA", {{"KULLID", "C3"}, {"KISIT1", "FILTRE"}, {"SONUC", 2}, {"ZAMANI", an(0)}});
    }

    void stok(const QString& kod, double d1, const QString& sonCikis) {
        ekle("TB_STOKBAKIYE", {{"STOK_KODU", kod}, {"DEPO1", d1},
                               {"SON_CIKIS_TARIHI", sonCikis.isEmpty() ? QVariant() : QVariant(sonCikis)}});
    }
    void hareket(const QString& stok, const QString& fis, double miktar, const char* gc, const char* tur, double nf,
                 const QString& hesap, int fark) {
        ekle("TBLSTHAR", {{"STOK_KODU", stok}, {"FISNO", fis}, {"STHAR_GCMIK", miktar}, {"STHAR_GCKOD", gc},
                          {"STHAR_FTIRSIP", tur}, {"STHAR_NF", nf}, {"STHAR_ACIKLAMA", hesap}, {"STHAR_TARIH", gun(fark)}});
    }
    void cahar(const QString& cari, const QString& belge, const char* tur, double borc, double alacak) {
        ekle("TBLCAHAR", {{"CARI_KOD", cari}, {"TARIH", gun(0)}, {"BELGE_NO", belge}, {"HAREKET_TURU", tur},
                          {"BORC", borc}, {"ALACAK", alacak}});
    }
    void erpSiparis(const QString& no, const QString& cari, const QString& stok, double miktar, double teslim, int fark) {
        ekle("TBLSIPAMAS", {{"FTIRSIP", "6"}, {"FATIRS_NO", no}, {"CARI_KODU", cari}, {"TARIH", gun(fark)}});
        ekle("TBLSIPATRA", {{"STOK_KODU", stok}, {"FISNO", no}, {"STHAR_GCMIK", miktar}, {"STHAR_GCKOD", "C"},
                            {"STHAR_TARIH", gun(fark)}, {"STHAR_NF", 80}, {"STHAR_FTIRSIP", "6"},
                            {"FIRMA_DOVTUT", teslim}, {"STHAR_ACIKLAMA", cari}});
    }
    void siparis(int no, const QString& cari, const char* durum, double toplam, double miktar, double net, double kdv) {
        ekle("tb_siparis", {{"siparis_no", no}, {"cari_kodu", cari}, {"tarih", an(0)}, {"onaylanmis", durum},
                            {"genel_toplam", toplam}, {"SEVKTIPI", "A"}});
        ekle("tb_siparisdetay", {{"siparis_no", no}, {"stok_kodu", "A"}, {"miktar", miktar}, {"netfiyat", net},
                                 {"kdv_orani", kdv}, {"cari_kodu", cari}});
    }

    QString dosya() { return deger(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = 'main'")).toString(); }
    // The program of a login ("P1": the representative P1).
    db::Connection& oturumu(const QString& giris) {
        auto& c = oturumlar_[giris];
        if (!c) c = oturum(giris + QStringLiteral(".t1.v1"));
        return *c;
    }

private:
    std::map<QString, std::unique_ptr<db::Connection>> oturumlar_;
};

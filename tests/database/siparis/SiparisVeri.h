#pragma once
// A database for order placement: a price condition with general, line and
// brand discounts, five products (one at a net-price campaign, one at a
// percentage campaign), a customer C1 of representative P1 and helpers that
// fill a basket and place it with ap_SiparisKaydetDepo.
#include "database/katalog/KatalogVeri.h"

#include <memory>

struct SiparisIstek {
    QString cari = QStringLiteral("C1");
    QString plasiyermi = QStringLiteral("E");
    QString plasiyerKodu = QStringLiteral("P1");
    int terminal = 1;
    bool tumu = true;
    QString not_ = QStringLiteral("Acil");
    QString sevkTipi = QStringLiteral("BVAR");
    QString sevkFirma = QStringLiteral("KARGO");
    QString gonderen = QStringLiteral("P1");
    bool nakliye = false;
    QString sube = QStringLiteral("1");
    QString depo = QStringLiteral("10");
};

class SiparisVeri : public KatalogVeri {
public:
    SiparisVeri() {
        // General 10 % and 5 %; line discount 8 % on every brand, BOSCH 20 % and 2 %.
        kosul("K1", "", {10, 5, 0, 8, 0, 0, 0});
        kosul("K1", "BOSCH", {10, 5, 0, 20, 0, 0, 2});
        cari("C1", "K1", "P1", {{"VADE_GUNU", 45}});
        cari("C2", "K1", "P2");
        ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "P1"}, {"PLASIYER_KODU", "P1"}});
        ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "P2"}, {"PLASIYER_KODU", "P2"}});
        ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "DESTEK"}, {"PLASIYER_KODU", ""}, {"KULLANICITIPI", 2}});
        ekle("tb_sevktipi", {{"SIRA", 0}, {"SEVK_TIPI", "SEÇİNİZ"}, {"CARI_KOD", ""}});
        urun("A", "DISK", "", "TRW", 100, 20);
        urun("B", "KAMPANA", "", "BOSCH", 40, 20);
        urun("C", "FILTRE", "", "BOSCH", 60, 10);
        urun("D", "AMORTISOR", "", "TRW", 200, 20);
        urun("E", "BALATA", "", "TRW", 80, 20);
        urun("U", "UNUTULAN", "", "TRW", 10, 20);
        kampanya(1, 1, "D", 150, 0);  // sold at the net price 150
        kampanya(2, 2, "E", 0, 15);   // 15 % campaign discount
        plasiyer_ = baglan(QStringLiteral("P1.t1.v1"));
    }

    // A connection of another program on the same file; the application name
    // says who the user is ("P1.t1.v1": the representative P1).
    std::unique_ptr<db::Connection> baglan(const QString& uygulama) {
        auto c = std::make_unique<db::Connection>(QStringLiteral("db") + uygulama.section(QLatin1Char('.'), 0, 0));
        db::ConnectionInfo info;
        info.file = dosya();
        info.applicationName = uygulama;
        c->open(info);
        return c;
    }
    QString dosya() { return deger(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = 'main'")).toString(); }
    // The representative's program, where the orders are placed.
    db::Connection& plasiyer() { return *plasiyer_; }

    // The hand-computed basket: a pocket discount on A, a special price on B,
    // a brand discount on C, the campaigns on D and E, and an unmarked line.
    void elHesabiSepet() {
        sepet("C1", "A", 3, temsilci({{"cep_isk", 10}}));
        sepet("C1", "B", 2, temsilci({{"OZELFIYAT", 25}}));
        sepet("C1", "C", 5, temsilci({}));
        sepet("C1", "D", 1, temsilci({}));
        sepet("C1", "E", 2, temsilci({}));
        sepet("C1", "U", 7, temsilci({{"sp_onay", 0}}));
    }
    static Degerler temsilci(Degerler diger, const QString& kod = QStringLiteral("P1"), int terminal = 1) {
        Degerler d{{"plasiyermi", "E"}, {"plasiyer_kodu", kod}, {"terminal_no", terminal}, {"kayit_id", kod}};
        d.insert(d.end(), diger.begin(), diger.end());
        return d;
    }

    // Places the order; answers the new order number.
    int kaydet(const SiparisIstek& s = {}) { return kaydet(plasiyer(), s); }
    static int kaydet(db::Connection& baglanti, const SiparisIstek& s) {
        db::Query q(baglanti, QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,"
                                             ":TUMU,:SIPARISNOT,:SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,"
                                             ":DEPOKODU"));
        q.setParam("CARIKOD", s.cari).setParam("PLASIYERMI", s.plasiyermi).setParam("PLASIYERKODU", s.plasiyerKodu);
        q.setParam("TERMINALNO", s.terminal).setParam("TUMU", s.tumu).setParam("SIPARISNOT", s.not_);
        q.setParam("SEVKTIPI", s.sevkTipi).setParam("SEVKFIRMA", s.sevkFirma).setParam("GONDERENID", s.gonderen);
        q.setParam("NAKLIYE", s.nakliye).setParam("SUBEKODU", s.sube).setParam("DEPOKODU", s.depo);
        q.open();
        return q.field(QStringLiteral("SIPARIS_NO")).asInt();
    }

    // The error text of a refused placement; empty when it was placed.
    QString hata(const SiparisIstek& s = {}, db::Connection* baglanti = nullptr) {
        try {
            kaydet(baglanti ? *baglanti : plasiyer(), s);
        } catch (const db::DbError& e) {
            return e.message();
        }
        return {};
    }

    // Everything an order placement may change, as one text to compare.
    QString durum() {
        const db::DataSet d = ac(QStringLiteral(
            "SELECT (SELECT count(*) FROM tb_siparis) || '/' || (SELECT count(*) FROM tb_siparisdetay) || '/' ||"
            " ifnull((SELECT group_concat(inckeyno || ':' || cari_kodu || ':' || stok_kodu || ':' || miktar || ':' ||"
            " sp_onay, ',') FROM (SELECT * FROM tb_sepet ORDER BY inckeyno)), '') AS D"));
        return d.value(0, 0).toString();
    }

private:
    std::unique_ptr<db::Connection> plasiyer_;
};

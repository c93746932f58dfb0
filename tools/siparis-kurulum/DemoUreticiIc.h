#pragma once
// Internal state of the demo generator, shared by its source files.
#include "tools/siparis-kurulum/DemoSozluk.h"
#include "tools/siparis-kurulum/DemoSql.h"
#include "tools/siparis-kurulum/DemoUretici.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace demo {

struct Urun {
    double liste = 0;      // TL list price without VAT (at today's rate)
    double dovizFiat = 0;  // price in its currency when priced in one
    float asgari = 0;
    std::array<float, 4> depo{};
    float giris = 0, cikis = 0, yoldaki = 0, malkabul = 0;
    int muadil = 0;
    std::uint16_t br1 = 1, br2 = 1;
    std::uint8_t marka = 0, ana = 0, alt = 0, kdv = 20, doviz = 0;
    char tedarik = 0;      // 0 none, 'S' "4SU", 'A' "3ARA"
    bool kit = false;      // code ends in "_K1"
    QDate sonGiris;
};

struct Kosul {
    QString kod;
    std::array<double, 3> genel{};            // ORAN1..3
    std::array<double, 4> varsayilan{};       // ORAN4..7 of brands without a row
    std::map<int, std::array<double, 4>> marka;
};

struct Kampanya {
    int id;
    int tip;        // 1 net price, 2 percentage
    double netFiat;
    double oran;
};

struct Musteri {
    QString kod, isim, il, ilce, plasiyer, kosul;
    int kosulNo = 0;
    int vade = 30;
    bool aktif = true;
};

// One priced line for a customer: the rules of README.md.
struct Fiyat {
    double liste = 0, baz = 0;
    std::array<double, 7> oran{};
    double F = 1, P = 1;
    double net() const { return baz * F * P; }
    int kampanya = 0;
};

class Uretici {
public:
    Uretici(Veritabani& db, const DemoAyar& ayar);
    DemoOzet calistir();
    QStringList aramaTablolari();

private:
    // DemoKatalog.cpp
    void sabitler();
    void urunler();
    void urunYaz(int i, Komut& stok, Komut& arac, Komut& bilgi);
    void stokBakiyeleri();
    void resimler();
    void kampanyalar();
    void tamamlayicilar();
    // DemoCari.cpp
    void kosullar();
    void musteriler();
    void plasiyerler();
    void cariHareketler();
    void tahsilat(const Musteri& m, QDate tarih, double tutar, QDate vade);
    // Writes one document; answers its number.
    QString fatura(const Musteri& m, int mi, QDate tarih, const QString& ftirsip, int tipi, QDate& vade, double& tutar);
    // DemoSiparis.cpp
    void erpSiparisleri();
    void tedarikciSiparisleri();
    void uygulamaSiparisleri();
    void sepetler();
    void bakiyeIslemleri();
    // DemoBakiye.cpp
    void bakiyeOrnekleri();
    // DemoTakip.cpp
    void takipVerileri();
    // DemoErp.cpp
    void erpSirketi();
    // DemoSiparisGonder.cpp
    void siparisGonderVerisi();
    // DemoMesaj.cpp
    void ayarlar();
    void mesajlar();
    void ziyaretler();
    // DemoYaslandirma.cpp
    void yaslandirmaVerileri();
    // DemoPos.cpp
    void posVerisi();
    // DemoAnaliz.cpp
    void analizVerileri();

    // helpers
    QString stokKodu(int i) const;
    int rastgeleUrun(Rastgele& r) const { return r.aralik(0, urunSayisi_ - 1); }
    // A product for a document line: not one sold at a campaign net price, whose
    // line carries no general discounts while the document's header does.
    int belgeUrunu(Rastgele& r) const {
        for (;;) {
            const int u = rastgeleUrun(r);
            const auto k = kampanya_.find(u);
            if (k == kampanya_.end() || k->second.tip != 1) return u;
        }
    }
    Fiyat fiyat(int musteri, int urun) const;
    QString belgeNo(QChar seri, int& sayac) const;
    static QString gun(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"); }
    static QString an(const QDate& d, int saniye);
    QString ozet(const QString& sifre) const;        // password digest
    QString kodluSifre(const QString& sifre) const;  // the program's text encoding
    std::unique_ptr<Komut> komut(const char* sql) { return std::make_unique<Komut>(db_, sql); }

    Veritabani& db_;
    DemoAyar ayar_;
    QDate bugun_;
    int urunSayisi_;
    Rastgele rKatalog_, rCari_, rBelge_, rSiparis_, rMesaj_;
    std::vector<Urun> urun_;
    std::vector<Kosul> kosul_;
    std::vector<Musteri> musteri_;
    std::unordered_map<int, Kampanya> kampanya_;
    std::vector<int> resimli_;      // products with pictures
    QStringList plasiyerKod_;       // P01..
    double dolar_ = 0, euro_ = 0;
    int tahsilatNo_ = 0, cekNo_ = 0, posNo_ = 0, faturaNo_ = 0, irsaliyeNo_ = 0, siparisNo_ = 0, tedarikNo_ = 0, alisNo_ = 0, iadeNo_ = 0;
    DemoOzet ozet_;
    struct Parca {  // the part of the current equivalence group while products are made
        int ana = 0, alt = 0, arac = 0, model = 0, motor = 0, konum = 0, kalan = 0, grup = 0, marka = 0;
    } parca_;
    int sonGrup_ = 0;
    // statements used from several places, prepared once
    std::unique_ptr<Komut> satir_, baslik_, ek_, ebelge_, kargo_, cahar_, cek_, pos_;
};

}  // namespace demo

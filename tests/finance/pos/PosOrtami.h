#pragma once
// A POS workstation: the finance workstation with the virtual POS page in a
// shown window (its sub-pages' show handlers run as on screen), a local HTTP
// server standing for the payment site, card payments of two customers and
// the opened addresses and shown reports recorded.
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "core/tarayici/Tarayici.h"
#include "finance/FinansOrtami.h"
#include "finance/pos/TtabSanalPOS.h"
#include "support/DenemeWebSunucusu.h"

// The window shows the page it is asked for, so that show handlers run.
class PosAnaPencere : public FinansAnaPencere {
public:
    bool sayfaGoster(const QString& ad) override {
        aktif = ad;
        if (QWidget* s = sayfalar.value(ad)) s->show();
        return true;
    }
};

struct PosOrtami : FinansOrtami {
    PosOrtami() {
        mainContextKur(&pencere);
        props->SanalPosUrl = site.taban(QStringLiteral("sanalpos/"));
        sql("INSERT INTO TB_SANALPOS (ISLEMNO, CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, KARTNO,"
            " ONAYKODU, TUTAR, KOMISYONLUTUTAR, IPADRES, IS3D, PLASIYER_KODU, BILDIRILDI) VALUES"
            " (11, 'C100', '2026-12-01 10:15:00', 'Ziraat', 3, 'ALİ DEMİR', '5400 01** **** 4821', 'P-11', 1000, 1045, '10.0.0.7', 1, 'P1', 0),"
            " (12, 'C100', '2026-12-03 16:40:00', 'Garanti', 1, 'ALİ DEMİR', '4543 60** **** 1177', 'P-12', 2500.5, 2500.5, '10.0.0.8', 0, 'P1', 0),"
            " (21, 'C200', '2026-12-02 09:00:00', 'Akbank', 6, 'AYŞE KAYA', '5400 02** **** 9999', 'P-21', 700, 763, '10.0.0.9', 1, '', 1)");
        sql("UPDATE tb_carisabit SET PLASIYER_KODU = 'P1' WHERE CARI_KOD = 'C100'");
        sql("UPDATE tb_carisabit SET PLASIYER_KODU = 'P2' WHERE CARI_KOD = 'C200'");
    }
    ~PosOrtami() { mainContextKur(nullptr); }

    // The page, shown, with the registration's answers installed.
    TtabSanalPOS& posSayfasi() {
        if (!pos) {
            pos = std::make_unique<TtabSanalPOS>(&pencere);
            pencere.sayfalar.insert(QStringLiteral("tabSanalPOS"), pos.get());
            pos->resize(800, 600);
            pos->ayarlariUygula();
            // Nothing shown yet: the announcement tab comes first.
            pos->show();
        }
        return *pos;
    }
    int istekSayisi() { return db.connection().select(QStringLiteral("SELECT count(*) FROM TB_ODEMEISTEK")).value(0, 0).toInt(); }
    // The embedded browser asked the site for more than onceki pages.
    bool siteIstegiBekle(int onceki) {
        for (int i = 0; i < 1200 && site.istekler().size() <= onceki; ++i) QTest::qWait(25);
        return site.istekler().size() > onceki;
    }
    // Connections as another login (the scope of the procedures).
    void girisYap(const QString& kod) {
        DataListeModul().dbSirket.close();
        DataListeModul().dbSirket.open(db.info(kod + QStringLiteral(".t1.v" SIPARIS_VERSION)));
    }

    PosAnaPencere pencere;
    DenemeWebSunucusu site;
    std::unique_ptr<TtabSanalPOS> pos;
};

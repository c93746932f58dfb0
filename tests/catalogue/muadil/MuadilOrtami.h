/*
 * Seeds a test database with products, a two-line price condition, stock balances, an equivalence
 * group and complementary groups, then installs the catalogue hooks that the tests call. Fixtures
 * inherit it next to the gtest base, so the rows and hooks are ready before the test body runs.
 * The search page is optional: it is built on request, owned here, and lent to the main window as
 * a plain pointer.
 */
#pragma once
// The catalogue test set-up with an equivalence group 7 (A100, A200, A400 and
// the passive A500), a price condition for C1 and a complementary group.
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <memory>

#include "catalogue/KatalogSayfalari.h"
#include "catalogue/arama/KatalogOrtami.h"
#include "catalogue/arama/TabArama.h"
#include "catalogue/muadil/MuadilKancalari.h"

class MuadilOrtami : public KatalogOrtami {
public:
    MuadilOrtami() {
        calistir(QStringLiteral("INSERT INTO tb_kosul (KOSUL_KODU) VALUES ('K1')"));
        // The blank brand line gives 10 % (A400: 80 becomes 72.00); the BOSCH line gives 10 % and
        // then 5 % (A100: 100 becomes 85.50).
        calistir(QStringLiteral("INSERT INTO tb_kosuldetay (KOSUL_KODU, MARKA, ISK1, ISK4) VALUES "
                                "('K1','',10,0),('K1','BOSCH',10,5)"));
        calistir(QStringLiteral("UPDATE tb_carisabit SET KOSUL_KODU = 'K1' WHERE CARI_KOD = 'C1'"));
        calistir(QStringLiteral(
            "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, SATIS_FIAT1, BR1_PAYDA, BR2_PAYDA, AKTIF) "
            "VALUES ('A400','HAVA FİLTRESİ','HF-4','MANN',80,2,12,1),"
            "('A500','ESKİ FİLTRE','EF-5','MANN',10,1,1,0),"
            "('ŞK''1','ŞANZIMAN KEÇESİ','SK-9','ŞAHİN',30,1,1,1)"));
        calistir(QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1, DEPO2, DEPO3) VALUES ('A400',3,7,0)"));
        calistir(QStringLiteral("UPDATE tb_stoksabit SET MUADILID = 7 WHERE STOK_KODU IN ('A100','A200','A400','A500')"));
        calistir(QStringLiteral("INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES "
                                "(1,'FREN SETİ'),(2,'BOŞ GRUP')"));
        calistir(QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES "
                                "(1,'A100'),(1,'ŞK''1')"));
        muadilKancalariniKur();
    }
    ~MuadilOrtami() {
        // The hooks are reached through a global accessor, so they would otherwise outlast this
        // set-up.
        katalogKancalari().muadilleriGoster = nullptr;
        katalogKancalari().tamamlayicilariGoster = nullptr;
        // Runs before the member sayfa is destroyed, so the main window is not left with a
        // dangling pointer.
        if (sayfa) ana.sayfalar.remove(QStringLiteral("tabArama"));
    }

    // The real search page, registered with the test main window.
    TTabArama& aramaSayfasiKur() {
        sayfa = std::make_unique<TTabArama>(&ana);
        sayfa->girisSonrasi();
        ana.sayfalar.insert(QStringLiteral("tabArama"), sayfa.get());
        return *sayfa;
    }
    // Needs aramaSayfasiKur() first. A set hides row order and duplicates.
    QSet<QString> listedekiKodlar() const {
        QSet<QString> k;
        for (int r = 0; r < sayfa->qryListe().recordCount(); ++r)
            k << sayfa->qryListe().value(r, QStringLiteral("stok_kodu")).toString();
        return k;
    }
    int muadilId(const QString& kod) {
        return deger(QStringLiteral("SELECT MUADILID FROM tb_stoksabit WHERE STOK_KODU = :k"), {{QStringLiteral("k"), kod}})
            .toInt();
    }

    std::unique_ptr<TTabArama> sayfa;
};

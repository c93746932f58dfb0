// Product look-ups: the typed code or name goes through the search index and
// at most a page of rows is listed, with a hint when there are more.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "catalogue/rehber/TBaseRehberForm.h"
#include "catalogue/rehber/TRehber.h"
#include "core/ui/Grid.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"

namespace {

struct UrunRehberi : ::testing::Test {
    TempDatabase db;
    ScriptedDialogs d;
    void SetUp() override {
        // 520 brake pads, a filter with Turkish letters, a product whose name
        // holds the word only in another field's text.
        db.connection().execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 520) "
            "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA) "
            "SELECT printf('FR-%04d', i), 'FREN BALATASI ' || i, 'TRW' FROM n"));
        db.connection().execute(QStringLiteral(
            "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA) VALUES "
            "('YG-1', 'YAĞ FİLTRESİ ŞEVROLE', 'MANN'), ('YG-2', 'HAVA FİLTRESİ', 'MANN'), "
            "('BALATA-9', 'DİSK', 'TRW')"));
    }
    // Runs "Stok Rehber" with the name typed, answers the listed codes.
    QStringList ara(const QString& alan, const QString& metin, bool* dahaFazla = nullptr, QString* ipucu = nullptr) {
        QStringList kodlar;
        d.handlers["BaseRehberForm"] = [&](QDialog* dlg) {
            auto* f = static_cast<TBaseRehberForm*>(dlg);
            f->findChild<QLineEdit*>(alan)->setText(metin);
            QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btnBul")), Qt::LeftButton);
            for (int r = 0; r < f->grdRehber->kayitSayisi(); ++r)
                kodlar << f->grdRehber->veri().value(r, QStringLiteral("stok_kodu")).toString();
            if (dahaFazla) *dahaFazla = f->dahaFazlaVar();
            if (ipucu) *ipucu = f->lblDahaFazla->text();
            return int(QDialog::Rejected);
        };
        TRehber r(db.connection());
        r.RehberCreate(rbStok, false, nullptr);
        return kodlar;
    }
};

TEST_F(UrunRehberi, ListsAPageAndSaysThereIsMore) {
    bool fazla = false;
    QString ipucu;
    const QStringList hepsi = ara(QStringLiteral("stok_adi"), QStringLiteral("fren"), &fazla, &ipucu);
    EXPECT_EQ(hepsi.size(), 500);
    EXPECT_EQ(hepsi.first(), QStringLiteral("FR-0001"));  // still in code order
    EXPECT_TRUE(fazla);
    EXPECT_EQ(ipucu, QStringLiteral("İlk 500 kayıt listelendi; daha fazlası için aramayı daraltınız."));
    EXPECT_EQ(ara(QStringLiteral("stok_adi"), QStringLiteral("balatası 51"), &fazla, &ipucu),
              (QStringList{"FR-0051", "FR-0510", "FR-0511", "FR-0512", "FR-0513", "FR-0514", "FR-0515",
                           "FR-0516", "FR-0517", "FR-0518", "FR-0519"}));
    EXPECT_FALSE(fazla);
    EXPECT_TRUE(ipucu.isEmpty());
}

TEST_F(UrunRehberi, TheIndexKeepsWhatTheTypedTextFinds) {
    // Turkish letters in either spelling, the code field, short texts, quotes.
    EXPECT_EQ(ara(QStringLiteral("stok_adi"), QStringLiteral("yağ filt")), QStringList{"YG-1"});
    EXPECT_EQ(ara(QStringLiteral("stok_adi"), QStringLiteral("şevrole")), QStringList{"YG-1"});
    EXPECT_EQ(ara(QStringLiteral("stok_adi"), QStringLiteral("filtresi")), (QStringList{"YG-1", "YG-2"}));
    // The word is in BALATA-9's code, not its name: the name field does not find it.
    EXPECT_EQ(ara(QStringLiteral("stok_adi"), QStringLiteral("balata")).size(), 500);
    EXPECT_EQ(ara(QStringLiteral("stok_kodu"), QStringLiteral("balata")), QStringList{"BALATA-9"});
    EXPECT_EQ(ara(QStringLiteral("stok_kodu"), QStringLiteral("G-")), (QStringList{"YG-1", "YG-2"}));
    EXPECT_TRUE(ara(QStringLiteral("stok_adi"), QStringLiteral("fren\" OR 1")).isEmpty());
}

}  // namespace

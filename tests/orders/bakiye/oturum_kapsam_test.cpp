// Whose data a connection may read and write: the customers of the user named
// in the connection's program name.
#include "support/TempDatabase.h"

#include "core/db/DataSet.h"

#include <gtest/gtest.h>

namespace {

TEST(OturumKapsami, EachUserSeesHisOwnCustomers) {
    TempDatabase db;
    db.connection().execute(QStringLiteral(
        "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU, AYNICARI) VALUES "
        "('C100', 'Merkez', 'P1', 'G1'), ('C101', 'Şube', 'P2', 'G1'), ('C200', 'Başka', 'P1', ''),"
        "('C300', 'Üçüncü', 'P2', '')"));
    db.connection().execute(QStringLiteral(
        "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, PASIF) VALUES "
        "('PLS1', 'P1', 0), ('ESKI', 'P2', 1), ('DESTEK', '', 0)"));
    struct {
        const char* kullanici;
        QStringList gorulen;
    } durumlar[] = {
        {"C100", {"C100", "C101"}},  // the accounts of his group he may switch to
        {"C101", {"C100", "C101"}},
        {"C200", {"C200"}},          // no group: himself only
        {"C999", {}},
        {"PLS1", {"C100", "C200"}},  // a representative: the customers he serves
        {"ESKI", {}},                // a passive representative: none
        {"DESTEK", {"C100", "C101", "C200", "C300"}},
    };
    for (const auto& d : durumlar) {
        auto c = db.openAnother(QString::fromLatin1(d.kullanici) + QStringLiteral(".t1.v" SIPARIS_VERSION));
        const db::DataSet r = c->select(QStringLiteral("SELECT CARI_KOD FROM vw_oturum_cari ORDER BY CARI_KOD"));
        QStringList kodlar;
        for (int i = 0; i < r.recordCount(); ++i) kodlar << r.value(i, 0).toString();
        EXPECT_EQ(kodlar, d.gorulen) << d.kullanici;
    }
}

}  // namespace

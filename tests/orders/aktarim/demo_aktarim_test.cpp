// A fresh demo transfers: the sales-support user's ERP login opens the demo's
// company and a waiting order of each branch kind becomes an ERP document.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/ScriptedDialogs.h"
#include "core/db/Connection.h"
#include "core/util/Kodlama.h"
#include "orders/aktarim/AktarimIslemleri.h"
#include "tools/siparis-kurulum/DemoUretici.h"

namespace {

// Builds a demo database with 300 products, takes the ERP login of its single user of type 2 and
// sends one waiting order from each of branches 0 and 1 through monitorAktar. The login comes from
// a callback that receives the branch number and decodes the stored password when called.
// Afterwards the order tables and the ERP tables, read over the same connection, must tell the
// same story.
TEST(DemoAktarim, WaitingOrdersOfTheDemoReachTheErp) {
    // Declared before the connection, so the connection is destroyed first and the folder goes
    // last.
    QTemporaryDir dir;
    const QString dosya = QDir(dir.path()).filePath("demo.db");
    db::createDatabase(dosya);
    demo::DemoAyar ayar;
    ayar.urun = 300;
    demo::demoVerisiYaz(dosya, ayar);
    db::ConnectionInfo bilgi;
    bilgi.file = dosya;
    db::Connection c(QStringLiteral("dbSirket"));
    c.open(bilgi);
    ScriptedDialogs dialoglar;

    const db::DataSet destek = c.select("SELECT NETSISADI, NETSISFIFRE FROM tb_plasiyer WHERE KULLANICITIPI = 2");
    ASSERT_EQ(destek.recordCount(), 1);
    aktarim::AktarimAyari a;
    a.seriNo = c.scalar("SELECT SERINO FROM tb_ayarlar").toString();
    a.aktaran = QStringLiteral("DESTEK");
    a.sunucu = bilgi;
    // Captures c and destek by reference, so the settings object must not be used after either of
    // them is gone.
    a.giris = [&](int sube) {
        netopenx::SirketGirisi g;
        g.vtAdi = c.scalar("SELECT vtsunucu_dbase FROM tb_ayarlar").toString();
        g.vtKullanici = QStringLiteral("TEMELSET");
        g.kullanici = destek.value(0, "NETSISADI").toString();
        g.sifre = MetinCoz(destek.value(0, "NETSISFIFRE").toString());
        g.sube = sube;
        return g;
    };
    QList<aktarim::MonitorSatiri> secim;
    for (const char* sube : {"0", "1"}) {
        // min() makes the pick repeatable, and it yields NULL instead of no row when nothing is
        // waiting, which the assertion below turns into a readable failure.
        const QVariant no = c.scalar("SELECT min(siparis_no) FROM tb_siparis WHERE onaylanmis = 'H' AND kilitli = 'H'"
                                     " AND SUBE_KODU = :S",
                                     {{"S", sube}});
        ASSERT_FALSE(no.isNull()) << "a waiting order in branch " << sube;
        secim << aktarim::MonitorSatiri{no.toInt(), QStringLiteral("H")};
    }
    const aktarim::MonitorSonucu r = aktarim::monitorAktar(c, secim, a, false);
    EXPECT_EQ(r.aktarilan.size(), 2);
    EXPECT_TRUE(dialoglar.messages.isEmpty());
    for (const auto& s : secim) {
        const QString no = c.scalar("SELECT entegre_no FROM tb_siparis WHERE siparis_no = :N AND onaylanmis = 'E'",
                                    {{"N", s.siparisNo}})
                               .toString();
        EXPECT_EQ(no.size(), 15);
        // The ERP lines hang on the new document number, the source lines on the order number;
        // equal counts show that no line was lost or doubled.
        EXPECT_EQ(c.scalar("SELECT count(*) FROM TBLSIPATRA WHERE FISNO = :NO", {{"NO", no}}).toInt(),
                  c.scalar("SELECT count(*) FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", s.siparisNo}}).toInt());
    }
    // The Ankara order was priced by the customer's condition.
    EXPECT_NE(c.scalar("SELECT KOSULKODU FROM TBLSIPAMAS WHERE ACIKLAMA = :R", {{"R", QString::number(secim[1].siparisNo)}})
                  .toString(),
              QString());
}

}  // namespace

/*
 * Generates the complete demo data set and writes it in one transaction. demoVerisiYaz checks the
 * product count, opens the target and hands over to Uretici::calistir, which runs the steps in a
 * fixed order. The steps share the lists, document counters and random generators held in the
 * object, so later ones build on what earlier ones left. On the embedded engine the writing is
 * framed by speed settings and by a postponed merge of the search indexes.
 */
#include "tools/siparis-kurulum/DemoUretici.h"

#include "tools/siparis-kurulum/DemoUreticiIc.h"

#include "core/util/Kodlama.h"

#include <QTime>

namespace demo {

DemoGiris musteriGirisi() { return {QStringLiteral("C0001"), QStringLiteral("musteri1"), 1}; }
DemoGiris plasiyerGirisi() { return {QStringLiteral("PLS01"), QStringLiteral("plasiyer1"), 1}; }
DemoGiris destekGirisi() { return {QStringLiteral("DESTEK"), QStringLiteral("destek1"), 1}; }
QString ilkSifre() { return QStringLiteral("yeni1234"); }

// Each generator has its own seed derived from tohum, so drawing more from one leaves the others'
// sequences as they were. For repeatable dates pass a valid bugun; otherwise the current day is
// used.
Uretici::Uretici(Veritabani& db, const DemoAyar& ayar)
    : db_(db),
      ayar_(ayar),
      bugun_(ayar.bugun.isValid() ? ayar.bugun : QDate::currentDate()),
      urunSayisi_(ayar.urun),
      rKatalog_(ayar.tohum * 0x100000001B3ull + 1),
      rCari_(ayar.tohum * 0x100000001B3ull + 2),
      rBelge_(ayar.tohum * 0x100000001B3ull + 3),
      rSiparis_(ayar.tohum * 0x100000001B3ull + 4),
      rMesaj_(ayar.tohum * 0x100000001B3ull + 5) {
    // P01 to P05, padded to two digits; takipVerileri selects customers by the literal "P01".
    for (int i = 1; i <= 5; ++i) plasiyerKod_ << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
}

QString Uretici::an(const QDate& d, int saniye) {
    // Seconds past midnight wrap without moving the date: 90000 becomes 01:00:00 of the same day
    // d.
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           QTime(0, 0).addSecs(saniye % 86400).toString(QStringLiteral("HH:mm:ss"));
}

QString Uretici::belgeNo(QChar seri, int& sayac) const {
    return QString(seri) + QStringLiteral("%1").arg(++sayac, 14, 10, QLatin1Char('0'));
}

QString Uretici::ozet(const QString& sifre) const { return SifreOzeti(sifre); }
QString Uretici::kodluSifre(const QString& sifre) const { return MetinKodla(sifre); }

// The full-text search tables of the schema (the product search indexes).
QStringList Uretici::aramaTablolari() {
    QStringList v;
    // On a server the list stays empty, which turns both search-index loops in calistir into
    // no-ops.
    if (!db_.gomulu()) return v;
    Komut k(db_, "SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE 'CREATE VIRTUAL TABLE%fts5%' ORDER BY name");
    k.her([&v](const QString& ad) { v << ad; });
    return v;
}

DemoOzet Uretici::calistir() {
    // These trade crash protection for speed: a power loss during the run can corrupt the file. A
    // negative cache_size is in KiB, so 262144 means 256 MiB. They come before basla because
    // SQLite does not switch the journal mode inside a transaction.
    if (db_.gomulu())
        db_.calistir(QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; PRAGMA cache_size = -262144;"
                                    " PRAGMA temp_store = MEMORY"));
    // The search indexes merge their segments once, at the end, not while rows arrive.
    const QStringList aramaDizinleri = aramaTablolari();
    // FTS5 stores these settings in the index itself, so they outlast the connection; the loop
    // after bitir must set 4 and 16 again.
    for (const QString& t : aramaDizinleri)
        db_.calistir(QStringLiteral("INSERT INTO %1 (%1, rank) VALUES ('automerge', 0);"
                                    " INSERT INTO %1 (%1, rank) VALUES ('crisismerge', 64)").arg(t));
    // The order matters: takipVerileri reads musteri_ and urun_ and advances the document
    // counters, so it belongs after the steps that fill those lists and before the series update.
    db_.basla();
    sabitler();
    urunler();
    resimler();
    kampanyalar();
    tamamlayicilar();
    kosullar();
    plasiyerler();
    musteriler();
    cariHareketler();
    uygulamaSiparisleri();
    tedarikciSiparisleri();
    stokBakiyeleri();
    sepetler();
    bakiyeIslemleri();
    bakiyeOrnekleri();
    takipVerileri();
    ayarlar();
    siparisGonderVerisi();
    mesajlar();
    ziyaretler();
    yaslandirmaVerileri();
    posVerisi();
    analizVerileri();
    // Saves the last number used for invoices, dispatch notes and orders, so this has to follow
    // the last step that calls belgeNo for them.
    auto seri = komut("UPDATE TBLSERINO SET SON_NUMARA = ? WHERE SUBE_KODU = 0 AND FTIRSIP = ? AND SERI = 'A'");
    seri->ekle(faturaNo_, "1");
    seri->ekle(irsaliyeNo_, "3");
    seri->ekle(siparisNo_, "6");
    seri.reset();
    erpSirketi();
    satir_.reset(), baslik_.reset(), ek_.reset(), ebelge_.reset(), kargo_.reset(), cahar_.reset(), cek_.reset(), pos_.reset();
    db_.bitir();
    // Merged search-index segments answer faster; statistics help the planner.
    for (const QString& t : aramaDizinleri)
        db_.calistir(QStringLiteral("INSERT INTO %1 (%1) VALUES ('optimize');"
                                    " INSERT INTO %1 (%1, rank) VALUES ('automerge', 4);"
                                    " INSERT INTO %1 (%1, rank) VALUES ('crisismerge', 16)").arg(t));
    // The journal mode can change again only after the commit.
    if (db_.gomulu()) db_.calistir(QStringLiteral("ANALYZE; PRAGMA journal_mode = DELETE"));
    return ozet_;
}

DemoOzet demoVerisiYaz(const QString& dosya, const DemoAyar& ayar) {
    if (ayar.urun < kEnAzUrun || ayar.urun > kEnCokUrun)
        throw DemoHatasi(QStringLiteral("Ürün sayısı %1 ile %2 arasında olmalı.").arg(kEnAzUrun).arg(kEnCokUrun));
    // Declared before u, so it is destroyed after u and the statements u still holds on it, also
    // when calistir throws.
    Veritabani db(dosya);
    Uretici u(db, ayar);
    return u.calistir();
}

DemoOzet demoVerisiYaz(db::Connection& baglanti, const DemoAyar& ayar) {
    if (ayar.urun < kEnAzUrun || ayar.urun > kEnCokUrun)
        throw DemoHatasi(QStringLiteral("Ürün sayısı %1 ile %2 arasında olmalı.").arg(kEnAzUrun).arg(kEnCokUrun));
    Veritabani db(baglanti);
    // Rows in either table stop the run before anything is written.
    if (db.sayi("SELECT count(*) FROM tb_stoksabit") > 0 || db.sayi("SELECT count(*) FROM tb_carisabit") > 0)
        throw DemoHatasi(QStringLiteral("Veritabanı boş değil: demo verisi yalnız yeni kurulmuş bir veritabanına yazılır."));
    Uretici u(db, ayar);
    return u.calistir();
}

}  // namespace demo

/*
 * Maintains two kinds of product groups. An equivalence group has no row of its own: its products
 * share a number in TB_STOKSABIT.MUADILID, where 0 means none. A complementary group is a row in
 * tb_tamamlayici_urun with its members in tb_tamamlayici_urundetay. The functions answer with an
 * empty string or the message to show. Where several rows change, a return before commit() is what
 * keeps a half-done batch from being stored.
 */
#include "catalogue/muadil/MuadilIslemleri.h"

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

namespace muadil {

namespace {

const QString kGrupYok = QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız...");

QString stokYok(const QString& kod) { return QStringLiteral("Stok kodu bulunamadı: %1").arg(kod); }

QVariant muadilId(db::Connection& c, const QString& kod) {
    return c.scalar(QStringLiteral("SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = :KOD"),
                    {{QStringLiteral("KOD"), kod}});
}

bool grupVar(db::Connection& c, qint64 id) {
    return c.scalar(QStringLiteral("SELECT count(*) FROM tb_tamamlayici_urun WHERE tamamlayici_id = :id"),
                    {{QStringLiteral("id"), id}})
               .toInt() > 0;
}

}  // namespace

// The code is compared as given, so callers trim it first if needed.
bool StokVarMi(db::Connection& c, const QString& stokKodu) {
    db::Query q(c, QStringLiteral("select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu"));
    q.setParam(QStringLiteral("stok_kodu"), stokKodu);
    q.open();
    return !q.isEmpty();
}

QString muadilYap(db::Connection& c, const QStringList& stokKodlari, int* yeniId) {
    if (stokKodlari.isEmpty()) return QStringLiteral("Muadil yapılacak stokları seçmelisiniz...");
    // Every code is checked before the first write, so one bad product refuses the whole
    // selection. If A holds 0 and B holds 7, the message names B and group 7, and A stays as it
    // was.
    for (const QString& kod : stokKodlari) {
        const QVariant id = muadilId(c, kod);
        if (!id.isValid() || id.isNull()) return stokYok(kod);
        if (id.toInt() != 0)
            return QStringLiteral("%1 zaten %2 numaralı muadil grubunda. Önce muadilden çıkarınız.")
                .arg(kod)
                .arg(id.toInt());
    }
    db::Transaction t(c);
    // No group yet: the first one is 1 (0 means "no group").
    int yeni = c.scalar(QStringLiteral("SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT")).toInt();
    // If the highest number is 41 the new group is 42. On an empty table MAX is NULL, which
    // converts to 0 and becomes 1. A number is used again once the highest group has lost all its
    // members.
    if (yeni <= 0) yeni = 1;
    db::Query q(c, QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=:MUID WHERE STOK_KODU =:KOD"));
    for (const QString& kod : stokKodlari) {
        q.setParam(QStringLiteral("MUID"), yeni);
        q.setParam(QStringLiteral("KOD"), kod);
        // Each code must match exactly one row; otherwise the return skips commit() for the codes
        // already updated.
        if (q.execute() != 1) return stokYok(kod);
    }
    t.commit();
    // Set only after the commit, so a refused call leaves the caller's variable untouched.
    if (yeniId) *yeniId = yeni;
    return {};
}

// Codes are not looked up beforehand: the row count of each UPDATE shows whether the product
// exists. Products left in the group keep their number, even if only one remains.
QString muadildenCikar(db::Connection& c, const QStringList& stokKodlari) {
    if (stokKodlari.isEmpty()) return QStringLiteral("Muadilden çıkarılacak stokları seçmelisiniz...");
    db::Transaction t(c);
    db::Query q(c, QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=0 WHERE STOK_KODU =:KOD"));
    for (const QString& kod : stokKodlari) {
        q.setParam(QStringLiteral("KOD"), kod);
        if (q.execute() != 1) return stokYok(kod);
    }
    t.commit();
    return {};
}

// The name is trimmed and must not be blank, but it need not be unique: a second group of the same
// name is accepted.
QString tamamlayiciGrupEkle(db::Connection& c, const QString& aciklama, qint64* id) {
    const QString ad = aciklama.trimmed();
    if (ad.isEmpty()) return QStringLiteral("Tamamlayıcı grup adını yazmalısınız...");
    db::Transaction t(c);
    db::Query q(c, QStringLiteral("INSERT INTO tb_tamamlayici_urun (aciklama) VALUES (:aciklama)"));
    q.setParam(QStringLiteral("aciklama"), ad);
    q.execute();
    // The new key; within the transaction the newest row of that name is ours
    // when the engine hands back no key.
    const qint64 yeni = q.lastInsertId().isValid()
                            ? q.lastInsertId().toLongLong()
                            : c.scalar(QStringLiteral("SELECT MAX(tamamlayici_id) FROM tb_tamamlayici_urun "
                                                      "WHERE aciklama = :aciklama"),
                                       {{QStringLiteral("aciklama"), ad}})
                                  .toLongLong();
    t.commit();
    if (id) *id = yeni;
    return {};
}

QString tamamlayiciGrupAdiDegistir(db::Connection& c, qint64 id, const QString& aciklama) {
    const QString ad = aciklama.trimmed();
    if (ad.isEmpty()) return QStringLiteral("Tamamlayıcı grup adını yazmalısınız...");
    // Checked first because an UPDATE that matches no row would otherwise pass for success. The
    // rename itself is a single statement.
    if (!grupVar(c, id)) return kGrupYok;
    c.execute(QStringLiteral("UPDATE tb_tamamlayici_urun SET aciklama = :aciklama WHERE tamamlayici_id = :id"),
              {{QStringLiteral("aciklama"), ad}, {QStringLiteral("id"), id}});
    return {};
}

QString tamamlayiciGrupSil(db::Connection& c, qint64 id) {
    if (!grupVar(c, id)) return kGrupYok;
    db::Transaction t(c);
    const QVariantMap p{{QStringLiteral("id"), id}};
    // Members go before their group, so no member row is left pointing to a group that is gone;
    // one transaction covers both deletes.
    c.execute(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :id"), p);
    c.execute(QStringLiteral("DELETE FROM tb_tamamlayici_urun WHERE tamamlayici_id = :id"), p);
    t.commit();
    return {};
}

QString tamamlayiciUyeEkle(db::Connection& c, qint64 grupId, const QString& stokKodu) {
    const QString kod = stokKodu.trimmed();
    if (grupId <= 0 || !grupVar(c, grupId)) return kGrupYok;
    // The length is tested before the database is asked: a trimmed code of 35 characters goes on
    // to the lookup, one of 36 is reported as not found.
    if (kod.isEmpty() || kod.size() > 35 || !StokVarMi(c, kod)) return stokYok(kod);
    const QVariantMap p{{QStringLiteral("id"), grupId}, {QStringLiteral("kod"), kod}};
    // Only this group is searched, so a product may belong to several complementary groups but
    // just once to each.
    if (c.scalar(QStringLiteral("SELECT count(*) FROM tb_tamamlayici_urundetay "
                                "WHERE tamamlayici_id = :id AND stok_kodu = :kod"),
                 p)
            .toInt() > 0)
        return QStringLiteral("%1 bu tamamlayıcı grupta zaten var.").arg(kod);
    db::Transaction t(c);
    c.execute(QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (:id, :kod)"), p);
    t.commit();
    return {};
}

QString tamamlayiciUyeSil(db::Connection& c, qint64 grupId, const QString& stokKodu) {
    // No check beforehand: the number of deleted rows tells whether the product was a member, and
    // 0 gives the not-found message. The code is matched without trimming.
    const qint64 n = c.execute(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay "
                                              "WHERE tamamlayici_id = :id AND stok_kodu = :kod"),
                               {{QStringLiteral("id"), grupId}, {QStringLiteral("kod"), stokKodu}});
    return n > 0 ? QString() : stokYok(stokKodu);
}

}  // namespace muadil

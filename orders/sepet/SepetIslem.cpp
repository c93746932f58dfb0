/*
 * Runs the basket's SQL and stored procedures for a scope, the value that says whose rows are
 * meant. A caller builds the scope with kullaniciKapsami and passes it on to load, mark or delete.
 * The functions keep no state between calls, and onaylariYaz is the one that groups its updates in
 * a transaction.
 */
#include "orders/sepet/SepetIslem.h"

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/StoredProc.h"
#include "core/db/Transaction.h"
#include "core/login/TProgramUser.h"
#include "core/urun/TStokBilgi.h"

// The customer code is in the condition in both forms, so even the whole-basket form stays within
// one customer; otherwise the three identity columns must match too.
QString sepetOnaySql(bool tumSepet) {
    QString sql = QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu");
    if (!tumSepet)
        sql += QStringLiteral(" and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no");
    return sql;
}

namespace sepet {

// The customer comes from the current user and the identity from sepetKimligi. The identity is
// filled in even for tumu, where sepetOnaySql leaves it out.
SepetKapsami kullaniciKapsami(bool tumu) {
    const SepetKimligi kim = sepetKimligi();
    SepetKapsami k;
    k.cariKodu = ProgramUser().CariKodu;
    k.plasiyermi = kim.plasiyermi;
    k.plasiyerKodu = kim.plasiyerKodu;
    k.terminalNo = kim.terminalNo;
    k.tumu = tumu;
    return k;
}

SepetListesi sepetYukle(db::Connection& c, const SepetKapsami& k) {
    db::StoredProc sp(c, QStringLiteral("ap_Sepet"));
    sp.setTimeout(90);
    sp.addParam(QStringLiteral("@CARIKOD"), db::StoredProc::Direction::Input, k.cariKodu);
    sp.addParam(QStringLiteral("@PLASIYERMI"), db::StoredProc::Direction::Input, k.plasiyermi);
    sp.addParam(QStringLiteral("@PLASIYERKODU"), db::StoredProc::Direction::Input, k.plasiyerKodu);
    sp.addParam(QStringLiteral("@TERMINALNO"), db::StoredProc::Direction::Input, k.terminalNo);
    sp.addParam(QStringLiteral("@TUMU"), db::StoredProc::Direction::Input, k.tumu);
    for (const char* o : {"@BRUTTUTAR", "@SATIRISK", "@TOPLAMISK", "@KDV"})
        sp.addParam(QLatin1String(o), db::StoredProc::Direction::Output, 0.0);
    sp.open();
    SepetListesi l;
    l.bos = sp.isEmpty();
    if (!l.bos) {
        SepetToplamlari& t = l.toplamlar;
        t.brutTutar = sp.param(QStringLiteral("@BRUTTUTAR")).asFloat();
        t.iskonto = sp.param(QStringLiteral("@TOPLAMISK")).asFloat();
        t.satirIskonto = sp.param(QStringLiteral("@SATIRISK")).asFloat();
        t.kdv = sp.param(QStringLiteral("@KDV")).asFloat();
        // The @TOPLAMISK discount comes off the gross and VAT goes on last: 100 gross, 10 discount
        // and 18 VAT give a subtotal of 90 and a total of 108. satirIskonto enters neither sum.
        t.araToplam = t.brutTutar - t.iskonto;
        t.genelToplam = t.brutTutar - t.iskonto + t.kdv;
    }
    // Taken last, after isEmpty and the output parameters have been read from sp.
    l.satirlar = sp.takeDataSet();
    return l;
}

void onaylariYaz(db::Connection& c, const QHash<qint64, int>& onaylar) {
    if (onaylar.isEmpty()) return;
    db::Transaction t(c);
    for (auto it = onaylar.begin(); it != onaylar.end(); ++it) {
        db::Query q(c, QStringLiteral("update tb_sepet set sp_onay=:onay where inckeyno=:inckeyno"));
        q.setParam(QStringLiteral("onay"), it.value());
        q.setParam(QStringLiteral("inckeyno"), it.key());
        q.execute();
    }
    // Reached only when every update went through; an exception in the loop leaves before the
    // commit.
    t.commit();
}

void tumunuIsaretle(db::Connection& c, const SepetKapsami& k, bool isaretli) {
    db::Query q(c, sepetOnaySql(k.tumu));
    q.setParam(QStringLiteral("onay"), isaretli ? 1 : 0);
    q.setParam(QStringLiteral("cari_kodu"), k.cariKodu);
    // Set for the whole basket too, although that SQL has no such placeholders, so setParam has to
    // accept names the statement lacks.
    q.setParam(QStringLiteral("plasiyermi"), k.plasiyermi);
    q.setParam(QStringLiteral("plasiyer_kodu"), k.plasiyerKodu);
    q.setParam(QStringLiteral("terminal_no"), k.terminalNo);
    q.execute();
}

void satirSil(db::Connection& c, qint64 inckeyno) {
    db::Query q(c, QStringLiteral("EXEC ap_SepetDeleteID :KEY"));
    q.setParam(QStringLiteral("KEY"), inckeyno);
    q.execute();
}

void sepetSil(db::Connection& c, const SepetKapsami& k) {
    // The arguments go to the procedure by position, so their order must stay in step with its
    // declaration. TUMU leaves the choice between the whole basket and the writer's rows to the
    // procedure.
    db::Query q(c, QStringLiteral("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"));
    q.setParam(QStringLiteral("CARIKOD"), k.cariKodu);
    q.setParam(QStringLiteral("PLASIYERMI"), k.plasiyermi);
    q.setParam(QStringLiteral("PLASIYERKODU"), k.plasiyerKodu);
    q.setParam(QStringLiteral("TERMINALNO"), k.terminalNo);
    q.setParam(QStringLiteral("TUMU"), k.tumu);
    q.execute();
}

// kullaniciKodu is handed over as PLASIYERKODU; unlike in sepetSil, no terminal number or
// plasiyermi value goes along.
void cariyeTasi(db::Connection& c, const QString& eskiCari, const QString& yeniCari,
                const QString& kullaniciKodu, bool tumSepet) {
    db::Query q(c, QStringLiteral("EXEC ap_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet"));
    q.setParam(QStringLiteral("EskiCariKod"), eskiCari);
    q.setParam(QStringLiteral("YeniCariKod"), yeniCari);
    q.setParam(QStringLiteral("PLASIYERKODU"), kullaniciKodu);
    q.setParam(QStringLiteral("TumSepet"), tumSepet);
    q.execute();
}

QString hedefCariIsmi(db::Connection& c, const QString& kod, const QString& cariPlasiyerKodu) {
    if (kod.isEmpty()) return QString();
    QString sql = QStringLiteral("SELECT CARI_KOD,CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD=:CARIKOD");
    // An empty representative code lifts the restriction, so the customer code alone decides.
    if (!cariPlasiyerKodu.isEmpty()) sql += QStringLiteral(" AND PLASIYER_KODU =:PLASIYERKODU");
    db::Query q(c, sql);
    q.setParam(QStringLiteral("CARIKOD"), kod);
    q.setParam(QStringLiteral("PLASIYERKODU"), cariPlasiyerKodu);
    q.open();
    if (q.isEmpty()) return QString();
    q.first();
    return q.field(QStringLiteral("CARI_ISIM")).asString();
}

}  // namespace sepet

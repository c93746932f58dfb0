/*
 * Keeps a database record, the hold, of a dispatch note about to be saved in the ERP, so that a
 * run ending between that save and the application's own update can be completed later. The
 * constructor writes the hold before the save; afterwards tamamla applies the application's side,
 * birak discards the hold, or beklet leaves it for a later run. yarimKalanIrsaliyeleriTamamla goes
 * through the holds left behind, asks the ERP through tutulanBelge whether the note exists, and
 * finishes or deletes each. A set of hold numbers under a mutex tells live holds of this process
 * from leftovers.
 */
#include "orders/birlestirme/IrsaliyeTutma.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSysInfo>
#include <algorithm>
#include <cmath>

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "orders/bakiye/BakiyeIslem.h"
#include "orders/netopenx/NetsisOturumu.h"

namespace birlestirme {

namespace {

// Used to store stamps, read them back, match the ERP's KAYITTARIHI and compare ages as text. That
// comparison works only because the fields have fixed width and run from year to second.
const QString kZamanBicimi = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The holds this process's runs own right now; any other hold of this
// process is a leftover.
QMutex tutulanKilit;
// Call it only with tutulanKilit locked, and keep the lock while using the reference.
QSet<qint64>& tutulanlar() {
    static QSet<qint64> s;
    return s;
}

// Brings an invalid variant and a typed null to one form, so a plain isNull() test is enough
// later.
QVariant bosIseNull(const QVariant& v) { return v.isValid() && !v.isNull() ? v : QVariant(); }

// The application's side of a saved note. False when the hold was gone:
// another run has written it already.
bool uygulamaTarafiniYaz(db::Connection& c, qint64 no, const IrsaliyeTutmasi& t) {
    // Deleting the hold, removing the copies and closing the operations commit together: after a
    // failure the hold is still there and the whole step can be repeated.
    db::Transaction tr(c);
    c.execute(QStringLiteral("DELETE FROM tb_irsaliyetutma_satir WHERE tutma_no = :NO"), {{"NO", no}});
    // The deleted row count decides who does the work. At 0 the method leaves without a commit,
    // before any copy or operation is touched a second time.
    if (c.execute(QStringLiteral("DELETE FROM tb_irsaliyetutma WHERE tutma_no = :NO"), {{"NO", no}}) == 0) return false;
    db::Query kopya(c, QStringLiteral("delete from tb_siparis_temp where siparis_no=:siparis_no and stok_kodu=:stok_kodu"));
    db::Query kapat(c, QLatin1String(bakiye::kIslemKapatSql));
    for (const TutulanSatir& s : t.satirlar) {
        // The two parts are independent: a line with order number 4711 and no operation key only
        // removes the copies of its product in order 4711.
        if (!s.siparisNo.isNull()) {
            kopya.setParam(QStringLiteral("siparis_no"), s.siparisNo);
            kopya.setParam(QStringLiteral("stok_kodu"), s.stokKodu);
            kopya.execute();
        }
        if (!s.islemAnahtari.isNull()) {
            kapat.setParam(QStringLiteral("kapatan_kullanici"), t.kapatan);
            kapat.setParam(QStringLiteral("inc_key_no"), s.islemAnahtari);
            kapat.execute();
        }
    }
    tr.commit();
    return true;
}

// For a note the ERP does not have: pending copies and balance operations stay as they are.
void tutmayiSil(db::Connection& c, qint64 no) {
    db::Transaction tr(c);
    c.execute(QStringLiteral("DELETE FROM tb_irsaliyetutma_satir WHERE tutma_no = :NO"), {{"NO", no}});
    c.execute(QStringLiteral("DELETE FROM tb_irsaliyetutma WHERE tutma_no = :NO"), {{"NO", no}});
    tr.commit();
}

// Row r of ust must come from the query in yarimKalanIrsaliyeleriTamamla, which supplies the
// header columns; only the lines are fetched here.
IrsaliyeTutmasi tutmayiOku(db::Connection& c, qint64 no, const db::DataSet& ust, int r) {
    IrsaliyeTutmasi t;
    t.cariKodu = ust.value(r, QStringLiteral("cari_kodu")).toString();
    t.kayitZamani = QDateTime::fromString(ust.value(r, QStringLiteral("kayit_zamani")).toString(), kZamanBicimi);
    t.kapatan = ust.value(r, QStringLiteral("kapatan")).toString();
    const db::DataSet d = c.select(QStringLiteral("SELECT fisno, sipkont, stok_kodu, miktar, siparis_no, inc_key_no"
                                                  " FROM tb_irsaliyetutma_satir WHERE tutma_no = :NO ORDER BY sira"),
                                   {{"NO", no}});
    // Values are taken by position, so this must follow the column order of the SELECT above.
    for (const QVariantList& s : d.rows())
        t.satirlar.append({s.value(0).toString(), s.value(1).toInt(), s.value(2).toString(), s.value(3).toDouble(),
                           bosIseNull(s.value(4)), bosIseNull(s.value(5))});
    return t;
}

// A line as the ERP and the hold both know it: source order, line, product, quantity.
QString satirAnahtari(const QString& fis, int kont, const QString& stok, double miktar) {
    return QStringLiteral("%1\x1f%2\x1f%3\x1f%4").arg(fis).arg(kont).arg(stok).arg(std::llround(miktar * 1000));
}

}  // namespace

IrsaliyeTutucu::IrsaliyeTutucu(db::Connection& baglanti, IrsaliyeTutmasi tutma)
    : baglanti_(&baglanti), tutma_(std::move(tutma)) {
    // Held by this run from the moment it exists, so that no other run of
    // this process takes it for a leftover.
    QMutexLocker kilit(&tutulanKilit);
    // Header and lines commit together, so another run cannot find a hold with part of its lines.
    db::Transaction tr(baglanti);
    baglanti.execute(QStringLiteral("INSERT INTO tb_irsaliyetutma (cari_kodu, kayit_zamani, kapatan, host_name,"
                                    " host_process_id, baslama) VALUES (:CARI, :KAYIT, :KAPATAN, :HOST, :PID, :BASLAMA)"),
                     {{"CARI", tutma_.cariKodu},
                      {"KAYIT", tutma_.kayitZamani.toString(kZamanBicimi)},
                      {"KAPATAN", tutma_.kapatan},
                      {"HOST", QSysInfo::machineHostName()},
                      {"PID", QCoreApplication::applicationPid()},
                      {"BASLAMA", QDateTime::currentDateTime().toString(kZamanBicimi)}});
    // The write lock is ours until the commit: the newest hold is this one.
    no_ = baglanti.scalar(QStringLiteral("SELECT max(tutma_no) FROM tb_irsaliyetutma")).toLongLong();
    int sira = 0;
    for (const TutulanSatir& s : tutma_.satirlar)
        baglanti.execute(QStringLiteral("INSERT INTO tb_irsaliyetutma_satir (tutma_no, sira, fisno, sipkont, stok_kodu,"
                                        " miktar, siparis_no, inc_key_no) VALUES (:NO, :SIRA, :FIS, :KONT, :STOK, :MIK,"
                                        " :SIPNO, :ISLEM)"),
                         {{"NO", no_},
                          {"SIRA", ++sira},
                          {"FIS", s.fisNo},
                          {"KONT", s.sipKont},
                          {"STOK", s.stokKodu},
                          {"MIK", s.miktar},
                          {"SIPNO", s.siparisNo},
                          {"ISLEM", s.islemAnahtari}});
    tr.commit();
    // Added after the commit, so a failed insert leaves no number behind. A thread that already
    // reads the new row waits for the mutex in its scan and then finds the number here.
    tutulanlar().insert(no_);
}

// Left by an error nobody caught: the next run looks the note up.
IrsaliyeTutucu::~IrsaliyeTutucu() {
    // A null baglanti_ means the hold was already let go by one of the three methods below.
    if (baglanti_) beklet();
}

void IrsaliyeTutucu::tamamla() {
    try {
        // The result is not needed: false means another run has already written this side.
        uygulamaTarafiniYaz(*baglanti_, no_, tutma_);
    } catch (...) {
        // The rows are still in the database; dropping the number lets a later run of this process
        // pick them up.
        beklet();
        throw;
    }
    beklet();
}

void IrsaliyeTutucu::birak() {
    // Deleted before letting go. If this throws, the destructor releases the number, and a later
    // run finds no note in the ERP and deletes the hold then.
    tutmayiSil(*baglanti_, no_);
    beklet();
}

// Gives up ownership in memory only and leaves the database rows alone. The connection pointer is
// null afterwards, so tamamla and birak must not be called any more.
void IrsaliyeTutucu::beklet() {
    QMutexLocker kilit(&tutulanKilit);
    tutulanlar().remove(no_);
    baglanti_ = nullptr;
}

QString tutulanBelge(netopenx::NetsisOturumu& oturum, const IrsaliyeTutmasi& tutma) {
    QStringList aranan;
    for (const TutulanSatir& s : tutma.satirlar) aranan << satirAnahtari(s.fisNo, s.sipKont, s.stokKodu, s.miktar);
    // Both sides are sorted, so line order does not matter, while a missing, extra or repeated
    // line still does.
    std::sort(aranan.begin(), aranan.end());
    auto q = oturum.sorgu();
    q->parametre(QStringLiteral("CARI"), tutma.cariKodu);
    q->parametre(QStringLiteral("KAYIT"), tutma.kayitZamani.toString(kZamanBicimi));
    q->ac(QStringLiteral("SELECT h.FATIRS_NO, s.STHAR_SIPNUM, s.STRA_SIPKONT, s.STOK_KODU, s.STHAR_GCMIK"
                         " FROM TBLFATUIRS h JOIN TBLSTHAR s ON s.FISNO = h.FATIRS_NO AND s.STHAR_FTIRSIP = h.FTIRSIP"
                         " AND s.STHAR_CARIKOD = h.CARI_KODU"
                         " WHERE h.FTIRSIP = '3' AND h.CARI_KODU = :CARI AND h.KAYITTARIHI = :KAYIT"
                         " ORDER BY h.FATIRS_NO"));
    // Customer and stamp can fit several notes saved in the same second, so the lines are gathered
    // per note number and each note is compared as a whole.
    QHash<QString, QStringList> belgeler;
    QStringList sira;
    for (; !q->eof(); q->sonraki()) {
        const QString no = q->alanMetin(QStringLiteral("FATIRS_NO"));
        if (!belgeler.contains(no)) sira << no;
        belgeler[no] << satirAnahtari(q->alanMetin(QStringLiteral("STHAR_SIPNUM")),
                                      q->alan(QStringLiteral("STRA_SIPKONT")).toInt(),
                                      q->alanMetin(QStringLiteral("STOK_KODU")),
                                      q->alan(QStringLiteral("STHAR_GCMIK")).toDouble());
    }
    for (const QString& no : sira) {
        QStringList satirlar = belgeler.value(no);
        std::sort(satirlar.begin(), satirlar.end());
        if (satirlar == aranan) return no;
    }
    return {};
}

int yarimKalanIrsaliyeleriTamamla(netopenx::NetsisOturumu& oturum, db::Connection& baglanti) {
    const QString host = QSysInfo::machineHostName();
    const qint64 pid = QCoreApplication::applicationPid();
    // A foreign hold is left alone only if its connection counts as live and it is at most an hour
    // old. At 14:30:00 one begun at 13:45:00 is skipped, while one begun at 13:10:00 is examined
    // even with a live connection.
    const QString eski = QDateTime::currentDateTime().addSecs(-3600).toString(kZamanBicimi);
    db::DataSet ust = baglanti.select(
        QStringLiteral("SELECT tutma_no, cari_kodu, kayit_zamani, kapatan, host_name, host_process_id,"
                       " %1(host_name, host_process_id) AS CANLI, baslama"
                       " FROM tb_irsaliyetutma ORDER BY tutma_no")
            .arg(baglanti.dialect().function(QStringLiteral("af_BaglantiCanli"))));
    int tamamlanan = 0;
    for (int r = 0; r < ust.recordCount(); ++r) {
        const qint64 no = ust.value(r, QStringLiteral("tutma_no")).toLongLong();
        // The process number alone is not enough, since two machines can use the same one.
        const bool kendi = ust.value(r, QStringLiteral("host_name")).toString() == host &&
                           ust.value(r, QStringLiteral("host_process_id")).toLongLong() == pid;
        if (kendi) {
            QMutexLocker kilit(&tutulanKilit);
            if (tutulanlar().contains(no)) continue;  // a run of this process is making it
        } else if (ust.value(r, QStringLiteral("CANLI")).toInt() != 0 &&
                   ust.value(r, QStringLiteral("baslama")).toString() >= eski) {
            continue;  // another program is making it now
        }
        try {
            const IrsaliyeTutmasi t = tutmayiOku(baglanti, no, ust, r);
            // No matching note means the save never took effect, so only the hold goes. Otherwise
            // the application's side is written, and the note is counted only if this run wrote
            // it.
            if (tutulanBelge(oturum, t).isEmpty())
                tutmayiSil(baglanti, no);
            else if (uygulamaTarafiniYaz(baglanti, no, t))
                ++tamamlanan;
        } catch (const db::ConnectionError&) {
            // A lost connection ends the scan, while other database errors and ERP errors affect
            // one hold and the loop goes on.
            throw;
        } catch (const db::DbError&) {
            // Left for a later run.
        } catch (const netopenx::NetOpenXHatasi&) {
        }
    }
    // Counts the notes finished here; deleted and postponed holds are not included.
    return tamamlanan;
}

}  // namespace birlestirme

/*
 * Does the database work and the address and path rules behind the small tool windows, as free
 * functions that keep no state between calls. Dictionary words pass through the same trim, upper
 * case and HarfleriSadelestir steps on saving and on lookup, so both sides compare equal. The
 * launcher and the chat link first work out a path or an address, and an empty or invalid one
 * means there is nothing to open.
 */
#include "messages/yardimci/YardimciIslem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrlQuery>

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tarayici/WebAdresi.h"

namespace yardimci {

QString HarfleriSadelestir(const QString& metin) {
    // The two strings are matched by position and must stay equally long. Lower-case letters other
    // than ı are not listed, so callers use toUpper first: "kilit" and "KİLİT" both end as
    // "KILIT".
    static const QString kaynak = QStringLiteral("İĞŞıÇÖÜ");
    static const QString hedef = QStringLiteral("IGSICOU");
    QString s = metin;
    for (QChar& ch : s) {
        const qsizetype i = kaynak.indexOf(ch);
        if (i >= 0) ch = hedef.at(i);
    }
    return s;
}

bool istekGonder(db::Connection& c, const QString& cariKodu, const QString& kayitId, const QString& mesaj) {
    if (mesaj.isEmpty()) return false;
    db::Query q(c, QStringLiteral("EXEC ap_IstekOneriKaydet :CARIKOD,:KAYITID,:MESSAGE"));
    q.setParam(QStringLiteral("CARIKOD"), cariKodu);
    q.setParam(QStringLiteral("KAYITID"), kayitId);
    q.setParam(QStringLiteral("MESSAGE"), mesaj);
    q.execute();
    return true;
}

db::DataSet robotListesi(db::Connection& c) {
    return c.select(QStringLiteral("select * from tb_robot order by d_kelime"));
}

db::DataSet robotKelimesi(db::Connection& c, const QString& dogruKelime) {
    return c.select(QStringLiteral("select * from tb_robot where d_kelime=:d_kelime"),
                    {{QStringLiteral("d_kelime"), HarfleriSadelestir(dogruKelime.trimmed().toUpper())}});
}

bool robotKaydet(db::Connection& c, qint64 inckeyno, const QString& dogru, const QString& yanlis) {
    const QString d = HarfleriSadelestir(dogru.trimmed().toUpper());
    const QString y = HarfleriSadelestir(yanlis.trimmed().toUpper());
    // Checked before the transaction opens, so a refused entry touches no data.
    if (d.isEmpty() || y.isEmpty()) return false;
    db::Transaction t(c);
    qint64 key = inckeyno;
    // The lookup runs inside the transaction that also writes. If a word has several rows, the
    // lowest inckeyno is taken; no match is expected to give 0.
    if (key <= 0)
        key = c.scalar(QStringLiteral("select inckeyno from tb_robot where d_kelime=:d_kelime order by inckeyno"),
                       {{QStringLiteral("d_kelime"), d}})
                  .toLongLong();
    const QVariantMap p{{QStringLiteral("d"), d}, {QStringLiteral("y"), y}, {QStringLiteral("k"), key}};
    // An update that hits no row means the entry has gone in the meantime; the words are then
    // inserted, so the save is not lost.
    if (key <= 0 || c.execute(QStringLiteral("update tb_robot set d_kelime=:d, y_kelime=:y where inckeyno=:k"), p) == 0)
        c.execute(QStringLiteral("insert into tb_robot (d_kelime, y_kelime) values (:d, :y)"), p);
    t.commit();
    return true;
}

void robotSil(db::Connection& c, qint64 inckeyno) {
    c.execute(QStringLiteral("delete from tb_robot where inckeyno=:k"), {{QStringLiteral("k"), inckeyno}});
}

// The extern declaration in the header gives this constant external linkage; a namespace-level
// const would otherwise be local to its source file.
const char* const kUzakDestekProgrami = "tivyazilimCMXD.exe";

QString uzakDestekYolu(const QString& programKlasoru, const QStringList& yolKlasorleri) {
    const QString ad = QLatin1String(kUzakDestekProgrami);
    QStringList yerler;
    // Added first, so a copy beside the program wins over one found through the path.
    if (!programKlasoru.isEmpty() && QDir::isAbsolutePath(programKlasoru)) yerler << programKlasoru;
    for (const QString& k : yolKlasorleri)
        if (!k.isEmpty() && QDir::isAbsolutePath(k)) yerler << k;
    for (const QString& k : yerler) {
        const QFileInfo f(QDir(k).filePath(ad));
        // A folder that happens to bear this name is passed over.
        if (f.isFile()) return f.absoluteFilePath();
    }
    return {};
}

QStringList sistemYolu() {
    // The Unicode environment: on Windows the code page may not spell a folder's name.
    return qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
}

void uzakDestekBaslat() {
    const QString yol = uzakDestekYolu(QCoreApplication::applicationDirPath(), sistemYolu());
    if (yol.isEmpty()) return;
    QProcess::startDetached(yol, {}, QFileInfo(yol).absolutePath());
}

QUrl sohbetAdresi(const QString& taban, const QString& cepTelefonu) {
    QString rakamlar;
    for (QChar ch : cepTelefonu)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) rakamlar += ch;
    QUrl u = tarayici::tabanAdresi(taban);
    if (rakamlar.isEmpty() || !u.isValid()) return {};
    u.setPath(QStringLiteral("/send"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("phone"), QStringLiteral("9") + rakamlar);
    u.setQuery(q);
    u.setFragment(QString());
    // The cut works on the encoded text, so an escape such as %20 counts as three characters.
    return QUrl(u.toString(QUrl::FullyEncoded).left(299), QUrl::StrictMode);
}

}  // namespace yardimci

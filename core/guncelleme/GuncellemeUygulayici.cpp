/*
 * Replaces the program's files with a verified staged set, so that after a failure or a crash the
 * folder can be brought back to one version. uygula writes a journal, moves each old file to a
 * backup name and the new one into its place, marks the journal as complete, and then deletes the
 * backups. yarimKalaniTamamla reads a journal left behind and either goes back or finishes the
 * cleaning, depending on that mark. The order of journal, renames and deletions is what makes this
 * work.
 */
#include "core/guncelleme/GuncellemeUygulayici.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace guncelleme {

namespace {

// An install may be cut off after the program file itself was replaced, so one version may have to
// read the journal and find the backups of another. Both names and the journal's fields should
// therefore stay stable.
const QString kGunluk = QStringLiteral("guncelleme.jrn");
const QString kEskiEki = QStringLiteral(".guncelleme-eski");

QString yolu(const QString& klasor, const QString& goreli) { return QDir(klasor).filePath(goreli); }

// dosyalar and eskiVar run in parallel: entry i of eskiVar tells whether file i existed before the
// install. QSaveFile puts the finished file in place on commit, so a crash does not leave a
// half-written journal.
bool gunlukYaz(const QString& klasor, const QString& durum, const QString& surum, const QStringList& dosyalar,
               const QList<bool>& eskiVar) {
    QJsonArray a;
    for (int i = 0; i < dosyalar.size(); ++i)
        a.append(QJsonObject{{QStringLiteral("yol"), dosyalar[i]}, {QStringLiteral("eski"), eskiVar[i]}});
    QSaveFile f(yolu(klasor, kGunluk));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QJsonDocument(QJsonObject{{QStringLiteral("durum"), durum},
                                      {QStringLiteral("surum"), surum},
                                      {QStringLiteral("dosyalar"), a}})
                .toJson(QJsonDocument::Compact));
    return f.commit();
}

// After a crash: puts the old files back (and removes new files that had
// none). Only a regular file under the backup name counts as ours.
void geriAl(const QString& klasor, const QStringList& dosyalar, const QList<bool>& eskiVar) {
    for (int i = 0; i < dosyalar.size(); ++i) {
        const QString hedef = yolu(klasor, dosyalar[i]);
        const QString eski = hedef + kEskiEki;
        if (eskiVar[i]) {
            // Without a backup this file was not moved aside yet, so the one in place is still the
            // old one and must stay.
            if (QFileInfo(eski).isFile()) {
                QFile::remove(hedef);
                QFile::rename(eski, hedef);
            }
        } else {
            // Removing a new file that had not arrived yet simply fails, which does no harm.
            QFile::remove(hedef);
        }
    }
}

// After this there is no way back to the old version, so it may run only once the journal says
// "tamam".
void eskileriSil(const QString& klasor, const QStringList& dosyalar) {
    for (const QString& d : dosyalar) QFile::remove(yolu(klasor, d) + kEskiEki);
}

}  // namespace

Uygulayici::Uygulayici(QString programKlasoru) : klasor_(std::move(programKlasoru)) {}

QString Uygulayici::hazirlikKlasoru() const { return yolu(klasor_, QStringLiteral(".guncelleme")); }

// The staging folder repeats the program's subfolders and lies inside the program folder, so
// putting a file in place is normally a plain rename on one file system.
QString Uygulayici::hazirlikYolu(const Dosya& d) const { return QDir(hazirlikKlasoru()).filePath(d.yol); }

void Uygulayici::logla(const QString& programKlasoru, const QString& satir) {
    QFile f(yolu(programKlasoru, QStringLiteral("UPDATE.LOG")));
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    f.write((QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral(" : ") +
             satir + QLatin1Char('\n'))
                .toUtf8());
}

bool Uygulayici::dosyaUygunMu(const QString& yol, const Dosya& d) {
    QFile f(yol);
    // The size is compared first, which spares hashing a file that cannot match.
    if (!f.open(QIODevice::ReadOnly) || f.size() != d.boyut) return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return false;
    // toHex writes lower case, the only form tanimOku accepts for a digest.
    return h.result().toHex() == d.sha256;
}

bool Uygulayici::dogrula(const Tanim& t, QString* hata) const {
    for (const Dosya& d : t.dosyalar)
        if (!dosyaUygunMu(hazirlikYolu(d), d)) {
            *hata = QStringLiteral("İndirilen dosya doğrulanamadı: %1").arg(d.yol);
            return false;
        }
    return true;
}

void Uygulayici::hazirligiSil() const { QDir(hazirlikKlasoru()).removeRecursively(); }

bool Uygulayici::uygula(const Tanim& t, QString* hata) {
    if (!dogrula(t, hata)) return false;
    if (QFileInfo::exists(yolu(klasor_, kGunluk))) yarimKalaniTamamla(klasor_);
    QStringList dosyalar;
    QList<bool> eskiVar;
    for (const Dosya& d : t.dosyalar) {
        const QString hedef = yolu(klasor_, d.yol);
        dosyalar << d.yol;
        eskiVar << QFileInfo::exists(hedef);
        // Every backup name must be free before anything is touched.
        QFile::remove(hedef + kEskiEki);
        // QFile::remove does not delete folders, so one under the backup name would block the
        // later rename. A folder at the target cannot be replaced by a file either.
        if (QFileInfo::exists(hedef + kEskiEki) || QFileInfo(hedef).isDir()) {
            *hata = QStringLiteral("%1 değiştirilemedi; eski sürüm yerinde bırakıldı.").arg(d.yol);
            logla(klasor_, *hata);
            return false;
        }
    }
    // The journal has to exist before the first rename; otherwise nothing would tell after a crash
    // which files to put back.
    if (!gunlukYaz(klasor_, QStringLiteral("basladi"), t.surum, dosyalar, eskiVar)) {
        *hata = QStringLiteral("Program klasörüne yazılamıyor; güncelleme yapılamadı.");
        return false;
    }
    logla(klasor_, QStringLiteral("%1 sürümü kuruluyor (%2 dosya)").arg(t.surum).arg(dosyalar.size()));
    for (int i = 0; i < t.dosyalar.size(); ++i) {
        const QString hedef = yolu(klasor_, dosyalar[i]);
        const QString yeni = hazirlikYolu(t.dosyalar[i]);
        QDir().mkpath(QFileInfo(hedef).absolutePath());
        // The new file keeps the old one's permissions (the program stays executable).
        QFile::Permissions izin = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        // Read before the old file is moved, while it still has its own name.
        if (eskiVar[i]) izin = QFileInfo(hedef).permissions();
        QFile::setPermissions(yeni, izin);
        // The old file is renamed, not overwritten, because Windows allows only the former for a
        // running program. A crash between the two renames leaves no file at hedef, but the backup
        // and the journal are there to restore it.
        const bool kenarda = eskiVar[i] && QFile::rename(hedef, hedef + kEskiEki);
        const bool ok = (kenarda || !eskiVar[i]) && QFile::rename(yeni, hedef);
        if (!ok) {
            // Back the way we came: the files before this one, and this one
            // only as far as it got.
            if (kenarda) QFile::rename(hedef + kEskiEki, hedef);
            // If the file with index 2 fails, this restores files 0 and 1. The journal is deleted
            // only afterwards, so a rollback that is cut off can be repeated.
            geriAl(klasor_, dosyalar.mid(0, i), eskiVar.mid(0, i));
            QFile::remove(yolu(klasor_, kGunluk));
            *hata = QStringLiteral("%1 değiştirilemedi; eski sürüm yerinde bırakıldı.").arg(dosyalar[i]);
            logla(klasor_, *hata);
            return false;
        }
        if (dosyaDegisti) dosyaDegisti(i);
    }
    // This is the turning point: before it an interrupted install is undone, after it only cleaned
    // up. It must come before the backups are deleted; a crash during the deletion would otherwise
    // restore some old files beside new ones.
    gunlukYaz(klasor_, QStringLiteral("tamam"), t.surum, dosyalar, eskiVar);
    eskileriSil(klasor_, dosyalar);
    hazirligiSil();
    QFile::remove(yolu(klasor_, kGunluk));
    logla(klasor_, QStringLiteral("%1 sürümü kuruldu").arg(t.surum));
    return true;
}

// Answers an empty text when there is no journal, otherwise the line it also writes to the log.
QString Uygulayici::yarimKalaniTamamla(const QString& programKlasoru) {
    QFile f(yolu(programKlasoru, kGunluk));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    QStringList dosyalar;
    QList<bool> eskiVar;
    for (const QJsonValue& v : o.value(QStringLiteral("dosyalar")).toArray()) {
        const QString yol = v.toObject().value(QStringLiteral("yol")).toString();
        if (!yolGuvenliMi(yol)) continue;  // a journal is ours, but never trust a path blindly
        // Both lists grow together, so a skipped entry does not shift the flags of the others.
        dosyalar << yol;
        eskiVar << v.toObject().value(QStringLiteral("eski")).toBool();
    }
    const QString surum = o.value(QStringLiteral("surum")).toString();
    QString sonuc;
    // Any state other than "tamam" is rolled back.
    if (o.value(QStringLiteral("durum")).toString() == QLatin1String("tamam")) {
        eskileriSil(programKlasoru, dosyalar);
        sonuc = QStringLiteral("%1 sürümünün kurulumu tamamlandı").arg(surum);
    } else {
        geriAl(programKlasoru, dosyalar, eskiVar);
        sonuc = QStringLiteral("%1 sürümünün yarım kalan kurulumu geri alındı").arg(surum);
    }
    Uygulayici(programKlasoru).hazirligiSil();
    // The journal goes last, so that work cut off before this point is taken up again by the next
    // call.
    QFile::remove(yolu(programKlasoru, kGunluk));
    logla(programKlasoru, sonuc);
    return sonuc;
}

}  // namespace guncelleme

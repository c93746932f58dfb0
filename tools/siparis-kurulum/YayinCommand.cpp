// "anahtar-uret" and "yayinla": the publisher's key pair, and a program
// version published into the update server's folder with its signed
// description.
#include "core/guncelleme/GuncellemeTanimi.h"
#include "core/util/SahipErisimi.h"
#include "tools/siparis-kurulum/Commands.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kurulum {

namespace {

// Both commands print this whole text for a bad argument list and return 2; failures during the
// work itself return 1 with their own message.
const char* kYayinKullanim =
    "usage: siparis-kurulum anahtar-uret GIZLI_ANAHTAR_DOSYASI\n"
    "       siparis-kurulum yayinla --kaynak DIR --hedef DIR --surum X.Y.Z.W --anahtar GIZLI_ANAHTAR_DOSYASI\n"
    "                               [--urun Dorvelan] [--dosya guncelleme.json] [FILE ...]\n"
    "  yayinla copies the files (relative to --kaynak; all files below it when none are named)\n"
    "  into HEDEF/URUN/ and writes the signed description HEDEF/URUN/DOSYA.\n";

// QSaveFile writes to a temporary file and renames it on commit, so a reader finds the old content
// or the complete new one, and a failed write leaves the old file in place. An empty izin leaves
// the permissions as the save made them.
bool dosyaYaz(const QString& yol, const QByteArray& icerik, QFileDevice::Permissions izin = {}) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size() || !f.commit()) return false;
    if (izin) QFile::setPermissions(yol, izin);
    return true;
}

// A new file for its owner only before the first byte goes in; one that is
// there already (made meanwhile) is never written over.
bool gizliDosyaYaz(const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    // NewOnly makes the open fail when the file exists. That return comes before the cleanup
    // below, which would otherwise delete a key this call did not create.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    if (erisim::yalnizSahibe(yol, false) && f.write(icerik) == icerik.size() && f.flush()) return true;
    // The file is this call's own by now, so a partial key is removed; left behind, it would block
    // the next attempt as already existing.
    f.close();
    f.remove();
    return false;
}

}  // namespace

int anahtarUret(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 1) {
        err << kYayinKullanim;
        return 2;
    }
    // Gives the clear message for the usual case; NewOnly in gizliDosyaYaz still covers a file
    // that appears after this check.
    if (QFileInfo::exists(args[0])) {
        err << "siparis-kurulum: " << args[0] << " zaten var; üzerine yazılmadı.\n";
        return 1;
    }
    const guncelleme::AnahtarCifti a = guncelleme::anahtarUret();
    // The newline added here is trimmed again when yayinla reads the key.
    if (a.gizli.isEmpty() || !gizliDosyaYaz(args[0], a.gizli + '\n')) {
        err << "siparis-kurulum: anahtar yazılamadı.\n";
        return 1;
    }
    // The public half goes into every installation (kur --guncelleme-anahtari).
    out << a.acik << "\n";
    return 0;
}

int yayinla(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString kaynak, hedef, surum, anahtar, urun = QStringLiteral("Dorvelan"), dosya = QStringLiteral("guncelleme.json");
    QStringList dosyalar;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Points at the variable the option fills, null for anything else. A repeated option
        // overwrites the earlier value.
        QString* alan = a == QLatin1String("--kaynak") ? &kaynak
                        : a == QLatin1String("--hedef") ? &hedef
                        : a == QLatin1String("--surum") ? &surum
                        : a == QLatin1String("--anahtar") ? &anahtar
                        : a == QLatin1String("--urun") ? &urun
                        : a == QLatin1String("--dosya") ? &dosya
                                                        : nullptr;
        if (alan) {
            // Steps onto the value, so the loop's own increment then passes it; the value is taken
            // even if it starts with "--".
            if (++i >= args.size()) {
                err << kYayinKullanim;
                return 2;
            }
            *alan = args[i];
        } else if (a.startsWith(QLatin1String("--"))) {
            err << "siparis-kurulum: bilinmeyen seçenek " << a << "\n" << kYayinKullanim;
            return 2;
        } else {
            dosyalar << a;
        }
    }
    // urun becomes a single folder name under hedef, hence no slash; dosya has to pass the same
    // path check as the published files.
    if (kaynak.isEmpty() || hedef.isEmpty() || surum.isEmpty() || anahtar.isEmpty() || urun.contains(QLatin1Char('/')) ||
        !guncelleme::yolGuvenliMi(dosya)) {
        err << kYayinKullanim;
        return 2;
    }
    // Opened before any copying, so an unreadable key stops the run with the target untouched.
    QFile k(anahtar);
    if (!k.open(QIODevice::ReadOnly)) {
        err << "siparis-kurulum: anahtar okunamadı: " << anahtar << "\n";
        return 1;
    }
    const QDir kok(kaynak);
    if (dosyalar.isEmpty()) {
        QDirIterator it(kaynak, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) dosyalar << kok.relativeFilePath(it.next());
        // Directory iteration has no guaranteed order; sorting keeps the file list the same from
        // run to run.
        dosyalar.sort();
    }
    guncelleme::Tanim t{urun, surum, {}, {}};
    for (const QString& d : dosyalar) {
        const QString goreli = QDir::fromNativeSeparators(d);
        QFile f(kok.filePath(goreli));
        // The path check comes first, so a refused name is never opened.
        if (!guncelleme::yolGuvenliMi(goreli) || !f.open(QIODevice::ReadOnly)) {
            err << "siparis-kurulum: dosya okunamadı ya da program klasörü dışında: " << d << "\n";
            return 1;
        }
        // One buffer is copied, measured and hashed, so the description matches the bytes written
        // even if the source changes meanwhile.
        const QByteArray icerik = f.readAll();
        const QString yeni = QDir(hedef).filePath(urun + QLatin1Char('/') + goreli);
        if (!dosyaYaz(yeni, icerik, f.permissions())) {
            err << "siparis-kurulum: yazılamadı: " << yeni << "\n";
            return 1;
        }
        // The recorded path leaves out urun: with the default product, bin/a.dll is stored as
        // HEDEF/Dorvelan/bin/a.dll but listed as bin/a.dll.
        t.dosyalar << guncelleme::Dosya{goreli, icerik.size(),
                                        QCryptographicHash::hash(icerik, QCryptographicHash::Sha256).toHex()};
    }
    // An empty list is refused before signing. The files are already copied here, but without a
    // new description.
    if (t.dosyalar.isEmpty() || !guncelleme::imzala(t, k.readAll().trimmed())) {
        err << "siparis-kurulum: yayın imzalanamadı (dosya yok ya da anahtar geçersiz).\n";
        return 1;
    }
    // The description last: a client never sees it before its files.
    if (!dosyaYaz(QDir(hedef).filePath(urun + QLatin1Char('/') + dosya), guncelleme::tanimYaz(t))) {
        err << "siparis-kurulum: güncelleme tanımı yazılamadı.\n";
        return 1;
    }
    out << urun << " " << surum << ": " << t.dosyalar.size() << " dosya yayınlandı.\n";
    return 0;
}

}  // namespace kurulum

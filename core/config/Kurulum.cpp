/*
 * Finds, reads, checks and writes an installation: a folder of settings and identity files, much
 * of whose content is enciphered under one program key. Kurulum::oku keeps those values as stored,
 * and the getters decipher them on each call with the key it resolved. KurulumYaz checks its
 * input, writes a full set of files into a staging folder and renames them into place; for an
 * existing folder, a record names the staging folder until the moves are done. Both readers call
 * KurulumTamamla before opening a file, so that a recorded but interrupted replacement is carried
 * on first.
 */
#include "core/config/Kurulum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <grp.h>
#endif

#include "core/config/KurulumAnahtari.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/AyarSifre.h"
#include "core/util/Cp1254.h"
#include "core/util/GizliDepo.h"
#include "core/util/Kodlama.h"
#include "core/util/SahipErisimi.h"

namespace {

// Length in characters of the program key before encoding. The generator and the check on a
// supplied key share it, so a change here also changes which supplied keys are accepted.
constexpr int kProgramAnahtariBoyu = 20;

// Splits at the first slash, so "Baglanti/Port" asks IniDegeri for key "Port" in section
// "Baglanti". The key must contain a slash: without one, the whole text would serve as both
// section and key.
QString deger(const QSettings& ini, const char* key) {
    const QString k = QLatin1String(key);
    const qsizetype slash = k.indexOf(QLatin1Char('/'));
    return IniDegeri(ini, k.left(slash), k.mid(slash + 1));
}

// Passes a failed decipherment through as nullopt and gives the same answer for text that is no
// whole number: " 1433 " yields 1433, while "1433x" and "" yield nullopt.
std::optional<int> sayi(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    bool ok = false;
    const int v = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Plain text of the Kimlik.dat lines: KEY=VALUE, one a line.
std::optional<QString> kimlikSatiri(const QByteArray& data, const QString& key) {
    for (const QByteArray& raw : data.split('\n')) {
        const QByteArray line = raw.trimmed();
        // The line is cut at its first '=' only, so a value may itself contain or end in '=':
        // "MP=ab==" gives key "MP" and value "ab==". Lines without '=' or with nothing before it
        // are skipped.
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) continue;
        // The first matching line wins, and the comparison is case-sensitive, so callers must
        // spell the key as kimlikYaz does.
        if (QString::fromLatin1(line.left(eq)) == key) return QString::fromLatin1(line.mid(eq + 1));
    }
    return std::nullopt;
}

// Draws each character independently from the operating system's random source. The table has no
// I, O, l, 0 or 1, which are easily mistaken for one another when a key is copied by hand.
QString rastgeleAnahtar() {
    // Printable ASCII only, so the key reads the same under any code page.
    static const char letters[] =
        "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789!#$%&*+-.:;?@";
    QString key;
    // bounded excludes its upper limit, and sizeof counts the terminating NUL of the literal, so
    // the subtraction keeps the index on real letters.
    for (int i = 0; i < kProgramAnahtariBoyu; ++i)
        key.append(QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof(letters) - 1))]));
    return key;
}

// True when each character has a Windows-1254 byte and is no control character; a tab (0x09) or a
// line break is refused. Empty text passes, so whether a value may be empty has to be decided
// separately.
bool yazilabilir(const QString& text) {
    for (QChar c : text)
        if (cp1254::toByte(c) < 0 || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

// QSettings throws nothing when a write fails; the fault shows only in its status. Call this after
// sync(), because before that the values may not have reached the disk.
void yazimiDenetle(const QString& path, const QSettings& ini) {
    if (ini.status() != QSettings::NoError)
        throw KurulumHatasi(QStringLiteral("Kurulum dosyası yazılamadı: ") + path);
}

// Writes the identity file in the KEY=VALUE form that kimlikSatiri reads. The numbers are
// enciphered as decimal text, so the reader gets text back for them as well.
void kimlikYaz(const QString& path, const KurulumDegerleri& v, const QString& key) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw KurulumHatasi(QStringLiteral("Kimlik dosyası yazılamadı: ") + path);
    const QString lines = QStringLiteral("Musteri=") + AyarSifreleDes(v.musteri, key) +
                          QStringLiteral("\nTerminalNo=") +
                          AyarSifreleDes(QString::number(v.terminalNo), key) +
                          QStringLiteral("\nMP=") + AyarSifreleDes(QString::number(v.mp), key) +
                          QStringLiteral("\n");
    // The result of write needs no test of its own: QSaveFile remembers a failed write, and commit
    // then answers false and leaves any earlier file as it was.
    f.write(lines.toLatin1());
    if (!f.commit()) throw KurulumHatasi(QStringLiteral("Kimlik dosyası yazılamadı: ") + path);
}

// The record of a replacement under way: the name of its staging folder.
const QString kYarimKayit = QStringLiteral(".kurulum-yarim");

// Moves the files of a recorded replacement into place (those still in the
// staging folder), then drops the record and the staging folder. A name in the
// record that is no staging folder of this folder is ignored. Answers the
// first fault; the record then stays, so that the next attempt goes on.
std::optional<QString> yarimKalaniTamamla(const QString& target) {
    const QDir dir(target);
    QFile kayit(dir.filePath(kYarimKayit));
    // Without a record that can be opened nothing counts as pending, and the folder is left as it
    // is. This is the usual way out when a reader calls.
    if (!kayit.open(QIODevice::ReadOnly)) return std::nullopt;
    // The read is capped because the record holds just one folder name.
    const QString ad = QString::fromUtf8(kayit.read(256)).trimmed();
    kayit.close();
    // The name is joined to the folder below and later removed recursively, so it must stay inside
    // this folder: a plain name with the staging prefix and no separator. The record's own name
    // also begins with that prefix and has to be excluded explicitly.
    const bool gecerli = ad.startsWith(QLatin1String(".kurulum-")) && ad != kYarimKayit &&
                         !ad.contains(QLatin1Char('/')) && !ad.contains(QLatin1Char('\\'));
    const QString staging = dir.filePath(ad);
    // If the staging folder is already gone there is nothing left to move, and only the stale
    // record is dropped.
    if (gecerli && QFileInfo(staging).isDir()) {
        // The identity first, the settings file last (the order of a first writing).
        for (const QString& name : {kKimlikDosyasi, kAyarlarDosyasi, kKurulumDosyasi}) {
            // Each file leaves the staging folder as it is moved, so the folder itself shows how
            // far the work got. If only the identity was moved before a stop, the next call skips
            // it and goes on with the other two.
            const QString from = QDir(staging).filePath(name);
            if (!QFileInfo::exists(from)) continue;  // moved before the interruption
            std::error_code ec;
            // This rename replaces an existing file of the same name, which QFile::rename would
            // refuse to do. The error_code form reports a fault as a value, so it can be returned
            // with the file's name.
            std::filesystem::rename(from.toStdString(), dir.filePath(name).toStdString(), ec);
            if (ec) return name + QStringLiteral(": ") + QString::fromStdString(ec.message());
        }
    }
    // The record goes before the staging folder. A stop between the two leaves only an unused
    // folder behind, with no move still pending.
    if (!QFile::remove(dir.filePath(kYarimKayit))) return kYarimKayit;
    if (gecerli) QDir(staging).removeRecursively();
    return std::nullopt;
}

// The numeric id of the group an installation names; -1 for none (on Windows,
// where the group goes by its name, 0 for a group that exists).
long grupNumarasi(const QString& grup) {
    if (grup.isEmpty()) return -1;
#ifdef Q_OS_UNIX
    // The id is looked up on this machine at the time of writing, so the group must already exist
    // here.
    if (const group* g = getgrnam(grup.toLocal8Bit().constData())) return long(g->gr_gid);
#elif defined(Q_OS_WIN)
    if (erisim::windowsGrubuVar(grup)) return 0;
#endif
    // A name that is not found must not fall back to -1, because izinleriVer takes that as "no
    // group" and the installation would silently lose the group access that was asked for.
    throw KurulumHatasi(QStringLiteral("Grup bulunamadı: ") + grup);
}

// The folder and its files for the owner (and the named group) only; the
// settings inside are enciphered, but nobody else has to read them at all.
void izinleriVer(const QString& dir, long gid, const QString& grup) {
    // The group name is passed on only with a valid id, so name and id agree: either both are
    // given or the path is for the owner alone. The first path that cannot be restricted ends the
    // whole step with an exception.
    const auto ver = [&](const QString& yol, bool klasor) {
        if (!erisim::yalnizSahibe(yol, klasor, gid, gid >= 0 ? grup : QString()))
            throw KurulumHatasi(QStringLiteral("Kurulum dosyasının izinleri verilemedi: ") + yol);
    };
    ver(dir, true);
    for (const QString& ad : {kKimlikDosyasi, kAyarlarDosyasi, kKurulumDosyasi}) {
        const QString yol = QDir(dir).filePath(ad);
        // A file that is absent is skipped, since an existing folder need not hold all three.
        if (QFileInfo::exists(yol)) ver(yol, false);
    }
}

// A new installation without a group is made for its writer alone
// (izinleriVer); on Windows that holds only inside his own profile folder.
bool sahibineOzelOlacak([[maybe_unused]] const QString& target) {
#ifdef Q_OS_UNIX
    return true;
#else
    return KurulumSahibineOzel(target);
#endif
}

// The store entry of a new key, removed again unless the new files came to name it.
struct YeniDepoKaydi {
    // The stored reference including its prefix; empty means there is nothing to remove, either
    // because no entry was made or because birak was called.
    QString deger;
    ~YeniDepoKaydi() {
        // The store knows the entry by its name alone, so the prefix that marks a reference in the
        // settings file is cut off first.
        if (!deger.isEmpty()) gizlidepo::sil(deger.mid(kAnahtarDepoOnEki.size()));
    }
    // Call it once files naming the entry are in place or certain to be; after that, removing the
    // entry would leave an installation whose key cannot be resolved.
    void birak() { deger.clear(); }
};

// anahtarDegeri: what Program/Anahtar holds (the key, or the store entry naming it).
void dosyalariYaz(const QString& dir, const KurulumDegerleri& v, const QString& encodedKey,
                  const QString& anahtarDegeri) {
    // The cipher key comes from the encoded program key itself, even when the file only receives a
    // store reference. Kurulum::ayarAnahtari derives it the same way, and the two must agree or
    // nothing written here can be deciphered.
    const QString key = AyarAnahtari(encodedKey);
    // Without a separate local address the main one is written in its place, so the local setting
    // is filled whenever the main one is.
    const QString yerel = v.yerelSunucu.isEmpty() ? v.sunucu : v.yerelSunucu;
    {
        const QString path = QDir(dir).filePath(kKurulumDosyasi);
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Program/Anahtar"), anahtarDegeri);
        ini.setValue(QStringLiteral("Program/Baslik"), v.programBasligi);
        ini.setValue(QStringLiteral("Program/IlkSifre"), AyarSifreleDes(v.ilkSifre, key));
        // Each value must be written with the cipher its getter undoes: AES for the addresses and
        // the port, DES for the database logins, the database name and the first password,
        // MetinKodla for the mail and update accounts. Changing one side alone makes existing
        // installations unreadable.
        ini.setValue(QStringLiteral("Baglanti/Sunucu"), AyarSifreleAes(v.sunucu, key));
        ini.setValue(QStringLiteral("Baglanti/Port"), AyarSifreleAes(QString::number(v.port), key));
        ini.setValue(QStringLiteral("Baglanti/YerelSunucu"), AyarSifreleAes(yerel, key));
        if (!v.eskiSunucu.isEmpty())
            ini.setValue(QStringLiteral("Baglanti/EskiSunucu"), AyarSifreleAes(v.eskiSunucu, key));
        ini.setValue(QStringLiteral("Veritabani/Motor"), v.motor);
        ini.setValue(QStringLiteral("Veritabani/OdbcSurucu"), v.odbcSurucu);
        ini.setValue(QStringLiteral("Veritabani/Latin1Turkce"), v.latin1Turkce ? 1 : 0);
        ini.setValue(QStringLiteral("Veritabani/Kullanici"), AyarSifreleDes(v.vtKullanici, key));
        ini.setValue(QStringLiteral("Veritabani/Sifre"), AyarSifreleDes(v.vtSifre, key));
        ini.setValue(QStringLiteral("Veritabani/Ad"), AyarSifreleDes(v.vtAdi, key));
        ini.setValue(QStringLiteral("Netsis/VtKullanici"), AyarSifreleDes(v.netsisVtKullanici, key));
        ini.setValue(QStringLiteral("Netsis/VtSifre"), AyarSifreleDes(v.netsisVtSifre, key));
        ini.setValue(QStringLiteral("Posta/Sunucu"), v.postaSunucu);
        ini.setValue(QStringLiteral("Posta/Port"), QString::number(v.postaPort));
        ini.setValue(QStringLiteral("Posta/Hesap"), MetinKodla(v.postaHesap));
        ini.setValue(QStringLiteral("Posta/Sifre"), MetinKodla(v.postaSifre));
        ini.setValue(QStringLiteral("Posta/HataKutusu"), v.hataPostasi);
        ini.setValue(QStringLiteral("Guncelleme/Sunucu"), v.guncellemeSunucu);
        ini.setValue(QStringLiteral("Guncelleme/Dosya"), v.guncellemeDosyasi);
        ini.setValue(QStringLiteral("Guncelleme/Anahtar"), v.guncellemeAnahtari);
        ini.setValue(QStringLiteral("Guncelleme/KontrolSuresi"), v.guncellemeKontrolSuresi);
        ini.setValue(QStringLiteral("Guncelleme/Kullanici"), MetinKodla(v.guncellemeKullanici));
        ini.setValue(QStringLiteral("Guncelleme/Sifre"), MetinKodla(v.guncellemeSifre));
        ini.setValue(QStringLiteral("Firma/Unvan"), v.firmaUnvan);
        ini.setValue(QStringLiteral("Firma/Web"), v.firmaWeb);
        ini.setValue(QStringLiteral("Firma/EBelgeAdresi"), v.eBelgeAdresi);
        // sync forces the write now, so that a full disk or a missing permission is reported here
        // and not lost in the destructor.
        ini.sync();
        yazimiDenetle(path, ini);
    }
    {
        const QString path = QDir(dir).filePath(kAyarlarDosyasi);
        QSettings ini(path, QSettings::IniFormat);
        // Host and port are repeated from the main settings file, enciphered with the same key.
        // Both copies come from the same values, so they agree in a fresh installation.
        ini.setValue(QStringLiteral("Connect/Host"), AyarSifreleAes(v.sunucu, key));
        ini.setValue(QStringLiteral("Connect/Host_Local"), AyarSifreleAes(yerel, key));
        ini.setValue(QStringLiteral("Connect/Port"), AyarSifreleAes(QString::number(v.port), key));
        ini.sync();
        yazimiDenetle(path, ini);
    }
    kimlikYaz(QDir(dir).filePath(kKimlikDosyasi), v, key);
}

// What the workstation wrote into its Ayarlar.ini (the Giris section of the
// login: last login code, terminal, the "Local" and remembered-password
// boxes, and any other section) survives a new installation; only Connect
// is the installation's.
void girisBilgileriniTasi(const QString& eski, const QString& yeni) {
    // An installation without this file has nothing to carry over, which is no fault.
    if (!QFileInfo(eski).isFile()) return;
    QSettings from(eski, QSettings::IniFormat);
    QSettings to(yeni, QSettings::IniFormat);
    for (const QString& group : from.childGroups()) {
        // Skipping this section keeps the address just written; copying it would bring the old
        // server back, enciphered with the old key.
        if (group.compare(QLatin1String("Connect"), Qt::CaseInsensitive) == 0) continue;
        from.beginGroup(group);
        const QStringList keys = from.childKeys();
        // The group is closed before the values are read, because IniDegeri is given the section
        // name again and an open group would be prefixed to it.
        from.endGroup();
        for (const QString& key : keys)
            to.setValue(group + QLatin1Char('/') + key, IniDegeri(from, group, key));
    }
    to.sync();
    yazimiDenetle(yeni, to);
}

}  // namespace

// Asks for the settings and the identity file only. The workstation file is not required, and the
// contents are not examined, so true does not mean that oku will succeed.
bool KurulumVarMi(const QString& folder) {
    if (folder.isEmpty()) return false;
    const QDir dir(folder);
    return QFileInfo(dir.filePath(kKurulumDosyasi)).isFile() &&
           QFileInfo(dir.filePath(kKimlikDosyasi)).isFile();
}

// Tries the program's own folder, then the command line, then the environment, and answers an
// empty string when none names a folder. Only the program's own folder must already hold an
// installation; the other two are returned unchecked, so they can also name a folder still to be
// set up.
QString KurulumKlasoruBul(const QStringList& arguments) {
    // applicationDirPath needs an application object, so this step is left out when the function
    // is called before one exists.
    if (QCoreApplication::instance()) {
        const QString own = QCoreApplication::applicationDirPath();
        if (KurulumVarMi(own)) return QDir(own).absolutePath();
    }
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // A "--klasor" that is the last argument has no value and is passed over, so the search
        // goes on to the environment.
        if (a == QLatin1String("--klasor") && i + 1 < arguments.size())
            return QDir(arguments[i + 1]).absolutePath();
        if (a.startsWith(QLatin1String("--klasor=")))
            return QDir(a.mid(9)).absolutePath();
    }
    const QString env = qEnvironmentVariable("SIPARIS_KLASOR");
    return env.isEmpty() ? QString() : QDir(env).absolutePath();
}

Kurulum Kurulum::oku(const QString& folder) {
    // Has to come before the file is opened. Otherwise the settings read here could belong to the
    // old installation and the identity read later to the new one.
    KurulumTamamla(folder);
    const QString path = QDir(folder).filePath(kKurulumDosyasi);
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        throw KurulumHatasi(QStringLiteral("Kurulum dosyası bulunamadı: ") + path);
    const QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw KurulumHatasi(QStringLiteral("Kurulum dosyası okunamadı: ") + path);

    Kurulum k;
    k.klasor = QDir(folder).absolutePath();
    // The key is the one value that cannot be absent: without it none of the enciphered values
    // could be read, so reading stops here instead of in a later getter.
    const QString anahtar = deger(ini, "Program/Anahtar");
    if (anahtar.isEmpty())
        throw KurulumHatasi(QStringLiteral("Kurulum dosyasında program anahtarı yok: ") + path);
    // Program/Anahtar holds either the encoded key or a prefixed reference to the secret store.
    // From here on the field holds the resolved key, and the flag below remembers which form the
    // file had.
    k.programAnahtariKodlu = ProgramAnahtariCoz(anahtar, path);
    k.programAnahtariDepoda = anahtar.startsWith(kAnahtarDepoOnEki);
    k.programBasligi = deger(ini, "Program/Baslik");
    k.ilkSifreSifreli = deger(ini, "Program/IlkSifre");
    k.sunucuSifreli = deger(ini, "Baglanti/Sunucu");
    k.portSifreli = deger(ini, "Baglanti/Port");
    k.yerelSunucuSifreli = deger(ini, "Baglanti/YerelSunucu");
    k.eskiSunucuSifreli = deger(ini, "Baglanti/EskiSunucu");
    // Lower case and trimmed, so a hand-edited " MSSQL " still matches the engine names; an empty
    // entry selects the embedded engine.
    k.motor = deger(ini, "Veritabani/Motor").trimmed().toLower();
    if (k.motor.isEmpty()) k.motor = QStringLiteral("sqlite");
    k.odbcSurucu = deger(ini, "Veritabani/OdbcSurucu").trimmed();
    k.latin1Turkce = deger(ini, "Veritabani/Latin1Turkce").trimmed() == QLatin1String("1");
    k.vtKullaniciSifreli = deger(ini, "Veritabani/Kullanici");
    k.vtSifreSifreli = deger(ini, "Veritabani/Sifre");
    k.vtAdiSifreli = deger(ini, "Veritabani/Ad");
    k.netsisVtKullaniciSifreli = deger(ini, "Netsis/VtKullanici");
    k.netsisVtSifreSifreli = deger(ini, "Netsis/VtSifre");
    k.postaSunucu = deger(ini, "Posta/Sunucu");
    bool ok = false;
    const int pp = deger(ini, "Posta/Port").toInt(&ok);
    // A missing or unreadable port falls back to 587, the standard mail submission port.
    k.postaPort = ok ? pp : 587;
    k.postaHesapKodlu = deger(ini, "Posta/Hesap");
    k.postaSifreKodlu = deger(ini, "Posta/Sifre");
    k.hataPostasi = deger(ini, "Posta/HataKutusu");
    k.guncellemeSunucu = deger(ini, "Guncelleme/Sunucu");
    k.guncellemeDosyasi = deger(ini, "Guncelleme/Dosya");
    k.guncellemeAnahtari = deger(ini, "Guncelleme/Anahtar");
    {
        bool ok = false;
        const int sure = deger(ini, "Guncelleme/KontrolSuresi").toInt(&ok);
        // Zero, a negative number or text leaves the default of the Kurulum structure in force.
        if (ok && sure > 0) k.guncellemeKontrolSuresi = sure;
    }
    k.guncellemeKullaniciKodlu = deger(ini, "Guncelleme/Kullanici");
    k.guncellemeSifreKodlu = deger(ini, "Guncelleme/Sifre");
    k.firmaUnvan = deger(ini, "Firma/Unvan");
    k.firmaWeb = deger(ini, "Firma/Web");
    k.eBelgeAdresi = deger(ini, "Firma/EBelgeAdresi");
    return k;
}

// Derived again on each call and not kept in the object. A getter answers nullopt when its value
// does not decipher under this key.
QString Kurulum::ayarAnahtari() const { return AyarAnahtari(programAnahtariKodlu); }

std::optional<QString> Kurulum::sunucu() const { return AyarCozAes(sunucuSifreli, ayarAnahtari()); }
std::optional<int> Kurulum::port() const { return sayi(AyarCozAes(portSifreli, ayarAnahtari())); }
std::optional<QString> Kurulum::eskiSunucu() const {
    return AyarCozAes(eskiSunucuSifreli, ayarAnahtari());
}
std::optional<QString> Kurulum::vtKullanici() const {
    return AyarCozDes(vtKullaniciSifreli, ayarAnahtari());
}
std::optional<QString> Kurulum::vtSifre() const { return AyarCozDes(vtSifreSifreli, ayarAnahtari()); }
std::optional<QString> Kurulum::vtAdi() const { return AyarCozDes(vtAdiSifreli, ayarAnahtari()); }
std::optional<QString> Kurulum::netsisVtKullanici() const {
    return AyarCozDes(netsisVtKullaniciSifreli, ayarAnahtari());
}
std::optional<QString> Kurulum::netsisVtSifre() const {
    return AyarCozDes(netsisVtSifreSifreli, ayarAnahtari());
}
std::optional<QString> Kurulum::ilkSifre() const { return AyarCozDes(ilkSifreSifreli, ayarAnahtari()); }
// These four values are only encoded, not enciphered with the program key, so they need no key and
// come back as plain text without a failure case.
QString Kurulum::postaHesap() const { return MetinCoz(postaHesapKodlu); }
QString Kurulum::postaSifre() const { return MetinCoz(postaSifreKodlu); }
QString Kurulum::guncellemeKullanici() const { return MetinCoz(guncellemeKullaniciKodlu); }
QString Kurulum::guncellemeSifre() const { return MetinCoz(guncellemeSifreKodlu); }

// A relative name is taken from the installation folder and not from the current directory: folder
// "/srv/a" with "../b.db" gives "/srv/b.db". An absolute name is kept, apart from cleaning.
std::optional<QString> Kurulum::veritabaniDosyasi() const {
    const auto name = vtAdi();
    if (!name || name->isEmpty()) return std::nullopt;
    return QDir::cleanPath(QDir(klasor).absoluteFilePath(*name));
}

// Returns one value of the identity file. A file that does not open, a key that is not there and a
// value that does not decipher all give nullopt, so the caller cannot tell them apart.
std::optional<QString> KurulumBilgisiOku(const QString& folder, const QString& key,
                                         const QString& ayarAnahtari) {
    KurulumTamamla(folder);
    QFile f(QDir(folder).filePath(kKimlikDosyasi));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // The read stops at 64 KiB, which bounds the memory used if the file is not what it should be.
    const auto stored = kimlikSatiri(f.read(64 * 1024), key);
    if (!stored) return std::nullopt;
    return AyarCozDes(*stored, ayarAnahtari);
}

// Returns the message for the first rule broken, or nullopt when the values can be written. It
// changes nothing, so it can be called ahead of KurulumYaz, which runs it again itself.
std::optional<QString> KurulumDegerleriHatasi(const KurulumDegerleri& v) {
    if (v.musteri.trimmed().isEmpty()) return QStringLiteral("Müşteri kodu boş olamaz.");
    if (v.musteri != v.musteri.trimmed())
        return QStringLiteral("Müşteri kodu boşlukla başlayamaz veya bitemez.");
    if (v.terminalNo < 0) return QStringLiteral("Terminal numarası negatif olamaz.");
    if (v.mp != 0 && v.mp != 1)
        return QStringLiteral("Kurulum şekli 0 (plasiyer) veya 1 (müşteri) olmalıdır.");
    // An empty key is accepted because KurulumYaz then generates one.
    if (!v.programAnahtari.isEmpty() && v.programAnahtari.size() != kProgramAnahtariBoyu)
        return QStringLiteral("Program anahtarı %1 karakter olmalıdır.").arg(kProgramAnahtariBoyu);
    if (v.motor != QLatin1String("sqlite") && v.motor != QLatin1String("mssql"))
        return QStringLiteral("Veritabanı motoru sqlite veya mssql olmalıdır.");
    if (v.vtAdi.trimmed().isEmpty()) return QStringLiteral("Veritabanı adı boş olamaz.");
    // Server and user matter only to the server engine, so an embedded installation may leave them
    // empty. The port is checked for both engines.
    if (v.motor == QLatin1String("mssql")) {
        if (v.sunucu.trimmed().isEmpty()) return QStringLiteral("Sunucu adresi boş olamaz.");
        if (v.vtKullanici.trimmed().isEmpty())
            return QStringLiteral("Veritabanı kullanıcısı boş olamaz.");
    }
    if (v.port < 1 || v.port > 65535) return QStringLiteral("Port 1 ile 65535 arasında olmalıdır.");
    if (v.postaPort < 1 || v.postaPort > 65535)
        return QStringLiteral("Posta portu 1 ile 65535 arasında olmalıdır.");
    // Pairs each free-text value with the name shown in its message. A new text field of
    // KurulumDegerleri has to be added here to get the character check; the pointers refer to v
    // and are used only within this call.
    const std::pair<const char*, const QString*> texts[] = {
        {"Müşteri kodu", &v.musteri},          {"Program anahtarı", &v.programAnahtari},
        {"Program başlığı", &v.programBasligi}, {"İlk şifre", &v.ilkSifre},
        {"Sunucu adresi", &v.sunucu},           {"Yerel sunucu adresi", &v.yerelSunucu},
        {"Eski sunucu adresi", &v.eskiSunucu},  {"Veritabanı kullanıcısı", &v.vtKullanici},
        {"Veritabanı şifresi", &v.vtSifre},     {"Veritabanı adı", &v.vtAdi},
        {"ODBC sürücüsü", &v.odbcSurucu},
        {"Netsis veritabanı kullanıcısı", &v.netsisVtKullanici},
        {"Netsis veritabanı şifresi", &v.netsisVtSifre},
        {"Posta sunucusu", &v.postaSunucu},     {"Posta hesabı", &v.postaHesap},
        {"Posta şifresi", &v.postaSifre},       {"Hata posta kutusu", &v.hataPostasi},
        {"Güncelleme sunucusu", &v.guncellemeSunucu},
        {"Güncelleme dosyası", &v.guncellemeDosyasi},
        {"Güncelleme kullanıcısı", &v.guncellemeKullanici},
        {"Güncelleme şifresi", &v.guncellemeSifre},
        {"Güncelleme anahtarı", &v.guncellemeAnahtari},
        {"Firma ünvanı", &v.firmaUnvan},        {"Firma web adresi", &v.firmaWeb},
        {"E-belge adresi", &v.eBelgeAdresi},
    };
    for (const auto& [name, text] : texts)
        if (!yazilabilir(*text))
            return QString::fromUtf8(name) +
                   QStringLiteral(" geçersiz karakter içeriyor (denetim karakteri veya Windows-1254 dışı).");
    return std::nullopt;
}

// Creates an installation or replaces one. Up to the rename of a new folder, or the commit of the
// record for an existing one, a failure leaves the earlier settings in force and removes the
// staging folder and the new store entry; after that point the new installation counts.
void KurulumYaz(const QString& folder, const KurulumDegerleri& values) {
    if (folder.trimmed().isEmpty()) throw KurulumHatasi(QStringLiteral("Kurulum klasörü verilmedi."));
    if (const auto fault = KurulumDegerleriHatasi(values)) throw KurulumHatasi(*fault);
    const QString target = QDir(folder).absolutePath();
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !targetInfo.isDir())
        throw KurulumHatasi(QStringLiteral("Kurulum klasörü bir dosya: ") + target);
    const QString encodedKey =
        MetinKodla(values.programAnahtari.isEmpty() ? rastgeleAnahtar() : values.programAnahtari);
    // Looked up before anything is created, so an unknown group fails without leaving a trace.
    const long gid = grupNumarasi(values.grup);

    const QString parent = targetInfo.absolutePath();
    // Only the parent is made. The target itself must stay absent, because a new installation
    // comes into being by renaming the staging folder to it.
    if (!QDir().mkpath(parent))
        throw KurulumHatasi(QStringLiteral("Klasör oluşturulamadı: ") + parent);
    const bool yeni = !targetInfo.exists();
    // One replacement of an existing folder at a time, and no key move in between.
    std::optional<QLockFile> kilit;
    QString eskiDeger;
    if (!yeni) {
        kilit.emplace(QDir(target).filePath(kKurulumKilidi));
        // Waits up to 30 seconds for another writer. The lock lives in the optional outside this
        // block, so it is held until the function ends.
        if (!kilit->tryLock(30000))
            throw KurulumHatasi(QStringLiteral("Kurulum klasörü başka bir işlemce yazılıyor: ") + target);
        // An earlier interrupted replacement is finished first, because the record written below
        // would overwrite its staging folder's name. The old key value read next then also belongs
        // to the newest files.
        KurulumTamamla(target);
        const QSettings eski(QDir(target).filePath(kKurulumDosyasi), QSettings::IniFormat);
        eskiDeger = IniDegeri(eski, QStringLiteral("Program"), QStringLiteral("Anahtar"));
    }
    // An installation for its owner alone keeps its key in his secret store;
    // the entry is new each time, so the old files stay readable until the
    // new ones are in place.
    const auto depoDegeri = values.grup.isEmpty() && sahibineOzelOlacak(target)
                                ? ProgramAnahtariniDepola(encodedKey)
                                : std::nullopt;
    // Made before the staging folder and the writes, so an exception in any later step before
    // birak removes the entry again. Without a store entry the text is empty and the guard does
    // nothing.
    YeniDepoKaydi yeniKayit{depoDegeri.value_or(QString())};
    // The staging folder sits beside (or inside) the target so that the moves
    // below are renames on one file system.
    QTemporaryDir staging(yeni ? target + QStringLiteral(".kurulum-XXXXXX")
                               : QDir(target).filePath(QStringLiteral(".kurulum-XXXXXX")));
    if (!staging.isValid())
        throw KurulumHatasi(QStringLiteral("Geçici klasör oluşturulamadı: ") + staging.errorString());
    // The file receives the store reference if there is one, otherwise the encoded key; the values
    // are enciphered with the same key either way.
    dosyalariYaz(staging.path(), values, encodedKey, depoDegeri.value_or(encodedKey));
    // Must follow dosyalariYaz, since it adds the workstation's sections to the file just written
    // there. A new folder has nothing to carry over.
    if (!yeni) girisBilgileriniTasi(QDir(target).filePath(kAyarlarDosyasi),
                                    QDir(staging.path()).filePath(kAyarlarDosyasi));
    // Permissions are set while the files are still in staging, so they arrive under their final
    // names already restricted.
    izinleriVer(staging.path(), gid, values.grup);

    if (yeni) {
        std::error_code ec;
        // A single rename makes the whole folder appear at once, so a reader finds either no
        // installation or a complete one.
        std::filesystem::rename(staging.path().toStdString(), target.toStdString(), ec);
        if (ec)
            throw KurulumHatasi(QStringLiteral("Kurulum klasörü yerine konamadı: ") +
                                QString::fromStdString(ec.message()));
        staging.setAutoRemove(false);
        yeniKayit.birak();
        return;
    }
    // An existing folder: three renames cannot be one step, so the staging
    // folder's name is first recorded in the folder. From then on the new
    // installation is decided: whoever finds the record (a reader, the next
    // writer) finishes the moves, and a writer killed before it leaves the old
    // files untouched.
    QSaveFile kayit(QDir(target).filePath(kYarimKayit));
    if (!kayit.open(QIODevice::WriteOnly))
        throw KurulumHatasi(QStringLiteral("Kurulum dosyası yazılamadı: ") + kayit.fileName());
    // Only the last part of the path is recorded; yarimKalaniTamamla joins it to the folder and
    // refuses names with separators.
    kayit.write(QFileInfo(staging.path()).fileName().toUtf8());
    if (!kayit.commit()) throw KurulumHatasi(QStringLiteral("Kurulum dosyası yazılamadı: ") + kayit.fileName());
    // From here the record owns the staging folder. If a move below fails, automatic removal would
    // delete the files that the next attempt still has to move.
    staging.setAutoRemove(false);
    yeniKayit.birak();  // decided: the new files name it
    // A fault here no longer undoes the replacement: the record stays, and the next reader or
    // writer goes on with the moves.
    if (const auto fault = yarimKalaniTamamla(target))
        throw KurulumHatasi(QStringLiteral("Kurulum dosyası yerine konamadı: ") + *fault);
    izinleriVer(target, gid, values.grup);  // a folder an older version left open to everyone
    // The old key's entry belongs to files that are gone now.
    if (eskiDeger.startsWith(kAnahtarDepoOnEki) && eskiDeger != depoDegeri)
        gizlidepo::sil(eskiDeger.mid(kAnahtarDepoOnEki.size()));
}

// Drops the fault on purpose of its signature: callers go on with the files as they stand, and
// since the record is kept, a later call tries again.
void KurulumTamamla(const QString& folder) { yarimKalaniTamamla(QDir(folder).absolutePath()); }

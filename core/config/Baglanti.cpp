/*
 * Deciphers the stored database settings with the settings key into a connection description, and
 * turns a value that does not decipher into a KurulumHatasi that names it.
 */
#include "core/config/Baglanti.h"

#include "core/util/AyarSifre.h"

namespace {

QString coz(const QString& stored, const QString& key, const char* what) {
    const auto plain = AyarCozDes(stored, key);
    if (!plain) throw KurulumHatasi(QStringLiteral("Kurulum ayarı çözülemedi: ") + QLatin1String(what));
    return *plain;
}

}  // namespace

db::ConnectionInfo BaglantiBilgisi(const TProperties& p, const QString& applicationName) {
    db::ConnectionInfo info;
    const Kurulum& k = p.kurulum();
    const QString key = p.AyarAnahtari();
    info.engine = k.motor.isEmpty() ? QStringLiteral("sqlite") : k.motor;
    info.applicationName = applicationName;
    info.catalog = coz(p.DataBase(), key, "veritabanı adı");
    if (info.isSqlite()) {
        // An empty database name gives no file either, so the embedded engine stops here instead
        // of going on without a path.
        const auto file = k.veritabaniDosyasi();
        if (!file) throw KurulumHatasi(QStringLiteral("Kurulum ayarı çözülemedi: veritabanı dosyası"));
        info.file = *file;
        // Host, port and login are not read for the embedded engine, so a bad port cannot stop it.
        return info;
    }
    info.host = p.HostName();
    info.port = p.Port();
    info.user = coz(p.UserName(), key, "veritabanı kullanıcısı");
    info.password = coz(p.Password(), key, "veritabanı şifresi");
    info.odbcDriver = k.odbcSurucu;
    info.latin1Turkce = k.latin1Turkce;
    return info;
}

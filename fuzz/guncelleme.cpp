// The update-description file from the update server: a description, or the
// program's message. A description read holds only safe paths, sizes not
// negative and 64-digit lower-case digests; written again and read back it
// is the same description and covers the same signed bytes. The version
// comparison of two texts is antisymmetric.
#include "FuzzOrtak.h"
#include "core/guncelleme/GuncellemeTanimi.h"

namespace {

bool ayni(const guncelleme::Tanim& a, const guncelleme::Tanim& b) {
    if (a.urun != b.urun || a.surum != b.surum || a.imza != b.imza || a.dosyalar.size() != b.dosyalar.size())
        return false;
    for (qsizetype i = 0; i < a.dosyalar.size(); ++i)
        if (a.dosyalar[i].yol != b.dosyalar[i].yol || a.dosyalar[i].boyut != b.dosyalar[i].boyut ||
            a.dosyalar[i].sha256 != b.dosyalar[i].sha256)
            return false;
    return true;
}

int isaret(int v) { return (v > 0) - (v < 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = girdi(data, size);
    QString hata;
    const std::optional<guncelleme::Tanim> t = guncelleme::tanimOku(bytes, &hata);
    OZELLIK(t.has_value() == hata.isEmpty());
    if (t) {
        OZELLIK(!t->dosyalar.isEmpty() && t->imza.size() == 64);
        for (const guncelleme::Dosya& d : t->dosyalar) {
            OZELLIK(guncelleme::yolGuvenliMi(d.yol));
            OZELLIK(!d.yol.split(QLatin1Char('/')).contains(QStringLiteral("..")));
            OZELLIK(d.boyut >= 0 && d.sha256.size() == 64);
        }
        QString hata2;
        const std::optional<guncelleme::Tanim> geri = guncelleme::tanimOku(guncelleme::tanimYaz(*t), &hata2);
        OZELLIK(geri.has_value() && ayni(*t, *geri));
        OZELLIK(guncelleme::imzaMetni(*geri) == guncelleme::imzaMetni(*t));
    }
    const QString metin = QString::fromUtf8(bytes);
    const qsizetype yari = metin.size() / 2;
    const QString a = metin.left(yari), b = metin.mid(yari);
    OZELLIK(isaret(guncelleme::surumKarsilastir(a, b)) == -isaret(guncelleme::surumKarsilastir(b, a)));
    if (guncelleme::yolGuvenliMi(metin))
        OZELLIK(!metin.startsWith(QLatin1Char('/')) && !metin.split(QLatin1Char('/')).contains(QStringLiteral("..")));
    return 0;
}

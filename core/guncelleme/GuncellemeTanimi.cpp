/*
 * Reads, writes, signs and checks the JSON description of a program version, and compares version
 * numbers. tanimOku turns bytes into a Tanim after checking its form only; a caller has to pass
 * the result to imzaDogruMu before relying on it. Signing and checking both work on imzaMetni,
 * which builds the text anew from the Tanim, so the layout of the received file plays no part.
 * imzala therefore has to come after the last change to a Tanim and before tanimYaz.
 */
#include "core/guncelleme/GuncellemeTanimi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <openssl/evp.h>

#include <memory>

namespace guncelleme {

namespace {

const QString kBozuk = QStringLiteral("Güncelleme tanımı okunamadı.");

// QJsonObject keeps its keys sorted, so the order of insertion here does not affect the output.
// Adding, renaming or dropping a field does change the signed bytes, and signatures made before
// would no longer match.
QJsonObject nesne(const Tanim& t, bool imzali) {
    QJsonArray dosyalar;
    for (const Dosya& d : t.dosyalar)
        dosyalar.append(QJsonObject{{QStringLiteral("yol"), d.yol},
                                    {QStringLiteral("boyut"), static_cast<double>(d.boyut)},
                                    {QStringLiteral("sha256"), QString::fromLatin1(d.sha256)}});
    QJsonObject o{{QStringLiteral("urun"), t.urun}, {QStringLiteral("surum"), t.surum},
                  {QStringLiteral("dosyalar"), dosyalar}};
    if (imzali) o.insert(QStringLiteral("imza"), QString::fromLatin1(t.imza.toBase64()));
    return o;
}

// Lets unique_ptr free the OpenSSL objects on every early return.
struct PkeyKapat {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdKapat {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyKapat>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdKapat>;

// White space around the text, such as a line break after a key, is accepted. Any other bad
// character gives an empty result, which the callers refuse by its length.
QByteArray base64Coz(const QByteArray& b) {
    auto r = QByteArray::fromBase64Encoding(b.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return r ? *r : QByteArray();
}

}  // namespace

// Tells by the text alone, without touching the disk. "alt/dosya" passes; "/dosya", "alt//dosya",
// "alt/" and "../dosya" do not. The journal reader of the installer applies the same test.
bool yolGuvenliMi(const QString& yol) {
    if (yol.isEmpty() || yol.size() > 260) return false;
    if (yol.startsWith(QLatin1Char('/')) || yol.contains(QLatin1Char('\\')) || yol.contains(QLatin1Char(':')))
        return false;
    for (QChar c : yol)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    for (const QString& parca : yol.split(QLatin1Char('/')))
        if (parca.isEmpty() || parca == QLatin1String(".") || parca == QLatin1String("..")) return false;
    return true;
}

std::optional<Tanim> tanimOku(const QByteArray& json, QString* hata) {
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        *hata = kBozuk;
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    Tanim t;
    t.urun = o.value(QStringLiteral("urun")).toString();
    t.surum = o.value(QStringLiteral("surum")).toString();
    const QByteArray imza = base64Coz(o.value(QStringLiteral("imza")).toString().toLatin1());
    // toString gives an empty text for a missing field and for one of another type, so one test
    // covers both. An Ed25519 signature is exactly 64 bytes.
    if (t.urun.isEmpty() || t.surum.isEmpty() || !o.value(QStringLiteral("dosyalar")).isArray() || imza.size() != 64) {
        *hata = kBozuk;
        return std::nullopt;
    }
    t.imza = imza;
    // Anchored whole: "$" would also pass a digest with a line break after it.
    static const QRegularExpression hex(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{64}")));
    QStringList gorulen;
    // An entry that is no object becomes an empty one and fails on its empty path.
    for (const QJsonValue& v : o.value(QStringLiteral("dosyalar")).toArray()) {
        const QJsonObject d = v.toObject();
        Dosya f;
        f.yol = d.value(QStringLiteral("yol")).toString();
        // The default of -1 makes a missing or non-numeric size fail the range test.
        const double boyut = d.value(QStringLiteral("boyut")).toDouble(-1);
        // Sizes a JSON number holds exactly; beyond that (or not a number)
        // the conversion would be undefined.
        constexpr double kEnBuyukBoyut = 9007199254740992.0;  // 2^53
        const bool boyutGecerli = boyut >= 0 && boyut <= kEnBuyukBoyut;
        f.boyut = boyutGecerli ? static_cast<qint64>(boyut) : -1;
        f.sha256 = d.value(QStringLiteral("sha256")).toString().toLatin1();
        if (!yolGuvenliMi(f.yol)) {
            *hata = QStringLiteral("Güncelleme tanımı program klasörü dışında bir dosya içeriyor: %1").arg(f.yol.left(80));
            return std::nullopt;
        }
        // The comparison after the conversion refuses fractions: 10.5 becomes 10, which differs.
        // Paths are compared without case because "A.dll" and "a.dll" are one file on Windows, and
        // two entries would replace each other.
        if (!boyutGecerli || boyut != static_cast<double>(f.boyut) || !hex.match(QString::fromLatin1(f.sha256)).hasMatch() ||
            gorulen.contains(f.yol, Qt::CaseInsensitive)) {
            *hata = kBozuk;
            return std::nullopt;
        }
        gorulen << f.yol;
        t.dosyalar << f;
    }
    if (t.dosyalar.isEmpty()) {
        *hata = kBozuk;
        return std::nullopt;
    }
    return t;
}

QByteArray imzaMetni(const Tanim& t) { return QJsonDocument(nesne(t, false)).toJson(QJsonDocument::Compact); }

QByteArray tanimYaz(const Tanim& t) { return QJsonDocument(nesne(t, true)).toJson(QJsonDocument::Indented); }

// On failure the fields concerned stay empty, so the caller has to look at both before using the
// pair.
AnahtarCifti anahtarUret() {
    AnahtarCifti r;
    EVP_PKEY* ham = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                    EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) <= 0 || EVP_PKEY_keygen(ctx.get(), &ham) <= 0) return r;
    Pkey k(ham);
    unsigned char buf[32];
    size_t n = sizeof buf;
    if (EVP_PKEY_get_raw_private_key(k.get(), buf, &n) == 1)
        r.gizli = QByteArray(reinterpret_cast<char*>(buf), static_cast<qsizetype>(n)).toBase64();
    // The call above wrote the key's length into n; it must state the buffer size again for the
    // next call.
    n = sizeof buf;
    if (EVP_PKEY_get_raw_public_key(k.get(), buf, &n) == 1)
        r.acik = QByteArray(reinterpret_cast<char*>(buf), static_cast<qsizetype>(n)).toBase64();
    // Unlike a plain memset just before the return, this is not optimised away.
    OPENSSL_cleanse(buf, sizeof buf);
    return r;
}

// t.imza is replaced only on success; on failure an earlier signature stays in t.
bool imzala(Tanim& t, const QByteArray& gizliAnahtar) {
    const QByteArray ham = base64Coz(gizliAnahtar);
    if (ham.size() != 32) return false;
    Pkey k(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                        reinterpret_cast<const unsigned char*>(ham.constData()), 32));
    MdCtx ctx(EVP_MD_CTX_new());
    // Ed25519 does its own hashing, so no digest is named and the message is signed in a single
    // call rather than piece by piece.
    if (!k || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, k.get()) != 1) return false;
    const QByteArray m = imzaMetni(t);
    unsigned char imza[64];
    size_t n = sizeof imza;
    if (EVP_DigestSign(ctx.get(), imza, &n, reinterpret_cast<const unsigned char*>(m.constData()),
                       static_cast<size_t>(m.size())) != 1)
        return false;
    t.imza = QByteArray(reinterpret_cast<char*>(imza), static_cast<qsizetype>(n));
    return true;
}

bool imzaDogruMu(const Tanim& t, const QByteArray& acikAnahtar) {
    const QByteArray ham = base64Coz(acikAnahtar);
    if (ham.size() != 32 || t.imza.size() != 64) return false;
    Pkey k(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                       reinterpret_cast<const unsigned char*>(ham.constData()), 32));
    MdCtx ctx(EVP_MD_CTX_new());
    if (!k || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, k.get()) != 1) return false;
    const QByteArray m = imzaMetni(t);
    // OpenSSL answers 1 for a match, 0 for a mismatch and possibly a negative value for other
    // errors, so only 1 may count as true.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(t.imza.constData()),
                            static_cast<size_t>(t.imza.size()), reinterpret_cast<const unsigned char*>(m.constData()),
                            static_cast<size_t>(m.size())) == 1;
}

// Compares part by part as numbers, so "2.10" is newer than "2.9", which a text comparison would
// turn round.
int surumKarsilastir(const QString& a, const QString& b) {
    const QStringList x = a.split(QLatin1Char('.')), y = b.split(QLatin1Char('.'));
    bool sayi = true;
    // A single part that is no number, in either text, sends both to the text comparison. An empty
    // part counts as such, as in "2.".
    for (const QString& p : x + y) {
        bool ok = false;
        p.toUInt(&ok);
        sayi = sayi && ok;
    }
    if (!sayi) return QString::compare(a, b);
    for (int i = 0; i < std::max(x.size(), y.size()); ++i) {
        const uint p = i < x.size() ? x[i].toUInt() : 0, q = i < y.size() ? y[i].toUInt() : 0;
        if (p != q) return p < q ? -1 : 1;
    }
    return 0;
}

}  // namespace guncelleme

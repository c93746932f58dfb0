/*
 * Keeps, reads and deletes one secret text per account through a backend picked at compile time:
 * QtKeychain where the build has it, otherwise the Windows credential calls. The public functions
 * check acik() first and then hand over to the backend; with the switch off or no backend built
 * in, they report failure without touching a store. The switch is a single process-wide flag that
 * kullan() may change at run time.
 */
#include "core/util/GizliDepo.h"

#include <QEventLoop>
#include <QTimer>

#ifdef SIPARIS_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#define SIPARIS_GIZLI_DEPO 1
#elif defined(Q_OS_WIN)
// Without QtKeychain the Windows credential store is used directly.
#include <windows.h>
#include <wincred.h>
#define SIPARIS_GIZLI_DEPO 1
#endif

namespace gizlidepo {
namespace {

[[maybe_unused]] const QString kServis = QStringLiteral("siparis");

// The static is set on the first call, so a later change of the environment variable has no
// effect. The returned reference is what lets kullan() overwrite the flag.
bool& depoAcik() {
    static bool acik = qEnvironmentVariable("SIPARIS_SIFRE_DEPOSU") != QLatin1String("dosya");
    return acik;
}

#ifdef SIPARIS_HAVE_KEYCHAIN
// Runs a keychain job to its end; a secret service that does not answer
// within the wait counts as absent.
bool isiBitir(QKeychain::Job& job, int beklemeMs) {
    // The job lives on the caller's stack and is still read after it finishes, so it must not
    // delete itself.
    job.setAutoDelete(false);
    QEventLoop loop;
    QTimer zaman;
    zaman.setSingleShot(true);
    bool bitti = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        bitti = true;
        loop.quit();
    });
    QObject::connect(&zaman, &QTimer::timeout, &loop, &QEventLoop::quit);
    job.start();
    // If the job finished inside start(), its quit() came before the loop ran and is lost;
    // entering exec() would then sit out the whole wait.
    if (!bitti) {
        zaman.start(beklemeMs);
        loop.exec();
    }
    // A job cut off by the timer has no result yet, so error() means something only together with
    // bitti.
    return bitti && job.error() == QKeychain::NoError;
}

bool depoyaYaz(const QString& hesap, const QString& deger) {
    QKeychain::WritePasswordJob job(kServis);
    job.setInsecureFallback(false);
    job.setKey(hesap);
    job.setTextData(deger);
    return isiBitir(job, 3000);
}

std::optional<QString> depodanOku(const QString& hesap, int beklemeMs) {
    QKeychain::ReadPasswordJob job(kServis);
    job.setInsecureFallback(false);
    job.setKey(hesap);
    if (!isiBitir(job, beklemeMs)) return std::nullopt;
    return job.textData();
}

bool depodanSil(const QString& hesap) {
    QKeychain::DeletePasswordJob job(kServis);
    job.setInsecureFallback(false);
    job.setKey(hesap);
    return isiBitir(job, 3000);
}
#elif defined(Q_OS_WIN)
// A generic credential of this user on this machine, named after the account.
std::wstring kimlikAdi(const QString& hesap) { return (kServis + QLatin1Char('/') + hesap).toStdWString(); }

bool depoyaYaz(const QString& hesap, const QString& deger) {
    // The credential holds raw pointers into these three locals, so they must outlive the
    // CredWriteW call.
    std::wstring ad = kimlikAdi(hesap);
    std::wstring kullanici = hesap.toStdWString();
    QByteArray veri = deger.toUtf8();
    CREDENTIALW c{};
    c.Type = CRED_TYPE_GENERIC;
    c.TargetName = ad.data();
    c.UserName = kullanici.data();
    c.CredentialBlobSize = DWORD(veri.size());
    c.CredentialBlob = reinterpret_cast<LPBYTE>(veri.data());
    c.Persist = CRED_PERSIST_LOCAL_MACHINE;
    return CredWriteW(&c, 0) != FALSE;
}

std::optional<QString> depodanOku(const QString& hesap, int) {
    PCREDENTIALW c = nullptr;
    if (CredReadW(kimlikAdi(hesap).c_str(), CRED_TYPE_GENERIC, 0, &c) == FALSE) return std::nullopt;
    // The blob was written without a terminating null, so its length must come from
    // CredentialBlobSize. The copy has to be made before CredFree releases the buffer.
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(c->CredentialBlob), int(c->CredentialBlobSize));
    CredFree(c);
    return s;
}

bool depodanSil(const QString& hesap) { return CredDeleteW(kimlikAdi(hesap).c_str(), CRED_TYPE_GENERIC, 0) != FALSE; }
#endif

}  // namespace

bool acik() {
#ifdef SIPARIS_GIZLI_DEPO
    return depoAcik();
#else
    return false;
#endif
}

// Turning the store on has no effect in a build without a backend: acik() stays false there.
void kullan(bool kullan) { depoAcik() = kullan; }

bool yaz(const QString& hesap, const QString& deger) {
#ifdef SIPARIS_GIZLI_DEPO
    if (acik()) return depoyaYaz(hesap, deger);
#endif
    Q_UNUSED(hesap);
    Q_UNUSED(deger);
    return false;
}

std::optional<QString> oku(const QString& hesap, int beklemeMs) {
#ifdef SIPARIS_GIZLI_DEPO
    if (acik()) return depodanOku(hesap, beklemeMs);
#endif
    Q_UNUSED(hesap);
    Q_UNUSED(beklemeMs);
    return std::nullopt;
}

bool sil(const QString& hesap) {
#ifdef SIPARIS_GIZLI_DEPO
    if (acik()) return depodanSil(hesap);
#endif
    Q_UNUSED(hesap);
    return false;
}

}  // namespace gizlidepo

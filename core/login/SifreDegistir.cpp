#include "core/login/SifreDegistir.h"

#include "core/db/Query.h"
#include "core/login/TProgramUser.h"

namespace {

// Types whose password lives in the customer table.
bool cariTablosunda(int tip) { return tip == 0 || tip == 3 || tip == 4; }

}  // namespace

bool sifreDegistir(db::Connection& baglanti, const TProgramUser& u, const QString& eskiOzet,
                   const QString& yeniOzet) {
    if (cariTablosunda(u.KullaniciTipi)) {
        // A customer's password is the column of his terminal in his own row; a
        // representative of type 3 or 4 logs in with the sifre1 of the row whose
        // code is his own login code (as ap_LoginKontrol checks it), never the
        // row of the customer he has selected. The column name is built from an
        // integer, never from typed text.
        const bool musteri = u.KullaniciTipi == 0;
        const QString kod = musteri ? u.CariKodu : u.KullaniciKodu;
        const QString sutun = musteri ? QStringLiteral("sifre") + QString::number(u.TerninalNo)
                                      : QStringLiteral("sifre1");
        db::Query q(baglanti, QStringLiteral("update tb_carisabit set ") + sutun +
                                  QStringLiteral("=:yeni where cari_kod=:kod and ") + sutun +
                                  QStringLiteral("=:eski"));
        q.setParam(QStringLiteral("yeni"), yeniOzet);
        q.setParam(QStringLiteral("kod"), kod);
        q.setParam(QStringLiteral("eski"), eskiOzet);
        return q.execute() > 0;
    }
    db::Query q(baglanti, QStringLiteral("update tb_plasiyer set sifre=:yeni where plasiyer_giris_kodu=:kod "
                                         "and sifre=:eski"));
    q.setParam(QStringLiteral("yeni"), yeniOzet);
    q.setParam(QStringLiteral("kod"), u.KullaniciKodu);
    q.setParam(QStringLiteral("eski"), eskiOzet);
    return q.execute() > 0;
}

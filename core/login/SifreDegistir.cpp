#include "core/login/SifreDegistir.h"

#include "core/db/Query.h"
#include "core/login/TProgramUser.h"

namespace {

// Types whose password lives in the customer table.
bool cariTablosunda(int tip) { return tip == 0 || tip == 3 || tip == 4; }

struct SifreYeri {
    QString tablo;
    QString sutun;
    QString anahtar;
    QString kod;
};

SifreYeri sifreYeri(const TProgramUser& u) {
    if (!cariTablosunda(u.KullaniciTipi))
        return {QStringLiteral("tb_plasiyer"), QStringLiteral("sifre"), QStringLiteral("plasiyer_giris_kodu"),
                u.KullaniciKodu};
    // A customer's password is the column of his terminal in his own row; a
    // representative of type 3 or 4 logs in with the sifre1 of the row whose
    // code is his own login code (as ap_LoginKontrol checks it), never the row
    // of the customer he has selected. The column name is built from an
    // integer, never from typed text.
    if (u.KullaniciTipi == 0)
        return {QStringLiteral("tb_carisabit"), QStringLiteral("sifre") + QString::number(u.TerninalNo),
                QStringLiteral("cari_kod"), u.CariKodu};
    return {QStringLiteral("tb_carisabit"), QStringLiteral("sifre1"), QStringLiteral("cari_kod"), u.KullaniciKodu};
}

}  // namespace

SifreSonucu sifreDegistir(db::Connection& baglanti, const TProgramUser& u, const QString& eskiOzet,
                          const QString& yeniOzet) {
    const SifreYeri y = sifreYeri(u);
    const QString kosul = QStringLiteral(" where ") + y.anahtar + QStringLiteral("=:kod and upper(") + y.sutun +
                          QStringLiteral(")=upper(:eski)");
    db::Query q(baglanti, QStringLiteral("update ") + y.tablo + QStringLiteral(" set ") + y.sutun +
                              QStringLiteral("=:yeni") + kosul);
    q.setParam(QStringLiteral("yeni"), yeniOzet);
    q.setParam(QStringLiteral("kod"), y.kod);
    q.setParam(QStringLiteral("eski"), eskiOzet);
    if (q.execute() > 0) return SifreSonucu::Degisti;
    // Nothing written: a wrong old password, or a row the database kept as it was.
    db::Query hala(baglanti, QStringLiteral("select count(*) from ") + y.tablo + kosul);
    hala.setParam(QStringLiteral("kod"), y.kod);
    hala.setParam(QStringLiteral("eski"), eskiOzet);
    hala.open();
    return hala.field(hala.fieldNames().first()).asInt() > 0 ? SifreSonucu::Yazilamadi : SifreSonucu::EskiYanlis;
}

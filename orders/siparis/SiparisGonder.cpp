/*
 * Takes the marked basket rows through a fixed series of checks and questions, then either
 * registers a payment request and opens the payment page, or asks for shipping details and writes
 * the order. The checks share one grand total and one freight flag, and a refusal returns before
 * anything is registered or ordered. SiparisBilgisi collects the data for both kinds of write.
 * Exceptions that leave the sequence end in HataYakala().
 */
#include "orders/siparis/SiparisGonder.h"

#include <QDialog>
#include <QTextEdit>
#include <QUrl>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/db/DbError.h"
#include "core/errors/HataYakala.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/main/SayfaAdlari.h"
#include "core/tarayici/OdemeSitesi.h"
#include "core/tarayici/SistemTarayici.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/util/SayiBicimi.h"
#include "orders/sepet/TtabSepet.h"
#include "orders/siparis/SiparisIslem.h"
#include "orders/siparis/TfrmSiparisBilgi.h"

namespace siparis {

namespace {

QString tutarMetni(double t) { return sayiBicimle(t, QStringLiteral("###,##0.00")); }

// A setting of nothing but spaces counts as empty; any other text is returned unchanged, spaces
// included.
QString yedekli(const QString& ayar, const QString& yedek) { return ayar.trimmed().isEmpty() ? yedek : ayar; }

// The identity and the shipping place every write of placement carries.
SiparisBilgisi bilgi(TtabSepet& sepet) {
    const TProgramUser& u = ProgramUser();
    SiparisBilgisi b;
    b.cariKodu = u.CariKodu;
    b.plasiyermi = u.plasiyer() ? QStringLiteral("E") : QStringLiteral("H");
    b.plasiyerKodu = u.PlasiyerKodu;
    b.terminalNo = u.TerninalNo;
    b.tumu = sepet.TUMU();
    b.siparisNot = sepet.edtNot->toPlainText();
    // The sender is the plasiyer when one is logged in, otherwise the customer.
    b.gonderenId = u.plasiyer() ? u.PlasiyerKodu : u.CariKodu;
    const TDataListeModul::SevkiyatYeri yer = DataListeModul().SevkiyatYeriSecimi();
    // Without a chosen place both codes keep their defaults. Otherwise the branch is the first
    // character of deger and the depot is the number in etiket.
    if (!yer.deger.isEmpty()) {
        b.subeKodu = yer.deger.left(1);
        b.depoKodu = QString::number(yer.etiket);
    }
    return b;
}

void calistir(TtabSepet& sepet, MainContext* ctx) {
    TProperties& p = Properties();
    TProgramUser& u = ProgramUser();
    db::Connection& baglanti = DataListeModul().dbSirket;

    // 1-2. Post the pending tick, make the customer's state current.
    sepet.bekleyenOnaylariKaydet();
    // u is a reference to the shared user, so the permission, freight and lock checks below see
    // the reloaded state.
    u.MusteriYukle(u.CariKodu, u.TerninalNo);
    bool nakliye = false;
    const double genelToplam = sepet.toplamlar().genelToplam;

    // 3. Terminal permission.
    if (!u.SiparisGecebilme) {
        MesajGoster(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."), 1);
        return;
    }
    // 4. Minimum order amount (customer users only).
    if (!u.plasiyer() && p.SiparisLimitAktif && genelToplam < p.SiparisLimitTutar) {
        MesajGoster(siparisLimitMesaji(p.SiparisLimitMesaj, p.SiparisLimitTutar), 1);
        return;
    }
    // 5. Freight limit: below it the customer pays the freight.
    if (u.KargoLimitAktif && genelToplam < p.KargoLimitTutar) {
        // The flag is set before the question, but it matters only after a Yes, since a No ends
        // the sequence. It later goes into the payment request or the order.
        nakliye = true;
        if (!OnaySor(kargoLimitMesaji(p.KargoLimitMesaj, p.KargoLimitTutar))) return;
    }
    // 6. Branch confirmation.
    if (p.IsCokluSube) {
        const QString yer = DataListeModul().SevkiyatYeriSecimi().baslik;
        if (!OnaySor(QStringLiteral("Sipariş ") + yer + QStringLiteral(" geçilecek eminmisiniz?"))) return;
    }
    // 7. The overdue-debt warning informs only.
    sepet.bekleyenOnaylariKaydet();
    if (ctx) ctx->vadeKontrol();
    // 8. Locks.
    if (p.FaturaKilit && u.Durumu == QLatin1String("B")) {
        MesajGoster(yedekli(p.FaturaMesaj, QStringLiteral("Müşteri Fatura işlemlerine kilitli")), 1);
        return;
    }
    if (p.TumKilit && u.Durumu == QLatin1String("C")) {
        MesajGoster(yedekli(p.TumMesaj, QStringLiteral("Müşteri Tüm işlemlere Kilitli")), 1);
        return;
    }
    // 9. Nothing marked.
    if (genelToplam == 0) {
        MesajGoster(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), 1);
        return;
    }
    // Collected after the questions, so it holds the note and shipping place as they are now. The
    // shipping company, shipping type and freight flag are filled in later.
    SiparisBilgisi b = bilgi(sepet);
    if (b.siparisNot.size() > kEnUzunSiparisNotu) {
        MesajGoster(QStringLiteral("Sipariş notu en fazla %1 karakter olabilir.").arg(kEnUzunSiparisNotu), 1);
        return;
    }
    // 10. Payment before the order: the request is registered and the payment
    // page opened; the order itself is not written here. An unusable payment
    // address is said before anything is registered.
    const OdemeYonu odeme = odemeyeYonlendir(baglanti, b.cariKodu, genelToplam, nakliye, u.plasiyer());
    if (odeme.yonlendir) {
        // Number 0 stands in for the payment number, which exists only after registration, so the
        // address can be tested first.
        if (!tarayici::sanalPosAdresi(p.SanalPosUrl, 0).isValid()) {
            MesajGoster(QStringLiteral("Sanal pos adresi tanımlı değil, ödeme sayfası açılamadı."), 1);
            return;
        }
        if (ctx && !ctx->sanalPosOnOdemeGoster()) ctx->sayfaGoster(adlar::tabSanalPOS);
        // Must be set before odemeIstekKaydet(), which receives b as the data of the request.
        b.nakliye = nakliye;
        const int odemeNo = odemeIstekKaydet(baglanti, b, odeme.tutar);
        if (odemeNo == 0) return;
        MesajGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), 0);
        const QUrl adres = tarayici::sanalPosAdresi(p.SanalPosUrl, odemeNo);
        const std::optional<bool> sayfada = ctx ? ctx->sanalPosAdresAc(adres) : std::nullopt;
        // An empty result means the application did not take the address, so the system browser
        // gets it. A false result is a failed attempt and goes straight to the message.
        if (!(sayfada ? *sayfada : tarayici::sistemdeAc(adres)))
            MesajGoster(QStringLiteral("Ödeme sayfası açılamadı: ") + adres.toDisplayString(), 1);
        return;
    }
    // 11. The shipping dialog.
    if (sepet.grid()->kayitSayisi() == 0) return;
    TfrmSiparisBilgi dlg(sevkTipleri(baglanti, b.cariKodu, u.plasiyer()), p.BakiyeTakibi, ctx ? ctx->anaPencere() : &sepet);
    // Cancelling leaves the basket and the note as they are, with no order written.
    if (dialoglar().calistir(&dlg) != QDialog::Accepted) return;
    b.sevkFirma = dlg.sevkFirma();
    b.sevkTipi = dlg.sevkTipi();
    b.nakliye = nakliye;
    // 12. The order.
    try {
        siparisKaydet(baglanti, b);
    } catch (const db::ConnectionError&) {
        MesajGoster(QStringLiteral("Sipariş Kaydedilemedi"), 1);
        throw;  // the error handler reconnects
    } catch (const db::DbError& e) {
        MesajGoster(QStringLiteral("Sipariş Kaydedilemedi") + QLatin1Char('\n') + e.message(), 1);
        sepet.actSepetOpenExecute();
        return;
    }
    MesajGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi"), 0);
    // The note is cleared only after a successful save; after an error it stays for the next try.
    sepet.edtNot->clear();
    sepet.actSepetOpenExecute();
}

}  // namespace

// The amount goes only into the built-in sentence; a configured text is shown as written, without
// filling in a %1.
QString siparisLimitMesaji(const QString& ayar, double limit) {
    return yedekli(ayar, QStringLiteral("Sipariş tutarı en az %1 TL olmalıdır.").arg(tutarMetni(limit)));
}

QString kargoLimitMesaji(const QString& ayar, double limit) {
    return yedekli(ayar, QStringLiteral("Sipariş tutarı %1 TL altında olduğu için kargo ücreti yansıtılacaktır. "
                                        "Devam edilsin mi?").arg(tutarMetni(limit)));
}

// Entry point of the sequence: standard exceptions are handed to HataYakala() here instead of
// reaching the caller.
void actHemenSiparisExecute(TtabSepet& sepet, MainContext* ctx) {
    try {
        calistir(sepet, ctx);
    } catch (const std::exception& e) {
        HataYakala(&sepet, e);
    }
}

}  // namespace siparis

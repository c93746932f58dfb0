/*
 * Carries confirmed orders into the ERP, either as a batch from the monitor or singly from the
 * detail window. Both paths read the order, take hold of it, open an ERP session for its branch,
 * transfer it and print last if asked. erpIle surrounds the ERP part and turns library and
 * database failures into one exception type. The accounting approval is a separate database update
 * that needs no ERP session.
 */
#include "orders/aktarim/AktarimIslemleri.h"

#include "core/config/TProperties.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "orders/netopenx/NetsisOturumu.h"

namespace aktarim {

namespace {

// Runs one order's work with the ERP open; its failures leave as
// "Netsis Uyari Mesajı: %s" once kernel and company are closed (the
// session goes before the handler runs). A lost connection stays what it is.
template <typename F>
void erpIle(F&& is, QString* belgeNo = nullptr) {
    // Reads the number when the failure happens, not when erpIle is called, so a number drawn
    // during the work is included. Without a pointer, as in the monitor's case, it is empty.
    auto hata = [&](const QString& metin) -> DetayAktarimHatasi {
        return DetayAktarimHatasi(netopenx::netsisUyarisi(metin), belgeNo ? *belgeNo : QString());
    };
    try {
        is();
    } catch (const netopenx::NetsisIptal&) {
        // Kept unconverted because the detail window catches this type to stop without another
        // message.
        throw;
    } catch (const db::ConnectionError&) {
        throw;
    } catch (const netopenx::NetOpenXHatasi& e) {
        throw hata(e.mesaj());
    } catch (const db::DbError& e) {
        throw hata(e.message());
    }
}

// The document goes to the customer it was made out to.
QString belgeCarisi(const SiparisBasligi& u) { return u.kayitCariKodu; }

}  // namespace

AktarimAyari AktarimAyari::programdan(db::Connection& baglanti) {
    const TProperties& p = Properties();
    AktarimAyari a;
    a.seriNo = p.SeriNo;
    a.kdvDahil = p.KdvDahil;
    a.projeAktif = p.ProjeAktif;
    a.projeKodu = p.ProjeKodu;
    a.aktaran = ProgramUser().KullaniciKodu;
    a.sunucu = netopenx::erpSunucusu(baglanti);
    // A function rather than a ready login, because the branch is known only once an order has
    // been read and one batch may span several.
    a.giris = [](int sube) { return netopenx::programGirisi(sube); };
    return a;
}

// A failure leaves the loop as an exception, so the lists are returned only when the whole
// selection has been worked through.
MonitorSonucu monitorAktar(db::Connection& baglanti, const QList<MonitorSatiri>& secim, const AktarimAyari& ayar,
                           bool yazdir, const Ilerleme& ilerleme, const KayitGozlemcisi& kaydedildi) {
    MonitorSonucu sonuc;
    for (int i = 0; i < secim.size(); ++i) {
        const MonitorSatiri& satir = secim[i];
        // Reported before the skip tests, so skipped rows count too: with three rows and the
        // second locked, the calls are 1, 2 and 3 of 3.
        if (ilerleme) ilerleme(i + 1, int(secim.size()), satir.siparisNo);
        if (satir.kilitli != QLatin1String("H")) {
            sonuc.atlanan << satir.siparisNo;
            continue;
        }
        // Taking the order checks that it still waits.
        const std::optional<AktarilacakSiparis> siparis = siparisOku(baglanti, satir.siparisNo);
        // An order that could not be read is not taken and ends in atlanan like one held
        // elsewhere. The holder is declared outside the ERP work and so outlives the session.
        std::optional<AktarimTutucu> tutucu =
            siparis ? AktarimTutucu::al(baglanti, satir.siparisNo, ayar.aktaran, true) : std::nullopt;
        if (!tutucu) {
            sonuc.atlanan << satir.siparisNo;
            continue;
        }
        erpIle([&] {
            netopenx::NetsisOturumu erp(ayar.sunucu, ayar.giris(siparis->ust.subeKodu.toInt()));
            BelgeBilgisi bilgi;
            bilgi.tarih = QDate::currentDate();
            bilgi.kdvDahil = ayar.kdvDahil;
            bilgi.projeAktif = ayar.projeAktif;
            bilgi.projeKodu = ayar.projeKodu;
            const AktarimSonucu s =
                siparisiAktar(erp, *tutucu, *siparis, bilgi, ayar.seriNo, QString(), ayar.aktaran, kaydedildi);
            sonuc.aktarilan << satir.siparisNo;
            if (yazdir) erp.SiparisBas(s.belgeNo, belgeCarisi(siparis->ust));
        });
    }
    return sonuc;
}

DetaySonucu detayAktar(db::Connection& baglanti, const DetayIstegi& istek, const AktarimAyari& ayar) {
    DetaySonucu sonuc;
    sonuc.belgeNo = istek.belgeNo;
    const std::optional<AktarilacakSiparis> siparis = siparisOku(baglanti, istek.siparisNo);
    if (!siparis) return sonuc;
    std::optional<AktarimTutucu> tutucu = AktarimTutucu::al(baglanti, istek.siparisNo, ayar.aktaran, false);
    if (!tutucu) return sonuc;
    erpIle(
        [&] {
            netopenx::NetsisOturumu erp(ayar.sunucu, ayar.giris(siparis->ust.subeKodu.toInt()));
            // A series number is drawn only if the box was empty, SeriOtomatik is on and the ERP
            // has no document for this order yet. A typed number is therefore kept, and a repeated
            // transfer uses up no new one.
            if (sonuc.belgeNo.isEmpty() && istek.seriOtomatik && aktarilmisBelge(erp, siparis->ust).isEmpty())
                sonuc.belgeNo = erp.GetFaturaNo(istek.seri);
            BelgeBilgisi bilgi;
            bilgi.belgeNo = sonuc.belgeNo;
            bilgi.tarih = istek.tarih;
            bilgi.kdvDahil = ayar.kdvDahil;
            bilgi.projeAktif = ayar.projeAktif;
            bilgi.projeKodu = ayar.projeKodu;
            bilgi.plasiyerKodu = istek.plasiyerKodu;
            const AktarimSonucu s =
                siparisiAktar(erp, *tutucu, *siparis, bilgi, QString(), istek.yanit, ayar.aktaran);
            // Stored before the message and the print, so an error raised by either still carries
            // the document number through the pointer given to erpIle.
            sonuc.belgeNo = s.belgeNo;
            sonuc.aktarildi = true;
            MesajGoster(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."), 0);
            if (istek.basim) erp.SiparisBas(s.belgeNo, belgeCarisi(siparis->ust));
        },
        &sonuc.belgeNo);
    return sonuc;
}

bool muhasebeOnayla(db::Connection& baglanti, int siparisNo, const QString& onaylayan) {
    // The condition on 'H' makes test and change a single statement: if two users approve the same
    // order, one update changes 1 row and returns true, the other changes 0 and returns false.
    return baglanti.execute(QStringLiteral("update tb_siparis set muhasebe_onay='E',onaylayan=:onaylayan "
                                           "where siparis_no=:siparis_no and muhasebe_onay='H'"),
                            {{"onaylayan", onaylayan}, {"siparis_no", siparisNo}}) == 1;
}

}  // namespace aktarim

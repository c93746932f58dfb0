// Demo generator: the ERP company the orders are transferred into: the
// company of the setting vtsunucu_dbase, an ERP user for every
// representative and sales-support user (their NETSISADI / NETSISFIFRE),
// condition pricing in the Ankara branch, the order and dispatch series of
// every branch, and some waiting orders shipped from Ankara.
#include "core/util/Kodlama.h"
#include "orders/netopenx/ErpSifre.h"
#include "tools/siparis-kurulum/DemoUreticiIc.h"

namespace demo {

void Uretici::erpSirketi() {
    db_.calistir(QStringLiteral(
        "INSERT INTO TBLERPSIRKET (SIRKET, UNVAN, ADRES, TEL)"
        " SELECT vtsunucu_dbase, N'DORVELAN OTOMOTİV YEDEK PARÇA SAN. VE TİC. A.Ş.',"
        " N'Organize Sanayi Bölgesi 4. Cad. No:12 Tuzla / İSTANBUL', '0 (216) 555 00 00' FROM tb_ayarlar"));
    std::vector<std::pair<QString, QString>> kullanicilar;
    {
        Komut k(db_, "SELECT NETSISADI, NETSISFIFRE FROM tb_plasiyer WHERE NETSISADI <> '' ORDER BY 1");
        while (k.adim()) kullanicilar.emplace_back(k.metin(0), MetinCoz(k.metin(1)));
    }
    auto u = komut("INSERT INTO TBLERPKULLANICI (KULLANICI, SIFRE, ADI) VALUES (?,?,?)");
    for (const auto& [ad, sifre] : kullanicilar) u->ekle(ad, netopenx::erpSifreOzeti(ad, sifre), ad);
    u.reset();
    // Condition pricing is on in Ankara; every branch numbers orders and
    // dispatch notes in series A from where the head office is.
    db_.calistir(QStringLiteral(
        "UPDATE TBLSFATUPRM SET C_YEDEK16 = 'E' WHERE SUBE_KODU = 1;"
        " INSERT INTO TBLSERINO (SUBE_KODU, FTIRSIP, SERI, SON_NUMARA)"
        "  SELECT p.SUBE_KODU, f.FTIRSIP, 'A', ISNULL((SELECT SON_NUMARA FROM TBLSERINO s WHERE s.SUBE_KODU = 0"
        "   AND s.FTIRSIP = f.FTIRSIP AND s.SERI = 'A'), 0)"
        "  FROM TBLSFATUPRM p, (SELECT '6' AS FTIRSIP UNION ALL SELECT '3') f"
        "  WHERE NOT EXISTS (SELECT 1 FROM TBLSERINO o WHERE o.SUBE_KODU = p.SUBE_KODU AND o.FTIRSIP = f.FTIRSIP"
        "   AND o.SERI = 'A');"
        " UPDATE tb_siparis SET SUBE_KODU = '1', DEPO_KODU = 2"
        "  WHERE onaylanmis = 'H' AND siparis_no % 3 = 0"
        "   AND cari_kodu IN (SELECT CARI_KOD FROM tb_carisabit WHERE KOSUL_KODU <> '')"));
}

}  // namespace demo

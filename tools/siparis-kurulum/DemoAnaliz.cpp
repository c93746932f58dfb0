// Demo generator: what the analyses need beyond the documents themselves:
// the last outgoing day of every balance row (as the ERP keeps it with each
// sale and dispatch), and searches of the demo representative's customers
// that found nothing today.
#include "tools/siparis-kurulum/DemoUreticiIc.h"

namespace demo {

void Uretici::analizVerileri() {
    db_.calistir(QStringLiteral(
        "UPDATE TB_STOKBAKIYE SET SON_CIKIS_TARIHI = c.SON"
        "  FROM (SELECT STOK_KODU, max(STHAR_TARIH) AS SON FROM TBLSTHAR"
        "         WHERE STHAR_GCKOD = 'C' AND STHAR_FTIRSIP IN ('1', '3') GROUP BY STOK_KODU) c"
        " WHERE c.STOK_KODU = TB_STOKBAKIYE.STOK_KODU"));
    Rastgele r(ayar_.tohum * 0x100000001B3ull + 17);
    auto ar = komut("INSERT INTO TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, ZAMANI) VALUES (?,1,?,0,?,?)");
    static const char* const bulunmayanlar[] = {"KOMPRESÖR MİLİ", "TURBO CONTASI", "ŞANZIMAN KEÇESİ"};
    int yazilan = 0;
    for (const Musteri& m : musteri_) {
        if (m.plasiyer != QLatin1String("P01") || yazilan >= 3) continue;
        ar->ekle(m.kod, QStringLiteral("[Hızlı Arama]->{%1} ").arg(QString::fromUtf8(bulunmayanlar[yazilan])),
                 double(r.aralik(1, 120)), an(bugun_, 32400 + yazilan * 1800));
        ++yazilan;
    }
}

}  // namespace demo

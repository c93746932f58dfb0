/*
 * Turns one row of a receipt data set into a report: the row's values become report variables, and
 * an HTML text is put together from them. The variables keep plain text, and escaping happens only
 * where a value enters the HTML, so the same value serves both uses.
 */
#include "finance/pos/MakbuzRaporu.h"

#include "core/util/SayiBicimi.h"

namespace finans {

Rapor krediKartiMakbuzu(const db::DataSet& m, int satir, const QString& firmaUnvan, const QString& firmaWeb) {
    Rapor r;
    // A field the data set lacks gives an invalid QVariant, which reads as empty text, or as 0 for
    // the amount, so the receipt is still built.
    const auto alan = [&](const char* ad) {
        return m.hasField(QLatin1String(ad)) ? m.value(satir, QLatin1String(ad)) : QVariant();
    };
    const QString tutar = sayiBicimle(alan("TUTAR").toDouble(), QStringLiteral("#,##0.00"));
    for (const char* ad : {"ISLEMTARIHI", "ISLEMNO", "CARI_KOD", "CARI_ISIM", "KARTUZERINDEKIISIM", "KARTNO", "ONAYKODU",
                           "TAKSITSAYISI", "IPADRES"})
        r.degiskenler.insert(QLatin1String(ad), alan(ad).toString());
    // The amount is left out of the loop above because its variable holds the formatted text, not
    // the raw value.
    r.degiskenler.insert(QStringLiteral("TUTAR"), tutar);
    // Reads back from the variables, so it may only be used after the inserts above; an unknown
    // name gives empty text.
    const auto k = [&](const char* ad) { return Rapor::kacis(r.degiskenler.value(QLatin1String(ad))); };
    const QString unvan = Rapor::kacis(firmaUnvan);
    const auto satirHtml = [](const QString& etiket, const QString& deger) {
        // Both values go into one arg call: chained calls would replace a "%2" that happens to
        // stand inside the first value.
        return QStringLiteral("<tr><td width=\"25%\"><b>%1</b></td><td width=\"2%\">:</td><td>%2</td></tr>").arg(etiket, deger);
    };
    // Only the printed line uses this format; the ISLEMTARIHI variable keeps the plain toString
    // form.
    const QString tarih = tarihBicimle(alan("ISLEMTARIHI"), QStringLiteral("dd.MM.yyyy HH:mm"));
    // Each arg call fills only the literal directly before it, since a member call binds tighter
    // than +. An empty firmaWeb also drops its line break.
    r.baslikHtml =
        QStringLiteral("<h2 align=\"center\">Kredi Kartı Makbuzu</h2><table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">") +
        satirHtml(QStringLiteral("TARİH"), Rapor::kacis(tarih)) + satirHtml(QStringLiteral("İŞLEM NO"), k("ISLEMNO")) +
        satirHtml(QStringLiteral("CARİ KOD"), k("CARI_KOD")) + satirHtml(QStringLiteral("CARİ ÜNVAN"), k("CARI_ISIM")) +
        satirHtml(QStringLiteral("K.KART SAHİBİ"), k("KARTUZERINDEKIISIM")) +
        satirHtml(QStringLiteral("K.KART NO"), k("KARTNO")) + satirHtml(QStringLiteral("TUTAR "), k("TUTAR")) +
        satirHtml(QStringLiteral("PROVİZYON NO"), k("ONAYKODU")) + QStringLiteral("</table><br>") +
        QStringLiteral("<p>Bu işlem ile %1 TL lik tutar %2 Taksit ile ilgili cari tarafından %3 Ip Adresinden Bağlanılarak "
                       "%4 adına kredi kartı ile ödenmiştir.</p>")
            .arg(k("TUTAR"), k("TAKSITSAYISI"), k("IPADRES"), unvan) +
        QStringLiteral("<p><b>%1</b>%2</p>")
            .arg(unvan, firmaWeb.isEmpty() ? QString() : QStringLiteral("<br>") + Rapor::kacis(firmaWeb)) +
        QStringLiteral("<br><h3 align=\"center\">(MUAFAKATNAME)</h3><h3 align=\"center\">KREDİ KARTI İLE ÖDEME BİLDİRİMİ </h3>"
                       "<p>Yukarıda bilgileri yazılı kredi kartı ile yapılan ödemenin, kart sahibinin bilgisi ve onayı ile "
                       "%1 nezdindeki cari hesabıma mahsup edilmesini; bu ödemeye ilişkin her türlü itirazın tarafımca "
                       "karşılanacağını kabul ederim.</p><br><table width=\"100%\"><tr><td>Kart Sahibi</td>"
                       "<td align=\"right\">İmza</td></tr></table>")
            .arg(unvan);
    return r;
}

}  // namespace finans

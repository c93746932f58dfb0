/*
 * Turns statement rows and a map of named variables into a Rapor that is ready to be laid out and
 * drawn. cariHesapRaporu puts the variables into the HTML title, the rows into ready-made cell
 * texts and the totals into the closing row; the small helpers format amounts and read fields.
 * Nothing is calculated here: balances and totals are shown as they were supplied.
 */
#include "finance/CariRapor.h"

#include "core/util/SayiBicimi.h"

namespace finans {

QString raporTutari(double v) { return sayiGenel(v); }

QString raporTutarGoster(double v) { return sayiBicimle(v, QStringLiteral(",0.00;-,0.00")); }

// Variables hold the general form ("1234,5"); the report shows "1.234,50".
QString raporTutariGoster(const QString& genel) {
    // "1234,5" becomes "1234.5", is read as 1234.5 and comes back as "1.234,50". Text that does
    // not parse is returned unchanged, which covers an empty variable and an already grouped
    // "1.234,50", whose two points stop the conversion. The replacement works on a copy, since it
    // changes the string in place.
    bool ok = false;
    const double v = QString(genel).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? raporTutarGoster(v) : genel;
}

QVariant raporAlani(const db::DataSet& satirlar, int satir, const char* alan) {
    return satirlar.hasField(QLatin1String(alan)) ? satirlar.value(satir, QLatin1String(alan)) : QVariant();
}

Rapor cariHesapRaporu(const db::DataSet& satirlar, const QMap<QString, QString>& d) {
    Rapor r;
    r.degiskenler = d;
    // Variables end up inside HTML, so they are escaped here; a name absent from the map gives
    // empty text.
    const auto k = [&d](const char* ad) { return Rapor::kacis(d.value(QLatin1String(ad))); };
    // Labels, colons and values stand in cells of their own, so that the
    // colons line up whatever the face.
    const auto satir = [](const QString& etiket, const QString& deger) {
        return QStringLiteral("<tr><td>%1</td><td>:</td><td>%2</td></tr>").arg(etiket, deger);
    };
    // The replace call acts on the town row alone and removes its colon, as that row has no label.
    // Likewise the final arg belongs to the last literal only, so a "%1" inside an address is not
    // taken for a placeholder.
    r.baslikHtml = QStringLiteral("<table width=\"100%\"><tr><td valign=\"top\"><table cellspacing=\"0\" cellpadding=\"1\">") +
                   satir(QStringLiteral("Kod"), k("CariKod")) + satir(QStringLiteral("Sayın"), k("CariIsim")) +
                   satir(QStringLiteral("Adres"), k("CariAdres")) +
                   satir(QString(), k("CariILCE") + QStringLiteral(" / ") + k("CariIL")).replace(
                       QStringLiteral("<td>:</td>"), QStringLiteral("<td></td>")) +
                   satir(QStringLiteral("Tel"), k("CariTEL")) +
                   QStringLiteral("</table></td><td align=\"right\" valign=\"top\"><b>%1</b></td></tr></table><br>")
                       .arg(k("FirmaUnvan"));
    // The order here fixes the order of the cells in each row and in the total row below. The
    // third value, true, marks a number column, which is right-aligned and never wrapped.
    r.sutunlar = {{QStringLiteral("Tarih"), 2},        {QStringLiteral("Fiş No"), 2},
                  {QStringLiteral("Açıklama"), 5},     {QStringLiteral("Vade Tarihi"), 2},
                  {QStringLiteral("Borç"), 2, true},   {QStringLiteral("Alacak"), 2, true},
                  {QStringLiteral("Bakiye"), 2, true}};
    // A field the rows lack reads as a null value: a date or text cell is then blank and an amount
    // shows "0,00".
    for (int i = 0; i < satirlar.recordCount(); ++i) {
        const auto v = [&](const char* alan) { return raporAlani(satirlar, i, alan); };
        r.satirlar << QStringList{tarihBicimle(v("TARIH"), QStringLiteral("dd.MM.yyyy")), v("BELGE_NO").toString(),
                                  v("ACIKLAMA").toString(), tarihBicimle(v("VADE_TARIHI"), QStringLiteral("dd.MM.yyyy")),
                                  raporTutarGoster(v("BORC").toDouble()), raporTutarGoster(v("ALACAK").toDouble()),
                                  raporTutarGoster(v("BAKIYE").toDouble())};
    }
    // Four blanks stand under the text columns so that the totals fall under their amounts.
    r.toplamSatiri = {QString(), QString(), QString(), QString(), raporTutariGoster(d.value(QStringLiteral("ToplamBorc"))),
                      raporTutariGoster(d.value(QStringLiteral("ToplamAlacak"))),
                      raporTutariGoster(d.value(QStringLiteral("Bakiye")))};
    return r;
}

}  // namespace finans

/*
 * Builds the printed ageing report of one customer and shows it. YaslandirmaRaporu reads the rows
 * and header data from the database, stops with a message when there are no rows, and otherwise
 * packs the header data into a map of text variables. finans::yaslandirmaRaporu turns rows and map
 * into a Rapor without touching the database, so the keys written by the first must be the keys
 * read by the second.
 */
#include "finance/YaslandirmaRaporu.h"

#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/util/SayiBicimi.h"
#include "finance/CariRapor.h"
#include "finance/YaslandirmaIslemleri.h"

namespace finans {

// Heading, rows, total line and closing block are laid out separately. The raw variables also
// travel with the report in degiskenler.
Rapor yaslandirmaRaporu(const db::DataSet& satirlar, const QMap<QString, QString>& d) {
    Rapor r;
    r.degiskenler = d;
    // Looks a variable up and escapes it for HTML; a missing key gives empty text, not an error.
    const auto k = [&d](const char* ad) { return Rapor::kacis(d.value(QLatin1String(ad))); };
    const auto satir = [](const QString& etiket, const QString& deger) {
        // Only the label is escaped here, so deger must already be HTML, as what k returns is.
        // Both texts go into one arg call, so a "%2" inside the label is not taken for a
        // placeholder.
        return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(Rapor::kacis(etiket), deger);
    };
    r.baslikHtml = QStringLiteral("<p align=\"center\"><b>%1</b></p><table cellspacing=\"0\" cellpadding=\"1\">").arg(k("FirmaUnvan")) +
                   satir(QStringLiteral("Kod        :"), k("CariKod")) + satir(QStringLiteral("Sayın     :"), k("CariIsim")) +
                   satir(QStringLiteral("Adres    :"), k("CariAdres")) +
                   satir(QString(), k("CariILCE") + QStringLiteral(" / ") + k("CariIL")) +
                   satir(QStringLiteral("Tel  :"), k("CariTEL")) + satir(QStringLiteral("Koşul :"), k("KOSUL")) +
                   QStringLiteral("</table><br>");
    // Seven columns; every row below and the total line must supply seven texts in this order. The
    // two columns headed "Tutar" differ: the first takes TUTAR, the last TOPLAM.
    r.sutunlar = {{QStringLiteral("Tarih"), 2},          {QStringLiteral("Fiş No"), 2},   {QStringLiteral("Açıklama"), 5},
                  {QStringLiteral("Vade Tarihi"), 2},    {QStringLiteral("Tutar"), 2, true},
                  {QStringLiteral("Gün"), 1, true},      {QStringLiteral("Tutar"), 2, true}};
    for (int i = 0; i < satirlar.recordCount(); ++i) {
        const auto v = [&](const char* alan) { return raporAlani(satirlar, i, alan); };
        r.satirlar << QStringList{tarihBicimle(v("TARIH"), QStringLiteral("dd.MM.yyyy")), v("FISNO").toString(),
                                  v("ACIKLAMA").toString(), tarihBicimle(v("VADE"), QStringLiteral("dd.MM.yyyy")),
                                  raporTutarGoster(v("TUTAR").toDouble()), v("GUN").toString(),
                                  raporTutarGoster(v("TOPLAM").toDouble())};
    }
    // The debt total stands under the first "Tutar" and the delay under "Gün"; the other cells
    // stay empty.
    r.toplamSatiri = {QString(), QString(), QString(), QString(), raporTutariGoster(d.value(QStringLiteral("BorcToplami"))),
                      d.value(QStringLiteral("CariGun")), QString()};
    r.kapanisHtml = QStringLiteral("<br><table cellspacing=\"0\" cellpadding=\"1\">") +
                    satir(QStringLiteral("Toplam Gecikme Günü               :"), k("CariGun")) +
                    satir(QStringLiteral("Kabul Edilebilir Ödeme Tarihi    :"), k("OdemeTarihi")) + QStringLiteral("</table>");
    return r;
}

}  // namespace finans

void YaslandirmaRaporu(const QString& cariKod) {
    const yaslandirma::Yaslandirma y = yaslandirma::yaslandirmaOku(DataListeModul().dbSirket, cariKod, false);
    if (y.satirlar.isEmpty()) {
        MesajGoster(QStringLiteral("Müşterinin borcu bulunmamaktadır."), 0);
        return;
    }
    // At least 0, because the empty case has already returned.
    const int son = y.satirlar.recordCount() - 1;
    QMap<QString, QString> v;
    v[QStringLiteral("CariKod")] = cariKod;
    v[QStringLiteral("CariIsim")] = y.cariIsim;
    v[QStringLiteral("CariAdres")] = y.cariAdres;
    v[QStringLiteral("CariIL")] = y.cariIl;
    v[QStringLiteral("CariILCE")] = y.cariIlce;
    v[QStringLiteral("CariTEL")] = y.cariTel;
    v[QStringLiteral("FirmaUnvan")] = Properties().FirmaUnvan;
    v[QStringLiteral("KOSUL")] = ProgramUser().plasiyer() ? y.kosulKodu : QString();
    v[QStringLiteral("CariGun")] = QString::number(y.gecikmeGun);
    // The total debt is the TOPLAM of the last row, not a sum over TUTAR, so it depends on the row
    // order the procedure returns.
    v[QStringLiteral("BorcToplami")] = finans::raporTutari(y.satirlar.value(son, QStringLiteral("TOPLAM")).toDouble());
    v[QStringLiteral("OdemeTarihi")] = tarihBicimle(y.odemeVade, QString());
    finans::raporGoster(finans::yaslandirmaRaporu(y.satirlar, v), QStringLiteral("Yaslandirma"));
}

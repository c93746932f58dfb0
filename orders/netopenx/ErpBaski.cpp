// The print object of the ERP library: a saved document in the ERP's layout.
#include <QDir>
#include <QLocale>

#include "core/MainContext.h"
#include "orders/netopenx/BelgeBaskisi.h"
#include "orders/netopenx/ErpIc.h"

namespace netopenx::ic {

namespace {

// Groups thousands the Turkish way and always shows two decimals, so 1234.5 prints as 1.234,50.
// The locale is static because this runs several times for each printed line.
QString tutar(double v) {
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr.toString(v, 'f', 2);
}
// Twelve significant digits without trailing zeros: 2.5 prints as 2,5, and 0.1 + 0.2 prints as 0,3
// because the binary rounding error lies beyond the twelfth digit. baskiOku uses it for quantities
// and discount rates.
QString miktar(double v) {
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr.toString(v, 'g', 12);
}
// A document number or customer code as part of a file name.
QString dosyaParcasi(const QString& s) {
    // Works on a copy, so the caller's number or code stays as it is. For example 120 01/5 becomes
    // 120_01_5; a slash left in place would be taken as a folder separator in the path.
    QString d = s;
    for (QChar& ch : d)
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('-') && ch != QLatin1Char('.')) ch = QLatin1Char('_');
    // Single dots pass the loop above, so a pair of them has to be replaced separately.
    return d.replace(QStringLiteral(".."), QStringLiteral("__"));
}
// A value that does not convert to a valid date prints as empty text.
QString tarihMetni(const QVariant& v) {
    const QDateTime t = db::toDateTime(v);
    return t.isValid() ? t.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// Reads a saved document back in four queries: header with customer, firm, extra explanations,
// lines. Numbers and dates are turned into text here, so the result can be laid out without the
// database.
BelgeBaskisi baskiOku(db::Connection& c, BelgeTipi tip, int sube, const QString& no, const QString& cari) {
    const BelgeTablosu t = tablo(tip);
    // These four values together identify the document, and the header, explanation and line
    // queries all bind the same map.
    const QVariantMap anahtar{{"F", QLatin1String(t.ftirsip)}, {"NO", no}, {"CARI", cari}, {"SUBE", sube}};
    const db::DataSet u = c.select(
        QStringLiteral("SELECT u.FATIRS_NO, u.TARIH, u.BRUTTUTAR, u.SAT_ISKT, u.KDV, u.GENELTOPLAM, u.FAT_ALTM1,"
                       " u.PLA_KODU, c.CARI_ISIM, c.CARI_ADRES, c.CARI_IL, c.CARI_ILCE"
                       " FROM %1 u LEFT JOIN TBLCASABIT c ON c.CARI_KOD = u.CARI_KODU"
                       " WHERE u.FTIRSIP = :F AND u.FATIRS_NO = :NO AND u.CARI_KODU = :CARI AND u.SUBE_KODU = :SUBE")
            .arg(QLatin1String(t.ust)),
        anahtar);
    // Must come before the alan lambda is used, because that reads row 0 of this result without
    // checking.
    if (u.isEmpty())
        throw NetOpenXHatasi(QStringLiteral("%1 numaralı %2 belgesi bulunamadı.").arg(no, cari));
    BelgeBaskisi b;
    b.baslik = tip == BelgeTipi::MusteriSiparisi ? QStringLiteral("MÜŞTERİ SİPARİŞİ") : QStringLiteral("SEVK İRSALİYESİ");
    // The catalog is the company name that sirketAc put into the connection settings. Without a
    // matching row the firm fields stay empty and the document still prints.
    const db::DataSet f = c.select(QStringLiteral("SELECT UNVAN, ADRES, TEL FROM TBLERPSIRKET WHERE SIRKET = :S"),
                                   {{"S", c.info().catalog}});
    if (!f.isEmpty()) {
        b.firma = f.value(0, QStringLiteral("UNVAN")).toString();
        b.firmaBilgi = f.value(0, QStringLiteral("ADRES")).toString() + QStringLiteral("  Tel: ") +
                       f.value(0, QStringLiteral("TEL")).toString();
    }
    auto alan = [&](const char* ad) { return u.value(0, QString::fromLatin1(ad)); };
    b.belgeNo = no;
    b.cariKod = cari;
    b.tarih = tarihMetni(alan("TARIH"));
    b.cariIsim = alan("CARI_ISIM").toString();
    b.cariAdres = alan("CARI_ADRES").toString();
    b.cariIlIlce = alan("CARI_ILCE").toString() + QStringLiteral(" / ") + alan("CARI_IL").toString();
    b.plasiyerKodu = alan("PLA_KODU").toString();
    b.brutTutar = tutar(alan("BRUTTUTAR").toDouble());
    b.iskonto = tutar(alan("SAT_ISKT").toDouble());
    b.kdv = tutar(alan("KDV").toDouble());
    b.genelToplam = tutar(alan("GENELTOPLAM").toDouble());
    // Left as empty text when there is no such amount, instead of printing 0,00.
    if (alan("FAT_ALTM1").toDouble() != 0) b.nakliye = tutar(alan("FAT_ALTM1").toDouble());

    const db::DataSet ek = c.select(
        QStringLiteral("SELECT * FROM TBLFATUEK WHERE FKOD = :F AND FATIRSNO = :NO AND CKOD = :CARI AND SUBE_KODU = :SUBE"),
        anahtar);
    if (!ek.isEmpty())
        for (int i = 1; i <= 16; ++i) {
            // Each text keeps its own number, so with only ACIK1 and ACIK3 filled the list holds
            // 1: and 3:. The text goes in with the last arg call, so a percent sign typed in it is
            // not taken as a placeholder.
            const QString a = ek.value(0, QStringLiteral("ACIK%1").arg(i)).toString().trimmed();
            if (!a.isEmpty()) b.aciklamalar << QStringLiteral("%1: %2").arg(i).arg(a);
        }

    // The customer code is matched against STHAR_ACIKLAMA because satirlariYaz stores it there.
    // The first discount is scaled back from its stored form: 0.0001 * 100000 gives 10 percent.
    const db::DataSet s = c.select(
        QStringLiteral("SELECT h.STOK_KODU, s.STOK_ADI, h.STHAR_GCMIK, h.DEPO_KODU, h.STHAR_BF, h.STHAR_NF,"
                       " h.STHAR_SATISK * 100000 AS ISK1, h.STHAR_SATISK2, h.STRA_SATISK3, h.STRA_SATISK4,"
                       " h.STRA_SATISK5, h.STRA_SATISK6"
                       " FROM %1 h LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = h.STOK_KODU"
                       " WHERE h.FISNO = :NO AND h.STHAR_FTIRSIP = :F AND h.STHAR_ACIKLAMA = :CARI AND h.SUBE_KODU = :SUBE"
                       " ORDER BY h.SIRA, h.INCKEYNO")
            .arg(QLatin1String(t.satir)),
        anahtar);
    for (int r = 0; r < s.recordCount(); ++r) {
        auto d = [&](const char* ad) { return s.value(r, QString::fromLatin1(ad)); };
        QStringList iskontolar;
        for (const char* ad : {"ISK1", "STHAR_SATISK2", "STRA_SATISK3", "STRA_SATISK4", "STRA_SATISK5", "STRA_SATISK6"}) {
            const double v = d(ad).toDouble();
            // Discounts that are zero are skipped, so rates of 10, 0 and 5 print as 10+5.
            if (std::abs(v) > 1e-9) iskontolar << miktar(std::round(v * 100) / 100);
        }
        b.satirlar << QStringList{d("STOK_KODU").toString(),
                                  d("STOK_ADI").toString(),
                                  miktar(d("STHAR_GCMIK").toDouble()),
                                  d("DEPO_KODU").toString(),
                                  tutar(d("STHAR_BF").toDouble()),
                                  iskontolar.join(QLatin1Char('+')),
                                  tutar(d("STHAR_NF").toDouble()),
                                  tutar(d("STHAR_NF").toDouble() * d("STHAR_GCMIK").toDouble())};
    }
    return b;
}

}  // namespace

// Only the reading runs inside korumali. The document is complete before anything is shown, so no
// query is pending while a modal preview stays open.
void KernelIc::yazdir(Sirket& sirket, BelgeTipi tip, const QString& belgeNo, const QString& cariKod) {
    SirketIc& s = sirketIc(sirket);
    const BelgeBaskisi b = korumali([&] { return baskiOku(s.baglanti(), tip, s.sube(), belgeNo, cariKod); });
    switch (hedef_) {
    case BaskiHedefi::Onizleme:
        // A gosterici that is set takes the place of the dialog; an empty one falls back to onizle
        // with the main window as parent, or with none when there is no main context.
        if (onizlemeGosterici()) onizlemeGosterici()(b);
        else b.onizle(mainContext() ? mainContext()->anaPencere() : nullptr);
        break;
    case BaskiHedefi::Yazici:
        b.yaziciyaGonder();
        break;
    case BaskiHedefi::Pdf: {
        const QString dosya = QDir(pdfKlasoru_).filePath(
            QStringLiteral("%1_%2_%3.pdf").arg(tip == BelgeTipi::MusteriSiparisi ? "SIPARIS" : "IRSALIYE", dosyaParcasi(belgeNo),
                                                  dosyaParcasi(cariKod)));
        if (!b.pdfYaz(dosya)) throw NetOpenXHatasi(QStringLiteral("PDF yazılamadı: %1").arg(dosya));
        break;
    }
    }
}

}  // namespace netopenx::ic

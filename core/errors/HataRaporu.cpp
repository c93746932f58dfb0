/*
 * Turns the fields of an error into an HTML page and writes such a page to disk. The two steps
 * stand apart, so the error dialog can mail the same lines or save them. The page is a list of
 * strings without line ends of their own; the writer here, or the mail encoder, adds those.
 */
#include "core/errors/HataRaporu.h"

#include <QSaveFile>
#include <QTextStream>

QStringList HataRaporuOlustur(const HataRaporBilgisi& b) {
    auto h = [](const QString& s) { return s.toHtmlEscaped(); };
    const QString navy = QStringLiteral("<TD Style=\"Color: Navy;\"><b>");
    QStringList r;
    // + binds tighter than <<, so a navy cell and its value form one entry: code "C01" and name
    // "Ada" end up as "C01 - Ada" in a single line.
    r << QStringLiteral("<html>")
      << QStringLiteral("<Title>Hata Bildirim Raporu</Title>")
      << QStringLiteral("<Body style=\"font-family: verdana;\">")
      << QStringLiteral("<Center>")
      << QStringLiteral("<H4>TIV Yazılım")
      << QStringLiteral("<br>Hata Bildirim Raporu<br><H4>")
      << QStringLiteral("<HR Style=\"Color: Red;\">")
      << QStringLiteral("<Table Width=\"100%\">")
      << QStringLiteral("<TR>")
      << QStringLiteral("<TD Width='17%'><b>Program Türü")
      << navy + h(b.company) + QLatin1Char(' ') + h(b.programBasligi) + QStringLiteral("<b>")
      << QStringLiteral("<TR>") << QStringLiteral("<TR>")
      << QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>")
      << navy + h(b.cariKodu) + QStringLiteral(" - ") + h(b.cariAdi) + QStringLiteral("<b>")
      << QStringLiteral("<TR>") << QStringLiteral("<TR>")
      << QStringLiteral("<TD Width='17%'><b>Program Versiyonu")
      << navy + h(b.versiyon) + QStringLiteral("<b>")
      << QStringLiteral("<TR>")
      << QStringLiteral("<TD><b>Tarih")
      << QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + h(b.zaman)
      << QStringLiteral("<TR>")
      << QStringLiteral("<TD><b>Başlık<TD>") << h(b.baslik)
      << QStringLiteral("<TR>")
      << QStringLiteral("<TD><b>Sınf Adı<TD>") << h(b.sinif)
      << QStringLiteral("<TR>")
      << QStringLiteral("<TD><b>Hatayı oluşturan<TD>") << h(b.gonderen)
      << QStringLiteral("<TR>")
      << QStringLiteral("<TD><b>Hata açıklaması<TD>") << h(b.aciklama)
      << QStringLiteral("</Table>")
      << QStringLiteral("<BR><HR Style=\"Color: navy;\"> ")
      << QStringLiteral("</Center>")
      << QStringLiteral("</Body>")
      << QStringLiteral("</html>");
    return r;
}

bool HataRaporuKaydet(const QString& dosya, const QStringList& satirlar) {
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves an earlier report as it was.
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    out.setGenerateByteOrderMark(true);
    for (const QString& s : satirlar) out << s << '\n';
    // Without the flush, text still in the stream's buffer would miss both the status check and
    // the commit.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

/*
 * Checks the HTML error report in two stages: HataRaporuOlustur turns the error details into a
 * list of rows, and HataRaporuKaydet writes such a list to a file. The tests start from the same
 * sample record and change just the fields they are about. Rows are compared literally, so a
 * change to the report's wording or markup has to be repeated in the expected list.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/errors/HataRaporu.h"

namespace {

HataRaporBilgisi ornek() {
    HataRaporBilgisi b;
    b.company = QStringLiteral("Dorvelan");
    b.programBasligi = QStringLiteral("Yedek Parça Sipariş");
    b.cariKodu = QStringLiteral("120.01.001");
    b.cariAdi = QStringLiteral("Öztürk Otomotiv");
    b.versiyon = QStringLiteral("2.51.0.2");
    b.zaman = QStringLiteral("20.12.2026 20:14:33");
    b.baslik = QStringLiteral("Dorvelan Sipariş Programı");
    b.sinif = QStringLiteral("DbError");
    b.gonderen = QStringLiteral("QPushButton");
    // The line breaks, quotes, angle bracket and ampersand let this one sample cover the escaping
    // in the description row.
    b.aciklama = QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nStok 'A<B' & bulunamadı");
    return b;
}

TEST(HataRaporuTest, WholeReportLineByLine) {
    const QStringList beklenen{
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>TIV Yazılım"),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>Dorvelan Yedek Parça Sipariş<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>120.01.001 - Öztürk Otomotiv<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>2.51.0.2<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>20.12.2026 20:14:33"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Başlık<TD>"),
        QStringLiteral("Dorvelan Sipariş Programı"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Sınf Adı<TD>"),
        QStringLiteral("DbError"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
        QStringLiteral("QPushButton"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hata açıklaması<TD>"),
        QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nStok 'A&lt;B' &amp; bulunamadı"),
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };
    const QStringList rapor = HataRaporuOlustur(ornek());
    // The loop below indexes the report, so a wrong size has to stop the test here. Row 34 is the
    // description: < and & become entities, while its quotes and line breaks stay as they are.
    ASSERT_EQ(rapor.size(), 39);
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(rapor[i], beklenen[i]) << "line " << i + 1;
}

TEST(HataRaporuTest, NoCustomerLeavesADashInRow15) {
    HataRaporBilgisi b = ornek();
    b.cariKodu.clear();
    b.cariAdi.clear();
    // Index 14 is row 15, which joins code, " - " and name; with both empty, just the separator is
    // left.
    EXPECT_EQ(HataRaporuOlustur(b)[14], QStringLiteral("<TD Style=\"Color: Navy;\"><b> - <b>"));
}

TEST(HataRaporuTest, SavedAsUtf8TextWithMark) {
    QTemporaryDir dir;
    const QString dosya = dir.filePath(QStringLiteral("Hata.html"));
    const QStringList rapor = HataRaporuOlustur(ornek());
    ASSERT_TRUE(HataRaporuKaydet(dosya, rapor));
    QFile f(dosya);
    // Opened without the Text flag, so the line ends are compared as they are stored.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bayt = f.readAll();
    ASSERT_TRUE(bayt.startsWith("\xEF\xBB\xBF"));
    // Each row ends with a line break, the last one included. The description has two breaks of
    // its own, so 39 rows give 41 line ends.
    QString metin = rapor.join(QLatin1Char('\n')) + QLatin1Char('\n');
#ifdef Q_OS_WIN
    // A text file of the platform: CRLF line ends (also inside the description), as its own editors write.
    metin.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
#endif
    // The first three bytes are the UTF-8 mark checked above, so the text starts at offset 3.
    EXPECT_EQ(QString::fromUtf8(bayt.mid(3)), metin);
    // The folder yok was not created, and saving into it must answer false.
    EXPECT_FALSE(HataRaporuKaydet(dir.filePath(QStringLiteral("yok/Hata.html")), rapor));
}

}  // namespace

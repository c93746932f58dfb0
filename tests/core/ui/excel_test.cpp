/*
 * Checks both Excel exports by reading the written files back and comparing single cells.
 * SaveToExcel writes what the grid shows, as .xlsx, and is read by unpacking the XML parts with
 * the unzip program. ExportViewToExcel writes every field of the data set as .xls, and is read by
 * XlsOkuyucu, which shares no code with the writer. Most tests use the same small list, with a
 * hidden column, empty values and rows out of order, so the two exports can be told apart by their
 * results.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "XlsOkuyucu.h"
#include "core/ui/Biff8.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "support/ScriptedDialogs.h"

using namespace ui;

namespace {

[[maybe_unused]] QByteArray unzip(const QString& file, const QString& member) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
    // A program that cannot be started, a timeout and a missing member all give an empty result,
    // which the callers check for.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// The cell element of one reference ("B2") in a sheet's XML.
QString cellXml(const QString& sheet, const QString& ref) {
    // The quote after the reference keeps B2 from matching B20. An element closed with "/>" has no
    // content; otherwise the match ends at the first closing tag. No match gives an empty string.
    const QRegularExpression re(QStringLiteral("<c r=\"%1\"[^>]*?(/>|>.*?</c>)").arg(ref));
    return re.match(sheet).captured(0);
}

struct Liste {
    Grid grid{QStringLiteral("grdEkstreView")};
    Liste() {
        grid.sutunEkle(GridSutun::metin("grdEkstreViewKod", "Cari Kod", "CARI_KOD", 90));
        grid.sutunEkle(GridSutun::metin("grdEkstreViewGizli", "Gizli Not", "NOT", 90));
        grid.sutunEkle(GridSutun::sayi("grdEkstreViewTutar", "Tutar", "TUTAR", ",0.00;-,0.00", 80));
        GridSutun t = GridSutun::metin("grdEkstreViewTarih", "Tarih", "TARIH", 80);
        t.tur = SutunTuru::Tarih;
        grid.sutunEkle(t);
        GridSutun o = GridSutun::metin("grdEkstreViewOnay", "Onay", "ONAY", 40);
        o.tur = SutunTuru::OnayKutusu;
        grid.sutunEkle(o);
        grid.sutunEkle(GridSutun::metin("grdEkstreViewAciklama", "Açıklama", "ACIKLAMA", 120));
        // Hides "Gizli Not", so the visible columns become A to E in the sheet: code, amount,
        // date, tick and description.
        grid.setSutunGorunur(1, false);
        // The rows are out of order by code, and between them hold a negative amount, a date with
        // a time, missing values, characters special to XML, and a tick given as the letter E.
        grid.setVeri(db::DataSet({"CARI_KOD", "NOT", "TUTAR", "TARIH", "ONAY", "ACIKLAMA"},
                                 {{"C2", "gizli-1", 1234.5, "2000-01-01", 1, "Şişli & <Oto>"},
                                  {"C1", "gizli-2", -20.0, "2000-01-02 12:00:00", 0, QVariant()},
                                  {"C3", "gizli-3", QVariant(), QVariant(), "E", "İzmir"}}));
    }
};

}  // namespace

TEST(SaveToExcel, WritesVisibleColumnsAllRowsAsNativeCellsUnderTheXlsxName) {
#ifdef _WIN32
    GTEST_SKIP() << "reads the workbook back with the unzip program, which Windows has not";
#endif
    QTemporaryDir dir;
    Liste l;
    l.grid.model()->sort(0, Qt::AscendingOrder);  // C1, C2, C3
    ScriptedDialogs dialogs;
    // The name asked for ends in .xls; the result must be under .xlsx and leave nothing under the
    // old ending.
    dialogs.fileNames = {dir.filePath("ekstre.xls")};
    const QString written = SaveToExcel(l.grid);
    EXPECT_EQ(written, dir.filePath("ekstre.xlsx"));
    ASSERT_TRUE(QFile::exists(written));
    EXPECT_FALSE(QFile::exists(dir.filePath("ekstre.xls")));

    const QString sheet = QString::fromUtf8(unzip(written, "xl/worksheets/sheet1.xml"));
    const QString strings = QString::fromUtf8(unzip(written, "xl/sharedStrings.xml"));
    const QString styles = QString::fromUtf8(unzip(written, "xl/styles.xml"));
    ASSERT_FALSE(sheet.isEmpty()) << "unzip is needed for this test";
    // The same sheet name as the Excel 97 export.
    EXPECT_TRUE(QString::fromUtf8(unzip(written, "xl/workbook.xml")).contains(QStringLiteral("name=\"Sayfa1\"")));
    // captions of the visible columns only
    for (const char* cap : {"Cari Kod", "Tutar", "Tarih", "Onay", "Açıklama"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(cap))) << cap;
    EXPECT_FALSE(strings.contains("Gizli Not"));
    // The caption above and the values here are checked apart, as either could leak from the
    // hidden column alone.
    EXPECT_FALSE(strings.contains("gizli-"));
    EXPECT_TRUE(strings.contains("Şişli &amp; &lt;Oto&gt;"));
    // rows in the order shown: C1 first; numbers and dates are numeric cells
    EXPECT_TRUE(cellXml(sheet, "B2").contains("<v>-20</v>")) << cellXml(sheet, "B2").toStdString();
    // t="s" would mean a shared string, so the amount would be text that Excel cannot add up.
    EXPECT_FALSE(cellXml(sheet, "B2").contains("t=\"s\""));
    EXPECT_TRUE(cellXml(sheet, "B3").contains("<v>1234.5</v>"));
    // Dates are stored as day numbers: 2000-01-01 is 36526, and noon of the next day is 36527.5.
    // The captions take row 1 and the sorted C1 row 2, so C2 is in row 3.
    EXPECT_TRUE(cellXml(sheet, "C3").contains("<v>36526</v>"));       // 2000-01-01
    EXPECT_TRUE(cellXml(sheet, "C2").contains("<v>36527.5</v>"));     // 2000-01-02 12:00
    EXPECT_TRUE(cellXml(sheet, "D2").contains("t=\"b\""));
    // Row 4 is C3, whose tick is the letter E in the data; the check box column writes it as true.
    EXPECT_TRUE(cellXml(sheet, "D4").contains("<v>1</v>"));
    EXPECT_TRUE(cellXml(sheet, "B4").isEmpty());  // empty amount stays empty
    EXPECT_TRUE(cellXml(sheet, "F2").isEmpty());  // nothing beyond the visible columns
    // The grid's short form ",0.00" is written out as Excel's "#,##0.00", for the negative part as
    // well.
    EXPECT_TRUE(styles.contains("formatCode=\"#,##0.00;-#,##0.00\""));
    EXPECT_TRUE(styles.contains("formatCode=\"dd.mm.yyyy\""));
}

TEST(SaveToExcel, TextLongerThanACellHoldsIsCutNotLost) {
#ifdef _WIN32
    GTEST_SKIP() << "reads the workbook back with the unzip program, which Windows has not";
#endif
    QTemporaryDir dir;
    Grid g(QStringLiteral("grdNotView"));
    g.sutunEkle(GridSutun::metin("grdNotViewKod", "Kod", "KOD"));
    g.sutunEkle(GridSutun::metin("grdNotViewNot", "Not", "NOT"));
    // An Excel cell holds at most 32767 characters, so 7233 of these must go.
    const QString uzun = QString(40000, QChar(u'ğ'));
    g.setVeri(db::DataSet({"KOD", "NOT"}, {{"K1", uzun}, {"K2", "kısa"}}));
    ScriptedDialogs dialogs;
    dialogs.fileNames = {dir.filePath("notlar")};
    const QString written = SaveToExcel(g);
    ASSERT_EQ(written, dir.filePath("notlar.xlsx"));
    const QString strings = QString::fromUtf8(unzip(written, "xl/sharedStrings.xml"));
    ASSERT_FALSE(strings.isEmpty()) << "unzip is needed for this test";
    EXPECT_TRUE(strings.contains(QString(32767, QChar(u'ğ'))));
    // Together with the line above this fixes the cut at exactly 32767: no fewer characters kept,
    // and no more.
    EXPECT_FALSE(strings.contains(QString(32768, QChar(u'ğ'))));
    EXPECT_TRUE(strings.contains("kısa"));
    const QString sheet = QString::fromUtf8(unzip(written, "xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(cellXml(sheet, "B2").contains("t=\"s\"")) << cellXml(sheet, "B2").toStdString();
    // The user is not told about the cut.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(SaveToExcel, MoreRowsThanASheetHoldsAreRefusedNotCut) {
    QTemporaryDir dir;
    QList<QVariantList> rows;
    rows.reserve(1048576);
    // A sheet has 1048576 rows and the captions take one, so this list is one row too long.
    for (int i = 0; i < 1048576; ++i) rows.append(QVariantList{i});
    Grid g(QStringLiteral("grdCokView"));
    g.sutunEkle(GridSutun::metin("grdCokViewN", "N", "N"));
    g.setVeri(db::DataSet({"N"}, std::move(rows)));
    ScriptedDialogs dialogs;
    dialogs.fileNames = {dir.filePath("cok")};
    EXPECT_TRUE(SaveToExcel(g).isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
              "Excel dosyası en fazla 1048575 satır alabilir; listede 1048576 satır var.");
    EXPECT_FALSE(QFile::exists(dir.filePath("cok.xlsx")));
}

TEST(SaveToExcel, CancelWritesNothingAndAnUnwritablePlaceIsReported) {
    QTemporaryDir dir;
    Liste l;
    // No file name is given to the scripted service, which stands for the user cancelling the file
    // window.
    ScriptedDialogs dialogs;
    EXPECT_TRUE(SaveToExcel(l.grid).isEmpty());  // no file chosen
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    // The service receives the filter in its "caption|pattern" form, not yet turned into Qt's.
    EXPECT_EQ(dialogs.fileRequests[0].filter, "Excel  (*.xls)|*.xls");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // The folder does not exist, so the file cannot be created there.
    dialogs.fileNames = {dir.filePath("yok/klasor/liste")};
    EXPECT_TRUE(SaveToExcel(l.grid).isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].kind, 2);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Excel dosyası"));
    // The dot in the folder name "b.c" is not taken for the start of an ending; in the next case
    // only the part after the last dot is replaced.
    EXPECT_EQ(uzantiDegistir("/a/b.c/liste", "xlsx"), "/a/b.c/liste.xlsx");
    EXPECT_EQ(uzantiDegistir("rapor.2026.xls", "xlsx"), "rapor.2026.xlsx");
}

TEST(ExportViewToExcel, EveryFieldAndRowReadsBackFromTheExcel97File) {
    QTemporaryDir dir;
    Liste l;  // the hidden column is a field too, so it is written here
    const QString written = ExportViewToExcel(l.grid, dir.filePath("liste.xlsx"));
    EXPECT_EQ(written, dir.filePath("liste.xls"));
    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const XlsOkuyucu x(f.readAll());
    EXPECT_EQ(x.sheetName, "Sayfa1");
    // Three rows of data and one row of headings; the six columns include the hidden one.
    EXPECT_EQ(x.dimRows, 4);
    EXPECT_EQ(x.dimCols, 6);
    // The headings are the field names, not the captions that SaveToExcel writes.
    EXPECT_EQ(x.at(0, 0).toString(), "CARI_KOD");
    EXPECT_EQ(x.at(0, 1).toString(), "NOT");
    EXPECT_EQ(x.at(1, 0).toString(), "C2");  // the data set's own order
    EXPECT_EQ(x.at(1, 1).toString(), "gizli-1");
    EXPECT_EQ(x.at(1, 2).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(x.at(1, 2).toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(x.at(2, 2).toDouble(), -20.0);
    EXPECT_FALSE(x.cells.contains({3, 2}));  // empty stays empty
    EXPECT_DOUBLE_EQ(x.at(1, 3).toDouble(), 36526.0);
    // The format follows the value: a date without a time gets the short one, and the noon value
    // below also shows its hours.
    EXPECT_EQ(x.formatOf(1, 3), "dd.mm.yyyy");
    EXPECT_DOUBLE_EQ(x.at(2, 3).toDouble(), 36527.5);
    EXPECT_EQ(x.formatOf(2, 3), "dd.mm.yyyy hh:mm:ss");
    // The tick is written as the data has it, so this row gives the number 1 and the last one the
    // text "E"; SaveToExcel turns both into booleans.
    EXPECT_DOUBLE_EQ(x.at(1, 4).toDouble(), 1.0);
    EXPECT_EQ(x.at(3, 4).toString(), "E");
    EXPECT_EQ(x.at(1, 5).toString(), "Şişli & <Oto>");
    EXPECT_EQ(x.at(3, 5).toString(), "İzmir");
}

TEST(ExportViewToExcel, LongAndManyStringsCrossRecordBoundariesIntact) {
    QTemporaryDir dir;
    QList<QVariantList> rows;
    // ğ is not in Latin-1, so the text takes two bytes a character: 9003 characters are 18006
    // bytes, more than two full records of 8224.
    const QString longText = QString(9000, QChar(u'ğ')) + QStringLiteral("son");
    rows.append({longText});
    for (int i = 0; i < 3000; ++i) rows.append({QStringLiteral("Ürün açıklaması %1").arg(i)});
    Grid g(QStringLiteral("grdUzunView"));
    g.sutunEkle(GridSutun::metin("grdUzunViewAd", "Ad", "AD"));
    g.setVeri(db::DataSet({"AD"}, rows));
    QFile f(ExportViewToExcel(g, dir.filePath("uzun")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const XlsOkuyucu x(f.readAll());
    EXPECT_GT(x.continueRecords, 5);
    EXPECT_EQ(x.at(1, 0).toString(), longText);
    EXPECT_EQ(x.at(2, 0).toString(), "Ürün açıklaması 0");
    // Row 0 is the heading and row 1 the long text, so number i stands in row i + 2.
    EXPECT_EQ(x.at(3001, 0).toString(), "Ürün açıklaması 2999");
    // The heading, the long text and the 3000 numbered ones, all different.
    EXPECT_EQ(x.sst.size(), 3002);
}

TEST(ExportViewToExcel, TooManyRowsAreRefusedWithAClearMessage) {
    QTemporaryDir dir;
    QList<QVariantList> rows;
    // The older format ends at 65536 rows and the heading takes one, so again one row too many.
    for (int i = 0; i < 65536; ++i) rows.append(QVariantList{i});
    Grid g(QStringLiteral("grdCokView"));
    // The grid gets no columns at all, because this export takes its fields from the data set.
    g.setVeri(db::DataSet({"N"}, rows));
    try {
        ExportViewToExcel(g, dir.filePath("cok.xls"));
        // Reached only if the export did not throw; without it a missing error would pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const ExcelHatasi& e) {
        EXPECT_EQ(e.message(), "Excel 97 dosyası en fazla 65535 satır alabilir; listede 65536 satır var.");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("cok.xls")));
}

TEST(Biff8, LargeStreamsNeedTheExtraFatIndexAndStillReadBack) {
    // Over 109 FAT sectors (about 7 MB) the compound file needs DIFAT sectors.
    QByteArray stream(8 * 1024 * 1024 + 123, '\0');
    // Adding i / 512 makes neighbouring sectors differ. i * 31 alone repeats every 256 bytes, so
    // all sectors would look the same and two of them swapped would go unseen.
    for (qsizetype i = 0; i < stream.size(); ++i) stream[i] = char((i * 31 + i / 512) & 0xFF);
    const QByteArray file = biff8::bilesikDosya(QStringLiteral("Workbook"), stream);
    // Byte 72 of the header is the number of DIFAT sectors. The stream fills 16385 sectors, and at
    // 128 entries each that takes at least 129 FAT sectors, above the 109 that the header can
    // list.
    EXPECT_GT(XlsOkuyucu::u32(file, 72), 0u);  // DIFAT sectors in use
    EXPECT_EQ(XlsOkuyucu::stream(file, "Workbook"), stream);
    // small streams are padded out of the mini stream
    const QByteArray small = biff8::bilesikDosya(QStringLiteral("Workbook"), QByteArray("abc"));
    const QByteArray back = XlsOkuyucu::stream(small, "Workbook");
    // The padding counts as part of the stream's size, so a caller gets 4096 bytes back for the 3
    // it wrote.
    EXPECT_EQ(back.size(), 4096);
    EXPECT_TRUE(back.startsWith("abc"));
}

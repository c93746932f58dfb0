/*
 * Checks the helpers that add grid columns and footer totals, fill combo boxes, decode pictures
 * and fetch resources by name and type. Grid and combo data comes from in-memory datasets whose
 * cursor position matters, because some fillers start at the first row and others at the current
 * one. The combo test carries one combo box through its steps, so each expected count depends on
 * whether the previous call replaced or appended. The resource test must build a bundle with Qt's
 * rcc and register it before any lookup can succeed.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include "core/ui/Grid.h"
#include "core/ui/GridModel.h"
#include "core/ui/GridYardimci.h"

using namespace ui;

TEST(GridYardimci, ColumnBuildersNameBindAndFormat) {
    Grid g(QStringLiteral("grdPlsSanalPOSView"));
    const int kod = SutunEkle(g, "Cari Kod", "cari_kod", 100);
    const int tutar = ParaSutunEkle(g, "Tutar", "TUTAR", 80);
    // The column's name is the grid's object name followed directly by the field name, so renaming
    // the grid also renames its columns.
    EXPECT_EQ(g.sutun(kod).ad, "grdPlsSanalPOSViewcari_kod");
    EXPECT_EQ(g.sutun(kod).genislik, 100);
    EXPECT_EQ(g.sutunGenisligi(kod), 100);
    EXPECT_EQ(g.sutun(tutar).tur, SutunTuru::Sayi);
    EXPECT_EQ(g.sutun(tutar).bicim, ",0.00;-,0.00");
    EXPECT_EQ(g.model()->headerData(kod, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignCenter));
    g.setVeri(db::DataSet({"cari_kod", "TUTAR"}, {{"C1", 1500.0}, {"C2", -20.5}}));
    EXPECT_EQ(g.hucreMetni(0, tutar), "1.500,00");
    // The return value is the index of the new footer, which altToplamMetni takes; a field without
    // a column gives -1 and adds no usable index.
    EXPECT_EQ(AltToplamEkle(g, "TUTAR", "Toplam", kToplam, "#,###.##"), 0);
    EXPECT_EQ(AltToplamEkle(g, "YOK", "Toplam", kToplam, "#,###.##"), -1);
    // 1500.0 + (-20.5) = 1479.5, and the optional digits of the mask drop the second decimal.
    EXPECT_EQ(g.altToplamMetni(0), "1.479,5");
}

TEST(GridYardimci, CombosFillFromListsAndRows) {
    QComboBox cmb;
    cmb.addItem("eski");
    FillCombo(&cmb, {"", "BOSCH", "VALEO"});
    ASSERT_EQ(cmb.count(), 3);
    EXPECT_EQ(cmb.itemText(1), "BOSCH");
    KomboDoldur(&cmb, {"A"});
    EXPECT_EQ(cmb.count(), 1);

    db::DataSet rows({"KOD", "ACIKLAMA"}, {{"01", "Fren"}, {"02", "Motor"}, {"03", "Şanzıman"}});
    // Parking the cursor on the last row proves that the filler rewinds by itself; without a
    // rewind only "Motor"'s successor would be added.
    rows.last();
    FillImageCombo(&cmb, rows);  // from the first row, replacing
    ASSERT_EQ(cmb.count(), 3);
    EXPECT_EQ(cmb.itemText(0), "Fren");
    EXPECT_EQ(cmb.itemData(2).toString(), "03");
    EXPECT_TRUE(rows.eof());

    db::DataSet more({"KOD", "ACIKLAMA"}, {{"10", "Elektrik"}, {"11", "Kaporta"}, {"12", "Aydınlatma"}});
    // Starting at index 1 skips "Elektrik", so two rows join the three already there and make
    // five.
    more.moveTo(1);
    ResimliKomboEkle(&cmb, more);  // from the current row, appending
    ASSERT_EQ(cmb.count(), 5);
    EXPECT_EQ(cmb.itemText(3), "Kaporta");
    EXPECT_EQ(cmb.itemData(4).toString(), "12");

    // With a single column, its value serves as both the visible text and the item data.
    db::DataSet single({"PLASIYER_KODU"}, {{"P1"}, {"P2"}});
    FillImageCombo(&cmb, single);
    ASSERT_EQ(cmb.count(), 2);
    EXPECT_EQ(cmb.itemText(1), "P2");
    EXPECT_EQ(cmb.itemData(1).toString(), "P2");
}

TEST(GridYardimci, PictureLoadRewindsAndBadBytesGiveAnEmptyPicture) {
    QImage src(5, 3, QImage::Format_RGB32);
    src.fill(Qt::blue);
    QByteArray png;
    QBuffer w(&png);
    w.open(QIODevice::WriteOnly);
    src.save(&w, "PNG");
    w.close();

    QBuffer stream(&png);
    stream.open(QIODevice::ReadOnly);
    stream.seek(png.size());  // already read to its end
    const QImage img = PNGLoadImage(stream);
    EXPECT_EQ(img.size(), QSize(5, 3));
    EXPECT_EQ(img.pixelColor(2, 1), QColor(Qt::blue));
    EXPECT_TRUE(PNGLoadImage(QByteArray("not a picture")).isNull());
    EXPECT_TRUE(PNGLoadImage(QByteArray()).isNull());
    // A device that was never opened must give a null image, just as undecodable or empty bytes
    // do.
    QBuffer closed;
    EXPECT_TRUE(PNGLoadImage(closed).isNull());
}

TEST(GridYardimci, ResourcesAreFoundByNameAndTypeOrRaiseAClearError) {
    // Build a real resource bundle holding resources/deneme.wav and register it.
    QTemporaryDir dir;
    QFile wav(dir.filePath("deneme.wav"));
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    wav.write("RIFF....WAVEfmt ");
    wav.close();
    QFile qrc(dir.filePath("t.qrc"));
    ASSERT_TRUE(qrc.open(QIODevice::WriteOnly));
    qrc.write("<RCC><qresource prefix=\"/resources\"><file>deneme.wav</file></qresource></RCC>");
    qrc.close();
#ifdef _WIN32
    GTEST_SKIP() << "makes a resource file with Qt's rcc, which the cross build has for Linux only";
#endif
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(rcc, {"-binary", "t.qrc", "-o", "t.rcc"});
    ASSERT_TRUE(p.waitForFinished(30000)) << rcc.toStdString();
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(QResource::registerResource(dir.filePath("t.rcc")));

    // The name carries the extension after an underscore: "deneme_wav" finds deneme.wav under the
    // /resources prefix.
    EXPECT_EQ(GetResourceAsPointer("deneme_wav", "wave"), QByteArray("RIFF....WAVEfmt "));
    try {
        GetResourceAsPointer("olmayan_jpg", "JPG");
        FAIL() << "no error for a missing resource";
    } catch (const KaynakHatasi& e) {
        EXPECT_EQ(e.message(), "Kaynak bulunamadı: olmayan_jpg (JPG)");
    }
    // A name with a path in it, or an empty one, raises the same error type as a missing resource.
    EXPECT_THROW(GetResourceAsPointer("../deneme_wav", "wave"), KaynakHatasi);
    EXPECT_THROW(GetResourceAsPointer("", "wave"), KaynakHatasi);
    QResource::unregisterResource(dir.filePath("t.rcc"));
}

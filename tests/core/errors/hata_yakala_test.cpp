/*
 * Exercises the handling of caught errors from classification to log and dialog. A message
 * containing one of the known connection texts leads to a reconnect; other errors get a log line
 * and the frmHata dialog. The fixture replaces the surrounding program with counting hooks and a
 * scripted dialog, so tests can compare what was called, shown and written. Some tests pass the
 * context straight to HataYakala, while others install it with hataBaglamiKur and go through the
 * guarding functions. Those must uninstall it before they end, because the installed function
 * refers to the fixture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <stdexcept>

#include "core/db/DbError.h"
#include "core/errors/HataKontrol.h"
#include "core/errors/HataYakala.h"
#include "core/ui/Isleyici.h"
#include "support/ScriptedDialogs.h"

namespace {

// A type private to this file, used to check how a class the handler has no special knowledge of
// is named.
struct OzelHata : std::logic_error {
    using std::logic_error::logic_error;
};

QStringList satirlar(const QString& dosya) {
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    // Skipping empty parts drops the piece after the final line break, so the list size equals the
    // number of log entries. A file that can't be opened also gives an empty list, which is why
    // tests compare the size before indexing.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class HataYakalaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        baglam.logDosyasi = dir.filePath(QStringLiteral("siparis.log"));
        baglam.anaPencereBasligi = QStringLiteral("Dorvelan Sipariş");
        baglam.programVersiyonu = QStringLiteral("2.51.0.2");
        baglam.preloaderKapat = [this] { ++preloaderKapandi; };
        // Returning true stands for a successful reconnect; the counter shows how often it was
        // tried.
        baglam.baglantiKontrol = [this] {
            ++yenidenBaglandi;
            return true;
        };
        baglam.oturumuKapat = [this] { ++oturumKapandi; };
        // Answers the error dialog in place of a user and copies its fields while it still exists.
        // findChild gives null for an unknown name and the result is used at once, so the three
        // object names must match those in the dialog.
        dialogs.handlers[QStringLiteral("frmHata")] = [this](QDialog* dlg) {
            gosterilen.append(dlg->findChild<QPlainTextEdit*>(QStringLiteral("memHATA"))->toPlainText());
            sinif.append(dlg->findChild<QLineEdit*>(QStringLiteral("edtSINIF"))->text());
            gonderen.append(dlg->findChild<QLineEdit*>(QStringLiteral("edtGONDEREN"))->text());
            return int(QDialog::Accepted);
        };
    }

    QTemporaryDir dir;
    HataBaglami baglam;
    ScriptedDialogs dialogs;
    int preloaderKapandi = 0, yenidenBaglandi = 0, oturumKapandi = 0;
    // Filled together, one entry per dialog answered by the handler above, so equal indexes belong
    // to the same error.
    QStringList gosterilen, sinif, gonderen;
};

TEST(HataKontrolTest, RecognisesEachConnectionTextInsideALongerMessage) {
    for (const QString& metin : baglantiHataMetinleri()) {
        EXPECT_TRUE(HataKontrol(QStringLiteral("Sorgu çalışmadı: ") + metin + QStringLiteral(" (42)")))
            << metin.toStdString();
    }
    // Pins the size of the list; an empty list would let the loop above pass without checking
    // anything.
    EXPECT_EQ(baglantiHataMetinleri().size(), 6);
}

TEST(HataKontrolTest, IsCaseSensitiveAndNeedsTheWholeText) {
    // Near misses: changed case, cut-off texts and an empty message. "Socket Error # 1005" is one
    // digit short of 10053 and 10054, which the next test expects to be recognised.
    const QStringList yabanci{
        QStringLiteral("socket error # 10053"),
        QStringLiteral("Socket Error # 1005"),
        QStringLiteral("CANNOT PERFORM THIS OPERATION ON A CLOSED DATASET"),
        QStringLiteral("[DBNETLIB][Connect"),
        QStringLiteral("Bağlantı başarısız"),
        QStringLiteral("Parametre nesnesi hatalı tanımlanmış"),  // without the full stop
        QStringLiteral(""),
    };
    for (const QString& m : yabanci) EXPECT_FALSE(HataKontrol(m)) << m.toStdString();
}

TEST_F(HataYakalaTest, ConnectionErrorsOnlyReconnect) {
    const QStringList mesajlar{QStringLiteral("Socket Error # 10053"),
                               QStringLiteral("Socket Error # 10054 okuma sırasında"),
                               QStringLiteral("[DBNETLIB][ConnectionWrite (send()).]")};
    for (const QString& m : mesajlar) HataYakala(nullptr, db::ConnectionError(m), baglam);
    // A plain runtime_error with a connection text counts as well: the message decides, not the
    // exception type. Together with the three above, this makes four reconnects.
    HataYakala(nullptr, std::runtime_error("Bağlantı başarısız oldu"), baglam);

    EXPECT_EQ(yenidenBaglandi, 4);
    EXPECT_EQ(preloaderKapandi, 4);
    EXPECT_FALSE(QFile::exists(baglam.logDosyasi));
    EXPECT_TRUE(dialogs.shownDialogs.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HataYakalaTest, TwoErrorsAppendTwoLinesToOneLogCreatedOnTheFirst) {
    QWidget form;
    form.setObjectName(QStringLiteral("frmListeMain"));
    form.show();
    // The log line takes the form name from the active window, so the form has to be shown and
    // active before the first error.
    QApplication::setActiveWindow(&form);
    ASSERT_EQ(QApplication::activeWindow(), &form);
    QPushButton btn;

    ASSERT_FALSE(QFile::exists(baglam.logDosyasi));
    HataYakala(&btn, std::runtime_error("Stok bulunamadı: ŞĞİ"), baglam);
    ASSERT_TRUE(QFile::exists(baglam.logDosyasi));
    EXPECT_EQ(satirlar(baglam.logDosyasi).size(), 1);
    HataYakala(&btn, db::DbError(QStringLiteral("ikinci\nsatır")), baglam);

    const QStringList log = satirlar(baglam.logDosyasi);
    ASSERT_EQ(log.size(), 2);
    const QString bugun = QLocale(QLocale::Turkish).toString(QDate::currentDate(), QLocale::ShortFormat);
    // Group 1 is the date, group 2 an optional word after the time, group 3 the class and group 4
    // the message. The two colons after the form name enclose a field that stays empty. The
    // message group takes the rest of the line, so it may contain colons itself.
    const QRegularExpression bicim(QStringLiteral(
        "^(\\d{1,2}\\.\\d{2}\\.\\d{4}) \\d{2}:\\d{2}:\\d{2}( \\S+)? : frmListeMain :  : ([^ ]+) : (.*)$"));
    const auto m1 = bicim.match(log[0]);
    const auto m2 = bicim.match(log[1]);
    ASSERT_TRUE(m1.hasMatch()) << log[0].toStdString();
    ASSERT_TRUE(m2.hasMatch()) << log[1].toStdString();
    EXPECT_EQ(m1.captured(1), bugun);
    EXPECT_EQ(m1.captured(3), QStringLiteral("std::runtime_error"));
    EXPECT_EQ(m1.captured(4), QStringLiteral("Stok bulunamadı: ŞĞİ"));
    EXPECT_EQ(m2.captured(3), QStringLiteral("DbError"));
    EXPECT_EQ(m2.captured(4), QStringLiteral("ikinci satır"));  // one line per error

    ASSERT_EQ(dialogs.shownDialogs, (QStringList{QStringLiteral("frmHata"), QStringLiteral("frmHata")}));
    EXPECT_EQ(gonderen, (QStringList{QStringLiteral("QPushButton"), QStringLiteral("QPushButton")}));
    // The dialog keeps the line break that the log line replaced with a space.
    EXPECT_EQ(gosterilen[1], QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nikinci\nsatır"));
    EXPECT_EQ(yenidenBaglandi, 0);
}

TEST_F(HataYakalaTest, NoActiveFormLeavesTheNameEmpty) {
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    HataYakala(nullptr, OzelHata("x"), baglam);
    const QStringList log = satirlar(baglam.logDosyasi);
    ASSERT_EQ(log.size(), 1);
    // With no active window the form field is empty too, so two empty fields stand between the
    // time and the class name.
    EXPECT_TRUE(log[0].contains(QStringLiteral(" :  :  : (anonymous namespace)::OzelHata : x"))) << log[0].toStdString();
    // A null sender still adds an entry, an empty string.
    EXPECT_EQ(gonderen, QStringList{QString()});
}

TEST_F(HataYakalaTest, UnwritableLogStillShowsTheDialog) {
    // A regular file used as a folder makes opening the log fail whatever rights the test runs
    // with. The dialog must still appear.
    QFile dosya(dir.filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    baglam.logDosyasi = dir.filePath(QStringLiteral("dosya/siparis.log"));  // a file as folder

    HataYakala(nullptr, std::runtime_error("yazılamayan kayıt"), baglam);
    EXPECT_EQ(dialogs.shownDialogs, QStringList{QStringLiteral("frmHata")});
    ASSERT_EQ(gosterilen.size(), 1);
    EXPECT_TRUE(gosterilen[0].endsWith(QStringLiteral("yazılamayan kayıt")));
}

TEST_F(HataYakalaTest, CikisMayTakeTheMainWindowAndTheDialogWithIt) {
    auto* ana = new QWidget;
    baglam.anaPencere = ana;
    // The dialog is a child of ana, so this delete destroys the dialog as well while its button's
    // click is still being handled.
    baglam.oturumuKapat = [&] {
        ++oturumKapandi;
        delete ana;  // a main window that frees itself on close
    };
    dialogs.handlers[QStringLiteral("frmHata")] = [ana](QDialog* dlg) {
        EXPECT_EQ(dlg->parentWidget(), ana);
        // The click runs oturumuKapat, after which dlg no longer exists; nothing may use it
        // between here and the return.
        dlg->findChild<QPushButton*>(QStringLiteral("btnExit"))->click();
        return int(QDialog::Rejected);
    };
    HataYakala(nullptr, std::runtime_error("çık"), baglam);
    EXPECT_EQ(oturumKapandi, 1);
    // The context's pointer clears itself when the window is deleted, so code running after the
    // dialog can tell that the window is gone.
    EXPECT_TRUE(baglam.anaPencere.isNull());
}

TEST(HataZamanDamgasiTest, ShortDateAndTimeOfDayWithoutAZone) {
    // The day has no leading zero but the month does. Fractions of a second are cut, not rounded:
    // 23:59:59.900 stays 23:59:59. Midnight is written out in full.
    const struct {
        QDateTime an;
        const char* beklenen;
    } durumlar[] = {
        {QDateTime(QDate(2026, 1, 5), QTime(9, 5, 7)), "5.01.2026 09:05:07"},
        {QDateTime(QDate(2026, 12, 20), QTime(23, 59, 59, 900)), "20.12.2026 23:59:59"},
        {QDateTime(QDate(2026, 3, 1), QTime(0, 0)), "1.03.2026 00:00:00"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(hataZamanDamgasi(d.an), QString::fromUtf8(d.beklenen));
    // the log line begins with it and keeps its five fields apart
    const QDateTime an(QDate(2026, 1, 5), QTime(9, 5, 7));
    // The message comes last, so its own " : " needs no escaping; a reader of the log splits at
    // the first four separators and keeps the rest whole.
    EXPECT_EQ(hataLogSatiri(an, QStringLiteral("frmListeMain"), QStringLiteral("DbError"), QStringLiteral("a : b")),
              QStringLiteral("5.01.2026 09:05:07 : frmListeMain :  : DbError : a : b"));
}

TEST(HataSinifAdiTest, NamesByDynamicType) {
    const db::DbError dbHata(QStringLiteral("a"));
    const db::ConnectionError baglantiHata(QStringLiteral("b"));
    const std::out_of_range aralik("c");
    const OzelHata ozel("d");
    // Through base references the static type is the same for all four, so the name has to come
    // from the object's dynamic type. The db namespace is dropped from the result, while std and
    // the anonymous namespace stay.
    const std::exception& e1 = dbHata;
    const std::exception& e2 = baglantiHata;
    const std::exception& e3 = aralik;
    const std::exception& e4 = ozel;
    EXPECT_EQ(hataSinifAdi(e1), QStringLiteral("DbError"));
    EXPECT_EQ(hataSinifAdi(e2), QStringLiteral("ConnectionError"));
    EXPECT_EQ(hataSinifAdi(e3), QStringLiteral("std::out_of_range"));
    EXPECT_EQ(hataSinifAdi(e4), QStringLiteral("(anonymous namespace)::OzelHata"));
    EXPECT_EQ(hataMesaji(e2), QStringLiteral("b"));
}

// An object whose event handler fails, as a screen's handler may.
class PatlayanNesne : public QObject {
public:
    // User throws a standard exception and User + 1 an int, which has no what() text; other events
    // go to the base class.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("olay işlenemedi");
        if (e->type() == QEvent::User + 1) throw 42;
        return QObject::event(e);
    }
};

TEST_F(HataYakalaTest, EscapingExceptionsReachTheHandlerWithTheReceiverAsSender) {
    // The lambda returns a copy of the fixture's context as it stands when it is called.
    hataBaglamiKur([this] { return baglam; });
    PatlayanNesne nesne;
    QEvent olay(QEvent::User);
    QEvent bilinmeyen(QEvent::Type(QEvent::User + 1));
    // An exception inside the guarded call turns into the result false instead of reaching the
    // caller.
    EXPECT_FALSE(hataYakalayarak(&nesne, [&] { return QCoreApplication::sendEvent(&nesne, &olay); }));
    EXPECT_FALSE(hataYakalayarak(&nesne, [&] { return QCoreApplication::sendEvent(&nesne, &bilinmeyen); }));
    QEvent sakin(QEvent::Type(QEvent::User + 2));
    // This event throws nothing, so it must add no dialog and no log line to the two counted
    // below.
    hataYakalayarak(&nesne, [&] { return QCoreApplication::sendEvent(&nesne, &sakin); });
    hataBaglamiKur(nullptr);

    EXPECT_EQ(sinif, (QStringList{QStringLiteral("std::runtime_error"), QStringLiteral("int")}));
    // PatlayanNesne has no Q_OBJECT macro, so its meta-object reports the class name QObject.
    EXPECT_EQ(gonderen, (QStringList{QStringLiteral("QObject"), QStringLiteral("QObject")}));
    EXPECT_TRUE(gosterilen[0].endsWith(QStringLiteral("olay işlenemedi")));
    EXPECT_EQ(satirlar(baglam.logDosyasi).size(), 2);
}

TEST_F(HataYakalaTest, FailingHooksDoNotEscapeTheHandler) {
    baglam.preloaderKapat = [] { throw std::runtime_error("preloader"); };
    baglam.baglantiKontrol = []() -> bool { throw std::runtime_error("yeniden bağlanılamadı"); };
    hataBaglamiKur([this] { return baglam; });
    EXPECT_NO_THROW(hataYakalayarak(nullptr, []() -> bool { throw std::runtime_error("ilk"); }));
    // A connection text leads to the reconnect hook, which throws too. That second failure must
    // neither escape nor open a dialog, so the one dialog counted below belongs to "ilk".
    EXPECT_NO_THROW(hataYakalayarak(nullptr, []() -> bool { throw std::runtime_error("Socket Error # 10054"); }));
    hataBaglamiKur(nullptr);
    // The wait window's failure does not cost the first error its dialog.
    EXPECT_EQ(dialogs.shownDialogs, QStringList{QStringLiteral("frmHata")});
}

TEST_F(HataYakalaTest, GuardedHandlersReconnectAfterAConnectionErrorAndReportTheRest) {
    hataBaglamiKur([this] { return baglam; });
    hataYakalamayiKur();
    QObject alici;
    alici.setObjectName(QStringLiteral("tabSepet"));
    // The type is DbError rather than ConnectionError, yet the text leads to a reconnect. The
    // second call has an ordinary text and opens the dialog.
    guvenliCalistir(&alici, [] { throw db::DbError(QStringLiteral("[DBNETLIB][ConnectionWrite (send()).]")); });
    guvenliCalistir(&alici, [] { throw std::runtime_error("sepet okunamadı"); });
    hataBaglamiKur(nullptr);
    EXPECT_EQ(yenidenBaglandi, 1);
    EXPECT_EQ(dialogs.shownDialogs, QStringList{QStringLiteral("frmHata")});
    // The sender is reported by its class, not by its object name tabSepet.
    EXPECT_EQ(gonderen, QStringList{QStringLiteral("QObject")});
    EXPECT_TRUE(gosterilen.value(0).endsWith(QStringLiteral("sepet okunamadı")));
}

TEST_F(HataYakalaTest, HandlersShowingTheirErrorAsAMessageStillReconnect) {
    hataBaglamiKur([this] { return baglam; });
    // The connection text causes a reconnect and shows nothing. The next call shows its text in a
    // message with the prefix "Hata : " instead of opening frmHata.
    hataMesajiGoster(db::DbError(QStringLiteral("Socket Error # 10054")));
    hataMesajiGoster(db::DbError(QStringLiteral("Sepet okunamadı")));
    hataBaglamiKur(nullptr);
    EXPECT_EQ(yenidenBaglandi, 1);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Hata : Sepet okunamadı")});
    EXPECT_TRUE(dialogs.shownDialogs.isEmpty());
}

TEST(VarsayilanLogDosyasiTest, ProgramNameWithLogInTheGivenFolder) {
    // completeBaseName removes just the last suffix, so a program file a.b.exe would log to
    // a.b.log.
    const QString ad = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(varsayilanLogDosyasi(QStringLiteral("/kurulum")), QStringLiteral("/kurulum/") + ad + QStringLiteral(".log"));
    // Without an argument the log goes to the folder of the program file.
    EXPECT_EQ(QFileInfo(varsayilanLogDosyasi()).absolutePath(), QCoreApplication::applicationDirPath());
}

}  // namespace

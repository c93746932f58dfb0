// The small tools: the folding, the dictionary window and the search that
// reads it, requests, the key help, the calculator, the remote-support
// program's place and the chat address.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

#include "catalogue/arama/AramaIslem.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/db/DbError.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Grid.h"
#include "messages/yardimci/HesapMakinesi.h"
#include "core/tarayici/SistemTarayici.h"
#include "messages/yardimci/TfrmRobot.h"
#include "messages/yardimci/YardimciKayit.h"
#include "messages/yardimci/YardimciIslem.h"
#include "messages/yardimci/YardimciPencereler.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"

namespace {

// Typing into a box as the keyboard would (QTest types ASCII only).
void yaz(QLineEdit* e, const QString& t) {
    // insert() writes at the cursor and replaces only a selection, so a box that already holds
    // text has to be cleared by the caller first.
    e->insert(t);
    // The text is read after the insert, so the signal carries the whole content of the box and
    // not only the new part.
    emit e->textEdited(e->text());
}

// Turkish capitals become their plain Latin ones, and ı becomes a capital I. Other small letters
// pass unchanged, so a text has to be in capitals before the call to be folded completely.
TEST(Yardimci, HarfleriSadelestir) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"İĞŞıÇÖÜ", "IGSICOU"},
        {"ÇÖĞÜŞ", "COGUS"},          // the five capitals typed as a keyword
        {"AMORTİSÖR", "AMORTISOR"},
        {"çöğüşi", "çöğüşi"},        // small letters other than ı stay
        {"A-1 ı/x", "A-1 I/x"},
        {"", ""},
    };
    for (const auto& [girdi, beklenen] : durumlar)
        EXPECT_EQ(yardimci::HarfleriSadelestir(QString::fromUtf8(girdi)), QString::fromUtf8(beklenen)) << girdi;
}

// The number is a 9 followed by the digits of the phone field: "0532 123 45 67" gives
// 905321234567, while a number without its leading 0 gives 9532 and so on. Path, query and
// fragment of the base address are dropped. No digits, or a base that is not http or https, gives
// an empty address.
TEST(Yardimci, SohbetAdresi) {
    const std::tuple<const char*, const char*, const char*> durumlar[] = {
        {"https://api.whatsapp.com", "0532 123 45 67", "https://api.whatsapp.com/send?phone=905321234567"},
        {"http://wa.example/x?y=1#z", " 532\t1234567 ", "http://wa.example/send?phone=95321234567"},
        {"https://wa.example", "+90 (532) 12&phone=1", "https://wa.example/send?phone=990532121"},  // digits only
        {"https://wa.example", "yok", ""},
        {"javascript:alert(1)", "532", ""},
        {"file:///etc/passwd", "532", ""},
        {"wa.example", "532", ""},
        {"", "532", ""},
    };
    for (const auto& [taban, cep, beklenen] : durumlar)
        EXPECT_EQ(yardimci::sohbetAdresi(QLatin1String(taban), QString::fromUtf8(cep)).toString(), QLatin1String(beklenen))
            << taban << " " << cep;
    const QUrl uzun = yardimci::sohbetAdresi(QStringLiteral("https://wa.example"), QString(400, QLatin1Char('5')));
    EXPECT_EQ(uzun.toString().size(), 299);
}

// The program's own folder is tried first, then the entries of the path in their order, and only
// absolute folders count. An empty result means it was not found.
TEST(Yardimci, UzakDestekYalnizProgramKlasoruVeSistemYolu) {
    QTemporaryDir program, yol1, yol2, goreli;
    // Puts an empty file with the program's name into the folder. That is enough to be found, so
    // the search goes by the name and not by the content.
    auto koy = [](const QTemporaryDir& d) {
        QFile f(QDir(d.path()).filePath(QLatin1String(yardimci::kUzakDestekProgrami)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    const QString ad = QLatin1String(yardimci::kUzakDestekProgrami);
    koy(yol2);
    koy(goreli);
    const QString oncekiKlasor = QDir::currentPath();
    // Makes "." a folder that does hold the file, so the expectations below would fail if a
    // relative entry were followed.
    QDir::setCurrent(goreli.path());
    // A relative entry of the path (".", "bin") never counts, even where the file lies.
    EXPECT_EQ(yardimci::uzakDestekYolu(program.path(), {QStringLiteral("."), yol1.path(), yol2.path()}),
              QDir(yol2.path()).filePath(ad));
    // The program's folder is still empty here, and an empty path entry must not stand for the
    // current folder either.
    EXPECT_EQ(yardimci::uzakDestekYolu(program.path(), {QStringLiteral("."), QString()}), QString());
    // The rule for relative folders holds for the first argument as well.
    EXPECT_EQ(yardimci::uzakDestekYolu(QStringLiteral("."), {}), QString());
    koy(program);  // the program's own folder comes first
    EXPECT_EQ(yardimci::uzakDestekYolu(program.path(), {yol2.path()}), QDir(program.path()).filePath(ad));
    // The current folder belongs to the whole process. It is put back before the temporary folder
    // is removed, so later tests do not run in a missing one.
    QDir::setCurrent(oncekiKlasor);
}

// Each row is a series of keys and the display after the last one. 10-4*2 is worked as 6*2, so 12;
// "5+=" uses the displayed 5 as the second operand; "2*3==" goes from 6 to 6*3. "200*5%" shows 10
// without "=". CE drops only the number being typed, so 3+4CE5 is 3+5. The sum 0,1+0,2 must show
// no binary rounding rest.
TEST(Yardimci, HesapMakinesi) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"12+7=", "19"},     {"10-4*2=", "12"},  // left to right, as a pocket calculator
        {"5+=", "10"},       {"2*3==", "18"},    // "=" repeats the last operation
        {"0,1+0,2=", "0,3"}, {"1/0=", "Hata"},   {"1/0=C", "0"},
        {"98←", "9"},        {"7±", "-7"},       {"200*5%", "10"},
        {"3+4CE5=", "8"},
    };
    for (const auto& [tuslar, beklenen] : durumlar) {
        HesapMakinesi h;
        const QString t = QString::fromUtf8(tuslar);
        for (qsizetype i = 0; i < t.size(); ++i) {
            // CE is one key written with two letters, so it is looked for first and its E is
            // skipped. A C standing alone, as in "1/0=C", goes on as the key C.
            if (t.mid(i, 2) == QLatin1String("CE")) {
                h.tus(QStringLiteral("CE"));
                ++i;
            } else {
                h.tus(t.mid(i, 1));
            }
        }
        EXPECT_EQ(h.ekran(), QString::fromUtf8(beklenen)) << tuslar;
    }
}

// The flag decides whether the second text exists at all: without it memPlasiyer is null and the
// window is 235 wide, with it 541. Code using memPlasiyer has to check for null.
TEST(Yardimci, TusBilgisiGenislikleriVeMetinleri) {
    TfrmTusBilgi musteri(false), plasiyer(true);
    EXPECT_EQ(musteri.windowTitle(), QStringLiteral("Tuş Bilgisi"));
    EXPECT_EQ(musteri.width(), 235);
    EXPECT_EQ(plasiyer.width(), 541);
    EXPECT_EQ(musteri.memPlasiyer, nullptr);
    ASSERT_NE(plasiyer.memPlasiyer, nullptr);
    const QStringList m = musteri.memMusteri->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(m.size(), 17);  // nine keys, a blank line between two
    EXPECT_EQ(m.first(), QStringLiteral("Enter\tBul"));
    EXPECT_EQ(m.at(1), QString());
    EXPECT_EQ(m.at(12), QStringLiteral("Ctrl + H\tHesap Makinası"));
    EXPECT_EQ(m.last(), QStringLiteral("F11\tBanner Ekranı"));
    const QString p = plasiyer.memPlasiyer->toPlainText();
    EXPECT_TRUE(p.startsWith(QStringLiteral("Ctrl + M\tPlasiyer Açık Sepet Rehberi\n\n")));
    // A long description goes on in a second line that starts with a tab, which keeps it under the
    // column of descriptions.
    EXPECT_TRUE(p.contains(QStringLiteral("Ctrl + N\tTüm Plasiyer Açık Sepet \n\tRehberi")));
    EXPECT_TRUE(p.endsWith(QStringLiteral("Ctrl + X\tMüşteri Bilgileri")));
    EXPECT_EQ(TfrmCalculator().windowTitle(), QStringLiteral("Hesap Makinası"));
    EXPECT_EQ(TfrmAbout().windowTitle(), QStringLiteral("TIV Yazılım"));
}

// The customer C1 logged in; products whose names the dictionary corrects.
class YardimciVeri : public ::testing::Test {
protected:
    // The global properties and user point at members of this fixture, and dbSirket is opened on
    // its database, so the windows under test work on the data inserted here.
    YardimciVeri() : db(QString(), QString(), QStringLiteral("C1.t2.v" SIPARIS_VERSION)) {
        PropertiesKur(&props);
        ProgramUserKur(&user);
        DataListeModul().dbSirket.open(db.info());
        user.CariKodu = QStringLiteral("C1");
        user.Plasiyermi = QStringLiteral("H");
        db.connection().execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM) VALUES ('C1','DENEME'),('C2','BAŞKA')"));
        db.connection().execute(QStringLiteral(
            "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, SATIS_FIAT1, AKTIF) VALUES "
            "('B100','ÖN BALATA TAKIMI','0986','BOSCH',100,1),('F200','YAĞ FİLTRESİ','W712','MANN',50,1)"));
    }
    // Runs before the members are destroyed: dbSirket is closed while the database still exists,
    // and the global pointers are cleared before props and user are gone.
    ~YardimciVeri() override {
        DataListeModul().dbSirket.close();
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
    }
    // Runs the real product search as customer C1 and returns the stock codes found. This shows
    // whether a dictionary entry takes effect, not just whether it was stored.
    QStringList bul(const QString& metin) {
        arama::AramaKriterleri k;
        k.metin = metin;
        k.cariKod = QStringLiteral("C1");
        const db::DataSet d = arama::urunListesi(DataListeModul().dbSirket, k);
        QStringList kodlar;
        for (int r = 0; r < d.recordCount(); ++r) kodlar << d.value(r, QStringLiteral("stok_kodu")).toString();
        return kodlar;
    }
    int say(const QString& sql) { return db.connection().scalar(sql).toInt(); }

    ScriptedDialogs dlg;
    TempDatabase db;
    TProperties props;
    TProgramUser user;
};

// Follows one entry through its life: refused while incomplete, saved, loaded again and changed,
// then deleted. The handlers are called directly in the order a user would trigger them, and the
// search is asked in between.
TEST_F(YardimciVeri, SozlukKaydiYanlisYazilanKelimeyleUrunuBuldurur) {
    EXPECT_TRUE(bul(QStringLiteral("pabuç")).isEmpty());
    auto* f = new TfrmRobot(DataListeModul().dbSirket);  // frees itself when closed
    f->FormShow();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Robot Kelime Kayıtları"));
    yaz(f->edtDogru, QStringLiteral("balata"));
    EXPECT_EQ(f->edtDogru->text(), QStringLiteral("BALATA"));
    // Leaving the box is what looks the word up. Nothing is stored yet, so this stays a new entry.
    f->edtDogruExit();
    f->btnKAYDETClick();  // no misspelt forms yet: not saved, nothing said
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_robot")), 0);
    EXPECT_TRUE(dlg.messages.isEmpty());
    yaz(f->edtYanlis, QStringLiteral("pabuç baltta"));
    f->btnKAYDETClick();
    // Both words are stored in folded capitals, and the misspelt forms share one field, separated
    // by a blank.
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT d_kelime || '|' || y_kelime FROM tb_robot")).toString(),
              QStringLiteral("BALATA|PABUC BALTTA"));
    EXPECT_EQ(f->edtDogru->text(), QString());
    EXPECT_EQ(f->grdRobot->kayitSayisi(), 1);
    // The search replaces the misspelt word by the right one.
    EXPECT_EQ(bul(QStringLiteral("pabuç")), QStringList{QStringLiteral("B100")});
    // Only the misspelt word is exchanged: "ön" stays, and the search becomes one for "ön balata".
    EXPECT_EQ(bul(QStringLiteral("ön baltta")), QStringList{QStringLiteral("B100")});

    // Typing an existing word loads its entry: a change rewrites it, no second entry.
    yaz(f->edtDogru, QStringLiteral("Balata"));
    f->edtDogruExit();
    EXPECT_EQ(f->edtYanlis->text(), QStringLiteral("PABUC BALTTA"));
    // Needed because yaz() adds to what is there, and the lookup has just filled the box with the
    // old forms.
    f->edtYanlis->clear();
    yaz(f->edtYanlis, QStringLiteral("BALATE"));
    f->btnKAYDETClick();
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_robot")), 1);
    // The new list replaces the old one, so "pabuç" no longer leads to the product.
    EXPECT_TRUE(bul(QStringLiteral("pabuç")).isEmpty());
    EXPECT_EQ(bul(QStringLiteral("balate")), QStringList{QStringLiteral("B100")});
    // An entry without its correct word is not saved either.
    f->btnEkleClick();
    yaz(f->edtYanlis, QStringLiteral("FLTRE"));
    f->btnKAYDETClick();
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_robot")), 1);
    // Deleting asks first.
    f->grdRobotDblClick(0);
    EXPECT_EQ(f->edtDogru->text(), QStringLiteral("BALATA"));
    // Only one answer is prepared, a no. The second click finds it used up, and the deletion then
    // goes through.
    dlg.answers = {false};
    f->btnSILClick();
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_robot")), 1);
    f->btnSILClick();
    EXPECT_EQ(dlg.questions.value(1), QStringLiteral("Kayıt Silinecek eminmisiniz"));
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_robot")), 0);
    f->close();
}

// A refused request leaves the dialog unaccepted and the table empty, while a sent one accepts the
// dialog and adds one row.
TEST_F(YardimciVeri, IstekOneri) {
    TfrmIstekSikayet f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("İstek Öneri Bildirimi"));
    f.memNote->setFocus();
    QTest::keyClick(f.memNote, Qt::Key_Return);
    QTest::keyClick(f.memNote, Qt::Key_Enter);
    EXPECT_EQ(f.memNote->toPlainText(), QString());  // Enter is ignored
    f.btnGonderClick();
    EXPECT_EQ(dlg.texts(), QStringList{QStringLiteral("Mesaj Boş geçilemez")});
    EXPECT_EQ(dlg.messages.first().kind, 1);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM TB_ISTEKSIKAYET")), 0);
    EXPECT_NE(f.result(), QDialog::Accepted);
    // Only a text with no characters at all is refused. Three blanks pass and are stored
    // untrimmed.
    QTest::keyClicks(f.memNote, QStringLiteral("   "));  // blanks are a text
    f.btnGonderClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT CARI_KOD || '|' || KAYITID || '|' || MESSAGE FROM TB_ISTEKSIKAYET"))
                  .toString(),
              QStringLiteral("C1|C1|   "));
    // Another customer's name cannot be written with.
    EXPECT_THROW(yardimci::istekGonder(DataListeModul().dbSirket, QStringLiteral("C2"), QStringLiteral("C1"), QStringLiteral("x")),
                 db::DbError);
    // The refused call must leave no row behind, so the one request from before is still the only
    // one.
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM TB_ISTEKSIKAYET")), 1);
}

// Two workstations saving the same new words at once ("Kaydet" with no entry
// loaded): one entry a word, holding one of the two lists; nothing refused.
// Two writers of requests lose none.
TEST_F(YardimciVeri, IkiYaziciAyniKelimedeTekKayitBirakir) {
    // Both threads add to it, hence atomic. They only count failures, and the checks are made
    // after both have been joined.
    std::atomic<int> hata{0};
    const auto kaydet = [&](const char* giris, const char* ad, const char* yanlis) {
        // Each writer opens its own connection under its own login, as two workstations would, and
        // none is shared between the threads.
        auto b = db.openAnother(QLatin1String(giris), QLatin1String(ad));
        for (int i = 0; i < 40; ++i) {
            try {
                // The 0 stands for no loaded entry, so both writers try to add the same forty
                // words. An entry refused with false counts as a failure, just like a thrown
                // error.
                if (!yardimci::robotKaydet(*b, 0, QStringLiteral("KELİME%1").arg(i), QLatin1String(yanlis))) ++hata;
                yardimci::istekGonder(*b, QStringLiteral("C1"), QStringLiteral("C1"), QStringLiteral("istek %1").arg(i));
            } catch (const db::DbError&) {
                ++hata;
            }
        }
    };
    std::thread a([&] { kaydet("C1.t2.v1", "dbA", "YANLIS1"); }), b([&] { kaydet("C1.t3.v1", "dbB", "YANLIS2"); });
    a.join();
    b.join();
    EXPECT_EQ(hata.load(), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_robot")), 40);
    // The words were given with İ and are stored folded, so they are looked up as KELIME.
    EXPECT_EQ(say(QStringLiteral("SELECT count(DISTINCT d_kelime) FROM tb_robot WHERE d_kelime LIKE 'KELIME%'")), 40);
    // The exact comparison shows that one writer's list stands alone in each entry and that the
    // two were not joined together.
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_robot WHERE y_kelime IN ('YANLIS1', 'YANLIS2')")), 40);
    // Requests have no such rule of one for each word: forty from each writer make 80.
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM TB_ISTEKSIKAYET WHERE CARI_KOD = 'C1'")), 80);
}

// The customer's representative P1 supplies the number: 0532 410 10 20 becomes 905324101020 behind
// the leading 9. Of the three base addresses only the first is usable, and the other two clicks do
// nothing, without a message.
TEST_F(YardimciVeri, SohbetBaglantisiTemsilcininNumarasiylaAcilir) {
    db.connection().execute(QStringLiteral("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL) VALUES ('P1','AHMET','0532 410 10 20')"));
    user.CariPlasiyerKodu = QStringLiteral("P1");
    QStringList acilan;
    const tarayici::AdresAcici onceki = tarayici::adresAcici();
    tarayici::adresAcici() = [&](const QUrl& u) {
        acilan << u.toString();
        return true;
    };
    for (const char* taban : {"https://wa.example", "javascript:alert(1)", ""}) {
        props.mesajlasmaAdresi = QLatin1String(taban);
        cxImage2Click();
    }
    // The recorder refers to the local list, so the previous opener is put back before the list
    // goes out of scope.
    tarayici::adresAcici() = onceki;
    EXPECT_EQ(acilan, QStringList{QStringLiteral("https://wa.example/send?phone=905324101020")});
    EXPECT_TRUE(dlg.messages.isEmpty());  // nothing is reported
}

}  // namespace

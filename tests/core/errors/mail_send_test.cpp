/*
 * Exercises TMailSend end to end against an SMTP server run inside the test, then checks the
 * character encoding helpers directly. The mail tests point the sender at the server's port, call
 * SendMesaj and read back what the server recorded: the commands, the credentials, the envelope
 * and the raw data. OkunanPosta then takes that data apart into headers and body. The refusal
 * tests look at how far the conversation got as well as at the false result, since many different
 * failures answer false.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "PostaCozumu.h"
#include "SmtpTestSunucusu.h"
#include "core/errors/MailSend.h"
#include "core/errors/MimeKodlama.h"

namespace {

// The lines are chosen for what can damage them on the way. A leading dot collides with SMTP's
// end-of-data mark, an equals sign is the escape character of quoted-printable, and the line of
// 200 letters has to be broken softly. That line also ends in a space, which quoted-printable has
// to encode at a line end.
const QStringList govdeSatirlari{
    QStringLiteral("<html>"),
    QStringLiteral("<TD><b>Hata Alan Müşteri<b>"),
    QStringLiteral(".bir nokta ile başlayan satır"),
    QStringLiteral("ĞÜŞİÖÇ ğüşıöç = eşittir"),
    QString(200, QLatin1Char('x')) + QStringLiteral(" uzun satır sonu "),
    QStringLiteral("</html>"),
};

// The last line gets its CRLF too, so the expected body ends with a line break.
QByteArray beklenenGovde() {
    QByteArray b;
    for (const QString& s : govdeSatirlari) b += iso88599Kodla(s) + "\r\n";
    return b;
}

TEST(TMailSendTest, SendsTheHtmlMailInIso88599) {
    SmtpTestSunucusu sunucu;
    TMailSend posta(QStringLiteral("127.0.0.1"), QStringLiteral("Dorvelan - YedekParçaSipariş"),
                    QStringLiteral("gizli şifre"), QStringLiteral("hata@dorvelan.test"));
    // The default has to be read before setPort replaces it with the test server's port.
    EXPECT_EQ(posta.port(), 587);
    posta.setPort(sunucu.port());
    // The second recipient carries spaces on both sides; the envelope and the To header below
    // expect it trimmed.
    ASSERT_TRUE(posta.SendMesaj({QStringLiteral("destek@tiv.test"), QStringLiteral(" ikinci@tiv.test ")},
                                QStringLiteral("Hata Kaydı"), govdeSatirlari))
        << posta.sonHata().toStdString();
    const auto& k = sunucu.kayit();

    EXPECT_EQ(k.kullanici, QByteArray("hata@dorvelan.test"));
    EXPECT_EQ(k.sifre, QStringLiteral("gizli şifre").toUtf8());
    EXPECT_EQ(k.mailFrom, QByteArray("<hata@dorvelan.test>"));
    EXPECT_EQ(k.rcpt, (QList<QByteArray>{"<destek@tiv.test>", "<ikinci@tiv.test>"}));
    EXPECT_TRUE(k.quit);

    const OkunanPosta m(k.data);
    // 0xFD is the dotless ı in ISO-8859-9, so the comparison fails if the subject was encoded as
    // UTF-8.
    EXPECT_EQ(m.baslik("Subject"), "=?iso-8859-9?B?" + QByteArray("Hata Kayd\xFD").toBase64() + "?=");
    // The literal is broken after \xE7 because a hex escape takes in every hex digit that follows,
    // and the next letter, a, is one.
    EXPECT_EQ(m.baslik("From"), "=?iso-8859-9?B?" +
                                    QByteArray("Dorvelan - YedekPar\xE7" "aSipari\xFE").toBase64() +
                                    "?= <hata@dorvelan.test>");
    EXPECT_EQ(m.baslik("To"), QByteArray("<destek@tiv.test>, <ikinci@tiv.test>"));
    EXPECT_EQ(m.baslik("MIME-Version"), QByteArray("1.0"));
    EXPECT_EQ(m.baslik("Content-Type"), QByteArray("text/html; charset=\"iso-8859-9\""));
    EXPECT_EQ(m.baslik("Content-Transfer-Encoding"), QByteArray("quoted-printable"));
    const QDateTime tarih = QDateTime::fromString(QString::fromLatin1(m.baslik("Date")), Qt::RFC2822Date);
    ASSERT_TRUE(tarih.isValid()) << m.baslik("Date").toStdString();
    EXPECT_LE(qAbs(tarih.secsTo(QDateTime::currentDateTime())), 60);

    // Splitting at LF leaves a CR on the line, so 77 allows the 76 characters of a
    // quoted-printable line plus that CR.
    for (const QByteArray& l : m.govde.split('\n')) EXPECT_LE(l.size(), 77) << l.toStdString();
    // Comparing the decoded bytes shows that soft breaks, escapes and the leading dot leave no
    // trace in the text.
    EXPECT_EQ(OkunanPosta::qpCoz(m.govde), beklenenGovde());
}

TEST(TMailSendTest, RefusedAuthenticationAnswersFalseAndSendsNothing) {
    SmtpTestSunucusu sunucu(SmtpTestSunucusu::Kip::AuthRed);
    TMailSend posta(QStringLiteral("127.0.0.1"), QStringLiteral("a"), QStringLiteral("yanlış"),
                    QStringLiteral("hata@dorvelan.test"));
    posta.setPort(sunucu.port());
    EXPECT_FALSE(posta.SendMesaj({QStringLiteral("destek@tiv.test")}, QStringLiteral("Hata Kaydı"),
                                 govdeSatirlari));
    const auto& k = sunucu.kayit();
    // The password did arrive, so the refusal came from the server's answer to the login and not
    // from an earlier failure.
    EXPECT_EQ(k.sifre, QStringLiteral("yanlış").toUtf8());
    // An empty sender means the conversation stopped before MAIL FROM.
    EXPECT_TRUE(k.mailFrom.isEmpty());
    EXPECT_TRUE(k.data.isEmpty());
}

TEST(TMailSendTest, WithTlsRequiredAServerWithoutStartTlsNeverSeesThePassword) {
    SmtpTestSunucusu sunucu;
    TMailSend posta(QStringLiteral("127.0.0.1"), QStringLiteral("a"), QStringLiteral("gizli"),
                    QStringLiteral("hata@dorvelan.test"));
    posta.setPort(sunucu.port());
    // The first test logs in to this same address without TLS, so it is this switch alone that
    // must hold the password back.
    posta.setTlsZorunlu(true);
    EXPECT_FALSE(posta.SendMesaj({QStringLiteral("destek@tiv.test")}, QStringLiteral("Hata Kaydı"),
                                 govdeSatirlari));
    const auto& k = sunucu.kayit();
    ASSERT_FALSE(k.komutlar.isEmpty());  // it did talk to the server
    for (const QByteArray& c : k.komutlar) {
        EXPECT_FALSE(c.toUpper().startsWith("AUTH")) << c.toStdString();
        EXPECT_FALSE(c.contains("gizli"));
        // A login can send the password as a base64 line of its own, without the word AUTH.
        // fromBase64 skips characters outside its alphabet, so ordinary commands can be passed
        // through it as well.
        EXPECT_FALSE(QByteArray::fromBase64(c).contains("gizli"));
    }
}

// "posta.localhost" reaches 127.0.0.1 (curl resolves every *.localhost name to the
// loopback itself), yet it is a name, not the loopback: TLS is required of it.
TEST(TMailSendTest, ANamedServerWithoutStartTlsNeverSeesThePassword) {
    SmtpTestSunucusu sunucu;
    TMailSend posta(QStringLiteral("posta.localhost"), QStringLiteral("a"), QStringLiteral("gizli"),
                    QStringLiteral("hata@dorvelan.test"));
    // setTlsZorunlu is not called here; the demand for TLS has to follow from the host name.
    posta.setPort(sunucu.port());
    EXPECT_FALSE(posta.SendMesaj({QStringLiteral("destek@tiv.test")}, QStringLiteral("Hata Kaydı"),
                                 govdeSatirlari));
    const auto& k = sunucu.kayit();
    ASSERT_FALSE(k.komutlar.isEmpty());
    // EHLO shows that the connection was made and the sender gave up only after greeting the
    // server.
    EXPECT_TRUE(k.komutlar[0].startsWith("EHLO"));
    for (const QByteArray& c : k.komutlar) EXPECT_FALSE(c.toUpper().startsWith("AUTH")) << c.toStdString();
    EXPECT_TRUE(k.sifre.isEmpty());
}

TEST(TMailSendTest, NoServerAnswersFalse) {
    quint16 bosPort;
    {
        // Port 0 lets the system pick a free port. The listener closes at the end of this block,
        // which leaves a port number with no server of this test behind it.
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost, 0));
        bosPort = s.serverPort();
    }
    TMailSend posta(QStringLiteral("127.0.0.1"), QStringLiteral("a"), QStringLiteral("p"),
                    QStringLiteral("hata@dorvelan.test"));
    posta.setPort(bosPort);
    EXPECT_FALSE(posta.SendMesaj({QStringLiteral("destek@tiv.test")}, QStringLiteral("s"), {}));
}

TEST(TMailSendTest, BadAddressesAndHostsAreRefusedBeforeConnecting) {
    struct Durum {
        QString host, account;
        QStringList alicilar;
    };
    const QString iyi = QStringLiteral("destek@tiv.test");
    // Each row has one fault: no recipient, a blank one, one with a line break that would start
    // another SMTP command, one with an inner space, a line break in the account, a missing
    // account, a missing host, and hosts carrying a path or a user part.
    const QList<Durum> durumlar{
        {QStringLiteral("127.0.0.1"), QStringLiteral("hata@d.test"), {}},
        {QStringLiteral("127.0.0.1"), QStringLiteral("hata@d.test"), {QStringLiteral("  ")}},
        {QStringLiteral("127.0.0.1"), QStringLiteral("hata@d.test"),
         {QStringLiteral("a@b.test>\r\nRCPT TO:<kotu@x.test")}},
        {QStringLiteral("127.0.0.1"), QStringLiteral("hata@d.test"), {QStringLiteral("a b@c.test")}},
        {QStringLiteral("127.0.0.1"), QStringLiteral("hata@d.test\r\nBcc: x@y"), {iyi}},
        {QStringLiteral("127.0.0.1"), QString(), {iyi}},
        {QString(), QStringLiteral("hata@d.test"), {iyi}},
        {QStringLiteral("127.0.0.1/ilginc"), QStringLiteral("hata@d.test"), {iyi}},
        {QStringLiteral("user@127.0.0.1"), QStringLiteral("hata@d.test"), {iyi}},
    };
    for (const Durum& d : durumlar) {
        TMailSend posta(d.host, QStringLiteral("a"), QStringLiteral("p"), d.account);
        posta.setPort(1);  // nothing listens there; a refusal must come first anyway
        EXPECT_FALSE(posta.SendMesaj(d.alicilar, QStringLiteral("s"), {})) << d.host.toStdString();
        // A failed connection to port 1 would answer false too; the wording of the error is what
        // tells a refusal from it.
        EXPECT_TRUE(posta.sonHata().startsWith(QStringLiteral("geçersiz"))) << posta.sonHata().toStdString();
    }
}

TEST(SmtpYerelSunucuTest, OnlyLoopbackMayGoWithoutTls) {
    for (const char* h : {"127.0.0.1", "127.5.6.7", "::1", "localhost", "LOCALHOST"})
        EXPECT_TRUE(smtpYerelSunucu(QString::fromLatin1(h))) << h;
    // Private network addresses, an IPv4-mapped one and names that merely begin like the loopback
    // do not count as local.
    for (const char* h : {"mail.example.com", "10.0.0.5", "192.168.1.1", "::ffff:10.0.0.1",
                          "localhost.example.com", "127.0.0.1.example.com", ""})
        EXPECT_FALSE(smtpYerelSunucu(QString::fromLatin1(h))) << h;
}

TEST(MimeKodlamaTest, TurkishLettersTakeTheirIso88599Places) {
    EXPECT_EQ(iso88599Kodla(QStringLiteral("ĞğİıŞşÇçÖöÜü")),
              QByteArray("\xD0\xF0\xDD\xFD\xDE\xFE\xC7\xE7\xD6\xF6\xDC\xFC"));
    // Latin-1 letters whose places ISO-8859-9 took, and anything beyond, become '?'.
    EXPECT_EQ(iso88599Kodla(QStringLiteral("ÐðÝýÞþ€a")), QByteArray("??????\x3F" "a"));
    EXPECT_EQ(iso88599Coz(iso88599Kodla(QStringLiteral("Müşteri Ağı"))), QStringLiteral("Müşteri Ağı"));
}

TEST(MimeKodlamaTest, LongHeaderTextIsSplitIntoShortEncodedWords) {
    // An encoded word may have 75 characters, and 17 go to its frame. The 58 left hold 56 base64
    // characters, or 42 bytes, so these 100 bytes need at least three words.
    const QString uzun = QString(100, QChar(u'ş'));
    const QByteArray k = kodluSozcuk(uzun);
    QByteArray toplam;
    for (const QByteArray& parca : k.split('\n')) {
        // Trimming removes the CR and the space that begins a folded header line.
        const QByteArray sozcuk = parca.trimmed();
        EXPECT_LE(sozcuk.size(), 75);
        ASSERT_TRUE(sozcuk.startsWith("=?iso-8859-9?B?") && sozcuk.endsWith("?="));
        // The prefix has 15 characters and the closing mark 2, hence the offset 15 and the length
        // less 17.
        toplam += QByteArray::fromBase64(sozcuk.mid(15, sozcuk.size() - 17));
    }
    EXPECT_EQ(toplam, QByteArray(100, '\xFE'));
}

}  // namespace

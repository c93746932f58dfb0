/*
 * Turns amounts into Turkish words and prepares texts for searching, display and comparison. The
 * amount is first written as a decimal number and then read digit by digit, in groups of three,
 * against the word tables. The two letter substitutions share one pair of strings and one
 * replacing loop, run in opposite directions.
 */
#include "core/util/Metin.h"

#include <array>
#include <cmath>

namespace {

const std::array<QString, 10> kBirler = {
    QString(), QStringLiteral("BİR"), QStringLiteral("İKİ"), QStringLiteral("ÜÇ"),
    QStringLiteral("DÖRT"), QStringLiteral("BEŞ"), QStringLiteral("ALTI"),
    QStringLiteral("YEDİ"), QStringLiteral("SEKİZ"), QStringLiteral("DOKUZ")};
const std::array<QString, 10> kOnlar = {
    QString(), QStringLiteral("ON"), QStringLiteral("YİRMİ"), QStringLiteral("OTUZ"),
    QStringLiteral("KIRK"), QStringLiteral("ELLİ"), QStringLiteral("ALTMIŞ"),
    QStringLiteral("YETMİŞ"), QStringLiteral("SEKSEN"), QStringLiteral("DOKSAN")};
// Six groups of three digits, highest first; the last has no scale word.
const std::array<QString, 6> kBasamak = {
    QStringLiteral("KATRİLYON"), QStringLiteral("TRİLYON"), QStringLiteral("MİLYAR"),
    QStringLiteral("MİLYON"), QStringLiteral("BİN"), QString()};
const QString kYuz = QStringLiteral("YÜZ");

// The two strings pair up by position and must stay equally long. They share no character, so
// replacing one letter after another never changes the same place twice.
const QString kTurkce = QStringLiteral("ŞşİıĞğ");
const QString kYerine = QStringLiteral("þÞÝýÐð");

QString harfleriDegistir(const QString& text, const QString& from, const QString& to) {
    QString out = text;
    for (qsizetype i = 0; i < from.size(); ++i) out.replace(from[i], to[i]);
    return out;
}

// Infinity and NaN arrive as the letters of "inf" and "nan", which count as zeros here.
int rakam(QChar c) { return c.digitValue() < 0 ? 0 : c.digitValue(); }

}  // namespace

QString YaziyaCevir(int mode, double amount) {
    // The shortest general form with fifteen significant digits, as the
    // program's number-to-text conversion writes it; '.' is the separator here.
    amount = std::fabs(amount);
    QString text = QString::number(amount, 'g', 15);
    // The general form switches to an exponent from 1e15 upwards and below 0.0001; the digit
    // reading needs plain notation.
    if (text.contains(QLatin1Char('e'))) text = QString::number(amount, 'f', 2);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".00");
    const qsizetype sep = text.indexOf(QLatin1Char('.'));
    QString tam = text.left(sep);
    QString kesir = text.mid(sep + 1, 2);
    // The groups cover eighteen digits, so higher ones are cut off. Padding on the left then makes
    // group g start at position g * 3.
    if (tam.size() > 18) tam = tam.right(18);
    tam = tam.rightJustified(18, QLatin1Char('0'));
    // A single decimal stands for tens of kuruş, so it is padded on the right: 1234.5 gives "50"
    // and, in mode 0, "BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR ".
    kesir = kesir.leftJustified(2, QLatin1Char('0'));

    QString lira;
    for (int g = 0; g < 6; ++g) {
        const int yuzler = rakam(tam[g * 3]);
        const int onlar = rakam(tam[g * 3 + 1]);
        const int birler = rakam(tam[g * 3 + 2]);
        QString grup;
        if (yuzler == 1)
            grup += kYuz;
        else if (yuzler > 1)
            grup += kBirler[yuzler] + kYuz;
        grup += kOnlar[onlar];
        grup += kBirler[birler];
        // A group of three zeros gets no scale word, so 1000000 reads BİRMİLYON without a BİN.
        if (!grup.isEmpty()) grup += kBasamak[g];
        // Turkish says "bin" for one thousand, not "bir bin". Only the group 001 is affected;
        // 21000 stays YİRMİBİRBİN.
        if (g == 4 && grup == QStringLiteral("BİRBİN")) grup = QStringLiteral("BİN");
        lira += grup;
    }
    const QString kurus = kOnlar[rakam(kesir[0])] + kBirler[rakam(kesir[1])];

    switch (mode) {
    case 0: return lira + QStringLiteral(".TL / ") + kurus + QStringLiteral(".KR ");
    case 1: return lira + QStringLiteral(".TL ");
    case 2: return kurus + QStringLiteral(".KR ");
    default: return QString();
    }
}

QString TurkceKarakterCevir(const QString& text) { return harfleriDegistir(text, kTurkce, kYerine); }

QString AramaMetni(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            out += c;
        else if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f')
            out += QLatin1Char(' ');
    }
    return out;
}

QString AramaKriteriUzunMesaji() {
    return QStringLiteral("Arama kriteri çok uzun. En fazla %1 karakter yazabilirsiniz.").arg(kEnUzunAramaKriteri);
}

QString TurkceKarakterGeriCevir(const QString& text) {
    // A text that already held one of the substitute letters before the first conversion does not
    // come back unchanged: its own Þ turns into ş.
    return harfleriDegistir(text, kYerine, kTurkce);
}

void KarakterDegistir(QString& text, QChar character, QChar replacement) {
    text.replace(character, replacement);
}

QString ReelCode(const QString& productCode) {
    // The search is case-sensitive: "1234_K2" gives "1234", "1234_k2" stays whole, and a code that
    // begins with "_K" gives an empty text.
    const qsizetype at = productCode.indexOf(QStringLiteral("_K"));
    return at < 0 ? productCode : productCode.left(at);
}

// An invalid QTime answers -1 for both parts, so the result is -61; callers have to check validity
// themselves.
double TimeToMinute(const QTime& time) { return time.hour() * 60.0 + time.minute(); }

QString TurkceBuyukHarf(const QString& text) {
    QString t = text;
    // This must come before toUpper(), which would turn i into a dotless I. The letter ı needs no
    // such step, as its Unicode upper case is I.
    t.replace(QChar(u'i'), QChar(u'\u0130'));
    return t.toUpper();
}

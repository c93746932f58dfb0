/*
 * Runs the stored procedures behind the analysis lists. A list with a date, month or day filter
 * first passes it through a check that answers an empty text or a message; denetle turns a message
 * into a FiltreHatasi, so a refused filter never reaches the database. The call then goes through
 * calistir, which binds the values and hands the rows back. The checks are callable on their own
 * and give a page the same message without the exception.
 */
#include "finance/analiz/AnalizIslem.h"

#include <QHash>

#include "core/db/Connection.h"
#include "core/db/Query.h"

namespace analiz {

namespace {

// Binds by name: each pair must carry the name used in cagri without its colon, "CARIKOD" for
// ":CARIKOD".
db::DataSet calistir(db::Connection& c, const QString& cagri, const QList<QPair<QString, QVariant>>& parametreler) {
    db::Query q(c, cagri);
    for (const auto& [ad, deger] : parametreler) q.setParam(ad, deger);
    q.open();
    return q.takeDataSet();
}

// Links the two styles of reporting: text from the checks, an exception from the lists.
void denetle(const QString& hata) {
    if (!hata.isEmpty()) throw FiltreHatasi(hata);
}

// Dates travel as ISO text, for example "2024-03-05", which does not depend on the language of the
// machine. The lists call this after the check, so the date is valid by then.
QVariant gun(const QDate& d) { return d.toString(Qt::ISODate); }

}  // namespace

// Validity comes first, since comparing an invalid date says nothing useful. The same day at both
// ends is accepted.
QString tarihAraligiHatasi(const QDate& ilk, const QDate& son) {
    if (!ilk.isValid() || !son.isValid()) return QStringLiteral("Lütfen geçerli bir tarih giriniz.");
    if (ilk > son) return QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz.");
    return {};
}

QString bugunGirenHatasi(const QDate& ilk, const QDate& son) {
    // The general check goes first, so the day count below works on two valid dates in order.
    if (QString h = tarihAraligiHatasi(ilk, son); !h.isEmpty()) return h;
    // Counts the difference, not the days touched: from the 1st to the 11th is 10 and passes, to
    // the 12th is 11 and is refused.
    if (ilk.daysTo(son) > kBugunGirenEnFazlaGun) return QStringLiteral("En Fazla 10 Gün aralık sorgulayabilirsiniz...");
    return {};
}

// No year is involved, so a range cannot run over the year end: 11 to 2 is refused, while 3 to 3
// is a single month.
QString ayAraligiHatasi(int ilkAy, int sonAy) {
    if (ilkAy < 1 || ilkAy > 12 || sonAy < 1 || sonAy > 12) return QStringLiteral("Ay 1 ile 12 arasında olmalıdır.");
    if (sonAy < ilkAy) return QStringLiteral("Bitiş ayı başlangıç ayından önce olamaz.");
    return {};
}

QString gunSayisiHatasi(int gun) {
    if (gun <= 0) return QStringLiteral("Gün sayısı sıfırdan büyük olmalıdır.");
    return {};
}

// Trimming only serves the test for blank; a code that is not blank is passed on as it was given,
// spaces included.
QVariant plasiyerFiltresi(const QString& kod) { return kod.trimmed().isEmpty() ? QVariant() : QVariant(kod); }

db::DataSet bugunGiren(db::Connection& c, const QString& cari, const QDate& ilk, const QDate& son) {
    denetle(bugunGirenHatasi(ilk, son));
    return calistir(c, QStringLiteral("EXEC ap_BUGUNGIREN :CARIKOD,:ILK,:SON"),
                    {{"CARIKOD", cari}, {"ILK", gun(ilk)}, {"SON", gun(son)}});
}

// The customer is the only filter, so there is nothing to check first.
db::DataSet cokSatan(db::Connection& c, const QString& cari) {
    return calistir(c, QStringLiteral("EXEC ap_CokSatan :CARIKOD"), {{"CARIKOD", cari}});
}

db::DataSet cariMarkaAnaliz(db::Connection& c, const QString& cari, int ilkAy, int sonAy) {
    denetle(ayAraligiHatasi(ilkAy, sonAy));
    return calistir(c, QStringLiteral("EXEC ap_CariMarkaAnaliz :CARIKOD,:STARTMONTH,:ENDMONTH"),
                    {{"CARIKOD", cari}, {"STARTMONTH", ilkAy}, {"ENDMONTH", sonAy}});
}

// Takes the same filters and the same check as cariMarkaAnaliz, so a range accepted for one is
// accepted for the other.
db::DataSet cariMarkaAnalizDetay(db::Connection& c, const QString& cari, int ilkAy, int sonAy) {
    denetle(ayAraligiHatasi(ilkAy, sonAy));
    return calistir(c, QStringLiteral("EXEC ap_CariMarkaAnalizDetay :CARIKOD,:STARTMONTH,:ENDMONTH"),
                    {{"CARIKOD", cari}, {"STARTMONTH", ilkAy}, {"ENDMONTH", sonAy}});
}

// plasiyer is a QVariant and not a QString so that the null from plasiyerFiltresi can pass through
// unchanged.
db::DataSet siparisAnaliz(db::Connection& c, const QVariant& plasiyer, const QDate& ilk, const QDate& son) {
    denetle(tarihAraligiHatasi(ilk, son));
    return calistir(c, QStringLiteral("EXEC ap_SiparisAnaliz :PLASIYERKODU,:BASLANGIC,:BITIS"),
                    {{"PLASIYERKODU", plasiyer}, {"BASLANGIC", gun(ilk)}, {"BITIS", gun(son)}});
}

db::DataSet siparisAnalizDetay(db::Connection& c, const QVariant& plasiyer, const QDate& ilk, const QDate& son) {
    denetle(tarihAraligiHatasi(ilk, son));
    return calistir(c, QStringLiteral("EXEC ap_SiparisAnalizDetay :PLASIYERKODU,:BASLANGIC,:BITIS"),
                    {{"PLASIYERKODU", plasiyer}, {"BASLANGIC", gun(ilk)}, {"BITIS", gun(son)}});
}

// Zero or a negative day count throws before the query is made.
db::DataSet hareketsizStok(db::Connection& c, const QString& cari, int g) {
    denetle(gunSayisiHatasi(g));
    return calistir(c, QStringLiteral("EXEC ap_HareketsizStok :CARIKOD,:DAY"), {{"CARIKOD", cari}, {"DAY", g}});
}

db::DataSet fiyatiDegisen(db::Connection& c, const QString& cari, int g) {
    denetle(gunSayisiHatasi(g));
    return calistir(c, QStringLiteral("EXEC ap_FiyatiDegisen :CARIKOD,:DAY"), {{"CARIKOD", cari}, {"DAY", g}});
}

db::DataSet plasiyerPrim(db::Connection& c, const QVariant& plasiyer, const QDate& ilk, const QDate& son) {
    denetle(tarihAraligiHatasi(ilk, son));
    return calistir(c, QStringLiteral("EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS"),
                    {{"PLASIYERKODU", plasiyer}, {"BASLAMA", gun(ilk)}, {"BITIS", gun(son)}});
}

db::DataSet plsMarkaAnaliz(db::Connection& c, const QVariant& plasiyer, int ilkAy, int sonAy) {
    denetle(ayAraligiHatasi(ilkAy, sonAy));
    return calistir(c, QStringLiteral("EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH"),
                    {{"PLASIYERKODU", plasiyer}, {"STARTMONTH", ilkAy}, {"ENDMONTH", sonAy}});
}

// BAS and BIT are month numbers from 1 to 12 here, unlike the dates sent by the other lists for
// representatives.
db::DataSet plsOdemeAnalizi(db::Connection& c, const QVariant& plasiyer, int ilkAy, int sonAy) {
    denetle(ayAraligiHatasi(ilkAy, sonAy));
    return calistir(c, QStringLiteral("EXEC ap_PlsOdemeAnalizi :PLASIYERKODU,:BAS,:BIT"),
                    {{"PLASIYERKODU", plasiyer}, {"BAS", ilkAy}, {"BIT", sonAy}});
}

db::DataSet aramaSorgulama(db::Connection& c, const QVariant& plasiyer, const QDate& ilk, const QDate& son) {
    denetle(tarihAraligiHatasi(ilk, son));
    // Sent without EXEC, as the engines take a bare procedure call too.
    return calistir(c, QStringLiteral("ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"),
                    {{"PLAKODU", plasiyer}, {"BASTARIH", gun(ilk)}, {"BITTARIH", gun(son)}});
}

// This list and the next two take no filter, so they bind nothing and cannot throw FiltreHatasi.
db::DataSet sevkeHazir(db::Connection& c) { return calistir(c, QStringLiteral("EXEC ap_SevkeHazirStok"), {}); }
db::DataSet sevkEdilemeyen(db::Connection& c) { return calistir(c, QStringLiteral("EXEC ap_SevkEdilemeyenStok"), {}); }
db::DataSet kritikStok(db::Connection& c) { return calistir(c, QStringLiteral("EXEC ap_KritikStok"), {}); }

QString islemBasligi(const QString& islem) {
    static const QHash<QString, QString> basliklar = {
        {QStringLiteral("IADEYUZDE"), QStringLiteral("İADE")},
        {QStringLiteral("CEKODEMEYUZDE"), QStringLiteral("ÇEK TAHSİLATI")},
        {QStringLiteral("SENETODEMEYUZDE"), QStringLiteral("SENET TAHSİLATI")},
        {QStringLiteral("NAKITODEMEYUZDE"), QStringLiteral("NAKİT TAHSİLAT")},
        {QStringLiteral("HAVALEODEMEYUZDE"), QStringLiteral("HAVALE TAHSİLATI")},
        {QStringLiteral("KKARTIODEMEYUZDE"), QStringLiteral("K.KARTI TAHSİLATI")},
    };
    // The lookup is by exact spelling, so "iadeyuzde" in small letters comes back unchanged
    // instead of as "İADE".
    return basliklar.value(islem, islem);
}

// Position 0 is January, so the month number is the index plus 1; ListeSayfasi::ay builds its item
// values on this.
const QStringList& aylar() {
    static const QStringList a = {QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                                  QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                                  QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                                  QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    return a;
}

}  // namespace analiz

/*
 * Wraps one temporary database so that a test can fill it in a few lines and then query it. The
 * insert helpers build an INSERT with bound values in ekle or satir and run it through sql; liste
 * and ac run a query and hand back its rows as a DataSet, which kodlar and satirNo then search.
 * They share the single connection held by t_, while oturum opens a further one. liste asks as
 * customer C1 unless told otherwise, so a test normally inserts that customer and its price
 * condition first.
 */
#pragma once
// A fresh application database for the catalogue and basket procedures, with
// helpers that insert small hand-made rows, so that every expected value of
// the tests can be computed by hand.
#include "core/db/Connection.h"
#include "core/db/DataSet.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqliteEngine.h"
#include "core/db/StoredProc.h"
#include "support/TempDatabase.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QVariantMap>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

// Readable test failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class KatalogVeri {
public:
    using Degerler = std::vector<std::pair<const char*, QVariant>>;


    db::Connection& c() { return t_.connection(); }
    // Another connection on the database, opened as the program of a login ("C1.t1.v1").
    std::unique_ptr<db::Connection> oturum(const QString& program) { return t_.openAnother(program); }

    void sql(const QString& text, const QVariantMap& p = {}) { c().execute(text, p); }
    QVariant deger(const QString& text, const QVariantMap& p = {}) { return c().scalar(text, p); }

    // INSERT INTO table (columns...) VALUES (...) from name/value pairs.
    void ekle(const QString& table, Degerler values) {
        QStringList cols, params;
        QVariantMap p;
        int i = 0;
        for (const auto& [name, value] : values) {
            // Parameters are named by position, not by column: the pair KOSUL_KODU, K1 gives
            // "(KOSUL_KODU) VALUES (:p0)" with p0 bound to K1. Table and column names go into the
            // text as they are, so they must be valid SQL names.
            const QString key = QStringLiteral("p%1").arg(i++);
            cols << QString::fromLatin1(name);
            params << QLatin1Char(':') + key;
            p.insert(key, value);
        }
        sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(','), params.join(',')), p);
    }

    void urun(const QString& kod, const QString& ad, const QString& uretici, const QString& marka,
              double fiyat, double kdv = 20, Degerler diger = {}) {
        QStringList cols{"STOK_KODU", "STOK_ADI", "URETICI_KODU", "MARKA", "SATIS_FIAT1", "KDV_ORANI"};
        QVariantList vals{kod, ad, uretici, marka, fiyat, kdv};
        for (const auto& [name, value] : diger) {
            cols << QString::fromLatin1(name);
            vals << value;
        }
        satir(QStringLiteral("tb_stoksabit"), cols, vals);
    }

    void cari(const QString& kod, const QString& kosul, const QString& plasiyer = QString(), Degerler diger = {}) {
        QStringList cols{"CARI_KOD", "CARI_ISIM", "KOSUL_KODU", "PLASIYER_KODU"};
        QVariantList vals{kod, kod + QStringLiteral(" Ltd."), kosul, plasiyer};
        for (const auto& [name, value] : diger) {
            cols << QString::fromLatin1(name);
            vals << value;
        }
        satir(QStringLiteral("tb_carisabit"), cols, vals);
    }

    // The seven rates of a price condition for a brand ('' = every other brand).
    void kosul(const QString& kosul, const QString& marka, std::initializer_list<double> oranlar) {
        // The tb_kosul row is inserted once only, so further calls for the same condition can add
        // the rates of other brands.
        if (deger(QStringLiteral("SELECT count(*) FROM tb_kosul WHERE KOSUL_KODU = :k"), {{"k", kosul}}).toInt() == 0)
            ekle(QStringLiteral("tb_kosul"), {{"KOSUL_KODU", kosul}});
        QStringList cols{"KOSUL_KODU", "MARKA"};
        QVariantList vals{kosul, marka};
        int i = 1;
        // The position in the list picks the column: {10, 5} fills ISK1 and ISK2 and leaves the
        // other rates to the defaults of the table.
        for (double o : oranlar) {
            cols << QStringLiteral("ISK%1").arg(i++);
            vals << o;
        }
        satir(QStringLiteral("tb_kosuldetay"), cols, vals);
    }

    void bakiye(const QString& kod, double d1, double d2 = 0, double d3 = 0, double d4 = 0, double yolda = 0,
                double malKabul = 0) {
        ekle(QStringLiteral("TB_STOKBAKIYE"), {{"STOK_KODU", kod}, {"DEPO1", d1}, {"DEPO2", d2}, {"DEPO3", d3},
                                               {"DEPO4", d4}, {"YOLDAKI_MIK", yolda}, {"MALKABUL_MIK", malKabul}});
    }

    // A campaign running from yesterday to tomorrow (or ended yesterday).
    void kampanya(int id, int tip, const QString& kod, double netFiat, double oran, bool suruyor = true) {
        // Dates are counted from today, so a campaign is running or over on whichever day the
        // tests run. An ended one lasts from ten days ago until yesterday.
        const QDate bugun = QDate::currentDate();
        // The first call for an id fixes its type and dates. Later calls with that id only add a
        // product; their tip and suruyor have no effect.
        if (deger(QStringLiteral("SELECT count(*) FROM TB_KAMPANYA WHERE KAMPANYA_ID = :i"), {{"i", id}}).toInt() == 0)
            ekle(QStringLiteral("TB_KAMPANYA"),
                 {{"KAMPANYA_ID", id}, {"KAMPANYA_KODU", QStringLiteral("K%1").arg(id)}, {"KAMPANYA_TIPI", tip},
                  {"BASLAMA_TARIHI", bugun.addDays(suruyor ? -1 : -10).toString(Qt::ISODate)},
                  {"BITIS_TARIHI", bugun.addDays(suruyor ? 1 : -1).toString(Qt::ISODate)}});
        ekle(QStringLiteral("TB_KAMPANYADETAY"),
             {{"KAMPANYA_ID", id}, {"STOK_KODU", kod}, {"NET_FIAT", netFiat}, {"ISK_ORANI", oran}});
    }

    void sepet(const QString& cari, const QString& stok, double miktar, Degerler diger = {}) {
        QStringList cols{"cari_kodu", "stok_kodu", "miktar"};
        QVariantList vals{cari, stok, miktar};
        for (const auto& [name, value] : diger) {
            cols << QString::fromLatin1(name);
            vals << value;
        }
        satir(QStringLiteral("tb_sepet"), cols, vals);
    }

    // The product list with the default criteria, changed by the pairs given;
    // the group code is passed only when the pairs name it (the call of the
    // fourteen parameters is the program's older call).
    db::DataSet liste(const QString& metin, Degerler kriter = {}, const QString& prosedur = QStringLiteral("ap_Liste")) {
        bool grup = false;
        // The statement text must hold the placeholder before the values are set, so the pairs are
        // searched first. The names are C strings: qstrcmp compares their characters, where ==
        // would compare addresses.
        for (const auto& kv : kriter) grup = grup || qstrcmp(kv.first, "GRUPKODU") == 0;
        db::Query q(c(), QStringLiteral("EXEC %1 :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                                        ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER%2")
                             .arg(prosedur, grup ? QStringLiteral(",:GRUPKODU") : QString()));
        // An empty text leaves a criterion out of the filter, so a test names only the criteria it
        // is about.
        for (const char* p : {"MARKA", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA", "ARACMODEL", "MUADIL",
                              "TAMAMLAYICI", "STOKDURUM"})
            q.setParam(QString::fromLatin1(p), QString());
        q.setParam(QStringLiteral("METIN"), metin);
        q.setParam(QStringLiteral("CARIKOD"), QStringLiteral("C1"));
        q.setParam(QStringLiteral("KMP"), false);
        q.setParam(QStringLiteral("YENI"), false);
        q.setParam(QStringLiteral("ISPLASIYER"), false);
        // Set after the defaults so that a pair replaces them; {"CARIKOD", "C2"} asks as another
        // customer.
        for (const auto& [name, value] : kriter) q.setParam(QString::fromLatin1(name), value);
        q.open();
        return q.takeDataSet();
    }

    static QStringList kodlar(const db::DataSet& d, const QString& alan = QStringLiteral("stok_kodu")) {
        // Keeps the order of the result, so comparing the returned list with an expected one
        // checks the sorting as well.
        QStringList r;
        const int col = d.fieldIndex(alan);
        for (int i = 0; i < d.recordCount(); ++i) r << d.value(i, col).toString();
        return r;
    }

    // The row of one product in a result, by product code.
    static int satirNo(const db::DataSet& d, const QString& kod, const QString& alan = QStringLiteral("stok_kodu")) {
        const int col = d.fieldIndex(alan);
        for (int i = 0; i < d.recordCount(); ++i)
            if (d.value(i, col).toString() == kod) return i;
        // Callers must check for -1, the answer for a product that is not listed, before using it
        // as a row index. With duplicates the first row counts.
        return -1;
    }

    db::DataSet ac(const QString& call, const QVariantMap& p = {}) {
        db::Query q(c(), call);
        for (auto it = p.constBegin(); it != p.constEnd(); ++it) q.setParam(it.key(), it.value());
        q.open();
        return q.takeDataSet();
    }

private:
    // Does the work of ekle for callers that start from fixed columns and append the pairs of
    // diger. cols and vals run in parallel: value i belongs to column i, and vals must be at least
    // as long as cols, because the loop counts by cols.
    void satir(const QString& table, const QStringList& cols, const QVariantList& vals) {
        QStringList params;
        QVariantMap p;
        for (int i = 0; i < cols.size(); ++i) {
            params << QStringLiteral(":p%1").arg(i);
            p.insert(QStringLiteral("p%1").arg(i), vals[i]);
        }
        sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(','), params.join(',')), p);
    }

    TempDatabase t_;
};

/*
 * Builds a filled company database as soon as an object is created: the TempDatabase member makes
 * the file and opens its connection, then the constructor inserts the base rows through sql().
 * Tests add rows and read results over that same connection with sql(), deger() and sayi().
 * giris() returns a login that fits the company and user inserted here. Each object has its own
 * database, so one test's changes do not reach another.
 */
#pragma once
// An ERP company in a temporary application database: the company DORVELAN
// with two ERP users, three branches (condition pricing on in branch 1,
// branch 2 without document parameters), series "A" for orders and dispatch
// notes, two customers (one with a price condition) and a few products.
#include <QVariantMap>

#include "support/TempDatabase.h"
#include "core/db/ConnectionInfo.h"
#include "orders/netopenx/ErpSifre.h"
#include "orders/netopenx/NetOpenX.h"

struct ErpOrtami {
    TempDatabase db;

    ErpOrtami() {
        sql("INSERT INTO TBLERPSIRKET (SIRKET, UNVAN, ADRES, TEL) VALUES"
            " ('DORVELAN', 'DORVELAN OTOMOTİV A.Ş.', 'Sanayi Cad. No:1 İstanbul', '0 (216) 555 00 00')");
        kullanici("NTSDESTEK", "ntsdestek");
        kullanici("NTS01", "nts01");
        // This user is inserted directly, with AKTIF 0 and a plain text in place of a digest, so
        // it does not go through kullanici().
        sql("INSERT INTO TBLERPKULLANICI (KULLANICI, SIFRE, AKTIF) VALUES ('ESKI', 'x', 0)");
        sql("INSERT INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16) VALUES (0, 'H'), (1, 'E')");
        // Gives four rows, document types 6 and 3 in branches 0 and 1, each with its last number
        // at 0. Branch 2 gets no series.
        for (const char* f : {"6", "3"})
            for (int s : {0, 1})
                sql(QStringLiteral("INSERT INTO TBLSERINO (SUBE_KODU, FTIRSIP, SERI, SON_NUMARA) VALUES (%1, '%2', 'A', 0)")
                        .arg(s)
                        .arg(QLatin1String(f)));
        sql("INSERT INTO tb_kosul (KOSUL_KODU) VALUES ('K1')");
        sql("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, KOSUL_KODU, PLASIYER_KODU, VADE_GUNU,"
            " CARICARPAN) VALUES ('C100', 'Demir Otomotiv', 'Atatürk Cad. 5', 'ANKARA', 'ÇANKAYA', 'K1', 'P01', 45, 1.1),"
            " ('C200', 'Kaya Yedek Parça', 'İnönü Sok. 2', 'İZMİR', 'BORNOVA', '', 'P02', 30, 1)");
        // The three products differ in DOVIZ_TIPI (2, 0 and 1) and the last one also in its
        // KDV_ORANI, so price tests can reach several cases without more data.
        sql("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA, KDV_ORANI, SATIS_FIAT1, DOVIZ_TIPI, DOVIZ_FIAT) VALUES"
            " ('FRN100', 'Fren Balatası Ön', 'BREMSA', 20, 400, 2, 11.5),"
            " ('FLT200', 'Yağ Filtresi', 'FILTRA', 20, 120, 0, 0),"
            " ('AMR300', 'Amortisör Arka', 'SOKKA', 10, 1500, 1, 40)");
        sql("INSERT INTO TB_DEPO (DEPO_KODU, DEPO_ADI, SUBE_KODU, SIRA) VALUES (1, 'MERKEZ', '0', 1), (2, 'ANKARA', '1', 2)");
        sql("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1, DEPO2) VALUES ('FRN100', 50, 10), ('FLT200', 100, 0),"
            " ('AMR300', 5, 5)");
    }

    void sql(const QString& s, const QVariantMap& p = {}) { db.connection().execute(s, p); }
    QVariant deger(const QString& s, const QVariantMap& p = {}) { return db.connection().scalar(s, p); }
    // A null or non-numeric value also comes out as 0, as QVariant::toInt() does.
    int sayi(const QString& s, const QVariantMap& p = {}) { return deger(s, p).toInt(); }

    // The digest is made from the name and the password together, so changing KULLANICI in a row
    // without a new digest breaks that login.
    void kullanici(const QString& ad, const QString& sifre) {
        sql("INSERT INTO TBLERPKULLANICI (KULLANICI, SIFRE, ADI) VALUES (:K, :S, :K)",
            {{"K", ad}, {"S", netopenx::erpSifreOzeti(ad, sifre)}});
    }

    // Only fills in the data and opens nothing. The names must match the rows from the
    // constructor, and the branch can be chosen by the caller.
    netopenx::SirketGirisi giris(int sube = 0) const {
        netopenx::SirketGirisi g;
        g.vtAdi = QStringLiteral("DORVELAN");
        g.vtKullanici = QStringLiteral("TEMELSET");
        g.kullanici = QStringLiteral("NTSDESTEK");
        g.sifre = QStringLiteral("ntsdestek");
        g.sube = sube;
        return g;
    }

    // Rows of the ERP's document tables, to see that nothing was half written.
    int belgeSatirlari() {
        // Meant for comparing before and after an operation. It is one sum over five tables, so a
        // row lost in one and gained in another would cancel out.
        return sayi("SELECT (SELECT count(*) FROM TBLSIPAMAS) + (SELECT count(*) FROM TBLSIPATRA)"
                    " + (SELECT count(*) FROM TBLFATUEK) + (SELECT count(*) FROM TBLFATUIRS)"
                    " + (SELECT count(*) FROM TBLSTHAR)");
    }
};

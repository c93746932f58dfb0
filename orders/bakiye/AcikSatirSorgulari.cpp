/*
 * Keeps a few complete statements and derives the remaining list forms from them by exchanging
 * pieces of text. kapatmaSorgusu starts from kCariFormu; birlestirmeSorgusu builds its customer
 * form from kBirlestirmeSiparisNo and returns the other two as they stand. The pieces must match
 * the base text to the character, spaces included, so an edit to a base statement has to be
 * followed in the pieces cut from it. Nothing is executed here: the caller binds the parameters
 * that remain in the form it asked for.
 */
#include "orders/bakiye/AcikSatirSorgulari.h"

#include "core/db/DbError.h"

namespace bakiye {

namespace {

// The customer form of the closing lists, whole; the other forms differ in
// their restriction only.
const QString kCariFormu = QStringLiteral(
    "SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END AS "
    "SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,"
    "VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE "
    "ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE "
    "FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND "
    "(ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND ((TBLSIPAMAS.TIPI <> 1) "
    "AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND "
    "((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR "
    "(((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND "
    "(TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND "
    "(TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND "
    "(STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT");

// The merging dialog's lists share everything but connection, product view
// and restriction; this is the by-order-number one of the ERP database.
const QString kBirlestirmeSiparisNo = QStringLiteral(
    "SELECT TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,"
    "STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE "
    "(STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT) "
    "AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,"
    "TIV_VW_STOKSABIT,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND "
    "(ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND "
    "(TBLSIPATRA.STOK_KODU = TIV_VW_STOKSABIT.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR "
    "(STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR "
    "(KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND "
    "(TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND "
    "( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (TBLSIPATRA.FISNO=:FISNO) ORDER BY TBLSIPATRA.STHAR_TARIH DESC,"
    "TBLSIPATRA.INCKEYNO DESC");

// Written out whole, so a change to the shared conditions must be made here too. The joined
// operation table limits the list to lines with an active SEVK operation; a line with two of them
// appears twice, each with its own INC_KEY_NO. KESILECEKMIK is the smaller of remainder and stock:
// 10 ordered, 4 delivered and 5 in stock leave 6, of which 5 can be cut. NETTUTAR still counts all
// 6. A line whose L_YEDEK9 is null meets neither branch of the quantity test and is not listed.
const QString kBirlestirmeCariSevk = QStringLiteral(
    "SELECT TB_SIPARISBAKIYEISLEM.INC_KEY_NO,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,"
    "TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN "
    "(STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,"
    "TBLSIPAMAS.FATIRS_NO,TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * "
    "STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA,TB_SIPARISBAKIYEISLEM  WHERE "
    "(TBLSIPATRA.SUBE_KODU = :SUBE_KODU) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') "
    "AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND "
    "(TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND "
    "(TBLSIPATRA.STOK_KODU =  TB_SIPARISBAKIYEISLEM.STOK_KODU) AND (TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) "
    "AND (DURUM = 'A') AND (ISLEM = 'SEVK') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR "
    "(STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR "
    "(KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND "
    "(TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND "
    "( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.STHAR_TARIH DESC,"
    "TBLSIPATRA.INCKEYNO DESC");

// Replaces a piece of a statement that must be there.
QString degistir(QString sql, const QString& eski, const QString& yeni) {
    // A missing piece throws instead of returning the text unchanged, which would run as a valid
    // query without the intended restriction.
    const int i = sql.indexOf(eski);
    if (i < 0) throw db::DbError(QStringLiteral("Sorgu parçası bulunamadı: ") + eski);
    // Replaces this one occurrence only, so yeni may itself contain eski, as it does for
    // CariIptal.
    return sql.replace(i, eski.size(), yeni);
}

// The trailing AND belongs to the piece, so that cutting it out leaves a valid WHERE clause.
const QString kCariKosulu = QStringLiteral("(TBLSIPAMAS.CARI_KODU = :CKOD1) AND ");
// The last condition of its statement, hence without an AND. It is searched for in the closing
// form and inserted as new text in the merging one.
const QString kTeslimKosulu = QStringLiteral("(STHAR_CARIKOD= :CKOD2)");
const QString kUrunBaglantisi = QStringLiteral("(TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND ");
// The missing space after the equals sign is part of the match.
const QString kSubeKosulu = QStringLiteral("(TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND ");

}  // namespace

// Each form is built anew from kCariFormu; degistir works on a copy, so the base stays as it is.
QString kapatmaSorgusu(KapatmaListesi tur) {
    switch (tur) {
    case KapatmaListesi::Cari:
        return kCariFormu;
    case KapatmaListesi::SiparisNo:
        // Both customer conditions go, the first cut out and the last exchanged, so neither :CKOD1
        // nor :CKOD2 is left to bind.
        return degistir(degistir(kCariFormu, kCariKosulu, QString()), kTeslimKosulu,
                        QStringLiteral("(TBLSIPATRA.FISNO=:FISNO)"));
    case KapatmaListesi::CariIptal: {
        // Adds the key by which islemleriKapat closes an operation.
        QString s = degistir(kCariFormu, QStringLiteral("AS SIPDURUM,"),
                             QStringLiteral("AS SIPDURUM,TB_SIPARISBAKIYEISLEM.INC_KEY_NO,"));
        // Selecting the key requires its table in the FROM list; the join conditions follow in the
        // next step.
        s = degistir(s, QStringLiteral("FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA "),
                     QStringLiteral("FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA,TB_SIPARISBAKIYEISLEM "));
        // The product link is put back with the new conditions behind it. Customer, product and
        // order number together tie an operation to its line; without them every operation would
        // be paired with every line.
        return degistir(s, kUrunBaglantisi,
                        kUrunBaglantisi +
                            QStringLiteral("(TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND "
                                           "(TBLSIPATRA.STOK_KODU =  TB_SIPARISBAKIYEISLEM.STOK_KODU) AND "
                                           "(TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) AND "
                                           "(DURUM = 'A') AND (ISLEM = 'IPTAL') AND "));
    }
    case KapatmaListesi::Marka: {
        // The brand list keeps to the branch chosen in the dialog; a fixed
        // branch 0 beside it would empty the list for every other branch.
        QString s = degistir(kCariFormu, QStringLiteral("VW_LISTE.STOK_ADI,"), QStringLiteral("STOK_ADI,"));
        s = degistir(s, kSubeKosulu, QString());
        // The brand list runs across customers, so this condition goes, and the delivery customer
        // is exchanged below.
        s = degistir(s, kCariKosulu, QString());
        // The AND is matched along with the condition and written again in the new text. The
        // branch parameter is named :SUBEKODU here, without the underscore of the other forms.
        return degistir(s, QStringLiteral(" AND ") + kTeslimKosulu,
                        QStringLiteral(" AND (MARKA =:MKOD) AND (TBLSIPATRA.SUBE_KODU =:SUBEKODU)"));
    }
    }
    // Reached only by a value outside the enumeration, since each named case returns.
    return kCariFormu;
}

QString birlestirmeSorgusu(BirlestirmeListesi tur) {
    switch (tur) {
    case BirlestirmeListesi::SiparisNo:
        return kBirlestirmeSiparisNo;
    case BirlestirmeListesi::CariSevk:
        return kBirlestirmeCariSevk;
    case BirlestirmeListesi::Cari: {
        // Changes only the spacing; the condition filters as before.
        QString s = degistir(kBirlestirmeSiparisNo, QStringLiteral("(TBLSIPATRA.SUBE_KODU =:SUBE_KODU)"),
                             QStringLiteral("(TBLSIPATRA.SUBE_KODU = :SUBE_KODU)"));
        // The longer match marks the place between the UPDATE_KODU and TIPI conditions, where the
        // customer condition is inserted.
        s = degistir(s, QStringLiteral("<> 'Y') AND ((TBLSIPAMAS.TIPI"),
                     QStringLiteral("<> 'Y') AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND ((TBLSIPAMAS.TIPI"));
        // Exchanges the order number for the delivery customer, so :FISNO is gone from this form.
        // The product view remains that of the by-number statement, not VW_LISTE.
        return degistir(s, QStringLiteral("(TBLSIPATRA.FISNO=:FISNO)"), kTeslimKosulu);
    }
    }
    return kBirlestirmeSiparisNo;
}

const char* const kSiparisEkAciklamaSql =
    "SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,ACIK14 FROM TBLFATUEK "
    "WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'";

// 'K' is the state that the lists leave out through STHAR_HTUR = 'H'. The present state is not
// checked, so a second run sets YEDEK17 to the later time.
const char* const kSipatraKapatSql =
    "UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = :FISNO AND STOK_KODU = :STOK_KODU AND "
    "STRA_SIPKONT = :STRA_SIPKONT AND STHAR_ACIKLAMA = :STHAR_ACIKLAMA AND STHAR_GCKOD = 'C'";
// Finds its rows by the order number they refer to and takes no customer: three parameters against
// four above.
const char* const kSTharKapatSql =
    "UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :FISNO AND STOK_KODU = :STOK_KODU AND "
    "STRA_SIPKONT = :STRA_SIPKONT AND STHAR_GCKOD = 'C'";

}  // namespace bakiye

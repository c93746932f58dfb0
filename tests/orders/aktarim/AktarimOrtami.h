/*
 * Puts orders straight into tb_siparis and tb_siparisdetay, so a test can give them any state, and
 * hands out transfer settings whose server is the same database. A test fills a YeniSiparis,
 * passes it to siparis() for an order number, runs a transfer with ayar(), then reads the outcome
 * through durum(), erpBelgeleri() and mesajlar(). The login callback in the settings refers back
 * to the fixture, so the settings must not outlive it.
 */
#pragma once
// Waiting orders of the application beside the ERP company of ErpOrtami,
// the transfer's settings pointing at it, and the scripted dialogs.
#include <QStringList>

#include "support/ErpOrtami.h"
#include "support/ScriptedDialogs.h"
#include "core/db/Connection.h"
#include "orders/aktarim/AktarimIslemleri.h"

struct SiparisSatiri {
    QString stokKodu;
    double miktar = 1;
    double brut = 100;
    QString not_;
    int depo = 1;
};

struct YeniSiparis {
    QString cari = QStringLiteral("C200");
    QString kayitCari;  // empty: the same as cari
    QString sube = QStringLiteral("0");
    QString not_;
    bool nakliye = false;
    double nakliyeTutar = 0;
    QString plasiyermi = QStringLiteral("H");
    QString plasiyerKodu;
    QString kilitli = QStringLiteral("H");
    // With kilitli and durum both H the monitor takes the order; E in either, or S here, makes the
    // monitor skip it.
    QString durum = QStringLiteral("H");
    QString sevkTipi = QStringLiteral("BVAR");
    QString sevkFirma = QStringLiteral("KARGO");
    QList<SiparisSatiri> satirlar{{QStringLiteral("FLT200"), 2, 120}};
};

struct AktarimOrtami : ErpOrtami {
    ScriptedDialogs dialoglar;

    int siparis(const YeniSiparis& s) {
        sql("INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, siparis_not, SEVKTIPI,"
            " SEVKFIRMA, SUBE_KODU, ISNAKLIYE, NAKLIYE_TUTAR, onaylanmis, kilitli)"
            " VALUES (:CARI, :KAYIT, :PLSMI, :PLS, :NOT, :SEVKTIPI, :SEVKFIRMA, :SUBE, :NAKLIYE, :NTUTAR, :DURUM, :KILIT)",
            {{"CARI", s.cari},
             {"KAYIT", s.kayitCari.isEmpty() ? s.cari : s.kayitCari},
             {"PLSMI", s.plasiyermi},
             {"PLS", s.plasiyerKodu},
             {"NOT", s.not_},
             {"SEVKTIPI", s.sevkTipi},
             {"SEVKFIRMA", s.sevkFirma},
             {"SUBE", s.sube},
             {"NAKLIYE", s.nakliye ? 1 : 0},
             {"NTUTAR", s.nakliyeTutar},
             {"DURUM", s.durum},
             {"KILIT", s.kilitli}});
        // The insert names no siparis_no, so the highest one is read back as the new order's. That
        // holds only while no other writer adds orders in between.
        const int no = sayi("SELECT max(siparis_no) FROM tb_siparis");
        for (const SiparisSatiri& l : s.satirlar)
            sql("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, brutfiyat, kdv_orani, isk1, isk2, cari_kodu,"
                " sp_not, DEPO_KODU) VALUES (:NO, :KOD, :MIKTAR, :BRUT, 20, 10, 5, :CARI, :NOT, :DEPO)",
                {{"NO", no}, {"KOD", l.stokKodu}, {"MIKTAR", l.miktar}, {"BRUT", l.brut}, {"CARI", s.cari},
                 {"NOT", l.not_}, {"DEPO", l.depo}});
        return no;
    }

    aktarim::AktarimAyari ayar() {
        aktarim::AktarimAyari a;
        a.seriNo = QStringLiteral("A");
        a.aktaran = QStringLiteral("DESTEK");
        a.sunucu = db.info();
        a.giris = [this](int sube) { return giris(sube); };
        return a;
    }

    QStringList mesajlar() const {
        QStringList m;
        for (const auto& x : dialoglar.messages) m << x.text;
        return m;
    }

    // The ERP customer orders that carry the order's reference.
    int erpBelgeleri(int siparisNo) {
        return sayi("SELECT count(*) FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = :REF",
                    {{"REF", QString::number(siparisNo)}});
    }
    QString durum(int siparisNo) {
        // In SQL one NULL part makes the whole joined text NULL, so a result of "H/H/" also shows
        // that entegre_no is empty text and not NULL.
        return deger("SELECT onaylanmis || '/' || entegre || '/' || entegre_no FROM tb_siparis WHERE siparis_no = :NO",
                     {{"NO", siparisNo}})
            .toString();
    }
};

#pragma once
#include <QList>
#include <QString>

namespace db {
class Connection;
}

namespace siparis {

// What order placement hands to ap_SiparisKaydetDepo (and, with the shipping
// values empty, to ap_OdemeIstekKaydet).
struct SiparisBilgisi {
    QString cariKodu;
    QString plasiyermi = QStringLiteral("H");
    QString plasiyerKodu;
    int terminalNo = 0;
    bool tumu = true;
    QString siparisNot;
    QString sevkTipi;   // "BVAR" / "BYOK", empty when not asked
    QString sevkFirma;  // shipping method
    QString gonderenId;
    bool nakliye = false;
    QString subeKodu;
    QString depoKodu;
};

// The longest order note an order carries (the procedures refuse longer ones).
inline constexpr int kEnUzunSiparisNotu = 1000;

// Writes one order from the marked basket lines of the scope in one write
// transaction; answers its number. Throws db::DbError (nothing written).
int siparisKaydet(db::Connection& baglanti, const SiparisBilgisi& b);

// One row of ap_CariSepetSevkTipiGetir; the first row of a non-empty list is
// the prompt row.
struct SevkTipi {
    QString tip, aciklama, detay;
};
QList<SevkTipi> sevkTipleri(db::Connection& baglanti, const QString& cariKodu, bool plasiyer);

// ap_OdemeyeYonlendir: must the order be paid through the virtual POS first,
// and how much.
struct OdemeYonu {
    bool yonlendir = false;
    double tutar = 0;
};
OdemeYonu odemeyeYonlendir(db::Connection& baglanti, const QString& cariKodu, double tutar, bool nakliye,
                           bool plasiyer);

// ap_OdemeIstekKaydet for a payment before an order: the request number
// (@ODEMENO). Throws db::DbError, also when no number comes back.
int odemeIstekKaydet(db::Connection& baglanti, const SiparisBilgisi& b, double tutar);

}  // namespace siparis

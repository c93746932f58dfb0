#pragma once
#include <QList>
#include <QString>

namespace db {
class Connection;
class DataSet;
}

// Decisions on open order balances (tb_siparisbakiyeislem): recording them,
// closing them, and putting a balance back into the basket.
namespace bakiye {

inline constexpr const char* kIptal = "IPTAL";
inline constexpr const char* kSevk = "SEVK";

// "IPTAL" -> "İptal Et", "SEVK" -> "Sevk Et", anything else unchanged.
QString islemAdi(const QString& islem);
// The reverse; an empty or unknown caption gives an empty action.
QString islemKodu(const QString& ad);

// One row of the balance-operations dialog.
struct BakiyeKarari {
    QString siparisNo;  // FISNO of the ERP order
    QString stokKodu;
    double kalanMiktar = 0;
    double netTutar = 0;
    QString islem;     // "IPTAL", "SEVK" or empty (no decision)
    QString aciklama;  // reason, at most 200 characters
};

// "Seçilenlerin Tutarı": the net amount of the rows marked for shipment.
double sevkTutari(const QList<BakiyeKarari>& satirlar);
QString sevkTutariMetni(const QList<BakiyeKarari>& satirlar);  // "Seçilenlerin Tutarı : 0,00"

// The checks of "Kaydet": the caution to show, or empty when the rows may be
// written. Only the first row (in grid order) with an action needs a reason.
QString kararlariDenetle(const QList<BakiyeKarari>& satirlar);

// Who writes an operation: KAYITID by the kayit_id rule and the terminal.
struct IslemYazan {
    QString kayitId;
    int terminalNo = 0;
};
IslemYazan islemYazani();  // the current user's

// qryIslemInsert: the operation insert (a procedure that checks the writer's
// scope and the order line before it writes).
extern const char* const kIslemInsertSql;
// The closing statement of one operation.
extern const char* const kIslemKapatSql;

// Writes one active operation per row with an action, for the customer, all
// in one transaction (a refused row writes none). Answers the rows written.
// Raises DbError with the database's reason.
int kararlariKaydet(db::Connection& c, const QString& cariKod, const QList<BakiyeKarari>& satirlar,
                    const IslemYazan& yazan);

// Closes the operations ('K', closing user, time) in one transaction;
// answers how many were still active.
int islemleriKapat(db::Connection& c, const QList<qint64>& anahtarlar, const QString& kapatan);

// ap_SiparisBakiyeIslemleri: the active operations the caller may see.
db::DataSet bakiyeIslemleri(db::Connection& c);

// "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)": one balance row.
struct SepeteBakiye {
    QString siparisNo;
    QString stokKodu;
    double kalanMiktar = 0;
};
inline const QString kSepetteVar = QStringLiteral("Bu ürün daha önce sepete eklenmiş..");
// True when the customer's basket holds the product (whoever added it).
bool sepetteVar(db::Connection& c, const QString& cariKod, const QString& stokKodu);
// Records the cancel operation and inserts the basket row ("Sipariş
// Bakiyeden") in one transaction, deciding under the write lock: when the
// basket holds the product by then, nothing is written and the answer is
// kSepetteVar. Empty on success. The basket row takes the current user's
// identity. Raises DbError when the operation is refused.
QString bakiyeyiSepeteEkle(db::Connection& c, const QString& cariKod, const SepeteBakiye& satir,
                           const IslemYazan& yazan);
// "Sipariş Bakiyesi X Kodlu stok N adet olarak eklendi"
QString sepeteEklendiMesaji(const SepeteBakiye& satir);

}  // namespace bakiye

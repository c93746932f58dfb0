/*
 * Keeps the one data module instance, which reads the installation, builds connection descriptions
 * and queries currencies and branches on dbSirket. BannerConnection takes its description from
 * SirketBaglantisi. BaglantiKontrol ends the session when dbSirket cannot be reopened.
 * SubeleriYukle resets the shipping place list and its selected index together, so -1 goes with an
 * empty list.
 */
#include "core/DataListeModul.h"

#include "core/config/Baglanti.h"

#include <QCoreApplication>
#include <QDir>

#include "core/MainContext.h"
#include "core/config/Kurulum.h"
#include "core/config/TProperties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredProc.h"
#include "core/OturumDurumu.h"
#include "core/ui/DialogService.h"
#include "core/util/Ag.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/AyarSifre.h"
#include "core/util/Kodlama.h"

namespace {

TDataListeModul* modul = nullptr;

QString programVersiyonu() { return DosyaVersiyonu(QCoreApplication::applicationFilePath()); }


}  // namespace

TDataListeModul& DataListeModul() {
    if (!modul) modul = new TDataListeModul;
    return *modul;
}

TDataListeModul::TDataListeModul(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DataListeModul"));
    // The first instance registers itself, so one built directly is what DataListeModul() returns;
    // later instances leave the pointer alone.
    if (!modul) modul = this;
}

TDataListeModul::~TDataListeModul() {
    // Only the registered instance clears the pointer; the next DataListeModul() call then creates
    // a new one.
    if (modul == this) modul = nullptr;
}

const Kurulum& TDataListeModul::kurulum() {
    const QString klasor = ProgramKlasoru();
    // Reads again only when the program folder has changed. The returned reference points into
    // kurulum_, so such a read replaces what it refers to.
    if (!kurulum_ || kurulum_->klasor != QDir(klasor).absolutePath()) kurulum_ = Kurulum::oku(klasor);
    return *kurulum_;
}

std::optional<QString> TDataListeModul::KurulumBilgisi(const QString& anahtar) {
    try {
        const Kurulum& k = kurulum();
        return KurulumBilgisiOku(k.klasor, anahtar, k.ayarAnahtari());
    } catch (const KurulumHatasi&) {
        return std::nullopt;
    }
}

// Code "ABC", terminal 3 and version "1.2" give "ABC.t3.v1.2".
QString TDataListeModul::IstasyonKimligi(const QString& kod, int terminalNo) {
    return kod + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v") +
           programVersiyonu();
}

db::ConnectionInfo TDataListeModul::SirketBaglantisi(const QString& uygulamaAdi) {
    db::ConnectionInfo info;
    try {
        info = BaglantiBilgisi(Properties(), uygulamaAdi);
    } catch (const KurulumHatasi& e) {
        // A stored value that does not decipher cannot connect.
        throw db::ConnectionError(QStringLiteral("Bağlantı başarısız oldu: ") + e.message());
    }
    info.connectTimeout = 5;
    info.commandTimeout = 5;
    // Each successful call also records the catalogue name in KDatabase, the banner's calls
    // included.
    Properties().KDatabase = info.catalog;
    return info;
}

// An exception while reopening and a connection that is still closed afterwards take the same
// failure path.
bool TDataListeModul::BaglantiKontrol() {
    try {
        dbSirket.close();
        dbSirket.open();
        if (dbSirket.isOpen()) return true;
    } catch (const std::exception&) {
    }
    MesajGoster(QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"), 1);
    // Cleared here because mainContext() may be null, and then no window is there to end the
    // session.
    OturumAcik = false;
    if (MainContext* ctx = mainContext()) ctx->oturumuKapat();
    return false;
}

db::ConnectionInfo TDataListeModul::BannerConnection() {
    return SirketBaglantisi(QStringLiteral("banner"));
}

double TDataListeModul::DovizKuruYukle(int dovizId) {
    db::Query q(dbSirket, QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"));
    q.setParam(QStringLiteral("DOVIZ_ID"), dovizId);
    q.open();
    if (q.isEmpty()) return 0;
    return q.field(QStringLiteral("DOVIZ_DEGER")).asFloat();
}

void TDataListeModul::SubeleriYukle(bool cokluSube) {
    db::Query q(dbSirket, cokluSube
                              ? QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER")
                              : QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"));
    q.open();
    // Cleared only after the query has opened, so an exception from open() keeps the old list and
    // selection.
    sevkiyatYerleri_.clear();
    seciliSevkiyatYeri_ = -1;
    for (q.first(); !q.eof(); q.next()) {
        SevkiyatYeri y;
        y.baslik = q.field(QStringLiteral("SUBE_ADI")).asString();
        // The codes are joined as text: "1" and "20" give "120".
        y.deger = q.field(QStringLiteral("SUBE_KODU")).asString() + q.field(QStringLiteral("DEPO_KODU")).asString();
        y.etiket = q.field(QStringLiteral("DEPO_KODU")).asInt();
        sevkiyatYerleri_.append(y);
    }
    if (!sevkiyatYerleri_.isEmpty()) seciliSevkiyatYeri_ = 0;
    emit subelerYuklendi();
}

void TDataListeModul::SevkiyatYeriSec(int index) {
    // An index outside the list is ignored and the earlier choice stays.
    if (index >= 0 && index < sevkiyatYerleri_.size()) seciliSevkiyatYeri_ = index;
}

TDataListeModul::SevkiyatYeri TDataListeModul::SevkiyatYeriSecimi() const {
    if (seciliSevkiyatYeri_ < 0) return {};
    return sevkiyatYerleri_.value(seciliSevkiyatYeri_);
}

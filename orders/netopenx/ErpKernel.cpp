// The kernel and the company of the ERP library.
#include <QFileInfo>

#include "orders/netopenx/ErpIc.h"
#include "orders/netopenx/ErpSifre.h"

namespace netopenx {

// Creating the kernel checks the server settings but opens no connection; that happens for each
// company in sirketAc.
std::unique_ptr<Kernel> kernelOlustur(const db::ConnectionInfo& sunucu) {
    return std::make_unique<ic::KernelIc>(sunucu);
}

namespace ic {

// Each kind has its own header and line table, and the code is stored in both. Whatever is not a
// customer order gets the dispatch note tables, so FaturaIc filters the kinds beforehand.
BelgeTablosu tablo(BelgeTipi tip) {
    if (tip == BelgeTipi::MusteriSiparisi) return {"6", "TBLSIPAMAS", "TBLSIPATRA"};
    return {"3", "TBLFATUIRS", "TBLSTHAR"};
}

KernelIc::KernelIc(const db::ConnectionInfo& sunucu) : sunucu_(sunucu) {
    // The embedded engine's server is the database file itself.
    if (sunucu_.isSqlite() && (sunucu_.file.isEmpty() || !QFileInfo::exists(sunucu_.file)))
        throw NetOpenXHatasi(QStringLiteral("ERP sunucusuna ulaşılamıyor: %1").arg(sunucu_.file));
    // Only the presence of a host name is checked for a server engine. Whether it answers shows
    // when a company is opened.
    if (!sunucu_.isSqlite() && sunucu_.host.isEmpty())
        throw NetOpenXHatasi(QStringLiteral("ERP sunucusu tanımlı değil."));
}

void KernelIc::acikMi() const {
    if (!acik_) throw NetOpenXHatasi(QStringLiteral("Kernel kapatılmış."));
}

// Works on a copy of the server settings, so each company gets its own catalog and login. The
// company keeps a reference to this kernel, which therefore has to outlive it.
std::unique_ptr<Sirket> KernelIc::sirketAc(const SirketGirisi& giris) {
    acikMi();
    if (giris.vtTipi != 0)
        throw NetOpenXHatasi(QStringLiteral("Desteklenmeyen veritabanı tipi: %1").arg(giris.vtTipi));
    if (giris.vtAdi.trimmed().isEmpty()) throw NetOpenXHatasi(QStringLiteral("Şirket adı boş."));
    db::ConnectionInfo bilgi = sunucu_;
    bilgi.catalog = giris.vtAdi;
    bilgi.user = giris.vtKullanici;
    bilgi.password = giris.vtSifre;
    bilgi.applicationName = QStringLiteral("NetOpenX");
    bilgi.createIfMissing = false;
    return std::make_unique<SirketIc>(*this, bilgi, giris);
}

// Accepts only a company that this very kernel opened, because the others carry a different
// connection and state. The released check comes first, so it covers documents, queries and
// printing alike.
SirketIc& KernelIc::sirketIc(Sirket& sirket) {
    acikMi();
    auto* s = dynamic_cast<SirketIc*>(&sirket);
    if (!s || &s->kernel() != this) throw NetOpenXHatasi(QStringLiteral("Şirket bu kernel'e ait değil."));
    return *s;
}

std::unique_ptr<Fatura> KernelIc::yeniFatura(Sirket& sirket, BelgeTipi tip) {
    SirketIc& s = sirketIc(sirket);
    // Called for its check alone: it throws if the company has been logged off, so no document is
    // created on a closed company.
    s.baglanti();
    return std::make_unique<FaturaIc>(s, tip);
}

std::unique_ptr<Sorgu> KernelIc::yeniSorgu(Sirket& sirket) {
    SirketIc& s = sirketIc(sirket);
    s.baglanti();
    return sorguOlustur(s);
}

// Applies to every later yazdir call until changed. The folder is used only for the Pdf target.
void KernelIc::setBaskiHedefi(BaskiHedefi hedef, const QString& pdfKlasoru) {
    hedef_ = hedef;
    pdfKlasoru_ = pdfKlasoru;
}

// Opens the connection, then checks company, user, active flag and branch parameters in that
// order. It uses baglanti_ directly because baglanti() refuses while acik_ is still false.
SirketIc::SirketIc(KernelIc& kernel, const db::ConnectionInfo& bilgi, const SirketGirisi& giris)
    : kernel_(kernel), giris_(giris) {
    korumali([&] {
        baglanti_.open(bilgi);
        try {
            const QVariant sirket = baglanti_.scalar(
                QStringLiteral("SELECT SIRKET FROM TBLERPSIRKET WHERE SIRKET = :SIRKET"), {{"SIRKET", giris.vtAdi}});
            if (sirket.isNull())
                throw NetOpenXHatasi(QStringLiteral("%1 isimli şirket bulunamadı.").arg(giris.vtAdi));
            const db::DataSet k = baglanti_.select(
                QStringLiteral("SELECT SIFRE, AKTIF FROM TBLERPKULLANICI WHERE KULLANICI = :K"),
                {{"K", giris.kullanici.trimmed()}});
            // The empty result is tested before row 0 is read. An empty name, an unknown user and
            // a wrong password all give the same message.
            if (giris.kullanici.trimmed().isEmpty() || k.isEmpty() ||
                k.value(0, QStringLiteral("SIFRE")).toString() != erpSifreOzeti(giris.kullanici, giris.sifre))
                throw NetOpenXHatasi(QStringLiteral("Kullanıcı adı veya şifresi hatalı."));
            if (k.value(0, QStringLiteral("AKTIF")).toInt() == 0)
                throw NetOpenXHatasi(QStringLiteral("%1 kullanıcısı pasif.").arg(giris.kullanici));
            const QVariant prm = baglanti_.scalar(
                QStringLiteral("SELECT SUBE_KODU FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE"), {{"SUBE", giris.sube}});
            if (prm.isNull())
                throw NetOpenXHatasi(
                    QStringLiteral("%1 numaralı şubenin belge parametreleri tanımlı değil.").arg(giris.sube));
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so logoff would
            // not be reached and the connection is closed here.
            baglanti_.close();
            throw;
        }
    });
    acik_ = true;
}

SirketIc::~SirketIc() {
    // An exception leaving a destructor would end the program, so a failure while closing is
    // dropped.
    try {
        logoff();
    } catch (...) {
    }
}

void SirketIc::logoff() {
    // Cleared first, so the company counts as closed even if closing the connection throws.
    acik_ = false;
    baglanti_.close();
}

// Documents fetch the connection here for each piece of work instead of keeping it, so a logoff or
// a kernel release takes effect at their next database call.
db::Connection& SirketIc::baglanti() {
    kernel_.acikMi();
    if (!acik_) throw NetOpenXHatasi(QStringLiteral("Şirket açık değil."));
    return baglanti_;
}

}  // namespace ic
}  // namespace netopenx

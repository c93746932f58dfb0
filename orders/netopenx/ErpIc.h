#pragma once
// Inside of the ERP library: the company kept in the ERP tables of the
// company database, reached through a connection of its own (as the ERP's
// library has its own, apart from the program's).
#include "core/db/Connection.h"
#include "core/db/ConnectionInfo.h"
#include "core/db/DbError.h"
#include "core/db/Field.h"
#include "orders/netopenx/NetOpenX.h"

#include <deque>

namespace netopenx::ic {

// Runs a piece of library work; database failures leave it as
// NetOpenXHatasi with the database's text.
template <typename F>
auto korumali(F&& is) -> decltype(is()) {
    try {
        return is();
    } catch (const NetOpenXHatasi&) {
        throw;
    } catch (const db::DbError& e) {
        throw NetOpenXHatasi(e.message());
    } catch (const std::exception& e) {
        throw NetOpenXHatasi(QString::fromUtf8(e.what()));
    }
}

class KernelIc;

class SirketIc final : public Sirket {
public:
    SirketIc(KernelIc& kernel, const db::ConnectionInfo& bilgi, const SirketGirisi& giris);
    ~SirketIc() override;

    QString vtAdi() const override { return giris_.vtAdi; }
    int sube() const override { return giris_.sube; }
    QString kullanici() const override { return giris_.kullanici; }
    void logoff() override;
    bool acik() const override { return acik_; }

    // The company's connection; refused once the company or its kernel is closed.
    db::Connection& baglanti();
    KernelIc& kernel() { return kernel_; }

private:
    KernelIc& kernel_;
    SirketGirisi giris_;
    db::Connection baglanti_{QStringLiteral("NetOpenX")};
    bool acik_ = false;
};

class KernelIc final : public Kernel {
public:
    explicit KernelIc(const db::ConnectionInfo& sunucu);

    std::unique_ptr<Sirket> sirketAc(const SirketGirisi& giris) override;
    std::unique_ptr<Fatura> yeniFatura(Sirket& sirket, BelgeTipi tip) override;
    std::unique_ptr<Sorgu> yeniSorgu(Sirket& sirket) override;
    void yazdir(Sirket& sirket, BelgeTipi tip, const QString& belgeNo, const QString& cariKod) override;
    void setBaskiHedefi(BaskiHedefi hedef, const QString& pdfKlasoru) override;
    void release() override { acik_ = false; }

    void acikMi() const;  // refused once released

private:
    SirketIc& sirketIc(Sirket& sirket);

    db::ConnectionInfo sunucu_;
    bool acik_ = true;
    BaskiHedefi hedef_ = BaskiHedefi::Onizleme;
    QString pdfKlasoru_;
};

// What the ERP calls a document kind in its tables.
struct BelgeTablosu {
    const char* ftirsip;  // header FTIRSIP and line STHAR_FTIRSIP
    const char* ust;      // header table
    const char* satir;    // line table
};
BelgeTablosu tablo(BelgeTipi tip);

class FaturaIc final : public Fatura {
public:
    FaturaIc(SirketIc& sirket, BelgeTipi tip);

    BelgeTipi tip() const override { return tip_; }
    FatUst& ust() override { return ust_; }
    void setHesapSekli(int sekil) override;
    void setKosulsuz(bool kosulsuz) override;
    void kosulBelirle() override;
    void kosulUygula() override;
    FatKalem& kalemEkle(const QString& stokKodu) override;
    int kalemSayisi() const override { return int(kalemler_.size()); }
    FatKalem& kalem(int sira) override;
    FatKalem& kosulluKalem(int sira) override;
    QString yeniNumara(const QString& seri) override;
    void kaydet() override;
    bool kaydedildi() const override { return kaydedildi_; }

private:
    void degisebilir() const;  // refused once saved
    void denetle(db::Connection& c);
    void toplamlariHesapla();
    void ustYaz(db::Connection& c);
    void ekYaz(db::Connection& c);
    void satirlariYaz(db::Connection& c);

    SirketIc& sirket_;
    BelgeTipi tip_;
    FatUst ust_;
    std::deque<FatKalem> kalemler_;  // references handed out stay valid
    int hesapSekli_ = 0;
    bool kosulsuz_ = false;
    bool kosulBelirlendi_ = false;
    bool kosulUygulandi_ = false;
    bool kaydedildi_ = false;
};

// Reserves the next number of a series for a document kind in a branch.
QString numaraAl(db::Connection& c, BelgeTipi tip, int sube, const QString& seri);

std::unique_ptr<Sorgu> sorguOlustur(SirketIc& sirket);

}  // namespace netopenx::ic

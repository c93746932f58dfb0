#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "core/config/Kurulum.h"
#include "core/db/Connection.h"

// The data module: the two connections every screen works on, the
// installation identity, the reconnect the error handler relies on, the
// login check and the customer's permissions. One instance per run,
// reached through DataListeModul().
class TDataListeModul : public QObject {
    Q_OBJECT
public:
    // Login results.
    enum GirisSonucu {
        GirisBasarili = 0,
        VeritabaniYok = 1,
        TanimlamaHatasi = 2,
        PortYok = 3,
        KodIzinsiz = 6,
        SifreYanlis = 7,
        SatirYok = 8,
    };

    // One item of the shipping place choice rdoSevkiyatYeri.
    struct SevkiyatYeri {
        QString baslik;  // SUBE_ADI
        QString deger;   // SUBE_KODU followed by DEPO_KODU
        int etiket = 0;  // DEPO_KODU
    };

    explicit TDataListeModul(QObject* parent = nullptr);
    ~TDataListeModul() override;

    db::Connection dbSirket{QStringLiteral("dbSirket")};
    db::Connection dbNetsis{QStringLiteral("dbNetsis")};

    // The installation of the program folder (read once; KurulumHatasi when
    // it cannot be read).
    const Kurulum& kurulum();

    // One value of the installation identity ("Musteri", "TerminalNo", "MP"),
    // deciphered; nullopt when the store or the key cannot be read.
    std::optional<QString> KurulumBilgisi(const QString& anahtar);

    // Closes dbSirket and opens it again. On failure: the broken-connection
    // message, the session ends (no exit question), false.
    bool BaglantiKontrol();

    // The connection description of dbSirket built afresh from the settings,
    // with the application name "banner", for the picture loading threads.
    db::ConnectionInfo BannerConnection();

    // The description dbSirket is opened with at login (application name =
    // the workstation identity). Raises DbError when a setting cannot be read.
    db::ConnectionInfo SirketBaglantisi(const QString& uygulamaAdi);

    // Workstation identity: code + ".t" + terminal + ".v" + program version.
    static QString IstasyonKimligi(const QString& kod, int terminalNo);

    double DovizKuruYukle(int dovizId);

    // Fills the shipping place choice (TB_SUBELER when several branches,
    // otherwise the branch of TB_AYARLAR); the first item is selected.
    void SubeleriYukle(bool cokluSube);
    const QList<SevkiyatYeri>& SevkiyatYerleri() const { return sevkiyatYerleri_; }
    int SeciliSevkiyatYeri() const { return seciliSevkiyatYeri_; }
    void SevkiyatYeriSec(int index);
    // The selected item, or an empty one.
    SevkiyatYeri SevkiyatYeriSecimi() const;

    // The login check and the permissions that fill the user object are
    // core/login/Giris.h (KullaniciGirisTest, YetkiYukle).

signals:
    void subelerYuklendi();

private:
    std::optional<Kurulum> kurulum_;
    QList<SevkiyatYeri> sevkiyatYerleri_;
    int seciliSevkiyatYeri_ = -1;
};

// The run's data module (created on first use).
TDataListeModul& DataListeModul();

#pragma once
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "messages/BannerYukleyici.h"

// A picture that answers a double click (imgLeftBanner, imgRightBanner, imgFooter).
class TResimEtiketi : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void ciftTiklandi();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// One rotating picture: its table (filled only by its loader thread), the
// cursor over it, the tick counter and the repeat count. While a load runs
// the timer is off and the table is not read (detached).
class TResimDonusu : public QObject {
    Q_OBJECT
public:
    using YukleyiciYap = std::function<TBannerThread*()>;

    // hataOnEki: "Hata L: ", "Hata R: " or "Hata : ".
    TResimDonusu(TResimEtiketi* resim, QTimer* zamanlayici, YukleyiciYap yap, QString hataOnEki,
                 QObject* parent = nullptr);

    void tick();            // the timer's handler
    void ilerle();          // next row; from the last row marks the end, from the end back to the first
    void geri();            // previous row, staying on the first
    void ciftTikla(bool aramaKutulariniHepBosalt);

    bool acik() const { return acik_ && !yukleniyor_; }
    bool yukleniyor() const { return yukleniyor_; }
    const BannerTablosu& tablo() const { return tablo_; }
    int imlec() const { return imlec_; }
    bool sonda() const { return sonda_; }
    int sayac() const { return sayac_; }
    int tekrar() const { return tekrar_; }
    void setTekrar(int t) { tekrar_ = t; }
    const BannerSatiri* gecerliSatir() const;

    // Opens a link banner's address; the system browser unless replaced (tests).
    static std::function<void(const QUrl&)>& webAcici();

signals:
    void yuklemeBitti();

private:
    void yenidenYukle();
    void yuklendi(const BannerTablosu& satirlar, const QString& hata);
    void ilk();
    void goster();

    QPointer<TResimEtiketi> resim_;
    QPointer<QTimer> zamanlayici_;
    YukleyiciYap yap_;
    QString hataOnEki_;
    BannerTablosu tablo_;
    bool acik_ = false;
    bool yukleniyor_ = false;
    int imlec_ = -1;
    bool sonda_ = false;
    int sayac_ = 1;
    int tekrar_ = 100;
};

// Fills the quick search box and the brand box of the search page, runs the
// search and empties both boxes again.
void bannerAramasi(const QString& aramaText, const QString& marka);
// Empties the two boxes a banner search fills.
void bannerAramaKutulariniBosalt();

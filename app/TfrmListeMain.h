#pragma once
#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/MainContext.h"
#include "core/config/AyarlarYukle.h"
#include "core/ui/Rehber.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QSettings;
class QStackedWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TCariPaneli;
class TProgramUser;
class TProperties;

// The main window: a shell around the pages the subsystems register (tool
// bar tbrMain, page stack pgcWorkArea, name bar, status bar, actions and
// timers). It owns the run-wide objects and runs the login and the start-up
// sequence after it.
class TfrmListeMain : public QMainWindow, public MainContext {
    Q_OBJECT
public:
    explicit TfrmListeMain(QWidget* parent = nullptr);
    ~TfrmListeMain() override;

    // ---- MainContext
    Saglayicilar& saglayicilar() override { return saglayicilar_; }
    QWidget* anaPencere() override { return this; }
    bool sayfaGoster(const QString& sayfaAdi) override;
    QWidget* sayfa(const QString& sayfaAdi) override;
    QString aktifSayfa() const override;
    void nesneGorunur(const QString& nesneAdi, bool gorunur) override;
    void oturumuKapat() override;
    bool ProgramAktifMi() override;
    void cariPaneliYenile() override;
    const AyarEkranDegerleri& ekranAyarlari() const override { return ekranAyarlari_; }
    void zamanlayiciBagla(const QString& ad, std::function<void()> is) override;
    QTimer* zamanlayici(const QString& ad) const override;
    QAction* eylem(const QString& ad) const override;
    bool dugmeCalistir(const QString& dugmeAdi) override;
    QByteArray siparisSesi() const override { return siparisSesi_; }
    int aktifDakika() const override;
    // Runs a timer's handlers once at once (as its tick would).
    void zamanlayiciCalistir(const QString& ad);

    // ---- Lifecycle
    // Login and the start-up sequence; runs once, from the first show (or directly).
    void FormShow();
    bool kapandi() const { return kapandi_; }
    bool ProgramAktifMi(int kullaniciTipi);
    void ackCariSecimExecute();
    bool AyniCariSayisi(const QString& grupKodu);
    void PlasiyerleriYukle();
    void TemsilciBilgisiYukle();
    void AyarlariYukle();
    void TimerVersiyonKontrolTimer();
    bool SepetDoluMu();

    // The status bar panel i (0..5).
    QLabel* durumPaneli(int i) const;
    QLabel* pnlMusteriAdi = nullptr;
    TCariPaneli* pnlCari = nullptr;

    // The customer lookup (kinds rbCari and rbMusteri). Without one installed
    // here the program's lookup (ui::RehberAc) answers; tests install their own.
    using CariRehberi = std::function<QString(TRehberListType rehberTuru, const QStringList& kisit)>;
    static void cariRehberiKur(CariRehberi rehber);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    static CariRehberi& cariRehberi();
    void pencereyiKur();
    void aracCubugunuKur();
    void sayfalariKur();
    void eylemleriKur();
    void zamanlayicilariKur();
    void FormCreate();
    void TemaUygula();
    void RaporSutunlariniKur();
    bool FormCloseQuery();
    void ProgramClose();
    QSettings* pencereDurumuDeposu();
    void pencereDurumunuYukle();
    void pencereDurumunuKaydet();
    bool girisSonrasi();  // steps after the login dialog; false when the run ends
    void musteriGoster();
    void sevkiyatYerleriniGoster();
    void ActivePrg();
    void DeactivePrg();
    void dugmeTiklandi(const QString& dugmeAdi, const QString& sayfaAdi);
    QString cariSec(TRehberListType rehberTuru, const QStringList& kisit);
    void ekranAyarlariniUygula();
    QObject* nesneBul(const QString& ad) const;
    qint64 aktifSaniye() const;

    Saglayicilar saglayicilar_;
    std::unique_ptr<TProperties> properties_;
    std::unique_ptr<TProgramUser> user_;

    QToolBar* tbrMain = nullptr;
    QStackedWidget* pgcWorkArea = nullptr;
    QWidget* pnlUstSerit_ = nullptr;
    QWidget* pnlAltSerit_ = nullptr;
    QGroupBox* rdoSevkiyatYeri = nullptr;
    QButtonGroup* sevkiyatDugmeleri_ = nullptr;
    QGroupBox* grpTemsilci = nullptr;
    QLabel* lblTemsilciAdi = nullptr;
    QLabel* lblTemsilciCep = nullptr;
    QLabel* lblTemsilciMail = nullptr;
    QLabel* lblAktifSure = nullptr;
    QList<QLabel*> durumPanelleri_;
    QHash<QString, QWidget*> sayfalar_;
    QHash<QString, QToolButton*> dugmeler_;
    QHash<QString, QAction*> eylemler_;
    QHash<QString, QTimer*> zamanlayicilar_;
    QHash<QString, QList<std::function<void()>>> zamanlayiciIsleri_;
    AyarEkranDegerleri ekranAyarlari_;
    QElapsedTimer aktifSure_;
    qint64 aktifBirikim_ = 0;
    QByteArray siparisSesi_;

    bool formShowCalisti_ = false;
    bool kapandi_ = false;
    bool programKapandi_ = false;
};

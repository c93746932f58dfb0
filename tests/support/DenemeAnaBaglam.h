#pragma once
#include <QAction>
#include <QHash>
#include <QString>
#include <QWidget>

#include "core/MainContext.h"
#include "core/config/AyarlarYukle.h"

// A main window for tests of pages built alone: it records the page shown,
// the controls shown or hidden and the ended sessions; tests add the pages
// and actions they need and override what they want to observe.
class DenemeAnaBaglam : public MainContext {
public:
    DenemeAnaBaglam() { pencere.setObjectName(QStringLiteral("frmListeMain")); }

    QAction* eylemEkle(const char* ad) {
        auto* a = new QAction(&pencere);
        a->setObjectName(QLatin1String(ad));
        eylemler.insert(a->objectName(), a);
        return a;
    }

    Saglayicilar& saglayicilar() override { return s; }
    QWidget* anaPencere() override { return &pencere; }
    bool sayfaGoster(const QString& ad) override {
        aktif = ad;
        return true;
    }
    QWidget* sayfa(const QString& ad) override { return sayfalar.value(ad); }
    QString aktifSayfa() const override { return aktif; }
    void nesneGorunur(const QString& ad, bool on) override { gorunurluk.insert(ad, on); }
    void oturumuKapat() override { ++kapatma; }
    bool ProgramAktifMi() override { return true; }
    const AyarEkranDegerleri& ekranAyarlari() const override { return ekran; }
    QTimer* zamanlayici(const QString&) const override { return nullptr; }
    void zamanlayiciBagla(const QString&, std::function<void()>) override {}
    QAction* eylem(const QString& ad) const override { return eylemler.value(ad); }

    QWidget pencere;
    Saglayicilar s;
    QString aktif;
    QHash<QString, QWidget*> sayfalar;
    QHash<QString, QAction*> eylemler;
    QHash<QString, bool> gorunurluk;
    AyarEkranDegerleri ekran;
    int kapatma = 0;
};

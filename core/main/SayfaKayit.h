#pragma once
#include <QList>
#include <QString>
#include <functional>

class MainContext;
class QWidget;

// Pages of the main window's page stack pgcWorkArea and the tool buttons of
// tbrMain are contributed by the subsystems. Each subsystem registers its
// pages before the main window is created (app/main.cpp calls the
// subsystem's registration function); a page that is not registered has no
// page and its tool button is not created.
struct SayfaTanimi {
    QString sayfaAdi;  // object name of the page: "tabArama", "tabSepet", ...
    // Builds the page as a child of parent. The page installs the answers it
    // gives to other pages in ctx.saglayicilar().
    std::function<QWidget*(MainContext& ctx, QWidget* parent)> olustur;
};

// A tool button's own handler, for buttons that do more than show a page
// (btnFinans resets its sub-pages, btnKampanya opens a dialog, ...).
struct DugmeTanimi {
    QString dugmeAdi;  // "btnFinans"
    std::function<void(MainContext& ctx)> tiklandi;
};

// A strip of the main window outside the page stack: above it (banners,
// running text) or below it (footer). Strips are built after the pages.
struct SeritTanimi {
    QString seritAdi;  // object name: "pnlBanner", "pnlFooter"
    bool altta = false;
    std::function<QWidget*(MainContext& ctx, QWidget* parent)> olustur;
};

// A sub-page contributed to a page made of sub-pages (tabPlasiyer): the page
// builds the sub-pages registered under its name, in the order registered,
// after its own.
struct AltSayfaTanimi {
    QString sayfaAdi;  // the page that holds it: "tabPlasiyer"
    QString baslik;    // caption of its tab
    std::function<QWidget*(MainContext& ctx, QWidget* parent)> olustur;
};

class SayfaKayit {
public:
    static SayfaKayit& ortak();

    void sayfaEkle(SayfaTanimi tanim);  // a second page of the same name replaces the first
    void dugmeEkle(DugmeTanimi tanim);
    void seritEkle(SeritTanimi tanim);  // a second strip of the same name replaces the first
    // Work run right after a successful login, before the settings row is
    // loaded (the login announcement).
    void girisIsiEkle(std::function<void(MainContext& ctx)> is) { girisIsleri_.append(std::move(is)); }
    // Work run at the end of the start-up, after the version check (the
    // order balances page that opens when SiparisBakiyeGorunsun is on).
    void acilisIsiEkle(std::function<void(MainContext& ctx)> is) { acilisIsleri_.append(std::move(is)); }
    void altSayfaEkle(AltSayfaTanimi tanim) { altSayfalar_.append(std::move(tanim)); }
    QList<AltSayfaTanimi> altSayfalar(const QString& sayfaAdi) const;
    const QList<SayfaTanimi>& sayfalar() const { return sayfalar_; }
    const SayfaTanimi* sayfa(const QString& sayfaAdi) const;
    const DugmeTanimi* dugme(const QString& dugmeAdi) const;
    const QList<SeritTanimi>& seritler() const { return seritler_; }
    const QList<std::function<void(MainContext&)>>& girisIsleri() const { return girisIsleri_; }
    const QList<std::function<void(MainContext&)>>& acilisIsleri() const { return acilisIsleri_; }
    void temizle();

private:
    QList<SayfaTanimi> sayfalar_;
    QList<DugmeTanimi> dugmeler_;
    QList<SeritTanimi> seritler_;
    QList<std::function<void(MainContext&)>> girisIsleri_;
    QList<std::function<void(MainContext&)>> acilisIsleri_;
    QList<AltSayfaTanimi> altSayfalar_;
};

// Shorthands.
inline void sayfaKaydet(SayfaTanimi t) { SayfaKayit::ortak().sayfaEkle(std::move(t)); }
inline void dugmeKaydet(DugmeTanimi t) { SayfaKayit::ortak().dugmeEkle(std::move(t)); }
inline void seritKaydet(SeritTanimi t) { SayfaKayit::ortak().seritEkle(std::move(t)); }

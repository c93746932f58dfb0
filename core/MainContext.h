#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QTimer;
class QUrl;
class QWidget;
struct AyarEkranDegerleri;
namespace ui {
class Grid;
}

// A column of the search grid as the add-to-basket dialog needs to know it.
struct AramaSutunu {
    bool gorunur = true;
    QString baslik;
};

// What the pages of one subsystem may ask of the main window, without
// including another subsystem's headers. The main window implements it;
// pages reach it through mainContext().
//
// The requests that another page answers (run a search, reopen the basket,
// add to the basket, pop-up notice, order merging) are plain functions that
// the answering page installs in saglayicilar() when it is created. A request
// whose page does not exist in this build does nothing and answers false.
class MainContext {
public:
    struct Saglayicilar {
        std::function<void()> aramaYap;            // run the product search again
        std::function<void()> aramaTemizle;        // clear the search page
        std::function<bool()> aramaKriteriVar;     // vrtkontrol: any search criterion filled
        std::function<void()> sepetiYenile;        // reopen the basket
        std::function<bool()> sepetDoluMu;         // SepetDoluMu for the exit question
        std::function<void(const QString& stokKodu)> sepeteEkle;  // SiparisEkle
        std::function<void(const QString& baslik, const QString& metin)> popupGoster;
        std::function<void()> siparisBirlestir;    // order merging dialog
        std::function<void()> hesapTemizle;        // clear the account statement
        std::function<void()> vadeUyarilari;       // VadeKontrol + CekSenetUyari
        // ---- order balances (bakiye)
        // The order-merging dialog for a customer: the customer filled in,
        // its check run and its open lines fetched; bakiyeIslem ticks "Sipariş
        // Bakiye İşlemlerindekini getir" (only lines released for shipment).
        std::function<void(const QString& cariKodu, bool bakiyeIslem)> siparisBirlestirCari;
        // The maintenance windows of equivalents and complementary groups.
        std::function<void()> muadilTanimlama;
        std::function<void()> tamamlayiciTanimlama;
        // ---- end of order balances
        // quick order: the list dialog for the selected customer's basket
        std::function<void()> hizliSiparis;
        // ---- order tracking
        // The order balances of one product over the customers ("Müşteri
        // Sipariş Bakiyeleri") and of the selected customer ("Müşteri bazında
        // sipariş bakiyeleri"): the search grid's pop-up asks for them.
        std::function<void(const QString& stokKodu)> stokSiparisBakiyeleri;
        std::function<void()> cariSiparisBakiyeleri;
        // The document detail window of an ERP invoice or dispatch note.
        std::function<void(const QString& belgeNo, const QString& cariKodu, const QDateTime& tarih,
                           const QString& cariIsim)>
            belgeDetayiGoster;
        // The customer's ageing report ("Borç Yaşlandırma Listesi").
        std::function<void(const QString& cariKodu)> borcYaslandirmaGoster;
        // Run after the settings row has been loaded; each page applies the
        // switches that concern it (ekranAyarlari()).
        QList<std::function<void()>> ayarlarYuklendi;
        // ---- orders: placement and the order monitor
        std::function<void()> vadeKontrol;         // VadeKontrol alone (order placement)
        // ---- catalogue answers (house)
        // The "Muadil" window for a group; gorunurSutunlar names the visible
        // stock and balance columns of the asking grid.
        std::function<void(const QString& muadilKod, const QStringList& gorunurSutunlar)> muadilGoster;
        // The picture viewer for a product; liste (may be null) is the list
        // its back and forward buttons move through.
        std::function<void(const QString& stokKodu, const QString& stokAdi, ui::Grid* liste)> urunResimleriGoster;
        // A column of the search grid by object name; nullopt when unknown.
        std::function<std::optional<AramaSutunu>(const QString& sutunAdi)> aramaSutunu;
        // The search page run for a text and a supplier brand (a banner's search).
        std::function<void(const QString& metin, const QString& marka)> metinVeMarkaIleAra;
        std::function<void()> aramaKutulariniBosalt;  // the quick-search text and the brand
        std::function<QString()> arayinizMetni;       // the legend's text for "3ARA"
        // ---- end of catalogue answers
        // The sales-support page with its "Sipariş Onay" sub-page in front (house).
        std::function<void()> siparisOnayGoster;
        // ---- virtual POS (fixui)
        // Payment before an order: the POS page in front with "Sanal Pos
        // İşlem" selected, without a payment request of its own.
        std::function<void()> sanalPosOnOdemeGoster;
        // A payment page: the system browser when PosExternal is on, the POS
        // page's embedded browser otherwise; false when nothing was opened.
        std::function<bool(const QUrl& adres)> sanalPosAdresAc;
        // ---- end of virtual POS
        // ---- watch list and the auxiliary dialogs (lead)
        // "Takip Listesine Ekle" for a product (the order balances' pop-up).
        std::function<void(const QString& stokKodu, const QString& stokAdi)> takipListesineEkle;
        // "Robot Kelime Kayıtları", the search dictionary (sales support's "İşlemler").
        std::function<void()> robotKelimeKayitlari;
        // ---- end of watch list and the auxiliary dialogs
    };

    virtual ~MainContext() = default;

    virtual Saglayicilar& saglayicilar() = 0;

    // The main window itself (parent for dialogs).
    virtual QWidget* anaPencere() = 0;
    // Brings a page of pgcWorkArea to the front by its object name ("tabSepet").
    // False when no such page exists in this build.
    virtual bool sayfaGoster(const QString& sayfaAdi) = 0;
    // The page whose object name is given, or nullptr.
    virtual QWidget* sayfa(const QString& sayfaAdi) = 0;
    // Object name of the page in front ("tabArama", ...); empty when none.
    virtual QString aktifSayfa() const = 0;
    // Shows or hides a control of any page by its object name (a page of a
    // tab widget hides its tab, an action hides its buttons). Unknown names
    // are ignored: the page that owns them is not part of this build.
    virtual void nesneGorunur(const QString& nesneAdi, bool gorunur) = 0;
    // Ends the session: clears OturumAcik and closes the main window without
    // the exit question (lost connection, "Çıkış" of the error dialog).
    virtual void oturumuKapat() = 0;
    // Reloads the representative's customer panel (when it is shown); the
    // basket page asks for it whenever a representative opens it. A context
    // without the panel has nothing to reload.
    virtual void cariPaneliYenile() {}
    // The switch-off check for the current user; false ends the run (pages
    // run it when they are shown).
    virtual bool ProgramAktifMi() = 0;
    // The window switches of the last settings load.
    virtual const AyarEkranDegerleri& ekranAyarlari() const = 0;
    // A timer of the main window by name ("tmrReklam", "tmrBannerLeft", ...)
    // and its handlers; a handler never runs while no user is logged in.
    virtual QTimer* zamanlayici(const QString& ad) const = 0;
    virtual void zamanlayiciBagla(const QString& ad, std::function<void()> is) = 0;
    // The order-approval sound (a WAVE image; loaded for users of type 2 only,
    // empty otherwise, and empty in a context that loads none).
    virtual QByteArray siparisSesi() const { return {}; }
    // An action of the main window by name ("actTemizle", "ackSepet", ...).
    virtual QAction* eylem(const QString& ad) const = 0;
    // Runs a tool button of tbrMain as its click would ("btnArama"); false when
    // this build has no such button.
    virtual bool dugmeCalistir(const QString& dugmeAdi) { (void)dugmeAdi; return false; }

    // Convenience wrappers: each calls the installed function when there is one.
    void aramaYap() { if (saglayicilar().aramaYap) saglayicilar().aramaYap(); }
    void aramaTemizle() { if (saglayicilar().aramaTemizle) saglayicilar().aramaTemizle(); }
    bool aramaKriteriVar() {
        return saglayicilar().aramaKriteriVar && saglayicilar().aramaKriteriVar();
    }
    void sepetiYenile() { if (saglayicilar().sepetiYenile) saglayicilar().sepetiYenile(); }
    bool sepetDoluMu() { return saglayicilar().sepetDoluMu && saglayicilar().sepetDoluMu(); }
    void sepeteEkle(const QString& stokKodu) {
        if (saglayicilar().sepeteEkle) saglayicilar().sepeteEkle(stokKodu);
    }
    void popupGoster(const QString& baslik, const QString& metin) {
        if (saglayicilar().popupGoster) saglayicilar().popupGoster(baslik, metin);
    }
    void siparisBirlestir() { if (saglayicilar().siparisBirlestir) saglayicilar().siparisBirlestir(); }
    void siparisBirlestirCari(const QString& cariKodu, bool bakiyeIslem = false) {
        if (saglayicilar().siparisBirlestirCari) saglayicilar().siparisBirlestirCari(cariKodu, bakiyeIslem);
    }
    void muadilTanimlama() { if (saglayicilar().muadilTanimlama) saglayicilar().muadilTanimlama(); }
    void tamamlayiciTanimlama() { if (saglayicilar().tamamlayiciTanimlama) saglayicilar().tamamlayiciTanimlama(); }
    void hesapTemizle() { if (saglayicilar().hesapTemizle) saglayicilar().hesapTemizle(); }
    void vadeUyarilari() { if (saglayicilar().vadeUyarilari) saglayicilar().vadeUyarilari(); }
    void hizliSiparis() { if (saglayicilar().hizliSiparis) saglayicilar().hizliSiparis(); }
    // ---- order tracking
    void stokSiparisBakiyeleri(const QString& stokKodu) {
        if (saglayicilar().stokSiparisBakiyeleri) saglayicilar().stokSiparisBakiyeleri(stokKodu);
    }
    void cariSiparisBakiyeleri() {
        if (saglayicilar().cariSiparisBakiyeleri) saglayicilar().cariSiparisBakiyeleri();
    }
    bool belgeDetayiGoster(const QString& belgeNo, const QString& cariKodu, const QDateTime& tarih,
                           const QString& cariIsim) {
        if (!saglayicilar().belgeDetayiGoster) return false;
        saglayicilar().belgeDetayiGoster(belgeNo, cariKodu, tarih, cariIsim);
        return true;
    }
    bool borcYaslandirmaGoster(const QString& cariKodu) {
        if (!saglayicilar().borcYaslandirmaGoster) return false;
        saglayicilar().borcYaslandirmaGoster(cariKodu);
        return true;
    }
    // ---- orders: placement and the order monitor
    void vadeKontrol() { if (saglayicilar().vadeKontrol) saglayicilar().vadeKontrol(); }
    // ---- catalogue answers (house); false / nullopt when nobody answers
    bool muadilGoster(const QString& muadilKod, const QStringList& gorunurSutunlar) {
        if (!saglayicilar().muadilGoster) return false;
        saglayicilar().muadilGoster(muadilKod, gorunurSutunlar);
        return true;
    }
    bool urunResimleriGoster(const QString& stokKodu, const QString& stokAdi, ui::Grid* liste = nullptr) {
        if (!saglayicilar().urunResimleriGoster) return false;
        saglayicilar().urunResimleriGoster(stokKodu, stokAdi, liste);
        return true;
    }
    std::optional<AramaSutunu> aramaSutunu(const QString& sutunAdi) {
        return saglayicilar().aramaSutunu ? saglayicilar().aramaSutunu(sutunAdi) : std::nullopt;
    }
    bool metinVeMarkaIleAra(const QString& metin, const QString& marka) {
        if (!saglayicilar().metinVeMarkaIleAra) return false;
        saglayicilar().metinVeMarkaIleAra(metin, marka);
        return true;
    }
    // ---- watch list and the auxiliary dialogs (lead)
    void takipListesineEkle(const QString& stokKodu, const QString& stokAdi) {
        if (saglayicilar().takipListesineEkle) saglayicilar().takipListesineEkle(stokKodu, stokAdi);
    }
    void robotKelimeKayitlari() {
        if (saglayicilar().robotKelimeKayitlari) saglayicilar().robotKelimeKayitlari();
    }
    void siparisOnayGoster() { if (saglayicilar().siparisOnayGoster) saglayicilar().siparisOnayGoster(); }
    // ---- virtual POS (fixui); false when this build has no POS page
    bool sanalPosOnOdemeGoster() {
        if (!saglayicilar().sanalPosOnOdemeGoster) return false;
        saglayicilar().sanalPosOnOdemeGoster();
        return true;
    }
    std::optional<bool> sanalPosAdresAc(const QUrl& adres) {
        if (!saglayicilar().sanalPosAdresAc) return std::nullopt;
        return saglayicilar().sanalPosAdresAc(adres);
    }
    void aramaKutulariniBosalt() {
        if (saglayicilar().aramaKutulariniBosalt) saglayicilar().aramaKutulariniBosalt();
    }
    // The session's active time in whole minutes (the search log keeps it).
    virtual int aktifDakika() const { return 0; }
};

// The main window of this run, or nullptr before it exists (and in tests
// that build pages alone).
MainContext* mainContext();
void mainContextKur(MainContext* context);

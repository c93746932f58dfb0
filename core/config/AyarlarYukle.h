#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "core/config/TProperties.h"
#include "core/db/DataSet.h"

// What the settings row asks of the main window's controls. Each switch is
// set only once its column has been read: after a failure part way through,
// the ones set still apply and the others leave the controls alone.
struct AyarEkranDegerleri {
    bool satirVar = false;  // a row was found (steps 1-16 ran)

    std::optional<bool> btnTaccatGorunur;      // ISKATALOG
    std::optional<QString> btnTaccatBaslik;    // KATALOG_NAME
    std::optional<QString> durumCubuguBilgi;   // PRG_BILGI: status-bar panel 5
    std::optional<bool> pnlAylikCariGorunur;   // AYLIKBORC_GOSTER
    // KATALOG_GORUNUM: true = picture column grdAramaViewResim bound to STOK_IMG
    // with imgGorunum2, width 200; btnGorunum "Liste Görünüm", tag 1; the
    // product list procedure "ap_ListeNew". False: nothing changes.
    std::optional<bool> katalogGorunum;

    // StyleRenk1..3; an empty colour means the toolkit's default colour.
    struct Renk {
        std::optional<TColor> renk;
    };
    std::optional<Renk> renk1, renk2, renk3;

    std::optional<bool> btnIadeGorunur;  // IADE_AKTIF
    // PosExternal: true = hide WebBrowserPos and btnPos; false = leave them.
    std::optional<bool> posGizle;
    // IS_COKLUSUBE: run SubeleriYukle with it; rdoSevkiyatYeri visible exactly then.
    std::optional<bool> subeleriYukle;
    std::optional<bool> pnlMusteriAdiGorunur;  // MUSTERIISIM = "E"
    // YURUYENYAZI = "E": ledHaber visible and tmrYuruyenYazi started; else hidden.
    std::optional<bool> ledHaberGorunur;
    std::optional<QByteArray> posResmi;  // POS_IMAGE (a PNG) for imgPOS; absent when null
    // ALTBANNER = "E": show pnlFooter, tmrFooter = BannerSure * 1000 ms, start it
    // and run its handler once; false: hide pnlFooter.
    std::optional<bool> altBanner;
    std::optional<bool> pnlIskontoGorunur;  // FIYATSEKMESI = "E"
    // USTBANNER = "E": tmrBannerLeft and tmrBannerRight = BannerSure * 1000 ms,
    // start both, run the right one's handler, then the left one's.
    std::optional<bool> ustBanner;
};

// Applies the first row of "select * from tb_ayarlar" (the data set positioned
// on it) to the settings, in the order of the columns' steps, and fills the
// window's switches. An empty data set changes nothing. A missing column
// raises db::DbError; what was read before it stays applied (in p and ekran).
void AyarlariUygula(TProperties& p, const db::DataSet& ayarlar, AyarEkranDegerleri& ekran);

// A flag column: a boolean or number (non-zero is yes), or a text where only
// "E" means yes. EBayragi: the columns where only the exact text "E" is yes.
bool AyarBayragi(const QVariant& value);
bool EBayragi(const QVariant& value);

#pragma once
#include <QLatin1String>

// The object names by which pages, tool buttons, actions and timers of the
// main window are addressed across subsystems (sayfaGoster, eylem,
// zamanlayici, registrations). One place, so that a misspelt name does not
// silently address nothing.
namespace adlar {

// Pages of pgcWorkArea.
inline constexpr QLatin1String tabArama{"tabArama"};
inline constexpr QLatin1String tabSepet{"tabSepet"};
inline constexpr QLatin1String tabSiparis{"tabSiparis"};
inline constexpr QLatin1String tabPlasiyer{"tabPlasiyer"};
inline constexpr QLatin1String tabFinans{"tabFinans"};
inline constexpr QLatin1String tabKampanya{"tabKampanya"};
inline constexpr QLatin1String tabSatisDestek{"tabSatisDestek"};
inline constexpr QLatin1String tabOnline{"tabOnline"};
inline constexpr QLatin1String tabStok{"tabStok"};
inline constexpr QLatin1String tabSanalPOS{"tabSanalPOS"};  // virtual POS
inline constexpr QLatin1String TabIade{"TabIade"};          // returns
inline constexpr QLatin1String tabTeccat{"tabTeccat"};      // catalogue web page

// Tool buttons of tbrMain with handlers of their own.
inline constexpr QLatin1String btnArama{"btnArama"};
inline constexpr QLatin1String btnSepet{"btnSepet"};
inline constexpr QLatin1String btnFinans{"btnFinans"};
inline constexpr QLatin1String btnKampanya{"btnKampanya"};
inline constexpr QLatin1String btnSanalPos{"btnSanalPos"};
inline constexpr QLatin1String btnIade{"btnIade"};
inline constexpr QLatin1String btnTaccat{"btnTaccat"};
// ---- watch list and the auxiliary dialogs (lead)
inline constexpr QLatin1String btnTakipDenetle{"btnTakipDenetle"};
inline constexpr QLatin1String btnIstekSikayet{"btnIstekSikayet"};
inline constexpr QLatin1String RzToolButton1{"RzToolButton1"};  // "Kısayol Tuşları"
inline constexpr QLatin1String btnHelp{"btnHelp"};
inline constexpr QLatin1String btnRemoteDesktop{"btnRemoteDesktop"};
inline constexpr QLatin1String cxImage2{"cxImage2"};  // the chat link on the representative card
inline constexpr QLatin1String ackCalculator{"ackCalculator"};
// ---- end of watch list and the auxiliary dialogs

// Actions of the main window.
inline constexpr QLatin1String actTemizle{"actTemizle"};
inline constexpr QLatin1String actSepet{"actSepet"};
inline constexpr QLatin1String ackSepet{"ackSepet"};
inline constexpr QLatin1String ackCariSecim{"ackCariSecim"};
inline constexpr QLatin1String actMusteriBilgileri{"actMusteriBilgileri"};
inline constexpr QLatin1String actFooter{"actFooter"};

// Timers of the main window.
inline constexpr QLatin1String TimerVersiyonKontrol{"TimerVersiyonKontrol"};
inline constexpr QLatin1String TimerPos{"TimerPos"};
inline constexpr QLatin1String tmrTakipListesi{"tmrTakipListesi"};
inline constexpr QLatin1String tmrSiparisOnay{"tmrSiparisOnay"};
inline constexpr QLatin1String tmrReklam{"tmrReklam"};
inline constexpr QLatin1String tmrReklam2{"tmrReklam2"};
inline constexpr QLatin1String tmrBannerLeft{"tmrBannerLeft"};
inline constexpr QLatin1String tmrBannerRight{"tmrBannerRight"};
inline constexpr QLatin1String tmrFooter{"tmrFooter"};
inline constexpr QLatin1String tmrYuruyenYazi{"tmrYuruyenYazi"};

}  // namespace adlar

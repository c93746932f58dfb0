#pragma once

// Login-state flags of the run (the session below the login screens: the
// data module ends a session on a lost connection).
// OturumAcik: a user is logged in. Cleared at the start of every login
// attempt and by every forced end of the session; timer handlers of the main
// window do nothing while it is false.
inline bool OturumAcik = false;
// The user logged in with the installation's initial password and must
// change it before working.
inline bool SifreDegistirZorunlu = false;
// The application has the focus (the order-approval notice stays quiet then).
inline bool UygulamaAktif = false;

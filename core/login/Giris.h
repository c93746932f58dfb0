#pragma once
#include <QString>

class TDataListeModul;

// The login check and the customer's permissions: what the data module's
// connection answers, written into the run's user (ProgramUser()).

// Login check: the result codes of TDataListeModul::GirisSonucu. Opens the
// module's dbSirket with the workstation identity and fills the user object.
int KullaniciGirisTest(TDataListeModul& modul, const QString& kod, const QString& sifre, int girisSekli);

// Permissions of a customer at a terminal (customers only); shows or hides
// the controls they govern through the main context.
void YetkiYukle(TDataListeModul& modul, const QString& cariKod, int terminalNo);

#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

// The logged-in user and the customer being worked for. One instance per run
// (owned by the main window; reached through ProgramUser()).
class TProgramUser : public QObject {
    Q_OBJECT
public:
    explicit TProgramUser(QObject* parent = nullptr);

    int KullaniciTipi = 0;        // 0 customer, 1 representative, 2 sales support, 3/4 see password change
    QString KullaniciKodu;        // the installation's login code
    QString CariKodu;             // selected customer
    QString PlasiyerKodu;         // representative's login code; empty for customers
    QString Plasiyermi = QStringLiteral("H");  // "E" representative, "H" customer
    QString CariPlasiyerKodu;     // representative attached to the user
    QString Durumu;               // "B" invoice lock, "C" full lock
    int TerninalNo = 0;
    QString KosulKodu;
    bool CepIsk = false;
    bool CepIskKisit = false;
    bool SiparisGecebilme = false;
    bool Aramayapsin = false;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false;
    bool PosMessage = false;
    QStringList CariStokKisit;
    QStringList PlasiyerCariKisit;  // condition lines, each starting with "and"
    QString TicarisetUser;
    QString TicarisetPassword;
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString AyniCari;
    double FYedek = 0;
    QString SYedek;
    bool bYedek = false;
    bool IsOzelFiyat = false;
    QString IadeYetki;

    bool plasiyer() const { return Plasiyermi == QLatin1String("E"); }

    // Switches to the customer: reads VW_CARI on dbSirket and fills the
    // customer fields (all empty when the view has no such customer), then
    // tells the main window (musteriYuklendi) so it refreshes the name bar,
    // the status bar and the visible work. The terminal is not used.
    void MusteriYukle(const QString& cariKod, int terminalNo = 0);

signals:
    void musteriYuklendi();
};

// The run's user object; never null once the main window exists. Tests and
// tools install their own with ProgramUserKur.
TProgramUser& ProgramUser();
void ProgramUserKur(TProgramUser* user);

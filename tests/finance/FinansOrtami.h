/*
 * Sets up the process-wide state that a finance page reads, and takes it down again. The
 * constructor points the global settings, user and main context at members of the environment,
 * opens dbSirket on the temporary database and redirects the address and report hooks into lists.
 * A test then adds rows, picks a role, asks for a page with sayfa and looks at the lists and
 * counters. Because the globals are shared, only one environment may be alive at a time, and pages
 * have to be destroyed before it.
 */
#pragma once
// A finance workstation: a temporary application database with hand-made
// customers, account movements, invoices, cheques, bank accounts and points;
// the run's settings and user; scripted dialogs; a small main window that
// records what the page asks of it; and recorders for opened addresses and
// shown reports.
#include <QAction>
#include <QHash>
#include <QToolButton>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <ostream>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "support/DenemeAnaBaglam.h"
#include "core/config/AyarlarYukle.h"
#include "core/config/Kurulum.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/tarayici/SistemTarayici.h"
#include "finance/Adresler.h"
#include "finance/Rapor.h"
#include "finance/TtabFinans.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"

// GoogleTest finds this by argument-dependent lookup, so it has to be in QString's own namespace,
// the global one. Failed comparisons then print readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class FinansAnaPencere : public DenemeAnaBaglam {
public:
    FinansAnaPencere() { eylemEkle("actMusteriBilgileri"); }
    void nesneGorunur(const QString&, bool) override {}
    // Only the search button is known here: its clicks are counted and reported as handled. Any
    // other name returns false.
    bool dugmeCalistir(const QString& ad) override {
        if (ad != QLatin1String("btnArama")) return false;
        ++aramaTiklandi;
        return true;
    }

    int aramaTiklandi = 0;
};

// Holds the report by value, because the hook receives only a reference that may not outlast the
// call.
struct GosterilenRapor {
    finans::Rapor rapor;
    QString ad;
};

class FinansOrtami {
public:
    explicit FinansOrtami(const QString& eBelgeTabani = QStringLiteral("https://portal.example.test")) {
        Kurulum k;
        k.motor = QStringLiteral("sqlite");
        k.klasor = db.folder();
        k.eBelgeAdresi = eBelgeTabani;
        k.firmaWeb = QStringLiteral("www.dorvelan.example.test");
        props = std::make_unique<TProperties>(k);
        props->MusteriID = QStringLiteral("M 42");
        props->FirmaUnvan = QStringLiteral("DORVELAN OTOMOTİV A.Ş.");
        // The globals receive plain pointers to members, which is why the destructor has to reset
        // them.
        PropertiesKur(props.get());
        ProgramUserKur(&user);
        mainContextKur(&ana);
        // The page reads through dbSirket while sql and hareket write through db; both use the
        // same database, so rows added by a test are visible to the page.
        DataListeModul().dbSirket.open(db.info());
        musteriOl();
        tarayici::adresAcici() = [this](const QUrl& u) {
            acilanlar << u;
            return true;
        };
        finans::raporGosterici() = [this](const finans::Rapor& r, const QString& ad) { raporlar.append({r, ad}); };
        // C100 is the customer that musteriOl logs in, with the same name and address; C200 is a
        // second one.
        sql("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TEL1, VERGI_DAIRESI, VERGI_NO, sifre2) VALUES "
            "('C100', 'Demir Otomotiv', 'Sanayi Cad. 5', 'Ankara', 'Ostim', '0312 000 00 00', 'Ostim', '1234567890', "
            "NULL), ('C200', 'Kaya Yedek Parça', 'Liman Yolu 1', 'İzmir', 'Konak', '', '', '', NULL)");
    }
    // The hooks capture this and the globals point at members, so all of them are cleared here,
    // before the members are destroyed.
    ~FinansOrtami() {
        tarayici::adresAcici() = {};
        finans::raporGosterici() = {};
        mainContextKur(nullptr);
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
    }

    void musteriOl() {
        user.KullaniciTipi = 0;
        user.KullaniciKodu = QStringLiteral("C100");
        user.CariKodu = QStringLiteral("C100");
        user.Cariisim = QStringLiteral("Demir Otomotiv");
        user.CariAdres = QStringLiteral("Sanayi Cad. 5");
        user.CariIl = QStringLiteral("Ankara");
        user.CariIlce = QStringLiteral("Ostim");
        user.CariTel = QStringLiteral("0312 000 00 00");
        user.Plasiyermi = QStringLiteral("H");
        user.TerninalNo = 2;
    }
    // Changes only the role, the user code and the salesman flag. The customer fields keep what
    // musteriOl set, so C100 stays the current customer.
    void plasiyerOl(int tip = 1) {
        user.KullaniciTipi = tip;
        user.KullaniciKodu = QStringLiteral("P01");
        user.Plasiyermi = QStringLiteral("E");
    }

    void sql(const std::string& text) { db.connection().execute(QString::fromStdString(text)); }
    // Dates come as yyyy-MM-dd and are stored at midnight: "2026-01-01" becomes "2026-01-01
    // 00:00:00". Without a due date the column is NULL, and an empty description is replaced by
    // the document number.
    void hareket(const QString& cari, const QString& tarih, const QString& belge, double borc, double alacak,
                 const QString& tur, const QVariant& vade = QVariant(), const QString& aciklama = QString()) {
        db.connection().execute(
            QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK, HAREKET_TURU, "
                           "PLASIYER_KODU) VALUES (:C, :T, :V, :B, :A, :BO, :AL, :H, 'P1')"),
            {{QStringLiteral("C"), cari},
             {QStringLiteral("T"), tarih + QStringLiteral(" 00:00:00")},
             {QStringLiteral("V"), vade.isNull() ? QVariant() : QVariant(vade.toString() + QStringLiteral(" 00:00:00"))},
             {QStringLiteral("B"), belge},
             {QStringLiteral("A"), aciklama.isEmpty() ? belge : aciklama},
             {QStringLiteral("BO"), borc},
             {QStringLiteral("AL"), alacak},
             {QStringLiteral("H"), tur}});
    }

    // The caller owns the page; ana is only given a plain pointer to find it by name.
    std::unique_ptr<TtabFinans> sayfa() {
        auto s = std::make_unique<TtabFinans>(&ana);
        ana.sayfalar.insert(QStringLiteral("tabFinans"), s.get());
        return s;
    }

    // Declared first, so it exists before the constructor body asks for its folder and is
    // destroyed after the other members.
    TempDatabase db;
    ScriptedDialogs dialoglar;
    std::unique_ptr<TProperties> props;
    TProgramUser user;
    FinansAnaPencere ana;
    QList<QUrl> acilanlar;
    QList<GosterilenRapor> raporlar;
};

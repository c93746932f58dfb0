/*
 * Sets up all that a test of the merging dialog needs and takes it down again. The constructor
 * installs the process-wide state (the login flag, the settings and the user), opens the data
 * module on the ERP database as DESTEK and then fills the tables. siparis writes one order with
 * its lines, and sec takes the place of the mouse in a grid. Because the state is global, two of
 * these objects must not live at the same time.
 */
#pragma once
// The ERP company of ErpOrtami with open orders of the customer C200 (two
// orders, partial deliveries, FLT200 short of stock on one line), the run's
// settings, user and data module over it, and the scripted dialogs.
#include <QItemSelectionModel>
#include <QTableView>
#include <memory>
#include <ostream>

#include "support/ErpOrtami.h"
#include "support/ScriptedDialogs.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Grid.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stand in QString's own
// namespace. With it a failed comparison prints readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class BirlestirmeOrtami {
public:
    BirlestirmeOrtami() {
        OturumAcik = true;
        modul = std::make_unique<TDataListeModul>();
        modul->dbSirket.open(e.db.info(QStringLiteral("DESTEK.t1.v2.51.0.2")));
        properties = std::make_unique<TProperties>();
        properties->AktarimSirketi = QStringLiteral("DORVELAN");
        properties->SeriNo = QStringLiteral("A");
        properties->SeriOtomatik = true;
        // The global gets a plain pointer; the unique_ptr here stays the owner. The same holds for
        // the user below.
        PropertiesKur(properties.get());
        user = std::make_unique<TProgramUser>();
        user->KullaniciTipi = 2;
        user->KullaniciKodu = user->PlasiyerKodu = QStringLiteral("DESTEK");
        user->Plasiyermi = QStringLiteral("E");
        user->TicarisetUser = QStringLiteral("NTSDESTEK");
        user->TicarisetPassword = QStringLiteral("ntsdestek");
        ProgramUserKur(user.get());
        e.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('DESTEK', '', 2)");
        e.sql("INSERT INTO tb_marka (MARKA) VALUES ('BREMSA'), ('FILTRA'), ('SOKKA')");
        // Adds the settings row just when the table is empty, so a row that is already there is
        // not doubled.
        if (e.sayi("SELECT count(*) FROM TB_AYARLAR") == 0) e.sql("INSERT INTO TB_AYARLAR DEFAULT VALUES");
        // Order 1: FRN100 10 (4 delivered), FLT200 8 with 3 in stock after the
        // other order's claim; order 2: AMR300 3, FLT200 2 delivered in full.
        siparis("A00000000000011", "900", {{"FRN100", 1, 10, 4}, {"D'5", 2, 8, 0}});
        siparis("A00000000000012", "X", {{"AMR300", 1, 3, 0}, {"FLT200", 2, 2, 2}});
        e.sql("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA, KDV_ORANI, SATIS_FIAT1) VALUES "
              "('D''5', 'Conta Takımı', 'SOKKA', 20, 80)");
        // 3 in stock against 8 open: a note can take 3 of this line and leaves 5 open.
        e.sql("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1) VALUES ('D''5', 3)");
        e.sql("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK3, ACIK4, ACIK8) VALUES "
              "(0, '6', 'A00000000000012', 'C200', 'KARGO', 'BVAR', 'Eksikler sonra')");
        // The 900 matches the explanation of the first order, which is how copies and order belong
        // together. No order here carries 901, so its copy must outlive every note.
        e.sql("INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, miktar, cari_kodu) VALUES "
              "(900, 'FRN100', 6, 'C200'), (900, 'D''5', 8, 'C200'), (901, 'FRN100', 1, 'C200')");
    }
    // The body runs before the members are destroyed, so the globals are already null when the
    // user and the settings are freed.
    ~BirlestirmeOrtami() {
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
        OturumAcik = false;
    }

    // kont is the line's number within its order. The open rest is miktar - teslim, for FRN100 10
    // - 4 = 6.
    struct Satir {
        const char* stok;
        int kont;
        double miktar, teslim;
    };
    // Customer, dates, prices and discounts are the same for all lines, so tests can expect fixed
    // values: gross 100, net 90, 30 days.
    void siparis(const char* no, const char* aciklama, std::initializer_list<Satir> satirlar) {
        e.sql("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, ACIKLAMA) "
              "VALUES (0, '6', :NO, 'C200', '2026-12-10 00:00:00', 2, :A)",
              {{"NO", QString::fromUtf8(no)}, {"A", QString::fromUtf8(aciklama)}});
        for (const Satir& s : satirlar)
            e.sql("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF,"
                  " DEPO_KODU, STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, STHAR_CARIKOD, FIRMA_DOVTUT, STRA_SIPKONT,"
                  " STHAR_SATISK, STHAR_SATISK2, STHAR_ODEGUN, VADE_TARIHI, EKALAN1) VALUES (:K, :NO, :M, 'C',"
                  " '2026-12-10 00:00:00', 90, 100, 1, 'C200', '6', 'H', 'C200', :T, :S, 0.0001, 5, 30,"
                  " '2027-01-09 00:00:00', 'raf 3')",
                  {{"K", QString::fromUtf8(s.stok)},
                   {"NO", QString::fromUtf8(no)},
                   {"M", s.miktar},
                   {"T", s.teslim},
                   {"S", s.kont}});
    }

    // Selects the grid's rows of the given products, in that order.
    static void sec(ui::Grid* g, const QStringList& stoklar) {
        auto* sm = g->view()->selectionModel();
        // An empty product list therefore leaves nothing selected.
        sm->clearSelection();
        // The outer loop runs over the products, so the rows are selected in the caller's order
        // and not in the grid's. The search uses data rows, and gorunumSatiri turns the hit into
        // the view's row, which may differ. A product that is not listed is passed over silently.
        for (const QString& s : stoklar)
            for (int r = 0; r < g->kayitSayisi(); ++r)
                if (g->veri().value(r, QStringLiteral("STOK_KODU")).toString() == s)
                    sm->select(g->model()->index(g->model()->gorunumSatiri(r), 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Declared first and so destroyed last, after the data module whose connection is open on its
    // database.
    ErpOrtami e;
    ScriptedDialogs dialoglar;
    std::unique_ptr<TDataListeModul> modul;
    std::unique_ptr<TProperties> properties;
    std::unique_ptr<TProgramUser> user;
};

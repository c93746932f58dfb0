/*
 * Shows a report of card payments between two chosen days, loaded when the button is clicked. The
 * constructor builds the date boxes, button and grid, but adds no columns itself. The click
 * handler adjusts the date column if needed, then passes the user's representative code and both
 * dates to finans::sanalPosOdemeleri and gives the result to the grid.
 */
#include "finance/pos/TtabPlsSanalPOS.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/OturumDurumu.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Grid.h"
#include "core/ui/Isleyici.h"
#include "finance/pos/SanalPosIslem.h"

TtabPlsSanalPOS::TtabPlsSanalPOS(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabPlsSanalPOS"));
    auto* v = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    // Both boxes come from one lambda, so they share the format and start on the current day.
    const auto tarih = [this](const char* ad) {
        auto* e = new QDateEdit(QDate::currentDate(), this);
        e->setObjectName(QLatin1String(ad));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        return e;
    };
    dtsPlsSanalPOSBas = tarih("dtsPlsSanalPOSBas");
    dtsPlsSanalPOSBit = tarih("dtsPlsSanalPOSBit");
    btnPlsSanalPos = new QPushButton(QStringLiteral("Getir"), this);
    btnPlsSanalPos->setObjectName(QStringLiteral("btnPlsSanalPos"));
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    ust->addWidget(dtsPlsSanalPOSBas);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    ust->addWidget(dtsPlsSanalPOSBit);
    ust->addWidget(btnPlsSanalPos);
    ust->addStretch();
    v->addLayout(ust);
    grdPlsSanalPOS = new ui::Grid(QStringLiteral("grdPlsSanalPOSView"), this);
    v->addWidget(grdPlsSanalPOS, 1);
    guvenliBagla(btnPlsSanalPos, &QPushButton::clicked, this, [this] { btnPlsSanalPosClick(); });
}

void TtabPlsSanalPOS::btnPlsSanalPosClick() {
    if (!OturumAcik) return;
    // The columns are laid at start-up as text; the day and hour read as
    // everywhere else in the program.
    const int tarih = grdPlsSanalPOS->alanSutunu(QStringLiteral("ISLEMTARIHI"));
    // A negative index means the grid has no such column, and the report then loads without this
    // step. Once the type is Tarih, later clicks skip the block.
    if (tarih >= 0 && grdPlsSanalPOS->sutun(tarih).tur != ui::SutunTuru::Tarih) {
        // The column is copied, changed and written back, so its other settings stay as they were
        // laid. This comes before setVeri, so the new rows arrive in a column that is already a
        // date.
        ui::GridSutun s = grdPlsSanalPOS->sutun(tarih);
        s.tur = ui::SutunTuru::Tarih;
        s.bicim = QStringLiteral("dd.MM.yyyy HH:mm");
        grdPlsSanalPOS->sutunGuncelle(tarih, s);
    }
    // An empty representative code is allowed here: sanalPosOdemeleri turns it into NULL.
    grdPlsSanalPOS->setVeri(finans::sanalPosOdemeleri(DataListeModul().dbSirket, ProgramUser().CariPlasiyerKodu,
                                                      dtsPlsSanalPOSBas->date(), dtsPlsSanalPOSBit->date()));
}

/*
 * Fills the customer panel from a query and loads the customer whose card is double-clicked. The
 * filter buttons set suzgec_ and call CariListesiYukle, which checks the restriction lines, builds
 * the SQL with sorguMetni, binds its parameters and keeps the rows in veri_. kartlariDoldur then
 * makes one card per row in the same order. That shared index is what lets cvPersonsDblClick turn
 * a card back into a customer code.
 */
#include "core/login/CariPaneli.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/db/Query.h"
#include "core/login/CariKisit.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Rehber.h"
#include "core/util/Metin.h"
#include "core/util/SayiBicimi.h"

namespace {
// Used for both the balance and the overdue amount, so the two read alike on a card.
const QString kBakiyeBicimi = QStringLiteral(",0.00;-,0.00");
}

// Only shows a message: "B" and "C" each have their own text, and any other Durumu stays silent.
// It blocks nothing itself.
void CariDurumuUyarisi() {
    const QString& d = ProgramUser().Durumu;
    if (d == QLatin1String("B"))
        MesajGoster(QStringLiteral("Müşteri Fatura işlemlerine kilitli"), 1);
    else if (d == QLatin1String("C"))
        MesajGoster(QStringLiteral("Müşteri Tüm işlemlere Kilitli"), 1);
}

TCariPaneli::TCariPaneli(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlCari"));
    auto dugme = [this](const char* ad, const QString& baslik) {
        auto* b = new QPushButton(baslik, this);
        b->setObjectName(QLatin1String(ad));
        // A checkable button flips its own state before clicked is emitted, so each click handler
        // sets the checked states itself instead of relying on the flip.
        b->setCheckable(true);
        return b;
    };
    btnTumCari = dugme("btnTumCari", QStringLiteral("Tümü"));
    btnSepetCari = dugme("btnSepetCari", QStringLiteral("Sepet"));
    btnOnlineCari = dugme("btnOnlineCari", QStringLiteral("Online"));
    btnAraCari = dugme("btnAraCari", QStringLiteral("Ara"));
    // "Tümü" is the state without a filter and shows as none of the other buttons being pressed.
    btnTumCari->setCheckable(false);
    edtSepetCari = new QLineEdit(this);
    edtSepetCari->setObjectName(QStringLiteral("edtSepetCari"));
    cvPersons = new QListWidget(this);
    cvPersons->setObjectName(QStringLiteral("cvPersons"));
    cvPersons->setWordWrap(true);
    cvPersons->setSpacing(2);
    // One card per customer; the cards must stand apart from each other.
    cvPersons->setAlternatingRowColors(true);
    // Cards wrap to the panel's width; there is nothing to scroll sideways.
    cvPersons->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cvPersons->setResizeMode(QListView::Adjust);
    // A style sheet on the items takes over their painting: the selected card
    // needs its own colours or its text is lost, and the same border widths,
    // or its last line no longer fits the height measured for the card.
    cvPersons->setStyleSheet(QStringLiteral(
        "QListWidget#cvPersons::item { border: 1px solid transparent; border-bottom-color: #a0a0a0; padding: 2px;"
        " color: black; }"
        "QListWidget#cvPersons::item:selected { background: #cfe3f7; color: black; border: 1px solid #3d7fc4; }"));
    cvPersons->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* ust = new QHBoxLayout;
    ust->addWidget(btnTumCari);
    ust->addWidget(btnSepetCari);
    ust->addWidget(btnOnlineCari);
    auto* ara = new QHBoxLayout;
    ara->addWidget(edtSepetCari);
    ara->addWidget(btnAraCari);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->addLayout(ust);
    v->addLayout(ara);
    v->addWidget(cvPersons);
    setMinimumWidth(240);

    connect(btnTumCari, &QPushButton::clicked, this, [this] { btnTumCariClick(); });
    connect(btnSepetCari, &QPushButton::clicked, this, [this] { btnSepetCariClick(); });
    connect(btnOnlineCari, &QPushButton::clicked, this, [this] { btnOnlineCariClick(); });
    connect(btnAraCari, &QPushButton::clicked, this, [this] { btnAraCariClick(); });
    connect(edtSepetCari, &QLineEdit::returnPressed, this, [this] { btnAraCariClick(); });
    // Passes the row number, which is also the row in veri_.
    connect(cvPersons, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { cvPersonsDblClick(cvPersons->row(it)); });
}

void TCariPaneli::btnTumCariClick() {
    // suzgec_ must be set before CariListesiYukle, which reads it both for the SQL and for the
    // parameters to bind.
    suzgec_ = Suzgec::Tumu;
    btnSepetCari->setChecked(false);
    btnOnlineCari->setChecked(false);
    btnAraCari->setChecked(false);
    CariListesiYukle();
}

void TCariPaneli::btnSepetCariClick() {
    suzgec_ = Suzgec::Sepet;
    btnSepetCari->setChecked(true);
    btnOnlineCari->setChecked(false);
    btnAraCari->setChecked(false);
    CariListesiYukle();
}

void TCariPaneli::btnOnlineCariClick() {
    suzgec_ = Suzgec::Online;
    btnSepetCari->setChecked(false);
    btnOnlineCari->setChecked(true);
    btnAraCari->setChecked(false);
    CariListesiYukle();
}

void TCariPaneli::btnAraCariClick() {
    // Nothing to search for: the list and filter stay, and the button, which the click has just
    // flipped, goes back to showing the active filter.
    if (edtSepetCari->text().isEmpty()) {
        btnAraCari->setChecked(suzgec_ == Suzgec::Ara);
        return;
    }
    // Measures the text after AramaMetni, the same form araDeseni searches with, so the limit
    // applies to what is really sent. A refused text leaves the filter unchanged.
    if (AramaMetni(edtSepetCari->text()).size() > kEnUzunAramaKriteri) {
        btnAraCari->setChecked(suzgec_ == Suzgec::Ara);
        MesajGoster(AramaKriteriUzunMesaji(), 1);
        return;
    }
    suzgec_ = Suzgec::Ara;
    btnSepetCari->setChecked(false);
    btnOnlineCari->setChecked(false);
    btnAraCari->setChecked(true);
    CariListesiYukle();
}

QString TCariPaneli::araDeseni() const {
    // The wildcards are added after the conversions, which therefore work on the typed text alone:
    // a converted text X is searched as %X%.
    return QStringLiteral("%") + TurkceKarakterCevir(AramaMetni(edtSepetCari->text())) + QStringLiteral("%");
}

QString TCariPaneli::sorguMetni() const {
    const db::Dialect& d = DataListeModul().dbSirket.dialect();
    // "WHERE 1=1" is always true and lets every later condition simply start with AND, whichever
    // of them are present. :VADE is in every variant of the text.
    QString sql = QStringLiteral("SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,") +
                  d.function(QStringLiteral("af_YaslandirmaToplami")) +
                  QStringLiteral("(CARI_KOD,BAKIYE,:VADE,720) as GECIKME from VW_CARIBAKIYE WHERE 1=1");
    if (suzgec_ == Suzgec::Sepet) sql += QStringLiteral(" AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)");
    // One LIKE covers code and name together, so :ARA is bound once.
    if (suzgec_ == Suzgec::Ara)
        sql += QStringLiteral(" AND ") + d.concat({QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM")}) +
               QStringLiteral(" LIKE :ARA");
    if (suzgec_ == Suzgec::Online)
        sql += QStringLiteral(" AND CARI_KOD IN (") + d.onlineCustomerCodes() + QStringLiteral(")");
    // Each line joins as " and (<condition>)": an OR inside cannot widen the rest.
    for (const auto& satir : ProgramUser().PlasiyerCariKisit) sql += ui::kisitSatiri(satir);
    // Must stay last: conditions added after ORDER BY would not be valid SQL.
    sql += QStringLiteral(" ORDER BY CARI_KOD");
    return sql;
}

bool TCariPaneli::CariListesiYukle() {
    // With the quick list switched off nothing is queried and no message is shown, yet the answer
    // is false as well.
    if (!Properties().SepetRehber_HizliCari) return false;
    // The restriction lines become part of the SQL text and cannot be bound as parameters, so this
    // check has to come before sorguMetni. One bad line refuses the whole load, and the previous
    // rows and cards stay.
    if (!GecersizKisitSatiri(ProgramUser().PlasiyerCariKisit).isEmpty()) {
        MesajGoster(KisitHataMesaji(), 2);
        return false;
    }
    db::Query q(DataListeModul().dbSirket, sorguMetni());
    q.setParam(QStringLiteral("VADE"), Properties().Vade_GecmisGun);
    // ARA and DBFILTER are bound under the same conditions under which sorguMetni adds their
    // filters; a change to one place needs the other.
    if (suzgec_ == Suzgec::Ara) q.setParam(QStringLiteral("ARA"), araDeseni());
    if (suzgec_ == Suzgec::Online) q.setParam(QStringLiteral("DBFILTER"), Properties().KDatabase);
    q.open();
    // veri_ is replaced first and the cards are rebuilt from it at once, so both hold the same
    // rows.
    veri_ = q.takeDataSet();
    kartlariDoldur();
    return true;
}

void TCariPaneli::kartlariDoldur() {
    // Card r must be row r of veri_. Sorting the widget or skipping a row here would make a double
    // click load another customer.
    cvPersons->clear();
    for (int r = 0; r < veri_.recordCount(); ++r) {
        // All five values go into a single arg call, so a customer name that contains "%1" is
        // shown as it is and not filled in again.
        const QString metin =
            QStringLiteral("Cari Kod: %1\nCari İsim: %2\nKoşul Kodu: %3\nBakiye: %4\nVadesi Geçmiş: %5")
                .arg(veri_.value(r, QStringLiteral("CARI_KOD")).toString(),
                     veri_.value(r, QStringLiteral("CARI_ISIM")).toString(),
                     veri_.value(r, QStringLiteral("Kosul_Kodu")).toString(),
                     sayiBicimle(veri_.value(r, QStringLiteral("BAKIYE")).toDouble(), kBakiyeBicimi),
                     sayiBicimle(veri_.value(r, QStringLiteral("GECIKME")).toDouble(), kBakiyeBicimi));
        cvPersons->addItem(metin);
    }
}

void TCariPaneli::cvPersonsDblClick(int satir) {
    // Covers a row of -1, which QListWidget gives for an item it does not hold, and callers that
    // pass a row past the end.
    if (satir < 0 || satir >= veri_.recordCount()) return;
    TProgramUser& u = ProgramUser();
    u.MusteriYukle(veri_.value(satir, QStringLiteral("CARI_KOD")).toString(), u.TerninalNo);
    // There may be no main context; the customer is loaded all the same.
    if (MainContext* ctx = mainContext()) ctx->hesapTemizle();
    // Comes after MusteriYukle because the warning is about the customer now loaded.
    CariDurumuUyarisi();
}

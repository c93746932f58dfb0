/*
 * Shows the prices, discount rates and free text of one product, with a memo whose text can be
 * selected while its copy keys, pop-up menu and drag data give nothing. The constructor builds the
 * boxes and labels once; the other methods only fill, caption or hide them. satirGoster reads a
 * data set that is already loaded, whereas bilgiYukle runs its own query, so a change of product
 * needs both calls. Captions and visibility are also set apart, by AcilisGorunumu and
 * GetGridValues.
 */
#include "catalogue/urun/UrunBilgiPaneli.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

#include "core/config/TProperties.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/util/SayiBicimi.h"

// ---------------------------------------------------------------- memo

TKorumaliMemo::TKorumaliMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Must follow setReadOnly, which sets the interaction flags itself and would drop the keyboard
    // selection asked for here.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TKorumaliMemo::keyPressEvent(QKeyEvent* e) {
    // The standard Copy test follows the platform's bindings. The two explicit tests look only at
    // the Control bit, so Ctrl+Shift+C is caught as well.
    if (e->matches(QKeySequence::Copy) || ((e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_C) ||
        ((e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_Insert)) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TKorumaliMemo::keyReleaseEvent(QKeyEvent* e) {
    QClipboard* c = QApplication::clipboard();
    // Only text counts: a clipboard holding just a picture has an empty text() and is left alone.
    // This runs before the Ctrl+C test, so swallowed and forwarded releases both pass through it.
    if (c && !c->text().isEmpty()) c->clear();
    if ((e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_C) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyReleaseEvent(e);
}

// Accepting without calling the base class means Qt's standard menu, with its Copy entry, is not
// built.
void TKorumaliMemo::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

// Drag and drop carries no text either.
QMimeData* TKorumaliMemo::createMimeDataFromSelection() const { return new QMimeData; }

// ---------------------------------------------------------------- panel

namespace {
const QString kIkiHane = QStringLiteral(",0.00");
}

// The new box belongs to the panel but sits in no layout yet; the caller has to place it.
QLineEdit* TUrunBilgiPaneli::kutu(const QString& ad) {
    auto* e = new QLineEdit(this);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(90);
    e->setFixedHeight(22);
    return e;
}

TUrunBilgiPaneli::TUrunBilgiPaneli(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("pnlIskonto"));
    setTitle(QStringLiteral("Ürün Bilgileri (F12)"));
    auto* ana = new QHBoxLayout(this);

    // As tall as its rows need (four discount rows for a representative), no taller.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* fiyatlar = new QGridLayout;
    fiyatlar->setVerticalSpacing(2);
    fiyatlar->setAlignment(Qt::AlignTop);
    edtListeFiyati = kutu(QStringLiteral("edtListeFiyati"));
    edtNetMaliyet = kutu(QStringLiteral("edtNetMaliyet"));
    edtKdvliNetMaliyet = kutu(QStringLiteral("edtKdvliNetMaliyet"));
    fiyatlar->addWidget(new QLabel(QStringLiteral("Liste Fiyatı"), this), 0, 0);
    fiyatlar->addWidget(edtListeFiyati, 0, 1);
    fiyatlar->addWidget(new QLabel(QStringLiteral("Net Maliyet"), this), 1, 0);
    fiyatlar->addWidget(edtNetMaliyet, 1, 1);
    fiyatlar->addWidget(new QLabel(QStringLiteral("Kdvli Net Maliyet"), this), 2, 0);
    fiyatlar->addWidget(edtKdvliNetMaliyet, 2, 1);
    ana->addLayout(fiyatlar);

    // Left block: general discounts 1-3 (labels in pnlGenel1, boxes in pnlGenel2).
    auto blok = [this](QWidget*& etiketler, QWidget*& kutular, const QString& ad1, const QString& ad2,
                       QLabel** l, QLineEdit** n, int adet, const QString& lblOnek, const QString& numOnek) {
        // The labels and the boxes are two separate columns. They line up only because both use
        // rows of 22, spacing 2 and no margins: the third row starts at 2 * (22 + 2) = 48 in each.
        // Change such a value on both sides.
        etiketler = new QWidget(this);
        etiketler->setObjectName(ad1);
        kutular = new QWidget(this);
        kutular->setObjectName(ad2);
        auto* le = new QVBoxLayout(etiketler);
        auto* ke = new QVBoxLayout(kutular);
        le->setContentsMargins(0, 0, 0, 0);
        ke->setContentsMargins(0, 0, 0, 0);
        le->setSpacing(2);
        ke->setSpacing(2);
        le->setAlignment(Qt::AlignTop);
        ke->setAlignment(Qt::AlignTop);
        for (int i = 0; i < adet; ++i) {
            l[i] = new QLabel(etiketler);
            // Object names count from 1 and the arrays from 0, so l[0] of the left block is
            // lblGenel1.
            l[i]->setObjectName(lblOnek + QString::number(i + 1));
            l[i]->setFixedHeight(22);
            le->addWidget(l[i]);
            n[i] = kutu(numOnek + QString::number(i + 1));
            n[i]->setParent(kutular);
            ke->addWidget(n[i]);
        }
    };
    // The counts 3 and 4 must not exceed the array sizes in the header, since blok writes through
    // bare pointers and cannot check them.
    blok(pnlGenel1, pnlGenel2, QStringLiteral("pnlGenel1"), QStringLiteral("pnlGenel2"), lblGenel, numGenel, 3,
         QStringLiteral("lblGenel"), QStringLiteral("numGenel"));
    blok(pnlSatir1, pnlSatir2, QStringLiteral("pnlSatir1"), QStringLiteral("pnlSatir2"), lblSatir, numSatir, 4,
         QStringLiteral("lblSatir"), QStringLiteral("numSatir"));
    ana->addWidget(pnlGenel1);
    ana->addWidget(pnlGenel2);
    ana->addWidget(pnlSatir1);
    ana->addWidget(pnlSatir2);

    mmBilgi = new TKorumaliMemo(this);
    mmBilgi->setObjectName(QStringLiteral("mmBilgi"));
    mmBilgi->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);  // the rows set the height
    ana->addWidget(mmBilgi, 1);
}

// The row is checked for each box, so a row of -1 or past the end clears them all, while a missing
// field clears only its own box. A null shows as empty, a zero as a formatted number.
void TUrunBilgiPaneli::satirGoster(const db::DataSet& d, int satir) {
    auto yaz = [&](QLineEdit* e, const char* alan) {
        if (satir < 0 || satir >= d.recordCount() || !d.hasField(QLatin1String(alan))) {
            e->clear();
            return;
        }
        const QVariant v = d.value(satir, QLatin1String(alan));
        e->setText(v.isNull() ? QString() : sayiBicimle(v.toDouble(), kIkiHane));
    };
    yaz(edtListeFiyati, "liste_fiat");
    yaz(edtNetMaliyet, "netmaliyet");
    yaz(edtKdvliNetMaliyet, "KDVNETMALIYET");
    static const char* oranlar[7] = {"ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6", "ORAN7"};
    for (int i = 0; i < 3; ++i) yaz(numGenel[i], oranlar[i]);
    // The right block continues the numbering: numSatir[0] shows ORAN4 and numSatir[3] shows
    // ORAN7.
    for (int i = 0; i < 4; ++i) yaz(numSatir[i], oranlar[3 + i]);
}

void TUrunBilgiPaneli::bilgiYukle(db::Connection& c, const QString& stokKodu) {
    db::Query q(c, QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU"));
    q.setParam(QStringLiteral("STOKKODU"), stokKodu);
    q.open();
    if (q.isEmpty()) {
        // Without this, a product with no text would keep showing the text of the one before it.
        mmBilgi->clear();
        return;
    }
    q.first();
    mmBilgi->setPlainText(q.field(QStringLiteral("BILGI")).asString());
}

void TUrunBilgiPaneli::bilgiTemizle() { mmBilgi->clear(); }

void TUrunBilgiPaneli::AcilisGorunumu(const TProperties& p) {
    const QString isk[7] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                            p.IskKolon5, p.IskKolon6, p.IskKolon7};
    for (int i = 0; i < 3; ++i) lblGenel[i]->setText(isk[i]);
    for (int i = 0; i < 4; ++i) lblSatir[i]->setText(isk[3 + i]);
}

// Label and box of a rate are switched together, which keeps the two columns of a block aligned
// when a row in the middle disappears.
void TUrunBilgiPaneli::GetGridValues(const urun::KolonAyarlari& k) {
    bool genelVar = false, satirVar = false;
    for (int i = 0; i < 3; ++i) {
        const bool on = k.gorunur(QStringLiteral("kl_isk%1").arg(i + 1));
        lblGenel[i]->setVisible(on);
        numGenel[i]->setVisible(on);
        genelVar = genelVar || on;
    }
    for (int i = 0; i < 4; ++i) {
        const bool on = k.gorunur(QStringLiteral("kl_isk%1").arg(i + 4));
        lblSatir[i]->setVisible(on);
        numSatir[i]->setVisible(on);
        // The right block goes only when boxes 1-3 are all hidden; box 4 alone keeps it.
        if (i < 3) satirVar = satirVar || on;
    }
    pnlGenel1->setVisible(genelVar);
    pnlGenel2->setVisible(genelVar);
    // satirVar counts kl_isk4 to kl_isk6 only. With just kl_isk7 on it stays false, and the hidden
    // parent hides the seventh box too, although setVisible(true) was called on it.
    pnlSatir1->setVisible(satirVar);
    pnlSatir2->setVisible(satirVar);
}

/*
 * Builds two dialogs, one that shows a message and one that asks a yes or no question. The
 * constructors create the widgets and layouts, and mesajAyarla then sets text and icon and fits
 * the window to them. It should be called before the window is shown, because showEvent centres
 * the window with the size it has then. Both share the helpers for picture labels, the message
 * label and the sizing.
 */
#include "core/ui/MesajPencereleri.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QIcon>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/ui/AnaForm.h"
#include "core/ui/Resimler.h"

namespace {

QLabel* resimEtiketi(QWidget* parent, const char* name, const QPixmap& pm) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(pm);
    l->setFixedSize(pm.size());
    // Starts hidden, and a hidden widget takes no room in a layout, so several pictures can share
    // one column.
    l->setVisible(false);
    return l;
}

QLabel* mesajEtiketi(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("lblMesaj"));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Text holding "<b>" or the like is shown as written instead of being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The design size is the least: a longer text widens the window up to a
// limit and then makes it taller, so nothing of it is cut.
void metneGoreBoyutla(QDialog* dlg, QLabel* lbl, int enAzYukseklik) {
    constexpr int kEnAzGenislik = 360, kEnFazlaGenislik = 640;
    const QFontMetrics fm(lbl->font());
    int satir = 0;
    // Wrapping is ignored here: the widest line between line breaks decides the wanted width.
    for (const QString& s : lbl->text().split(QLatin1Char('\n'))) satir = qMax(satir, fm.horizontalAdvance(s));
    constexpr int kResimVeKenarlar = 128;  // the picture column, margins and spacing
    // A widest line of 100 pixels gives 228, raised to 360; 300 gives 428; 900 gives 1028, cut to
    // 640, where the label wraps.
    const int genislik = qBound(kEnAzGenislik, satir + kResimVeKenarlar, kEnFazlaGenislik);
    // Lifts the fixed size left by the constructor or an earlier message, so that it does not
    // limit the new one.
    dlg->setMinimumSize(0, 0);
    dlg->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QLayout* l = dlg->layout();
    // The text, and perhaps the visible picture, have just changed; the layout must take this in
    // before it is measured.
    l->activate();
    // A word-wrapped label needs more height the narrower it is, so the height is asked for at the
    // chosen width.
    const int yukseklik = qMax(enAzYukseklik, l->hasHeightForWidth() ? l->heightForWidth(genislik)
                                                                     : l->sizeHint().height());
    dlg->setFixedSize(genislik, yukseklik);
}

}  // namespace

TfrmUyari::TfrmUyari(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmUyari"));
    setFixedSize(360, 257);

    imgOlumlu = resimEtiketi(this, "imgOlumlu", ui::resim::olumlu());
    imgDikkat = resimEtiketi(this, "imgDikkat", ui::resim::dikkat());
    imgUyari = resimEtiketi(this, "imgUyari", ui::resim::uyari());
    lblMesaj = mesajEtiketi(this);

    btnCopy = new QToolButton(this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setIcon(ui::resim::kopya());
    btnCopy->setAutoRaise(true);
    // Without focus the copy button cannot take the keyboard from "Tamam".
    btnCopy->setFocusPolicy(Qt::NoFocus);
    btnCopy->setToolTip(QStringLiteral("Kopyala"));
    connect(btnCopy, &QToolButton::clicked, this, &TfrmUyari::btnCopyClick);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto* pictures = new QVBoxLayout;
    pictures->addWidget(imgOlumlu);
    pictures->addWidget(imgDikkat);
    pictures->addWidget(imgUyari);
    // The stretch takes the spare height, which keeps the visible picture at the top beside the
    // text.
    pictures->addStretch();
    auto* copyRow = new QHBoxLayout;
    copyRow->addStretch();
    copyRow->addWidget(btnCopy);
    auto* text = new QVBoxLayout;
    text->addLayout(copyRow);
    text->addWidget(lblMesaj, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(pictures);
    body->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnTamam);
    buttons->addStretch();
    auto* root = new QVBoxLayout(this);
    // Only the body stretches, so extra height goes to the message and the buttons stay at the
    // bottom edge.
    root->addLayout(body, 1);
    root->addLayout(buttons);
}

void TfrmUyari::mesajAyarla(const QString& text, int kind) {
    lblMesaj->setText(text);
    // At most one test holds, so a picture left from an earlier message is hidden again.
    imgOlumlu->setVisible(kind == 0);
    imgDikkat->setVisible(kind == 1);
    imgUyari->setVisible(kind == 2);
    const QLabel* resim = kind == 0 ? imgOlumlu : kind == 1 ? imgDikkat : kind == 2 ? imgUyari : nullptr;
    setWindowIcon(resim ? QIcon(resim->pixmap()) : QIcon());
    // Comes last, since the measured height depends on the text and on which picture is visible;
    // 257 is the design height set in the constructor.
    metneGoreBoyutla(this, lblMesaj, 257);
}

QString TfrmUyari::mesaj() const { return lblMesaj->text(); }

void TfrmUyari::btnCopyClick() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(lblMesaj->text());
}

void TfrmUyari::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Repeated at each show, as the main form may have moved and the window may have a new size
    // since the last one.
    ui::anaFormaOrtala(this);
    btnTamam->setFocus();
}

TfrmSorgu::TfrmSorgu(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmSorgu"));
    setWindowTitle(QStringLiteral("Onay"));
    setFixedSize(360, 180);

    imgSorgu = resimEtiketi(this, "imgSorgu", ui::resim::sorgu());
    // The helper hides its label, and this window has just one picture, so it is shown for good.
    imgSorgu->setVisible(true);
    lblMesaj = mesajEtiketi(this);

    btnEvet = new QPushButton(QStringLiteral("Evet"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setDefault(true);
    btnEvet->setAutoDefault(true);
    connect(btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    // Auto-default: Enter on a focused "Hayır" answers no, not the default yes.
    btnHayir = new QPushButton(QStringLiteral("Hayır"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    btnHayir->setAutoDefault(true);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    auto* picture = new QVBoxLayout;
    picture->addWidget(imgSorgu);
    picture->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(picture);
    body->addWidget(lblMesaj, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnEvet);
    buttons->addWidget(btnHayir);
    buttons->addStretch();
    auto* root = new QVBoxLayout(this);
    root->addLayout(body, 1);
    root->addLayout(buttons);
}

void TfrmSorgu::mesajAyarla(const QString& text) {
    lblMesaj->setText(text);
    setWindowIcon(QIcon(imgSorgu->pixmap()));
    // Same order as in TfrmUyari: the text must be in place before the size is worked out, here
    // with 180 as the least height.
    metneGoreBoyutla(this, lblMesaj, 180);
}

void TfrmSorgu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ui::anaFormaOrtala(this);
    // Puts the keyboard on "Evet" at each show, even if "Hayır" had the focus when the window was
    // last closed.
    btnEvet->setFocus();
}

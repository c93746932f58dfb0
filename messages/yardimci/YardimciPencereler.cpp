/*
 * Builds the small dialogs of the main window: a request form, the shortcut list, the calculator
 * and the about box. Each constructor lays out its own widgets and takes its data from the
 * arguments, the user record or the application. The request form alone writes something, through
 * yardimci::istekGonder, and it closes as accepted after that call succeeds. The helpers at the
 * top give buttons and read-only texts a common look.
 */
#include "messages/yardimci/YardimciPencereler.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Isleyici.h"
#include "messages/yardimci/HesapMakinesi.h"
#include "messages/yardimci/YardimciIslem.h"

namespace {

QPushButton* dugme(QWidget* parent, const char* ad, const QString& baslik) {
    auto* b = new QPushButton(baslik, parent);
    b->setObjectName(QLatin1String(ad));
    b->setMinimumWidth(90);
    return b;
}

// One key per line, a blank line between lines, key and meaning split by a
// tab (the tab stop lies past the widest key, so the meanings line up).
QString tusMetni(const QList<QPair<const char*, const char*>>& tuslar) {
    QStringList satirlar;
    // The texts hold Turkish letters as UTF-8 bytes, hence fromUtf8. Two entries give "Enter", a
    // tab, "Bul", an empty line, then "F3", a tab, "Temizle".
    for (const auto& [tus, anlam] : tuslar) satirlar << QString::fromUtf8(tus) + QLatin1Char('\t') + QString::fromUtf8(anlam);
    return satirlar.join(QStringLiteral("\n\n"));
}

QPlainTextEdit* saltOkunur(QWidget* parent, const char* ad, const QString& metin) {
    auto* m = new QPlainTextEdit(metin, parent);
    m->setObjectName(QLatin1String(ad));
    m->setReadOnly(true);
    // Measured in the widget's own font, with 14 pixels of gap. "Ctrl + M" stands for the widest
    // key, so a longer key text in the lists needs a wider sample here.
    m->setTabStopDistance(QFontMetricsF(m->font()).horizontalAdvance(QStringLiteral("Ctrl + M")) + 14);
    return m;
}

}  // namespace

// ---------------------------------------------------------------- İstek Öneri

TfrmIstekSikayet::TfrmIstekSikayet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmIstekSikayet"));
    setWindowTitle(QStringLiteral("İstek Öneri Bildirimi"));
    resize(520, 320);
    auto* v = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz..."), this);
    baslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    v->addWidget(baslik);
    memNote = new QPlainTextEdit(this);
    memNote->setObjectName(QStringLiteral("memNote"));
    // The filter lets the dialog see key presses before the text box does; eventFilter depends on
    // it.
    memNote->installEventFilter(this);
    v->addWidget(memNote, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    btnGonder = dugme(this, "btnGonder", QStringLiteral("Gönder"));
    btnIptal = dugme(this, "btnIptal", QStringLiteral("İptal"));
    h->addWidget(btnGonder);
    h->addWidget(btnIptal);
    v->addLayout(h);
    // Sending reaches the database and is therefore bound through guvenliBagla, while cancelling
    // just closes the dialog.
    guvenliBagla(btnGonder, &QPushButton::clicked, this, [this] { btnGonderClick(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmIstekSikayet::eventFilter(QObject* o, QEvent* e) {
    if (o == memNote && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Returning true swallows the key, so Enter adds no new line to the message. Line breaks
        // can still arrive with pasted text.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmIstekSikayet::btnGonderClick() {
    const TProgramUser& u = ProgramUser();
    // The record is written under the sales representative's own code when one is logged in,
    // otherwise under the customer's. The customer code is passed separately in both cases.
    const QString kayitId = u.plasiyer() ? u.PlasiyerKodu : u.CariKodu;
    // false has one meaning here, an empty message, so the warning can name the cause. The dialog
    // stays open with the cursor back in the box.
    if (!yardimci::istekGonder(DataListeModul().dbSirket, u.CariKodu, kayitId, memNote->toPlainText())) {
        MesajGoster(QStringLiteral("Mesaj Boş geçilemez"), 1);
        memNote->setFocus();
        return;
    }
    accept();
}

// ---------------------------------------------------------------- Tuş Bilgisi

QString TfrmTusBilgi::musteriMetni() {
    return tusMetni({{"Enter", "Bul"},
                     {"F3", "Temizle"},
                     {"F12", "İskonto Ekranı"},
                     {"Ctrl + F", "Hızlı Arama"},
                     {"Ctrl + S", "Sepet"},
                     {"Ctrl + R", "Resim"},
                     {"Ctrl + H", "Hesap Makinası"},
                     {"Ctrl + D", "Muadil Stoklar"},
                     {"F11", "Banner Ekranı"}});
}

// Shown beside the customer list, not instead of it. The line break and tab inside the second
// meaning start its continuation at the column of the meanings; without the tab it would stand
// under the keys.
QString TfrmTusBilgi::plasiyerMetni() {
    return tusMetni({{"Ctrl + M", "Plasiyer Açık Sepet Rehberi"},
                     {"Ctrl + N", "Tüm Plasiyer Açık Sepet \n\tRehberi"},
                     {"Ctrl + B", "Müşteri Açık Sepet Rehberi"},
                     {"Ctrl + 1", "Müşteri Değiştirme Rehberi"},
                     {"Ctrl + X", "Müşteri Bilgileri"}});
}

TfrmTusBilgi::TfrmTusBilgi(bool plasiyer, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTusBilgi"));
    setWindowTitle(QStringLiteral("Tuş Bilgisi"));
    auto* v = new QVBoxLayout(this);
    auto* grp = new QGroupBox(QStringLiteral("Kısa Yollar"), this);
    grp->setObjectName(QStringLiteral("grpKisaYollar"));
    auto* h = new QHBoxLayout(grp);
    memMusteri = saltOkunur(grp, "memMusteri", musteriMetni());
    h->addWidget(memMusteri);
    // memPlasiyer is assigned in this branch alone, so code using it must first know that the
    // dialog was built for a representative.
    if (plasiyer) {
        memPlasiyer = saltOkunur(grp, "memPlasiyer", plasiyerMetni());
        h->addWidget(memPlasiyer);
    }
    v->addWidget(grp, 1);
    auto* b = dugme(this, "btnTamam", QStringLiteral("Tamam"));
    // Makes Enter press this button, which closes the dialog.
    b->setDefault(true);
    v->addWidget(b, 0, Qt::AlignCenter);
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
    // The width goes with the number of text boxes, 541 for two and 235 for one. The size is
    // fixed, so a longer list scrolls inside its box.
    setFixedSize(plasiyer ? 541 : 235, 420);
}

// ---------------------------------------------------------------- Hesap Makinası

TfrmCalculator::TfrmCalculator(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(QStringLiteral("Hesap Makinası"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    // The control brings its own display, keys and keyboard handling; the dialog adds just the
    // frame and the title.
    Calculator = new THesapMakinesiKontrol(this);
    v->addWidget(Calculator);
    Calculator->setFocus();  // Escape still reaches the dialog and closes it
}

// ---------------------------------------------------------------- TIV Yazılım

namespace {

// Paints the about picture at run time, so no image file is needed and the version text is the one
// the application reports. All positions are tied to the 360 x 180 size; a new size means changing
// the gradient and the text boxes as well.
QPixmap hakkindaResmi() {
    QPixmap pm(360, 180);
    // A new pixmap starts with undefined content, so it is filled before painting.
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from the top left corner to the bottom right, from dark to light blue, and covers the
    // white fill completely.
    QLinearGradient g(0, 0, 360, 180);
    g.setColorAt(0, QColor(30, 70, 130));
    g.setColorAt(1, QColor(90, 150, 210));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(22);
    f.setBold(true);
    p.setFont(f);
    // Each text box spans the full width, so AlignCenter centres the line in the picture.
    p.drawText(QRect(0, 30, 360, 50), Qt::AlignCenter, QStringLiteral("TIV Yazılım"));
    f.setPointSize(11);
    f.setBold(false);
    // The painter holds a copy of the font, so changes to f take effect only after it is set
    // again.
    p.setFont(f);
    p.drawText(QRect(0, 90, 360, 24), Qt::AlignCenter, QStringLiteral("Dorvelan Sipariş Programı"));
    p.drawText(QRect(0, 118, 360, 24), Qt::AlignCenter,
               QStringLiteral("Sürüm ") + QCoreApplication::applicationVersion());
    return pm;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("TIV Yazılım"));
    auto* v = new QVBoxLayout(this);
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // The picture is painted once, when the dialog is built; the label then keeps it and takes its
    // size from it.
    imgLogo->setPixmap(hakkindaResmi());
    v->addWidget(imgLogo);
    auto* b = dugme(this, "btnTamam", QStringLiteral("Tamam"));
    b->setDefault(true);
    v->addWidget(b, 0, Qt::AlignCenter);
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
}

/*
 * Evaluates calculator keys one at a time and shows the result. HesapMakinesi is a small state
 * machine whose display text is also its current operand: sayi parses it and goster writes it,
 * while birikim_ and islem_ hold the left operand and the waiting operator. THesapMakinesiKontrol
 * turns button clicks and key presses into the same key strings, passes them to tus and copies the
 * display text back after each one.
 */
#include "messages/yardimci/HesapMakinesi.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

double HesapMakinesi::sayi() const {
    QString s = ekran_;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble();
}

void HesapMakinesi::goster(double d) {
    // Infinity and NaN both end here; hata_ then blocks further keys except "C".
    if (!std::isfinite(d)) {
        ekran_ = QStringLiteral("Hata");
        hata_ = true;
        return;
    }
    // Hides rounding residue: 0,1 + 0,2 - 0,3 leaves about 5.6e-17, which would otherwise be
    // displayed in exponent form.
    if (std::fabs(d) < 1e-12) d = 0;
    ekran_ = QString::number(d, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Combines birikim_ with the shown number. In "2 + 3 * 4 =" the "*" first makes 5 here, then "="
// makes 20. birikim_ keeps the full value while the display is rounded to 12 digits.
void HesapMakinesi::uygula() {
    const double b = sayi();
    double r = birikim_;
    if (islem_ == QLatin1String("+")) r = birikim_ + b;
    else if (islem_ == QLatin1String("-")) r = birikim_ - b;
    else if (islem_ == QLatin1String("*")) r = birikim_ * b;
    else if (islem_ == QLatin1String("/")) r = b == 0 ? NAN : birikim_ / b;
    else r = b;
    goster(r);
    birikim_ = r;
}

void HesapMakinesi::tus(const QString& t) {
    if (t == QLatin1String("C")) {
        *this = HesapMakinesi();
        return;
    }
    if (hata_) return;
    if (t.size() == 1 && t.at(0).isDigit()) {
        // After an operator or a result the next digit starts a new number; a lone 0 is replaced
        // so that no leading zero stays.
        if (yeniSayi_ || ekran_ == QLatin1String("0")) ekran_.clear();
        // The limit counts characters, so a comma and a minus sign take places too.
        if (ekran_.size() < 15) ekran_ += t;
        yeniSayi_ = false;
    } else if (t == QLatin1String(",")) {
        if (yeniSayi_) ekran_ = QStringLiteral("0");
        if (!ekran_.contains(QLatin1Char(','))) ekran_ += QLatin1Char(',');
        yeniSayi_ = false;
    } else if (t == u"←") {
        // A result or an operand already taken is not edited digit by digit.
        if (yeniSayi_) return;
        ekran_.chop(1);
        if (ekran_.isEmpty() || ekran_ == QLatin1String("-")) ekran_ = QStringLiteral("0");
    } else if (t == QLatin1String("CE")) {
        ekran_ = QStringLiteral("0");
        yeniSayi_ = true;
    } else if (t == u"±") {
        if (ekran_ != QLatin1String("0")) ekran_ = ekran_.startsWith(QLatin1Char('-')) ? ekran_.mid(1) : QLatin1Char('-') + ekran_;
    } else if (t == QLatin1String("%")) {
        // With an operator waiting, the percentage is of the left operand: "200 + 10 %" shows 20,
        // and "=" then gives 220.
        goster(islem_.isEmpty() ? sayi() / 100 : birikim_ * sayi() / 100);
        yeniSayi_ = true;
    } else if (t == QLatin1String("+") || t == QLatin1String("-") || t == QLatin1String("*") || t == QLatin1String("/")) {
        // A second operator straight after the first merely replaces it: "5 + * 2 =" gives 10.
        if (!yeniSayi_ || islem_.isEmpty()) {
            if (islem_.isEmpty()) birikim_ = sayi();
            else uygula();
        }
        islem_ = t;
        sonIslem_.clear();
        yeniSayi_ = true;
    } else if (t == QLatin1String("=")) {
        if (!islem_.isEmpty()) {
            sonIkinci_ = sayi();  // "5 + =" takes the shown 5 again
            sonIslem_ = islem_;
            uygula();
            islem_.clear();
        } else if (!sonIslem_.isEmpty()) {
            birikim_ = sayi();
            islem_ = sonIslem_;
            // uygula reads its right operand from the display, so the remembered one is put there
            // first. "5 + 3 =" gives 8, and another "=" takes birikim_ 8, shows 3 and gives 11.
            goster(sonIkinci_);
            uygula();
            islem_.clear();
        }
        yeniSayi_ = true;
    }
}

THesapMakinesiKontrol::THesapMakinesiKontrol(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Calculator"));
    auto* g = new QGridLayout(this);
    g->setSpacing(4);
    edtEkran = new QLineEdit(QStringLiteral("0"), this);
    edtEkran->setObjectName(QStringLiteral("edtEkran"));
    edtEkran->setReadOnly(true);
    edtEkran->setAlignment(Qt::AlignRight);
    edtEkran->setFocusPolicy(Qt::NoFocus);
    QFont f = edtEkran->font();
    f.setPointSize(f.pointSize() + 6);
    edtEkran->setFont(f);
    g->addWidget(edtEkran, 0, 0, 1, 4);
    const char* const tuslar[5][4] = {{"C", "CE", "←", "/"},
                                      {"7", "8", "9", "*"},
                                      {"4", "5", "6", "-"},
                                      {"1", "2", "3", "+"},
                                      {"±", "0", ",", "="}};
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 4; ++k) {
            const QString t = QString::fromUtf8(tuslar[r][k]);
            auto* b = new QPushButton(t, this);
            // No button takes the focus, so after a click the typed keys still reach keyPressEvent
            // of this control.
            b->setFocusPolicy(Qt::NoFocus);
            b->setMinimumSize(48, 36);
            connect(b, &QPushButton::clicked, this, [this, t] { tus(t); });
            g->addWidget(b, r + 1, k);
        }
    auto* yuzde = new QPushButton(QStringLiteral("%"), this);
    yuzde->setFocusPolicy(Qt::NoFocus);
    connect(yuzde, &QPushButton::clicked, this, [this] { tus(QStringLiteral("%")); });
    g->addWidget(yuzde, 6, 3);
    setFocusPolicy(Qt::StrongFocus);
}

void THesapMakinesiKontrol::tus(const QString& t) {
    m_.tus(t);
    edtEkran->setText(m_.ekran());
}

QString THesapMakinesiKontrol::ekran() const { return m_.ekran(); }

void THesapMakinesiKontrol::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return tus(QStringLiteral("="));
    if (e->key() == Qt::Key_Backspace) return tus(QStringLiteral("←"));
    if (e->key() == Qt::Key_Delete) return tus(QStringLiteral("CE"));
    if (t == QLatin1String(".")) return tus(QStringLiteral(","));
    // The length test also keeps out keys without text, such as Shift: contains() is true for an
    // empty string.
    if (t.size() == 1 && (t.at(0).isDigit() || QStringLiteral(",+-*/=%").contains(t))) return tus(t);
    // Keys not used here go on to the parent, which lets Escape reach a surrounding dialog.
    QWidget::keyPressEvent(e);
}

#include "core/tarayici/Tarayici.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "core/tarayici/SistemTarayici.h"
#include "core/tarayici/WebAdresi.h"

namespace tarayici {

#ifdef SIPARIS_HAVE_WEBENGINE
Tarayici* gomuluTarayiciOlustur(QWidget* parent);  // TarayiciGomulu.cpp
bool gomuluModulVar();                             // TarayiciGomulu.cpp
#endif

namespace {

// The fallback: the page goes to the system browser; the widget keeps a line
// saying where it went.
class SistemTarayicisi final : public Tarayici {
public:
    explicit SistemTarayicisi(QWidget* parent) : Tarayici(parent) {
        auto* v = new QVBoxLayout(this);
        lblAdres_ = new QLabel(this);
        lblAdres_->setObjectName(QStringLiteral("lblTarayiciAdres"));
        lblAdres_->setWordWrap(true);
        lblAdres_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->addWidget(lblAdres_);
        v->addStretch();
    }
    bool ac(const QUrl& adres) override {
        if (!webAdresiMi(adres)) return false;
        adres_ = adres;
        const bool ok = sistemdeAc(adres);
        lblAdres_->setText(ok ? QStringLiteral("Sayfa tarayıcıda açıldı: ") + adres.toDisplayString()
                              : QStringLiteral("Sayfa tarayıcıda açılamadı: ") + adres.toDisplayString());
        emit yuklendi(ok);
        return ok;
    }
    void yenile() override {
        if (adres_.isValid()) ac(adres_);
    }
    bool gomulu() const override { return false; }

private:
    QLabel* lblAdres_;
};

}  // namespace

Tarayici* Tarayici::olustur(QWidget* parent, Tur tur) {
#ifdef SIPARIS_HAVE_WEBENGINE
    if (tur == Tur::Otomatik && gomuluVar()) return gomuluTarayiciOlustur(parent);
#else
    (void)tur;
#endif
    return new SistemTarayicisi(parent);
}

bool Tarayici::gomuluVar() {
#ifdef SIPARIS_HAVE_WEBENGINE
#ifdef Q_OS_UNIX
    // Chromium ends the whole process when started as root with its sandbox
    // on; such a run gets the system browser instead of no program at all.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return false;
#endif
    return gomuluModulVar();
#else
    return false;
#endif
}

}  // namespace tarayici

// The embedded browser. Qt WebEngine lives in a module of its own
// (siparis_web, beside the program) that is loaded when the first page is
// opened: linked into the program, WebEngine makes its OpenGL context as the
// program starts, whether or not a page is ever shown (with a software
// renderer about 60 MB of resident memory).
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QVBoxLayout>

#include "core/tarayici/SistemTarayici.h"
#include "core/tarayici/Tarayici.h"
#include "core/tarayici/WebAdresi.h"

// QtGui's setter of the context every window shares; Qt WebEngine draws
// through it and, loaded late, finds none of its own.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace tarayici {

namespace {

// The module's one function: the browser view as a child of parent; bildir is
// called with baglam when a page has loaded (or failed).
using GorunumOlustur = QWidget* (*)(QWidget* parent, void (*bildir)(void* baglam, bool basarili), void* baglam);

QString modulYolu() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("siparis_web")); }

GorunumOlustur modulAc() {
    static const GorunumOlustur olustur = []() -> GorunumOlustur {
        // As Qt WebEngine makes it before the application object: set even
        // when there is no OpenGL to create it with (WebEngine then draws
        // without), since it cannot run with none set.
        if (!QOpenGLContext::globalShareContext()) {
            auto* ortak = new QOpenGLContext(qApp);
            ortak->create();
            qt_gl_set_global_share_context(ortak);
        }
        QLibrary modul(modulYolu());
        return reinterpret_cast<GorunumOlustur>(modul.resolve("siparisWebGorunumu"));
    }();
    return olustur;
}

class GomuluTarayici final : public Tarayici {
public:
    explicit GomuluTarayici(QWidget* parent) : Tarayici(parent) {
        duzen_ = new QVBoxLayout(this);
        duzen_->setContentsMargins(0, 0, 0, 0);
    }
    bool ac(const QUrl& adres) override {
        if (!webAdresiMi(adres)) return false;
        adres_ = adres;
        if (!gorunum_ && !gorunumKur()) {
            // The module would not load: the page goes to the system browser.
            const bool ok = sistemdeAc(adres);
            emit yuklendi(ok);
            return ok;
        }
        gorunum_->setProperty("url", adres);
        return true;
    }
    void yenile() override {
        if (adres_.isValid() && gorunum_) QMetaObject::invokeMethod(gorunum_, "reload");
    }
    bool gomulu() const override { return true; }

private:
    bool gorunumKur() {
        const GorunumOlustur olustur = modulAc();
        if (!olustur) return false;
        QWidget* kutu = olustur(this, &GomuluTarayici::bildir, this);
        duzen_->addWidget(kutu);
        gorunum_ = kutu->findChild<QWidget*>(QStringLiteral("webGorunum"));
        return gorunum_ != nullptr;
    }
    static void bildir(void* baglam, bool basarili) { emit static_cast<GomuluTarayici*>(baglam)->yuklendi(basarili); }

    QVBoxLayout* duzen_;
    QWidget* gorunum_ = nullptr;
};

}  // namespace

Tarayici* gomuluTarayiciOlustur(QWidget* parent) { return new GomuluTarayici(parent); }

bool gomuluModulVar() {
#ifdef Q_OS_WIN
    return QFileInfo::exists(modulYolu() + QStringLiteral(".dll"));
#else
    return QFileInfo::exists(modulYolu() + QStringLiteral(".so"));
#endif
}

}  // namespace tarayici

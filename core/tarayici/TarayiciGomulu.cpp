// The embedded browser on Qt WebEngine (built only when the package is there).
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "core/tarayici/Tarayici.h"
#include "core/tarayici/WebAdresi.h"

namespace tarayici {

namespace {

// Pages may move between web addresses only (a payment site goes to the
// bank's 3-D page and back); a new window opens in the same view.
class WebSayfasi final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        return webAdresiMi(url) || url == QUrl(QStringLiteral("about:blank"));
    }
    QWebEnginePage* createWindow(WebWindowType) override { return this; }
};

class GomuluTarayici final : public Tarayici {
public:
    explicit GomuluTarayici(QWidget* parent) : Tarayici(parent) {
        // Off the record: nothing of a payment page (cookies, cache, form
        // data) is written to the disk.
        profil_ = new QWebEngineProfile(this);
        gorunum_ = new QWebEngineView(this);
        gorunum_->setObjectName(QStringLiteral("webGorunum"));
        sayfa_ = new WebSayfasi(profil_, gorunum_);
        gorunum_->setPage(sayfa_);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(gorunum_);
        connect(sayfa_, &QWebEnginePage::loadFinished, this, [this](bool ok) { emit yuklendi(ok); });
    }
    ~GomuluTarayici() override {
        // The page must go before its profile.
        delete gorunum_;
    }
    bool ac(const QUrl& adres) override {
        if (!webAdresiMi(adres)) return false;
        adres_ = adres;
        sayfa_->load(adres);
        return true;
    }
    void yenile() override {
        if (adres_.isValid()) sayfa_->triggerAction(QWebEnginePage::Reload);
    }
    bool gomulu() const override { return true; }

private:
    QWebEngineProfile* profil_;
    QWebEngineView* gorunum_;
    WebSayfasi* sayfa_;
};

}  // namespace

Tarayici* gomuluTarayiciOlustur(QWidget* parent) { return new GomuluTarayici(parent); }

}  // namespace tarayici

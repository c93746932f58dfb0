// The embedded browser's Qt WebEngine part: a module of its own that the
// program loads when it first shows a page (core/tarayici/TarayiciGomulu.cpp).
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "core/tarayici/WebAdresi.h"

namespace {

// Pages may move between web addresses only (a payment site goes to the
// bank's 3-D page and back); a new window opens in the same view.
class WebSayfasi final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        return tarayici::webAdresiMi(url) || url == QUrl(QStringLiteral("about:blank"));
    }
    QWebEnginePage* createWindow(WebWindowType) override { return this; }
};

class WebKutusu final : public QWidget {
public:
    WebKutusu(QWidget* parent, void (*bildir)(void*, bool), void* baglam) : QWidget(parent) {
        // Off the record: nothing of a payment page (cookies, cache, form
        // data) is written to the disk.
        profil_ = new QWebEngineProfile(this);
        gorunum_ = new QWebEngineView(this);
        gorunum_->setObjectName(QStringLiteral("webGorunum"));
        gorunum_->setPage(new WebSayfasi(profil_, gorunum_));
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(gorunum_);
        connect(gorunum_->page(), &QWebEnginePage::loadFinished, this, [bildir, baglam](bool ok) { bildir(baglam, ok); });
    }
    ~WebKutusu() override {
        // The page must go before its profile.
        delete gorunum_;
    }

private:
    QWebEngineProfile* profil_;
    QWebEngineView* gorunum_;
};

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* siparisWebGorunumu(QWidget* parent, void (*bildir)(void*, bool), void* baglam) {
    return new WebKutusu(parent, bildir, baglam);
}

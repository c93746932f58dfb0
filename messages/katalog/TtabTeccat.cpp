/*
 * Hosts a web page in an embedded browser and loads it lazily. The first show event and the
 * refresh button both lead to tabTeccatShow, which checks the configured address and records in
 * yuklendi_ whether the browser accepted it. From then on showing the page does nothing and the
 * button reloads.
 */
#include "messages/katalog/TtabTeccat.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/config/TProperties.h"
#include "core/main/SayfaAdlari.h"
#include "core/main/SayfaKayit.h"
#include "core/tarayici/Tarayici.h"
#include "core/tarayici/WebAdresi.h"
#include "core/ui/DialogService.h"
#include "core/ui/Isleyici.h"

TtabTeccat::TtabTeccat(QWidget* parent) : QWidget(parent) {
    setObjectName(adlar::tabTeccat);
    auto* v = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    btnTeccatYenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    btnTeccatYenile->setObjectName(QStringLiteral("btnTeccatYenile"));
    ust->addWidget(btnTeccatYenile);
    ust->addStretch();
    v->addLayout(ust);
    WebBrowserTeccat = tarayici::Tarayici::olustur(this);
    WebBrowserTeccat->setObjectName(QStringLiteral("WebBrowserTeccat"));
    v->addWidget(WebBrowserTeccat, 1);
    guvenliBagla(btnTeccatYenile, &QPushButton::clicked, this, [this] { btnTeccatYenileClick(); });
}

void TtabTeccat::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not start a load.
    if (!e->spontaneous()) guvenliCalistir(this, [this] { tabTeccatShow(); });
}

void TtabTeccat::tabTeccatShow() {
    if (yuklendi_) return;
    const QUrl adres = tarayici::tabanAdresi(Properties().katalogAdresi);
    if (!adres.isValid()) {
        MesajGoster(QStringLiteral("Katalog adresi tanımlı değil, katalog sayfası açılamadı."), 1);
        return;
    }
    // A false result keeps yuklendi_ false, so the next show or click tries the address again.
    yuklendi_ = WebBrowserTeccat->ac(adres);
}

void TtabTeccat::btnTeccatYenileClick() {
    // Before a successful load there is nothing to reload, so the button repeats the first
    // opening, message included.
    if (yuklendi_) WebBrowserTeccat->yenile();
    else tabTeccatShow();
}

void katalogSayfasiniKaydet() {
    sayfaKaydet({adlar::tabTeccat, [](MainContext&, QWidget* parent) -> QWidget* { return new TtabTeccat(parent); }});
}

/*
 * Rotates pictures from a table through one label and answers double clicks on it. A timer calls
 * tick, which loads the table the first time, then advances the cursor, and loads again when the
 * counter reaches the repeat count. Loading runs in a background thread whose result returns
 * through yuklendi. From yenidenYukle until then yukleniyor_ is set, and acik() turns the cursor
 * methods away.
 */
#include "messages/ResimDonusu.h"

#include <QDesktopServices>
#include <QPixmap>
#include <exception>

#include "core/MainContext.h"
#include "core/ui/DialogService.h"
#include "core/util/Ag.h"

void TResimEtiketi::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    emit ciftTiklandi();
}

TResimDonusu::TResimDonusu(TResimEtiketi* resim, QTimer* zamanlayici, YukleyiciYap yap, QString hataOnEki,
                           QObject* parent)
    : QObject(parent), resim_(resim), zamanlayici_(zamanlayici), yap_(std::move(yap)), hataOnEki_(std::move(hataOnEki)) {
    // Only the exact footer prefix gives false here, so a double click on a side banner empties
    // the search boxes and one on the footer does not.
    if (resim_) connect(resim_, &TResimEtiketi::ciftTiklandi, this, [this] { ciftTikla(hataOnEki_ != u"Hata : "); });
}

std::function<void(const QUrl&)>& TResimDonusu::webAcici() {
    // The opener is a function static returned by reference, so an assignment to it holds for all
    // rotations in the process.
    static std::function<void(const QUrl&)> acici = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    return acici;
}

const BannerSatiri* TResimDonusu::gecerliSatir() const {
    // Null before the first load, during a load and for an empty table, so callers need just this
    // one check.
    if (!acik() || imlec_ < 0 || imlec_ >= tablo_.size()) return nullptr;
    return &tablo_[imlec_];
}

void TResimDonusu::tick() {
    if (yukleniyor_) return;  // the timer is off while loading; a direct call waits as well
    try {
        if (!acik_) {
            yenidenYukle();
            return;
        }
        ilerle();
        ++sayac_;
        // The counter restarts at 1 with each load. With tekrar_ at 1000, the 999th advancing tick
        // brings it to 1000 and starts the next load.
        if (sayac_ == tekrar_) yenidenYukle();
    } catch (const std::exception& e) {
        MesajGoster(hataOnEki_ + QString::fromUtf8(e.what()), 1);
    }
}

void TResimDonusu::ilk() {
    imlec_ = tablo_.isEmpty() ? -1 : 0;
    sonda_ = tablo_.isEmpty();
}

void TResimDonusu::ilerle() {
    if (!acik()) return;
    // The end is a step of its own. With three rows the cursor goes 0, 1, 2, 2 with sonda_ set,
    // then 0, so the last picture stays for two ticks.
    if (sonda_) {
        ilk();
    } else if (imlec_ + 1 < tablo_.size()) {
        ++imlec_;
    } else {
        sonda_ = true;
    }
    goster();
}

void TResimDonusu::geri() {
    if (!acik()) return;
    // Going back from the end mark also moves the cursor: with three rows it goes from 2 to 1, and
    // the mark is cleared.
    if (imlec_ > 0) --imlec_;
    sonda_ = false;
    goster();
}

void TResimDonusu::goster() {
    if (!resim_) return;
    const BannerSatiri* s = gecerliSatir();
    QPixmap p;
    // A picture that cannot be decoded empties the label, so the previous row's picture does not
    // stand for this one.
    if (s && p.loadFromData(s->RESIM))
        resim_->setPixmap(p);
    else
        resim_->clear();
}

void TResimDonusu::yenidenYukle() {
    if (zamanlayici_) zamanlayici_->stop();
    const qsizetype onceki = acik_ ? tablo_.size() : 0;
    TBannerThread* t = yap_ ? yap_() : nullptr;
    sayac_ = 1;
    if (onceki <= 4) tekrar_ = 1000;
    if (!t) return;
    yukleniyor_ = true;
    // Connected before the thread starts so that no result is missed, and queued so that yuklendi
    // runs in this object's thread and not in the loader's.
    connect(t, &TBannerThread::yuklendi, this, &TResimDonusu::yuklendi, Qt::QueuedConnection);
    arkaPlandaBaslat(t);
}

void TResimDonusu::yuklendi(const BannerTablosu& satirlar, const QString& hata) {
    Q_UNUSED(hata);  // a failed load rotates what it read
    tablo_ = satirlar;
    // The flags must change before goster, because gecerliSatir gives no row until acik() is true.
    // An empty result also counts as open.
    acik_ = true;
    yukleniyor_ = false;
    ilk();
    goster();
    if (zamanlayici_) zamanlayici_->start();
    emit yuklemeBitti();
}

void TResimDonusu::ciftTikla(bool aramaKutulariniHepBosalt) {
    if (yukleniyor_) return;
    // The timer is paused while the click is handled and restarted only if it was running, so a
    // stopped rotation stays stopped.
    const bool calisiyordu = zamanlayici_ && zamanlayici_->isActive();
    if (zamanlayici_) zamanlayici_->stop();
    if (const BannerSatiri* s = gecerliSatir()) {
        // A copy is used because the calls below leave this class, and a reference into tablo_
        // would dangle if the table were replaced meanwhile.
        const BannerSatiri satir = *s;
        if (satir.ISLINK == u"A" && (!satir.ARAMATEXT.isEmpty() || !satir.MARKA.isEmpty())) {
            bannerAramasi(satir.ARAMATEXT, satir.MARKA);
        } else if (satir.ISLINK == u"W" && !satir.LINK.isEmpty()) {
            // Only web pages: a link may not start a local file or another program.
            const QUrl adres = webAdresi(satir.LINK);
            if (adres.isValid() && webAcici()) webAcici()(adres);
        }
    }
    if (aramaKutulariniHepBosalt) bannerAramaKutulariniBosalt();
    if (calisiyordu && zamanlayici_) zamanlayici_->start();
}

// The search page answers both (its boxes are its own).
void bannerAramaKutulariniBosalt() {
    if (MainContext* ctx = mainContext()) ctx->aramaKutulariniBosalt();
}

void bannerAramasi(const QString& aramaText, const QString& marka) {
    if (MainContext* ctx = mainContext()) ctx->metinVeMarkaIleAra(aramaText, marka);
}

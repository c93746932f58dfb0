// Handlers of the basket page: loading, marking, deleting, changing, moving.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

#include "core/errors/HataYakala.h"
#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "orders/hizlisiparis/TfrmHizliSiparis.h"
#include "core/db/Query.h"
#include "core/db/StoredProc.h"
#include "core/login/CariKisit.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/ui/Rehber.h"
#include "core/urun/TStokBilgi.h"
#include "orders/sepet/TfrmSepetCariDegistirme.h"
#include "orders/sepet/TtabSepet.h"
#include "orders/sepeteekle/SiparisEkle.h"

namespace {

// Reloads the page when the scope ends, also when the guarded call throws, so the grid shows what
// is really stored. Create it after the confirmation, or a refused question would reload too. The
// destructor may run during unwinding, where a second escaping exception ends the program; that is
// why actSepetOpenExecute must keep catching its own errors.
struct YenileGaranti {
    TtabSepet* s;
    ~YenileGaranti() { s->actSepetOpenExecute(); }
};

}  // namespace

bool TtabSepet::TUMU() const { return rdoTumSepet->isChecked(); }

// Call it once per page: a second call would append another ayarlarYuklendi entry and connect the
// actions again, so each would run twice. Callbacks that the destructor does not clear hold a
// QPointer and do nothing once the page is gone.
void TtabSepet::baglamaBagla(MainContext& ctx) {
    ctx_ = &ctx;
    auto& s = ctx.saglayicilar();
    s.sepetiYenile = [this] { actSepetOpenExecute(); };
    s.sepetDoluMu = [this] { return SepetDoluMu(); };
    s.sepeteEkle = [](const QString& stokKodu) { SiparisEkle(stokKodu, QStringLiteral("liste")); };
    s.hizliSiparis = [sayfa = QPointer<TtabSepet>(this)] {
        if (sayfa) TfrmHizliSiparis::ac(sayfa->window());
    };
    s.ayarlarYuklendi.append([sayfa = QPointer<TtabSepet>(this)] {
        if (!sayfa || !sayfa->ctx_) return;
        sepetRenkleriniUygula(sayfa->ctx_->ekranAyarlari());
        sayfa->AcilisGorunumu();
    });
    const struct {
        const char* ad;
        void (TtabSepet::*is)();
    } kisayollar[] = {{"ackSepetSecim", &TtabSepet::ackSepetSecimExecute},
                      {"ackMusteriSepetSecim", &TtabSepet::ackMusteriSepetSecimExecute},
                      {"ackTumSepetSecim", &TtabSepet::ackTumSepetSecimExecute}};
    // An action name the context does not know is skipped. The handler pointer is copied into the
    // lambda because the table is local and gone by the time the action fires.
    for (const auto& k : kisayollar)
        if (QAction* a = ctx.eylem(QLatin1String(k.ad)))
            connect(a, &QAction::triggered, this, [this, f = k.is] { (this->*f)(); });
}

// ---------------------------------------------------------------- loading

void TtabSepet::actSepetOpenExecute() {
    // Remembers the active line by key, not by row number, before the old rows are replaced. If
    // key 57 was in row 4 and row 2 has been deleted, it is found again in row 3. -1 means there
    // was no active row.
    const qint64 yer = grdSepet->aktifVeriSatiri() >= 0 ? grdSepet->deger(QStringLiteral("INCKEYNO")).toLongLong() : -1;
    try {
        // A reload must not drop ticks not written yet: they go first.
        onaylariYazdir();
        // Reached only when the pending ticks were written. If that write or this load throws, the
        // grid, both tick tables and the totals stay as they were.
        sepet::SepetListesi l = sepet::sepetYukle(DataListeModul().dbSirket, sepet::kullaniciKapsami(TUMU()));
        const bool bos = l.bos;
        SepetToplamlari t = l.toplamlar;
        if (bos) t.satirIskonto = toplamlar_.satirIskonto;  // the line-discount box keeps its value
        db::DataSet ds = std::move(l.satirlar);
        // The loaded ticks become the new baseline for onayDegisti. They are read from ds here
        // because the next step moves it into the grid.
        yuklenenOnay_.clear();
        bekleyenOnay_.clear();
        for (int r = 0; r < ds.recordCount(); ++r)
            yuklenenOnay_.insert(ds.value(r, QStringLiteral("INCKEYNO")).toLongLong(),
                                 ds.value(r, QStringLiteral("sp_onay")).toInt());
        grdSepet->setVeri(std::move(ds));
        if (!bos && yer >= 0) {
            const db::DataSet& v = grdSepet->veri();
            for (int r = 0; r < v.recordCount(); ++r)
                if (v.value(r, QStringLiteral("INCKEYNO")).toLongLong() == yer) {
                    grdSepet->setAktifVeriSatiri(r);
                    break;
                }
        }
        // Replaced only after the rows are in place, so list and totals come from the same load.
        toplamlar_ = t;
        toplamlariGoster();
    } catch (const std::exception& e) {
        // The error ends here as a message. Callers cannot tell a failed reload from a good one,
        // and YenileGaranti relies on nothing being thrown.
        hataMesajiGoster(e);
    }
}

// Answers for the whole basket, not only the user's own part: with "Kullanıcı Sepeti" selected it
// switches to "Tüm Sepet" and loads again, and the page stays on that choice. setChecked emits no
// clicked, hence the direct call of rdoSepetClick.
bool TtabSepet::SepetDoluMu() {
    try {
        actSepetOpenExecute();
        if (!rdoTumSepet->isChecked()) {
            rdoTumSepet->setChecked(true);
            rdoSepetClick();
        }
        return grdSepet->kayitSayisi() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

void TtabSepet::cariPaneliniYukle() {
    if (ProgramUser().plasiyer() && ctx_) ctx_->cariPaneliYenile();
}

void TtabSepet::rdoSepetClick() { actSepetOpenExecute(); }

// ---------------------------------------------------------------- marking

void TtabSepet::onayDegisti() {
    const db::DataSet& v = grdSepet->veri();
    if (!v.hasField(QStringLiteral("INCKEYNO")) || !v.hasField(QStringLiteral("sp_onay"))) return;
    for (int r = 0; r < v.recordCount(); ++r) {
        const qint64 key = v.value(r, QStringLiteral("INCKEYNO")).toLongLong();
        const int onay = ui::dogruMu(v.value(r, QStringLiteral("sp_onay"))) ? 1 : 0;
        // Only differences from the loaded state stay pending. A line loaded as 1 and unticked is
        // stored as 0; ticking it again removes the entry, so nothing is written. A key that was
        // not loaded gives -1, which matches neither 0 nor 1, and counts as changed.
        if (yuklenenOnay_.value(key, -1) != onay)
            bekleyenOnay_.insert(key, onay);
        else
            bekleyenOnay_.remove(key);
    }
}

// Kept apart from the reload because actSepetOpenExecute calls it; using bekleyenOnaylariKaydet
// there would start a reload inside a reload.
void TtabSepet::onaylariYazdir() {
    if (bekleyenOnay_.isEmpty()) return;
    // Forgotten only once written: a failed write keeps every tick for the next try.
    sepet::onaylariYaz(DataListeModul().dbSirket, bekleyenOnay_);
    bekleyenOnay_.clear();
}

// Writes before the reload and outside its try block, so a failed write reaches the caller as an
// exception and stops what was to follow. Left to actSepetOpenExecute, it would end as a message
// and the caller would carry on.
void TtabSepet::bekleyenOnaylariKaydet() {
    if (bekleyenOnay_.isEmpty()) return;
    onaylariYazdir();
    actSepetOpenExecute();
}

void TtabSepet::chkSepetOnayClick() {
    const bool isaretli = chkSepetOnay->isChecked();
    // The box has already flipped when clicked arrives. With no rows to mark it is turned back, so
    // its state and caption still agree.
    if (grdSepet->kayitSayisi() == 0) {
        const QSignalBlocker b(chkSepetOnay);
        chkSepetOnay->setChecked(!isaretli);
        return;
    }
    chkSepetOnay->setText(isaretli ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt"));
    // Marking all overrides single ticks. Left pending, they would be written by the reload below
    // and undo the mark on their lines.
    bekleyenOnay_.clear();
    sepet::tumunuIsaretle(DataListeModul().dbSirket, sepet::kullaniciKapsami(TUMU()), isaretli);
    actSepetOpenExecute();
}

// ---------------------------------------------------------------- deleting

void TtabSepet::mnSatirSilClick() {
    if (grdSepet->kayitSayisi() == 0 || grdSepet->aktifVeriSatiri() < 0) return;
    if (!OnaySor(QStringLiteral("Satır silinecek eminmisiniz..."))) return;
    const qint64 key = grdSepet->deger(QStringLiteral("INCKEYNO")).toLongLong();
    // The key is read before the guard exists, and the reload runs after the delete has returned
    // or thrown.
    YenileGaranti g{this};
    sepet::satirSil(DataListeModul().dbSirket, key);
}

void TtabSepet::actSepetSilExecute() {
    if (grdSepet->kayitSayisi() == 0) return;
    if (!OnaySor(QStringLiteral("Sepet silinecektir,Eminmisiniz?"))) return;
    YenileGaranti g{this};
    // Deletes in the scope the radio buttons select, the same one actSepetOpenExecute loads the
    // list with.
    sepet::sepetSil(DataListeModul().dbSirket, sepet::kullaniciKapsami(TUMU()));
}

// ---------------------------------------------------------------- changing

void TtabSepet::mnMiktarDegistirClick() {
    if (grdSepet->kayitSayisi() == 0 || grdSepet->aktifVeriSatiri() < 0) return;
    // Saving ticks may reload the grid, so the stock code is read after it, from the active row
    // that the reload looked up again by key.
    bekleyenOnaylariKaydet();
    const QString stok = odakStokKodu();
    YenileGaranti g{this};
    SiparisEkle(stok, QStringLiteral("sepet"), window());
}

void TtabSepet::grdSepetViewCellDblClick(int dataRow, int column) {
    if (dataRow < 0 || grdSepet->kayitSayisi() == 0) return;
    // Columns are told apart by name, so their position does not matter. An index out of range
    // gives an empty name and falls through to the quantity change, like an ordinary column.
    const QString ad = column >= 0 && column < grdSepet->sutunSayisi() ? grdSepet->sutun(column).ad : QString();
    const db::DataSet& v = grdSepet->veri();
    if (ad == QLatin1String("grdv_spt_Muadil")) {
        // Without an equivalent product or an installed provider the double click does nothing;
        // the return below keeps it from opening the quantity change.
        if (v.value(dataRow, QStringLiteral("muadil")).toDouble() > 0 && mainContext() && mainContext()->saglayicilar().muadilGoster) {
            QStringList gorunur;
            for (const char* s : {"grdv_Spt_stokdurum", "grdv_Spt_stokdurum1", "grdv_Spt_stokdurum2", "grdv_Spt_stokdurum3",
                                  "Grdv_Spt_Bakiye", "Grdv_Spt_Bakiye1", "Grdv_Spt_Bakiye2", "Grdv_Spt_Bakiye3"})
                if (grdSepet->sutunGorunur(grdSepet->sutunIndeksi(QLatin1String(s)))) gorunur << QLatin1String(s);
            // Copied out of the grid's data together with the names of the visible stock columns,
            // before the window opens; the guard reloads the grid once it has closed.
            const QString kod = v.value(dataRow, QStringLiteral("muadil_kod")).toString();
            YenileGaranti g{this};
            mainContext()->muadilGoster(kod, gorunur);
        }
        return;
    }
    if (ad == QLatin1String("grdSepetViewResim")) {
        if (v.value(dataRow, QStringLiteral("IMG")).toString() == QLatin1String("1") && mainContext() && mainContext()->saglayicilar().urunResimleriGoster)
        {
            grdSepet->setAktifVeriSatiri(dataRow);
            mainContext()->urunResimleriGoster(v.value(dataRow, QStringLiteral("stok_kodu")).toString(),
                                           v.value(dataRow, QStringLiteral("STOK_ADI")).toString(), grdSepet);
        }
        return;
    }
    // mnMiktarDegistirClick works on the active row, so the clicked one has to be made active
    // first.
    grdSepet->setAktifVeriSatiri(dataRow);
    mnMiktarDegistirClick();
}

void TtabSepet::mnExcelClick() {
    if (ProgramUser().KullaniciTipi != 2) return;
    ui::SaveToExcel(*grdSepet, window());
}

// Copies the displayed text of the current cell, whichever column it is in. The row is the grid's
// active data row and the column comes from the view's index.
void TtabSepet::mnStokKoduKopyalaClick() {
    const QModelIndex i = grdSepet->view()->currentIndex();
    if (!i.isValid() || grdSepet->aktifVeriSatiri() < 0) return;
    QApplication::clipboard()->setText(grdSepet->hucreMetni(grdSepet->aktifVeriSatiri(), i.column()));
}

// ---------------------------------------------------------------- moving

void TtabSepet::mnCariDegistirClick() {
    if (!ProgramUser().plasiyer() || grdSepet->kayitSayisi() == 0) return;
    // cariyeTasi receives no list of lines, so ticks must be stored before the dialog can move
    // anything by them. If the write throws, the dialog does not open.
    bekleyenOnaylariKaydet();
    // Declared before dlg, so the dialog is destroyed first and the reload comes last, also after
    // a cancel.
    YenileGaranti g{this};
    TfrmSepetCariDegistirme dlg(TUMU(), window());
    dlg.FormShow();
    dialoglar().calistir(&dlg);
}

// ---------------------------------------------------------------- open baskets

void TtabSepet::acikSepetSec(int listeTuru, const QStringList& kisit) {
    // Shared path of the three open-basket actions: validates the filter, shows the list of the
    // given type and loads the chosen customer into the session. A cancelled list returns an empty
    // code and keeps the current customer.
    if (!ui::rehberAciciVar()) return;
    if (!GecersizKisitSatiri(kisit).isEmpty()) {
        MesajGoster(KisitHataMesaji(), 2);
        return;
    }
    const QString kod = ui::RehberAc(static_cast<TRehberListType>(listeTuru), false, &kisit);
    if (!kod.isEmpty()) ProgramUser().MusteriYukle(kod, 1);
}

void TtabSepet::ackSepetSecimExecute() {
    // These actions belong to the main window and can fire without a session, so login and role
    // are checked before ProgramUser() supplies a filter. This list is limited to baskets under
    // the user's own code.
    if (!OturumAcik || !ProgramUser().plasiyer()) return;
    acikSepetSec(rbPlsAcikSepet, {ui::kisitEsittir(QStringLiteral("plasiyer_kodu"), ProgramUser().KullaniciKodu)});
}

void TtabSepet::ackMusteriSepetSecimExecute() {
    if (!OturumAcik || !ProgramUser().plasiyer()) return;
    // Limited by the representative's customer filter instead of the user code, so it is the one
    // of the three whose filter lines come from the user's settings.
    acikSepetSec(rbMusteriAcikSepet, ProgramUser().PlasiyerCariKisit);
}

void TtabSepet::ackTumSepetSecimExecute() {
    // No filter is passed here, so the user type check is the only limit on what the list offers.
    if (!OturumAcik || ProgramUser().KullaniciTipi != 2) return;
    acikSepetSec(rbTumAcikSepet, {});
}

// The search itself: criteria, the list procedure, the log row, the history,
// clearing, the view switch and the choice-list loaders.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTime>

#include "catalogue/arama/AramaIslem.h"
#include "catalogue/arama/TabArama.h"
#include "catalogue/arama/TfrmTedarikci.h"
#include "catalogue/urun/UrunBilgiPaneli.h"
#include "catalogue/urun/UrunGrid.h"
#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/db/Query.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/GridYardimci.h"
#include "core/ui/Preloader.h"
#include "core/util/Metin.h"

namespace {

const QString kKriterYok = QStringLiteral("En az bir kriter seçmelisiniz...");

// Returns the code stored as item data, not the caption on screen. With no selection (index -1)
// the result is an empty string, which the criteria treat as not set.
QString seciliDeger(const QComboBox* c) {
    return c->currentIndex() < 0 ? QString() : c->currentData().toString();
}

// "Bul" comes back and the wait window goes, however the search ends.
struct BulTemizligi {
    // Runs in the destructor so that each return of actBulExecute, and an exception passing
    // through it, restores the button. The hide call therefore also happens on returns that come
    // before preloaderGoster.
    QPushButton* btn;
    ~BulTemizligi() {
        btn->setEnabled(true);
        ui::preloaderGizle();
    }
};

}  // namespace

const db::DataSet& TTabArama::qryListe() const { return urunGrid->grid()->veri(); }

QString TTabArama::aktifStokKodu() const {
    // A closed list and an open list without rows both give an empty code, so callers need only
    // test the string.
    if (!listeAcik_ || qryListe().isEmpty()) return {};
    return urunGrid->grid()->deger(QStringLiteral("stok_kodu")).toString();
}

// Decides whether a search has at least one criterion. Combo boxes are judged by their text, so
// the blank first entry of the brand lists does not count even though it is a selected index.
bool TTabArama::vrtkontrol() const {
    for (const QComboBox* c : {cmbAna, cmbAlt1, cmbAlt2, cmbMarka, cmbModel, cmbAracMarka})
        if (!c->currentText().isEmpty()) return true;
    // A text of control characters only is no criterion: nothing of it is searched.
    for (const QLineEdit* e : {edtHizliArama, edtGrupKodu, edtOrjinalKodu, edtMuadil, edtTamamlayici})
        if (!AramaMetni(e->text()).isEmpty()) return true;
    // The status box is judged by index instead of text: a chosen entry counts from index 0 on,
    // and only -1 means no choice.
    if (cmbDurum->currentIndex() >= 0) return true;
    return chkKmp->isChecked() || chkYeni->isChecked() || chkLDYedek->isChecked();
}

void TTabArama::aramaSayfasiniOneGetir() {
    // Focus moves only when the page really has to be switched; if it is already in front, or
    // there is no context, nothing happens.
    if (ctx_ && ctx_->aktifSayfa() != objectName()) {
        ctx_->sayfaGoster(objectName());
        edtHizliArama->setFocus();
    }
}

int TTabArama::aktifSure() const { return ctx_ ? ctx_->aktifDakika() : 0; }

// Takes a snapshot of the strip. Typed or editable boxes give their text through AramaMetni, while
// categories and status give the code behind the chosen item.
arama::AramaKriterleri TTabArama::kriterler() const {
    const TProgramUser& u = ProgramUser();
    arama::AramaKriterleri k;
    // Control characters of typed texts never reach the database.
    k.metin = AramaMetni(edtHizliArama->text());
    k.marka = AramaMetni(cmbMarka->currentText());
    k.cariKod = u.CariKodu;
    // The first item of the main categories ("TÜMÜ") is no criterion.
    k.anaGrup = cmbAna->currentIndex() <= 0 ? QString() : seciliDeger(cmbAna);
    k.altGrup1 = seciliDeger(cmbAlt1);
    k.altGrup2 = seciliDeger(cmbAlt2);
    k.aracMarka = AramaMetni(cmbAracMarka->currentText());
    k.aracModel = AramaMetni(cmbModel->currentText());
    k.muadil = AramaMetni(edtMuadil->text());
    k.tamamlayici = AramaMetni(edtTamamlayici->text());
    k.stokDurum = seciliDeger(cmbDurum);
    k.kampanya = chkKmp->isChecked();
    k.yeni = chkYeni->isChecked();
    k.plasiyer = u.Plasiyermi == QLatin1String("E");
    k.grupKodu = AramaMetni(edtGrupKodu->text());
    // The view is derived from ListeProseduru, so that member must only hold values that
    // arama::listeProseduru can return; gorunumDegistir keeps it in step with the grid.
    k.katalog = ListeProseduru == arama::listeProseduru(true);
    return k;
}

void TTabArama::actBulExecute() {
    const TProgramUser& u = ProgramUser();
    // Only users marked "H" are stopped by a missing search right; for a user marked "E"
    // Aramayapsin is not consulted.
    if (u.Plasiyermi == QLatin1String("H") && !u.Aramayapsin) {
        MesajGoster(QStringLiteral("Arama yapma yetkiniz bulunmamaktadır"), 1);
        return;
    }
    btnBul->setEnabled(false);
    // Must be created before the first return below, otherwise a refused search would leave the
    // button disabled.
    BulTemizligi temizlik{btnBul};
    AramaGecmisi.sifirla();
    aramaSayfasiniOneGetir();
    pgcAna->setCurrentWidget(tabStokListesi);

    // Read once here, so the length check and the query work on the same values.
    const arama::AramaKriterleri kriter = kriterler();
    const QString metin = kriter.metin;

    // With TIVHost set the connection test is not run at all, because the left operand already
    // decides the condition.
    if (!Properties().TIVHost && !DataListeModul().BaglantiKontrol()) return;
    if (!vrtkontrol()) {
        MesajGoster(kKriterYok, 1);
        return;
    }
    // The member list of a complementary group may be long; typed criteria may not.
    for (const QString* t : {&kriter.metin, &kriter.marka, &kriter.anaGrup, &kriter.altGrup1, &kriter.altGrup2,
                             &kriter.aracMarka, &kriter.aracModel, &kriter.muadil, &kriter.grupKodu})
        if (t->size() > kEnUzunAramaKriteri) {
            // A text of exactly kEnUzunAramaKriteri characters still passes; one more character
            // ends the search before the old list is touched.
            MesajGoster(AramaKriteriUzunMesaji(), 1);
            return;
        }

    ui::preloaderGoster();
    // The old rows go before the query runs, so a query that throws leaves a closed list rather
    // than results belonging to earlier criteria.
    listeyiKapat();
    db::DataSet sonuc = arama::urunListesi(sirket(), kriter);
    listeyiAc(&sonuc);
    const int adet = qryListe().recordCount();

    // Messages and focus changes are limited to the case where this page is in front. Without a
    // context the page counts as being in front.
    if (!ctx_ || ctx_->aktifSayfa() == objectName()) {
        if (adet == 0) {
            const QString mesaj = BulunamadiMesaji(cmbMarka->currentText(), chkKmp->isChecked(),
                                                   chkYeni->isChecked(), metin);
            if (!mesaj.isEmpty()) MesajGoster(mesaj, 1);
            edtHizliArama->setFocus();
        } else {
            urunGrid->view()->setFocus();
        }
    }
    // Searches with zero hits are logged too; those refused above never reach this line.
    AramaLogla(adet);
    // AramaGecmisineEkle does not store the edtMuadil text, so such a search could not be restored
    // from the history and is not added.
    if (edtMuadil->text().isEmpty()) AramaGecmisineEkle();
}

void TTabArama::listeyiKapat() {
    satirIzle_ = false;
    urunGrid->grid()->setVeri(db::DataSet());
    listeAcik_ = false;
    satirIzle_ = true;
    // Row -1 stands for no row. This comes after setVeri, so the panel is handed the emptied data
    // set and not the former rows.
    pnlIskonto->satirGoster(qryListe(), -1);
    pnlIskonto->bilgiTemizle();
}

// Opens the list with the given rows. veri is dereferenced unchecked and must not be null; an
// empty data set is fine and still counts as an open list.
void TTabArama::listeyiAc(const db::DataSet* veri) {
    // The row-move handler is detached while the rows arrive.
    satirIzle_ = false;
    urunGrid->grid()->setVeri(*veri);
    listeAcik_ = true;
    // Activates the first row in display order, which need not be data row 0: if the order starts
    // 7, 2, 5, data row 7 becomes active. The fallback 0 covers an empty order list.
    if (!qryListe().isEmpty()) urunGrid->grid()->setAktifVeriSatiri(urunGrid->grid()->siraliVeriSatirlari().value(0, 0));
    satirIzle_ = true;
    // Called by hand because row moves were ignored while satirIzle_ was false; without it the
    // panel would not show the first product.
    qryListeAfterScroll();
}

void TTabArama::qryListeAfterScroll() {
    const int satir = urunGrid->grid()->aktifVeriSatiri();
    pnlIskonto->satirGoster(qryListe(), satir);
    // The row is always passed to the panel, but the details are loaded from the database only
    // when the panel is shown. isVisibleTo(this) ignores whether the page itself is hidden at the
    // moment.
    if (!pnlIskonto->isVisibleTo(this) || !listeAcik_ || qryListe().isEmpty() || satir < 0) return;
    pnlIskonto->bilgiYukle(sirket(), TurkceKarakterCevir(qryListe().value(satir, QStringLiteral("stok_kodu")).toString()));
}

// Reads the widgets again instead of the criteria snapshot, since the summary wants captions and
// not codes. It must run before the strip is changed.
void TTabArama::AramaLogla(int sonuc) {
    AramaOzetGirdisi g;
    g.hizli = edtHizliArama->text();
    g.aracMarka = cmbAracMarka->currentText();
    g.aracModel = cmbModel->currentText();
    g.durumIndeksi = cmbDurum->currentIndex();
    g.durumAciklama = cmbDurum->currentText();
    g.tedarikci = cmbMarka->currentText();
    g.anaGrup = cmbAna->currentText();
    g.altGrup1 = cmbAlt1->currentText();
    g.altGrup2 = cmbAlt2->currentText();
    g.kmp = chkKmp->isChecked();
    g.yeni = chkYeni->isChecked();
    g.muadil = edtMuadil->text();
    g.orjinalKodu = edtOrjinalKodu->text();
    g.grupKodu = edtGrupKodu->text();

    const TProgramUser& u = ProgramUser();
    // The row is written under PlasiyerKodu for a user marked "E" and under CariKodu for everybody
    // else.
    arama::aramaKaydiYaz(sirket(), {u.Plasiyermi == QLatin1String("E") ? u.PlasiyerKodu : u.CariKodu, u.TerninalNo,
                                    AramaKisitOzeti(g), sonuc, aktifSure()});
}

void TTabArama::AramaGecmisineEkle() {
    TArama a;
    a.Hizli = edtHizliArama->text();
    a.Kmp = chkKmp->isChecked();
    a.Yeni = chkYeni->isChecked();
    a.Tedarikci = cmbMarka->currentText();
    a.AracMarka = cmbAracMarka->currentText();
    a.AracModel = cmbModel->currentText();
    // Kept as a position, not as text, so it is only meaningful while the status list keeps its
    // order.
    a.StokDurumu = cmbDurum->currentIndex();
    a.GrupKodu = edtGrupKodu->text();
    a.OrjinalKodu = edtOrjinalKodu->text();
    AramaGecmisi.AramaGecmisineEkle(a);
}

// Steps back and refills the strip; no search is started here.
void TTabArama::btnOncekiClick() {
    AramaGecmisi.onceki();
    OncekiAramaGetir();
}

void TTabArama::OncekiAramaGetir() {
    const TArama& a = AramaGecmisi.kayit(AramaGecmisi.AramaGecmisIndex);
    edtHizliArama->setText(a.Hizli);
    chkKmp->setChecked(a.Kmp);
    chkYeni->setChecked(a.Yeni);
    // MatchFixedString without the case flag ignores case. A brand missing from the list is put
    // back as free text.
    const int m = cmbMarka->findText(a.Tedarikci, Qt::MatchFixedString);
    if (m >= 0)
        cmbMarka->setCurrentIndex(m);
    else
        cmbMarka->setEditText(a.Tedarikci);
    // Choosing the brand reloads its models; then the model is chosen.
    const int b = cmbAracMarka->findText(a.AracMarka, Qt::MatchFixedString);
    // An unknown vehicle brand gives -1 and clears the choice.
    cmbAracMarka->setCurrentIndex(b);
    const int mo = cmbModel->findText(a.AracModel, Qt::MatchFixedString);
    cmbModel->setCurrentIndex(mo);
    // A stored position beyond the present list becomes no choice: with 3 entries, a stored 3
    // turns into -1, while 2 is kept.
    cmbDurum->setCurrentIndex(a.StokDurumu < cmbDurum->count() ? a.StokDurumu : -1);
    edtGrupKodu->setText(a.GrupKodu);
    edtOrjinalKodu->setText(a.OrjinalKodu);
}

void TTabArama::actTemizleExecute() {
    for (QLineEdit* e : {edtHizliArama, edtMuadil, edtTamamlayici, edtGrupKodu, edtOrjinalKodu}) e->clear();
    cmbMarka->setCurrentIndex(-1);
    cmbMarka->setEditText(QString());
    // When the list starts with the blank entry added by actTedarikciLoadExecute, that entry is
    // selected, which leaves the text empty.
    if (cmbMarka->count() > 0 && cmbMarka->itemText(0).isEmpty()) cmbMarka->setCurrentIndex(0);
    cmbAracMarka->setCurrentIndex(-1);
    for (QCheckBox* c : {chkKmp, chkYeni, chkLDYedek}) c->setChecked(false);
    for (QComboBox* c : {cmbModel, cmbAna, cmbDurum, cmbAlt2}) c->setCurrentIndex(-1);
    // Emptied after the brand and main category are reset, so entries loaded in response to those
    // changes do not remain.
    cmbAlt1->clear();
    cmbModel->clear();
    listeyiKapat();
    aramaSayfasiniOneGetir();
    edtHizliArama->setFocus();
    AramaGecmisi.sifirla();
}

// Relies on the search being finished when click() returns: "E" has to stay in the box until the
// criteria, log and history have read it.
void TTabArama::btnFirsatClick() {
    btnTemizle->click();
    edtGrupKodu->setText(QStringLiteral("E"));
    btnBul->click();
    edtGrupKodu->clear();
}

void TTabArama::gorunumDegistir(bool katalog) {
    urunGrid->katalogGorunumu(katalog);
    // The button names the view it would switch to, and Tag holds the current one: 1 for
    // catalogue, 0 for list.
    btnGorunum->setText(katalog ? QStringLiteral("Liste Görünüm") : QStringLiteral("Katalog Görünüm"));
    btnGorunum->setProperty("Tag", katalog ? 1 : 0);
    ListeProseduru = arama::listeProseduru(katalog);
}

void TTabArama::btnGorunumClick() {
    // Checked before switching, so a refused click leaves view, caption and procedure as they
    // were.
    if (!vrtkontrol()) {
        MesajGoster(kKriterYok, 1);
        return;
    }
    // Tag 0 switches to the catalogue and 1 back to the list. A Tag never set also reads as 0.
    gorunumDegistir(btnGorunum->property("Tag").toInt() == 0);
    btnBul->click();
}

void TTabArama::lblMarkaClick() {
    TfrmTedarikci frm(sirket(), ctx_ ? ctx_->anaPencere() : window());
    if (dialoglar().calistir(&frm) == QDialog::Accepted && !frm.secilen().isEmpty()) {
        const int i = cmbMarka->findText(frm.secilen(), Qt::MatchFixedString);
        if (i >= 0)
            cmbMarka->setCurrentIndex(i);
        else
            cmbMarka->setEditText(frm.secilen());
    }
    // Closed either way: the search runs when a supplier is filled in.
    if (!cmbMarka->currentText().isEmpty()) actBul->trigger();
}

void TTabArama::ackHizliAramaExecute() {
    if (ctx_) ctx_->sayfaGoster(objectName());
    edtHizliArama->setFocus();
}

// ---------------------------------------------------------------- choice lists

namespace {
QStringList ilkSutun(db::Query& q, const QString& alan = QString()) {
    QStringList out;
    // Without a column name the first column of the result is used.
    const QString f = alan.isEmpty() && q.fieldCount() > 0 ? q.fieldNames().first() : alan;
    for (q.first(); !q.eof(); q.next()) out << q.value(f).toString();
    return out;
}
}  // namespace

void TTabArama::actTedarikciLoadExecute() {
    db::Query q(sirket(), QStringLiteral("EXEC ap_Marka"));
    q.open();
    ui::FillCombo(cmbMarka, QStringList{QString()} + ilkSutun(q, QStringLiteral("MARKA")));
}

void TTabArama::actMarkaLoadExecute() {
    db::Query q(sirket(), QStringLiteral("EXEC ap_AracMarka"));
    q.open();
    // Blocks the change signal while filling, so that the refill does not set off a model load for
    // each passing selection.
    const QSignalBlocker b(cmbAracMarka);
    ui::FillCombo(cmbAracMarka, QStringList{QString()} + ilkSutun(q));
}

void TTabArama::actModelLoadExecute() {
    db::Query q(sirket(), QStringLiteral("EXEC ap_AracModel :MARKA"));
    // The brand text is bound as a parameter, so quotes in it cannot alter the statement.
    q.setParam(QStringLiteral("MARKA"), cmbAracMarka->currentText());
    q.open();
    ui::FillCombo(cmbModel, ilkSutun(q));
    // This list gets no blank first entry, so index -1 is what expresses no model.
    cmbModel->setCurrentIndex(-1);
}

void TTabArama::actAnaKategoriLoadExecute() {
    db::Query q(sirket(), QStringLiteral("EXEC ap_AnaKategori"));
    q.open();
    // An empty result leaves the present categories in place.
    if (q.isEmpty()) return;
    const QSignalBlocker b(cmbAna);
    db::DataSet d = q.takeDataSet();
    d.first();
    ui::ResimliKomboEkle(cmbAna, d);
    cmbAna->setCurrentIndex(-1);
}

void TTabArama::actAltKategoriLoadExecute() {
    db::Query q(sirket(), QStringLiteral("EXEC ap_AltKategori :KOD"));
    // Sends the main category code followed by a percent sign: code "12" becomes "12%", and no
    // selection becomes "%" alone.
    q.setParam(QStringLiteral("KOD"), seciliDeger(cmbAna) + QLatin1Char('%'));
    q.open();
    if (q.isEmpty()) return;
    db::DataSet d = q.takeDataSet();
    d.first();
    ui::ResimliKomboEkle(cmbAlt1, d);
    cmbAlt1->setCurrentIndex(-1);
}

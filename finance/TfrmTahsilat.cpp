/*
 * Records a customer's visit and the money collected during it. The caller fills fCariKod,
 * fCariIsim and fdate and then calls FormShow, which loads or prepares the visit in ziyaret_ and
 * fills the collection grid. Collections reach the database at once through btnKaydetClick and
 * mmKayitSilClick, and both then reload the grid with tahsilatlariAc. The visit row waits until
 * the dialog closes: Qt sends accept, reject and the window's close button through done, which
 * asks ziyaretiKapat whether the dialog may go.
 */
#include "finance/TfrmTahsilat.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"
#include "core/ui/Isleyici.h"
#include "core/util/SayiBicimi.h"
#include "finance/YaslandirmaRaporu.h"

namespace {
const QString kTutar = QStringLiteral(",0.00;-,0.00");

QLineEdit* kutu(QWidget* parent, const char* ad, bool saltOkunur = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(saltOkunur);
    return e;
}
}  // namespace

TfrmTahsilat::TfrmTahsilat(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTahsilat"));
    setWindowTitle(QStringLiteral("Ziyaret / Tahsilat Formu"));
    auto* v = new QVBoxLayout(this);

    // The customer and the visit row.
    auto* ust = new QGridLayout;
    edtCariKod = kutu(this, "edtCariKod", true);
    edtCariAdi = kutu(this, "edtCariAdi", true);
    dtGiris = new QDateTimeEdit(this);
    dtGiris->setObjectName(QStringLiteral("dtGiris"));
    dtGiris->setReadOnly(true);
    // The entry time is for display only; without arrows the box doesn't look editable.
    dtGiris->setButtonSymbols(QAbstractSpinBox::NoButtons);
    dtCikis = new QDateTimeEdit(this);
    dtCikis->setObjectName(QStringLiteral("dtCikis"));
    for (QDateTimeEdit* d : {dtGiris, dtCikis}) d->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    edtNotlar = kutu(this, "edtNotlar");
    ust->addWidget(new QLabel(QStringLiteral("Cari Kodu"), this), 0, 0);
    ust->addWidget(edtCariKod, 0, 1);
    ust->addWidget(new QLabel(QStringLiteral("Cari Adı"), this), 0, 2);
    ust->addWidget(edtCariAdi, 0, 3, 1, 3);
    ust->addWidget(new QLabel(QStringLiteral("Giriş Tarih"), this), 1, 0);
    ust->addWidget(dtGiris, 1, 1);
    ust->addWidget(new QLabel(QStringLiteral("Çıkış Tarih"), this), 1, 2);
    ust->addWidget(dtCikis, 1, 3);
    ust->addWidget(new QLabel(QStringLiteral("Notlar"), this), 2, 0);
    ust->addWidget(edtNotlar, 2, 1, 1, 5);
    ust->setColumnStretch(3, 1);
    ust->setColumnStretch(5, 2);
    v->addLayout(ust);

    // The entry line of a collection.
    auto* giris = new QHBoxLayout;
    cmbTahsilatSekli = new QComboBox(this);
    cmbTahsilatSekli->setObjectName(QStringLiteral("cmbTahsilatSekli"));
    cmbTahsilatSekli->addItems(ziyaret::tahsilatSekilleri());
    dtVade = new QDateEdit(QDate::currentDate(), this);
    dtVade->setObjectName(QStringLiteral("dtVade"));
    dtVade->setCalendarPopup(true);
    dtVade->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    numMiktar = kutu(this, "numMiktar");
    numMiktar->setAlignment(Qt::AlignRight);
    edtNot = kutu(this, "edtNot");
    btnKaydet = new QToolButton(this);
    btnKaydet->setObjectName(QStringLiteral("btnKaydet"));
    btnKaydet->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnKaydet->setToolTip(QStringLiteral("Kaydet"));
    // Puts a caption above each entry widget. The stretch factors 2, 1, 1 and 3 share out the
    // spare width, so the note box gets three sevenths of it and the save button none.
    const auto etiketli = [&](const QString& e, QWidget* w, int uzama) {
        auto* f = new QVBoxLayout;
        f->addWidget(new QLabel(e, this));
        f->addWidget(w);
        giris->addLayout(f, uzama);
    };
    etiketli(QStringLiteral("Tahsilat Şekli"), cmbTahsilatSekli, 2);
    etiketli(QStringLiteral("Vade"), dtVade, 1);
    etiketli(QStringLiteral("Miktar"), numMiktar, 1);
    etiketli(QStringLiteral("Not"), edtNot, 3);
    giris->addWidget(btnKaydet, 0, Qt::AlignBottom);
    v->addLayout(giris);

    grdTahsilat = new ui::Grid(QStringLiteral("grdTahsilatView"), this);
    {
        ui::Grid& g = *grdTahsilat;
        const auto tarih = [&g](const QString& baslik, const QString& alan) {
            // The column name is the view name plus the field, for example grdTahsilatViewTL_VADE,
            // which keeps the two date columns apart.
            ui::GridSutun s = ui::GridSutun::metin(g.viewAdi() + alan, baslik, alan, 90);
            s.tur = ui::SutunTuru::Tarih;
            s.bicim = QStringLiteral("dd.MM.yyyy");
            g.sutunEkle(s);
        };
        tarih(QStringLiteral("Tarih"), QStringLiteral("TL_TARIH"));
        ui::SutunEkle(g, QStringLiteral("Tahsilat Şekli"), QStringLiteral("TL_TAHSILATSEKLI"), 120);
        tarih(QStringLiteral("Vade"), QStringLiteral("TL_VADE"));
        ui::ParaSutunEkle(g, QStringLiteral("Miktar"), QStringLiteral("TL_MIKTAR"), 110, kTutar);
        ui::SutunEkle(g, QStringLiteral("Not"), QStringLiteral("TL_NOT"), 200);
        ui::SutunEkle(g, QStringLiteral("Kaydeden"), QStringLiteral("TL_KAYDEDEN"), 80);
    }
    v->addWidget(grdTahsilat, 1);
    mmKayitSil = new QAction(QStringLiteral("Kayıt Sil"), grdTahsilat->view());
    mmKayitSil->setObjectName(QStringLiteral("mmKayitSil"));
    grdTahsilat->view()->addAction(mmKayitSil);
    grdTahsilat->view()->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Status bar and buttons.
    auto* alt = new QHBoxLayout;
    lblBelgeAdedi = new QLabel(QStringLiteral("0"), this);
    lblBelgeAdedi->setObjectName(QStringLiteral("lblBelgeAdedi"));
    lblToplam = new QLabel(QStringLiteral("0"), this);
    lblToplam->setObjectName(QStringLiteral("lblToplam"));
    lblOrtalamaVade = new QLabel(this);
    lblOrtalamaVade->setObjectName(QStringLiteral("lblOrtalamaVade"));
    for (auto [e, l] : {std::pair{QStringLiteral("Belge Adedi"), lblBelgeAdedi}, std::pair{QStringLiteral("Toplam"), lblToplam},
                        std::pair{QStringLiteral("Ortalama Vade"), lblOrtalamaVade}}) {
        alt->addWidget(new QLabel(e + QStringLiteral(" :"), this));
        l->setMinimumWidth(90);
        l->setFrameShape(QFrame::StyledPanel);
        alt->addWidget(l);
    }
    alt->addStretch(1);
    btnYaslandirma = new QPushButton(QStringLiteral("Yaşlandirma"), this);
    btnYaslandirma->setObjectName(QStringLiteral("btnYaslandirma"));
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    for (QPushButton* b : {btnYaslandirma, btnTamam}) {
        // Without this, Enter in a box such as the amount would press one of these buttons, and
        // "Tamam" would close the form in the middle of an entry.
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    v->addLayout(alt);

    // Connected after addItems, because filling an empty combo box selects its first item and
    // would already run the handler.
    guvenliBagla(cmbTahsilatSekli, &QComboBox::currentIndexChanged, this, [this] { cmbTahsilatSekliChange(); });
    guvenliBagla(btnKaydet, &QToolButton::clicked, this, [this] { btnKaydetClick(); });
    guvenliBagla(mmKayitSil, &QAction::triggered, this, [this] { mmKayitSilClick(); });
    guvenliBagla(btnYaslandirma, &QPushButton::clicked, this, [this] { btnYaslandirmaClick(); });
    // accept leads to done, so "Tamam" saves the visit in the same way as closing the window.
    guvenliBagla(btnTamam, &QPushButton::clicked, this, [this] { accept(); });
    resize(860, 520);
}

void TfrmTahsilat::FormShow() {
    edtCariKod->setText(fCariKod);
    edtCariAdi->setText(fCariIsim);
    db::Connection& c = DataListeModul().dbSirket;
    ziyaret_ = ziyaret::ziyaretGetir(c, fCariKod, fdate.date());
    // No visit is stored for this customer and day, so one is prepared in memory. Nothing is
    // written here; ziyaretiKapat decides that later.
    if (!ziyaret_.var) ziyaret_ = ziyaret::yeniZiyaret(fCariKod, QDateTime::currentDateTime());
    dtGiris->setDateTime(ziyaret_.giris);
    dtCikis->setDateTime(ziyaret_.cikis);
    edtNotlar->setText(ziyaret_.notlar);
    girisiSifirla();
    tahsilatlariAc();
}

void TfrmTahsilat::girisiSifirla() {
    cmbTahsilatSekli->setCurrentIndex(-1);
    // Called directly because setCurrentIndex(-1) emits no signal when nothing was selected
    // before, and the due date box must be brought in line in that case too.
    cmbTahsilatSekliChange();
    numMiktar->setText(QStringLiteral("0"));
    edtNot->clear();
    cmbTahsilatSekli->setFocus();
}

void TfrmTahsilat::cmbTahsilatSekliChange() {
    const bool vadeli = ziyaret::vadeGirilir(cmbTahsilatSekli->currentText());
    // btnKaydetClick reads dtVade for every kind of collection, so a kind without a due date has
    // to be put back to today. Switching between two kinds that take a due date keeps the date
    // already entered.
    if (!vadeli) dtVade->setDate(QDate::currentDate());
    dtVade->setEnabled(vadeli);
}

void TfrmTahsilat::tahsilatlariAc() {
    const db::DataSet d = ziyaret::tahsilatListesi(DataListeModul().dbSirket, fCariKod, fdate.date());
    // Set only once the query has returned. If the first load throws, it stays false, which blocks
    // deleting and is passed on to kapanisKarari.
    sorguAcik_ = true;
    if (!d.isEmpty()) {
        const ziyaret::TahsilatOzeti o = ziyaret::tahsilatOzeti(d, QDate::currentDate());
        lblBelgeAdedi->setText(QString::number(o.adet));
        lblToplam->setText(sayiGenel(o.toplam));
        lblOrtalamaVade->setText(o.ortalamaVade.toString(QStringLiteral("dd.MM.yyyy")));
    }
    // Runs for an empty result too, so that the grid drops its old rows after the last collection
    // is deleted.
    grdTahsilat->setVeri(d);
}

void TfrmTahsilat::btnKaydetClick() {
    double miktar = 0;
    // Text that isn't a number gets a message, while a zero amount, which is also what the box
    // starts with, only moves the focus back.
    if (!ziyaret::tutarOku(numMiktar->text(), &miktar)) {
        MesajGoster(QStringLiteral("Miktar bir sayı olmalıdır."), 1);
        numMiktar->setFocus();
        return;
    }
    if (miktar == 0) {
        numMiktar->setFocus();
        return;
    }
    ziyaret::Tahsilat t;
    t.cariKodu = fCariKod;
    t.tarih = QDate::currentDate();
    t.sekil = cmbTahsilatSekli->currentText();
    t.vade = dtVade->date();
    t.miktar = miktar;
    t.not_ = edtNot->text();
    t.kaydeden = ProgramUser().PlasiyerKodu;
    // Saved before the boxes are cleared: if this throws, what the user typed is still there for
    // another try.
    ziyaret::tahsilatKaydet(DataListeModul().dbSirket, t);
    girisiSifirla();
    tahsilatlariAc();
}

void TfrmTahsilat::mmKayitSilClick() {
    const db::DataSet& d = grdTahsilat->veri();
    const int satir = grdTahsilat->aktifVeriSatiri();
    // Needs a loaded list with rows and a focused row; otherwise there is no TL_INCKEYNO to delete
    // by.
    if (!sorguAcik_ || d.isEmpty() || satir < 0) return;
    if (!OnaySor(QStringLiteral("Kayıt silinecek eminmisiniz.."))) return;
    // Reloads the grid from its destructor, so the list is refreshed whether tahsilatSil returns
    // or throws. The catch is needed because an exception that leaves a destructor ends the
    // program.
    struct Yenile {
        TfrmTahsilat* f;
        ~Yenile() {
            try {
                f->tahsilatlariAc();
            } catch (...) {
                isleyiciHatasi(f);
            }
        }
    } yenile{this};
    // d refers to the grid's own data. The key is read here, before yenile goes out of scope and
    // the reload replaces that data.
    ziyaret::tahsilatSil(DataListeModul().dbSirket, d.value(satir, QStringLiteral("TL_INCKEYNO")).toLongLong());
}

void TfrmTahsilat::btnYaslandirmaClick() { YaslandirmaRaporu(edtCariKod->text()); }

bool TfrmTahsilat::ziyaretiKapat() {
    // The form's values go into ziyaret_ first, so the check below and the save work on the same
    // data.
    ziyaret_.cikis = dtCikis->dateTime();
    ziyaret_.notlar = edtNotlar->text();
    // The only case that keeps the dialog open. With an entry at 14:00, an exit at 13:00 is
    // refused and one at 14:00 passes.
    if (ziyaret_.cikis < ziyaret_.giris) {
        MesajGoster(QStringLiteral("Çıkış tarihi giriş tarihinden önce olamaz."), 1);
        dtCikis->setFocus();
        return false;
    }
    db::Connection& c = DataListeModul().dbSirket;
    const QString pls = ProgramUser().CariPlasiyerKodu;
    const bool yeni = !ziyaret_.var;
    // The save is tried only when kapanisKarari answers Kaydet. If it isn't tried, or returns
    // false, the user is asked below.
    if (ziyaret::kapanisKarari(yeni, sorguAcik_, grdTahsilat->veri().recordCount()) == ziyaret::Kapanis::Kaydet &&
        ziyaret::ziyaretKaydet(c, ziyaret_, pls, !yeni))
        return true;
    // A new visit without collections (or whose collections are gone).
    if (OnaySor(QStringLiteral("Ziyaret kaydı oluşturulsun mu?"))) ziyaret::ziyaretKaydet(c, ziyaret_, pls, true);
    // Closes after either answer. "No" only leaves out the visit row; collections saved earlier
    // stay in the database.
    return true;
}

void TfrmTahsilat::done(int r) {
    // Once closing has been allowed, a repeated call goes straight to the base class, so the visit
    // isn't written or asked about twice.
    if (kapaniyor_) return QDialog::done(r);
    // Starts as true, so if ziyaretiKapat throws and guvenliCalistir handles it, the dialog still
    // closes instead of holding the user.
    bool kapat = true;
    guvenliCalistir(this, [&] { kapat = ziyaretiKapat(); });
    if (!kapat) return;
    kapaniyor_ = true;
    QDialog::done(r);
}

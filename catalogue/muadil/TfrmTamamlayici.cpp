/*
 * Maintains complementary product groups on the left and the members of the focused group on the
 * right. The focused row of the left grid is the shared state: aktifGrup turns it into an id, and
 * the member query and the changes to groups and members start from that id. Each change goes
 * through a muadil function that answers with an error text; on success the lists concerned are
 * read again from the database. Groups are loaded before members, because the member list depends
 * on which group has the focus.
 */
#include "catalogue/muadil/TfrmTamamlayici.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <initializer_list>

#include "catalogue/muadil/MuadilIslemleri.h"
#include "core/db/Query.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/Rehber.h"

namespace {
// Asked before deleting a group as well as a member.
const QString kSilinsinMi = QStringLiteral("Kayıt silinecek eminmisiniz....");

QPushButton* dugme(QWidget* p, const char* ad, const QString& baslik) {
    auto* b = new QPushButton(baslik, p);
    b->setObjectName(QLatin1String(ad));
    // Enter in the entry lines is handled through returnPressed. An auto-default button would be
    // clicked by the same key press, giving a second action.
    b->setAutoDefault(false);
    return b;
}

// A text column whose object name is the view's name followed by the field.
void metinSutunu(ui::Grid* g, const char* alan, const QString& baslik, int genislik) {
    // For example, view grdDetayView and field stok_adi give the column name grdDetayViewstok_adi.
    const QString a = QLatin1String(alan);
    g->sutunEkle(ui::GridSutun::metin(g->view()->objectName() + a, baslik, a, genislik));
}

// One half of the form: the list over its entry line and buttons.
void yariEkle(QHBoxLayout* l, ui::Grid* g, QLineEdit* giris, std::initializer_list<QPushButton*> dugmeler) {
    // The grid takes the free height, and both halves are added with stretch 1, so they share the
    // window's width equally.
    auto* v = new QVBoxLayout;
    v->addWidget(g, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(giris, 1);
    for (QPushButton* b : dugmeler) alt->addWidget(b);
    v->addLayout(alt);
    l->addLayout(v, 1);
}

// Shows a refused change's message; true when there was none.
bool hataYok(const QString& hata) {
    // An empty text means success. On a refusal the callers return at once, before clearing the
    // entry line, so the user can correct what was typed.
    if (hata.isEmpty()) return true;
    MesajGoster(hata, 1);
    return false;
}
}  // namespace

TfrmTamamlayici::TfrmTamamlayici(db::Connection& c, QWidget* parent) : QDialog(parent), c_(c) {
    setObjectName(QStringLiteral("frmTamamlayici"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
    setWindowState(Qt::WindowMaximized);
    auto* l = new QHBoxLayout(this);

    grdTamamlayici = new ui::Grid(QStringLiteral("grdTamamlayiciView"), this);
    metinSutunu(grdTamamlayici, "tamamlayici_id", QStringLiteral("ID"), 60);
    metinSutunu(grdTamamlayici, "aciklama", QStringLiteral("Açıklama"), 300);
    edtAciklama = new QLineEdit(this);
    edtAciklama->setObjectName(QStringLiteral("edtAciklama"));
    edtAciklama->setPlaceholderText(QStringLiteral("Yeni Kayıt Ekleyiniz.."));
    btnGrupAra = dugme(this, "btnGrupAra", QStringLiteral("..."));
    btnGrupEkle = dugme(this, "btnGrupEkle", QStringLiteral("Ekle"));
    btnGrupSil = dugme(this, "btnGrupSil", QStringLiteral("Sil"));
    btnGrupDegistir = dugme(this, "btnGrupDegistir", QStringLiteral("Değiştir"));
    yariEkle(l, grdTamamlayici, edtAciklama, {btnGrupAra, btnGrupEkle, btnGrupDegistir, btnGrupSil});

    grdDetay = new ui::Grid(QStringLiteral("grdDetayView"), this);
    metinSutunu(grdDetay, "stok_kodu", QStringLiteral("Stok Kodu"), 150);
    metinSutunu(grdDetay, "stok_adi", QStringLiteral("Stok Adı"), 350);
    edtStokKodu = new QLineEdit(this);
    edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
    // QLineEdit applies the limit to text set by code too, so a longer code from the lookup would
    // be cut to 35 characters.
    edtStokKodu->setMaxLength(35);
    edtStokKodu->setPlaceholderText(QStringLiteral("Yeni Kayıt Ekleyiniz..."));
    btnStokSec = dugme(this, "btnStokSec", QStringLiteral("..."));
    btnUyeEkle = dugme(this, "btnUyeEkle", QStringLiteral("Ekle"));
    btnUyeSil = dugme(this, "btnUyeSil", QStringLiteral("Sil"));
    yariEkle(l, grdDetay, edtStokKodu, {btnStokSec, btnUyeEkle, btnUyeSil});

    // Moving through the groups reloads the members. The row number in the signal isn't needed, as
    // UyeleriAc asks aktifGrup itself.
    connect(grdTamamlayici, &ui::Grid::aktifSatirDegisti, this, [this](int) { UyeleriAc(); });
    connect(btnGrupEkle, &QPushButton::clicked, this, [this] { btnGrupEkleClick(); });
    connect(btnGrupSil, &QPushButton::clicked, this, [this] { btnGrupSilClick(); });
    connect(btnGrupDegistir, &QPushButton::clicked, this, [this] { btnGrupDegistirClick(); });
    connect(btnUyeEkle, &QPushButton::clicked, this, [this] { btnUyeEkleClick(); });
    connect(btnUyeSil, &QPushButton::clicked, this, [this] { btnUyeSilClick(); });
    connect(btnGrupAra, &QPushButton::clicked, this, &TfrmTamamlayici::btnGrupAraClick);
    connect(btnStokSec, &QPushButton::clicked, this, &TfrmTamamlayici::btnStokSecClick);
    // Enter in an entry line does the same as the "Ekle" button beside it.
    connect(edtAciklama, &QLineEdit::returnPressed, this, [this] { btnGrupEkleClick(); });
    connect(edtStokKodu, &QLineEdit::returnPressed, this, [this] { btnUyeEkleClick(); });
}

void TfrmTamamlayici::FormShow() {
    GruplariAc();
    UyeleriAc();
}

void TfrmTamamlayici::GruplariAc() {
    // The focused id must be read before setVeri replaces the data it comes from. It is remembered
    // as an id because row numbers can change with the new list.
    const qint64 onceki = aktifGrup();
    db::Query q(c_, QStringLiteral("SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama"));
    q.open();
    grdTamamlayici->setVeri(q.takeDataSet());
    if (onceki > 0) grubaGit(onceki);
    // If no row is active after the reload, the first group gets the focus, so a filled list has a
    // current group.
    if (grdTamamlayici->aktifVeriSatiri() < 0 && grdTamamlayici->kayitSayisi() > 0) grdTamamlayici->setAktifVeriSatiri(0);
}

qint64 TfrmTamamlayici::aktifGrup() const {
    const int r = grdTamamlayici->aktifVeriSatiri();
    // Callers can rely on 0 for "no group": GruplariAc then restores nothing and btnGrupSilClick
    // stops.
    return r < 0 ? 0 : grdTamamlayici->veri().value(r, QStringLiteral("tamamlayici_id")).toLongLong();
}

void TfrmTamamlayici::grubaGit(qint64 id) {
    const db::DataSet& v = grdTamamlayici->veri();
    // Stops at the first row with the id. An id that isn't in the list leaves the focus where it
    // was.
    for (int r = 0; r < v.recordCount(); ++r)
        if (v.value(r, QStringLiteral("tamamlayici_id")).toLongLong() == id) {
            grdTamamlayici->setAktifVeriSatiri(r);
            return;
        }
}

void TfrmTamamlayici::UyeleriAc() {
    // The members with the names found for their codes (empty when none).
    db::Query q(c_, QStringLiteral("SELECT d.tamamlayici_id, d.stok_kodu, ifnull(s.stok_adi, '') AS stok_adi "
                                   "FROM tb_tamamlayici_urundetay d "
                                   "LEFT JOIN tb_stoksabit s ON s.stok_kodu = d.stok_kodu "
                                   "WHERE d.tamamlayici_id = :tamamlayici_id ORDER BY d.inckeyno"));
    // The query also runs with 0 when no group is focused, so the right list is reloaded rather
    // than left showing the former group's members.
    q.setParam(QStringLiteral("tamamlayici_id"), aktifGrup());
    q.open();
    grdDetay->setVeri(q.takeDataSet());
}

bool TfrmTamamlayici::btnGrupEkleClick() {
    qint64 id = 0;
    // The new group's id comes back through the pointer and is needed below to find its row.
    const QString hata = muadil::tamamlayiciGrupEkle(c_, edtAciklama->text(), &id);
    if (!hataYok(hata)) return false;
    edtAciklama->clear();
    GruplariAc();
    // GruplariAc puts the focus back on the earlier group, so the move to the new one has to come
    // after it, and the member list last.
    grubaGit(id);
    UyeleriAc();
    return true;
}

bool TfrmTamamlayici::btnGrupSilClick() {
    const qint64 id = aktifGrup();
    // The id is tested first, so the question isn't asked when there is no group to delete.
    if (id <= 0 || !OnaySor(kSilinsinMi)) return false;
    const QString hata = muadil::tamamlayiciGrupSil(c_, id);
    if (!hataYok(hata)) return false;
    // The deleted id is no longer in the list, so GruplariAc can't return to it, and the members
    // must be read for whichever group has the focus now.
    GruplariAc();
    UyeleriAc();
    return true;
}

bool TfrmTamamlayici::btnGrupDegistirClick() {
    const qint64 id = aktifGrup();
    const QString hata = muadil::tamamlayiciGrupAdiDegistir(c_, id, edtAciklama->text());
    if (!hataYok(hata)) return false;
    edtAciklama->clear();
    GruplariAc();
    // The list is ordered by aciklama, so a renamed group may move: "A" renamed to "Z" goes from
    // the top towards the end. It is therefore found by id. The members are not reloaded here
    // because renaming leaves the id unchanged.
    grubaGit(id);
    return true;
}

bool TfrmTamamlayici::btnUyeEkleClick() {
    const QString hata = muadil::tamamlayiciUyeEkle(c_, aktifGrup(), edtStokKodu->text());
    if (!hataYok(hata)) return false;
    // Cleared after a successful write, which leaves the line ready for the next code. The group
    // list is unaffected and keeps its focus.
    edtStokKodu->clear();
    UyeleriAc();
    return true;
}

bool TfrmTamamlayici::btnUyeSilClick() {
    const int r = grdDetay->aktifVeriSatiri();
    if (r < 0 || !OnaySor(kSilinsinMi)) return false;
    // The member is identified by the group id and the product code of the focused row, not by its
    // position in the list.
    const QString hata =
        muadil::tamamlayiciUyeSil(c_, aktifGrup(), grdDetay->veri().value(r, QStringLiteral("stok_kodu")).toString());
    if (!hataYok(hata)) return false;
    UyeleriAc();
    return true;
}

void TfrmTamamlayici::btnGrupAraClick() {
    // Without a registered lookup opener the button does nothing.
    if (!ui::rehberAciciVar()) return;
    const QString id = ui::RehberAc(rbTamamlayici, false);
    // An empty answer means nothing was chosen, and the focus stays on the current group.
    if (id.isEmpty()) return;
    grubaGit(id.toLongLong());
}

void TfrmTamamlayici::btnStokSecClick() {
    if (!ui::rehberAciciVar()) return;
    // The code is just placed in the entry line; "Ekle" or Enter still has to add it to the group.
    edtStokKodu->setText(ui::RehberAc(rbStok, false));
}

/*
 * Edits dictionary entries, each one correct word with its wrong forms, above a grid of all
 * entries. Leaving the word box or double-clicking a row decides which record qryKayit holds;
 * kayitYukle does the loading in both cases. Saving bypasses the record set and goes through
 * yardimci::robotKaydet. A successful save or a delete ends in sifirla, which empties the boxes
 * and reads the list again.
 */
#include "messages/yardimci/TfrmRobot.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/Isleyici.h"
#include "messages/yardimci/YardimciIslem.h"
#include "core/util/Metin.h"

using ui::GridSutun;

namespace {

// The boxes take upper case as they are typed (Turkish letters included).
void buyukHarf(QLineEdit* e) {
    // textEdited fires for user input and not for setText, so the correction below does not call
    // itself again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString u = TurkceBuyukHarf(t);
        if (u == t) return;
        const int imlec = e->cursorPosition();
        e->setText(u);
        // setText moves the cursor to the end; without this, typing in the middle of a word would
        // jump there after each corrected letter.
        e->setCursorPosition(imlec);
    });
}

}  // namespace

TfrmRobot::TfrmRobot(db::Connection& dbSirket, QWidget* parent) : TBaseForm(dbSirket, parent), c_(dbSirket) {
    setObjectName(QStringLiteral("frmRobot"));
    setWindowTitle(QStringLiteral("Robot Kelime Kayıtları"));
    auto* v = new QVBoxLayout(pnlBase);
    auto* f = new QFormLayout;
    edtDogru = new QLineEdit(pnlBase);
    edtDogru->setObjectName(QStringLiteral("edtDogru"));
    edtYanlis = new QLineEdit(pnlBase);
    edtYanlis->setObjectName(QStringLiteral("edtYanlis"));
    edtYanlis->setMinimumWidth(420);
    buyukHarf(edtDogru);
    buyukHarf(edtYanlis);
    f->addRow(QStringLiteral("Doğru Kelime"), edtDogru);
    f->addRow(QStringLiteral("Yanlış Kelimeler"), edtYanlis);
    v->addLayout(f);
    grdRobot = new ui::Grid(QStringLiteral("grdRobotView"), pnlBase);
    grdRobot->sutunEkle(GridSutun::sayi(QStringLiteral("grdRobotViewinckeyno"), QStringLiteral("Sıra No"),
                                        QStringLiteral("inckeyno"), QStringLiteral("0"), 60));
    grdRobot->sutunEkle(GridSutun::metin(QStringLiteral("grdRobotViewd_kelime"), QStringLiteral("Doğru Kelime"),
                                         QStringLiteral("d_kelime"), 160));
    grdRobot->sutunEkle(GridSutun::metin(QStringLiteral("grdRobotViewy_kelime"), QStringLiteral("Yanlış Kelimeler"),
                                         QStringLiteral("y_kelime"), 420));
    v->addWidget(grdRobot, 1);

    qryKayit.setTablo(QStringLiteral("tb_robot"), {QStringLiteral("inckeyno")});
    // The entry is written by yardimci::robotKaydet (one transaction, folded
    // words); the record set's own post is never used.
    qryKayit.oncekiKaydet = [this](KayitKumesi& k) {
        // In any state but edit the key is 0, and robotKaydet then looks for an entry by the word
        // itself.
        const qint64 key = k.durum() == KayitKumesi::dsEdit ? k.deger(QStringLiteral("inckeyno")).toLongLong() : 0;
        // sifirla reopens the record set while its own save hook is still running. When
        // robotKaydet answers false because a word is missing, the boxes keep their text.
        if (yardimci::robotKaydet(c_, key, edtDogru->text(), edtYanlis->text())) sifirla();
        return false;
    };
    qryKayit.oncekiSil = [](KayitKumesi&) { return OnaySor(QStringLiteral("Kayıt Silinecek eminmisiniz")); };
    qryKayit.sonrakiSil = [this](KayitKumesi&) { sifirla(); };
    // kayitDegisti refreshes just edtYanlis, so after a cancel the correct word has to be put back
    // here.
    qryKayit.sonrakiVazgec = [this](KayitKumesi& k) { edtDogru->setText(k.deger(QStringLiteral("d_kelime")).toString()); };
    connect(&qryKayit, &KayitKumesi::kayitDegisti, this,
            [this] { edtYanlis->setText(qryKayit.deger(QStringLiteral("y_kelime")).toString()); });
    connect(edtYanlis, &QLineEdit::textEdited, this, [this](const QString& t) {
        guvenliCalistir(this, [this, t] {
            const auto d = qryKayit.durum();
            // While browsing, text is passed on if there is a record to take it; on an empty set
            // it stays in the box alone.
            if (d == KayitKumesi::dsEdit || d == KayitKumesi::dsInsert || (d == KayitKumesi::dsBrowse && !qryKayit.bos()))
                qryKayit.degerAyarla(QStringLiteral("y_kelime"), t);
        });
    });
    // editingFinished comes on Return as well as on loss of focus, so edtDogruExit must stand
    // being run twice for the same word.
    connect(edtDogru, &QLineEdit::editingFinished, this, [this] { guvenliCalistir(this, [this] { edtDogruExit(); }); });
    guvenliBagla(grdRobot, &ui::Grid::ciftTiklandi, this, [this](int satir, int) { grdRobotDblClick(satir); });
}

// Each SQL text passed in has exactly one parameter, named by param. Callers give the key -1 to
// get the table's columns without a row.
void TfrmRobot::kayitYukle(const QString& sql, const QString& param, const QVariant& deger) {
    qryKayit.setSql(sql);
    qryKayit.setParam(param, deger);
    qryKayit.open();
}

// Opens the empty set and starts an insert at once, so a first word can be typed without pressing
// a button.
void TfrmRobot::FormShow() {
    listeYukle();
    kayitYukle(QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"), QStringLiteral("inckeyno"), -1);
    qryKayit.ekle();
    edtDogru->setFocus();
}

void TfrmRobot::listeYukle() { grdRobot->setVeri(yardimci::robotListesi(c_)); }

// Chooses the record for the typed word. A known word loads its entry, a new word goes into an
// insert, and an empty box changes nothing.
void TfrmRobot::edtDogruExit() {
    const QString metin = edtDogru->text().trimmed();
    if (metin.isEmpty()) return;
    const QString kelime = yardimci::HarfleriSadelestir(metin);
    const db::DataSet mevcut = yardimci::robotKelimesi(c_, kelime);
    if (!mevcut.isEmpty()) {
        // The word has an entry: it becomes the edited one (unless it already is).
        if (qryKayit.durum() != KayitKumesi::dsInsert &&
            qryKayit.deger(QStringLiteral("inckeyno")) == mevcut.value(0, QStringLiteral("inckeyno")))
            return;
        kayitYukle(QStringLiteral("select * from tb_robot where d_kelime=:d_kelime"), QStringLiteral("d_kelime"), kelime);
        return;
    }
    // A new word typed over a loaded entry starts a new record, so the loaded entry is not
    // renamed; its wrong forms are cleared because they belong to the other word.
    if (qryKayit.durum() != KayitKumesi::dsInsert) {
        kayitYukle(QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"), QStringLiteral("inckeyno"), -1);
        qryKayit.ekle();
        edtYanlis->clear();
    }
    qryKayit.degerAyarla(QStringLiteral("d_kelime"), kelime);
}

void TfrmRobot::grdRobotDblClick(int dataRow) {
    if (dataRow < 0) return;
    kayitYukle(QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"), QStringLiteral("inckeyno"),
               grdRobot->veri().value(dataRow, QStringLiteral("inckeyno")));
    // Set by hand for the same reason as after a cancel.
    edtDogru->setText(qryKayit.deger(QStringLiteral("d_kelime")).toString());
}

void TfrmRobot::sifirla() {
    // Emptied before the focus moves, so an edtDogruExit set off by the move finds no word and
    // returns.
    edtDogru->clear();
    edtYanlis->clear();
    edtDogru->setFocus();
    listeYukle();
    // No insert is started here, unlike in FormShow; edtDogruExit starts it when the next word is
    // entered.
    kayitYukle(QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"), QStringLiteral("inckeyno"), -1);
}

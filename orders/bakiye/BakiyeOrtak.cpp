/*
 * Gives dialogs shared focus handling, control factories and small database look-ups. Two event
 * filters steer the focus: one turns Enter into Tab, the other runs a check when an edit box is
 * left and brings the focus back if it fails. Each filter is a child of the widget it serves, so
 * Qt deletes them together. The database helpers work on the caller's connection and let their
 * errors pass to the caller.
 */
#include "orders/bakiye/BakiyeOrtak.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "core/config/Renk.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/errors/HataYakala.h"
#include "core/login/Oturum.h"
#include "core/ui/Grid.h"

namespace bakiye {

void anaPencereRengi(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, RenkCevir(Properties().P_FormColor()));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void subeleriDoldur(db::Connection& c, QComboBox* cmb) {
    db::Query q(c, Properties().IsCokluSube ? QStringLiteral("SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU")
                                            : QStringLiteral("SELECT SUBE_KODU FROM TB_AYARLAR"));
    q.open();
    cmb->clear();
    for (q.first(); !q.eof(); q.next()) cmb->addItem(q.field(QStringLiteral("SUBE_KODU")).asString());
    if (cmb->count() > 0) cmb->setCurrentIndex(0);
}

// Spaces around the number are accepted, so " 3 " gives 3, while "3a", an empty text or a number
// beyond int raises the error.
int subeNumarasi(const QString& metin) {
    bool ok = false;
    const int n = metin.trimmed().toInt(&ok);
    if (!ok) throw db::DbError(QStringLiteral("'%1' geçerli bir tamsayı değeri değil").arg(metin));
    return n;
}

// The presence of a field decides, not its content: a field that exists but is blank still wins
// over the later names.
QVariant ilkAlan(const db::DataSet& d, const QStringList& alanlar) {
    for (const QString& a : alanlar)
        if (d.hasField(a)) return d.value(a);
    return {};
}

namespace {
class EnterFiltresi : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
                auto* w = qobject_cast<QWidget*>(o);
                // Buttons keep Enter as their press.
                if (w && !w->inherits("QAbstractButton") && !w->inherits("QAbstractItemView")) {
                    // sendEvent() delivers at once, so the event can live on the stack. Returning
                    // true swallows the Enter, which would otherwise go on to press the dialog's
                    // default button.
                    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                    QCoreApplication::sendEvent(w, &tab);
                    return true;
                }
            }
        }
        return QObject::eventFilter(o, e);
    }
};
}  // namespace

// Call it after the controls are built: the filter goes to the children that exist now, and a
// control added later keeps its plain Enter.
void enterIleIlerle(QWidget* dialog) {
    auto* f = new EnterFiltresi(dialog);
    const auto cocuklar = dialog->findChildren<QWidget*>();
    for (QWidget* w : cocuklar) w->installEventFilter(f);
}

QList<int> secimSirasi(const ui::Grid* grid) {
    QList<int> v;
    // Callers index the data set with these numbers, so each view row is translated by the model
    // first.
    for (const QModelIndex& i : grid->view()->selectionModel()->selectedRows()) v << grid->model()->veriSatiri(i.row());
    return v;
}

namespace {
class CikisFiltresi : public QObject {
public:
    CikisFiltresi(QLineEdit* kutu, std::function<bool()> cikis, QList<QWidget*> serbest)
        : QObject(kutu), kutu_(kutu), cikis_(std::move(cikis)), serbest_(std::move(serbest)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == kutu_ && e->type() == QEvent::FocusOut && !kutu_->text().trimmed().isEmpty()) {
            // Read before the check runs, so that nothing the check does to the focus can change
            // which widget counts as the target.
            QWidget* hedef = kutu_->window()->focusWidget();
            bool tamam = true;
            try {
                tamam = cikis_();
            } catch (const std::exception& hata) {
                // An exception must not travel through Qt's event delivery, so it is reported here
                // and counts as a failed check.
                HataYakala(kutu_, hata);
                tamam = false;
            }
            if (!tamam && !serbest_.contains(hedef)) {
                QPointer<QLineEdit> k(kutu_);
                // The focus change is still being delivered, so the way back waits for the next
                // turn of the event loop; the box may be gone by then.
                QTimer::singleShot(0, kutu_, [k] {
                    if (k) k->setFocus();
                });
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    QLineEdit* kutu_;
    std::function<bool()> cikis_;
    QList<QWidget*> serbest_;
};
}  // namespace

void cikisBagla(QLineEdit* kutu, std::function<bool()> cikis, QList<QWidget*> serbest) {
    kutu->installEventFilter(new CikisFiltresi(kutu, std::move(cikis), std::move(serbest)));
}

QPushButton* dugme(QWidget* ust, const char* ad, const QString& baslik) {
    auto* b = new QPushButton(baslik, ust);
    b->setObjectName(QLatin1String(ad));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in an edit box
    // would press one.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* kutu(QWidget* ust, const char* ad) {
    auto* e = new QLineEdit(ust);
    e->setObjectName(QLatin1String(ad));
    return e;
}

bool rehberdenDoldur(TRehberListType tur, QLineEdit* kutu) {
    if (!ui::rehberAciciVar()) return false;
    const QString s = ui::RehberAc(tur, false);
    if (s.isEmpty()) return false;
    // setText() does not emit textEdited, so a caller that reacts to typing must act on the true
    // answer itself.
    kutu->setText(s);
    kutu->setFocus();
    return true;
}

QString siparisCarisi(db::Connection& c, const QString& belgeNo) {
    db::Query q(c, QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6'"));
    q.setParam(QStringLiteral("BELGENO"), belgeNo);
    q.open();
    if (q.isEmpty()) return {};
    q.first();
    return q.field(QStringLiteral("CARI_KODU")).asString();
}

}  // namespace bakiye

/*
 * Fetches announcements for the current user, shows the first one in a frameless dialog and
 * records periodic showings in the database. The login call and both timer handlers meet in
 * duyuruAc, which runs the query and fills the public fields of the dialog before showing it.
 * hazirla turns these fields into the visible content at the first show, so they must be set
 * earlier. Each way of closing through done leads to goruntulemeKaydet once, which writes only for
 * place "P".
 */
#include "messages/TfrmBildirim.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "core/errors/HataYakala.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/db/Query.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"

namespace {

// PLAKODU / CARIKOD of the message and marquee calls.
void kullaniciParametreleri(db::Query& q) {
    const TProgramUser& u = ProgramUser();
    const bool pls = u.plasiyer();
    // Exactly one of the two codes is filled: a representative sends PLAKODU with an empty
    // CARIKOD, any other user the reverse. The terminal number goes along in both cases.
    q.setParam(QStringLiteral("PLAKODU"), pls ? u.PlasiyerKodu : QString());
    q.setParam(QStringLiteral("CARIKOD"), pls ? QString() : u.CariKodu);
    q.setParam(QStringLiteral("TERMINALNO"), u.TerninalNo);
}

QString goruntuleyen() {
    const TProgramUser& u = ProgramUser();
    return u.plasiyer() ? u.PlasiyerKodu : u.CariKodu;
}

// Runs the call and shows the first row's announcement, if any.
void duyuruAc(const QString& sql, const QString& yeri, const QString& islem, const QString* yeriParam) {
    db::Query q(DataListeModul().dbSirket, sql);
    kullaniciParametreleri(q);
    // YERI is set only for statements that contain this parameter; ap_GetMessage2 is called
    // without it, and its caller passes null.
    if (yeriParam) q.setParam(QStringLiteral("YERI"), *yeriParam);
    q.open();
    // Without a row no dialog opens, and so nothing is recorded either.
    if (q.isEmpty()) return;
    q.first();
    TfrmBildirim dlg(nullptr);
    dlg.fTip = q.field(QStringLiteral("TIP")).asString();
    dlg.fMesaj = q.field(QStringLiteral("ACIKLAMA")).asString();
    dlg.finckeyno = q.field(QStringLiteral("INCKEYNO")).asInteger();
    if (dlg.fTip == u"R") dlg.fResim = q.field(QStringLiteral("RESIM")).asBytes();
    dlg.fYeri = yeri;
    dlg.fIslem = islem;
    // The dialog is a local object, so it and its fields are gone when this function returns.
    dialoglar().calistir(&dlg);
}

void periyodik(QTimer* t, const QString& sql, const QString& islem, bool yeriVar) {
    // Stopped first, so that a timeout during an open announcement cannot bring up a second one.
    if (t) t->stop();
    try {
        const QString p = QStringLiteral("P");
        duyuruAc(sql, p, islem, yeriVar ? &p : nullptr);
    } catch (...) {
        // Periodic announcements stay quiet on errors; the next period tries again.
    }
    // Reached after success and after an error alike. The new period counts from here, not from
    // the moment the announcement appeared.
    if (t) t->start();
}

}  // namespace

TfrmBildirim::TfrmBildirim(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBildirim"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(400, 250);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    pnlMesaj = new QWidget(this);
    pnlMesaj->setObjectName(QStringLiteral("pnlMesaj"));
    auto* mv = new QVBoxLayout(pnlMesaj);
    lblCompany = new QLabel(pnlMesaj);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    lblCompany->setStyleSheet(QStringLiteral("QLabel { color: white; background: red; font-weight: bold; padding: 4px; }"));
    lblMesaj = new QLabel(pnlMesaj);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setAlignment(Qt::AlignCenter);
    lblMesaj->setWordWrap(true);
    // The texts come from the database: shown as they are, never as markup.
    lblCompany->setTextFormat(Qt::PlainText);
    lblMesaj->setTextFormat(Qt::PlainText);
    mv->addWidget(lblCompany);
    mv->addWidget(lblMesaj, 1);
    imgResim = new QLabel(this);
    imgResim->setObjectName(QStringLiteral("imgResim"));
    imgResim->setAlignment(Qt::AlignCenter);
    v->addWidget(pnlMesaj);
    v->addWidget(imgResim);
    pnlMesaj->hide();
    imgResim->hide();
    // Mouse presses on these children arrive at the children first; the filter lets them close the
    // dialog just like a press on its own surface.
    for (QWidget* w : {static_cast<QWidget*>(pnlMesaj), static_cast<QWidget*>(lblCompany),
                       static_cast<QWidget*>(lblMesaj), static_cast<QWidget*>(imgResim)})
        w->installEventFilter(this);
}

void TfrmBildirim::hazirla() {
    // Content, size and position are set up only once; fields changed after the first show have no
    // effect on what is displayed.
    if (hazir_) return;
    hazir_ = true;
    setWindowTitle(Properties().Company);
    if (fTip == u"M") {
        lblCompany->setText(Properties().MesajBaslik);
        lblMesaj->setText(fMesaj);
        pnlMesaj->show();
    } else if (fTip == u"R") {
        QPixmap p;
        imgResim->show();
        // The format is fixed to PNG, so other image data fails to load and leaves an empty dialog
        // of 408 by 371.
        if (p.loadFromData(fResim, "PNG")) {
            imgResim->setPixmap(p);
            setFixedSize(p.width(), p.height());
        } else {
            setFixedSize(408, 371);
        }
    }
    // Placed last because the centre depends on the size set above. On an area of 1920 by 1040 at
    // the origin, a 400 by 250 dialog moves to 959 - 199 = 760 and 519 - 124 = 395.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void TfrmBildirim::showEvent(QShowEvent* e) {
    hazirla();
    QDialog::showEvent(e);
}

void TfrmBildirim::mousePressEvent(QMouseEvent* e) {
    QDialog::mousePressEvent(e);
    accept();
}

bool TfrmBildirim::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmBildirim::done(int r) {
    if (!kaydedildi_) {
        // Set before the attempt, so a failed write is not repeated and a second call of done
        // records nothing more. The dialog closes in either case.
        kaydedildi_ = true;
        try {
            goruntulemeKaydet();
        } catch (...) {
            // Only periodic showings are recorded, and their errors are ignored.
        }
    }
    QDialog::done(r);
}

void TfrmBildirim::goruntulemeKaydet() {
    // Announcements shown at login are not recorded.
    if (fYeri != u"P") return;
    db::Query q(DataListeModul().dbSirket);
    // Only the exact text "INSERT" adds a row; any other value takes the update, which sets a new
    // viewing time on the row of this announcement, terminal and viewer.
    if (fIslem == u"INSERT")
        q.setSql(QStringLiteral("insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id) "
                                "values(:reklam_id,:terminal_no,:musteri_id)"));
    else
        q.setSql(QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = GETDATE() WHERE REKLAM_ID=:REKLAM_ID "
                                "AND TERMINAL_NO=:TERMINAL_NO AND MUSTERI_ID=:MUSTERI_ID"));
    q.setParam(QStringLiteral("reklam_id"), finckeyno);
    q.setParam(QStringLiteral("terminal_no"), ProgramUser().TerninalNo);
    // The viewer is the representative's code or the customer's code, chosen by the same test as
    // the query parameters.
    q.setParam(QStringLiteral("musteri_id"), goruntuleyen());
    q.execute();
}

void AcilisDuyurusuGoster() {
    try {
        const QString a = QStringLiteral("A");
        // Place "A" goes both to the procedure and into the dialog. Because of it
        // goruntulemeKaydet returns early, and the "INSERT" passed here is not used for a write.
        duyuruAc(QStringLiteral("EXEC ap_GetMessage :PLAKODU,:CARIKOD,:TERMINALNO,:YERI"), a, QStringLiteral("INSERT"), &a);
    } catch (const std::exception& e) {
        hataMesajiGoster(e);
    }
}

void tmrReklamTimer(QTimer* t) {
    // The last argument says that the statement contains :YERI, so it must change together with
    // the SQL text.
    periyodik(t, QStringLiteral("EXEC ap_GetMessage :PLAKODU,:CARIKOD,:TERMINALNO,:YERI"), QStringLiteral("INSERT"), true);
}

void tmrReklam2Timer(QTimer* t) {
    periyodik(t, QStringLiteral("EXEC ap_GetMessage2 :PLAKODU,:CARIKOD,:TERMINALNO"), QStringLiteral("UPDATE"), false);
}

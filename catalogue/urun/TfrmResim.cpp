/*
 * Loads the pictures stored for a product code and shows each on its own tab, fitted or in its own
 * size. TfrmResim reads the rows with ResimleriYukle and gives the bytes to one TResimAlani per
 * tab, which decodes them and redraws itself on clicks and resizes. The code in edtKod is the key
 * of the query, so it has to be set before each load. Moving through the list clears the tabs,
 * makes another grid row active and loads again. The caller sets sStok, sIsim and, if wanted,
 * fquery before the first show.
 */
#include "catalogue/urun/TfrmResim.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/ui/Grid.h"

// ---------------------------------------------------------------- picture

TResimAlani::TResimAlani(QWidget* parent) : QLabel(parent) {
    // Ignoring the size hint and allowing a tiny minimum keeps a large picture from forcing its
    // size on the layout. Without this a fitted label could not shrink below the pixmap it
    // currently shows.
    setAlignment(Qt::AlignCenter);
    setMinimumSize(1, 1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

// Tries a GIF as a movie first, then decodes a still image by the named format, and last lets Qt
// detect the format from the bytes.
bool TResimAlani::yukle(const QString& uzanti, const QByteArray& bytes) {
    bytes_ = bytes;
    const QByteArray bicim = uzanti == QLatin1String("JPG") ? QByteArray("JPEG") : uzanti.toLatin1();
    if (uzanti == QLatin1String("GIF")) {
        // The buffer reads straight from bytes_, not from a copy of its own, so the member has to
        // stay unchanged for as long as the movie plays.
        auto* buf = new QBuffer(&bytes_, this);
        buf->open(QIODevice::ReadOnly);
        auto* m = new QMovie(buf, QByteArray(), this);
        // Exactly one frame means a still picture, which takes the QImage path below. A count of 0
        // means that the decoder cannot tell the number, and such a file is played as a movie.
        if (m->isValid() && m->frameCount() != 1) {
            movie_ = m;
            setMovie(movie_);
            movie_->start();
            goster();
            return true;
        }
        // The movie goes first because it still refers to the buffer.
        delete m;
        delete buf;
    }
    QImage img = QImage::fromData(bytes, bicim.constData());
    // Bytes of another kind than the name says: let the decoder tell.
    if (img.isNull()) img = QImage::fromData(bytes);
    if (img.isNull()) {
        setText(QStringLiteral("Resim gösterilemiyor"));
        return false;
    }
    resim_ = QPixmap::fromImage(img);
    goster();
    return true;
}

void TResimAlani::setSigdir(bool on) {
    sigdir_ = on;
    goster();
}

// Applies sigdir_ to whatever is loaded. A still picture is scaled each time from the full-size
// resim_, so repeated resizes cost no quality. The aspect ratio is kept and small pictures grow
// too: 400x200 in a 300x300 label becomes 300x150, and so does 100x50.
void TResimAlani::goster() {
    if (movie_) {
        if (sigdir_)
            movie_->setScaledSize(movie_->frameRect().size().scaled(size(), Qt::KeepAspectRatio));
        else
            movie_->setScaledSize(QSize());
        return;
    }
    if (resim_.isNull()) return;
    if (sigdir_ && !size().isEmpty())
        setPixmap(resim_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        setPixmap(resim_);
}

void TResimAlani::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) setSigdir(!sigdir_);
}

void TResimAlani::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    // In its own size the picture does not depend on the label, so only the fitted view is drawn
    // again.
    if (sigdir_) goster();
}

// Accepting the event ends it here; otherwise it would go on to the parent widgets.
void TResimAlani::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

// ---------------------------------------------------------------- viewer

TfrmResim::TfrmResim(db::Connection& c, QWidget* parent) : QDialog(parent), c_(c) {
    setObjectName(QStringLiteral("frmResim"));
    setWindowTitle(QStringLiteral("Stok Resim"));
    setWindowFlags(windowFlags() | Qt::Tool);
    resize(983, 654);
    auto* l = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    edtKod = new QLineEdit(this);
    edtKod->setObjectName(QStringLiteral("edtKod"));
    edtKod->setReadOnly(true);
    edtKod->setMaximumWidth(200);
    edtIsim = new QPlainTextEdit(this);
    edtIsim->setObjectName(QStringLiteral("edtIsim"));
    edtIsim->setReadOnly(true);
    edtIsim->setMaximumHeight(44);
    ust->addWidget(edtKod);
    ust->addWidget(edtIsim, 1);
    l->addLayout(ust);
    pageResim = new QTabWidget(this);
    pageResim->setObjectName(QStringLiteral("pageResim"));
    l->addWidget(pageResim, 1);
    auto* alt = new QHBoxLayout;
    btnGeri = new QPushButton(QStringLiteral("<"), this);
    btnGeri->setObjectName(QStringLiteral("btnGeri"));
    btnGeri->setToolTip(QStringLiteral("Geri"));
    btnIleri = new QPushButton(QStringLiteral(">"), this);
    btnIleri->setObjectName(QStringLiteral("btnIleri"));
    btnIleri->setToolTip(QStringLiteral("İleri"));
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    alt->addWidget(btnGeri);
    alt->addWidget(btnIleri);
    alt->addStretch(1);
    alt->addWidget(btnTamam);
    l->addLayout(alt);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnGeri, &QPushButton::clicked, this, [this] { btnGeriClick(); });
    connect(btnIleri, &QPushButton::clicked, this, [this] { btnIleriClick(); });
    // Centres the dialog over its parent, which needs the size set by resize above. A top-level
    // parent at (100,100) with 1200x800 has its centre at (699,499); minus the dialog's own centre
    // (491,326) this gives (208,173).
    if (parent) move(parent->geometry().center() - rect().center());
}

void TfrmResim::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // FormShow sets gosterildi_ itself, so calling it directly before the window is shown does not
    // load the pictures a second time.
    if (!gosterildi_) FormShow();
}

void TfrmResim::FormShow() {
    gosterildi_ = true;
    // Without a list there is nothing to step through, and both buttons stay off.
    btnGeri->setEnabled(fquery != nullptr);
    btnIleri->setEnabled(fquery != nullptr);
    edtKod->setText(sStok);
    edtIsim->setPlainText(sIsim);
    ResimleriYukle();
}

// Appends tabs without removing old ones, so a caller that loads again has to run ResimleriTemizle
// first. A code without rows leaves the tab area empty.
void TfrmResim::ResimleriYukle() {
    // The embedded engine has no RIGHT(); substr with a negative start is the same.
    const QString uzantiIfadesi = c_.dialect().name() == QLatin1String("mssql")
                                      ? QStringLiteral("UPPER(RIGHT(DOSYAADI,3))")
                                      : QStringLiteral("UPPER(substr(DOSYAADI,-3))");
    db::Query q(c_, QStringLiteral("SELECT ") + uzantiIfadesi + QStringLiteral(" AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"));
    q.setParam(QStringLiteral("KOD"), edtKod->text());
    q.open();
    int n = 0;
    for (q.first(); !q.eof(); q.next()) {
        ++n;
        auto* sayfa = new QWidget(pageResim);
        sayfa->setObjectName(QStringLiteral("Page%1").arg(n));
        auto* sl = new QVBoxLayout(sayfa);
        sl->setContentsMargins(0, 0, 0, 0);
        auto* img = new TResimAlani(sayfa);
        img->setObjectName(QStringLiteral("Image%1").arg(n));
        sl->addWidget(img);
        // Just the last three characters of the file name count: "kapak.jpg" gives JPG and is
        // loaded, "kapak.jpeg" gives PEG and its sheet stays empty.
        const QString uzanti = q.field(QStringLiteral("UZANTI")).asString().toUpper();
        static const QStringList bilinen = {QStringLiteral("BMP"), QStringLiteral("JPG"), QStringLiteral("PNG"),
                                            QStringLiteral("GIF")};
        // Any other extension leaves the sheet empty.
        if (bilinen.contains(uzanti)) img->yukle(uzanti, q.field(QStringLiteral("BILGI")).asBytes());
        pageResim->addTab(sayfa, QStringLiteral("Resim %1").arg(n));
    }
    if (n > 0) pageResim->setCurrentIndex(0);
}

// removeTab only takes the page out of the tab widget, so the page is deleted here, and its
// picture and movie go with it.
void TfrmResim::ResimleriTemizle() {
    while (pageResim->count() > 0) {
        QWidget* w = pageResim->widget(0);
        pageResim->removeTab(0);
        delete w;
    }
}

// Steps in the order of sira, not by row number. With sira 4, 0, 2 and active row 0 the position
// is 1, and a step of 1 makes row 2 active. At either end the clamp keeps the position, and the
// same product is loaded again.
void TfrmResim::listedeGit(int adim) {
    if (!fquery) return;
    ResimleriTemizle();
    const QList<int> sira = fquery->siraliVeriSatirlari();
    // The return also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (sira.isEmpty()) return;  // the list was emptied meanwhile: nothing to show
    int pos = sira.indexOf(fquery->aktifVeriSatiri());
    // An active row that is not in the list counts as the first, so "İleri" then goes to the
    // second entry.
    if (pos < 0) pos = 0;
    pos = std::clamp(pos + adim, 0, static_cast<int>(sira.size()) - 1);
    // Has to come before the two deger calls, which read from the active row.
    fquery->setAktifVeriSatiri(sira.at(pos));
    edtKod->setText(fquery->deger(QStringLiteral("stok_kodu")).toString());
    edtIsim->setPlainText(fquery->deger(QStringLiteral("stok_adi")).toString());
    ResimleriYukle();
}

void TfrmResim::btnGeriClick() { listedeGit(-1); }
void TfrmResim::btnIleriClick() { listedeGit(1); }

// The window can be dragged by its background.
void TfrmResim::mousePressEvent(QMouseEvent* e) {
    // Remembers where inside the window frame the pointer was pressed. Pressed at (500,400) with
    // the frame at (300,250), surukle_ is (200,150); a pointer at (520,410) then puts the window
    // at (320,260). Measuring from the frame, as move() does, keeps the window from jumping by its
    // title bar.
    if (e->button() == Qt::LeftButton) surukle_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(e);
}

void TfrmResim::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - surukle_);
    QDialog::mouseMoveEvent(e);
}

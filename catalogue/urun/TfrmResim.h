#pragma once
#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QString>

class QLineEdit;
class QMovie;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace db {
class Connection;
}
namespace ui {
class Grid;
}

// One picture on its sheet: a click toggles between fitting the sheet and
// the picture's own size; animated GIFs play.
class TResimAlani : public QLabel {
    Q_OBJECT
public:
    explicit TResimAlani(QWidget* parent = nullptr);

    // Loads the bytes as the kind the extension names ("BMP", "JPG", "PNG",
    // "GIF"); bytes of another format still show when Qt recognises them.
    // False (and an empty state) when nothing can be shown.
    bool yukle(const QString& uzanti, const QByteArray& bytes);
    bool sigdir() const { return sigdir_; }
    void setSigdir(bool on);
    bool animasyon() const { return movie_ != nullptr; }
    bool bos() const { return resim_.isNull() && !movie_; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void goster();

    QPixmap resim_;
    QMovie* movie_ = nullptr;
    QByteArray bytes_;
    bool sigdir_ = true;
};

// "Stok Resim": every picture stored for a product, one sheet each, and
// "Geri"/"İleri" through the list that opened it.
class TfrmResim : public QDialog {
    Q_OBJECT
public:
    TfrmResim(db::Connection& c, QWidget* parent = nullptr);

    QString sStok;
    QString sIsim;
    QPointer<ui::Grid> fquery;  // the list to move through; may be null

    QLineEdit* edtKod = nullptr;
    QPlainTextEdit* edtIsim = nullptr;
    QTabWidget* pageResim = nullptr;
    QPushButton* btnGeri = nullptr;
    QPushButton* btnIleri = nullptr;
    QPushButton* btnTamam = nullptr;

    // What the first show does (callable directly).
    void FormShow();
    void ResimleriYukle();
    void ResimleriTemizle();
    void btnGeriClick();
    void btnIleriClick();

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void listedeGit(int adim);

    db::Connection& c_;
    bool gosterildi_ = false;
    QPoint surukle_;
};

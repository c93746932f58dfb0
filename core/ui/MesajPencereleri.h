#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

// The message window behind MesajGoster: a tool window, always on top,
// centred on the main form, with one picture per kind.
class TfrmUyari : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUyari(QWidget* parent = nullptr);

    // kind: 0 positive (imgOlumlu), 1 caution (imgDikkat), 2 warning
    // (imgUyari); any other kind shows no picture.
    void mesajAyarla(const QString& text, int kind);
    QString mesaj() const;

    QLabel* imgOlumlu = nullptr;
    QLabel* imgDikkat = nullptr;
    QLabel* imgUyari = nullptr;
    QLabel* lblMesaj = nullptr;
    QPushButton* btnTamam = nullptr;
    QToolButton* btnCopy = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void btnCopyClick();
};

// The confirmation window behind OnaySor: "Evet" accepts, "Hayır" (and
// Escape) rejects.
class TfrmSorgu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSorgu(QWidget* parent = nullptr);

    void mesajAyarla(const QString& text);

    QLabel* imgSorgu = nullptr;
    QLabel* lblMesaj = nullptr;
    QPushButton* btnEvet = nullptr;
    QPushButton* btnHayir = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

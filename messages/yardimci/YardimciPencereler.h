#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class THesapMakinesiKontrol;

// "İstek Öneri Bildirimi": a free text to the dealer.
class TfrmIstekSikayet : public QDialog {
    Q_OBJECT
public:
    explicit TfrmIstekSikayet(QWidget* parent = nullptr);
    void btnGonderClick();

    QPlainTextEdit* memNote = nullptr;  // Enter is ignored
    QPushButton* btnGonder = nullptr;
    QPushButton* btnIptal = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// "Tuş Bilgisi": the keys of the program; a representative sees his own as well.
class TfrmTusBilgi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTusBilgi(bool plasiyer, QWidget* parent = nullptr);

    static QString musteriMetni();
    static QString plasiyerMetni();

    QPlainTextEdit* memMusteri = nullptr;
    QPlainTextEdit* memPlasiyer = nullptr;  // null for a customer
};

// "Hesap Makinası": the calculator control filling a small tool window.
class TfrmCalculator : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalculator(QWidget* parent = nullptr);
    THesapMakinesiKontrol* Calculator = nullptr;
};

// "TIV Yazılım": one picture and "Tamam".
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    QLabel* imgLogo = nullptr;
};

#pragma once
#include <QString>
#include <QWidget>

class QLineEdit;

// The calculator's arithmetic: keys in, the display text out (decimal comma).
// Operators work left to right as on a pocket calculator; "=" repeats the
// last operation; division by zero shows "Hata" until "C".
class HesapMakinesi {
public:
    // "0".."9", ",", "+", "-", "*", "/", "=", "%", "±", "C", "CE", "←".
    void tus(const QString& t);
    QString ekran() const { return ekran_; }

private:
    double sayi() const;
    void goster(double d);
    void uygula();

    QString ekran_ = QStringLiteral("0");
    double birikim_ = 0;
    QString islem_;
    double sonIkinci_ = 0;
    QString sonIslem_;
    bool yeniSayi_ = true;
    bool hata_ = false;
};

// The calculator control: the display and the keys; the keyboard works too.
class THesapMakinesiKontrol : public QWidget {
    Q_OBJECT
public:
    explicit THesapMakinesiKontrol(QWidget* parent = nullptr);
    void tus(const QString& t);
    QString ekran() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    HesapMakinesi m_;
    QLineEdit* edtEkran = nullptr;
};

#pragma once
// The ERP part of the order detail window: in "Netsis Bilgi Ekranı" the
// document number, date, "Basım" and "Seri"; in "Cevap" the answer; the
// buttons "Muhasebe Onay" and "Netsis'e Aktar".
#include <QObject>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFrmSiparisDetay;

class DetayAktarimParcasi : public QObject {
    Q_OBJECT
public:
    // Builds the controls into the window; the part lives as long as it.
    explicit DetayAktarimParcasi(TFrmSiparisDetay& pencere);

    void btnNetsiseAktarClick();
    void btnMuhasebeOnayClick();

    QLineEdit* edtBelgeNo = nullptr;     // at most 15 characters
    QDateEdit* dtBelgeTarihi = nullptr;
    QCheckBox* chkBasim = nullptr;
    QLineEdit* edtSeri = nullptr;
    QPlainTextEdit* memCevap = nullptr;
    QPushButton* btnMuhasebeOnay = nullptr;
    QPushButton* btnNetsiseAktar = nullptr;

private:
    void yuklendi();

    TFrmSiparisDetay& pencere_;
};

#pragma once
#include <QWidget>

#include "core/db/DataSet.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The representative's customer panel pnlCari: customer cards with code,
// name, condition code, balance and overdue amount, filtered by "Tümü",
// "Sepet" (customers with basket rows), "Online" (customers connected now)
// and "Ara" (code or name contains the typed text).
class TCariPaneli : public QWidget {
    Q_OBJECT
public:
    enum class Suzgec { Tumu, Sepet, Online, Ara };

    explicit TCariPaneli(QWidget* parent = nullptr);

    // Builds and opens the list (only while SepetRehber_HizliCari is on).
    // False when a restriction line was refused (the message has been shown).
    bool CariListesiYukle();
    // The SQL text and the pattern CariListesiYukle would use now.
    QString sorguMetni() const;
    QString araDeseni() const;

    Suzgec suzgec() const { return suzgec_; }
    const db::DataSet& qrySolPanel() const { return veri_; }

    void btnTumCariClick();
    void btnSepetCariClick();
    void btnOnlineCariClick();
    void btnAraCariClick();
    // Loads the customer of a card (row of qrySolPanel).
    void cvPersonsDblClick(int satir);

    QListWidget* cvPersons = nullptr;
    QPushButton* btnTumCari = nullptr;
    QPushButton* btnSepetCari = nullptr;
    QPushButton* btnOnlineCari = nullptr;
    QLineEdit* edtSepetCari = nullptr;
    QPushButton* btnAraCari = nullptr;

private:
    void kartlariDoldur();

    Suzgec suzgec_ = Suzgec::Tumu;
    db::DataSet veri_;
};

// Announces the invoice or full lock of the loaded customer.
void CariDurumuUyarisi();

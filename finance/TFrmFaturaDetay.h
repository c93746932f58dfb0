#pragma once
#include <QDateTime>
#include <QDialog>
#include <QMap>

#include "core/db/DataSet.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class Grid;
}
namespace finans {
class Rapor;
}

// One invoice or dispatch note of the ERP: header, extra texts and lines,
// with its printed form and the link to its electronic document.
class TFrmFaturaDetay : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFaturaDetay(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown.
    QString FaturaNo;
    QString CariKodu;
    QDateTime fTarih;
    void setCariIsim(const QString& isim);

    // What the show handler does: reads the header, the lines and the extra
    // texts. Runs once, when the dialog is first shown.
    void FormShow();
    void btnEBelgeClick();
    void btnBasimClick();

    // The invoice's printed form (as "Basım Yap" shows it).
    finans::Rapor faturaRaporu() const;

    // Text of the box bound to a header field ("FATIRS_NO", "ACIK1", ...).
    QString alanMetni(const QString& alan) const;
    const db::DataSet& baslik() const { return baslik_; }
    const QString& gcKod() const { return gcKod_; }
    const QString& bgTip() const { return bgTip_; }

    ui::Grid* grdFaturaDetay = nullptr;
    QLineEdit* numAraToplam = nullptr;
    QLabel* pnlGenelToplam = nullptr;
    QLabel* pnlToplamTutar = nullptr;
    QLabel* pnlToplamMiktar = nullptr;
    QPushButton* btnEBelge = nullptr;
    QPushButton* btnBasim = nullptr;
    QCheckBox* chkKdvDahil = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QLineEdit* kutu(const QString& alan);
    void baslikDoldur();

    QMap<QString, QLineEdit*> kutular_;
    db::DataSet baslik_;
    db::DataSet ek_;
    QString gcKod_, bgTip_;
    bool gosterildi_ = false;
};

#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;

// The progress window of a monitor transfer: which order of how many is
// being transferred. Shown without blocking; the transfer runs meanwhile.
class TfrmAktarimIlerleme : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAktarimIlerleme(QWidget* parent = nullptr);

    // Before each order: its place (1-based), the count and the order number.
    void ilerle(int sira, int toplam, int siparisNo);

    QLabel* lblDurum = nullptr;
    QProgressBar* prgAktarim = nullptr;
};

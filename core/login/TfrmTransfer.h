#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// "Port Kontrol": whether the server answers on the presence port (10255)
// and on the database port.
class TfrmTransfer : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTivPort = 10255;

    explicit TfrmTransfer(QWidget* parent = nullptr);

    // Runs both checks and shows their pictures (also run on first show).
    void kontrolEt();
    bool tivAcik() const { return tivAcik_; }
    bool sqlAcik() const { return sqlAcik_; }
    bool yerel() const { return yerel_; }  // the embedded database: nothing to check

    QLabel* imgTIVON = nullptr;
    QLabel* imgTIVOFF = nullptr;
    QLabel* imgSQLON = nullptr;
    QLabel* imgSQLOFF = nullptr;
    QLabel* lblYerel = nullptr;
    QPushButton* btnTamam = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool kontrolEdildi_ = false;
    bool tivAcik_ = false;
    bool sqlAcik_ = false;
    bool yerel_ = false;
    QLabel* lblTiv_ = nullptr;
    QLabel* lblSql_ = nullptr;
};

#pragma once
#include <QWidget>

#include "core/db/DataSet.h"

class QPushButton;
class QStandardItemModel;
class QTableView;

// Page tabOnline "Online Müşteri" of the sales-support area: the customers
// connected to the server now ("Yenile" refreshes).
class TOnlineMusteriSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit TOnlineMusteriSayfasi(QWidget* parent = nullptr);

    void btnUpdateClick();
    const db::DataSet& qryOnline() const { return veri_; }

    QPushButton* btnUpdate = nullptr;
    QTableView* grdOnline = nullptr;

private:
    QStandardItemModel* model_ = nullptr;
    db::DataSet veri_;
};

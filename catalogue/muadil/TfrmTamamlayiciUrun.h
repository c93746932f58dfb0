#pragma once
#include <QDialog>
#include <QString>

class QListWidget;

namespace db {
class Connection;
}

// The complementary groups of one product; a double click re-runs the
// search page for all members of the chosen group.
class TfrmTamamlayiciUrun : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTamamlayiciUrun(db::Connection& c, QWidget* parent = nullptr);

    QString stok_kodu;  // set before FormShow

    void FormShow();
    // Double click on a group row.
    void grdTamamlayiciDblClick(int satir);

    QListWidget* grdTamamlayici = nullptr;  // one column "Tamamlayıcı Ürün"

private:
    db::Connection& c_;
};

#pragma once
#include "core/ui/TBaseForm.h"

class QLineEdit;
namespace ui {
class Grid;
}

// "Robot Kelime Kayıtları": the search dictionary. A correct word
// ("Doğru Kelime") and its misspelt forms ("Yanlış Kelimeler"); the product
// search replaces a misspelt word by its correct one.
class TfrmRobot : public TBaseForm {
    Q_OBJECT
public:
    explicit TfrmRobot(db::Connection& dbSirket, QWidget* parent = nullptr);

    void FormShow();
    void edtDogruExit();             // leaving "Doğru Kelime"
    void grdRobotDblClick(int dataRow);
    void listeYukle();

    QLineEdit* edtDogru = nullptr;
    QLineEdit* edtYanlis = nullptr;
    ui::Grid* grdRobot = nullptr;  // grdRobotView

private:
    void kayitYukle(const QString& sql, const QString& param, const QVariant& deger);
    void sifirla();  // after a save or a delete
    db::Connection& c_;
};

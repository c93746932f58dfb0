#pragma once
#include <QDialog>
#include <QStringList>
#include <QList>

#include "core/db/Query.h"
#include "core/ui/GridSutun.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace db {
class Connection;
}
namespace ui {
class Grid;
}

// The lookup form: search fields made at run time down the left strip, the
// result grid, "Tamam" and "İptal". Nothing is listed until the user searches.
class TBaseRehberForm : public QDialog {
    Q_OBJECT
public:
    explicit TBaseRehberForm(db::Connection& dbSirket, QWidget* parent = nullptr);
    ~TBaseRehberForm() override;

    // One search field (named after the column) with its label, and one grid
    // column; the order of calls is the order of both and of the select list.
    void TextEditCreate(const QString& AFieldName, const QString& AFieldCaption, int AFieldWidth,
                        ui::SutunTuru tur = ui::SutunTuru::Metin, const QString& bicim = QString());
    // Appends a restriction line (validated; RehberKisitHatasi when unsafe);
    // a blank line adds nothing.
    void kisitEkle(const QString& line);

    QString SQLOlustur() const;
    // Builds and runs the search; database errors propagate.
    void Listele();

    // Handlers: the search (errors go to the program-wide handler, the form
    // stays open) and the choice of the current row.
    void btnBulClick();
    void btnEvetClick();
    void mmRehperClick();

    QLineEdit* aramaAlani(const QString& field) const;
    bool listelendi() const { return listed_; }
    // Product look-ups: the typed code and name are sought through the
    // search index, and at most `sayfa` rows are listed with a hint when
    // there are more (a million products are never read for a look-up).
    void urunAramasi(int sayfa);
    bool dahaFazlaVar() const { return dahaFazla_; }
    QLabel* lblDahaFazla = nullptr;

    int fPos = 0;
    QString ReturnField;
    QString ReturnValue;
    QString TableName;
    QString SortField;
    QString fKisit;
    QString FocusControlName;

    QWidget* Panel1 = nullptr;
    QFrame* pnlLeft = nullptr;
    QWidget* Panel3 = nullptr;
    QPushButton* btnBul = nullptr;
    ui::Grid* grdRehber = nullptr;
    QFrame* pnlAlt = nullptr;
    QWidget* Panel2 = nullptr;
    QPushButton* btnEvet = nullptr;
    QPushButton* btnHayir = nullptr;
    QMenu* ppExcel = nullptr;
    QAction* mmRehper = nullptr;
    db::Query qryRehber;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QList<QLineEdit*> fields_;
    bool listed_ = false;
    int sayfa_ = 0;  // 0: every row (the look-ups over short lists)
    bool dahaFazla_ = false;
    QStringList fts_;  // the index queries of the last search
    int adayPenceresi() const;
    bool pencereDoldu();
};

#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/ui/Grid.h"
#include "core/urun/UrunGorunumKolon.h"

class TProperties;

// The product list grid grdArama / grdAramaView: its columns, the start-up
// captions (AcilisGorunumu), the user's column configuration (GetGridValues),
// the edition's adjustments (FirmaGorunumu), the list/catalogue picture
// column, and the hints and styles of its cells.
class TUrunGrid : public QObject {
    Q_OBJECT
public:
    explicit TUrunGrid(QWidget* parent);

    ui::Grid* grid() const { return grid_; }
    QTableView* view() const { return grid_->view(); }

    int sutun(const QString& ad) const { return grid_->sutunIndeksi(ad); }
    bool gorunur(const QString& ad) const { return grid_->sutunGorunur(sutun(ad)); }
    QString baslik(const QString& ad) const;

    void AcilisGorunumu(const TProperties& p);
    // Applies the configuration to the grid; the configuration then goes to
    // every other listening grid (basket, order balances).
    void GetGridValues(const urun::KolonAyarlari& k, const TProperties& p);
    void FirmaGorunumu(bool plasiyer);

    // The picture column: the picture flag (list) or the picture itself (catalogue).
    void katalogGorunumu(bool katalog);
    bool katalogda() const { return katalog_; }

    // The hint of a cell (what the pointer resting on it shows).
    QString ipucu(const ui::HucreBaglami& c) const;
    // Text of the legend label lblStokDurumInfoArayiniz (hint of "3ARA").
    std::function<QString()> arayinizMetni;

    // The visual column list (object names, in the order shown).
    QStringList sutunSirasi() const;

private:
    void sutunlariKur();
    void sutunTasi(const QString& ad, int hedefGorsel);

    ui::Grid* grid_ = nullptr;
    bool katalog_ = false;
    bool muadilVarYok_ = false;
};

// The product grid's columns in their order (object names), for tests and
// for the pages that mirror them.
const QStringList& urunGridSutunlari();

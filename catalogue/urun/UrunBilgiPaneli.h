#pragma once
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include "core/urun/UrunGorunumKolon.h"

class QLabel;
class TProperties;

namespace db {
class Connection;
class DataSet;
}

// The information memo: readable, never copied. Every key released in it
// empties the clipboard when it holds text, Ctrl+C is swallowed and the
// pop-up menu is empty.
class TKorumaliMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TKorumaliMemo(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    QMimeData* createMimeDataFromSelection() const override;
};

// pnlIskonto "Ürün Bilgileri (F12)": prices and discounts of the current
// product row and its free information text (mmBilgi).
class TUrunBilgiPaneli : public QGroupBox {
    Q_OBJECT
public:
    explicit TUrunBilgiPaneli(QWidget* parent = nullptr);

    // Shows the values of the data set's current row (empty set: empty boxes).
    void satirGoster(const db::DataSet& d, int satir);
    // Reopens qryStokBil for the product code (already passed through the
    // Turkish-letter substitution).
    void bilgiYukle(db::Connection& c, const QString& stokKodu);
    void bilgiTemizle();

    void AcilisGorunumu(const TProperties& p);
    // Discount boxes and labels by kl_isk1..7; empty blocks are hidden.
    void GetGridValues(const urun::KolonAyarlari& k);

    TKorumaliMemo* mmBilgi = nullptr;

private:
    QLineEdit* kutu(const QString& ad);
    QLineEdit* edtListeFiyati = nullptr;
    QLineEdit* edtNetMaliyet = nullptr;
    QLineEdit* edtKdvliNetMaliyet = nullptr;
    QLineEdit* numGenel[3] = {};
    QLineEdit* numSatir[4] = {};
    QLabel* lblGenel[3] = {};
    QLabel* lblSatir[4] = {};
    QWidget* pnlGenel1 = nullptr;
    QWidget* pnlGenel2 = nullptr;
    QWidget* pnlSatir1 = nullptr;
    QWidget* pnlSatir2 = nullptr;
};

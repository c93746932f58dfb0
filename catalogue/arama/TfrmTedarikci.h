#pragma once
#include <QDialog>
#include <QString>

class QListWidget;

namespace db {
class Connection;
}

// "Tedarikçi Listesi": one card per supplier of the product list. A click
// on a card chooses it; a released key moves to the first supplier whose
// name begins with that key's character; Escape closes without a choice.
class TfrmTedarikci : public QDialog {
    Q_OBJECT
public:
    TfrmTedarikci(db::Connection& c, QWidget* parent = nullptr);

    const QString& secilen() const { return secilen_; }
    QListWidget* kartlar() const { return kartlar_; }
    // Moves to the first supplier starting with the character (case-sensitive).
    bool harfeGit(QChar c);
    void kartTiklandi(int i);

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QListWidget* kartlar_ = nullptr;
    QString secilen_;
};

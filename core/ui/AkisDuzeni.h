#pragma once
#include <QLayout>
#include <QList>

namespace ui {

// A layout that places its items left to right and wraps onto a new row
// when the width runs out, so a strip of legends never forces its page
// wider than the screen.
class AkisDuzeni : public QLayout {
public:
    explicit AkisDuzeni(QWidget* parent = nullptr, int yatayAralik = 4, int dikeyAralik = 2);
    ~AkisDuzeni() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return ogeler_.size(); }
    QLayoutItem* itemAt(int index) const override { return ogeler_.value(index); }
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return yerlestir(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in rect (or only measures); answers the height used.
    int yerlestir(const QRect& rect, bool uygula) const;

    QList<QLayoutItem*> ogeler_;
    int yatay_;
    int dikey_;
};

}  // namespace ui

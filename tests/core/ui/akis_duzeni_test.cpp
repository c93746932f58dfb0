#include <gtest/gtest.h>

#include <QWidget>

#include "core/ui/AkisDuzeni.h"

namespace {

// A strip of fixed 100 x 20 items with no spacing and no margins.
struct Serit {
    QWidget kap;
    QList<QWidget*> ogeler;
    ui::AkisDuzeni* duzen = new ui::AkisDuzeni(&kap, 0, 0);

    explicit Serit(int adet) {
        duzen->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < adet; ++i) {
            auto* w = new QWidget(&kap);
            w->setFixedSize(100, 20);
            duzen->addWidget(w);
            ogeler << w;
        }
    }
    void genislik(int w) { duzen->setGeometry(QRect(0, 0, w, duzen->heightForWidth(w))); }
};

}  // namespace

TEST(AkisDuzeni, WrapsOntoNewRowsWhenTheWidthRunsOut) {
    const struct {
        int genislik;
        int satir;         // rows used
        QPoint dorduncu;   // where the fourth item goes
    } durumlar[] = {
        {500, 1, {300, 0}},  // all five in one row
        {250, 3, {100, 20}},  // two a row
        {90, 5, {0, 60}},     // narrower than one item: one a row, never lost
    };
    for (const auto& d : durumlar) {
        Serit s(5);
        s.genislik(d.genislik);
        EXPECT_EQ(s.duzen->heightForWidth(d.genislik), 20 * d.satir) << d.genislik;
        EXPECT_EQ(s.ogeler[3]->geometry().topLeft(), d.dorduncu) << d.genislik;
    }
}

TEST(AkisDuzeni, AsksOnlyForItsWidestItemAndSkipsHiddenOnes) {
    Serit s(5);
    EXPECT_EQ(s.duzen->minimumSize(), QSize(100, 20));
    EXPECT_EQ(s.duzen->sizeHint(), QSize(500, 20));
    s.kap.show();
    s.ogeler[0]->hide();
    s.genislik(500);
    EXPECT_EQ(s.ogeler[1]->geometry().topLeft(), QPoint(0, 0));  // the hidden one takes no room
    EXPECT_EQ(s.duzen->sizeHint(), QSize(400, 20));
}

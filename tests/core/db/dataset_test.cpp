/*
 * Exercises a row set held in memory and the text a Field gives for a real number. The DataSet
 * tests take their rows from one helper that builds a new set on each call, so cursor moves in one
 * test cannot reach another. Lookup by name, walking, bookmarks and locate work on one shared
 * cursor, and recNo or a field value shows where it stands.
 */
#include <gtest/gtest.h>

#include "core/db/DataSet.h"
#include "core/db/DbError.h"
#include "core/db/Field.h"

#include <limits>

using db::DataSet;

namespace {
DataSet sample() {
    return DataSet({"CARI_KOD", "Cari_Isim", "BAKIYE"},
                   {{"C100", "Şişli Oto", 12.5}, {"C200", "Işık Yedek", -3.0}, {"C300", "ilk", 0.0}});
}
}  // namespace

TEST(DataSet, FieldsAreMatchedIgnoringCaseAndUnknownFieldsRaise) {
    DataSet d = sample();
    d.first();
    EXPECT_EQ(d.value("cari_kod").toString(), "C100");
    EXPECT_EQ(d.value("CARI_ISIM").toString(), "Şişli Oto");
    EXPECT_THROW(d.value("YOK"), db::DbError);
}

TEST(DataSet, CursorWalksToEofAndBookmarksReturn) {
    DataSet d = sample();
    QStringList seen;
    for (d.first(); !d.eof(); d.next()) seen << d.value("CARI_KOD").toString();
    EXPECT_EQ(seen, QStringList({"C100", "C200", "C300"}));
    d.moveTo(1);
    const auto mark = d.bookmark();
    d.last();
    EXPECT_EQ(d.value("CARI_KOD").toString(), "C300");
    EXPECT_TRUE(d.gotoBookmark(mark));
    EXPECT_EQ(d.value("CARI_KOD").toString(), "C200");
    DataSet empty({"A"}, {});
    empty.first();
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.recNo(), -1);
}

TEST(DataSet, LocateExactCaseInsensitiveAndPartial) {
    DataSet d = sample();
    EXPECT_TRUE(d.locate("CARI_KOD", "C200"));
    EXPECT_EQ(d.recNo(), 1);
    EXPECT_FALSE(d.locate("CARI_KOD", "c300"));
    EXPECT_TRUE(d.locate("CARI_KOD", "c300", true));
    EXPECT_EQ(d.recNo(), 2);
    // The cursor is on row 2 and the match on row 1, so the search must also cover rows before the
    // cursor.
    EXPECT_TRUE(d.locate("CARI_ISIM", "Işık", false, true));
    EXPECT_EQ(d.recNo(), 1);
}

TEST(Field, RealsReadAsTextWithoutAFractionWhenWhole) {
    // As a double 0.1 + 0.2 is 0.30000000000000004, so the text is rounded; negative zero loses
    // its sign.
    const std::pair<double, const char*> cases[] = {
        {12.0, "12"},       {12.5, "12.5"},    {-3.0, "-3"},   {-0.0, "0"},
        {1e20, "1e+20"},    {-1e300, "-1e+300"}, {0.1 + 0.2, "0.3"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(db::Field("X", v).asString(), text) << v;
}

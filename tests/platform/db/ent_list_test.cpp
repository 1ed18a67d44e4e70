// Entity data lists and selection filters.
#include <gtest/gtest.h>
#include "drawing_fixture.h"
#include "platform/db/dimension.h"
#include "platform/db/ent_list.h"
#include "platform/db/line.h"
#include "platform/db/text.h"

namespace {

// Group 0 is written RTDXF0 in acutBuildList: a plain 0 would end the list.
struct FilterCase {
    const char* name;
    resbuf* (*filter)();
    bool text, line, dimension;  // which of the three entities match
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class SelectionFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(SelectionFilter, MatchesTheRightEntities) {
    dbtest::WorkingDb w;
    AcDbLayerTable* lt = nullptr;
    w->getLayerTable(lt, AcDb::kForWrite);
    auto* rec = new AcDbLayerTableRecord;
    rec->setName("\xb1\xea\xd7\xa2");  // 标注
    lt->add(rec);
    rec->close();
    lt->close();
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), "abc");
    text->setLayer("\xb1\xea\xd7\xa2");
    text->setHeight(3.5);
    AcDbObjectId t = dbtest::append(*w, text);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    line->setColorIndex(1);
    AcDbObjectId l = dbtest::append(*w, line);
    auto* dim = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), AcGePoint3d(0, 2, 0));
    dim->setLayer("\xb1\xea\xd7\xa2");
    AcDbObjectId d = dbtest::append(*w, dim);
    resbuf* f = GetParam().filter();
    EXPECT_EQ(db::entMatchesFilter(t, f), GetParam().text);
    EXPECT_EQ(db::entMatchesFilter(l, f), GetParam().line);
    EXPECT_EQ(db::entMatchesFilter(d, f), GetParam().dimension);
    acutRelRb(f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectionFilter, ::testing::Values(
    FilterCase{"Layer", [] { return acutBuildList(8, "\xb1\xea\xd7\xa2", RTNONE); }, true, false, true},
    FilterCase{"EveryDimensionKind", [] { return acutBuildList(RTDXF0, "DIMENSION", RTNONE); }, false, false, true},
    FilterCase{"TypeIgnoresCase", [] { return acutBuildList(RTDXF0, "text", RTNONE); }, true, false, false},
    FilterCase{"WildcardAlternatives", [] { return acutBuildList(RTDXF0, "TE*,LIN?", RTNONE); }, true, true, false},
    FilterCase{"TextStyle", [] { return acutBuildList(7, "standard", RTNONE); }, true, false, false},
    FilterCase{"ColourByLayerWhenNoneWritten", [] { return acutBuildList(62, 256, RTNONE); }, true, false, true},
    FilterCase{"AllItemsMustHold", [] { return acutBuildList(8, "0", 62, 1, RTNONE); }, false, true, false},
    FilterCase{"Or", [] { return acutBuildList(-4, "<OR", RTDXF0, "LINE", RTDXF0, "TEXT", -4, "OR>", RTNONE); }, true, true, false},
    FilterCase{"Not", [] { return acutBuildList(-4, "<NOT", RTDXF0, "LINE", -4, "NOT>", RTNONE); }, true, false, true}),
    [](const ::testing::TestParamInfo<FilterCase>& i) { return std::string(i.param.name); });

TEST(EntityList, ModifiesStyleHeightAndLayerAndRefusesUnknownStyles) {
    dbtest::WorkingDb w;
    AcDbObjectId t = dbtest::append(*w, new AcDbText(AcGePoint3d(0, 0, 0), "abc", AcDbObjectId(), 2.5));
    resbuf* list = db::entGetList(t);
    ASSERT_EQ(list->restype, -1);
    ASSERT_STREQ(list->rbnext->resval.rstring, "TEXT");
    auto set = [&](int code, auto apply) {
        for (resbuf* r = list; r; r = r->rbnext)
            if (r->restype == code) {
                apply(r);
                return;
            }
    };
    set(40, [](resbuf* r) { r->resval.rreal = 7.5; });
    set(8, [](resbuf* r) { std::free(r->resval.rstring); r->resval.rstring = db::rbStrdup("NEW_LAYER"); });
    ASSERT_EQ(db::entModList(list), Acad::eOk);
    AcDbText* text = nullptr;
    acdbOpenObject(text, t, AcDb::kForRead);
    EXPECT_EQ(text->height(), 7.5);
    EXPECT_EQ(text->layer(), "NEW_LAYER");  // made on the way, as the host does
    text->close();
    set(7, [](resbuf* r) { std::free(r->resval.rstring); r->resval.rstring = db::rbStrdup("NoSuchStyle"); });
    set(40, [](resbuf* r) { r->resval.rreal = 9; });
    EXPECT_NE(db::entModList(list), Acad::eOk);
    acdbOpenObject(text, t, AcDb::kForRead);
    EXPECT_EQ(text->height(), 7.5);  // a refused list changes nothing
    text->close();
    acutRelRb(list);
}

}  // namespace

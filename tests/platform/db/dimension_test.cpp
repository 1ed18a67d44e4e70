// The text a dimension shows: its measurement under the style's DIMLFAC, DIMDEC and DIMZIN, or
// its override ("<>" standing for the measurement); a style changed later changes the text.
#include <gtest/gtest.h>
#include "drawing_fixture.h"
#include "platform/db/dimension.h"
#include "platform/db/ent_list.h"
#include "platform/db/line.h"

namespace {

struct TextCase {
    double measured;
    double lfac;
    int dec;
    int zin;
    const char* override;
    const char* shown;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.measured << " lfac " << c.lfac << " dec " << c.dec << " zin " << c.zin; }

class DimensionText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DimensionText, FollowsTheStyleAndTheOverride) {
    const TextCase& c = GetParam();
    db::DimVars v;
    v.dimlfac = c.lfac;
    v.dimdec = static_cast<short>(c.dec);
    v.dimzin = static_cast<short>(c.zin);
    EXPECT_EQ(db::dimensionText(c.override, c.measured, v), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, DimensionText, ::testing::Values(
    TextCase{260, 1, 1, 8, "", "260"},
    TextCase{260, 1, 1, 0, "", "260.0"},
    TextCase{12.25, 1, 1, 8, "", "12.3"},
    // 16.95 measured between points that moved by a view's placement: its last bits do not decide.
    TextCase{23.25 + 140.625 - (6.3 + 140.625), 1, 1, 8, "", "17"},
    TextCase{16.949999999999989, 1, 1, 8, "", "17"},
    TextCase{12.5, 1, 2, 8, "", "12.5"},
    TextCase{12.5, 1, 2, 0, "", "12.50"},
    TextCase{0.5, 1, 2, 4, "", ".50"},
    TextCase{0.5, 1, 2, 12, "", ".5"},
    TextCase{260, 0.1, 1, 8, "", "26"},
    TextCase{260, 10, 0, 8, "", "2600"},
    TextCase{-0.01, 1, 1, 0, "", "0.0"},
    TextCase{260, 1, 1, 8, "31\xa1\xc1" "15", "31\xa1\xc1" "15"},  // 31×15
    TextCase{260, 1, 1, 8, "<>cm", "260cm"},
    TextCase{260, 1, 1, 8, " ", " "}));

TEST(Dimension, RotatedMeasuresAlongItsRotationWhateverItsOblique) {
    dbtest::WorkingDb w;
    AcDbRotatedDimension horizontal(0, AcGePoint3d(0, 0, 0), AcGePoint3d(260, 50, 0), AcGePoint3d(0, -20, 0));
    EXPECT_DOUBLE_EQ(horizontal.measurementValue(), 260);
    AcDbRotatedDimension vertical(1.570796326795, AcGePoint3d(0, 0, 0), AcGePoint3d(260, 50, 0), AcGePoint3d(0, -20, 0));
    EXPECT_NEAR(vertical.measurementValue(), 50, 1e-9);
    horizontal.setOblique(1.2);
    EXPECT_DOUBLE_EQ(horizontal.measurementValue(), 260);
    AcDbAlignedDimension aligned(AcGePoint3d(0, 0, 0), AcGePoint3d(-3, -4, 0), AcGePoint3d(1, 1, 0));
    EXPECT_DOUBLE_EQ(aligned.measurementValue(), 5);
    AcDbDiametricDimension diameter(AcGePoint3d(10, 0, 0), AcGePoint3d(-10, 0, 0), 0);
    EXPECT_DOUBLE_EQ(diameter.measurementValue(), 20);
}

TEST(Dimension, ChangingTheStyleThroughItsDataListChangesTheText) {
    dbtest::WorkingDb w;
    AcDbDimStyleTable* t = nullptr;
    w->getDimStyleTable(t, AcDb::kForWrite);
    auto* cm = new AcDbDimStyleTableRecord;
    cm->setName("CM");
    cm->setDimlfac(0.1);
    cm->setDimdec(1);
    cm->setDimzin(8);
    t->add(cm);
    cm->close();
    t->close();
    AcDbObjectId id = dbtest::append(*w, new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(250, 0, 0), AcGePoint3d(0, -20, 0)));
    AcDbDimension* d = nullptr;
    acdbOpenObject(d, id, AcDb::kForRead);
    EXPECT_EQ(d->formattedText(), "250");
    d->close();

    resbuf* list = db::entGetList(id);
    for (resbuf* r = list; r; r = r->rbnext)
        if (r->restype == 3) {
            std::free(r->resval.rstring);
            r->resval.rstring = db::rbStrdup("CM");
        }
    ASSERT_EQ(db::entModList(list), Acad::eOk);
    acutRelRb(list);
    acdbOpenObject(d, id, AcDb::kForRead);
    EXPECT_EQ(d->formattedText(), "25");
    d->close();
}

TEST(Dimension, CarriesABlockWithItsLinesArrowsAndText) {
    dbtest::WorkingDb w;
    AcDbObjectId id = dbtest::append(*w, new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(0, -20, 0)));
    std::string text;
    ASSERT_EQ(w->writeDxf(text), Acad::eOk);
    AcDbDimension* d = nullptr;
    acdbOpenObject(d, id, AcDb::kForRead);
    AcDbObjectId block = d->dimBlockId();
    d->close();
    ASSERT_FALSE(block.isNull());
    auto* rec = static_cast<AcDbBlockTableRecord*>(block.stub()->object.get());
    EXPECT_EQ(std::string(rec->name()).substr(0, 2), "*D");
    std::string kinds;
    for (AcDbObjectId e : rec->entityIds()) kinds += std::string(e.stub()->object->isA()->dxfName()) + " ";
    EXPECT_EQ(kinds, "LINE LINE LINE SOLID SOLID TEXT ");
    // Saving again rebuilds the block in place: the same handles.
    std::vector<AcDbObjectId> before = rec->entityIds();
    std::string again;
    w->writeDxf(again);
    EXPECT_EQ(rec->entityIds(), before);
    EXPECT_EQ(text, again);
}

}  // namespace

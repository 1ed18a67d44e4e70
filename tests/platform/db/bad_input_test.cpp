// Malformed DXF input is refused with the line it was found on and leaves the database as it was;
// what other writers add and this layer does not model is kept beside what it reads, or skipped.
#include <gtest/gtest.h>
#include <fstream>
#include "drawing_fixture.h"
#include "platform/db/line.h"
#include "tests/common/test_folder.h"

namespace {

// A small valid file of one line entity, with room for damage.
const std::string kHeader = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n";
std::string smallFile(const std::string& entities, const std::string& tail = "  0\nEOF\n") {
    return kHeader + "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n" + tail;
}
const std::string kLine = "  0\nLINE\n  5\n2A\n  8\n0\n 10\n1.5\n 20\n2.5\n 30\n0.0\n 11\n4.0\n 21\n5.0\n 31\n0.0\n";

struct BadCase {
    const char* name;
    std::string text;
    const char* messagePart;  // empty: the file must be read
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class DxfInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(DxfInput, IsReadOrRefusedWithItsLine) {
    dbtest::WorkingDb w;
    dbtest::append(*w, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 9, 0)));
    std::string before;
    w->writeDxf(before);
    // One folder per case: ctest runs the cases side by side.
    const TestFolder folder;
    const std::string path = folder.path("input.dxf");
    std::ofstream(path, std::ios::binary) << GetParam().text;
    Acad::ErrorStatus es = w->readDxfFile(path);
    if (*GetParam().messagePart == 0) {
        ASSERT_EQ(es, Acad::eOk) << w->lastError();
        // The line is read last (after an entity of a kind the layer keeps as read).
        auto* ms = static_cast<AcDbBlockTableRecord*>(w->modelSpaceId().stub()->object.get());
        ASSERT_FALSE(ms->entityIds().empty());
        auto* line = AcDbLine::cast(ms->entityIds().back().stub()->object.get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->endPoint(), AcGePoint3d(4, 5, 0));
    } else {
        EXPECT_NE(es, Acad::eOk);
        EXPECT_NE(w->lastError().find(GetParam().messagePart), std::string::npos) << w->lastError();
        std::string after;
        w->writeDxf(after);
        EXPECT_EQ(before, after) << "a refused file changed the database";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DxfInput, ::testing::Values(
    BadCase{"Valid", smallFile(kLine), ""},
    BadCase{"CrLfLineEnds", [] { std::string s = smallFile(kLine), o; for (char c : s) { if (c == '\n') o += '\r'; o += c; } return o; }(), ""},
    BadCase{"UnknownEntityKept", smallFile("  0\nWIPEOUT\n  5\n30\n  8\n0\n 10\n0\n 20\n0\n" + kLine), ""},
    BadCase{"UnknownSectionSkipped", "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n3\n310\nABCDEF\n  0\nENDSEC\n" + smallFile(kLine), ""},
    BadCase{"UnknownGroupCodeSkipped", smallFile("  0\nLINE\n  5\n2A\n  8\n0\n370\n-1\n 10\n1.5\n 20\n2.5\n 30\n0.0\n 11\n4.0\n 21\n5.0\n 31\n0.0\n"), ""},
    BadCase{"Truncated", smallFile(kLine).substr(0, smallFile(kLine).size() - 12), "line"},
    BadCase{"CodeWithoutValue", "  0\nSECTION\n  2\nENTITIES\n  0\n", "line 5"},
    BadCase{"BadGroupCode", smallFile("  0\nLINE\n  x8\n0\n"), "bad group code"},
    // Drawings in forms this reader does not read are named for what they are.
    BadCase{"BinaryDxf", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0", 29), "it is a binary DXF file: only text DXF is read"},
    BadCase{"Dwg", std::string("AC1018\0\0\0\0\0\x03\x01", 13), "it is a DWG drawing (AC1018): only text DXF is read"},
    BadCase{"BinaryDxfAfterAByteOrderMark", "\xEF\xBB\xBF" + std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0", 29),
            "it is a binary DXF file: only text DXF is read"},
    BadCase{"OldDwg", std::string("AC1.50\0\0\x03\x01", 10), "it is a DWG drawing (AC1.50): only text DXF is read"},
    BadCase{"OldestDwg", std::string("MC0.0\0\0\x01", 8), "it is a DWG drawing (MC0.0): only text DXF is read"},
    BadCase{"FirstDwg", std::string("AC1.2\0\0\x01", 8), "it is a DWG drawing (AC1.2): only text DXF is read"},
    BadCase{"DwgInLowerCase", std::string("ac1015\0\0\x03\x01", 10), "it is a DWG drawing (ac1015): only text DXF is read"},
    BadCase{"BadNumber", smallFile("  0\nLINE\n  8\n0\n 10\n1.2.3\n 20\n0\n"), "bad number"},
    BadCase{"BadInteger", smallFile("  0\nLINE\n  8\n0\n 62\nred\n"), "bad number"},
    // An integer group given a real that no integer can hold: refused, never cast.
    BadCase{"HugeRealInInteger", smallFile("  0\nLINE\n  8\n0\n 62\n1e110\n"), "line 20: bad number"},
    BadCase{"NanInInteger", smallFile("  0\nLINE\n  8\n0\n 62\nnan\n"), "line 20: bad number"},
    BadCase{"InfinityInInteger", smallFile("  0\nLINE\n  8\n0\n 62\n-inf\n"), "line 20: bad number"},
    BadCase{"NanCoordinate", smallFile("  0\nLINE\n  8\n0\n 10\nnan\n 20\n0\n"), "line 20: bad number"},
    BadCase{"TwentyDigitInteger", smallFile("  0\nLINE\n  8\n0\n 62\n12345678901234567890\n"), "line 20: bad number"},
    BadCase{"ShortGroupOutOfRange", smallFile("  0\nLINE\n  8\n0\n 62\n70000\n"), "line 20: number out of range"},
    BadCase{"WholeRealInInteger", smallFile("  0\nLINE\n  5\n2A\n  8\n0\n 62\n1.0\n 10\n1.5\n 20\n2.5\n 30\n0.0\n"
                                            " 11\n4.0\n 21\n5.0\n 31\n0.0\n"), ""},
    // Saved again it would carry an empty block name, which no reader takes.
    BadCase{"InsertWithoutBlockName", smallFile("  0\nINSERT\n  5\n2B\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n"),
            "line 15: INSERT without the block name (group 2)"},
    // Knots that do not fit the degree and control points would be read outside them.
    BadCase{"SplineKnotsDoNotFit", smallFile("  0\nSPLINE\n  8\n0\n 71\n3\n 40\n0\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n"),
            "line 15: SPLINE without knots that fit"},
    // Names are compared without letter case: "a" is the record "A" a second time.
    BadCase{"SecondRecordOfAName", "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nA\n"
            "  0\nLAYER\n  2\na\n  0\nENDTAB\n  0\nENDSEC\n" + smallFile(kLine), "line 13: a second LAYER named \"a\""},
    BadCase{"RecordWithoutAName", "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n 70\n0\n"
            "  0\nENDTAB\n  0\nENDSEC\n" + smallFile(kLine), "line 9: LAYER without a name (group 2)"},
    // A part of the file not closed by its end: what follows would be taken into it or dropped.
    BadCase{"HeaderNotClosed", "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nendsec\n"
            "  0\nSECTION\n  2\nENTITIES\n" + kLine + "  0\nENDSEC\n  0\nEOF\n",
            "line 9: expected ENDSEC to close the HEADER section of line 1, found \"endsec\""},
    BadCase{"EntitiesNotClosed", kHeader + "  0\nSECTION\n  2\nENTITIES\n" + kLine +
            "  0\nSECTION\n  2\nOBJECTS\n  0\nENDSEC\n  0\nEOF\n",
            "line 33: expected ENDSEC to close the ENTITIES section of line 11, found \"SECTION\""},
    BadCase{"EntitiesEndedByEof", kHeader + "  0\nSECTION\n  2\nENTITIES\n" + kLine + "  0\nEOF\n",
            "line 33: expected ENDSEC to close the ENTITIES section of line 11, found \"EOF\""},
    BadCase{"TableNotClosed", "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nA\n"
            "  0\nTABLE\n  2\nSTYLE\n  0\nENDTAB\n  0\nENDSEC\n" + smallFile(kLine),
            "line 13: expected ENDTAB to close the LAYER table of line 5, found \"TABLE\""},
    BadCase{"BlockNotClosed", "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nA\n" + kLine +
            "  0\nBLOCK\n  2\nB\n  0\nENDBLK\n  0\nENDSEC\n" + smallFile(kLine),
            "line 27: expected ENDBLK to close block \"A\" of line 5, found \"BLOCK\""},
    BadCase{"BlocksSectionNotClosed", "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nA\n  0\nENDBLK\n" + smallFile(kLine),
            "line 11: expected ENDSEC to close the BLOCKS section of line 1, found \"SECTION\""},
    BadCase{"ClassesNotClosed", "  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n  1\nACME\n" + smallFile(kLine),
            "line 9: expected ENDSEC to close the CLASSES section of line 1, found \"SECTION\""},
    BadCase{"ObjectsNotClosed", smallFile(kLine, "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n  0\nEOF\n"),
            "line 43: expected ENDSEC to close the OBJECTS section of line 35, found \"EOF\""},
    BadCase{"UnknownSectionNotClosed", "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n3\n" + smallFile(kLine),
            "line 7: expected ENDSEC to close the THUMBNAILIMAGE section of line 1, found \"SECTION\""},
    // What the reader could place nowhere: refused with its line, never dropped.
    BadCase{"ClassesHoldAnotherRecord", "  0\nSECTION\n  2\nCLASSES\n  0\nLINE\n  8\n0\n  0\nENDSEC\n" + smallFile(kLine),
            "line 5: expected CLASS, found \"LINE\""},
    BadCase{"HeaderGroupBeforeItsFirstVariable", "  0\nSECTION\n  2\nHEADER\n  1\nAC1015\n  0\nENDSEC\n" + smallFile(kLine),
            "line 5: group 1 in the HEADER section before its first variable (group 9)"},
    // A 102 group not closed before the object's own groups would take them into it.
    BadCase{"ReactorsNotClosed", smallFile("  0\nELLIPSE\n  5\n30\n102\n{ACAD_REACTORS\n330\n2A\n  8\n0\n100\nAcDbEntity\n" + kLine),
            "line 25: expected 102 \"}\" to close \"{ACAD_REACTORS\" of line 19, found group 100"},
    BadCase{"GroupNotClosedByTheEnd", smallFile("  0\nFROB\n  5\n30\n102\n{ACME\n  8\n0\n" + kLine),
            "line 21: the object of line 15 ends without 102 \"}\" to close \"{ACME\" of line 19"},
    BadCase{"EntitiesBeginWithALooseGroup", smallFile("  5\n2B\n" + kLine), "line 15: expected an entity, found group 5"},
    BadCase{"MissingEof", smallFile(kLine, ""), "without EOF"},
    BadCase{"EmptyFile", "", "without EOF"}),
    [](const ::testing::TestParamInfo<BadCase>& i) { return std::string(i.param.name); });

TEST(DxfInput, MissingFileIsReported) {
    dbtest::WorkingDb w;
    const TestFolder folder;
    EXPECT_EQ(w->readDxfFile(folder.path("no/such.dxf")), Acad::eFileNotFound);
    EXPECT_NE(w->lastError().find("cannot open"), std::string::npos);
}

}  // namespace

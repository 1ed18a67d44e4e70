// The T-beam and hollow-slab dimension records: every column read into its member and scaled, the
// 16-bit counts, the missing-type message, and type texts that are only ever literals.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "superstructure/slab_dimensions.h"
#include "superstructure/tbeam_dimensions.h"
#include "tests/superstructure/superstructure_fixture.h"

namespace {

static_assert(std::is_same_v<decltype(TBeamDimensions::DiaphragmNum), short>);
static_assert(std::is_same_v<decltype(SlabDimensions::CavityNum), short>);

// A column and the member it fills. Each row of the fixture holds 100 + the column's place in the
// table, so a column read into the wrong member or twice shows.
template <class Record>
struct Field {
    const char* column;
    double Record::*member;
};

// The tables' numeric columns after the key, in the schema's order (every one scaled but the count).
const Field<TBeamDimensions> kMiddleBeam[] = {
    {"TBeamLength", &TBeamDimensions::TBeamLength},         {"DistToBearing", &TBeamDimensions::DistToBearing},
    {"TBeamPitch", &TBeamDimensions::TBeamPitch},           {"DistToChangeSect", &TBeamDimensions::DistToChangeSect},
    {"ChangeSectLength", &TBeamDimensions::ChangeSectLength}, {"DiaphragmNum", nullptr},
    {"DistToDiaphragm", &TBeamDimensions::DistToDiaphragm}, {"DiaphragmTopPly", &TBeamDimensions::DiaphragmTopPly},
    {"DiaphragmBotPly", &TBeamDimensions::DiaphragmBotPly}, {"TopWidth", &TBeamDimensions::TopWidth},
    {"TBeamHeight", &TBeamDimensions::TBeamHeight},         {"EndFlangePly", &TBeamDimensions::EndFlangePly},
    {"CenterFlangePly", &TBeamDimensions::CenterFlangePly}, {"RootFlangePly", &TBeamDimensions::RootFlangePly},
    {"FlangeWidth", &TBeamDimensions::FlangeWidth},         {"DiaphragmWidth", &TBeamDimensions::DiaphragmWidth},
    {"DiaphragmHeight", &TBeamDimensions::DiaphragmHeight}, {"DiaphragmDim_P", &TBeamDimensions::DiaphragmDim_P},
    {"DiaphragmDim_Q", &TBeamDimensions::DiaphragmDim_Q},   {"DiaphragmDim_R", &TBeamDimensions::DiaphragmDim_R},
    {"DiaphragmDim_S", &TBeamDimensions::DiaphragmDim_S},   {"DiaphragmDim_T", &TBeamDimensions::DiaphragmDim_T},
    {"DiaphragmDim_U", &TBeamDimensions::DiaphragmDim_U},   {"DiaphragmDim_V", &TBeamDimensions::DiaphragmDim_V},
    {"DiaphragmDim_W", &TBeamDimensions::DiaphragmDim_W},   {"BotFlangeHeight1", &TBeamDimensions::BotFlangeHeight1},
    {"ToeHeight1", &TBeamDimensions::ToeHeight1},           {"BottomWidth1", &TBeamDimensions::BottomWidth1},
    {"WebWidth1", &TBeamDimensions::WebWidth1},             {"BotFlangeHeight2", &TBeamDimensions::BotFlangeHeight2},
    {"ToeHeight2", &TBeamDimensions::ToeHeight2},           {"BottomWidth2", &TBeamDimensions::BottomWidth2},
    {"WebWidth2", &TBeamDimensions::WebWidth2},
};

// The edge table: the outer flange widths are the record's TopWidth and FlangeWidth.
std::vector<Field<TBeamDimensions>> EdgeBeamFields() {
    std::vector<Field<TBeamDimensions>> fields;
    for (const auto& f : kMiddleBeam) {
        if (std::string(f.column) == "TopWidth") {
            fields.push_back({"TopWidth1", &TBeamDimensions::TopWidth});
            fields.push_back({"TopWidth2", &TBeamDimensions::TopWidth2});
        } else if (std::string(f.column) == "FlangeWidth") {
            fields.push_back({"FlangeWidth1", &TBeamDimensions::FlangeWidth});
            fields.push_back({"FlangeWidth2", &TBeamDimensions::FlangeWidth2});
        } else {
            fields.push_back(f);
        }
    }
    return fields;
}

// The slab tables' numeric columns; the type and the count are checked by name.
std::vector<Field<SlabDimensions>> SlabFields(bool edge) {
    using S = SlabDimensions;
    std::vector<Field<S>> fields = {
        {"SlabLength", &S::SlabLength},         {"DistToBearing", &S::DistToBearing},
        {"SlabPitch", &S::SlabPitch},           {"KeyHoleDiameter", &S::KeyHoleDiameter},
        {"Height", &S::Height},                 {"BottomWidth", &S::BottomWidth},
        {"TopWidth", &S::TopWidth},             {"JointTopWidth", &S::JointTopWidth},
        {"JointTopHeight", &S::JointTopHeight}, {"JointBotWidth", &S::JointBotWidth},
        {"JointBotHeight", &S::JointBotHeight}, {"JointToeHeight", &S::JointToeHeight},
    };
    if (edge)
        fields.insert(fields.end(), {{"SuspendEndHeight", &S::SuspendEndHeight},
                                     {"SuspendHeight", &S::SuspendHeight},
                                     {"SuspendWidth", &S::SuspendWidth}});
    fields.insert(fields.end(), {{"CavityType", nullptr},
                                 {"CavityNum", nullptr},
                                 {"CavityDist", &S::CavityDist},
                                 {"CavityWidth", &S::CavityWidth},
                                 {"CavityHeight", &S::CavityHeight},
                                 {"CavityTopWidth", &S::CavityTopWidth},
                                 {"CavityTopHeight", &S::CavityTopHeight},
                                 {"CavityBotWidth", &S::CavityBotWidth},
                                 {"CavityBotHeight", &S::CavityBotHeight}});
    return fields;
}

// An INSERT of the type's row: each column gets 100 + its place, the count 5 and the cavity type
// its own text.
template <class Record>
std::string RowOf(const char* table, const char* keyColumn, const std::string& type,
                  const std::vector<Field<Record>>& fields) {
    std::string columns = std::string("[") + keyColumn + "]", values = "'" + type + "'";
    for (size_t i = 0; i < fields.size(); ++i) {
        columns += std::string(", [") + fields[i].column + "]";
        const std::string column = fields[i].column;
        values += ", " + (column == "CavityType"                                ? std::string("'多边形'")
                          : column == "DiaphragmNum" || column == "CavityNum" ? std::string("5")
                                                                                 : std::to_string(100 + i));
    }
    return std::string("INSERT INTO [") + table + "] (" + columns + ") VALUES (" + values + ");\n";
}

template <class Record>
void ExpectFields(const Record& record, const std::vector<Field<Record>>& fields, double scale) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].member) continue;
        SCOPED_TRACE(fields[i].column);
        EXPECT_DOUBLE_EQ(record.*fields[i].member, (100.0 + i) * scale);
    }
}

using MemberDimensionsTest = SuperstructureTest;

TEST_F(MemberDimensionsTest, EveryTBeamColumnInItsMemberAndScaled) {
    const std::vector<Field<TBeamDimensions>> middle(std::begin(kMiddleBeam), std::end(kMiddleBeam));
    const std::vector<Field<TBeamDimensions>> edge = EdgeBeamFields();
    OpenProjectOf(RowOf("中梁尺寸信息表", "TBeamType", "T20中梁", middle) +
                RowOf("边梁尺寸信息表", "TBeamType", "T20边梁", edge));

    TBeamDimensions inner("T20中梁");
    ASSERT_TRUE(inner.ReadTBeamMiddleDims(project(), 2.0));
    ExpectFields(inner, middle, 2.0);
    EXPECT_EQ(inner.DiaphragmNum, 5);  // a count: not scaled
    EXPECT_EQ(inner.TopWidth2, 0.0);   // the middle table has no inner flange
    EXPECT_EQ(inner.TBeamType, "T20中梁");

    TBeamDimensions outer;
    outer.SetCStringMember("T20边梁");
    ASSERT_TRUE(outer.ReadTBeamEdgeDims(project(), 1.0));
    ExpectFields(outer, edge, 1.0);
    EXPECT_EQ(outer.DiaphragmNum, 5);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(MemberDimensionsTest, EverySlabColumnInItsMemberAndScaled) {
    const auto middle = SlabFields(false), edge = SlabFields(true);
    OpenProjectOf(RowOf("中板尺寸信息表", "SlabType", "中板13", middle) + RowOf("边板尺寸信息表", "SlabType", "边板13", edge));

    SlabDimensions inner("中板13");
    inner.SuspendWidth = 7;
    ASSERT_TRUE(inner.ReadMiddleSlabDims(project(), 2.0));
    ExpectFields(inner, middle, 2.0);
    EXPECT_EQ(inner.CavityNum, 5);
    EXPECT_EQ(inner.CavityType, "多边形");
    EXPECT_EQ(inner.SuspendWidth, 7.0);  // the middle table has no cantilever

    SlabDimensions outer;
    outer.SetSlabType("边板13");
    ASSERT_TRUE(outer.ReadEdgeSlabDims(project(), 0.5));
    ExpectFields(outer, edge, 0.5);
    EXPECT_EQ(outer.CavityNum, 5);
}

// The counts are the tables' 16-bit integers, whatever the scale (up to the 100 members a bridge can
// have in one place; more is refused on reading).
TEST_F(MemberDimensionsTest, CountsAreSixteenBitAndUnscaled) {
    OpenProjectOf("INSERT INTO [中梁尺寸信息表] ([TBeamType], [DiaphragmNum]) VALUES ('T', 30);\n"
                "INSERT INTO [中板尺寸信息表] ([SlabType], [CavityNum]) VALUES ('S', -3);\n");
    TBeamDimensions beam("T");
    ASSERT_TRUE(beam.ReadTBeamMiddleDims(project(), 3.0));
    EXPECT_EQ(beam.DiaphragmNum, 30);
    SlabDimensions slab("S");
    ASSERT_TRUE(slab.ReadMiddleSlabDims(project(), 3.0));
    EXPECT_EQ(slab.CavityNum, -3);
}

// The length a reader leaves in a record of the type that held 9 before.
template <bool (TBeamDimensions::*Read)(CDaoDatabase*, double)>
bool BeamLength(CDaoDatabase* db, const char* type, double* length) {
    TBeamDimensions beam(type);
    beam.TBeamLength = 9;
    const bool result = (beam.*Read)(db, 1.0);
    *length = beam.TBeamLength;
    return result;
}

template <bool (SlabDimensions::*Read)(CDaoDatabase*, double)>
bool SlabLength(CDaoDatabase* db, const char* type, double* length) {
    SlabDimensions slab(type);
    slab.SlabLength = 9;
    const bool result = (slab.*Read)(db, 1.0);
    *length = slab.SlabLength;
    return result;
}

// A type the table lacks, or a table that is missing: false, nothing said (the views that read the
// record say it), and the record as it was. A type text is a literal, whatever quotes it holds: it
// finds its own row and no other.
TEST_F(MemberDimensionsTest, AMissingOrQuotedTypeFindsOnlyItsOwnRow) {
    OpenProjectOf("INSERT INTO [中梁尺寸信息表] ([TBeamType], [TBeamLength]) VALUES ('T20中梁', 1996.0);\n"
                "INSERT INTO [边梁尺寸信息表] ([TBeamType], [TBeamLength]) VALUES ('T20\"边梁', 1990.0);\n"
                "INSERT INTO [中板尺寸信息表] ([SlabType], [SlabLength]) VALUES ('中板13', 1296.0);\n"
                "DROP TABLE [边板尺寸信息表];\n");
    struct Case {
        const char* name;
        bool (*read)(CDaoDatabase* db, const char* type, double* length);
        const char* type;
        bool found;
        double length;
    };
    const Case cases[] = {
        {"a missing beam type", BeamLength<&TBeamDimensions::ReadTBeamMiddleDims>, "T30中梁", false, 9},
        {"a quote that would widen the query", BeamLength<&TBeamDimensions::ReadTBeamMiddleDims>,
         "T20\" OR \"1\"=\"1", false, 9},
        {"a type holding a quote", BeamLength<&TBeamDimensions::ReadTBeamEdgeDims>, "T20\"边梁", true, 1990},
        {"a missing slab type", SlabLength<&SlabDimensions::ReadMiddleSlabDims>, "中板16", false, 9},
        {"a missing slab table", SlabLength<&SlabDimensions::ReadEdgeSlabDims>, "边板13", false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double length = 0;
        EXPECT_EQ(c.read(project(), c.type, &length), c.found);
        EXPECT_EQ(length, c.length);
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

}  // namespace

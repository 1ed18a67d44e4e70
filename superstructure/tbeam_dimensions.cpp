// Reading a T-beam type's dimensions: the middle and the edge table as row types of the record.
#include "superstructure/tbeam_dimensions.h"

#include <vector>

#include "superstructure/dimension_rows.h"
#include "superstructure/record_rows.h"

namespace {

using rows::kScaled;
using T = TBeamDimensions;
// A length, depth, web, bulb, flange root or tip, or flange reach no beam has at 0 (TBeamShapeRefusal).
constexpr unsigned kAboveSize = kScaled | rows::kAboveZero;

// The columns of both tables in the tables' order, around the flange widths that differ.
template <class R>
std::vector<rows::Column<R>> BeamColumns(std::initializer_list<rows::Column<R>> topWidths,
                                         std::initializer_list<rows::Column<R>> flangeWidths) {
    const std::initializer_list<rows::Column<R>> parts[] = {
        {
            RecordColumn<R>("TBeamType", &T::TBeamType),
            RecordColumn<R>("TBeamLength", &T::TBeamLength, kAboveSize),
            RecordColumn<R>("DistToBearing", &T::DistToBearing, kScaled),
            RecordColumn<R>("TBeamPitch", &T::TBeamPitch, kScaled),
            RecordColumn<R>("DistToChangeSect", &T::DistToChangeSect, kScaled),
            RecordColumn<R>("ChangeSectLength", &T::ChangeSectLength, kScaled),
            RecordColumn<R>("DiaphragmNum", &T::DiaphragmNum, rows::kAtMostMembers),
            RecordColumn<R>("DistToDiaphragm", &T::DistToDiaphragm, kScaled),
            RecordColumn<R>("DiaphragmTopPly", &T::DiaphragmTopPly, kScaled),
            RecordColumn<R>("DiaphragmBotPly", &T::DiaphragmBotPly, kScaled),
        },
        topWidths,
        {
            RecordColumn<R>("TBeamHeight", &T::TBeamHeight, kAboveSize),
            RecordColumn<R>("EndFlangePly", &T::EndFlangePly, kAboveSize),
            RecordColumn<R>("CenterFlangePly", &T::CenterFlangePly, kScaled),
            RecordColumn<R>("RootFlangePly", &T::RootFlangePly, kAboveSize),
        },
        flangeWidths,
        {
            RecordColumn<R>("DiaphragmWidth", &T::DiaphragmWidth, kScaled),
            RecordColumn<R>("DiaphragmHeight", &T::DiaphragmHeight, kScaled),
            RecordColumn<R>("DiaphragmDim_P", &T::DiaphragmDim_P, kScaled),
            RecordColumn<R>("DiaphragmDim_Q", &T::DiaphragmDim_Q, kScaled),
            RecordColumn<R>("DiaphragmDim_R", &T::DiaphragmDim_R, kScaled),
            RecordColumn<R>("DiaphragmDim_S", &T::DiaphragmDim_S, kScaled),
            RecordColumn<R>("DiaphragmDim_T", &T::DiaphragmDim_T, kScaled),
            RecordColumn<R>("DiaphragmDim_U", &T::DiaphragmDim_U, kScaled),
            RecordColumn<R>("DiaphragmDim_V", &T::DiaphragmDim_V, kScaled),
            RecordColumn<R>("DiaphragmDim_W", &T::DiaphragmDim_W, kScaled),
            RecordColumn<R>("BotFlangeHeight1", &T::BotFlangeHeight1, kScaled),
            RecordColumn<R>("ToeHeight1", &T::ToeHeight1, kScaled),
            RecordColumn<R>("BottomWidth1", &T::BottomWidth1, kAboveSize),
            RecordColumn<R>("WebWidth1", &T::WebWidth1, kAboveSize),
            RecordColumn<R>("BotFlangeHeight2", &T::BotFlangeHeight2, kScaled),
            RecordColumn<R>("ToeHeight2", &T::ToeHeight2, kScaled),
            RecordColumn<R>("BottomWidth2", &T::BottomWidth2, kAboveSize),
            RecordColumn<R>("WebWidth2", &T::WebWidth2, kAboveSize),
        },
    };
    std::vector<rows::Column<R>> columns;
    for (const auto& part : parts) columns.insert(columns.end(), part.begin(), part.end());
    return columns;
}

}  // namespace

std::span<const rows::Column<MiddleBeamRow>> MiddleBeamRow::Columns() {
    using R = MiddleBeamRow;
    static const std::vector<rows::Column<R>> columns =
        BeamColumns<R>({RecordColumn<R>("TopWidth", &T::TopWidth, kAboveSize)},
                       {RecordColumn<R>("FlangeWidth", &T::FlangeWidth, kScaled)});
    return columns;
}

std::span<const rows::Column<EdgeBeamRow>> EdgeBeamRow::Columns() {
    using R = EdgeBeamRow;
    static const std::vector<rows::Column<R>> columns = BeamColumns<R>(
        {RecordColumn<R>("TopWidth1", &T::TopWidth, kAboveSize),
         RecordColumn<R>("TopWidth2", &T::TopWidth2, kAboveSize)},
        {RecordColumn<R>("FlangeWidth1", &T::FlangeWidth, kScaled),
         RecordColumn<R>("FlangeWidth2", &T::FlangeWidth2, kScaled)});
    return columns;
}

namespace {

// The type's row; the type text reaches the query only as a quoted literal.
template <class Row>
bool ReadBeam(CDaoDatabase* db, TBeamDimensions& beam, double scale) {
    return static_cast<bool>(ReadIntoRecord<Row>(db, beam, RowQuery::Where(Row::kTable, "TBeamType", beam.TBeamType), scale));
}

}  // namespace

bool TBeamDimensions::ReadTBeamMiddleDims(CDaoDatabase* db, double scale) { return ReadBeam<MiddleBeamRow>(db, *this, scale); }

bool TBeamDimensions::ReadTBeamEdgeDims(CDaoDatabase* db, double scale) { return ReadBeam<EdgeBeamRow>(db, *this, scale); }

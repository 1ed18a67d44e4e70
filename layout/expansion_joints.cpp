// The expansion joints: each joint takes the skew of the support at its stake, matched to a
// micrometre (stakes are stored as doubles and need not print equal to compare equal).
#include "layout/expansion_joints.h"

#include <cmath>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/view_title.h"
#include "layout/element_pattern.h"
#include "layout/plan_halves.h"
#include "layout/plan_rows.h"
#include "layout/read_report.h"
#include "layout/span_rows.h"
#include "platform/ge/short_pi.h"
#include "platform/win/message_box.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "draw/group_base_points.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/refusals.h"

namespace {

constexpr double kSameStake = 1e-6;  // m

struct PlacedJoint {
    AcGePoint3d centre;
    double tangent = 0;
    double skew = 0;  // beta, radians
};

void ShowJointDataError() {
    NoteRefusal("您的伸缩缝数据有误!");
    MessageBox(nullptr, "您的伸缩缝数据有误!", "数据错误", MB_OK | MB_ICONSTOP);
}

// Each joint's centre, route direction and skew; false (said) when a joint's stake is no number,
// lies off the route or has no support with a skew.
bool PlaceJoints(CDaoDatabase* db, std::vector<PlacedJoint>* placed) {
    std::vector<ExpansionJointRow> joints;
    const RowRead read = ReadAllRows(db, joints);
    if (read.status == RowStatus::BadValue) {
        ShowJointDataError();
        return false;
    }
    if (!ReportReadWithRows(read, ExpansionJointRow::kTable)) return false;
    std::vector<SubstructureRow> supports;
    RowQuery supportQuery = SupportsInOrder();
    supportQuery.Requiring({"PierAbutAngle"});
    if (!ReportReadWithRows(ReadAllRows(db, supports, supportQuery), SubstructureRow::kTable)) return false;
    PlacedAlignment route;
    if (!ReportReadWithRows(LoadAlignment(db, &route), "平曲线资料表")) return false;

    for (const ExpansionJointRow& joint : joints) {
        PlacedJoint p;
        bool supported = false;
        for (const SubstructureRow& s : supports)
            if (std::abs(s.PierAbutStake - joint.JointStake) <= kSameStake) {
                p.skew = s.PierAbutAngle * ge::kDegToRad;
                supported = true;
                break;
            }
        // A skew of 0 would lay the joint along the route, endlessly long.
        p.centre = AcGePoint3d(0, 0, 0);
        if (!supported || std::abs(std::sin(p.skew)) < 1e-6 || !PointAtStake(route, joint.JointStake, &p.centre) ||
            !DirectionAtStake(route, joint.JointStake, &p.tangent)) {
            ShowJointDataError();
            return false;
        }
        placed->push_back(p);
    }
    return true;
}

// Across the route at the joint's skew: w metres across lie w x k along the joint.
AcGePoint3d Across(const PlacedJoint& j, double metres, bool left) {
    const double a = ge::kHalfPiShort - j.skew;
    const double theta = j.tangent + a;
    const double along = metres * 100.0 / std::cos(a);
    return left ? AcGePoint3d(j.centre.x - along * std::sin(theta), j.centre.y + along * std::cos(theta), 0)
                : AcGePoint3d(j.centre.x + along * std::sin(theta), j.centre.y - along * std::cos(theta), 0);
}

double Readable(double angle) {
    angle = std::fmod(angle, ge::kTwoPiShort);
    return angle < 0 ? angle + ge::kTwoPiShort : angle;
}

}  // namespace

void Joint() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutDrawingReady(context.project)) return;
    DrawOnEveryHalf(context, DrawExpansionJoints);
}

int DrawExpansionJoints(CDaoDatabase* db, const DrawingParameters& dp) {
    ScopedCurrentLayer kept;
    // The span division is only required to be there: its numbers are not used here.
    SpanDivisionRow span;
    const RowRead spanRead = ReadFirstRow(db, span, SpanDivisionWith("CrossAngle"));
    if (spanRead.status == RowStatus::Failed) {
        ReportRowRead(spanRead, kReadFailure);
        return 0;
    }
    std::vector<PlacedJoint> joints;
    if (!PlaceJoints(db, &joints)) return 0;
    GeneralInfoRow info;
    if (!ReportReadWithRows(ReadFirstRow(db, info, RowQuery::All().Requiring(
                                                       {"LeftBridgeWidth", "RightBridgeWidth", "DividerWidth"})),
                            GeneralInfoRow::kTable))
        return 0;
    const double h = TextStyleHeightOrDefault(dp.NoteTextStyle);
    const double inner = info.DividerWidth * 0.5;

    // Each part: its group and its joint's two ends, in metres across the route on either side.
    struct End {
        double metres;
        bool left;
    };
    struct Part {
        bool drawn;
        const char* group;
        End from, to;
    };
    const PlanHalves halves = PlanHalvesOf(info.TransectType, info.LeftOrRight, dp.HalfBridge);
    const Part parts[] = {
        {halves.whole, "Joint_H", {info.LeftBridgeWidth, true}, {info.RightBridgeWidth, false}},
        {halves.left, "Joint_H_L", {inner + info.LeftBridgeWidth, true}, {inner, true}},
        {halves.right, "Joint_H_R", {inner, false}, {inner + info.RightBridgeWidth, false}},
    };
    const char* last = nullptr;
    for (const Part& part : parts) {
        if (!part.drawn) continue;
        EraseNamedGroup(part.group);
        for (const PlacedJoint& j : joints) {
            const AcGePoint3d a = Across(j, part.from.metres, part.from.left);
            const AcGePoint3d b = Across(j, part.to.metres, part.to.left);
            SetCurrentLayer("桥梁");
            AddLinePolyline(a, b, part.group, dp.ThinLineWidth);
            SetCurrentLayer("注释");
            const double along = j.tangent - j.skew;
            AcGePoint3d at;
            PolarPoint(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0), along + ge::kHalfPiShort, h, &at);
            AddText(at, "伸缩缝", dp.NoteTextStyle, part.group, h, Readable(along), -1, -1);
        }
        last = part.group;
    }
    if (!last) return 1;
    return SaveGroupBasePoint(db, last, joints.front().centre, kLayoutStateTable);
}

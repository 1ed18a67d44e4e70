// The expansion joints: each joint takes the skew of the support at its stake, matched to a
// micrometre (stakes are stored as doubles and need not print equal to compare equal).
#include "layout/expansion_joints.h"

#include <cmath>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/number_text.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/refusal.h"
#include "draw/view_title.h"
#include "layout/element_pattern.h"
#include "layout/plan_halves.h"
#include "project/support_stake_rows.h"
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

// "您的伸缩缝数据有误!" and what is wrong in the one form, its "数据错误：" left to those words.
void ShowJointDataError(const CString& said) {
    const CString text = said.Find("数据错误：") == 0 ? WordedRefusal("您的伸缩缝数据有误!", said) : "您的伸缩缝数据有误!" + said;
    NoteRefusal(text);
    MessageBox(nullptr, text, "数据错误", MB_OK | MB_ICONSTOP);
}

CString JointLabel(std::size_t index) {
    CString label;
    label.Format("第%d道伸缩缝", static_cast<int>(index) + 1);
    return label;
}

// The supports' stakes, as [下构布置信息表] gives them, for a joint that stands at none of them.
CString SupportStakes(const std::vector<SubstructureRow>& supports) {
    CString stakes;
    for (const SubstructureRow& s : supports) stakes += (stakes.IsEmpty() ? "" : "、") + TableSizeText(s.PierAbutStake);
    return stakes;
}

// Why a joint cannot stand where its row puts it, in the one form without the joints' words: at no
// support's stake (the nearest one named), or at a support whose axis runs along the route; none where
// every joint stands at a support across the route.
std::optional<Refusal> JointSupportRefusal(const std::vector<ExpansionJointRow>& joints, const std::vector<SubstructureRow>& supports) {
    for (std::size_t k = 0; k < joints.size(); ++k) {
        const ExpansionJointRow& joint = joints[k];
        const SubstructureRow* support = nullptr;
        const SubstructureRow* nearest = nullptr;
        for (const SubstructureRow& s : supports) {
            if (std::abs(s.PierAbutStake - joint.JointStake) <= kSameStake) {
                support = &s;
                break;
            }
            if (!nearest || std::abs(s.PierAbutStake - joint.JointStake) < std::abs(nearest->PierAbutStake - joint.JointStake))
                nearest = &s;
        }
        // A joint lies along its support: the two tables disagree where it stands at none.
        if (!support) {
            CString change = "请修改JointStake，或该墩台的PierAbutStake";
            if (nearest)
                change.Format("请将JointStake改为%s（最近的%d号墩台的PierAbutStake）",
                              static_cast<LPCTSTR>(TableSizeText(nearest->PierAbutStake)), static_cast<int>(nearest->PierAbutNum));
            return Refusal(BadValueText(JointLabel(k), ExpansionJointRow::kTable, "JointStake（伸缩缝桩号）",
                                TableSizeText(joint.JointStake),
                                "[" + CString(SubstructureRow::kTable) + "]中没有墩台的PierAbutStake（墩台桩号）与之相同（" +
                                    SupportStakes(supports) + "）",
                                change));
        }
        // A skew of 0 would lay the joint along the route, endlessly long.
        if (std::abs(std::sin(support->PierAbutAngle * ge::kDegToRad)) < 1e-6) {
            CString member;
            member.Format("%s（%d号墩台）", static_cast<LPCTSTR>(JointLabel(k)), static_cast<int>(support->PierAbutNum));
            return Refusal(BadValueText(member, SubstructureRow::kTable, "PierAbutAngle（斜交角度）",
                                TableSizeText(support->PierAbutAngle), "墩台轴线与路线平行，伸缩缝随之无法与路线相交",
                                "请修改PierAbutAngle（与路线正交为90）"));
        }
    }
    return {};
}

// The supports in order with their skews.
RowRead ReadJointSupports(CDaoDatabase* db, std::vector<SubstructureRow>* supports) {
    RowQuery supportQuery = SupportsInOrder();
    supportQuery.Requiring({"PierAbutAngle"});
    return ReadAllRows(db, *supports, supportQuery);
}

// Each joint's centre, route direction and skew; false (said) when a joint's stake is no number,
// lies off the route or has no support with a skew.
bool PlaceJoints(CDaoDatabase* db, std::vector<PlacedJoint>* placed) {
    std::vector<ExpansionJointRow> joints;
    const RowRead read = ReadAllRows(db, joints);
    if (read.status == RowStatus::BadValue) {
        ShowJointDataError(read.message);
        return false;
    }
    if (!ReportReadWithRows(read, ExpansionJointRow::kTable)) return false;
    std::vector<SubstructureRow> supports;
    if (!ReportReadWithRows(ReadJointSupports(db, &supports), SubstructureRow::kTable)) return false;
    PlacedAlignment route;
    if (!ReportReadWithRows(LoadAlignment(db, &route), "平曲线资料表")) return false;
    if (const std::optional<Refusal> refusal = JointSupportRefusal(joints, supports)) {
        ShowJointDataError(refusal->said);
        return false;
    }

    for (std::size_t k = 0; k < joints.size(); ++k) {
        const ExpansionJointRow& joint = joints[k];
        PlacedJoint p;
        for (const SubstructureRow& s : supports)
            if (std::abs(s.PierAbutStake - joint.JointStake) <= kSameStake) {
                p.skew = s.PierAbutAngle * ge::kDegToRad;
                break;
            }
        p.centre = AcGePoint3d(0, 0, 0);
        if (!PointAtStake(route, joint.JointStake, &p.centre) || !DirectionAtStake(route, joint.JointStake, &p.tangent)) {
            ShowJointDataError(BadValueText(JointLabel(k), ExpansionJointRow::kTable, "JointStake（伸缩缝桩号）",
                                            TableSizeText(joint.JointStake),
                                            "不在[平曲线资料表]的路线上，或该处的平曲线数据无法计算（如半径为0）",
                                            "请修改JointStake或[平曲线资料表]"));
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

std::optional<Refusal> ExpansionJointsRefusal(CDaoDatabase* db) {
    std::vector<ExpansionJointRow> joints;
    std::vector<SubstructureRow> supports;
    // With no support, every element says the supports' table is empty.
    if (!ReadAllRows(db, joints) || !ReadJointSupports(db, &supports) || supports.empty()) return {};
    if (const std::optional<Refusal> refusal = JointSupportRefusal(joints, supports))
        return Refusal(WordedRefusal("您的伸缩缝数据有误!", refusal->said));
    return {};
}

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

#include "rebartools/rebar_details.h"

#include <cmath>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/rebar_data_table.h"
#include "draw/rebar_store.h"
#include "draw/sheet_blocks.h"
#include "draw/system_variables.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"
#include "project/drawing_context.h"
#include "project/drawing_parameters.h"
#include "project/host_commands.h"
#include "rebar/bar_marks.h"
#include "rebar/bar_number.h"
#include "rebar/cut_length.h"
#include "rebar/detail_jigs.h"
#include "rebar/detail_texts.h"
#include "rebar/label_preview.h"
#include "rebar/rebar_store_bars.h"
#include "rebartools/rebartools_state.h"

namespace {

constexpr int kLabelPointControls = AcEdJig::kNoZeroResponseAccepted | AcEdJig::kNoNegativeResponseAccepted |
                               AcEdJig::kAccept3dCoordinates;  // 224
constexpr int kOsnapNearest = 512;

// The number asked for; false when the answer was not given or cannot name a group.
bool AskBarNumber(std::string* number) {
    SendCommandToAcad("");
    char text[kMaxInputText] = "";
    if (acedGetString(0, "\n 输入钢筋编号:", text) != RTNORM) return false;
    *number = text;
    if (const std::optional<Refusal> refusal = BarNumberRefusal(*number)) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(refusal->said));
        return false;
    }
    return true;
}

// True when anything of the drawing lies in or crosses the window.
bool Occupied(AcGePoint3d a, AcGePoint3d b) {
    ads_point p1 = {a.x, a.y, 0}, p2 = {b.x, b.y, 0};
    ads_name set;
    if (acedSSGet("C", p1, p2, nullptr, set) != RTNORM) return false;
    acedSSFree(set);
    return true;
}

// The former object snap again when the scope ends.
class ScopedOsmode {
public:
    explicit ScopedOsmode(int bits) {
        GetOsmodeVar(&saved_);
        SetOsmodeVar(bits);
    }
    ~ScopedOsmode() { SetOsmodeVar(saved_); }
    ScopedOsmode(const ScopedOsmode&) = delete;
    ScopedOsmode& operator=(const ScopedOsmode&) = delete;

private:
    int saved_ = 0;
};

}  // namespace

void DrawHookAllowances(const DrawingParameters& parameters, const RebarBar& bar,
                        const std::vector<AcGePoint3d>& points, const char* group) {
    const std::size_t n = points.size();
    if (n < 2) return;
    const int row = LookupRebarSpecIndex(bar.diameter, static_cast<int>(bar.kind));
    const double h = DetailTextHeight(parameters);
    ScopedCurrentLayer layer("注释");
    auto write = [&](int hookCode, AcGePoint3d end, AcGePoint3d next) {
        const double allowance = HookAllowance(row, hookCode);
        if (!(allowance > 0)) return;
        AcGeVector3d out = end - next;
        if (out.length() == 0) return;
        out.normalize();
        // Read along the bar from left to right (or upwards), the text's middle on the bar's line.
        double angle = std::atan2(out.y, out.x);
        if (std::cos(angle) < -1e-9 || (std::fabs(std::cos(angle)) <= 1e-9 && std::sin(angle) < 0)) angle += M_PI;
        if (angle >= 2 * M_PI - 1e-9) angle -= 2 * M_PI;
        const std::string text = SegmentLengthText(allowance);
        const double half = 0.35 * h * static_cast<double>(text.size());
        const AcGeVector3d across(-std::sin(angle), std::cos(angle), 0);
        const AcGePoint3d at = end + out * (0.3 * bar.diameter * 0.1 + 0.5 * h + half) - across * (0.5 * h);
        AddText(at, text.c_str(), g_RebarDrawDefaults.DetailTextStyle, group, -1, angle, -1, -1);
    };
    write(bar.startHook, points[0], points[1]);
    write(bar.endHook, points[n - 1], points[n - 2]);
}

void DRAW_STEEL_STYLE() {
    const DrawingContext context = CommandContext();
    std::string number;
    if (!AskBarNumber(&number)) return;
    const std::optional<RebarBar> bar = ReadRebarBar(number);
    if (!bar) {
        acutPrintf("\n 没有建立%s号大样！", number.c_str());
        return;
    }
    SetLayerState("Travenna", true, false, false);
    const std::string group = "STEEL_" + number + "_STYLEOBJECT";
    AcGePoint3d placed(0, 0, 0);
    bool drawn = false;
    {
        ScopedCurrentLayer layer("钢筋");
        const double width = GetRebarOuterDiameter(bar->diameter, static_cast<int>(bar->kind)) * 0.1;
        acutPrintf("\n 选择放置位置:");
        const AcGePoint3d origin(0, 0, 0);
        // The former detail goes only once the new one is placed: a cancelled drag keeps it.
        auto replaceFormer = [&group] {
            EraseSheetReference(group.c_str());
            EraseBlockDefinition(group.c_str());
        };
        if (bar->shape == 9 || bar->shape == 14 || bar->shape == -1) {
            CRebarReferenceDetailJig jig(number.c_str(), *bar, origin, group.c_str(), width, context.parameters);
            if (jig.m_valid && jig.DragDetail(bar->shape)) {
                DrawHookAllowances(context.parameters, *bar, jig.m_points, group.c_str());
                replaceFormer();
                placed = jig.m_current;
                drawn = true;
            }
        } else {
            CRebarStyleDetailJig jig(number.c_str(), *bar, origin, group.c_str(), width, context.parameters);
            if (jig.m_valid) {
                jig.DragDetail();
                DrawHookAllowances(context.parameters, *bar, jig.m_points, group.c_str());
                replaceFormer();
                placed = jig.m_current;
                drawn = true;
            }
        }
    }
    SetLayerState("Travenna", true, true, true);
    if (!drawn) return;
    ConvertGroupToBlock(group.c_str(), placed);
    AddToNamedGroup(InsertSheetBlock(group.c_str(), placed), group.c_str());
}

void DRAW_STEEL_TEXT() {
    const DrawingContext context = CommandContext();
    std::string number;
    if (!AskBarNumber(&number)) return;
    const std::optional<RebarBar> bar = ReadRebarBar(number);
    if (!bar) {
        acutPrintf("\n没有建立%s号大样!", number.c_str());
        return;
    }
    ScopedCurrentLayer layer("钢筋");
    CRebarDetailTextJig jig(context.parameters, *bar);
    jig.DragLabel();
}

CRebarDetailTextJig::CRebarDetailTextJig(const DrawingParameters& parameters, const RebarBar& bar)
    : m_parameters(parameters), m_bar(bar), m_h(DetailTextHeight(parameters)) {}

CRebarDetailTextJig::~CRebarDetailTextJig() = default;

bool CRebarDetailTextJig::DragLabel() {
    m_p1 = AcGePoint3d(0, 0, 0);
    m_p2 = m_p1 + AcGeVector3d(3 * m_h, 3 * m_h, 0);
    m_p3 = m_p2 + AcGeVector3d(6 * m_h, 0, 0);
    m_preview = std::make_unique<SteelAttribute>(m_p1, m_p2, m_p3, DetailTextStyleId(), m_bar.number.c_str(),
                                                 m_bar.lengths[0], RebarMarkKindOf(m_bar.grade),
                                                 static_cast<int>(m_bar.count), m_bar.diameter);
    m_preview->setColorIndex(static_cast<Adesk::UInt16>(g_RebarDrawDefaults.DetailTextColor));
    DragStatus status;
    {
        ScopedOsmode nearest(kOsnapNearest);
        status = drag();
    }
    if (status == kCancel) return false;
    // The former label goes only once the new one is placed: a cancelled drag keeps it.
    const std::string group = "STEEL_" + m_bar.number + "_STYLETEXT";
    EraseNamedGroup(group.c_str());
    DrawRebarDetailLabel(m_parameters, m_p1, m_p2, m_p3, m_bar, group.c_str());
    return true;
}

AcEdJig::DragStatus CRebarDetailTextJig::sampler() {
    setUserInputControls(m_stage == 3 ? kLabelPointControls | kGovernedByOrthoMode : kLabelPointControls);
    AcGePoint3d& last = RebarTools().labelJigLastPoint;
    AcGePoint3d& point = m_stage == 3 ? m_p3 : m_p1;
    const DragStatus status = acquirePoint(point);
    if (point == last) return status != kNormal ? status : kNoChange;
    last = point;
    return status;
}

bool CRebarDetailTextJig::update() {
    const double h = m_h;
    if (m_stage == 1) {
        // The first side with room for the shoulder and its texts: up right, up left, down right;
        // down left is taken without a look.
        struct Try {
            double dx, dy;
        };
        const Try tries[] = {{3, 3}, {-3, 3}, {3, -3}};
        bool found = false;
        for (const Try& t : tries) {
            m_p2 = m_p1 + AcGeVector3d(t.dx * h, t.dy * h, 0);
            m_p3 = m_p2 + AcGeVector3d(t.dx > 0 ? 6 * h : -6 * h, 0, 0);
            const AcGePoint3d from(m_p2.x, m_p2.y + h, 0);
            const AcGePoint3d to(t.dx > 0 ? m_p3.x + 2 * h : m_p3.x - 2 * h, m_p3.y - h, 0);
            if (!Occupied(from, to)) {
                found = true;
                break;
            }
        }
        if (!found) {
            m_p2 = m_p1 + AcGeVector3d(-3 * h, -3 * h, 0);
            m_p3 = m_p2 + AcGeVector3d(-6 * h, 0, 0);
        }
    } else if (m_stage == 2) {
        m_p3 = m_p2 + AcGeVector3d(6 * h, 0, 0);
    }
    if (m_preview)
        m_preview->Set(m_p1, m_p2, m_p3, m_preview->m_style, m_bar.number.c_str(), m_bar.lengths[0],
                       RebarMarkKindOf(m_bar.grade), static_cast<int>(m_bar.count), m_bar.diameter);
    return true;
}

AcDbEntity* CRebarDetailTextJig::entity() const { return m_preview.get(); }

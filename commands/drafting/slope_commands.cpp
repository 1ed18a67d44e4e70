// A picked curve is held by a PickedCurve from its pick to the end of the command: open for read
// and highlighted, and unhighlighted and closed on every way out, a cancelled prompt included.
#include "commands/drafting/slope_commands.h"

#include "drafting/slope_lines.h"
#include "draw/point_input.h"
#include "platform/db/ename.h"
#include "platform/db/entity.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ed/sysvar.h"

namespace {

class PickedCurve {
public:
    PickedCurve() = default;
    ~PickedCurve() {
        if (!entity_) return;
        entity_->unhighlight();
        entity_->close();
    }
    PickedCurve(const PickedCurve&) = delete;
    PickedCurve& operator=(const PickedCurve&) = delete;

    // Opens the picked entity for read and highlights it; false when it cannot be opened.
    bool Open(const ads_name picked) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, picked) != Acad::eOk || acdbOpenObject(entity_, id, AcDb::kForRead) != Acad::eOk) {
            entity_ = nullptr;
            return false;
        }
        entity_->highlight();
        return true;
    }
    const AcDbEntity* get() const { return entity_; }

private:
    AcDbEntity* entity_ = nullptr;
};

// A pick of a curve; anything but a pick, or an entity that cannot be opened, gives false.
bool PickCurve(const char* prompt, PickedCurve& curve) {
    ads_name picked;
    ads_point at;
    return acedEntSel(prompt, picked, at) == RTNORM && curve.Open(picked);
}

// Whether the last entity selection that found nothing was a pick on nothing (not Enter).
bool PickFoundNothing() {
    resbuf rb;
    return acedGetVar("ERRNO", &rb) == RTNORM && rb.resval.rint == kErrnoPickMissed;
}

bool AskPoint(const char* prompt, AcGePoint3d* point) { return GetPointOrOrigin(point, prompt, false) == 1; }

// The spacing of the slope lines: a distance above zero, asked again until one is given; false
// when none is (Enter or a cancel).
bool AskSpacing(double* spacing) {
    for (;;) {
        if (acedGetDist(nullptr, "\n示坡线间距:", spacing) != RTNORM) return false;
        if (*spacing > 0) return true;
        acutPrintf("\n示坡线间距须大于0。");
    }
}

}  // namespace

void Slope() {
    PickedCurve base, bottom;
    if (!PickCurve("\n请选择示坡线基线:", base)) return;
    if (!PickCurve("\n请选择示坡线底线:", bottom)) return;
    AcGeVector3d direction(0, -1, 0);
    AcGePoint3d first, second;
    if (AskPoint("\n请给出两点表示示坡线的方向。第1点:", &first) &&
        GetPointFromBaseOrOrigin(first, &second, "\n第2点:", false) == 1)
        direction = second - first;
    AcGePoint3d start, end;
    double spacing = 0;
    if (!AskPoint("\n请定位示坡线起点:", &start) || !AskPoint("\n请定位示坡线终点:", &end) || !AskSpacing(&spacing)) return;
    DrawSlopeLines(base.get(), bottom.get(), start, end, spacing, nullptr, direction);
}

void PPM() {
    acutPrintf("\n绘制1/4椭圆锥坡平面");
    AcGePoint3d centre, start, end;
    if (!AskPoint("\n请定位锥坡中心点:", &centre) || !AskPoint("\n请定位锥坡起点:", &start) ||
        !AskPoint("\n请定位锥坡终点:", &end))
        return;
    DrawConeSlopePlan(centre, start, end, nullptr);
}

void PLM() {
    acutPrintf("\n绘制锥坡立面");
    AcGePoint3d apex, towards;
    if (!AskPoint("\n请定位锥坡顶点:", &apex) || !AskPoint("\n请定位锥坡方向:", &towards)) return;
    if (towards.x == apex.x) {
        acutPrintf("\n无效的方向指示点。");
        return;
    }
    // A pick on nothing asks again; Enter or a cancel leaves the command.
    PickedCurve ground;
    for (;;) {
        ads_name picked;
        ads_point at;
        int status = acedEntSel("\n选择地面线:", picked, at);
        if (status == RTNORM && ground.Open(picked)) break;
        if (status != RTNORM && !(status == RTERROR && PickFoundNothing())) return;
        acutPrintf("\n选择失败");
    }
    double m = 0;
    if (!GetRealInput("\n锥坡坡度m(1:m):", &m)) return;
    DrawConeSlopeElevation(apex, m, ground.get(), towards.x > apex.x ? -1 : 1, nullptr);
}

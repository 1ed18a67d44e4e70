/*
 * Prepares a drawing for the plan tests, reads back what a plan put into its named group, and
 * builds the sample girders. One walk over the group gives records in the group's order; the
 * inventory string is built from them, and the filter by code takes such a list. The multi-cell
 * and multi-box girders start from a copy of another view and rewrite its cross sections, keeping
 * its span and lengthwise data.
 */
#include "tests/boxgirder/plan_fixture.h"

#include <cctype>
#include <cstdlib>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/db/dimension.h"
#include "platform/db/polyline.h"
#include "project/drawing_parameters.h"
#include "shell/drawing_state.h"

void PlanTest::SetUp() {
    RouteDrawingTest::SetUp();
    CreateLayer("桥梁", "Continuous", 5);
    CreateLayer("点划线", "Continuous", 1);
    CreateLayer("虚线", "Continuous", 2);
    g_DrawingParameters.ThickLineWidth = kOutlineWidth;
    g_DrawingParameters.ThinLineWidth = kThinWidth;
    // Called once both widths are stored, so whatever it reads from the parameters is the test's
    // own value.
    OnDrawingParametersChanged();
    db().setPlinewid(kPlineWidth);
}

std::vector<PlanEntity> PlanTest::Entities(const char* group) const {
    std::vector<PlanEntity> found;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        Opened<AcDbEntity> entity(id);
        if (!entity) continue;
        PlanEntity e;
        e.layer = entity->layer();
        if (const AcDbPolyline* pline = AcDbPolyline::cast(entity.get())) {
            for (unsigned i = 0; i < pline->numVerts(); ++i) {
                AcGePoint3d p;
                pline->getPointAt(i, p);
                e.points.push_back(p);
            }
            pline->getConstantWidth(e.width);
            char code = e.layer == "桥梁" ? 'b' : e.layer == "点划线" ? 'd' : e.layer == "虚线" ? 'x' : '?';
            if (pline->isClosed() && code != '?') code = static_cast<char>(std::toupper(code));
            e.code = code;
        } else if (const AcDbAlignedDimension* dim = AcDbAlignedDimension::cast(entity.get())) {
            e.points = {dim->xLine1Point(), dim->xLine2Point(), dim->dimLinePoint()};
            e.oblique = dim->oblique();
            const AcDbRotatedDimension* rotated = AcDbRotatedDimension::cast(entity.get());
            // Skew is tested before direction: a non-zero oblique gives 'r' whatever the rotation,
            // and without skew any non-zero rotation reads 'v'. A dimension that is aligned but
            // not rotated keeps '?'.
            if (e.layer == "标注" && rotated)
                e.code = e.oblique != 0 ? 'r' : rotated->rotation() == 0 ? 'h' : 'v';
        }
        found.push_back(e);
    }
    return found;
}

std::string PlanTest::Inventory(const char* group) const {
    std::string codes;
    for (const PlanEntity& e : Entities(group)) codes += e.code;
    return codes;
}

std::string PlanTest::CurrentLayer() const {
    char* name = nullptr;
    GetCurrentLayer(&name);
    // Copied before the buffer is freed; a null name reads as an empty string.
    std::string layer = name ? name : "";
    std::free(name);
    return layer;
}

// The match is case-sensitive: 'b' leaves out the closed polylines, which are coded 'B'.
std::vector<PlanEntity> PlanTest::OfCode(const std::vector<PlanEntity>& all, char code) {
    std::vector<PlanEntity> found;
    for (const PlanEntity& e : all)
        if (e.code == code) found.push_back(e);
    return found;
}

std::string Times(const std::string& text, int n) {
    std::string all;
    for (int i = 0; i < n; ++i) all += text;
    return all;
}

BoxPlanView SingleCellPlan(double boxLength) {
    BoxPlanView v;
    v.TransectType = "单箱单室";
    v.SpanNumber = 3;
    BoxSectionDims& m = v.MidSpanSection;
    m.TopWidth = 1200;
    m.BottomWidth = 600;
    m.SuspendWidth1 = 250;
    m.SuspendWidth2 = 50;
    m.WebPly = 45;
    m.CavityTopWidth = 60;
    m.CavityBotWidth = 30;
    // Copied only when the mid-span section is complete: a field set on m below this line would
    // not reach the supports.
    v.SupportSection = m;
    v.SupportSection.WebPly = 70;
    BoxGirderSpanData& g = v.Girder;
    g.BoxLength = boxLength;
    g.DistToBearing = 50;
    g.DiaphragmWidth = 150;
    g.WebChangeSect = 300;
    g.CavityTopWidth = 60;
    g.CavityBotWidth = 40;
    g.StartPitch = 90;
    g.EndPitch = 90;
    return v;
}

BoxPlanView MultiCellPlan(BoxPlanView v, int n) {
    v.TransectType = "单箱多室";
    for (BoxSectionDims* s : {&v.MidSpanSection, &v.SupportSection}) {
        s->BoxNumber = n;
        // The deck less both cantilevers is 1600 - 2 x 250 = 1100, 100 more than the bottom, so
        // each outer web leans out by 50.
        s->TopWidth = 1600;
        s->BottomWidth = 1000;
        s->SuspendWidth1 = 200;
        s->SuspendWidth2 = 50;
        // Overwrites the web of both sections, so the single cell's change from 45 to 70 at the
        // supports is gone.
        s->WebPly = 50;
        s->CenterWebPly = 40;
    }
    return v;
}

BoxPlanView MultiBoxPlan(BoxPlanView v, int n, double deckWidth) {
    v.TransectType = "多箱单室";
    for (BoxSectionDims* s : {&v.MidSpanSection, &v.SupportSection}) {
        s->BoxNumber = n;
        s->BottomWidth = 300;
        s->BottomSpace = 100;
        s->WebPly = 20;
        s->CavityBotWidth = 15;
        s->CavityTopWidth = 10;
        s->TopWidth = deckWidth;
        s->SuspendWidth1 = 50;
        s->SuspendWidth2 = 100;
        s->ConnectWidth1 = 10;
        s->ConnectWidth2 = 30;
    }
    return v;
}

/*
 * Prepares a drawing for the section tests, reads a named group back as coded records, and builds
 * sample sections with the view that draws them. A record's code joins the kind of entity with its
 * layer and, for polylines, its closure, so a test can compare a whole drawing with a short
 * string. Setup has to run before a view is built, because the view takes its parameters from the
 * global ones.
 */
#include "tests/boxgirder/section_fixture.h"

#include <cstdlib>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "platform/db/dimension.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "shell/drawing_state.h"

void SectionTest::SetUp() {
    DrawingTest::SetUp();
    CreateLayer("桥梁", "Continuous", 5);
    CreateLayer("点划线", "Continuous", 1);
    CreateLayer("标注", "Continuous", 3);
    CreateLayer("注释", "Continuous", 7);
    CreateTrueTypeTextStyle("注释文字", "宋体", kT, 0.8, 0.0);
    // Starts from default parameters, so that values left by an earlier test cannot change this
    // one's drawing.
    g_DrawingParameters = DrawingParameters{};
    g_DrawingParameters.NoteTextStyle = "注释文字";
    g_DrawingParameters.ThickLineWidth = kOutlineWidth;
    OnDrawingParametersChanged();
}

std::vector<DrawnEntity> SectionTest::Group(const char* group) const {
    std::vector<DrawnEntity> found;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        Opened<AcDbEntity> entity(id);
        if (!entity) continue;
        DrawnEntity drawn;
        drawn.layer = entity->layer();
        if (const AcDbPolyline* pline = AcDbPolyline::cast(entity.get())) {
            for (unsigned i = 0; i < pline->numVerts(); ++i) {
                AcGePoint3d p;
                pline->getPointAt(i, p);
                drawn.points.push_back(p);
            }
            pline->getConstantWidth(drawn.width);
            // Layer and closure must both fit: an outline left open on 桥梁 gets no 'O' and shows up
            // as a difference in the inventory.
            if (pline->isClosed() && drawn.layer == "桥梁") drawn.code = 'O';
            if (!pline->isClosed() && drawn.layer == "点划线") drawn.code = 'C';
            if (!pline->isClosed() && drawn.layer == "注释") drawn.code = 'L';
        } else if (const AcDbAlignedDimension* dim = AcDbAlignedDimension::cast(entity.get())) {
            drawn.points = {dim->xLine1Point(), dim->xLine2Point(), dim->dimLinePoint()};
            drawn.text = dim->dimensionText();
            if (drawn.layer == "标注") {
                // A rotated dimension also passes the aligned cast above, so it is told apart
                // here; what remains is truly aligned and gets 'A'.
                if (const AcDbRotatedDimension* rotated = AcDbRotatedDimension::cast(entity.get()))
                    drawn.code = rotated->rotation() == 0 ? 'H' : 'V';
                else
                    drawn.code = 'A';
            }
        } else if (const AcDbText* text = AcDbText::cast(entity.get())) {
            drawn.text = text->textString();
            drawn.position = text->position();
            if (drawn.layer == "注释") drawn.code = 'T';
        }
        found.push_back(drawn);
    }
    return found;
}

// A layout of two boxes reads "OOOC": the outline, two cells and the centre line, in the group's
// order.
std::string SectionTest::Inventory(const char* group) const {
    std::string codes;
    for (const DrawnEntity& e : Group(group)) codes += e.code;
    return codes;
}

std::string SectionTest::CurrentLayer() const {
    char* name = nullptr;
    GetCurrentLayer(&name);
    std::string layer = name ? name : "";
    std::free(name);
    return layer;
}

std::vector<DrawnEntity> SectionTest::OfCode(const std::vector<DrawnEntity>& all, char code) {
    std::vector<DrawnEntity> found;
    for (const DrawnEntity& e : all)
        if (e.code == code) found.push_back(e);
    return found;
}

BoxSectionView SectionView(const BoxSectionDims& s, const char* type, double height, AcGePoint3d base, double k,
                           SectionRules rules) {
    BoxSectionView view;
    view.TransectType = type;
    view.Section = s;
    view.SectionHeight = height;
    view.SectionBasePoint = base;
    view.SectionMagnification = k;
    view.Rules = rules;
    // Taken at the time of the call: a later change to the global parameters does not reach this
    // view.
    view.Parameters = g_DrawingParameters;
    return view;
}

// A negative count would turn into a huge unsigned length, so anything below 1 gives an empty
// string.
std::string Codes(char code, int n) { return std::string(n > 0 ? n : 0, code); }

BoxSectionDims CrownedSingleBox() {
    BoxSectionDims s;
    s.TopWidth = 1200;
    // With cantilevers of 250 + 50 on each side, 600 + 2 x 300 = 1200 is the whole deck, so the
    // webs stand upright.
    s.BottomWidth = 600;
    s.SuspendWidth1 = 250;
    s.SuspendWidth2 = 50;
    s.TopDeckPly = 25;
    s.BottomDeckPly = 22;
    s.WebPly = 45;
    s.SuspendHeight1 = 20;
    s.SuspendHeight2 = 35;
    s.SuspendHeight3 = 55;
    s.TopLeftSlope = 0.02;
    s.TopRightSlope = -0.02;
    s.CavityTopWidth = 60;
    s.CavityTopHeight = 20;
    s.CavityBotWidth = 30;
    s.CavityBotHeight = 15;
    return s;
}

BoxSectionDims MultiBoxExample(int boxes) {
    BoxSectionDims s;
    s.BoxNumber = boxes;
    // Two boxes take 2 x 140 of cantilevers, one joint of 20 + 40 + 20 and 2 x 340 at the flange
    // roots, 1040 in all; each further box adds 340 + 80 = 420. One box gives 620.
    s.TopWidth = 1040 + 420 * (boxes - 2);
    s.BottomWidth = 300;
    s.BottomSpace = 120;
    s.SuspendWidth1 = 80;
    s.SuspendWidth2 = 60;
    s.ConnectWidth1 = 20;
    s.ConnectWidth2 = 40;
    s.SuspendHeight1 = 18;
    s.SuspendHeight2 = 25;
    s.SuspendHeight3 = 30;
    s.SuspendHeight4 = 20;
    // Deck and bottom share a slope, which keeps the depth constant across each half. At height
    // 160 the two-box bottom corner lies 360 from the centre, so the crown is at 160 + 0.02 x 360
    // = 167.2.
    s.TopLeftSlope = s.BottomLeftSlope = 0.02;
    s.TopRightSlope = s.BottomRightSlope = -0.02;
    s.TopDeckPly = 20;
    s.BottomDeckPly = 20;
    s.WebPly = 25;
    s.CavityTopWidth = 20;
    s.CavityTopHeight = 10;
    s.CavityBotWidth = 20;
    s.CavityBotHeight = 10;
    return s;
}

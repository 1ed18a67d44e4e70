// The rebar drawing the rebar tests draw in.
#include "tests/common/rebar_drawing_test.h"

#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "rebar/rebar_store_bars.h"
#include "shell/drawing_setup.h"
#include "shell/drawing_state.h"
#include "project/drawing_parameters.h"

void RebarDrawingTest::SetUp() {
    AppTest::SetUp();
    SetRegistry("Current Drawing", "DrawingName", "钢筋图");
    SetRegistry("Current Drawing", "DrawingType", "交互式钢筋图");
    LoadDrawingState();
    g_RebarDrawDefaults = DefaultRebarDrawDefaults();
}

RebarBar RebarDrawingTest::Bar(const std::string& number, int diameter, int grade, double length, long count) {
    RebarBar bar;
    bar.number = number;
    bar.diameter = diameter;
    bar.grade = grade;
    bar.kind = grade == 1 ? RebarKind::Plain : RebarKind::Ribbed;
    bar.shape = 1;
    bar.lengths = {length, length, length};
    bar.count = count;
    return bar;
}

void RebarDrawingTest::Store(const std::vector<RebarBar>& bars) {
    int ordinal = 0;
    for (const RebarBar& bar : bars) WriteRebarBar(ordinal++, bar);
}

std::vector<std::string> RebarDrawingTest::GroupTexts(const char* group) {
    std::vector<std::string> texts;
    for (AcDbObjectId id : GroupEntityIds(group))
        if (OpenedObject<AcDbText> text(id, AcDb::kForRead); text) texts.push_back(text->textString());
    return texts;
}

std::vector<AcGePoint3d> RebarDrawingTest::PointBarCentres(const std::string& group) {
    std::vector<AcGePoint3d> centres;
    for (AcDbObjectId id : GroupEntityIds(group.c_str()))
        if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p && p->isClosed() && p->numVerts() == 3) {
            AcGePoint3d a, b;
            p->getPointAt(0, a);
            p->getPointAt(1, b);
            centres.push_back(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0));
        }
    return centres;
}

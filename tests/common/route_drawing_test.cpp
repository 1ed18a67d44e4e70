// The layers, text styles and drawing parameters of the route's drawings.
#include "tests/common/route_drawing_test.h"

#include "draw/layers.h"
#include "draw/text_styles.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "shell/drawing_state.h"

void RouteDrawingTest::SetUp() {
    AppTest::SetUp();
    for (const char* layer : {"注释", "标注", "表格", "标题"}) CreateLayer(layer, "Continuous", 7);
    CreateTrueTypeTextStyle("注释文字", "宋体", kNoteHeight, 0.8, 0.0);
    CreateTrueTypeTextStyle("表格文字", "宋体", kTableHeight, 0.8, 0.0);
    CreateTrueTypeTextStyle("标题文字", "宋体", 5.0, 0.8, 0.0);
    g_DrawingParameters.NoteTextStyle = "注释文字";
    g_DrawingParameters.TableTextStyle = "表格文字";
    g_DrawingParameters.TitleTextStyle = "标题文字";
    g_DrawingParameters.ThickLineWidth = 0.5;
    OnDrawingParametersChanged();
}

CDaoDatabase* RouteDrawingTest::project() { return g_ProjectDatabase; }

std::vector<std::string> RouteDrawingTest::Texts() const {
    std::vector<std::string> texts;
    for (AcDbObjectId id : ModelSpace())
        if (OpenedObject<AcDbText> text(id, AcDb::kForRead); text) texts.push_back(text->textString());
    return texts;
}

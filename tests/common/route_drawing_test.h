// The drawing the route draws on and asks in: the application as it starts, with the annotation,
// dimension, table and title layers, their text styles ("注释文字" 3, "表格文字" 3.5, "标题文字" 5,
// all 宋体 at width 0.8) named in the drawing parameters with a thick line of 0.5, and the plan frame
// at the survey origin (survey X along the plan's +x, survey Y along -y).
#pragma once
#include <string>
#include <vector>
#include "tests/common/app_test.h"

class RouteDrawingTest : public AppTest {
public:
    static constexpr double kNoteHeight = 3.0;
    static constexpr double kTableHeight = 3.5;

protected:
    void SetUp() override;

    // The open project (g_ProjectDatabase).
    CDaoDatabase* project();
    AcDbDatabase& drawing() { return db(); }
    // The strings of the single-line texts in model space, in drawing order.
    std::vector<std::string> Texts() const;
};

// A drawing set up for interactive rebar as InitSteel leaves one (A3 at 1:100, symbol scale 10): the
// drawing parameters kept in the drawing, the text styles at their heights, the layers of a rebar
// drawing ("Travenna" off, frozen and locked), and the rebar defaults (cover 5, colour 5, width
// 3.5, detail texts in colour 6 and "西文_6号"). Bars are put in the rebar store with Store().
#pragma once
#include <string>
#include <vector>
#include "platform/ge/point.h"
#include "rebar/bar.h"
#include "tests/common/app_test.h"

class RebarDrawingTest : public AppTest {
protected:
    void SetUp() override;

    // A bar as the tools record one: kind by grade (grade 1 plain, else ribbed), one length.
    static RebarBar Bar(const std::string& number, int diameter, int grade, double length, long count);
    // Writes the bars into the rebar store, ordinals from 0 in their order.
    static void Store(const std::vector<RebarBar>& bars);
    // The single-line texts of a group, in drawing order.
    static std::vector<std::string> GroupTexts(const char* group);
    // The centres of a group's point bars (closed polylines of three vertices), in drawing order.
    static std::vector<AcGePoint3d> PointBarCentres(const std::string& group);
};

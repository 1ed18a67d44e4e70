// What the T-beam tests start from: the superstructure tests' drawing with the hidden-line and axis
// layers, the demo's two beam types as records, a small project of one T-beam span, and views of
// the dimensions and texts a view put into its group.
#pragma once
#include <string>
#include <vector>

#include "superstructure/tbeam_dimensions.h"
#include "tests/superstructure/superstructure_fixture.h"

// The demo's beams: 19.96 m long, 150 high, five diaphragms, square ends.
TBeamDimensions DemoMiddleBeam();
TBeamDimensions DemoEdgeBeam();

// Rows of one T-beam bridge (code page 936): spans 1 and 2 of five beams at 240 on a one-piece
// deck 6 m either side of the route, the demo's beam types, piers 0 to 2 at K0+100, +120, +140 and a
// level profile at 50 m.
extern const char* const kTBeamProject;

struct DrawnDimension {
    AcGePoint3d first, second, line;
    double rotation = 0;
    double oblique = 0;
    std::string text;  // the override, "" for the measurement
    double measurement = 0;
};

class TBeamTest : public SuperstructureTest {
protected:
    void SetUp() override;
    // The rotated dimensions of the group in drawing order.
    std::vector<DrawnDimension> GroupDimensions(const char* group) const;
    // The single-line texts of the group.
    std::vector<std::string> GroupTexts(const char* group) const;
    // The group's polylines on one layer.
    std::vector<DrawnPolyline> OnLayer(const char* group, const char* layer) const;
};

void ExpectPoint(const AcGePoint3d& p, double x, double y, double tolerance = 1e-9);

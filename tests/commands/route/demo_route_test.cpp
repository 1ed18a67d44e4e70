// The route queries of the demo script on the demo project, run through the command line as the
// host runs them: their answers, and their result files kept beside the test drawings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/dao/make_project.h"
#include "platform/ed/command_line.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "platform/rx/command_stack.h"
#include "commands/route/commands.h"
#include "project/project_database.h"
#include "tests/common/route_drawing_test.h"

namespace {

class DemoRoute : public RouteDrawingTest {};

TEST_F(DemoRoute, StakeElevAndCoordAnswerTheDemoScript) {
    // The result files land beside the project, in the test's own folder; the drawing is left for
    // the DXF checks.
    const std::string out = TempPath("route-demo");
    std::filesystem::create_directories(out);
    const std::string kvt = out + "/demo.kvt";
    std::string error;
    ASSERT_TRUE(dao::makeProject(std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql", kvt, error))
        << error;
    OpenProject(kvt);

    for (const CommandRow& row : RouteCommands())
        acedRegCmds->addCommand("ROUTETEST", row.name, row.name, ACRX_CMD_MODAL, row.handler);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(out);
    input::Stream::instance().openScript(
        std::make_unique<std::ifstream>(std::string(TRAVENNA_SOURCE_DIR) + "/examples/route_queries.scr"),
        "route_queries.scr");
    ed::runCommandLine();
    std::filesystem::current_path(before);
    acedRegCmds->removeGroup("ROUTETEST");

    EXPECT_EQ(input::Stream::instance().mismatches(), 0) << Transcript();
    EXPECT_TRUE(Printed("目标点中心桩号:K12+400.000")) << Transcript();
    EXPECT_TRUE(Printed("目标点至设计线垂直距离(m):5.000"));
    const std::string stakes = FileBytes(out + "/route-stake-elev.txt");
    const std::string coords = FileBytes(out + "/route-coord.txt");
    // The files are UTF-8, as every file the program writes for other programs.
    EXPECT_EQ(stakes.rfind(text::toUtf8("目标点桩号(m)\t至中线距离(m)\t桥面横坡(%)\t桥面高程(m)\r\n"), 0), 0u) << stakes;
    EXPECT_EQ(coords.rfind(text::toUtf8("目标点桩号(m)\t至中线距离(m)\t大地坐标X(m)\t大地坐标Y(m)\r\n"), 0), 0u) << coords;
    // The centre point of the 45° straight at K12+400.
    EXPECT_NE(coords.find("    12400.000\t        0.000\t 3456282.843\t  512282.843\r\n"), std::string::npos)
        << coords;
    // Crest curve of 8000 m: 105.844 at K12+400; 5 m left on the crowned straight, 2 % lower (its
    // distance negative, left of the line). Where the 600 m curve begins, 5 m right on the deck
    // superelevated 3 % toward the curve's centre.
    EXPECT_NE(stakes.find("    12400.000\t       -5.000\t     2.000%\t    105.744\r\n"), std::string::npos)
        << stakes;
    EXPECT_NE(stakes.find("    12480.000\t        5.000\t    -3.000%\t    105.594\r\n"), std::string::npos)
        << stakes;
    EXPECT_EQ(drawing().saveAs(OutPath("route-demo.dxf")), Acad::eOk);
}

}  // namespace

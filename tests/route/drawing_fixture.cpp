// The drawing and open project of the route's command tests.
#include "tests/route/drawing_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/project/drawing_parameters.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/text_styles.h"
#include "platform/db/text.h"
#include "platform/ed/doc_manager.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "route/crossfall.h"
#include "shell/project/drawing_coordinate_systems.h"
#include "shell/project/project_database.h"

void RouteDrawingTest::SetUp() {
    // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer.
    // ASSERT_NE returns from SetUp on failure, so dir_ only ever takes the name of a folder that
    // was created.
    std::string pattern = (std::filesystem::temp_directory_path() / "route-drawing-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    drawtest::Drawing::SetUp();

    // The layers and styles go into the drawing that the base SetUp has just prepared, so they
    // must follow it.
    for (const char* layer : {"注释", "标注", "表格", "标题"}) CreateLayer(layer, "Continuous", 7);
    CreateTrueTypeTextStyle("注释文字", "宋体", kNoteHeight, 0.8, 0.0);
    CreateTrueTypeTextStyle("表格文字", "宋体", kTableHeight, 0.8, 0.0);
    CreateTrueTypeTextStyle("标题文字", "宋体", 5.0, 0.8, 0.0);
    // These names must match the styles created above.
    g_DrawingParameters.NoteTextStyle = "注释文字";
    g_DrawingParameters.TableTextStyle = "表格文字";
    g_DrawingParameters.TitleTextStyle = "标题文字";
    g_DrawingParameters.ThickLineWidth = 0.5;
    // Globals outlive a test, so they are reset here to keep one test's values from reaching the
    // next.
    g_DrawingCoordinateSystems = DrawingCoordinateSystems{};
    g_LastCrossfall = 0.02;
}

void RouteDrawingTest::TearDown() {
    // The global pointer is cleared before project_ is destroyed, because it points at that
    // project's database.
    g_ProjectDatabase = nullptr;
    g_HalfBridgeDatabase = nullptr;
    project_.reset();
    drawtest::Drawing::TearDown();
    // With an error code, remove_all reports a failed deletion there instead of throwing out of
    // TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

// A second call replaces the earlier project, so database pointers taken from it must not be kept.
void RouteDrawingTest::OpenProject(const std::string& rowsCp936) {
    project_ = std::make_unique<ProjectFixture>(rowsCp936);
    g_ProjectDatabase = project_->db();
}

void RouteDrawingTest::Answers(const std::string& cp936) { input::Stream::instance().setText(text::toUtf8(cp936)); }

std::vector<std::string> RouteDrawingTest::Texts() const {
    std::vector<std::string> texts;
    for (AcDbObjectId id : ModelSpace()) {
        AcDbText* text = nullptr;
        // Opening through an AcDbText pointer fails for entities of other kinds, which are
        // skipped. Each opened text must be closed again, or it stays open for read and blocks
        // later writes.
        if (acdbOpenObject(text, id, AcDb::kForRead) != Acad::eOk || !text) continue;
        texts.push_back(text->textString());
        text->close();
    }
    return texts;
}

std::string FileBytes(const std::string& path) {
    // Binary mode keeps line endings as stored. A file that cannot be opened gives an empty
    // string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

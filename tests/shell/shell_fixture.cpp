// The shared set-up of the shell's tests.
#include "tests/shell/shell_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "shell/project/drawing_coordinate_systems.h"
#include "shell/project/drawing_parameters.h"
#include "draw/draw_state.h"
#include "shell/project/shell_project_state.h"
#include "platform/dao/make_project.h"
#include "platform/db/dictionary.h"
#include "platform/ed/doc_manager.h"
#include "platform/input/stream.h"
#include "platform/rx/loaded_apps.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "platform/win/settings_home.h"
#include "shell/project/project_database.h"
#include "shell/project/registry_settings.h"

// Gives each test a blank shell to run in and the means to feed and observe it. SetUp points
// process-wide state (working database, document, input stream, transcript sink, logs) at this
// fixture's own objects, and TearDown detaches it again before they go. In between, a test queues
// answers, builds and opens a project, runs a command, then reads back the transcript, message
// boxes, leftover input or model space. Text is code page 936 on the test's side and UTF-8 in the
// stream and transcript.
const char* const kSmallProjectRows =
    "INSERT INTO [一般信息表] (BridgeName, ProjectName, DeptName, TransectType, LeftOrRight) VALUES "
    "('清水河大桥', 'G318改建工程', '交通设计院', '整体式', '全桥');\n"
    "INSERT INTO [图形布置信息表] (DrawingName, DrawingFile, DrawingType, DrawingRange, TotalScale, LocalScale, "
    "IconType, CornerIcon, BreadthLength, LBPX, LBPY, GCSX, GCSY, GCSA, SECSX, SECSY) VALUES "
    "('桥型布置图', 'Draw1', '桥型布置图', 'A3', 200.0, 100.0, '图标1', '不绘制', 42.0, 0, 0, 0, 0, 0, 0, 0);\n";

void ShellTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shell-test-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so it needs the string's own writable buffer; dir_
    // is taken only once the folder exists.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    dir_ = pattern;
    win::setSettingsHome(dir_ + "/home");
    db_ = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    ed::setDocument(db_.get(), "");
    transcriptUtf8_.clear();
    // Pieces are joined as raw UTF-8 and converted only in Transcript(), so a character split
    // between two pieces survives. The lambda holds this, so TearDown must remove it.
    input::setTranscriptSink([this](std::string_view utf8) { transcriptUtf8_ += utf8; });
    input::Stream::instance().setText("");
    win::messageBoxLog().clear();
    rx::clearLoadedApplications();
    ResetShellProjectState();
    ResetDrawState();
}

void ShellTest::TearDown() {
    ResetShellProjectState();
    ed::setDocument(nullptr, "");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    input::setTranscriptSink(nullptr);
    input::Stream::instance().close();
    win::setSettingsHome("");
    // Freed only after the document and the working database have stopped pointing at it.
    db_.reset();
    std::error_code ignored;
    // With an error_code, a failed removal doesn't throw.
    std::filesystem::remove_all(dir_, ignored);
}

void ShellTest::Answers(const std::string& cp936) { input::Stream::instance().setText(text::toUtf8(cp936)); }

std::string ShellTest::Transcript() const { return text::fromUtf8(transcriptUtf8_); }

std::vector<std::string> ShellTest::MessageBoxes() const {
    std::vector<std::string> texts;
    for (const auto& box : win::messageBoxLog()) texts.push_back(box.text);
    return texts;
}

std::vector<std::string> ShellTest::TypedAhead() {
    std::vector<std::string> lines;
    input::Stream& in = input::Stream::instance();
    // Peeks before taking, so the first line with a nonzero number stays in the stream. The lines
    // returned are consumed.
    while (auto line = in.peek()) {
        if (line->number != 0) break;
        lines.push_back(in.next()->text);
    }
    return lines;
}

std::string ShellTest::MakeProject(const std::string& rowsCp936, const std::string& file) {
    std::string path = dir_ + "/" + file;
    std::ifstream in(dao::schemaPath());
    std::ostringstream schema;
    schema << in.rdbuf();
    std::string error;
    // EXPECT, since ASSERT cannot be used in a function returning a value; the path comes back
    // even after a failure.
    EXPECT_TRUE(dao::makeProjectFromText(schema.str(), text::toUtf8(rowsCp936), path, error)) << error;
    return path;
}

void ShellTest::OpenProject(const std::string& path) {
    // Deleting null does nothing, so the first call needs no check.
    delete g_ProjectDatabase;
    g_ProjectDatabase = new CDaoDatabase;
    g_ProjectDatabase->Open(path.c_str());
}

std::vector<AcDbObjectId> ShellTest::ModelSpace() const {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db_->modelSpaceId(), AcDb::kForRead);
    // The ids are held in a local vector before the record is closed; if it didn't open, the list
    // is empty.
    std::vector<AcDbObjectId> ids = ms ? ms->entityIds() : std::vector<AcDbObjectId>{};
    if (ms) ms->close();
    return ids;
}

std::string ShellTest::Registry(const char* subkey, const char* value) {
    return ReadRegistryString(subkey, value).str();
}

void ShellTest::SetRegistry(const char* subkey, const char* value, const char* text) {
    WriteRegistryString(subkey, value, text);
}

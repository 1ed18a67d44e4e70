// The frame tests' set-up.
#include "frame_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "frame/frame_install.h"
#include "frame/main_frame.h"
#include "platform/dao/make_project.h"
#include "platform/ed/doc_manager.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "platform/win/settings_home.h"
#include "shell/project/project_database.h"
#include "shell/project/registry_settings.h"

namespace {
// Gives each frame test its own temporary settings folder, empty drawing and input stream, and
// takes them away afterwards. SetUp connects these to the global services before the frame is
// installed, and TearDown undoes it, closing the project databases a test left open. The helpers
// in between feed scripted answers to the input stream, build project files, and read back message
// boxes, the transcript and registry values. Test text is in code page 936 and is converted to
// UTF-8 on its way in, and the transcript back again on its way out.
void ReleaseDatabase(CDaoDatabase*& db) {
    if (!db) return;
    if (db->IsOpen()) db->Close();
    delete db;
    db = nullptr;
}
}  // namespace

void FrameTest::SetUp() {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/travenna-frame-XXXXXX";
    home_ = mkdtemp(pattern);
    win::setSettingsHome(home_);
    db_ = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    ed::setDocument(db_.get(), "test.dxf");
    input::Stream::instance().close();
    // The sink holds this fixture's pointer, so TearDown has to remove it before the fixture is
    // gone.
    input::setTranscriptSink([this](std::string_view utf8) { transcript_ += utf8; });
    win::messageBoxLog().clear();
    frame::install();
}

void FrameTest::TearDown() {
    frame::uninstall();
    ReleaseDatabase(g_HalfBridgeDatabase);
    ReleaseDatabase(g_ProjectDatabase);
    // The document and the working database both point to db_, which is freed after TearDown, so
    // they are cleared here first.
    ed::setDocument(nullptr, "");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    input::setTranscriptSink(nullptr);
    input::Stream::instance().close();
    win::setSettingsHome("");
    std::filesystem::remove_all(home_);
}

void FrameTest::Answers(const std::string& cp936) { input::Stream::instance().setText(text::toUtf8(cp936)); }

std::vector<std::string> FrameTest::SentLines() {
    std::vector<std::string> lines;
    auto& stream = input::Stream::instance();
    // Looks before taking, so the first script line ends the loop and stays in the stream.
    while (auto line = stream.peek()) {
        if (line->number != 0) break;  // a script line, not typed ahead
        lines.push_back(stream.next()->text);
    }
    return lines;
}

std::string FrameTest::MakeProjectFile(const std::string& name, const std::string& rowsCp936) {
    std::string path = home_ + "/" + name;
    std::ifstream schemaFile(dao::schemaPath());
    std::string schema((std::istreambuf_iterator<char>(schemaFile)), std::istreambuf_iterator<char>());
    std::string error;
    // A failure is recorded with its reason but does not stop the test; the path is returned
    // either way.
    EXPECT_TRUE(dao::makeProjectFromText(schema, text::toUtf8(rowsCp936), path, error)) << error;
    return path;
}

void FrameTest::OpenProject(const std::string& rowsCp936) {
    std::string path = MakeProjectFile("project.kvt", rowsCp936);
    g_ProjectDatabase = new CDaoDatabase;
    g_ProjectDatabase->Open(path.c_str());
    // Stores the path in the registry as well, so code that looks there finds the same project as
    // g_ProjectDatabase.
    WriteRegistryString("Current Database File", "File", path.c_str());
}

std::vector<std::string> FrameTest::MessageBoxes() const {
    std::vector<std::string> texts;
    for (const auto& box : win::messageBoxLog()) texts.push_back(box.text);
    return texts;
}

std::string FrameTest::Transcript() const { return text::fromUtf8(transcript_); }

std::string FrameTest::Registry(const char* subkey, const char* value) const {
    return static_cast<LPCTSTR>(ReadRegistryString(subkey, value));
}

void FrameTest::SetRegistry(const char* subkey, const char* value, const char* text) { WriteRegistryString(subkey, value, text); }

// The settings home, input stream, transcript and message-box log of every test.
#include "tests/common/home_test.h"

#include "platform/ed/editor_state.h"
#include "platform/input/stream.h"
#include "platform/rx/loaded_apps.h"
#include "platform/win/message_box.h"
#include "platform/win/settings_home.h"

void HomeTest::SetUp() {
    win::setSettingsHome(Home());
    input::Stream::instance().setText("");
    win::messageBoxLog().clear();
    rx::clearLoadedApplications();
    ed::resetEditorState();
}

void HomeTest::TearDown() {
    input::Stream::instance().close();
    win::setSettingsHome("");
}

std::string HomeTest::MakeProject(const std::string& rowsCp936, const std::string& file,
                                  const std::string& schemaCp936) {
    std::string path = TempPath(file);
    MakeProjectFile(path, rowsCp936, schemaCp936);
    return path;
}

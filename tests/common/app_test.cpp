// The application state and the open project of a test.
#include "tests/common/app_test.h"

#include <gtest/gtest.h>

#include "platform/dao/make_project.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "tests/common/linked_state.h"

const char* const kSmallProjectRows =
    "INSERT INTO [一般信息表] (BridgeName, ProjectName, DeptName, TransectType, LeftOrRight) VALUES "
    "('清水河大桥', 'G318改建工程', '交通设计院', '整体式', '全桥');\n"
    "INSERT INTO [图形布置信息表] (DrawingName, DrawingFile, DrawingType, DrawingRange, TotalScale, LocalScale, "
    "IconType, CornerIcon, BreadthLength, LBPX, LBPY, GCSX, GCSY, GCSA, SECSX, SECSY) VALUES "
    "('桥型布置图', 'Draw1', '桥型布置图', 'A3', 200.0, 100.0, '图标1', '不绘制', 42.0, 0, 0, 0, 0, 0, 0, 0);\n";

void AppTest::SetUp() {
    DrawingTest::SetUp();
    ResetLinkedState();
}

void AppTest::TearDown() {
    ResetLinkedState();
    DrawingTest::TearDown();
}

void AppTest::OpenProject(const std::string& path) {
    delete g_ProjectDatabase;
    g_ProjectDatabase = new CDaoDatabase;
    g_ProjectDatabase->Open(path.c_str());
}

void AppTest::OpenProjectOf(const std::string& rowsCp936, bool recorded) {
    // The file is made again in the place of the one open before: that one is closed first.
    delete g_ProjectDatabase;
    g_ProjectDatabase = nullptr;
    std::string path = MakeProject(rowsCp936);
    OpenProject(path);
    if (recorded) WriteRegistryString("Current Database File", "File", path.c_str());
}

CDaoDatabase* AppTest::OpenOtherHalfOf(const std::string& rowsCp936) {
    delete g_HalfBridgeDatabase;
    g_HalfBridgeDatabase = nullptr;
    const std::string path = MakeProject(rowsCp936, "other-half.kvt");
    g_HalfBridgeDatabase = new CDaoDatabase;
    g_HalfBridgeDatabase->Open(path.c_str());
    return g_HalfBridgeDatabase;
}

CDaoDatabase* AppTest::OpenDemoProject() {
    const std::string path = TempPath("demo.kvt");
    std::string error;
    if (!dao::makeProject(std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql", path, error)) {
        ADD_FAILURE() << "the demo project: " << error;
        return nullptr;
    }
    OpenProject(path);
    return g_ProjectDatabase;
}

std::string AppTest::Registry(const char* subkey, const char* value) {
    return ReadRegistryString(subkey, value).str();
}

void AppTest::SetRegistry(const char* subkey, const char* value, const char* text) {
    WriteRegistryString(subkey, value, text);
}

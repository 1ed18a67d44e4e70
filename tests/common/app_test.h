// The third layer: the application as the program starts it, as far as the test program links it
// (ResetLinkedState before and after each test: no project open, every setting at its start value,
// no menu window), on top
// of the test's own drawing, home, answers, transcript and message boxes. Projects are made from
// rows of SQL in the test's folder and opened as the program's open project.
#pragma once
#include <string>
#include "platform/dao/dao.h"
#include "tests/common/drawing_test.h"
#include "tests/common/opened_object.h"

class AppTest : public DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a project file as g_ProjectDatabase (the one open before is closed).
    void OpenProject(const std::string& path);
    // Builds a project from rows of SQL (code page 936) in the test's folder and opens it; `recorded`
    // names it in the registry as the current project file too, as opening it in the program does.
    void OpenProjectOf(const std::string& rowsCp936, bool recorded = false);
    // Builds a project from rows of SQL (code page 936) in the test's folder and opens it as the
    // other half's project of a bridge of two (g_HalfBridgeDatabase), owned as the program owns it.
    CDaoDatabase* OpenOtherHalfOf(const std::string& rowsCp936);
    // Builds the demo project (examples/demo-project.sql) in the test's folder and opens it; the
    // open project, or null (and a failure recorded) when it cannot be built.
    CDaoDatabase* OpenDemoProject();

    // Registry values under the program's key (code page 936).
    static std::string Registry(const char* subkey, const char* value);
    static void SetRegistry(const char* subkey, const char* value, const char* text);
};

// The rows of a small project: the general row and the bridge layout drawing's layout row.
extern const char* const kSmallProjectRows;

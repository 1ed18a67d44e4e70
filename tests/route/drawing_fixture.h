// What the route's drawing and command tests start from: a fresh drawing that is the working
// database and the open document, with the layers and text styles the route draws with, a project
// built from a few rows of SQL as the open project, the plan frame at the survey origin (survey X
// along the plan's +x, survey Y along -y), no answers waiting, and the transcript and message boxes
// captured.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "tests/draw/draw_fixture.h"
#include "tests/route/project_fixture.h"

// The drawing, transcript, message boxes and model space come from the drawing services' fixture.
class RouteDrawingTest : public drawtest::Drawing {
public:
    static constexpr double kNoteHeight = 3.0;
    static constexpr double kTableHeight = 3.5;

protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the project from rows of SQL (code page 936) and makes it the open project.
    void OpenProject(const std::string& rowsCp936);
    CDaoDatabase* project() { return project_->db(); }
    // Answers as a script holds them, one a line (code page 936 here).
    void Answers(const std::string& cp936);
    bool Printed(const std::string& cp936) const { return Transcript().find(cp936) != std::string::npos; }
    AcDbDatabase& drawing() { return db(); }
    // The strings of the single-line texts in model space, in drawing order.
    std::vector<std::string> Texts() const;
    // A file in the test's own temporary folder.
    std::string TempPath(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::unique_ptr<ProjectFixture> project_;
    std::string dir_;
};

// A file's bytes.
std::string FileBytes(const std::string& path);

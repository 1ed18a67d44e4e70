// Project files made for a test from rows of SQL (INSERT statements, code page 936 as the test
// writes them) on the project schema (resources/project/schema.sql) or on a schema of the test's
// own; the file holds UTF-8, as a project made by the program does.
#pragma once
#include <memory>
#include <string>
#include "platform/dao/dao.h"
#include "tests/common/test_folder.h"

// Writes the project file; false (and a failed expectation with the reason) when the SQL is refused.
// An empty schema stands for the project schema.
bool MakeProjectFile(const std::string& path, const std::string& rowsCp936, const std::string& schemaCp936 = "");

// A project of its own folder, open while it lives (not the program's open project).
class TestProject {
public:
    explicit TestProject(const std::string& rowsCp936, const std::string& schemaCp936 = "");
    CDaoDatabase* db() { return db_.get(); }
    const std::string& path() const { return path_; }

private:
    TestFolder folder_;
    std::string path_;
    std::unique_ptr<CDaoDatabase> db_;
};

// What the frame tests start from: a settings home of their own (registry, profile), a fresh
// drawing as the working database and the document, no answers in the input stream, the
// transcript and message boxes captured, and the frame installed (tool-bar manager included).
// A test that needs a project builds one from a few rows of SQL.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/dao/dao.h"
#include "platform/db/database.h"

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Script lines in code page 936, as the test writes them.
    void Answers(const std::string& cp936);
    // The command lines handed to the host's main window since the last call, as typed (each
    // answer the command line would read, code page 936).
    std::vector<std::string> SentLines();
    // Opens a project built from the schema and the rows (code page 936 SQL) as g_ProjectDatabase.
    void OpenProject(const std::string& rowsCp936);
    // Builds a second project file and returns its path (code page 936).
    std::string MakeProjectFile(const std::string& name, const std::string& rowsCp936);
    std::vector<std::string> MessageBoxes() const;
    std::string Transcript() const;
    std::string Registry(const char* subkey, const char* value) const;
    void SetRegistry(const char* subkey, const char* value, const char* text);

    std::string home_;
    std::unique_ptr<AcDbDatabase> db_;
    std::string transcript_;
};

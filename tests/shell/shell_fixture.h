// What the shell's tests start from: a settings home of their own (registry, profiles), a fresh
// drawing that is the working database and the open document, no answers waiting, a captured
// transcript and message-box log, no project open, and the drawing records reset. Projects are built
// from the project schema and a few rows of SQL in a temporary folder.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/dao/dao.h"
#include "platform/db/database.h"
#include "tests/common/opened_object.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers as a script holds them (the text is code page 936 here, UTF-8 in the stream).
    void Answers(const std::string& cp936);
    // The transcript since the set-up, in code page 936.
    std::string Transcript() const;
    bool Printed(const char* cp936) const { return Transcript().find(cp936) != std::string::npos; }
    // The message boxes shown since the set-up (texts in code page 936).
    std::vector<std::string> MessageBoxes() const;
    // What the program typed ahead into the input stream and nothing read (code page 936 lines).
    std::vector<std::string> TypedAhead();
    // Builds a project file from rows of SQL (code page 936) and returns its path (code page 936).
    std::string MakeProject(const std::string& rowsCp936, const std::string& file = "project.kvt");
    // Opens a project file into g_ProjectDatabase.
    void OpenProject(const std::string& path);
    // A path in the test's own folder (code page 936 / UTF-8 are the same for ASCII names).
    std::string TempPath(const std::string& file) const { return dir_ + "/" + file; }
    // Live model-space entity ids in order.
    std::vector<AcDbObjectId> ModelSpace() const;
    AcDbDatabase& db() { return *db_; }

    static std::string Registry(const char* subkey, const char* value);
    static void SetRegistry(const char* subkey, const char* value, const char* text);

private:
    std::unique_ptr<AcDbDatabase> db_;
    std::string dir_;
    std::string transcriptUtf8_;
};

// The rows of a small project: the general row and the bridge layout drawing's layout row.
extern const char* const kSmallProjectRows;


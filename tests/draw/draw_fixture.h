// The smallest set-up the drawing services run on: a fresh drawing that is both the working
// database and the open document, with the transcript and message boxes captured.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "tests/common/opened_object.h"

namespace drawtest {

class Drawing : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    AcDbDatabase& db() { return *db_; }
    // What the command line and the alerts showed since the set-up (code page 936).
    std::string Transcript() const;
    bool Printed(const char* cp936) const { return Transcript().find(cp936) != std::string::npos; }
    // The texts of the message boxes shown since the set-up (code page 936).
    std::vector<std::string> MessageBoxes() const;
    // Live model-space entity ids in order.
    std::vector<AcDbObjectId> ModelSpace() const;
    // Saves the drawing, reads it back into a new database and makes that the working database and
    // the document. Returns the saved path.
    std::string SaveAndReopen(const std::string& path);
    // Closes the document (lock requests then fail).
    void CloseDocument();

private:
    std::unique_ptr<AcDbDatabase> db_;
    std::string transcriptUtf8_;
};

using ::Opened;

// The DXF output directory kept for the independent checks.
std::string OutPath(const std::string& file);

}  // namespace drawtest

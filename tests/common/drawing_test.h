// The second layer: a fresh drawing that is both the working database and the open document, on
// top of the test's own home, answers, transcript and message boxes.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "tests/common/home_test.h"

class DrawingTest : public HomeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    AcDbDatabase& db() { return *db_; }
    // Live model-space entity ids in order.
    std::vector<AcDbObjectId> ModelSpace() const;
    // Saves the drawing, reads it back into a new database and makes that the working database and
    // the document. Returns the saved path.
    std::string SaveAndReopen(const std::string& path);
    // Closes the document (lock requests then fail).
    void CloseDocument();

private:
    std::unique_ptr<AcDbDatabase> db_;
};

// A path in the folder of drawings the tests leave for the independent DXF checks.
std::string OutPath(const std::string& file);

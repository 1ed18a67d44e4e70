// A small working drawing for the editor's tests: a few entities of each kind the selections,
// picks, snaps and entity lists meet, at known places, and the answers the tests script.
//
//   line      (0,0)-(10,0)                layer 0
//   circle    centre (20,0) radius 2      layer 0
//   polyline  (0,10)-(10,10)-(10,20)      layer 0, two pieces
//   text "AB" at (30,0) height 2          layer T1, style Standard
//   text "CD" at (30,10) height 2         layer T2, style S2
//   dimension rotated 0 from (0,-5) to (10,-5), line at y -8
//   line      (40,-5)-(40,5) and (35,0)-(45,0): they cross at (40,0)
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "platform/db/database.h"
#include "platform/db/entity.h"

class EditorDrawingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The answers, UTF-8, one a line.
    void answers(const std::string& utf8);
    // The object with that id opened for read as an entity (closed by the caller).
    AcDbEntity* open(AcDbObjectId id);
    static std::string hex(AcDbObjectId id) { return id.handle().ascii(); }
    // A block of that name holding the entity (made with new; the block takes it).
    AcDbObjectId addBlock(const char* name, AcDbEntity* content);

public:
    // Public so that tables of cases can name them as members.
    std::unique_ptr<AcDbDatabase> db;
    AcDbObjectId line, circle, poly, textAB, textCD, dim, crossA, crossB;
    std::string transcript;
};

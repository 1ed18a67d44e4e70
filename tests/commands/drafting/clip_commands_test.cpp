// CLIP and AREACOPY on a small drawing round the square boundary (0, 0)-(100, 100): what each
// answer keeps, cuts and erases, the boundary surviving as a new entity, and the area copies as
// numbered blocks that leave the drawing as it was.
#include <algorithm>
#include <string>
#include <vector>
#include "commands/drafting/clip_commands.h"
#include "drafting/drafting_state.h"
#include "platform/db/block_reference.h"
#include "platform/db/dimension.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/spline.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/ed/command_line.h"
#include "tests/commands/drafting/curve_commands_fixture.h"

namespace {

// Runs the clipping and area copying commands and judges them by what is left in model space and
// the block table. SetUp rebuilds the drawing before each test and keeps the entity ids; a test
// then queues all its answers as one string, one line per prompt, before it calls the command. A
// cut line is replaced and not altered, so the ids only tell whether an original survived, while
// the pieces are found by their end points through Lines and HasLine. BlockEntities reads the
// copies, whose parts lie in block definitions outside model space.
struct Seg {
    AcGePoint3d from, to;
};

class ClipCommands : public CurveCommandTest {
protected:
    void SetUp() override {
        CurveCommandTest::SetUp();
        auto* square = new AcDbPolyline;
        const AcGePoint2d corners[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        for (unsigned i = 0; i < 4; ++i) square->addVertexAt(i, corners[i], 0, 0, 0);
        square->setClosed(true);
        boundary = Add(square);
        inside = Add(new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(30, 20, 0)));
        // Runs from x = -50 to x = 150, so it meets the square at x = 0 and x = 100. Keeping the
        // inside must leave 0 to 100; keeping the outside must leave -50 to 0 and 100 to 150.
        across = Add(new AcDbLine(AcGePoint3d(-50, 50, 0), AcGePoint3d(150, 50, 0)));
        apart = Add(new AcDbLine(AcGePoint3d(200, 0, 0), AcGePoint3d(300, 0, 0)));
        // Eight letters of height 10 starting only 10 units short of the right edge, so the text
        // crosses x = 100.
        text = Add(new AcDbText(AcGePoint3d(90, 80, 0), "ABCDEFGH", AcDbObjectId(), 10));
    }
    std::vector<Seg> Lines() {
        std::vector<Seg> out;
        for (AcDbObjectId id : ModelSpace()) {
            // Opening an id as a line gives nothing for entities of another kind, which filters
            // the list.
            OpenedObject<AcDbLine> l(id, AcDb::kForRead);
            if (l) out.push_back({l->startPoint(), l->endPoint()});
        }
        return out;
    }
    // The direction counts: a line running from b to a does not match.
    bool HasLine(AcGePoint3d a, AcGePoint3d b) {
        for (const Seg& s : Lines())
            if (s.from.isEqualTo(a) && s.to.isEqualTo(b)) return true;
        return false;
    }
    int Count(bool (*kind)(const AcDbEntity*)) {
        int n = 0;
        for (AcDbObjectId id : ModelSpace()) {
            OpenedObject<AcDbEntity> e(id, AcDb::kForRead);
            if (e && kind(e.get())) ++n;
        }
        return n;
    }
    std::vector<AcDbObjectId> BlockEntities(const char* name) {
        AcDbBlockTable* table = nullptr;
        db().getBlockTable(table, AcDb::kForRead);
        AcDbBlockTableRecord* block = nullptr;
        std::vector<AcDbObjectId> ids;
        // A block without entities gives an empty list and a missing block gives one null id, so
        // callers can tell the two apart.
        if (table->getAt(name, block, AcDb::kForRead) == Acad::eOk) {
            ids = block->entityIds();
            block->close();
        } else {
            ids.push_back(AcDbObjectId());  // marks a missing block
        }
        table->close();
        return ids;
    }
    AcDbObjectId boundary, inside, across, apart, text;
};

bool IsText(const AcDbEntity* e) { return AcDbText::cast(e) != nullptr; }
bool IsPolyline(const AcDbEntity* e) { return AcDbPolyline::cast(e) != nullptr; }

TEST_F(ClipCommands, CLIPWithTheDefaultsKeepsTheInside) {
    // The two empty lines accept the defaults of both questions; 50,0 lies on the bottom edge and
    // picks the square.
    Answers("\n\n50,0\n");
    CLIP();
    EXPECT_FALSE(Alive(apart)) << "outside gone";
    EXPECT_TRUE(Alive(inside)) << "inside untouched";
    EXPECT_FALSE(Alive(across));
    EXPECT_TRUE(HasLine({0, 50, 0}, {100, 50, 0})) << "a crossing line ends at the edges, in its direction";
    EXPECT_EQ(1, Count(IsText)) << "a crossing text is kept whole";
    EXPECT_FALSE(Alive(boundary));
    ASSERT_EQ(1, Count(IsPolyline)) << "the boundary survives as a new entity";
    std::unique_ptr<AcDbPolyline> square = Newest<AcDbPolyline>();
    EXPECT_EQ(4u, square->numVerts());
    EXPECT_TRUE(square->isClosed());
    // The lambda finds the first polyline in drawing order. Since there is just one, equality with
    // the last id proves that the new boundary was appended after the cut pieces.
    EXPECT_EQ(ModelSpace().back(), [&] {
        for (AcDbObjectId id : ModelSpace()) {
            OpenedObject<AcDbPolyline> p(id, AcDb::kForRead);
            if (p) return id;
        }
        return AcDbObjectId();
    }()) << "drawn last";
    ASSERT_FALSE(ed::zoomLog().empty());
    EXPECT_EQ("W 0,0 100,100", ed::zoomLog().back());
    EXPECT_TRUE(Printed("裁剪完毕"));
    // The loops are global state, so whatever the command left there would still be present for
    // the next run.
    EXPECT_TRUE(g_ConvexLoops.empty());
}

TEST_F(ClipCommands, CLIPWithoutKeepingErasesCrossingTexts) {
    Answers("O\nN\n50,0\n");
    CLIP();
    EXPECT_EQ(0, Count(IsText));
    EXPECT_TRUE(HasLine({0, 50, 0}, {100, 50, 0}));
}

TEST_F(ClipCommands, CLIPInsideKeepsTheOutside) {
    Answers("I\n\n50,0\n");
    CLIP();
    EXPECT_FALSE(Alive(inside));
    EXPECT_TRUE(Alive(apart)) << "outside untouched";
    EXPECT_TRUE(HasLine({-50, 50, 0}, {0, 50, 0}));
    EXPECT_TRUE(HasLine({100, 50, 0}, {150, 50, 0}));
    EXPECT_EQ(1, Count(IsPolyline));
}

TEST_F(ClipCommands, CrossingDimensionsAndSplinesAreErasedEitherWay) {
    // The second pass works on the drawing the first one left. The boundary redrawn there still
    // has its bottom edge at 50,0, so the same pick works again; the spline and the dimension are
    // added anew.
    for (const char* mode : {"O", "I"}) {
        SCOPED_TRACE(mode);
        AcDbObjectId spline = Add(new AcDbSpline(
            AcGePoint3dArray{AcGePoint3d(50, 30, 0), AcGePoint3d(120, 40, 0), AcGePoint3d(160, 20, 0)}, 26, 0.0));
        AcDbObjectId dimension =
            Add(new AcDbRotatedDimension(0, AcGePoint3d(80, 60, 0), AcGePoint3d(130, 60, 0), AcGePoint3d(100, 70, 0)));
        Answers(std::string(mode) + "\n\n50,0\n");
        CLIP();
        EXPECT_FALSE(Alive(spline));
        EXPECT_FALSE(Alive(dimension));
    }
}

TEST_F(ClipCommands, ACrossingBlockReferenceIsReplacedByItsCutParts) {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(Acad::eOk, db().getBlockTable(table, AcDb::kForWrite));
    auto* block = new AcDbBlockTableRecord;
    block->setName("BAR");
    AcDbObjectId blockId;
    ASSERT_EQ(Acad::eOk, table->add(blockId, block));
    table->close();
    auto* part = new AcDbLine(AcGePoint3d(-50, 0, 0), AcGePoint3d(50, 0, 0));
    // The record stays open after the table is closed, so it can still take the part; the part and
    // then the record are closed before a reference uses the block.
    block->appendAcDbEntity(part);
    part->close();
    block->close();
    // The part spans x = -50 to 50 about the block's origin. Placed at (90, 30) it spans 40 to
    // 140, and the edge at x = 100 cuts it to 40 to 100.
    AcDbObjectId reference = Add(new AcDbBlockReference(AcGePoint3d(90, 30, 0), blockId));
    Answers("\n\n50,0\n");
    CLIP();
    EXPECT_FALSE(Alive(reference));
    EXPECT_TRUE(HasLine({40, 30, 0}, {100, 30, 0})) << "the part inside, placed as the reference placed it";
}

TEST_F(ClipCommands, APickThatIsNoPolylineIsRefusedAndEnterEnds) {
    const std::vector<AcDbObjectId> before = ModelSpace();
    // 250,0 is the middle of the line lying apart, which is no polyline. The last empty line
    // answers the repeated pick and ends the command.
    Answers("\n\n250,0\n\n");
    CLIP();
    EXPECT_TRUE(Printed("所选的对象不是多段线"));
    EXPECT_EQ(before, ModelSpace());
    Answers("@cancel\n");
    CLIP();
    EXPECT_EQ(before, ModelSpace());
}

TEST_F(ClipCommands, AREACOPYMakesNumberedBlocksAndLeavesTheDrawing) {
    const std::vector<AcDbObjectId> before = ModelSpace();
    Answers("50,0\n300,300\n");
    AREACOPY();
    // The empty line stands in for the insertion point: the block Custom2 is still made, but no
    // reference to it is drawn.
    Answers("50,0\n\n");
    AREACOPY();
    std::vector<AcDbObjectId> after = ModelSpace();
    ASSERT_EQ(before.size() + 1, after.size()) << "one reference: the second copy has no insertion point";
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "the drawing is unchanged";
    OpenedObject<AcDbBlockReference> ref(after.back(), AcDb::kForRead);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->position().isEqualTo(AcGePoint3d(300, 300, 0)));
    for (const char* name : {"Custom1", "Custom2"}) {
        SCOPED_TRACE(name);
        std::vector<AcDbObjectId> parts = BlockEntities(name);
        ASSERT_FALSE(parts.empty());
        EXPECT_FALSE(parts[0].isNull()) << "the block exists";
        bool cutLine = false, farLine = false;
        for (AcDbObjectId id : parts) {
            // The block also holds other kinds of entities, which are skipped; the two flags
            // gather the result over all its lines.
            OpenedObject<AcDbLine> l(id, AcDb::kForRead);
            if (!l) continue;
            cutLine |= l->startPoint().isEqualTo(AcGePoint3d(0, 50, 0)) && l->endPoint().isEqualTo(AcGePoint3d(100, 50, 0));
            farLine |= l->startPoint().x >= 200;
        }
        EXPECT_TRUE(cutLine);
        EXPECT_FALSE(farLine);
    }
    // One null id is the mark of a missing block, so two runs made exactly two numbered blocks.
    std::vector<AcDbObjectId> third = BlockEntities("Custom3");
    EXPECT_TRUE(third.size() == 1 && third[0].isNull());
}

}  // namespace

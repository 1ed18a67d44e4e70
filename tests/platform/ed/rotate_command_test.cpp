// The host's ROTATE command: every kind of entity the drawings turn, turned by a right angle and by
// a 2 % grade about a point off the origin, keeping handle, group and extended data; and the ways
// it is answered (a set, an entity, picks; the angle as a number, a text, a point; Enter and cancel
// at each prompt; locked layers; command echo off).
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/block_reference.h"
#include "platform/db/dictionary.h"
#include "platform/db/dimension.h"
#include "platform/db/group.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/spline.h"
#include "platform/db/text.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/selection.h"
#include "platform/ed/sysvar.h"
#include "platform/input/stream.h"

namespace {

constexpr double kTol = 1e-9;
const AcGePoint3d kBase(7, -3, 0);

// What a turn must carry along: points turn about the base, angles grow by the turn, the rest stays.
struct Pose {
    std::vector<AcGePoint3d> points;
    std::vector<double> angles;
    std::vector<double> kept;
};

class Rotate : public EditorDrawingTest {
protected:
    void SetUp() override {
        EditorDrawingTest::SetUp();
        block = addBlock("ARR", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(-1, 0, 0)));
        ASSERT_EQ(db->registerApp("APP"), Acad::eOk);
    }

public:  // for the tables of cases
    AcDbObjectId add(AcDbEntity* e) {
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(ms->appendAcDbEntity(id, e), Acad::eOk);
        e->close();
        ms->close();
        return id;
    }
    void setEcho(int on) {
        resbuf v{};
        v.restype = RTSHORT;
        v.resval.rint = static_cast<short>(on);
        acedSetVar("CMDECHO", &v);
    }
    void lockLayerZero(bool lock) {
        AcDbLayerTableRecord* l = nullptr;
        ASSERT_EQ(acdbOpenObject(l, db->layerZero(), AcDb::kForWrite), Acad::eOk);
        l->setIsLocked(lock);
        l->close();
    }
    AcDbObjectId block;
};

AcGePoint3d turned(const AcGePoint3d& p, double a) {
    AcGeVector3d d = p - kBase;
    return AcGePoint3d(kBase.x + d.x * std::cos(a) - d.y * std::sin(a), kBase.y + d.x * std::sin(a) + d.y * std::cos(a), p.z);
}

double angleGap(double a, double b) {
    double d = std::remainder(a - b, 2 * M_PI);
    return std::fabs(d);
}

struct KindCase {
    const char* name;
    std::function<AcDbEntity*(Rotate&)> make;
    std::function<Pose(const AcDbEntity*)> pose;
};

TEST_F(Rotate, EveryKindTurnsAboutTheBasePoint) {
    const KindCase kinds[] = {
        {"line", [](Rotate&) { return new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(30, 15, 0)); },
         [](const AcDbEntity* e) {
             auto* l = AcDbLine::cast(e);
             return Pose{{l->startPoint(), l->endPoint()}, {}, {}};
         }},
        {"bulged polyline",
         [](Rotate&) {
             auto* p = new AcDbPolyline;
             p->addVertexAt(0, AcGePoint2d(10, 10), 0.5);
             p->addVertexAt(1, AcGePoint2d(30, 10), -0.25);
             p->addVertexAt(2, AcGePoint2d(30, 25));
             return p;
         },
         [](const AcDbEntity* e) {
             auto* p = AcDbPolyline::cast(e);
             Pose s;
             for (unsigned i = 0; i < p->numVerts(); ++i) {
                 AcGePoint3d q;
                 p->getPointAt(i, q);
                 s.points.push_back(q);
                 s.kept.push_back(p->getBulgeAt(i));
             }
             return s;
         }},
        {"2D polyline with a bulge",
         [](Rotate&) {
             AcGeDoubleArray bulges{0.5, 0, 0};
             return new AcDb2dPolyline(AcDb::k2dSimplePoly,
                 AcGePoint3dArray{AcGePoint3d(10, 10, 0), AcGePoint3d(30, 10, 0), AcGePoint3d(30, 25, 0)}, 0, false, 0, 0,
                 &bulges);
         },
         [](const AcDbEntity* e) {
             auto* p = AcDb2dPolyline::cast(e);
             Pose s;
             for (const AcGePoint3d& q : p->vertexPositions()) s.points.push_back(q);
             std::unique_ptr<AcDbObjectIterator> it(p->vertexIterator());
             for (it->start(); !it->done(); it->step()) {
                 AcDb2dVertex* v = nullptr;
                 if (acdbOpenObject(v, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
                 s.kept.push_back(v->bulge());
                 v->close();
             }
             return s;
         }},
        {"text",
         [](Rotate&) { return new AcDbText(AcGePoint3d(12, 8, 0), "R", AcDbObjectId(), 2.5, 0.3); },
         [](const AcDbEntity* e) {
             auto* t = AcDbText::cast(e);
             return Pose{{t->position()}, {t->rotation()}, {t->height()}};
         }},
        {"block reference",
         [](Rotate& f) {
             auto* r = new AcDbBlockReference(AcGePoint3d(15, 5, 0), f.block);
             r->setScaleFactors(AcGeScale3d(2));
             r->setRotation(0.2);
             return r;
         },
         [](const AcDbEntity* e) {
             auto* r = AcDbBlockReference::cast(e);
             return Pose{{r->position()}, {r->rotation()}, {r->scaleFactors().sx, r->scaleFactors().sy}};
         }},
        {"rotated dimension",
         [](Rotate&) {
             return new AcDbRotatedDimension(0, AcGePoint3d(10, 10, 0), AcGePoint3d(40, 10, 0), AcGePoint3d(20, 4, 0));
         },
         [](const AcDbEntity* e) {
             auto* d = AcDbRotatedDimension::cast(e);
             return Pose{{d->xLine1Point(), d->xLine2Point(), d->dimLinePoint()}, {d->rotation()}, {d->measurementValue()}};
         }},
        {"hatch",
         [](Rotate&) {
             auto* h = new AcDbHatch;
             h->setPattern(AcDbHatch::kPreDefined, "ANSI31");
             h->setPatternScale(2);
             AcGePoint2dArray pts{AcGePoint2d(10, 10), AcGePoint2d(30, 10), AcGePoint2d(30, 20), AcGePoint2d(10, 20)};
             AcGeDoubleArray bulges{0, 0, 0, 0};
             h->appendLoop(AcDbHatch::kExternal, pts, bulges);
             h->evaluateHatch();
             return h;
         },
         [](const AcDbEntity* e) {
             auto* h = AcDbHatch::cast(e);
             int type = 0;
             AcGePoint2dArray pts;
             AcGeDoubleArray bulges;
             h->getLoopAt(0, type, pts, bulges);
             Pose s{{}, {h->patternAngle()}, {h->patternScale()}};
             for (const AcGePoint2d& p : pts) s.points.emplace_back(p.x, p.y, 0);
             return s;
         }},
        {"spline",
         [](Rotate&) {
             return new AcDbSpline(AcGePoint3dArray{AcGePoint3d(10, 10, 0), AcGePoint3d(20, 16, 0), AcGePoint3d(30, 12, 0),
                                                    AcGePoint3d(45, 20, 0)},
                                   26, 0.0);
         },
         [](const AcDbEntity* e) {
             auto* sp = AcDbSpline::cast(e);
             Pose s;
             for (int i = 0; i < sp->numFitPoints(); ++i) {
                 AcGePoint3d p;
                 sp->getFitPointAt(i, p);
                 s.points.push_back(p);
             }
             AcGePoint3d mid;
             sp->getPointAtParam(0.5 * (sp->knotAt(0) + sp->knotAt(sp->numKnots() - 1)), mid);
             s.points.push_back(mid);
             return s;
         }},
        {"leader",
         [](Rotate&) {
             auto* l = new AcDbLeader;
             l->enableArrowHead();
             l->appendVertex(AcGePoint3d(10, 10, 0));
             l->appendVertex(AcGePoint3d(25, 18, 0));
             return l;
         },
         [](const AcDbEntity* e) {
             auto* l = AcDbLeader::cast(e);
             Pose s;
             for (int i = 0; i < l->numVertices(); ++i) s.points.push_back(l->vertexAt(i));
             return s;
         }},
    };
    // A right angle, and the 2 % grade of an approach slab (about 1.146 degrees).
    const double degrees[] = {90, std::atan(0.02) * 57.29577951307855};
    setEcho(0);  // as the drawings call it
    int groupNo = 0;
    for (const KindCase& k : kinds) {
        for (double deg : degrees) {
            SCOPED_TRACE(std::string(k.name) + " by " + std::to_string(deg));
            AcDbEntity* made = k.make(*this);
            resbuf* xd = acutBuildList(1001, "APP", 1000, "keep", RTNONE);
            made->setXData(xd);
            acutRelRb(xd);
            AcDbObjectId id = add(made);
            std::string handle = hex(id);
            AcDbDictionary* groups = nullptr;
            ASSERT_EQ(db->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
            auto* g = new AcDbGroup;
            AcDbObjectId gid;
            ASSERT_EQ(groups->setAt(("G" + std::to_string(++groupNo)).c_str(), g, gid), Acad::eOk);
            groups->close();
            g->append(id);
            g->close();
            AcDbEntity* e = open(id);
            Pose before = k.pose(e);
            e->close();

            ads_name ent, ss;
            acdbGetAdsName(ent, id);
            ASSERT_EQ(acedSSAdd(ent, nullptr, ss), RTNORM);
            ads_point base = {kBase.x, kBase.y, 0};
            EXPECT_EQ(acedCommand(RTSTR, "ROTATE", RTPICKS, ss, RTSTR, "", RTPOINT, base, RTREAL, deg, RTNONE), RTNORM);
            acedSSFree(ss);

            double a = deg * M_PI / 180;
            e = open(id);
            Pose after = k.pose(e);
            ASSERT_EQ(after.points.size(), before.points.size());
            for (std::size_t i = 0; i < before.points.size(); ++i) {
                AcGePoint3d want = turned(before.points[i], a);
                EXPECT_NEAR(after.points[i].x, want.x, kTol) << "point " << i;
                EXPECT_NEAR(after.points[i].y, want.y, kTol) << "point " << i;
            }
            ASSERT_EQ(after.angles.size(), before.angles.size());
            for (std::size_t i = 0; i < before.angles.size(); ++i)
                EXPECT_LT(angleGap(after.angles[i], before.angles[i] + a), kTol) << "angle " << i;
            ASSERT_EQ(after.kept.size(), before.kept.size());
            for (std::size_t i = 0; i < before.kept.size(); ++i) EXPECT_NEAR(after.kept[i], before.kept[i], kTol) << "kept " << i;
            resbuf* still = e->xData("APP");
            EXPECT_NE(still, nullptr);
            acutRelRb(still);
            EXPECT_TRUE(e->hasPersistentReactor(gid));
            e->close();
            EXPECT_EQ(hex(id), handle);
            AcDbGroup* group = nullptr;
            ASSERT_EQ(acdbOpenObject(group, gid, AcDb::kForRead), Acad::eOk);
            EXPECT_TRUE(group->has(id));
            group->close();
        }
    }
    setEcho(1);
    EXPECT_EQ(ed::openSelectionSets(), 0);
}

struct AnswerCase {
    const char* name;
    const char* script;  // what the input stream answers once the arguments run out
    std::function<int(Rotate&)> run;
    int status;
    bool turned;       // the line (0,0)-(10,0) turned by 90 degrees about (7,-3)
    const char* says;  // a part of the transcript; null: the transcript stays empty
};

int byArgs(Rotate& f, int kind, const void* angle) {
    ads_name ent, ss;
    acdbGetAdsName(ent, f.line);
    acedSSAdd(ent, nullptr, ss);
    ads_point base = {kBase.x, kBase.y, 0};
    int st = RTERROR;
    if (kind == RTREAL) {
        st = acedCommand(RTSTR, "ROTATE", RTPICKS, ss, RTSTR, "", RTPOINT, base, RTREAL, *static_cast<const double*>(angle), RTNONE);
    } else if (kind == RTSTR) {
        st = acedCommand(RTSTR, "ROTATE", RTENAME, ent, RTSTR, "", RTPOINT, base, RTSTR, static_cast<const char*>(angle), RTNONE);
    } else {
        st = acedCommand(RTSTR, "ROTATE", RTPICKS, ss, RTSTR, "", RTPOINT, base, RTPOINT, static_cast<const double*>(angle), RTNONE);
    }
    acedSSFree(ss);
    return st;
}

TEST_F(Rotate, Answers) {
    static const double ninety = 90;
    static const ads_point above = {7, 7, 0};  // straight above the base point: 90 degrees
    auto typed = [](Rotate&) { return acedCommand(RTSTR, "ROTATE", RTNONE); };
    const AnswerCase cases[] = {
        {"a selection set, the angle as a number", "", [](Rotate& f) { return byArgs(f, RTREAL, &ninety); }, RTNORM, true,
         "Specify rotation angle or [Reference]:"},
        {"an entity, the angle as a text", "", [](Rotate& f) { return byArgs(f, RTSTR, "90"); }, RTNORM, true,
         "Specify base point:"},
        {"a set, the angle as a point", "", [](Rotate& f) { return byArgs(f, RTPOINT, above); }, RTNORM, true, ""},
        {"script pick, the angle as a point", "@pick 5,0\n\n7,-3\n7,7\n", typed, RTNORM, true, "1 found"},
        {"script window, the angle as a number", "@window -1,-1 11,1\n\n7,-3\n90\n", typed, RTNORM, true, "Select objects:"},
        {"script crossing, the angle as a negative number", "@crossing 4,-1 6,1\n\n7,-3\n-270\n", typed, RTNORM, true, ""},
        {"Enter at once selects nothing and changes nothing", "\n", typed, RTNORM, false, ""},
        {"cancel at the selection", "@pick 5,0\n@cancel\n", typed, RTCAN, false, ""},
        {"Enter at the base point", "@pick 5,0\n\n\n", typed, RTCAN, false, ""},
        {"cancel at the base point", "@pick 5,0\n\n@cancel\n", typed, RTCAN, false, ""},
        {"Enter at the angle", "@pick 5,0\n\n7,-3\n\n", typed, RTCAN, false, ""},
        {"cancel at the angle", "@pick 5,0\n\n7,-3\n@cancel\n", typed, RTCAN, false, ""},
        {"Reference is refused and the angle asked again", "@pick 5,0\n\n7,-3\nR\n90\n", typed, RTNORM, true,
         "reference angle is not offered"},
        {"on a locked layer it stays, the others turn", "@pick 5,0\n@pick 31,1\n\n7,-3\n90\n",
         [](Rotate& f) {
             f.lockLayerZero(true);
             return acedCommand(RTSTR, "ROTATE", RTNONE);
         },
         RTNORM, false, "1 was on a locked layer."},
        {"all on locked layers: nothing to turn, the command ends", "@pick 5,0\n\n",
         [](Rotate& f) {
             f.lockLayerZero(true);
             return acedCommand(RTSTR, "ROTATE", RTNONE);
         },
         RTNORM, false, "1 was on a locked layer."},
        {"command echo off keeps the transcript quiet", "",
         [](Rotate& f) {
             f.setEcho(0);
             return byArgs(f, RTREAL, &ninety);
         },
         RTNORM, true, nullptr},
    };
    setEcho(1);
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        answers(c.script);
        transcript.clear();
        int mismatches = input::Stream::instance().mismatches();
        EXPECT_EQ(c.run(*this), c.status);
        AcDbEntity* e = open(line);
        auto* l = AcDbLine::cast(e);
        AcGePoint3d s = l->startPoint(), t = l->endPoint();
        e->close();
        AcGePoint3d wantS = c.turned ? AcGePoint3d(4, -10, 0) : AcGePoint3d(0, 0, 0);
        AcGePoint3d wantT = c.turned ? AcGePoint3d(4, 0, 0) : AcGePoint3d(10, 0, 0);
        EXPECT_NEAR(s.x, wantS.x, kTol);
        EXPECT_NEAR(s.y, wantS.y, kTol);
        EXPECT_NEAR(t.x, wantT.x, kTol);
        EXPECT_NEAR(t.y, wantT.y, kTol);
        if (c.says) EXPECT_NE(transcript.find(c.says), std::string::npos) << transcript;
        else EXPECT_EQ(transcript, "");
        EXPECT_TRUE(input::Stream::instance().atEnd()) << "answers left unread";
        EXPECT_EQ(input::Stream::instance().mismatches(), mismatches) << "an answer did not fit";
        // Back as it was for the next case.
        setEcho(1);
        lockLayerZero(false);
        AcDbLine* w = nullptr;
        ASSERT_EQ(acdbOpenObject(w, line, AcDb::kForWrite), Acad::eOk);
        w->setStartPoint(AcGePoint3d(0, 0, 0));
        w->setEndPoint(AcGePoint3d(10, 0, 0));
        w->close();
        input::Stream::instance().close();
    }
    EXPECT_EQ(ed::openSelectionSets(), 0);
}

}  // namespace

// AcDbHatch: an area filled solid or with a predefined pattern, bounded by polyline loops
// (vertices and bulges). The pattern's lines, turned and scaled by the pattern angle and scale, are
// written into the file so that readers draw the hatch without a pattern file of their own.
//
// A hatch of another program's file may be bounded by edge loops (lines, circular and elliptic
// arcs, splines) and carry seed points, the objects its boundary was made from and a gradient: all
// kept as read and moved with the hatch; getLoopAt gives an edge loop as vertices and bulges, its
// elliptic and spline pieces as short chords. The pattern lines read are written back unchanged
// until the pattern, its angle or its scale is set anew. One whose boundary cannot be read (an
// unknown kind of edge, counts that disagree with what follows them) is not made a hatch:
// checkGeometry refuses it, and the reader keeps it as read (platform/db/foreign_entity.h).
#pragma once
#include <string>
#include <vector>
#include "platform/db/entity.h"
#include "platform/db/hatch_patterns.h"

class AcDbHatch : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbHatch)
    ACDB_CLONEABLE(AcDbHatch)
public:
    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
    enum HatchLoopType { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 0x10 };
    AcDbHatch() = default;

    HatchStyle hatchStyle() const { return static_cast<HatchStyle>(style_); }
    Acad::ErrorStatus setHatchStyle(HatchStyle s) { style_ = static_cast<short>(s); return Acad::eOk; }
    // A predefined pattern must be one this layer knows (eInvalidInput otherwise, nothing changes).
    Acad::ErrorStatus setPattern(HatchPatternType type, const char* name);
    const char* patternName() const { return pattern_.c_str(); }
    HatchPatternType patternType() const { return static_cast<HatchPatternType>(patternType_); }
    double patternAngle() const { return angle_; }
    Acad::ErrorStatus setPatternAngle(double a) { angle_ = a; readLinesHold_ = false; return Acad::eOk; }
    double patternScale() const { return scale_; }
    Acad::ErrorStatus setPatternScale(double s);
    bool isSolidFill() const { return solid_; }
    double elevation() const { return elevation_; }
    Acad::ErrorStatus setElevation(double z) { elevation_ = z; return Acad::eOk; }
    AcGeVector3d normal() const { return normal_; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& n) { normal_ = n; return Acad::eOk; }
    Acad::ErrorStatus setAssociative(bool) { return Acad::eOk; }
    bool associative() const { return associative_; }

    Acad::ErrorStatus appendLoop(int loopType, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges);
    int numLoops() const { return static_cast<int>(loops_.size()); }
    Acad::ErrorStatus getLoopAt(int i, int& loopType, AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const;
    Acad::ErrorStatus removeLoopAt(int i);
    // Computes the pattern's lines for the current angle and scale (eInvalidInput without loops).
    Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);
    // The pattern lines as written: definition lines turned by the angle and scaled.
    std::vector<db::PatternLine> patternLines() const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus checkGeometry() const override { return unreadable_.empty() ? Acad::eOk : Acad::eInvalidInput; }
    std::string whyNotKept() const override { return unreadable_; }
    const db::DxfClass& dxfClass() const override;
    void dxfInDone() override;
    std::string dxfInNotKept() const override;

    // One piece of an edge loop, as the file gives it.
    struct Edge {
        enum Kind { kLine = 1, kArc = 2, kEllipse = 3, kSpline = 4 };
        int kind = kLine;
        AcGePoint2d a, b;  // a line's ends; an arc's or an ellipse's centre (a), the ellipse's major axis (b, from a)
        double size = 0;   // an arc's radius; an ellipse's minor axis over its major
        // An arc's angles, an ellipse's parameters, in degrees as the file stores them: a clockwise
        // piece (ccw false) runs from 360 - start to 360 - end.
        double start = 0, end = 0;
        bool ccw = true;
        int degree = 3;  // splines
        bool rational = false, periodic = false;
        std::vector<double> knots, weights;
        std::vector<AcGePoint2d> controlPoints;
    };
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    struct Loop {
        int type = 0;
        bool edgeLoop = false;
        std::vector<AcGePoint2d> pts;
        std::vector<double> bulges;
        std::vector<Edge> edges;
        std::vector<AcDbObjectId> sources;  // the objects the boundary was made from (group 330)
    };
    // An edge loop as vertices and bulges.
    static void loopVertices(const Loop& l, std::vector<AcGePoint2d>& pts, std::vector<double>& bulges);
    void parseReadTags();
    std::vector<Loop> loops_;
    std::string pattern_ = "SOLID";
    short patternType_ = kPreDefined, style_ = kNormal;
    bool solid_ = true, associative_ = false, patternDouble_ = false;
    double angle_ = 0, scale_ = 1, elevation_ = 0;
    AcGeVector3d normal_{0, 0, 1};
    std::vector<AcGePoint2d> seeds_;
    std::vector<db::PatternLine> readLines_;  // the pattern lines as read (and moved since)
    bool readLinesHold_ = false;              // they are the pattern's lines: nothing set anew since
    // What the file gave that this layer does not hold, as read: before the loops, before the seed
    // points (the pixel size) and after them (a gradient).
    db::TagList headAsRead_, beforeSeedsAsRead_, tailAsRead_;
    std::string unreadable_;                  // why the boundary read cannot be held ("" when it can)
    db::TagList readTags_;                    // while reading: the AcDbHatch groups, parsed when all came
    int readVersion_ = 0;
    int fitPointsLeft_ = 0;                   // spline edges' fit data read and not written (R2000 has none)
};

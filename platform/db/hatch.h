// AcDbHatch: an area filled solid or with a predefined pattern, bounded by polyline loops
// (vertices and bulges). The pattern's lines, turned and scaled by the pattern angle and scale, are
// written into the file so that readers draw the hatch without a pattern file of their own.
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
    Acad::ErrorStatus setPatternAngle(double a) { angle_ = a; return Acad::eOk; }
    double patternScale() const { return scale_; }
    Acad::ErrorStatus setPatternScale(double s);
    bool isSolidFill() const { return solid_; }
    double elevation() const { return elevation_; }
    Acad::ErrorStatus setElevation(double z) { elevation_ = z; return Acad::eOk; }
    AcGeVector3d normal() const { return normal_; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& n) { normal_ = n; return Acad::eOk; }
    Acad::ErrorStatus setAssociative(bool) { return Acad::eOk; }
    bool associative() const { return false; }

    Acad::ErrorStatus appendLoop(int loopType, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges);
    int numLoops() const { return static_cast<int>(loops_.size()); }
    Acad::ErrorStatus getLoopAt(int i, int& loopType, AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const;
    Acad::ErrorStatus removeLoopAt(int i);
    // Computes the pattern's lines for the current angle and scale (eInvalidInput without loops).
    Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);
    // The pattern lines as written: definition lines turned by the angle and scaled.
    std::vector<db::PatternLine> patternLines() const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    const db::DxfClass& dxfClass() const override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    struct Loop {
        int type = 0;
        std::vector<AcGePoint2d> pts;
        std::vector<double> bulges;
    };
    std::vector<Loop> loops_;
    std::string pattern_ = "SOLID";
    short patternType_ = kPreDefined, style_ = kNormal;
    bool solid_ = true;
    double angle_ = 0, scale_ = 1, elevation_ = 0;
    AcGeVector3d normal_{0, 0, 1};
    std::vector<db::PatternLine> readLines_;  // lines of a pattern this layer does not know, as read
    int readState_ = 0;                       // while reading: 0 head, 1 loops, 2 skipped loop, 3 pattern, 4 seeds
};

// AcDbHatch: loops, pattern lines and the HATCH form (written and read as one sequence).
#include "platform/db/hatch.h"
#include <cmath>
#include "platform/db/names.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, "HATCH")

Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const char* name) {
    if (!name) return Acad::eInvalidInput;
    if (type == kPreDefined && !builtinPattern(name)) return Acad::eInvalidInput;
    patternType_ = static_cast<short>(type);
    pattern_ = name;
    solid_ = sameName(name, "SOLID");
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternScale(double s) {
    if (!(s > 0)) return Acad::eInvalidInput;
    scale_ = s;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(int loopType, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges) {
    if (vertices.length() < 2) return Acad::eInvalidInput;
    Loop l{loopType, std::vector<AcGePoint2d>(vertices.begin(), vertices.end()), {}};
    l.bulges.assign(bulges.begin(), bulges.end());
    l.bulges.resize(l.pts.size(), 0.0);
    loops_.push_back(std::move(l));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int i, int& loopType, AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const {
    if (i < 0 || i >= numLoops()) return Acad::eInvalidIndex;
    loopType = loops_[i].type | kPolyline;
    vertices = AcGePoint2dArray(loops_[i].pts);
    bulges = AcGeDoubleArray(loops_[i].bulges);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int i) {
    if (i < 0 || i >= numLoops()) return Acad::eInvalidIndex;
    loops_.erase(loops_.begin() + i);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) {
    if (loops_.empty()) return Acad::eInvalidInput;
    if (!solid_ && patternLines().empty()) return Acad::eInvalidInput;
    return Acad::eOk;
}

std::vector<PatternLine> AcDbHatch::patternLines() const {
    if (solid_) return {};
    auto def = builtinPattern(pattern_);
    if (!def) return readLines_;
    std::vector<PatternLine> out;
    double deg = angle_ * 57.29577951308232;
    double c = std::cos(angle_), s = std::sin(angle_);
    for (const PatternLine& l : def->lines) {
        PatternLine p;
        p.angle = std::fmod(l.angle + deg, 360.0);
        p.baseX = (l.baseX * c - l.baseY * s) * scale_;
        p.baseY = (l.baseX * s + l.baseY * c) * scale_;
        // The offset is given in the line's own direction; the file wants it in the drawing's axes.
        double a = l.angle * 0.017453292519943295 + angle_;
        double ca = std::cos(a), sa = std::sin(a);
        p.offsetX = (l.offsetX * ca - l.offsetY * sa) * scale_;
        p.offsetY = (l.offsetX * sa + l.offsetY * ca) * scale_;
        for (double d : l.dashes) p.dashes.push_back(d * scale_);
        out.push_back(p);
    }
    return out;
}

Acad::ErrorStatus AcDbHatch::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    for (const Loop& l : loops_)
        for (const AcGePoint2d& p : l.pts) ext.addPoint(asPnt3d(p, elevation_));
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& m) {
    bool mirror = m.det() < 0;
    for (Loop& l : loops_) {
        for (AcGePoint2d& p : l.pts) {
            AcGePoint3d q = asPnt3d(p, elevation_);
            q.transformBy(m);
            p = q.convert2d();
        }
        if (mirror)
            for (double& b : l.bulges) b = -b;
    }
    AcGeVector3d x(std::cos(angle_), std::sin(angle_), 0);
    x.transformBy(m);
    angle_ = std::atan2(x.y, x.x);
    if (angle_ < 0) angle_ += 6.283185307179586;
    scale_ *= m.scale();
    return Acad::eOk;
}

const DxfClass& AcDbHatch::dxfClass() const {
    using H = AcDbHatch;
    static const DxfClass c = DxfClass::derive(entityDxf(), "HATCH",
        {DxfSection{"AcDbHatch", {},
            [](const AcDbObject& o, TagSink& s) {
                auto& h = static_cast<const H&>(o);
                s.point(10, AcGePoint3d(0, 0, h.elevation_));
                s.point(210, AcGePoint3d(h.normal_.x, h.normal_.y, h.normal_.z));
                s.text(2, h.pattern_);
                s.int16(70, h.solid_ ? 1 : 0);
                s.int16(71, 0);
                s.int32(91, static_cast<long>(h.loops_.size()));
                for (const Loop& l : h.loops_) {
                    bool anyBulge = false;
                    for (double b : l.bulges) anyBulge |= b != 0;
                    s.int32(92, l.type | kPolyline);
                    s.int16(72, anyBulge ? 1 : 0);
                    bool repeated = l.pts.size() > 2 && l.pts.front().isEqualTo(l.pts.back());
                    s.int16(73, repeated ? 0 : 1);
                    s.int32(93, static_cast<long>(l.pts.size()));
                    for (std::size_t i = 0; i < l.pts.size(); ++i) {
                        s.point(10, AcGePoint3d(l.pts[i].x, l.pts[i].y, 0), true);
                        if (anyBulge) s.real(42, l.bulges[i]);
                    }
                    s.int32(97, 0);
                }
                s.int16(75, h.style_);
                s.int16(76, h.patternType_);
                if (!h.solid_) {
                    std::vector<PatternLine> lines = h.patternLines();
                    s.angleDegrees(52, h.angle_);
                    s.real(41, h.scale_);
                    s.int16(77, 0);
                    s.int16(78, static_cast<int>(lines.size()));
                    for (const PatternLine& l : lines) {
                        s.real(53, l.angle);
                        s.real(43, l.baseX);
                        s.real(44, l.baseY);
                        s.real(45, l.offsetX);
                        s.real(46, l.offsetY);
                        s.int16(79, static_cast<int>(l.dashes.size()));
                        for (double d : l.dashes) s.real(49, d);
                    }
                }
                s.int32(98, 0);
            },
            [](AcDbObject& o, const Tag& t, DxfIn& in) {
                auto& h = static_cast<H&>(o);
                if (in.extraCount == 0) {
                    h.loops_.clear();
                    h.readLines_.clear();
                    h.readState_ = 0;
                }
                switch (t.code) {
                case 10:
                    if (h.readState_ == 0) h.elevation_ = t.v[2];
                    else if (h.readState_ == 1 && !h.loops_.empty()) {
                        h.loops_.back().pts.emplace_back(t.v[0], t.v[1]);
                        h.loops_.back().bulges.push_back(0);
                    }
                    return true;
                case 42:
                    if (h.readState_ == 1 && !h.loops_.empty() && !h.loops_.back().bulges.empty()) h.loops_.back().bulges.back() = t.v[0];
                    return true;
                case 210: h.normal_.set(t.v[0], t.v[1], t.v[2]); return true;
                case 2: h.pattern_ = t.s; return true;
                case 70: h.solid_ = t.i != 0; return true;
                case 91: h.readState_ = 1; return true;
                case 92:
                    if (t.i & kPolyline) {
                        h.readState_ = 1;
                        h.loops_.push_back(Loop{static_cast<int>(t.i & ~kPolyline), {}, {}});
                    } else {
                        h.readState_ = 2;  // edge loops (lines, arcs) of other writers are not kept
                    }
                    return true;
                case 75: h.style_ = static_cast<short>(t.i); h.readState_ = 3; return true;
                case 76: h.patternType_ = static_cast<short>(t.i); return true;
                case 52: if (h.readState_ == 3) h.angle_ = degreesToRadians(t.v[0]); return true;
                case 41: if (h.readState_ == 3) h.scale_ = t.v[0]; return true;
                case 53: if (h.readState_ == 3) { h.readLines_.push_back(PatternLine{t.v[0], 0, 0, 0, 0, {}}); } return true;
                case 43: if (!h.readLines_.empty()) h.readLines_.back().baseX = t.v[0]; return true;
                case 44: if (!h.readLines_.empty()) h.readLines_.back().baseY = t.v[0]; return true;
                case 45: if (!h.readLines_.empty()) h.readLines_.back().offsetX = t.v[0]; return true;
                case 46: if (!h.readLines_.empty()) h.readLines_.back().offsetY = t.v[0]; return true;
                case 49: if (!h.readLines_.empty()) h.readLines_.back().dashes.push_back(t.v[0]); return true;
                case 98: h.readState_ = 4; return true;
                default: return true;
                }
            }}});
    return c;
}

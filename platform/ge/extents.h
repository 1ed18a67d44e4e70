// An axis-aligned box (AcDbExtents): what entities report as their geometric extents.
// Starts empty (min above max); adding points grows it.
#pragma once
#include <algorithm>
#include <limits>
#include "platform/ge/matrix.h"

// Keeps a running minimum and maximum over the points added. The constructors and set go through
// reset and addPoint, so two corners may come in any order, and the first point added after a
// reset becomes both corners.
class AcDbExtents {
public:
    AcDbExtents() { reset(); }
    AcDbExtents(const AcGePoint3d& a, const AcGePoint3d& b) { reset(); addPoint(a); addPoint(b); }
    const AcGePoint3d& minPoint() const { return min_; }
    const AcGePoint3d& maxPoint() const { return max_; }
    bool isEmpty() const { return min_.x > max_.x; }
    void reset() {
        const double big = std::numeric_limits<double>::max();
        min_.set(big, big, big);
        max_.set(-big, -big, -big);
    }
    void set(const AcGePoint3d& a, const AcGePoint3d& b) { reset(); addPoint(a); addPoint(b); }
    void addPoint(const AcGePoint3d& p) {
        min_.set(std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z));
        max_.set(std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z));
    }
    void addExt(const AcDbExtents& e) {
        // An empty box holds huge inverted corners; adding them as points would stretch this box
        // over the whole number range.
        if (e.isEmpty()) return;
        addPoint(e.min_);
        addPoint(e.max_);
    }
    void expandBy(const AcGeVector3d& v) { addPoint(min_ + v); addPoint(max_ + v); }
    // The box around the transformed corners of this box.
    void transformBy(const AcGeMatrix3d& m) {
        if (isEmpty()) return;
        AcGePoint3d a = min_, b = max_;
        reset();
        // The bits of i pick the corner: 5 takes b.x, a.y and b.z. All eight are needed because a
        // rotation can make any of them outermost.
        for (int i = 0; i < 8; ++i) {
            AcGePoint3d c(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z);
            addPoint(c.transformBy(m));
        }
    }
    bool contains(const AcGePoint3d& p) const {
        return p.x >= min_.x && p.x <= max_.x && p.y >= min_.y && p.y <= max_.y;
    }
private:
    AcGePoint3d min_, max_;
};

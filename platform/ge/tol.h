// Tolerances for geometric comparisons, as the host keeps them: one for points, one for vectors.
#pragma once

class AcGeTol {
public:
    AcGeTol() = default;
    AcGeTol(double eqPoint, double eqVector) : eqPt_(eqPoint), eqVec_(eqVector) {}
    double equalPoint() const { return eqPt_; }
    double equalVector() const { return eqVec_; }
    void setEqualPoint(double v) { eqPt_ = v; }
    void setEqualVector(double v) { eqVec_ = v; }
private:
    double eqPt_ = 1e-10;
    double eqVec_ = 1e-12;
};

struct AcGeContext {
    static AcGeTol gTol;
};

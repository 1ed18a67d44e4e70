// AcCmColor: an entity or layer colour as a colour index (1-255, 0 ByBlock, 256 ByLayer).
#pragma once

// Wraps a single short in which the two special values sit beside the real colours, so equality is
// a plain index comparison; a new object starts as ByLayer, and setColorIndex does no range check.
class AcCmColor {
public:
    AcCmColor() = default;
    explicit AcCmColor(short index) : index_(index) {}
    short colorIndex() const { return index_; }
    int setColorIndex(short index) { index_ = index; return 0; }
    bool isByLayer() const { return index_ == 256; }
    bool isByBlock() const { return index_ == 0; }
    void setByLayer() { index_ = 256; }
    void setByBlock() { index_ = 0; }
    bool operator==(const AcCmColor& o) const { return index_ == o.index_; }
    bool operator!=(const AcCmColor& o) const { return index_ != o.index_; }
private:
    short index_ = 256;
};

// Item chains of the records kept in the drawing.
#include "draw/xrecord_items.h"
#include <cstring>

// Frees the linked items with their strings, so a pointer obtained from head() is dead once the
// builder goes.
ItemChain::~ItemChain() { acutRelRb(head_); }

// Appends at the tail, so the items stand in the order of the calls, which is the order ItemReader
// must ask for them. tail_ is set whenever head_ is.
resbuf* ItemChain::add(int code) {
    resbuf* rb = acutNewRb(code);
    if (!head_) head_ = rb;
    else tail_->rbnext = rb;
    tail_ = rb;
    return rb;
}

// Stores a copy, because the chain frees its strings itself; a null is stored as an empty text.
ItemChain& ItemChain::text(const char* value) {
    add(1)->resval.rstring = db::rbStrdup(value ? value : "");
    return *this;
}

ItemChain& ItemChain::real(double value) {
    add(40)->resval.rreal = value;
    return *this;
}

ItemChain& ItemChain::point(const AcGePoint3d& value) {
    resbuf* rb = add(10);
    rb->resval.rpoint[0] = value.x;
    rb->resval.rpoint[1] = value.y;
    rb->resval.rpoint[2] = value.z;
    return *this;
}

// The value must lie within -32768..32767, as the cast keeps 16 bits; int32 takes larger ones.
ItemChain& ItemChain::int16(int value) {
    add(70)->resval.rint = static_cast<short>(value);
    return *this;
}

ItemChain& ItemChain::int32(long value) {
    add(90)->resval.rlong = value;
    return *this;
}

// A failure is latched and the position stays, so a caller can read a whole run of items and ask
// ok() once at the end.
const resbuf* ItemReader::take(int code) {
    if (!ok_ || !next_ || next_->restype != code) {
        ok_ = false;
        return nullptr;
    }
    const resbuf* rb = next_;
    next_ = next_->rbnext;
    return rb;
}

// As in the other reads, the caller's value is left as it was when the read fails.
bool ItemReader::text(std::string& value) {
    const resbuf* rb = take(1);
    if (rb) value = rb->resval.rstring ? rb->resval.rstring : "";
    return rb != nullptr;
}

bool ItemReader::real(double& value) {
    const resbuf* rb = take(40);
    if (rb) value = rb->resval.rreal;
    return rb != nullptr;
}

bool ItemReader::point(AcGePoint3d& value) {
    const resbuf* rb = take(10);
    if (rb) value.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
    return rb != nullptr;
}

bool ItemReader::int16(int& value) {
    const resbuf* rb = take(70);
    if (rb) value = rb->resval.rint;
    return rb != nullptr;
}

bool ItemReader::int32(long& value) {
    const resbuf* rb = take(90);
    if (rb) value = rb->resval.rlong;
    return rb != nullptr;
}

char* CopyText(const std::string& text) { return strdup(text.c_str()); }

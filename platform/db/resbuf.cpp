// Result-buffer allocation, release, building and copying, and the value kinds of group codes.
#include "platform/db/resbuf.h"
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace db {

// Works out from a group code alone which member of a result buffer's value union is in use, and
// builds, copies and frees chains by that answer. An item stores no kind of its own, so
// acutBuildList, acutCopyRb and acutRelRb all ask dxfValueKind and must agree on which items own
// heap memory: the Text and Binary ones. A range changed here therefore changes what is allocated
// and freed as well. Items and what they own come from malloc or calloc and go back through free
// in acutRelRb.
ValueKind dxfValueKind(int code) {
    switch (code) {
    case RTNONE: return ValueKind::None;
    case RTREAL: case RTANG: case RTORINT: return ValueKind::Real;
    case RTPOINT: case RT3DPOINT: return ValueKind::Point;
    case RTSHORT: return ValueKind::Int16;
    case RTSTR: case RTDXF0: return ValueKind::Text;
    case RTENAME: case RTPICKS: return ValueKind::Name;
    case RTLONG: return ValueKind::Int32;
    case RTVOID: case RTLB: case RTLE: case RTDOTE: case RTNIL: case RTT: return ValueKind::None;
    default: break;
    }
    // Negative codes are settled before the ranges, because the open test for codes up to 9 would
    // otherwise take them as Text. Group 0 does reach that test.
    if (code == -1 || code == -2 || code == -5) return ValueKind::Name;
    if (code == -3) return ValueKind::None;
    if (code == -4) return ValueKind::Text;
    if (code < 0) return ValueKind::None;
    if (code <= 9) return ValueKind::Text;
    // A point is one value at its x code (its y and z follow as code+10 and code+20); a y or z code
    // on its own, like elevation 38 and thickness 39, is one real, so it is written back as one.
    if (code <= 18) return ValueKind::Point;
    // Covers 19 to 59, since 10 to 18 have already returned: 10 is a Point, but 20, 30 and 38 are
    // Reals.
    if (code <= 59) return ValueKind::Real;
    if (code <= 79) return ValueKind::Int16;
    if (code >= 90 && code <= 99) return ValueKind::Int32;
    if (code == 100 || code == 101 || code == 102 || code == 105) return ValueKind::Text;
    if (code >= 110 && code <= 112) return ValueKind::Point;
    if (code >= 113 && code <= 139) return ValueKind::Real;
    if (code >= 140 && code <= 149) return ValueKind::Real;
    if (code >= 160 && code <= 169) return ValueKind::Int32;  // 64-bit in the file, kept in 32 bits here
    if (code >= 170 && code <= 179) return ValueKind::Int16;
    if (code == 210) return ValueKind::Point;
    if (code >= 211 && code <= 239) return ValueKind::Real;
    if (code >= 270 && code <= 289) return ValueKind::Int16;
    if (code >= 290 && code <= 299) return ValueKind::Int16;
    if (code >= 300 && code <= 309) return ValueKind::Text;
    if (code >= 310 && code <= 319) return ValueKind::Binary;
    if (code >= 320 && code <= 329) return ValueKind::Text;  // handles kept as text
    if (code >= 330 && code <= 369) return ValueKind::Name;
    if (code >= 370 && code <= 389) return ValueKind::Int16;
    if (code >= 390 && code <= 399) return ValueKind::Name;
    if (code >= 400 && code <= 409) return ValueKind::Int16;
    if (code >= 410 && code <= 419) return ValueKind::Text;
    if (code >= 420 && code <= 429) return ValueKind::Int32;
    if (code >= 430 && code <= 439) return ValueKind::Text;
    if (code >= 440 && code <= 459) return ValueKind::Int32;
    if (code >= 460 && code <= 469) return ValueKind::Real;
    if (code >= 470 && code <= 479) return ValueKind::Text;
    if (code >= 480 && code <= 481) return ValueKind::Name;
    if (code == 999) return ValueKind::Text;
    if (code >= 1000 && code <= 1003) return ValueKind::Text;
    if (code == 1004) return ValueKind::Binary;
    if (code == 1005) return ValueKind::Text;
    if (code >= 1010 && code <= 1013) return ValueKind::Point;
    if (code >= 1020 && code <= 1033) return ValueKind::Real;
    if (code >= 1040 && code <= 1042) return ValueKind::Real;
    if (code == 1070) return ValueKind::Int16;
    if (code == 1071) return ValueKind::Int32;
    // Codes in the gaps between ranges, such as 80 or 1014, end here, so their items own nothing
    // to free.
    return ValueKind::None;
}

// A null text is copied as an empty one, so the result is null only when malloc fails.
char* rbStrdup(const char* s) {
    if (!s) s = "";
    std::size_t n = std::strlen(s);
    char* p = static_cast<char*>(std::malloc(n + 1));
    if (p) std::memcpy(p, s, n + 1);
    return p;
}

}  // namespace db

using db::ValueKind;

resbuf* acutNewRb(int type) {
    // The zeroing matters: a null rbnext ends the chain, and null pointers let acutRelRb release
    // an item whose value was never set.
    auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
    if (!rb) return nullptr;
    rb->restype = static_cast<short>(type);
    return rb;
}

// The kind is read from restype at release time, so restype must not change between kinds once a
// value is set, or the wrong union member would be freed. A null chain also returns RTNORM.
int acutRelRb(resbuf* rb) {
    while (rb) {
        // Taken before the item is freed, as rbnext cannot be read afterwards.
        resbuf* next = rb->rbnext;
        ValueKind k = db::dxfValueKind(rb->restype);
        if (k == ValueKind::Text) std::free(rb->resval.rstring);
        if (k == ValueKind::Binary) std::free(rb->resval.rbinary.buf);
        std::free(rb);
        rb = next;
    }
    return RTNORM;
}

resbuf* acutCopyRb(const resbuf* rb) {
    resbuf* head = nullptr;
    // Points at the link to fill next, first head and then each item's rbnext, so the first item
    // needs no special case.
    resbuf** tail = &head;
    for (; rb; rb = rb->rbnext) {
        resbuf* c = acutNewRb(rb->restype);
        if (!c) break;
        // Copies the whole union, which is enough for numbers, points and names. Owned pointers
        // are replaced below, otherwise both chains would free the same memory.
        c->resval = rb->resval;
        ValueKind k = db::dxfValueKind(rb->restype);
        // A null text stays null here, where rbStrdup alone would turn it into an empty one.
        if (k == ValueKind::Text) c->resval.rstring = rb->resval.rstring ? db::rbStrdup(rb->resval.rstring) : nullptr;
        if (k == ValueKind::Binary) {
            // Asks for at least one byte, because malloc(0) may return null.
            c->resval.rbinary.buf = static_cast<char*>(std::malloc(rb->resval.rbinary.clen > 0 ? rb->resval.rbinary.clen : 1));
            if (rb->resval.rbinary.clen > 0) std::memcpy(c->resval.rbinary.buf, rb->resval.rbinary.buf, rb->resval.rbinary.clen);
        }
        *tail = c;
        tail = &c->rbnext;
    }
    return head;
}

resbuf* acutBuildList(int type, ...) {
    va_list ap;
    va_start(ap, type);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    bool bad = false;
    // Type 0 ends the list, so a group 0 item has to be passed as RTDXF0.
    while (type != RTNONE && type != 0) {
        resbuf* rb = acutNewRb(type);
        if (!rb) { bad = true; break; }
        switch (db::dxfValueKind(type)) {
        case ValueKind::Text: rb->resval.rstring = db::rbStrdup(va_arg(ap, const char*)); break;
        case ValueKind::Real: rb->resval.rreal = va_arg(ap, double); break;
        case ValueKind::Point: {
            const double* p = va_arg(ap, const double*);
            // Reads three doubles whatever the code, so a 2D point also needs an array of three. A
            // null pointer gives the origin.
            for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p ? p[i] : 0.0;
            break;
        }
        // A short is promoted to int when passed through an ellipsis, so it must be read as int
        // and narrowed.
        case ValueKind::Int16: rb->resval.rint = static_cast<short>(va_arg(ap, int)); break;
        case ValueKind::Int32: rb->resval.rlong = va_arg(ap, int); break;
        case ValueKind::Name: {
            const long* n = va_arg(ap, const long*);
            rb->resval.rlname[0] = n ? n[0] : 0;
            rb->resval.rlname[1] = n ? n[1] : 0;
            break;
        }
        case ValueKind::None: break;  // list brackets and the xdata sentinel carry no value
        // A byte buffer would need a length as well as a pointer, which one argument per type does
        // not give, so these codes fail the whole list.
        case ValueKind::Binary: bad = true; break;
        }
        *tail = rb;
        tail = &rb->rbnext;
        // Tested after the item is linked, so that the release below frees the failing item along
        // with the earlier ones.
        if (bad) break;
        type = va_arg(ap, int);
    }
    va_end(ap);
    if (bad) {
        acutRelRb(head);
        return nullptr;
    }
    return head;
}

// DXF tags as the database's objects write and read them. One writer per object (its attribute
// table plus the few parts that are truly its own) serves three sinks: the DXF file, the entity
// data lists of acdbEntGet, and equality of objects; one reader serves the DXF file and acdbEntMod.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/db/acad_types.h"
#include "platform/db/object_id.h"
#include "platform/ge/point.h"

class AcDbDatabase;

namespace db {

// One tag read back: a point (10/20/30) arrives as one tag with its three coordinates.
struct Tag {
    int code = 0;
    std::string s;          // texts, and handles of references read from a file
    double v[3] = {0, 0, 0};  // reals and points
    int dims = 3;           // of a point read from a file: the coordinates it gave (x; x and y; all three)
    long i = 0;             // integers
    AcDbObjectId id;        // references handed over as ids (entity data lists)
    int line = 0;           // line of the group code in the file, for messages
    AcGePoint3d point() const { return {v[0], v[1], v[2]}; }
};
using TagList = std::vector<Tag>;

// The groups whose texts are read without the blanks around them: the names of kinds, header
// variables and subclass markers, an object's handle and the references to objects (which writers
// pad). Every other text keeps its blanks.
inline bool readsTrimmed(int code) {
    return code == 0 || code == 9 || code == 100 || code == 5 || code == 105 || (code >= 330 && code <= 369) ||
           (code >= 390 && code <= 399) || code == 480 || code == 481;
}

// Where an object writes its tags.
class TagSink {
public:
    virtual ~TagSink() = default;
    virtual void text(int code, std::string_view s) = 0;
    // A text that holds stored data (an xrecord's strings): the DXF file keeps it whole however long
    // (in pieces its reader joins again); every other sink takes it as a text.
    virtual void storedText(int code, std::string_view s) { text(code, s); }
    virtual void real(int code, double v) = 0;
    // A point: code, code+10, code+20 (with2d: code and code+10 only).
    virtual void point(int code, const AcGePoint3d& p, bool only2d = false) = 0;
    virtual void int16(int code, int v) = 0;
    virtual void int32(int code, long v) = 0;
    // A reference to another object (a handle in the file, an entity name in a data list).
    virtual void ref(int code, AcDbObjectId id) = 0;
    // The object's own handle (code 5, or 105 for dimension styles): always hex text.
    virtual void handle(int code, AcDbHandle h) = 0;
    // An angle kept in radians and written in degrees (so that it reads back to the same radians).
    void angleDegrees(int code, double radians);
};

// Reading context: the database the object goes to and how references come in.
class DxfIn {
public:
    explicit DxfIn(AcDbDatabase* db) : db_(db) {}
    AcDbDatabase* database() const { return db_; }
    // The id a reference tag stands for: its id when it came as one, else the object of that handle
    // (a slot is made for a handle not read yet, filled when its object arrives).
    AcDbObjectId resolve(const Tag& t) const;
    // Set once when a tag cannot be applied (a name that names nothing, a value out of range).
    void fail(Acad::ErrorStatus es, std::string message) {
        if (status_ == Acad::eOk) { status_ = es; message_ = std::move(message); }
    }
    Acad::ErrorStatus status() const { return status_; }
    const std::string& message() const { return message_; }
    // True while reading a file: unknown names are created (as other readers do) instead of refused.
    bool fromFile = false;
    // Per object being read: count of tags passed to its own extra reader so far.
    int extraCount = 0;
    // Per object being read from a file: the groups neither a field nor a reader of its class took,
    // which it therefore does not keep (the reader names them).
    TagList unread;
    // The file's format by its $ACADVER (1015 for AC1015, R2000; 0 when not given): some groups
    // came with later formats.
    int version = 0;
private:
    AcDbDatabase* db_;
    Acad::ErrorStatus status_ = Acad::eOk;
    std::string message_;
};

// Radians to the degrees that read back as the same radians (shortest such text on writing).
double radiansToDegrees(double r);
double degreesToRadians(double d);

}  // namespace db

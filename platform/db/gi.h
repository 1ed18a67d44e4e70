// The graphics interface (AcGi) through which an entity draws itself for the screen. There is no
// screen: what an entity draws goes into a record (gi::Record) that the host keeps for the drag
// previews of jigs and that tests read. Nothing drawn here reaches a drawing database or a file.
//
// An entity draws through an AcGiWorldDraw (or AcGiViewportDraw): geometry() takes circles, arcs,
// polylines and texts, subEntityTraits() sets the colour, layer and linetype of what follows, and
// regenAbort() says whether to stop. AcGiTextStyle carries a text's font file, size and x scale and
// measures texts with the widths every text of this layer is measured with (db::textWidth).
#pragma once
#include <string>
#include <vector>
#include "platform/db/acad_types.h"
#include "platform/db/object_id.h"
#include "platform/ge/point.h"

class AcDbEntity;
class AcDbPolyline;

namespace gi {

// What the next primitive looks like.
struct Traits {
    short color = 256;  // a colour index; 256 BYLAYER, 0 BYBLOCK
    AcDbObjectId layer;
    AcDbObjectId linetype;
    long marker = 0;    // the selection marker
    bool operator==(const Traits&) const = default;
};

// One thing drawn.
struct Primitive {
    enum Kind { Circle, Arc, Polyline, Text } kind = Polyline;
    Traits traits;
    // Circle and arc: centre, radius, normal; an arc starts in the start vector's direction and
    // sweeps counter-clockwise (about the normal) by the sweep, radians.
    AcGePoint3d center;
    double radius = 0;
    AcGeVector3d normal{0, 0, 1};
    AcGeVector3d startVector{1, 0, 0};
    double sweep = 0;
    // Polyline: the vertices, the bulge of the piece from each (0 for straight pieces), closed or not.
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
    bool closed = false;
    // Text: the left end of its baseline, its direction, the text (code page 936), the height,
    // width factor and oblique angle, and the font file of its text style ("" without a style).
    AcGePoint3d position;
    AcGeVector3d direction{1, 0, 0};
    std::string text;
    double height = 0, widthFactor = 1, oblique = 0;
    std::string font;
};

using Record = std::vector<Primitive>;

// Whether the host has a font of that file name (a shape font it ships, e.g. "FSDB_E.SHX", with
// or without the extension, letters in any case), or a readable file at that path (UTF-8).
bool fontAvailable(const std::string& fileName);

}  // namespace gi

class AcGiTextStyle {
public:
    AcGiTextStyle() = default;
    void setFileName(const char* name) { file_ = name ? name : ""; }
    const char* fileName() const { return file_.c_str(); }
    void setBigFontFileName(const char* name) { bigFont_ = name ? name : ""; }
    const char* bigFontFileName() const { return bigFont_.c_str(); }
    void setTextSize(double size) { size_ = size; }
    double textSize() const { return size_; }
    void setXScale(double scale) { xScale_ = scale; }
    double xScale() const { return xScale_; }
    void setObliquingAngle(double angle) { oblique_ = angle; }
    double obliquingAngle() const { return oblique_; }
    // Loads the fonts: bit 0 set when the primary font is found, bit 1 when the big font is.
    int loadStyleRec() const;
    // A text's extents in this style: x its width, y its height (the text size). length -1 takes
    // the whole text; the pen-ups and raw flags are taken and play no part.
    AcGePoint2d extents(const char* text, Adesk::Boolean penups = false, int length = -1, Adesk::Boolean raw = false) const;

private:
    std::string file_, bigFont_;
    double size_ = 0, xScale_ = 1, oblique_ = 0;
};

class AcGiSubEntityTraits {
public:
    void setColor(Adesk::UInt16 color) { t_.color = static_cast<short>(color); }
    Adesk::UInt16 color() const { return static_cast<Adesk::UInt16>(t_.color); }
    void setLayer(AcDbObjectId layer) { t_.layer = layer; }
    AcDbObjectId layerId() const { return t_.layer; }
    void setLineType(AcDbObjectId linetype) { t_.linetype = linetype; }
    AcDbObjectId lineTypeId() const { return t_.linetype; }
    void setSelectionMarker(long marker) { t_.marker = marker; }
    const gi::Traits& traits() const { return t_; }

private:
    gi::Traits t_;
};

// The primitives; each returns true when the drawing should stop (regenAbort), else false.
class AcGiGeometry {
public:
    AcGiGeometry(gi::Record& into, const AcGiSubEntityTraits& traits, const bool& abort)
        : record_(into), traits_(traits), abort_(abort) {}
    AcGiGeometry(const AcGiGeometry&) = delete;
    AcGiGeometry& operator=(const AcGiGeometry&) = delete;

    Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const;
    Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                               const AcGeVector3d& startVector, double sweepAngle) const;
    Adesk::Boolean polyline(Adesk::UInt32 count, const AcGePoint3d* vertices, const AcGeVector3d* normal = nullptr,
                            long baseSubEntMarker = -1) const;
    // Pieces fromIndex .. fromIndex + count - 1 of a lightweight polyline (count 0: all of them).
    Adesk::Boolean pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex = 0, Adesk::UInt32 count = 0) const;
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        double height, double width, double oblique, const char* text) const;
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        const char* text, int length, Adesk::Boolean raw, const AcGiTextStyle& style) const;

private:
    gi::Primitive start(gi::Primitive::Kind kind) const;
    Adesk::Boolean add(gi::Primitive p) const;
    gi::Record& record_;
    const AcGiSubEntityTraits& traits_;
    const bool& abort_;
};
using AcGiWorldGeometry = AcGiGeometry;
using AcGiViewportGeometry = AcGiGeometry;

// What a world draw and a viewport draw share: the record they draw into, the traits, the abort flag.
class AcGiCommonDraw {
public:
    explicit AcGiCommonDraw(gi::Record& into) : geometry_(into, traits_, abort_) {}
    AcGiCommonDraw(const AcGiCommonDraw&) = delete;
    AcGiCommonDraw& operator=(const AcGiCommonDraw&) = delete;
    virtual ~AcGiCommonDraw() = default;

    AcGiGeometry& rawGeometry() { return geometry_; }
    AcGiSubEntityTraits& subEntityTraits() { return traits_; }
    Adesk::Boolean regenAbort() const { return abort_; }
    // The host asks the drawing to stop (tests show what an entity does then).
    void setRegenAbort(bool abort) { abort_ = abort; }
    Adesk::Boolean isDragging() const { return dragging_; }
    void setDragging(bool dragging) { dragging_ = dragging; }

private:
    AcGiSubEntityTraits traits_;
    bool abort_ = false, dragging_ = false;
    AcGiGeometry geometry_;
};

class AcGiWorldDraw : public AcGiCommonDraw {
public:
    using AcGiCommonDraw::AcGiCommonDraw;
    AcGiWorldGeometry& geometry() { return rawGeometry(); }
};

class AcGiViewportDraw : public AcGiCommonDraw {
public:
    using AcGiCommonDraw::AcGiCommonDraw;
    AcGiViewportGeometry& geometry() { return rawGeometry(); }
};

namespace gi {

// What the host shows of an entity: the traits start as the entity's own colour, layer and
// linetype, then worldDraw, then viewportDraw when worldDraw asks for it.
Record drawEntity(AcDbEntity* entity, bool dragging);

}  // namespace gi

// The component drawers of a pier or abutment. A pier is drawn as up to four components stacked from
// top to bottom — cap, body, connection (pile cap, pile hat or tie beam) and foundation — each by
// a drawer of its own branch, chosen by the type names of the pier's row of [下构布置信息表]. Every
// drawer holds a copy of the pier's placement, the drawing style, three flags and the base points
// of its three views; what a part hands to the part below (its bottom points, bottom elevation and
// last elevation-mark number) and its control-point elevations are kept here too, so the pier
// views can walk the parts alike.
//
// Calling order: construction with the pier number and placement; ReadData once (the cap first,
// then each lower part with the cap's CapInterface); GetLowerInterface; then per view the style,
// the view's base point, the flags, for the general elevation SetTopElevation, the view itself,
// and GetBottomElevation / GetBottomPoints to place the next part.
#pragma once
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "project/project_rows.h"
#include "project/row_sizes.h"
#include "substructure/member_values.h"

// The placement of one pier or abutment, read by the assembly from the pier's row of
// [下构布置信息表] and from [一般信息表], and copied into every part.
struct PierPlacement {
    int PierNumber = 0;
    double PierAbutStake = 0;      // m, less StakeOffset
    CString BentCapType;
    CString BodyType;
    CString ConnectType;
    CString FoundationType;
    double BelowGroundDepth = 0;   // cm, added to PierHeight
    double DeckToCapTop = 0;       // cm, cap top below the deck design elevation
    double SkewAngle = 0;          // radians; never 0 once read
    double Gradient = 0;           // %, crossfall along the pier axis
    double BriCntrToCapX = 0;      // cm, bridge centre line to cap centre
    double StakeOffset = 0;        // cm
    double CapOffsetX = 0, CapOffsetY = 0;          // cm, plan offsets of the parts
    double BodyOffsetX = 0, BodyOffsetY = 0;
    double ConnectOffsetX = 0, ConnectOffsetY = 0;
    // The ground there, and what runs down to it: not a number where the ground data do not reach the
    // stake (only a body standing on the ground needs them, GroundElevationKnown).
    double PierHeight = 0;         // cm, cap top to the foot below ground
    double CapTopElevation = 0;    // m, at the cap centre, crossfall applied
    double DesignCapTopElevation = 0;  // m, design elevation at the design point less DeckToCapTop
    double GroundElevation = 0;    // m, at PierAbutStake
    double CapCentreDistance = 0;  // m, design point to cap centre along the pier axis

    // The deck's design elevation at the pier (m).
    double DeckDesignElevation() const { return DesignCapTopElevation + DeckToCapTop * 0.01; }
};

// 1 when the ground elevation at the pier is known; 0 after "无法计算%d号墩台处的地面高程！" and, in the
// one form, the stakes [地形资料表] runs between and the pier's stake past them: a body whose height
// runs from the cap down below the ground cannot be drawn without it.
int GroundElevationKnown(CDaoDatabase* db, const PierPlacement& placement);
// The support and its stake as a body's refusal names them: "2号墩（K12+440.000）" ("0号桥台…" under
// an abutment's cap), the route's mark read from [一般信息表].
CString SupportAtStake(CDaoDatabase* db, const PierPlacement& placement);
// A stake as the messages write it, with the route's mark from [一般信息表] ("K12+440.000").
CString RouteStakeText(CDaoDatabase* db, double stake);
// Why a body standing on the ground is `height` cm high (not above 0) where `part` ("立柱",
// "左起第3根立柱", "墩台身") stands: the ground from [地形资料表] at the stake, the body's foot
// BelowGroundDepth under it, the cap's underside above the foot by `height`; and the BelowGroundDepth,
// to the millimetre, that leaves it kLeastAdvisedBodyHeight. "立柱高为-129.6cm，须大于0：…请…".
CString GroundAboveCapText(const PierPlacement& placement, const char* part, double height);
// The least height (cm) the advice for ground above a cap leaves a column or shaft: a body drawn a
// sliver high under its cap is none anyone builds.
inline constexpr double kLeastAdvisedBodyHeight = 100;
// A value of a part's row no drawing can take, said in the one form of a bad value (BadValueText)
// with the support as the body's refusals name it ("1号墩（K12+440.000）"); after the part's own words
// where it has them ("桩基础数据错误！1号墩（…）：[单排桩基础信息表]的PileCount（桩数）为0，…"), their
// "数据错误：" standing in for the form's own.
CString PartValueText(CDaoDatabase* db, const PierPlacement& placement, const char* words, const char* table,
                      const CString& field, const CString& value, const CString& why, const CString& change = "");
// The first size of a part's row below 0 (FirstNegative), refused in the one form naming the support,
// the table and the field: 0 after its message, 1 where every size is 0 or more. Every part calls it
// on its row as it reads it, before anything is drawn from it.
template <class Row>
int PartSizesNotBelowZero(CDaoDatabase* db, const PierPlacement& placement, const Row& row) {
    const std::optional<RowSize> size = FirstNegative(row);
    return !size || RefuseNegativePartSize(db, placement, Row::kTable, *size);
}
int RefuseNegativePartSize(CDaoDatabase* db, const PierPlacement& placement, const char* table, const RowSize& size);
// A value a part's views cannot be drawn from: `bad` where they cannot, the field by its meaning, the
// value as read and why ("须大于0").
struct PartValueCheck {
    bool bad;
    const char* field;
    double value;
    const char* why;
};
// 1 where no check is bad; else 0 after the first bad one in PartValueText, after the part's own
// words ("承台数据错误！"), in its own box: the members' "数据错误" box (ShowDataError) where
// `captioned`, else the application's.
int PartValuesDrawable(CDaoDatabase* db, const PierPlacement& placement, const char* words, const char* table,
                       std::initializer_list<PartValueCheck> checks, bool captioned);
// The first size of a part's row not above 0 (FirstNotAbove: the columns its row type declares
// rows::kAboveZero) as one of those checks, bad where there is one, "须大于0".
template <class Row>
PartValueCheck PartSizesAboveZero(const Row& row) {
    const std::optional<RowSize> size = FirstNotAbove(row);
    return {size.has_value(), size ? size->field : "", size ? size->value : 0, kAboveZeroWhy};
}

// What a cap hands to the parts below; every lower part's ReadData receives it by value. CapKind:
// 1 "1类墩帽", 2 "2类墩帽", 3 "3类墩帽", 4 "1类台帽", 5 "2类台帽"; 0 for a pier without a cap.
struct CapInterface {
    int CapKind = 0;
    std::array<double, 22> CapValues{};  // the cap's values in its table's order (cm), then skew and gradient
    // The one value of a cap that is a text, owned here so the record outlives the cap: the cap
    // shape of kind 2 (in place of CapValues[0]) or the ear-wall type of kind 4 ([8]).
    CString CapText;
};

// What the other parts return from GetLowerInterface; the assembly keeps them and reads them no more.
struct BodyInterface {
    std::array<double, 16> BodyValues{};
    CString BodyText;  // the U-abutment body's side-wall arrangement, owned as the cap's text is
};
struct ConnectInterface {
    std::array<double, 8> ConnectValues{};
    CString ConnectText;  // the pile hat's section type, owned as the cap's text is
};
struct FoundationInterface {
    // 1 "单排桩基础", 2 "多排桩基础", 3 "台阶形扩大基础", 4 "梯形扩大基础", 5 "U台扩大基础(台阶形)",
    // 6 "U台扩大基础(趾板式)".
    int FoundationKind = 0;
    std::array<double, 16> FoundationValues{};
};

// The style a part or an assembly draws with until the command hands it the drawing's own.
DrawingParameters DefaultComponentStyle();

class CSubstructureComponentDrawer {
public:
    CSubstructureComponentDrawer(int pierNumber, const PierPlacement& placement);
    virtual ~CSubstructureComponentDrawer() = default;
    CSubstructureComponentDrawer(const CSubstructureComponentDrawer&) = delete;
    CSubstructureComponentDrawer& operator=(const CSubstructureComponentDrawer&) = delete;

    virtual int CheckData(int) { return 1; }
    // The plan at PlanBasePoint; the rotation (radians) turns it in layout mode.
    virtual void DrawPlan(double scale, double rotation, const char* group) = 0;
    // The elevation at ElevationBasePoint, scaled about it by scale (the bridge cross-sections).
    virtual void DrawElevation(double scale, double rotation, const char* group) = 0;
    // The side view at SideBasePoint. topElevation (m) is the part's top in the layout elevation,
    // 0 elsewhere; caps and bodies do not use it.
    virtual void DrawSide(double scale, double rotation, double topElevation, const char* group) = 0;
    // From TopElevation and FirstMarkIndex: BottomElevation, ControlElevations, LastMarkIndex.
    virtual void ComputeLowerInterface() = 0;

    void SetPierNumber(int pier) { PierNumber = pier; }
    void SetDrawingStyle(const DrawingParameters& style) { Style = style; }
    void SetDrawDimensions(int on) { DrawDimensions = on; }
    void SetLayoutMode(int on) { LayoutMode = on; }
    void SetDrawElevationTexts(int on) { DrawElevationTexts = on; }
    void SetPlanBasePoint(AcGePoint3d p) { PlanBasePoint = p; }
    AcGePoint3d GetPlanBasePoint() const { return PlanBasePoint; }
    void SetElevationBasePoint(AcGePoint3d p) { ElevationBasePoint = p; }
    AcGePoint3d GetElevationBasePoint() const { return ElevationBasePoint; }
    void SetSideBasePoint(AcGePoint3d p) { SideBasePoint = p; }
    AcGePoint3d GetSideBasePoint() const { return SideBasePoint; }
    // The plan point the part hangs from (bodies, connections and foundations).
    void SetTopPoint(AcGePoint3d p) { TopPoint = p; }
    void SetTopElevation(double elevation, int firstMarkIndex) {
        TopElevation = elevation;
        FirstMarkIndex = firstMarkIndex;
    }
    // Where the part below hangs (caps, bodies and connections).
    void GetBottomPoints(AcGePoint3d* plan, AcGePoint3d* elevation, AcGePoint3d* side) const;
    virtual void GetBottomElevation(double* elevation, int* lastMarkIndex) const;
    // The part's own list, empty before the first ComputeLowerInterface.
    std::span<const double> GetControlElevations() const { return ControlElevations; }
    // A part whose one control point is its top: the bottom depth (cm) below it.
    void TakeTopAsControlPoint(double depth);

    int PierNumber;
    PierPlacement Placement;
    DrawingParameters Style;
    int DrawDimensions = 1;
    int LayoutMode = 1;          // 1: drawn for the bridge layout drawing; 0: for the pier drawing
    int DrawElevationTexts = 1;  // 0: marks read "H%d" instead of the elevation
    AcGePoint3d PlanBasePoint, ElevationBasePoint, SideBasePoint;
    AcGePoint3d TopPoint;
    AcGePoint3d BottomPlanPoint, BottomElevationPoint, BottomSidePoint;
    double TopElevation = 0;     // m
    double BottomElevation = 0;  // m
    int FirstMarkIndex = 0;
    int LastMarkIndex = 0;
    std::vector<double> ControlElevations;  // m
};

// Caps: read first, with nothing from above; they number their marks from 1.
class CBentCapDrawer : public CSubstructureComponentDrawer {
public:
    using CSubstructureComponentDrawer::CSubstructureComponentDrawer;
    virtual int ReadData(CDaoDatabase* db) = 0;
    virtual void SetUpperInterface(const CapInterface& record) = 0;
    virtual CapInterface* GetLowerInterface(CapInterface* out, int* pierOut) = 0;
};

class CPierBodyDrawer : public CSubstructureComponentDrawer {
public:
    using CSubstructureComponentDrawer::CSubstructureComponentDrawer;
    virtual int ReadData(CDaoDatabase* db, CapInterface cap) = 0;
    virtual void SetUpperInterface(const BodyInterface& record) = 0;
    virtual BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) = 0;
    // A bottom elevation of exactly 0 was never computed: the top is handed on instead.
    void GetBottomElevation(double* elevation, int* lastMarkIndex) const override;
    // The height of each member of the body once its data are read, from the left of the pier's
    // elevation (cm): each column under the cap its own, each rib its own, a shaft its one; none for
    // a body of no such member (a U abutment's walls). What every drawing and sheet of the body shows
    // (substructure/body_heights.h).
    virtual std::vector<double> MemberHeights() const { return {}; }
};

class CConnectDrawer : public CSubstructureComponentDrawer {
public:
    using CSubstructureComponentDrawer::CSubstructureComponentDrawer;
    virtual int ReadData(CDaoDatabase* db, CapInterface cap) = 0;
    virtual void SetUpperInterface(const ConnectInterface& record) = 0;
    virtual ConnectInterface* GetLowerInterface(ConnectInterface* out, int* pierOut) = 0;
    // Whether its side view in the layout elevation marks the elevation of its bottom (a pile cap
    // does): the foundation under it then leaves that elevation to it.
    virtual bool MarksBottomInLayout() const { return false; }
};

class CFoundationDrawer : public CSubstructureComponentDrawer {
public:
    using CSubstructureComponentDrawer::CSubstructureComponentDrawer;
    virtual int ReadData(CDaoDatabase* db, CapInterface cap) = 0;
    virtual void SetUpperInterface(const FoundationInterface& record) = 0;
    virtual FoundationInterface* GetLowerInterface(FoundationInterface* out, int* pierOut) = 0;

    // Set by the pier plan when the pier has no connection: the foundation then titles the plan.
    int NoConnectionAbove = 0;
    // Set by the layout elevation when the connection above marks its bottom, the foundation's top.
    int TopMarkedAbove = 0;
};

// The hand-over of a part whose values are its own members, walked by the part's layout
// (substructure/member_values.h): the record to the part below, with the part's pier, and the values
// back from such a record.
template <class Layout, class Part>
BodyInterface* HandDown(const Part& part, const Layout& layout, BodyInterface* out, int* pierOut) {
    *out = BodyInterface{};
    values::Put(part, layout, out->BodyValues, out->BodyText);
    if (pierOut) *pierOut = part.PierNumber;
    return out;
}
template <class Layout, class Part>
void TakeOver(const BodyInterface& record, const Layout& layout, Part& part) {
    values::Get(record.BodyValues, record.BodyText, layout, part);
}
template <class Layout, class Part>
ConnectInterface* HandDown(const Part& part, const Layout& layout, ConnectInterface* out, int* pierOut) {
    *out = ConnectInterface{};
    values::Put(part, layout, out->ConnectValues, out->ConnectText);
    if (pierOut) *pierOut = part.PierNumber;
    return out;
}
template <class Layout, class Part>
void TakeOver(const ConnectInterface& record, const Layout& layout, Part& part) {
    values::Get(record.ConnectValues, record.ConnectText, layout, part);
}
// A foundation's record names its kind (FoundationInterface::FoundationKind).
template <class Layout, class Part>
FoundationInterface* HandDown(const Part& part, int kind, const Layout& layout, FoundationInterface* out,
                              int* pierOut) {
    *out = FoundationInterface{};
    out->FoundationKind = kind;
    values::Put(part, layout, out->FoundationValues);
    if (pierOut) *pierOut = part.PierNumber;
    return out;
}
template <class Layout, class Part>
void TakeOver(const FoundationInterface& record, const Layout& layout, Part& part) {
    values::Get(record.FoundationValues, layout, part);
}

// A data error as the members report it in one of their two forms: this box captioned "数据错误"
// with the stop icon (the other form is the application's own box, AfxMessageBox); told once inside
// a ToldOnceScope (project/read_report.h), as the other form is.
void ShowDataError(const char* text);
// A member's row that could not be read, in the application's box: a value no drawing can take in the
// reader's words, else the row missing from its table, named by the table and the pier
// ("圆形截面柱式墩身信息表中没有4号墩台的墩台身数据！").
void SayUnreadMemberRow(const RowRead& read, const char* table, int pier, const char* what);

// The assembly's reading: the placement of the pier, its parts by type name, and their data.
//
// A pier whose placement cannot be read is not loaded, so no view erases its groups to draw
// nothing; elevations the route cannot give and an unknown half-bridge text are data errors too,
// never values made up from nothing.
#include "substructure/pier_abutment_assembly.h"

#include <cmath>
#include <limits>
#include <vector>

#include "draw/refusal.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "draw/number_text.h"
#include "route/profile.h"
#include "project/general_rows.h"
#include "substructure/caps/abutment_cap.h"
#include "substructure/bodies/body_height_write_back.h"
#include "substructure/bodies/circular_column_body.h"
#include "substructure/caps/gravity_u_abutment.h"
#include "substructure/foundations/multi_row_pile.h"
#include "substructure/caps/pier_cap1.h"
#include "substructure/caps/pier_cap2.h"
#include "substructure/caps/pier_cap3.h"
#include "substructure/connections/pile_cap1.h"
#include "substructure/connections/pile_cap2.h"
#include "substructure/connections/pile_hat.h"
#include "substructure/member_rows.h"
#include "substructure/placement_rows.h"
#include "substructure/bodies/pointed_solid_body.h"
#include "substructure/bodies/polygon_thin_wall_body.h"
#include "substructure/bodies/rect_column_body.h"
#include "substructure/bodies/rect_solid_body.h"
#include "substructure/bodies/rib_abutment_body.h"
#include "substructure/bodies/round_end_solid_body.h"
#include "substructure/foundations/single_row_pile.h"
#include "substructure/foundations/stepped_footing.h"
#include "substructure/connections/tie_beam.h"
#include "substructure/foundations/trapezoid_footing.h"
#include "substructure/bodies/u_abutment_body.h"
#include "substructure/foundations/u_abutment_footings.h"
#include "project/refusals.h"

namespace {

template <class Branch>
struct MemberKind {
    const char* name;
    std::unique_ptr<Branch> (*make)(int pier, const PierPlacement& placement);
};

template <class Branch, class Member>
std::unique_ptr<Branch> Make(int pier, const PierPlacement& placement) {
    return std::make_unique<Member>(pier, placement);
}

const MemberKind<CBentCapDrawer> kCapKinds[] = {
    {"1类墩帽", Make<CBentCapDrawer, CPierCap1Drawer>},
    {"2类墩帽", Make<CBentCapDrawer, CPierCap2Drawer>},
    {"3类墩帽", Make<CBentCapDrawer, CPierCap3Drawer>},
    {"1类台帽", Make<CBentCapDrawer, CAbutmentCapDrawer>},
    {"2类台帽", Make<CBentCapDrawer, CGravityUAbutmentDrawer>},
};

const MemberKind<CPierBodyDrawer> kBodyKinds[] = {
    {"圆形截面柱式墩身", Make<CPierBodyDrawer, CCircularColumnBodyDrawer>},
    {"矩形截面柱式墩身", Make<CPierBodyDrawer, CRectColumnBodyDrawer>},
    {"尖端形截面实体式墩身", Make<CPierBodyDrawer, CPointedSolidBodyDrawer>},
    {"圆端形截面实体式墩身", Make<CPierBodyDrawer, CRoundEndSolidBodyDrawer>},
    {"矩形截面实体式墩身", Make<CPierBodyDrawer, CRectSolidBodyDrawer>},
    {"多边形截面薄壁墩身", Make<CPierBodyDrawer, CPolygonThinWallBodyDrawer>},
    {"肋板式台身", Make<CPierBodyDrawer, CRibAbutmentBodyDrawer>},
    {"U型桥台台身", Make<CPierBodyDrawer, CUAbutmentBodyDrawer>},
};

const MemberKind<CConnectDrawer> kConnectKinds[] = {
    {"1类承台", Make<CConnectDrawer, CPileCap1Drawer>},
    {"2类承台", Make<CConnectDrawer, CPileCap2Drawer>},
    {"桩帽", Make<CConnectDrawer, CPileHatDrawer>},
    {"系梁", Make<CConnectDrawer, CTieBeamDrawer>},
};

const MemberKind<CFoundationDrawer> kFoundationKinds[] = {
    {"单排桩基础", Make<CFoundationDrawer, CSingleRowPileDrawer>},
    {"多排桩基础", Make<CFoundationDrawer, CMultiRowPileDrawer>},
    {"台阶形扩大基础", Make<CFoundationDrawer, CSteppedFootingDrawer>},
    {"梯形扩大基础", Make<CFoundationDrawer, CTrapezoidFootingDrawer>},
    {"U台扩大基础(台阶形)", Make<CFoundationDrawer, CUAbutmentSteppedFootingDrawer>},
    {"U台扩大基础(趾板式)", Make<CFoundationDrawer, CUAbutmentToeSlabFootingDrawer>},
};

template <class Branch, size_t N>
std::unique_ptr<Branch> Create(const MemberKind<Branch> (&kinds)[N], const CString& type, int pier,
                               const PierPlacement& placement) {
    for (const MemberKind<Branch>& kind : kinds)
        if (type == kind.name) return kind.make(pier, placement);
    return nullptr;
}

constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();

}  // namespace

std::unique_ptr<CBentCapDrawer> CreateCapDrawer(const CString& type, int pier, const PierPlacement& placement) {
    return Create(kCapKinds, type, pier, placement);
}

std::unique_ptr<CPierBodyDrawer> CreateBodyDrawer(const CString& type, int pier, const PierPlacement& placement) {
    return Create(kBodyKinds, type, pier, placement);
}

std::unique_ptr<CConnectDrawer> CreateConnectDrawer(const CString& type, int pier, const PierPlacement& placement) {
    return Create(kConnectKinds, type, pier, placement);
}

std::unique_ptr<CFoundationDrawer> CreateFoundationDrawer(const CString& type, int pier,
                                                          const PierPlacement& placement) {
    return Create(kFoundationKinds, type, pier, placement);
}

PierAbutmentAssembly::PierAbutmentAssembly() : Style(DefaultComponentStyle()) { Style.SymbolScale = 0.1; }

PierAbutmentAssembly::PierAbutmentAssembly(int pierNumber, CDaoDatabase* db) : PierAbutmentAssembly() {
    Placement.PierNumber = pierNumber;
    Database = db;
    Build();
}

int PierAbutmentAssembly::LoadAssembly(int pierNumber, CDaoDatabase* db) {
    Placement.PierNumber = pierNumber;
    Database = db;
    return Build();
}

int PierAbutmentAssembly::Build() {
    Cap.reset();
    Body.reset();
    Connection.reset();
    Foundation.reset();
    FoundationUnread = false;
    Interfaces = InterfaceBlock{};
    Loaded = false;
    int result = 0;
    if (ReadPierPlacement()) {
        CreateParts();
        result = LoadAssemblyParts();
        if (result) SetAssemblyLoaded();
    }
    PlanBasePoint = ElevationBasePoint = SideBasePoint = AcGePoint3d();
    return result;
}

int PierAbutmentAssembly::LoadThroughBody(int pierNumber, CDaoDatabase* db) {
    Placement.PierNumber = pierNumber;
    Database = db;
    Cap.reset();
    Body.reset();
    Connection.reset();
    Foundation.reset();
    Interfaces = InterfaceBlock{};
    Loaded = false;
    if (!ReadPierPlacement()) return 0;
    Cap = CreateCapDrawer(Placement.BentCapType, pierNumber, Placement);
    Body = CreateBodyDrawer(Placement.BodyType, pierNumber, Placement);
    int pier = 0;
    if (Cap) {
        if (!Cap->ReadData(Database)) return 0;
        Cap->GetLowerInterface(&Interfaces.Cap, &pier);
    }
    return !Body || Body->ReadData(Database, Interfaces.Cap) ? 1 : 0;
}

void PierAbutmentAssembly::CreateParts() {
    const int pier = Placement.PierNumber;
    Cap = CreateCapDrawer(Placement.BentCapType, pier, Placement);
    Body = CreateBodyDrawer(Placement.BodyType, pier, Placement);
    Connection = CreateConnectDrawer(Placement.ConnectType, pier, Placement);
    Foundation = CreateFoundationDrawer(Placement.FoundationType, pier, Placement);
    // A type no drawer knows leaves its part out of every view: said, never silent. (A pier may
    // have no connection, and a U abutment no separate body: those parts may be blank.)
    auto unknown = [&](bool made, const CString& type, const char* part) {
        if (made || type.IsEmpty() || type == "无" || type == "NULL") return;
        acutPrintf("\n%d号墩台的%s类型\"%s\"无法识别，未绘制%s。", pier, part, static_cast<LPCTSTR>(type), part);
    };
    unknown(Cap != nullptr, Placement.BentCapType, "帽梁");
    unknown(Body != nullptr, Placement.BodyType, "墩台身");
    unknown(Connection != nullptr, Placement.ConnectType, "连接构件");
    unknown(Foundation != nullptr, Placement.FoundationType, "基础");
}

namespace {

// No design elevation at the pier (`words`), after them in the one form: where the profile is the
// vertical curves' and one of them no profile has, its row and radius (it gives no elevation
// anywhere); where the pier's design-elevation point lies outside the stakes the route's profile
// covers, PierAbutStake: the stake the row gives, where that puts the point and the profile's range.
// Otherwise the words alone: the profile said why it gave no elevation.
CString DesignPointOffRouteText(CDaoDatabase* db, const PierPlacement& p, const CString& words, double rowStake,
                                double designStake) {
    double first = 0, last = 0;
    const char* table = "";
    if (!DesignElevationRange(db, &first, &last, &table)) return words;
    std::vector<TurnPointRow> turnPoints;
    if (CString(table) == TurnPointRow::kTable && ReadAllRows(db, turnPoints))
        if (const std::optional<Refusal> curve = VerticalCurvesRefusal(turnPoints)) return WordedRefusal(words, curve->said);
    if (designStake >= first && designStake <= last) return words;
    const CString why = "其设计高程点在桩号" + RouteStakeText(db, designStake) + "，不在[" + table + "]的桩号范围（" +
                        RouteStakeText(db, first) + "至" + RouteStakeText(db, last) + "）内";
    return PartValueText(db, p, words, SubstructureRow::kTable, "PierAbutStake（墩台桩号）", TableSizeText(rowStake), why);
}

// A skew that does not cross the route, in the one form (after "斜交角度不能为零!" for 0); none for
// one that does.
std::optional<Refusal> SkewRefusal(CDaoDatabase* db, const PierPlacement& p, double angle) {
    if (SkewCrossesRoute(angle)) return std::nullopt;
    const bool along = std::fabs(std::sin(angle * ge::kDegToRad)) < 1e-9;
    return Refusal(PartValueText(db, p, angle == 0 ? "斜交角度不能为零!" : "", SubstructureRow::kTable,
                                 "PierAbutAngle（斜交角度）", TableSizeText(angle),
                                 CString(along ? "墩台轴线与路线平行，" : "") + "须大于0且小于180（度）",
                                 "请修改PierAbutAngle（与路线正交为90）"),
                   "PierAbutAngle（斜交角度）");
}

}  // namespace

int PierAbutmentAssembly::ReadPierPlacement() {
    const int pier = Placement.PierNumber;
    Placement = PierPlacement{};
    Placement.PierNumber = pier;
    SubstructureRow row;
    if (!ReadSubstructureRow(Database, pier, &row)) return 0;
    PierPlacement& p = Placement;
    p.PierAbutStake = row.PierAbutStake;
    p.BentCapType = row.BentCapType;
    p.BodyType = row.BodyType;
    p.ConnectType = row.ConnectType;
    p.FoundationType = row.FoundationType;
    p.BelowGroundDepth = row.BelowGroundDepth;
    p.DeckToCapTop = row.DeckToCapTop;
    p.SkewAngle = row.PierAbutAngle * ge::kDegToRad;
    p.Gradient = row.PierAbutGradient;
    p.BriCntrToCapX = row.BriCntrToCapX;
    p.StakeOffset = row.StakeOffset;
    p.CapOffsetX = row.CapOffsetX;
    p.CapOffsetY = row.CapOffsetY;
    p.BodyOffsetX = row.BodyOffsetX;
    p.BodyOffsetY = row.BodyOffsetY;
    p.ConnectOffsetX = row.ConnectOffsetX;
    p.ConnectOffsetY = row.ConnectOffsetY;
    p.PierAbutStake -= p.StakeOffset * 0.01;

    GeneralInfoRow general;
    if (const RowRead read = ReadFirstRow(Database, general); !read) {
        if (!SaidBadValue(read)) ShowDataError("数据库中没有一般信息");
        return 0;
    }
    // The general row is read as the substructure reads every number: through its text.
    const double dist1 = AsReadThroughText(general.Dist1);
    const double dist2 = AsReadThroughText(general.Dist2);
    const double dist3 = AsReadThroughText(general.Dist3);
    const CString side = general.LeftOrRight;
    const bool left = side == "左半桥", right = side == "右半桥", whole = side == "全桥";
    if (!left && !right && !whole) {
        ShowDataError("一般信息表中的LeftOrRight应为全桥、左半桥或右半桥！");
        return 0;
    }
    // From the design-elevation point to the bridge centre line.
    const double d = left ? dist1 - dist3 : right ? dist2 - dist3 : dist3;
    // The pier's axis along the route meets the design line nowhere; 180, as 0, lays it along.
    if (const std::optional<Refusal> refusal = SkewRefusal(Database, p, row.PierAbutAngle)) {
        RefuseInMessageBox(refusal->said);
        return 0;
    }
    // The design-elevation point on the pier axis.
    const double designStake = right ? p.PierAbutStake + dist3 / std::tan(p.SkewAngle)
                                     : p.PierAbutStake - dist3 / std::tan(p.SkewAngle);
    double E = kNotComputed, G = kNotComputed;
    CString message;
    if (!DesignElevationAtStake(Database, designStake, &E) || !std::isfinite(E)) {
        message.Format("无法计算%d号墩台处的设计高程！", pier);
        ShowDataError(DesignPointOffRouteText(Database, p, message, row.PierAbutStake, designStake));
        return 0;
    }
    // Ground data that stop short of the stake leave the ground unknown: the cap, an abutment's body
    // and the foundation hang from the design line, and only a body standing on the ground says so.
    if (!GroundElevationAtStake(Database, p.PierAbutStake, &G) || !std::isfinite(G)) G = kNotComputed;
    p.CapCentreDistance = (p.BriCntrToCapX * 0.01 + d) / std::sin(p.SkewAngle);
    const double fall = p.Gradient * p.CapCentreDistance * 0.01;
    p.CapTopElevation = (right ? E + fall : E - fall) - p.DeckToCapTop * 0.01;
    p.GroundElevation = G;
    p.DesignCapTopElevation = E - p.DeckToCapTop * 0.01;
    p.PierHeight = (p.CapTopElevation - G) * 100 + p.BelowGroundDepth;
    return 1;
}

bool SkewCrossesRoute(double degrees) { return degrees > 0 && degrees < 180; }

bool PierStandsAcrossRoute(CDaoDatabase* db, int pier) {
    SubstructureRow row;
    if (!ReadSubstructureRow(db, pier, &row)) return false;
    PierPlacement p;
    p.PierNumber = pier;
    p.PierAbutStake = row.PierAbutStake - row.StakeOffset * 0.01;
    p.BentCapType = row.BentCapType;
    const std::optional<Refusal> refusal = SkewRefusal(db, p, row.PierAbutAngle);
    if (refusal) RefuseInMessageBox(refusal->said);
    return !refusal;
}

int PierAbutmentAssembly::RibsStandOnPileCap() const {
    // Ribs whose battered feet run past the pile cap they stand on: no one builds them.
    const auto* ribs = dynamic_cast<const CRibAbutmentBodyDrawer*>(Body.get());
    const auto* pileCap = dynamic_cast<const CPileCap1Drawer*>(Connection.get());
    if (ribs && pileCap)
        if (const CString off = ribs->FootOffPileCap(Database, pileCap->Width, PileCap1Row::kTable); !off.IsEmpty()) {
            RefuseInMessageBox(off);
            return 0;
        }
    return 1;
}

bool RibFeetOnPileCap(CDaoDatabase* db, int abutment) {
    // The heights the load works out are dropped with the holding: nothing is written.
    HeldBodyHeights dropped;
    PierAbutmentAssembly assembly;
    if (!assembly.LoadThroughBody(abutment, db)) return false;
    if (!dynamic_cast<const CRibAbutmentBodyDrawer*>(assembly.Body.get())) return true;
    assembly.Connection = CreateConnectDrawer(assembly.Placement.ConnectType, abutment, assembly.Placement);
    if (!dynamic_cast<const CPileCap1Drawer*>(assembly.Connection.get())) return true;
    if (!assembly.Connection->ReadData(db, assembly.Interfaces.Cap)) return false;
    return assembly.RibsStandOnPileCap() != 0;
}

int PierAbutmentAssembly::LoadAssemblyParts() {
    int pier = 0;
    if (Cap) {
        if (!Cap->ReadData(Database)) return 0;
        Cap->GetLowerInterface(&Interfaces.Cap, &pier);
    }
    // Every lower part receives the cap's record, not the record of the part above it.
    if (Body) {
        if (!Body->ReadData(Database, Interfaces.Cap)) return 0;
        Body->GetLowerInterface(&Interfaces.Body, &pier);
    }
    if (Connection) {
        if (!Connection->ReadData(Database, Interfaces.Cap)) return 0;
        Connection->GetLowerInterface(&Interfaces.Connect, &pier);
        if (!RibsStandOnPileCap()) return 0;
    }
    // A foundation its rows cannot give (its reading said why) is left out of the views, as a
    // foundation of a type no drawer knows is: the pier above it is drawn.
    if (Foundation) {
        FoundationUnread = !Foundation->ReadData(Database, Interfaces.Cap);
        if (FoundationUnread)
            Foundation.reset();
        else
            Foundation->GetLowerInterface(&Interfaces.Foundation, &pier);
    }
    return 1;
}

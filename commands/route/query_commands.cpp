// The route query commands.
//
// A point without a foot on the centre line, or a stake off the route, has no answer: the command
// says so and labels nothing, rather than labelling the drawing's origin or a stake left over from
// the point before.
#include "commands/route/query_commands.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "draw/number_text.h"
#include "project/drawing_context.h"
#include "project/drawing_parameters.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/point_input.h"
#include "draw/text_styles.h"
#include "drafting/leader_note.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/mfc/file_dialog.h"
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"
#include "platform/win/save_gate.h"
#include "route/alignment.h"
#include "route/crossfall.h"
#include "draw/geometry_drawing.h"
#include "draw/plane_geometry.h"
#include "route/profile.h"
#include "route/stake_text.h"
#include "project/drawing_coordinate_systems.h"
#include "project/general_rows.h"
#include "project/kept_rows.h"
#include "project/project_database.h"
#include "shell/drawing_setup.h"

namespace {

const char* const kNoFoot = "\n目标点不在路线中心线的范围内。";
const char* const kOffRoute = "\n桩号不在路线范围内。";

bool HaveProject(CDaoDatabase* project) {
    if (project) return true;
    acutPrintf("\n请先打开工程项目。");
    return false;
}

// Says on the command line why a command cannot do its work: the reader's message names the table
// and the field.
void SayWhy(const RowRead& read) { acutPrintf("\n%s", static_cast<LPCTSTR>(read.message)); }

// LineMark and, when asked, Dist3 of the project's first [一般信息表] row; false, said, when the
// project cannot give them.
bool ReadGeneralInfo(CDaoDatabase* project, CString* lineMark, double* dist3) {
    GeneralInfoRow general;
    RowQuery query;
    if (dist3) query.Requiring({"Dist3"});
    RowRead read = ReadFirstRowKept(project, general, query);
    if (!read) {
        SayWhy(read);
        return false;
    }
    *lineMark = general.LineMark;
    if (dist3) *dist3 = general.Dist3;
    return true;
}

// The alignment placed in the plan; false, said, when the project has none to give.
bool LoadRoute(CDaoDatabase* project, PlacedAlignment* alignment) {
    RowRead read = LoadAlignment(project, alignment);
    if (!read) SayWhy(read);
    return static_cast<bool>(read);
}

double NoteHeight(const DrawingParameters& style) {
    double h = 0.0;
    GetTextStyleHeight(style.NoteTextStyle, &h);
    return h;
}

AcGePoint3d Shoulder(AcGePoint3d p, double h) { return AcGePoint3d(p.x + 2 * h, p.y + 2 * h, 0.0); }

// The result file and the label switch of StakeElev and Coord. The file is written through the save
// gate, beside the file chosen, and takes its name when the command ends, however it ends: the open
// project, a read-only file and one that cannot be made are refused and said.
class ResultFile {
public:
    ~ResultFile() {
        if (!file_.isOpen()) return;
        std::string error;
        if (!failed_.empty()) {
            file_.drop();
            acutPrintf("\n不能写入结果文件 %s：%s", text::shownPath(static_cast<LPCTSTR>(name_)).c_str(), failed_.c_str());
        } else if (!file_.commit(error)) {
            acutPrintf("\n不能写入结果文件：%s", error.c_str());
        }
    }
    // The two questions; false when the command is to end (a cancel, or a file that cannot be made).
    // Labels go only into a drawing set up to hold them: in one never set up, the results are given
    // on the command line (and in the file) and the drawing is left as it was.
    bool Ask(const char* header) {
        if (!AskFile(header)) return false;
        drawn_ = labels_ && DrawingSetUpWith(kLabelLayers);
        if (labels_ && !drawn_) acutPrintf("\n计算结果不标注在图中。");
        return true;
    }
    // One line of the file, in UTF-8 as every file the program writes for other programs.
    void Line(const CString& text) {
        if (!file_.isOpen() || !failed_.empty()) return;
        file_.write(text::toUtf8(static_cast<LPCTSTR>(text)) + "\r\n", failed_);
    }
    // The results asked for "in the drawing" (Coord then prints the coordinates too), and whether
    // they are drawn there.
    bool labels() const { return labels_; }
    bool drawn() const { return drawn_; }

private:
    static constexpr const char* kLabelLayers[] = {"注释"};

    bool AskFile(const char* header) {
        char answer[kMaxInputText] = {};
        acedInitGet(0, "Y N");
        int status = acedGetKword("\n是否将计算结果写入文件？<Y/N>:<N>", answer);
        if (status == RTCAN) return false;
        if (!(status == RTNORM && (answer[0] == 'Y' || answer[0] == 'y'))) return true;

        CFileDialog dialog(FALSE, ".TXT", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "文本文件 (*.TXT)|*.TXT|所有文件 (*.*)|*.*||");
        dialog.m_ofn.lpstrTitle = "建立结果文件";
        if (dialog.DoModal() != IDOK) return false;
        name_ = dialog.GetPathName();
        std::string refused;
        if (!file_.open({text::pathToBytes(static_cast<LPCTSTR>(name_)), win::SavedKind::File, {}, win::Replacing::Yes}, refused)) {
            acutPrintf("\n不能建立结果文件：%s", refused.c_str());
            return false;
        }
        Line(header);

        answer[0] = 0;
        acedInitGet(0, "Y N");
        status = acedGetKword("\n是否在图中显示计算结果？<Y/N>:<Y>", answer);
        if (status == RTCAN) return false;
        labels_ = !(status == RTNORM && (answer[0] == 'N' || answer[0] == 'n'));
        return true;
    }

    win::GatedWrite file_;
    CString name_;
    std::string failed_;  // why a line could not be written; the file is then not put in place
    bool labels_ = true;
    bool drawn_ = false;
};

// The foot of a point on the centre line; false when it has none.
bool FootOf(CDaoDatabase* project, AcGePoint3d pt, double* stake, AcGePoint3d* foot) {
    double s = NAN;
    PointToStake(project, pt, &s, foot);
    if (std::isnan(s)) return false;
    *stake = s;
    return true;
}

// True when the point lies left of the centre line, looking along the stakes from its foot.
bool LeftOfCentreLine(CDaoDatabase* project, AcGePoint3d pt, AcGePoint3d foot, double stake) {
    double a = 0.0;
    StakeToAzimuth(project, stake, &a);
    AcGeVector3d t(0, 0, 0);
    UnitVectorAtAngle(foot, a, &t);
    // The z of (foot - pt) x t: positive when pt lies left of the centre line.
    return (foot.x - pt.x) * t.y - (foot.y - pt.y) * t.x > 0;
}

// A distance to the line as the result files give it: left of the line negative; a point on the
// line (nothing to print in three decimals) without a sign.
double SignedOffset(double distance, bool left) { return left && std::fabs(distance) >= 0.0005 ? -distance : distance; }

}  // namespace

void StakeElev() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!HaveProject(project)) return;
    AlignmentCacheScope cache;
    CString lineMark;
    double dist3 = 0.0;
    PlacedAlignment route;
    if (!ReadGeneralInfo(project, &lineMark, &dist3) || !LoadRoute(project, &route)) return;
    ResultFile results;
    if (!results.Ask("目标点桩号(m)\t至中线距离(m)\t桥面横坡(%)\t桥面高程(m)")) return;
    const double h = NoteHeight(context.parameters);

    for (;;) {
        AcGePoint3d pt(0, 0, 0);
        if (!GetPointOrOrigin(&pt, "\n目标点:", false)) break;
        double stake = 0.0;
        AcGePoint3d foot(0, 0, 0);
        if (!FootOf(project, pt, &stake, &foot)) {
            acutPrintf("%s", kNoFoot);
            continue;
        }
        const bool left = LeftOfCentreLine(project, pt, foot, stake);

        double l = 0.0, r = 0.0;
        if (CrossfallAtStake(project, stake, &l, &r)) g_LastCrossfall = left ? l * 0.01 : -r * 0.01;
        double e = 0.0;
        const bool hasDesign = DesignElevationAtStake(project, stake, &e) == 1;

        const double d = Distance2d(pt, foot) * 0.01 - dist3;
        const CString stakeText = FormatStakeText(lineMark, stake);
        acutPrintf("\n目标点至设计线垂直距离(m):%.3f", d);
        acutPrintf("\n目标点中心桩号:%s", static_cast<LPCTSTR>(stakeText));
        const double c = left ? g_LastCrossfall * 100 : g_LastCrossfall * -100;
        acutPrintf("\n目标点桥面横坡(左低右高为正):%s", static_cast<LPCTSTR>(FormatNumber("%.3f%%", c)));
        if (!hasDesign) {
            acutPrintf("\n目标点桩号处没有设计高程。");
            continue;
        }
        const double elevation = e - d * g_LastCrossfall;
        acutPrintf("\n目标点设计高程(m):%.3f", elevation);

        if (results.drawn())
            DrawLeaderNote(context.parameters, pt, Shoulder(pt, h), stakeText, FormatNumber("%.3f", elevation),
                           nullptr);
        // The file's distance is signed, as the labels' sides are: left of the line negative; its
        // crossfall is the one the command line gives, left low and right high positive (the fall
        // used for the elevation is that of the side, turned on the right).
        CString line;
        line.Format("%13.3lf\t%13.3lf\t%10.3f%%\t%11.3lf", stake, SignedOffset(d, left), c, elevation);
        results.Line(line);
    }
}

void Stake2Pt() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!HaveProject(project)) return;
    ScopedCurrentLayer keep;  // the layer current when the command began, on every way out
    AlignmentCacheScope cache;
    CString lineMark;
    PlacedAlignment alignment;
    if (!ReadGeneralInfo(project, &lineMark, nullptr) || !LoadRoute(project, &alignment)) return;
    double stake = 0.0;
    if (!GetRealInput("\n目标桩号:", &stake)) return;
    AcGePoint3d p(0, 0, 0);
    if (!PointAtStake(alignment, stake, &p)) {
        acutPrintf("%s", kOffRoute);
        return;
    }
    const double h = NoteHeight(context.parameters);
    SetCurrentLayer("注释");
    AddRebarDot(p, 0.2 * h, nullptr, -1.0);
    DrawLeaderNote(context.parameters, p, Shoulder(p, h), FormatStakeText(lineMark, stake), nullptr, nullptr);
}

void Coord() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!HaveProject(project)) return;
    AlignmentCacheScope cache;
    ResultFile results;
    if (!results.Ask("目标点桩号(m)\t至中线距离(m)\t大地坐标X(m)\t大地坐标Y(m)")) return;
    CString lineMark;
    if (!ReadGeneralInfo(project, &lineMark, nullptr)) return;
    // Without a route the coordinates are still given; where a stake would be, the reason it is not.
    PlacedAlignment route;
    const RowRead routeRead = LoadAlignment(project, &route);
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const double h = NoteHeight(context.parameters);

    for (;;) {
        AcGePoint3d pt(0, 0, 0);
        if (!GetPointOrOrigin(&pt, "\n目标点:", false)) break;
        AcGePoint3d survey(0, 0, 0);
        GlobalToLocalPoint(cs.GCSX, cs.GCSY, cs.GCSA, AcGePoint3d(pt.x * 0.01, pt.y * 0.01, pt.z), &survey);
        double stake = 0.0;
        AcGePoint3d foot(0, 0, 0);
        const bool onRoute = FootOf(project, pt, &stake, &foot);
        const double distance = Distance2d(pt, foot) * 0.01;
        if (onRoute) {
            acutPrintf("\n目标点至中心线垂直距离(m):%.3f", distance);
            acutPrintf("\n目标点中心桩号:%s", static_cast<LPCTSTR>(FormatStakeText(lineMark, stake)));
        } else if (!routeRead) {
            SayWhy(routeRead);
        } else {
            acutPrintf("%s", kNoFoot);
        }
        if (results.labels()) acutPrintf("\n目标点坐标: X=%lf, Y=%lf", survey.x, survey.y);
        if (results.drawn()) {
            DrawLeaderNote(context.parameters, pt, Shoulder(pt, h), FormatNumber("X=%.3f", survey.x),
                           FormatNumber("Y=%.3f", survey.y), nullptr);
        }
        if (onRoute) {
            CString line;
            const double signedDistance = SignedOffset(distance, LeftOfCentreLine(project, pt, foot, stake));
            line.Format("%13.3lf\t%13.3lf\t%12.3f\t%12.3lf", stake, signedDistance, survey.x, survey.y);
            results.Line(line);
        }
    }
}

void Coord2Pt() {
    const DrawingContext context = CommandContext();
    ScopedCurrentLayer keep;  // the layer current when the command began, on every way out
    SetCurrentLayer("注释");
    double x = 0.0, y = 0.0;
    if (!GetRealInput("\n大地坐标 X=", &x) || !GetRealInput("\n大地坐标 Y=", &y)) return;
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    AcGePoint3d p(0, 0, 0);
    LocalToGlobalPoint(cs.GCSX, cs.GCSY, cs.GCSA, AcGePoint3d(x, y, 0), &p);
    p = AcGePoint3d(p.x * 100, p.y * 100, 0);
    const double h = NoteHeight(context.parameters);
    AddRebarDot(p, 0.2 * h, nullptr, -1.0);
    DrawLeaderNote(context.parameters, p, Shoulder(p, h), FormatNumber("X=%.3f", x), FormatNumber("Y=%.3f", y),
                   nullptr);
}

void Perp() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!HaveProject(project)) return;
    ScopedCurrentLayer keep;  // the layer current when the command began, on every way out
    SetCurrentLayer("注释");
    AlignmentCacheScope cache;
    CString lineMark;
    PlacedAlignment alignment;
    if (!ReadGeneralInfo(project, &lineMark, nullptr) || !LoadRoute(project, &alignment)) return;
    int mode = 1;
    const int status = acedGetInt("\n过点(桩号)做中心线的垂线<1>？(1-已知桩号；2-已知点)", &mode);
    if (status == RTCAN) return;
    // Enter, and any number but 2, take a stake.
    if (status != RTNORM || mode != 2) mode = 1;

    const double h = NoteHeight(context.parameters);
    AcGePoint3d P(0, 0, 0), F(0, 0, 0);
    double stake = 0.0;
    // P 10h left of the centre line at the foot.
    auto leftOfFoot = [&]() {
        double a = 0.0;
        if (!DirectionAtStake(alignment, stake, &a)) return false;
        PolarPoint(F, a + kHalfPi, 10 * h, &P);
        return true;
    };
    if (mode == 1) {
        if (!GetRealInput("\n桩号:", &stake)) return;
        if (!PointAtStake(alignment, stake, &F) || !leftOfFoot()) {
            acutPrintf("%s", kOffRoute);
            return;
        }
    } else {
        if (!GetPointOrOrigin(&P, "\n目标点:", false)) return;
        if (!FootOf(project, P, &stake, &F)) {
            acutPrintf("%s", kNoFoot);
            return;
        }
        if (Distance2d(P, F) < 0.001) leftOfFoot();
    }
    AddLinePolyline(P, F, nullptr, -1.0);
    const CString stakeText = FormatStakeText(lineMark, stake);
    acutPrintf("\n中心桩号:%s", static_cast<LPCTSTR>(stakeText));
    DrawLeaderNote(context.parameters, F, Shoulder(F, h), "中心桩号", stakeText, nullptr);
}

// A box girder's tendons stand in its concrete (tendons/duct_room.h): each tendon's anchors on the
// girder's end faces or within them, never beyond; along the whole tendon its duct inside the
// girder's outer faces (the deck, the bottom, the webs' outer faces, the cantilevers); and in every
// section the tendon sheet draws, also outside the cells. The tendon sheet refuses a girder whose
// tendons break it as it reads them, before anything is drawn, naming the tendon's bend table, the
// row (导线点) and field that put the duct there, the face it leaves by with the girder's row that
// sizes it (BoxHeight, the slabs, the webs), and the values a designer writes instead.
#pragma once
#include <optional>
#include <vector>

#include "boxgirder/box_section_dims.h"
#include "boxrebar/box_section_record.h"
#include "boxrebar/tendon_records.h"
#include "boxrebar/web_bent_bar_growth.h"
#include "draw/refusal.h"
#include "platform/mfc/cstring.h"
#include "tendons/duct_room.h"

// A section the tendon sheet draws: its place, its concrete built at the origin (the middle of its
// bottom edge, y up, left of the centre line at negative x, as the sheet draws a tendon's offset
// left positive) and the rows that size it, cm as the tables hold them.
struct BoxTendonSection {
    int span = 0;
    int position = 0;    // -1 the span's left support, 0 mid-span, 1 the right support
    double station = 0;  // cm from the girder's start along its centre line
    DuctConcrete concrete;
    double boxHeight = 0;  // the span's BoxHeight
    BoxSectionDims dims;   // the section's row
};

// A tendon as its tables give it: its number, its duct's radius (cm) and its two bend tables' rows
// as stored (metres from the design span origin).
struct BoxTendonRows {
    int number = 0;
    double ductRadius = 0;
    std::vector<TendonControlPoint> vertical, horizontal;
};

// What the rule reads of one girder.
struct BoxTendonRoomFacts {
    CString girder;        // "(3,5)箱梁"
    CString girderTable;   // the kind's elevation table, which holds BoxHeight
    CString sectionTable;  // "单箱单室箱梁横断面信息表", ...
    double originX = 0, originY = 0;  // m, the design span origin of the control points
    double length = 0;                // cm, the girder's start to its end along its centre line
    std::vector<SupportLine> supports;  // the girder's ends and piers, on which the tendons are carried
    double axisOffset = 0;              // cm, the girder's centre line right of the route
    std::vector<BoxTendonSection> sections;  // in the order of their stations
    std::vector<BoxTendonRows> tendons;
};

// The girder's sections the tendon sheet draws (every span's mid-span and right support, and the
// first span's left support), the tendons as read and what places them.
BoxTendonRoomFacts BoxTendonRoomFactsOf(const CString& girder, const CString& structureType,
                                        const std::vector<BoxSectionRecord>& spans, int firstSpan, double originX,
                                        double originY, const std::vector<BoxTendonRows>& tendons, double axisOffset);

// A value the refusal asks a designer to write: in the bend table, the row of the control point
// (导线点编号), the field ("Y坐标", "Z坐标", "X坐标").
struct BoxTendonRowChange {
    CString table;  // "第1号钢束竖弯几何参数表"
    int point = 0;
    CString field;
    double value = 0;
};

// Where a tendon leaves the concrete: the refusal in the one form, for the first row that puts a
// duct out, with the change of every row that does ("数据错误：(3,5)箱梁：[第1号钢束竖弯几何参数表]的
// 导线点3的Y坐标为1.55，…伸出梁顶…，不能用于绘图。请将导线点3的Y坐标改为1.453；另将…"); the values it
// asks for, each the nearest that puts the ducts laid to its row back; and where only the deck is
// left, the girder's depth that clears every duct (BoxHeight for every span).
struct BoxTendonRefusal : Refusal {
    std::vector<BoxTendonRowChange> changes;
    std::optional<double> boxHeight;
};

// None where every duct stands.
std::optional<BoxTendonRefusal> BoxTendonRoomRefusal(const BoxTendonRoomFacts& facts);

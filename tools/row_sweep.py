#!/usr/bin/python3
"""row_sweep.py HOST SOURCE WORK [--jobs N] [--sheets A,B] [--fields F,G] [--part I/N] [--rerun FILE]
[--keep] [--baseline]: every number a sheet of the demo project reads, pushed across a range, the
sheet drawn again and checked as its signer would.

For each sheet an example script draws from the demo project (SHEETS below: the layout, the member
general drawings, every rebar sheet of the substructure, box girder, cap beams and T-beams, the
tendon sheets and the cap-beam solids; the slab sheets from the slab project), each numeric field of
the rows of the member the sheet draws (only those rows, of every table the sheet reads; a field
left empty too), and each number written in the text fields the sheet reads as numbers (cage and
tendon texts), is set in turn to 0, a small value, half, double, ten times and its negative (an
integer column to whole numbers), one change a run, on a copy of the project; the sheet's example
script is run with HOST in a folder of the run's own. The unchanged sheets are drawn and checked
first, as runs of their own: a finding there is a FAULT like any other, and stays one in every run
(a run's line says the findings the unchanged sheet does not show first). Each run is then one of:
  refused   refused in a message naming the field changed (its column's name, or the text's);
  refused by another field
            refused in the one form ("数据错误：…不能用于绘图。请…", "…数据错误！…不能绘图。请…", or after
            a refusal's own words "…：[表]的X为v，…不能用于绘图。请…")
            naming another field of the rows, the one it asks to change (a pile too short for its
            bars, named by 桩长 or by the lengths that add up past it; a column under the ground,
            by BelowGroundDepth);
  drawn     the sheet passes every check below;
  asked     the program asked the designer a question the example script has no answer for (a
            message box "…是否…" taking its default where the unchanged project asks nothing: the
            ground data short of a support moved past them), and the run ended on the script's lines
            its answer led to; the question's words are recorded. It is the script's limit, no fault;
  FAULT     anything else: a crash, a hang (no end in TIMEOUT seconds), an exit without a refusal,
            a refusal that names no field, a data error said in a box while the sheet is drawn
            anyway, a member left out said at the terminal of a sheet still drawn, a drawn sheet that
            fails a check, a run that did not draw yet wrote rows into the project (but the record of
            the drawing Init set up), or a refusal whose advice fails (below).
A refusal's advice is applied as it is written and the sheet drawn again: the value it gives a field
("改为v", "加大到v", "须不大于v"/"须不小于v"/"须在a至b之间" with "请修改X", each end of a range and each
"或" in turn), the row or member it names. The run is a FAULT where the advice, applied, draws a sheet
that fails a check, is refused again in the same words (a circle), or, for a refusal naming another
field than the one changed, neither draws nor leads (a new cause each time, up to ADVICE_STEPS) to a
refusal naming the field changed; and where such a refusal gives no value to apply at all. A
refusal saying that no value of a field can serve ("…取任何值都不能…") has the field tried from a
tenth of its value to twice it (and 1 to 20 for a small one): one that draws is a FAULT.
The checks on a drawn sheet, read back from its DXF file with Debian's python3-ezdxf:
  dxf         the DXF checker (tools/dxfcheck) passes;
  rows        every schedule row has a length above 0 and a count not below 0, and recomputes:
              total = length × count (a tendon table: × strands), weight = total × unit weight (the
              unit weights of BARS below);
  once        a bar number stands once in a schedule block, but rings listed one by one;
  details     every scheduled bar has its detail and every detail its schedule row, the detail's
              label saying the row's count, mark and length; a detail whose every segment carries
              its length adds up to the scheduled length (a bend deduction only where the notes
              state one);
  marks       every scheduled bar is marked in a view, and every number circle of a view names a
              bar the sheet details;
  materials   the material table sums the schedule's weights by mark (a sheet of one member drawn
              for several alike, a pier of two bodies, the same whole number of times each mark);
  concrete    in a view that draws its concrete (closed outlines, pieces joined end to end, an open
              piece standing on an outline closed by the line between its ends; an edge between two
              of them is no face), a bar seen end-on stands inside it, a hoop or stirrup keeps its
              cover, a bar drawn along its length stays in it (where the view leaves a neighbouring
              member's faces open, a bar may run on into them); bars seen end-on stand a bar's
              diameter apart and clear of the hoops (but bars stacked in a welded cage, which only
              keep their dots apart), each bar as thick as its dot where that is a scheduled bar's
              diameter, else as the thickest bar the view marks;
  cover       every bar of those views keeps LEAST_COVER (1.5 cm, the program's kLeastStirrupCover)
              of clear concrete outside it, to every face;
  cage        in the view of a welded cage or skeleton (a plane of bars seen square), no bar crosses
              another and no two bars lie on one line: bars welded together stand side by side;
  stations    a cap beam's stirrups stand at the same stations in its elevation and its plan;
  ducts       every duct drawn in a box girder's section has half its diameter of clear concrete to
              the outline and to every cell; every duct of a T-beam's or a cap beam's section (their
              marks' centres, the row's duct diameter) the same, and as much to the other ducts;
              every point of every tendon in the elevation the same to every face but the anchor
              faces at the member's ends;
  tendons     the coordinate table's heights are curves the elevation draws; each tendon detail's
              heights are its own curve's, and its curve the elevation's; each tendon's length in
              the quantity table is the one its detail writes and its curve's (a T-beam's half
              detail twice, a cap beam's curve with 100 cm at each end, a box girder's details in
              space within what the project's curved route adds); a cap beam's curve table
              recomputes (angle, tangent, external distance);
  dimensions  no dimension of a view says a length below 0, and where a dimension spans exactly a
              chain of dimensions of the view along one line, the chain's texts add up to its text;
              a girder's section: each dimension says the length it spans, and none on one line lie
              over each other;
  outline     a girder's section hangs no corner under its soffit, passes no point twice (a web of
              no width), and a hollow slab's holes keep LEAST_WALL of concrete to the faces and
              each other;
  figures     a T-beam general drawing's girders fit their span (at most GIRDER_GAP shorter);
  left out    a tendon sheet or a layout says nothing at the terminal of a member left out.
Prints one line per FAULT, then the FAULTs by class (the first line of what went wrong, its figures
taken out, with the first run of each), the counts by sheet and in all; writes every run's verdict to
WORK/verdicts.tsv (sheet, field, row, value, verdict, what was said or found), which --rerun reads
back to run again only the runs that were FAULTs there. Exits 1 when there is a fault. SOURCE is the
checkout (its examples/ and tools/dxfcheck); WORK a scratch folder. --keep leaves the folders of
FAULT runs in WORK; --baseline only draws and checks the unchanged sheets; --fields keeps the changes
of the fields named; --part I/N runs the I-th of N equal parts of the runs (the whole range in parts,
each part its own WORK).
--pairs runs the changes a designer makes together in place of single fields: a cap's crossfall with
its columns, a span with its stakes and its girders' length, a deck's width with its beams.
--across compares what several sheets show of one member, each project drawn sheet after sheet on
one copy: the column heights of the piers' general drawing and of the column sheet, the rib heights
of the rib sheet and of the abutment drawing (in both orders, on the demo and on sloped caps), the
girder length of the T-beam general drawing against the layout's span, the deck width of the layout's
and the box member sheet's sections, the layout's spans against its supports' stakes in the rows as
each sheet leaves them (each on the demo and on rows that move the figure), and
the ducts the box tendon sheet puts through the support
diaphragm against the diaphragm's bars (a welded skeleton's bar through a duct; an ordinary bar
through one that no note says gives way).
docs/maintaining.md ("The row sweep") says how to run it. Needs Debian's python3-ezdxf.
"""
import argparse, concurrent.futures, math, os, re, shutil, sqlite3
import subprocess, sys, types
from collections import defaultdict

import ezdxf

TIMEOUT = 180

# ---- the sheets and the rows they read --------------------------------------------------------------


class Rows:
    """The rows of one table a sheet reads for its member: WHERE is an SQL condition ('' for every
    row); TEXTS the text fields whose numbers are pushed."""

    def __init__(self, table, where="", texts=()):
        self.table, self.where, self.texts = table, where, tuple(texts)


def pier(n, *tables):
    """Pier or abutment n's rows of the tables named by the column that numbers it."""
    return [Rows(t, '"%s"=%d' % (key, n)) for t, key in tables]


LAYOUT_ROW = ("下构布置信息表", "PierAbutNum")
COLUMN = ("圆形截面柱式墩身信息表", "PierAbutmentNum")
COLUMN_BARS = ("圆形截面柱式墩身钢筋布置信息表", "PierNo")
PILES = ("单排桩基础信息表", "PierAbutmentNum")
PILE_BARS = ("桩基础钢筋布置信息表", "墩台号")
CAP = ("①类帽梁信息表", "PierAbutmentNum")
ABUTMENT_CAP = ("桩柱式、肋板式桥台帽梁信息表", "PierAbutmentNum")

# The girder of spans 3 to 5; its sheets draw span 3's sections.
BOX_GIRDER = [Rows("上构布置明细表", '"SpanNumber" BETWEEN 3 AND 5'),
              Rows("下构布置信息表", '"PierAbutNum" BETWEEN 2 AND 5'),
              Rows("连续等截面箱梁立面、平面信息表"), Rows("单箱单室箱梁横断面信息表", "\"Position\" LIKE '3_%'")]
BOX_BARS = Rows("钢筋混凝土箱梁普通钢筋布置信息表")
TENDON_TEXTS = ("钢束立面", "梁端钢束横断面", "支点钢束横断面", "跨中钢束横断面")
CAGE_TEXTS = ("骨架A弯起钢筋位置", "骨架B弯起钢筋位置", "骨架C弯起钢筋位置", "骨架D弯起钢筋位置",
              "骨架A短斜筋位置", "骨架B短斜筋位置", "骨架C短斜筋位置", "骨架D短斜筋位置")
T_BEAMS = [Rows("T梁布置信息表", '"TBeamInWhichSpan"=1'), Rows("中梁尺寸信息表"), Rows("边梁尺寸信息表"),
           Rows("上构布置明细表", '"SpanNumber"=1'), Rows("下构布置信息表", '"PierAbutNum" IN (0,1)')]
SLABS = [Rows("空心板布置信息表", '"SlabInWhichSpan"=3'), Rows("中板尺寸信息表", "\"SlabType\"='中板16斜'"),
         Rows("边板尺寸信息表", "\"SlabType\"='边板16斜'"), Rows("上构布置明细表", '"SpanNumber"=3'),
         Rows("下构布置信息表", '"PierAbutNum" IN (2,3)')]
BRIDGE = [Rows("一般信息表"), Rows("上构布置信息表"), Rows("上构布置明细表"), Rows("下构布置信息表"),
          Rows("桥孔划分信息表"), Rows("伸缩缝信息表"), Rows("地形资料表"), Rows("竖曲线资料表"),
          Rows("平曲线资料表"), Rows("钻孔资料表"), Rows("水文资料表"), Rows("桥面横坡资料表"), Rows("桥面铺装信息表")]
TENDON_SHEETS = {"box_tendons", "tbeam_tendons", "tbeam_tendon_bars", "cap_tendons", "t_cap_tendons",
                 "single_column_cap_tendons"}
# The sheets whose bars stack in welded cages or skeletons, touching (a diaphragm's skeletons too:
# a chord and the bent bar welded on it).
WELDED_CAGES = {"cap_beam_rebar", "t_cap_beam_rebar", "cap_invt_rebar", "single_column_cap_rebar", "box_web_rebar",
                "diaphragm_rebar"}

SHEETS = {
    "layout": BRIDGE + pier(1, CAP, COLUMN, PILES, ("系梁信息表", "PierAbutmentNum"))
              + pier(0, ABUTMENT_CAP, ("肋板式台身信息表", "PierAbutmentNum"), ("①类承台信息表", "PierAbutmentNum"), PILES)
              + [Rows("T梁布置信息表"), Rows("中梁尺寸信息表")],
    # The layout's elements and plan by their commands: the spans and supports (the rest as the
    # whole layout reads them).
    "layout_elements": [Rows("上构布置明细表"), Rows("下构布置信息表")],
    "layout_plan": [Rows("上构布置明细表"), Rows("下构布置信息表"), Rows("伸缩缝信息表")],
    "member_sheet_piers": pier(1, LAYOUT_ROW, CAP, COLUMN, PILES, ("系梁信息表", "PierAbutmentNum")),
    "member_sheet_abutment": pier(0, LAYOUT_ROW, ABUTMENT_CAP, ("肋板式台身信息表", "PierAbutmentNum"),
                                  ("①类承台信息表", "PierAbutmentNum"), PILES),
    "member_sheet_tbeam": T_BEAMS,
    "girder_views": T_BEAMS,
    "member_sheet_box": [Rows("上构布置明细表", '"SpanNumber"=3'), Rows("下构布置信息表", '"PierAbutNum"=2'),
                         Rows("连续等截面箱梁立面、平面信息表", '"InWhichSpan"=3'),
                         Rows("单箱单室箱梁横断面信息表", "\"Position\" LIKE '3_%'")],
    "member_sheet_slab": SLABS,
    "slab_views": SLABS,
    "box_lines": BOX_GIRDER,
    "box_top_rebar": BOX_GIRDER + [BOX_BARS],
    "box_bottom_rebar": BOX_GIRDER + [BOX_BARS],
    "box_web_rebar": BOX_GIRDER + [BOX_BARS],
    "diaphragm_rebar": [Rows("钢筋混凝土横隔梁普通钢筋布置信息表", "\"横隔梁名称\"='(3,5)箱梁第0号支点'"), BOX_BARS,
                        Rows("上构布置明细表", '"SpanNumber"=3'), Rows("下构布置信息表", '"PierAbutNum"=2'),
                        Rows("连续等截面箱梁立面、平面信息表", '"InWhichSpan"=3'),
                        Rows("单箱单室箱梁横断面信息表", "\"Position\" LIKE '3_%'")],
    "box_tendons": BOX_GIRDER + [Rows("钢筋混凝土箱梁预应力钢束布置信息表"), Rows("钢束基本信息表"), Rows("钢束物理参数表")]
                   + [Rows("第%d号钢束%s几何参数表" % (n, kind)) for n in (1, 2, 3) for kind in ("竖弯", "平弯")],
    "tbeam_tendons": T_BEAMS[:3] + [Rows("T20中梁钢束信息表")],
    "tbeam_tendon_bars": T_BEAMS[:3] + [Rows("T20中梁钢束信息表")],
    "cap_beam_rebar": [Rows("墩台帽梁钢筋布置信息表", texts=CAGE_TEXTS)] + pier(1, CAP, COLUMN, LAYOUT_ROW),
    "t_cap_beam_rebar": [Rows("双柱墩帽梁钢筋布置信息表", texts=CAGE_TEXTS)],
    "cap_invt_rebar": [Rows("倒T形截面双柱墩帽梁钢筋布置信息表", texts=CAGE_TEXTS)],
    "single_column_cap_rebar": [Rows("独柱墩帽梁钢筋布置信息表", texts=CAGE_TEXTS)],
    "cap_solids": [Rows("双柱墩帽梁钢筋布置信息表"), Rows("倒T形截面双柱墩帽梁钢筋布置信息表")],
    "t_cap_tendons": [Rows("双柱墩帽梁钢筋布置信息表", texts=TENDON_TEXTS)],
    "cap_tendons": [Rows("倒T形截面双柱墩帽梁钢筋布置信息表", texts=TENDON_TEXTS)],
    "single_column_cap_tendons": [Rows("独柱墩帽梁钢筋布置信息表", texts=("钢束立面布置", "钢束横断面布置"))],
    "column_rebar": pier(1, COLUMN_BARS, COLUMN, PILE_BARS, LAYOUT_ROW),
    "pile_rebar": pier(1, PILE_BARS, PILES, COLUMN_BARS, COLUMN, LAYOUT_ROW),
    "rect_column_rebar": pier(3, ("矩形截面柱式墩身钢筋布置信息表", "PierNo"), ("矩形截面柱式墩身信息表", "PierAbutmentNum"),
                              COLUMN_BARS, COLUMN, PILE_BARS, LAYOUT_ROW),
    "solid_pier_rebar": pier(3, ("矩形截面实体式墩身钢筋布置信息表", "墩台号"), ("矩形截面实体式墩身信息表", "PierAbutmentNum")),
    "rib_abutment_rebar": [Rows("肋板式台身钢筋布置信息表", '"墩台号"=0')] + pier(0, ("肋板式台身信息表", "PierAbutmentNum")),
    "tie_beam_rebar": pier(1, ("桥墩系梁钢筋布置信息表", "N"), ("系梁信息表", "PierAbutmentNum"), COLUMN, PILES, LAYOUT_ROW),
    "pile_cap_rebar": pier(0, ("一类承台钢筋布置信息表", "CapNumber"), ("①类承台信息表", "PierAbutmentNum"), PILES, LAYOUT_ROW),
    "footing_rebar": pier(2, ("台阶状扩大基础钢筋布置信息表", "PierAbutmentNumber"), ("台阶状扩大基础信息表", "PierAbutmentNum")),
    "ear_wall_rebar": pier(0, ("肋板式桥台耳墙钢筋布置信息表", "N"), ABUTMENT_CAP),
    "back_wall_rebar": pier(0, ("肋板式桥台背墙钢筋布置信息表", "N"), ABUTMENT_CAP),
    "approach_slab_rebar": pier(1, ("桥头搭板钢筋布置信息表", "SlabNumber")),
}
SLAB_PROJECT = {"member_sheet_slab", "slab_views"}

# Columns that name or number a row (the member it is, the row's place in a table): not sizes.
KEYS = {"SpanNumber", "PierAbutNum", "PierAbutmentNum", "PierAbutmentNumber", "PierNo", "墩台号", "N", "SlabNumber",
        "CapNumber", "InWhichSpan", "TBeamInWhichSpan", "SlabInWhichSpan", "SectNumber", "导线点编号", "钢束编号",
        "物理类型编号", "编号"}

# ---- the changes ------------------------------------------------------------------------------------

NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def pushed(v, integer):
    if integer:
        v = int(v)
        out = [0, 1, v // 2, v * 2, v * 10, -v if v else -1]
    else:
        out = [0.0, v * 0.01 if v else 0.01, v / 2, v * 2, v * 10, -v if v else -1.0]
    seen, kept = set(), []
    for x in out:
        if x != v and x not in seen:
            seen.add(x)
            kept.append(x)
    return kept


def fmt(v):
    return ("%.6f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def quoted(name):
    return '"%s"' % name.replace('"', '""')


class Case:
    """A change to the demo project and the sheet drawn from it: SQL statements done together, named
    by the field (or fields, "A+B"), the row and the value they set."""

    def __init__(self, sheet, field, place, value, sql, table="", rowid=0):
        self.sheet, self.field, self.place, self.value = sheet, field, place, value
        self.sql, self.table, self.rowid = list(sql), table, rowid

    def key(self):
        return (self.sheet, self.field, self.place, self.value)


def changes(base, only):
    """Every change of every sheet: a Case each."""
    db = sqlite3.connect(base)
    slab = sqlite3.connect(base.replace("demo.kvt", "slab.kvt"))
    out = []
    for sheet, reads in SHEETS.items():
        if only and sheet not in only:
            continue
        con = slab if sheet in SLAB_PROJECT else db
        for rows in reads:
            info = list(con.execute("PRAGMA table_info(%s)" % quoted(rows.table)))
            numeric = [(c[1], c[2].upper().startswith(("INT", "SMALL"))) for c in info
                       if c[2].upper().split("(")[0] in ("DOUBLE", "INTEGER", "REAL", "SMALLINT", "FLOAT")
                       and c[1] not in KEYS]
            where = (" WHERE " + rows.where) if rows.where else ""
            for (rowid,) in con.execute("SELECT rowid FROM %s%s" % (quoted(rows.table), where)):
                place = "%s rowid %d" % (rows.table, rowid)
                for col, integer in numeric:
                    (v,) = con.execute("SELECT %s FROM %s WHERE rowid=%d" % (quoted(col), quoted(rows.table), rowid)).fetchone()
                    if v is not None and not isinstance(v, (int, float)):
                        continue
                    # A field left empty is pushed as the tendon sheets' fields were: 0, a hundredth, -1.
                    for x in pushed(v, integer) if v is not None else ([0, 1, -1] if integer else [0.0, 0.01, -1.0]):
                        out.append(Case(sheet, col, place, fmt(x), ["UPDATE %s SET %s=%s WHERE rowid=%d"
                                                                    % (quoted(rows.table), quoted(col), fmt(x), rowid)],
                                        rows.table, rowid))
                for col in rows.texts:
                    (text,) = con.execute("SELECT %s FROM %s WHERE rowid=%d" % (quoted(col), quoted(rows.table), rowid)).fetchone()
                    for m in NUMBER.finditer(text or ""):
                        for x in pushed(float(m.group()), False):
                            changed = text[:m.start()] + fmt(x) + text[m.end():]
                            out.append(Case(sheet, col, place, "%s@%d" % (fmt(x), m.start()),
                                            ["UPDATE %s SET %s='%s' WHERE rowid=%d" % (quoted(rows.table), quoted(col),
                                                                                       changed.replace("'", "''"), rowid)],
                                            rows.table, rowid))
    return out

# ---- the sheet read back ----------------------------------------------------------------------------


class Piece:
    """A block the sheet made of a group (a view, a detail, a table, the notes), or a group left in
    model space, or what model space holds outside every group: its entities in its coordinates."""

    def __init__(self, name):
        self.name = name
        self.texts = []      # (text, x, y, height)
        self.circles = []    # (x, y, radius, layer, filled): circles and closed rings of half circles
        self.dots = {}       # (x, y) of a filled ring: the radius it is drawn to, its outer edge
        self.polylines = []  # (points [(x, y)], bulges, closed, width, layer)
        self.dims = []       # (text, measured, p1, p2, angle in degrees, dimension-line point)


def text_of(e):
    if e.dxftype() == "TEXT":
        p = e.dxf.align_point if (e.dxf.get("halign", 0) or e.dxf.get("valign", 0)) else e.dxf.insert
        return e.dxf.text, p.x, p.y, e.dxf.height
    return e.text, e.dxf.insert.x, e.dxf.insert.y, e.dxf.get("char_height", 1)


def take(doc, e, piece):
    kind = e.dxftype()
    if kind in ("TEXT", "MTEXT"):
        piece.texts.append(text_of(e))
    elif kind == "CIRCLE":
        piece.circles.append((e.dxf.center.x, e.dxf.center.y, e.dxf.radius, e.dxf.layer, False))
    elif kind == "LWPOLYLINE":
        pts = list(e.get_points("xyb"))
        points, bulges = [(p[0], p[1]) for p in pts], [p[2] for p in pts]
        closed, width = e.closed, e.dxf.get("const_width", 0)
        if closed and len(points) >= 2 and all(abs(abs(b) - 1) < 1e-9 for b in bulges):
            (ax, ay), (bx, by) = points[0], points[1]
            r = math.hypot(bx - ax, by - ay) / 2
            piece.circles.append(((ax + bx) / 2, (ay + by) / 2, r, e.dxf.layer, width >= 2 * r - 1e-6))
            if width >= 2 * r - 1e-6:
                piece.dots[((ax + bx) / 2, (ay + by) / 2)] = r + width / 2
        piece.polylines.append((points, bulges, closed, width, e.dxf.layer))
    elif kind == "DIMENSION":
        shown = e.dxf.get("text", "")
        geometry = doc.blocks.get(e.dxf.get("geometry", "")) if e.dxf.get("geometry") else None
        if geometry is not None:
            for g in geometry:
                if g.dxftype() == "TEXT":
                    shown = g.dxf.text
                    break
                if g.dxftype() == "MTEXT":
                    shown = g.plain_text()
                    break
        if e.dxf.get("dimtype", 0) & 0x0F in (0, 1) and e.dxf.hasattr("defpoint2") and e.dxf.hasattr("defpoint3"):
            p1, p2 = e.dxf.defpoint2, e.dxf.defpoint3
            if e.dxf.get("dimtype", 0) & 0x0F == 1:
                angle = math.degrees(math.atan2(p2.y - p1.y, p2.x - p1.x))
            else:
                angle = e.dxf.get("angle", 0)
            piece.dims.append((shown.strip(), e.dxf.get("actual_measurement", None), (p1.x, p1.y), (p2.x, p2.y), angle,
                               (e.dxf.defpoint.x, e.dxf.defpoint.y)))
        else:
            piece.dims.append((shown.strip(), e.dxf.get("actual_measurement", None), None, None, None, None))


def read_sheet(doc):
    pieces = []
    for block in doc.blocks:
        name = block.name
        if not name or name.startswith("*") or name == "Breadth" or name.startswith("CAD_"):
            continue
        piece = Piece(name)
        for e in block:
            take(doc, e, piece)
        pieces.append(piece)
    grouped = set()
    names = {p.name for p in pieces}
    for name, group in doc.groups:
        members = list(group)
        grouped.update(e.dxf.handle for e in members)
        if name in names:
            continue
        piece = Piece(name)
        for e in members:
            take(doc, e, piece)
        pieces.append(piece)
    loose = Piece("")
    for e in doc.modelspace():
        if e.dxf.handle not in grouped:
            take(doc, e, loose)
    pieces.append(loose)
    return pieces


def rows_of(piece):
    """The texts of a piece as the rows of a table: by height from the top, each left to right."""
    texts = sorted(piece.texts, key=lambda t: -t[2])
    rows = []
    for t in texts:
        if rows and abs(rows[-1][0][2] - t[2]) < 0.3 * t[3]:
            rows[-1].append(t)
        else:
            rows.append([t])
    return [[t[0] for t in sorted(r, key=lambda t: t[1])] for r in rows]


def number(s):
    try:
        return float(s.strip())
    except ValueError:
        return None


def f1(v):
    return "%.1f" % v

# ---- the checks on a drawn sheet ----------------------------------------------------------------------

# Unit weight (kg/m) and outer diameter of a plain and a ribbed bar (mm), by diameter. The sweep's
# own table, kept apart from the program's on purpose: an independent oracle of the schedules, it
# must agree with the program's bar table, draw/rebar_data_table.cpp (a bar added there is added
# here, by hand, from the standard).
BARS = {6: (0.222, 6, 6.75), 7: (0.302, 7, 7.75), 8: (0.395, 8, 9), 9: (0.499, 9, 10), 10: (0.617, 10, 11.3),
        12: (0.888, 12, 13), 14: (1.21, 14, 15.5), 16: (1.58, 16, 17.5), 18: (2.0, 18, 20), 20: (2.47, 20, 22),
        22: (2.98, 22, 24), 25: (3.85, 25, 27), 28: (4.83, 28, 30), 32: (6.31, 32, 34.5), 36: (7.99, 36, 39.5),
        40: (9.87, 40, 43.5)}


def bar_of(mark):
    """(unit weight, outer diameter mm) of a mark "&25" or "^12"; None for a bar of no size."""
    if len(mark) < 2 or mark[0] not in "^&":
        return None
    d = number(mark[1:])
    if d is None or d not in BARS:
        return None
    unit, plain, ribbed = BARS[int(d)]
    return unit, ribbed if mark[0] == "&" else plain


def column(header, *names):
    for i, h in enumerate(header):
        if h.strip() in names:
            return i
    return -1


def schedules(pieces, found):
    """Each schedule: (piece name, tendons?, by classes?, [blocks of rows]); a row is a dict."""
    out = []
    for piece in pieces:
        rows = rows_of(piece)
        h = next((i for i, r in enumerate(rows) if column(r, "直径(mm)", "每束股数") >= 0), None)
        if h is None:
            continue
        header = rows[h]
        tendons = column(header, "每束股数") >= 0
        by_classes = column(header, "参数") >= 0
        c = dict(number=column(header, "编号", "钢筋编号"), mark=column(header, "直径(mm)"),
                 length=column(header, "单根长(cm)", "长度(cm)"), count=column(header, "根数", "束数"),
                 total=column(header, "总长(m)", "共长(m)"), weight=column(header, "总重(Kg)", "共重(Kg)"),
                 unit=column(header, "单位重(Kg/m)"), strands=column(header, "每束股数"))
        blocks = [[]]
        for cells in rows[h + 1:]:
            if len(cells) != len(header):
                found.append(("rows", "%s: a row of %d cells under %d columns: %s" % (piece.name, len(cells), len(header),
                                                                                    " | ".join(cells))))
                continue
            length = cells[c["length"]].strip()
            if length.startswith("平均"):
                length = length[2:]
            row = dict(number=cells[c["number"]].strip(), mark=cells[c["mark"]].strip() if c["mark"] >= 0 else "",
                       cells=" | ".join(x.strip() for x in cells), length=number(length), total=number(cells[c["total"]]),
                       weight=number(cells[c["weight"]]), count=number(cells[c["count"]]) if c["count"] >= 0 else 1,
                       strands=number(cells[c["strands"]]) if c["strands"] >= 0 else 1,
                       unit=number(cells[c["unit"]]) if c["unit"] >= 0 else None)
            if None in (row["length"], row["total"], row["weight"], row["count"], row["strands"]):
                found.append(("rows", "%s: a cell that is no number: %s" % (piece.name, row["cells"])))
                continue
            if by_classes and blocks[-1] and row["number"] == blocks[-1][0]["number"]:
                blocks.append([])
            blocks[-1].append(row)
        out.append((piece.name, tendons, by_classes, blocks))
    return out


def check_rows(scheds, found):
    for name, tendons, _, blocks in scheds:
        for block in blocks:
            for r in block:
                where = "%s %s" % (name, r["cells"])
                n = r["count"] * r["strands"]
                if r["count"] < 0 or (n > 0 and r["length"] <= 0):
                    found.append(("rows", where + ": a length or count no bar has"))
                metres = 0 if n == 0 else r["length"] * n / 100
                if abs(metres - r["total"]) > (0.051 if tendons else 0.0051) + 0.0005 * n:
                    found.append(("rows", where + ": total length " + f1(metres)))
                if tendons:
                    continue
                bar = bar_of(r["mark"])
                if bar is None:
                    found.append(("rows", where + ": no bar of the table"))
                    continue
                if r["unit"] is not None and abs(r["unit"] - bar[0]) > 0.0006:
                    found.append(("rows", where + ": unit weight " + str(bar[0])))
                if abs(r["total"] * bar[0] - r["weight"]) > 0.051 + 0.005 * bar[0]:
                    found.append(("rows", where + ": weight " + f1(r["total"] * bar[0])))
            lines = defaultdict(list)
            for r in block:
                lines[r["number"]].append(r)
            for number_, rows in lines.items():
                lengths = [r["length"] for r in rows]
                one_by_one = len(rows) > 1 and all(r["count"] == 1 for r in rows) and len(set(lengths)) == len(lengths)
                if len(rows) > 1 and not one_by_one:
                    found.append(("once", "%s: %s listed twice" % (name, number_)))


DETAIL = re.compile(r"STEEL_(\w+)_STYLEOBJECT$|N(\d+)_\d+$")
LABEL = re.compile(r"(\d+)([&^])(\d+)$")


def detail_number(name):
    m = DETAIL.match(name)
    return (m.group(1) or m.group(2)) if m else None


def details(pieces):
    out = []
    for p in pieces:
        n = detail_number(p.name)
        if n is None:
            continue
        d = dict(piece=p.name, number=n, label="", length="", segments=[], vertices=0, hooks=None)
        upper = None
        for t in p.texts:
            if LABEL.match(t[0]):
                upper = t
        label = set()
        if upper is not None:
            d["label"] = upper[0]
            label.add(id(upper))
            for t in p.texts:
                if t is not upper and math.hypot(t[1] - upper[1], t[2] - upper[2]) < 1.6 * upper[3] and not d["length"]:
                    d["length"] = t[0]
                    label.add(id(t))
            for t in p.texts:
                if t[0] == n and any(math.hypot(t[1] - c[0], t[2] - c[1]) < 1e-6 for c in p.circles):
                    label.add(id(t))
        for t in p.texts:
            v = number(t[0])
            if id(t) not in label and v is not None:
                d["segments"].append(v)
        if p.polylines:
            # The bar is every polyline on its layer: hooks drawn apart from the bar's run are segments
            # too, which carry no length of their own.
            bar = [q for q in p.polylines if q[4] == p.polylines[0][4]]
            d["vertices"] = 1 + sum(len(q[0]) - 1 for q in bar)
        out.append(d)
    return out


def check_details(scheds, dets, deduction, found):
    rows = defaultdict(list)
    for name, tendons, _, blocks in scheds:
        if not tendons:
            for block in blocks:
                for r in block:
                    rows[r["number"]].append(r)
    if not rows:
        return
    detailed = set()
    for d in dets:
        detailed.add(d["number"])
        if d["number"] not in rows:
            found.append(("details", "%s: bar %s has a detail but no schedule row" % (d["piece"], d["number"])))
            continue
        length = d["length"][2:] if d["length"].startswith("平均") else d["length"]
        agrees = length_agrees = False
        for r in rows[d["number"]]:
            length_agrees = length_agrees or f1(r["length"]) == length
            agrees = agrees or (d["label"] == "%.0f%s" % (r["count"], r["mark"]) and f1(r["length"]) == length)
        if not agrees:
            found.append(("details", "%s: the detail says %s %s, the schedule %s" % (d["piece"], d["label"], d["length"],
                                                                                      rows[d["number"]][0]["cells"])))
        if length_agrees and d["vertices"] > 1 and len(d["segments"]) == d["vertices"] - 1:
            total, scheduled = sum(d["segments"]), rows[d["number"]][0]["length"]
            if abs(total - scheduled) > 0.15 and not (deduction and total > scheduled):
                found.append(("details", "%s: its segments add up to %s, the schedule says %s" % (d["piece"], f1(total),
                                                                                                 f1(scheduled))))
    for n in rows:
        if n not in detailed:
            found.append(("details", "bar %s is scheduled without a detail" % n))


def is_view(p, sched_names):
    return (p.name and detail_number(p.name) is None and "Note" not in p.name and "able" not in p.name
            and "ABLE" not in p.name and p.name not in sched_names)


def view_marks(p):
    """The numbers a view marks: texts at the centre of its number circles, and "N<k>" anywhere."""
    marks = []
    for t in p.texts:
        s = t[0].strip()
        m = re.fullmatch(r"N(\d+)", s)
        if m:
            marks.append(m.group(1))
        elif re.fullmatch(r"\d+", s) and any(c[3] == "注释" and math.hypot(t[1] - c[0], t[2] - c[1]) < 0.3 * c[2]
                                            for c in p.circles):
            marks.append(s)
    return marks


def check_marks(scheds, dets, pieces, found):
    names = {s[0] for s in scheds}
    marked = set()
    for p in pieces:
        if is_view(p, names):
            marked.update(t[0].strip() for t in p.texts)
    for name, _, _, blocks in scheds:
        for block in blocks:
            for r in block:
                n = r["number"]
                # A bar the member has none of (a cap too thin for a side layer, a footing too short for
                # a tie) is scheduled at count 0 and marked nowhere.
                if r.get("count") == 0:
                    continue
                if n not in marked and "N" + n not in marked and not (n.startswith("N") and n[1:] in marked):
                    found.append(("marks", "%s: %s is marked in no view" % (name, n)))
    held = {d["number"] for d in dets if LABEL.match(d["label"] or "x") and not d["label"].startswith("0")}
    if not held:
        return
    for p in pieces:
        if is_view(p, names):
            for m in view_marks(p):
                if m not in held:
                    found.append(("marks", "%s marks %s, a bar the sheet does not detail (%s)" % (p.name, m, ",".join(sorted(held)))))


def check_materials(scheds, pieces, found):
    """The material table sums the schedule's weights by mark: once, or for a sheet of one member
    drawn for several alike (a pier of two bodies) the same whole number of times for every mark."""
    scheduled, rows_of_mark, by_classes = defaultdict(float), defaultdict(int), False
    for _, tendons, classes, blocks in scheds:
        if tendons:
            continue
        by_classes = by_classes or classes
        for block in blocks:
            for r in block:
                scheduled[r["mark"]] += r["weight"]
                rows_of_mark[r["mark"]] += 1
    if not scheduled:
        return
    for p in pieces:
        rows = rows_of(p)
        if len(rows) < 3 or not rows[1] or rows[1][0].strip() != "材料":
            continue
        listed = {}
        for item, value in zip(rows[1][1:], rows[2][1:]):
            item = item.strip()
            if not item.endswith("(Kg)"):
                continue
            v = number(value)
            if v is None or item[:-4] not in scheduled:
                found.append(("materials", "%s: %s %s is in no schedule" % (p.name, item, value)))
                continue
            listed[item[:-4]] = v
        heaviest = max(listed, key=lambda m: scheduled[m], default=None)
        times = max(1, round(listed[heaviest] / scheduled[heaviest])) if heaviest and scheduled[heaviest] > 0 else 1
        for mark, v in listed.items():
            if not by_classes and abs(v - times * scheduled[mark]) > times * (0.051 + 0.05 * rows_of_mark[mark]):
                found.append(("materials", "%s: %s(Kg) %s, the schedule sums %s%s" % (
                    p.name, mark, f1(v), f1(scheduled[mark]), "" if times == 1 else " (%d times %s)" % (times, f1(times * scheduled[mark])))))
            if by_classes and v + 0.15 < scheduled[mark]:
                found.append(("materials", "%s: %s(Kg) %s under one of each class %s" % (p.name, mark, f1(v), f1(scheduled[mark]))))
        for mark in scheduled:
            if mark not in listed:
                found.append(("materials", "%s: %s of the schedule is in no material column" % (p.name, mark)))


# -- bars and ducts in their concrete


def path_of(points, bulges, closed, fine=False):
    """A polyline's path, its arcs cut into chords (64 a half circle's; FINE: and at most 0.01 rad
    each, for the long flat arcs of a tendon)."""
    path, n = [], len(points)
    for i in range(n):
        path.append(points[i])
        if i + 1 == n and not closed:
            break
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        b = bulges[i]
        chord = math.hypot(bx - ax, by - ay)
        if b == 0 or chord < 1e-9:
            continue
        sweep = 4 * math.atan(b)
        r = chord / (2 * math.sin(sweep / 2))
        to_centre = math.atan2(by - ay, bx - ax) + (math.pi / 2 - sweep / 2)
        cx, cy = ax + r * math.cos(to_centre), ay + r * math.sin(to_centre)
        start = math.atan2(ay - cy, ax - cx)
        steps = max(1, int(math.ceil(64 * abs(sweep) / math.pi)), int(math.ceil(abs(sweep) / 0.01)) if fine else 1)
        for k in range(1, steps):
            path.append((cx + abs(r) * math.cos(start + sweep * k / steps), cy + abs(r) * math.sin(start + sweep * k / steps)))
    if closed and path:
        path.append(path[0])
    return path


def circle_path(x, y, r):
    return path_of([(x + r, y), (x - r, y)], [1, 1], True)


def distance_to_path(p, path):
    best = 1e300
    for (ax, ay), (bx, by) in zip(path, path[1:]):
        dx, dy = bx - ax, by - ay
        t = 0 if dx == dy == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy))
    if len(path) == 1:
        best = math.hypot(p[0] - path[0][0], p[1] - path[0][1])
    return best


def inside_polygon(p, poly):
    c = False
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        if (ay > p[1]) != (by > p[1]) and p[0] < ax + (p[1] - ay) * (bx - ax) / (by - ay):
            c = not c
    return c


def true_size(p):
    """Centimetres of the member a drawing unit of the view is: what most of its dimensions write of
    the lengths they span, 1 where none writes a number."""
    votes = defaultdict(int)
    for text, measured, *_ in p.dims:
        v = number(text)
        if measured and measured > 0 and v and v > 0:
            votes[round(v / measured * 1000)] += 1
    best, most = 1000, 0
    for ratio, count in votes.items():
        if count > most or (count == most and abs(ratio - 1000) < abs(best - 1000)):
            best, most = ratio, count
    return best / 1000


THICKEST_BAR_RADIUS, THINNEST_HOOP = 2.5, 0.8
# The least clear cover of any bar, outside the outermost bar of a section: the program's
# kLeastStirrupCover (rebarsheet/member_rebar_frame.h).
LEAST_COVER = 1.5


def rings(polylines, layers):
    """The closed outlines a view draws on LAYERS, and the open pieces left over: closed polylines;
    open ones that join end to end into a closed ring (an elevation's faces drawn piece by piece);
    an open piece whose two ends stand on a ring, closed by the line between them (an inverted T's
    stem on its ledges, a wall between its ends). Round ones (circles drawn as two half circles) are
    left to the caller."""
    out, open_ = [], []
    for (points, bulges, closed, width, layer) in polylines:
        if layer not in layers or len(points) < 2:
            continue
        if closed and all(abs(abs(b) - 1) < 1e-9 for b in bulges):
            continue
        path = path_of(points, bulges, closed)
        if closed or (len(path) > 3 and math.dist(path[0], path[-1]) < 1e-6):
            out.append(path)
        else:
            open_.append(path)
    pieces = []
    while open_:
        chain = open_.pop()
        grew = True
        while grew and math.dist(chain[0], chain[-1]) > 1e-6:
            grew = False
            for i, q in enumerate(open_):
                if math.dist(chain[-1], q[0]) < 1e-6:
                    chain = chain + q[1:]
                elif math.dist(chain[-1], q[-1]) < 1e-6:
                    chain = chain + q[::-1][1:]
                elif math.dist(chain[0], q[-1]) < 1e-6:
                    chain = q + chain[1:]
                elif math.dist(chain[0], q[0]) < 1e-6:
                    chain = q[::-1] + chain[1:]
                else:
                    continue
                open_.pop(i)
                grew = True
                break
        if len(chain) > 3 and math.dist(chain[0], chain[-1]) < 1e-6:
            out.append(chain)
        else:
            pieces.append(chain)
    left = []
    for chain in pieces:
        if len(chain) >= 3 and out and all(min(distance_to_path(end, o + o[:1]) for o in out) < 1e-6
                                           for end in (chain[0], chain[-1])):
            out.append(chain + chain[:1])
        else:
            left.append(chain)
    return out, left


# How far (cm) from a face the checks look: a bar deeper than that keeps its cover.
FAR = 20.0


class Concrete:
    """The concrete a view draws, the union of its closed outlines and round ones: whether a point is
    in it, and how far it stands from its faces. A face is an edge with concrete on one side only
    (where a stem stands on its ledge, or a wall meets its end, the edge between is no face): the
    faces are kept as points every half centimetre, in cells of a grid."""

    def __init__(self, paths, rounds, k, spared=None):
        self.paths, self.rounds, self.k = paths, rounds, k
        self.boxes = [(min(q[0] for q in p), min(q[1] for q in p), max(q[0] for q in p), max(q[1] for q in p))
                      for p in paths]
        step, off = 0.5 / k, 0.1 / k
        self.cell = FAR / k
        self.grid = defaultdict(list)
        edges = [e for path in paths for e in zip(path, path[1:] + path[:1])]
        for (c, r) in rounds:
            circle = circle_path(c[0], c[1], r)
            edges.extend(zip(circle, circle[1:]))
        for a, b in edges:
            length = math.dist(a, b)
            if length < 1e-12:
                continue
            nx, ny = -(b[1] - a[1]) / length, (b[0] - a[0]) / length
            n = max(1, int(length / step))
            for i in range(n + 1):
                q = (a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n)
                if self.holds((q[0] + nx * off, q[1] + ny * off)) and self.holds((q[0] - nx * off, q[1] - ny * off)):
                    continue
                if spared and spared(q):
                    continue
                self.grid[(int(q[0] // self.cell), int(q[1] // self.cell))].append(q)

    def holds(self, q):
        for (c, r) in self.rounds:
            if math.hypot(q[0] - c[0], q[1] - c[1]) <= r:
                return True
        for box, path in zip(self.boxes, self.paths):
            if box[0] <= q[0] <= box[2] and box[1] <= q[1] <= box[3] and inside_polygon(q, path):
                return True
        return False

    def face_distance(self, q, limit):
        """Drawing units to the nearest face, or LIMIT where none is nearer."""
        cx, cy = int(q[0] // self.cell), int(q[1] // self.cell)
        best, reach = limit, int(limit // self.cell) + 1
        for dx in range(-reach, reach + 1):
            for dy in range(-reach, reach + 1):
                for p in self.grid.get((cx + dx, cy + dy), ()):
                    d = math.hypot(p[0] - q[0], p[1] - q[1])
                    if d < best:
                        best = d
        return best

    def depth(self, q, limit=FAR):
        """Centimetres the point stands inside the concrete from its nearest face (at most LIMIT),
        below 0 outside."""
        d = self.face_distance(q, limit / self.k) * self.k
        return d if self.holds(q) else -d


def box_distance(p, box):
    dx = max(box[0] - p[0], 0, p[0] - box[2])
    dy = max(box[1] - p[1], 0, p[1] - box[3])
    return math.hypot(dx, dy)


class View:
    """A view of a rebar sheet as its checks read it: its scale (cm of the member a drawing unit is),
    the concrete it draws (closed outlines, round ones as (centre, radius)), its bars seen end-on
    (centre, (nominal, outer) diameter in cm), its hoops and stirrups (closed bar paths) and the bars
    it draws along their length (open paths, with the drawn width)."""

    def __init__(self, piece, bars):
        self.piece, self.name, self.k = piece, piece.name, true_size(piece)
        marked = {m for m in view_marks(piece) if m in bars}
        self.size = (0, 0)
        # A dot drawn as thick as a bar the sheet schedules is that bar (nominal and outer diameter,
        # cm); any other end-on bar is taken as thick as the thickest bar the view marks.
        scheduled = {}
        for n, (d, kind) in bars.items():
            bar = bar_of(kind + "%g" % d)
            scheduled[d / 10] = (bar[1] if bar else d) / 10
            if (not marked or n in marked) and d / 10 > self.size[0]:
                self.size = (d / 10, (bar[1] if bar else d) / 10)
        self.end_on, self.sizes, self.hoops, self.runs, self.rounds = [], {}, [], [], []
        k = self.k
        for (x, y, r, layer, filled) in piece.circles:
            if layer == "钢筋":
                if filled or r * k <= THICKEST_BAR_RADIUS:
                    if all(math.hypot(x - a, y - b) >= 1e-6 for a, b in self.end_on):
                        self.end_on.append((x, y))
                        drawn = 2 * piece.dots[(x, y)] * k if (x, y) in piece.dots else None
                        for d, outer in scheduled.items():
                            if drawn is not None and abs(drawn - d) < 0.05:
                                self.sizes[(x, y)] = (d, outer)
                else:
                    self.hoops.append(circle_path(x, y, r))
            elif layer == "结构":
                self.rounds.append(((x, y), r))
        for (points, bulges, closed, width, layer) in piece.polylines:
            round_ = closed and len(points) >= 2 and all(abs(abs(b) - 1) < 1e-9 for b in bulges)
            if layer == "钢筋" and closed and not round_:
                self.hoops.append(path_of(points, bulges, True))
            elif layer == "钢筋" and not closed and len(points) >= 2:
                self.runs.append((path_of(points, bulges, False), width))
        closed, left = rings(piece.polylines, ("结构",))
        self.concrete = Concrete(closed, self.rounds, k) if closed or self.rounds else None
        # Open faces the view leaves unjoined (a neighbouring member drawn in part): a bar may run
        # on into them, within the box they span, and is not judged there.
        points = [q for path in left for q in path]
        self.open_box = (min(q[0] for q in points), min(q[1] for q in points),
                         max(q[0] for q in points), max(q[1] for q in points)) if points else None
        outers = [outer for outer in scheduled.values()]
        self.thinnest, self.thickest = (min(outers), max(outers)) if outers else (THINNEST_HOOP, THINNEST_HOOP)

    def own(self, q):
        return self.sizes.get(q, self.size)

    def depth(self, q):
        """How far (cm) the point stands inside the concrete, to the nearest face (at most FAR):
        below 0 outside it, None where the view draws no concrete."""
        return self.concrete.depth(q) if self.concrete else None


def bar_views(sheet, pieces, dets):
    """The views of a rebar sheet, with the bars its details label: [] for a sheet of no bars."""
    bars = {}
    for d in dets:
        m = LABEL.match(d["label"] or "x")
        if m and int(m.group(1)) > 0:
            bars[d["number"]] = (float(m.group(3)), m.group(2))
    if not bars:
        return []
    return [View(p, bars) for p in pieces if is_view(p, set()) and "Table" not in p.name]


def check_end_on_cover(view, found):
    """Each bar seen end-on stands in the concrete with LEAST_COVER clear to every face."""
    for b in view.end_on:
        depth = view.depth(b)
        if depth is None:
            return
        clear = depth - view.own(b)[1] / 2
        at = "(%s, %s)" % (f1(b[0]), f1(b[1]))
        if clear < -0.05:
            found.append(("concrete", "%s: a bar at %s outside the outline" % (view.name, at)))
        elif clear < LEAST_COVER - 0.05:
            found.append(("cover", "%s: a bar at %s %s clear of the face, less than %g" % (view.name, at, f1(clear),
                                                                                           LEAST_COVER)))


def check_hoops_cover(view, found):
    """Each hoop or stirrup in the outline it stands in keeps LEAST_COVER, outside it."""
    for path in view.hoops:
        if not path:
            continue
        depths = [view.depth(q) for q in path]
        if depths[0] is None or depths[0] < 0:
            continue
        nearest = min(depths)
        if nearest < LEAST_COVER + THINNEST_HOOP / 2 - 0.05:
            found.append(("concrete", "%s: a hoop or stirrup through (%s, %s) %s from the face" % (
                view.name, f1(path[0][0]), f1(path[0][1]), f1(nearest))))


def check_runs_inside(view, found, end_centre=None):
    """Each bar drawn along its length, in a view that draws the concrete round it, stays in the
    concrete with LEAST_COVER clear: sampled every centimetre. Where the sheet's notes state that bars
    run to the surface end with their centre end_centre from it, an end so placed (and the centimetre
    of bar at it) keeps that rule instead."""
    if not view.concrete:
        return
    for path, width in view.runs:
        # A bar drawn along its length is taken as thin as the sheet's thinnest bar: its drawn width is
        # a pen's on some sheets (a Φ12 stirrup drawn 2.5 wide), its outer diameter on others.
        half = view.thinnest / 2
        ends = []
        if end_centre is not None:
            ends = [e for e in (path[0], path[-1]) if abs(view.depth(e) - end_centre) <= 0.05]
        worst, spared = None, False
        for q in walked(path, view):
            if any(math.dist(q, e) * view.k <= 1.0 + 1e-6 for e in ends):
                continue
            d = view.depth(q) - half
            if d < 0 and view.open_box and box_distance(q, view.open_box) == 0:
                spared = True
                continue
            if worst is None or d < worst[0]:
                worst = (d, q)
        if worst is None or (spared and worst[0] >= -0.05):
            continue
        at = "(%s, %s)" % (f1(worst[1][0]), f1(worst[1][1]))
        if worst[0] < -0.05:
            found.append(("concrete", "%s: a bar from (%s, %s) leaves the concrete at %s by %s" % (
                view.name, f1(path[0][0]), f1(path[0][1]), at, f1(-worst[0]))))
        elif worst[0] < LEAST_COVER - 0.05:
            found.append(("cover", "%s: a bar from (%s, %s) %s clear of the face at %s, less than %g" % (
                view.name, f1(path[0][0]), f1(path[0][1]), f1(worst[0]), at, LEAST_COVER)))


def walked(path, view):
    """Points along a bar's path near enough together that none between them stands nearer a face
    than LEAST_COVER unless one of them does: a step of a centimetre near a face, longer deep
    inside (the depth changes no faster than the distance walked)."""
    k = view.k
    for a, b in zip(path, path[1:]):
        length = math.dist(a, b)
        t = 0.0
        while True:
            q = (a[0] + (b[0] - a[0]) * t / length, a[1] + (b[1] - a[1]) * t / length) if length > 0 else a
            yield q
            if t >= length:
                break
            d = abs(view.depth(q))
            t = min(length, t + max(1.0, d - LEAST_COVER - view.thickest) / k)


def check_end_on_apart(view, welded, found):
    """Bars seen end-on stand clear of the hoops and a bar's diameter apart (but bars stacked in a
    welded cage, which only keep their dots apart)."""
    k = view.k
    for b in view.end_on:
        if any(distance_to_path(b, path) * k < view.own(b)[1] / 2 - 0.1 for path in view.hoops):
            found.append(("concrete", "%s: a bar at (%s, %s) cuts a hoop or stirrup" % (view.name, f1(b[0]), f1(b[1]))))
    cell = defaultdict(list)
    reach = (view.size[1] + view.size[0]) / k + 1e-6
    end_on = view.end_on
    for i, b in enumerate(end_on):
        cell[(int(b[0] // reach), int(b[1] // reach))].append(i)
    crowded = 0
    for i, a in enumerate(end_on):
        if crowded >= 20:
            break
        cx, cy = int(a[0] // reach), int(a[1] // reach)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for j in cell.get((cx + dx, cy + dy), ()):
                    if j <= i:
                        continue
                    b = end_on[j]
                    if welded and abs(a[0] - b[0]) < 1e-6:
                        continue
                    clear = math.hypot(a[0] - b[0], a[1] - b[1]) * k - (view.own(a)[1] + view.own(b)[1]) / 2
                    # A welded cage's bars stack touching along a leaning web too: there only dots
                    # drawn through each other are wrong.
                    dots = view.piece.dots
                    if welded and a in dots and b in dots:
                        if math.hypot(a[0] - b[0], a[1] - b[1]) >= dots[a] + dots[b] - 1e-6:
                            continue
                    if clear < max(view.own(a)[0], view.own(b)[0]) - 1e-6:
                        crowded += 1
                        found.append(("concrete", "%s: bars at (%s, %s) and (%s, %s) %s clear" % (
                            view.name, f1(a[0]), f1(a[1]), f1(b[0]), f1(b[1]), f1(clear))))


# -- welded cages and stirrup stations


def segments(path):
    return [(a, b) for a, b in zip(path, path[1:]) if math.dist(a, b) > 1e-9]


def crossing(s, t):
    """The point where two segments cross each other, each strictly between its ends; None where they
    do not (a bar ending on another's side is welded there, not through it)."""
    (ax, ay), (bx, by) = s
    (cx, cy), (dx, dy) = t
    den = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx)
    if abs(den) < 1e-12:
        return None
    u = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / den
    v = ((cx - ax) * (by - ay) - (cy - ay) * (bx - ax)) / den
    lu, lv = math.dist(*s), math.dist(*t)
    if 1e-3 / lu < u < 1 - 1e-3 / lu and 1e-3 / lv < v < 1 - 1e-3 / lv:
        return (ax + u * (bx - ax), ay + u * (by - ay))
    return None


def lying_on(s, t, near):
    """How long two segments run along each other nearer than NEAR (drawing units): 0 where they do
    not (not parallel, apart, or touching end to end)."""
    (ax, ay), (bx, by) = s
    length = math.dist(*s)
    ux, uy = (bx - ax) / length, (by - ay) / length
    (cx, cy), (dx, dy) = t
    tl = math.dist(*t)
    if abs(ux * (dy - cy) / tl - uy * (dx - cx) / tl) > 1e-3:
        return 0
    if abs(-uy * (cx - ax) + ux * (cy - ay)) >= near:
        return 0
    p, q = sorted(((cx - ax) * ux + (cy - ay) * uy, (dx - ax) * ux + (dy - ay) * uy))
    return max(0.0, min(length, q) - max(0.0, p))


def check_cage_planes(sheet, pieces, dets, found):
    """In each view of one welded cage or skeleton (its plane seen square), no bar crosses another,
    and no two bars lie on each other's line: bars welded together stand side by side, a bar's
    diameter apart."""
    for view in bar_views(sheet, pieces, dets):
        if not re.search(r"GuJia|_GJ_?\d*$", view.name):
            continue
        bars = [segments(path) for path, _ in view.runs]
        near = 0.5 * view.thinnest / view.k
        said = 0
        for i in range(len(bars)):
            for j in range(i + 1, len(bars)):
                hit = None
                for s in bars[i]:
                    for t in bars[j]:
                        x = crossing(s, t)
                        if x:
                            hit = "crosses the bar from (%s, %s) at (%s, %s)" % (f1(bars[j][0][0][0]), f1(bars[j][0][0][1]),
                                                                                 f1(x[0]), f1(x[1]))
                        elif lying_on(s, t, near) * view.k > 2 * view.thickest:
                            hit = "lies on the bar from (%s, %s) along (%s, %s)-(%s, %s)" % (
                                f1(bars[j][0][0][0]), f1(bars[j][0][0][1]), f1(t[0][0]), f1(t[0][1]), f1(t[1][0]), f1(t[1][1]))
                        if hit:
                            break
                    if hit:
                        break
                if hit and said < 20:
                    said += 1
                    found.append(("cage", "%s: the bar from (%s, %s) %s" % (view.name, f1(bars[i][0][0][0]),
                                                                           f1(bars[i][0][0][1]), hit)))


def stations(piece):
    """The stations (x) of the stirrups a view draws square to its axis: the vertical two-point bars."""
    out = set()
    for (points, bulges, closed, width, layer) in piece.polylines:
        if layer == "钢筋" and not closed and len(points) == 2 and abs(points[0][0] - points[1][0]) < 1e-6 \
                and abs(points[0][1] - points[1][1]) > 1e-6:
            out.add(round(points[0][0], 1))
    return out


def closed_stirrups(pieces, scheds):
    """How many closed stirrups the schedule lists: the rows whose detail closes on itself (its ends
    nearer than a fifth of its size)."""
    counts = {}
    for name, tendons, _, blocks in scheds:
        for block in blocks:
            for r in block:
                counts[r["number"]] = counts.get(r["number"], 0) + r["count"]
    total = 0
    for p in pieces:
        n = detail_number(p.name)
        bar = [q for q in p.polylines if q[4] == "钢筋"]
        if not n or not bar or n not in counts or len(bar[0][0]) < 4:
            continue
        points = bar[0][0]
        size = max(math.dist(a, b) for a in points for b in points)
        if math.dist(points[0], points[-1]) < 0.2 * size:
            total += counts[n]
    return total


def check_stirrup_stations(sheet, pieces, scheds, found):
    """A cap beam's stirrups stand at the same stations in its elevation and its plan, and the
    schedule lists a whole number of closed stirrups at each."""
    views = {p.name: p for p in pieces}
    if "LM" not in views or "PM" not in views or not sheet.endswith("cap_beam_rebar") and "cap" not in sheet:
        return
    seen, planned = stations(views["LM"]), stations(views["PM"])
    scheduled = closed_stirrups(pieces, scheds)
    if seen and scheduled and scheduled % len(seen):
        found.append(("stations", "the elevation draws %d stirrup stations, the schedule %d closed stirrups, no whole "
                                  "number a station" % (len(seen), scheduled)))
    if seen and planned and seen != planned:
        only_lm, only_pm = sorted(seen - planned), sorted(planned - seen)
        found.append(("stations", "the elevation draws %d stirrup stations, the plan %d: %s%s" % (
            len(seen), len(planned), ("elevation only at %s " % only_lm[:6]) if only_lm else "",
            ("plan only at %s" % only_pm[:6]) if only_pm else "")))


# A box slab sheet's rule for its transverse bars that run to the concrete's surface, which its notes
# state and its sections draw: each such end's centre 2 cm from the surface.
END_CENTRE_RULE = "端头中心距表面2cm"
END_CENTRE = 2.0


def check_concrete(sheet, pieces, dets, found):
    """The bars of every view in their concrete: end-on, hoops, along; and apart."""
    notes = " ".join(t[0] for p in pieces if "Note" in p.name for t in p.texts)
    end_centre = END_CENTRE if END_CENTRE_RULE in notes else None
    for view in bar_views(sheet, pieces, dets):
        check_end_on_cover(view, found)
        check_hoops_cover(view, found)
        check_runs_inside(view, found, end_centre)
        check_end_on_apart(view, sheet in WELDED_CAGES, found)


def check_ducts(pieces, found):
    """Every duct drawn in a box girder's section with half its diameter of clear concrete."""
    for p in pieces:
        if "_S_" not in p.name or not p.name.startswith("Box_"):
            continue
        outlines = [path_of(pt, bu, True)[:-1] for (pt, bu, closed, w, layer) in p.polylines if closed and layer == "结构"]
        voids = [path_of(pt, bu, True)[:-1] for (pt, bu, closed, w, layer) in p.polylines if closed and layer == "虚线"]
        ducts = [(x, y, r) for (x, y, r, layer, filled) in p.circles if layer == "钢筋"]
        if len(outlines) != 1 or not ducts:
            continue
        out = outlines[0]
        for x, y, r in ducts:
            c = (x, y)
            clear = distance_to_path(c, out + out[:1]) - r
            if not inside_polygon(c, out):
                clear = -clear - 2 * r
            for v in voids:
                d = distance_to_path(c, v + v[:1])
                clear = min(clear, (-d - r) if inside_polygon(c, v) else d - r)
            if clear < r - 0.05:
                found.append(("ducts", "%s: duct (%.1f, %.1f) r %.2f with %.2f clear" % (p.name, x, y, r, clear)))

# -- tendons: their ducts in the concrete, their tables against their curves


def polyline_length(points, bulges):
    """A polyline's length, its arcs measured as arcs."""
    total = 0.0
    for i in range(len(points) - 1):
        chord = math.dist(points[i], points[i + 1])
        b = bulges[i]
        if b == 0 or chord < 1e-12:
            total += chord
        else:
            sweep = 4 * math.atan(abs(b))
            total += chord / (2 * math.sin(sweep / 2)) * sweep
    return total


def y_at(path, x):
    """Where a path drawn along x stands at x: None beyond its ends."""
    for (ax, ay), (bx, by) in zip(path, path[1:]):
        if min(ax, bx) - 1e-6 <= x <= max(ax, bx) + 1e-6 and abs(bx - ax) > 1e-9:
            return ay + (by - ay) * (x - ax) / (bx - ax)
    return None


def tendon_views(sheet, pieces):
    """The elevation of a tendon sheet (the member's outline with its tendons drawn in it) and its
    sections: (elevation piece or None, its tendons as paths, [section pieces])."""
    names = {p.name: p for p in pieces}
    if sheet == "box_tendons":
        elevation = next((p for p in pieces if re.fullmatch(r"Box_\d+_\d+_V", p.name)), None)
        return elevation, [p for p in pieces if re.fullmatch(r"Box_\d+_\d+_S_\d+_-?\d+", p.name)]
    if sheet == "tbeam_tendons":
        return names.get("OutLine_V"), [p for p in pieces if p.name.startswith("OutLine_S")]
    if sheet in ("cap_tendons", "t_cap_tendons", "single_column_cap_tendons"):
        return names.get("LM"), [p for p in pieces if p.name.startswith("HDM")]
    return None, []


def tendon_paths(piece):
    """The tendons an elevation draws: its thick lines on 钢筋, or on 桥梁 where the outline is."""
    out = []
    for (points, bulges, closed, width, layer) in piece.polylines:
        if not closed and width > 0 and layer in ("钢筋", "桥梁") and len(points) >= 2:
            out.append((points, bulges, path_of(points, bulges, False, fine=True)))
    return out


def member_concrete(piece, layers):
    """The member an elevation or a section draws, as one Concrete: its rings, and every open piece
    closed by the line between its ends (the half beam's symmetry line); its lines of no width only
    (a T-beam's tendons are drawn thick on the outline's layer)."""
    closed, left = rings([q for q in piece.polylines if q[3] == 0], layers)
    closed += [chain + chain[:1] for chain in left if len(chain) >= 3]
    return closed


def duct_radius(sheet, project):
    """The radius (cm) of the ducts a tendon sheet draws, from the rows it reads; None where unknown."""
    if not project:
        return None
    table, column = {"tbeam_tendons": ("T20中梁钢束信息表", "管道直径"), "cap_tendons": ("倒T形截面双柱墩帽梁钢筋布置信息表", "波纹管直径"),
                     "t_cap_tendons": ("双柱墩帽梁钢筋布置信息表", "波纹管直径"),
                     "single_column_cap_tendons": ("独柱墩帽梁钢筋布置信息表", "波纹管直径")}.get(sheet, (None, None))
    if not table:
        return None
    db = sqlite3.connect("file:%s?mode=ro" % project, uri=True)
    try:
        values = [v for (v,) in db.execute("SELECT %s FROM %s" % (quoted(column), quoted(table))) if isinstance(v, (int, float))]
    except sqlite3.Error:
        return None
    finally:
        db.close()
    return max(values) / 20 if values else None


def check_tendon_elevation(sheet, pieces, project, found):
    """Every point of every tendon in the elevation keeps half its duct's diameter of concrete to
    every face but the anchor faces at the member's ends."""
    elevation, sections = tendon_views(sheet, pieces)
    if elevation is None:
        return
    r = duct_radius(sheet, project)
    if r is None:
        radii = [c[2] for sec in sections for c in sec.circles if c[3] == "钢筋"]
        r = max(radii) if radii and sheet == "box_tendons" else None
    if r is None:
        return
    paths = member_concrete(elevation, ("结构", "桥梁"))
    if not paths:
        return
    x0, x1 = min(q[0] for p in paths for q in p), max(q[0] for p in paths for q in p)
    concrete = Concrete(paths, [], 1.0, lambda q: abs(q[0] - x0) < 1e-6 or abs(q[0] - x1) < 1e-6)
    for points, bulges, path in tendon_paths(elevation):
        worst = None
        for q in sampled(path, 1.0):
            if q[0] < x0 + 0.5 or q[0] > x1 - 0.5:
                continue
            clear = concrete.depth(q, 3 * r + FAR) - r
            if worst is None or clear < worst[0]:
                worst = (clear, q)
        if worst and worst[0] < r - 0.05:
            found.append(("ducts", "%s: the tendon from (%s, %s) at (%s, %s) has %s of concrete round its duct (r %s), "
                                   "less than half its diameter" % (elevation.name, f1(points[0][0]), f1(points[0][1]),
                                                                   f1(worst[1][0]), f1(worst[1][1]), f1(worst[0]), f1(r))))


def sampled(path, step):
    """Points along a path, at most STEP apart, its vertices among them."""
    out = []
    for a, b in zip(path, path[1:]):
        n = max(1, int(math.dist(a, b) / step))
        out.extend((a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(n))
    if path:
        out.append(path[-1])
    return out


def check_tendon_sections(sheet, pieces, project, found):
    """Every duct of a T-beam's or a cap beam's tendon section keeps half its diameter of concrete to
    the outline and to the other ducts (the box's sections: check_ducts)."""
    if sheet == "box_tendons":
        return
    _, sections = tendon_views(sheet, pieces)
    r = duct_radius(sheet, project)
    if r is None:
        return
    for sec in sections:
        paths = member_concrete(sec, ("结构", "桥梁"))
        if not paths:
            continue
        concrete = Concrete(paths, [], 1.0)
        centres = [(x, y) for (x, y, rr, layer, filled) in sec.circles if layer == "钢筋" or (layer == "注释" and filled)]
        for c in centres:
            clear = concrete.depth(c, 3 * r + FAR) - r
            if clear < r - 0.05:
                found.append(("ducts", "%s: a duct at (%s, %s) (r %s) has %s of concrete, less than half its diameter" % (
                    sec.name, f1(c[0]), f1(c[1]), f1(r), f1(clear))))
        for i, a in enumerate(centres):
            for b in centres[i + 1:]:
                clear = math.dist(a, b) - 2 * r
                if clear < r - 0.05:
                    found.append(("ducts", "%s: ducts at (%s, %s) and (%s, %s) %s apart, less than half a diameter" % (
                        sec.name, f1(a[0]), f1(a[1]), f1(b[0]), f1(b[1]), f1(clear))))


def table_rows(pieces, name):
    piece = next((p for p in pieces if p.name == name), None)
    return rows_of(piece) if piece else []


def coordinate_table(pieces):
    """The coordinate table: {(tendon, "y" or "z"): [(x, value)]}."""
    out, xs = defaultdict(list), []
    for row in table_rows(pieces, "Table_Coordinates"):
        if not row:
            continue
        head = row[0].strip()
        if head.startswith("x"):
            xs = [number(c) for c in row[1:]]
            continue
        m = re.fullmatch(r"(N\d+) ([yz])\(cm\)", head)
        if m:
            for x, v in zip(xs, row[1:]):
                if x is not None and number(v) is not None:
                    out[(m.group(1), m.group(2))].append((x, number(v)))
    return out


def check_coordinate_table(sheet, pieces, found):
    """The tendon coordinate table says where the elevation draws each tendon: its heights above the
    member's bottom at every station (a box girder's over its soffit, a cap beam's over its lowest
    point), one curve of the elevation for each tendon."""
    elevation, _ = tendon_views(sheet, pieces)
    table = coordinate_table(pieces)
    if elevation is None or not table:
        return
    paths = member_concrete(elevation, ("结构",))
    if not paths:
        return
    bottom = min(q[1] for p in paths for q in p)
    middle = (min(q[0] for p in paths for q in p) + max(q[0] for p in paths for q in p)) / 2
    if all(abs(q[1] - bottom) > 1e-6 or abs(q[0] - middle) > middle for p in paths for q in p):
        return
    curves = [path for _, _, path in tendon_paths(elevation)]
    for (tendon, axis), points in sorted(table.items()):
        if axis != "y":
            continue
        best = None
        for path in curves:
            errors = [abs(y_at(path, x) - bottom - v) for x, v in points if y_at(path, x) is not None]
            if errors and (best is None or max(errors) < best[0]):
                best = (max(errors), path)
        if best is None or best[0] > 0.15:
            worst = None
            if best:
                worst = max(((abs(y_at(best[1], x) - bottom - v), x, v) for x, v in points
                             if y_at(best[1], x) is not None), default=None)
            found.append(("tendons", "the coordinate table's %s heights are no curve the elevation draws%s" % (
                tendon, " (at x %s it says %s, the nearest curve %s)" % (f1(worst[1]), f1(worst[2]),
                                                                          f1(worst[2] + worst[0])) if worst else "")))


def detail_heights(piece):
    """The heights a tendon detail writes at its leaders: [(x, value)], each a number beside a leader
    standing on the detail's curve."""
    curves = [path for _, _, path in tendon_paths(piece)]
    if not curves:
        return [], None
    curve = curves[0]
    out = []
    for (points, bulges, closed, width, layer) in piece.polylines:
        if layer != "注释" or closed or len(points) != 2 or abs(points[0][0] - points[1][0]) > 1e-6:
            continue
        x = points[0][0]
        yc = y_at(curve, x)
        if yc is None or min(abs(points[0][1] - yc), abs(points[1][1] - yc)) > 1e-3:
            continue
        lo, hi = sorted((points[0][1], points[1][1]))
        # (A height is under 1000 cm: a longer number by a leader is the tendon's length.)
        near = [t for t in piece.texts if re.fullmatch(r"-?\d+\.\d+", t[0].strip()) and abs(t[1] - x) < 2 * t[3]
                and lo <= t[2] <= hi and abs(number(t[0])) < 1000]
        if near:
            out.append((x, number(min(near, key=lambda t: abs(t[1] - x))[0])))
    return out, curve


def check_tendon_details(sheet, pieces, found):
    """Each tendon detail's heights (and offsets) are its own curve's, and its elevation detail the
    curve the elevation draws: the heights at its leaders differ as the curve's do, and stand where
    the elevation's curve of that tendon stands."""
    elevation, _ = tendon_views(sheet, pieces)
    if elevation is None:
        return
    outline = member_concrete(elevation, ("结构",)) or member_concrete(elevation, ("桥梁",))
    bottom = min((q[1] for p in outline for q in p), default=0.0)
    curves = [path for _, _, path in tendon_paths(elevation)]
    for p in pieces:
        detail = re.fullmatch(r"N\d+(_V|_H)?", p.name)
        if not detail or (sheet == "tbeam_tendon_bars"):
            continue
        heights, curve = detail_heights(p)
        if len(heights) < 2:
            continue
        x0, v0 = heights[0]
        base = y_at(curve, x0) - v0
        for x, v in heights[1:]:
            drawn = y_at(curve, x) - base
            if abs(drawn - v) > 0.15:
                found.append(("tendons", "%s: the detail writes %s at x %s where its curve stands at %s" % (
                    p.name, f1(v), f1(x), f1(drawn))))
        if detail.group(1) == "_H" or sheet not in ("box_tendons", "tbeam_tendons"):
            continue
        # The elevation detail against the elevation: a curve there through the same heights, and
        # the detail's curve that one all along (every 10 cm).
        twins = [c for c in curves if all(y_at(c, x) is not None and abs(y_at(c, x) - bottom - v) <= 0.15
                                          for x, v in heights)]
        if not twins:
            found.append(("tendons", "%s: the detail's heights %s are no curve the elevation draws" % (
                p.name, ", ".join("%s at %s" % (f1(v), f1(x)) for x, v in heights[:4]))))
            continue
        # Of the curves through its heights (tendons alike at those stations), the one it follows best.
        worst = None
        for twin in twins:
            shift = y_at(twin, x0) - y_at(curve, x0)
            lo, hi = max(curve[0][0], twin[0][0]), min(curve[-1][0], twin[-1][0])
            steps = max(1, int((hi - lo) / 10))
            xs = [lo + (hi - lo) * i / steps for i in range(steps + 1)]
            gap = max(((abs(y_at(curve, x) + shift - y_at(twin, x)), x) for x in xs
                       if y_at(curve, x) is not None and y_at(twin, x) is not None), default=(0, 0))
            if worst is None or gap[0] < worst[0]:
                worst = gap
        if worst[0] > 0.15:
            found.append(("tendons", "%s: the detail's curve stands %s from the elevation's at x %s" % (
                p.name, f1(worst[0]), f1(worst[1]))))


def check_tendon_lengths(sheet, pieces, project, found):
    """Each tendon's length in the quantity table is its curve's: the length its detail writes, and
    the length of the curve drawn (with the working length at each end): a T-beam's half detail
    twice; a cap beam's elevation curve with 100 cm at each end; a box girder's details in elevation
    and plan, within what a curved route adds (an offset z on a radius R: z/R of the length)."""
    lengths = {}
    for row in table_rows(pieces, "Table_1"):
        if len(row) >= 2 and re.fullmatch(r"N\d+", row[0].strip()) and number(row[1]) is not None:
            lengths[row[0].strip()] = number(row[1])
    if not lengths:
        return
    names = {p.name: p for p in pieces}
    for tendon, said in sorted(lengths.items()):
        detail = names.get(tendon + "_V") or names.get(tendon)
        drawn, slack = None, 0.15
        if detail is not None and sheet in ("box_tendons", "tbeam_tendons"):
            written = [number(t[0]) for t in detail.texts if number(t[0]) is not None and number(t[0]) > 100]
            if written and all(abs(w - said) > 0.05 for w in written):
                found.append(("tendons", "%s: its detail writes %s, the quantity table %s" % (tendon, f1(max(written)), f1(said))))
            curves = tendon_paths(detail)
            if curves and sheet == "tbeam_tendons":
                drawn = 2 * polyline_length(curves[0][0], curves[0][1])
            elif curves and project:
                # On a curved route the quantity table measures each tendon along the curve at its
                # offset, the details developed: the project's route bounds the difference.
                drawn = box_tendon_length(names, tendon, curves[0])
                slack = 0.15 + route_slack(project, curves[0][2])
        elif sheet in ("cap_tendons", "t_cap_tendons", "single_column_cap_tendons") and "LM" in names:
            k = int(tendon[1:]) - 1
            curves = tendon_paths(names["LM"])
            if 0 <= k < len(curves):
                drawn = polyline_length(curves[k][0], curves[k][1]) + 2 * cap_working_length(sheet, project)
        if drawn is not None and abs(drawn - said) > slack:
            found.append(("tendons", "%s: the quantity table says %s cm, its curve drawn is %s" % (tendon, f1(said), f1(drawn))))


def cap_working_length(sheet, project):
    """The working length (cm) at each end of a cap beam's tendon: its row's 工作长度, 100 on the
    single-column cap (whose table has none)."""
    table = {"cap_tendons": "倒T形截面双柱墩帽梁钢筋布置信息表", "t_cap_tendons": "双柱墩帽梁钢筋布置信息表"}.get(sheet)
    if not table or not project:
        return 100.0
    db = sqlite3.connect("file:%s?mode=ro" % project, uri=True)
    try:
        row = db.execute("SELECT 工作长度 FROM %s" % quoted(table)).fetchone()
    except sqlite3.Error:
        row = None
    finally:
        db.close()
    return float(row[0]) if row and isinstance(row[0], (int, float)) else 100.0


def box_tendon_length(names, tendon, elevation):
    """A box girder tendon's length from its elevation and plan details, the curve in space sampled
    every 10 cm along the girder, with the working lengths drawn beyond its ends."""
    points, bulges, path = elevation
    plan = tendon_paths(names[tendon + "_H"])[0][2] if tendon + "_H" in names and tendon_paths(names[tendon + "_H"]) else None
    inner = [q for q in path]
    x0, x1 = path[1][0], path[-2][0]
    ends = math.dist(path[0], path[1]) + math.dist(path[-2], path[-1])
    total, last = 0.0, None
    n = max(1, int((x1 - x0) / 10))
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        q = (x, y_at(inner, x) or 0.0, (y_at(plan, x) or 0.0) if plan else 0.0)
        if last is not None:
            total += math.dist(last, q)
        last = q
    return total + ends


def route_slack(project, path):
    """What a curved route may add to a girder's tendon over its developed length: the girder's
    length times the tendon's greatest offset from the girder's centre line over the route's least
    radius (cm); 0 on a straight route or where the project is not known."""
    if not project:
        return 0.0
    db = sqlite3.connect("file:%s?mode=ro" % project, uri=True)
    try:
        radii = [r for row in db.execute("SELECT StartPointRadii, EndPointRadii FROM 平曲线资料表") for r in row
                 if isinstance(r, (int, float)) and r > 0]
    except sqlite3.Error:
        radii = []
    finally:
        db.close()
    if not radii:
        return 0.0
    return (path[-1][0] - path[0][0]) * 400 / (min(radii) * 100)


def check_curve_table(pieces, found):
    """A cap beam's tendon curve table recomputes: at each turning point the angle between its two
    legs, the tangent length R·tan(α/2) and the external distance R·(sec(α/2) − 1)."""
    rows = [r for r in table_rows(pieces, "Table_0") if len(r) >= 8 and re.fullmatch(r"N\d+", r[0].strip())]
    by_tendon = defaultdict(list)
    for r in rows:
        values = [number(c) for c in r[2:8]]
        if None not in values:
            by_tendon[r[0].strip()].append(values)
    for tendon, pts in by_tendon.items():
        for i in range(1, len(pts) - 1):
            (x0, y0, *_), (x1, y1, radius, external, tangent, angle), (x2, y2, *_) = pts[i - 1], pts[i], pts[i + 1]
            a = math.degrees(math.atan2(y2 - y1, x2 - x1) - math.atan2(y1 - y0, x1 - x0))
            t = radius * math.tan(math.radians(abs(a)) / 2)
            e = radius * (1 / math.cos(math.radians(abs(a)) / 2) - 1)
            # The points are written to the millimetre: the angle they give is as near as that allows.
            if abs(abs(a) - abs(angle)) > 0.05 or abs(t - tangent) > 0.005 or abs(e - external) > 0.005:
                found.append(("tendons", "%s P%d: the curve table says angle %s, tangent %s, external %s; its points give "
                                         "%.5f, %.3f, %.3f" % (tendon, i + 1, angle, tangent, external, abs(a), t, e)))


# -- figures the rows decide


def check_girder_span(sheet, pieces, project, found):
    """A T-beam general drawing's girder fits its span: the length its elevation dimensions ("L/2")
    is the span's, less a joint of at most GIRDER_GAP cm."""
    if sheet not in ("member_sheet_tbeam", "girder_views") or not project:
        return
    db = sqlite3.connect("file:%s?mode=ro" % project, uri=True)
    try:
        spans = {n: v for n, v in db.execute("SELECT SpanNumber, SpanLength FROM 上构布置明细表")}
    except sqlite3.Error:
        return
    finally:
        db.close()
    for p in pieces:
        m = re.fullmatch(r"TBeam_(\d+)_V_\w+", p.name)
        if not m or int(m.group(1)) not in spans or not isinstance(spans[int(m.group(1))], (int, float)):
            continue
        for text, *_ in p.dims:
            half = re.fullmatch(r"(\d+(?:\.\d+)?)/2", text.replace(" ", ""))
            if half:
                length, span = float(half.group(1)), spans[int(m.group(1))] * 100
                if not 0 <= span - length <= GIRDER_GAP:
                    found.append(("figures", "%s: girders %s long over span %d of %s" % (p.name, f1(length), int(m.group(1)),
                                                                                       f1(span))))
                break


GIRDER_GAP = 10.0


# -- dimensions


def dimension_value(text):
    """The length a dimension's text says: a number, or "n×s" for n spaces of s; None for a symbol."""
    t = text.replace(" ", "")
    v = number(t)
    if v is not None:
        return v
    m = re.fullmatch(r"(\d+)[×xX*](-?\d+(?:\.\d+)?)", t)
    return int(m.group(1)) * float(m.group(2)) if m else None


def rounding(text):
    """How far the length a dimension's text says may be from the length it stands for, each number
    being rounded to its last digit (n spaces of a rounded s: n times)."""
    t = text.replace(" ", "")
    m = re.fullmatch(r"(\d+)[×xX*](-?\d+(?:\.(\d+))?)", t)
    if m:
        return int(m.group(1)) * 0.5 * 10 ** -len(m.group(3) or "")
    m = re.search(r"\.(\d+)", t)
    return 0.5 * 10 ** -len(m.group(1) if m else "")


GIRDER_SECTIONS = {"box_lines", "member_sheet_box", "girder_views", "member_sheet_tbeam", "member_sheet_slab", "slab_views",
                   "diaphragm_rebar", "box_top_rebar", "box_bottom_rebar", "box_web_rebar"}


def check_dimension_lengths(sheet, pieces, found):
    """Each dimension of a girder's section says the length it spans, at its view's scale (what most
    of the view's dimensions write of the lengths they span): a chain whose pieces are drawn over
    other lengths than they say adds up on paper only. (Elevations of piers and piles are drawn
    broken, their long members shorter than they are: not held to it.)"""
    if sheet not in GIRDER_SECTIONS:
        return
    for p in pieces:
        if not p.dims or not re.search(r"_S(_|$)", p.name):
            continue
        k = true_size(p)
        for text, measured, p1, p2, angle, at in p.dims:
            v = dimension_value(text)
            if v is None or measured is None or measured <= 0 or "/" in text:
                continue
            if abs(v - measured * k) > rounding(text) + 0.06 + 1e-4 * abs(v):
                found.append(("dimensions", "%s: a dimension says %s over a length of %s" % (
                    p.name or "model space", text, "%g" % round(measured * k, 2))))


def check_dimension_overlaps(sheet, pieces, found):
    """The dimensions of a girder's section that lie on one line do not overlap: a chain whose pieces
    are drawn inside each other adds up to more than the member."""
    if sheet not in GIRDER_SECTIONS:
        return
    for p in pieces:
        if not re.search(r"_S(_|$)", p.name):
            continue
        lines = defaultdict(list)
        for text, measured, p1, p2, angle, at in p.dims:
            if p1 is None:
                continue
            a = math.radians(angle)
            u, n = (math.cos(a), math.sin(a)), (-math.sin(a), math.cos(a))
            s1, s2 = sorted((p1[0] * u[0] + p1[1] * u[1], p2[0] * u[0] + p2[1] * u[1]))
            if s2 - s1 > 1e-6:
                lines[(round((angle % 180) * 100) % 18000, round(at[0] * n[0] + at[1] * n[1], 2))].append((s1, s2, text))
        for dims in lines.values():
            dims.sort()
            for (a1, a2, ta), (b1, b2, tb) in zip(dims, dims[1:]):
                if b1 < a2 - 1e-3 * max(1.0, a2 - a1):
                    found.append(("dimensions", "%s: the dimensions %s and %s lie over each other on one line" % (p.name, ta or "%g" % (a2 - a1), tb or "%g" % (b2 - b1))))


def check_section_soffit(sheet, pieces, found):
    """A girder's section hangs no corner under its soffit: its lowest point lies on a level edge."""
    if sheet not in GIRDER_SECTIONS:
        return
    for p in pieces:
        if not re.search(r"_S(_|$)", p.name):
            continue
        for (points, bulges, closed, width, layer) in p.polylines:
            if not closed or layer not in ("结构", "桥梁") or len(points) < 4:
                continue
            # The lowest corner stands on the soffit where an edge running from it is near level (a
            # bottom sloped across the box too); a spike has only steep edges to it.
            i = min(range(len(points)), key=lambda j: points[j][1])
            corner, before, after = points[i], points[i - 1], points[(i + 1) % len(points)]
            level = any(abs(q[0] - corner[0]) > 1e-6 and abs(q[1] - corner[1]) <= 0.1 * abs(q[0] - corner[0])
                        for q in (before, after))
            if not level:
                found.append(("outline", "%s: the section's lowest point (%s, %s) is a corner under its soffit" % (
                    p.name, f1(corner[0]), f1(corner[1]))))


def check_section_outline(sheet, pieces, found):
    """A girder's section is an outline no site can mistake: it passes no point twice (a web of no
    width drawn as a line), and a hollow slab's holes keep LEAST_WALL of concrete to its faces and
    to each other."""
    if sheet not in GIRDER_SECTIONS:
        return
    for p in pieces:
        if not re.search(r"_S(_|$)", p.name):
            continue
        k = true_size(p)
        closed = [path_of(points, bulges, True)[:-1] for (points, bulges, c, width, layer) in p.polylines
                  if c and layer in ("结构", "桥梁") and len(points) >= 3]
        for path in closed:
            seen = {}
            for i, q in enumerate(path):
                key = (round(q[0], 3), round(q[1], 3))
                if key in seen and i - seen[key] > 1 and not (seen[key] == 0 and i == len(path) - 1):
                    found.append(("outline", "%s: the section's outline passes (%s, %s) twice" % (p.name, f1(q[0]), f1(q[1]))))
                    break
                seen[key] = i
        if len(closed) < 2 or not p.name.startswith("Slab_"):
            continue
        outer = max(closed, key=lambda q: max(x for x, _ in q) - min(x for x, _ in q))
        holes = [h for h in closed if h is not outer]
        for i, h in enumerate(holes):
            others = [outer] + holes[i + 1:]
            for o in others:
                wall = min(distance_to_path(q, o + o[:1]) for q in sampled(h + h[:1], 1 / k)) * k
                if o is not outer and any(inside_polygon(q, o) for q in h):
                    wall = -wall
                if wall < LEAST_WALL - 0.05:
                    found.append(("outline", "%s: a hole from (%s, %s) keeps %s of concrete to %s, less than %g" % (
                        p.name, f1(h[0][0]), f1(h[0][1]), f1(wall), "the face" if o is outer else "the next hole", LEAST_WALL)))


# The least concrete between a hollow slab's hole and a face or another hole (cm): a bar with its
# cover on each side (2 × 1.5 cover and a 12 mm bar's 1.3 outer diameter), with room to place it.
LEAST_WALL = 6.0


def check_dimensions(pieces, found):
    for p in pieces:
        lines = defaultdict(list)
        spans = []
        for text, measured, p1, p2, angle, at in p.dims:
            v = dimension_value(text)
            if v is not None and v < 0:
                found.append(("dimensions", "%s: a dimension says %s" % (p.name or "model space", text)))
            if v is None or p1 is None:
                continue
            a = math.radians(angle)
            u, n = (math.cos(a), math.sin(a)), (-math.sin(a), math.cos(a))
            s1, s2 = sorted((p1[0] * u[0] + p1[1] * u[1], p2[0] * u[0] + p2[1] * u[1]))
            if s2 - s1 < 1e-6:
                continue
            key = (round((angle % 180) * 100) % 18000, round(at[0] * n[0] + at[1] * n[1], 2))
            dim = (s1, s2, v, text)
            lines[key].append(dim)
            spans.append((key, dim))
        for key, (s1, s2, v, text) in spans:
            tol = 0.01 + 1e-6 * (s2 - s1)
            for other, dims in lines.items():
                if other[0] != key[0] or other == key:
                    continue
                chain = sorted((d for d in dims if d[0] >= s1 - tol and d[1] <= s2 + tol), key=lambda d: d[0])
                # The dimensions of the line that lie end to end from one end of the span to the other.
                run, at = [], s1
                for d in chain:
                    if abs(d[0] - at) <= tol:
                        run.append(d)
                        at = d[1]
                if len(run) < 2 or abs(at - s2) > tol:
                    continue
                total = sum(d[2] for d in run)
                if abs(total - v) > sum(rounding(d[3]) for d in run) + rounding(text) + 1e-6:
                    found.append(("dimensions", "%s: %s add up to %s, the dimension over them says %s" % (
                        p.name or "model space", "+".join(d[3] for d in run), "%g" % round(total, 3), text)))
                break



# ---- every check of a drawn sheet ---------------------------------------------------------------------------


def check_drawing(sheet, dxf, source, project=None):
    """The findings of every check on a drawn sheet: [(check, what)]. PROJECT, the project it was
    drawn from, gives the checks that hold a sheet against its rows what they read."""
    try:
        doc = ezdxf.readfile(dxf)
    except Exception as e:  # what the checker says of a file it cannot read
        return [("dxf", "unreadable: %s: %s" % (type(e).__name__, e))]
    problems, _ = dxfcheck(source).check_document(doc, dxf, "ANSI_936", True)
    found = [("dxf", p) for p in problems]
    if problems:
        return found
    pieces = read_sheet(doc)
    scheds = schedules(pieces, found)
    deduction = any("扣" in t[0] for p in pieces if "Note" in p.name or p.name.startswith("Annotation_") for t in p.texts)
    dets = details(pieces)
    check_rows(scheds, found)
    check_details(scheds, dets, deduction, found)
    check_marks(scheds, dets, pieces, found)
    check_materials(scheds, pieces, found)
    check_concrete(sheet, pieces, dets, found)
    check_cage_planes(sheet, pieces, dets, found)
    check_stirrup_stations(sheet, pieces, scheds, found)
    check_ducts(pieces, found)
    if sheet in TENDON_SHEETS:
        check_tendon_elevation(sheet, pieces, project, found)
        check_tendon_sections(sheet, pieces, project, found)
        check_coordinate_table(sheet, pieces, found)
        check_tendon_details(sheet, pieces, found)
        check_tendon_lengths(sheet, pieces, project, found)
        check_curve_table(pieces, found)
    check_girder_span(sheet, pieces, project, found)
    check_dimensions(pieces, found)
    check_dimension_lengths(sheet, pieces, found)
    check_dimension_overlaps(sheet, pieces, found)
    check_section_soffit(sheet, pieces, found)
    check_section_outline(sheet, pieces, found)
    return found

# ---- drawing a sheet --------------------------------------------------------------------------------------

DXFCHECK = None


def dxfcheck(source):
    global DXFCHECK
    if DXFCHECK is None:
        path = os.path.join(source, "tools", "dxfcheck")
        DXFCHECK = types.ModuleType("dxfcheck")
        DXFCHECK.__file__ = path
        with open(path, encoding="utf-8") as f:
            exec(compile(f.read(), path, "exec"), DXFCHECK.__dict__)
    return DXFCHECK


def draw(host, source, folder, project, sheet, dxf):
    """Runs the sheet's example script on the project, as scripts/demo.sh runs it (a settings home of
    the run's own): (exit status, or None for no end within TIMEOUT seconds; what the terminal said)."""
    try:
        p = subprocess.run([host, "--home", os.path.join(folder, "home-" + sheet), "--project", project, "--script",
                            os.path.join(source, "examples", sheet + ".scr"), "--save", dxf],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=TIMEOUT, cwd=folder)
    except subprocess.TimeoutExpired:
        return None, ""
    return p.returncode, p.stdout.decode("utf-8", "replace")


# The record of the drawing an example script sets up with Init before its command runs (the
# drawing's own row, the frame's base point): written before the command, whatever it does.
SETUP_ROWS = {"图形布置信息表": None, "桥型布置图绘图状态表": "Breadth"}


def project_rows(project):
    """Every table's rows as texts, sorted: what a run may have written into the project (but the
    record of the drawing Init set up)."""
    db = sqlite3.connect("file:%s?mode=ro" % project, uri=True)
    try:
        out = {}
        for (t,) in db.execute("SELECT name FROM sqlite_master WHERE type='table'"):
            rows = db.execute("SELECT * FROM %s" % quoted(t)).fetchall()
            if t in SETUP_ROWS:
                rows = [r for r in rows if SETUP_ROWS[t] is not None and r[0] != SETUP_ROWS[t]]
            out[t] = sorted(repr(r) for r in rows)
        return out
    finally:
        db.close()


def rows_written(before, after):
    """What differs between two takes of the project's rows: "[table] n rows changed", one a table."""
    out = []
    for t in sorted(set(before) | set(after)):
        a, b = before.get(t), after.get(t)
        if a == b:
            continue
        if a is None or b is None:
            out.append("[%s] %s" % (t, "made" if a is None else "dropped"))
            continue
        gone, new = set(a) - set(b), set(b) - set(a)
        out.append("[%s] %d rows changed (%s)" % (t, max(len(gone), len(new)), (sorted(new) or sorted(gone))[0][:120]))
    return out

# ---- what a run said --------------------------------------------------------------------------------------

REFUSED = "travenna: refused: "

# The one form, and the form of the refusals that name the rows' figures they add up from, each
# ending in what to change ("墩柱数据错误！2号墩（…）：左柱高为-5cm，…不能绘图。请核对…或将…BelowGroundDepth加大到…"),
# or saying plainly that no value of the fields it names can serve and what must change instead (a
# duct that no place of its tendon keeps in its concrete: "…不能用于绘图。第3行的梁端横向位置、第3行的跨中高
# 取任何值都不能使孔道在混凝土内留足保护层，须修改该钢束的其余各列或梁的尺寸。").
# The one form, after "数据错误：" or a refusal's own first words ("您的伸缩缝数据有误!第2道伸缩缝：[伸缩缝
# 信息表]的JointStake（伸缩缝桩号）为12440，…不能用于绘图。请…"): a table's field and its value.
ONE_FORM = re.compile(r"(数据错误[：！]|：\[[^]]+\]的[^，]+为).*不能(用于)?绘图。(请|.*取任何值都不能.*须修改)")


def names(said, field):
    """Whether a refusal names the field: its name, standing apart where it is a Latin one."""
    if re.fullmatch(r"[A-Za-z0-9_]+", field):
        return re.search(r"(?<![A-Za-z0-9_])%s(?![A-Za-z0-9_])" % re.escape(field), said) is not None
    return field in said


def refusal_of(log):
    lines = [l for l in log.splitlines() if l.startswith(REFUSED)]
    return lines[0][len(REFUSED):] if lines else None


def asked(log):
    """The question a message box asked and took its default for, no line of the script answering it
    ("[Travenna] 地面线数据不足!… 是否要编辑地面线数据? -> 是 (default)"), its words up to the
    question; "" where none was."""
    lines = log.splitlines()
    for i, line in enumerate(lines):
        if "是否" in line and line.rstrip().endswith("(default)"):
            start = i
            while start > 0 and not lines[start].startswith("["):
                start -= 1
            return " ".join(l.strip() for l in lines[start:i + 1])
    return ""


def left_out(sheet, log):
    """A line at the terminal that leaves a member or a tendon out of the drawing it still makes."""
    if sheet not in TENDON_SHEETS and not sheet.startswith("layout"):
        return ""
    for line in log.splitlines():
        # (A cone slope the ground data do not reach is the data's shortage, said.)
        if re.search("未绘制|不画|无效", line) and not line.startswith(REFUSED) and "地形资料表未覆盖" not in line:
            return line.strip()
    return ""


def the_rule(said):
    """A refusal with its figures taken out: the rule that spoke, to know it when it speaks again."""
    return NUMBER.sub("#", said)


PLACE = re.compile(r"N\d+|第\d+[点行孔个道根]|\d+号|导线点\d+")


def the_place(said):
    """A refusal with its figures taken out but those that name the place (the tendon, the point, the
    member): the same rule at the same place speaks in these words again."""
    keep = {m.start(): m.group() for m in PLACE.finditer(said)}
    out, i = [], 0
    for m in NUMBER.finditer(said):
        if any(start <= m.start() < start + len(text) for start, text in keep.items()):
            continue
        out.append(said[i:m.start()] + "#")
        i = m.end()
    return "".join(out) + said[i:]

# ---- advice ------------------------------------------------------------------------------------------------

# "…改为12.5", "…加大到159", "…减小至170", "…增大到…": the value the advice gives a field.
TO_VALUE = (r"(?:改为|改成|加大到|加大至|增大到|增大至|减小到|减小至|减少到|减少至|减为|增至|加至)(?:不小于|不大于|至少|至多)?"
            r"(-?\d+(?:\.\d+)?)")
# The bounds a refusal states for the field it names, which its "请修改X" then asks for.
BOUND = re.compile(r"(须不大于|须不小于|至多为?|至少为?|须在)(-?\d+(?:\.\d+)?)(?:(?:至|～|~)(-?\d+(?:\.\d+)?))?")
NAMED = re.compile(r"\[([^]]+)\]的([^（，。；、\s]+)(?:（[^）]*）)?为(-?\d+(?:\.\d+)?)")
# "[下构布置信息表]中2号墩台的PierAbutStake改为12440" / "[上构布置明细表]第3孔的SpanLength改为25" /
# "[下构布置信息表]中该墩台的BelowGroundDepth加大到不小于950.7" (the member the refusal names) /
# "BoxHeight（梁高）加大到159" / "导线点3的Y坐标改为1.453" / "第3行的跨中高改为6.8".
ASSIGN = re.compile(r"(?:\[([^]]+)\])?(?:中?(\d+)号[^的，。]*的|第(\d+)孔的|导线点(\d+)的|第(\d+)行的|中?(该)[^的，。]*的|各[^的，。]*的|的)?"
                    r"([A-Za-z_\u4e00-\u9fff](?:(?!的)[A-Za-z0-9_\u4e00-\u9fff])*?)(?:（[^）]*）)?" + TO_VALUE)
# The member a refusal speaks of, which its advice calls "该墩台": "1号墩", "0号桥台", "2号墩台".
MEMBER = re.compile(r"(\d+)号(?:墩|桥台|台|承台|搭板)")


class Assign:
    """One field set to one value by a refusal's advice: the table where the advice names it, the
    member or row it names ("2号墩台", "第3孔", "导线点3", "第3行"), the field and the value."""

    def __init__(self, table, member, field, value, hint=None, row=False):
        self.table, self.member, self.field, self.value, self.hint = table, member, field, value, hint
        self.row = row  # the member is the row's place in its table ("第2行"), in a table that numbers none

    def __repr__(self):
        return "%s%s%s=%s" % ("[%s]" % self.table if self.table else "", "#%s " % self.member if self.member else "",
                               self.field, self.value)


def advice(said):
    """The changes a refusal's advice asks for, as it writes them: a list of alternatives (its "或"),
    each a list of Assign done together; [] where it names no value to apply ("请修改X" with no bound
    said for X)."""
    head, _, advised = said.partition("不能用于绘图。")
    if not advised:
        head, _, advised = said.partition("不能绘图。")
    if not advised:
        return []
    alternatives = []
    for part in re.split(r"，或|；或|或将|或把", advised):
        changes = []
        for m in ASSIGN.finditer(part):
            table, member = m.group(1), next((g for g in m.group(2, 3, 4, 5) if g), None)
            if m.group(6):
                member = (MEMBER.search(head) or [None, None])[1]
            field = re.sub(r"^(?:请|或|并)?(?:将|把)", "", m.group(7))
            before = re.search(r"(钢束立面布置|钢束立面)中(N\d+第\d+点)的$", part[:m.start(7)])
            if before:
                field = before.group(1) + "中" + before.group(2) + "的" + field
            hint = re.search(r"\[([^]]+)\]", head)
            changes.append(Assign(table, member, field, m.group(8), hint.group(1) if hint else None, bool(m.group(5))))
        if changes:
            alternatives.append(changes)
    if alternatives:
        return alternatives
    # "…的X（…）为v，…须不大于V，不能用于绘图。请修改X。": V for X (a range: its two ends, each an alternative).
    named = NAMED.search(head)
    asks = re.search(r"请(?:修改|减少|减小|加大|增大|增加)([^，。、或]+)", advised)
    if not named or not asks or asks.group(1).split("（")[0] != named.group(2):
        return []
    bound = BOUND.search(head[named.end():])
    if not bound:
        return []
    ends = [bound.group(2)] + ([bound.group(3)] if bound.group(3) else [])
    return [[Assign(named.group(1), None, named.group(2), v)] for v in ends]


# "钢束立面中N2第1点的Y改为50.9": a point of a tendon's line in a cap beam's tendon text ("x,y,r/…",
# a line a tendon): the text, the tendon, the point, the coordinate.
TEXT_POINT = re.compile(r"^(?:\S*?)(钢束立面布置|钢束立面)中N(\d+)第(\d+)点的([XYR])$")


def text_point(sheet, a, db, pending):
    """Sets one coordinate of a point of a tendon's line in a cap beam's tendon text, in PENDING
    ({(table, text, rowid): the text as changed so far}); False where the advice names no such point."""
    m = TEXT_POINT.match(a.field)
    if not m:
        return False
    text, tendon, point, axis = m.group(1), int(m.group(2)), int(m.group(3)), "XYR".index(m.group(4))
    table = next((r.table for r in SHEETS[sheet] if text in r.texts), None)
    if table is None:
        return False
    rowid, value = db.execute("SELECT rowid, %s FROM %s" % (quoted(text), quoted(table))).fetchone()
    key = (table, text, rowid)
    lines = re.split(r"(\r?\n)", pending.get(key, value or ""))
    body = lines[0::2]
    if not 1 <= tendon <= len(body):
        return False
    points = body[tendon - 1].split("/")
    if not 1 <= point <= len(points) or axis >= len(points[point - 1].split(",")):
        return False
    cells = points[point - 1].split(",")
    cells[axis] = a.value
    points[point - 1] = ",".join(cells)
    body[tendon - 1] = "/".join(points)
    lines[0::2] = body
    pending[key] = "".join(lines)
    return True


def advice_sql(sheet, alternative, case, project):
    """The SQL that applies one alternative of an advice to the project, or None where a field it
    names is in no table the sheet reads (a text's number the sweep cannot place, a field of no
    column)."""
    db = sqlite3.connect(project)
    try:
        out, pending = [], {}
        for a in alternative:
            if text_point(sheet, a, db, pending):
                continue
            reads = sorted((r for r in SHEETS[sheet] if a.table in (None, r.table)), key=lambda r: r.table != a.hint)
            if a.table and not reads:
                reads = [Rows(a.table)]
            hit = None
            for r in reads:
                cols = [c[1] for c in db.execute("PRAGMA table_info(%s)" % quoted(r.table))]
                if a.field in cols:
                    hit = (r, cols)
                    break
            if hit is None:
                return None
            r, cols = hit
            where = r.where
            if a.member is not None:
                key = next((k for k in MEMBER_KEYS if k in cols), None)
                rowids = [i for (i,) in db.execute("SELECT rowid FROM %s ORDER BY rowid" % quoted(r.table))]
                if key is None and a.row and 0 < int(a.member) <= len(rowids):
                    # A table whose rows are read in their order (the vertical curves): its N-th row.
                    where = "rowid=%d" % rowids[int(a.member) - 1]
                elif key is None:
                    return None
                else:
                    where = "%s=%s" % (quoted(key), a.member)
            elif case.table == r.table:
                where = "rowid=%d" % case.rowid
            out.append("UPDATE %s SET %s=%s%s" % (quoted(r.table), quoted(a.field), a.value,
                                                  " WHERE " + where if where else ""))
        for (table, text, rowid), value in pending.items():
            out.append("UPDATE %s SET %s='%s' WHERE rowid=%d" % (quoted(table), quoted(text), value.replace("'", "''"), rowid))
        return out
    finally:
        db.close()


# The columns that number the member or row an advice names: 墩台号 and its kin, 孔号, 导线点编号, 编号.
MEMBER_KEYS = ("PierAbutNum", "PierAbutmentNum", "PierAbutmentNumber", "PierNo", "墩台号", "N", "SpanNumber",
               "导线点编号", "编号", "钢束编号")

# ---- one run ----------------------------------------------------------------------------------------------


class Drawn:
    """What one drawing of a sheet came to: the verdict it alone gives (refused, drawn, asked, FAULT),
    the refusal's words or the fault, and the drawn sheet's findings."""

    def __init__(self, verdict, said, findings=()):
        self.verdict, self.said, self.findings = verdict, said, list(findings)


def judge(host, source, folder, project, sheet, tag):
    """Draws the sheet from the project and says what came of it; a refused run that wrote rows into
    the project is a FAULT."""
    before = project_rows(project)
    dxf = os.path.join(folder, tag + ".dxf")
    status, log = draw(host, source, folder, project, sheet, dxf)
    if status is None:
        return Drawn("FAULT", "no end within %d s" % TIMEOUT)
    if status < 0 or status >= 128:
        return Drawn("FAULT", "ended by signal %d" % (-status if status < 0 else status - 128))
    said = refusal_of(log)
    if said is None and status != 0 and asked(log):
        # The script's next lines answered a question it was never written for (a ground line
        # editor took them): what they wrote is the script's, not the program's.
        return Drawn("asked", asked(log))
    if status != 0 or said is not None:
        written = rows_written(before, project_rows(project))
        if written:
            return Drawn("FAULT", "%s, yet it wrote %s: %s" % ("refused" if said else "not drawn", "; ".join(written),
                                                                said or log.strip().splitlines()[-1:]))
    if said is not None:
        return Drawn("refused", said)
    if status != 0:
        question = asked(log)
        if question:
            return Drawn("asked", question)
        return Drawn("FAULT", "exit %d without a refusal: %s" % (status, " / ".join(log.strip().splitlines()[-2:])))
    boxes = [l for l in log.splitlines() if "数据错误" in l and l.startswith("[Travenna]")]
    if boxes:
        return Drawn("FAULT", "drawn after a data error was said: " + boxes[0])
    found = check_drawing(sheet, dxf, source, project)
    left = left_out(sheet, log)
    if left:
        found.append(("left out", "drawn with a member left out: " + left))
    if found:
        return Drawn("FAULT", describe(found), found)
    return Drawn("drawn", "")


def kind_of(finding):
    """A finding with its figures taken out: the same fault wherever a change moved it."""
    return finding[0], NUMBER.sub("#", finding[1])


def describe(found, demo=()):
    """A drawn sheet's findings in a line: those the unchanged sheet does not show (of a kind it does
    not show) first."""
    kinds = {kind_of(f) for f in demo}
    new = [f for f in found if kind_of(f) not in kinds]
    old = [f for f in found if kind_of(f) in kinds]
    text = "; ".join("%s: %s" % f for f in (new + old)[:4])
    if len(found) > 4:
        text += " (and %d more)" % (len(found) - 4)
    if old and not new:
        text += " (as on the unchanged sheet)"
    return text


ADVICE_STEPS = 3


# "第3行的梁端横向位置、第3行的跨中高取任何值都不能使…": the fields a refusal says no value of can serve.
NO_VALUE = re.compile(r"((?:(?:第\d+行的)?[^，。、]+?、)*(?:第\d+行的)?[^，。、]+?)取任何值都不能")


def any_value_serves(host, source, folder, project, case, said):
    """Where a refusal says no value of a field can serve, the field tried at values from a tenth of
    its own to twice it (and 1 to 20 cm for a small one): what went wrong where one draws, else None."""
    m = NO_VALUE.search(said)
    if not m:
        return None
    for named in m.group(1).split("、"):
        row = re.match(r"第(\d+)行的(.+)", named)
        field, member = (row.group(2), row.group(1)) if row else (named, None)
        db = sqlite3.connect(project)
        try:
            hit = None
            for r in SHEETS[case.sheet]:
                cols = [c[1] for c in db.execute("PRAGMA table_info(%s)" % quoted(r.table))]
                if field in cols:
                    key = next((k for k in MEMBER_KEYS if k in cols), None) if member else None
                    where = "%s=%s" % (quoted(key), member) if key else (r.where or "1")
                    hit = (r.table, where)
                    break
            if hit is None:
                continue
            values = [v for (v,) in db.execute("SELECT %s FROM %s WHERE %s" % (quoted(field), quoted(hit[0]), hit[1]))]
        finally:
            db.close()
        if not values or not isinstance(values[0], (int, float)):
            continue
        v = float(values[0])
        tries = sorted({round(v * f, 2) for f in (0.1, 0.25, 0.5, 0.68, 0.75, 0.9, 1.1, 1.25, 1.5, 2.0)}
                       | ({float(x) for x in range(1, 21)} if abs(v) <= 40 else set()))
        for x in tries:
            copy = os.path.join(folder, "anyvalue.kvt")
            shutil.copy(project, copy)
            db = sqlite3.connect(copy)
            db.execute("UPDATE %s SET %s=%s WHERE %s" % (quoted(hit[0]), quoted(field), fmt(x), hit[1]))
            db.commit()
            db.close()
            result = judge(host, source, folder, copy, case.sheet, "anyvalue")
            if result.verdict == "drawn":
                return "it says no value of %s serves, yet %s draws" % (named, fmt(x))
    return None


def follow_advice(host, source, folder, project, case, said, demo=()):
    """Applies a refusal's advice as written and draws again, each alternative in turn, a refusal
    with a new cause followed up to ADVICE_STEPS times: None where every alternative draws or meets
    a new true cause, else what went wrong. A refusal naming another field than the one changed
    must give advice that, applied, draws. A sheet the advice draws with only the findings the
    unchanged sheet shows counts as drawn (those are the unchanged sheet's faults)."""
    other = not names(said, case.field.split("+")[0]) and not any(names(said, f) for f in case.field.split("+"))
    alternatives = advice(said)
    texts = [t for r in SHEETS[case.sheet] for t in r.texts]
    serves = any_value_serves(host, source, folder, project, case, said)
    if serves:
        return serves
    if not alternatives:
        # A cage's or a tendon's text it names takes no single value: not followed.
        if other and not any(t in said for t in texts):
            return "it names another field and gives no value to change it to"
        return None
    for n, alternative in enumerate(alternatives):
        copy = os.path.join(folder, "advice%d.kvt" % n)
        shutil.copy(project, copy)
        heard, raw, words, drawn = {the_rule(said)}, {the_place(said)}, said, False
        for step in range(ADVICE_STEPS):
            sql = advice_sql(case.sheet, alternative, case, copy)
            if sql is None:
                # A text's number the sweep cannot place ("第2个横向位置改为…"): not followed.
                if other and not any(re.search(r"[横向位置点]", a.field) for a in alternative):
                    return "its advice %s names no field the sheet reads" % alternative
                drawn = True
                break
            db = sqlite3.connect(copy)
            for s in sql:
                db.execute(s)
            db.commit()
            db.close()
            result = judge(host, source, folder, copy, case.sheet, "advice%d-%d" % (n, step))
            applied = "; ".join(sql)
            if result.verdict == "drawn" or (result.findings and {kind_of(f) for f in result.findings}
                                             <= {kind_of(f) for f in demo}):
                drawn = True
                break
            if result.verdict == "FAULT":
                return "its advice applied (%s) gives: %s" % (applied, result.said)
            if result.verdict != "refused":
                break
            if the_rule(result.said) in heard:
                if the_place(result.said) in raw:
                    return "its advice applied (%s) is refused again in the same words: %s" % (applied, result.said)
                # The same rule at another place: the advice named one of the places it had to change.
                return "its advice applied (%s) meets the same rule again elsewhere: %s" % (applied, result.said)
            raw.add(the_place(result.said))
            if other and any(names(result.said, f) for f in case.field.split("+")):
                drawn = True  # the field changed, now named: the true cause speaks
                break
            heard.add(the_rule(result.said))
            words = result.said
            alternative = (advice(words) or [None])[0]
            if alternative is None:
                break
        if other and not drawn:
            return "its advice applied does not draw: %s" % words
    return None


def run(work, source, host, k, case, demo_findings):
    """One case: the project changed, the sheet drawn and judged, a refusal's advice followed."""
    folder = os.path.join(work, "run%05d" % k)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    project = os.path.join(folder, "p.kvt")
    shutil.copy(os.path.join(work, "slab.kvt" if case.sheet in SLAB_PROJECT else "demo.kvt"), project)
    if case.sql:
        db = sqlite3.connect(project)
        for s in case.sql:
            db.execute(s)
        db.commit()
        db.close()
    pristine = os.path.join(folder, "p0.kvt")
    shutil.copy(project, pristine)
    result = judge(host, source, folder, project, case.sheet, "s")
    verdict, said = result.verdict, result.said
    if result.findings:
        said = describe(result.findings, demo_findings)
    if verdict == "refused":
        if not any(names(said, f) for f in case.field.split("+")):
            if ONE_FORM.search(said):
                verdict = "refused by another field"
            else:
                verdict, said = "FAULT", "a refusal that names no field: " + said
        if verdict != "FAULT":
            wrong = follow_advice(host, source, folder, pristine, case, said, demo_findings)
            if wrong:
                verdict, said = "FAULT", "a refusal whose advice fails: %s — %s" % (wrong, said)
    if verdict != "FAULT" or not KEEP:
        shutil.rmtree(folder, ignore_errors=True)
    return verdict, said.replace("\t", " ").replace("\n", " "), result.findings


KEEP = False

# ---- the sweep --------------------------------------------------------------------------------------------


def fault_class(sheet, said):
    """What a FAULT is, its figures taken out: the runs of one class are one fault to mend. A refusal
    is known by what went wrong and the rule that spoke (its words to the field's value)."""
    text = re.sub(r"\(and \d+ more\)|\(as on the unchanged sheet\)", "", said)
    if " — " in text:
        wrong, rule = text.split(" — ", 1)
        wrong = re.sub(r"\(UPDATE[^)]*\)", "", wrong.replace("a refusal whose advice fails: ", ""))
        wrong = re.sub(r"\(\S+, \S+\)", "(…)", wrong.split("; ")[0])
        return "%s | advice: %s — %s" % (sheet, NUMBER.sub("#", wrong)[:110], NUMBER.sub("#", re.sub(r".*?的", "", rule, 1))[:60])
    first = re.sub(r"\(\S+, \S+\)", "(…)", text.split("; ")[0])
    return sheet + " | " + NUMBER.sub("#", first)[:160]


# ---- the changes a designer makes together ------------------------------------------------------------


def columns_sql(n, spacing, left):
    """Pier 1 on N columns SPACING apart, LEFT from the cap's end: every table that says so."""
    return ["UPDATE [圆形截面柱式墩身信息表] SET n=%d, S=%g WHERE PierAbutmentNum=1" % (n, spacing),
            "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET ColumnCount=%d WHERE PierNo=1" % n,
            "UPDATE [单排桩基础信息表] SET PileCount=%d, PileSpacing=%g WHERE PierAbutmentNum=1" % (n, spacing),
            "UPDATE [桩基础钢筋布置信息表] SET 桩数=%d WHERE 墩台号=1" % n,
            "UPDATE [桥墩系梁钢筋布置信息表] SET nc=%d, S=%g WHERE N=1" % (n, spacing),
            "UPDATE [墩台帽梁钢筋布置信息表] SET 立柱个数=%d, 立柱间距=%g, 左立柱距离=%g" % (n, spacing, left)]


def span_sql(length, girder):
    """Span 1 LENGTH m long, the supports after it moved on with it, and the T-beams of span 1
    GIRDER cm long (the type's length, both types)."""
    shift = length - 20
    return ["UPDATE [上构布置明细表] SET SpanLength=%g WHERE SpanNumber=1" % length,
            "UPDATE [下构布置信息表] SET PierAbutStake=PierAbutStake+%g WHERE PierAbutNum>=1" % shift,
            "UPDATE [伸缩缝信息表] SET JointStake=JointStake+%g WHERE JointStake>12400.5" % shift,
            "UPDATE [中梁尺寸信息表] SET TBeamLength=%g" % girder, "UPDATE [边梁尺寸信息表] SET TBeamLength=%g" % girder]


def deck_sql(width, beams):
    """A deck WIDTH m wide carried by BEAMS T-beams a span, 240 apart."""
    return ["UPDATE [一般信息表] SET BridgeWidth=%g, LeftBridgeWidth=%g, RightBridgeWidth=%g, Dist1=%g, Dist2=%g"
            % (width, width / 2, width / 2, width / 2, width / 2),
            "UPDATE [T梁布置信息表] SET TBeamsEverySpan=%d" % beams]


PIER_SHEETS = ("layout", "member_sheet_piers", "column_rebar", "pile_rebar", "tie_beam_rebar", "cap_beam_rebar")
GIRDER_SHEETS = ("layout", "layout_elements", "member_sheet_tbeam", "girder_views", "tbeam_tendons")


def pair_changes(base, only):
    """The changes a designer makes together, each a Case on every sheet that draws what they change:
    a cap's crossfall with its columns (two, or three 400 apart), a span with its stakes and its
    girders' length (the girders fitting it, or left as they were), a deck's width with its beams."""
    out = []
    for slope in (2, 3, 4, -3):
        for n, spacing, left in ((2, 600, 275), (3, 400, 175)):
            sql = ["UPDATE [下构布置信息表] SET PierAbutGradient=%g WHERE PierAbutNum=1" % slope]
            sql += columns_sql(n, spacing, left) if n != 2 else []
            out += [Case(sheet, "PierAbutGradient+n", "pier 1: its cap's crossfall with its columns", "%g%%+%d" % (slope, n), sql)
                    for sheet in PIER_SHEETS]
    for length in (16, 25, 30):
        for girder in (length * 100 - 4, 1996):
            out += [Case(sheet, "SpanLength+TBeamLength", "span 1 with its stakes and its T-beams", "%g+%g" % (length, girder),
                         span_sql(length, girder)) for sheet in GIRDER_SHEETS]
    for width in (9, 12, 15):
        for beams in (4, 5, 6):
            if (width, beams) != (12, 5):
                out += [Case(sheet, "BridgeWidth+TBeamsEverySpan", "the deck with its T-beams", "%g+%d" % (width, beams),
                             deck_sql(width, beams)) for sheet in ("layout", "member_sheet_tbeam", "girder_views")]
    return [c for c in out if not only or c.sheet in only]



# ---- figures several sheets show ---------------------------------------------------------------------


def pier_column_heights(sheet, pieces):
    """The column heights a sheet shows, by pier: {pier: set of heights (cm)}. The piers' general
    drawing: its size table's L1 columns; the column sheet: its schedule's "H=" of each pier's block."""
    out = defaultdict(set)
    if sheet == "member_sheet_piers":
        # Columns of one height: the size table's L1 (a table of two columns, L1 and L2); columns of
        # several: the line under the table that names each ("1号墩各柱高不同…：左柱953.4，中柱969.4…").
        rows = table_rows(pieces, "PA_SizeTable")
        header = next((r for r in rows if r and r[0].strip() == "墩台编号"), None)
        for r in rows:
            m = re.match(r"(\d+)号墩各柱高不同", r[0].strip()) if r else None
            if m:
                out[int(m.group(1))].update(float(v) for v in re.findall(r"[左中右\d]+柱(\d+(?:\.\d+)?)", r[0]))
        cells = [h.strip() for h in header] if header else []
        if cells[:3] != ["墩台编号", "L1(cm)", "L2(cm)"]:
            return out
        # The column's height: L1 in the table of two sizes (L1 the column, L2 the pile); L2 in the
        # table of six (L1 the column count, L2 its height, L3 the spacing, then the piles').
        height = 2 if any(c.startswith("L3") for c in cells) else 1
        for r in rows[rows.index(header) + 1:]:
            if r and r[0].strip().isdigit() and int(r[0]) not in out and len(r) > height and number(r[height]) is not None:
                out[int(r[0])].add(number(r[height]))
    elif sheet == "column_rebar":
        block, pier = set(), None
        for r in table_rows(pieces, "STEEL_TABLE"):
            cells = [c.strip() for c in r]
            if len(cells) < 3 or cells[0] == "墩台编号":
                continue
            if cells[2] == "1" and (block or pier is not None):
                if pier is not None:
                    out[pier].update(block)
                block, pier = set(), None
            block.update(number(c[2:]) for c in cells[1:2] if c.startswith("H=") and number(c[2:]) is not None)
            if re.fullmatch(r"\d+(,\d+)*", cells[0]):
                pier = int(cells[0].split(",")[0])
        if pier is not None:
            out[pier].update(block)
    return out


def abutment_rib_heights(sheet, pieces, project=None):
    """The rib heights of abutment 0 a sheet shows: the rib sheet's size table's H of the abutment's
    ribs (the first n of the table, n its rib count); the abutment drawing's elevation: every number
    its dimensions write (one of them must be each rib's height)."""
    out = defaultdict(set)
    if sheet == "member_sheet_abutment":
        view = next((p for p in pieces if re.fullmatch(r"PA_0_V", p.name)), None)
        if view:
            out[0].update(v for v in (dimension_value(d[0]) if d[0] else (d[1] if d[1] else None) for d in view.dims)
                          if v is not None)
    elif sheet == "rib_abutment_rebar":
        rows = table_rows(pieces, "Table0")
        header = next((r for r in rows if r and r[0].strip() == "肋板编号"), None)
        ribs = RIBS_OF_ABUTMENT_0
        if header and "H" in [h.strip() for h in header]:
            i = [h.strip() for h in header].index("H")
            for r in rows[rows.index(header) + 1:]:
                if r and r[0].strip().isdigit() and int(r[0]) <= ribs and number(r[i]) is not None:
                    out[0].add(number(r[i]))
    return out


# Abutment 0's rib count in the demo ([肋板式台身信息表].n): the rib sheet numbers its ribs first.
RIBS_OF_ABUTMENT_0 = 2


def same_figures(a, b):
    return a == b


def shown_in(a, b):
    """Every figure the first sheet shows is among the second's (a rib sheet's heights among the
    numbers the abutment drawing dimensions)."""
    return all(any(abs(x - y) < 0.05 for y in b) for x in a)


def span_chain(pieces):
    """The layout elevation's chain of span dimensions, span by span from the first: the horizontal
    dimensions that share one dimension line (the most of them), in the order they stand along it."""
    dims = [d for p in pieces if p.name == "Element" for d in p.dims
            if d[4] is not None and abs(d[4] % 180) < 0.01 and d[5] is not None and dimension_value(d[0]) is not None]
    lines = defaultdict(list)
    for d in dims:
        lines[round(d[5][1], 1)].append(d)
    if not lines:
        return []
    chain = max(lines.values(), key=len)
    if len(chain) < 2:
        return []
    chain.sort(key=lambda d: min(d[2][0], d[3][0]))
    return [dimension_value(d[0]) for d in chain]


def girder_against_span(sheet, pieces):
    """Span by span (from 1), the layout elevation's span length (cm, its span dimension); the T-beam
    general drawing's girder length (its elevations' "L/2" dimension)."""
    out = defaultdict(set)
    if sheet == "layout":
        # The T-beam general drawing the sweep draws is span 1's ("T梁一般构造图(1)").
        for k, v in enumerate(span_chain(pieces)[:1], start=1):
            out[k].add(v)
    elif sheet == "member_sheet_tbeam":
        for p in pieces:
            m = re.fullmatch(r"TBeam_(\d+)_V_(Inside|Outside)", p.name)
            if m:
                for d in p.dims:
                    half = re.fullmatch(r"(\d+(?:\.\d+)?)/2", d[0] or "")
                    if half:
                        out[int(m.group(1))].add(float(half.group(1)))
    return out


def girder_in_span(spans, girders):
    """Each girder stands in its span: no longer, and shorter by no more than the widest gap its
    ends leave at the supports (10 cm, the joints included)."""
    return all(0 <= s - g <= 10 + 1e-6 for s in spans for g in girders)


def deck_widths(sheet, pieces):
    """The deck's width each cross-section shows (the topmost horizontal dimension of the section):
    the layout's sections (pieces "_<span>_<place>_"), the box member sheet's (CUBox_…_S_…); one key,
    the bridge's deck."""
    out = defaultdict(set)
    for p in pieces:
        if (sheet == "layout" and re.fullmatch(r"_\d+_-?\d+_", p.name)) or \
           (sheet == "member_sheet_box" and re.fullmatch(r"[CS]UBox_\d+_\d+_S_Z_\d+", p.name)):
            across = [d for d in p.dims if d[4] is not None and abs(d[4] % 180) < 0.01 and d[5] is not None
                      and dimension_value(d[0]) is not None]
            if across:
                top = max(d[5][1] for d in across)
                out["deck"].add(max(dimension_value(d[0]) for d in across if abs(d[5][1] - top) < 0.5))
    return out


def stakes_in_rows(project):
    """Span by span (from 1), the distance between its supports' stakes in [下构布置信息表] (cm)."""
    db = sqlite3.connect(project)
    try:
        stakes = [r[0] for r in db.execute(
            "SELECT PierAbutStake FROM [下构布置信息表] GROUP BY PierAbutNum ORDER BY PierAbutNum")]
    finally:
        db.close()
    return {k: {round((b - a) * 100, 3)} for k, (a, b) in enumerate(zip(stakes, stakes[1:]), start=1)}


def span_stakes(sheet, pieces):
    """Span by span, the layout elevation's span dimension (cm), the length its supports' stakes put
    between them."""
    return {k: {v} for k, v in enumerate(span_chain(pieces), start=1)} if sheet == "layout" else {}


def close_figures(a, b):
    return all(any(abs(x - y) < 0.05 for y in b) for x in a) and all(any(abs(x - y) < 0.05 for y in a) for x in b)


# Each figure several sheets show: its name, the sheets, what each sheet shows of it, and how two
# readings must agree (the first sheet's against the second's); where the figure is also the rows',
# what the rows give, which every drawn sheet's reading must agree with as the first sheet's does.
ACROSS = [("column heights", ("member_sheet_piers", "column_rebar"), pier_column_heights, same_figures),
          ("rib heights", ("rib_abutment_rebar", "member_sheet_abutment"), abutment_rib_heights, shown_in),
          ("girder lengths against spans", ("layout", "member_sheet_tbeam"), girder_against_span, girder_in_span),
          ("deck widths", ("layout", "member_sheet_box"), deck_widths, close_figures),
          ("stakes", ("layout", "member_sheet_tbeam"), span_stakes, close_figures, stakes_in_rows)]


def across_cases(figure):
    """The projects a figure is compared on: the demo, and the changes that move it (a cap's
    crossfall with its columns)."""
    out = [("demo", [])]
    if figure[0] == "girder lengths against spans":
        for length, why in ((2010, "longer than its span"), (1980, "20 cm short"), (1992, "8 cm short")):
            out.append(("TBeamLength %g (%s)" % (length, why),
                        ["UPDATE [中梁尺寸信息表] SET TBeamLength=%g" % length,
                         "UPDATE [边梁尺寸信息表] SET TBeamLength=%g" % length]))
        out.append(("SpanLength 30 at span 1 (a span and its stakes apart)",
                    ["UPDATE [上构布置明细表] SET SpanLength=30 WHERE SpanNumber=1"]))
        return out
    if figure[0] == "deck widths":
        out.append(("BridgeWidth 9", ["UPDATE [一般信息表] SET BridgeWidth=9, LeftBridgeWidth=4.5, RightBridgeWidth=4.5"]))
        out.append(("box TopWidth 1100", ["UPDATE [单箱单室箱梁横断面信息表] SET TopWidth=1100"]))
        out.append(("BridgeWidth 13 with 13 m boxes",
                    ["UPDATE [一般信息表] SET BridgeWidth=13, LeftBridgeWidth=6.5, RightBridgeWidth=6.5",
                     "UPDATE [单箱单室箱梁横断面信息表] SET TopWidth=1300"]))
        return out
    if figure[0] == "stakes":
        out.append(("pier 1 moved 1 m", ["UPDATE [下构布置信息表] SET PierAbutStake=PierAbutStake+1 WHERE PierAbutNum=1"]))
        out.append(("pier 1 and span lengths moved together",
                    ["UPDATE [下构布置信息表] SET PierAbutStake=PierAbutStake+1 WHERE PierAbutNum=1",
                     "UPDATE [上构布置明细表] SET SpanLength=21 WHERE SpanNumber=1",
                     "UPDATE [上构布置明细表] SET SpanLength=19 WHERE SpanNumber=2"]))
        return out
    if figure[0] == "rib heights":
        for slope in (2, 4, -3):
            out.append(("PierAbutGradient %g at abutment 0" % slope,
                        ["UPDATE [下构布置信息表] SET PierAbutGradient=%g WHERE PierAbutNum=0" % slope]))
        return out
    for slope in (2, 3, 4, -3):
        out.append(("PierAbutGradient %g at pier 1" % slope, ["UPDATE [下构布置信息表] SET PierAbutGradient=%g WHERE PierAbutNum=1" % slope]))
    out.append(("PierAbutGradient 4 at pier 1 on three columns",
                ["UPDATE [下构布置信息表] SET PierAbutGradient=4 WHERE PierAbutNum=1"] + columns_sql(3, 400, 175)))
    return out


def across_run(work, source, host, k, figure, label, sql):
    """One project drawn sheet after sheet, in the order given and then the other way round, each
    sheet's reading of the figure kept: a FAULT line for each reading that differs."""
    name, sheets, read, agree = figure[:4]
    rows_read = figure[4] if len(figure) > 4 else None
    faults = []
    readings = {}
    in_rows = {}
    for order in (sheets, tuple(reversed(sheets))):
        folder = os.path.join(work, "across%03d-%s" % (k, "-".join(order)))
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        project = os.path.join(folder, "p.kvt")
        shutil.copy(os.path.join(work, "demo.kvt"), project)
        db = sqlite3.connect(project)
        for s_ in sql:
            db.execute(s_)
        db.commit()
        db.close()
        for i, sheet in enumerate(order):
            dxf = os.path.join(folder, "%d-%s.dxf" % (i, sheet))
            status, log = draw(host, source, folder, project, sheet, dxf)
            if status != 0:
                readings[(sheet, order)] = "not drawn: %s" % (refusal_of(log) or "exit %s" % status)
                continue
            readings[(sheet, order)] = dict(read(sheet, read_sheet(ezdxf.readfile(dxf))))
            if rows_read:
                # The figure as the rows give it once this sheet has run (a sheet that rewrites a row
                # the next one reads shows here).
                in_rows[(sheet, order)] = rows_read(project)
        if not KEEP:
            shutil.rmtree(folder, ignore_errors=True)
    drawn = {key: v for key, v in readings.items() if isinstance(v, dict)}
    refused = sorted({key[0] for key, v in readings.items() if not isinstance(v, dict)})
    notes = []
    for sheet in refused:
        said = {v for key, v in readings.items() if key[0] == sheet and not isinstance(v, dict)}
        notes.append("NOTE %s, %s: %s %s" % (label, name, sheet, " / ".join(sorted(said))[:300]))
        if any(key[0] == sheet for key in drawn):
            notes.append("%s, %s: %s draws in one order and not in the other" % (label, name, sheet))
    # A sheet that shows the figure against the rows as they stand once it has drawn.
    for key, shown in drawn.items():
        given = in_rows.get(key)
        if given is None or not shown:
            continue
        for member in sorted(set(given) | set(shown), key=str):
            a, b = given.get(member), shown.get(member)
            if a and b and not close_figures(a, b):
                faults.append("%s, %s: member %s: the rows give %s, %s (%s first) shows %s" % (
                    label, name, member, sorted(a), key[0], key[1][0], sorted(b)[:12]))
            elif a and not b:
                faults.append("%s, %s: member %s: the rows give %s, %s (%s first) shows none" % (
                    label, name, member, sorted(a), key[0], key[1][0]))
    drawn = {key: v for key, v in drawn.items() if v}
    if len(drawn) < 2:
        return notes + faults
    # Each sheet's reading against the first sheet's (drawn first), and each against itself drawn
    # in the other order.
    keys = sorted(drawn, key=lambda key: (sheets.index(key[0]), key[1] != sheets))
    first = keys[0]
    for key in keys[1:]:
        test = same_figures if key[0] == first[0] else agree
        for pier in sorted(set(drawn[first]) | set(drawn[key])):
            a, b = drawn[first].get(pier), drawn[key].get(pier)
            if not a or not b:
                faults.append("NOTE %s, %s: member %s: %s reads nothing from %s" % (
                    label, name, pier, "the sweep", first[0] if not a else key[0]))
            elif not test(a, b):
                faults.append("%s, %s: member %s: %s (%s first) shows %s, %s (%s first) %s" % (
                    label, name, pier, first[0], first[1][0], sorted(a), key[0], key[1][0], sorted(b)[:12]))
    return notes + faults


def ducts_through_diaphragm(work, source, host, k, label, sql):
    """The box girder's support diaphragm against the ducts the tendon sheet puts through it: every
    duct of the tendon sheet's section at the diaphragm's support (the first span's start), placed in
    the diaphragm's elevation (its outline's middle the girder's centre line, its lowest point the
    soffit, the duct's offset on both sides), and every bar of the elevation that passes nearer a
    duct's centre than the duct's and the bar's radii: a welded skeleton's bar (drawn as a line) is a
    FAULT; an ordinary bar is one where the notes say nothing of bars giving way to the ducts."""
    folder = os.path.join(work, "ducts%03d" % k)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    project = os.path.join(folder, "p.kvt")
    shutil.copy(os.path.join(work, "demo.kvt"), project)
    db = sqlite3.connect(project)
    for s_ in sql:
        db.execute(s_)
    db.commit()
    db.close()
    sheets = {}
    for sheet in ("box_tendons", "diaphragm_rebar"):
        dxf = os.path.join(folder, sheet + ".dxf")
        status, log = draw(host, source, folder, project, sheet, dxf)
        if status != 0:
            return []
        sheets[sheet] = read_sheet(ezdxf.readfile(dxf))
    if not KEEP:
        shutil.rmtree(folder, ignore_errors=True)
    section = next((p for p in sheets["box_tendons"] if re.fullmatch(r"Box_\d+_\d+_S_\d+_-1", p.name)), None)
    elevation = next((p for p in sheets["diaphragm_rebar"] if re.fullmatch(r"HGL_\w+_V", p.name)), None)
    if section is None or elevation is None:
        return []
    ducts = [(x, y, r) for (x, y, r, layer, filled) in section.circles if layer == "钢筋"]
    outline = [q for (points, bulges, closed, width, layer) in elevation.polylines if layer == "结构" for q in points]
    if not ducts or not outline:
        return []
    xc, y0 = (min(q[0] for q in outline) + max(q[0] for q in outline)) / 2, min(q[1] for q in outline)
    notes = " ".join(t[0] for p in sheets["diaphragm_rebar"] if "Note" in p.name for t in p.texts)
    said = re.search("孔道|管道|波纹管", notes) is not None
    faults = []
    for (points, bulges, closed, width, layer) in elevation.polylines:
        if layer != "钢筋" or len(points) < 2:
            continue
        path = path_of(points, bulges, closed)
        skeleton = width == 0
        rb = width / 2 if width > 0 else 1.0
        for (dx, dy, rd) in ducts:
            c = (xc + dx, y0 + dy)
            d = distance_to_path(c, path)
            if d < rd + rb - 0.05 and (skeleton or not said):
                faults.append("%s: the diaphragm's %s from (%s, %s) passes %s from the centre of a duct (r %s) at (%s, %s)%s" % (
                    label, "welded skeleton bar" if skeleton else "bar", f1(points[0][0]), f1(points[0][1]), "%.2f" % d,
                    "%.2f" % rd, f1(c[0]), f1(c[1]), "" if skeleton else ", and no note says it gives way to the ducts"))
    return faults


def across_sweep(work, source, host, opts):
    """The figures several sheets show compared, each project drawn in both orders: a FAULT line
    for each that differs; exit 1 where any does."""
    jobs = [(figure, label, sql) for figure in ACROSS for label, sql in across_cases(figure)]
    bad = 0
    with concurrent.futures.ProcessPoolExecutor(opts.jobs) as pool:
        futures = [pool.submit(across_run, work, source, host, k, *job) for k, job in enumerate(jobs)]
        # The ducts through the support diaphragm: the demo, and a diaphragm twice as thick.
        for k, (label, sql) in enumerate((("demo", []), ("the support diaphragm 110 thick", [
                "UPDATE [连续等截面箱梁立面、平面信息表] SET DiaphragmWidthL=110 WHERE InWhichSpan=3"]))):
            jobs.append(("ducts", label, sql))
            futures.append(pool.submit(ducts_through_diaphragm, work, source, host, k, label, sql))
        for job, fut in zip(jobs, futures):
            for line in fut.result():
                if line.startswith("NOTE "):
                    print("note across | " + line[5:], flush=True)
                    continue
                bad += 1
                print("FAULT across | " + line, flush=True)
    print("%d comparisons, %d FAULT" % (len(jobs), bad))
    return 1 if bad else 0


def read_rerun(path):
    again = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) >= 5 and cells[4] == "FAULT":
                again.add(tuple(cells[:4]))
    return again


def main():
    global KEEP
    parser = argparse.ArgumentParser(
        description="Pushes every number a sheet of the demo reads across a range, draws the sheet and "
                    "checks it; see the module's docstring for the verdicts and the checks.")
    parser.add_argument("host", help="the host program, build/host/travenna")
    parser.add_argument("source", help="the checkout: its examples/ and tools/dxfcheck")
    parser.add_argument("work", help="a scratch folder: the runs, verdicts.tsv")
    parser.add_argument("--jobs", type=int, default=2, help="runs at once (default 2; the machine is shared)")
    parser.add_argument("--sheets", default="", help="only these sheets, by example script name: layout,cap_tendons")
    parser.add_argument("--fields", default="", help="only the changes of these fields (column or text names)")
    parser.add_argument("--part", default="", help="I/N: only the I-th of N equal parts of the runs (1/4 … 4/4)")
    parser.add_argument("--rerun", default="", help="a verdicts.tsv: run again only the runs that were FAULTs there")
    parser.add_argument("--keep", action="store_true", help="leave the folders of FAULT runs in WORK")
    parser.add_argument("--baseline", action="store_true",
                        help="only draw the chosen sheets from the unchanged projects and check them")
    parser.add_argument("--pairs", action="store_true", help="the changes a designer makes together, not single fields")
    parser.add_argument("--across", action="store_true",
                        help="what several sheets show of one member: column and rib heights (each project "
                             "drawn in both orders), the box's ducts through its support diaphragm")
    opts = parser.parse_args()
    KEEP = opts.keep
    work, source, host = os.path.abspath(opts.work), os.path.abspath(opts.source), os.path.abspath(opts.host)
    os.makedirs(work, exist_ok=True)
    for name in ("demo", "slab"):
        subprocess.run([host, "--make-project", os.path.join(source, "examples", name + "-project.sql"),
                        os.path.join(work, name + ".kvt"), "--replace"], check=True, stdout=subprocess.DEVNULL)
    only = {s for s in opts.sheets.split(",") if s}
    unknown = only - set(SHEETS)
    if unknown:
        sys.exit("row_sweep: no sheet " + ", ".join(sorted(unknown)))
    if opts.across:
        sys.exit(across_sweep(work, source, host, opts))
    fields = {f for f in opts.fields.split(",") if f}
    if opts.pairs:
        cases = pair_changes(os.path.join(work, "demo.kvt"), only)
    else:
        cases = changes(os.path.join(work, "demo.kvt"), only)
    if fields:
        cases = [c for c in cases if set(c.field.split("+")) & fields]
    if opts.rerun:
        again = read_rerun(opts.rerun)
        cases = [c for c in cases if c.key() in again]
    # The sheets of fewer runs first: their faults come out early.
    runs_of = defaultdict(int)
    for c in cases:
        runs_of[c.sheet] += 1
    cases.sort(key=lambda c: (runs_of[c.sheet], c.sheet))
    if opts.part:
        i, n = (int(x) for x in opts.part.split("/"))
        cases = cases[(i - 1) * len(cases) // n:i * len(cases) // n]
    sheets = sorted({c.sheet for c in cases} if not opts.baseline else (only or SHEETS))
    counts, by_sheet, classes = defaultdict(int), defaultdict(lambda: defaultdict(int)), {}
    with concurrent.futures.ProcessPoolExecutor(opts.jobs) as pool, \
            open(os.path.join(work, "verdicts.tsv"), "w", encoding="utf-8") as out:
        # The unchanged sheets first: a finding there is a fault like any other.
        unchanged = [Case(s, "", "unchanged", "", []) for s in sheets]
        demo = {}
        for c, (verdict, said, found) in zip(unchanged, pool.map(run, *zip(*[(work, source, host, k, c, ())
                                                                            for k, c in enumerate(unchanged)]))):
            demo[c.sheet] = set(found)
            tally(c, verdict, said, out, counts, by_sheet, classes)
        if not opts.baseline:
            futures = [pool.submit(run, work, source, host, len(unchanged) + k, c, demo.get(c.sheet, ()))
                       for k, c in enumerate(cases)]
            for c, fut in zip(cases, futures):
                verdict, said, _ = fut.result()
                tally(c, verdict, said, out, counts, by_sheet, classes)
    report(counts, by_sheet, classes)
    sys.exit(1 if counts.get("FAULT") else 0)


def tally(case, verdict, said, out, counts, by_sheet, classes):
    counts[verdict] += 1
    by_sheet[case.sheet][verdict] += 1
    out.write("\t".join(case.key() + (verdict, said)) + "\n")
    out.flush()
    if verdict == "FAULT":
        print("FAULT %s | %s = %s | %s | %s" % (case.sheet, case.field, case.value, case.place, said), flush=True)
        cls = fault_class(case.sheet, said)
        if cls not in classes:
            classes[cls] = [0, case]
        classes[cls][0] += 1


def report(counts, by_sheet, classes):
    print("\nThe faults by class (runs, the first run):")
    for cls, (n, case) in sorted(classes.items()):
        print("%5d  %s\n       e.g. %s = %s | %s" % (n, cls, case.field, case.value, case.place))
    for sheet in sorted(by_sheet):
        print("%-28s %s" % (sheet, ", ".join("%s %d" % kv for kv in sorted(by_sheet[sheet].items()))))
    print("%d runs: %s" % (sum(counts.values()), ", ".join("%s %d" % kv for kv in sorted(counts.items()))))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""row_sweep.py HOST SOURCE WORK [--jobs N] [--sheets A,B,...] [--rerun FILE] [--keep]:
every number a sheet of the demo project reads, pushed across a range, the sheet drawn again.

For each sheet an example script draws from the demo project (SHEETS below: the layout, the member
general drawings, every rebar sheet of the substructure, box girder, cap beams and T-beams, the
tendon sheets and the cap-beam solids; the slab sheets from the slab project), each numeric field of
the rows of the member the sheet draws (only those rows, of every table the sheet reads), and each
number written in the text fields the sheet reads as numbers (cage and tendon texts), is set in
turn to 0, a small value, half, double, ten times and its negative (an integer column to whole
numbers), one change a run, on a copy of the project; the sheet's example script is run with HOST
in a folder of the run's own. Each run is then one of:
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
            anyway, or a drawn sheet that fails a check.
The checks on a drawn sheet, read back from its DXF file with Debian's python3-ezdxf:
  dxf         the DXF checker (tools/dxfcheck) passes;
  rows        every schedule row has a length above 0 and a count not below 0, and recomputes:
              total = length × count (a tendon table: × strands), weight = total × unit weight;
  once        a bar number stands once in a schedule block, but rings listed one by one;
  details     every scheduled bar has its detail and every detail its schedule row, the detail's
              label saying the row's count, mark and length; a detail whose every segment carries
              its length adds up to the scheduled length (a bend deduction only where the notes
              state one);
  marks       every scheduled bar is marked in a view, and every number circle of a view names a
              bar the sheet details;
  materials   the material table sums the schedule's weights by mark (a sheet of one member drawn
              for several alike, a pier of two bodies, the same whole number of times each mark);
  concrete    a bar seen end-on in a view of closed outlines stands inside one of them with its
              outer face, a hoop or stirrup round bars keeps its cover, bars seen end-on stand a
              bar's diameter apart and clear of the hoops (but bars stacked in a welded cage, which
              only keep their dots apart), each
              bar as thick as its dot where that is a scheduled bar's diameter, else as the
              thickest bar the view marks;
  ducts       every duct drawn in a box girder's section has half its diameter of clear concrete to
              the outline and to every cell;
  dimensions  no dimension of a view says a length below 0, and where a dimension spans exactly a
              chain of dimensions of the view along one line, the chain's texts add up to its text;
  left out    a tendon sheet says nothing at the terminal of a tendon left out.
Prints one line per FAULT and the counts by sheet and in all; writes every run's verdict to
WORK/verdicts.tsv (sheet, field, row, value, verdict, what was said or found), which --rerun reads
back to run again only the runs that were FAULTs there. Exits 1 when there is a fault. SOURCE is the
checkout (its examples/ and tools/dxfcheck); WORK a scratch folder. --keep leaves the folders of
FAULT runs in WORK. Needs Debian's python3-ezdxf.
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


def changes(base, only):
    """(sheet, field, row, value, SQL) for every change of every sheet."""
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
                    if not isinstance(v, (int, float)):
                        continue
                    for x in pushed(v, integer):
                        out.append((sheet, col, place, fmt(x), "UPDATE %s SET %s=%s WHERE rowid=%d"
                                    % (quoted(rows.table), quoted(col), fmt(x), rowid)))
                for col in rows.texts:
                    (text,) = con.execute("SELECT %s FROM %s WHERE rowid=%d" % (quoted(col), quoted(rows.table), rowid)).fetchone()
                    for m in NUMBER.finditer(text or ""):
                        for x in pushed(float(m.group()), False):
                            changed = text[:m.start()] + fmt(x) + text[m.end():]
                            out.append((sheet, col, place, "%s@%d" % (fmt(x), m.start()), "UPDATE %s SET %s='%s' WHERE rowid=%d"
                                        % (quoted(rows.table), quoted(col), changed.replace("'", "''"), rowid)))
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

# Unit weight (kg/m) and outer diameter of a plain and a ribbed bar (mm), by diameter.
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


def path_of(points, bulges, closed):
    """A polyline's path, its arcs cut into chords (64 a half circle's)."""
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
        steps = max(1, int(math.ceil(64 * abs(sweep) / math.pi)))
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


THICKEST_BAR_RADIUS, LEAST_COVER, THINNEST_HOOP = 2.5, 1.5, 0.8


def check_concrete(sheet, pieces, dets, found):
    bars = {}
    for d in dets:
        m = LABEL.match(d["label"] or "x")
        if m and int(m.group(1)) > 0:
            bars[d["number"]] = (float(m.group(3)), m.group(2))
    if not bars:
        return
    names = set()
    welded = sheet in WELDED_CAGES
    for p in pieces:
        if not is_view(p, names) or "Table" in p.name:
            continue
        marked = {m for m in view_marks(p) if m in bars}
        size = (0, 0)
        for n, (d, kind) in bars.items():
            if (not marked or n in marked) and d / 10 > size[0]:
                bar = bar_of(kind + "%g" % d)
                size = (d / 10, (bar[1] if bar else d) / 10)
        k = true_size(p)
        # A dot drawn as thick as a bar the sheet schedules is that bar (nominal and outer diameter,
        # cm); any other end-on bar is taken as thick as the thickest bar the view marks.
        scheduled = {}
        for d, kind in bars.values():
            bar = bar_of(kind + "%g" % d)
            scheduled[d / 10] = (bar[1] if bar else d) / 10
        sizes = {}

        def own(q):
            return sizes.get(q, size)

        end_on, along, outlines = [], [], []
        for (x, y, r, layer, filled) in p.circles:
            if layer == "钢筋":
                if filled or r * k <= THICKEST_BAR_RADIUS:
                    if all(math.hypot(x - a, y - b) >= 1e-6 for a, b in end_on):
                        end_on.append((x, y))
                        drawn = 2 * p.dots[(x, y)] * k if (x, y) in p.dots else None
                        for d, outer in scheduled.items():
                            if drawn is not None and abs(drawn - d) < 0.05:
                                sizes[(x, y)] = (d, outer)
                else:
                    along.append(circle_path(x, y, r))
            elif layer == "结构":
                outlines.append(("round", (x, y), r))
        for (points, bulges, closed, width, layer) in p.polylines:
            round_ = closed and len(points) >= 2 and all(abs(abs(b) - 1) < 1e-9 for b in bulges)
            if layer == "钢筋" and closed and not round_:
                along.append(path_of(points, bulges, True))
            elif layer == "结构" and not round_ and len(points) >= 3:
                if closed or math.hypot(points[0][0] - points[-1][0], points[0][1] - points[-1][1]) < 1e-6:
                    outlines.append(("poly", path_of(points, bulges, True), None))

        def inside(o, q, radius):
            if o[0] == "round":
                return math.hypot(q[0] - o[1][0], q[1] - o[1][1]) + radius <= o[2] + 1e-6
            return inside_polygon(q, o[1]) and distance_to_path(q, o[1]) + 1e-6 >= radius

        for b in end_on:
            at = "(%s, %s)" % (f1(b[0]), f1(b[1]))
            if outlines and not any(inside(o, b, own(b)[1] / 2 / k) for o in outlines):
                found.append(("concrete", "%s: a bar at %s outside the outline" % (p.name, at)))
            if any(distance_to_path(b, path) * k < own(b)[1] / 2 - 0.1 for path in along):
                found.append(("concrete", "%s: a bar at %s cuts a hoop or stirrup" % (p.name, at)))
        for path in along:
            if not path:
                continue
            nearest, held = 1e300, False
            for o in outlines:
                if not inside(o, path[0], 0):
                    continue
                held = True
                for q in path:
                    nearest = min(nearest, o[2] - math.hypot(q[0] - o[1][0], q[1] - o[1][1]) if o[0] == "round"
                                  else distance_to_path(q, o[1]))
            if held and nearest * k < LEAST_COVER + THINNEST_HOOP / 2 - 0.05:
                found.append(("concrete", "%s: a hoop or stirrup through (%s, %s) %s from the face" % (
                    p.name, f1(path[0][0]), f1(path[0][1]), f1(nearest * k))))
        cell = defaultdict(list)
        reach = (size[1] + size[0]) / k + 1e-6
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
                        clear = math.hypot(a[0] - b[0], a[1] - b[1]) * k - (own(a)[1] + own(b)[1]) / 2
                        # A welded cage's bars stack touching along a leaning web too: there only dots
                        # drawn through each other are wrong.
                        if welded and a in p.dots and b in p.dots:
                            if math.hypot(a[0] - b[0], a[1] - b[1]) >= p.dots[a] + p.dots[b] - 1e-6:
                                continue
                        if clear < max(own(a)[0], own(b)[0]) - 1e-6:
                            crowded += 1
                            found.append(("concrete", "%s: bars at (%s, %s) and (%s, %s) %s clear" % (
                                p.name, f1(a[0]), f1(a[1]), f1(b[0]), f1(b[1]), f1(clear))))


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


# ---- one run --------------------------------------------------------------------------------------------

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


def check_drawing(sheet, dxf, source):
    """The findings of every check on a drawn sheet: [(check, what)]."""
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
    check_ducts(pieces, found)
    check_dimensions(pieces, found)
    return found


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


def run(work, source, host, k, case, baseline_findings):
    sheet, field, place, value, sql = case
    folder = os.path.join(work, "run%05d" % k)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    project = os.path.join(folder, "p.kvt")
    shutil.copy(os.path.join(work, "slab.kvt" if sheet in SLAB_PROJECT else "demo.kvt"), project)
    if sql:
        db = sqlite3.connect(project)
        db.execute(sql)
        db.commit()
        db.close()
    dxf = os.path.join(folder, "s.dxf")
    verdict, said = None, ""
    try:
        p = subprocess.run([host, "--home", os.path.join(folder, "home"), "--project", project, "--script",
                            os.path.join(source, "examples", sheet + ".scr"), "--save", dxf],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=TIMEOUT, cwd=folder)
        log, status = p.stdout.decode("utf-8", "replace"), p.returncode
    except subprocess.TimeoutExpired:
        log, status = "", None
        verdict, said = "FAULT", "no end within %d s" % TIMEOUT
    if verdict is None:
        refusals = [l for l in log.splitlines() if l.startswith("travenna: refused: ")]
        boxes = [l for l in log.splitlines() if "数据错误" in l and l.startswith("[Travenna]")]
        if status < 0 or status >= 128:
            verdict, said = "FAULT", "ended by signal %d" % (-status if status < 0 else status - 128)
        elif refusals:
            said = refusals[0][len("travenna: refused: "):]
            if names(said, field):
                verdict = "refused"
            elif ONE_FORM.search(said):
                verdict = "refused by another field"
            else:
                verdict = "FAULT"
                said = "a refusal that names no field: " + said
        elif status != 0 and asked(log):
            verdict, said = "asked", asked(log)
        elif status != 0:
            verdict, said = "FAULT", "exit %d without a refusal: %s" % (status, " / ".join(log.strip().splitlines()[-2:]))
        elif boxes:
            verdict, said = "FAULT", "drawn after a data error was said: " + boxes[0]
        else:
            found = [f for f in check_drawing(sheet, dxf, source) if f not in baseline_findings]
            left = [l for l in log.splitlines() if re.search("未绘制|不画|无效", l)] if sheet in TENDON_SHEETS else []
            if found:
                verdict = "FAULT"
                said = "; ".join("%s: %s" % f for f in found[:4]) + (" (and %d more)" % (len(found) - 4) if len(found) > 4 else "")
            elif left:
                verdict, said = "FAULT", "drawn with a tendon left out: " + left[0]
            else:
                verdict = "drawn"
    if verdict != "FAULT" or not KEEP:
        shutil.rmtree(folder, ignore_errors=True)
    return verdict, said.replace("\t", " ").replace("\n", " ")


KEEP = False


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


def baseline(work, source, host, sheet):
    """The findings on the sheet drawn from the unchanged project: what a check finds there is the
    check's mistake (a sound sheet flagged), shown, not counted against the runs."""
    folder = os.path.join(work, "base-" + sheet)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    project = os.path.join(folder, "p.kvt")
    shutil.copy(os.path.join(work, "slab.kvt" if sheet in SLAB_PROJECT else "demo.kvt"), project)
    dxf = os.path.join(folder, "s.dxf")
    p = subprocess.run([host, "--home", os.path.join(folder, "home"), "--project", project, "--script",
                        os.path.join(source, "examples", sheet + ".scr"), "--save", dxf],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=TIMEOUT, cwd=folder)
    if p.returncode != 0:
        return sheet, None
    found = check_drawing(sheet, dxf, source)
    shutil.rmtree(folder, ignore_errors=True)
    return sheet, found


def main():
    global KEEP
    parser = argparse.ArgumentParser(description="the sweep of the rows")
    parser.add_argument("host")
    parser.add_argument("source")
    parser.add_argument("work")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--sheets", default="")
    parser.add_argument("--rerun", default="")
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("--baseline", action="store_true", help="only check the sheets drawn from the unchanged projects")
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
    cases = changes(os.path.join(work, "demo.kvt"), only)
    if opts.baseline:
        cases = [(s, "", "", "", "") for s in (only or SHEETS)]
    if opts.rerun:
        again = set()
        with open(opts.rerun, encoding="utf-8") as f:
            for line in f:
                cells = line.rstrip("\n").split("\t")
                if len(cells) >= 5 and cells[4] == "FAULT":
                    again.add(tuple(cells[:4]))
        cases = [c for c in cases if c[:4] in again]
    # The sheets of fewer runs first: their faults come out early.
    runs_of = defaultdict(int)
    for c in cases:
        runs_of[c[0]] += 1
    cases.sort(key=lambda c: (runs_of[c[0]], c[0]))
    sheets = sorted(runs_of)
    base = {}
    with concurrent.futures.ProcessPoolExecutor(opts.jobs) as pool:
        for sheet, found in pool.map(baseline, [work] * len(sheets), [source] * len(sheets), [host] * len(sheets), sheets):
            if found is None:
                sys.exit("row_sweep: the unchanged %s is not drawn" % sheet)
            for f in found:
                print("FALSE ALARM %s (the unchanged sheet): %s: %s" % (sheet, f[0], f[1]), flush=True)
            base[sheet] = set(found)
        if opts.baseline:
            return
        counts, by_sheet = defaultdict(int), defaultdict(lambda: defaultdict(int))
        futures = [pool.submit(run, work, source, host, k, c, base[c[0]]) for k, c in enumerate(cases)]
        with open(os.path.join(work, "verdicts.tsv"), "w", encoding="utf-8") as out:
            for c, fut in zip(cases, futures):
                verdict, said = fut.result()
                counts[verdict] += 1
                by_sheet[c[0]][verdict] += 1
                out.write("\t".join(c[:4] + (verdict, said)) + "\n")
                out.flush()
                if verdict == "FAULT":
                    print("FAULT %s | %s = %s | %s | %s" % (c[0], c[1], c[3], c[2], said), flush=True)
    for sheet in sorted(by_sheet):
        print("%-28s %s" % (sheet, ", ".join("%s %d" % kv for kv in sorted(by_sheet[sheet].items()))))
    print("%d runs: %s" % (len(cases), ", ".join("%s %d" % kv for kv in sorted(counts.items()))))
    sys.exit(1 if counts.get("FAULT") else 0)


if __name__ == "__main__":
    main()

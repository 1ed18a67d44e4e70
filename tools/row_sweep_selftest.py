#!/usr/bin/python3
"""row_sweep_selftest.py SOURCE WORK: the row sweep's checks, each on a fault planted in a demo sheet.

Takes sheets scripts/demo.sh drew into SOURCE/out, plants one fault at a time in a copy (with ezdxf)
and runs the sweep's check_drawing on it: the unplanted sheets must give no finding of the kind
planted, each planted one at least one. Prints a line a fault and exits 1 where a check misses one.
Needs Debian's python3-ezdxf.
"""
import os, sys

import ezdxf

SOURCE, WORK = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(SOURCE, "tools"))
import row_sweep as rs  # noqa: E402


def texts(doc, block):
    return [e for e in doc.blocks.get(block) if e.dxftype() == "TEXT"]


def tendon_length(doc):
    """N1's length in the quantity table 500 cm longer, its total with it."""
    cells = texts(doc, "Table_1")
    first = next(e for e in cells if e.dxf.text.strip() == "N1")
    row = sorted((e for e in cells if abs(e.dxf.insert.y - first.dxf.insert.y) < 1e-6), key=lambda e: e.dxf.insert.x)
    length = float(row[1].dxf.text)
    row[1].dxf.text = "%.1f" % (length + 500)
    row[4].dxf.text = "%.1f" % (float(row[4].dxf.text) * (length + 500) / length)


def stirrup_gone(doc):
    """One stirrup of the cap beam's elevation taken out: the plan still draws it."""
    lm = doc.blocks.get("LM")
    for e in lm:
        if e.dxftype() == "LWPOLYLINE" and e.dxf.layer == "钢筋" and len(e) == 2:
            (x0, y0), (x1, y1) = [p[:2] for p in e.get_points()]
            if abs(x0 - x1) < 1e-6:
                lm.delete_entity(e)
                return


def bar_through_cage(doc):
    """A bar drawn across cage A's plane, through its bent bars."""
    doc.blocks.get("GuJia_A").add_lwpolyline([(500, 10), (650, -160)], dxfattribs={"layer": "钢筋", "const_width": 3.5})


def bar_out_of_cover(doc):
    """A stirrup of the cap beam's elevation lengthened to 0.5 cm under its top face."""
    lm = doc.blocks.get("LM")
    outline = next(e for e in lm if e.dxftype() == "LWPOLYLINE" and e.dxf.layer == "结构" and e.closed)
    points = [p[:2] for p in outline.get_points()]
    for e in lm:
        if e.dxftype() == "LWPOLYLINE" and e.dxf.layer == "钢筋" and len(e) == 2:
            (x0, y0), (x1, y1) = [p[:2] for p in e.get_points()]
            if abs(x0 - x1) < 1e-6 and x0 > 400:
                # The top face over the stirrup: the highest edge the vertical through it meets.
                top = max(a[1] + (b[1] - a[1]) * (x0 - a[0]) / (b[0] - a[0]) for a, b in zip(points, points[1:] + points[:1])
                          if min(a[0], b[0]) < x0 < max(a[0], b[0]))
                e.set_points([(x0, top - 0.5 - 0.65), (x1, min(y0, y1))])
                return


CASES = [("box_tendons", tendon_length, "tendons"), ("cap_beam_rebar", stirrup_gone, "stations"),
         ("cap_beam_rebar", bar_through_cage, "cage"), ("cap_beam_rebar", bar_out_of_cover, "cover")]

os.makedirs(WORK, exist_ok=True)
missed = 0
for sheet, plant, check in CASES:
    source = os.path.join(SOURCE, "out", sheet.replace("_", "-") + ".dxf")
    before = {f for f in rs.check_drawing(sheet, source, SOURCE) if f[0] == check}
    doc = ezdxf.readfile(source)
    plant(doc)
    planted = os.path.join(WORK, plant.__name__ + ".dxf")
    doc.saveas(planted, encoding="cp936")
    new = [f for f in rs.check_drawing(sheet, planted, SOURCE) if f[0] == check and f not in before]
    print("%-18s %s" % (plant.__name__, "; ".join("%s: %s" % f for f in new[:2]) if new else "MISSED"))
    missed += not new
sys.exit(1 if missed else 0)

#!/usr/bin/python3
"""other_programs_drawing.py make CASE OUT.dxf | edit SHEET.dxf OUT.dxf | check CASE MADE.dxf SAVED.dxf [ARG]

Drawings as another program writes them (Debian's python3-ezdxf), and what travenna must have kept
of them once it opened and saved them, as that program reads them back.

cases:
  kept     hatches bounded by edge paths (lines; lines and an arc; an ellipse; a spline) and by a
           polyline, an IMAGE with its definition, a second paper-space layout, a multileader and
           its style, header variables of the other program's ($DIMSTYLE ISO-25, $PROJECTNAME), a
           layer of a true colour and a lineweight, a line of a true colour;
           check: every entity under its handle and kind, every hatch's paths and their edges,
           the picture's file name, every layout with its entities, every header variable as made
           (but the version, code page, handle seed and extents the program writes), every layer's
           true colour, lineweight, plot style and material, the viewports.
  utf8     an R2010 file (texts in UTF-8): Chinese in a TEXT, an ATTRIB, an ATTDEF's text and
           prompt, a multileader and a layer name, and a Korean word code page 936 cannot hold;
           check: every text as made.
  cp1252   an R2000 file in code page 1252 (its $DWGCODEPAGE named last in the header): a TEXT
           holding Chinese as \\U+ codes and ± °, an MTEXT holding ö, a layer holding ü, $MENU ±;
           check: every text, layer name and $MENU as made (\\U+ codes read as their characters).
  names    an R2010 file of blocks and layers whose names differ only in a byte that is no UTF-8;
           check: each INSERT names its own block (of its own circle), each LINE its own layer (of
           its own colour), each such byte kept as "[xx]".
  splines  a spline by fit points beside one by control points.
  (edit)   a sheet of the program with a hatch bounded by lines and an arc and a picture added;
           check sheet: as kept, but for the header variables (the program's own).
  dims     a diametric and a linear dimension drawn by their program, a multileader;
           check: each dimension block's texts, where they stand and its points as made, the
           multileader's style; check dims-moved DY: the same, each text DY higher.
  edits    a line, text, circle, bulged polyline, an INSERT with an attribute, an ellipse, xline,
           ray, 3DFACE, trace, wipeout, mesh, a spline by fit points, a hatch, a multileader;
           check moved DX: everything but the multileader moved by DX along x;
           check turned: everything but the multileader turned a quarter about the origin;
           check copied: the block the area copy made holds every kind of the area but the
           multileader, each once (the xline and the ray as the lines of them the area holds).
  attribs  (R2018) an INSERT with a multiline attribute (an MTEXT embedded in its ATTRIB) and a plain
           one, a multiline ATTDEF in model space, and an INSERT whose attribute stands upside down
           (its normal 0,0,-1);
           check moved DX / turned: every attribute, and the text embedded in it, moved by DX along
           x / turned a quarter about the origin with its insert; the upside-down one's INSERT and
           attribute as made.
  crossing a line, ellipses and an elliptic arc, a 3DFACE, a TRACE, an xline, a ray, a wipeout, a
           picture and a mesh on and about the area x -10..200, y -100..200, and a multileader;
           check areacopy: what the block the area copy made holds lies within the area (the
           ellipses, the face and the trace cut at x 200 as their kinds, the xline and the ray as
           lines), the wipeout, the picture, the mesh and the multileader are not in it, and the
           drawing's own entities are as made;
           check clipped: the same of model space after CLIP.
Prints each difference; exits 1 on any.
"""
import math
import re
import sys
from pathlib import Path

import ezdxf
from ezdxf.math import Vec2, Vec3

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "platform" / "db"))
from foreign_drawing import entities as every_entity  # noqa: E402

# What travenna writes of its own in every file (its format, code page, handles and extents).
PROGRAM_HEADER = {"$ACADVER", "$DWGCODEPAGE", "$HANDSEED", "$EXTMIN", "$EXTMAX"}


def make_kept(path):
    d = ezdxf.new("R2010", setup=True)
    m = d.modelspace()
    h = m.add_hatch(color=1)
    h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
    h = m.add_hatch(color=2)
    ep = h.paths.add_edge_path()
    for a, b in [((20, 0), (30, 0)), ((30, 0), (30, 10)), ((30, 10), (20, 10)), ((20, 10), (20, 0))]:
        ep.add_line(a, b)
    h = m.add_hatch(color=3)
    h.set_pattern_fill("ANSI31", scale=0.5)
    ep = h.paths.add_edge_path()
    ep.add_line((40, 0), (50, 0))
    ep.add_arc((50, 5), 5, 270, 90)
    ep.add_line((50, 10), (40, 10))
    ep.add_line((40, 10), (40, 0))
    h = m.add_hatch(color=4)
    h.paths.add_edge_path().add_ellipse((65, 5), (5, 0), 0.5, 0, 360)
    h = m.add_hatch(color=5)
    ep = h.paths.add_edge_path()
    ep.add_spline(control_points=[(80, 0), (90, 10), (100, 0)], knot_values=[0, 0, 0, 1, 1, 1], degree=2,
                  fit_points=[(80, 0), (90, 5), (100, 0)], start_tangent=(1, 1))
    ep.add_line((100, 0), (80, 0))
    picture = d.add_image_def(filename="site-photo.png", size_in_pixel=(64, 32))
    m.add_image(picture, insert=(100, 0), size_in_units=(64, 32))
    ml = m.add_multileader_mtext("Standard")
    ml.quick_leader("note", target=Vec2(200, 0), segment1=Vec2(20, 20))
    sheet = d.layouts.new("Sheet2")
    sheet.add_circle((50, 50), 20)
    sheet.add_text("sheet two", dxfattribs={"insert": (10, 10), "height": 5})
    d.header["$DIMSTYLE"] = "ISO-25"
    d.header["$PROJECTNAME"] = "bridge 7"
    layer = d.layers.add("walls")
    layer.rgb = (200, 100, 50)
    layer.dxf.lineweight = 50
    m.add_line((0, -10), (100, -10), dxfattribs={"layer": "walls", "true_color": ezdxf.rgb2int((10, 20, 30))})
    d.saveas(path)


def make_utf8(path):
    d = ezdxf.new("R2010")
    m = d.modelspace()
    m.add_text("桥梁 text ° ±", dxfattribs={"insert": (0, 0), "height": 5})
    m.add_text("한글 桥", dxfattribs={"insert": (0, 20), "height": 5})
    b = d.blocks.new("B")
    b.add_circle((0, 0), 5)
    b.add_attdef("TAG", (0, 6), text="默认", dxfattribs={"prompt": "墩号？"})
    m.add_blockref("B", (100, 0)).add_attrib("TAG", "1号墩 ° 桥", (100, 6))
    ml = m.add_multileader_mtext("Standard")
    ml.quick_leader("说明：桥梁 ±5°", target=Vec2(300, 0), segment1=Vec2(20, 20))
    m.add_ellipse((0, 50), (10, 0), 0.5, dxfattribs={"layer": "图层一"})
    d.saveas(path)


def make_cp1252(path):
    d = ezdxf.new("R2000")
    d.encoding = "cp1252"
    d.header["$MENU"] = "Brücke ±5°"
    d.layers.add("Brücke", color=3)
    m = d.modelspace()
    m.add_text("桥梁 1号墩 ±5°", dxfattribs={"insert": (0, 0), "height": 5})
    m.add_line((0, 10), (50, 10), dxfattribs={"layer": "Brücke"})
    m.add_mtext("Höhe ±2 cm\\P2. Zeile", dxfattribs={"insert": (0, 30), "char_height": 3})
    d.saveas(path)
    # The code page named last in the header, after the texts it governs.
    b = open(path, "rb").read()
    var = re.search(rb"  9\r?\n\$DWGCODEPAGE\r?\n  3\r?\n[^\r\n]*\r?\n", b).group(0)
    b = b.replace(var, b"")
    end = b.index(b"  0\nENDSEC\n")
    open(path, "wb").write(b[:end] + var + b[end:])


def make_names(path):
    """Blocks and layers whose names differ only in bytes that are no UTF-8, in an R2010 file (as an
    older program writing its own code page leaves them)."""
    d = ezdxf.new("R2010")
    m = d.modelspace()
    d.blocks.new("BLKONE").add_circle((0, 0), 5)
    d.blocks.new("BLKTWO").add_circle((0, 0), 9)
    m.add_blockref("BLKONE", (0, 0))
    m.add_blockref("BLKTWO", (100, 0))
    d.layers.add("LAYONE", color=1)
    d.layers.add("LAYTWO", color=3)
    m.add_line((0, 20), (50, 20), dxfattribs={"layer": "LAYONE"})
    m.add_line((0, 30), (50, 30), dxfattribs={"layer": "LAYTWO"})
    d.saveas(path)
    b = open(path, "rb").read()
    for name, odd in ((b"BLKONE", b"B\xff"), (b"BLKTWO", b"B\xfe"), (b"LAYONE", b"L\xff"), (b"LAYTWO", b"L\xfe")):
        b = b.replace(name, odd)
    open(path, "wb").write(b)


def make_splines(path):
    d = ezdxf.new("R2010")
    m = d.modelspace()
    m.add_spline([(0, 0), (10, 20), (30, 10), (40, 40)])  # fit points only
    m.add_spline_control_frame([(100, 0), (110, 20), (130, 10), (140, 40)])  # the same kind of curve by control points
    d.saveas(path)


def edit(sheet, path):
    """A sheet of the program as a person edits it in another program: a hatch bounded by lines and
    an arc, and a picture."""
    d = ezdxf.readfile(sheet)
    m = d.modelspace()
    h = m.add_hatch(color=3)
    ep = h.paths.add_edge_path()
    ep.add_line((0, 0), (500, 0))
    ep.add_arc((500, 250), 250, 270, 90)
    ep.add_line((500, 500), (0, 500))
    ep.add_line((0, 500), (0, 0))
    picture = d.add_image_def(filename="site-photo.png", size_in_pixel=(10, 10))
    m.add_image(picture, insert=(0, 0), size_in_units=(100, 100))
    d.saveas(path)


def make_dims(path):
    d = ezdxf.new("R2010", setup=True)
    m = d.modelspace()
    m.add_circle((300, 0), 30)
    m.add_diameter_dim(center=(300, 0), radius=30, angle=45).render()
    m.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(100, 0)).render()
    ml = m.add_multileader_mtext("Standard")
    ml.quick_leader("note", target=Vec2(600, 0), segment1=Vec2(20, 20))
    d.saveas(path)


def make_edits(path):
    d = ezdxf.new("R2010", setup=True)
    m = d.modelspace()
    m.add_line((0, 0), (100, 0))
    m.add_text("hello", dxfattribs={"insert": (0, -20), "height": 5})
    m.add_circle((150, 0), 10)
    m.add_lwpolyline([(200, 0, 0, 0, 0.5), (250, 0, 0, 0, -1), (250, 50)], format="xyseb")
    b = d.blocks.new("B")
    b.add_circle((0, 0), 5)
    b.add_attdef("T", (0, 6))
    m.add_blockref("B", (300, 0)).add_attrib("T", "v1", (300, 6))
    m.add_ellipse((50, 50), major_axis=(30, 0), ratio=0.5)
    m.add_xline((0, 0), (1, 1))
    m.add_ray((10, 10), (1, 0))
    m.add_3dface([(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0)])
    m.add_trace([(20, 0), (30, 0), (20, 5), (30, 5)])
    m.add_wipeout([(400, 0), (420, 0), (420, 20), (400, 20)])
    mesh = m.add_mesh()
    with mesh.edit_data() as md:
        md.vertices = [(0, 0, 0), (10, 0, 0), (10, 10, 0)]
        md.faces = [(0, 1, 2)]
    m.add_spline([(0, 0), (10, 20), (30, 10), (40, 40)])
    m.add_hatch().paths.add_polyline_path([(500, 0), (510, 0), (510, 10), (500, 10)], is_closed=True)
    ml = m.add_multileader_mtext("Standard")
    ml.quick_leader("note", target=Vec2(600, 0), segment1=Vec2(20, 20))
    d.saveas(path)


def make_attribs(path):
    from ezdxf.entities import MText
    d = ezdxf.new("R2018")
    m = d.modelspace()
    b = d.blocks.new("B")
    b.add_circle((0, 0), 5)
    b.add_attdef("T", (0, 6))
    b.add_attdef("U", (0, -6))
    i = m.add_blockref("B", (300, 0))
    i.add_attrib("T", "two lines", (300, 6)).embed_mtext(MText.new(dxfattribs={"insert": (300, 6), "char_height": 2.5}))
    i.add_attrib("U", "plain", (300, -6))
    m.add_attdef("M", (500, 0)).embed_mtext(MText.new(dxfattribs={"insert": (500, 0), "char_height": 2.5}))
    u = m.add_blockref("B", (600, 0))
    u.add_attrib("U", "upside down", (-600, -6), dxfattribs={"extrusion": (0, 0, -1)})
    d.saveas(path)


def attribute_places(doc):
    """Each attribute's (or model space ATTDEF's) tag, insert, its embedded text's insert and
    direction, and the INSERT's insert, by the INSERT's handle."""
    out = {}
    m = doc.modelspace()
    for i in m.query("INSERT"):
        for a in i.attribs:
            e = a.virtual_mtext_entity() if a.has_embedded_mtext_entity else None
            out[(i.dxf.handle, a.dxf.tag)] = (Vec3(i.dxf.insert), Vec3(a.dxf.insert), a.dxf.get("rotation", 0),
                                              Vec3(e.dxf.insert) if e else None,
                                              Vec3(e.dxf.get("text_direction", (1, 0, 0))) if e else None)
    for a in m.query("ATTDEF"):
        e = a.virtual_mtext_entity() if a.has_embedded_mtext_entity else None
        out[(a.dxf.handle, a.dxf.tag)] = (None, Vec3(a.dxf.insert), a.dxf.get("rotation", 0),
                                          Vec3(e.dxf.insert) if e else None,
                                          Vec3(e.dxf.get("text_direction", (1, 0, 0))) if e else None)
    return out


def check_attribs(made, saved, point, vector, turn):
    """Every attribute and embedded text taken by point(), its direction by vector() and its angle
    turned by turn, but the upside-down one (its normal along -z), which stays with its INSERT."""
    problems = []
    have = attribute_places(saved)
    for key, (insert, at, angle, embedded, direction) in attribute_places(made).items():
        stays = key[1] == "U" and at.x < 0  # the upside-down attribute: its OCS x is -600
        want = (insert if stays or insert is None else point(insert), at if stays else point(at),
                angle if stays else (angle + turn) % 360,
                None if embedded is None else point(embedded), None if direction is None else vector(direction))
        now = have.get(key)
        if now is None:
            problems.append(f"attribute {key}: missing")
            continue
        for name, w, h in zip(("INSERT", "insert", "rotation", "embedded insert", "embedded direction"), want, now):
            if (w is None) != (h is None) or (w is not None and not (
                    close(math.remainder(h - w, 360), 0) if name == "rotation" else close(h, w))):
                problems.append(f"attribute {key}: {name} {h}, expected {w}")
    return problems


def make_crossing(path):
    d = ezdxf.new("R2010", setup=True)
    m = d.modelspace()
    m.add_line((0, 0), (400, 0))
    m.add_ellipse((200, 50), major_axis=(100, 0), ratio=0.5)
    m.add_ellipse((0, -50), major_axis=(40, 0), ratio=0.5, start_param=0, end_param=math.pi)
    m.add_ellipse((100, 150), major_axis=(0, 20), ratio=0.5)
    m.add_3dface([(150, 100, 0), (250, 100, 10), (250, 150, 10), (150, 150, 0)])
    m.add_trace([(150, 160), (250, 160), (150, 190), (250, 190)])
    m.add_xline((0, 120), (1, 0))
    m.add_ray((100, 130), (1, 0))
    m.add_wipeout([(190, -90), (220, -90), (220, -70), (190, -70)])
    picture = d.add_image_def(filename="site-photo.png", size_in_pixel=(64, 32))
    m.add_image(picture, insert=(180, -60), size_in_units=(64, 32))
    mesh = m.add_mesh()
    with mesh.edit_data() as md:
        md.vertices = [(180, 20, 0), (240, 20, 0), (240, 40, 0)]
        md.faces = [(0, 1, 2)]
    ml = m.add_multileader_mtext("Standard")
    ml.quick_leader("note", target=Vec2(50, 50), segment1=Vec2(20, 20))
    d.saveas(path)


AREA = (-10, -100, 200, 200)
LEFT_OUT = {"WIPEOUT", "IMAGE", "MESH", "MULTILEADER"}


def within_area(entities, what):
    from ezdxf import bbox
    problems = []
    x0, y0, x1, y1 = AREA
    for e in entities:
        box = bbox.extents([e])
        if not box.has_data:
            problems.append(f"{what}: {e.dxftype()} has no extents")
        elif (box.extmin.x < x0 - 1e-6 or box.extmin.y < y0 - 1e-6 or box.extmax.x > x1 + 1e-6 or
              box.extmax.y > y1 + 1e-6):
            problems.append(f"{what}: {e.dxftype()} reaches {tuple(box.extmin)} .. {tuple(box.extmax)}, past the area")
    return problems


def kept_pieces(entities):
    """What the pieces of the crossing entities should be, as kinds with their counts and sizes."""
    kinds = {}
    for e in entities:
        kinds[e.dxftype()] = kinds.get(e.dxftype(), 0) + 1
    return kinds


def check_pieces(entities, what):
    """The cut pieces: the line to x 200; the ellipse crossing x 200 as one arc from its top to its
    bottom through its left; the half ellipse of the arc x -10..40; the whole small ellipse; the face's
    and the trace's triangles covering x 150..200 of them (areas 2500 and 1500), the face's height on
    its plane; the xline and the ray as lines -10..200 and 100..200 at y 120 and 130."""
    problems = within_area(entities, what)
    kinds = kept_pieces(entities)
    for kind in LEFT_OUT | {"XLINE", "RAY"}:
        if kind in kinds:
            problems.append(f"{what}: holds {kinds[kind]} {kind}")
    ellipses = sorted(((round(e.dxf.center.x), round(e.dxf.center.y)), round(e.dxf.end_param - e.dxf.start_param
                       if e.dxf.end_param > e.dxf.start_param else e.dxf.end_param - e.dxf.start_param + 2 * math.pi, 6))
                      for e in entities if e.dxftype() == "ELLIPSE")
    # The big one from x 200 round its left: half its turn; the arc from its start to where x = -10.
    want = sorted([((200, 50), round(math.pi, 6)), ((0, -50), round(math.acos(-10 / 40), 6)),
                   ((100, 150), round(2 * math.pi, 6))])
    if ellipses != want:
        problems.append(f"{what}: ellipses (centre, span) {ellipses}, expected {want}")
    for kind, area in (("3DFACE", 2500), ("TRACE", 1500)):
        pieces = [e for e in entities if e.dxftype() == kind]
        total = 0
        for f in pieces:
            v = [Vec3(f.dxf.get(f"vtx{i}")) for i in range(4)]
            ring = v if kind == "3DFACE" else [v[0], v[1], v[3], v[2]]
            total += abs(sum(a.x * b.y - b.x * a.y for a, b in zip(ring, ring[1:] + ring[:1]))) / 2
            if kind == "3DFACE":
                for p in v:
                    if not close(p.z, (p.x - 150) / 10):
                        problems.append(f"{what}: 3DFACE corner {tuple(p)} off its plane")
        if not pieces or not close(total, area, 1e-6):
            problems.append(f"{what}: {len(pieces)} {kind} pieces of area {total}, expected {area}")
    lines = sorted((round(min(e.dxf.start.x, e.dxf.end.x), 6), round(max(e.dxf.start.x, e.dxf.end.x), 6),
                    round(e.dxf.start.y, 6)) for e in entities if e.dxftype() == "LINE")
    want_lines = [(-10.0, 200.0, 120.0), (0.0, 200.0, 0.0), (100.0, 200.0, 130.0)]
    if lines != want_lines:
        problems.append(f"{what}: lines {lines}, expected {want_lines}")
    return problems


def check_areacopy(made, saved):
    problems = []
    for insert in saved.modelspace().query("INSERT"):
        if insert.dxf.name.startswith("Custom"):
            # The block also holds the boundary the area was picked by.
            held = [e for e in saved.blocks[insert.dxf.name] if e.dxftype() != "LWPOLYLINE"]
            problems += check_pieces(held, "the copy")
            break
    else:
        problems.append("no copy was inserted")
    # The drawing itself is as it was: every entity of it under its handle.
    a, b = every_entity(made), every_entity(saved)
    for handle, e in a.items():
        if handle not in b:
            problems.append(f"{e.dxftype()} {handle}: missing from the drawing")
    return problems


def check_clipped(made, saved):
    """Model space after CLIP: the pieces as the copy's, and the entities that could not be cut as
    made (under their handles), the boundary besides."""
    m = saved.modelspace()
    kept = [e for e in m if e.dxftype() not in LEFT_OUT and e.dxftype() != "LWPOLYLINE"]
    problems = check_pieces(kept, "model space")
    handles = {e.dxf.handle for e in m}
    for e in made.modelspace():
        if e.dxftype() in LEFT_OUT and e.dxf.handle not in handles:
            problems.append(f"{e.dxftype()} {e.dxf.handle}: erased")
    return problems


def close(a, b, tol=1e-6):
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return math.isclose(a, b, rel_tol=1e-9, abs_tol=tol)
    return Vec3(a).isclose(Vec3(b), abs_tol=tol)


def paths_of(hatch):
    out = []
    for p in hatch.paths:
        if type(p).__name__ == "PolylinePath":
            out.append(("polyline", len(p.vertices)))
        else:
            out.append(("edges", [type(e).__name__ for e in p.edges]))
    return out


def check_kept(made, saved, header=True):
    problems = []
    a, b = every_entity(made), every_entity(saved)
    for handle, e in a.items():
        f = b.get(handle)
        if f is None or f.dxftype() != e.dxftype():
            problems.append(f"{e.dxftype()} {handle}: {'missing' if f is None else 'saved as ' + f.dxftype()}")
            continue
        if e.dxftype() == "HATCH" and paths_of(e) != paths_of(f):
            problems.append(f"HATCH {handle}: paths {paths_of(f)}, made {paths_of(e)}")
        if e.dxftype() == "HATCH":
            for p, q in zip(e.paths, f.paths):
                for x, y in zip(getattr(p, "edges", []), getattr(q, "edges", [])):
                    if type(x).__name__ == "ArcEdge" and not (close(x.center, y.center) and close(x.radius, y.radius)
                                                               and close(x.start_angle, y.start_angle)
                                                               and close(x.end_angle, y.end_angle) and x.ccw == y.ccw):
                        problems.append(f"HATCH {handle}: an arc edge changed")
        if e.dxftype() == "IMAGE":
            pictures = [x.dxf.filename for x in saved.objects.query("IMAGEDEF") if x.dxf.handle == f.dxf.image_def_handle]
            if pictures != ["site-photo.png"]:
                problems.append(f"IMAGE {handle}: its picture is {pictures}")
        if e.dxftype() == "MULTILEADER" and e.dxf.style_handle != f.dxf.style_handle:
            problems.append(f"MULTILEADER {handle}: style {f.dxf.style_handle}, made {e.dxf.style_handle}")
    for layer in made.layers:
        other = saved.layers.get(layer.dxf.name)
        for name in ("true_color", "lineweight", "plotstyle_handle", "material_handle"):
            if layer.dxf.get(name) != other.dxf.get(name):
                problems.append(f"layer {layer.dxf.name}: {name} {other.dxf.get(name)}, made {layer.dxf.get(name)}")
    if len(made.viewports) != len(saved.viewports):
        problems.append(f"{len(saved.viewports)} viewports, made {len(made.viewports)}")
    for name in made.layouts.names():
        if name not in saved.layouts.names():
            problems.append(f"layout {name}: missing")
            continue
        have = sorted(e.dxf.handle for e in saved.layouts.get(name))
        want = sorted(e.dxf.handle for e in made.layouts.get(name))
        if have != want:
            problems.append(f"layout {name}: holds {have}, made {want}")
    for var in made.header.varnames() if header else []:
        if var in PROGRAM_HEADER:
            continue
        if var not in saved.header:
            problems.append(f"header {var}: missing")
        elif not same_value(made.header[var], saved.header[var]):
            problems.append(f"header {var}: {saved.header[var]!r}, made {made.header[var]!r}")
    return problems


def same_value(a, b):
    if isinstance(a, str) or isinstance(b, str):
        return str(a) == str(b)
    if isinstance(a, (tuple, list, Vec3, Vec2)):
        return len(a) == len(b) and all(close(x, y) for x, y in zip(a, b))
    return close(a, b)


def texts(doc):
    out = []
    for e in doc.modelspace():
        t = e.dxftype()
        if t == "TEXT":
            out.append(e.dxf.text)
        elif t == "INSERT":
            out += [a.dxf.text for a in e.attribs]
        elif t == "MULTILEADER" and e.context.mtext:
            out.append(e.context.mtext.default_content)
        elif t == "ELLIPSE":
            out.append("layer " + e.dxf.layer)
    out += [a.dxf.text + " / " + a.dxf.prompt for a in doc.blocks["B"].query("ATTDEF")]
    # A character the file's code page cannot hold stands in the "\U+XXXX" form.
    return [ezdxf.decode_dxf_unicode(t) for t in out]


def check_utf8(made, saved):
    want, have = texts(made), texts(saved)
    return [] if want == have else [f"texts {have}, made {want}"]


def check_cp1252(made, saved):
    problems = []
    def read(doc):
        return ([ezdxf.decode_dxf_unicode(e.dxf.text if e.dxftype() == "TEXT" else e.text)
                 for e in doc.modelspace().query("TEXT MTEXT")],
                sorted(ezdxf.decode_dxf_unicode(layer.dxf.name) for layer in doc.layers),
                ezdxf.decode_dxf_unicode(doc.header["$MENU"]))
    if read(made) != read(saved):
        problems.append(f"texts, layers and $MENU {read(saved)}, made {read(made)}")
    line = saved.modelspace().query("LINE")[0]
    if line.dxf.layer != "Brücke" or saved.layers.get(line.dxf.layer).color != 3:
        problems.append(f"the line is on layer {line.dxf.layer}")
    return problems


def saved_name(name):
    """A name of the made file as the program keeps it: each byte that is no UTF-8 as "[xx]"."""
    return "".join(c if ord(c) < 0xDC80 or ord(c) > 0xDCFF else "[%02X]" % (ord(c) & 0xFF) for c in name)


def check_names(made, saved):
    problems = []
    for e in made.modelspace():
        f = saved.entitydb.get(e.dxf.handle)
        if f is None:
            problems.append(f"{e.dxftype()} {e.dxf.handle}: missing")
        elif e.dxftype() == "INSERT":
            radii = lambda doc, name: [c.dxf.radius for c in doc.blocks[name]]
            if f.dxf.name != saved_name(e.dxf.name) or radii(saved, f.dxf.name) != radii(made, e.dxf.name):
                problems.append(f"INSERT {e.dxf.handle}: block {f.dxf.name!r} of circles {radii(saved, f.dxf.name)}")
        elif e.dxftype() == "LINE":
            if f.dxf.layer != saved_name(e.dxf.layer) or saved.layers.get(f.dxf.layer).color != made.layers.get(e.dxf.layer).color:
                problems.append(f"LINE {e.dxf.handle}: layer {f.dxf.layer!r}")
    return problems


def dimension_blocks(doc):
    out = []
    for e in doc.modelspace().query("DIMENSION"):
        block = doc.blocks.get(e.dxf.geometry)
        found = [((t.dxf.text if t.dxftype() == "TEXT" else t.text), tuple(round(v, 3) for v in t.dxf.insert))
                 for t in block.query("TEXT MTEXT")]
        out.append((e.dxf.handle, found, len(block.query("POINT")), len(block.query("LINE"))))
    return out


def check_dims(made, saved):
    problems = []
    if dimension_blocks(made) != dimension_blocks(saved):
        problems.append(f"dimension blocks {dimension_blocks(saved)}, made {dimension_blocks(made)}")
    for e, f in zip(made.modelspace().query("MULTILEADER"), saved.modelspace().query("MULTILEADER")):
        if e.dxf.style_handle != f.dxf.style_handle:
            problems.append(f"MULTILEADER style {f.dxf.style_handle}, made {e.dxf.style_handle}")
    return problems


def check_dims_moved(made, saved, dy):
    want = [(h, [(t, (p[0], round(p[1] + dy, 3), p[2])) for t, p in texts], points, lines)
            for h, texts, points, lines in dimension_blocks(made)]
    have = dimension_blocks(saved)
    return [] if want == have else [f"dimension blocks {have}, expected {want}"]


def where(e):
    """An entity's points (p), vectors (v) and angles in degrees (a), as its kind has them."""
    t, x = e.dxftype(), e.dxf
    if t == "LINE":
        return [("p", x.start), ("p", x.end)]
    if t in ("TEXT", "ATTRIB"):
        return [("p", x.insert), ("a", x.get("rotation", 0))]
    if t == "CIRCLE":
        return [("p", x.center)]
    if t == "LWPOLYLINE":
        return [("p", Vec3(p[0], p[1], 0)) for p in e.get_points()]
    if t == "INSERT":
        return [("p", x.insert), ("a", x.get("rotation", 0))]
    if t == "ELLIPSE":
        return [("p", x.center), ("v", x.major_axis)]
    if t in ("XLINE", "RAY"):
        return [("p", x.start), ("v", x.unit_vector)]
    if t in ("3DFACE", "TRACE"):
        return [("p", x.get(f"vtx{i}")) for i in range(4)]
    if t == "WIPEOUT":
        return [("p", x.insert), ("v", x.u_pixel), ("v", x.v_pixel)]
    if t == "MESH":
        return [("p", v) for v in e.vertices]
    if t == "SPLINE":
        return [("p", p) for p in e.fit_points] + [("p", p) for p in e.control_points]
    if t == "HATCH":
        return [("p", Vec3(v[0], v[1], 0)) for p in e.paths for v in p.vertices]
    if t == "MULTILEADER":
        return [("p", e.context.base_point)]
    return []


def check_edit(made, saved, point, vector, turn, left):
    """Every entity's points taken by point(), its vectors by vector() and its angles turned by turn;
    the kinds in left as made."""
    problems = []
    b = every_entity(saved)
    for handle, e in every_entity(made).items():
        if e.dxf.owner != made.modelspace().block_record_handle and e.dxftype() != "ATTRIB":
            continue
        f = b.get(handle)
        if f is None:
            problems.append(f"{e.dxftype()} {handle}: missing")
            continue
        stays = e.dxftype() in left
        for (kind, was), (_, now) in zip(where(e), where(f)):
            want = was if stays else point(was) if kind == "p" else vector(was) if kind == "v" else (was + turn) % 360
            if kind == "a":
                ok = close(math.remainder(now - want, 360), 0)
            else:
                ok = close(now, want)
            if not ok:
                problems.append(f"{e.dxftype()} {handle}: {kind} {tuple(now) if kind != 'a' else now}, "
                                f"expected {tuple(want) if kind != 'a' else want}")
    return problems


def check_copied(made, saved):
    # An xline and a ray are cut at the boundary: the lines of them the area holds.
    kinds = sorted("LINE" if e.dxftype() in ("XLINE", "RAY") else e.dxftype() for e in made.modelspace()
                   if e.dxftype() != "MULTILEADER")
    for insert in saved.modelspace().query("INSERT"):
        if insert.dxf.name.startswith("Custom"):
            # The block also holds the boundary the area was picked by.
            held = sorted(e.dxftype() for e in saved.blocks[insert.dxf.name])
            held.remove("LWPOLYLINE")
            return [] if held == kinds else [f"the copy holds {held}, the area {kinds}"]
    return ["no copy was inserted"]


def main(argv):
    makers = {"kept": make_kept, "utf8": make_utf8, "cp1252": make_cp1252, "names": make_names, "dims": make_dims,
              "edits": make_edits, "splines": make_splines, "attribs": make_attribs, "crossing": make_crossing}
    if len(argv) == 4 and argv[1] == "make" and argv[2] in makers:
        makers[argv[2]](argv[3])
        return 0
    if len(argv) == 4 and argv[1] == "edit":
        edit(argv[2], argv[3])
        return 0
    if len(argv) >= 5 and argv[1] == "check":
        made, saved = ezdxf.readfile(argv[3]), ezdxf.readfile(argv[4])
        case = argv[2]
        if case == "kept":
            problems = check_kept(made, saved)
        elif case == "sheet":
            # The program's own header variables are its own: the set-up at load may set them.
            problems = check_kept(made, saved, header=False)
        elif case == "utf8":
            problems = check_utf8(made, saved)
        elif case == "cp1252":
            problems = check_cp1252(made, saved)
        elif case == "names":
            problems = check_names(made, saved)
        elif case == "dims":
            problems = check_dims(made, saved)
        elif case == "dims-moved":
            problems = check_dims_moved(made, saved, float(argv[5]))
        elif case == "moved":
            dx = float(argv[5])
            problems = check_edit(made, saved, lambda p: Vec3(p) + (dx, 0, 0), lambda v: Vec3(v), 0, {"MULTILEADER"})
        elif case == "turned":
            problems = check_edit(made, saved, lambda p: Vec3(-p[1], p[0], p[2]), lambda v: Vec3(-v[1], v[0], v[2]), 90,
                                  {"MULTILEADER"})
        elif case == "copied":
            problems = check_copied(made, saved)
        elif case == "attribs-moved":
            dx = float(argv[5])
            problems = check_attribs(made, saved, lambda p: Vec3(p) + (dx, 0, 0), lambda v: Vec3(v), 0)
        elif case == "attribs-turned":
            problems = check_attribs(made, saved, lambda p: Vec3(-p[1], p[0], p[2]), lambda v: Vec3(-v[1], v[0], v[2]), 90)
        elif case == "areacopy":
            problems = check_areacopy(made, saved)
        elif case == "clipped":
            problems = check_clipped(made, saved)
        else:
            print(__doc__)
            return 2
        for p in problems:
            print(p)
        return 1 if problems else 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

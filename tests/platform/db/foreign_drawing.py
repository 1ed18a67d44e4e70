#!/usr/bin/python3
"""foreign_drawing.py make OUT.dxf | compare MADE.dxf SAVED.dxf

make: a drawing as another program writes it (Debian's python3-ezdxf), of the kinds this host does
not model beside some it does: ELLIPSE, XLINE, RAY, TRACE, 3DFACE, an array insert (MINSERT 3 x 2),
an INSERT with attributes, a block with an ATTDEF, a polyface and a polygon mesh, an angular
dimension, and an ellipse with extended data, an extension dictionary and a group's reactor.

compare: every entity of MADE (model space and blocks, an INSERT's attributes, a mesh's vertices)
is in SAVED under its handle, of its kind, with every DXF attribute, its extended data, its
reactors and its extension dictionary's records as made; so is every CLASS record. Prints each difference; exits 1 on any.
"""
import sys

import ezdxf


def make(path):
    d = ezdxf.new("R2000")
    d.appids.new("ACME")
    m = d.modelspace()
    m.add_line((0, 0), (100, 0))
    e = m.add_ellipse((10, 20, 0), (50, 0, 0), 0.5, start_param=0.25, end_param=4.5, dxfattribs={"color": 3})
    m.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 0.5), (0, 1, 0)], dxfattribs={"invisible": 5})
    m.add_xline((0, 0), (1, 1))
    m.add_ray((5, 5, 1), (0.6, 0.8, 0))
    m.add_trace([(0, 0), (10, 0), (0, 3), (10, 3)], dxfattribs={"thickness": 2.5})
    m.add_circle((5, 5), 3)
    sq = d.blocks.new("SQ")
    sq.add_line((0, 0), (10, 0))
    sq.add_attdef("MARK", (0, -5), text="A1", dxfattribs={"height": 2.5, "prompt": "Mark?"})
    m.add_blockref("SQ", (0, 0), dxfattribs={"column_count": 3, "row_count": 2, "column_spacing": 20,
                                              "row_spacing": 15, "rotation": 30})
    tag = m.add_blockref("SQ", (100, 100), dxfattribs={"layer": "TAGS"})
    tag.add_attrib("MARK", "P7", (100, 95), dxfattribs={"height": 2.5})
    tag.add_attrib("NOTE", "pier", (100, 90), dxfattribs={"height": 2.5, "color": 1})
    face = m.add_polyface()
    face.append_face([(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0)])
    face.append_face([(10, 0, 0), (20, 0, 0), (20, 10, 5)])
    mesh = m.add_polymesh((3, 2))
    for i in range(3):
        for j in range(2):
            mesh.set_mesh_vertex((i, j), (i * 10, j * 10, i + j))
    dim = m.add_angular_dim_2l(base=(30, 30), line1=((0, 0), (50, 0)), line2=((0, 0), (40, 40)))
    dim.render()
    e.set_xdata("ACME", [(1000, "kept"), (1040, 2.5), (1070, 7)])
    xdict = e.new_extension_dict()
    rec = xdict.add_xrecord("ACME_DATA")
    rec.reset([(1, "record text"), (40, 1.25)])
    d.groups.new("PAIR").extend([e, tag])
    d.saveas(path)


def entities(doc):
    """Every entity of the drawing by handle: in model space, paper space and every block, and what
    follows an INSERT or a POLYLINE."""
    out = {}
    for layout in doc.blocks:
        for e in layout:
            out[e.dxf.handle] = e
            if e.dxftype() == "INSERT":
                for a in e.attribs:
                    out[a.dxf.handle] = a
            if e.dxftype() == "POLYLINE":
                for v in e.vertices:
                    out[v.dxf.handle] = v
    return out


def same(a, b):
    if isinstance(a, (tuple, list)) or hasattr(a, "__iter__") and not isinstance(a, str):
        a, b = tuple(a), tuple(b)
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, float) or isinstance(b, float):
        return abs(a - b) <= 1e-9 * max(1.0, abs(a))
    return a == b


def compare(made_path, saved_path):
    made_doc, saved_doc = ezdxf.readfile(made_path), ezdxf.readfile(saved_path)
    ours, theirs = entities(made_doc), entities(saved_doc)
    problems = []
    for handle, a in ours.items():
        b = theirs.get(handle)
        if b is None:
            problems.append(f"{a.dxftype()} {handle}: missing")
            continue
        if a.dxftype() != b.dxftype():
            problems.append(f"{a.dxftype()} {handle}: saved as {b.dxftype()}")
            continue
        for name, value in a.dxf.all_existing_dxf_attribs().items():
            # An attribute left out stands for its default; names of records are the same in any case.
            saved = b.dxf.get(name) if b.dxf.hasattr(name) else b.dxf.dxf_default_value(name)
            if a.dxftype() == "MTEXT" and name == "rotation":  # a rotation or a direction
                value, saved = a.get_rotation() % 360, b.get_rotation() % 360
            if name in ("layer", "linetype", "style", "name") and isinstance(value, str) and isinstance(saved, str):
                value, saved = value.upper(), saved.upper()
            if saved is None:
                problems.append(f"{a.dxftype()} {handle}: {name} missing")
            elif not same(value, saved):
                problems.append(f"{a.dxftype()} {handle}: {name} is {saved!r}, made {value!r}")
        if a.has_xdata("ACME") and (not b.has_xdata("ACME") or list(a.get_xdata("ACME")) != list(b.get_xdata("ACME"))):
            problems.append(f"{a.dxftype()} {handle}: extended data not kept")
        if sorted(a.get_reactors()) != sorted(b.get_reactors()):
            problems.append(f"{a.dxftype()} {handle}: reactors {b.get_reactors()}, made {a.get_reactors()}")
        if a.has_extension_dict:
            if not b.has_extension_dict:
                problems.append(f"{a.dxftype()} {handle}: extension dictionary missing")
            else:
                for key, rec in a.get_extension_dict().items():
                    other = b.get_extension_dict().get(key)
                    if other is None or list(other.tags) != list(rec.tags):
                        problems.append(f"{a.dxftype()} {handle}: extension record {key} not kept")
    for name, cls in made_doc.classes.classes.items():
        other = saved_doc.classes.classes.get(name)
        if other is None or other.dxf.all_existing_dxf_attribs() != cls.dxf.all_existing_dxf_attribs():
            problems.append(f"CLASS {name}: not kept")
    for p in problems:
        print(p)
    print(f"{len(ours)} entities compared, {len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "make":
        make(sys.argv[2])
        sys.exit(0)
    if len(sys.argv) == 4 and sys.argv[1] == "compare":
        sys.exit(compare(sys.argv[2], sys.argv[3]))
    print(__doc__)
    sys.exit(2)

#!/usr/bin/python3
"""set_up_names.py make OUT.dxf | check MADE.dxf SAVED.dxf

Another program's drawing (Debian's python3-ezdxf stands for it) that holds names of the program's
own set-up with settings of its own, and what travenna must have kept of it once it opened the
drawing in a settings home that names one of its drawings, and saved it.

make:  an R2010 file with the layers 钢筋 (colour 3), 标注 (colour 4), 点划线 (colour 2 on
       CONTINUOUS) and Travenna (on, neither frozen nor locked); the linetypes ACAD_ISO10W100 and
       ACAD_ISO02W100 (that of the layer 虚线, which the file lacks) of patterns and descriptions of
       their own; the text styles 中文_3号 (simsun.ttc, height 3.5) and
       西文_5号 (arial.ttf, width 0.9); the dimension style 中文_5号 (text height 2.5, arrows 1.8,
       DIMSCALE 7, DIMLFAC 10) made current, with $DIMSCALE 7 and $DIMLFAC 10 in the header; a line on
       钢筋 and a text in 中文_3号.
check: every one of those as made (layers' colour, linetype and flags; the linetypes' patterns and
       descriptions; the styles' font, height and width; the dimension style's settings; the header
       variables); and the set-up's other names added: the layers 图框, 结构 and 虚线 (on the file's
       ACAD_ISO02W100), the text styles
       中文_0号 and 西文_6号, the dimension style 中文_0号.
Prints each difference; exits 1 on any.
"""
import math
import sys

import ezdxf

LAYERS = {"钢筋": 3, "标注": 4, "点划线": 2, "Travenna": 5}
STYLES = {"中文_3号": ("simsun.ttc", 3.5, 1.0), "西文_5号": ("arial.ttf", 0.0, 0.9)}
DIMSTYLE = {"dimtxt": 2.5, "dimasz": 1.8, "dimscale": 7.0, "dimlfac": 10.0}
HEADER = {"$DIMSCALE": 7.0, "$DIMLFAC": 10.0}
LINETYPES = {"ACAD_ISO10W100": ([2.0, 1.5, -0.25, 0.25, -0.25], "mine ____ . ____"),
             "ACAD_ISO02W100": ([1.0, 0.75, -0.25], "mine __ __")}
ADDED = {"layers": ["图框", "结构", "虚线"], "styles": ["中文_0号", "西文_6号"], "dimstyles": ["中文_0号"]}


def make(path):
    d = ezdxf.new("R2010", setup=False)
    for name, (pattern, description) in LINETYPES.items():
        d.linetypes.add(name, pattern=pattern, description=description)
    for name, colour in LAYERS.items():
        d.layers.add(name, color=colour, linetype="CONTINUOUS")
    for name, (font, height, width) in STYLES.items():
        s = d.styles.add(name, font=font)
        s.dxf.height = height
        s.dxf.width = width
    dim = d.dimstyles.new("中文_5号")
    for key, value in DIMSTYLE.items():
        dim.dxf.set(key, value)
    d.header["$DIMSTYLE"] = "中文_5号"
    for key, value in HEADER.items():
        d.header[key] = value
    m = d.modelspace()
    m.add_line((0, 0), (100, 0), dxfattribs={"layer": "钢筋"})
    m.add_text("钢筋", dxfattribs={"insert": (0, 20), "style": "中文_3号", "layer": "标注", "height": 3.5})
    d.saveas(path)


def near(a, b):
    return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9)


def check(made_path, saved_path):
    made, saved = ezdxf.readfile(made_path), ezdxf.readfile(saved_path)
    faults = []
    for name in LAYERS:
        a, b = made.layers.get(name), saved.layers.get(name)
        for key in ("color", "linetype", "flags"):
            if str(a.dxf.get(key)).upper() != str(b.dxf.get(key)).upper():
                faults.append(f"layer {name}: {key} {a.dxf.get(key)} became {b.dxf.get(key)}")
        if a.is_on() != b.is_on():
            faults.append(f"layer {name}: on {a.is_on()} became {b.is_on()}")
    dashes = lambda tags: [round(t.value, 9) for t in tags if t.code == 49]  # noqa: E731
    for name in LINETYPES:
        a, b = made.linetypes.get(name), saved.linetypes.get(name)
        if a.dxf.description != b.dxf.description:
            faults.append(f"linetype {name}: description {a.dxf.description!r} became {b.dxf.description!r}")
        if dashes(a.pattern_tags.tags) != dashes(b.pattern_tags.tags):
            faults.append(f"linetype {name}: dashes {dashes(a.pattern_tags.tags)} became {dashes(b.pattern_tags.tags)}")
    if saved.layers.has_entry("虚线") and saved.layers.get("虚线").dxf.linetype.upper() != "ACAD_ISO02W100":
        faults.append(f"layer 虚线: linetype {saved.layers.get('虚线').dxf.linetype}")
    for name, (font, height, width) in STYLES.items():
        s = saved.styles.get(name)
        if s.dxf.font != font or not near(s.dxf.height, height) or not near(s.dxf.width, width):
            faults.append(f"text style {name}: {font} {height} {width} became {s.dxf.font} {s.dxf.height} {s.dxf.width}")
    dim = saved.dimstyles.get("中文_5号")
    for key, value in DIMSTYLE.items():
        if not near(dim.dxf.get(key), value):
            faults.append(f"dimension style 中文_5号: {key} {value} became {dim.dxf.get(key)}")
    if saved.header.get("$DIMSTYLE") != "中文_5号":
        faults.append(f"$DIMSTYLE 中文_5号 became {saved.header.get('$DIMSTYLE')}")
    for key, value in HEADER.items():
        if not near(saved.header.get(key, 0), value):
            faults.append(f"{key} {value} became {saved.header.get(key)}")
    for kind, table in (("layers", saved.layers), ("styles", saved.styles), ("dimstyles", saved.dimstyles)):
        for name in ADDED[kind]:
            if not table.has_entry(name):
                faults.append(f"{kind}: {name} was not added")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "make":
        make(sys.argv[2])
        sys.exit(0)
    if len(sys.argv) == 4 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2], sys.argv[3]))
    print(__doc__)
    sys.exit(2)

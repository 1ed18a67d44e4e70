#!/usr/bin/python3
"""tendon_sweep.py HOST SOURCE WORK [JOBS]: every number the tendon sheets read from the demo project,
pushed across a range, each sheet drawn again.

For each tendon sheet of the demo (the box girder's, the T-beam's two, the three cap beams'), each
number of the rows it reads (the box tendons' bend tables, basic and physical rows; the T-beam
tendon table's every column of every row; every number of the cap beams' tendon texts and their
duct diameters) is set in turn to 0, a hundredth of itself, half, double, ten times and its
negative, on a copy of the demo project, and the sheet's example script is run with HOST. Each run
is then one of:
  refused   the command refused, in a message naming the table or text and the field;
  refused by another field
            refused in the one form naming another field of the rows, the one it asks to change (a
            duct too wide for the beam is put back by its place, naming its diameter);
  drawn     the drawing passes the DXF checker and every duct drawn in a box girder's section (a
            circle on layer 钢筋 in a view "Box_…_S_…", drawn to its size) has half its diameter of
            clear concrete to the outline and to every dashed void (the cells); the cap beams'
            sections draw their ducts as symbols, larger than the ducts, and are not measured;
  FAULT     anything else: a crash, a refusal that names no field, a drawing the checker refuses, a
            duct out of its concrete or short of its cover, a line at the terminal that leaves a
            tendon out of the sheet.
Prints one line per FAULT and the counts; exits 1 when there is a fault. SOURCE is the checkout (its
examples/ and tools/dxfcheck); WORK a scratch folder. Needs Debian's python3-ezdxf.
"""
import concurrent.futures, math, os, re, shutil, sqlite3, subprocess, sys

import ezdxf

HOST, SOURCE, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
JOBS = int(sys.argv[4]) if len(sys.argv) > 4 else 4
os.makedirs(WORK, exist_ok=True)
BASE = os.path.join(WORK, "demo.kvt")
subprocess.run([HOST, "--make-project", os.path.join(SOURCE, "examples/demo-project.sql"), BASE, "--replace"],
               check=True, stdout=subprocess.DEVNULL)

NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def pushed(v):
    small = v * 0.01 if v != 0 else 0.01
    return [0.0, small, v / 2, v * 2, v * 10, -v if v != 0 else -1.0]


def fmt(v):
    return ("%.6f" % v).rstrip("0").rstrip(".")


def columns(db, table):
    return [r[1] for r in db.execute('PRAGMA table_info("%s")' % table) if r[2].upper() in ("DOUBLE", "INTEGER", "REAL")]


def variants():
    """(sheet script, label naming the field as a refusal would, SQL) for every change."""
    db = sqlite3.connect(BASE)
    out = []
    tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
    # The box girder's tendons.
    for t in tables:
        if re.fullmatch(r"第\d+号钢束(竖弯|平弯)几何参数表", t):
            for col in ("X坐标", "Y坐标", "Z坐标", "半径R"):
                if col not in columns(db, t):
                    continue
                for (n, v) in db.execute('SELECT [导线点编号], [%s] FROM "%s"' % (col, t)):
                    for x in pushed(v):
                        out.append(("box_tendons", t, 'UPDATE "%s" SET [%s]=%s WHERE [导线点编号]=%d' % (t, col, fmt(x), n)))
    for t, key in (("钢束基本信息表", "钢束编号"), ("钢束物理参数表", "物理类型编号")):
        for col in columns(db, t):
            if col == key:
                continue
            for (k, v) in db.execute('SELECT [%s], [%s] FROM "%s"' % (key, col, t)):
                for x in pushed(v or 0):
                    out.append(("box_tendons", t, 'UPDATE "%s" SET [%s]=%s WHERE [%s]=%d' % (t, col, fmt(x), key, k)))
    # The T-beam tendon table, both sheets.
    t = "T20中梁钢束信息表"
    cols = columns(db, t)
    rows = list(db.execute('SELECT rowid, * FROM "%s"' % t))
    for row in rows:
        for i, col in enumerate(cols):
            v = row[1 + [c[1] for c in db.execute('PRAGMA table_info("%s")' % t)].index(col)]
            if v is None:
                continue
            for x in pushed(v):
                for script in ("tbeam_tendons", "tbeam_tendon_bars"):
                    out.append((script, t, 'UPDATE "%s" SET [%s]=%s WHERE rowid=%d' % (t, col, fmt(x), row[0])))
    # The cap beams' tendon texts and duct diameters.
    caps = (("t_cap_tendons", "双柱墩帽梁钢筋布置信息表", ["钢束立面", "梁端钢束横断面", "支点钢束横断面", "跨中钢束横断面"]),
            ("cap_tendons", "倒T形截面双柱墩帽梁钢筋布置信息表", ["钢束立面", "梁端钢束横断面", "支点钢束横断面", "跨中钢束横断面"]),
            ("single_column_cap_tendons", "独柱墩帽梁钢筋布置信息表", ["钢束立面布置", "钢束横断面布置"]))
    for script, t, texts in caps:
        for field in texts:
            for (rid, text) in db.execute('SELECT rowid, [%s] FROM "%s"' % (field, t)):
                if not text:
                    continue
                for m in NUMBER.finditer(text):
                    for x in pushed(float(m.group())):
                        changed = text[:m.start()] + fmt(x) + text[m.end():]
                        out.append((script, field, 'UPDATE "%s" SET [%s]=\'%s\' WHERE rowid=%d' % (t, field, changed, rid)))
        for (rid, v) in db.execute('SELECT rowid, [波纹管直径] FROM "%s"' % t):
            for x in pushed(v or 0):
                out.append((script, "波纹管直径", 'UPDATE "%s" SET [波纹管直径]=%s WHERE rowid=%d' % (t, fmt(x), rid)))
    return out


def polygon_distance(p, poly):
    best = 1e300
    for k in range(len(poly)):
        (ax, ay), (bx, by) = poly[k], poly[(k + 1) % len(poly)]
        dx, dy = bx - ax, by - ay
        t = 0 if dx == dy == 0 else max(0, min(1, ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy))
    return best


def inside(p, poly):
    c = False
    for k in range(len(poly)):
        (ax, ay), (bx, by) = poly[k], poly[(k + 1) % len(poly)]
        if (ay > p[1]) != (by > p[1]) and p[0] < ax + (p[1] - ay) * (bx - ax) / (by - ay):
            c = not c
    return c


def duct_faults(dxf):
    """Every duct drawn in a section without half its diameter of clear concrete."""
    faults = []
    doc = ezdxf.readfile(dxf)
    for block in doc.blocks:
        outlines = [[(p[0], p[1]) for p in e.get_points()] for e in block
                    if e.dxftype() == "LWPOLYLINE" and e.closed and e.dxf.layer == "结构"]
        voids = [[(p[0], p[1]) for p in e.get_points()] for e in block
                 if e.dxftype() == "LWPOLYLINE" and e.closed and e.dxf.layer == "虚线"]
        ducts = [e for e in block if e.dxftype() == "CIRCLE" and e.dxf.layer == "钢筋"]
        if "_S_" not in block.name or len(outlines) != 1 or not ducts:
            continue
        for d in ducts:
            c, r = (d.dxf.center.x, d.dxf.center.y), d.dxf.radius
            clear = polygon_distance(c, outlines[0]) - r
            if not inside(c, outlines[0]):
                clear = -clear - 2 * r
            for v in voids:
                if inside(c, v):
                    clear = min(clear, -polygon_distance(c, v) - r)
                else:
                    clear = min(clear, polygon_distance(c, v) - r)
            if clear < r - 0.05:
                faults.append("%s: duct (%.1f, %.1f) r %.2f with %.2f clear" % (block.name, c[0], c[1], r, clear))
    return faults


def run(k, case):
    script, label, sql = case
    folder = os.path.join(WORK, "run%05d" % k)
    os.makedirs(folder, exist_ok=True)
    project = os.path.join(folder, "p.kvt")
    shutil.copy(BASE, project)
    db = sqlite3.connect(project)
    db.execute(sql)
    db.commit()
    db.close()
    dxf = os.path.join(folder, "s.dxf")
    try:
        p = subprocess.run([HOST, "--home", os.path.join(folder, "home"), "--project", project, "--script",
                            os.path.join(SOURCE, "examples", script + ".scr"), "--save", dxf],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
        log = p.stdout.decode("utf-8", "replace")
        status = p.returncode
    except subprocess.TimeoutExpired:
        return ("FAULT", case, "no end within 300 s")
    verdict = None
    if status < 0 or status >= 128:
        verdict = ("FAULT", case, "ended by signal %d" % status)
    elif "refused" in log:
        said = [l for l in log.splitlines() if "refused" in l][0]
        named = label in said or ("导线点" in said and "钢束" in label)
        if named:
            verdict = ("refused", case, said)
        elif "数据错误" in said and "不能用于绘图" in said:
            verdict = ("refused by another field", case, said)
        else:
            verdict = ("FAULT", case, "a refusal that names no field: " + said)
    elif status != 0:
        verdict = ("FAULT", case, "exit %d without a refusal: %s" % (status, log.strip().splitlines()[-1:]))
    else:
        left = [l for l in log.splitlines() if re.search("未绘制|不画|无效", l)]
        check = subprocess.run(["/usr/bin/python3", os.path.join(SOURCE, "tools/dxfcheck"), "--expect-codepage",
                                "ANSI_936", dxf], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        faults = duct_faults(dxf) if os.path.exists(dxf) else ["no drawing"]
        if check.returncode != 0:
            verdict = ("FAULT", case, "the DXF checker: " + check.stdout.decode("utf-8", "replace").strip()[-300:])
        elif faults:
            verdict = ("FAULT", case, "; ".join(faults[:3]))
        elif left:
            verdict = ("FAULT", case, "drawn with a tendon left out: " + left[0])
        else:
            verdict = ("drawn", case, "")
    shutil.rmtree(folder, ignore_errors=True)
    return verdict


cases = variants()
counts = {}
with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
    for verdict, case, said in pool.map(lambda kc: run(*kc), enumerate(cases)):
        counts[verdict] = counts.get(verdict, 0) + 1
        if verdict == "FAULT":
            print("FAULT %s | %s | %s" % (case[0], case[2], said), flush=True)
print("%d runs: %s" % (len(cases), ", ".join("%s %d" % kv for kv in sorted(counts.items()))))
sys.exit(1 if counts.get("FAULT") else 0)

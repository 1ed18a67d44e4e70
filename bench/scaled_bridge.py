#!/usr/bin/env python3
"""A scaled copy of the demo bridge, for the scaling benchmark (bench/layout_scaling.sh).

    bench/scaled_bridge.py SPANS OUT.sql

The demo project's five spans (two 20 m T-beam spans, a three-span 30 m continuous box girder,
130 m in all, K12+400 to K12+530) are repeated SPANS / 5 times along the route, one copy after the
other: every copy brings its piers with their caps, columns, tie beams and piles, its span rows and
girder rows, its stretch of the ground line (the 清水河 valley again), its three boreholes with
their strata, its deck elevation points and its expansion joints. Where two copies meet, the
abutment of the first becomes a pier like the others. The route runs on past the demo's 600 m
curve along a straight, and the profile falls from the demo's crest curve at -1.5 % into a sag and
then runs level, so every copy stands over its valley as the demo does. What the demo has once
(general information, drawings, approach slabs, cone slopes, the crossed road, the water levels)
stays once; the approach slab and the cone slope of the far end move to the last abutment.

The output is SQL for `travenna --make-project OUT.sql OUT.kvt`, as examples/demo-project.sql is.
"""
import math
import sqlite3
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
COPY_LENGTH = 130.0          # metres of route per copy of the five spans
DEMO_START = 12400.0         # stake of the demo's first abutment
PIER_ROW_OF = [1, 1, 2, 3, 4]  # the demo support whose member rows a support in that place copies


def demo_rows():
    """The demo project's rows, table by table, read by SQLite from the demo's own SQL."""
    con = sqlite3.connect(":memory:")
    con.executescript((ROOT / "resources/project/schema.sql").read_text(encoding="utf-8"))
    con.executescript((ROOT / "examples/demo-project.sql").read_text(encoding="utf-8"))
    tables = [r[0] for r in con.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
    rows = {t: con.execute(f"SELECT * FROM [{t}] ORDER BY rowid").fetchall() for t in tables}
    return tables, rows


def sql_value(v):
    if v is None:
        return "NULL"
    if isinstance(v, str):
        return "'" + v.replace("'", "''") + "'"
    return repr(v)


def scaled(spans):
    copies = spans // 5
    tables, demo = demo_rows()
    out = {t: [] for t in tables}
    end = DEMO_START + COPY_LENGTH * copies

    # Unchanged: what the demo has once.
    for t in ("一般信息表", "图形布置信息表", "锥坡信息表", "防撞护栏信息表", "桥面铺装信息表",
              "被交道路信息表", "水文资料表", "中梁尺寸信息表", "边梁尺寸信息表"):
        out[t] = list(demo[t])

    # The route: the demo's straight, clothoid and 600 m curve, then a straight to past the end.
    out["平曲线资料表"] = list(demo["平曲线资料表"])
    last = demo["平曲线资料表"][-1]
    start = last[0] + last[6]
    az, x0, y0 = last[8], last[11], last[12]
    length = max(end + 200.0 - start, 100.0)
    out["平曲线资料表"].append((start, "直线", last[2], 0.0, 0.0, 0.0, length, az, az, x0, y0,
                              round(x0 + length * math.cos(az), 4), round(y0 + length * math.sin(az), 4)))
    # The profile: the demo's crest curve, -1.5 % into a sag at K12+650, then level.
    out["竖曲线资料表"] = [(11800.0, 100.0, 0.0), (12450.0, 106.5, 8000.0), (12650.0, 103.5, 8000.0),
                         (max(end + 500.0, 13200.0), 103.5, 0.0)]

    ground = demo["地形资料表"]
    before = [g for g in ground if g[0] < DEMO_START]
    valley = [g for g in ground if DEMO_START <= g[0] < DEMO_START + COPY_LENGTH]
    after = [g for g in ground if g[0] >= DEMO_START + COPY_LENGTH]
    out["地形资料表"] = before + [(s + COPY_LENGTH * k, e) for k in range(copies) for s, e in valley] + \
        [(s + COPY_LENGTH * (copies - 1), e) for s, e in after]

    cross = demo["桥面横坡资料表"]
    out["桥面横坡资料表"] = cross[:-1] + [cross[-1][:1] + (end + 30.0,) + cross[-1][2:]]
    out["桥面高程计算点信息表"] = [(r[0] + COPY_LENGTH * k,) + r[1:] for k in range(copies)
                                 for r in demo["桥面高程计算点信息表"] if r[0] < DEMO_START + COPY_LENGTH]
    out["桥面高程计算点信息表"].append((end,) + demo["桥面高程计算点信息表"][-1][1:])

    # Supports: abutment 0, then per copy four piers and the next copy's first support.
    supports = {r[0]: r for r in demo["下构布置信息表"]}
    def member_rows(table, key_column=0):
        return {r[key_column]: r for r in demo[table]}
    pier_tables = ("①类帽梁信息表", "圆形截面柱式墩身信息表", "系梁信息表")
    abut_tables = ("桩柱式、肋板式桥台帽梁信息表", "肋板式台身信息表", "①类承台信息表")
    by_table = {t: member_rows(t) for t in pier_tables + abut_tables + ("单排桩基础信息表",)}
    for n in range(spans + 1):
        copy, place = divmod(n, 5)
        stake = supports[place][1] + COPY_LENGTH * copy if n < spans else end
        if n == 0 or n == spans:
            demo_number = 0 if n == 0 else 5
            out["下构布置信息表"].append((n, stake) + supports[demo_number][2:])
            for t in abut_tables:
                out[t].append((n,) + by_table[t][demo_number][1:])
        else:
            demo_number = PIER_ROW_OF[place]
            out["下构布置信息表"].append((n, stake) + supports[demo_number][2:])
            for t in pier_tables:
                out[t].append((n,) + by_table[t][demo_number][1:])
        out["单排桩基础信息表"].append((n,) + by_table["单排桩基础信息表"][demo_number][1:])

    # Spans and girders.
    span_rows = demo["上构布置明细表"]
    out["上构布置明细表"] = [(5 * k + r[0],) + r[1:] for k in range(copies) for r in span_rows]
    out["上构布置信息表"] = [(2 * k + r[0],) + r[1:] for k in range(copies) for r in demo["上构布置信息表"]]
    out["T梁布置信息表"] = [(5 * k + r[0],) + r[1:] for k in range(copies) for r in demo["T梁布置信息表"]]
    out["连续等截面箱梁立面、平面信息表"] = [(5 * k + r[0],) + r[1:] for k in range(copies)
                                          for r in demo["连续等截面箱梁立面、平面信息表"]]
    out["单箱单室箱梁横断面信息表"] = []
    for k in range(copies):
        for r in demo["单箱单室箱梁横断面信息表"]:
            span, where = r[0].split("_", 1)
            out["单箱单室箱梁横断面信息表"].append((f"{5 * k + int(span)}_{where}",) + r[1:])
    division = demo["桥孔划分信息表"][0]
    out["桥孔划分信息表"] = [((DEMO_START + end) / 2, division[1], DEMO_START, 2 * copies, spans)]

    out["伸缩缝信息表"] = [(r[0] + COPY_LENGTH * k, r[1]) for k in range(copies)
                        for r in demo["伸缩缝信息表"] if r[0] < DEMO_START + COPY_LENGTH]
    out["伸缩缝信息表"].append((end, demo["伸缩缝信息表"][-1][1]))
    slabs = demo["桥头搭板信息表"]
    out["桥头搭板信息表"] = [slabs[0], slabs[1][:2] + (end,) + slabs[1][3:]]

    names = {}
    for k in range(copies):
        for r in demo["钻孔资料表"]:
            name = f"ZK{len(names) + 1}"
            names[(k, r[0])] = name
            out["钻孔资料表"].append((name, r[1] + COPY_LENGTH * k, r[2]))
    out["钻孔描述表"] = [(names[(k, r[0])],) + r[1:] for k in range(copies) for r in demo["钻孔描述表"]]

    lines = [f"-- The demo bridge scaled to {spans} spans ({copies} copies of its five), K12+400 to "
             f"K{int(end // 1000)}+{end % 1000:07.3f}; made by bench/scaled_bridge.py."]
    for t in tables:
        for r in out[t]:
            lines.append(f"INSERT INTO [{t}] VALUES ({', '.join(sql_value(v) for v in r)});")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 5 or int(sys.argv[1]) % 5:
        sys.exit("usage: bench/scaled_bridge.py SPANS OUT.sql   (SPANS a multiple of 5)")
    Path(sys.argv[2]).write_text(scaled(int(sys.argv[1])), encoding="utf-8")


if __name__ == "__main__":
    main()

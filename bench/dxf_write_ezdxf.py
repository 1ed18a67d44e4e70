#!/usr/bin/python3
"""Times writing the drawing of bench/dxf_write.cpp (100 000 entities: lines, closed polylines with a
bulge and a constant width, texts and circles, a quarter each) with ezdxf (Debian's python3-ezdxf).
usage: /usr/bin/python3 bench/dxf_write_ezdxf.py [OUT.dxf]   (prints the best of three saves)"""
import sys, time
import ezdxf

out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/ezdxf_bench.dxf"
doc = ezdxf.new("R2000")
doc.header["$DWGCODEPAGE"] = "ANSI_936"
msp = doc.modelspace()
for i in range(25000):
    x, y = (i % 500) * 10.0, (i // 500) * 10.0
    msp.add_line((x, y), (x + 7.5, y + 3.25))
    pl = msp.add_lwpolyline([(x, y, 0, 0, 0), (x + 5, y, 0, 0, 0), (x + 5, y + 5, 0, 0, 0.5), (x, y + 5, 0, 0, 0)],
                            format="xyseb", close=True)
    pl.dxf.const_width = 0.35
    msp.add_text("N%d" % i, dxfattribs={"insert": (x, y), "height": 2.5})
    msp.add_circle((x + 2, y + 2), 1.25)
best = 1e9
for run in range(3):
    t0 = time.perf_counter()
    doc.saveas(out, encoding="cp936")
    best = min(best, time.perf_counter() - t0)
print("ezdxf: 100000 entities written in %.3f s" % best)

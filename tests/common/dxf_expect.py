#!/usr/bin/env python3
"""Checks what a drawing holds, read by an independent reader (Debian's python3-ezdxf).

    dxf_expect.py FILE.dxf [--count KIND=N]... [--text TEXT=N]... [--block NAME]...
                  [--inside X1,Y1,X2,Y2 [--except-insert NAME]]

--count: model space holds N entities of that kind (LINE, SPLINE, INSERT, ...).
--text: N texts (TEXT or MTEXT) of model space read exactly TEXT.
--sheet-text: N texts read exactly TEXT on the sheet: in model space and in the blocks it inserts
              (a block's texts counted once for each reference to it).
--block: a block of that name is defined and holds entities, and model space inserts it.
--inside: every entity of model space lies inside the rectangle (1 unit of slack), but the
          references to the block named by --except-insert.
Every failed expectation is printed; the exit status is 1 when any failed.
"""
import argparse
import sys
from collections import Counter

import ezdxf
from ezdxf import bbox


def pair(text):
    key, _, n = text.rpartition("=")
    return key, int(n)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dxf")
    parser.add_argument("--count", type=pair, action="append", default=[])
    parser.add_argument("--text", type=pair, action="append", default=[])
    parser.add_argument("--sheet-text", type=pair, action="append", default=[])
    parser.add_argument("--block", action="append", default=[])
    parser.add_argument("--inside")
    parser.add_argument("--except-insert")
    opts = parser.parse_args()

    doc = ezdxf.readfile(opts.dxf)
    msp = doc.modelspace()
    failures = []
    kinds = Counter(e.dxftype() for e in msp)
    for kind, n in opts.count:
        if kinds[kind] != n:
            failures.append(f"{kind}: {kinds[kind]} in model space, expected {n}")
    texts = Counter(e.dxf.text if e.dxftype() == "TEXT" else e.text for e in msp.query("TEXT MTEXT"))
    for text, n in opts.text:
        if texts[text] != n:
            failures.append(f"text {text!r}: {texts[text]} in model space, expected {n}")
    if opts.sheet_text:
        def shown(entities):
            for e in entities:
                if e.dxftype() == "INSERT":
                    yield from shown(e.virtual_entities())
                elif e.dxftype() in ("TEXT", "MTEXT"):
                    yield e.dxf.text if e.dxftype() == "TEXT" else e.text
        on_sheet = Counter(shown(msp))
        for text, n in opts.sheet_text:
            if on_sheet[text] != n:
                failures.append(f"text {text!r}: {on_sheet[text]} on the sheet, expected {n}")
    for name in opts.block:
        block = doc.blocks.get(name)
        if block is None or len(block) == 0:
            failures.append(f"block {name}: not defined, or empty")
        if not msp.query(f'INSERT[name=="{name}"]'):
            failures.append(f"block {name}: not inserted in model space")
    if opts.inside:
        x1, y1, x2, y2 = (float(v) for v in opts.inside.split(","))
        for e in msp:
            if e.dxftype() == "INSERT" and e.dxf.name == opts.except_insert:
                continue
            box = bbox.extents([e], fast=True)
            if not box.has_data:
                continue
            if box.extmin.x < x1 - 1 or box.extmin.y < y1 - 1 or box.extmax.x > x2 + 1 or box.extmax.y > y2 + 1:
                failures.append(f"{e.dxftype()} {e.dxf.handle} on layer {e.dxf.layer} reaches outside the rectangle "
                                f"({box.extmin.x:.1f},{box.extmin.y:.1f} to {box.extmax.x:.1f},{box.extmax.y:.1f})")
    for f in failures:
        print(f"{opts.dxf}: {f}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

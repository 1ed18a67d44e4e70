"""svg_rendered_texts.py SHEET.dxf SHEET.svg [BLOCK ...]

The texts of a sheet's title block and tables, as a renderer draws them from the SVG preview: each
stays inside its cell. The SVG's texts alone (textLength taken out, as librsvg ignores it anyway)
are rendered by rsvg-convert over each block's area; then no ink may lie on any of the block's
vertical cell lines, read from the DXF (the drawing the preview shows), within the line's own rows.
A text wider than its cell would cross one. The blocks are the frame's title block "Breadth", the
schedule "STEEL_TABLE" and the material tables "Table2*" unless named.

Needs rsvg-convert, python3-ezdxf, python3-pil and the fonts the preview names (Liberation Sans,
a Chinese font such as WenQuanYi Micro Hei)."""
import os
import re
import subprocess
import sys
import tempfile

import ezdxf
from PIL import Image

PX_PER_UNIT = 1.5  # rendering resolution: pixels per drawing unit,
MOST_PX = 3000     # and no more pixels than this across a block
INK = 160          # a channel darker than this on the white sheet is ink


def segments(insert):
    """The straight edges of the block's polylines and lines, in model space."""
    for e in insert.virtual_entities():
        if e.dxftype() == 'LWPOLYLINE':
            pts = [tuple(p)[:2] for p in e.get_points('xy')]
            if e.closed:
                pts.append(pts[0])
            for a, b in zip(pts, pts[1:]):
                yield a, b
        elif e.dxftype() == 'LINE':
            yield tuple(e.dxf.start)[:2], tuple(e.dxf.end)[:2]


def texts_only(svg):
    """The SVG with its texts alone, without textLength."""
    keep = []
    for line in svg.splitlines():
        if line.startswith(('<?xml', '<svg', '<style', '</svg>', '<rect')) or line.startswith('<text'):
            keep.append(re.sub(r' textLength="[^"]*" lengthAdjust="[^"]*"', '', line))
    return '\n'.join(keep) + '\n'


def main():
    dxf_path, svg_path, *blocks = sys.argv[1:]
    doc = ezdxf.readfile(dxf_path)
    svg = open(svg_path, encoding='utf-8').read()
    head = re.search(r'<svg[^>]*>', svg).group(0)
    origin = re.search(r'data-origin="([^"]+)"', head)
    ox, oy = map(float, origin.group(1).split(',')) if origin else (0.0, 0.0)
    only = texts_only(svg)
    inserts = [e for e in doc.modelspace() if e.dxftype() == 'INSERT' and
               (e.dxf.name in blocks if blocks else
                e.dxf.name in ('Breadth', 'STEEL_TABLE') or e.dxf.name.startswith('Table2'))]
    if not inserts:
        sys.exit('svg_rendered_texts: none of the blocks is in ' + dxf_path)
    faults, checked = [], 0
    with tempfile.TemporaryDirectory() as tmp:
        for insert in inserts:
            edges = list(segments(insert))
            xs = [p[0] for e in edges for p in e]
            ys = [p[1] for e in edges for p in e]
            x0, x1, y0, y1 = min(xs) - 10, max(xs) + 10, min(ys) - 10, max(ys) + 10
            scale = min(PX_PER_UNIT, MOST_PX / (x1 - x0), MOST_PX / (y1 - y0))
            width, height = int((x1 - x0) * scale), int((y1 - y0) * scale)
            page = re.sub(r'viewBox="[^"]*"', f'viewBox="{x0 - ox} {oy - y1} {x1 - x0} {y1 - y0}"', head)
            page = re.sub(r' width="[^"]*"', f' width="{width}"', page, count=1)
            page = re.sub(r' height="[^"]*"', f' height="{height}"', page, count=1)
            src, png = os.path.join(tmp, 'texts.svg'), os.path.join(tmp, 'texts.png')
            with open(src, 'w', encoding='utf-8') as f:
                f.write(only.replace(head, page, 1))
            subprocess.run(['rsvg-convert', '-b', 'white', src, '-o', png], check=True)
            image = Image.open(png).convert('RGB')
            pixels = image.load()
            w, h = image.size
            ink_seen = False
            for i in range(0, w, 3):
                for j in range(0, h, 3):
                    if min(pixels[i, j]) < INK:
                        ink_seen = True
                        break
                if ink_seen:
                    break
            if not ink_seen:
                faults.append(f'{insert.dxf.name}: no text is drawn')
            for (ax, ay), (bx, by) in edges:
                if abs(ax - bx) > 1e-6 or abs(ay - by) < 1e-6:
                    continue  # not a vertical line
                col = round((ax - x0) * w / (x1 - x0))
                top = round((y1 - max(ay, by)) * h / (y1 - y0)) + 2
                bottom = round((y1 - min(ay, by)) * h / (y1 - y0)) - 2
                checked += 1
                for i in range(max(col - 1, 0), min(col + 2, w)):
                    hits = [j for j in range(max(top, 0), min(bottom, h)) if min(pixels[i, j]) < INK]
                    if hits:
                        faults.append(f'{insert.dxf.name}: a text crosses the cell line at x {ax:.1f} '
                                      f'(y {ay:.1f} to {by:.1f}), ink at {len(hits)} pixels')
                        break
    for fault in faults:
        print('svg_rendered_texts:', fault, file=sys.stderr)
    print(f'svg_rendered_texts: {len(inserts)} blocks, {checked} cell lines, {len(faults)} crossed')
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()

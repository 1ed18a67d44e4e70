#!/usr/bin/python3
"""Reads the 3D solids of a DXF file with the independent reader's own body loader (Debian's
python3-ezdxf): every 3DSOLID's body must come back as a closed mesh of planar faces turned outwards;
with volumes given, the solids' mesh volumes must be those, in drawing order, to a millionth.

usage: solid_volumes.py FILE.dxf [VOLUME ...]
"""
import sys

try:
    import ezdxf
    from ezdxf.acis import api as acis
except ImportError:
    sys.exit("solid_volumes.py: needs Debian's python3-ezdxf; run it with /usr/bin/python3")


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    path, expected = argv[0], [float(v) for v in argv[1:]]
    doc = ezdxf.readfile(path)
    volumes, problems = [], []
    for e in doc.modelspace().query("3DSOLID"):
        bodies = acis.load_dxf(e)
        if len(bodies) != 1:
            problems.append(f"3DSOLID {e.dxf.handle}: {len(bodies)} bodies")
            continue
        mesh = acis.mesh_from_body(bodies[0])[0]
        # Measured from a corner of its own: far from the origin the volume's sums lose their digits.
        if mesh.vertices:
            mesh.translate(-mesh.vertices[0])
        diagnose = mesh.diagnose()
        if not diagnose.is_closed_surface or diagnose.is_edge_balance_broken:
            problems.append(f"3DSOLID {e.dxf.handle}: not a closed mesh turned one way")
        volumes.append(diagnose.volume())
        print(f"3DSOLID {e.dxf.handle}: {len(mesh.faces)} faces, volume {volumes[-1]:.6f}")
    if expected and len(expected) != len(volumes):
        problems.append(f"{len(volumes)} solids, expected {len(expected)}")
    for got, want in zip(volumes, expected):
        if abs(got - want) > 1e-6 * max(1.0, abs(want)):
            problems.append(f"volume {got:.6f}, expected {want:.6f}")
    for p in problems:
        print("FAIL", p)
    return 1 if problems else 0


sys.exit(main(sys.argv[1:]))

#!/usr/bin/python3
"""Two cap-beam rebar sheets drawn at once by two runs of the host program that share one settings
home each give the steel they give alone: the bar shapes of every detail (the polylines drawn wide
in each STEEL_<n>_STYLEOBJECT block, in block coordinates) and the texts of the schedule
(STEEL_TABLE) and of the material table (Table2). Read with the independent reader (Debian's
python3-ezdxf). The title block, the text heights and the layers are left out: they follow the
settings the runs share, which are not the sheets' own; so is a run whose member was never chosen
because the other run's settings came between (no project open, or the other's project named in
the shared settings): a run counts from its chosen member on (the chooser answered in its
transcript), and at least half the runs must count.

usage: one_home.py TRAVENNA PROJECT.sql SCRIPT_A SCRIPT_B [PAIRS]
"""
import collections
import os
import shutil
import subprocess
import sys
import tempfile

try:
    import ezdxf
except ImportError:
    sys.exit("one_home.py: needs Debian's python3-ezdxf; run it with /usr/bin/python3")


def steel(path):
    """What a sheet says of its steel, as a comparable value; None when the drawing cannot be read."""
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFError):
        return None
    shapes, texts = {}, collections.Counter()
    for block in doc.blocks:
        name = block.name
        if name.startswith("STEEL_") and name.endswith("_STYLEOBJECT"):
            shapes[name] = sorted(
                tuple((round(x, 4), round(y, 4)) for x, y, *_ in e.get_points())
                for e in block if e.dxftype() == "LWPOLYLINE" and e.dxf.const_width > 0)
        elif name in ("STEEL_TABLE", "Table2"):
            for e in block:
                if e.dxftype() in ("TEXT", "MTEXT"):
                    texts[(name, e.dxf.text)] += 1
    return shapes, texts


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    travenna, sql, scripts = os.path.abspath(argv[0]), argv[1], [os.path.abspath(s) for s in argv[2:4]]
    pairs = int(argv[4]) if len(argv) > 4 else 4
    folder = tempfile.mkdtemp(prefix="travenna-one-home-")
    try:
        project = os.path.join(folder, "project.kvt")
        subprocess.run([travenna, "--make-project", sql, project], check=True, capture_output=True)

        def start(where, home, script, name):
            os.makedirs(where, exist_ok=True)
            shutil.copy(project, os.path.join(where, name + ".kvt"))
            with open(os.path.join(where, name + ".txt"), "w") as out:
                return subprocess.Popen([travenna, "--home", home, "--project", name + ".kvt", "--script", script,
                                         "--save", name + ".dxf"],
                                        cwd=where, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)

        alone = os.path.join(folder, "alone")
        expected = []
        for i, script in enumerate(scripts):
            name = "sheet%d" % i
            if start(alone, os.path.join(alone, "home-" + name), script, name).wait() != 0:
                print("%s alone: the run failed" % os.path.basename(script))
                return 1
            expected.append(steel(os.path.join(alone, name + ".dxf")))
            if not expected[-1] or not expected[-1][0]:
                print("%s alone: no detail drawn" % os.path.basename(script))
                return 1
        failed, drawn = False, 0
        for p in range(pairs):
            where = os.path.join(folder, "pair%d" % p)
            home = os.path.join(where, "home")
            runs = [start(where, home, script, "sheet%d" % i) for i, script in enumerate(scripts)]
            for run in runs:
                run.wait()
            for i, script in enumerate(scripts):
                with open(os.path.join(where, "sheet%d.txt" % i)) as transcript:
                    if "[dialog 1055] -> OK" not in transcript.read():
                        continue
                drawn += 1
                got = steel(os.path.join(where, "sheet%d.dxf" % i))
                if got == expected[i]:
                    continue
                failed = True
                what = "no drawing" if got is None else (
                    "the details differ" if got[0] != expected[i][0] else
                    "only here %s; missing %s" % (sorted((got[1] - expected[i][1]).items())[:4],
                                                  sorted((expected[i][1] - got[1]).items())[:4]))
                print("pair %d, %s: %s" % (p, os.path.basename(script), what))
        if failed:
            return 1
        if 2 * drawn < len(scripts) * pairs:
            print("only %d of %d runs chose their member" % (drawn, len(scripts) * pairs))
            return 1
        print("%d pairs on one home (%d runs counted): each sheet's steel as alone" % (pairs, drawn))
        return 0
    finally:
        if not os.environ.get("ONE_HOME_KEEP"):
            shutil.rmtree(folder, ignore_errors=True)
        else:
            print(folder)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

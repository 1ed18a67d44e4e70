#!/usr/bin/env bash
# The include check: every file includes only headers of its own library and of the libraries that
# library links (directly, or handed on by what it links). A header belongs to the library of its
# folder (of the same-named .cpp where a folder builds two). Reads what CMake wrote into the build
# directory: compile_commands.json (which target compiles each source) and link-graph.txt.
# Headers under tests/ are test support and free to include. Usage: check-includes.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
for f in "$build/compile_commands.json" "$build/link-graph.txt"; do
  [ -f "$f" ] || { echo "check-includes: $f is missing; configure first (cmake -S . -B $build)" >&2; exit 2; }
done
exec /usr/bin/python3 - "$PWD" "$build" <<'PY'
import json, os, re, subprocess, sys

root, build = sys.argv[1], sys.argv[2]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# Known faults left to their owners: (file, header).
known = {
    # The Windows scalar types are header-only and used by both platform/win and platform/mfc; they
    # belong below both.
    ("platform/win/win32.h", "platform/mfc/win_types.h"),
}

# The link graph: target -> (type, folder, own links, links handed on).
graph = {}
for line in open(os.path.join(build, "link-graph.txt"), encoding="utf-8"):
    name, kind, folder, links = line.rstrip("\n").split("|", 3)
    own, handed = links.split("||")
    graph[name] = (kind, folder, [x for x in own.split(";") if x], [x for x in handed.split(";") if x])

def usable(link):
    # $<LINK_ONLY:x> links without handing on x's headers; imported targets are not ours.
    return link in graph

def closure(target):
    seen, todo = set(), [l for l in graph[target][2] if usable(l)]
    while todo:
        t = todo.pop()
        if t in seen:
            continue
        seen.add(t)
        todo.extend(l for l in graph[t][3] if usable(l))
    return seen | {target}

allowed = {t: closure(t) for t in graph}

# Which targets compile each source; a folder's libraries.
compiled = {}
for entry in json.load(open(os.path.join(build, "compile_commands.json"), encoding="utf-8")):
    source = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
    command = entry.get("command") or " ".join(entry.get("arguments", []))
    m = re.search(r"CMakeFiles/([^/\s]+)\.dir/", command)
    if m and not source.startswith(".."):
        compiled.setdefault(source, set()).add(m.group(1))
libraries = {}
for name, (kind, folder, _, _) in graph.items():
    if kind != "EXECUTABLE":
        libraries.setdefault(folder, set()).add(name)

def owners(header):
    folder = os.path.dirname(header)
    if header.startswith("tests/") or folder not in libraries:
        return set()
    same = compiled.get(os.path.splitext(header)[0] + ".cpp", set()) & libraries[folder]
    return same or libraries[folder]

def includes(path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return [h for h in include.findall(f.read()) if os.path.isfile(os.path.join(root, h))]

faults = []
def check(path, targets):
    for header in includes(path):
        libs = owners(header)
        if not libs or (path, header) in known:
            continue
        for target in sorted(targets):
            if not libs & allowed[target]:
                faults.append(f"{path}: includes {header} ({'/'.join(sorted(libs))}), which {target} does not link")

for source, targets in sorted(compiled.items()):
    check(source, {t for t in targets if t in graph})
tracked = subprocess.run(["git", "-C", root, "ls-files", "*.h"], capture_output=True, text=True, check=True)
for header in tracked.stdout.split():
    if owners(header):
        check(header, owners(header))

for fault in faults:
    print("check-includes:", fault, file=sys.stderr)
print(f"check-includes: {len(compiled)} sources and their headers, {len(faults)} faults")
sys.exit(1 if faults else 0)
PY

#!/usr/bin/env bash
# The include check: every file includes only headers of its own library and of the libraries that
# library links (directly, or handed on by what it links). A header belongs to the library of its
# folder, or of the nearest folder above that builds one (of the same-named .cpp where a folder
# builds two). Reads what CMake wrote into the build directory: compile_commands.json (which target
# compiles each source, through the batch files of a unity build) and link-graph.txt. Headers under tests/ are test support and free to include.
# Then every header, and every source the build did not compile on its own (one in a unity batch,
# where the sources before it may supply what it fails to include, or one given a precompiled
# header), is compiled alone with its target's flags (-fsyntax-only), so a missing include fails
# here even where the build does not see it. Usage: check-includes.sh [BUILD_DIR]
# (CHECK_JOBS=n: compilers run at once, default all cores. CHECK_SINCE=rev: compile alone only the
# files changed since that commit, for a quick look before landing; the layer check stays whole.)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
for f in "$build/compile_commands.json" "$build/link-graph.txt"; do
  [ -f "$f" ] || { echo "check-includes: $f is missing; configure first (cmake -S . -B $build)" >&2; exit 2; }
done
exec /usr/bin/python3 - "$PWD" "$build" <<'PY'
import concurrent.futures, json, os, re, shlex, shutil, subprocess, sys, tempfile

root, build = sys.argv[1], sys.argv[2]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# Known faults left to their owners: (file, header).
known = set()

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

# Which targets compile each source; a folder's libraries. A unity batch file of CMake's includes
# its sources by absolute path; each is recorded with the flags to compile it alone.
def sources_of(path):
    if re.search(r"/Unity/unity_[^/]*\.cxx$", path):
        with open(path, encoding="utf-8") as f:
            return [(os.path.relpath(s, root), True) for s in include.findall(f.read())]
    return [(os.path.relpath(path, root), False)]

def alone_flags(entry, path):
    # The entry's compile command without its output, dependency file, precompiled header and debug
    # information, checking syntax only.
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    flags, drop = [], False
    for a in args[1:]:
        if drop:
            drop = False
        elif a in ("-o", "-MT", "-MF", "-include"):
            drop = True
        elif not (a in ("-c", "-MD", "-Winvalid-pch") or a.startswith("-g")
                  or os.path.join(entry["directory"], a) == path):
            flags.append(a)
    return [args[0]] + flags + ["-fsyntax-only"]

compiled = {}
alone = {}      # a source or header -> (directory, compile command) to compile it alone
flags_of = {}   # a compiled source -> (directory, flags without the source)
for entry in json.load(open(os.path.join(build, "compile_commands.json"), encoding="utf-8")):
    path = os.path.join(entry["directory"], entry["file"])
    command = entry.get("command") or " ".join(entry.get("arguments", []))
    m = re.search(r"CMakeFiles/([^/\s]+)\.dir/", command)
    with_pch = "cmake_pch" in command
    for source, batched in sources_of(path):
        if m and not source.startswith("..") and "/CMakeFiles/" not in source:
            compiled.setdefault(source, set()).add(m.group(1))
            flags = alone_flags(entry, path)
            flags_of.setdefault(source, (entry["directory"], flags))
            if batched or with_pch:
                alone[source] = (entry["directory"], flags + [os.path.join(root, source)])
libraries = {}
for name, (kind, folder, _, _) in graph.items():
    if kind != "EXECUTABLE":
        libraries.setdefault(folder, set()).add(name)

def owners(header):
    # A folder of no library of its own (substructure/caps) belongs to the nearest one above it.
    folder = os.path.dirname(header)
    while folder and folder not in libraries:
        folder = os.path.dirname(folder)
    if header.startswith("tests/") or not folder:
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

# Every tracked header compiles alone, with the flags of a source of its folder (the same-named one
# where there is one); a header that a source includes before anything else already does, with it.
first_include = re.compile(r'^\s*#\s*include\s+(?:"([^"]+)"|<)', re.M)
opening = set()
for source in compiled:
    with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
        m = first_include.search(f.read())
    if m and m.group(1):
        opening.add(m.group(1))
for header in tracked.stdout.split():
    if header in opening:
        continue
    stem, folder = os.path.splitext(header)[0], os.path.dirname(header)
    near = [s for s in flags_of if s == stem + ".cpp"] or sorted(s for s in flags_of if os.path.dirname(s) == folder)
    if near:
        directory, flags = flags_of[near[0]]
        alone[header] = (directory, flags + ["-x", "c++", "-"])

since = os.environ.get("CHECK_SINCE")
if since:
    changed = subprocess.run(["git", "-C", root, "diff", "--name-only", since], capture_output=True, text=True, check=True)
    alone = {path: item for path, item in alone.items() if path in set(changed.stdout.split())}

# GoogleTest and gmock, which every test file reads first and which cost most of what a test file
# alone costs, come precompiled for the tests' files, once for each set of flags (the project's own
# defines aside, which they never read).
scratch = tempfile.mkdtemp(prefix="check-includes-")
precompiled = {}

def flags_only(command):
    given = -3 if command[-1] == "-" else -1
    return tuple(a for a in command[:given] if not a.startswith("-DTRAVENNA_"))

def precompile(item):
    number, (flags, directory) = item
    header = os.path.join(scratch, f"gtest{number}.h")
    with open(header, "w", encoding="utf-8") as f:
        f.write("#include <gtest/gtest.h>\n#include <gmock/gmock.h>\n")
    run = subprocess.run([a for a in flags if a != "-fsyntax-only"] + ["-x", "c++-header", header, "-o", header + ".gch"],
                         cwd=directory, capture_output=True, text=True)
    return flags, header, run.returncode, run.stderr

def compile_alone(item):
    path, (directory, command) = item
    header = precompiled.get(flags_only(command)) if path.startswith(("tests/", "fuzz/")) else None
    if header:
        command = command[:1] + ["-Winvalid-pch", "-include", header] + command[1:]
    given = f'#include "{path}"\n' if command[-1] == "-" else None
    run = subprocess.run(command, cwd=directory, input=given, capture_output=True, text=True)
    return path, run.returncode, run.stderr

jobs = int(os.environ.get("CHECK_JOBS") or len(os.sched_getaffinity(0)))
try:
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        sets = sorted({flags_only(command): directory for path, (directory, command) in alone.items()
                       if path.startswith(("tests/", "fuzz/"))}.items())
        for flags, header, status, errors in pool.map(precompile, enumerate(sets)):
            if status:
                sys.exit("check-includes: GoogleTest does not precompile:\n" + errors[:3000])
            precompiled[flags] = header
        for path, status, errors in pool.map(compile_alone, sorted(alone.items())):
            if status:
                first = [l for l in errors.splitlines() if "error" in l][:3]
                faults.append(f"{path}: does not compile on its own: " + " | ".join(first))
finally:
    shutil.rmtree(scratch, ignore_errors=True)

for fault in faults:
    print("check-includes:", fault, file=sys.stderr)
print(f"check-includes: {len(compiled)} sources and their headers, {len(alone)} files compiled alone, "
      f"{len(faults)} faults")
sys.exit(1 if faults else 0)
PY

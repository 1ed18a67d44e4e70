#!/usr/bin/env bash
# The include check: every file includes only headers of its own library and of the libraries that
# library links (directly, or handed on by what it links). A header belongs to the library of its
# folder, or of the nearest folder above that builds one (of the same-named .cpp where a folder
# builds two). Reads what CMake wrote into the build directory: compile_commands.json (which target
# compiles each source, through the batch files of a unity build) and link-graph.txt. Headers under tests/ are test support and free to include.
# Then every header, and every source the build did not compile on its own (one after the first of
# a unity batch, where the sources before it may supply what it fails to include, or one given a
# precompiled header), is compiled alone with its target's flags (-fsyntax-only), so a missing
# include fails here even where the build does not see it. The system headers a file reaches
# through its own includes (read from the files: no project file includes under a condition) are
# the bulk of that work and the same for many files: the most common of them come precompiled, a
# file taking only a precompiled set that it reaches itself, so it sees nothing it does not include.
# A file that compiled alone is not compiled again while nothing it is made of changes: its digest
# (its text, every project file it reaches, the system headers it names, its flags, the compiler) is
# kept in scripts/include-check.memo, which every run rewrites; commit it with the change, so that
# CI compiles alone only what the change touches.
# Usage: check-includes.sh [BUILD_DIR]
# (CHECK_JOBS=n: compilers run at once, default all cores. CHECK_SINCE=rev: compile alone only the
# files changed since that commit, for a quick look before landing; the layer check stays whole.)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
for f in "$build/compile_commands.json" "$build/link-graph.txt"; do
  [ -f "$f" ] || { echo "check-includes: $f is missing; configure first (cmake -S . -B $build)" >&2; exit 2; }
done
exec /usr/bin/python3 - "$PWD" "$build" <<'PY'
import concurrent.futures, hashlib, json, os, re, shlex, shutil, subprocess, sys, tempfile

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
    # A batch's first source is compiled with nothing before it: the build itself compiles it alone.
    if re.search(r"/Unity/unity_[^/]*\.cxx$", path):
        with open(path, encoding="utf-8") as f:
            return [(os.path.relpath(s, root), i > 0) for i, s in enumerate(include.findall(f.read()))]
    return [(os.path.relpath(path, root), False)]

def alone_flags(entry, path):
    # The entry's compile command without its output, dependency file, precompiled header, debug
    # information and optimisation (the same check, and the same digest, in every configuration),
    # checking syntax only.
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    flags, drop = [], False
    for a in args[1:]:
        if drop:
            drop = False
        elif a in ("-o", "-MT", "-MF", "-include"):
            drop = True
        elif not (a in ("-c", "-MD", "-Winvalid-pch") or a.startswith("-g") or a.startswith("-O")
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

# What a file reaches by its includes, read from the files (no compiler run): the project files
# (resolved beside the including file, then from the root) and the system headers by name as written
# ("vector", "gtest/gtest.h"). Exact where no include stands under an #if or names a macro (none
# does today); where one does, the file is marked inexact.
reach_memo = {}

def own_includes(path):
    quoted, system, depth, exact = [], [], 0, True
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            stripped = line.strip()
            if re.match(r'#\s*if', stripped):
                depth += 1
            elif re.match(r'#\s*endif', stripped):
                depth = max(depth - 1, 0)
            elif re.match(r'#\s*include', stripped):
                m = re.match(r'#\s*include\s+(?:"([^"]+)"|<([^>]+)>)', stripped)
                if not m or depth:
                    exact = False
                if m and not depth:
                    (quoted if m.group(1) else system).append(m.group(1) or m.group(2))
    return quoted, system, exact

def reach(path):
    """(project files, system header names, exact) reached from a project file, itself included."""
    if path in reach_memo:
        return reach_memo[path]
    reach_memo[path] = ({path}, set(), True)  # a cycle ends here
    quoted, system, exact = own_includes(path)
    files, names = {path}, set(system)
    for name in quoted:
        for candidate in (os.path.join(os.path.dirname(path), name), os.path.join(root, name)):
            if os.path.isfile(candidate):
                f2, n2, e2 = reach(os.path.normpath(candidate))
                files |= f2
                names |= n2
                exact = exact and e2
                break
        else:
            names.add('"' + name + '"')  # a quoted name found outside the project
    reach_memo[path] = (files, names, exact)
    return reach_memo[path]

def flags_only(command):
    given = -3 if command[-1] == "-" else -1
    return tuple(a for a in command[:given] if not a.startswith("-DTRAVENNA_"))

# A file compiled alone once compiles alone again while nothing it is made of changes: its text, the
# project files it reaches, the system headers it names, its flags and the compiler. Each file that
# passed is kept in scripts/include-check.memo under a digest of all of these (paths taken relative
# to the tree and the build, so the digest is the same in every checkout); a file whose digest is
# there is not compiled again. Every run writes the digests of the files that pass, to be committed
# with the change (git unions the file's lines when branches meet: .gitattributes).
memo_path = os.path.join(root, "scripts", "include-check.memo")
memo = set()
if os.path.isfile(memo_path):
    with open(memo_path, encoding="utf-8") as f:
        memo = {line.split()[0] for line in f if line.strip()}
toolchains, content_digests = {}, {}

def toolchain(compiler, directory):
    """The compiler's version and the folders its <...> includes are searched in."""
    if compiler not in toolchains:
        version = subprocess.run([compiler, "--version"], capture_output=True, text=True).stdout.splitlines()[:1]
        probe = subprocess.run([compiler, "-xc++", "-E", "-v", "-"], input="", cwd=directory,
                               capture_output=True, text=True).stderr
        dirs = re.findall(r"^ (/\S+)$", probe.split("#include <...> search starts here:")[-1].split("End of search")[0], re.M)
        toolchains[compiler] = (version, dirs)
    return toolchains[compiler]

def content_digest(path):
    if path not in content_digests:
        with open(path, "rb") as f:
            content_digests[path] = hashlib.sha256(f.read()).hexdigest()
    return content_digests[path]

def digest(path, directory, command):
    files, names, exact = reach(os.path.join(root, path))
    if not exact:
        return None
    version, dirs = toolchain(command[0], directory)
    h = hashlib.sha256()
    h.update("\n".join(version).encode())
    for a in (command[:-3] if command[-1] == "-" else command[:-1]):
        h.update(a.replace(os.path.abspath(build), "@BUILD").replace(root, "@ROOT").encode() + b"\0")
    for f in sorted(files):
        h.update(os.path.relpath(f, root).encode() + b"\0" + content_digest(f).encode())
    for name in sorted(names):
        found = next((os.path.join(d, name.strip('"')) for d in dirs if os.path.isfile(os.path.join(d, name.strip('"')))), None)
        h.update(name.encode() + b"\0" + (content_digest(found) if found else "-").encode())
    return h.hexdigest()

digests = {path: digest(path, directory, command) for path, (directory, command) in alone.items()}
to_compile = {path: item for path, item in alone.items() if digests[path] is None or digests[path] not in memo}

# The system headers most files of a set of flags reach come precompiled for them: a file takes the
# longest run of the most common ones that it reaches all of (so it sees nothing it does not
# include), where three files or more take that run (it costs as much to make as one file).
scratch = tempfile.mkdtemp(prefix="check-includes-")
by_flags = {}
for path, (directory, command) in to_compile.items():
    by_flags.setdefault(flags_only(command), []).append(path)
chosen, runs = {}, {}  # path -> (flags, length); (flags, length) -> (directory, header path)
for number, (flags, paths) in enumerate(sorted(by_flags.items())):
    reached = {p: reach(os.path.join(root, p))[1] for p in paths}
    counts = {}
    for headers in reached.values():
        for h in headers:
            if not h.startswith('"'):
                counts[h] = counts.get(h, 0) + 1
    order = sorted(counts, key=lambda h: (-counts[h], h))
    length = {}
    for p, headers in reached.items():
        n = 0
        while n < len(order) and order[n] in headers:
            n += 1
        length[p] = n
    taken = {}
    for n in length.values():
        taken[n] = taken.get(n, 0) + 1
    kept = sorted(n for n, k in taken.items() if n > 0 and k >= 3)
    for p, n in length.items():
        usable = [k for k in kept if k <= n]
        if usable:
            chosen[p] = (flags, usable[-1])
    for k in {n for f, n in chosen.values() if f == flags}:
        header = os.path.join(scratch, f"system{number}_{k}.h")
        with open(header, "w", encoding="utf-8") as f:
            f.write("".join(f"#include <{h}>\n" for h in order[:k]))
        runs[(flags, k)] = (to_compile[paths[0]][0], header)

def precompile(item):
    (flags, k), (directory, header) = item
    run = subprocess.run([a for a in flags if a != "-fsyntax-only"] + ["-x", "c++-header", header, "-o", header + ".gch"],
                         cwd=directory, capture_output=True, text=True)
    return (flags, k), run.returncode, run.stderr

def compile_alone(item):
    path, (directory, command) = item
    run_key = chosen.get(path)
    if run_key and run_key in precompiled:
        command = command[:1] + ["-Winvalid-pch", "-include", precompiled[run_key]] + command[1:]
    given = f'#include "{path}"\n' if command[-1] == "-" else None
    run = subprocess.run(command, cwd=directory, input=given, capture_output=True, text=True)
    return path, run.returncode, run.stderr

precompiled, failed = {}, set()
jobs = int(os.environ.get("CHECK_JOBS") or len(os.sched_getaffinity(0)))
try:
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for key, status, errors in pool.map(precompile, sorted(runs.items())):
            # A set that does not precompile leaves its files to compile without it.
            if status == 0:
                precompiled[key] = runs[key][1]
        for path, status, errors in pool.map(compile_alone, sorted(to_compile.items())):
            if status:
                failed.add(path)
                first = [l for l in errors.splitlines() if "error" in l][:3]
                faults.append(f"{path}: does not compile on its own: " + " | ".join(first))
finally:
    shutil.rmtree(scratch, ignore_errors=True)

# The memo: the digests of every file checked alone now and passing, beside those of files this run
# did not check (CHECK_SINCE); a digest no file has any more is dropped by a whole run.
passed = {path: d for path, d in digests.items() if d and path not in failed}
kept_lines = {}
if since and os.path.isfile(memo_path):
    with open(memo_path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2 and parts[1] not in alone:
                kept_lines[parts[1]] = parts[0]
kept_lines.update(passed)
try:
    with open(memo_path + ".part", "w", encoding="utf-8") as f:
        f.write("".join(f"{d} {path}\n" for path, d in sorted(kept_lines.items())))
    os.replace(memo_path + ".part", memo_path)
except OSError as e:
    print(f"check-includes: the memo {memo_path} is not written: {e}", file=sys.stderr)

for fault in faults:
    print("check-includes:", fault, file=sys.stderr)
print(f"check-includes: {len(compiled)} sources and their headers, {len(alone)} files to compile alone, "
      f"{len(alone) - len(to_compile)} of them unchanged since they last did (scripts/include-check.memo), "
      f"{len(faults)} faults")
sys.exit(1 if faults else 0)
PY

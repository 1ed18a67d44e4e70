#!/usr/bin/env python3
"""Runs the host program on a script end to end and compares its transcript with the expected one.

    run_script.py --expect FILE.transcript [--project SQL] [--in-folder] TRAVENNA -- ARGS...

The run has a temporary folder of its own, removed at the end; "{dir}" in ARGS names it. The
folder of a --save or --svg file given by its full path is written "{out}" in the transcript. With
--project the demo project is made there first ({dir}/demo.kvt) from the SQL file; with --in-folder
the program runs in that folder. The run passes when the program ends with status 0 and its
transcript (standard output, the folder written as "{dir}", the folder of another such run, which a
drawing made by it names, as "{other run}") is the expected file, line for line;
otherwise the differences are shown. TRAVENNA_UPDATE_TRANSCRIPTS=1 writes the transcript into the
expected file instead (read the difference before committing it).
"""
import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("travenna")
    parser.add_argument("--expect", required=True)
    parser.add_argument("--project")
    parser.add_argument("--in-folder", action="store_true")
    parser.add_argument("args", nargs=argparse.REMAINDER)
    opts = parser.parse_args()
    args = opts.args[1:] if opts.args[:1] == ["--"] else opts.args

    folder = tempfile.mkdtemp(prefix="travenna-script-")
    try:
        if opts.project:
            made = subprocess.run([opts.travenna, "--make-project", opts.project, os.path.join(folder, "demo.kvt")],
                                  capture_output=True, text=True)
            if made.returncode != 0:
                print(f"run_script: the project was not made:\n{made.stdout}{made.stderr}")
                return 1
        command = [opts.travenna] + [a.replace("{dir}", folder) for a in args]
        run = subprocess.run(command, capture_output=True, cwd=folder if opts.in_folder else None)
        transcript = run.stdout.decode("utf-8", errors="replace").replace(folder, "{dir}")
        # The folder the run saves into (the build's, where the drawings are checked afterwards) is
        # written "{out}": the transcript says where --save wrote.
        for flag, value in zip(command, command[1:]):
            if flag in ("--save", "--svg") and os.path.isabs(value):
                transcript = transcript.replace(os.path.dirname(value) + os.sep, "{out}" + os.sep)
        other = re.escape(os.path.join(tempfile.gettempdir(), "travenna-script-")) + r"[A-Za-z0-9_]+"
        transcript = re.sub(other, "{other run}", transcript)
        errors = run.stderr.decode("utf-8", errors="replace")
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    if os.environ.get("TRAVENNA_UPDATE_TRANSCRIPTS") == "1":
        with open(opts.expect, "w", encoding="utf-8", newline="") as f:
            f.write(transcript)
        print(f"run_script: wrote {opts.expect}")
    try:
        with open(opts.expect, encoding="utf-8", newline="") as f:
            expected = f.read()
    except OSError as e:
        print(f"run_script: cannot read the expected transcript: {e}")
        return 1

    ok = True
    if run.returncode != 0:
        print(f"run_script: the program ended with status {run.returncode}:\n{errors}")
        ok = False
    if transcript != expected:
        print(f"run_script: the transcript differs from {opts.expect}:")
        sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True), transcript.splitlines(True),
                                                   "expected", "transcript"))
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Compiles every source file of a plain (non-unity) build tree on its own, syntax only:
scripts/check-plain-tree.py BUILD_DIR [JOBS].

The plain tree is what `make run` and `make test` build; a unity batch hides a file that uses
what an earlier file of its batch included, so CI checks every file this way. Syntax only: the
parse is what fails on a missing include, and it costs a fraction of a full compile. The test
programs' precompiled headers are compiled first, so each file is checked with exactly the flags
and headers the plain tree compiles it with. Needs only a configured tree (compile_commands.json),
nothing built."""

import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def syntax_only(arguments):
    """The compile command with its output, dependency file and compile step replaced by a
    syntax-only pass."""
    out, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
            continue
        if argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if argument in ("-c", "-MD", "-MMD"):
            continue
        out.append(argument)
    return out + ["-fsyntax-only"]


def main():
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)

    # The precompiled headers first, compiled for real: the test files are checked with them,
    # as the plain tree compiles them.
    headers = [e for e in entries if e["file"].endswith((".hxx.cxx", ".hxx.c"))]
    sources = [e for e in entries if e not in headers]
    env = dict(os.environ, CCACHE_DISABLE="1")

    def check(entry):
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        run = subprocess.run(syntax_only(arguments), cwd=entry["directory"], env=env,
                             capture_output=True, text=True)
        return entry["file"], run.returncode, run.stderr

    def compile_header(entry):
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        run = subprocess.run(arguments, cwd=entry["directory"], env=env, capture_output=True,
                             text=True)
        return entry["file"], run.returncode, run.stderr

    failed = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, status, errors in pool.map(compile_header, headers):
            if status != 0:
                print(f"FAILED: {source}\n{errors[:2000]}", flush=True)
                return 1
        for done, (source, status, errors) in enumerate(pool.map(check, sources), 1):
            if status != 0:
                failed.append(source)
                lines = [l for l in errors.splitlines() if "error" in l][:6]
                print(f"FAILED: {os.path.relpath(source)}", flush=True)
                for line in lines:
                    print(f"  {line[:300]}", flush=True)
            if done % 500 == 0:
                print(f"check-plain-tree: {done}/{len(sources)} files", flush=True)
    if failed:
        print(f"check-plain-tree: {len(failed)} of {len(sources)} files do not compile on their "
              "own; include what each uses.", file=sys.stderr)
        return 1
    print(f"check-plain-tree: all {len(sources)} files compile on their own")
    return 0


if __name__ == "__main__":
    sys.exit(main())

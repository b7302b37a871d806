#!/usr/bin/env python3
"""Runs the content generators in the given order (make content) and removes what none of them
writes any more.

Each generator runs in a process of its own, watched: every file under the generated folders
(content/ and tests/app/voices/) that it writes, reads, or finds already there and keeps counts
as its output. That covers every way the generators write (plain files, the sound library
through ctypes, the encoders they call) and the files they keep on purpose because they exist
(spoken lines, videos) or skip because they are unchanged. What a generator put out is kept in
its manifest, content/Generated/<tool folder>/<generator>.txt, one path a line, sorted.

When every generator of the run has succeeded, a file that an earlier manifest of one of them
lists and that no generator put out in this run is stale (its content was renamed or dropped)
and is removed, with the folders it leaves empty; then the manifests are rewritten. A
generator that fails stops the run before anything is removed. Files no generator ever wrote
(the hand-edited ones) are in no manifest and are never touched; neither are the manifests of
generators that were not run (a partial run), unless their generator is gone. The folders of
the built tools that run first (--external) are theirs alone: nothing there is recorded or
removed.

    python3 -B tools/run_generators.py --external content/Server/Videos \
        tools/shell_content/make_shell_content.py ...
"""

import builtins
import os
import runpy
import subprocess
import sys
import tempfile

REPO = ""
# What the generators write into; everything else (their own sources, the build) is not theirs.
WATCHED = []
MANIFESTS = ""
# Folders written by the built tools, set by --external.
EXTERNAL = []


def set_repository(root):
    """The tree the generators write into (--repo; the one this script is in by default)."""
    global REPO, MANIFESTS
    REPO = os.path.realpath(root)
    WATCHED[:] = [os.path.join(REPO, "content"), os.path.join(REPO, "tests", "app", "voices")]
    MANIFESTS = os.path.join(REPO, "content", "Generated")


def relative(path):
    """The repository-relative path of a watched file, or None."""
    if isinstance(path, int):
        return None
    if isinstance(path, bytes):
        path = os.fsdecode(path)
    full = os.path.realpath(os.fspath(path))
    if any(full.startswith(folder + os.sep) for folder in [MANIFESTS] + EXTERNAL):
        return None
    for root in WATCHED:
        if full.startswith(root + os.sep):
            return os.path.relpath(full, REPO)
    return None


def snapshot():
    """Every watched file with its modification time and size."""
    files = {}
    for root in WATCHED:
        for folder, _dirs, names in os.walk(root):
            if any(folder == skip or folder.startswith(skip + os.sep)
                   for skip in [MANIFESTS] + EXTERNAL):
                continue
            for name in names:
                full = os.path.join(folder, name)
                try:
                    stat = os.stat(full)
                except OSError:
                    continue
                files[os.path.relpath(full, REPO)] = (stat.st_mtime_ns, stat.st_size)
    return files


def manifest_path(generator):
    folder = os.path.basename(os.path.dirname(os.path.realpath(generator)))
    stem = os.path.splitext(os.path.basename(generator))[0]
    return os.path.join(MANIFESTS, folder, stem + ".txt")


def run_one(generator, output):
    """In the child: runs the generator as a script and writes what it touched to `output`."""
    touched = set()

    def audit(event, args):
        if event == "open" and args:
            path = relative(args[0]) if isinstance(args[0], (str, bytes, os.PathLike)) else None
            if path:
                touched.add(path)

    # A generator that keeps a file because it exists has made it its own as much as one that
    # writes it.
    def watching(check):
        def checked(path, *rest, **options):
            found = check(path, *rest, **options)
            if found:
                name = relative(path) if isinstance(path, (str, bytes, os.PathLike)) else None
                if name:
                    touched.add(name)
            return found
        return checked

    os.path.exists = watching(os.path.exists)
    os.path.isfile = watching(os.path.isfile)
    sys.addaudithook(audit)
    before = snapshot()
    sys.argv = [generator]
    sys.path[0] = os.path.dirname(os.path.realpath(generator))
    sys.dont_write_bytecode = True
    runpy.run_path(generator, run_name="__main__")
    after = snapshot()
    # Whatever it wrote by other means (a C library, a program it ran) changed on disk.
    touched.update(name for name, stat in after.items() if before.get(name) != stat)
    with builtins.open(output, "w", encoding="utf-8") as out:
        out.write("".join(name + "\n" for name in sorted(n for n in touched if n in after)))


def read_manifest(path):
    with open(path, encoding="utf-8") as source:
        return {line.strip() for line in source if line.strip()}


def remove_stale(stale):
    for name in sorted(stale):
        full = os.path.join(REPO, name)
        if not os.path.isfile(full):
            continue
        os.remove(full)
        print("removed stale " + name)
        folder = os.path.dirname(full)
        while folder not in WATCHED and folder.startswith(REPO + os.sep) and not os.listdir(folder):
            os.rmdir(folder)
            folder = os.path.dirname(folder)


def main(arguments):
    generators = []
    external = []
    repository = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    while arguments:
        if arguments[0] in ("--external", "--repo") and len(arguments) > 1:
            if arguments[0] == "--repo":
                repository = arguments[1]
            else:
                external.append(arguments[1])
            arguments = arguments[2:]
        else:
            generators.append(arguments[0])
            arguments = arguments[1:]
    set_repository(repository)
    EXTERNAL[:] = [os.path.realpath(os.path.join(REPO, folder)) for folder in external]
    if len(generators) == 3 and generators[0] == "--one":
        run_one(generators[1], generators[2])
        return 0
    produced = {}
    scratch = tempfile.TemporaryDirectory()
    for generator in generators:
        output = os.path.join(scratch.name, os.path.basename(generator) + ".txt")
        child = [sys.executable, "-B", os.path.abspath(__file__), "--repo", REPO]
        for folder in external:
            child += ["--external", folder]
        result = subprocess.run(child + ["--one", generator, output], cwd=REPO)
        if result.returncode != 0:
            print("run_generators: " + generator + " failed; nothing is removed", file=sys.stderr)
            return result.returncode
        produced[manifest_path(generator)] = read_manifest(output)
        os.remove(output)
    everything = set().union(*produced.values())
    # The earlier manifests of this run's generators and of generators that are gone.
    earlier = set()
    run = set(produced)
    for folder, _dirs, names in os.walk(MANIFESTS):
        for name in names:
            path = os.path.join(folder, name)
            generator = os.path.join(REPO, "tools", os.path.relpath(path, MANIFESTS))
            generator = os.path.splitext(generator)[0] + ".py"
            if path in run or not os.path.exists(generator):
                earlier |= read_manifest(path)
                if path not in run:
                    os.remove(path)
                    if not os.listdir(folder):
                        os.rmdir(folder)
    remove_stale(earlier - everything)
    for path, names in produced.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write("".join(name + "\n" for name in sorted(names)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""The content runner on a tree of its own: what counts as a generator's output, what a rename
leaves to remove, and what it must never remove."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                      "run_generators.py")

# A generator that writes in every way the real ones do: a plain write, a file it keeps because
# it is there, a file it leaves alone because it is unchanged, and one a program writes.
GENERATOR = textwrap.dedent("""\
    import os, subprocess, sys
    ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
    NAMES = os.environ.get("NAMES", "a").split(",")
    def path(name):
        return os.path.join(ROOT, "Bundles", "game", name)
    os.makedirs(path(""), exist_ok=True)
    for name in NAMES:
        with open(path(name + ".json"), "w") as out:
            out.write(name)
    if not os.path.exists(path("kept.ogg")):
        with open(path("kept.ogg"), "w") as out:
            out.write("spoken")
    unchanged = path("same.png")
    if not (os.path.isfile(unchanged) and open(unchanged).read() == "same"):
        with open(unchanged, "w") as out:
            out.write("same")
    subprocess.run(["sh", "-c", "echo picture > " + path("drawn.ktx")], check=True)
    if os.environ.get("FAIL"):
        sys.exit(3)
""")


class RunGeneratorsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.repo = self.folder.name
        for name, text in (("tools/game/make_game.py", GENERATOR),
                           ("tools/other/make_other.py",
                            "import os\nopen(os.path.join(os.path.dirname(__file__), '..', '..', "
                            "'content', 'other.json'), 'w').write('o')\n"),
                           ("content/Configs/Hand.asset.json", "edited by hand"),
                           ("content/Videos/episode.mp4", "built tool")):
            self.write(name, text)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        full = os.path.join(self.repo, name)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            out.write(text)

    def exists(self, name):
        return os.path.exists(os.path.join(self.repo, name))

    def manifest(self, name):
        with open(os.path.join(self.repo, "content", "Generated", name)) as source:
            return source.read().splitlines()

    def run_generators(self, generators, **env):
        return subprocess.run(
            [sys.executable, "-B", RUNNER, "--repo", self.repo, "--external", "content/Videos"] +
            [os.path.join(self.repo, "tools", g) for g in generators],
            cwd=self.repo, env=dict(os.environ, **env), capture_output=True, text=True)

    def test_every_way_of_writing_is_the_generators_output_and_a_rerun_changes_nothing(self):
        self.assertEqual(self.run_generators(["game/make_game.py"]).returncode, 0)
        expected = ["content/Bundles/game/" + name
                    for name in ("a.json", "drawn.ktx", "kept.ogg", "same.png")]
        self.assertEqual(self.manifest("game/make_game.txt"), expected)
        self.assertEqual(self.run_generators(["game/make_game.py"]).returncode, 0)
        self.assertEqual(self.manifest("game/make_game.txt"), expected)

    def test_a_renamed_file_is_removed_with_the_folder_it_leaves_empty(self):
        self.run_generators(["game/make_game.py", "other/make_other.py"], NAMES="a,b")
        self.write("content/Bundles/old/one.json", "x")
        with open(os.path.join(self.repo, "content", "Generated", "game", "make_game.txt"),
                  "a") as out:
            out.write("content/Bundles/old/one.json\n")
        result = self.run_generators(["game/make_game.py", "other/make_other.py"], NAMES="a,c")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("removed stale content/Bundles/game/b.json", result.stdout)
        self.assertFalse(self.exists("content/Bundles/game/b.json"))
        self.assertTrue(self.exists("content/Bundles/game/c.json"))
        self.assertFalse(self.exists("content/Bundles/old"))
        # Never what no generator wrote: hand-edited files and the built tools' output.
        for name in ("content/Configs/Hand.asset.json", "content/Videos/episode.mp4",
                     "content/other.json"):
            self.assertTrue(self.exists(name), name)

    def test_a_file_taken_over_by_another_generator_stays(self):
        self.run_generators(["game/make_game.py", "other/make_other.py"], NAMES="a,other2")
        self.write("tools/other/make_other.py",
                   "import os\nfor n in ('other.json', 'Bundles/game/other2.json'):\n"
                   "    open(os.path.join(os.path.dirname(__file__), '..', '..', 'content', n),"
                   " 'w').write('o')\n")
        self.run_generators(["game/make_game.py", "other/make_other.py"], NAMES="a")
        self.assertTrue(self.exists("content/Bundles/game/other2.json"))
        self.assertIn("content/Bundles/game/other2.json", self.manifest("other/make_other.txt"))

    def test_a_failing_generator_removes_nothing_and_a_partial_run_spares_the_others(self):
        self.run_generators(["game/make_game.py", "other/make_other.py"], NAMES="a,b")
        failed = self.run_generators(["game/make_game.py"], NAMES="a", FAIL="1")
        self.assertNotEqual(failed.returncode, 0)
        self.assertTrue(self.exists("content/Bundles/game/b.json"))
        self.assertIn("content/Bundles/game/b.json", self.manifest("game/make_game.txt"))
        # Only the other generator: the game's files are not its to judge.
        self.assertEqual(self.run_generators(["other/make_other.py"]).returncode, 0)
        self.assertTrue(self.exists("content/Bundles/game/b.json"))

    def test_the_files_of_a_generator_that_is_gone_go_with_its_manifest(self):
        self.run_generators(["game/make_game.py", "other/make_other.py"])
        os.remove(os.path.join(self.repo, "tools", "other", "make_other.py"))
        self.assertEqual(self.run_generators(["game/make_game.py"]).returncode, 0)
        self.assertFalse(self.exists("content/other.json"))
        self.assertFalse(self.exists("content/Generated/other"))


if __name__ == "__main__":
    unittest.main()

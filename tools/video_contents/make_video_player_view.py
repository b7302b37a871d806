#!/usr/bin/env python3
"""Writes the shared video player's template "Prefabs/UI/VideoUIView" in the resources, the one
the parents' lectures clone (its one writer); the view's nodes come from video_player_view.py,
which the video contents' generator places too. Run from the repository root; the output is
committed, so a build needs no Python."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))

from make_shell_content import write  # noqa: E402
from video_player_view import player_view  # noqa: E402

if __name__ == "__main__":
    write("Resources/Prefabs/UI/VideoUIView.prefab.json", player_view("VideoUIView"))

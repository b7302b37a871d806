#!/usr/bin/env python3
"""Writes the parents' account window under content/: the tab list asset and its items, the window
view, the tab button and the widgets' views. Run from the repository root; the output is
committed, so a build needs no Python. Shares its document helpers with tools/shell_content."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))

from make_shell_content import (button, color, comp, image, label, rect, ref, stretch,  # noqa: E402
                                ui, write)

NS = "Velmoor.Rarerar.Account."
LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"
TEXT = "Platform.RichTextUI"
PREFABS = "Prefabs/UI/Account/"
TABS = [("Account", "Account_Tab_Account", False), ("Settings", "Account_Tab_Settings", False),
        ("Apps", "Account_Tab_Apps", True), ("Progress", "Account_Tab_Progress", False),
        ("News", "Account_Tab_News", True)]


def localized(path):
    return comp(LOCALIZED, _targetText=ref(path, TEXT))


def column(spacing=16):
    return comp("Platform.VerticalLayoutGroup", m_ChildControlHeight=False,
                m_ChildForceExpandHeight=False, m_Spacing=spacing)


def tab_list():
    items = []
    for name, tid, from_settings in TABS:
        path = f"Descriptions/AccountMenuItems/{name}"
        write(f"Resources/{path}.asset.json", {
            "type": NS + "ProfileMenuItemDescription",
            "fields": {"TabName": name, "ButtonTemplate": {"asset": PREFABS + "AccountMenuItem"},
                       "Icon": None, "TitleTid": tid, "EnabledFromSettings": from_settings}})
        items.append({"asset": path})
    write("Resources/Descriptions/AccountMenuItemSet.asset.json", {
        "type": NS + "ProfileMenuItemSetDescription", "fields": {"Items": items}})


def menu_item():
    colors = lambda bg, fg: {"Background": bg, "Title": fg, "Icon": fg}  # noqa: E731
    write(f"Resources/{PREFABS}AccountMenuItem.prefab.json", {
        "name": "AccountMenuItem", "layer": "UI", "rectTransform": rect((240, 80)),
        "components": [
            image(color(0.9, 0.9, 0.95)), {"type": "AdvancedButton"},
            comp(NS + "ProfileMenuItemWidgetHierarchy",
                 IconImage=ref("Icon", "Platform.Image"), Title=ref("Title", TEXT),
                 TitleLocalizedText=ref("Title", LOCALIZED),
                 ColorSelected=colors(color(0.35, 0.55, 0.95), color(1, 1, 1)),
                 ColorDeselected=colors(color(0.9, 0.9, 0.95), color(0.25, 0.25, 0.35)),
                 Button=ref("", "AdvancedButton"), Background=ref("", "Platform.Image"))],
        "children": [
            ui("Icon", rect((48, 48), (-84, 0)), [image(color(1, 1, 1), False)]),
            ui("Title", rect((160, 60), (24, 0)),
               [label("", 26, color(0.25, 0.25, 0.35), "Left"), localized("Title")])]})


def account_view():
    root = ref("", NS + "ProfileWindowInformer")
    write(f"Resources/{PREFABS}AccountView.prefab.json", {
        "name": "AccountView", "layer": "UI", "rectTransform": stretch(),
        "components": [comp(
            NS + "ProfileWindowInformer",
            BackButton=ref("Back", "AdvancedButton"),
            ContentPanel=ref("Scroll/Content", "Platform.RectTransform"),
            UnscrollableContentPanel=ref("Unscrollable", "Platform.RectTransform"),
            MenuPanel=ref("Menu", "Platform.RectTransform"),
            UserIdViewHierarchy=ref("UserId", NS + "IdViewHierarchy"),
            PrivacyButton=ref("Privacy", "AdvancedButton"),
            TermsButton=ref("Terms", "AdvancedButton"))],
        "children": [
            ui("Background", stretch(), [image(color(0.97, 0.96, 0.92))]),
            ui("Menu", rect((240, 520), (20, -120), (0, 1), (0, 1), (0, 1)), [column(8)]),
            ui("Scroll", rect((-300, -200), (130, -10), (0, 0), (1, 1)),
               [image(color(1, 1, 1, 0.5))],
               [ui("Content", rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)), [column()])]),
            ui("Unscrollable", rect((-300, -200), (130, -10), (0, 0), (1, 1))),
            button("Back", rect((90, 90), (60, -60), (0, 1), (0, 1)), color(0.55, 0.55, 0.6),
                   text="<", text_size=40),
            ui("UserId", rect((300, 50), (-170, -50), (1, 1), (1, 1)),
               [comp(NS + "IdViewHierarchy", IdText=ref("UserId/Label", LOCALIZED),
                     Button=ref("UserId", "AdvancedButton")), image(color(0.92, 0.9, 0.82)),
                {"type": "AdvancedButton"}],
               [ui("Label", stretch(), [label("UserID: {0}", 22, color(0.2, 0.2, 0.3)),
                                        localized("UserId/Label")])]),
            button("Privacy", rect((200, 50), (-110, 40), (0.5, 0), (0.5, 0)),
                   color(0.85, 0.85, 0.9), text="Privacy", text_size=22),
            button("Terms", rect((200, 50), (110, 40), (0.5, 0), (0.5, 0)),
                   color(0.85, 0.85, 0.9), text="Terms", text_size=22),
        ]})


if __name__ == "__main__":
    tab_list()
    menu_item()
    account_view()

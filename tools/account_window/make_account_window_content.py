#!/usr/bin/env python3
"""Writes the parents' account window under content/: the tab list asset and its items, the window
view, the tab button and the widgets' views. Run from the repository root; the output is
committed, so a build needs no Python. Shares its document helpers with tools/shell_content."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))

from make_shell_content import (ROOT, button, color, comp, confirm_view, image, label,  # noqa: E402
                                rect, ref, scaled, stretch, ui, write)
from make_shell_content import back_key  # noqa: E402

NS = "Velmoor.Rarerar.Account."
LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"
TEXT = "Platform.RichTextUI"
PREFABS = "Prefabs/UI/Account/"
TABS = [("Account", "Account_Tab_Account", False), ("Settings", "Account_Tab_Settings", False),
        ("Apps", "Account_Tab_Apps", True), ("Progress", "Account_Tab_Progress", False),
        ("News", "Account_Tab_News", True)]


def localized(path, key=None):
    fields = {"_targetText": ref(path, TEXT)}
    if key:
        fields["_key"] = key
    return comp(LOCALIZED, **fields)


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
    write(f"Resources/{PREFABS}AccountMenuItem.prefab.json", scaled({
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
               [label("", 26, color(0.25, 0.25, 0.35), "Left"), localized("Title")])]}))


def account_view():
    root = ref("", NS + "ProfileWindowInformer")
    write(f"Resources/{PREFABS}AccountView.prefab.json", scaled({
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
            back_key(button("Back", rect((90, 90), (60, -60), (0, 1), (0, 1)),
                            color(0.55, 0.55, 0.6), icon="Back")),
            ui("UserId", rect((300, 50), (-170, -50), (1, 1), (1, 1)),
               [comp(NS + "IdViewHierarchy", IdText=ref("UserId/Label", LOCALIZED),
                     Button=ref("UserId", "AdvancedButton")), image(color(0.92, 0.9, 0.82)),
                {"type": "AdvancedButton"}],
               [ui("Label", stretch(), [label("UserID", 22, color(0.2, 0.2, 0.3)),
                                        localized("UserId/Label", "Account_UserId_Label")])]),
            button("Privacy", rect((200, 50), (-110, 40), (0.5, 0), (0.5, 0)),
                   color(0.85, 0.85, 0.9), text="Privacy", text_size=22),
            button("Terms", rect((200, 50), (110, 40), (0.5, 0), (0.5, 0)),
                   color(0.85, 0.85, 0.9), text="Terms", text_size=22),
        ]}))


def nested(document, name):
    """A whole view document as the child `name` of another: its references gain the prefix."""
    def walk(value):
        if isinstance(value, dict):
            if "ref" in value:
                value["ref"] = name + ("/" + value["ref"] if value["ref"] else "")
            for item in value.values():
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
    walk(document)
    document["name"] = name
    return document


def widget(name, height, hierarchy, children, written=()):
    """A widget of the account window; `written` are views written already (and so already
    made legible) that it holds as they are."""
    document = scaled({
        "name": name, "layer": "UI", "rectTransform": rect((0, height), (0, 0), (0, 1), (1, 1),
                                                           (0.5, 1)),
        "components": [image(color(1, 1, 1)), hierarchy], "children": children})
    document["children"] += list(written)
    write(f"Resources/{PREFABS}{name}.prefab.json", document)


def account_widgets():
    with open(os.path.join(ROOT, f"Resources/{PREFABS}AccountLoginViewLandscapeFullscreen.prefab.json"),
              encoding="utf-8") as source:
        login = nested(json.load(source), "Login")
    login["rectTransform"] = stretch()
    widget("AccountSignInCreateWidget", 700,
           comp(NS + "AccountLoginWidgetHierarchy",
                LoginInformer=ref("Login", NS + "LoginAccountV3Informer")), [], [login])
    widget("AccountSignOutAndDeleteWidget", 260,
           comp(NS + "AccountSignOutAndDeleteWidgetHierarchy",
                AccountText=ref("Account", TEXT), EmailText=ref("Email", TEXT),
                LogountButton=ref("Logout", "AdvancedButton"),
                DeleteButton=ref("Delete", "AdvancedButton"),
                AccountIdViewHierarchy=ref("AccountId", NS + "IdViewHierarchy")), [
               ui("Account", rect((400, 50), (-220, -40), (0.5, 1), (0.5, 1)),
                  [label("", 26, color(0.2, 0.2, 0.3), "Left")]),
               ui("AccountId", rect((400, 50), (220, -40), (0.5, 1), (0.5, 1)),
                  [image(color(0.92, 0.9, 0.82)), {"type": "AdvancedButton"},
                   comp(NS + "IdViewHierarchy", IdText=ref("AccountId/Label", LOCALIZED),
                        Button=ref("AccountId", "AdvancedButton"))],
                  [ui("Label", stretch(), [label("", 24, color(0.2, 0.2, 0.3)),
                                           localized("AccountId/Label")])]),
               ui("Email", rect((840, 50), (0, -110), (0.5, 1), (0.5, 1)),
                  [label("", 26, color(0.2, 0.2, 0.3), "Left")]),
               button("Logout", rect((300, 70), (-170, 50), (0.5, 0), (0.5, 0)),
                      color(0.35, 0.55, 0.95), text="Sign out", text_size=26),
               button("Delete", rect((300, 70), (170, 50), (0.5, 0), (0.5, 0)),
                      color(0.9, 0.4, 0.35), text="Delete account", text_size=26)])
    widget("AccountSignOutWidget", 140,
           comp(NS + "AccountSignOutWidgetHierarchy", Text=ref("Email", TEXT),
                Button=ref("Logout", "AdvancedButton")), [
               ui("Email", rect((500, 50), (-180, 0)),
                  [label("", 26, color(0.2, 0.2, 0.3), "Left")]),
               button("Logout", rect((300, 70), (270, 0)), color(0.35, 0.55, 0.95),
                      text="Sign out", text_size=26)])
    widget("AccountSignUpWidget", 140,
           comp(NS + "AccountSignUpWidgetHierarchy", Button=ref("SignUp", "AdvancedButton")),
           [button("SignUp", rect((500, 80)), color(0.3, 0.75, 0.35), text="Sign in or sign up",
                   text_size=28)])
    for name in ("DeleteAccountView", "DeleteAccountSentView"):
        confirm_view(f"Resources/{PREFABS}{name}.prefab.json", (900, 520), -170, 190, (820, 200))


def switch(name, rect_values, text, group=None, on=False):
    toggle = {"isOn": on}
    if group:
        toggle["group"] = ref(group, "Platform.ToggleGroup")
    style = lambda c, x: {"TextColor": color(0.2, 0.2, 0.3), "Color": c, "PosX": x}  # noqa: E731
    return ui(name, rect_values, [
        image(color(0.8, 0.8, 0.85)), comp("Platform.Toggle", **toggle),
        comp("Velmoor.App.IOSStyleToggleComponent", Toggle=ref(f"{path_of(name)}", "Platform.Toggle"),
             ToggleText=ref(f"{path_of(name)}/Label", TEXT),
             ToggleBackground=ref(f"{path_of(name)}", "Platform.Image"),
             ToggleItem=ref(f"{path_of(name)}/Knob", "Platform.RectTransform"),
             ToggleActiveStyle=style(color(0.3, 0.75, 0.35), 30),
             ToggleInactiveStyle=style(color(0.8, 0.8, 0.85), -30))], [
        ui("Knob", rect((50, 50), (-30, 0)), [image(color(1, 1, 1), False)]),
        ui("Label", rect((200, 50), (-200, 0)), [label(text, 24, color(0.2, 0.2, 0.3), "Right")])])


PATHS = {}


def path_of(name):
    return PATHS.get(name, name)


def settings_widget():
    ages = [2, 4, 6]
    for age in ages:
        PATHS[f"Age{age}"] = f"Difficulties/Age{age}"
    # The youngest step is on in the view itself: a group that may not be switched off would
    # otherwise turn it on at its start, storing an age nobody chose.
    steps = [switch(f"Age{age}", rect((120, 60), (-220 + 220 * i + 60, 0)), f"{age}+",
                    "Difficulties", on=i == 0) for i, age in enumerate(ages)]
    widget("AccountSettingWidget", 520,
           comp(NS + "AccountSettingWidgetHierarchy",
                DifficultiesToggleGroup=ref("Difficulties", "Platform.ToggleGroup"),
                Difficulties=[{"Age": age, "Toggle": ref(f"Difficulties/Age{age}",
                                                         "Velmoor.App.IOSStyleToggleComponent")}
                              for age in ages],
                LanguageName=ref("Language/Name", TEXT),
                LanguageImage=ref("Language/Flag", "Platform.Image"),
                LanguageButton=ref("Language", "AdvancedButton"),
                SoundButton=ref("Sound", "Velmoor.App.IOSStyleToggleComponent")), [
               ui("Language", rect((600, 90), (0, -80), (0.5, 1), (0.5, 1)),
                  [image(color(0.92, 0.92, 0.97)), {"type": "AdvancedButton"}],
                  [ui("Flag", rect((70, 50), (-240, 0)), [image(color(1, 1, 1), False)]),
                   ui("Name", rect((420, 60), (40, 0)),
                      [label("", 28, color(0.2, 0.2, 0.3), "Left")])]),
               switch("Sound", rect((120, 60), (100, -200), (0.5, 1), (0.5, 1)), "Sound"),
               ui("Difficulties", rect((700, 80), (0, 80), (0.5, 0), (0.5, 0)),
                  [comp("Platform.ToggleGroup", allowSwitchOff=False)], steps)])


def progress_widget():
    colors = lambda bg, fg: {"Background": bg, "Text": fg}  # noqa: E731
    tile = ui("Tile", rect((140, 140), (-300, -60), (0.5, 1), (0.5, 1)),
              [image(color(0.92, 0.92, 0.97)), {"type": "AdvancedButton"},
               comp(NS + "AccountProgressWidgetItemHierarchy",
                    Button=ref("Tiles/Tile", "AdvancedButton"),
                    Image=ref("Tiles/Tile/Icon", "Platform.Image"),
                    Checkmark=ref("Tiles/Tile/Checkmark"))],
              [ui("Icon", rect((110, 110)), [image(color(1, 1, 1), False)]),
               ui("Checkmark", rect((40, 40), (50, 50)), [image(color(0.3, 0.75, 0.35), False)],
                  active=False)])
    widget("AccountProgressWidget", 520,
           comp(NS + "AccountProgressWidgetHierarchy",
                ItemTemplate=ref("Tiles/Tile", NS + "AccountProgressWidgetItemHierarchy"),
                ResetButtonActiveColors=colors(color(0.9, 0.4, 0.35), color(1, 1, 1)),
                ResetButtonUnactiveColors=colors(color(0.85, 0.85, 0.88), color(0.5, 0.5, 0.55)),
                ResetSelectedButtonBack=ref("ResetSelected", "Platform.Image"),
                ResetSelectedButtonText=ref("ResetSelected/Label", TEXT),
                ResetSelectedButton=ref("ResetSelected", "AdvancedButton"),
                ResetAllButton=ref("ResetAll", "AdvancedButton")), [
               ui("Tiles", rect((860, 340), (0, -10), (0.5, 1), (0.5, 1), (0.5, 1)),
                  [comp("Platform.GridLayoutGroup")], [tile]),
               button("ResetSelected", rect((320, 70), (-180, 50), (0.5, 0), (0.5, 0)),
                      color(0.85, 0.85, 0.88), text="Reset selected", text_size=26),
               button("ResetAll", rect((320, 70), (180, 50), (0.5, 0), (0.5, 0)),
                      color(0.9, 0.4, 0.35), text="Reset all", text_size=26)])
    confirm_view(f"Resources/{PREFABS}ResetProgressView.prefab.json", (900, 520), -170, 190,
                 (820, 200))


def small_widgets():
    for name, hierarchy, field, text in (
            ("AccountSharingWidget", "AccountSharingWidgetHierarchy", "CopyLinkButton",
             "Share the app"),
            ("AccountSurveyWidget", "AccountSurveyWidgetHierarchy", "SurveyButton",
             "Take our survey"),
            ("AccountSupportWidget", "AccountSupportWidgetHierarchy", "Button", "Support")):
        widget(name, 140, comp(NS + hierarchy, **{field: ref("Button", "AdvancedButton")}),
               [button("Button", rect((500, 80)), color(0.35, 0.55, 0.95), text=text,
                       text_size=28)])


def apps_widget():
    row = ui("Row", rect((860, 160), (0, -90), (0.5, 1), (0.5, 1)),
             [image(color(0.95, 0.95, 0.98)),
              comp(NS + "AccountAppWidgetItemHierarchy",
                   AppIcon=ref("Rows/Row/Icon", "Platform.Image"),
                   TitleText=ref("Rows/Row/Title", LOCALIZED),
                   DescriptionText=ref("Rows/Row/Description", LOCALIZED),
                   ButtonText=ref("Rows/Row/Open/Label", LOCALIZED),
                   Progress=ref("Rows/Row/Progress"), Button=ref("Rows/Row/Open", "AdvancedButton"))],
             [ui("Icon", rect((220, 140), (-310, 0)), [image(color(1, 1, 1), False)]),
              ui("Progress", rect((60, 60), (-310, 0)), [image(color(0.6, 0.6, 0.7), False)]),
              ui("Title", rect((380, 50), (20, 40)),
                 [label("", 28, color(0.2, 0.2, 0.3), "Left"), localized("Rows/Row/Title")]),
              ui("Description", rect((380, 60), (20, -20)),
                 [label("", 22, color(0.3, 0.3, 0.35), "Left"), localized("Rows/Row/Description")]),
              button("Open", rect((180, 70), (320, 0)), color(0.3, 0.75, 0.35), text="",
                     text_size=24)])
    row["children"][4]["children"][0]["components"].append(localized("Rows/Row/Open/Label"))
    widget("AccountAppsWidget", 520,
           comp(NS + "AccountAppsWidgetHierarchy",
                ItemTemplate=ref("Rows/Row", NS + "AccountAppWidgetItemHierarchy")),
           [ui("Rows", rect((880, 500), (0, -10), (0.5, 1), (0.5, 1), (0.5, 1)), [column(12)],
               [row])])


def application_row():
    """A row of the server's application list; its pictures cover this app's icon and the three
    actions."""
    pictures = {"funvale": "Sprites/News/AppIcon", "openstore": "Sampler/Tile",
                "launch": "Sampler/Circle", "update": "Sampler/Star"}
    write(f"Resources/{PREFABS}AccountApplicationListItem.prefab.json", scaled({
        "name": "AccountApplicationListItem", "layer": "UI", "active": False,
        "rectTransform": rect((860, 120), (0, 0), (0, 1), (1, 1), (0.5, 1)),
        "components": [
            image(color(0.95, 0.95, 0.98)), {"type": "AdvancedButton"},
            comp(NS + "AccountApplicationListItemHierarchy", Icon=ref("Icon", "Platform.Image"),
                 Title=ref("Title", LOCALIZED), Message=ref("Message", LOCALIZED),
                 ActionImage=ref("Action", "Platform.Image"), Button=ref("", "AdvancedButton"),
                 EmbeddedImages=[{"Name": name, "Image": {"asset": path}}
                                 for name, path in pictures.items()])],
        "children": [
            ui("Icon", rect((96, 96), (-370, 0)), [image(color(1, 1, 1), False)]),
            ui("Title", rect((560, 44), (-10, 24)),
               [label("", 28, color(0.2, 0.2, 0.3), "Left"), localized("Title")]),
            ui("Message", rect((560, 40), (-10, -24)),
               [label("", 22, color(0.3, 0.3, 0.35), "Left"), localized("Message")]),
            ui("Action", rect((64, 64), (370, 0)), [image(color(1, 1, 1), False)])]}))


if __name__ == "__main__":
    application_row()
    apps_widget()
    small_widgets()
    progress_widget()
    settings_widget()
    account_widgets()
    tab_list()
    menu_item()
    account_view()

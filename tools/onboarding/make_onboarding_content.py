#!/usr/bin/env python3
"""Writes the first-run questionnaire's documents under content/: its configuration asset
Configs/OnBoardingConfig and the sound set of its welcome sounds in the resources, and in the
"loading" bundle (shipped with the app, so the first start has it) the welcome clips and the four
view templates, each holding a page of every kind the standard view knows, named as the page-id
table names them; and the video onboarding's view "Prefabs/UI/OnboardingOverride/YoutubeVideoView"
with its short video (Videos/, a path under the content folder). Declares the pages' texts
(TEXTS) for the text table. Run from the repository root; the output is committed, so a build
needs no Python."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_widgets"))

from make_shell_content import (ROOT, color, comp, image, label, rect, ref, stretch, ui,  # noqa: E402
                                write)
from make_shell_widgets_scene import write_tone  # noqa: E402

Q = "Velmoor.Onboarding."
LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"
TEXT = "Platform.RichTextUI"
BUNDLE = "loading"
FOLDER = "Onboarding"
VIEWS = ("OnboardingView", "OnboardingViewPortrait", "OnboardingViewTidemarkPortrait",
         "OnboardingViewPersonalizationPortrait")
SOUNDS = [("Welcome_English", 523), ("Welcome_Russian", 587), ("Welcome_Arabic", 659)]

TEXTS = [
    ("Onboarding_Continue", "Continue"),
    ("Onboarding_Welcome", "Welcome to Funvale!"),
    ("Onboarding_Welcome_Named", "Welcome, {childname}!"),
    ("Onboarding_Age", "How old is your child?"),
    ("Onboarding_Email", "Where can we send tips for parents?"),
    ("Onboarding_EmailHint", "Please enter a valid e-mail address"),
    ("Onboarding_Skills", "What would your child like to learn?"),
    ("Onboarding_Skill_Letters", "Letters"),
    ("Onboarding_Skill_Numbers", "Numbers"),
    ("Onboarding_Skill_Music", "Music"),
    ("Onboarding_Push", "May we send you reminders?"),
    ("Onboarding_Ending", "Getting everything ready"),
    ("Onboarding_Ending_Named", "Getting everything ready for {childname}"),
    ("Onboarding_CreatingPlan", "Creating your learning plan"),
    ("Loading", "Loading"),
]


def asset(path):
    return {"_path": f"Assets/AssetBundle/{path}", "_bundleName": BUNDLE}


# Page texts stand on the light loading background, so they are dark.
PAGE_TEXT = color(0.2, 0.2, 0.3)


def localized(path, key, size=80, pos=(0, 300), box=(2400, 220)):
    node = ui(path.rsplit("/", 1)[-1], rect(box, pos), [label("", size, PAGE_TEXT)])
    node["components"].append(comp(LOCALIZED, _key=key, _targetText=ref(path, TEXT)))
    return node


def page_fields(p, page_type, analytics, key, named_key="", mode="Button", **extra):
    fields = {"_pageCanvasGroup": ref(p, "Platform.CanvasGroup"),
              "_messageText": ref(f"{p}/Message", LOCALIZED),
              "_mode": mode, "_pageType": page_type, "_analiticsName": analytics,
              "_unnamedTextKey": key, "_namedTextKey": named_key or key,
              "_continueButtonLocalizedTextKey": "Onboarding_Continue"}
    fields.update(extra)
    return fields


def page(p, kind, fields, children=()):
    name = p.rsplit("/", 1)[-1]
    return ui(name, stretch(), [comp("Platform.CanvasGroup"), comp(Q + kind, **fields)],
              [localized(f"{p}/Message", fields["_unnamedTextKey"])] + list(children),
              active=False)


def toggle(p, name, pos, caption, method, target, kind, group=None):
    events = [{"target": ref(p, Q + kind), "method": method, "dynamic": True}]
    fields = {"isOn": False, "onValueChanged": events}
    if group:
        fields["group"] = ref(group, "Platform.ToggleGroup")
    return ui(name, rect((360, 200), pos), [image(color(0.95, 0.75, 0.3)),
                                             comp("Platform.Toggle", **fields)],
              [ui("Label", stretch(), [label(caption, 90)])])


def welcome_page(p):
    return page(p, "OnboardingPageInformerBase",
                page_fields(p, "Welcome", "welcome", "Onboarding_Welcome",
                            "Onboarding_Welcome_Named"))


def age_page(p):
    kind = "OnboardingPageInformerAges"
    toggles = [toggle(p, f"Age{i}", (-660 + 440 * i, -50), f"{i + 2}+",
                      f"On{i + 2}PlusSelected", p, kind, p + "/Ages") for i in range(4)]
    return page(p, kind, page_fields(p, "Age", "age", "Onboarding_Age", _ages=[2, 3, 4, 5],
                                     _ageRequired=True),
                [ui("Ages", rect((1800, 240), (0, -50)), [comp("Platform.ToggleGroup",
                                                               allowSwitchOff=True)])] + toggles)


def email_page(p, page_type):
    kind = "OnboardingPageInformerEmailRequired"
    return page(p, kind,
                page_fields(p, page_type, "email", "Onboarding_Email",
                            _emailInput=ref(f"{p}/Input", "Platform.RichTextInputField"),
                            _required=True, _hint=ref(f"{p}/Hint")),
                [ui("Input", rect((1600, 180), (0, -20)),
                    [image(color(1, 1, 1)),
                     comp("Platform.RichTextInputField", textComponent=ref(f"{p}/Input/Text", TEXT),
                          onValueChanged=[{"target": ref(p, Q + kind),
                                           "method": "OnEmailTextChanged"}])],
                    [ui("Text", stretch(), [label("", 70, color(0.1, 0.1, 0.2))])]),
                 localized(f"{p}/Hint", "Onboarding_EmailHint", 50, (0, -180), (1600, 100))])


def skills_page(p):
    kind = "OnboardingPageInformerWagons"
    item = f"{p}/Items/Item"
    template = ui("Item", rect((360, 360)), [
        comp(Q + "OnboardingListItemInformer", Icon=ref(f"{item}/Icon", "Platform.Image"),
             Texts=[ref(f"{item}/Title", LOCALIZED)]),
        image(color(0.9, 0.9, 1.0)),
        comp("Platform.Toggle", isOn=False,
             onValueChanged=[{"target": ref(item, Q + "OnboardingListItemInformer"),
                              "method": "ToggleChanged", "dynamic": True}])], [
        ui("Icon", rect((200, 200), (0, 40)), [image(color(0.4, 0.6, 0.95), False)]),
        localized(f"{item}/Title", "", 50, (0, -130), (340, 80))])
    skills = [{"GameId": game, "TitleKey": key} for game, key in
              ((1, "Onboarding_Skill_Letters"), (3, "Onboarding_Skill_Numbers"),
               (5, "Onboarding_Skill_Music"))]
    return page(p, kind,
                page_fields(p, "Skill", "skill", "Onboarding_Skills", _skills=skills,
                            _list={"ItemTemplate": ref(item, Q + "OnboardingListItemInformer"),
                                   "PauseBeforeCycle": 1.0, "BlinkDuration": 0.6,
                                   "PauseBetweenItems": 0.2}),
                [ui("Items", rect((1400, 400), (0, -80)),
                    [comp("Platform.HorizontalLayoutGroup", m_Spacing=40,
                          m_ChildAlignment="MiddleCenter", m_ChildControlWidth=False,
                          m_ChildControlHeight=False)], [template])])


def push_page(p):
    kind = "OnboardingPageInformerPush"
    return page(p, kind, page_fields(p, "Push", "push", "Onboarding_Push"), [
        ui("Cancel", rect((300, 120), (0, -300)),
           [image(color(0.7, 0.7, 0.75)),
            comp("Platform.Button", onClick=[{"target": ref(p, Q + kind),
                                              "method": "OnCancelClicked"}])],
           [ui("Label", stretch(), [label("x", 70)])])])


def ending_page(p):
    checks = [ui(f"Check{i}", rect((200, 200), (-300 + 300 * i, -100)),
                 [comp("Platform.CanvasGroup", m_Alpha=0.0), image(color(0.3, 0.8, 0.4), False)])
              for i in range(3)]
    items = [{"CheckLayer": ref(f"{p}/Check{i}", "Platform.CanvasGroup"), "Duration": d}
             for i, d in enumerate((1.0, 1.0, 1.0))]
    return page(p, "OnboardingPageInformerEnding",
                page_fields(p, "Ending", "ending", "Onboarding_Ending", "Onboarding_Ending_Named",
                            mode="Nothing", _items=items, _showPushRequest=False,
                            _hidePageCounter=True), checks)


def progress_ending_page(p):
    rows = [ui(f"Row{i}", rect((900, 120), (0, 60 - 150 * i)), [comp("Platform.CanvasGroup")], [
        ui("Toggle", rect((100, 100), (-400, 0)), [image(color(0.3, 0.8, 0.4)),
                                                    comp("Platform.Toggle", isOn=False)])])
        for i in range(3)]
    items = [{"Layer": ref(f"{p}/Row{i}", "Platform.CanvasGroup"),
              "Toggle": ref(f"{p}/Row{i}/Toggle", "Platform.Toggle")} for i in range(3)]
    return page(p, "OnboardingPageInformerProgressEnding",
                page_fields(p, "CreatingLearningPlanPage", "creating_learning_plan",
                            "Onboarding_CreatingPlan", mode="Nothing", _items=items,
                            _showPushRequest=False, _hidePageCounter=True,
                            _progressText=ref(f"{p}/Percent", TEXT)),
                rows + [ui("Percent", rect((400, 140), (0, -420)), [label("0%", 90)])])


def button(name, rect_values, caption=None, children=()):
    kids = list(children)
    if caption is not None:
        kids.append(ui("Label", stretch(), [label(caption, 80)]))
    return ui(name, rect_values, [image(color(0.3, 0.55, 0.95)), comp("Platform.Button")], kids)


def view(name, portrait):
    width = 1400 if portrait else 2600
    pages = [("Welcome", "OnboardingPageInformerBase", welcome_page),
             ("Age", "OnboardingPageInformerAges", age_page),
             ("Email", "OnboardingPageInformerEmailRequired", lambda p: email_page(p, "Email")),
             ("EmailV2Required", "OnboardingPageInformerEmailRequired",
              lambda p: email_page(p, "EmailV2Required")),
             ("Skill", "OnboardingPageInformerWagons", skills_page),
             ("Push", "OnboardingPageInformerPush", push_page),
             ("Ending", "OnboardingPageInformerEnding", ending_page),
             ("CreatingLearningPlanPage", "OnboardingPageInformerProgressEnding",
              progress_ending_page)]
    page_nodes = [make(f"Pages/{page_name}") for page_name, _, make in pages]
    continue_button = button("ContinueButton", rect((600, 180), (0, -700)), children=[
        ui("Label", stretch(), [label("Continue", 80),
                                comp(LOCALIZED, _key="Onboarding_Continue",
                                     _targetText=ref("ContinueButton/Label", TEXT))])])
    write(f"Bundles/{BUNDLE}/{FOLDER}/{name}.prefab.json", ui(name, stretch(), [
        comp(Q + "OnBoardingViewHierarchy",
             OnBoardingPages=[ref(f"Pages/{n}", Q + kind) for n, kind, _ in pages],
             PageCounter=ref("PageCounter", Q + "OnBoardingPageCounter"),
             ContinueButton=ref("ContinueButton", "Platform.Button"),
             BackButton=ref("BackButton", "Platform.Button"),
             CloseButton=ref("CloseButton", "Platform.Button"),
             ContinueButtonText=ref("ContinueButton/Label", TEXT),
             ContinueButtonLocalizedText=ref("ContinueButton/Label", LOCALIZED),
             ContinueButtonTextNormalColor=color(1, 1, 1),
             ContinueButtonTextDisabledColor=color(0.6, 0.6, 0.65),
             ProgressBarHierarchy=ref("ProgressBar", "Velmoor.App.ProgressBarHierarchy")),
        image(color(0.98, 0.95, 0.88))], [
        ui("Pages", stretch(), children=page_nodes),
        continue_button,
        button("BackButton", rect((180, 180), (-width / 2 - 300, -700)), "<"),
        button("CloseButton", rect((140, 140), (-100, -100), (1, 1), (1, 1)), "x"),
        ui("PageCounter", rect((400, 120), (0, 800)),
           [label("", 70, color(0.4, 0.4, 0.5)),
            comp(Q + "OnBoardingPageCounter",
                 OnBoardingPagesCounterText=ref("PageCounter", TEXT))]),
        ui("ProgressBar", rect((width, 140), (0, -700)),
           [comp("Velmoor.App.ProgressBarHierarchy", ProgressText=ref("ProgressBar/Text", TEXT))],
           [ui("Text", stretch(), [label("", 80, color(0.3, 0.3, 0.4))])]),
    ]))


def sounds():
    for name, frequency in SOUNDS:
        write_tone(f"Bundles/{BUNDLE}/{FOLDER}/Sounds/{name}.wav", 0.8, frequency, True)
    write("Resources/Configs/OnBoardingSounds.asset.json", {
        "type": "Velmoor.App.SoundsSet",
        "fields": {
            "_data": {"Volume": 1.0, "Delay": 0.0, "IsLooping": False},
            "_sounds": [asset(f"{FOLDER}/Sounds/{name}.wav") for name, _ in SOUNDS],
            "_localizedSounds": [{"Languages": [name.split("_")[1]], "SoundName": name + ".wav"}
                                 for name, _ in SOUNDS]}})


VIDEO = "Videos/OnboardingYoutube.y4m"


def youtube_video_view():
    """The video onboarding's view: a full-screen player and a skip button in its own layer. The
    video is a tiny raw one (3 s of 16x8 frames at 10 fps), enough to play to its end."""
    full = os.path.join(ROOT, VIDEO)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(b"YUV4MPEG2 W16 H8 F10:1 Ip A1:1 C420jpeg\n")
        for frame in range(30):
            out.write(b"FRAME\n" + bytes([frame * 8]) * (16 * 8 * 3 // 2))
    write("Resources/Prefabs/UI/OnboardingOverride/YoutubeVideoView.prefab.json", ui(
        "YoutubeVideoView", stretch(),
        [comp(Q + "YoutubeOnBoardingViewHierarchy",
              MediaPlayer=ref("Screen", "Platform.VideoPlayer"),
              SkipBtn=ref("SkipGroup/Skip", "Platform.Button"),
              SkipGroup=ref("SkipGroup", "Platform.CanvasGroup"), VideoPath=VIDEO),
         image(color(0, 0, 0))],
        [ui("Screen", stretch(), [comp("Platform.RawImage"),
                                  comp("Platform.VideoPlayer", playOnAwake=False)]),
         ui("SkipGroup", rect((260, 140), (-180, -120), (1, 1), (1, 1)),
            [comp("Platform.CanvasGroup", m_Alpha=0.0)],
            [button("Skip", stretch(), ">>")])]))


def config():
    write("Resources/Configs/OnBoardingConfig.asset.json", {
        "type": "Velmoor.App.OnBoardingConfig",
        "fields": dict({"OnBoardingSounds": {"asset": "Configs/OnBoardingSounds"}},
                       **{name: asset(f"{FOLDER}/{name}.prefab") for name in VIEWS})})


if __name__ == "__main__":
    write(f"Bundles/{BUNDLE}/.bundle.json", {"embedded": True})
    sounds()
    for view_name in VIEWS:
        view(view_name, view_name != "OnboardingView")
    config()
    youtube_video_view()

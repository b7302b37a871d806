#!/usr/bin/env python3
"""Writes the in-menu tutorial's window, "UI/Views/MainMenu/OnboardingTutorialView": a dark
shade over the menu, the lit window over the skills filter (named "SkillsFilter", so it takes the
filter's size), the mascot, the login button, and the pages in order: hello (scrolls to the
locomotive), skills (lights the filter), age, start (three stars come on one by one and the train
scrolls to the numbers wagon) and the ending's progress, which continues by itself. Two push
pages are the A/B variants inserted after "Start". Its texts are rows of the app's text table
(TEXTS, written by tools/text_table). Run from the repository root; the output is committed, so a
build needs no Python."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import write  # noqa: E402  (the documents' one writer)
from make_shell_content import (button, call, color, comp, image, label, rect, ref,  # noqa: E402
                                stretch, ui)

NS = "Velmoor.Onboarding."
INFORMER = NS + "OnBoardingTutorialViewInformer"
LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"
TEXT = "Platform.RichTextUI"
GROUP = "Platform.CanvasGroup"
DIALOG_TEXT = color(0.2, 0.16, 0.4)

# GameContentId values the pages scroll to.
TRAIN, NUMBERS = 0, 5

TEXTS = [
    ("Tutorial_Hello", "Hi! I am the train's cat. Let me show you around."),
    ("Tutorial_Skills", "Pick a skill up here, and the train shows its games."),
    ("Tutorial_Age", "How old is your child?"),
    ("Tutorial_Start", "Tap a wagon to play!"),
    ("Tutorial_Push", "May we tell you about new games?"),
    ("Tutorial_Ending", "Getting the train ready"),
    ("Tutorial_Next", "Next"),
    ("Tutorial_Back", "Back"),
    ("Tutorial_Skip", "Skip"),
    ("Tutorial_Done", "Let's go"),
    ("Tutorial_LogIn", "Log in"),
]


def text(path, key, english, size, c=DIALOG_TEXT, rect_values=None):
    return ui(path.rsplit("/", 1)[-1], rect_values or stretch(),
              [label(english, size, c), comp(LOCALIZED, _key=key, _targetText=ref(path, TEXT))])


def key_text(key):
    return dict(TEXTS)[key]


def text_button(parent, name, rect_values, fill, method, key, target=None):
    path = parent + "/" + name
    node = button(name, rect_values, fill, call(target or ref("", INFORMER), method))
    node["children"].append(text(path + "/Label", key, key_text(key), 56, color(1, 1, 1)))
    return node


def dialog(name, key, data, back=True, skip=True, next_method="OnNextClickedHandler",
           next_key="Tutorial_Next", extra=()):
    # A panel near the bottom, its text, and the page's buttons; the page's data sits on it.
    kids = [text(name + "/Message", key, key_text(key), 80,
                 rect_values=rect((1300, 260), (0, 110)))]
    if next_method:
        kids.append(text_button(name, "Next", rect((380, 140), (620, -200)),
                                color(0.3, 0.7, 0.4), next_method, next_key))
    if back:
        kids.append(text_button(name, "Back", rect((380, 140), (-620, -200)),
                                color(0.55, 0.55, 0.65), "OnBackClickedHandler", "Tutorial_Back"))
    if skip:
        kids.append(text_button(name, "Skip", rect((260, 110), (800, 240)),
                                color(0.75, 0.45, 0.45), "OnSkipClickedHandler", "Tutorial_Skip"))
    kids += list(extra)
    return ui(name, rect((1900, 620), (0, 520), (0.5, 0)),
              [image(color(0.98, 0.95, 0.86)), comp(GROUP), data], kids, active=False)


def page(dialog_name, data_type, cat=True, login=False, masks=(), move=None):
    value = {"ShowLoginButton": login, "ShowCat": cat, "Dialog": ref(dialog_name, GROUP),
             "Masks": [ref(m, NS + "OnBoardingTutorialMaskItem") for m in masks],
             "MoveTrain": move is not None, "TrainDelta": move[1] if move else 0.0,
             "ContentId": move[0] if move else 0, "Data": ref(dialog_name, NS + data_type)}
    return value


def age_dialog():
    name = "Age"
    target = ref(name, NS + "OnBoardingTutorialPageAge")
    ages = [button("Age%d" % age, rect((180, 140), (-500 + i * 200, -40)), color(0.35, 0.55, 0.95),
                   [{"target": target, "method": "OnAgeSelectedHandler", "int": age}],
                   text=str(age), text_size=64)
            for i, age in enumerate(range(2, 8))]
    return dialog(name, "Tutorial_Age", comp(NS + "OnBoardingTutorialPageAge", AnalyticsName="age"),
                  extra=ages)


def start_dialog():
    name = "Start"
    stars = [ui("Star%d" % i, rect((150, 150), (-700 + i * 180, 260)),
                [comp("Platform.Image", m_Sprite={"asset": "Sampler/Star"},
                      m_Color=color(1, 0.85, 0.2), m_RaycastTarget=False)], active=False)
             for i in range(3)]
    data = comp(NS + "OnBoardingTutorialPageStart", AnalyticsName="start",
                Emiters=[ref(name + "/Star%d" % i) for i in range(3)], EmitersDelay=0.5)
    return dialog(name, "Tutorial_Start", data, extra=stars)


def push_dialog(variant):
    name = "Push%s" % variant
    data = comp(NS + "OnBoardingTutorialPagePush", AnalyticsName="push_" + variant.lower(),
                AnalyticsPropertyName="tutorial_push_" + variant.lower())
    return dialog(name, "Tutorial_Push", data)


def ending_dialog():
    name = "Ending"
    items = []
    rows = []
    for i in range(3):
        item = "%s/Items/Item%d" % (name, i)
        rows.append(ui("Item%d" % i, rect((120, 120), (-200 + i * 200, 0)),
                       [image(color(0.35, 0.55, 0.95)), comp(GROUP),
                        comp("Platform.Toggle", graphic=ref(item + "/Tick", "Platform.Image"),
                             isOn=False)],
                       [ui("Tick", rect((70, 70)), [image(color(1, 1, 1), False)])]))
        items.append({"Group": ref(item, GROUP), "Toggle": ref(item, "Platform.Toggle")})
    data = comp(NS + "OnBoardingTutorialPageEnding", AnalyticsName="ending",
                _progressText=ref(name + "/Percent", TEXT), _items=items)
    extra = [ui("Items", rect((700, 140), (0, -60)), [], rows),
             ui("Percent", rect((400, 120), (0, -220)), [label("0%", 72, DIALOG_TEXT)])]
    return dialog(name, "Tutorial_Ending", data, back=False, skip=False, next_method=None,
                  extra=extra)


def tutorial_view():
    pages = [
        page("Hello", "OnBoardingTutorialPageBase", move=(TRAIN, -1.0)),
        page("Skills", "OnBoardingTutorialPageBase", masks=["Masks/SkillsFilter"]),
        page("Age", "OnBoardingTutorialPageAge", login=True),
        page("Start", "OnBoardingTutorialPageStart", move=(NUMBERS, -0.5)),
        page("Ending", "OnBoardingTutorialPageEnding", cat=False),
    ]
    push_pages = [page("Push" + v, "OnBoardingTutorialPagePush") for v in ("A", "B")]
    write("Resources/UI/Views/MainMenu/OnboardingTutorialView.prefab.json", ui(
        "OnboardingTutorialView", stretch(),
        [comp(INFORMER, LoginButton=ref("LoginButton", GROUP),
              Cat=ref("Cat", "Platform.SkeletonGraphic"), Pages=pages, PushTestPages=push_pages)],
        [
            # The shade takes the menu's input while the tutorial runs.
            ui("Shade", stretch(), [image(color(0.02, 0.02, 0.08, 0.55))]),
            ui("Masks", stretch(), [], [
                ui("SkillsFilter", rect((760, 170), (0, -80), (0.5, 1)),
                   [image(color(1, 0.95, 0.6, 0.45), False), comp(GROUP),
                    comp(NS + "OnBoardingTutorialMaskItem",
                         ShiningImage=ref("Masks/SkillsFilter", "Platform.Image"),
                         Mask=ref("Masks/SkillsFilter", GROUP))], active=False)]),
            ui("Cat", rect((360, 360), (300, 420), (0, 0)),
               [image(color(1, 0.75, 0.4), False), comp(GROUP),
                comp("Platform.SkeletonGraphic", skeletonDataAsset={"asset": "MainMenu/TiledCat"},
                     startingAnimation="Idle", startingLoop=True)],
               [ui("Label", stretch(), [label("Cat", 80)])], active=False),
            dialog("Hello", "Tutorial_Hello",
                   comp(NS + "OnBoardingTutorialPageBase", AnalyticsName="hello"), back=False),
            dialog("Skills", "Tutorial_Skills",
                   comp(NS + "OnBoardingTutorialPageBase", AnalyticsName="skills")),
            age_dialog(),
            start_dialog(),
            push_dialog("A"),
            push_dialog("B"),
            ending_dialog(),
            ui("LoginButton", rect((420, 150), (-260, -220), (1, 1)),
               [image(color(0.3, 0.45, 0.85)), comp(GROUP),
                {"type": "AdvancedButton",
                 "fields": {"onClick": call(ref("", INFORMER), "OnLogInClickedHandler")}}],
               [text("LoginButton/Label", "Tutorial_LogIn", key_text("Tutorial_LogIn"), 60,
                     color(1, 1, 1))], active=False),
        ]))


def main():
    tutorial_view()


if __name__ == "__main__":
    main()

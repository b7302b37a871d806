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
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_widgets"))

from make_shell_content import (ROOT, color, comp, image, label, rect, ref, stretch, ui,  # noqa: E402
                                write)
from make_shell_content import back_key  # noqa: E402
from make_shell_widgets_scene import write_tone  # noqa: E402
from make_shell_content import face, icon_child  # noqa: E402

Q = "Velmoor.Onboarding."
LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"
TEXT = "Platform.RichTextUI"
BUNDLE = "loading"
FOLDER = "Onboarding"
STANDARD_VIEWS = ("OnboardingView", "OnboardingViewPortrait")
PERSONALIZATION_VIEW = "OnboardingViewPersonalizationPortrait"
TIDEMARK_VIEW = "OnboardingViewTidemarkPortrait"
VIEWS = STANDARD_VIEWS + (TIDEMARK_VIEW, PERSONALIZATION_VIEW)
CONTEXT = "UIBinding.Base.DynamicContextBehaviour"
BINDING = "UIBinding.Components."
PORTRAIT_WIDTH = 1400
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
    ("Onboarding_Login", "Log in"),
    ("Onboarding_Skip", "Skip"),
    ("Onboarding_Yes", "Yes"),
    ("Onboarding_No", "No"),
    ("Onboarding_Back", "Back"),
    ("Onboarding_PrivacyPolicy", "Privacy policy"),
    ("Onboarding_TermsOfUse", "Terms of use"),
    ("Onboarding_Topics", "What does your child enjoy?"),
    ("Onboarding_Frequency", "How often does your child play learning games?"),
    ("Onboarding_PushVariant", "When should we remind you?"),
    ("Onboarding_CreatingProgram", "Creating your child's program"),
    ("Onboarding_Review_Author", "A happy parent"),
    ("Onboarding_Review_Young", "My little one loves the songs."),
    ("Onboarding_Review_Older", "She learnt her letters in a month."),
    ("Onboarding_Name", "What is your child's name?"),
    ("Onboarding_Areas", "Which areas matter most to you?"),
    ("Onboarding_Cases", "When does your child play?"),
    ("Onboarding_Goals", "Pick up to three goals"),
    ("Onboarding_Question", "Does your child know the alphabet?"),
    ("Onboarding_Time", "How many minutes a day?"),
    ("Onboarding_Bell", "What should we remind you of?"),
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
           [icon_child("Close")])])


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
        kids.append(face(caption, 80))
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
        back_key(button("BackButton", rect((180, 180), (-width / 2 - 300, -700)), "Back")),
        back_key(button("CloseButton", rect((140, 140), (-100, -100), (1, 1), (1, 1)), "Close")),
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


# ---- the portrait questionnaires (personalization, Tidemark) ----
# Laid out within 1400 x 1150 reference units, so that they also fit a landscape screen.


def call_on(target, method, **argument):
    event = {"target": target, "method": method}
    event.update(argument)
    return event


def bound(binding, prop, context, **fields):
    """A binding component showing the property `prop` of the context at `context`."""
    return comp(BINDING + binding, _propId={"Name": prop}, _contextComponent=context, **fields)


def shown_when(prop, context, *values, check="Equal"):
    return bound("VisibilityIntBinding", prop, context,
                 _compareValues={"_checkType": check, "_values": list(values)})


def text_button(path, rect_values, key, on_click, fill=color(0.3, 0.55, 0.95), extra=()):
    return ui(path.rsplit("/", 1)[-1], rect_values,
              [image(fill), comp("Platform.Button", onClick=on_click)] + list(extra),
              [ui("Label", stretch(), [label("", 56),
                                      comp(LOCALIZED, _key=key,
                                           _targetText=ref(f"{path}/Label", TEXT))])])


def portrait_page(p, kind, fields, key, children=()):
    name = p.rsplit("/", 1)[-1]
    return ui(name, stretch(), [comp(Q + kind, **fields)],
              [localized(f"{p}/Message", key, 60, (0, 380), (1300, 160))] + list(children),
              active=False)


def choice_buttons(p, kind, method, captions):
    """One button per choice, calling the page's setter with the choice's index."""
    buttons = []
    for i, caption in enumerate(captions):
        buttons.append(ui(f"Choice{i}", rect((900, 105), (0, 240 - 125 * i)),
                          [image(color(0.95, 0.75, 0.3)),
                           comp("Platform.Button",
                                onClick=[call_on(ref(p, Q + kind), method, int=i)])],
                          [ui("Label", stretch(), [label(caption, 56)])]))
    return buttons


def selectable_list(p, prop, context, count):
    """A bound list of selectable names: each item a toggle writing its source's IsSelected."""
    item = f"{p}/List/Item"
    template = ui("Item", rect((900, 100)), [
        comp(CONTEXT), image(color(0.9, 0.9, 1.0)), comp("Platform.Toggle", isOn=False),
        bound("ToggleBinding", "IsSelected", ref(item, CONTEXT))],
        [ui("Label", stretch(), [label("", 50, PAGE_TEXT),
                                 bound("RichTextCanvasBinding", "Name", ref(item, CONTEXT))])],
        active=False)
    return ui("List", rect((1000, 115 * count), (0, 280 - 57.5 * count)), [
        comp("Platform.VerticalLayoutGroup", m_Spacing=15, m_ChildAlignment="UpperCenter",
             m_ChildControlWidth=False, m_ChildControlHeight=False,
             m_ChildForceExpandWidth=False, m_ChildForceExpandHeight=False),
        comp("UIBinding.Lists.ListBinding", _propId={"Name": prop}, _contextComponent=context,
             _elementTemplate=ref(item))], [template])


def welcome_children(p, kind, login_when_offered):
    page = ref(p, Q + kind)
    login_extra = [bound("VisibilityBoolBinding", "IsLoginShow", page)] if login_when_offered else []
    return [text_button(f"{p}/Login", rect((600, 140), (0, 0)), "Onboarding_Login",
                        [call_on(page, "OnLoginPressed")], extra=login_extra),
            text_button(f"{p}/PrivacyPolicy", rect((500, 100), (-300, -290)),
                        "Onboarding_PrivacyPolicy", [call_on(page, "OnPrivacyPolicyClicked")],
                        color(0.7, 0.7, 0.75)),
            text_button(f"{p}/TermsOfUse", rect((500, 100), (300, -290)), "Onboarding_TermsOfUse",
                        [call_on(page, "OnTermsOfUseClicked")], color(0.7, 0.7, 0.75))]


def creating_fields(items, speed=2.0):
    return {"_items": [{"_name": n, "_questionName": q, "_color": c} for n, q, c in items],
            "_progressSpeed": speed}


CREATING_ITEMS = [("Letters", "Does your child like letters?", color(0.95, 0.6, 0.3)),
                  ("Numbers", "Does your child count to ten?", color(0.3, 0.6, 0.95)),
                  ("Music", "Does your child sing along?", color(0.4, 0.8, 0.4))]


def creating_children(p, kind):
    """The current item's name, question and fill, and the yes/no buttons while it asks."""
    page = ref(p, Q + kind)
    current = f"{p}/Current"
    answers = ui("Answers", rect((900, 130), (0, -250)),
                 [bound("VisibilityBoolBinding", "IsQuestionShowed", page)], [
        text_button(f"{p}/Answers/Yes", rect((400, 130), (-230, 0)), "Onboarding_Yes",
                    [call_on(page, "OnAnswered", bool=True)]),
        text_button(f"{p}/Answers/No", rect((400, 130), (230, 0)), "Onboarding_No",
                    [call_on(page, "OnAnswered", bool=False)])])
    fill = comp("Platform.Image", m_Color=color(0.3, 0.55, 0.95), m_RaycastTarget=False,
                m_Type="Filled", m_FillMethod="Horizontal", m_FillAmount=0.0)
    item = ref(current, BINDING + "BinditPropertyBinding")
    return [ui("Current", rect((1000, 300), (0, 80)),
               [bound("BinditPropertyBinding", "CurrentItem", page)], [
                ui("Name", rect((1000, 90), (0, 90)),
                   [label("", 56, PAGE_TEXT),
                    bound("RichTextCanvasBinding", "Name", item)]),
                ui("Bar", rect((1000, 50), (0, 0)), [image(color(0.85, 0.85, 0.9), False)],
                   [ui("Fill", stretch(), [fill, bound("ImageFillAmountBinding", "Progress",
                                                       item)])]),
                ui("Question", rect((1000, 90), (0, -90)),
                   [label("", 48, PAGE_TEXT),
                    bound("RichTextCanvasBinding", "Question", item)])]),
            answers]


def reviews_slider(p):
    """The parents' reviews on a paged slider: two recycled cards (author and message, both text
    keys the page's slider content sets) sliding on by themselves, and a dot per review."""
    root = f"{p}/Reviews"
    content = ref(root, Q + "OnboardingReviewsSlider")
    card = ui("Page", stretch(), [image(color(1, 1, 1, 0.85))], [
        localized(f"{root}/Panel/Page/Message", "Onboarding_Review_Young", 44, (0, 25),
                  (940, 90)),
        localized(f"{root}/Panel/Page/Author", "Onboarding_Review_Author", 36, (0, -45),
                  (940, 60))])
    panel = ui("Panel", rect((1000, 160), (0, 20)),
               [image(color(1, 1, 1, 0.01), raycast=True), comp("Platform.RectMask2D")], [card])
    dot = ui("Dot", rect((22, 22)), [
        image(color(1, 1, 1)),
        comp("Platform.Button", targetGraphic=ref(f"{root}/Indicators/Dot", "Platform.Image"))])
    indicators = ui("Indicators", rect((300, 24), (0, -80)), [
        comp("Platform.HorizontalLayoutGroup", m_Spacing=12, m_ChildAlignment="MiddleCenter",
             m_ChildControlWidth=False, m_ChildControlHeight=False,
             m_ChildForceExpandWidth=False, m_ChildForceExpandHeight=False)], [dot])
    return ui("Reviews", rect((1000, 200), (0, -440)), [
        comp(Q + "OnboardingReviewsSlider", _uiPaginator=ref(root, "Velmoor.App.UIPaginator")),
        comp("Velmoor.App.UIPaginator", _slideCount=0,
             _pagePanel=ref(f"{root}/Panel", "Platform.RectTransform"),
             _pageTemplate=ref(f"{root}/Panel/Page"), SlideShowDelay=3.0,
             SlideAnimationDuration=0.6,
             OnCreation=[{"target": content, "method": "OnPageCreation", "dynamic": True}],
             OnTransitionEvent=[{"target": content, "method": "OnTransition", "dynamic": True}],
             _paginatorsPanel=ref(f"{root}/Indicators", "Platform.RectTransform"),
             _paginatorButtonTemplate=ref(f"{root}/Indicators/Dot", "Platform.Button"),
             PaginatorButtonSelectedColor=color(0.3, 0.55, 0.95),
             PaginatorButtonUnselectedColor=color(0.8, 0.82, 0.9))],
              [panel, indicators])


def bottom_buttons(hierarchy, context, continue_styles, yes_no):
    buttons = [text_button("ContinueButton", rect((700, 130), (0, -470)), "Onboarding_Continue",
                           [call_on(hierarchy, "OnContinuePressed")],
                           extra=[shown_when("ContinueStyle", context, *continue_styles)])]
    if yes_no:
        answer = [shown_when("ContinueStyle", context, 1)]
        buttons += [text_button("YesButton", rect((400, 130), (-230, -470)), "Onboarding_Yes",
                                [call_on(hierarchy, "OnAnswered", bool=True)], extra=answer),
                    text_button("NoButton", rect((400, 130), (230, -470)), "Onboarding_No",
                                [call_on(hierarchy, "OnAnswered", bool=False)], extra=answer)]
    return buttons


def personalization_view():
    name = PERSONALIZATION_VIEW
    kinds = {"welcome": "PersonalizationOnBoardingWelcomePageView",
             "items": "PersonalizationOnboardingItemsPage",
             "variant": "PersonalizationOnboardingVariantSelectPage",
             "push": "PersonalizationOnboardingVariantPushPage",
             "creating": "PersonalizationOnboardingCreatingProgramPage"}
    ages = ["2", "3", "4", "5", "6+"]
    frequencies = ["Every day", "A few times a week", "Rarely"]
    reminders = ["Morning", "Afternoon", "Evening"]
    # (object name, kind, fields, text key, children)
    specs = [("PortraitWelcome", "welcome", {"AnaliticsName": "welcome"},
              "Onboarding_Welcome", lambda p: welcome_children(p, kinds["welcome"], True)),
             ("PortraitTopics", "items",
              {"AnaliticsName": "topics", "_itemsAnalyticAttributeName": "chosen_topics",
               "_itemNames": ["Letters", "Numbers", "Music", "Drawing"]},
              "Onboarding_Topics",
              lambda p: [selectable_list(p, "Items", ref(p, Q + kinds["items"]), 4)]),
             ("PortraitAge", "variant", {"AnaliticsName": "age", "_analyticName": "child_age"},
              "Onboarding_Age",
              lambda p: choice_buttons(p, kinds["variant"], "SetSelectedIndex", ages)),
             ("PortraitFrequency", "variant",
              {"AnaliticsName": "frequency", "_analyticName": "frequency",
               "ShowPushRequest": True}, "Onboarding_Frequency",
              lambda p: choice_buttons(p, kinds["variant"], "SetSelectedIndex", frequencies))]
    specs += [(f"PortraitPushVariant{n}", "push",
               {"AnaliticsName": f"push_variant_{n}", "_analyticName": "push_variant",
                "ShowPushRequest": True}, "Onboarding_PushVariant",
               lambda p: choice_buttons(p, kinds["push"], "SetSelectedIndex", reminders))
              for n in (2, 3, 4)]
    reviews = [{"ageIndex": age, "_authorTid": "Onboarding_Review_Author",
                "_messageTid": key} for age, key in
               ((0, "Onboarding_Review_Young"), (1, "Onboarding_Review_Young"),
                (2, "Onboarding_Review_Older"), (3, "Onboarding_Review_Older"),
                (4, "Onboarding_Review_Older"))]
    specs.append(("CreatingLearningPlanPage", "creating",
                  dict(creating_fields(CREATING_ITEMS), AnaliticsName="creating_program",
                       ButtonStyle="Custom", _reviewItems=reviews,
                       _reviewsSlider=ref("Pages/CreatingLearningPlanPage/Reviews",
                                          Q + "OnboardingReviewsSlider")),
                  "Onboarding_CreatingProgram",
                  lambda p: creating_children(p, kinds["creating"]) + [reviews_slider(p)]))
    pages = [portrait_page(f"Pages/{n}", kinds[k], f, key, make(f"Pages/{n}"))
             for n, k, f, key, make in specs]
    hierarchy = ref("", Q + "PersonalizationOnBoardingViewHierarchy")
    context = ref("", CONTEXT)
    steps = ui("StepBar", rect((PORTRAIT_WIDTH - 200, 70), (0, 500)),
               [bound("VisibilityBoolBinding", "IsProgressShowed", context)],
               [ui("Step", stretch(), [label("", 44, PAGE_TEXT),
                                       bound("RichTextCanvasBinding", "ProgressStep", context,
                                             _format="Step {0}")])])
    write(f"Bundles/{BUNDLE}/{FOLDER}/{name}.prefab.json", ui(name, stretch(), [
        comp(Q + "PersonalizationOnBoardingViewHierarchy", PageTransitionDuration=0.33,
             Pages=[ref(f"Pages/{n}", Q + kinds[k]) for n, k, _, _, _ in specs]),
        comp(CONTEXT), image(color(0.98, 0.95, 0.88))], [
        ui("Pages", stretch(), children=pages), steps] + bottom_buttons(hierarchy, context, [0],
                                                                        False) + [
        text_button("SkipButton", rect((260, 100), (-150, -70), (1, 1), (1, 1)), "Onboarding_Skip",
                    [call_on(hierarchy, "OnSkipPressed")], color(0.7, 0.7, 0.75)),
        back_key(text_button("BackButton", rect((260, 100), (150, -70), (0, 1), (0, 1)), "Onboarding_Back",
                    [call_on(hierarchy, "OnBackPressed")], color(0.7, 0.7, 0.75),
                    extra=[shown_when("ProgressStep", context, 0, check="Greater")])),
    ]))


def time_list(p):
    """Minutes on an endless list of 11 items centred by a snapper."""
    scroll = f"{p}/Scroll"
    content = f"{scroll}/Viewport/Content"
    items = [ui(f"Minute{i}", rect((400, 100)), [comp(CONTEXT)], [
        ui("Label", stretch(), [label("", 60, PAGE_TEXT),
                                bound("RichTextCanvasBinding", "Minute",
                                      ref(f"{content}/Minute{i}", CONTEXT))])])
        for i in range(11)]
    return ui("Scroll", rect((500, 480), (0, 0)), [
        comp("Platform.ScrollRect", content=ref(content, "Platform.RectTransform"),
             viewport=ref(f"{scroll}/Viewport", "Platform.RectTransform"),
             horizontal=False, vertical=True),
        comp("Quarn.Engine.UI.ScrollViewElementSnapper", _isVertical=True)], [
        ui("Viewport", stretch(), [image(color(1, 1, 1, 0.5)), comp("Platform.RectMask2D")], [
            ui("Content", rect((500, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
               [comp("InfiniteScrollLayoutGroup", _isVertical=True, m_Spacing=10)], items)])])


def tidemark_view():
    name = TIDEMARK_VIEW
    kinds = {"welcome": "TidemarkOnBoardingWelcomePageView", "age": "TidemarkOnboardingAgeSelectPage",
             "name": "TidemarkOnboardingNameSelectPage", "areas": "TidemarkOnboardingAreasPage",
             "cases": "TidemarkOnboardingCasesPage", "goals": "TidemarkOnboardingGoalsPage",
             "question": "TidemarkOnboardingQuestionPage", "time": "TidemarkOnBoardingTimePage",
             "bell": "TidemarkOnboardingBellPage", "creating": "TidemarkOnboardingCreatingProgramPage"}
    welcome_page = ref("Pages/Welcome", Q + kinds["welcome"])

    def welcome(p):
        return welcome_children(p, kinds["welcome"], True) + [
            text_button(f"{p}/Start", rect((700, 130), (0, -470)), "Onboarding_Continue",
                        [call_on(welcome_page, "OnContinuePressed")],
                        extra=[bound("VisibilityBoolBinding", "IsLoginShow", welcome_page,
                                     _invert=True)])]

    def name_input(p):
        return [ui("Input", rect((1000, 160), (0, 0)),
                   [image(color(1, 1, 1)),
                    comp("Platform.RichTextInputField", textComponent=ref(f"{p}/Input/Text", TEXT),
                         onValueChanged=[call_on(ref(p, Q + kinds["name"]), "SetSelectedName",
                                                 dynamic=True)])],
                   [ui("Text", stretch(), [label("", 60, color(0.1, 0.1, 0.2))])])]

    def goals(p):
        return [ui("Limit", rect((10, 10)), [comp("Quarn.Engine.UI.ToggleLimit", _limit=3)]),
                selectable_list(p, "Goals", ref(p, Q + kinds["goals"]), 5)]

    def time(p):
        page = ref(p, Q + kinds["time"])
        return [time_list(p), ui("Effectiveness", rect((1000, 100), (0, -310)), [
            label("", 50, PAGE_TEXT),
            bound("RichTextCanvasBinding", "Effectiveness", page, _format="{0}%")])]

    areas = ["Reading", "Maths", "Creativity", "Logic"]
    specs = [("Welcome", "welcome", {"AnaliticsName": "welcome", "ButtonStyle": "Custom"},
              "Onboarding_Welcome", welcome),
             ("Age", "age", {"AnaliticsName": "age", "StepBarCoef": 0.4}, "Onboarding_Age",
              lambda p: choice_buttons(p, kinds["age"], "SetSelectedAgeIndex",
                                       ["2", "3", "4", "5", "6+"])),
             ("Name", "name", {"AnaliticsName": "name", "StepBarCoef": 0.8}, "Onboarding_Name",
              name_input),
             ("Areas", "areas", {"AnaliticsName": "areas", "StepBarCoef": 1.3,
                                 "_areasNames": areas, "_layoutGroup": ref(
                                     "Pages/Areas/List", "Platform.VerticalLayoutGroup")},
              "Onboarding_Areas",
              lambda p: [selectable_list(p, "Areas", ref(p, Q + kinds["areas"]), len(areas))]),
             ("Cases", "cases", {"AnaliticsName": "cases", "StepBarCoef": 1.6,
                                 "_casesNames": ["In the car", "At home", "Before bed"]},
              "Onboarding_Cases",
              lambda p: [selectable_list(p, "Cases", ref(p, Q + kinds["cases"]), 3)]),
             ("Goals", "goals", {"AnaliticsName": "goals", "StepBarCoef": 1.9,
                                 "_goalNames": ["Read", "Count", "Focus", "Draw", "Sing"]},
              "Onboarding_Goals", goals),
             ("Question", "question", {"AnaliticsName": "question", "StepBarCoef": 2.25,
                                       "ButtonStyle": "YesOrNo"}, "Onboarding_Question",
              lambda p: []),
             ("Time", "time", {"AnaliticsName": "time", "StepBarCoef": 2.5,
                               "_infiniteScroll": ref("Pages/Time/Scroll/Viewport/Content",
                                                      "InfiniteScrollLayoutGroup"),
                               "_scrollViewElementSnapper": ref(
                                   "Pages/Time/Scroll", "Quarn.Engine.UI.ScrollViewElementSnapper")},
              "Onboarding_Time", time),
             ("Bell", "bell", {"AnaliticsName": "bell", "StepBarCoef": 2.75}, "Onboarding_Bell",
              lambda p: []),
             ("Creating", "creating", dict(creating_fields(CREATING_ITEMS),
                                           AnaliticsName="creating_program", ButtonStyle="Custom"),
              "Onboarding_CreatingProgram", lambda p: creating_children(p, kinds["creating"]))]
    pages = [portrait_page(f"Pages/{n}", kinds[k], f, key, make(f"Pages/{n}"))
             for n, k, f, key, make in specs]
    hierarchy = ref("", Q + "TidemarkOnBoardingViewHierarchy")
    context = ref("", CONTEXT)

    def segment(i, prop):
        fill = comp("Platform.Image", m_Color=color(0.3, 0.55, 0.95), m_RaycastTarget=False,
                    m_Type="Filled", m_FillMethod="Horizontal", m_FillAmount=0.0)
        return ui(f"Segment{i}", rect((380, 30), (-420 + 420 * i, 0)),
                  [image(color(0.85, 0.85, 0.9), False)],
                  [ui("Fill", stretch(), [fill, bound("ImageFillAmountBinding", prop, context)])])
    segments = [segment(i, prop) for i, prop in
                enumerate(("ProgressStepAboutYou", "ProgressStepGoals", "ProgressStepPreferences"))]
    buttons = bottom_buttons(hierarchy, context, [0], True)
    for button in buttons:
        button["components"].append(bound("InteractableBoolBinding", "IsContinueAllowed", context))
    write(f"Bundles/{BUNDLE}/{FOLDER}/{name}.prefab.json", ui(name, stretch(), [
        comp(Q + "TidemarkOnBoardingViewHierarchy", PageTransitionDuration=0.33,
             Pages=[ref(f"Pages/{n}", Q + kinds[k]) for n, k, _, _, _ in specs],
             ProgressBarTransform=ref("StepBar", "Platform.RectTransform")),
        comp(CONTEXT), image(color(0.98, 0.95, 0.88))], [
        ui("Pages", stretch(), children=pages)] + buttons + [
        text_button("SkipButton", rect((260, 100), (-150, -70), (1, 1), (1, 1)), "Onboarding_Skip",
                    [call_on(hierarchy, "OnSkipPressed")], color(0.7, 0.7, 0.75),
                    extra=[bound("VisibilityBoolBinding", "CanSkip", welcome_page)]),
        ui("StepBar", rect((PORTRAIT_WIDTH - 200, 40), (0, 500)), [], segments),
    ]))


# The language page's icons: three stripes in a colour set of each language.
LANGUAGE_ICONS = {"English": ((200, 40, 50), (250, 250, 250), (30, 60, 140)),
                  "Russian": ((250, 250, 250), (30, 80, 170), (210, 40, 40)),
                  "Arabic": ((40, 130, 70), (250, 250, 250), (20, 20, 20))}


def striped_png(stripes, width=48, height=32):
    rows = b"".join(b"\0" + bytes(stripes[min(y * len(stripes) // height, len(stripes) - 1)] +
                                   (255,)) * width for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def language_icons():
    folder = os.path.join(ROOT, "Resources", "UI", "Onboarding", "Languages")
    os.makedirs(folder, exist_ok=True)
    for language, stripes in LANGUAGE_ICONS.items():
        with open(os.path.join(folder, language + ".png"), "wb") as out:
            out.write(striped_png(stripes))


def config():
    write("Resources/Configs/OnBoardingConfig.asset.json", {
        "type": "Velmoor.App.OnBoardingConfig",
        "fields": dict({"OnBoardingSounds": {"asset": "Configs/OnBoardingSounds"}},
                       **{name: asset(f"{FOLDER}/{name}.prefab") for name in VIEWS})})


if __name__ == "__main__":
    write(f"Bundles/{BUNDLE}/.bundle.json", {"embedded": True})
    sounds()
    for view_name in STANDARD_VIEWS:
        view(view_name, view_name != "OnboardingView")
    personalization_view()
    tidemark_view()
    config()
    youtube_video_view()
    language_icons()

#!/usr/bin/env python3
"""Writes the parents' views under content/: the parental gate in both orientations, the login
window's views, the logout view, the rate-us windows, the survey invitations, the worksheets
screen with its descriptor and the worksheets the development backend serves (thumbnails and
pages), and the lectures screen. Run from the repository root; the output is committed, so a
build needs no Python. Shares its document helpers with tools/shell_content."""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_widgets"))

from make_shell_content import (back_key, button, call, color, comp, confirm_view,  # noqa: E402
                                image, label, rect, ref, scaled, stretch, ui, v2, write)
from make_shell_widgets_scene import write_tone  # noqa: E402

GATE = "Velmoor.Rarerar.CallParents.ParentalGateViewInformer"
LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"
TEXT = "Platform.RichTextUI"


def localized(path):
    return comp(LOCALIZED, _targetText=ref(path, TEXT))


def backdrop(root, method="OnCloseButtonClicked"):
    return ui("Background", stretch(),
              [image(color(0, 0, 0, 0.6)),
               {"type": "Platform.Button",
                "fields": {"targetGraphic": ref("Background", "Platform.Image"),
                           "onClick": call(root, method)}}])


def gate_view(name, panel_size, columns):
    root = ref("", GATE)
    w, h = panel_size
    variants = []
    spacing = 170
    for i in range(4):
        col, row = i % columns, i // columns
        x = (col - (columns - 1) / 2) * spacing
        y = -40 - row * 140
        variants.append(button(f"Variant{i}", rect((140, 120), (x, y)), color(0.35, 0.6, 0.95),
                               [{"target": root, "method": "OnVariantClicked", "int": i}],
                               text=str(i + 1), text_size=48))
    panel = ui("Panel", rect(panel_size), [image(color(0.98, 0.95, 0.86))], [
        ui("Title", rect((w - 80, 70), (0, h / 2 - 60)),
           [label("Ask your parents", 40, color(0.2, 0.16, 0.4))]),
        ui("Description", rect((w - 80, 60), (0, h / 2 - 130)),
           [label("For grown-ups only", 28, color(0.3, 0.3, 0.35))]),
        ui("Question", rect((360, 90), (-60, 90)),
           [label("{0} + {1} =", 56, color(0.15, 0.15, 0.2), "Right")]),
        ui("AnswerHidden", rect((120, 90), (170, 90)), [label("?", 56, color(0.9, 0.4, 0.2))]),
        ui("AnswerShown", rect((120, 90), (170, 90)),
           [comp(TEXT, m_text="", m_fontSize=56, m_Color=color(0.2, 0.7, 0.3, 0),
                 m_textAlignment="Center", m_RaycastTarget=False)]),
        *variants,
        button("Reset", rect((90, 90), (w / 2 - 70, 90)), color(0.6, 0.6, 0.65),
               call(root, "OnResetClicked"), icon="Replay"),
        button("UserId", rect((w / 2 - 40, 56), (-w / 4, -h / 2 + 50)), color(0.92, 0.9, 0.82),
               call(root, "OnUserIdClicked"), text="UserID: 0", text_size=24),
        button("Email", rect((w / 2 - 40, 56), (w / 4, -h / 2 + 50)), color(0.92, 0.9, 0.82),
               call(root, "OnEmailClicked"), text="Copy support e-mail", text_size=24),
        button("Close", rect((64, 64), (w / 2 - 40, h / 2 - 40)), color(0.55, 0.55, 0.6),
               call(root, "OnCloseButtonClicked"), icon="Close"),
    ])
    back_key(panel, "Close")
    panel["children"][0]["components"].append(localized("Panel/Title"))
    panel["children"][1]["components"].append(localized("Panel/Description"))
    write(f"Resources/Prefabs/UI/{name}.prefab.json", scaled({
        "name": name,
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [{"type": "Quarn.Engine.UI.BackKeyButton"}, {"type": GATE, "fields": {
            # Two-digit sums only ("14 + 17"), which a young child cannot work out.
            "_minAnswer": 20,
            "_maxAnswer": 50,
            "_questText": ref("Panel/Question", TEXT),
            "_answerTextHiden": ref("Panel/AnswerHidden", TEXT),
            "_answerTextShown": ref("Panel/AnswerShown", TEXT),
            "_variantTexts": [ref(f"Panel/Variant{i}/Label", TEXT) for i in range(4)],
            "_userId": ref("Panel/UserId/Label", TEXT),
            "_title": ref("Panel/Title", LOCALIZED),
            "_description": ref("Panel/Description", LOCALIZED),
            "_styles": [
                {"References": ["RateUs"], "TitleTid": "ParentalGate_RateUs_Title",
                 "DescriptionTid": "ParentalGate_RateUs_Description"},
                {"References": ["CrossPromoWagon", "CrossPromoTopBar", "CrossApp"],
                 "TitleTid": "ParentalGate_OtherApp_Title",
                 "DescriptionTid": "ParentalGate_OtherApp_Description"},
            ],
        }}],
        "children": [backdrop(root), panel]}))


ACCOUNT = "Velmoor.Rarerar.Account."
LOGIN = ACCOUNT + "LoginAccountV3Informer"


def input_field(name, rect_values, path, placeholder):
    return ui(name, rect_values,
              [image(color(1, 1, 1)),
               comp("Platform.RichTextInputField", textComponent=ref(path + "/Text", TEXT),
                    placeholder=ref(path + "/Placeholder", TEXT))],
              [ui("Text", stretch(), [label("", 32, color(0.1, 0.1, 0.15), "Left")]),
               ui("Placeholder", stretch(), [label(placeholder, 32, color(0.6, 0.6, 0.65), "Left")])])


def processing(w, h):
    return ui("Processing", rect((w, h)), [image(color(1, 1, 1, 0.8))],
              [ui("Label", stretch(), [label("…", 60, color(0.3, 0.3, 0.4))])], active=False)


def sign_pane(root, w, h, policy):
    p = "Window/Sign"
    kids = [
        ui("Title", rect((w - 80, 70), (0, h / 2 - 70)),
           [label("Parent account", 44, color(0.2, 0.16, 0.4)), localized(p + "/Title")]),
        ui("Description", rect((w - 80, 80), (0, h / 2 - 150)),
           [label("Keep your child's progress safe", 28, color(0.3, 0.3, 0.35)),
            localized(p + "/Description")]),
        input_field("Email", rect((w - 160, 90), (0, 40)), p + "/Email", "E-mail"),
        ui("ErrorText", rect((w - 160, 40), (0, -30)),
           [label("", 24, color(0.8, 0.1, 0.1)), localized(p + "/ErrorText")], active=False),
        button("SignIn", rect((300, 90), (-170, -120)), color(0.3, 0.75, 0.35), text="Sign in"),
        button("SignUp", rect((300, 90), (170, -120)), color(0.25, 0.5, 0.95), text="Sign up"),
        button("Close", rect((64, 64), (w / 2 - 40, h / 2 - 40)), color(0.55, 0.55, 0.6),
               icon="Close"),
        processing(w, h),
    ]
    fields = {
        "ProcessingPanel": ref(p + "/Processing"),
        "CloseButton": ref(p + "/Close", "AdvancedButton"),
        "EmailInputField": ref(p + "/Email", "Platform.RichTextInputField"),
        "SignInButton": ref(p + "/SignIn", "AdvancedButton"),
        "SignUpButton": ref(p + "/SignUp", "AdvancedButton"),
        "Title": ref(p + "/Title", LOCALIZED),
        "Description": ref(p + "/Description", LOCALIZED),
        "WrongEmailInputImage": ref(p + "/Email", "Platform.Image"),
        "WrongEmailInputSpriteColor": color(1, 0.85, 0.85),
        "WrongEmailInputTextColor": color(0.8, 0, 0),
        "DescriptionNormalTid": "Account_Login_Description",
        "DescriptionWorksheetTid": "Account_Login_DescriptionWorksheets",
        "ErrorText": ref(p + "/ErrorText", LOCALIZED),
    }
    if policy:
        kids.append(button("Policy", rect((300, 50), (0, -h / 2 + 40)), color(0.92, 0.9, 0.82),
                           text="Privacy policy", text_size=22))
        fields["PolicyButton"] = ref(p + "/Policy", "AdvancedButton")
    return ui("Sign", rect((w, h)), [image(color(0.98, 0.95, 0.86)),
                                     comp(ACCOUNT + "SignViewHierarchy", **fields)], kids)


def code_pane(w, h):
    p = "Window/Code"
    resend = p + "/Resend"
    return ui("Code", rect((w, h)), [image(color(0.98, 0.95, 0.86)), comp(
        ACCOUNT + "SendAnswerViewHierarchy",
        ProcessingPanel=ref(p + "/Processing"),
        CloseButton=ref(p + "/Close", "AdvancedButton"),
        AnswerInputField=ref(p + "/Answer", "Platform.RichTextInputField"),
        SendAnswerButton=ref(p + "/Send", "AdvancedButton"),
        RequestAnswerButtonHierarchy=ref(resend, ACCOUNT + "RequestAnswerButtonHierarchy"),
        ReturnButton=ref(p + "/Return", "AdvancedButton"),
        Message=ref(p + "/Message", LOCALIZED))], [
        ui("Message", rect((w - 80, 90), (0, h / 2 - 110)),
           [label("We sent a code to {email}", 28, color(0.2, 0.2, 0.3)),
            comp(LOCALIZED, _targetText=ref(p + "/Message", TEXT),
                 _key="Account_Login_CodeSent")]),
        input_field("Answer", rect((360, 90), (0, 30)), p + "/Answer", "Code"),
        button("Send", rect((300, 90), (-170, -110)), color(0.3, 0.75, 0.35), text="Send"),
        ui("Resend", rect((300, 90), (170, -110)), [
            comp(ACCOUNT + "RequestAnswerButtonHierarchy",
                 Button=ref(resend, "AdvancedButton"),
                 BackgroundEnabled=ref(resend + "/Enabled"),
                 BackgroundDisabled=ref(resend + "/Disabled"),
                 Counter=ref(resend + "/Counter", TEXT)),
            image(color(0, 0, 0, 0)), comp("AdvancedButton")], [
            ui("Enabled", stretch(), [image(color(0.25, 0.5, 0.95), False)],
               [ui("Label", stretch(), [label("New code", 28)])]),
            ui("Disabled", stretch(), [image(color(0.6, 0.6, 0.65), False)]),
            ui("Counter", stretch(), [label("00:60", 28)]),
        ]),
        button("Return", rect((64, 64), (-w / 2 + 40, h / 2 - 40)), color(0.55, 0.55, 0.6),
               icon="Back"),
        button("Close", rect((64, 64), (w / 2 - 40, h / 2 - 40)), color(0.55, 0.55, 0.6),
               icon="Close"),
        processing(w, h),
    ], active=False)


def login_view(name, size, policy=True, dont_auto_close=False):
    root = ref("", LOGIN)
    w, h = size
    window = ui("Window", rect(size), [], [
        back_key(sign_pane(root, w, h, policy), "Close"),
        back_key(code_pane(w, h), "Return"),
        ui("Loading", rect(size), [image(color(0.98, 0.95, 0.86))],
           [ui("Label", stretch(), [label("Loading your account…", 34, color(0.3, 0.3, 0.4))])],
           active=False),
    ])
    write(f"Resources/Prefabs/UI/Account/{name}.prefab.json", scaled({
        "name": name,
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [{"type": LOGIN, "fields": {
            "SignViewHierarchy": ref("Window/Sign", ACCOUNT + "SignViewHierarchy"),
            "SendAnswerViewHierarchy": ref("Window/Code", ACCOUNT + "SendAnswerViewHierarchy"),
            "LoadingAccountDataPanel": ref("Window/Loading"),
            "BackgroundButton": ref("Background", "Platform.Button"),
            "CloseButtons": [],
            "DontAutoCloseAfterLogin": dont_auto_close,
        }}],
        "children": [
            ui("Background", stretch(),
               [image(color(0, 0, 0, 0.6)),
                comp("Platform.Button", targetGraphic=ref("Background", "Platform.Image"))]),
            window]}))


RATEUS = "Velmoor.Rarerar.RateUs."


def stars_group(name, w, title, accept, active=True):
    stars = [ui(f"Star{i}", rect((90, 90), ((i - 2) * 110, 20)),
                [image(color(0.85, 0.85, 0.85)),
                 comp("Platform.Toggle", targetGraphic=ref(f"Window/{name}/Star{i}", "Platform.Image"),
                      graphic=ref(f"Window/{name}/Star{i}/On", "Platform.Image"), isOn=False)],
                [ui("On", rect((70, 70)), [image(color(1, 0.8, 0.1))])]) for i in range(5)]
    buttons = []
    if accept:
        buttons.append(button("Accept", rect((260, 80), (140, -150)), color(0.3, 0.7, 0.4),
                              text=accept))
    buttons.append(button("Cancel", rect((260, 80), (-140 if accept else 0, -150)),
                          color(0.6, 0.6, 0.65), text="Not now"))
    group = ui(name, stretch(), [comp("Platform.CanvasGroup", m_Alpha=1.0 if active else 0.0),
                                 comp(RATEUS + "RateUsWindowGroupInformer",
                                      Group=ref(f"Window/{name}", "Platform.CanvasGroup"),
                                      Stars=[ref(f"Window/{name}/Star{i}", "Platform.Toggle")
                                             for i in range(5)],
                                      AcceptButton=ref(f"Window/{name}/Accept", "AdvancedButton")
                                      if accept else None,
                                      CancelButton=ref(f"Window/{name}/Cancel", "AdvancedButton"))],
               [ui("Title", rect((w - 80, 70), (0, 150)), [label(title, 36, color(0.2, 0.16, 0.4))]),
                *stars, *buttons], active=active)
    return group


def rate_us_view():
    root = ref("", RATEUS + "RateUsWindowInformer")
    w, h = 900, 520
    write("Resources/UI/Views/RateUsView.prefab.json", {
        "name": "RateUsView",
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [{"type": RATEUS + "RateUsWindowInformer", "fields": {
            "MainGroup": ref("Window/Main", RATEUS + "RateUsWindowGroupInformer"),
            "GoodGroup": ref("Window/Good", RATEUS + "RateUsWindowGroupInformer"),
            "BadGroup": ref("Window/Bad", RATEUS + "RateUsWindowGroupInformer"),
        }}],
        "children": [backdrop(root), ui("Window", rect((w, h)), [image(color(0.98, 0.95, 0.86))], [
            stars_group("Main", w, "How do you like the app?", None),
            stars_group("Good", w, "Thank you! Rate us in the store?", "Rate", active=False),
            stars_group("Bad", w, "What should we make better?", "Tell us", active=False),
        ])]})


def rate_us_feedback_view():
    informer = RATEUS + "RateUsFeedbackWindowInformer"
    root = ref("", informer)
    w, h = 900, 560
    write("Resources/UI/Views/RateUsFeedbackView.prefab.json", {
        "name": "RateUsFeedbackView",
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [{"type": informer, "fields": {
            "_submitButton": ref("Window/Submit", "AdvancedButton"),
            "_inputField": ref("Window/Input", "Platform.RichTextInputField"),
        }}],
        "children": [backdrop(root), ui("Window", rect((w, h)), [image(color(0.98, 0.95, 0.86))], [
            ui("Title", rect((w - 80, 70), (0, 200)),
               [label("Tell us what to make better", 36, color(0.2, 0.16, 0.4))]),
            input_field("Input", rect((w - 120, 220), (0, 20)), "Window/Input", "Your comment"),
            button("Submit", rect((260, 80), (0, -200)), color(0.3, 0.7, 0.4), text="Send"),
        ])]})


# The parents' texts, as (key, English text) rows of the app's text table (written by
# tools/text_table); the other languages show the English text until translated.
TEXTS = [
    ("Account_UserId_Copied", "User ID copied"),
    # The account window's id label; the window puts the id in place of {0}.
    ("Account_UserId_Label", "UserID: {0}"),
    ("Email_Copied", "E-mail address copied"),
    ("ParentalGate_RateUs_Title", "Do you like the app?"),
    ("ParentalGate_RateUs_Description", "Ask a grown-up to rate it"),
    ("ParentalGate_OtherApp_Title", "Another app"),
    ("ParentalGate_OtherApp_Description", "Ask a grown-up to open it"),
    ("Account_Login_Description", "Sign in to keep your child's progress"),
    ("Account_Login_DescriptionWorksheets", "Sign in to get free worksheets"),
    ("Account_Login_CodeSent", "We sent a code to {email}"),
    ("Account_Login_WrongClientParamError", "Please check the e-mail address"),
    ("Account_Login_EmailAlreadyExistsParamError", "This e-mail address is already in use"),
    ("Account_Login_EmailNotFoundError", "No account with this e-mail address"),
    ("login_RequiredFieldError", "Please type your e-mail address"),
    ("Account_Login_UnknownError", "Something went wrong, please try again"),
    ("Account_Login_WrongCodeError", "The code is not right"),
    ("Account_Login_ExpireCodeError", "The code has expired, ask for a new one"),
    ("Account_Logout_Confirm_Message", "Sign out of your account?"),
    ("InvitationToCustdev_HelpUsImprove", "Help us improve and get {0} free days"),
    ("InvitationToCustdev_NeverShowThis", "Never show this"),
    ("InvitationToCustdev_SnoozeForAWeek", "Remind me in a week"),
]


CALL_PARENTS_VOICE = "MainMenu/Sounds/Parents/CallParentsVoicing"


def call_parents_voice():
    """The voice asking the child to fetch a parent while a gate waits: a localized sound in the
    menu's bundle whose one entry (English, the fallback of every language) is a short tone."""
    write_tone(f"Bundles/main-menu/{CALL_PARENTS_VOICE}.wav", 1.2, 440, True)
    write(f"Bundles/main-menu/{CALL_PARENTS_VOICE}.asset.json", {
        "type": "Quarn.Sound.LocalizedAudioClipSound",
        "fields": {
            "_data": {"Volume": 1.0, "Delay": 0.0, "IsLooping": False},
            "_localizedSounds": [{
                "_language": "English",
                "_clipReference": {"_path": f"Assets/AssetBundle/{CALL_PARENTS_VOICE}.wav",
                                   "_bundleName": "main-menu"}}]}})


# ---- worksheets and lectures -------------------------------------------------------------------

PRINTOUTS = "Velmoor.App.Parents.PrintoutsView"
NESTORA = "Velmoor.App.Parents.NestoraView"
# The development backend's files folder (content/Server/Files), at the development
# environment's address.
WORKSHEETS_FOLDER = "http://127.0.0.1:8480/files/Worksheets/"
# (name, title key, page name pattern, last page, languages with pages of their own, their last)
LEARNING_PLAN_SECTION = ("LearningPlan", "Printouts_Section_LearningPlan", "Day", 3, [], 0)
WORKSHEET_SECTIONS = [
    ("Numbers", "Printouts_Section_Numbers", "Numbers", 4, [], 0),
    ("Letters", "Printouts_Section_Letters", "Letters", 3, ["Russian"], 2),
]
# 3 x 5 glyphs for the worksheets' big signs.
GLYPHS = {
    "1": ["010", "110", "010", "010", "111"], "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "011", "001", "111"], "4": ["101", "101", "111", "001", "001"],
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"], "D": ["110", "101", "101", "101", "110"],
}


def ktx_rgba(width, height, pixel):
    """An uncompressed KTX 1 texture, rows bottom first."""
    data = b"".join(bytes(pixel(x, y)) for y in range(height) for x in range(width))
    header = b"\xabKTX 11\xbb\r\n\x1a\n" + struct.pack(
        "<13I", 0x04030201, 0x1401, 1, 0x1908, 0x8058, 0x1908, width, height, 0, 0, 1, 1, 0)
    return header + struct.pack("<I", len(data)) + data


def jpeg_blocks(levels):
    """A baseline greyscale JPEG of flat 8 x 8 blocks: levels[row][column] in 0..255. A flat block
    has only its DC coefficient, so the standard DC table and an end-of-block code suffice."""
    rows, columns = len(levels), len(levels[0])
    dc_bits = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
    codes, code, symbol = {}, 0, 0
    for length, count in enumerate(dc_bits, 1):
        for _ in range(count):
            codes[symbol] = (code, length)
            code, symbol = code + 1, symbol + 1
        code <<= 1
    out, acc, used = bytearray(), 0, 0

    def put(value, length):
        nonlocal acc, used
        for i in range(length - 1, -1, -1):
            acc, used = (acc << 1) | ((value >> i) & 1), used + 1
            if used == 8:
                out.append(acc)
                if acc == 0xFF:
                    out.append(0)
                acc, used = 0, 0
    previous = 0
    for row in levels:
        for level in row:
            dc = (level - 128) * 8  # a flat block's DC coefficient at quantiser 1
            diff, previous = dc - previous, dc
            category = abs(diff).bit_length()
            put(*codes[category])
            if category:
                put(diff if diff > 0 else diff + (1 << category) - 1, category)
            put(0, 1)  # end of block
    if used:
        put((1 << (8 - used)) - 1, 8 - used)

    def segment(marker, body):
        return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body
    return (b"\xff\xd8" +
            segment(0xDB, b"\x00" + bytes([1] * 64)) +
            segment(0xC0, struct.pack(">BHHB", 8, rows * 8, columns * 8, 1) + b"\x01\x11\x00") +
            segment(0xC4, b"\x00" + bytes(dc_bits) + bytes(range(12))) +
            segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\x00") +
            segment(0xDA, b"\x01\x01\x00\x00\x3f\x00") + bytes(out) + b"\xff\xd9")


def worksheet_levels(sign, columns=30, rows=40):
    """A page: a border, a title stripe and a big sign to trace (light grey) beside a copy."""
    levels = [[255] * columns for _ in range(rows)]
    for r in range(rows):
        for c in range(columns):
            if r in (1, rows - 2) or c in (1, columns - 2):
                levels[r][c] = 60
            elif 3 <= r <= 5 and 3 <= c < columns - 3:
                levels[r][c] = 200
    glyph = GLYPHS[sign]
    for gr, line in enumerate(glyph):
        for gc, on in enumerate(line):
            if on == "1":
                for dr in range(3):
                    for dc in range(3):
                        levels[9 + gr * 3 + dr][4 + gc * 3 + dc] = 20
                        levels[9 + gr * 3 + dr][17 + gc * 3 + dc] = 210
    return levels


def worksheet_thumbnail(sign, size=32):
    glyph = GLYPHS[sign]

    def pixel(x, y):
        # KTX rows run bottom first.
        gy, gx = (size - 1 - y - 6) // 4, (x - 10) // 4
        if 0 <= gy < 5 and 0 <= gx < 3 and glyph[gy][gx] == "1":
            return (40, 40, 60, 255)
        edge = x < 2 or y < 2 or x >= size - 2 or y >= size - 2
        return (90, 90, 110, 255) if edge else (255, 255, 255, 255)
    return ktx_rgba(size, size, pixel)


def write_binary(path, data):
    full = os.path.join(os.path.dirname(__file__), "..", "..", "content", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(data)


def section_data(section):
    name, tid, pattern, count, languages, count_localized = section
    return {"_isDisabled": False, "_name": name, "_tid": tid, "_namePattern": pattern,
            "_localizations": languages, "_count": count, "_startIndex": 1,
            "_countLocalized": count_localized}


def worksheets():
    write("Resources/Configs/PrintoutsDescriptor.asset.json", {
        "type": "Velmoor.App.Parents.PrintoutsDescriptor",
        "fields": {"_amazonFolder": WORKSHEETS_FOLDER,
                   "_learningPlanSection": section_data(LEARNING_PLAN_SECTION),
                   "_sections": [section_data(s) for s in WORKSHEET_SECTIONS]}})
    signs = "1234"
    pages = []
    for name, _, pattern, count, languages, count_localized in WORKSHEET_SECTIONS:
        for i in range(1, count + 1):
            pages.append((name, "%s%d" % (pattern, i), signs[i - 1] if name == "Numbers"
                          else "ABCD"[i - 1]))
        for language in languages:
            for i in range(1, count_localized + 1):
                pages.append((name, "%s%d_%s" % (pattern, i, language), "ABCD"[i - 1]))
    name, _, pattern, count, _, _ = LEARNING_PLAN_SECTION
    for i in range(1, count + 1):
        pages.append((name, "%s%d" % (pattern, i), signs[i - 1]))
        pages.append((name, "%s%d_2" % (pattern, i), signs[i]))
    folder = "Server/Files/Worksheets/"
    for section, page, sign in pages:
        write_binary(folder + section + "/Preview/" + page + ".ktx", worksheet_thumbnail(sign))
        write_binary(folder + section + "/" + page + ".jpg", jpeg_blocks(worksheet_levels(sign)))


SCREEN = (1500, 860)


def screen(path, background, view, children):
    """A full-screen view of its own canvas: the view component on the root."""
    name = path.rsplit("/", 1)[-1]
    write("Resources/" + path + ".prefab.json", {
        "name": name,
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [
            comp("Platform.Canvas", m_RenderMode="ScreenSpaceOverlay", m_OverrideSorting=True,
                 m_SortingOrder=10),
            comp("Platform.GraphicRaycaster"),
            image(background),
            view],
        "children": children})


def close_button(root):
    w, h = SCREEN
    return back_key(button("Close", rect((80, 80), (w / 2 - 60, h / 2 - 55)),
                           color(0.55, 0.55, 0.6), call(root, "OnClosePressed"), icon="Close"))


def localized_label(path, text_size, c=color(0.2, 0.2, 0.3)):
    """A title whose text is a localisation key the view sets."""
    return [label("", text_size, c), localized(path)]


def printouts_view():
    root = ref("", PRINTOUTS)
    w, h = SCREEN
    # The section toggle and the page tile are hidden templates the view clones per item under
    # its lists; the toggle's "On" shows the selected section, the tile's "Loading" a download.
    section = "Templates/Section"
    tile = "Templates/Printout"
    view = comp(PRINTOUTS, _sectionTemplate=ref(section),
                _sectionsParent=ref("Sections", "Platform.Transform"),
                _printoutTemplate=ref(tile),
                _printoutsParent=ref("Printouts", "Platform.Transform"))
    screen("UI/Views/Printouts/PrintoutsView1", color(0.93, 0.95, 0.98), view, [
        ui("Header", rect((w, 110), (0, h / 2 - 55)), [image(color(0.35, 0.55, 0.9), False)], [
            ui("Title", stretch(), [label("Worksheets", 46)]),
        ]),
        ui("Sections", rect((320, h - 260), (-w / 2 + 200, -40)),
           [image(color(1, 1, 1), False),
            comp("Platform.VerticalLayoutGroup", m_Spacing=12)]),
        ui("Printouts", rect((w - 440, h - 260), (160, -40)),
           [image(color(1, 1, 1), False),
            comp("Platform.GridLayoutGroup", m_CellSize=v2(180, 240), m_Spacing=v2(16, 16))]),
        button("GetAll", rect((420, 90), (160, -h / 2 + 70)), color(0.3, 0.75, 0.35),
               call(root, "OnGetAllClicked"), text="Get all worksheets"),
        close_button(root),
        ui("Templates", rect(), [], [
            ui("Section", rect((300, 90)),
               [image(color(0.85, 0.88, 0.95)),
                comp("Platform.Toggle", graphic=ref(section + "/On", "Platform.Image"),
                     targetGraphic=ref(section, "Platform.Image"), toggleTransition="None")],
               [ui("On", stretch(), [image(color(0.35, 0.55, 0.9, 0.5), False)]),
                ui("Title", stretch(), localized_label(section + "/Title", 28))],
               active=False),
            ui("Printout", rect((180, 240)),
               [image(color(0.97, 0.97, 0.97)),
                comp("AdvancedButton", targetGraphic=ref(tile, "Platform.Image"))],
               [ui("Picture", rect((160, 220)), [image(color(1, 1, 1), False)]),
                ui("Picture2", rect((80, 110), (40, -55)), [image(color(1, 1, 1), False)]),
                ui("Loading", rect((160, 24), (0, -100)),
                   [image(color(0.3, 0.75, 0.35), False)], active=False)],
               active=False),
        ], active=False),
    ])


def nestora_view():
    root = ref("", NESTORA)
    w, h = SCREEN
    # The lecture card is a hidden template the view clones per lecture under the list.
    card = "VideoSelection/Templates/Video"
    view = comp(NESTORA, _videoLayer=ref("VideoLayer", "Platform.Transform"),
                _videoSelection=ref("VideoSelection", "Platform.Transform"),
                _videoTemplate=ref(card),
                _videosParent=ref("VideoSelection/Videos", "Platform.Transform"))
    screen("UI/Views/Nestora/NestoraView_New", color(0.12, 0.14, 0.22), view, [
        ui("VideoSelection", stretch(), [], [
            ui("Title", rect((w, 110), (0, h / 2 - 55)), [label("Lectures for parents", 46)]),
            ui("Videos", rect((w - 120, 520), (0, -30)),
               [image(color(1, 1, 1, 0.08), False),
                comp("Platform.HorizontalLayoutGroup", m_Spacing=40)]),
            close_button(root),
            ui("Templates", rect(), [], [
                ui("Video", rect((560, 440)),
                   [image(color(0.95, 0.95, 0.98)),
                    comp("AdvancedButton", targetGraphic=ref(card, "Platform.Image"))],
                   [ui("Picture", rect((520, 300), (0, 50)), [image(color(1, 1, 1), False)]),
                    ui("Title", rect((520, 100), (0, -160)),
                       localized_label(card + "/Title", 30))],
                   active=False),
            ], active=False),
        ]),
        ui("VideoLayer", stretch(), [image(color(0, 0, 0))], active=False),
    ])


if __name__ == "__main__":
    worksheets()
    printouts_view()
    nestora_view()
    call_parents_voice()
    gate_view("ParentalGateViewLandscape", (1000, 760), 4)
    gate_view("ParentalGateViewPortrait", (760, 1100), 2)
    login_view("AccountLoginViewLandscapeFullscreen", (1100, 700))
    login_view("AccountLoginViewPortraitFullscreen", (760, 1000))
    login_view("AccountLoginViewPortraitPreland", (760, 900), policy=False)
    login_view("AccountLoginViewLandscapeFreeWorksheets", (1100, 700))
    # The confirm windows of the rate-us question, the survey invitations and the logout.
    for path in ("Resources/UI/Views/RateUsCustomView.prefab.json",
                 "Resources/Prefabs/UI/SurveyCusdev/SurveyCustdevView.prefab.json",
                 "Resources/Prefabs/UI/SurveyCusdev/SurveyCustdev2ButtonsView.prefab.json",
                 "Resources/Prefabs/UI/Account/LogoutView.prefab.json"):
        confirm_view(path, (900, 520), -170, 190, (820, 200))
    rate_us_view()
    rate_us_feedback_view()

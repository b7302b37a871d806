#!/usr/bin/env python3
"""Writes the parents' views under content/: the parental gate in both orientations, the login
window's views, the logout view, the rate-us windows and the survey invitations. Run from the
repository root; the output is committed, so a build needs no Python. Shares its document helpers
with tools/shell_content."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))

from make_shell_content import (button, call, color, comp, image, label, rect, ref,  # noqa: E402
                                stretch, ui, write)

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
               call(root, "OnResetClicked"), text="↻", text_size=40),
        button("UserId", rect((w / 2 - 40, 56), (-w / 4, -h / 2 + 50)), color(0.92, 0.9, 0.82),
               call(root, "OnUserIdClicked"), text="UserID: 0", text_size=24),
        button("Email", rect((w / 2 - 40, 56), (w / 4, -h / 2 + 50)), color(0.92, 0.9, 0.82),
               call(root, "OnEmailClicked"), text="Copy support e-mail", text_size=24),
        button("Close", rect((64, 64), (w / 2 - 40, h / 2 - 40)), color(0.55, 0.55, 0.6),
               call(root, "OnCloseButtonClicked"), text="x"),
    ])
    panel["children"][0]["components"].append(localized("Panel/Title"))
    panel["children"][1]["components"].append(localized("Panel/Description"))
    write(f"Resources/Prefabs/UI/{name}.prefab.json", {
        "name": name,
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [{"type": GATE, "fields": {
            "_minAnswer": 5,
            "_maxAnswer": 19,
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
        "children": [backdrop(root), panel]})


if __name__ == "__main__":
    gate_view("ParentalGateViewLandscape", (1000, 760), 4)
    gate_view("ParentalGateViewPortrait", (760, 1100), 2)

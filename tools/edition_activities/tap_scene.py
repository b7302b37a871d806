"""Parts the tap activities' modules share (pick_number_on_kite, pick_balloon, color_by_number):
the heroes' environment, a hero's animator controller, the hint hand and a picked tap target.
Documents only; each module writes them into its own bundle."""

import choose_object as shared

HERO_TRIGGERS = ["RightAnswer_1", "RightAnswer_2", "WrongAnswer_1", "RightAnswer_Short", "Idle"]
# Below the play field, where the kites and bunches do not fly.
HERO_AT = (-6.9, -3.6, 0.0)


def controller(name, triggers=(), ints=(), bools=()):
    """An animator controller of one idle state with these parameters."""
    parameters = ([{"name": n, "type": "Trigger"} for n in triggers]
                  + [{"name": n, "type": "Int"} for n in ints]
                  + [{"name": n, "type": "Bool"} for n in bools])
    return {"name": name, "parameters": parameters, "clips": [],
            "layers": [{"name": "Base Layer", "defaultWeight": 1, "states": [{"name": "Idle"}]}]}


def figure(kit, name, position, colour, order, animator):
    """A small hero figure with its animator: the edition's character of that name or colour."""
    return kit.node(name, position, [
        kit.comp("Platform.Animator", controller=animator),
    ], [shared.hero_picture(kit, name, colour, 1.7, (0.0, 0.2, 0.0), order=order)])


def hero_component(kit, path):
    return kit.comp(kit.NS + "MarwenHeroHierarchy", Transform=kit.ref(path, "Platform.Transform"),
                    Animator=kit.ref(path, "Platform.Animator"))


def environment(kit, name, sky, ground, animator):
    """The background and the hero who reacts to the answers."""
    hero = figure(kit, "Hero", HERO_AT, "#F2994A", 40, animator)
    hero["components"].append(hero_component(kit, "Hero"))
    return kit.node(name, (0, 0, 0), [], [
        kit.sprite("Sky", (17.8, 10.0), sky, (0, 0, 5), order=-100),
        kit.sprite("Ground", (17.8, 1.6), ground, (0, -4.2, 4), order=-90),
        hero])


def hand(kit):
    return kit.module("art_content").hint_hand(kit)


def tappable(kit, size):
    """A tap target of that size: its collider and its pointer behaviour."""
    return [kit.comp("Platform.BoxCollider2D", size={"x": size[0], "y": size[1]}),
            kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")]


def number_label(kit, name, position, order, size=3):
    return kit.node(name, position, [kit.comp(
        "Platform.RichTextWorld", m_text="", m_fontSize=size, m_textAlignment="Center",
        m_fontColor="#2D3142", m_spriteAsset=kit.DIGITS, sortingOrder=order)])

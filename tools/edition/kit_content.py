"""The licensed edition's activity kit, for tools/edition/make_edition_content.py: the speaker
button's template in the common bundle (marwen-common, below "Marwen/"), where a level's asset
look-up finds it first. The video activity plays in the generator's own copy of the app's player
view ("Prefabs/VideoView.prefab", a VideoPlayerView), which every video activity names.

  Kit/SpeakerButton.prefab     the speaker button the English activities put beside an item: a
                               sprite, the word it stands for (LinkedSound, an English voice of
                               the common voice bundle), its pointer area and its click sound;
  Kit/Letters.asset            the letter sprite sheet the activities write letters and digits
                               with (letter_sheet.py: a glyph per character in their "<sprite=N>"
                               numbering, Kit/Letters/*.png); letters_asset(kit) names it.

Writes only its own files, the same bytes on every run."""

import letter_sheet

SPEAKER_BUTTON = "Kit/SpeakerButton.prefab"
LETTERS_FOLDER = "Kit/"
CLICK_SOUND = "Kit/Sounds/SpeakerClick.wav"
# A word the button says in the shipped content: the common voices' first number.
LINKED_SOUND = "Voices/English/Number1_English.wav"


def speaker_button(kit):
    path = ""
    hierarchy = kit.NS + "SpeakerButtonHierarchy"
    return kit.node("SpeakerButton", (0, 0, 0), [
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"},
                 drawMode="Sliced", size={"x": 0.9, "y": 0.9},
                 color=kit.color(0.95, 0.75, 0.2), sortingOrder=40),
        kit.comp("Platform.CircleCollider2D", radius=0.45),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=1.0,
                 clip=kit.asset(CLICK_SOUND)),
        kit.comp(hierarchy,
                 SpriteRenderer=kit.ref(path, "Platform.SpriteRenderer"),
                 LinkedSound=kit.reference(LINKED_SOUND, kit.COMMON + "-loc-english"),
                 SimpleDraggableBehaviour=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 ClickAudioSource=kit.ref(path, "Platform.AudioSource")),
    ], children=[kit.icon_node("Speaker", 0.6, (0, 0, -0.1), order=41)])


def letters_asset(kit):
    """The letter sheet as a label's sprite asset (an engine-object field of marwen-common)."""
    return kit.asset(LETTERS_FOLDER + "Letters.asset")


def common_documents(kit):
    from make_alphabet_content import png  # the generators' PNG writer, on the path by now
    made = {
        SPEAKER_BUTTON: speaker_button(kit),
        CLICK_SOUND: kit.tone(0.08, 880, volume=0.2),
    }
    made.update(letter_sheet.documents(LETTERS_FOLDER, kit.asset, png))
    return made

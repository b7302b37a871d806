"""The video player view's template nodes, for the generators that place the player: the parents'
lectures ("Prefabs/UI/VideoUIView", make_video_player_view.py) and the video contents' selection
view (make_video_contents.py). Not a generator: it writes nothing.

    from video_player_view import player_view, TEXTS
    node = player_view("PlayerView", path="Theater/PlayerView")   # placed at Theater/PlayerView
    root = player_view("VideoUIView")                              # the document's root itself

`path` is the node's path from the document's root (empty when it is the root), so that the
view's references resolve inside whatever document holds it. The player reads
its video at run time; nothing here names one.

The view fills the screen: the picture (a raw image showing the render texture, with the engine
video player and the subtitle player on the same object), an invisible pause button over all
of it, the subtitle line near the bottom, the subtitle toggle, the pause panel (play button,
timeline, times, episode and title, previous/next, the three qualities), the offline overlay,
the back button (shown while paused or offline), an optional title panel and the loading
overlay on top."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))

from make_shell_content import (back_key, color, comp, face, image, label, rect, ref,  # noqa: E402
                                stretch, ui)

VIEW = "Velmoor.Video.VideoPlayerView"
SUBTITLE_PLAYER = "Velmoor.Video.SubtitlePlayer"
TEXT = "Platform.RichTextUI"
LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"

# Keys the view's template shows that no other generator declares ("Loading" is the
# onboarding's); the text table takes them in.
TEXTS = []

PANEL = color(0.1, 0.1, 0.15, 0.85)
BUTTON = color(0.3, 0.55, 0.95)
CLEAR = color(0, 0, 0, 0)


def _button(name, rect_values, caption, target, method, fill=BUTTON, size=90, active=True):
    return ui(name, rect_values,
              [image(fill), comp("Platform.Button", onClick=[{"target": target,
                                                               "method": method}])],
              [face(caption, size)] if caption else [], active=active)


def _toggle(name, rect_values, caption, target, method, group_path=None):
    fields = {"isOn": False,
              "onValueChanged": [{"target": target, "method": method, "dynamic": True}]}
    if group_path is not None:
        fields["group"] = ref(group_path, "Platform.ToggleGroup")
    return ui(name, rect_values, [image(color(0.25, 0.3, 0.4)),
                                            comp("Platform.Toggle", **fields)],
              [ui("Label", stretch(), [label(caption, 70)])])


def player_view(name="VideoUIView", path="", rect_values=None):
    """The player view's node. Its pause button, toggles and controls call the view's handlers."""
    view = ref(path, VIEW)

    def at(child):
        return f"{path}/{child}" if path else child

    timeline = ui("Timeline", rect((2600, 60), (0, 260), (0.5, 0)),
                  [comp("Platform.Slider", minValue=0.0, maxValue=1.0, value=0.0,
                        fillRect=ref(at("PauseGroup/Timeline/Fill"), "Platform.RectTransform"),
                        handleRect=ref(at("PauseGroup/Timeline/Handle"),
                                       "Platform.RectTransform"),
                        onValueChanged=[{"target": view, "method": "VideoSliderMoved",
                                         "dynamic": True}]),
                   image(color(0.35, 0.35, 0.4))],
                  [ui("Fill", rect(anchor_min=(0, 0), anchor_max=(0, 1)),
                      [image(color(0.95, 0.75, 0.3), raycast=False)]),
                   ui("Handle", rect((90, 120), anchor_min=(0, 0.5), anchor_max=(0, 0.5)),
                      [image(color(1, 1, 1))])])
    pause_group = ui("PauseGroup", stretch(), [comp("Platform.CanvasGroup", m_Alpha=0.0),
                                               image(color(0, 0, 0, 0.45))], [
        _button("PlayButton", rect((360, 360)), "Play", view, "PlayClicked", size=200),
        timeline,
        ui("CurrentTime", rect((300, 100), (-1480, 360), (0.5, 0)), [label("00:00", 70)]),
        ui("Duration", rect((300, 100), (1480, 360), (0.5, 0)), [label("00:00", 70)]),
        ui("Episode", rect((300, 120), (-700, -160), (0.5, 1)), [label("", 90)]),
        ui("Title", rect((1800, 120), (300, -160), (0.5, 1)),
           [label("", 90), comp(LOCALIZED, _targetText=ref(at("PauseGroup/Title"), TEXT))]),
        _button("Prev", rect((260, 260), (-900, 0)), "PreviousTrack", view, "PrevVideoClicked"),
        _button("Next", rect((260, 260), (900, 0)), "NextTrack", view, "NextVideoClicked"),
        ui("Quality", rect((900, 150), (-520, 110), (1, 0)),
           [comp("Platform.ToggleGroup", allowSwitchOff=True)], [
            _toggle("HD", rect((260, 150), (300, 0)), "HD", view, "QualityHighValueChanged",
                    at("PauseGroup/Quality")),
            _toggle("SD", rect((260, 150), (0, 0)), "SD", view, "QualityMidValueChanged",
                    at("PauseGroup/Quality")),
            _toggle("Low", rect((260, 150), (-300, 0)), "Low", view, "QualityLowValueChanged",
                    at("PauseGroup/Quality"))]),
    ], active=False)
    loading_text = ui("Label", stretch(), [label("Loading", 110),
                                           comp(LOCALIZED, _key="Loading",
                                                _targetText=ref(at("Loading/Label"), TEXT))])
    return back_key(ui(name, rect_values or stretch(), [
        comp(VIEW,
             _videoPlayer=ref(at("Screen"), "Platform.VideoPlayer"),
             _pauseBtn=ref(at("PauseButton"), "Platform.Button"),
             _pauseGroup=ref(at("PauseGroup"), "Platform.CanvasGroup"),
             _timeline=ref(at("PauseGroup/Timeline"), "Platform.Slider"),
             _currentTime=ref(at("PauseGroup/CurrentTime"), TEXT),
             _videoDuration=ref(at("PauseGroup/Duration"), TEXT),
             _episode=ref(at("PauseGroup/Episode"), TEXT),
             _title=ref(at("PauseGroup/Title"), LOCALIZED),
             _prevBtn=ref(at("PauseGroup/Prev"), "Platform.Button"),
             _nextBtn=ref(at("PauseGroup/Next"), "Platform.Button"),
             _qualityHigh=ref(at("PauseGroup/Quality/HD"), "Platform.Toggle"),
             _qualityMid=ref(at("PauseGroup/Quality/SD"), "Platform.Toggle"),
             _qualityLow=ref(at("PauseGroup/Quality/Low"), "Platform.Toggle"),
             _blocked=ref(at("Blocked"), "Platform.Image"),
             _backButton=ref(at("BackButton")),
             _upperTitle=ref(at("UpperTitle")),
             _upperTitleText=ref(at("UpperTitle/Text"), TEXT),
             _subtitleObject=ref(at("Subtitles"), "Platform.VerticalLayoutGroup"),
             _subtitleText=ref(at("Subtitles/Text"), TEXT),
             _subtitlesToggle=ref(at("SubtitlesToggle"), "Platform.Toggle"),
             _rawImage=ref(at("Screen"), "Platform.RawImage"),
             _subtitlePlayer=ref(at("Screen"), SUBTITLE_PLAYER),
             _fadingViewHandler=ref(at("Loading"), "Velmoor.App.FadingViewHandler")),
        image(color(0, 0, 0))], [
        ui("Screen", stretch(), [
            comp("Platform.RawImage", m_RaycastTarget=False),
            comp("Platform.VideoPlayer", playOnAwake=False),
            comp(SUBTITLE_PLAYER, _mode="CharacterByCharacter",
                 _text=ref(at("Subtitles/Text"), TEXT))]),
        _button("PauseButton", stretch(), None, view, "PauseClicked", fill=CLEAR),
        ui("Subtitles", rect((3200, 240), (0, 120), (0.5, 0), pivot=(0.5, 0)),
           [comp("Platform.VerticalLayoutGroup", m_ChildControlHeight=True,
                 m_ChildControlWidth=True)],
           [ui("Text", rect((3200, 240)), [label("", 90, color(1, 1, 0.85))])], active=False),
        _toggle("SubtitlesToggle", rect((260, 150), (-180, -130), (1, 1)), "CC", view,
                "ShowSubtitlesChanged"),
        pause_group,
        # The view switches only the image on and off, so the overlay has no children: a label
        # under it would show while online too.
        ui("Blocked", stretch(), [dict(image(color(0, 0, 0, 0.6)), enabled=False)]),
        _button("BackButton", rect((220, 220), (160, -160), (0, 1), (0, 1)), "Back", view,
                "BackClicked", active=False),
        ui("UpperTitle", rect((2600, 200), (0, -130), (0.5, 1)), [image(PANEL)],
           [ui("Text", stretch(), [label("", 90)])], active=False),
        ui("Loading", stretch(), [comp("Platform.CanvasGroup", m_Alpha=0.0,
                                       m_BlocksRaycasts=False),
                                  comp("Velmoor.App.FadingViewHandler",
                                       LoadingCanvas=ref(at("Loading"), "Platform.CanvasGroup")),
                                  image(color(0, 0, 0, 0.7))], [loading_text]),
    ]), "BackButton")

/*
 * Describes the stage's classes to the reflection builder, so that they can be created and their
 * fields reached by name. Three local functions share the work: the scene objects, the screen with
 * its widgets, and the inner states. Each chain names the class, its reflected base, a constructor
 * where the class can be created, and its fields as a string with a member pointer.
 * RegisterRockbandStageTypes passes one builder through all three and is the only way in from
 * outside.
 */
#include "base/reflection/Builder.h"
#include "framework/binding/PropertyField.h"
#include "games/band/detail/RockbandTypeParts.h"
#include "games/band/map/NavigationPanelRockband.h"
#include "games/band/stage/ConcertPreparationRockbandState.h"
#include "games/band/stage/ConcertRockbandState.h"
#include "games/band/stage/CurtainsOpeningRockbandState.h"
#include "games/band/stage/MusicianController.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandEffectSorter.h"
#include "games/band/stage/RockbandInformer.h"
#include "games/band/stage/RockbandInstrumentIcon.h"
#include "games/band/stage/RockbandMusicSequencePanel.h"
#include "games/band/stage/RockbandSceneController.h"
#include "games/band/stage/RockbandSceneInformer.h"
#include "games/band/stage/RockbandState.h"
#include "games/band/stage/RockbandView.h"
#include "games/band/stage/TipCorrectMusicianRockbandState.h"
#include "shell/app/ui/ViewInformer.h"

namespace Velmoor::App::Rockband::detail {

namespace {

// The compiler checks the member pointers but not the strings. Renaming a member therefore forces
// a change to the pointer, while the string stays as it was unless edited too.
void RegisterStage(Base::Reflection::ModuleBuilder& m) {
  m.Class<RockbandInformer>("Velmoor.App.Rockband.RockbandInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_camera", &RockbandInformer::_camera)
      .Field("_startingScene", &RockbandInformer::_startingScene);
  using Scene = RockbandSceneInformer;
  // The reflected base is MonoInformerBase, although the C++ class derives from the template
  // MonoControllerInformerBase. The public template fields are listed; runtime state such as
  // _curtains, _highlightedMusician and _isLightOn is left out, so it starts from the values in
  // the class.
  m.Class<Scene>("Velmoor.App.Rockband.RockbandSceneInformer")
      .Base<MonoInformerBase>()
      .Interface<Platform::IPointerDownHandler>()
      .DefaultConstructor()
      .Field("_sceneSprite", &Scene::_sceneSprite)
      .Field("_sceneTitleTid", &Scene::_sceneTitleTid)
      .Field("_crowdAnimator", &Scene::_crowdAnimator)
      .Field("_endLevelTransitionCollider", &Scene::_endLevelTransitionCollider)
      .Field("_curtainsPrefab", &Scene::_curtainsPrefab)
      .Field("_projector", &Scene::_projector)
      .Field("_darkLightBackOverlay", &Scene::_darkLightBackOverlay)
      .Field("_musicianDarkTint", &Scene::_musicianDarkTint)
      .Field("_onConcertStarted", &Scene::_onConcertStarted)
      .Field("_onConcertEnded", &Scene::_onConcertEnded)
      .Field("_onSuccessStart", &Scene::_onSuccessStart)
      .Field("_onCelebrationStart", &Scene::_onCelebrationStart)
      .Field("_onCelebrationEnd", &Scene::_onCelebrationEnd)
      .Field("_onMusicianCorrectOne", &Scene::_onMusicianCorrectOne)
      .Field("_onMusicianCorrectTwo", &Scene::_onMusicianCorrectTwo);
  using Musician = MusicianInformer;
  // Declares the pointer-down interface as the scene does, so both a musician and the stage behind
  // it are described as click targets.
  m.Class<Musician>("Velmoor.App.Rockband.MusicianInformer")
      .Base<MonoInformerBase>()
      .Interface<Platform::IPointerDownHandler>()
      .DefaultConstructor()
      .Field("_instrument", &Musician::_instrument)
      .Field("_avatarSprite", &Musician::_avatarSprite)
      .Field("_instrumentIcon", &Musician::_instrumentIcon);
  // Has no fields to set: creating it by name is all that is offered.
  m.Class<RockbandEffectSorter>("Velmoor.App.Rockband.RockbandEffectSorter")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
}

// Covers the screen's view, the sequence panel and the single icon of that panel.
void RegisterScreen(Base::Reflection::ModuleBuilder& m) {
  using UIBinding::Base::PropertyField;
  using View = RockbandView;
  // The builder is kept in a variable because the PropertyField calls after the chain need it as
  // an argument.
  auto view = m.Class<View>("Velmoor.App.Rockband.RockbandView");
  // The three click handlers are registered as methods, so they can be found by name just like the
  // fields.
  view.Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_awardPrefab", &View::_awardPrefab)
      .Field("_levelTextDuration", &View::_levelTextDuration)
      .Field("_levelTextAnimation", &View::_levelTextAnimation)
      .Field("_backgroundBlock", &View::_backgroundBlock)
      .Field("_buttonContinue", &View::_buttonContinue)
      .Field("_sequencePanel", &View::_sequencePanel)
      .Field("_levelPopup", &View::_levelPopup)
      .Field("_levelText", &View::_levelText)
      .Field("_avatarEffectEndpoint", &View::_avatarEffectEndpoint)
      .Field("_levelPopupSound", &View::_levelPopupSound)
      .Field("_navigationPanel", &View::_navigationPanel)
      .Method("OnBackButtonClicked", &View::OnBackButtonClicked)
      .Method("OnPauseButtonClicked", &View::OnPauseButtonClicked)
      .Method("OnContinueButtonClicked", &View::OnContinueButtonClicked);
  // These go through the binding helper instead of Field, and their names have no leading
  // underscore. A rename has to keep string and member in step here as well.
  PropertyField(view, "AvatarIsShowing", &View::AvatarIsShowing);
  PropertyField(view, "AvatarLevel", &View::AvatarLevel);
  PropertyField(view, "AvatarLevelProgress", &View::AvatarLevelProgress);

  using Panel = RockbandMusicSequencePanel;
  // Lists every public data field of the panel. A field without a supplied value keeps the default
  // of its declaration: _sideOffset stays 300, while _presentationFlipDuration stays 0, which
  // leaves no pause between an icon and its connector. A new setting needs a line here besides its
  // declaration to be reachable by name.
  m.Class<Panel>("Velmoor.App.Rockband.RockbandMusicSequencePanel")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_backsprite", &Panel::_backsprite)
      .Field("_layoutGroup", &Panel::_layoutGroup)
      .Field("_instrumentIconPrefab", &Panel::_instrumentIconPrefab)
      .Field("_instrumentConnectorPrefab", &Panel::_instrumentConnectorPrefab)
      .Field("_playCorrectIconPrefab", &Panel::_playCorrectIconPrefab)
      .Field("_playErrorIconPrefab", &Panel::_playErrorIconPrefab)
      .Field("_sideOffset", &Panel::_sideOffset)
      .Field("_spaceBetweenElements", &Panel::_spaceBetweenElements)
      .Field("_presentationFlipDuration", &Panel::_presentationFlipDuration)
      .Field("_presentationConnectorDuration", &Panel::_presentationConnectorDuration)
      .Field("_presentationEndFlipDuration", &Panel::_presentationEndFlipDuration)
      .Field("_presentationEndDelayDuration", &Panel::_presentationEndDelayDuration)
      .Field("_playSideOffset", &Panel::_playSideOffset)
      .Field("_playScale", &Panel::_playScale)
      .Field("_playScaleDuration", &Panel::_playScaleDuration)
      .Field("_playSideTopOffset", &Panel::_playSideTopOffset)
      .Field("_playFlipDuration", &Panel::_playFlipDuration);
  // The two lists are separate fields, one for the objects of the face and one for those of the
  // back.
  m.Class<RockbandInstrumentIcon>("Velmoor.App.Rockband.RockbandInstrumentIcon")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_faceObjects", &RockbandInstrumentIcon::_faceObjects)
      .Field("_backfaceObjects", &RockbandInstrumentIcon::_backfaceObjects);
}

// The states are described as ScriptableObject types, unlike the MonoBehaviour panel and icon
// above.
void RegisterInnerStates(Base::Reflection::ModuleBuilder& m) {
  // Marked abstract and given no constructor, so it serves only as the base that the four concrete
  // states below refer to.
  m.Class<RockbandState>("Velmoor.App.Rockband.RockbandState")
      .Base<Platform::ScriptableObject>()
      .Abstract();
  using Curtains = CurtainsOpeningRockbandState;
  m.Class<Curtains>("Velmoor.App.Rockband.CurtainsOpeningRockbandState")
      .Base<RockbandState>()
      .DefaultConstructor()
      .Field("_openDelay", &Curtains::_openDelay)
      .Field("_duration", &Curtains::_duration);
  // Adds no fields of its own; what it shares with the other states comes from RockbandState.
  m.Class<ConcertPreparationRockbandState>("Velmoor.App.Rockband.ConcertPreparationRockbandState")
      .Base<RockbandState>()
      .DefaultConstructor();
  using Tip = TipCorrectMusicianRockbandState;
  // The blinking is described by three separate values: the count, the duration of a blink and the
  // pause. Changing the count alone therefore also changes how long the whole blinking can take.
  m.Class<Tip>("Velmoor.App.Rockband.TipCorrectMusicianRockbandState")
      .Base<RockbandState>()
      .DefaultConstructor()
      .Field("_tipDelay", &Tip::_tipDelay)
      .Field("_nextLevelDelay", &Tip::_nextLevelDelay)
      .Field("_projectorSound", &Tip::_projectorSound)
      .Field("_projectorBlinkCount", &Tip::_projectorBlinkCount)
      .Field("_projectorBlinkDuration", &Tip::_projectorBlinkDuration)
      .Field("_projectorBlinkPauseDuration", &Tip::_projectorBlinkPauseDuration);
  using Concert = ConcertRockbandState;
  // Each name is tied to its enumerator, not to a position, so reordering the enum does not mix
  // the names up. A new enumerator has no name until it gets a line here.
  m.Enum<ConcertState>("Velmoor.App.Rockband.ConcertState")
      .Value(ConcertState::Playing, "Playing")
      .Value(ConcertState::Success, "Success")
      .Value(ConcertState::Celebration, "Celebration")
      .Value(ConcertState::Failed, "Failed");
  // Delays, sounds, events and the effect are all plain fields, so a concert can be tuned through
  // its data without touching the state's code.
  m.Class<Concert>("Velmoor.App.Rockband.ConcertRockbandState")
      .Base<RockbandState>()
      .DefaultConstructor()
      .Field("_looseDelay", &Concert::_looseDelay)
      .Field("_winDelay", &Concert::_winDelay)
      .Field("_celebrationDuration", &Concert::_celebrationDuration)
      .Field("_continueButtonDelay", &Concert::_continueButtonDelay)
      .Field("_awardDelay", &Concert::_awardDelay)
      .Field("_startSound", &Concert::_startSound)
      .Field("_concertSuccessPlaySound", &Concert::_concertSuccessPlaySound)
      .Field("_wrongMusicianSound", &Concert::_wrongMusicianSound)
      .Field("_correctMusicianPlayingEvent", &Concert::_correctMusicianPlayingEvent)
      .Field("_wrongMusicianEvent", &Concert::_wrongMusicianEvent)
      .Field("_correctMusicianEffect", &Concert::_correctMusicianEffect);
}

}  // namespace

// A new stage type belongs in one of these three functions. They are local to the file, so a
// fourth one would have to be called from here to take effect.
void RegisterRockbandStageTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterStage(module);
  RegisterScreen(module);
  RegisterInnerStates(module);
}

}  // namespace Velmoor::App::Rockband::detail

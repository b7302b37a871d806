/*
 * Enters the gallery's types into the module's reflection data under their full dotted names, with
 * the bases, constructors, fields and handlers that can then be reached by name.
 * RegisterArtgameGalleryTypes is the entry; it passes one module builder through four local
 * helpers, one per group of types. Each Field pairs a string with a pointer to an accessible C++
 * member. The compiler checks the member but not the string, so a renamed member leaves its old
 * registered name standing.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "games/colouring/ArtgameGameState.h"
#include "games/colouring/ArtgameLearningPlanLevelDescriptor.h"
#include "games/colouring/ArtgameNeighbours.h"
#include "games/colouring/detail/ArtgameTypeParts.h"
#include "games/colouring/gallery/ArtgameEducation.h"
#include "games/colouring/gallery/ArtgameGalleryEducationItemInformer.h"
#include "games/colouring/gallery/ArtgameGalleryItemInformer.h"
#include "games/colouring/gallery/ArtgameGalleryPictureInformer.h"
#include "games/colouring/gallery/ArtgameInformer.h"
#include "games/colouring/gallery/ArtgameLocalizedAudioConfig.h"
#include "games/colouring/gallery/ArtgameRoomInformer.h"
#include "games/colouring/gallery/ArtgameSelectModeView.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"

namespace Velmoor::App::Artgame::detail {

namespace {

void RegisterGalleryGame(Base::Reflection::ModuleBuilder& m) {
  m.Class<ArtgameGameState>("Velmoor.App.Artgame.ArtgameGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // The interface has its own entry because the class below names it twice: as an interface it
  // implements and, through TypeOf, as the type given to its StartAttribute.
  m.Interface<IArtgameNeighbours>("Velmoor.App.Artgame.IArtgameNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<ArtgameNeighbours>("Velmoor.App.Artgame.ArtgameNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IArtgameNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IArtgameNeighbours>())
      .DefaultConstructor();
  Quarn::Engine::RegisterAssetReference<ArtgameSelectableLevel>(m);
  // The field strings repeat the members' spelling exactly, so "_level" has its underscore and
  // "Image" has none.
  m.Class<ArtgameLearningPlanLevelDescriptor>(
       "Velmoor.App.Artgame.ArtgameLearningPlanLevelDescriptor")
      .Base<LearningPlan::LearningPlanLevelDescriptorBase<>>()
      .DefaultConstructor()
      .Field("_level", &ArtgameLearningPlanLevelDescriptor::_level)
      .Field("Image", &ArtgameLearningPlanLevelDescriptor::Image);
  // Only _camera is a document field. The rest position and size are taken from that camera in
  // Awake, so they have no entry here.
  m.Class<ArtgameInformer>("Velmoor.App.Artgame.ArtgameInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_camera", &ArtgameInformer::_camera);
}

void RegisterGalleryRooms(Base::Reflection::ModuleBuilder& m) {
  // This is the element type of the list in ArtgameLocalizedAudioConfig, so that config's single
  // field rests on this entry.
  m.Struct<SoundAnimationTrigger>("Velmoor.App.Artgame.SoundAnimationTrigger")
      .DefaultConstructor()
      .Field("Time", &SoundAnimationTrigger::Time)
      .Field("TriggerName", &SoundAnimationTrigger::TriggerName);
  // PlayGreeting asks the localized bundle for this asset by name and by TypeOf this class, so the
  // rabbit's greeting beats depend on the class being known here.
  m.Class<ArtgameLocalizedAudioConfig>("Velmoor.App.Artgame.ArtgameLocalizedAudioConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_rabbitGreetingSoundAnimationTriggers",
             &ArtgameLocalizedAudioConfig::_rabbitGreetingSoundAnimationTriggers);
  using Room = ArtgameRoomInformer;
  // These are the parts set in the room's document. What the room gathers while it runs, such as
  // _helpHand, _inputLocked and _soundInfo, is left out.
  m.Class<Room>("Velmoor.App.Artgame.ArtgameRoomInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_pictures", &Room::_pictures)
      .Field("_camera", &Room::_camera)
      .Field("_welcomingAnimator", &Room::_welcomingAnimator)
      .Field("_celebrateAnimators", &Room::_celebrateAnimators)
      .Field("_welcomingSound", &Room::_welcomingSound)
      .Field("_paintingCompletedSound", &Room::_paintingCompletedSound)
      .Field("_main", &Room::_main)
      .Field("_leftBorder", &Room::_leftBorder)
      .Field("_rightBorder", &Room::_rightBorder)
      .Field("_education", &Room::_education);
}

void RegisterGalleryPictures(Base::Reflection::ModuleBuilder& m) {
  using Picture = ArtgameGalleryPictureInformer;
  // The base given is MonoInformerBase, while the C++ class derives from the
  // MonoControllerInformerBase template. The drag relay and the thumbnail are private run-time
  // state and have no field.
  m.Class<Picture>("Velmoor.App.Artgame.ArtgameGalleryPictureInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_pictureName", &Picture::_pictureName)
      .Field("_boxCollider2", &Picture::_boxCollider2)
      .Field("_onCompleted", &Picture::_onCompleted)
      .Field("_onCompletedState", &Picture::_onCompletedState)
      .Field("_animators", &Picture::_animators)
      .Field("_paintingClickSound", &Picture::_paintingClickSound);
  using Window = ArtgameSelectModeViewInformer;
  // Besides its fields the window registers its click handlers, which makes them reachable by
  // name. Closing has a handler but no button field of its own.
  m.Class<Window>("Velmoor.App.Artgame.ArtgameSelectModeViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_resetButton", &Window::_resetButton)
      .Field("_viewButton", &Window::_viewButton)
      .Method("OnResetButtonClicked", &Window::OnResetButtonClicked)
      .Method("OnViewButtonClicked", &Window::OnViewButtonClicked)
      .Method("OnCloseButtonClicked", &Window::OnCloseButtonClicked);
  m.Class<ArtgameGalleryItemInformer>("Velmoor.App.Artgame.ArtgameGalleryItemInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
}

void RegisterGalleryStories(Base::Reflection::ModuleBuilder& m) {
  using Item = ArtgameGalleryEducationItemInformer;
  // The plus sign in the name stands for nesting: on the C++ side the enum is Item::Mode. Each
  // value is entered with its name, so both spellings have to be kept when a mode is added.
  m.Enum<Item::Mode>("Velmoor.App.Artgame.ArtgameGalleryEducationItemInformer+Mode")
      .Value(Item::Mode::Portal, "Portal")
      .Value(Item::Mode::Tap, "Tap");
  m.Class<Item>("Velmoor.App.Artgame.ArtgameGalleryEducationItemInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_skeletonAnimation", &Item::_skeletonAnimation)
      .Field("_mode", &Item::_mode);
  m.Class<ArtgameEducationInformer>("Velmoor.App.Artgame.ArtgameEducationInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_animator", &ArtgameEducationInformer::_animator)
      .Field("_sound", &ArtgameEducationInformer::_sound);
}

}  // namespace

// The single way into this registration. A new gallery type belongs in one of the helpers below,
// or in a new helper that is also called here.
void RegisterArtgameGalleryTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterGalleryGame(module);
  RegisterGalleryRooms(module);
  RegisterGalleryPictures(module);
  RegisterGalleryStories(module);
}

}  // namespace Velmoor::App::Artgame::detail

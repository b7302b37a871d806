/*
 * Describes the scene components and their event entry types to the module builder, so that their
 * serialized fields and a few methods can be reached by name. Each chain gives the type's name,
 * its base if it has one, a default constructor and then the fields as member pointers. Private()
 * follows the field it marks.
 */
#include "base/reflection/Builder.h"
#include "games/colouring/detail/ArtgameTypeParts.h"
#include "games/colouring/scene/ArtgameLevelSelectItemMarker.h"
#include "games/colouring/scene/ArtgameSkeletonEvenSubscriber.h"
#include "games/colouring/scene/BoneFollowerV2.h"

namespace Velmoor::App::Artgame::detail {

// One function, the classes' friend, so that it reaches their serialized fields.
void RegisterArtgameSceneTypes(Base::Reflection::ModuleBuilder& m) {
  using Follower = BoneFollowerV2;
  // Only settings are listed. The bone, its owner, the rebuild subscription and the validity flag
  // stay out, since Initialize and FindBone derive them again from skeletonRenderer and boneName.
  m.Class<Follower>("Velmoor.App.Artgame.BoneFollowerV2")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("skeletonRenderer", &Follower::skeletonRenderer)
      .Field("boneName", &Follower::boneName)
      .Field("followZPosition", &Follower::followZPosition)
      .Field("followBoneRotation", &Follower::followBoneRotation)
      .Field("followSkeletonFlip", &Follower::followSkeletonFlip)
      .Field("followLocalScale", &Follower::followLocalScale)
      .Field("initializeOnAwake", &Follower::initializeOnAwake)
      .Field("initialRotation", &Follower::initialRotation)
      .Field("initialScale", &Follower::initialScale)
      .Field("_flipScaleAxis", &Follower::_flipScaleAxis)
      .Private();

  // Registered as a struct without a base: it is a plain value held in the relay's _events list,
  // not a component.
  m.Struct<EventBinding>("Velmoor.App.Artgame.EventBinding")
      .DefaultConstructor()
      .Field("_eventName", &EventBinding::_eventName)
      .Private()
      .Field("_events", &EventBinding::_events)
      .Private();
  m.Struct<EventBindingString>("Velmoor.App.Artgame.EventBindingString")
      .DefaultConstructor()
      .Field("_eventName", &EventBindingString::_eventName)
      .Private()
      .Field("_checkArgument", &EventBindingString::_checkArgument)
      .Private()
      .Field("_events", &EventBindingString::_events)
      .Private();
  using Relay = ArtgameSkeletonEvenSubscriber;
  m.Class<Relay>("Velmoor.App.Artgame.ArtgameSkeletonEvenSubscriber")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_events", &Relay::_events)
      .Private()
      .Field("_stringArgumentEvents", &Relay::_stringArgumentEvents)
      .Private()
      // The animation's events call it with their text.
      .Method("SkeletonEvent", &Relay::SkeletonEvent, {"argument"});

  using Marker = ArtgameLevelSelectItemMarker;
  m.Class<Marker>("Velmoor.App.Artgame.ArtgameLevelSelectItemMarker")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_levelId", &Marker::_levelId)
      .Private()
      .Field("_bezierPointIndex", &Marker::_bezierPointIndex)
      .Private();
  using Pointer = ArtgameLevelSelectPointer;
  // ShowFigure stays unlisted. SetWalk and SetStand are the named ways in, and each sets both
  // figures, so neither relies on the other having run first.
  m.Class<Pointer>("Velmoor.App.Artgame.ArtgameLevelSelectPointer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_stand", &Pointer::_stand)
      .Private()
      .Field("_walk", &Pointer::_walk)
      .Private()
      .Method("SetWalk", &Pointer::SetWalk)
      .Method("SetStand", &Pointer::SetStand);
}

}  // namespace Velmoor::App::Artgame::detail

/*
 * Describes the star map's classes and value structs to the reflection module, so that they can be
 * found, built and filled by name. Each entry ties a full type name to its C++ class, its base, a
 * way to construct it where there is one, and the members reachable by name. The string is the
 * lookup name and the member pointer is where the value lives, so a C++ member can be renamed
 * freely while its string has to stay. Members left out here are run-time state that the classes
 * set up themselves.
 */
#include "base/reflection/Builder.h"
#include "games/rocket/detail/ZorbitTypeParts.h"
#include "games/rocket/map/ZorbitMapCameraController.h"
#include "games/rocket/map/ZorbitMapComponent.h"
#include "games/rocket/map/ZorbitMapConstellationComponent.h"
#include "games/rocket/map/ZorbitMapController.h"
#include "games/rocket/map/ZorbitMapInformer.h"
#include "games/rocket/map/ZorbitMapLevelComponent.h"
#include "games/rocket/map/ZorbitMapLevelControlComponent.h"
#include "games/rocket/map/ZorbitMapObjectAnimationComponent.h"
#include "games/rocket/map/ZorbitMapObjectComponent.h"
#include "games/rocket/map/ZorbitMapOrbitRotatorComponent.h"
#include "games/rocket/map/ZorbitMapViewController.h"
#include "games/rocket/map/ZorbitMapViewInformer.h"
#include "platform/animation/Animator.h"
#include "platform/render/Shader.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit::detail {

// One function, the classes' friend, so that it reaches their serialized fields.
void RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;

  // Registered without fields: it can be built by name, but this entry offers no member to fill.
  m.Class<ZorbitMapComponent>("Velmoor.App.Zorbit.ZorbitMapComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  using Control = ZorbitMapLevelControlComponent;
  // These two names keep the leading underscore, unlike those of the level below, so the strings
  // follow no common pattern and must be copied exactly.
  m.Class<Control>("Velmoor.App.Zorbit.ZorbitMapLevelControlComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_selected", &Control::_selected)
      .Field("_helpHand", &Control::_helpHand);
  using Level = ZorbitMapLevelComponent;
  // The names differ from the members here: "LevelData" reaches `_levelData`.
  m.Class<Level>("Velmoor.App.Zorbit.ZorbitMapLevelComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("LevelData", &Level::_levelData)
      .Field("LockedObject", &Level::_lockedObject);
  using Constellation = ZorbitMapConstellationComponent;
  // EndPlay is listed as a method so that it can be called by its name; no C++ caller has to exist
  // for it, so a search for callers alone does not show whether it is needed.
  m.Class<Constellation>("Velmoor.App.Zorbit.ZorbitMapConstellationComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Constellation::_animator)
      .Field("Audio", &Constellation::_audio)
      .Method("EndPlay", &Constellation::EndPlay);
  // No constructor is listed because the class is abstract. It is still registered, since both
  // animation kinds below name it as their base.
  m.Class<ZorbitMapObjectAnimationComponent>("Velmoor.App.Zorbit.ZorbitMapObjectAnimationComponent")
      .Base<Platform::MonoBehaviour>();
  // The rotator reference, the remembered speed and the inited flag are not listed, so this entry
  // does not let data fill them.
  m.Class<ZorbitMapObjectOrbitAnimationComponent>(
       "Velmoor.App.Zorbit.ZorbitMapObjectOrbitAnimationComponent")
      .Base<ZorbitMapObjectAnimationComponent>()
      .DefaultConstructor();
  // As with the orbit kind, the remembered scale, the flag and the running tween stay out of reach
  // by name.
  m.Class<ZorbitMapObjectSizeAnimationComponent>(
       "Velmoor.App.Zorbit.ZorbitMapObjectSizeAnimationComponent")
      .Base<ZorbitMapObjectAnimationComponent>()
      .DefaultConstructor();
  using Object = ZorbitMapObjectComponent;
  // The "Animation" field has the abstract base type, so either animation kind fits it. The fact
  // player is not listed: PlayFact makes it from the facts on first use, so the facts have to be
  // filled before the first tap.
  m.Class<Object>("Velmoor.App.Zorbit.ZorbitMapObjectComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animation", &Object::_animation)
      .Field("Facts", &Object::_facts);
  using Rotator = ZorbitMapOrbitRotatorComponent;
  // `_startPosition` is left out because Start overwrites it with the object's position.
  m.Class<Rotator>("Velmoor.App.Zorbit.ZorbitMapOrbitRotatorComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("alpha", &Rotator::alpha)
      .Field("tilt", &Rotator::tilt)
      .Field("speed", &Rotator::speed)
      .Field("center", &Rotator::center)
      .Field("size", &Rotator::size)
      .Field("useParentPosition", &Rotator::useParentPosition)
      .Field("LineShader", &Rotator::LineShader)
      .Field("GizmoColor", &Rotator::GizmoColor)
      .Field("DrawGizmo", &Rotator::DrawGizmo);

  // A plain value struct, so it has no base entry.
  m.Struct<CameraBounds>("Velmoor.App.Zorbit.CameraBounds")
      .DefaultConstructor()
      .Field("minX", &CameraBounds::minX)
      .Field("maxX", &CameraBounds::maxX)
      .Field("minY", &CameraBounds::minY)
      .Field("maxY", &CameraBounds::maxY);
  m.Struct<CameraZoomParameters>("Velmoor.App.Zorbit.CameraZoomParameters")
      .DefaultConstructor()
      .Field("minZoomFactor", &CameraZoomParameters::minZoomFactor)
      .Field("maxZoomFactor", &CameraZoomParameters::maxZoomFactor)
      .Field("touchZoomSensitivity", &CameraZoomParameters::touchZoomSensitivity)
      .Field("mouseZoomSensitivity", &CameraZoomParameters::mouseZoomSensitivity);
  using Camera = ZorbitMapCameraController;
  // "intertiaSpeedModifier" is spelled this way in both the string and the member; changing the
  // string would change the name that data has to use.
  m.Class<Camera>("Velmoor.App.Zorbit.ZorbitMapCameraController")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("lookAtBounds", &Camera::lookAtBounds)
      .Field("maxInertiaSpeed", &Camera::maxInertiaSpeed)
      .Field("intertiaSpeedModifier", &Camera::intertiaSpeedModifier)
      .Field("inertiaFadeTime", &Camera::inertiaFadeTime)
      .Field("zoomParameters", &Camera::zoomParameters)
      .Field("lockCameraZoomFactor", &Camera::lockCameraZoomFactor)
      .Field("dragRubberOffset", &Camera::dragRubberOffset)
      .Field("zoomRubberOffset", &Camera::zoomRubberOffset)
      .Field("dragSensitivity", &Camera::dragSensitivity)
      .Field("cameraDriftSpeed", &Camera::cameraDriftSpeed)
      .Field("pointCameraLooksAt", &Camera::pointCameraLooksAt)
      .Field("zoomFactor", &Camera::zoomFactor)
      .Field("gizmosColor", &Camera::gizmosColor)
      .Field("showGizmos", &Camera::showGizmos);

  using View = ZorbitMapViewInformer;
  // OnCloseButtonClicked is inherited rather than declared in the informer itself, and is listed
  // here so that it can be called by name. "dragThresold" is likewise the exact spelling to look
  // up.
  m.Class<View>("Velmoor.App.Zorbit.ZorbitMapViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("dragThresold", &View::dragThresold)
      .Field("longClickLength", &View::longClickLength)
      .Method("OnCloseButtonClicked", &View::OnCloseButtonClicked);
  // No default constructor: the controller needs its informer. The attribute pairs the informer
  // type with a function that builds the controller from one, and ControllerFactory can reach the
  // private constructor because it is a friend.
  m.Class<ZorbitMapViewController>("Velmoor.App.Zorbit.ZorbitMapViewController")
      .Attr<ControllerForAttribute>(
          TypeOf<View>(), ControllerFactory::ConstructorOf<ZorbitMapViewController, View>());
  using Informer = ZorbitMapInformer;
  m.Class<Informer>("Velmoor.App.Zorbit.ZorbitMapInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("ViewInformer", &Informer::_viewInformer)
      .Field("CameraController", &Informer::_cameraController)
      .Field("LevelControlPrefab", &Informer::_levelControlPrefab);
  // The same pairing as for the window's controller, with the map's own informer as the key.
  m.Class<ZorbitMapController>("Velmoor.App.Zorbit.ZorbitMapController")
      .Attr<ControllerForAttribute>(
          TypeOf<Informer>(), ControllerFactory::ConstructorOf<ZorbitMapController, Informer>());
}

}  // namespace Velmoor::App::Zorbit::detail

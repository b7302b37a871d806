#include "framework/engine/scene/SceneTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/SceneLoader.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/BoundedBlickMover.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/ParallaxLayer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace Quarn {

void RegisterSceneTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<Engine::SceneLoader>("Quarn.Engine.SceneLoader")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();

  // ---- cameras ----
  {
  using namespace Velmoor::Lib::Cameras;
  m.Class<Anchor2Camera>("Velmoor.Lib.Cameras.Anchor2Camera")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_camera", &Anchor2Camera::camera_)
      .Field("_offset", &Anchor2Camera::offset_)
      .Field("_left", &Anchor2Camera::left_)
      .Field("_top", &Anchor2Camera::top_)
      .Field("_constraintHorizontal", &Anchor2Camera::constraintHorizontal_)
      .Field("_constraintVertical", &Anchor2Camera::constraintVertical_)
      .Field("_useTabletSettings", &Anchor2Camera::useTabletSettings_)
      .Field("_tabletOffset", &Anchor2Camera::tabletOffset_)
      .Field("_tabletScale", &Anchor2Camera::tabletScale_);
  m.Class<DragGlide>("Velmoor.Lib.Cameras.DragGlide")
      .Base<Platform::MonoBehaviour>()
      .Abstract()
      .Field("AllowXAxisDrag", &DragGlide::AllowXAxisDrag)
      .Field("AllowYAxisDrag", &DragGlide::AllowYAxisDrag)
      .Field("IntertiaFalloff", &DragGlide::IntertiaFalloff)
      .Field("AverageOffsetMeasureTime", &DragGlide::AverageOffsetMeasureTime)
      .Field("InertiaFactor", &DragGlide::InertiaFactor);
  m.Class<DraggableCamera>("Velmoor.Lib.Cameras.DraggableCamera")
      .Base<DragGlide>()
      .DefaultConstructor();
  m.Class<BoundedDraggableObject>("Velmoor.Lib.Cameras.BoundedDraggableObject")
      .Base<DragGlide>()
      .DefaultConstructor()
      .Field("ObjectBorderBounds", &BoundedDraggableObject::ObjectBorderBounds)
      .Field("ConstraintCamera", &BoundedDraggableObject::ConstraintCamera);
  m.Class<BoundedCamera>("Velmoor.Lib.Cameras.BoundedCamera")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("CameraBounds", &BoundedCamera::CameraBounds)
      .Method("InvokeLateUpdate", &BoundedCamera::InvokeLateUpdate);
  m.Class<BoundedBlickMover>("Velmoor.Lib.Cameras.BoundedBlickMover")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_moveBounds", &BoundedBlickMover::_moveBounds)
      .Field("_blick", &BoundedBlickMover::_blick)
      .Field("_speedX", &BoundedBlickMover::_speedX)
      .Field("_startDelay", &BoundedBlickMover::_startDelay)
      .Field("_hideDuration", &BoundedBlickMover::_hideDuration)
      .Field("_enableOnStart", &BoundedBlickMover::_enableOnStart)
      .Method("Enable", &BoundedBlickMover::Enable)
      .Method("Disable", &BoundedBlickMover::Disable);
  m.Class<Velmoor::Lib::Util::ParallaxLayer>("Velmoor.Lib.Util.ParallaxLayer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ParallaxFactorX", &Velmoor::Lib::Util::ParallaxLayer::ParallaxFactorX)
      .Field("ParallaxFactorY", &Velmoor::Lib::Util::ParallaxLayer::ParallaxFactorY);
  m.Class<Velmoor::Zorbit::Components::ParallaxLayerComponent>(
       "Velmoor.Zorbit.Components.ParallaxLayerComponent")
      .Base<Velmoor::Lib::Util::ParallaxLayer>()
      .DefaultConstructor();
  m.Class<Components::CameraOrthographicSizeSetter>("Quarn.Components.CameraOrthographicSizeSetter")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_renderer", &Components::CameraOrthographicSizeSetter::_renderer)
      .Field("_coef", &Components::CameraOrthographicSizeSetter::_coef)
      .Method("UpdateSize", &Components::CameraOrthographicSizeSetter::UpdateSize);
  }

  // ---- drag and drop, pointer proxies ----
  {
  using namespace Velmoor::Lib::Util;
  m.Class<BaseDraggableObject>("Velmoor.Lib.Util.BaseDraggableObject")
      .Base<Platform::MonoBehaviour>()
      .Abstract()
      .Field("Shift", &BaseDraggableObject::Shift)
      .Field("SortingLayerOnDrag", &BaseDraggableObject::SortingLayerOnDrag)
      .Field("LayerOnDrag", &BaseDraggableObject::LayerOnDrag)
      .Field("Centered", &BaseDraggableObject::Centered)
      .Field("Inverse", &BaseDraggableObject::Inverse)
      .Method("Interrupt", &BaseDraggableObject::Interrupt)
      .Method("CallTap", &BaseDraggableObject::CallTap)
      .Method("BringToDragLayer", &BaseDraggableObject::BringToDragLayer)
      .Method("RestoreLayers", &BaseDraggableObject::RestoreLayers)
      .Method("RestoreSortingLayers", &BaseDraggableObject::RestoreSortingLayers);
  m.Class<DraggableObject>("Velmoor.Lib.Util.DraggableObject")
      .Base<BaseDraggableObject>()
      .DefaultConstructor();
  m.Class<DraggableObjectForButton>("Velmoor.Lib.Util.DraggableObjectForButton")
      .Base<BaseDraggableObject>()
      .DefaultConstructor();
  m.Class<DraggableEventTrigger>("Velmoor.Lib.Util.DraggableEventTrigger")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Drag", &DraggableEventTrigger::Drag)
      .Field("BeginDrag", &DraggableEventTrigger::BeginDrag)
      .Field("EndDrag", &DraggableEventTrigger::EndDrag);
  m.Class<Quarn::Components::Events::PointerEventProxyComponent>(
       "Quarn.Components.Events.PointerEventProxyComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<DraggableBehaviour>("Velmoor.Lib.Util.DraggableBehaviour")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<SimpleDraggableBehaviour>("Velmoor.Lib.Util.SimpleDraggableBehaviour")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_beginDragEvents", &SimpleDraggableBehaviour::_beginDragEvents)
      .Field("_dragEvents", &SimpleDraggableBehaviour::_dragEvents)
      .Field("_endDragEvents", &SimpleDraggableBehaviour::_endDragEvents)
      .Field("_pointerDownEvents", &SimpleDraggableBehaviour::_pointerDownEvents)
      .Field("_pointerUpEvents", &SimpleDraggableBehaviour::_pointerUpEvents)
      .Field("_pointerClickEvents", &SimpleDraggableBehaviour::_pointerClickEvents);
  m.Class<SimpleClickableBehaviour>("Velmoor.Lib.Util.SimpleClickableBehaviour")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<ColliderEventTrigger>("Velmoor.Lib.Util.ColliderEventTrigger")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("OnPointerEnter", &ColliderEventTrigger::OnPointerEnterEvent)
      .Field("OnPointerExit", &ColliderEventTrigger::OnPointerExitEvent);
  }
}

}  // namespace Quarn

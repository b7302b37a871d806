/*
 * Describes the scene components to a reflection builder, one call chain per class: the name it
 * goes by, its base, whether it can be constructed, and the fields and methods that can be reached
 * by name. The strings are the keys that documents use, while the member pointer beside each one
 * says where the value lives, so the two may differ. The compiler checks the pointers but not the
 * strings: a changed key still builds, yet no longer matches data written with the old one. No
 * state is kept here; the result is in the builder passed in.
 */
#include "framework/engine/scene/SceneTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/SceneLoader.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/BoundedBlickMover.h"
#include "framework/engine/scene/ConstantMovement.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/HorizontalTileGenerator.h"
#include "framework/engine/scene/Liquid.h"
#include "framework/engine/scene/MaterialOffsetAnimator.h"
#include "framework/engine/scene/ParallaxLayer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/scene/RandomTriggerSwitcher.h"
#include "framework/engine/scene/Rectangle.h"
#include "framework/engine/scene/Rope2D.h"
#include "framework/engine/scene/SpawnSystem.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/2d/HingeJoint2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Quarn {

// Private members can be named here because classes such as Rope2D and SpawnSystem declare this
// function a friend; a new component with private fields needs the same declaration, with this
// signature and namespace. The using directives sit in nested blocks so that short names from one
// library namespace do not reach the next group. Where a base class is itself registered here, it
// comes before the classes derived from it.
void RegisterSceneTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<Engine::SceneLoader>("Quarn.Engine.SceneLoader")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();

  // ---- cameras ----
  {
    using namespace Velmoor::Lib::Cameras;
    // The keys have a leading underscore and the C++ members a trailing one, so "_offset" is
    // stored in offset_. When a member is renamed, change only the pointer; the key has to stay as
    // it is for existing documents.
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
    // Abstract instead of DefaultConstructor: a document cannot create this type itself. It is
    // registered so that the draggable classes below can name it as their base and share its five
    // drag settings. Keys are matched by their spelling, so "IntertiaFalloff" has to stay letter
    // for letter as it stands.
    m.Class<DragGlide>("Velmoor.Lib.Cameras.DragGlide")
        .Base<Platform::MonoBehaviour>()
        .Abstract()
        .Field("AllowXAxisDrag", &DragGlide::AllowXAxisDrag)
        .Field("AllowYAxisDrag", &DragGlide::AllowYAxisDrag)
        .Field("IntertiaFalloff", &DragGlide::IntertiaFalloff)
        .Field("AverageOffsetMeasureTime", &DragGlide::AverageOffsetMeasureTime)
        .Field("InertiaFactor", &DragGlide::InertiaFactor);
    // Adds no keys of its own; the settings it offers are those of DragGlide.
    m.Class<DraggableCamera>("Velmoor.Lib.Cameras.DraggableCamera")
        .Base<DragGlide>()
        .DefaultConstructor();
    // Has two keys beyond those of DragGlide, so its data can combine inherited ones such as
    // AllowXAxisDrag with ObjectBorderBounds and ConstraintCamera.
    m.Class<BoundedDraggableObject>("Velmoor.Lib.Cameras.BoundedDraggableObject")
        .Base<DragGlide>()
        .DefaultConstructor()
        .Field("ObjectBorderBounds", &BoundedDraggableObject::ObjectBorderBounds)
        .Field("ConstraintCamera", &BoundedDraggableObject::ConstraintCamera);
    // Derives straight from MonoBehaviour, so the drag keys of DragGlide do not apply to it.
    // InvokeLateUpdate is exposed as a method and can therefore be called by name.
    m.Class<BoundedCamera>("Velmoor.Lib.Cameras.BoundedCamera")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("CameraBounds", &BoundedCamera::CameraBounds)
        .Method("InvokeLateUpdate", &BoundedCamera::InvokeLateUpdate);
    // Switching is exposed in two ways: _enableOnStart is data that a document sets, while Enable
    // and Disable are calls made by name at run time.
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
    // Belongs to the Util namespace, which the using directive of this block does not cover, hence
    // the full spelling.
    m.Class<Velmoor::Lib::Util::ParallaxLayer>("Velmoor.Lib.Util.ParallaxLayer")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("ParallaxFactorX", &Velmoor::Lib::Util::ParallaxLayer::ParallaxFactorX)
        .Field("ParallaxFactorY", &Velmoor::Lib::Util::ParallaxLayer::ParallaxFactorY);
    // Has the same keys as its base, ParallaxLayer, but needs its own entry because the registered
    // name decides which C++ class gets created.
    m.Class<Velmoor::Zorbit::Components::ParallaxLayerComponent>(
         "Velmoor.Zorbit.Components.ParallaxLayerComponent")
        .Base<Velmoor::Lib::Util::ParallaxLayer>()
        .DefaultConstructor();
    // Components:: is found as Quarn::Components because this function itself lives in Quarn; the
    // using directive of the block plays no part in it.
    m.Class<Components::CameraOrthographicSizeSetter>(
         "Quarn.Components.CameraOrthographicSizeSetter")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("_renderer", &Components::CameraOrthographicSizeSetter::_renderer)
        .Field("_coef", &Components::CameraOrthographicSizeSetter::_coef)
        .Method("UpdateSize", &Components::CameraOrthographicSizeSetter::UpdateSize);
  }

  // ---- drag and drop, pointer proxies ----
  {
    using namespace Velmoor::Lib::Util;
    // Abstract like DragGlide: it holds the drag settings and the callable methods once for the
    // two concrete classes that follow. A setting meant for both of them belongs in this chain.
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
    // Offers exactly the same keys as DraggableObject, so only the registered name tells the two
    // apart in a document.
    m.Class<DraggableObjectForButton>("Velmoor.Lib.Util.DraggableObjectForButton")
        .Base<BaseDraggableObject>()
        .DefaultConstructor();
    // Not a BaseDraggableObject: keys such as Shift or Centered are unknown to it. What a document
    // fills in are its three drag events.
    m.Class<DraggableEventTrigger>("Velmoor.Lib.Util.DraggableEventTrigger")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("Drag", &DraggableEventTrigger::Drag)
        .Field("BeginDrag", &DraggableEventTrigger::BeginDrag)
        .Field("EndDrag", &DraggableEventTrigger::EndDrag);
    // Lives outside the namespace opened for this block, so it is qualified in full. It can be
    // created by name but has nothing to set.
    m.Class<Quarn::Components::Events::PointerEventProxyComponent>(
         "Quarn.Components.Events.PointerEventProxyComponent")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor();
    m.Class<DraggableBehaviour>("Velmoor.Lib.Util.DraggableBehaviour")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor();
    // Only the six inspector event lists are registered. The code events behind Drag(),
    // BeginDrag() and the other accessors are not, so subscribers to those have to be attached
    // from code once the component exists.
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
    // Key and member differ here: "OnPointerEnter" fills OnPointerEnterEvent and "OnPointerExit"
    // fills OnPointerExitEvent.
    m.Class<ColliderEventTrigger>("Velmoor.Lib.Util.ColliderEventTrigger")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("OnPointerEnter", &ColliderEventTrigger::OnPointerEnterEvent)
        .Field("OnPointerExit", &ColliderEventTrigger::OnPointerExitEvent);
  }

  // ---- spawning and tile generators ----
  {
    using namespace Velmoor::Lib::Spawning;
    // The order of _points matters: SpawnSystem::Load pairs point i with template i unless told to
    // randomize, so reordering the list moves the spawned objects.
    m.Class<SpawnLayout>("Velmoor.Lib.Spawning.SpawnLayout")
        .Base<Velmoor::Lib::ScriptableObjects::ChildAsset>()
        .DefaultConstructor()
        .Field("_points", &SpawnLayout::_points);
    m.Class<SpawnSystemData>("Velmoor.Lib.Spawning.SpawnSystemData")
        .Base<Velmoor::Lib::ScriptableObjects::ParentAsset<>>()
        .DefaultConstructor();
    // A plain struct, hence no Base call: it is neither a component nor an asset. A document may
    // leave either field unset, but then SpawnSystem::Load throws for a missing Layout, and places
    // nothing for an empty Prefabs list.
    m.Class<SpawnInfo>("Velmoor.Lib.Spawning.SpawnInfo")
        .DefaultConstructor()
        .Field("Layout", &SpawnInfo::Layout)
        .Field("Prefabs", &SpawnInfo::Prefabs);
    // _container may be left unset, as Awake then creates one. ClearContainer can be called by
    // name, while the Load overloads take arguments and return the clones, and are reached from
    // code only.
    m.Class<SpawnSystem>("Velmoor.Lib.Spawning.SpawnSystem")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("_data", &SpawnSystem::_data)
        .Field("_container", &SpawnSystem::_container)
        .Method("ClearContainer", &SpawnSystem::ClearContainer);
    using namespace Velmoor::Lib::TileGenerator;
    using ObjectTiles = HorizontalTileGenerator<GameObjectRef, GameObjectRef>;
    using SceneTiles = HorizontalTileGenerator<GameObjectRef, Engine::SceneReference>;
    // Each instantiation of the template is a C++ type of its own and needs its own entry. The
    // name follows the .NET form for generic types: `2 gives the number of type arguments, and the
    // brackets list them.
    m.Class<ObjectTiles>(
         "Velmoor.Lib.TileGenerator.HorizontalTileGenerator`2[GameObject,GameObject]")
        .Base<Platform::MonoBehaviour>()
        .Abstract()
        .Field("Tiles", &ObjectTiles::Tiles)
        .Field("TileSize", &ObjectTiles::TileSize)
        .Field("ExtraTiles", &ObjectTiles::ExtraTiles);
    // The three fields are repeated because SceneTiles and ObjectTiles are unrelated classes to
    // the compiler. A field added to the template has to be added to both chains.
    m.Class<SceneTiles>(
         "Velmoor.Lib.TileGenerator.HorizontalTileGenerator`2[GameObject,SceneReference]")
        .Base<Platform::MonoBehaviour>()
        .Abstract()
        .Field("Tiles", &SceneTiles::Tiles)
        .Field("TileSize", &SceneTiles::TileSize)
        .Field("ExtraTiles", &SceneTiles::ExtraTiles);
    // The concrete generators supply what the abstract instantiations lack, a constructor and a
    // simple name; Tiles, TileSize and ExtraTiles come from the base entry.
    m.Class<GameObjectHorizontalTileGenerator>(
         "Velmoor.Lib.TileGenerator.GameObjectHorizontalTileGenerator")
        .Base<ObjectTiles>()
        .DefaultConstructor();
    m.Class<SceneHorizontalTileGenerator>("Velmoor.Lib.TileGenerator.SceneHorizontalTileGenerator")
        .Base<SceneTiles>()
        .DefaultConstructor();
    using namespace Velmoor::Lib::Util;
    // A document that gives no _spawnObjectLifeTime leaves the member at its initial value of 1.0.
    m.Class<SpawnHelper>("Velmoor.Lib.Util.SpawnHelper")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("_prefab", &SpawnHelper::_prefab)
        .Field("_spawnObjectLifeTime", &SpawnHelper::_spawnObjectLifeTime)
        .Method("Spawn", &SpawnHelper::Spawn);
    // Only _onClick is new. The template and the life time are declared in SpawnHelper and so are
    // not listed again.
    m.Class<SpawnOnClick>("Velmoor.Lib.Util.SpawnOnClick")
        .Base<SpawnHelper>()
        .DefaultConstructor()
        .Field("_onClick", &SpawnOnClick::_onClick);
  }

  // ---- scene components ----
  {
    using namespace Components;
    // _ropeHinges is registered next to the settings, so a document can hold links that were
    // already generated, and UpdateRope can then place those instead of starting from an empty
    // list. AttachToEnd is not registered and is called from code only.
    m.Class<Rope2D>("Quarn.Components.Rope2D")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("_links", &Rope2D::_links)
        .Field("_linkPrefab", &Rope2D::_linkPrefab)
        .Field("_ropeEnd", &Rope2D::_ropeEnd)
        .Field("_ropeHinges", &Rope2D::_ropeHinges)
        .Method("Generate", &Rope2D::Generate)
        .Method("UpdateRope", &Rope2D::UpdateRope);
    // Only the end transform comes from a document; _rope, _lineRenderer and the vertex buffer are
    // left out, so the component has to fill them itself at run time.
    m.Class<Rope2DLineRenderer>("Quarn.Components.Rope2DLineRenderer")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("_endTransform", &Rope2DLineRenderer::_endTransform);
    // Scenes saved before the fields were renamed still load.
    m.Class<Rectangle>("Quarn.Components.Rectangle")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("_rectangle", &Rectangle::_rectangle)
        .Field("_uv", &Rectangle::_uv)
        .Field("rectangle", &Rectangle::_rectangle)
        .Field("uv", &Rectangle::_uv)
        .Method("Generate", &Rectangle::Generate);
    m.Class<LookAtCamera>("Quarn.Components.LookAtCamera")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor();
    // The keys go in pairs by axis: lockX belongs with lockedAngleX, and likewise for Y and Z.
    m.Class<LockRotationGlobal>("Quarn.Components.LockRotationGlobal")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("lockX", &LockRotationGlobal::lockX)
        .Field("lockY", &LockRotationGlobal::lockY)
        .Field("lockZ", &LockRotationGlobal::lockZ)
        .Field("lockedAngleX", &LockRotationGlobal::lockedAngleX)
        .Field("lockedAngleY", &LockRotationGlobal::lockedAngleY)
        .Field("lockedAngleZ", &LockRotationGlobal::lockedAngleZ);
  }
  // "rectangle" and "uv" are the only keys for these members, whereas on Rectangle above the same
  // words are second keys for _rectangle and _uv.
  m.Class<RoundDistortedRectangle>("RoundDistortedRectangle")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("rectangle", &RoundDistortedRectangle::rectangle)
      .Field("uv", &RoundDistortedRectangle::uv)
      .Field("RoundShift", &RoundDistortedRectangle::RoundShift)
      .Field("HorizontalSlices", &RoundDistortedRectangle::HorizontalSlices)
      .Field("VerticalSlices", &RoundDistortedRectangle::VerticalSlices)
      .Method("Generate", &RoundDistortedRectangle::Generate);
  {
    using Velmoor::Lib::Effects::PolygonCollider2DMeshGenerator;
    // "Regenerate" is a field, stored in Regenerate_; the method to call by name is
    // RegenerateInvoke.
    m.Class<PolygonCollider2DMeshGenerator>("Velmoor.Lib.Effects.PolygonCollider2DMeshGenerator")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("Regenerate", &PolygonCollider2DMeshGenerator::Regenerate_)
        .Field("_updateMeshInRuntime", &PolygonCollider2DMeshGenerator::_updateMeshInRuntime)
        .Field("_collider2D", &PolygonCollider2DMeshGenerator::_collider2D)
        .Field("_meshFilter", &PolygonCollider2DMeshGenerator::_meshFilter)
        .Method("RegenerateInvoke", &PolygonCollider2DMeshGenerator::RegenerateInvoke);
  }
  // Registered without a namespace prefix, like its neighbours, so the bare class name, in exactly
  // this spelling, is the key.
  m.Class<MeshVertexColorModifyer>("MeshVertexColorModifyer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_vertexColor", &MeshVertexColorModifyer::_vertexColor);
  // Here the trailing underscore is part of the key too, unlike Anchor2Camera, where the key and
  // the member are spelled differently.
  m.Class<MaterialOffsetAnimator>("MaterialOffsetAnimator")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("mainTextureOffsetAnimationSpeed_",
             &MaterialOffsetAnimator::mainTextureOffsetAnimationSpeed_);
  m.Class<FloatMaterialProperty>("FloatMaterialProperty")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_material", &FloatMaterialProperty::_material)
      .Field("_property", &FloatMaterialProperty::_property)
      .Field("_value", &FloatMaterialProperty::_value);
  // Not derived from FloatMaterialProperty, although the keys overlap, so _material, _property and
  // _value are listed again. The second pair carries the suffix 2: _property2 goes with _value2.
  m.Class<Float2MaterialProperty>("Float2MaterialProperty")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_material", &Float2MaterialProperty::_material)
      .Field("_property", &Float2MaterialProperty::_property)
      .Field("_property2", &Float2MaterialProperty::_property2)
      .Field("_value", &Float2MaterialProperty::_value)
      .Field("_value2", &Float2MaterialProperty::_value2);
  m.Class<RenderQueueSetter>("RenderQueueSetter")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<RandomSprite>("RandomSprite")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_sprites", &RandomSprite::_sprites)
      .Field("_renderer", &RandomSprite::_renderer);
  // Generate is callable by name, which allows a rebuild on request as well as through the
  // _regenerateOnUpdate setting.
  m.Class<GenerateLineFromSpline>("GenerateLineFromSpline")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_segments", &GenerateLineFromSpline::_segments)
      .Field("_regenerateOnUpdate", &GenerateLineFromSpline::_regenerateOnUpdate)
      .Method("Generate", &GenerateLineFromSpline::Generate);
  m.Class<Liquid>("Liquid")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_lineRenderer", &Liquid::_lineRenderer)
      .Field("_targetTransform", &Liquid::_targetTransform)
      .Field("_endFlowTransform", &Liquid::_endFlowTransform)
      .Field("_lerpTime", &Liquid::_lerpTime)
      .Field("_positionCount", &Liquid::_positionCount);
  m.Class<FixedRotation>("FixedRotation")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_eulers", &FixedRotation::_eulers);
  m.Class<Rotor3d>("Rotor3d").Base<Platform::MonoBehaviour>().DefaultConstructor().Field(
      "Speed", &Rotor3d::Speed);
  // The source, clip and start time are data; nothing but Play is offered as a call.
  m.Class<PlayAudioFromTimeComponent>("PlayAudioFromTimeComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Source", &PlayAudioFromTimeComponent::Source)
      .Field("Clip", &PlayAudioFromTimeComponent::Clip)
      .Field("StartTime", &PlayAudioFromTimeComponent::StartTime)
      .Method("Play", &PlayAudioFromTimeComponent::Play);
  m.Class<AudioSpectrumDataAnimatorBooleanSwitcher>("AudioSpectrumDataAnimatorBooleanSwitcher")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_animator", &AudioSpectrumDataAnimatorBooleanSwitcher::_animator)
      .Field("_booleanName", &AudioSpectrumDataAnimatorBooleanSwitcher::_booleanName)
      .Field("_audioSource", &AudioSpectrumDataAnimatorBooleanSwitcher::_audioSource);
  {
    using namespace Velmoor::Lib::Util;
    m.Class<ConstantMovement>("Velmoor.Lib.Util.ConstantMovement")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("Speed", &ConstantMovement::Speed);
    m.Class<EndlessVerticalMoveArea>("Velmoor.Lib.Util.EndlessVerticalMoveArea")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("Area", &EndlessVerticalMoveArea::Area);
    // SetLayer is registered as a field in spite of its verb; the call that can be made by name is
    // SetSortingParameters.
    m.Class<SortingLayerSetter>("Velmoor.Lib.Util.SortingLayerSetter")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("_sortingLayer", &SortingLayerSetter::_sortingLayer)
        .Field("_sortingOrder", &SortingLayerSetter::_sortingOrder)
        .Field("SetLayer", &SortingLayerSetter::SetLayer)
        .Method("SetSortingParameters", &SortingLayerSetter::SetSortingParameters);
    // ReplaceSprites is a field as well, and this entry has no methods, so there is nothing to
    // call by name.
    m.Class<SpriteReplacer>("Velmoor.Lib.Util.SpriteReplacer")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("SourceSprites", &SpriteReplacer::SourceSprites)
        .Field("DestinationSprites", &SpriteReplacer::DestinationSprites)
        .Field("ReplaceSprites", &SpriteReplacer::ReplaceSprites);
    // The reverse case: no data, only a call, so it can be attached without any setup.
    m.Class<ToggleActive>("Velmoor.Lib.Util.ToggleActive")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Method("ToggleState", &ToggleActive::ToggleState);
    // UseTrigger and DisableTrigger are exposed so that they can be called by name, without the
    // caller knowing this class.
    m.Class<RandomTriggerSwitcher>("Velmoor.Lib.Util.RandomTriggerSwitcher")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("_enabledTriggersCount", &RandomTriggerSwitcher::_enabledTriggersCount)
        .Field("_triggers", &RandomTriggerSwitcher::_triggers)
        .Field("_animator", &RandomTriggerSwitcher::_animator)
        .Field("_audioSource", &RandomTriggerSwitcher::_audioSource)
        .Field("_enableClip", &RandomTriggerSwitcher::_enableClip)
        .Method("UseTrigger", &RandomTriggerSwitcher::UseTrigger)
        .Method("DisableTrigger", &RandomTriggerSwitcher::DisableTrigger);
  }
}

}  // namespace Quarn

/*
 * Registers the drawing game's data types and scene components with a reflection module, so that
 * their fields can be reached by name. One function runs a chain of builder calls for each type,
 * giving its full dotted name, its base where it has one, a default constructor, and pairs of
 * field name and member pointer. No drawing logic runs here. The compiler checks the member
 * pointers but not the name strings, so renaming a member or a type leaves its string as it was.
 */
#include "base/reflection/Builder.h"
#include "english/content/GeneralDescription.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/locations/drawing/DrawingController.h"
#include "english/locations/drawing/DrawingDescription.h"
#include "english/locations/drawing/DrawingLevelDescription.h"
#include "english/locations/drawing/DrawingMenuItemController.h"
#include "english/locations/drawing/DrawingPencilHierarchies.h"
#include "english/locations/drawing/TakePhotoController.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Wordvale::detail {

// Writes only into the module it is given. A member left out of these chains is not registered
// here, so a new field that must be reached through reflection needs its own Field line as well as
// its declaration.
void RegisterWordvaleDrawingTypes(Base::Reflection::ModuleBuilder& module) {
  // Based on ScriptableObject, so a level is a data asset and not a component on a scene object.
  // The spelling of "MinimalZonesDrawen" is part of the registered name: whatever looks the field
  // up by name has to use exactly these letters.
  module.Class<DrawingLevelDescription>("Velmoor.App.Wordvale.DrawingLevelDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Id", &DrawingLevelDescription::Id)
      .Field("MinimalZonesDrawen", &DrawingLevelDescription::MinimalZonesDrawen)
      .Field("Word", &DrawingLevelDescription::Word)
      .Field("BorderSprite", &DrawingLevelDescription::BorderSprite)
      .Field("BackgroundZones", &DrawingLevelDescription::BackgroundZones)
      .Field("LevelSelectClip", &DrawingLevelDescription::LevelSelectClip)
      .Field("TakePhotoGameObject", &DrawingLevelDescription::TakePhotoGameObject);
  // Registered through Struct and without a Base, unlike the other types here: it is a plain value
  // that belongs to neither the asset nor the component family.
  module.Struct<DrawingLevelCustomData>("Velmoor.App.Wordvale.DrawingLevelCustomData")
      .DefaultConstructor()
      .Field("ZonesWithSparkle", &DrawingLevelCustomData::ZonesWithSparkle);
  // The hierarchy types are MonoBehaviour components, so they live on scene objects, while the
  // description types hold data.
  module.Class<DrawingLevelPencilHierarchy>("Velmoor.App.Wordvale.DrawingLevelPencilHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("PencilRoot", &DrawingLevelPencilHierarchy::PencilRoot)
      .Field("Button", &DrawingLevelPencilHierarchy::Button)
      .Field("Sprite", &DrawingLevelPencilHierarchy::Sprite)
      .Field("AudioSource", &DrawingLevelPencilHierarchy::AudioSource);
  // PencilRoot is also a field of DrawingLevelPencilHierarchy. Field names need to be distinct
  // only within one type, because each chain binds the name to its own class's member.
  module.Class<DrawingPencilPanelHierarchy>("Velmoor.App.Wordvale.DrawingPencilPanelHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("DragPanel", &DrawingPencilPanelHierarchy::DragPanel)
      .Field("SlideUpButton", &DrawingPencilPanelHierarchy::SlideUpButton)
      .Field("SlideDownButton", &DrawingPencilPanelHierarchy::SlideDownButton)
      .Field("PencilRoot", &DrawingPencilPanelHierarchy::PencilRoot)
      .Field("PencilPrefab", &DrawingPencilPanelHierarchy::PencilPrefab);
  // The parts of the pencil panel are not flattened into this type. SlideUpButton, for instance,
  // is registered on DrawingPencilPanelHierarchy, and only PencilPanel appears in this chain.
  module.Class<DrawingLevelHierarchy>("Velmoor.App.Wordvale.DrawingLevelHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Borders", &DrawingLevelHierarchy::Borders)
      .Field("DrawingZone", &DrawingLevelHierarchy::DrawingZone)
      .Field("DrawingSound", &DrawingLevelHierarchy::DrawingSound)
      .Field("DisappearParticleSystem", &DrawingLevelHierarchy::DisappearParticleSystem)
      .Field("SparklesParticleSystem", &DrawingLevelHierarchy::SparklesParticleSystem)
      .Field("EraserButton", &DrawingLevelHierarchy::EraserButton)
      .Field("CloseButton", &DrawingLevelHierarchy::CloseButton)
      .Field("TakePhotoButton", &DrawingLevelHierarchy::TakePhotoButton)
      .Field("TakePhotoButtonHintAnimator", &DrawingLevelHierarchy::TakePhotoButtonHintAnimator)
      .Field("PencilPanel", &DrawingLevelHierarchy::PencilPanel);
  // Locked, ComingSoon and PadLockRoot are independent fields. The registration sets no rule on
  // how they combine, so that rule has to be kept by the code that uses them.
  module.Class<DrawingMenuItemHierarchy>("Velmoor.App.Wordvale.DrawingMenuItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Anchor", &DrawingMenuItemHierarchy::Anchor)
      .Field("Button", &DrawingMenuItemHierarchy::Button)
      .Field("Icon", &DrawingMenuItemHierarchy::Icon)
      .Field("Locked", &DrawingMenuItemHierarchy::Locked)
      .Field("ComingSoon", &DrawingMenuItemHierarchy::ComingSoon)
      .Field("LockedTitle", &DrawingMenuItemHierarchy::LockedTitle)
      .Field("PadLockRoot", &DrawingMenuItemHierarchy::PadLockRoot)
      .Field("UnlockParticleSystem", &DrawingMenuItemHierarchy::UnlockParticleSystem);
  module.Class<DrawingMenuLocationHierarchy>("Velmoor.App.Wordvale.DrawingMenuLocationHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("GalleryItemPrefabs", &DrawingMenuLocationHierarchy::GalleryItemPrefabs)
      .Field("Panel", &DrawingMenuLocationHierarchy::Panel)
      .Field("HintArrow", &DrawingMenuLocationHierarchy::HintArrow);
  // The share button is spread over three fields, ShareButton, ShareButtonTransform and
  // ShareButtonIcon. Each is bound separately, so filling one does not fill the others.
  module.Class<TakePhotoHierarchy>("Velmoor.App.Wordvale.TakePhotoHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ImageRenderer", &TakePhotoHierarchy::ImageRenderer)
      .Field("BorderRenderer", &TakePhotoHierarchy::BorderRenderer)
      .Field("Title", &TakePhotoHierarchy::Title)
      .Field("BackButton", &TakePhotoHierarchy::BackButton)
      .Field("ShareButton", &TakePhotoHierarchy::ShareButton)
      .Field("ShareButtonTransform", &TakePhotoHierarchy::ShareButtonTransform)
      .Field("ShareButtonIcon", &TakePhotoHierarchy::ShareButtonIcon)
      .Field("EffectRenderer", &TakePhotoHierarchy::EffectRenderer)
      .Field("TakePhotoPanel", &TakePhotoHierarchy::TakePhotoPanel)
      .Field("PhotoPanelTransform", &TakePhotoHierarchy::PhotoPanelTransform)
      .Field("TakePhotoCamera", &TakePhotoHierarchy::TakePhotoCamera)
      .Field("GrayScaledMaterial", &TakePhotoHierarchy::GrayScaledMaterial);
  // A separate step from the Class chain below: that chain describes the type's fields, while this
  // call registers references to it as an asset. DrawingDescription is the one type in this
  // function that gets both.
  Quarn::Engine::RegisterAssetReference<DrawingDescription>(module);
  // Its base is MiniGameDescription and not ScriptableObject directly. The chain lists the drawing
  // game's own fields only and repeats none for the base.
  module.Class<DrawingDescription>("Velmoor.App.Wordvale.DrawingDescription")
      .Base<MiniGameDescription>()
      .DefaultConstructor()
      .Field("DrawingWindow", &DrawingDescription::DrawingWindow)
      .Field("Location", &DrawingDescription::Location)
      .Field("Experience", &DrawingDescription::Experience)
      .Field("Levels", &DrawingDescription::Levels)
      .Field("MenuLocation", &DrawingDescription::MenuLocation)
      .Field("PencilSets", &DrawingDescription::PencilSets)
      .Field("QuestionTimeoutSeconds", &DrawingDescription::QuestionTimeoutSeconds)
      .Field("WhatOnPictureTid", &DrawingDescription::WhatOnPictureTid)
      .Field("HintTimeoutTid", &DrawingDescription::HintTimeoutTid)
      .Field("LetsPaintThisTid", &DrawingDescription::LetsPaintThisTid)
      .Field("PaintSound", &DrawingDescription::PaintSound)
      .Field("TakePhotoSound", &DrawingDescription::TakePhotoSound);
}

}  // namespace Velmoor::App::Wordvale::detail

/*
 * Describes the customization screen's types to the reflection module: names, bases, and the
 * fields and methods that can be reached by name. Bases and member types from this screen are
 * registered ahead of the classes that use them, with the window near the end. Each entry pairs a
 * string with a member pointer; renaming a member breaks the pointer at compile time, but nothing
 * here checks the string against it.
 */
#include "base/reflection/Builder.h"
#include "english/customization/AvatarCustomizerPartItem.h"
#include "english/customization/AvatarCustomizerWindow.h"
#include "english/customization/AvatarCustomizerWindowController.h"
#include "english/customization/OverlayCanvasCamera.h"
#include "english/customization/WindowServiceBase.h"
#include "english/detail/WordvaleTypeParts.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Wordvale::detail {

void RegisterWordvaleCustomizationTypes(Base::Reflection::ModuleBuilder& m) {
  // Only the type and its base are described: the constructor is protected, so no default
  // construction can be offered here.
  m.Class<WindowServiceBase>("Velmoor.App.Wordvale.WindowServiceBase")
      .Base<Quarn::Service::ServiceBase>();
  // No fields are listed because the service's state is private and filled in by Initialize and
  // CreateWindow.
  m.Class<AvatarCustomizerWindowController>("Velmoor.App.Wordvale.AvatarCustomizerWindowController")
      .Base<WindowServiceBase>();

  // A plain value without a base, embedded in the window as its Sounds field.
  m.Struct<AvatarCustomizationWindowSounds>("Velmoor.App.Wordvale.AvatarCustomizationWindowSounds")
      .DefaultConstructor()
      .Field("ActiveItemClickSound", &AvatarCustomizationWindowSounds::ActiveItemClickSound)
      .Field("NotActiveItemClickSound", &AvatarCustomizationWindowSounds::NotActiveItemClickSound)
      .Field("CategoryClickSound", &AvatarCustomizationWindowSounds::CategoryClickSound)
      .Field("MagicClickSound", &AvatarCustomizationWindowSounds::MagicClickSound);
  // A category whose AvatarPart is not filled in keeps the member's default, None.
  m.Class<AvatarCustomizerCategoryHierarchy>(
       "Velmoor.App.Wordvale.AvatarCustomizerCategoryHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AvatarPart", &AvatarCustomizerCategoryHierarchy::AvatarPart)
      .Field("Toggle", &AvatarCustomizerCategoryHierarchy::Toggle)
      .Field("ToggledImage", &AvatarCustomizerCategoryHierarchy::ToggledImage)
      .Field("NewItemSign", &AvatarCustomizerCategoryHierarchy::NewItemSign);
  // This free function takes the members' addresses, so the underscored ones must stay accessible
  // from outside their class.
  m.Class<AvatarCustomizerPartItem>("Velmoor.App.Wordvale.AvatarCustomizerPartItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_iconImage", &AvatarCustomizerPartItem::_iconImage)
      .Field("_backgroundImage", &AvatarCustomizerPartItem::_backgroundImage)
      .Field("_signMark", &AvatarCustomizerPartItem::_signMark)
      .Field("_blockItemSprite", &AvatarCustomizerPartItem::_blockItemSprite)
      .Field("_openItemSprite", &AvatarCustomizerPartItem::_openItemSprite)
      .Field("_openNewItemSprite", &AvatarCustomizerPartItem::_openNewItemSprite)
      .Field("_openSelectedItemSprite", &AvatarCustomizerPartItem::_openSelectedItemSprite)
      .Field("_blockedIconColor", &AvatarCustomizerPartItem::_blockedIconColor)
      .Field("_selected", &AvatarCustomizerPartItem::_selected)
      .Field("_partState", &AvatarCustomizerPartItem::_partState);
  using Window = AvatarCustomizerWindow;
  // Only the template's settings are listed; run-time state such as the item list, the spin speed
  // and the subscriptions stays out. Fields left unset keep their defaults, for example a scale of
  // 1 and a damping of 0.1. The two methods are the ones the template's magic and back buttons
  // call, so they need entries here as well as in the class.
  m.Class<Window>("Velmoor.App.Wordvale.AvatarCustomizerWindow")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_avatarView", &Window::_avatarView)
      .Field("_avatarScale", &Window::_avatarScale)
      .Field("_avatarViewOffset", &Window::_avatarViewOffset)
      .Field("_partItemTemplate", &Window::_partItemTemplate)
      .Field("_customizationPanel", &Window::_customizationPanel)
      .Field("_avatarOffset", &Window::_avatarOffset)
      .Field("_avatarRotationDamping", &Window::_avatarRotationDamping)
      .Field("_categories", &Window::_categories)
      .Field("Sounds", &Window::Sounds)
      .Method("OnMagicRandomize", &Window::OnMagicRandomize)
      .Method("OnBackButtonClicked", &Window::OnBackButtonClicked);
  // The distance is the camera's one setting; unset, it stays 1000, which puts the far plane at
  // 2000.
  m.Class<OverlayCanvasCamera>("Velmoor.App.Wordvale.OverlayCanvasCamera")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_distance", &OverlayCanvasCamera::_distance);
}

}  // namespace Velmoor::App::Wordvale::detail

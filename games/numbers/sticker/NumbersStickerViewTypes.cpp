/*
 * Describes the sticker view's data to the reflection builder, so that a document's values can be
 * matched to C++ members by name. RegisterNumbersStickerViewTypes is the way in and hands the same
 * builder first to the dot types, then to the sticker types. Each chain pairs a registered string
 * with a member pointer. The code keeps no state of its own; whatever it adds lives in the
 * builder.
 */
#include "base/reflection/Builder.h"
#include "games/numbers/detail/NumbersTypeParts.h"
#include "games/numbers/sticker/ControlPointController.h"
#include "games/numbers/sticker/NumbersControlPointInformer.h"
#include "games/numbers/sticker/NumbersStickerBackgroundInformer.h"
#include "games/numbers/sticker/NumbersStickerInformer.h"

namespace Velmoor::App::Numbers::detail {

namespace {

// The registered string and the member pointer beside it are independent: renaming a C++ member
// leaves the string as it was, while editing the string changes the name that data is matched by.
// Odd spellings such as _pervShadowSprite are therefore part of the registered name.
void RegisterControlPointTypes(Base::Reflection::ModuleBuilder& m) {
  m.Enum<DrawPointState>("Velmoor.App.Numbers.DrawPointState")
      .Value(DrawPointState::Marked, "Marked")
      .Value(DrawPointState::NotMarked, "NotMarked");
  // Enumerators are registered one by one, so a new state has no name here until it gets its own
  // Value line.
  m.Enum<ControlPointVisualState>("Velmoor.App.Numbers.ControlPointVisualState")
      .Value(ControlPointVisualState::Start, "Start")
      .Value(ControlPointVisualState::Active, "Active")
      .Value(ControlPointVisualState::NotActive, "NotActive");
  using Settings = ControlPointVisualSettings;
  m.Struct<Settings>("Velmoor.App.Numbers.ControlPointVisualSettings")
      .DefaultConstructor()
      .Field("State", &Settings::State)
      .Field("Background", &Settings::Background)
      .Field("LabelColor", &Settings::LabelColor)
      .Field("ShadowColor", &Settings::ShadowColor);
  using Dot = NumbersControlPointInformer;
  m.Class<Dot>("Velmoor.App.Numbers.NumbersControlPointInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_label", &Dot::_label)
      .Field("_labelShadow", &Dot::_labelShadow)
      .Field("_backgroundSprite", &Dot::_backgroundSprite)
      .Field("_shadowSprite", &Dot::_shadowSprite)
      .Field("_prevBackgroundSprite", &Dot::_prevBackgroundSprite)
      .Field("_pervShadowSprite", &Dot::_pervShadowSprite)
      .Field("_visualSettings", &Dot::_visualSettings)
      .Field("_shadowMaxAlpha", &Dot::_shadowMaxAlpha)
      .Field("_fxPanel", &Dot::_fxPanel)
      .Field("_arrowSpriteRenderer", &Dot::_arrowSpriteRenderer);
}

void RegisterStickerTypes(Base::Reflection::ModuleBuilder& m) {
  // The fields bind to the public data members because the accessors return const references or
  // copies and so offer no way to write a value.
  m.Struct<StickerOutlineConfig>("Velmoor.App.Numbers.StickerOutlineConfig")
      .DefaultConstructor()
      .Field("_controlPointOffsets", &StickerOutlineConfig::_controlPointOffsets)
      .Field("_invertDrawingDirection", &StickerOutlineConfig::_invertDrawingDirection)
      .Field("_mask", &StickerOutlineConfig::_mask);
  m.Struct<StickerBackgroundConfig>("Velmoor.App.Numbers.StickerBackgroundConfig")
      .DefaultConstructor()
      .Field("_linesMaterial", &StickerBackgroundConfig::_linesMaterial);
  using Sticker = NumbersStickerInformer;
  // Lists the fields this class itself declares and names PuzzleNumberInformer as the base for the
  // rest. A field added to the class stays unknown to reflection until it gets a line here.
  m.Class<Sticker>("Velmoor.App.Numbers.NumbersStickerInformer")
      .Base<PuzzleNumberInformer>()
      .DefaultConstructor()
      .Field("_onLevelStarted", &Sticker::_onLevelStarted)
      .Field("_onLevelContinued", &Sticker::_onLevelContinued)
      .Field("_onCompleted", &Sticker::_onCompleted)
      .Field("_contour", &Sticker::_contour)
      .Field("_fakeCountours", &Sticker::_fakeCountours)
      .Field("_zoomArea", &Sticker::_zoomArea)
      .Field("_visualGameObject", &Sticker::_visualGameObject)
      .Field("_background", &Sticker::_background)
      .Field("_silhouetteCollider2D", &Sticker::_silhouetteCollider2D)
      .Field("_backgroundLinesSpriteRenderer", &Sticker::_backgroundLinesSpriteRenderer)
      .Field("_eventTrigger", &Sticker::_eventTrigger)
      .Field("_drawingPanel", &Sticker::_drawingPanel)
      .Field("_paperMeshFilter", &Sticker::_paperMeshFilter)
      .Field("_backgroundConfig", &Sticker::_backgroundConfig)
      .Field("_controlPointScale", &Sticker::_controlPointScale)
      .Field("_stickerOulines", &Sticker::_stickerOulines)
      .Field("Regenerate", &Sticker::Regenerate)
      .Field("Testing", &Sticker::Testing);
  using Background = NumbersStickerBackgroundInformer;
  // Registered straight on MonoBehaviour, while the dot and the sticker above go through informer
  // bases.
  m.Class<Background>("Velmoor.App.Numbers.NumbersStickerBackgroundInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_burnBackgroundMeshFilter", &Background::_burnBackgroundMeshFilter)
      .Field("_linesMeshFilter", &Background::_linesMeshFilter)
      .Field("_paperMeshFilter", &Background::_paperMeshFilter)
      .Field("_shadowMeshFilter", &Background::_shadowMeshFilter)
      .Field("_linesMeshRenderer", &Background::_linesMeshRenderer);
}

}  // namespace

// The two helpers have internal linkage, so this function is their one caller and a new helper
// must be called from here.
void RegisterNumbersStickerViewTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterControlPointTypes(module);
  RegisterStickerTypes(module);
}

}  // namespace Velmoor::App::Numbers::detail

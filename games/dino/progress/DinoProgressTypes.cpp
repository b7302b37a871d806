/*
 * Describes the progress types to the reflection module, giving each a name, a default constructor
 * and named fields bound to member pointers. A single call to RegisterDinoProgressTypes registers
 * them all, with ProgressTypeName adding the common prefix. The names are plain strings, so
 * renaming a C++ member does not change its registered name.
 */
#include "base/reflection/Builder.h"
#include "games/dino/detail/DinoTypeParts.h"
#include "games/dino/progress/DinoBodyInformer.h"
#include "games/dino/progress/DinoPlayer.h"
#include "games/dino/progress/IconInformer.h"
#include "games/dino/progress/PlayerInfoView.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Dino::detail {

namespace {

// Given "IconInformer" it returns "Velmoor.App.Dino.IconInformer". The prefix is made a
// std::string first because two character pointers cannot be added.
std::string ProgressTypeName(const char* type) { return std::string("Velmoor.App.Dino.") + type; }

}  // namespace

// One function, the records' friend, so that it reaches their serialized fields.
void RegisterDinoProgressTypes(Base::Reflection::ModuleBuilder& module) {
  // The registered name keeps the member's spelling, "Expirience"; a lookup by name has to use the
  // same letters.
  module.Class<DinoPlayer>(ProgressTypeName("DinoPlayer"))
      .DefaultConstructor()
      .Field("Level", &DinoPlayer::Level)
      .Field("Expirience", &DinoPlayer::Expirience);
  // Only the view's object references are registered. Its displayed level, experience and queue
  // are run-time state, filled by Init and AppendAction.
  module.Class<PlayerInfoView>(ProgressTypeName("PlayerInfoView"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("PlayerLevelText", &PlayerInfoView::PlayerLevelText)
      .Field("ProgressBarMask", &PlayerInfoView::ProgressBarMask)
      .Field("DebugText", &PlayerInfoView::DebugText)
      .Field("LevelUpAudio", &PlayerInfoView::LevelUpAudio);
  module.Struct<GrowthTargetIcons>(ProgressTypeName("GrowthTargetIcons"))
      .DefaultConstructor()
      .Field("GrowthTargetType", &GrowthTargetIcons::GrowthTargetType)
      .Field("Icon", &GrowthTargetIcons::Icon);
  // The anchor, camera, visibility and scale modifier are left out, so a freshly built informer
  // has no anchor or camera until Init provides them.
  module.Struct<IconInformer>(ProgressTypeName("IconInformer"))
      .DefaultConstructor()
      .Field("Root", &IconInformer::Root)
      .Field("Icon", &IconInformer::Icon)
      .Field("ArrowLeft", &IconInformer::ArrowLeft)
      .Field("ArrowRight", &IconInformer::ArrowRight)
      .Field("Arrow", &IconInformer::Arrow)
      .Field("HorizontalMargin", &IconInformer::HorizontalMargin)
      .Field("GrowthTargetIcons", &IconInformer::GrowthTargetIcons);
  // Both names keep the leading underscore of their members.
  module.Class<DinoBodyInformer>(ProgressTypeName("DinoBodyInformer"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_tooltipAnchor", &DinoBodyInformer::_tooltipAnchor)
      .Field("_dinoAnimator", &DinoBodyInformer::_dinoAnimator);
}

}  // namespace Velmoor::App::Dino::detail

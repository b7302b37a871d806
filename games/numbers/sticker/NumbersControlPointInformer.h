#pragma once
// The view of a numbered dot: the number and its shadow, the sprites of the current look and of
// the look fading out, the look per visual state, the reached-dot effect and the start arrow.
// The controller (ControlPointController) drives it; Init and Scale are set by code.

#include <vector>

#include "games/numbers/sticker/ControlPointController.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Numbers {

// The look of a dot in one visual state.
struct ControlPointVisualSettings {
  ControlPointVisualState State{};
  Platform::Ref<Platform::Sprite> Background;
  Platform::Color LabelColor{1.0f, 1.0f, 1.0f, 1.0f};
  Platform::Color ShadowColor{1.0f, 1.0f, 1.0f, 1.0f};
};

class NumbersControlPointInformer final : public MonoInformerBase {
 public:
  NumbersControlPointInformer() = default;

  void Init(const Platform::Vector2& direction, const Platform::Vector2& size) {
    _direction = direction;
    _size = size;
    _initialized = true;
  }

  const Platform::Ref<Platform::RichTextWorld>& Label() const noexcept { return _label; }
  const Platform::Ref<Platform::RichTextWorld>& LabelShadow() const noexcept {
    return _labelShadow;
  }
  const std::vector<ControlPointVisualSettings>& VisualSettings() const noexcept {
    return _visualSettings;
  }
  const Platform::Ref<Platform::SpriteRenderer>& BackgroundSprite() const noexcept {
    return _backgroundSprite;
  }
  const Platform::Ref<Platform::SpriteRenderer>& ShadowSprite() const noexcept {
    return _shadowSprite;
  }
  const Platform::Ref<Platform::SpriteRenderer>& PrevBackgroundSprite() const noexcept {
    return _prevBackgroundSprite;
  }
  const Platform::Ref<Platform::SpriteRenderer>& PrevShadowSprite() const noexcept {
    return _pervShadowSprite;
  }
  float ShadowMaxAlpha() const noexcept { return _shadowMaxAlpha; }
  const Platform::Ref<Platform::GameObject>& FxPanel() const noexcept { return _fxPanel; }
  const Platform::Ref<Platform::SpriteRenderer>& ArrowSpriteRenderer() const noexcept {
    return _arrowSpriteRenderer;
  }
  const Platform::Vector2& Direction() const noexcept { return _direction; }
  const Platform::Vector2& Size() const noexcept { return _size; }
  bool Initialized() const noexcept { return _initialized; }
  float Scale() const noexcept { return _scale; }
  void SetScale(float scale) noexcept { _scale = scale; }

  // The document's fields.
  Platform::Ref<Platform::RichTextWorld> _label;
  Platform::Ref<Platform::RichTextWorld> _labelShadow;
  Platform::Ref<Platform::SpriteRenderer> _backgroundSprite;
  Platform::Ref<Platform::SpriteRenderer> _shadowSprite;
  Platform::Ref<Platform::SpriteRenderer> _prevBackgroundSprite;
  Platform::Ref<Platform::SpriteRenderer> _pervShadowSprite;
  std::vector<ControlPointVisualSettings> _visualSettings;
  float _shadowMaxAlpha = 1.0f;
  Platform::Ref<Platform::GameObject> _fxPanel;
  Platform::Ref<Platform::SpriteRenderer> _arrowSpriteRenderer;

 private:
  Platform::Vector2 _direction;
  Platform::Vector2 _size;
  bool _initialized = false;
  float _scale = 1.0f;
};

}  // namespace Velmoor::App::Numbers

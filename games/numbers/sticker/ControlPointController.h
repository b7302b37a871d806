#pragma once
// One control point of a sticker outline: a numbered dot with its view (index a multiple of the
// configuration's ControlMiddlePointCount M), or an invisible middle point between two dots. Each
// has a hit area, a rectangle centred on it and turned along the contour; a dot also has animated
// looks (start arrow, reached, ahead) and fades in and out.

#include <cstdint>

#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelSelectionConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App::Numbers {

class NumbersControlPointInformer;
struct ControlPointVisualSettings;

enum class DrawPointState : std::int32_t { Marked = 0, NotMarked = 1 };
enum class ControlPointVisualState : std::int32_t { Start = 0, Active = 1, NotActive = 2 };

class ControlPointController final : public ControllerBase<NumbersControlPointInformer> {
 public:
  // A middle point (no view) when index is not a multiple of M; otherwise a clone of `dotTemplate`
  // under `parent` at `position` (inactive when `last`, the closing point), labelled `labelNumber`
  // (empty for dot 0 with `excludeFirst`).
  static std::shared_ptr<ControlPointController> CreateFromTemplate(
      std::int32_t index, std::int32_t contourIndex, const Platform::Vector3& position,
      const Platform::Ref<Platform::GameObject>& dotTemplate, bool last,
      const NumbersGameConfig& config, const Platform::Ref<Platform::Transform>& parent,
      std::int32_t labelNumber, const Platform::Vector2& direction, const Platform::Vector2& size,
      bool excludeFirst);

  explicit ControlPointController(Platform::Ref<NumbersControlPointInformer> informer);
  ~ControlPointController() override;

  std::int32_t Index() const noexcept { return _pointIndex; }
  const Platform::Vector3& Position() const noexcept { return _position; }
  DrawPointState State() const noexcept { return _state; }
  void SetState(DrawPointState state) noexcept { _state = state; }
  std::int32_t CountourPointIndex() const noexcept { return _countourPointIndex; }
  void SetCountourPointIndex(std::int32_t index) noexcept { _countourPointIndex = index; }
  ControlPointVisualState VisualState() const noexcept { return _visualState; }
  // The dot's scene object; none for a middle point.
  const Platform::Ref<Platform::GameObject>& DrawPointGameObject() const noexcept {
    return _drawPointGameObject;
  }

  void SetVisualState(ControlPointVisualState state, float duration);
  void Show(float duration);
  void Hide(float duration);
  void SetAlpha(float alpha);
  // Turns the start arrow toward `target` and shows it.
  void SetDirectionAndEnableArrow(const Platform::Vector3& target);
  void Scale(float scale);
  bool IsPointInArea(const Platform::Vector3& worldPoint) const;
  void Destroy() override;

 private:
  // The look of the current visual state, cross-faded over `duration`.
  void StartRedraw(float duration);
  void FinishDraw(const ControlPointVisualSettings& settings);
  void FadeTo(float alpha, float duration);

  Platform::Ref<Platform::GameObject> _drawPointGameObject;
  std::int32_t _pointIndex = 0;
  std::int32_t _countourPointIndex = 0;
  DrawPointState _state = DrawPointState::NotMarked;
  NumbersGameConfig _config;
  ControlPointVisualState _visualState = ControlPointVisualState::Start;
  float _currentShowAlpha = 0.0f;
  Platform::Vector3 _position;
  Platform::Vector2 _boxDirection;
  Platform::Vector2 _boxSize;
  float _angle = 0.0f;
  float _scale = 1.0f;
  Platform::Tween _alphaTween;
  Platform::Tween _redrawTween;
};

}  // namespace Velmoor::App::Numbers

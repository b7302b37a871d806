/*
 * Keeps the starting scale from Start and multiplies that same saved value in each Update, so the
 * factor never compounds from frame to frame.
 */
#include "shell/app/widgets/layout/GameObjectScreenRatioScaler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App {

float GameObjectScreenRatioScaler::ReferenceRatio() const {
  if (_referenceWidth == 0 || _referenceHeight == 0) return 1.0f;
  return static_cast<float>(_referenceWidth) / static_cast<float>(_referenceHeight);
}

float GameObjectScreenRatioScaler::Factor() const {
  const float r = static_cast<float>(Platform::Screen::Width()) /
                  static_cast<float>(Platform::Screen::Height());
  const float m = _matchWidthOrHeight;
  const auto w = static_cast<float>(_referenceWidth);
  const auto h = static_cast<float>(_referenceHeight);
  // With the default 1024 x 768 and a 1920 x 1080 screen, r is 1.778: m = 0 gives 1.778 × 768 /
  // 1024 = 1.333, m = 1 gives 0.75.
  return m * (w / r) / h + r * h * (1.0f - m) / w;
}

void GameObjectScreenRatioScaler::Start() { _savedScale = Transform()->LocalScale(); }

void GameObjectScreenRatioScaler::Update() { Transform()->SetLocalScale(_savedScale * Factor()); }

}  // namespace Velmoor::App

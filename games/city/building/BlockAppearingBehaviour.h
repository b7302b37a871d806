#pragma once
// How a block comes into place by itself instead of being lowered by the crane. Appear shows the
// block, moves it `_yDelta` along its own up axis and back to the height it had when it woke up,
// then calls onEnd; SetUnconstructed hides it. The hook variant carries a hook clone (made once,
// under the block, at `_hookAttach`) while it moves and ends with a small punch.

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Citylife {

class BlockAppearingBehaviour : public Platform::MonoBehaviour {
 public:
  virtual void Appear(std::function<void()> onEnd) = 0;
  virtual void SetUnconstructed() = 0;

 protected:
  BlockAppearingBehaviour() = default;
};

class BlockUndergroundPopAppearingBehaviour final : public BlockAppearingBehaviour {
 public:
  static constexpr float kDuration = 1.0f;

  void Appear(std::function<void()> onEnd) override;
  void SetUnconstructed() override;

  float _yDelta = -1.0f;

 protected:
  void Awake() override;

 private:
  float _initialHeight = 0.0f;
  Platform::Tween _tween;
};

class CraneHookAppearingBehaviour final : public BlockAppearingBehaviour {
 public:
  void Appear(std::function<void()> onEnd) override;
  void SetUnconstructed() override;

  Platform::Ref<Platform::Transform> _hookAttach;
  Platform::Ref<Platform::GameObject> _hook;
  float _yDelta = 6.0f;
  float _installationDuration = 2.33f;

 protected:
  void Awake() override;

 private:
  float _initialHeight = 0.0f;
  Platform::Ref<Platform::GameObject> _hookClone;
  Platform::Tween _tween;
};

}  // namespace Velmoor::App::Citylife

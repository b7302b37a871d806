#pragma once
// The classroom's mascot on the section map. It stands at the centre of the map camera's view
// (the content makes it a child of the camera), so camera moves carry it; the code only turns it
// and picks its animation: it runs while the map is dragged, walks or runs toward a tapped level
// and jumps into a level before it starts. The dressed model comes from the daily-quests
// customisation bundle; without it the mascot has no model, and Jump completes at once so that
// levels can still be entered. Each jump calls its own completion once, at the first landing
// after it began; a completion never rides on a later jump.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class GameObject;
}

namespace Velmoor::App::Classroom {

class ClassroomMapMosselView : public Platform::MonoBehaviour {
 public:
  enum class Animation : std::int32_t { Idle = 0, Run = 1, Walk = 2, Jump = 3 };

  static constexpr const char* CustomizationBundle = "dailyquestscustomization-content";
  static constexpr const char* CustomizedMosselAsset =
      "Assets/AssetBundle/DailyQuestsCustomization/CustomizedMossel.prefab";

  ClassroomMapMosselView() = default;

  // Below this horizontal distance the mascot walks, otherwise it runs.
  float WalkDistance = 5.0f;

  // Clones the dressed model under the view when its bundle is on the device.
  void Init();
  // Clones `model` (the dressed mascot's template) under the view as its model.
  void Dress(const Platform::Ref<Platform::GameObject>& model);
  void ChangeAnimation(Animation animation);
  void Stop() { ChangeAnimation(Animation::Idle); }
  // 1 keeps the model's facing (toward +x), -1 mirrors it.
  void Rotate(float direction);
  void MoveTo(const Platform::Vector3& target);
  void RunTo(float horizontalDelta);
  // `completion` is called once, when the model reports the landing ("JumpCompleted"); at once
  // without a model or without a landing report. A jump right after a landing plays again.
  void Jump(Base::Action<> completion);
  // A jump has begun and not landed yet.
  bool IsJumping() const noexcept { return _jumping; }

  Animation CurrentAnimation() const noexcept { return _currentAnimation; }
  const Platform::Ref<Platform::Animator>& ModelAnimator() const noexcept { return _animator; }

 protected:
  void OnDestroy() override;

 private:
  // One jump that has not landed yet: its completion (emptied when called) and its handlers on
  // the model's reactors.
  struct PendingJump {
    std::shared_ptr<Base::Action<>> completion;
    std::vector<Base::Subscription> subscriptions;
  };

  void PruneLandedJumps();

  Platform::Ref<Platform::GameObject> _model;
  Platform::Ref<Platform::Animator> _animator;
  std::vector<PendingJump> _jumps;
  Animation _currentAnimation = Animation::Idle;
  bool _jumping = false;
};

}  // namespace Velmoor::App::Classroom

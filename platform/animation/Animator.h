#pragma once
// The animator component: plays an animator controller's state machines on its object.
//
// Once per frame, after the scripts' Update and before LateUpdate, every enabled animator on an
// active object advances by the frame time (scaled, or unscaled with UpdateMode UnscaledTime)
// times Speed; Update(dt) advances one by hand. An update, layer by layer:
//   1. a layer that has not started enters its entry state (the first entry transition whose
//      conditions hold, else the default state); a Play or CrossFade asked for since the last
//      update takes effect;
//   2. the playing states move on (normalised time += dt x speed / length) and the animation
//      events their clips pass fire (also when a loop wraps);
//   3. a transition whose time is up ends: its source exits and its destination becomes the
//      current state;
//   4. the behaviours of every state that moved get OnStateUpdate;
//   5. outside a transition, any-state transitions and then the current state's transitions are
//      tried in order; the first whose conditions hold (and whose exit time was passed in this
//      update, for transitions with one) starts: its trigger parameters are consumed, its
//      destination enters at the transition's offset and moves from the next update. Exit times
//      below 1 are tried in every pass (at pass + exitTime), from 1 on once. A transition is not
//      interrupted.
// Then the curves are written: every property that a clip of the controller animates starts
// from its default (its value when the animator bound it; Rebind takes new ones), then the
// layers in order move it toward their clips' values by their weights (the base layer fully;
// during a transition the destination fades in over the source).
//
// Play and CrossFade take effect at the next update. Disabling the animator (or deactivating its
// object) resets parameters and states unless KeepAnimatorStateOnDisable. Missing parameters,
// states and layers are logged and ignored.

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/Behaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

namespace detail {
class AnimationWorld;
}

class Animator final : public Behaviour {
 public:
  Animator();
  ~Animator() override;

  // CRC-32 of the name, the hash parameters and states are known by.
  static int StringToHash(std::string_view name);

  Ref<Platform::RuntimeAnimatorController> RuntimeAnimatorController() const noexcept {
    return controller_;
  }
  // A new controller starts afresh: parameters at their defaults, new behaviour instances.
  void SetRuntimeAnimatorController(Ref<Platform::RuntimeAnimatorController> controller);

  float Speed() const noexcept { return speed_; }
  void SetSpeed(float speed);
  AnimatorUpdateMode UpdateMode() const noexcept { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) noexcept { updateMode_ = mode; }
  bool KeepAnimatorStateOnDisable() const noexcept { return keepStateOnDisable_; }
  void SetKeepAnimatorStateOnDisable(bool keep) noexcept { keepStateOnDisable_ = keep; }

  // ---- parameters (by name or StringToHash of the name) ----
  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  int ParameterCount() const;
  std::vector<AnimatorControllerParameter> Parameters() const;
  // IndexOutOfRangeException for a bad index.
  AnimatorControllerParameter GetParameter(int index) const;

  // ---- states ----
  // `stateName` is a state's name or "Layer.State"; layer -1 takes the first layer that has it.
  // normalizedTime -infinity keeps a state that is already current where it is and starts
  // another at 0.
  void Play(std::string_view stateName, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  void Play(int stateNameHash, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  // A transition to the state lasting `normalizedTransitionDuration` of the current state.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = -std::numeric_limits<float>::infinity());
  void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = -std::numeric_limits<float>::infinity());
  void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                            int layer = -1, float normalizedTimeOffset = 0.0f);
  void CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer = -1,
                            float normalizedTimeOffset = 0.0f);

  // Advances by `deltaTime` seconds times Speed now, enabled or not
  // (ArgumentOutOfRangeException when not finite).
  void Update(float deltaTime);
  // Back to the start: parameters at their defaults, layers at their entry states and weights;
  // animated properties are looked up again.
  void Rebind();

  // The current state (the source during a transition); before the first update the state the
  // layer will start in, at 0.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The destination of the layer's transition; an empty info (hashes 0) outside one.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // By short name hash or full path hash.
  bool HasState(int layer, int stateId) const;

  int LayerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;
  // The base layer always plays at full weight.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // This animator's instances of the controller's behaviours, layer by layer, state by state.
  template <class T>
  std::shared_ptr<T> GetBehaviour() const {
    for (const auto& b : Behaviours())
      if (auto match = std::dynamic_pointer_cast<T>(b)) return match;
    return nullptr;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetBehaviours() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& b : Behaviours())
      if (auto match = std::dynamic_pointer_cast<T>(b)) found.push_back(std::move(match));
    return found;
  }
  const std::vector<std::shared_ptr<StateMachineBehaviour>>& Behaviours() const;

  // Engine and skeleton use: the clip each playing state of a layer shows, with its clip time and
  // weight (source first, then a transition's destination; before the first update the state
  // the layer will start in).
  struct PlayingClip {
    Ref<AnimationClip> clip;
    float time = 0.0f;
    float weight = 0.0f;
  };
  std::vector<PlayingClip> PlayingClips(int layer) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterAnimationTypes(Base::Reflection::Registry& registry);
  friend class detail::AnimationWorld;
  struct Runtime;
  struct ParameterValue;

  Runtime* EnsureRuntime() const;
  // The value of a parameter of that kind (bool and trigger go together); null, logged, when
  // there is none.
  ParameterValue* Value(int id, std::string_view name, AnimatorControllerParameterType kind) const;
  void QueueTransition(int stateNameHash, float duration, bool fixedDuration, int layer,
                       float normalizedTimeOffset);
  void ResetState();
  void Step(float deltaTime);
  bool ValidLayer(int layer) const;

  Ref<Platform::RuntimeAnimatorController> controller_;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable_ = false;
  float speed_ = 1.0f;
  mutable std::shared_ptr<Runtime> runtime_;
};

}  // namespace Platform

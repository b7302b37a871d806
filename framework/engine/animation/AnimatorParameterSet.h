#pragma once
// Serialisable descriptions of animator parameters (a trigger, or a bool, integer or float
// parameter with its value) and sets of them applied to an animator in one call, always in the
// order trigger, reset trigger, bool, integer, float. The single-member sets skip members that
// are absent or nameless; AnimatorParametersSet applies every element of its present arrays.
// Hashes are computed on the first Hash (or Apply) of a set; Apply addresses parameters by name.

#include <optional>
#include <string>
#include <vector>

#include "framework/engine/animation/AnimationKitTypes.h"
#include "framework/engine/assets/EventChildAssetProperty.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
}

namespace Quarn::Engine::Animations {

class AnimatorTrigger {
 public:
  const std::string& Name() const noexcept { return _name; }
  int Hash() const noexcept { return _hash; }
  void UpdateHash();

  std::string _name;
  int _hash = 0;
};

template <class T>
class AnimatorParameter {
 public:
  const std::string& Name() const noexcept { return _name; }
  const T& Value() const noexcept { return _value; }
  int Hash() const noexcept { return _hash; }
  void UpdateHash();

  std::string _name;
  T _value{};
  int _hash = 0;
};

using AnimatorParameterBool = AnimatorParameter<bool>;
using AnimatorParameterInt = AnimatorParameter<int>;
using AnimatorParameterFloat = AnimatorParameter<float>;

class AnimatorParameterSet {
 public:
  void Hash();
  void Apply(Platform::Animator& animator, bool log = false);

  std::optional<AnimatorTrigger> _trigger, _resetTrigger;
  std::optional<AnimatorParameterBool> _parameterBool;
  std::optional<AnimatorParameterInt> _parameterInt;
  std::optional<AnimatorParameterFloat> _parameterFloat;
  bool _isHashed = false;
};

class AnimatorParameterTriggerIntSet {
 public:
  void Hash();
  void Apply(Platform::Animator& animator, bool log = false);

  std::optional<AnimatorTrigger> _trigger, _resetTrigger;
  std::optional<AnimatorParameterInt> _parameterInt;
  bool _isHashed = false;
};

class AnimatorParameterTriggerSet {
 public:
  void Hash();
  void Apply(Platform::Animator& animator, bool log = false);

  std::optional<AnimatorTrigger> _trigger, _resetTrigger;
  bool _isHashed = false;
};

class AnimatorParametersSet {
 public:
  void Hash();
  void Apply(Platform::Animator& animator, bool log = false);

  std::optional<std::vector<AnimatorTrigger>> _triggers, _resetTriggers;
  std::optional<std::vector<AnimatorParameterBool>> _parameterBools;
  std::optional<std::vector<AnimatorParameterInt>> _parameterInts;
  std::optional<std::vector<AnimatorParameterFloat>> _parameterFloats;
  bool _isHashed = false;
};

// Applies its set when an animator event list invokes it.
class AnimatorParameterSetCallback : public Platform::ScriptableObject,
                                     public IEventCallback<Platform::Ref<Platform::Animator>> {
 public:
  AnimatorParameterSetCallback() = default;
  void Invoke(Platform::Ref<Platform::Animator> animator) override;

  AnimatorParameterSet _parameterSet;
};

// One of its sets, picked uniformly; nothing without sets.
class AnimatorParameterRandomSetCallback
    : public Platform::ScriptableObject,
      public IEventCallback<Platform::Ref<Platform::Animator>> {
 public:
  AnimatorParameterRandomSetCallback() = default;
  void Invoke(Platform::Ref<Platform::Animator> animator) override;

  std::vector<AnimatorParameterSet> _parameterSets;
};

// Each time it is enabled: the integer parameter of the animator on its object := a random
// element of Values (0 for none).
class AnimatorIntegerRandomFromArraySetter : public Platform::MonoBehaviour {
 public:
  AnimatorIntegerRandomFromArraySetter() = default;
  std::string ParameterName;
  std::vector<int> Values;

 protected:
  void OnEnable() override;
};

// Each time it is enabled: a random integer in [MinValue, MaxValue].
class AnimatorIntegerRandomFromRangeSetter : public Platform::MonoBehaviour {
 public:
  AnimatorIntegerRandomFromRangeSetter() = default;
  std::string ParameterName;
  int MinValue = 0;
  int MaxValue = 0;

 protected:
  void OnEnable() override;
};

}  // namespace Quarn::Engine::Animations

namespace Velmoor::Lib::GameObjects {

// Each time it is enabled: the integer parameter := Value.
class AnimatorIntegerSetter : public Platform::MonoBehaviour {
 public:
  AnimatorIntegerSetter() = default;
  std::string ParameterName;
  int Value = 0;

 protected:
  void OnEnable() override;
};

}  // namespace Velmoor::Lib::GameObjects

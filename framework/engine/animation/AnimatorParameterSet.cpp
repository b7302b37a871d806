/*
 * Applies stored parameter sets to an animator. A callback or component finds its animator, does
 * nothing without one, and then either writes an integer directly or calls Apply on a set. Apply
 * first makes sure the hashes are computed, then sends each member to the animator by name through
 * the small helpers at the top.
 */
#include "framework/engine/animation/AnimatorParameterSet.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"

namespace Quarn::Engine::Animations {

namespace {

// An empty name counts as no trigger at all, so the single-member sets can hold a blank entry
// without sending it to the animator.
void SetTrigger(Platform::Animator& animator, const std::optional<AnimatorTrigger>& trigger) {
  if (trigger && !trigger->Name().empty()) animator.SetTrigger(trigger->Name());
}
void ResetTrigger(Platform::Animator& animator, const std::optional<AnimatorTrigger>& trigger) {
  if (trigger && !trigger->Name().empty()) animator.ResetTrigger(trigger->Name());
}
// The three Set overloads map each parameter type to its animator call, which lets SetNamed and
// the array loops use one name for all of them.
void Set(Platform::Animator& animator, const AnimatorParameterBool& p) {
  animator.SetBool(p.Name(), p.Value());
}
void Set(Platform::Animator& animator, const AnimatorParameterInt& p) {
  animator.SetInteger(p.Name(), p.Value());
}
void Set(Platform::Animator& animator, const AnimatorParameterFloat& p) {
  animator.SetFloat(p.Name(), p.Value());
}
template <class P>
void SetNamed(Platform::Animator& animator, const std::optional<P>& parameter) {
  if (parameter && !parameter->Name().empty()) Set(animator, *parameter);
}
template <class T>
void HashAll(std::optional<T>& member) {
  if (member) member->UpdateHash();
}
template <class T>
void HashEach(std::optional<std::vector<T>>& members) {
  if (!members) return;
  for (T& member : *members) member.UpdateHash();
}
// The fire-once guard of the hashing.
bool CheckFalse(bool& flag) {
  // Returns true just once per flag, so each set hashes its members a single time. A member
  // renamed afterwards keeps its old hash until UpdateHash is called on it; Apply is unaffected
  // because it passes names.
  if (flag) return false;
  flag = true;
  return true;
}

Platform::Animator* Live(const Platform::Ref<Platform::Animator>& animator) {
  return animator.Get();
}

}  // namespace

void AnimatorTrigger::UpdateHash() { _hash = Platform::Animator::StringToHash(_name); }

template <class T>
void AnimatorParameter<T>::UpdateHash() {
  _hash = Platform::Animator::StringToHash(_name);
}
// The body of UpdateHash is visible only in this file, so every value type used elsewhere must be
// instantiated here or linking fails.
template class AnimatorParameter<bool>;
template class AnimatorParameter<int>;
template class AnimatorParameter<float>;

void AnimatorParameterSet::Hash() {
  if (!CheckFalse(_isHashed)) return;
  HashAll(_trigger);
  HashAll(_resetTrigger);
  HashAll(_parameterBool);
  HashAll(_parameterInt);
  HashAll(_parameterFloat);
}

// The order matters when both triggers carry the same name: the reset runs last, so the trigger
// ends up cleared.
void AnimatorParameterSet::Apply(Platform::Animator& animator, bool /*log*/) {
  Hash();
  SetTrigger(animator, _trigger);
  ResetTrigger(animator, _resetTrigger);
  SetNamed(animator, _parameterBool);
  SetNamed(animator, _parameterInt);
  SetNamed(animator, _parameterFloat);
}

void AnimatorParameterTriggerIntSet::Hash() {
  if (!CheckFalse(_isHashed)) return;
  HashAll(_trigger);
  HashAll(_resetTrigger);
  HashAll(_parameterInt);
}

void AnimatorParameterTriggerIntSet::Apply(Platform::Animator& animator, bool /*log*/) {
  Hash();
  SetTrigger(animator, _trigger);
  ResetTrigger(animator, _resetTrigger);
  SetNamed(animator, _parameterInt);
}

void AnimatorParameterTriggerSet::Hash() {
  if (!CheckFalse(_isHashed)) return;
  HashAll(_trigger);
  HashAll(_resetTrigger);
}

void AnimatorParameterTriggerSet::Apply(Platform::Animator& animator, bool /*log*/) {
  Hash();
  SetTrigger(animator, _trigger);
  ResetTrigger(animator, _resetTrigger);
}

void AnimatorParametersSet::Hash() {
  if (!CheckFalse(_isHashed)) return;
  HashEach(_triggers);
  HashEach(_resetTriggers);
  HashEach(_parameterBools);
  HashEach(_parameterInts);
  HashEach(_parameterFloats);
}

// Elements go to the animator without the empty-name check of the single-member sets. When an
// array names a parameter twice, the later element wins: values 1 and then 2 leave 2.
void AnimatorParametersSet::Apply(Platform::Animator& animator, bool /*log*/) {
  Hash();
  if (_triggers) {
    for (const AnimatorTrigger& t : *_triggers) animator.SetTrigger(t.Name());
  }
  if (_resetTriggers) {
    for (const AnimatorTrigger& t : *_resetTriggers) animator.ResetTrigger(t.Name());
  }
  if (_parameterBools) {
    for (const auto& p : *_parameterBools) Set(animator, p);
  }
  if (_parameterInts) {
    for (const auto& p : *_parameterInts) Set(animator, p);
  }
  if (_parameterFloats) {
    for (const auto& p : *_parameterFloats) Set(animator, p);
  }
}

void AnimatorParameterSetCallback::Invoke(Platform::Ref<Platform::Animator> animator) {
  if (Platform::Animator* a = Live(animator)) _parameterSet.Apply(*a);
}

void AnimatorParameterRandomSetCallback::Invoke(Platform::Ref<Platform::Animator> animator) {
  Platform::Animator* a = Live(animator);
  if (a == nullptr || _parameterSets.empty()) return;
  // The upper bound is exclusive for integers, so three sets give a pick of 0, 1 or 2. Only the
  // picked set is hashed and applied.
  const int pick = Platform::Random::Range(0, static_cast<int>(_parameterSets.size()));
  _parameterSets[static_cast<std::size_t>(pick)].Apply(*a);
}

void AnimatorIntegerRandomFromArraySetter::OnEnable() {
  const Platform::Ref<Platform::Animator> animator = GetComponent<Platform::Animator>();
  if (!animator) return;
  // The empty case is handled first because there would be no element to index; the parameter is
  // still written, with 0.
  const int value = Values.empty() ? 0
                                   : Values[static_cast<std::size_t>(Platform::Random::Range(
                                         0, static_cast<int>(Values.size())))];
  animator->SetInteger(ParameterName, value);
}

void AnimatorIntegerRandomFromRangeSetter::OnEnable() {
  const Platform::Ref<Platform::Animator> animator = GetComponent<Platform::Animator>();
  // One is added because the upper bound of the integer range is exclusive: MinValue 2 and
  // MaxValue 5 call Range(2, 6), which gives 2 to 5.
  if (animator)
    animator->SetInteger(ParameterName, Platform::Random::Range(MinValue, MaxValue + 1));
}

}  // namespace Quarn::Engine::Animations

namespace Velmoor::Lib::GameObjects {

// The animator is looked up again at each enable and not cached, so one added or replaced in the
// meantime is found.
void AnimatorIntegerSetter::OnEnable() {
  const Platform::Ref<Platform::Animator> animator = GetComponent<Platform::Animator>();
  if (animator) animator->SetInteger(ParameterName, Value);
}

}  // namespace Velmoor::Lib::GameObjects

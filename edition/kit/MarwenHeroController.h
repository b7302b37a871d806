#pragma once
// The hero characters of an activity's scene, reacting to the child's answers through their
// animator triggers. A hierarchy carries what the template set; a controller plays a trigger on
// it. Controllers hold no resources. Activities may derive their own heroes from these.

#include <array>
#include <string>

#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class Animator;
class RichTextLabel;
class Transform;
}  // namespace Platform

namespace Velmoor::Marwen::Core {

class MarwenHeroHierarchy : public Platform::MonoBehaviour {
 public:
  MarwenHeroHierarchy() = default;

  // The authored "Transform" and "Animator" of the hero.
  Platform::Ref<Platform::Transform> HeroTransform;
  Platform::Ref<Platform::Animator> HeroAnimator;
};

// A hero holding up a sign the activities write on (a label on a canvas or in the scene).
class MarwenHeroWithSignHierarchy : public MarwenHeroHierarchy {
 public:
  MarwenHeroWithSignHierarchy() = default;

  Platform::Ref<Platform::RichTextLabel> SignText;
};

class MarwenHeroController : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr const char* WrongAnswer1 = "WrongAnswer_1";
  static constexpr const char* WrongAnswer2 = "WrongAnswer_2";
  static constexpr const char* RightAnswer1 = "RightAnswer_1";
  static constexpr const char* RightAnswer2 = "RightAnswer_2";
  static constexpr const char* RightAnswerShort = "RightAnswer_Short";
  static const std::array<std::string, 2>& RightAnswerVariants();

  explicit MarwenHeroController(Platform::Ref<MarwenHeroHierarchy> heroHierarchy);

  // Sets the trigger on the hero's animator (nothing when the hero or its animator is gone).
  virtual void PlayAnimation(const std::string& animationName);

  const Platform::Ref<MarwenHeroHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

 private:
  Platform::Ref<MarwenHeroHierarchy> _hierarchy;
};

}  // namespace Velmoor::Marwen::Core

/*
 * Sets a named trigger on a hero's animator and offers the two right-answer names as one shared
 * list, built on the first call.
 */
#include "edition/kit/MarwenHeroController.h"

#include <utility>

#include "platform/animation/Animator.h"

namespace Velmoor::Marwen::Core {

const std::array<std::string, 2>& MarwenHeroController::RightAnswerVariants() {
  static const std::array<std::string, 2> variants = {RightAnswer1, RightAnswer2};
  return variants;
}

MarwenHeroController::MarwenHeroController(Platform::Ref<MarwenHeroHierarchy> heroHierarchy)
    : _hierarchy(std::move(heroHierarchy)) {}

void MarwenHeroController::PlayAnimation(const std::string& animationName) {
  // The hierarchy is tested first because the second test reads through it.
  if (!_hierarchy || !_hierarchy->HeroAnimator) return;
  _hierarchy->HeroAnimator->SetTrigger(animationName);
}

}  // namespace Velmoor::Marwen::Core

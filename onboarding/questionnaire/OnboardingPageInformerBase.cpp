/*
 * Gives every page its common behaviour: message text, fading in and out, and the time spent on
 * it. Show stores the parameters and start time, picks the named or unnamed message and fades the
 * layers in; Hide fixes the elapsed time and fades them out. Derived pages report user activity
 * through UserDoneSomething, which works only once Show has stored the parameters.
 */
#include "onboarding/questionnaire/OnboardingPageInformerBase.h"

#include <cmath>

#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace Velmoor::Onboarding {

namespace {

bool IsBlank(const std::optional<std::string>& text) {
  if (!text) return true;
  for (const char c : *text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::string CurriculumTypeName(CurriculumType type) {
  switch (type) {
    case CurriculumType::PreReception:
      return "PreReception";
    case CurriculumType::Reception:
      return "Reception";
    case CurriculumType::FirstGrade:
      return "FirstGrade";
    case CurriculumType::None:
      break;
  }
  return "None";
}

std::optional<CurriculumType> ParseCurriculumType(const std::string& name) {
  // Parsing compares against CurriculumTypeName, so both directions share one set of names. A new
  // type must be added to this list as well as to the switch. "None" parses to a value, while an
  // unknown name gives nullopt.
  for (const CurriculumType type : {CurriculumType::None, CurriculumType::PreReception,
                                    CurriculumType::Reception, CurriculumType::FirstGrade})
    if (CurriculumTypeName(type) == name) return type;
  return std::nullopt;
}

void OnboardingPageInformerBase::Show(const OnboardingPageShowParams& params) {
  startTime_ = Platform::Time::RealtimeSinceStartup();
  showParams_ = params;
  if (_messageText) {
    // A missing name and one made only of spaces both count as unnamed.
    if (IsBlank(params.ChildName)) {
      _messageText->SetKey(_unnamedTextKey);
    } else {
      // The parameter is set before the key, so the named text has its value when it is selected.
      _messageText->SetParameter("childname", *params.ChildName);
      _messageText->SetKey(_namedTextKey);
    }
  }
  for (const auto& layer : _additionalCanvasGroups) Fade(layer, true);
  Fade(_pageCanvasGroup, true);
}

void OnboardingPageInformerBase::Hide() {
  // The time is taken before the fade starts, so fading out is not counted.
  timeToComplete_ = SecondsSinceShow();
  for (const auto& layer : _additionalCanvasGroups) Fade(layer, false);
  Fade(_pageCanvasGroup, false);
}

std::int32_t OnboardingPageInformerBase::SecondsSinceShow() const {
  // Whole seconds, rounded down: 7.9 seconds give 7.
  return static_cast<std::int32_t>(std::floor(Platform::Time::RealtimeSinceStartup() - startTime_));
}

void OnboardingPageInformerBase::UserDoneSomething() const {
  if (showParams_ && showParams_->UserDoneSomethingCallback)
    showParams_->UserDoneSomethingCallback();
}

void OnboardingPageInformerBase::Fade(const Platform::Ref<Platform::CanvasGroup>& layer,
                                      bool visible) {
  // A missing layer returns before the flag is raised, so it cannot leave the page marked as
  // fading.
  if (!layer) return;
  // An earlier fade on this layer is ended first; otherwise two tweens would pull its alpha in
  // different directions.
  Platform::Tweens::Kill(layer);
  if (visible) {
    // Alpha goes to 0 before activation so the layer does not flash at its old opacity. Fading out
    // starts from the current alpha instead, so a half-shown page does not jump.
    layer->SetAlpha(0.0f);
    layer->GameObject()->SetActive(true);
  }
  animationNotFinished_ = true;
  const Platform::Ref<OnboardingPageInformerBase> self(this);
  Platform::Tweens::ToTarget(
      layer, [layer] { return layer->Alpha(); }, [layer](float alpha) { layer->SetAlpha(alpha); },
      visible ? 1.0f : 0.0f, FadeDuration)
      .OnComplete([self, layer, visible] {
        // The object is switched off only after the fade, as it would otherwise vanish at once.
        if (!visible && layer) layer->GameObject()->SetActive(false);
        if (self) self->animationNotFinished_ = false;
      });
}

}  // namespace Velmoor::Onboarding

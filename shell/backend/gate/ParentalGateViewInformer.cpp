/*
 * Fills the gate's texts, passes taps on to the controller and plays the two outcome animations.
 * ShowQuestion opens input; PlaySolved and PlayWrong close it through _locked and give `done` to
 * the sequence kept in animation_. Neither animation unlocks the view when it ends, so choices and
 * resets work again only after the next ShowQuestion. Both outcomes share animation_, so the
 * earlier sequence is killed before a new one is started.
 */
#include "shell/backend/gate/ParentalGateViewInformer.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/backend/gate/ParentalGateViewController.h"

namespace Velmoor::Rarerar::CallParents {

namespace {

constexpr float kSolvedDuration = 0.5f;
constexpr float kJumpHeight = 0.3f;
constexpr float kShakeDuration = 1.0f;

// The lambdas capture their own copy of the reference, because the tween goes on calling them
// after this function has returned.
Platform::Tween FadeText(const Platform::Ref<Platform::RichTextUI>& text, float alpha) {
  return Platform::Tweens::ToTarget(
      text, [text] { return text->Alpha(); }, [text](float a) { text->SetAlpha(a); }, alpha,
      kSolvedDuration);
}

}  // namespace

void ParentalGateViewInformer::ShowQuestion(std::int32_t left, std::int32_t right,
                                            std::int32_t answer,
                                            const std::vector<std::int32_t>& variants) {
  _locked = false;
  if (_questText) {
    // The authored text is saved before the first SetText overwrites its placeholders. A template
    // "{0} + {1}" shown with 3 and 4 becomes "3 + 4"; formatting that result for the next question
    // would leave the old numbers standing.
    if (_answerTemplate.empty()) _answerTemplate = _questText->Text();
    _questText->SetText(Base::Format(_answerTemplate, left, right));
  }
  if (_answerTextShown) _answerTextShown->SetText(std::to_string(answer));
  // The shorter list sets the limit: four variants with three texts write the first three, and two
  // variants with three texts leave the third text as it was.
  const std::size_t count = std::min(variants.size(), _variantTexts.size());
  for (std::size_t i = 0; i < count; ++i)
    if (_variantTexts[i]) _variantTexts[i]->SetText(std::to_string(variants[i]));
}

void ParentalGateViewInformer::SetUserIdText(const std::string& text) {
  if (_userId) _userId->SetText(text);
}

void ParentalGateViewInformer::ApplyStyle(CallParentsReference reference) {
  if (!_title || !_description) return;
  for (const ParentalGateStyle& style : _styles) {
    if (std::find(style.References.begin(), style.References.end(), reference) ==
        style.References.end())
      continue;
    _title->SetKey(style.TitleTid);
    _description->SetKey(style.DescriptionTid);
    // The order of _styles decides when two of them list the same reference. If none does, both
    // keys stay unchanged.
    return;
  }
}

void ParentalGateViewInformer::PlaySolved(Base::Action<> done) {
  _locked = true;
  KillAnimation();
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (_answerTextHiden) sequence.Join(FadeText(_answerTextHiden, 0.0f));
  if (_answerTextShown) {
    sequence.Join(FadeText(_answerTextShown, 1.0f));
    const Platform::Ref<Platform::Transform> shown = _answerTextShown->Transform();
    // The jump's target is the text's own position, so it lands where it started.
    sequence.Join(
        Platform::Tweens::Jump(shown, shown->Position(), kJumpHeight, 1, kSolvedDuration));
  } else {
    // Gives the sequence a length of its own, so that `done` doesn't come at once even when
    // neither answer text is set.
    sequence.AppendInterval(kSolvedDuration);
  }
  animation_ = sequence;
  animation_.SetTarget(Platform::Ref<Platform::Object>(this));
  animation_.OnComplete(std::move(done));
}

// Built like PlaySolved; without a hidden answer text an interval of the same length takes the
// place of the shake, so `done` keeps its timing.
void ParentalGateViewInformer::PlayWrong(Base::Action<> done) {
  _locked = true;
  KillAnimation();
  animation_ = Platform::Tweens::Sequence();
  if (_answerTextHiden)
    animation_.Append(Platform::Tweens::ShakePosition(_answerTextHiden->Transform(), kShakeDuration,
                                                      20.0f, 10, 90.0f, false, true));
  else
    animation_.AppendInterval(kShakeDuration);
  animation_.SetTarget(Platform::Ref<Platform::Object>(this));
  animation_.OnComplete(std::move(done));
}

void ParentalGateViewInformer::KillAnimation() {
  if (animation_) animation_.Kill();
  animation_ = nullptr;
}

// A running sequence would otherwise go on changing the texts of a closed window.
void ParentalGateViewInformer::OnClose() { KillAnimation(); }

void ParentalGateViewInformer::OnVariantClicked(std::int32_t index) {
  // Keeps a second tap from sending another answer for a question already being resolved.
  if (_locked) return;
  if (auto controller = Controller()) controller->CommandCheckAnswer(index);
}

void ParentalGateViewInformer::OnResetClicked() {
  // A new question during an animation would be replaced by the one the animation ends with.
  if (_locked) return;
  if (auto controller = Controller()) controller->CommandResetQuestion();
}

// Copying doesn't touch the question, so this and the e-mail button work during an animation too.
void ParentalGateViewInformer::OnUserIdClicked() {
  if (auto controller = Controller()) controller->CommandCopyUserId();
}

void ParentalGateViewInformer::OnEmailClicked() {
  if (auto controller = Controller()) controller->CommandCopyEmail();
}

}  // namespace Velmoor::Rarerar::CallParents

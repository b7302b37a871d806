/*
 * Makes the popup through the app's UI, hands it the collected exercise and schedules its closing.
 * The popup holds the timer itself, so destroying the view also cancels the pending close.
 */
#include "shell/skills/SkillsExerciseCompleteView.h"

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App::Skills {

Platform::Ref<SkillsExerciseCompleteView> SkillsExerciseCompleteView::Show(
    SkillsView::ExerciseItemPtr exercise) {
  const auto ui = AppContext::UI();
  if (!ui) return {};
  Platform::Ref<SkillsExerciseCompleteView> popup;
  try {
    // The callback writes to a local by reference, so it has to run before BeginCreateForm
    // returns; if it has not, the empty popup ends Show below.
    ui->BeginCreateForm<SkillsExerciseCompleteView>(
        [&popup](const Platform::Ref<SkillsExerciseCompleteView>& view) { popup = view; },
        FormShowParams{FormShowMode::Foreground}, std::string(ResourcePath));
  } catch (const Base::Exception& error) {
    Quarn::LogUtil::LogError(std::string("The exercise-complete popup cannot be made: ") +
                             error.what());
    return {};
  }
  if (!popup) return {};
  popup->SetExercise(std::move(exercise));
  popup->_close = Platform::Tweens::DelayedCall(ShowSeconds, [popup] {
                    if (popup) popup->Close();
                  }).SetUpdate(true);
  return popup;
}

void SkillsExerciseCompleteView::SetExercise(SkillsView::ExerciseItemPtr exercise) {
  Exercise_ = std::move(exercise);
  // The name is read once, so a later change of it does not reach the text.
  if (_nameText && Exercise_) _nameText->SetText(Exercise_->Name->Value().value_or(""));
}

void SkillsExerciseCompleteView::OnDestroy() {
  _close.Kill();
  ViewInformer::OnDestroy();
}

}  // namespace Velmoor::App::Skills

/*
 * Writes a progress value to the bar's fill and its percent text, skipping whichever part is
 * absent.
 */
#include "shell/app/ui/windows/ProgressBarController.h"

#include "base/Format.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/ProgressBarVertical.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App {

void ProgressBarController::SetProgress(float progress) {
  if (!hierarchy_) return;
  // The value is used unclamped here and in the text, so callers must keep it within 0 to 1.
  if (hierarchy_->Slider) hierarchy_->Slider->FillAmount = progress;
  if (!hierarchy_->ProgressText) return;
  if (hierarchy_->DontUseLoadingText) {
    hierarchy_->ProgressText->SetText(Base::Format("{0:F0}%", progress * 100.0f));
    return;
  }
  // The translation is looked up on every call, so a changed language shows at the next progress
  // update.
  const std::string loading = Quarn::Engine::Localization::Localizator::GetString(LoadingTextKey);
  Quarn::Engine::Localization::LocalizedRichText::SetText(
      *hierarchy_->ProgressText, Base::Format("{0} {1:F0}%", loading, progress * 100.0f));
}

void ProgressBarController::SetVisible(bool visible) {
  if (hierarchy_) hierarchy_->GameObject()->SetActive(visible);
}

}  // namespace Velmoor::App

/*
 * Drives the skill toggles, filter choice and level display of a menu bar through its hierarchy
 * object. Init binds that object and hooks up the toggles; InitSkillsBar then subscribes to the
 * service's progress and draws the level, so Init has to come first or the numbers have nowhere to
 * go. A toggle switched on passes through OnItemChanged, which records the choice and hands the
 * item's filter to FilterChangedAction. The chosen skill is static and shared by successive
 * controllers, while the chosen item belongs to one hierarchy. Dispose cuts the callbacks that
 * point back here.
 */
#include "shell/skills/TrainSkillsController.h"

#include "base/Format.h"
#include "framework/core/services/IService.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/menu/MenuStateHelper.h"
#include "shell/skills/SkillsService.h"

namespace Velmoor::App::Skills {

TrainSkillsController::TrainSkillsController()
    : service_(Quarn::Service::IService::GetOrNull<SkillsService>()) {}

TrainSkillsController::~TrainSkillsController() = default;

void TrainSkillsController::Init(Platform::Ref<TrainSkillsHierarchy> hierarchy) {
  hierarchy_ = std::move(hierarchy);
  if (!hierarchy_) return;
  const std::string option =
      MainMenu::MenuStateHelper::Option(MainMenu::MenuStateHelper::MainMenuSkillsBar);
  shown_ = !option.empty() && option.find("Show") != std::string::npos;
  hierarchy_->GameObject()->SetActive(shown_);
  // A hidden bar gets no listeners and no selected item, so its toggles can't change the filter.
  if (!shown_) return;
  for (const Platform::Ref<TrainSkillsItemHierarchy>& item : hierarchy_->Items) {
    if (!item || !item->Toggle) continue;
    Platform::Ref<TrainSkillsItemHierarchy> held = item;
    // The weak pointer is tested before `this` is touched, since the toggle may still fire after
    // Dispose.
    auto listener = [this, held, alive = std::weak_ptr<int>(lifetime_)](bool isOn) {
      if (!alive.expired()) OnItemChanged(held, isOn);
    };
    item->Toggle->OnValueChanged().AddListener(listener);
    if (item->Skill == selectedSkill_) {
      selected_ = item;
      // Set silently: a notification would run the listener just added.
      item->Toggle->SetIsOnWithoutNotify(true);
    }
  }
}

void TrainSkillsController::OnItemChanged(const Platform::Ref<TrainSkillsItemHierarchy>& item,
                                          bool isOn) {
  // Switching off is ignored; the item switched on does all the work.
  if (!isOn || !item) return;
  if (Locked()) {
    // Both toggles are put back without notifying, otherwise the undo would re-enter this method.
    if (selected_ && selected_ != item && selected_->Toggle)
      selected_->Toggle->SetIsOnWithoutNotify(true);
    if (item->Toggle && item != selected_) item->Toggle->SetIsOnWithoutNotify(false);
    return;
  }
  if (item == selected_) return;
  // Taken before selected_ changes. With no earlier item, the filter is applied unanimated, with
  // no tracking or sound.
  const bool wasSelected = static_cast<bool>(selected_);
  if (selected_ && selected_->Toggle) selected_->Toggle->SetIsOnWithoutNotify(false);
  selectedSkill_ = item->Skill;
  selected_ = item;
  // Called after both selection fields are updated, so a handler that reads SelectedSkill gets the
  // new skill.
  if (FilterChangedAction) FilterChangedAction(item->Filter, wasSelected);
  if (wasSelected) {
    Brisola::Analytics::NewBrisolaAnalyticTracker::TrackSkillBarTap(SkillName(item->Skill));
    if (hierarchy_ && hierarchy_->AudioSource && hierarchy_->TrainSound)
      hierarchy_->AudioSource->PlayOneShot(hierarchy_->TrainSound);
  }
}

void TrainSkillsController::InitSkillsBar() {
  if (!service_) return;
  // The callback holds a bare `this`, so Dispose must run before the controller is destroyed.
  service_->ProgressUpdatedAction = [this] { RefreshLevel(); };
  RefreshLevel();
}

void TrainSkillsController::RefreshLevel() {
  if (!service_) return;
  const SkillLevelInfo info = service_->GetCurrentLevelInfo();
  // The service counts levels from zero: level 0 is shown as "01".
  SetLevel(info.Level + 1);
  SetExp(info.CompletedTask, info.CurrentTask);
}

void TrainSkillsController::SetLevel(std::int32_t level) {
  if (hierarchy_ && hierarchy_->LevelText)
    hierarchy_->LevelText->SetText(Base::Format("{0:00}", level));
}

void TrainSkillsController::SetExp(std::int32_t amount, std::int32_t overall) {
  SetExpValue(amount, overall);
  // For 3 of 20 the text is "3/20" and the fill 0.15; an overall of zero gives an empty bar
  // instead of a division by zero.
  SetExpBar(overall > 0 ? static_cast<float>(amount) / static_cast<float>(overall) : 0.0f);
}

void TrainSkillsController::SetExpValue(std::int32_t amount, std::int32_t overall) {
  if (hierarchy_ && hierarchy_->ExpText)
    hierarchy_->ExpText->SetText(Base::Format("{0}/{1}", amount, overall));
}

void TrainSkillsController::SetExpBar(float fill) {
  if (hierarchy_ && hierarchy_->ExpProgressAnimator)
    hierarchy_->ExpProgressAnimator->Play("Progress_Fill", 0, fill);
}

void TrainSkillsController::SetFxEnabled(bool enabled) {
  if (hierarchy_ && hierarchy_->ExpProgressAnimator)
    hierarchy_->ExpProgressAnimator->SetBool("Fx", enabled);
}

void TrainSkillsController::PlayCompleteAnimation() {
  if (hierarchy_ && hierarchy_->ExpProgressAnimator)
    hierarchy_->ExpProgressAnimator->Play("Progress_Complete", 0, 0.0f);
}

bool TrainSkillsController::Locked() const {
  // The canvas group itself holds the lock state; without one the bar counts as unlocked.
  return hierarchy_ && hierarchy_->CanvasGroup && !hierarchy_->CanvasGroup->Interactable();
}

void TrainSkillsController::SetLocked(bool locked) {
  if (hierarchy_ && hierarchy_->CanvasGroup) hierarchy_->CanvasGroup->SetInteractable(!locked);
}

Platform::Ref<Platform::RectTransform> TrainSkillsController::FilterRectTransform() const {
  return hierarchy_ ? hierarchy_->FilterRect : Platform::Ref<Platform::RectTransform>();
}

void TrainSkillsController::Dispose() {
  lifetime_.reset();
  FilterChangedAction = nullptr;
  if (service_) service_->ProgressUpdatedAction = nullptr;
}

}  // namespace Velmoor::App::Skills

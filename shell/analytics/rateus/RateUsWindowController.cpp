/*
 * Turns star taps into moves between the three groups of one window. A tap goes through
 * OnRatingChanged, which redraws the stars, and then, at once or after the gate, through
 * ChangeMode, which picks the group and lets HideGroup and ShowGroup cross-fade. mode_ names the
 * group in view and decides both whether the gate is asked and which action Accept runs. With 2
 * stars in Main, for instance, the gate leads to Bad; 5 stars there then lead straight to Good.
 */
#include "shell/analytics/rateus/RateUsWindowController.h"

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Toggle.h"
#include "shell/backend/gate/ParentsWindows.h"

namespace Velmoor::Rarerar::RateUs {

namespace {

Platform::Tween FadeGroup(const Platform::Ref<Platform::CanvasGroup>& group, float alpha) {
  return Platform::Tweens::ToTarget(
      group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
      RateUsWindowController::FadeDuration);
}

}  // namespace

const Platform::Ref<RateUsWindowGroupInformer>& RateUsWindowController::GroupOf(Mode mode) const {
  switch (mode) {
    case Mode::Good:
      return informer_->GoodGroup;
    case Mode::Bad:
      return informer_->BadGroup;
    case Mode::Main:
      break;
  }
  return informer_->MainGroup;
}

void RateUsWindowController::OnInitialized() {
  // The listeners hold a weak pointer, so the buttons do not keep the controller alive, and a tap
  // after closing does nothing.
  const std::weak_ptr<RateUsWindowController> weak =
      std::dynamic_pointer_cast<RateUsWindowController>(shared_from_this());
  for (Mode mode : {Mode::Main, Mode::Good, Mode::Bad}) {
    const auto& group = GroupOf(mode);
    if (!group) continue;
    for (std::size_t i = 0; i < group->Stars.size(); ++i) {
      const auto& star = group->Stars[i];
      if (!star) continue;
      const auto count = static_cast<std::int32_t>(i + 1);
      // The toggle's new value is ignored: tapping lit star 3 switches it off, yet
      // OnRatingChanged(3) lights it again.
      star->OnValueChanged().AddListener([weak, count](bool) {
        if (auto self = weak.lock(); self && !self->IsClosed()) self->OnRatingChanged(count);
      });
      star->SetIsOnWithoutNotify(false);
    }
    if (group->AcceptButton)
      group->AcceptButton->OnClick().AddListener([weak] {
        if (auto self = weak.lock(); self && !self->IsClosed()) self->Accept();
      });
    if (group->CancelButton)
      group->CancelButton->OnClick().AddListener([weak] {
        if (auto self = weak.lock(); self && !self->IsClosed()) self->CommandClose();
      });
  }
  HideGroup(Mode::Bad);
  HideGroup(Mode::Good);
  ShowGroup(Mode::Main);
}

void RateUsWindowController::OnRatingChanged(std::int32_t count) {
  for (Mode mode : {Mode::Main, Mode::Good, Mode::Bad}) {
    const auto& group = GroupOf(mode);
    if (!group) continue;
    // Set without notifying, since a notification would call this method again for each changed
    // star.
    for (std::size_t i = 0; i < group->Stars.size(); ++i)
      if (group->Stars[i])
        group->Stars[i]->SetIsOnWithoutNotify(static_cast<std::int32_t>(i) < count);
  }
  if (mode_ != Mode::Main) {
    ChangeMode(count);
    return;
  }
  const std::weak_ptr<RateUsWindowController> weak =
      std::dynamic_pointer_cast<RateUsWindowController>(shared_from_this());
  CallParents::ParentsWindows::RunAfterGate(CallParents::CallParentsReference::RateUs,
                                            [weak, count] {
                                              auto self = weak.lock();
                                              if (self && !self->IsClosed())
                                                self->ChangeMode(count);
                                            });
}

void RateUsWindowController::ChangeMode(std::int32_t count) {
  // The count is stored even when the group stays: going from 1 to 3 stars remains in Bad, while 4
  // is the first that gives Good.
  starsCount_ = count;
  const Mode target = count < 4 ? Mode::Bad : Mode::Good;
  if (target == mode_) return;
  // Hiding comes first because it needs the old mode_, which ShowGroup overwrites.
  HideGroup(mode_);
  ShowGroup(target);
}

void RateUsWindowController::ShowGroup(Mode mode) {
  mode_ = mode;
  const auto& group = GroupOf(mode);
  if (!group) return;
  // A hide still running would end by switching the group off, so it is killed before the group is
  // shown.
  auto& hide = hideFades_[static_cast<std::size_t>(mode)];
  if (hide) hide.Kill();
  hide = nullptr;
  group->GameObject()->SetActive(true);
  // One show fade serves all groups; killing it also stops the group being left from fading in
  // against its own hide.
  if (showFade_) showFade_.Kill();
  showFade_ = group->Group ? FadeGroup(group->Group, 1.0f) : nullptr;
}

void RateUsWindowController::HideGroup(Mode mode) {
  const auto& group = GroupOf(mode);
  if (!group) return;
  // Without a canvas group there is nothing to fade, so the group goes inactive at once.
  if (!group->Group) {
    group->GameObject()->SetActive(false);
    return;
  }
  const Platform::Ref<RateUsWindowGroupInformer> hidden = group;
  auto& hide = hideFades_[static_cast<std::size_t>(mode)];
  if (hide) hide.Kill();
  hide = FadeGroup(group->Group, 0.0f);
  hide.OnComplete([hidden] {
    if (hidden) hidden->GameObject()->SetActive(false);
  });
}

void RateUsWindowController::Accept() {
  if (mode_ == Mode::Bad && feedBackAction_) feedBackAction_();
  if (mode_ == Mode::Good && gotoStoreAction_) gotoStoreAction_();
  CommandClose();
}

}  // namespace Velmoor::Rarerar::RateUs

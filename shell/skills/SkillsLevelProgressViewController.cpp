/*
 * Plays the skills progress sequence as a chain of tweens, each step starting the next from its
 * completion callback. Init takes the last shown and the current task counts from the service,
 * Orange repeats for each new task, OrangesDone hides the counter and sends the particles, and
 * FillLevel repeats for each level until it reaches the current one. The steps share tween_, which
 * holds the running step, and completed_, which marks the sequence as over. Finish jumps to the
 * end of the chain, and both it and the normal end go through Exit.
 */
#include "shell/skills/SkillsLevelProgressViewController.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/skills/SkillsService.h"
#include "shell/skills/TrainSkillsController.h"

namespace Velmoor::App::Skills {

namespace {
constexpr const char* kFill = "Progress_Fill";
constexpr const char* kComplete = "Progress_Complete";

void PlayAt(const Platform::Ref<Platform::Animator>& animator, const char* state, float at) {
  if (animator) animator->Play(state, 0, at);
}
}  // namespace

void SkillsLevelProgressViewInformer::Initialize(
    std::shared_ptr<SkillsLevelProgressViewController> controller) {
  WindowInformer::Initialize(controller);
  if (BackgroundBtn) {
    // The button gets only a weak pointer, so its listener does not keep the controller alive.
    std::weak_ptr<SkillsLevelProgressViewController> weak = controller;
    BackgroundBtn->OnClick().AddListener([weak] {
      if (auto c = weak.lock()) c->Finish();
    });
  }
}

void SkillsLevelProgressViewInformer::Update() {
  if (!Emit) return;
  Emit = false;
  if (ParticleSystem) ParticleSystem->Emit(EmitAmount);
}

float SkillsLevelProgressViewController::SpeedFor(const std::vector<AnimationSetting>& settings,
                                                  std::int32_t newTasks) {
  float speed = 1.0f;
  for (const AnimationSetting& setting : settings) {
    // The scan stops at the first larger Number, so an unsorted list would hide later matches.
    // With (0, 1), (5, 2) and (10, 3), 7 new tasks give speed 2.
    if (setting.Number > newTasks) break;
    speed = setting.Speed;
  }
  return speed;
}

std::shared_ptr<SkillsLevelProgressViewController>
SkillsLevelProgressViewController::ShowProgressWindow(MainMenu::MenuStateContext& context) {
  const auto ui = AppContext::UI();
  if (!ui) return nullptr;
  std::shared_ptr<SkillsLevelProgressViewController> controller;
  try {
    ui->BeginCreateForm<SkillsLevelProgressViewInformer>(
        [&controller, &context](const Platform::Ref<SkillsLevelProgressViewInformer>& view) {
          // Init takes weak pointers through shared_from_this, so the controller must already be
          // owned by a shared_ptr when it runs; the constructor could not start the sequence.
          controller = std::make_shared<SkillsLevelProgressViewController>(view);
          controller->Initialize();
          controller->Init(context);
        },
        FormShowParams{}, std::string(ResourcePath));
  } catch (const Base::Exception& error) {
    Quarn::LogUtil::LogError(std::string("The skills progress window cannot be made: ") +
                             error.what());
    return nullptr;
  }
  if (auto service = Quarn::Service::IService::GetOrNull<SkillsService>())
    service->SaveLastProgress();
  return controller;
}

SkillsLevelProgressViewController::~SkillsLevelProgressViewController() { tween_.Kill(); }

// The steps of the chain go through here, so one that is still waiting is killed before another
// takes its place and two never run side by side.
void SkillsLevelProgressViewController::Replace(Platform::Tween tween) {
  tween_.Kill();
  tween_ = std::move(tween);
}

void SkillsLevelProgressViewController::ShowOnBar(const SkillLevelInfo& info) {
  if (!context_ || !context_->TrainSkillsController) return;
  // Levels are 0-based in the records and shown from 1.
  context_->TrainSkillsController->SetLevel(info.Level + 1);
  context_->TrainSkillsController->SetExp(info.CompletedTask, info.CurrentTask);
}

void SkillsLevelProgressViewController::SetCounter(std::int32_t value) {
  if (informer_ && informer_->Text) informer_->Text->SetText(Base::Format("{0:00}", value));
}

void SkillsLevelProgressViewController::Init(MainMenu::MenuStateContext& context) {
  context_ = &context;
  service_ = Quarn::Service::IService::GetOrNull<SkillsService>();
  if (!service_ || !informer_) {
    Exit();
    return;
  }
  const std::int32_t last = service_->GetLastCompletedTasksForProgress();
  // Floored at 0, so progress that shrank since the last showing, say from 12 to 9, gives no new
  // tasks rather than -3.
  newTasks_ = std::max(0, service_->GetCurrentCompletedTasks() - last);
  speed_ = SpeedFor(informer_->AnimationSettings, newTasks_);
  // The bar starts where it stood at the last showing: with 5 tasks per level and 7 shown, last_
  // is level 1 with 2 of 5 and startFill_ becomes 0.4.
  last_ = service_->GetLevelInfo(last);
  ShowOnBar(last_);
  startFill_ = last_.CurrentTask > 0
                   ? static_cast<float>(last_.CompletedTask) / static_cast<float>(last_.CurrentTask)
                   : 0.0f;
  startTasks_ = last_.CompletedTask;
  SetCounter(0);
  // tween_ belongs to the controller and holds this callback, so a shared pointer here would let
  // the controller keep itself alive through its own tween.
  std::weak_ptr<SkillsLevelProgressViewController> weak = Weak();
  Replace(Platform::Tweens::DelayedCall(informer_->StartDelay, [weak] {
    if (auto self = weak.lock()) self->Orange();
  }));
}

void SkillsLevelProgressViewController::Orange() {
  if (completed_ || !informer_) return;
  if (oranges_ >= newTasks_) {
    OrangesDone();
    return;
  }
  if (informer_->ProgressAnimator) informer_->ProgressAnimator->SetSpeed(speed_);
  if (informer_->AudioSourceFilling && informer_->SoundOrangeProgress) {
    informer_->AudioSourceFilling->SetClip(informer_->SoundOrangeProgress);
    informer_->AudioSourceFilling->Play();
  }
  std::weak_ptr<SkillsLevelProgressViewController> weak = Weak();
  const auto animator = informer_->ProgressAnimator;
  // The tween's value is the position in the fill state, so the animation follows the tween's
  // length: an OrangeDuration of 1 at speed 2 takes 0.5 s.
  Replace(Platform::Tweens::To([animator](float t) { PlayAt(animator, kFill, t); }, 0.0f, 1.0f,
                               informer_->OrangeDuration / speed_)
              .OnComplete([weak] {
                auto self = weak.lock();
                if (!self || self->completed_ || !self->informer_) return;
                auto& view = *self->informer_;
                if (view.AudioSourceFilling) view.AudioSourceFilling->Stop();
                self->SetCounter(++self->oranges_);
                PlayAt(view.ProgressAnimator, kComplete, 0.0f);
                if (view.AudioSource && view.SoundOrangeGet)
                  view.AudioSource->PlayOneShot(view.SoundOrangeGet);
                if (self->oranges_ >= self->newTasks_) {
                  self->OrangesDone();
                  return;
                }
                self->Replace(
                    Platform::Tweens::DelayedCall(view.LevelNextDelay / self->speed_, [weak] {
                      auto again = weak.lock();
                      if (!again || !again->informer_) return;
                      PlayAt(again->informer_->ProgressAnimator, kFill, 0.0f);
                      again->Orange();
                    }));
              }));
}

// informer_ must be set: Orange and its callback both test it before calling.
void SkillsLevelProgressViewController::OrangesDone() {
  auto& view = *informer_;
  if (view.ProgressAnimator) {
    view.ProgressAnimator->SetSpeed(1.0f);
    view.ProgressAnimator->Play("Hide");
  }
  if (view.Background) {
    const auto background = view.Background;
    const Platform::Color from = background->Color();
    // The fade is not kept in tween_, because the delay below takes that place and would kill it.
    // It therefore touches only the image it captured, not the controller.
    Platform::Tweens::To(
        [background, from](float alpha) {
          if (background) background->SetColor({from.r, from.g, from.b, alpha});
        },
        from.a, 0.01f, 0.5f)
        .SetUpdate(false);
  }
  std::weak_ptr<SkillsLevelProgressViewController> weak = Weak();
  Replace(Platform::Tweens::DelayedCall(0.4f, [weak] {
    auto self = weak.lock();
    if (!self || self->completed_ || !self->informer_) return;
    auto& v = *self->informer_;
    if (v.ProgressAnimator) v.ProgressAnimator->GameObject()->SetActive(false);
    if (v.ParticleSystem) v.ParticleSystem->Emit(self->newTasks_);
    self->Replace(Platform::Tweens::DelayedCall(v.EndDelay, [weak] {
      auto again = weak.lock();
      if (!again || again->completed_ || !again->service_) return;
      again->FillLevel(again->last_, again->service_->GetCurrentLevelInfo());
    }));
  }));
}

// Fills the bar for one level and calls itself through the delayed step until from reaches to.
// Going from level 1 to level 3 with 1 of 5 tasks done there, the targets are 1, 1 and 0.2.
void SkillsLevelProgressViewController::FillLevel(SkillLevelInfo from, SkillLevelInfo to) {
  if (completed_ || !informer_ || !service_) return;
  const float target = from.Level < to.Level ? 1.0f : to.ProgressCoef();
  SkillLevelInfo level = service_->GetLevelInfoByLevel(from.Level);
  // GetLevelInfoByLevel gives only the level's size; the tasks already done in it come from
  // startTasks_, which is 0 for the levels after the first.
  level.CompletedTask = startTasks_;
  ShowOnBar(level);
  const auto bar = context_ ? context_->TrainSkillsController : nullptr;
  // The current level has nothing done yet, for example when the new tasks just completed the one
  // before, so there is nothing to animate.
  if (target <= 0.0f) {
    ShowOnBar(to);
    Exit();
    return;
  }
  // Each task is an equal part of the bar, and nextMark_ is where the next one completes: with 2
  // of 5 done the step is 0.2 and the mark 0.6.
  fillStep_ = level.CurrentTask > 0 ? 1.0f / static_cast<float>(level.CurrentTask) : 1.0f;
  nextMark_ = fillStep_ * static_cast<float>(level.CompletedTask + 1);
  if (bar) bar->SetFxEnabled(true);
  auto& view = *informer_;
  if (view.AudioSourceFilling && view.SoundLevelProgress) {
    view.AudioSourceFilling->SetClip(view.SoundLevelProgress);
    view.AudioSourceFilling->Play();
  }
  std::weak_ptr<SkillsLevelProgressViewController> weak = Weak();
  auto shown = std::make_shared<SkillLevelInfo>(level);
  Replace(Platform::Tweens::To(
              [weak, bar, shown](float fill) {
                auto self = weak.lock();
                if (!self || fill <= 0.0f) return;
                if (bar) bar->SetExpBar(fill);
                // One frame can pass several marks: from a mark of 0.6, a fill of 0.85 counts two
                // tasks and moves the mark to 1. The CurrentTask test keeps the number within the
                // level.
                while (fill >= self->nextMark_ && shown->CompletedTask < shown->CurrentTask) {
                  self->nextMark_ += self->fillStep_;
                  ++shown->CompletedTask;
                  if (bar) bar->SetExpValue(shown->CompletedTask, shown->CurrentTask);
                }
              },
              startFill_, target, view.LevelDuration)
              .SetUpdate(false)
              .OnComplete([weak, bar, shown, to] {
                auto self = weak.lock();
                if (!self || self->completed_ || !self->informer_) return;
                auto& v = *self->informer_;
                if (v.AudioSourceFilling) v.AudioSourceFilling->Stop();
                if (bar) bar->SetFxEnabled(false);
                if (shown->Level >= to.Level) {
                  self->Exit();
                  return;
                }
                if (v.AudioSource && v.SoundLevelUp) v.AudioSource->PlayOneShot(v.SoundLevelUp);
                SkillLevelInfo next = *shown;
                ++next.Level;
                self->startFill_ = 0.0f;
                self->startTasks_ = 0;
                if (bar) {
                  bar->SetLevel(next.Level + 1);
                  bar->PlayCompleteAnimation();
                }
                self->Replace(
                    Platform::Tweens::DelayedCall(v.LevelNextDelay, [weak, bar, next, to] {
                      auto again = weak.lock();
                      if (!again) return;
                      if (bar) bar->SetExpBar(0.0f);
                      again->FillLevel(next, to);
                    }));
              }));
}

void SkillsLevelProgressViewController::Finish() {
  if (completed_) return;
  Platform::Debug::Log("Finish");
  // Killed first, so that no later step changes the bar after the final values are shown.
  tween_.Kill();
  if (informer_) {
    if (informer_->AudioSource) informer_->AudioSource->Stop();
    if (informer_->AudioSourceFilling) informer_->AudioSourceFilling->Stop();
  }
  if (service_) ShowOnBar(service_->GetCurrentLevelInfo());
  Exit();
}

void SkillsLevelProgressViewController::Exit() {
  if (completed_) return;
  // Set before the action is raised, so a handler that calls Finish does not raise it a second
  // time.
  completed_ = true;
  tween_.Kill();
  if (CompletedAction) CompletedAction();
}

void SkillsLevelProgressViewController::CommandClose() {
  tween_.Kill();
  completed_ = true;  // a closed window raises nothing more
  WindowController::CommandClose();
}

}  // namespace Velmoor::App::Skills

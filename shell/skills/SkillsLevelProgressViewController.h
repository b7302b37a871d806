#pragma once
// The skills progress window ("UI/Views/MainMenu/Skills/SkillsProgressView") that the menu's
// start-up queue shows when the completed-task count grew since it was last shown. It counts the
// new tasks up as oranges (faster the more there are: the speed of the last AnimationSetting
// whose Number is not above the count), sends them flying to the menu's skills bar and fills the
// bar level by level, with a level-up for each level passed; then CompletedAction. A tap on the
// window finishes at once: the bar shows the current level and CompletedAction is raised.
// Closing kills the running tween, so a closed window calls nothing more.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/skills/SkillInfo.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class ParticleSystem;
class RichTextUI;
}  // namespace Platform
class AdvancedButton;
namespace Velmoor::App::MainMenu {
class MenuStateContext;
}

namespace Velmoor::App::Skills {

class SkillsLevelProgressViewController;
class SkillsService;

struct AnimationSetting {
  std::int32_t Number = 0;
  float Speed = 1.0f;
  bool operator==(const AnimationSetting&) const = default;
};

class SkillsLevelProgressViewInformer final
    : public WindowInformer<SkillsLevelProgressViewController> {
 public:
  void Initialize(std::shared_ptr<SkillsLevelProgressViewController> controller) override;

  // The document's fields.
  std::vector<AnimationSetting> AnimationSettings;
  float OrangeDuration = 1.0f;
  float LevelDuration = 2.0f;
  float LevelNextDelay = 2.0f;
  float StartDelay = 2.0f;
  float EndDelay = 2.0f;
  std::int32_t EmitAmount = 3;
  // Set by the window's animation; each frame it is cleared and EmitAmount particles fly.
  bool Emit = false;
  Platform::Ref<Platform::RichTextUI> Text;
  Platform::Ref<Platform::Animator> ProgressAnimator;
  Platform::Ref<Platform::Image> Background;
  Platform::Ref<::AdvancedButton> BackgroundBtn;
  Platform::Ref<Platform::ParticleSystem> ParticleSystem;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioSource> AudioSourceFilling;
  Platform::Ref<Platform::AudioClip> SoundOrangeGet;
  Platform::Ref<Platform::AudioClip> SoundOrangeProgress;
  Platform::Ref<Platform::AudioClip> SoundLevelUp;
  Platform::Ref<Platform::AudioClip> SoundLevelProgress;

 protected:
  void Update() override;
};

class SkillsLevelProgressViewController final
    : public WindowController<SkillsLevelProgressViewInformer, SkillsLevelProgressViewController> {
 public:
  static constexpr const char* ResourcePath = "UI/Views/MainMenu/Skills/SkillsProgressView";

  // Creates the window and its controller at once (none, logged, when it cannot be made), then
  // saves the shown progress.
  // The context outlives the window: the menu's start-up queue closes it with the menu.
  static std::shared_ptr<SkillsLevelProgressViewController> ShowProgressWindow(
      MainMenu::MenuStateContext& context);
  // 1, or the Speed of the last setting (ascending Number) whose Number is not above newTasks.
  static float SpeedFor(const std::vector<AnimationSetting>& settings, std::int32_t newTasks);

  explicit SkillsLevelProgressViewController(Platform::Ref<SkillsLevelProgressViewInformer> view)
      : WindowController(std::move(view)) {}
  ~SkillsLevelProgressViewController() override;

  void Init(MainMenu::MenuStateContext& context);
  void CommandClose() override;
  // The tap on the window.
  void Finish();

  Base::Action<> CompletedAction;
  float Speed() const noexcept { return speed_; }
  std::int32_t NewTasks() const noexcept { return newTasks_; }
  std::int32_t Oranges() const noexcept { return oranges_; }
  bool IsCompleted() const noexcept { return completed_; }

 private:
  void Orange();
  void OrangesDone();
  void FillLevel(SkillLevelInfo from, SkillLevelInfo to);
  void Exit();
  void ShowOnBar(const SkillLevelInfo& info);
  void SetCounter(std::int32_t value);
  void Replace(Platform::Tween tween);
  std::weak_ptr<SkillsLevelProgressViewController> Weak() {
    return std::static_pointer_cast<SkillsLevelProgressViewController>(shared_from_this());
  }

  MainMenu::MenuStateContext* context_ = nullptr;
  std::shared_ptr<SkillsService> service_;
  Platform::Tween tween_;
  float speed_ = 1.0f;
  std::int32_t newTasks_ = 0;
  std::int32_t oranges_ = 0;
  SkillLevelInfo last_;
  float startFill_ = 0.0f;
  std::int32_t startTasks_ = 0;
  float fillStep_ = 0.0f;
  float nextMark_ = 0.0f;
  bool completed_ = false;
};

}  // namespace Velmoor::App::Skills

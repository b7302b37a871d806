#pragma once
// The train menu's skills bar: a row of skill toggles that filters the wagons, and the overall
// level with its progress. Shown only when the "MainMenuSkillsBar" option contains "Show". The
// selected skill outlives the menu (a rebuilt bar selects it again without animation and
// without analytics). While Locked (the bar's canvas group not interactable) a change to another
// item is undone.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/content/GameContentId.h"
#include "shell/skills/SkillInfo.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class CanvasGroup;
class RectTransform;
class RichTextUI;
class Toggle;
}  // namespace Platform

namespace Velmoor::App::Skills {

class SkillsService;

class TrainSkillsItemHierarchy : public Platform::MonoBehaviour {
 public:
  // The document's fields.
  Platform::Ref<Platform::Toggle> Toggle;
  App::Skills::Skill Skill = App::Skills::Skill::All;
  std::vector<GameContentId> Filter;
};

class TrainSkillsHierarchy : public Platform::MonoBehaviour {
 public:
  // The document's fields.
  Platform::Ref<Platform::AudioClip> TrainSound;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::CanvasGroup> CanvasGroup;
  Platform::Ref<Platform::RectTransform> FilterRect;
  Platform::Ref<Platform::RichTextUI> LevelText;
  Platform::Ref<Platform::RichTextUI> ExpText;
  Platform::Ref<Platform::Animator> ExpProgressAnimator;
  std::vector<Platform::Ref<TrainSkillsItemHierarchy>> Items;
};

class TrainSkillsController final : public Base::IDisposable {
 public:
  TrainSkillsController();
  ~TrainSkillsController() override;

  // (wagons to show, animated).
  Base::Action<const std::vector<GameContentId>&, bool> FilterChangedAction;

  static App::Skills::Skill SelectedSkill() noexcept { return selectedSkill_; }
  static void SetSelectedSkill(App::Skills::Skill skill) noexcept { selectedSkill_ = skill; }

  void Init(Platform::Ref<TrainSkillsHierarchy> hierarchy);
  void InitSkillsBar();
  void SetLevel(std::int32_t level);
  // "{0}/{1}" and the bar filled to amount / overall.
  void SetExp(std::int32_t amount, std::int32_t overall);
  // "{0}/{1}" only.
  void SetExpValue(std::int32_t amount, std::int32_t overall);
  // The bar's "Progress_Fill" at that normalised time.
  void SetExpBar(float fill);
  void SetFxEnabled(bool enabled);
  void PlayCompleteAnimation();
  bool Locked() const;
  void SetLocked(bool locked);
  Platform::Ref<Platform::RectTransform> FilterRectTransform() const;
  bool IsShown() const noexcept { return shown_; }
  void Dispose() override;

 private:
  void OnItemChanged(const Platform::Ref<TrainSkillsItemHierarchy>& item, bool isOn);
  void RefreshLevel();

  static inline App::Skills::Skill selectedSkill_ = App::Skills::Skill::All;
  Platform::Ref<TrainSkillsHierarchy> hierarchy_;
  Platform::Ref<TrainSkillsItemHierarchy> selected_;
  std::shared_ptr<SkillsService> service_;
  // Let go by Dispose: the toggles' listeners, which outlive the controller, hold it weakly.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
  bool shown_ = false;
};

}  // namespace Velmoor::App::Skills

#pragma once
// The pet world's level display (a component on its panel): the level number and a bar filling with
// the experience inside the level. It does not follow DinoPlayer: it keeps its own copy, set once
// by Init, and plays a queue of display actions that the experience operation appends, one after
// the other, in a routine on the game controller (one step per frame; it ends once the display's
// panel is gone, and waits while the panel is hidden). So the bar fills visibly (an award of n points fills at n
// points per second: every award takes one second, unless the bar fills first), a level-up plays
// its own animation, and the level's award is handed out (the level action's Callback) only when
// that animation has ended. A level-up arrives as three actions: the award's experience (filling
// the bar to the threshold), the level action, and the experience carried into the new level.
//
// Experience is held in fixed point, points × 10000. Main thread only.

#include <cstdint>
#include <deque>
#include <memory>

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class AudioSource;
class Image;
class RichTextUI;
}  // namespace Platform

namespace Velmoor::App::Dino {

class DinoConfig;
class DinoPlayer;
class PlayerInfoView;

namespace detail {
void RegisterDinoProgressTypes(Base::Reflection::ModuleBuilder& module);
}

// One display step. Callback (optional) runs when it has finished.
class PlayerInfoAction {
 public:
  virtual ~PlayerInfoAction() = default;

  Base::Action<> Callback;
  // The step as a routine; the view's routine runs it to its end before the next.
  virtual Platform::Routine Process(PlayerInfoView& view) = 0;
};

// Fills the bar by ExperienceAmount points at that many points per second of game time; stops
// early when the bar is full or the level is the highest.
class AddExperienceAction final : public PlayerInfoAction {
 public:
  explicit AddExperienceAction(std::int32_t experienceAmount = 0)
      : ExperienceAmount(experienceAmount) {}

  std::int32_t ExperienceAmount = 0;
  Platform::Routine Process(PlayerInfoView& view) override;
};

// The level-up: a copy of the level label grows to three times its scale and shrinks back
// (0.5 s each way) while the level-up sound plays; then the level counts up and the bar empties.
class AddLevelAction final : public PlayerInfoAction {
 public:
  AddLevelAction() = default;

  Platform::Routine Process(PlayerInfoView& view) override;
};

class PlayerInfoView final : public Platform::MonoBehaviour {
 public:
  PlayerInfoView() = default;

  // Shows the level number; its parent object is the display's panel.
  Platform::Ref<Platform::RichTextUI> PlayerLevelText;
  // The experience bar (its fill amount); also where the experience hearts fly to.
  Platform::Ref<Platform::Image> ProgressBarMask;
  // A developer line with the level and the fill fraction.
  Platform::Ref<Platform::RichTextUI> DebugText;
  // Played once, with its own clip, at each level-up.
  Platform::Ref<Platform::AudioSource> LevelUpAudio;

  // Copies the player's state, redraws, and starts the action routine on `gameController`.
  void Init(const Platform::Ref<Platform::MonoBehaviour>& gameController,
            const Platform::Ref<DinoConfig>& config, const DinoPlayer& player);
  void AppendAction(std::shared_ptr<PlayerInfoAction> action);
  // Adds fixed-point experience; true while the bar can take more. At the highest level nothing
  // changes (false); a sum reaching the threshold is held at exactly the threshold (false).
  bool AddExperience(std::int64_t amount);
  void AddLevel();
  void ReDraw();

  // The displayed level and experience (fixed point), and the actions still queued.
  std::int32_t DisplayedLevel() const noexcept { return _level; }
  std::int64_t DisplayedExpirience() const noexcept { return _expirience; }
  std::size_t QueuedActions() const noexcept { return _infoActions.size(); }

 private:
  friend void detail::RegisterDinoProgressTypes(Base::Reflection::ModuleBuilder& module);
  friend class AddLevelAction;

  // The level being worked on's threshold in fixed point; 0 at the highest level.
  std::int64_t ThresholdOfDisplayedLevel() const;
  bool AtHighestLevel() const;
  Platform::Routine ActionRoutine(Platform::Ref<Platform::MonoBehaviour> owner);

  std::int32_t _level = 0;
  // Wider than the record's int32: a threshold × 10000 passes its range above 214748 points.
  std::int64_t _expirience = 0;
  Platform::Ref<Platform::MonoBehaviour> _dinoGameController;
  Platform::Ref<DinoConfig> _config;
  std::deque<std::shared_ptr<PlayerInfoAction>> _infoActions;
};

}  // namespace Velmoor::App::Dino

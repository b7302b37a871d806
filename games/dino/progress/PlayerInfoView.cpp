/*
 * Plays level and experience changes on the display in sequence. ActionRoutine takes actions from
 * the front of the queue and waits for each Process. Experience actions feed small steps to
 * AddExperience, level actions animate the label and then call AddLevel, and ReDraw turns the
 * resulting level and experience into text and bar fill. Init has to come first, because without a
 * config the view counts as being at the highest level and takes no experience.
 */
#include "games/dino/progress/PlayerInfoView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Format.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/progress/DinoPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Dino {

namespace {

// The fraction lets slow awards advance every frame: 3 points over a 0.02 s frame are 600 units,
// but would be 0 in whole points.
constexpr std::int64_t kDisplayFixedPoint = 10000;

}  // namespace

void PlayerInfoView::Init(const Platform::Ref<Platform::MonoBehaviour>& gameController,
                          const Platform::Ref<DinoConfig>& config, const DinoPlayer& player) {
  _dinoGameController = gameController;
  _config = config;
  _level = player.Level;
  // The value is widened before multiplying, so the product is computed in 64 bits.
  _expirience = std::int64_t{player.Expirience} * kDisplayFixedPoint;
  ReDraw();
  // Without a controller the view is drawn but queued actions do not play. Each Init with a
  // controller starts another routine on the same queue.
  if (gameController) gameController->StartCoroutine(ActionRoutine(gameController));
}

void PlayerInfoView::AppendAction(std::shared_ptr<PlayerInfoAction> action) {
  if (action) _infoActions.push_back(std::move(action));
}

// Levels index the table from 0: with five entries, levels 0 to 4 have a threshold and 5 is the
// highest. A missing config or a negative level also counts as highest, which guards the table
// access below.
bool PlayerInfoView::AtHighestLevel() const {
  return !_config || _level < 0 ||
         static_cast<std::size_t>(_level) >= _config->PlayerLevels().size();
}

std::int64_t PlayerInfoView::ThresholdOfDisplayedLevel() const {
  if (AtHighestLevel()) return 0;
  return std::int64_t{_config->PlayerLevels()[static_cast<std::size_t>(_level)].Expirience} *
         kDisplayFixedPoint;
}

// With a threshold of 100000 and 90000 shown, adding 20000 stops at 100000 and returns false. The
// surplus is dropped here, so experience for the next level needs an action of its own.
bool PlayerInfoView::AddExperience(std::int64_t amount) {
  if (AtHighestLevel()) return false;
  _expirience += amount;
  const std::int64_t threshold = ThresholdOfDisplayedLevel();
  if (_expirience < threshold) return true;
  _expirience = threshold;
  return false;
}

void PlayerInfoView::AddLevel() {
  _level += 1;
  _expirience = 0;
}

void PlayerInfoView::ReDraw() {
  // The label counts from 1 while the stored level counts from 0, so level 0 reads "1"; the debug
  // line prints the stored number.
  if (PlayerLevelText) PlayerLevelText->SetText(std::to_string(std::int64_t{_level} + 1));
  float fill = 0.0f;
  std::string debug;
  // At the highest level the fill stays 0 and the bar is drawn empty.
  if (!AtHighestLevel()) {
    const std::int64_t threshold = ThresholdOfDisplayedLevel();
    // A level of no experience counts as full rather than dividing by zero.
    fill =
        threshold > 0
            ? static_cast<float>(static_cast<double>(_expirience) / static_cast<double>(threshold))
            : 1.0f;
    debug = Base::Format("Level:{0}", _level) + "\r\n" + Base::Format("{0:F2}", fill);
  } else {
    debug = Base::Format("Level:{0}[MAX!!]", _level);
  }
  if (ProgressBarMask) ProgressBarMask->SetFillAmount(fill);
  if (DebugText) DebugText->SetText(debug);
}

Platform::Routine PlayerInfoView::ActionRoutine(Platform::Ref<Platform::MonoBehaviour> owner) {
  // The routine runs on the game controller, the view lives on its panel: it checks both.
  const Platform::Ref<PlayerInfoView> self(this);
  for (;;) {
    if (!owner || !self) co_return;
    if (!_infoActions.empty()) {
      // The action leaves the queue before it runs. This local pointer keeps it alive across the
      // wait, and a callback may append further actions meanwhile.
      std::shared_ptr<PlayerInfoAction> action = std::move(_infoActions.front());
      _infoActions.pop_front();
      Platform::Routine step = action->Process(*this);
      co_await std::move(step);
      if (!self) co_return;
      ReDraw();
    } else {
      co_await Platform::NextFrame{};
      if (!self) co_return;
    }
    // The display's panel gone ends the display. A hidden panel only holds the queue: the
    // actions (and the awards their callbacks hand out) play when it shows again.
    const Platform::Ref<Platform::Transform> panel =
        PlayerLevelText ? PlayerLevelText->Transform()->Parent() : nullptr;
    // The panel is looked up again after each action or idle frame. A view without a level label
    // has no panel, so its routine ends after the first pass.
    if (!panel) co_return;
    while (owner && panel && !panel->GameObject()->ActiveInHierarchy())
      co_await Platform::NextFrame{};
  }
}

Platform::Routine AddExperienceAction::Process(PlayerInfoView& view) {
  const std::int64_t amount = ExperienceAmount;
  std::int64_t remaining = amount * kDisplayFixedPoint;
  float last = Platform::Time::Time();
  while (remaining > 0) {
    const float now = Platform::Time::Time();
    // An award of 20 points is 200000 units, so a 0.02 s frame adds 4000 units, or 2 points.
    std::int64_t step = static_cast<std::int64_t>(static_cast<double>(now - last) *
                                                  static_cast<double>(amount * kDisplayFixedPoint));
    // When the step rounds down to 0, the time mark stays put, so the elapsed time counts towards
    // the next frame instead of being lost.
    if (step > 0) {
      step = std::min(step, remaining);
      const bool more = view.AddExperience(step);
      view.ReDraw();
      last = now;
      remaining -= step;
      // A full bar, or the highest level, discards the rest of the award and ends the loop.
      if (!more) remaining = 0;
    }
    if (remaining > 0) co_await Platform::NextFrame{};
  }
  view.ReDraw();
  // The callback runs even when the bar filled early or the amount was zero or less, so what it
  // hands out does not depend on the fill.
  if (Callback) Callback();
}

Platform::Routine AddLevelAction::Process(PlayerInfoView& view) {
  const Platform::Ref<Platform::RichTextUI> label = view.PlayerLevelText;
  if (label) {
    const Platform::Ref<Platform::Transform> labelTransform = label->Transform();
    // Only the copy is scaled, so the label keeps its own scale however the animation ends.
    const Platform::Ref<Platform::GameObject> copy =
        Platform::Object::Instantiate(label->GameObject(), labelTransform->Parent(), false);
    copy->Transform()->SetPosition(labelTransform->Position());
    const Platform::Vector3 scale = labelTransform->LocalScale();
    label->GameObject()->SetActive(false);
    if (view.LevelUpAudio) view.LevelUpAudio->PlayOneShot(view.LevelUpAudio->Clip());

    const Platform::Ref<Platform::Transform> copyTransform = copy->Transform();
    // This runs on completion and again after the wait. Each reference is checked before use, and
    // the lambda holds its own references rather than the view's.
    const auto restore = [label, copy] {
      if (copy) {
        copy->SetActive(false);
        Platform::Object::Destroy(copy);
      }
      if (label) label->GameObject()->SetActive(true);
    };
    const Platform::Sequence grow =
        Platform::Tweens::Sequence()
            .Append(Platform::Tweens::Scale(copyTransform, scale * 3.0f, 0.5f))
            .Append(Platform::Tweens::Scale(copyTransform, scale, 0.5f))
            .OnComplete(restore);
    // The wait ends when the sequence is no longer active, whether it completed or was stopped.
    co_await Platform::WaitWhile{[grow] { return grow.IsActive(); }};
    // A sequence stopped early (its copy destroyed with the world) still leaves the label shown.
    restore();
  }
  // The level changes after the animation, so the copy shows the old number throughout. Without a
  // label the animation is skipped and the level still counts up. The callback comes last and
  // finds the new level already drawn.
  view.AddLevel();
  view.ReDraw();
  if (Callback) Callback();
}

}  // namespace Velmoor::App::Dino

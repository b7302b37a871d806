/*
 * Runs a strip of number tiles: its entrance and exit, and the marks on single tiles. A mark is a
 * flag per tile plus a look that depends on _isTwoObjectNumber: either colour fades of label and
 * backing, or two children switched on and off. Awake sizes the per-tile lists and stores the
 * label colours that Reset and HighlightOff return to, so it has to run before any mark. Fades and
 * punches keep their handles per tile, and a new one first ends its predecessor of the same kind.
 */
#include "classroom/activities/kit/Mathpath.h"

#include <utility>

#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Color;
using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;
using Quarn::Sound::SoundUtil;

namespace {

// Alpha 0 is what hides a backing; its object stays active.
constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};

Ref<Platform::GameObject> Child(const Ref<Platform::GameObject>& tile, std::string_view name) {
  if (!tile) return {};
  const Ref<Platform::Transform> child = tile->Transform()->Find(name);
  return child ? child->GameObject() : Ref<Platform::GameObject>{};
}

void SetChildActive(const Ref<Platform::GameObject>& tile, std::string_view name, bool active) {
  if (const auto child = Child(tile, name)) child->SetActive(active);
}

// Stops the entrance's looping sound when its routine ends early (stopped with its object or
// by the activity); the normal end stops it with a fade before this runs.
struct LoopGuard {
  Quarn::Sound::AudioInfo sound;
  ~LoopGuard() { sound.Stop(); }
};

}  // namespace

void Mathpath::Awake() {
  // Read before Show sets the scale to zero, as this is the size an entrance grows to.
  _initialScale = Transform()->LocalScale();
  ResizeRunState();
  for (std::size_t i = 0; i < _numbers.size(); ++i) {
    if (_isTwoObjectNumber) {
      if (_numbers[i]) _numbers[i]->SetActive(false);
    } else {
      const auto label = Label(i);
      _originalColors[i] = label ? label->Color() : Color::White();
    }
  }
}

void Mathpath::ResizeRunState() {
  const std::size_t count = _numbers.size();
  _highlighted.assign(count, false);
  _selected.assign(count, false);
  _originalColors.assign(count, Color::White());
  _labelTweens.assign(count, nullptr);
  _backingTweens.assign(count, nullptr);
  _pingTweens.assign(count, nullptr);
}

// The entrance may run on another object, so its loop is stopped here and not left until the
// routine next resumes.
void Mathpath::OnDestroy() { _showSoundInfo.Stop(); }

// The true includes inactive objects, since tiles may be switched off when their label is reset.
// The index is not checked here, so callers keep it in range.
Ref<Platform::RichTextLabel> Mathpath::Label(std::size_t index) const {
  const Ref<Platform::GameObject>& tile = _numbers[index];
  return tile ? tile->GetComponentInChildren<Platform::RichTextLabel>(true)
              : Ref<Platform::RichTextLabel>{};
}

Ref<Platform::SpriteRenderer> Mathpath::Backing(std::size_t index) const {
  const Ref<Platform::GameObject>& tile = _numbers[index];
  return tile ? tile->GetComponentInChildren<Platform::SpriteRenderer>(true)
              : Ref<Platform::SpriteRenderer>{};
}

Color Mathpath::OriginalColor(std::size_t index) const {
  return index < _originalColors.size() ? _originalColors[index] : Color::White();
}

bool Mathpath::IsHighlighted(int number) const {
  return Valid(number) && _highlighted[static_cast<std::size_t>(number)];
}

bool Mathpath::IsSelected(int number) const {
  return Valid(number) && _selected[static_cast<std::size_t>(number)];
}

// ---- showing and hiding ------------------------------------------------------------------------

void Mathpath::Show() {
  if (_showSound) SoundUtil::PlayInstance(_showSound);
  // Activated first so that Awake has run on a strip that started inactive: Reset needs its lists
  // and the tween its _initialScale.
  GameObject()->SetActive(true);
  Reset();
  // A shrink still running from an exit would turn the strip off after this entrance.
  TweenUtil::KillAndClear(_scaleTween, false);
  Transform()->SetLocalScale(Vector3::Zero());
  _scaleTween = Platform::Tweens::Scale(Transform(), _initialScale, ScaleDuration);
}

void Mathpath::Hide() { GameObject()->SetActive(false); }

Routine Mathpath::ShowRoutine() {
  // The caller runs this on its own object, which may outlive the strip.
  const Ref<Mathpath> self(this);
  LoopGuard loop;
  if (_showSound) {
    _showSoundInfo = SoundUtil::PlayInstance(_showSound, {}, std::nullopt, true);
    loop.sound = _showSoundInfo;
  }
  Show();
  // The last tile is followed by a wait too, so ten tiles keep the loop playing for ten times
  // TileStep. The strip may be destroyed during a wait, so self is tested before it is used again.
  for (std::size_t i = 0; i < self->_numbers.size(); ++i) {
    if (self->_numbers[i]) self->_numbers[i]->SetActive(true);
    co_await Platform::WaitSeconds{TileStep};
    if (!self) co_return;
  }
  loop.sound.Stop(ShowSoundFade);
  // Emptied so that the guard's plain Stop does not cut the fade short.
  loop.sound = {};
}

Routine Mathpath::HideRoutine() {
  const Ref<Mathpath> self(this);
  // Counts down without using an index below zero: three tiles give 2, 1, 0. The start size is
  // read once, so i is checked again in case the list shrank during a wait.
  for (std::size_t i = _numbers.size(); i-- > 0;) {
    if (i < self->_numbers.size() && self->_numbers[i]) self->_numbers[i]->SetActive(false);
    co_await Platform::WaitSeconds{TileStep};
    if (!self) co_return;
  }
  TweenUtil::KillAndClear(_scaleTween, false);
  const Ref<Platform::GameObject> strip = GameObject();
  // The routine ends as the shrink starts, so a caller waiting for it resumes before the strip is
  // switched off.
  _scaleTween =
      Platform::Tweens::Scale(Transform(), Vector3::Zero(), ScaleDuration).OnComplete([strip] {
        if (strip) strip->SetActive(false);
      });
}

// ---- marks ----------------------------------------------------------------------------------

void Mathpath::Reset() {
  for (std::size_t i = 0; i < Tracked(); ++i) {
    // Killed before the colours are written, or a running fade would overwrite them on its next
    // step.
    TweenUtil::KillAndClear(_labelTweens[i], false);
    TweenUtil::KillAndClear(_backingTweens[i], false);
    if (_isTwoObjectNumber) {
      SetTwoObjectMark(i, false);
    } else {
      if (const auto label = Label(i)) label->SetColor(OriginalColor(i));
      if (const auto backing = Backing(i)) backing->SetColor(Clear);
    }
    _highlighted[i] = false;
    _selected[i] = false;
  }
}

void Mathpath::SetNumberText(int number, std::string_view text) {
  if (!Valid(number)) return;
  if (const auto label = Label(static_cast<std::size_t>(number))) label->SetText(text);
}

void Mathpath::Ping(int number) {
  if (!Valid(number)) return;
  const Ref<Platform::GameObject>& tile = _numbers[static_cast<std::size_t>(number)];
  if (!tile) return;
  // A punch ends on the scale it started from: one started during another would leave the tile
  // at the earlier punch's swing, so that one jumps to its end first.
  Platform::Tween& punch = _pingTweens[static_cast<std::size_t>(number)];
  TweenUtil::KillAndClear(punch, true);
  // Read after the earlier punch has ended, so it is the resting scale: 1 gives a punch of 0.2 on
  // each axis.
  const float scale = tile->Transform()->LocalScale().x / 5.0f;
  punch =
      Platform::Tweens::PunchScale(tile->Transform(), {scale, scale, scale}, PingDuration, 10, 1.0f)
          .SetEase(Platform::Ease::InOutCubic);
  if (_pingSound) SoundUtil::PlayInstance(_pingSound);
}

// The child named Selected shows the highlight, not _selected, which has no look of its own in
// this mode.
void Mathpath::SetTwoObjectMark(std::size_t index, bool selected) {
  SetChildActive(_numbers[index], "Selected", selected);
  SetChildActive(_numbers[index], "NotSelected", !selected);
}

// The fade starts from the colour shown at that moment, so a mark changed in mid-fade turns back
// without a jump.
void Mathpath::TweenLabel(std::size_t index, const Color& color) {
  TweenUtil::KillAndClear(_labelTweens[index], false);
  const auto label = Label(index);
  if (!label) return;
  _labelTweens[index] = Platform::Tweens::ToTarget(
                            label.As<Platform::Component>(), [label] { return label->Color(); },
                            [label](Color c) { label->SetColor(c); }, color, MarkDuration)
                            .SetEase(Platform::Ease::InOutCubic);
}

void Mathpath::TweenBacking(std::size_t index, const Color& color) {
  TweenUtil::KillAndClear(_backingTweens[index], false);
  const auto backing = Backing(index);
  if (!backing) return;
  _backingTweens[index] = Platform::Tweens::ToTarget(
                              backing, [backing] { return backing->Color(); },
                              [backing](Color c) { backing->SetColor(c); }, color, MarkDuration)
                              .SetEase(Platform::Ease::InOutCubic);
}

void Mathpath::Highlight(int number, bool hideOthers) {
  // Clearing the others comes before the range check, so an invalid number still turns them off;
  // HideAll relies on that.
  if (hideOthers) {
    for (std::size_t i = 0; i < Tracked(); ++i) {
      if (static_cast<int>(i) != number && _highlighted[i]) HighlightOff(static_cast<int>(i));
    }
  }
  if (!Valid(number)) return;
  const auto i = static_cast<std::size_t>(number);
  _highlighted[i] = true;
  if (_isTwoObjectNumber) {
    // HighlightOff does not undo this: the tile stays visible with its NotSelected child.
    if (_numbers[i]) _numbers[i]->SetActive(true);
    SetTwoObjectMark(i, true);
  } else {
    TweenLabel(i, Color::White());
  }
}

void Mathpath::HighlightOff(int number) {
  if (!Valid(number)) return;
  const auto i = static_cast<std::size_t>(number);
  _highlighted[i] = false;
  if (_isTwoObjectNumber) {
    SetTwoObjectMark(i, false);
  } else {
    TweenLabel(i, OriginalColor(i));
  }
}

// The number itself is excluded: 3 lights tiles 0, 1 and 2, and a number above the count stops at
// the last tile. Tiles further on keep any highlight they had.
void Mathpath::HighlightFromStart(int number) {
  for (int i = 0; i < number && i < NumbersCount(); ++i) Highlight(i, false);
}

void Mathpath::Deselect(std::size_t index) {
  _selected[index] = false;
  if (!_isTwoObjectNumber) TweenBacking(index, Clear);
}

void Mathpath::Select(int number, bool hideOthers) {
  if (hideOthers) {
    for (std::size_t i = 0; i < Tracked(); ++i) {
      if (static_cast<int>(i) != number && _selected[i]) Deselect(i);
    }
  }
  if (!Valid(number)) return;
  const auto i = static_cast<std::size_t>(number);
  _selected[i] = true;
  if (!_isTwoObjectNumber) TweenBacking(i, Color::White());
}

// hideOthers reaches the selection alone, so a path lit by HighlightFromStart stays lit around the
// chosen tile.
void Mathpath::PingSelectAndHighlight(int number, bool hideOthers) {
  Select(number, hideOthers);
  Highlight(number, false);
  Ping(number);
}

// -1 matches no index, so no marked tile is spared.
void Mathpath::HideAll() {
  Highlight(-1, true);
  Select(-1, true);
}

}  // namespace Velmoor::App::Classroom

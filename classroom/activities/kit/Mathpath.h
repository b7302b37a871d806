#pragma once
// Mathpath: the number path of the lessons' hints, a row of tiles from the view template where
// tile k stands for the number k + 1. Hints show it with a staggered entrance, light tiles up
// while counting, select and ping the right answer, and hide it again.
//
// Text tiles (the default) show a highlight as a white label and a selection as an opaque white
// backing sprite (the first rich-text label and the first sprite renderer under the tile);
// otherwise the label has the colour it had at creation and the backing is clear. Two-object
// tiles switch their "Selected" child on and their optional "NotSelected" child off when
// highlighted; their selection only sets its flag. They start inactive and appear when
// highlighted or reached by the entrance.
//
// Ping, Highlight and Select take −1 as "none"; SetNumberText ignores any index out of range.
// Highlight and selection changes tween over 0.6 s (in-out cubic); Reset sets the look at once.
// Main thread only.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioClip;
class GameObject;
class RichTextLabel;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class Mathpath : public Platform::MonoBehaviour {
 public:
  static constexpr float ScaleDuration = 0.42f;
  static constexpr float TileStep = 0.1f;
  static constexpr float MarkDuration = 0.6f;
  static constexpr float PingDuration = 0.6f;
  static constexpr float ShowSoundFade = 0.2f;

  Mathpath() = default;

  int NumbersCount() const noexcept { return static_cast<int>(_numbers.size()); }

  // Show sound once, strip on, Reset, then a grow from zero to the initial scale over 0.42 s.
  void Show();
  // Off at once.
  void Hide();
  // The staggered entrance: a looping show sound, Show, each tile on 0.1 s apart, the loop faded.
  Platform::Routine ShowRoutine();
  // The staggered exit: each tile off from the last, 0.1 s apart, then a 0.42 s shrink that turns
  // the strip off; the routine ends as the shrink starts.
  Platform::Routine HideRoutine();
  // Every tile unmarked at once (tiles keep their active state).
  void Reset();
  void SetNumberText(int number, std::string_view text);
  void Ping(int number);
  void Highlight(int number, bool hideOthers = true);
  void HighlightOff(int number);
  // Tiles 0 .. number − 1, other highlights kept.
  void HighlightFromStart(int number);
  void Select(int number, bool hideOthers = true);
  // How lessons point at the right answer: Select, Highlight (others kept), Ping.
  void PingSelectAndHighlight(int number, bool hideOthers = true);
  void HideAll();

  bool IsHighlighted(int number) const;
  bool IsSelected(int number) const;
  const Platform::Vector3& InitialScale() const noexcept { return _initialScale; }

  // ---- the view template's fields ---------------------------------------------------------
  std::vector<Platform::Ref<Platform::GameObject>> _numbers;
  bool _isTwoObjectNumber = false;
  Platform::Ref<Platform::AudioClip> _showSound;
  Platform::Ref<Platform::AudioClip> _pingSound;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Tiles added after creation have no marks to keep.
  std::size_t Tracked() const noexcept { return std::min(_numbers.size(), _highlighted.size()); }
  bool Valid(int number) const noexcept {
    return number >= 0 && static_cast<std::size_t>(number) < Tracked();
  }
  Platform::Ref<Platform::RichTextLabel> Label(std::size_t index) const;
  Platform::Ref<Platform::SpriteRenderer> Backing(std::size_t index) const;
  Platform::Color OriginalColor(std::size_t index) const;
  void SetTwoObjectMark(std::size_t index, bool selected);
  void TweenLabel(std::size_t index, const Platform::Color& color);
  void TweenBacking(std::size_t index, const Platform::Color& color);
  void Deselect(std::size_t index);
  void ResizeRunState();

  Platform::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
  std::vector<bool> _highlighted;
  std::vector<bool> _selected;
  std::vector<Platform::Color> _originalColors;
  std::vector<Platform::Tween> _labelTweens;
  std::vector<Platform::Tween> _backingTweens;
  std::vector<Platform::Tween> _pingTweens;
  Platform::Tween _scaleTween;
  Quarn::Sound::AudioInfo _showSoundInfo;
};

}  // namespace Velmoor::App::Classroom

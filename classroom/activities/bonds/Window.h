#pragma once
// Window: one window of the number-bond house. Its number (0 and up) is the term written on the
// left sash; the right place takes one loose sash, and the window is complete when its number
// plus that sash's number is the house's sum. A parrot sits in it and reacts to the answer.
//
// A window "holds" a sash from the moment the activity sends one there (SetSelectedSash) until it
// is reset; the drop-point marker shows only while no sash has arrived (DropPointFound hides it).

#include <cstdint>

#include "classroom/numbers/NumberBase.h"

namespace Platform {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class DraggableTextNumberWithOutline;
class TextNumberWithOutline;

class Window : public NumberBase {
 public:
  Window() = default;

  // No sash; the drop-point marker shown.
  void Reset();
  // The sash has arrived: it is the window's sash, the marker is hidden.
  void DropPointFound(const Platform::Ref<DraggableTextNumberWithOutline>& sash);
  void SetSelectedSash(const Platform::Ref<DraggableTextNumberWithOutline>& sash);
  const Platform::Ref<DraggableTextNumberWithOutline>& SelectedSash() const noexcept {
    return _selectedSash;
  }
  // Where a placed sash rests (world); the window's own place without _rightSash.
  Platform::Vector3 RightSashPosition() const;
  // Parrot trigger "Idle".
  void Idle();
  // A sash is in the window and the two numbers make `sum`.
  bool IsCompleted(std::int32_t sum) const;
  // Parrot bool "Right" := IsCompleted(sum), then trigger "Action".
  void Action(std::int32_t sum);
  // Bound to a tap on the parrot: only while the parrot idles (layer 0 state "Idle"), trigger
  // "Tap" and TapSound.
  void ParrotTapHandler();

  const Platform::Ref<TextNumberWithOutline>& LeftSash() const noexcept { return _leftSash; }
  // The left sash's outline; none without a left sash.
  Platform::Ref<Platform::SpriteRenderer> LeftSashOutLine() const;
  const Platform::Ref<Platform::SpriteRenderer>& DropPointOutLine() const noexcept {
    return _dropPointOutLine;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // The left sash: shows the window's number; its outline glows during the hint. Required for
  // the number to be seen (the window still keeps its number without it).
  Platform::Ref<TextNumberWithOutline> _leftSash;
  // Marker of the empty right place, shown while no sash is in. May be absent.
  Platform::Ref<Platform::SpriteRenderer> _dropPoint;
  // Outline around the right place; glows during the hint. May be absent.
  Platform::Ref<Platform::SpriteRenderer> _dropPointOutLine;
  // Where a placed sash rests; its world position is the window's drop point. Required (logged;
  // the window's own place otherwise).
  Platform::Ref<Platform::Transform> _rightSash;
  // The parrot: triggers "Idle", "Tap", "Action", bool "Right", state "Idle" on layer 0. May be
  // absent.
  Platform::Ref<Platform::Animator> _parrot;
  // Set by the activity when it wakes (its _parrotTapSound); not in the template.
  Platform::Ref<Quarn::Sound::Sound> TapSound;

 protected:
  std::int32_t _minValue() const override { return 0; }
  void SetNumber(std::int32_t value) override;

 private:
  Platform::Ref<DraggableTextNumberWithOutline> _selectedSash;
};

}  // namespace Velmoor::App::Classroom

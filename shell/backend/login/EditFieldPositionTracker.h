#pragma once
// Keeps a chosen element of a form (the edit element) above the on-screen keyboard: while
// tracking, a loop at the end of every frame watches the keyboard; when it opens, the form is
// lifted so that the element's bottom sits 0.02 world units below the keyboard's top edge (never
// lower than where the form started), again whenever the keyboard's area changes while open;
// when it closes, the form goes back to where it started.
//
//   lift = ui bottom + (screen height − keyboard top) / screen height × ui height
//          − element bottom − 0.02                     (negative counts as 0)
//
// The keyboard top is the area's y (its distance from the top of the screen), a third of the
// screen height when the area's height is 0. Where the device has no on-screen keyboard,
// TouchKeyboardVisible stands in for its visibility, with the lower half of the screen as its
// area. StopTrack (or Dispose, or a new StartTrack) ends the loop at its next frame and leaves
// the form where it is. Main thread only.

#include <memory>

#include "base/Disposable.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class RectTransform;
}

namespace Velmoor::Rarerar::Account {

class EditFieldPositionTracker final : public Base::IDisposable {
 public:
  static constexpr float Margin = 0.02f;
  static inline bool TouchKeyboardVisible = false;

  EditFieldPositionTracker(Platform::Ref<Platform::RectTransform> form,
                           Platform::Ref<Platform::RectTransform> edit);
  ~EditFieldPositionTracker() override;

  void StartTrack();
  void StopTrack();
  void Dispose() override { StopTrack(); }
  bool IsTracking() const noexcept { return static_cast<bool>(_token); }

  // The keyboard as this tracker sees it.
  static Platform::Rect KeyboardArea();
  static bool KeyboardVisible();

 private:
  struct CancellationToken {
    bool Canceled = false;
  };

  Platform::Routine Track(std::shared_ptr<CancellationToken> token);
  void MoveForm(bool forced);

  Platform::Ref<Platform::RectTransform> _formRectTransform;
  Platform::Ref<Platform::RectTransform> _editRectTransform;
  std::shared_ptr<CancellationToken> _token;
  Platform::Vector3 _startPosition;
  bool _keyboardOpened = false;
  Platform::Bounds _editBoxBounds;
  Platform::Bounds _uiWorldBounds;
  Platform::Rect _lastKeyBoardArea;
};

}  // namespace Velmoor::Rarerar::Account

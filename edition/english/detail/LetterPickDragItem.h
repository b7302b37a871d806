#pragma once
// A picture the child drags onto a catcher in the English letter activities (the iguana, the
// panda): a press raises Taken, a drag moves the picture with the finger (keeping its offset),
// the end of the drag raises Dropped and a press released without a drag raises Clicked. The
// activity answers with FlyTo (into the catcher: no input any more), FlyBack (to its start) or
// Hide (shrinks away). Orders are offsets from the sorting order the picture had when made.
// Pointer reports are screen points turned into world points by the edition camera (at z 0;
// without a camera they are taken as world points). Main thread only.

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "edition/kit/SpeakerButtonController.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Camera;
class PointerEventData;
class SortingGroup;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::Marwen::Core::Activities {

class LetterPickDragItem : public Quarn::Disposable::DisposableBase,
                           public Velmoor::Marwen::Context::Activities::DraggableControllerBase {
 public:
  static constexpr float SpeakerButtonSeconds = 0.7f;
  static constexpr float ReturnSeconds = 0.3f;
  static constexpr float HideSeconds = 0.5f;
  static constexpr float FlightSpeed = 10.0f;
  static constexpr float MaxFlightSeconds = 0.6f;
  static constexpr int HeldOrder = 100;
  static constexpr int ReturningOrder = 10;
  static constexpr int CopyOrder = 4000;

  // What the picture's template gives it; the draggable sits on the object of its collider.
  struct Parts {
    Platform::Ref<Platform::Transform> Root;
    Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> Draggable;
    Platform::Ref<Platform::SortingGroup> SortingGroup;
    Platform::Ref<SpeakerButtonHierarchy> SpeakerButton;
  };

  // The flight into the catcher: 10 units a second, at most 0.6 s.
  static float FlightSeconds(float distance);

  LetterPickDragItem(Parts parts, bool isTarget, Platform::Ref<Platform::Camera> camera,
                     std::shared_ptr<MarwenConversationPlayer> conversationPlayer);
  ~LetterPickDragItem() override;

  Base::Event<> Taken;
  Base::Event<LetterPickDragItem&> Dropped;
  Base::Event<LetterPickDragItem&> Clicked;
  Base::Event<LetterPickDragItem&> Completed;

  bool IsTarget() const noexcept { return _isTarget; }
  bool IsCompleted() const noexcept { return _isCompleted; }
  Platform::Vector2 Position() const;
  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }
  int SortingOrderBase() const noexcept { return _sortingOrder; }
  int SortingOrder() const;
  const Quarn::Engine::AssetReference<Platform::AudioClip>& LinkedSound() const;
  const std::shared_ptr<SpeakerButtonController>& SpeakerButton() const noexcept {
    return _speakerButton;
  }
  const Parts& ItemParts() const noexcept { return _parts; }
  const std::shared_ptr<MarwenConversationPlayer>& ConversationPlayer() const noexcept {
    return _conversationPlayer;
  }

  // ---- IDraggableController (screen points) ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

  // Takes the draggable's five handler slots (replacing what they held) / clears them.
  void Subscribe();
  void Unsubscribe();
  // Moves the picture by the pointer's world movement since the last report.
  void DragTo(const Platform::Vector3& screenPosition);
  // No more input; the picture shrinks to nothing in 0.5 s, completed at once.
  void Hide();

 protected:
  // At the press, before anything else happens.
  virtual void OnPressed() {}
  // The first drag report of a press; the default follows the finger.
  virtual void OnDragStarted(const Platform::Vector3& position) { DragTo(position); }

  // No more input; flies to `position` held above the others, then `arrived`.
  void FlyTo(const Platform::Vector3& position, Base::Action<> arrived);
  // Back to the start in 0.3 s (OutBack) with the speaker button, then `back` (at once when a
  // press catches the picture on its way).
  void FlyBack(Base::Action<> back);
  void SetSortingOrder(int offset);
  void MarkCompleted();
  // A clone of the picture's object at its place, drawn above everything, that takes no input
  // and shows no speaker button (the caller owns it).
  Platform::Ref<Platform::GameObject> CopyObject() const;

 private:
  void Report(Platform::PointerEventData& data,
              void (LetterPickDragItem::*handle)(const Platform::Vector3&));

  Parts _parts;
  bool _isTarget;
  bool _isCompleted = false;
  bool _dragNotLocked = false;
  Platform::Vector3 _startPosition;
  Platform::Vector3 _lastPointerPosition;
  int _sortingOrder = 0;
  Platform::Ref<Platform::Camera> _camera;
  std::shared_ptr<MarwenConversationPlayer> _conversationPlayer;
  std::shared_ptr<SpeakerButtonController> _speakerButton;
  Quarn::Disposable::DisposableToken<> _moveToken;
  // The end of a flight back still running.
  Base::Action<> _returning;
  std::vector<Base::Subscription> _handlers;
};

// What the letter drag activities' controllers share: the drag hint that carries a faded copy of
// a picture to the catcher.

// The picture a hint carries: any unfinished one until a mistake is made, then only unfinished
// pictures of the letter; none when there is no such picture.
std::shared_ptr<LetterPickDragItem> ChooseHintItem(
    const std::vector<std::shared_ptr<LetterPickDragItem>>& items, int mistakes);

// A drag hint (repeating every 6 s) from the item's start to `to`, with a ghost made by `copy`
// and faded by `fade` (0 to 1 while showing, back while hiding); owned by `owner`.
std::shared_ptr<MarwenDragTutorialController> MakeGhostHint(
    Quarn::Disposable::DisposableBase& owner, const Platform::Ref<Platform::GameObject>& hand,
    const std::shared_ptr<LetterPickDragItem>& item, const Platform::Vector3& to,
    Base::Func<Platform::Ref<Platform::GameObject>> copy,
    Base::Action<Platform::Ref<Platform::GameObject>, float> fade);

// Disposes the hint in `slot` and shows a new one after `delay` carrying a ghost (the item's
// GetCopy, faded by its DoFade) of an item chosen by ChooseHintItem; none without a hand or an
// item to carry.
template <class TItem>
void ShowGhostHint(Quarn::Disposable::DisposableBase& owner,
                   Quarn::Disposable::DisposableToken<>& slot,
                   const Platform::Ref<Platform::GameObject>& hand,
                   const std::vector<std::shared_ptr<TItem>>& items, int mistakes,
                   const Platform::Vector3& to, float delay) {
  slot.DisposeValue();
  const std::vector<std::shared_ptr<LetterPickDragItem>> all(items.begin(), items.end());
  const auto chosen = std::static_pointer_cast<TItem>(ChooseHintItem(all, mistakes));
  if (!chosen || !hand) return;
  const std::weak_ptr<TItem> weak = chosen;
  const auto hint = MakeGhostHint(
      owner, hand, chosen, to,
      [weak]() -> Platform::Ref<Platform::GameObject> {
        const auto item = weak.lock();
        return item && !item->IsDisposed() ? item->GetCopy() : nullptr;
      },
      &TItem::DoFade);
  slot.SetValue(hint);
  hint->Show(delay);
}

// [the item's word, one of `answers` at random] (only the word without answers).
std::vector<MarwenConversationPlayer::ClipReference> WordAndAnswer(
    const LetterPickDragItem& item,
    const std::vector<MarwenConversationPlayer::ClipReference>& answers);

}  // namespace Velmoor::Marwen::Core::Activities

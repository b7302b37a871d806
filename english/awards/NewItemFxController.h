#pragma once
// The overlay a location shows when the child gets an item: the background dims in, a glow grows
// from the item and a title appears under it; an item seen for the first time comes out of a box
// effect first (riding on ItemFromBox, back to its own parent 3.4 s after Show starts). The
// location clones the general description's NewItemFx template, makes a controller over its
// hierarchy, appends the item, then shows and hides; the effect's objects are destroyed at the end
// of the hide (or when its owner disposes it). Main thread only.

#include <string>

#include "base/Disposable.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class RichTextLabel;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

// On the new-item effect template's root.
class NewItemFxHierarchy final : public Platform::MonoBehaviour {
 public:
  NewItemFxHierarchy() = default;

  Platform::Ref<Platform::SpriteRenderer> Background;
  Platform::Ref<Platform::GameObject> RootFx;       // the glow, scaled in and out
  Platform::Ref<Platform::GameObject> BoxFx;        // shown for a new item only
  Platform::Ref<Platform::GameObject> ItemFromBox;  // what the item rides on out of the box
  Platform::Ref<Platform::RichTextLabel> Title;
};

class NewItemFxController final : public Base::IDisposable {
 public:
  explicit NewItemFxController(Platform::Ref<NewItemFxHierarchy> hierarchy);
  ~NewItemFxController() override;

  // The collected item; before Show. The title goes under the sprite as placed (its height
  // measured after the renderer's rotation), a new item moves onto ItemFromBox.
  void AppendItem(const Platform::Ref<Platform::Transform>& item,
                  const Platform::Ref<Platform::SpriteRenderer>& renderer,
                  const Platform::Vector3& itemScale, bool isNew);
  // Starts the show (0.4 s; a new item 3.4 s) and returns its sequence.
  Platform::Sequence Show(const std::string& text, bool isNew);
  // Appends the hide (0.4 s) to the current sequence; the effect disposes itself at its end.
  void Hide();
  // Show, a wait of `duration`, Hide: one sequence.
  Platform::Sequence ShowAndHide(float duration, const std::string& text, bool isNew);
  // The glow's local scale: its size at the next Show.
  void SetRootFxScale(const Platform::Vector3& scale);
  void SetTitleVisible(bool visible);
  // While the hierarchy exists: stops the sequence, destroys the glow and the effect's object.
  void Dispose() override;

  const Platform::Ref<NewItemFxHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

 private:
  Platform::Ref<NewItemFxHierarchy> _hierarchy;
  Platform::Sequence _sequence;
  // A show already moving when Hide came; the hide runs after it on _sequence.
  Platform::Sequence _runningShow;
  Platform::Ref<Platform::Transform> _itemTransform;
  Platform::Ref<Platform::Transform> _itemParent;
  Platform::Vector3 _itemLocalPosition;
  Platform::Ref<Platform::SpriteRenderer> _itemRenderer;
};

}  // namespace Velmoor::App::Wordvale

/*
 * Keeps a window of list indexes, currentMin_ to currentMax_, in step with views that the scroll
 * layout moves from one end to the other. Rebuild snapshots the list and fills the window; after
 * that each accepted move shifts both bounds by one, and Show writes the entering element over the
 * moved view's entry. While Show runs, the moved view stays parked in pooledBefore_ or
 * pooledAfter_, so that GetNotActiveObjectForItem hands it out instead of cloning the template.
 */
#include "framework/binding/lists/ListBindingPooledScroll.h"

#include <algorithm>

#include "framework/engine/EngineUtil.h"
#include "platform/tween/Tweens.h"

namespace UIBinding::Lists {

// The body runs once, whichever of Awake, Rebuild or GetNotActiveObjectForItem comes first, so the
// layout listeners are not added twice.
void ListBindingPooledScroll::EnsureAwake() {
  if (woken_) return;
  woken_ = true;
  infiniteScroll_ = GetComponent<InfiniteScrollLayoutGroup>();
  listBinding_ = GetComponent<ListBinding>();
  // A provisional window for a full pool, 0 to 9 with the default size; Rebuild replaces it with
  // the range really built.
  currentMin_ = 0;
  currentMax_ = poolSize_ - 1;
  if (!infiniteScroll_) return;
  Platform::Ref<ListBindingPooledScroll> self(this);
  infiniteScroll_->OnRepositionBefore().AddListener(
      [self](Platform::Ref<Platform::RectTransform> view) {
        if (ListBindingPooledScroll* live = self.Get()) live->OnRepositionBefore(view);
      });
  infiniteScroll_->OnRepositionAfter().AddListener(
      [self](Platform::Ref<Platform::RectTransform> view) {
        if (ListBindingPooledScroll* live = self.Get()) live->OnRepositionAfter(view);
      });
  infiniteScroll_->DisableRepositioningBefore = true;
}

// Without a bound list this returns before Clear, so the existing views and the window stay as
// they were.
std::optional<ElementSnapshot> ListBindingPooledScroll::Rebuild() {
  EnsureAwake();
  const IListProperty* list = listBinding_ ? listBinding_->Property() : nullptr;
  if (list == nullptr) return std::nullopt;
  listBinding_->Clear();
  pooledBefore_ = nullptr;
  pooledAfter_ = nullptr;
  builtCachedElements_.clear();
  // The window indexes into this snapshot, not the live list, so moves between two rebuilds keep
  // reading the elements captured here.
  for (std::int32_t i = 0; i < list->Count(); ++i) builtCachedElements_.push_back(list->GetAt(i));
  listCount_ = static_cast<std::int32_t>(builtCachedElements_.size());
  // A negative pool size counts as 0. With a pool of 10, 25 elements give the window 0 to 9, 4
  // elements give 0 to 3, and an empty list gives 0 to -1.
  const std::int32_t shown = std::min(listCount_, std::max(poolSize_, 0));
  // The window spans exactly the views built, from the first element.
  currentMin_ = 0;
  currentMax_ = shown - 1;
  if (infiniteScroll_) {
    infiniteScroll_->DisableRepositioningBefore = true;
    // Moving on is pointless once the window holds the last element: with 25 elements 9 >= 24 is
    // false and recycling stays on, with 4 elements 3 >= 3 switches it off.
    infiniteScroll_->DisableRepositioningAfter = currentMax_ >= listCount_ - 1;
  }
  for (std::int32_t i = 0; i < shown; ++i) {
    listBinding_->AddItem(builtCachedElements_[static_cast<std::size_t>(i)], i);
  }
  // The delayed call captures only the layout and checks it when it fires, since the layout may be
  // destroyed in the meantime.
  Platform::Ref<InfiniteScrollLayoutGroup> layout = infiniteScroll_;
  Platform::Tweens::DelayedCall(
      0.2f,
      [layout] {
        if (InfiniteScrollLayoutGroup* live = layout.Get()) live->Rearrange();
      },
      true);
  return builtCachedElements_;
}

// A parked view is handed out once: its field is cleared first, so the next request gets a clone.
// The result is none when there is no template to clone.
Platform::Ref<Platform::GameObject> ListBindingPooledScroll::GetNotActiveObjectForItem(
    const ::Base::Any& element, const Platform::Ref<Platform::Transform>& parent,
    std::int32_t index) {
  (void)element;
  (void)index;
  EnsureAwake();
  if (pooledBefore_) {
    Platform::Ref<Platform::GameObject> object = pooledBefore_->GameObject();
    pooledBefore_ = nullptr;
    return object;
  }
  if (pooledAfter_) {
    Platform::Ref<Platform::GameObject> object = pooledAfter_->GameObject();
    pooledAfter_ = nullptr;
    return object;
  }
  Platform::Ref<Platform::GameObject> templateObject =
      listBinding_ ? listBinding_->ElementTemplate() : nullptr;
  if (!templateObject) return nullptr;
  return Quarn::Engine::EngineUtil::CloneAsNotActive(templateObject, parent);
}

void ListBindingPooledScroll::OnRepositionBefore(
    const Platform::Ref<Platform::RectTransform>& view) {
  if (currentMin_ <= 0) {  // nothing lies before the first element
    if (infiniteScroll_) infiniteScroll_->DisableRepositioningBefore = true;
    return;
  }
  pooledBefore_ = view;
  // Stepping back leaves at least one element past the end of the window, so moving forward is
  // possible again.
  if (infiniteScroll_) infiniteScroll_->DisableRepositioningAfter = false;
  // Both bounds move together to keep the window's size: 3 to 12 becomes 2 to 11, and the moved
  // view then shows element 2.
  --currentMin_;
  --currentMax_;
  if (currentMin_ == 0 && infiniteScroll_) infiniteScroll_->DisableRepositioningBefore = true;
  Show(currentMin_, view);
}

void ListBindingPooledScroll::OnRepositionAfter(
    const Platform::Ref<Platform::RectTransform>& view) {
  // With 25 elements the last accepted move takes the window from 14..23 to 15..24; after that 24
  // + 1 >= 25 refuses any further one.
  if (currentMax_ + 1 >= listCount_) {  // nothing lies after the last element
    if (infiniteScroll_) infiniteScroll_->DisableRepositioningAfter = true;
    return;
  }
  pooledAfter_ = view;
  if (infiniteScroll_) infiniteScroll_->DisableRepositioningBefore = false;
  ++currentMin_;
  ++currentMax_;
  if (currentMax_ >= listCount_ - 1 && infiniteScroll_) {
    infiniteScroll_->DisableRepositioningAfter = true;
  }
  Show(currentMax_, view);
}

void ListBindingPooledScroll::Show(std::int32_t index,
                                   const Platform::Ref<Platform::RectTransform>& view) {
  if (!listBinding_) return;
  // The moved view shows the element in place of its entry, not as a further one.
  listBinding_->SetItem(builtCachedElements_[static_cast<std::size_t>(index)], index,
                        EntryOf(view));
  // Forgets a view that was not taken during SetItem; otherwise a later request for a new item
  // would get a view that is still on show.
  pooledBefore_ = nullptr;
  pooledAfter_ = nullptr;
}

std::int32_t ListBindingPooledScroll::EntryOf(
    const Platform::Ref<Platform::RectTransform>& view) const {
  const std::vector<ItemView>& entries = listBinding_->Items();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] && entries[i]->Transform() == view) return static_cast<std::int32_t>(i);
  }
  return static_cast<std::int32_t>(entries.size());
}

// At the front a positive velocity leads back into the list, at the end a negative one does. Zero
// counts as not leading back, so a view resting at either end has sensitivity 0. Between the ends
// nothing is written.
void ListBindingPooledScroll::Update() {
  if (!scroll_) return;
  const float velocity = scroll_->Velocity().y;
  if (currentMin_ == 0) {
    if (velocity <= 0.0f) {
      scroll_->StopMovement();
      scroll_->SetScrollSensitivity(0.0f);
    } else {
      scroll_->SetScrollSensitivity(1.0f);
    }
  } else if (currentMax_ + 1 == listCount_) {
    if (velocity >= 0.0f) {
      scroll_->StopMovement();
      scroll_->SetScrollSensitivity(0.0f);
    } else {
      scroll_->SetScrollSensitivity(1.0f);
    }
  }
}

}  // namespace UIBinding::Lists

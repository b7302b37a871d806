#pragma once
// An item generator that shows a long list in a fixed pool of item views (_poolSize, 10 by
// default) under the recycling layout on the same object: a full build makes views for the first
// elements, and each time the layout moves the last view to the front (or the first to the back)
// the window of shown elements moves by one and that view is given the element that now enters
// it, in place of its entry in the list binding (so OnItemCreated reports it again, with its new
// element). The layout's recycling is switched off at the ends of the list, and at either end the
// scroll view is stopped from moving on past it (its sensitivity 0 until it moves back).
//
// A full build starts the window at the first element again and never lets it pass the end of a
// list shorter than the pool; 0.2 s of real time later the layout is arranged again. Single
// element events take the list binding's own path (an added element gets a fresh view, outside
// the pool).

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/binding/lists/IListBindingItemGenerator.h"
#include "framework/binding/lists/ListBinding.h"
#include "framework/widgets/ui/InfiniteScrollLayoutGroup.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/ScrollRect.h"

namespace UIBinding::Lists {

class ListBindingPooledScroll : public Platform::MonoBehaviour, public IListBindingItemGenerator {
 public:
  ListBindingPooledScroll() = default;

  bool IsOverridingRebuild() const override { return true; }
  Platform::Ref<Platform::GameObject> GetNotActiveObjectForItem(
      const ::Base::Any& element, const Platform::Ref<Platform::Transform>& parent,
      std::int32_t index) override;
  std::optional<ElementSnapshot> Rebuild() override;

  std::int32_t PoolSize() const noexcept { return poolSize_; }
  void SetPoolSize(std::int32_t size) noexcept { poolSize_ = size; }
  Platform::Ref<Platform::ScrollRect> Scroll() const noexcept { return scroll_; }
  void SetScroll(Platform::Ref<Platform::ScrollRect> scroll) { scroll_ = std::move(scroll); }
  // The list indexes of the first and the last element shown.
  std::int32_t CurrentMin() const noexcept { return currentMin_; }
  std::int32_t CurrentMax() const noexcept { return currentMax_; }
  std::int32_t ListCount() const noexcept { return listCount_; }

  // The layout's moves: the last view to the front, the first to the back.
  void OnRepositionBefore(const Platform::Ref<Platform::RectTransform>& view);
  void OnRepositionAfter(const Platform::Ref<Platform::RectTransform>& view);

 protected:
  void Awake() override { EnsureAwake(); }
  void Update() override;

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  // The list binding may build before this component woke.
  void EnsureAwake();
  // The entry of the list binding that the view stands in (the number of entries when none).
  std::int32_t EntryOf(const Platform::Ref<Platform::RectTransform>& view) const;
  void Show(std::int32_t index, const Platform::Ref<Platform::RectTransform>& view);

  Platform::Ref<Platform::ScrollRect> scroll_;
  std::int32_t poolSize_ = 10;
  Platform::Ref<InfiniteScrollLayoutGroup> infiniteScroll_;
  Platform::Ref<ListBinding> listBinding_;
  std::vector<Platform::Ref<Platform::GameObject>> pooled_;
  std::int32_t listCount_ = 0;
  std::int32_t currentMin_ = 0;
  std::int32_t currentMax_ = 0;
  Platform::Ref<Platform::RectTransform> pooledBefore_;
  Platform::Ref<Platform::RectTransform> pooledAfter_;
  ElementSnapshot builtCachedElements_;
  bool woken_ = false;
};

}  // namespace UIBinding::Lists

#pragma once
// The base of a panel that shows a list of selectable elements: its own source and binding
// context, whose "list" a list binding inside the panel binds to. It sizes itself to its items up
// to maxLayoutHeight (switching its scroll view on only when the items are taller), reports the
// chosen element and its closing. A concrete panel works out the selected index, fills the list
// and applies a selection.
//
// Enabling the panel opens it once its owner has set Inited; disabling does nothing.

#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/Event.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/lists/ListElementBindit.h"
#include "framework/binding/lists/ListProperty.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutElement.h"

namespace UIBinding::Lists {

template <class T>
class ListUIPanelContext : public Base::BinditAndContextBehaviour<> {
 public:
  const std::shared_ptr<ListProperty<T>> list = std::make_shared<ListProperty<T>>();
  ::Base::Event<> OnClosePanel;
  // Raised after a selection was applied.
  ::Base::Event<const std::shared_ptr<T>&> OnSelectionChanged;

  Platform::Ref<Platform::LayoutElement> layout;
  std::int32_t maxLayoutHeight = 290;
  Platform::Ref<Platform::ScrollRect> scrollRect;
  float itemHeight = 40.0f;
  float padding = 32.0f;
  std::int32_t selectedItemIndex = 0;
  bool Inited = false;

  // SetSelectedItemIndex, AddItems, then every routine of the panel stops.
  void Open() {
    InitList();
    StopAllCoroutines();
  }
  void InitList() {
    SetSelectedItemIndex();
    AddItems();
  }
  void UpdateContentHeight(std::int32_t count) {
    const float height = itemHeight * static_cast<float>(count) + padding;
    const bool fits = height < static_cast<float>(maxLayoutHeight);
    if (scrollRect) scrollRect->SetEnabled(!fits);
    if (layout) layout->SetPreferredHeight(fits ? height : static_cast<float>(maxLayoutHeight));
  }
  void Close() { OnClosePanel.Raise(); }
  // The shape of a list element's OnSelectionChanged: a selected T is applied and reported.
  void OnSelectionChangedHandler(ListElementBindit& element) {
    if (!element.IsSelected()) return;
    auto* typed = dynamic_cast<T*>(&element);
    if (typed == nullptr) return;
    const std::shared_ptr<T> shared = std::static_pointer_cast<T>(typed->weak_from_this().lock());
    if (!shared) return;
    ChangeSelection(shared);
    OnSelectionChanged.Raise(shared);
  }
  // The vertical normalised position, clamped to 0..1.
  void ScrollToPosition(float value) {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(std::clamp(value, 0.0f, 1.0f));
  }

  // The collected fields, with "list".
  std::shared_ptr<const Base::PropertyList> GetProperties() override {
    const std::shared_ptr<const Base::PropertyList> members =
        BinditAndContextBehaviour::GetProperties();
    if (std::find(members->begin(), members->end(), list) != members->end()) return members;
    auto all = std::make_shared<Base::PropertyList>(*members);
    all->push_back(list);
    return all;
  }
  Base::PropertyPtr GetProperty(const Base::PropertyID& id) override {
    if (Base::PropertyPtr found = BinditAndContextBehaviour::GetProperty(id)) return found;
    return list->ID() == id ? list : nullptr;
  }

 protected:
  ListUIPanelContext() { list->SetName("list"); }

  virtual void SetSelectedItemIndex() = 0;
  virtual void AddItems() = 0;
  virtual void ChangeSelection(const std::shared_ptr<T>& element) = 0;

  void Awake() override {
    BinditAndContextBehaviour::Awake();
    list->InitWithOwner(Base::WeakObject(Platform::Ref<ListUIPanelContext>(this)));
  }
  void OnEnable() override {
    if (Inited) Open();
  }
};

}  // namespace UIBinding::Lists

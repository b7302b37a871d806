#pragma once
// NavigationPanelBase<T>: a strip of level items (levels of type T) at the edge of a game
// screen. The child taps an item, swipes another one to the centre or taps an arrow; the strip
// decides whether that level may be entered (a Locked one only raises LockedSelected), selects
// and centres it, and recomputes the states the game gives its items. While IsSwitchLocked is
// set nothing changes. The strip is the binding context of its view: the view template binds
// Items (an item view per level), SelectedItem and the lock flags, and calls OnItemClicked (a
// list button callback's (button, item)), OnItemCentered, OnClickNext and OnClickPrevious; a
// strip type registers them with RegisterNavigationPanelMembers
// (shell/app/levels/NavigationPanelRegistration.h). Selecting a level that is not
// in the strip is logged as an error and changes nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Any.h"
#include "base/Event.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/BindingUtil.h"
#include "framework/binding/Property.h"
#include "framework/binding/lists/ListProperty.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "shell/app/levels/NavigationItem.h"

namespace Velmoor::App {

class IContentWithBundles;

template <class T>
class NavigationPanelBase : public UIBinding::Base::BinditAndContextBehaviour<> {
 public:
  using Level = Platform::Ref<T>;
  using Item = std::shared_ptr<NavigationItem>;
  using GetItemState = std::function<ItemState(const Level& level, const Level& selected)>;
  using SetupItem = std::function<void(const Item& item, const Level& level)>;

  bool IsSwitchLocked() const noexcept { return isSwitchLocked_; }
  void SetIsSwitchLocked(bool value) noexcept { isSwitchLocked_ = value; }

  const std::shared_ptr<UIBinding::Base::Property<bool>> IsLocked =
      std::make_shared<UIBinding::Base::Property<bool>>(false);
  const std::shared_ptr<UIBinding::Lists::ListProperty<NavigationItem>> Items =
      std::make_shared<UIBinding::Lists::ListProperty<NavigationItem>>();
  const std::shared_ptr<UIBinding::Base::Property<Item>> SelectedItem =
      std::make_shared<UIBinding::Base::Property<Item>>();
  const std::shared_ptr<UIBinding::Base::Property<bool>> IsPreviousLocked =
      std::make_shared<UIBinding::Base::Property<bool>>(false);
  const std::shared_ptr<UIBinding::Base::Property<bool>> IsNextLocked =
      std::make_shared<UIBinding::Base::Property<bool>>(false);
  Base::Event<const Level&> LockedSelected;
  Base::Event<const Level&> CenteredToItem;
  Platform::Ref<Quarn::Engine::UI::ScrollViewElementSnapper> Snapper;

  virtual void Initialize(IContentWithBundles& content, const std::vector<Level>& levels,
                          GetItemState getItemState, const Level& current,
                          const SetupItem& setupItem = {}) {
    InitializeItems(content, levels, std::move(getItemState), setupItem, {});
    if (current) OnNavigationItemClicked(current);
  }
  virtual void Show() { GameObject()->SetActive(true); }
  virtual void Hide() { GameObject()->SetActive(false); }

  // The item of that very level; none when it is not in the strip.
  Item GetItem(const Level& level) const {
    const std::int32_t index = IndexOf(level);
    return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)];
  }
  Level LevelOf(const Item& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == item) return levels_[i];
    return nullptr;
  }
  const Level& SelectedLevel() const noexcept { return selectedLevel_; }

  // Places the strip on the level's item at once and raises CenteredToItem.
  void CenterToLevel(const Level& level) {
    if (!Snapper) return;
    const Item item = GetItem(level);
    if (!item) return;
    const Platform::Ref<Platform::RectTransform> view =
        UIBinding::Base::BindingUtil::GetRectTransform(item, Transform(), true);
    if (!view) return;
    Snapper->CenterToItem(view, true);
    CenteredToItem.Raise(level);
  }

  // An item tap: nothing for no item or the selected one.
  virtual void OnItemClicked(const Item& item) {
    Quarn::LogUtil::Log(*this, "OnItemClicked " + std::to_string(IndexOfItem(item)));
    if (!item || item == SelectedItem->Value()) return;
    OnNavigationItemClicked(LevelOf(item));
  }
  // An item view's button was tapped (registered as the method "OnItemClicked"): `element` is
  // the item it shows.
  void OnItemButtonClicked(const Platform::Ref<Platform::Button>& button,
                           const ::Base::Any& element) {
    (void)button;
    OnItemClicked(element.Is<NavigationItem>() ? element.Cast<Item>() : nullptr);
  }
  // The snapper centred the view at `rectTransform`: its item's level is selected.
  void OnItemCentered(const Platform::Ref<Platform::RectTransform>& rectTransform) {
    Quarn::LogUtil::Log(*this, "OnItemCentered " + (rectTransform ? rectTransform->Name() : ""));
    if (!rectTransform) return;
    const Item item =
        UIBinding::Base::BindingUtil::GetSourceFromTransform<NavigationItem>(rectTransform);
    if (!item || item == SelectedItem->Value()) return;
    if (const Level level = LevelOf(item)) OnNavigationItemClicked(level);
  }
  void OnClickNext() {
    const std::int32_t index = SelectedIndex();
    if (index >= 0 && index + 1 < Count()) TryGoNextOrPrevious(levels_[index + 1]);
  }
  void OnClickPrevious() {
    const std::int32_t index = SelectedIndex();
    if (index > 0) TryGoNextOrPrevious(levels_[index - 1]);
  }
  void UpdateItem(const Level& level) {
    if (const Item item = GetItem(level))
      item->State->SetValue(getItemState_(level, selectedLevel_));
  }

  virtual void TryGoNextOrPrevious(const Level& level) {
    if (!isSwitchLocked_) OnNavigationItemClicked(level);
  }

  // Selects the level; false when nothing changed.
  virtual bool OnNavigationItemClicked(const Level& level) {
    if (isSwitchLocked_) return false;
    const std::int32_t index = IndexOf(level);
    if (index < 0) {
      Quarn::LogUtil::LogError(*this, "The level " + (level ? level->Name() : std::string("none")) +
                                          " is not in the strip");
      return false;
    }
    const Item item = items_[static_cast<std::size_t>(index)];
    if (item->State->Value() == ItemState::Locked) {
      LockedSelected.Raise(level);
      return false;
    }
    const Item previous = SelectedItem->Value();
    if (previous == item) return false;
    const Level previousLevel = selectedLevel_;
    if (previous) previous->IsCentered->SetValue(false);
    selectedLevel_ = level;
    SelectedItem->SetValue(item);
    item->IsCentered->SetValue(true);
    if (previous) previous->State->SetValue(getItemState_(previousLevel, level));
    item->State->SetValue(getItemState_(level, level));
    IsNextLocked->SetValue(index + 1 < Count());
    IsPreviousLocked->SetValue(index - 1 >= 0);
    CenterToLevel(level);
    return true;
  }

 protected:
  // Items anew, one per level in order, each set up by the game and then by `afterSetup`.
  void InitializeItems(IContentWithBundles& content, const std::vector<Level>& levels,
                       GetItemState getItemState, const SetupItem& setupItem,
                       const SetupItem& afterSetup) {
    Snapper =
        GameObject()->template GetComponentInChildren<Quarn::Engine::UI::ScrollViewElementSnapper>(
            true);
    content_ = &content;
    getItemState_ = std::move(getItemState);
    selectedLevel_ = nullptr;
    SelectedItem->SetValue(nullptr);
    items_.clear();
    levels_ = levels;
    for (const Level& level : levels) {
      auto item = UIBinding::Base::Bindit::Create<NavigationItem>();
      item->State->SetValue(getItemState_(level, nullptr));
      if (setupItem) setupItem(item, level);
      if (afterSetup) afterSetup(item, level);
      items_.push_back(std::move(item));
    }
    Items->Clear();
    for (const Item& item : items_) Items->Add(item);
  }

  std::int32_t IndexOf(const Level& level) const {
    for (std::size_t i = 0; i < levels_.size(); ++i)
      if (levels_[i] == level && level) return static_cast<std::int32_t>(i);
    return -1;
  }
  std::int32_t IndexOfItem(const Item& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == item) return static_cast<std::int32_t>(i);
    return -1;
  }
  std::int32_t SelectedIndex() const { return IndexOf(selectedLevel_); }
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  const std::vector<Level>& Levels() const noexcept { return levels_; }
  const std::vector<Item>& ItemList() const noexcept { return items_; }
  IContentWithBundles* Content() const noexcept { return content_; }
  ItemState StateOf(const Level& level, const Level& selected) const {
    return getItemState_(level, selected);
  }

 private:
  bool isSwitchLocked_ = false;
  IContentWithBundles* content_ = nullptr;
  GetItemState getItemState_;
  std::vector<Level> levels_;
  std::vector<Item> items_;
  Level selectedLevel_;
};

}  // namespace Velmoor::App

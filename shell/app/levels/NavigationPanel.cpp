/*
 * Selects levels in the strip or merely downloads them, depending on what is on the device. Taps
 * and arrows meet in SelectOrFetch; OnNavigationItemClicked lets the base class change the
 * selection first, then raises the event that fits the level's download state. Both ways of
 * starting a download report through the callback from RaiseLevelLoaded. Initialize must run
 * before any selection, since it creates the tracker used throughout.
 */
#include "shell/app/levels/NavigationPanel.h"

#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App {

namespace {

Rarerar::Account::NavigationSettings Settings() {
  const auto account = Quarn::Service::IService::GetOrNull<FunvaleAccount>();
  return account ? account->NavigationSettings() : Rarerar::Account::NavigationSettings{};
}

}  // namespace

void NavigationPanel::Initialize(IContentWithBundles& content, const std::vector<Level>& levels,
                                 GetItemState getItemState, const Level& current,
                                 const SetupItem& setupItem) {
  // Created before the items, because the set-up callback below already queries it. New items
  // start as Loaded, so only missing levels need a mark.
  tracking_ = std::make_unique<Tracking>(content);
  InitializeItems(content, levels, std::move(getItemState), setupItem,
                  [this](const Item& item, const Level& level) {
                    if (!tracking_->GetCacheState(level, item, false).IsDownloaded())
                      item->IsLoading->SetValue(LoadedState::NotLoaded);
                  });
  OnNavigationItemClicked(current);
}

void NavigationPanel::OnItemClicked(const Item& item) {
  Quarn::LogUtil::Log(*this, "OnItemClicked " + std::to_string(IndexOfItem(item)));
  if (!item || item == SelectedItem->Value()) return;
  SelectOrFetch(LevelOf(item), item, Settings().LoadingOnClick);
}

void NavigationPanel::TryGoNextOrPrevious(const Level& level) {
  // Tested here as well as in the base selection, because the fetch-only path never gets there.
  if (IsSwitchLocked()) return;
  SelectOrFetch(level, GetItem(level), Settings().LoadingOnNextPrevious);
}

void NavigationPanel::SelectOrFetch(const Level& level, const Item& item, bool selectMissing) {
  if (!level || !item) return;
  const auto state = tracking_->GetCacheState(level, item, true);
  if (state.IsDownloaded() || selectMissing) {
    OnNavigationItemClicked(level);
    return;
  }
  StartDownload(state, level);
}

bool NavigationPanel::OnNavigationItemClicked(const Level& level) {
  // False covers a locked strip, an unknown or Locked level and the one already selected; no swipe
  // event or download follows.
  if (!NavigationPanelBase::OnNavigationItemClicked(level)) return false;
  const auto state = tracking_->GetCacheState(level, GetItem(level), true);
  if (!state.IsDownloaded()) {
    // Raised before the download starts, so a listener can note the awaited level before
    // LevelLoaded comes for it.
    SwipeToNotLoadedLevel.Raise(level);
    if (const auto manager = Tracking::Manager::Instance())
      manager->StartDownloadQueryWithConnectionCheck(state, RaiseLevelLoaded(level), {});
    return true;
  }
  UpdateNextItemAndTryToDownload();
  SwipeLevel.Raise(level);
  return true;
}

void NavigationPanel::ForceUpdateItems() {
  for (std::size_t i = 0; i < ItemList().size(); ++i) {
    const Item& item = ItemList()[i];
    item->State->SetValue(StateOf(Levels()[i], SelectedLevel()));
    tracking_->GetCacheState(Levels()[i], item, false);
  }
}

void NavigationPanel::UpdateCurrentItem() {
  const Item item = SelectedItem->Value();
  if (!item) return;
  item->State->SetValue(StateOf(SelectedLevel(), SelectedLevel()));
  // A selected item is already centred, so passing through false gives bound views a change to
  // react to.
  item->IsCentered->SetValue(false);
  item->IsCentered->SetValue(true);
}

void NavigationPanel::UpdateNextItemAndTryToDownload() {
  const std::int32_t index = SelectedIndex();
  // With 5 levels, index 4 is the last: 4 + 1 >= 5 returns here, as does -1 for no selection.
  if (index < 0 || index + 1 >= Count()) return;
  const Level& next = Levels()[static_cast<std::size_t>(index + 1)];
  const Item& item = ItemList()[static_cast<std::size_t>(index + 1)];
  item->State->SetValue(StateOf(next, SelectedLevel()));
  const auto state = tracking_->GetCacheState(next, item, true);
  if (!state.IsDownloaded()) StartDownload(state, next);
}

void NavigationPanel::Update() {
  if (tracking_) tracking_->Update();
}

void NavigationPanel::StartDownload(const Tracking::QueryState& state, const Level& level) {
  // Without a manager nothing starts, and no LevelLoaded follows from this call.
  if (const auto manager = Tracking::Manager::Instance())
    manager->StartDownloadQuery(state, RaiseLevelLoaded(level), {});
}

Base::Action<> NavigationPanel::RaiseLevelLoaded(const Level& level) {
  // The strip may be gone when the download ends.
  return [self = Platform::Ref<NavigationPanel>(this), level] {
    if (self) self->LevelLoaded.Raise(level);
  };
}

}  // namespace Velmoor::App

/*
 * Builds a section's level map and turns a tap on a balloon into a level selection. The
 * constructor clones the map and creates the panel mover before the balloons, because placing them
 * may already need the mover to focus one. From then on control passes in a chain: a balloon's
 * Clicked asks the mover to focus it, the mover's Focused locks the whole map and starts the
 * flight, and the end of the flight sends the selected level through the context's signals. The
 * focused_ flag makes this a one-way path, so one map selects at most one level.
 */
#include "edition/core/windows/MarwenSelectLevelView.h"

#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenLevelDataController.h"
#include "edition/core/windows/LevelProgressHelper.h"
#include "edition/core/windows/MarwenLevelContentPanelMover.h"
#include "edition/core/windows/MarwenSelectLevelItem.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace Velmoor::Marwen::Core {

MarwenSelectLevelViewController::MarwenSelectLevelViewController(
    const Platform::Ref<Platform::GameObject>& mapTemplate,
    Platform::Ref<MarwenSectionDescription> section,
    const Platform::Ref<MarwenLevelDescription>& levelToShow,
    std::shared_ptr<MarwenLevelDataController> storage)
    : _sectionDescription(std::move(section)) {
  _marwenContext =
      Quarn::Service::ServiceContainer::GetService<MarwenContextProvider>(MarwenLayerId);
  // Without a template or a hierarchy the constructor stops early, and the map has no items and no
  // mover.
  if (!mapTemplate) {
    Quarn::LogUtil::LogError("[MarwenSelectLevelViewController] The section has no level map");
    return;
  }
  const Platform::Ref<Platform::GameObject> instance = Platform::Object::Instantiate(mapTemplate);
  AddDisposable(instance);
  _hierarchy = instance->GetComponent<MarwenSelectLevelViewHierarchy>();
  if (!_hierarchy) {
    Quarn::LogUtil::LogError("[MarwenSelectLevelViewController] The level map has no hierarchy");
    return;
  }
  const auto levelCount =
      static_cast<std::int32_t>(_sectionDescription ? _sectionDescription->Levels.size() : 0);
  _contentPanelMover = AddDisposable(
      std::make_shared<MarwenLevelContentPanelMover>(_hierarchy, _marwenContext, levelCount));
  // Both subscriptions come before CreateItems, so a position change raised while the first focus
  // is set already reaches the balloons.
  AddDisposable(_contentPanelMover->Focused.Subscribe(
      [this](MarwenSelectLevelItemController& item) { HandleItemFocused(item); }));
  AddDisposable(_contentPanelMover->ContentPanelPositionChanged.Subscribe(
      [this] { HandleContentPanelPositionChanged(); }));
  CreateItems(levelToShow, storage.get());
}

MarwenSelectLevelViewController::~MarwenSelectLevelViewController() {
  if (!IsDisposed()) Dispose();
}

// Works in two passes: the first finds how far the player has come, the second creates one balloon
// per level and gives it its state. The storage pointer is used only during this call and may be
// null, in which case no level counts as completed.
void MarwenSelectLevelViewController::CreateItems(
    const Platform::Ref<MarwenLevelDescription>& levelToShow, MarwenLevelDataController* storage) {
  const auto completed = [storage](const MarwenLevelDescription& level) {
    return storage && (*storage)[level.Id]->Complited;
  };
  const std::vector<Platform::Ref<MarwenLevelDescription>> levels =
      _sectionDescription ? _sectionDescription->Levels
                          : std::vector<Platform::Ref<MarwenLevelDescription>>{};
  const auto n = static_cast<std::int32_t>(levels.size());
  _items.reserve(levels.size());

  // Every level up to the one after the last completed one is playable.
  std::int32_t reach = 0;
  // Searches from the end, so gaps do not matter. If levels 0 and 2 of five are completed, reach
  // becomes 3: level 1 was skipped but stays playable, level 3 is next and level 4 is closed. With
  // nothing completed reach stays 0 and only the first level can be played. Levels marked as
  // coming soon are passed over here.
  for (std::int32_t i = n - 1; i >= 0; --i) {
    const auto& level = levels[static_cast<std::size_t>(i)];
    if (level && !level->IsComingSoon && completed(*level)) {
      reach = i + 1;
      break;
    }
  }

  using State = MarwenSelectLevelItemController::VisualState;
  const float spacing = _hierarchy->DistanceBetweenItems;
  std::int32_t shown = -1;
  for (std::int32_t i = 0; i < n; ++i) {
    const Platform::Ref<MarwenLevelDescription>& level = levels[static_cast<std::size_t>(i)];
    Platform::Ref<Platform::GameObject> instance;
    if (_hierarchy->ItemPrefab)
      instance = Platform::Object::Instantiate(
          _hierarchy->ItemPrefab, Platform::Vector3(static_cast<float>(i) * spacing, 0.0f, 0.0f),
          Platform::Quaternion::Identity(), _hierarchy->ContentPanel);
    // Created even when there is no prefab to clone, so that an index into _items is also the
    // index of the level.
    auto item = std::make_shared<MarwenSelectLevelItemController>(instance, i, level,
                                                                  _hierarchy->ScrollPanel, spacing);
    if (instance) instance->SetActive(true);
    const bool done = level && completed(*level);
    // Tested first, so a level marked as coming soon keeps that look even if the storage has it as
    // completed or it lies within reach.
    if (level && level->IsComingSoon) {
      item->SetVisualState(State::ComingSoon);
    } else if (i > reach && !done) {
      item->SetVisualState(State::Closed);
    } else if (done) {
      // `done` is true only when both the level and the storage exist, which is why both can be
      // dereferenced here without another test.
      item->SetVisualState(State::Opened);
      item->SetStars(
          LevelProgressHelper::GetStars((*storage)[level->Id]->ActivitiesCompleted,
                                        static_cast<std::int32_t>(level->Activities.size())));
    } else {
      item->SetVisualState(State::NotCompleted);
    }
    AddDisposable(item->Clicked.Subscribe(
        [this](MarwenSelectLevelItemController& clicked) { HandleItemClicked(clicked); }));
    _items.push_back(AddDisposable(item));
    if (level && level == levelToShow) shown = i;
  }
  // The test leaves out -1, when levelToShow is not in the section, and 0, the first balloon,
  // which is created at x = 0. It comes after the loop because the item must already be in _items.
  if (shown > 0) _contentPanelMover->FocusOnItem(*_items[static_cast<std::size_t>(shown)], 0.0f);
  // The prefab is hidden only after the last clone has been made from it; the clones were
  // activated one by one above.
  if (_hierarchy->ItemPrefab) _hierarchy->ItemPrefab->SetActive(false);
}

// Taps on closed and coming-soon balloons are ignored. While the panel is still moving focused_ is
// false, so a tap on another playable balloon passes its own focus request to the mover.
void MarwenSelectLevelViewController::HandleItemClicked(MarwenSelectLevelItemController& item) {
  using State = MarwenSelectLevelItemController::VisualState;
  if (focused_ || !_contentPanelMover) return;
  if (item.State() == State::Opened || item.State() == State::NotCompleted)
    _contentPanelMover->FocusOnItem(item, TapFocusSpeed);
}

void MarwenSelectLevelViewController::HandleItemFocused(MarwenSelectLevelItemController& item) {
  if (focused_) return;
  // Set before anything else, so a further Focused cannot start a second flight. Locking the
  // balloons and the mover then keeps the map from being tapped or dragged while the heroes jump
  // and rise.
  focused_ = true;
  for (const auto& balloon : _items) balloon->SetLocked();
  _contentPanelMover->SetLocked();
  item.FlyWithHeroes(_hierarchy->HeroesAnimator, [this](MarwenSelectLevelItemController& flown) {
    // The screen changes inside the send and disposes this map: nothing of it is read after.
    const std::shared_ptr<MarwenContextProvider> context = _marwenContext;
    // Copied into local references because LevelDescription() returns a reference into the
    // balloon, which goes away together with the map.
    const Platform::Ref<MarwenSectionDescription> section = _sectionDescription;
    const Platform::Ref<MarwenLevelDescription> level = flown.LevelDescription();
    if (context) context->Signals().SendLevelSelected(section, level);
  });
}

// A balloon's height depends on its world x, so each move of the panel has to recompute all of
// them, or the wave would scroll along as a fixed shape.
void MarwenSelectLevelViewController::HandleContentPanelPositionChanged() {
  for (const auto& item : _items) item->UpdateYPosition();
}

}  // namespace Velmoor::Marwen::Core

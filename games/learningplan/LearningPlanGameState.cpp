/*
 * Runs a visit to the learning plan as a loop between the map and the games that play its levels.
 * A tap on the map goes through OnLevelChosen to StartLevel, which hands over to
 * StartLevelInternal or waits for bundle events; a completed level leads to StartNextLevel, and
 * leaving a level or running out of them ends the game and shows the map again. Steps and
 * descriptors are built once and cached, and progress is changed through Data and then written
 * with Flush. Callbacks hold the state weakly and lock it first, because it may be gone when they
 * run.
 */
#include "games/learningplan/LearningPlanGameState.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "games/learningplan/LearningPlanGameContent.h"
#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"
#include "games/learningplan/LearningPlanStateData.h"
#include "platform/engine/GameObject.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/backend/data/ContentDataController.h"

namespace Velmoor::App::LearningPlan {

// A null service is kept as it is; OnStart turns it into a logged error and a return to the menu.
LearningPlanGameState::LearningPlanGameState()
    : _neighbours(Quarn::Service::ServiceContainer::PermanentServices()
                      ->TryGetService<ILearningPlanNeighbours>()) {}

LearningPlanGameState::~LearningPlanGameState() = default;

void LearningPlanGameState::InitContent(const Platform::Ref<LearningPlanGameContent>& content) {
  SaveableAndDownloadableGameContentBaseState::InitContent(content);
  ILearningPlanState::SetCurrent(Weak());
}

// The cast is needed because shared_from_this yields a pointer to a base. It works only once a
// shared_ptr owns the state, so not in the constructor.
std::weak_ptr<LearningPlanGameState> LearningPlanGameState::Weak() {
  return std::dynamic_pointer_cast<LearningPlanGameState>(shared_from_this());
}

// The optional tells "not loaded yet" from "loaded and empty", so an empty plan is not loaded
// again on each call.
const std::vector<StepRef>& LearningPlanGameState::Steps() {
  if (!_steps)
    _steps = _neighbours ? _neighbours->LoadSteps(ContentBundle) : std::vector<StepRef>{};
  return *_steps;
}

// The order of this list defines the indices that Level, CatPosition and _currentLevelIdx count
// in.
const std::vector<DescriptorRef>& LearningPlanGameState::Descriptors() {
  if (!_descriptors) _descriptors = LearningPlanLevels::Flatten(Steps());
  return *_descriptors;
}

// Compares addresses, not contents. In a plan of 12 levels a descriptor that is not found gives
// 12, so a caller must test the result before indexing with it.
std::int32_t LearningPlanGameState::GetLevelDescriptorIndex(
    const ILearningPlanLevelDescriptor* descriptor) {
  const std::vector<DescriptorRef>& levels = Descriptors();
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].Get() == descriptor) return static_cast<std::int32_t>(i);
  return static_cast<std::int32_t>(levels.size());
}

DescriptorRef LearningPlanGameState::Find(const ILearningPlanLevelDescriptor* descriptor) {
  for (const DescriptorRef& level : Descriptors())
    if (level.Get() == descriptor) return level;
  return {};
}

// Without a stored record, one fallback record is made and then reused, so a change made earlier
// in the visit is still there at the next call. Callers change the result in place and call Flush
// themselves.
LearningPlanStateData& LearningPlanGameState::Data() {
  if (Storage) {
    if (const auto& data = Storage->Data()) return *data;
  }
  if (!_unsavedData) _unsavedData = std::make_shared<LearningPlanStateData>();
  return *_unsavedData;
}

// A failed write is caught here so that it cannot interrupt the step that asked for it, such as
// the start of a level.
void LearningPlanGameState::Flush() {
  if (!Storage) return;
  try {
    Storage->FlushBuffers();
  } catch (const std::exception& error) {
    // The progress stays in memory; the next change tries again.
    Quarn::LogUtil::LogError(*this,
                             std::string("The plan's progress was not saved: ") + error.what());
  }
}

void LearningPlanGameState::OnStart() {
  _phase = Phase::Idle;
  SaveableAndDownloadableGameContentBaseState::OnStart();
  // Must be set before the map opens: ShowLevelSelectMenu reads Data, which would otherwise return
  // the fallback record.
  Storage = std::dynamic_pointer_cast<DataController>(GetDataStorage());
  if (!_neighbours) {
    // Nothing to show the map with nor a way through the app: the menu again, on this machine.
    Quarn::LogUtil::LogError(*this,
                             "The learning plan has no neighbours: no ILearningPlanNeighbours in "
                             "the Permanent service layer");
    // Leave returns at once without neighbours, so the phase and the way back are handled here
    // directly.
    _phase = Phase::Leaving;
    if (const auto machine = StateMachine()) machine->ScheduleState(GetStateToReturn(), true);
    return;
  }
  if (Descriptors().empty()) {
    // A plan without levels has no map to show: back to the menu rather than a blank screen.
    Quarn::LogUtil::LogError(*this,
                             "The learning plan has no levels: " + std::string(StepsCollectorPath));
    Leave();
    return;
  }
  ShowLevelSelectMenu(nullptr);
  Brisola::Core::Analytic::FunvaleAnalyticTracker::LogTimedEventStarted(TrackName());
}

void LearningPlanGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  const auto& group = ContentDebugMenuGroup();
  if (!group) return;
  group->ClearButtons();
  // The flag is static and so outlasts the visit. The map receives it in ShowLevelSelectMenu, so a
  // toggle shows when the map is next opened.
  group->AddButton(
      [](DebugControlBase&) {
        return std::string("Open all levels:") + (OpenAllLevels ? "True" : "False");
      },
      [](DebugButtonController& button) {
        OpenAllLevels = !OpenAllLevels;
        button.UpdateTitle();
      });
  // Does nothing until a level has been started, nor after OnLevelExited has cleared the current
  // descriptor.
  group->AddButton("Start next level", [weak = Weak()](DebugButtonController&) {
    const auto plan = weak.lock();
    if (plan && plan->_currentDescriptor) plan->StartNextLevel();
  });
}

void LearningPlanGameState::OnStop() {
  SaveableAndDownloadableGameContentBaseState::OnStop();
  // Set before the game is ended, so that a completion or exit reported from inside End finds
  // Stopped and does not open the map or chain on.
  _phase = Phase::Stopped;
  if (_currentGameState) {
    // Moved out of the field first, so code reached from End no longer sees a current game and
    // cannot end it a second time.
    const auto game = std::move(_currentGameState);
    _currentGameState = nullptr;
    game->End(false);
  }
  DropInformerEvents();
  if (_informer) Platform::Object::Destroy(_informer->GameObject());
  _informer = nullptr;
  _loadingDescriptor = nullptr;
  TrackEnd();
  if (!_neighbours) return;
  // The remembered preload and the bundle subscription are dropped before the bundles are
  // unloaded, so neither is left working on them.
  if (_loadRoutine) _neighbours->StopRoutine(_loadRoutine);
  _loadRoutine = {};
  _neighbours->UnsubscribeBundleEvents();
  _neighbours->UnloadContentBundles(TypedContent());
}

void LearningPlanGameState::Leave() {
  // A second press of the close button finds Leaving and schedules nothing more.
  if (_phase == Phase::Leaving || _phase == Phase::Stopped || !_neighbours) return;
  _phase = Phase::Leaving;
  if (_neighbours->CanFadeScreen()) {
    Exit();
    return;
  }
  // Without the root UI there is no fade to wait for.
  _neighbours->ScheduleAppState(GetStateToReturn());
}

void LearningPlanGameState::ShowLevelSelectMenu(
    const ILearningPlanLevelDescriptor* centeredDescriptor) {
  if (!_neighbours) return;
  const Platform::Ref<LearningPlanLevelSelectViewInformer> view =
      _neighbours->CreateMapView(ContentBundle);
  _phase = Phase::OnMap;
  if (!view) return;
  _informer = view;
  const auto weak = Weak();
  // The last map's subscriptions go first; otherwise the list would grow with each return to the
  // map.
  DropInformerEvents();
  _informerEvents.push_back(view->ClosePressed().Subscribe([weak](ViewInformer&) {
    if (const auto plan = weak.lock()) plan->Leave();
  }));
  _informerEvents.push_back(view->LevelChosen().Subscribe([weak](const DescriptorRef& level) {
    if (const auto plan = weak.lock()) plan->OnLevelChosen(level);
  }));
  _informerEvents.push_back(view->CatMoved().Subscribe([weak](std::int32_t position) {
    if (const auto plan = weak.lock()) {
      // Saved as soon as the cat sets off, so the position is kept even if the level is not loaded
      // when the walk ends and no level starts.
      plan->Data().CatPosition = position;
      plan->Flush();
    }
  }));
  view->Show({.Steps = Steps(),
              .Level = Data().Level,
              .CatPosition = Data().CatPosition,
              .OpenAllLevels = OpenAllLevels,
              .Camera = _neighbours->UICamera()});
  // Centring has to follow Show, because the view looks the level up among the items that Show
  // builds. After a level the hand waits a while; on a fresh opening it comes at once.
  if (centeredDescriptor != nullptr) {
    view->CenterOnLevel(centeredDescriptor);
    view->ShowHelpHandWithDelay();
  } else {
    view->CenterAtMaxLevel();
    view->ShowHelpHand();
  }
}

void LearningPlanGameState::DropInformerEvents() {
  for (Base::Subscription& subscription : _informerEvents) subscription.Dispose();
  _informerEvents.clear();
}

void LearningPlanGameState::OnLevelChosen(const DescriptorRef& descriptor) {
  if (!_neighbours) return;
  // The descriptor is captured by value to last through the fade. The visit can stop in the
  // meantime, so the phase is tested again inside.
  _neighbours->FadeInAndOut([weak = Weak(), descriptor] {
    const auto plan = weak.lock();
    if (!plan || plan->_phase == Phase::Stopped) return;
    InformerUtil::SafeClose(plan->_informer);
    plan->StartLevel(descriptor.Get());
  });
}

void LearningPlanGameState::StartLevel(const ILearningPlanLevelDescriptor* descriptor) {
  // Turns the raw pointer into the plan's own reference. A null or foreign pointer is logged and
  // leaves the progress and phase untouched.
  const DescriptorRef level = Find(descriptor);
  if (!level) {
    Quarn::LogUtil::LogError(*this, "A level that is not in the plan was started.");
    return;
  }
  _currentDescriptor = level;
  const std::int32_t idx = GetLevelDescriptorIndex(descriptor);
  // Saved before the level is known to be loaded, so a wait that ends in an error still leaves the
  // cat at this level.
  Data().CatPosition = idx;
  Flush();
  if (level->Load()) {
    StartLevelInternal(descriptor, idx);
    return;
  }
  // A repeated start of the awaited level changes nothing: the subscription and the overlay are
  // already in place.
  if (_loadingDescriptor == level) return;
  _phase = Phase::WaitingForBundles;
  // The handlers read _loadingDescriptor when an event arrives, so switching a running wait to
  // another level only replaces the target and needs no new subscription.
  if (!_loadingDescriptor) {
    const auto weak = Weak();
    _neighbours->SubscribeBundleEvents(
        [weak](const EntryPtr& entry) {
          if (const auto plan = weak.lock()) plan->OnBundlesDownloaded(entry);
        },
        [weak](const EntryPtr& entry) {
          if (const auto plan = weak.lock()) plan->HandleBundleLoadingError(entry);
        });
  }
  _loadingDescriptor = level;
  _neighbours->ShowLoadingOverlay();
}

void LearningPlanGameState::StartLevelInternal(const ILearningPlanLevelDescriptor* descriptor,
                                               std::int32_t idx) {
  const DescriptorRef level = Find(descriptor);
  if (!level) return;
  _currentLevelIdx = idx;
  std::shared_ptr<AppStateBase> existing = _currentGameState;
  // A state the level can use is passed on to its StartLevel, so neighbouring levels of one game
  // need not end it in between.
  if (existing && !level->CanUseState(existing)) {
    // Another game's level: that game's state ends before the new one starts.
    _currentGameState = nullptr;
    existing->End(false);
    existing = nullptr;
  }
  const auto weak = Weak();
  // The index is captured with the callback, because _currentLevelIdx changes when another level
  // starts.
  _currentGameState = level->StartLevel(
      [weak, idx] {
        if (const auto plan = weak.lock()) plan->OnLevelCompleted(idx);
      },
      existing);
  if (!_currentGameState) {
    // No game to play it in (a content without its state): the child gets the map back, the
    // progress as it was.
    Quarn::LogUtil::LogError(*this, "The level " + level->Name() + " could not be started.");
    ShowLevelSelectMenu(level.Get());
    return;
  }
  _phase = Phase::Playing;
  const std::vector<DescriptorRef>& levels = Descriptors();
  // With 10 levels, index 8 preloads level 9 and index 9 preloads nothing. The sign is tested
  // first, since a negative index would wrap around in the unsigned cast.
  if (idx >= 0 && static_cast<std::size_t>(idx) + 1 < levels.size())
    StartPreload(levels[static_cast<std::size_t>(idx) + 1]);
}

void LearningPlanGameState::OnLevelCompleted(std::int32_t idx) {
  if (_phase == Phase::Stopped) return;
  // The maximum keeps a replay from lowering the progress: with Level 5, completing index 2 leaves
  // 5, and completing index 6 makes it 6.
  Data().Level = std::max(Data().Level, idx);
  Flush();
  StartNextLevel();
}

void LearningPlanGameState::StartNextLevel() {
  const std::vector<DescriptorRef>& levels = Descriptors();
  // The bound of -1 keeps the sum from going negative before the unsigned cast. With 6 levels,
  // index 4 leads to level 5, while index 5 gives 6, which is past the end and opens the map.
  const std::size_t next = static_cast<std::size_t>(std::max(_currentLevelIdx, -1) + 1);
  if (next >= levels.size()) {
    OnLevelExited(_currentDescriptor.Get(), false);
    return;
  }
  StartLevel(levels[next].Get());
}

// The completion flag is not read: the following level is unlocked either way.
void LearningPlanGameState::OnLevelExited(ILearningPlanLevelDescriptor* descriptor, bool) {
  if (_phase == Phase::Stopped) return;
  if (_currentGameState) {
    const auto game = std::move(_currentGameState);
    _currentGameState = nullptr;
    game->End(false);
  }
  _currentDescriptor = nullptr;
  const auto count = static_cast<std::int32_t>(Descriptors().size());
  // In a plan of 10 levels, leaving index 4 gives min(5, 9) = 5 and leaving index 9 gives min(10,
  // 9) = 9, so Level stays a valid index.
  const std::int32_t next = std::min(GetLevelDescriptorIndex(descriptor) + 1, count - 1);
  Data().Level = std::max(Data().Level, next);
  Flush();
  ShowLevelSelectMenu(descriptor);
}

void LearningPlanGameState::OnBundlesDownloaded(const EntryPtr&) {
  if (!_neighbours) return;
  // An event with no level awaited only ends the subscription.
  if (!_loadingDescriptor) {
    _neighbours->UnsubscribeBundleEvents();
    return;
  }
  // The entry in the event is ignored; the awaited level itself is asked whether it is complete.
  // Until it is, the subscription stays for the next event.
  if (!_loadingDescriptor->Load()) return;
  Quarn::LogUtil::Log(*this, "Bundles for descriptor" + _loadingDescriptor->Name() + " downloaded");
  _neighbours->UnsubscribeBundleEvents();
  _neighbours->FadeInAndOut([weak = Weak()] {
    const auto plan = weak.lock();
    // The wait is checked again after the fade, since _loadingDescriptor may have been cleared
    // while it ran.
    if (!plan || plan->_phase == Phase::Stopped || !plan->_loadingDescriptor) return;
    plan->_neighbours->CloseLoadingOverlay();
    const DescriptorRef level = plan->_loadingDescriptor;
    plan->StartLevelInternal(level.Get(), plan->GetLevelDescriptorIndex(level.Get()));
    plan->_loadingDescriptor = nullptr;
  });
}

void LearningPlanGameState::HandleBundleLoadingError(const EntryPtr&) {
  if (!_neighbours) return;
  _neighbours->UnsubscribeBundleEvents();
  // Cleared so that a later tap on the same level begins a fresh wait; StartLevel would otherwise
  // take it for the one still running and return.
  _loadingDescriptor = nullptr;
  // Only the first error of a wait opens the window.
  if (_phase != Phase::WaitingForBundles) return;
  _phase = Phase::ConnectionLost;
  // The loading overlay stays up behind the window and goes only when the window calls back.
  _neighbours->ShowCheckConnection([weak = Weak()] {
    const auto plan = weak.lock();
    if (!plan || plan->_phase == Phase::Stopped) return;
    plan->_neighbours->CloseLoadingOverlay();
    plan->ShowLevelSelectMenu(plan->_currentDescriptor.Get());
  });
}

void LearningPlanGameState::StartPreload(const DescriptorRef& descriptor) {
  // A new preload replaces the remembered one; the earlier one runs on to its own end.
  const std::uint64_t id = ++_loadRoutineId;
  // The number identifies this preload, so that an older one reaching its end can tell that the
  // handle is no longer its own.
  _loadRoutine = _neighbours->StartRoutine(Preload(Weak(), descriptor, id));
}

// Static and with its arguments by value, because the coroutine runs on after the call and must
// not keep the state alive or depend on it.
Platform::Routine LearningPlanGameState::Preload(std::weak_ptr<LearningPlanGameState> plan,
                                                 DescriptorRef descriptor, std::uint64_t id) {
  if (!descriptor) co_return;
  descriptor->Load();
  // The map's Update advances the loads of the levels it shows; here the loop does it for one
  // level, every 0.1 seconds.
  while (descriptor && descriptor->IsLoading()) {
    descriptor->Update();
    co_await Platform::WaitSeconds{0.1f};
  }
  const auto owner = plan.lock();
  // If preload 1 ends while preload 2 is remembered, the numbers differ and the handle stays, so
  // OnStop can still stop preload 2.
  if (owner && owner->_loadRoutineId == id) owner->_loadRoutine = {};
}

}  // namespace Velmoor::App::LearningPlan

/*
 * Runs the sections list screen from loading the list to handing the chosen section to its owner.
 * Start asks for the list; once it arrives, the view is built, focused on an island and covered by
 * its window. A tap, or a pending open-island action, goes through one chain of checks that ends
 * in opening the section, starting its download or pointing at the block to finish first.
 * Callbacks hold weak references and the stopped flag marks a screen already left, so the object
 * must be owned by a shared pointer for them to reach it.
 */
#include "classroom/navigation/ClassroomSectionsListSubState.h"

#include <utility>
#include <vector>

#include "classroom/core/ClassroomSaveData.h"
#include "classroom/navigation/ClassroomSectionListItem.h"
#include "classroom/navigation/ClassroomSectionsListView.h"
#include "classroom/navigation/ClassroomSectionsListViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"

namespace Velmoor::App::Classroom {

namespace {

// The open and default times serve the first focus, with and without an open-island action; the
// last two serve the move to a block that must be finished first.
constexpr float ListOpenFocusTime = 0.3f;
constexpr float ListDefaultFocusTime = 0.1f;
constexpr float ListPrevBlockFocusTime = 0.5f;
constexpr float ListPrevBlockHandTime = 1.0f;

// "Math:MathBlock2" → ("Math", "MathBlock2"); "Math" → ("Math", none).
std::pair<std::string, std::optional<std::string>> SplitOpenIslandParameter(
    const std::string& text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return {text, std::nullopt};
  // Text after a second colon is cut off. In "Math:MathBlock2:x" the colons are at 4 and 15, so
  // the block takes 15 - 4 - 1 = 10 characters. "Math:" gives an empty block id, which is not the
  // same as none.
  const std::size_t next = text.find(':', colon + 1);
  return {text.substr(0, colon),
          text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1)};
}

}  // namespace

ClassroomSectionsListSubState::ClassroomSectionsListSubState(
    std::shared_ptr<IClassroomSectionsListNeighbours> neighbours)
    : _neighbours(neighbours ? std::move(neighbours) : MakeClassroomSectionsListNeighbours()) {}

ClassroomSectionsListSubState::~ClassroomSectionsListSubState() = default;

Platform::Ref<Quarn::Sound::Sound> ClassroomSectionsListSubState::Music() const {
  return _neighbours->MainMusic();
}

void ClassroomSectionsListSubState::Start() {
  // Cleared before the request, because the list may arrive during the call and would be ignored
  // if the flag were still set from an earlier Stop.
  _stopped = false;
  _neighbours->ClearLastPlayedLevel();
  std::weak_ptr<ClassroomSectionsListSubState> weak = weak_from_this();
  _neighbours->LoadSectionsList([weak](bool loaded) {
    if (const auto self = weak.lock()) self->OnSectionsListLoaded(loaded);
  });
}

void ClassroomSectionsListSubState::Stop() {
  // Set before the teardown, so that a list, window or connection answer arriving from here on
  // finds the screen left.
  _stopped = true;
  // The member is emptied before Close runs, so whatever Close calls back into no longer sees this
  // controller.
  if (const auto controller = std::exchange(_viewController, nullptr)) controller->Close();
  if (_view) {
    // The view is disposed while its object still exists; destroying comes second.
    _view->Dispose();
    Platform::Object::Destroy(_view->GameObject());
  }
  _view = {};
}

void ClassroomSectionsListSubState::OnSectionsListLoaded(bool loaded) {
  // A list that arrives after the screen was left builds nothing.
  if (_stopped) return;
  // Hidden before the result is looked at, so the loading view does not stay over the error
  // message.
  if (MainState()) HideLoadingView();
  if (!loaded) {
    _neighbours->ShowNetworkError(ListLoadingError);
    return;
  }
  // The store's list is brought up to date first, because ShowView reads it and builds the items
  // from it.
  _neighbours->ActualizeSectionList();
  ShowView();
}

void ClassroomSectionsListSubState::ShowView() {
  const bool tutorial = _neighbours->IsInFirstTutorialStep();
  const auto prefab = _neighbours->ListViewPrefab();
  const auto list = _neighbours->SectionsListData();
  if (!prefab || !list) {
    Quarn::LogUtil::LogError(!prefab ? "[Classroom] No sections list view to show"
                                     : "[Classroom] No sections list to show");
    return;
  }
  _view = Platform::Object::Instantiate(prefab);
  std::weak_ptr<ClassroomSectionsListSubState> weak = weak_from_this();
  // The view keeps these callbacks, so they hold the sub-state weakly and do not prolong its life.
  // Once it is gone, clicks do nothing and a state query gets a default state.
  _view->Init(
      list,
      [weak](const std::shared_ptr<SectionData>& section,
             const std::optional<std::string>& blockId) {
        if (const auto self = weak.lock()) self->OnSectionClicked(section, blockId);
      },
      [weak](const std::shared_ptr<SectionData>& section) {
        const auto self = weak.lock();
        return self ? self->CheckSectionBundleState(section) : LoadState{};
      },
      _neighbours);

  // The unlock animation replaces the usual focus. A pending open-island action is therefore not
  // looked at, nor marked as processed, on this showing.
  if (const auto unlocked = _neighbours->GetCurrentUnlockedBlockId()) {
    _neighbours->CompleteCurrentBlockInSectionList();
    _view->ShowUnlockAnimation(_neighbours->CurrentSectionId().value_or(std::string()), unlocked,
                               {});
  } else {
    FocusOnNotificationOrDefaultIsland();
  }

  // The first step leaves one way forward: dragging is off and the colliders of the other items
  // are disabled, so only the default island's tutorial block stays active.
  if (tutorial) {
    _view->SetDragEnabled(false);
    bool handShown = false;
    for (const auto& item : _view->Items()) {
      if (!item || !item->Data()) continue;
      if (item->Data()->Type != DefaultIsland || item->BlockId() != TutorialBlock) {
        // If several items match, the hand goes to the first; the others just keep their
        // colliders.
        if (const auto collider = item->GetComponent<Platform::BoxCollider2D>())
          collider->SetEnabled(false);
      } else if (!handShown) {
        handShown = true;
        _view->ShowTutorHand(item->Transform()->Position(), true, 0.0f);
      }
    }
  }

  _neighbours->CreateListWindow(
      [weak](const Platform::Ref<ClassroomSectionsListViewInformer>& informer) {
        if (const auto self = weak.lock()) self->OnWindowCreated(informer);
      });
}

void ClassroomSectionsListSubState::OnWindowCreated(
    const Platform::Ref<ClassroomSectionsListViewInformer>& informer) {
  if (!informer) return;
  // The controller is made even when the screen has been left, because it is the means of closing
  // the window that has just been created.
  auto controller = std::make_shared<ClassroomSectionsListViewController>(informer);
  controller->Initialize();
  if (_stopped) {
    // The screen was left while the window was being made.
    controller->Close();
    return;
  }
  std::weak_ptr<ClassroomSectionsListSubState> weak = weak_from_this();
  // The sub-state owns the controller and the controller owns this handler, so a strong capture
  // would keep both alive in a cycle.
  controller->OnCloseClickedAction = [weak] {
    const auto self = weak.lock();
    if (!self) return;
    // The locked reference keeps the sub-state alive if the back action drops it, so the member
    // can still be cleared afterwards.
    if (self->OnBackAction) self->OnBackAction();
    self->_viewController = nullptr;
  };
  _viewController = std::move(controller);
  _neighbours->FadeOutAll();
}

void ClassroomSectionsListSubState::FocusOnNotificationOrDefaultIsland() {
  if (!_view) return;
  // Later steps override earlier ones: the current section or the default island, then the block
  // after a completed one, then a valid open-island action.
  std::string island = _neighbours->CurrentSectionId().value_or(DefaultIsland);
  std::optional<std::string> block = _neighbours->CurrentBlockId();

  const auto save = _neighbours->LocalData();
  if (save && save->Sections && !save->Sections->empty() && block) {
    const auto section = save->Sections->find(island);
    if (section != save->Sections->end() && section->second.Blocks) {
      const auto& blocks = *section->second.Blocks;
      const auto current = blocks.find(*block);
      // A finished block gives way to the next in the map's order. With A, B and C, a completed B
      // moves the focus to C, while a completed C stays, having no successor.
      if (current != blocks.end() && current->second.Completed) {
        const auto next = std::next(current);
        if (next != blocks.end()) block = next->first;
      }
    }
  }

  bool open = false;
  for (const auto& action : _neighbours->PendingActions()) {
    if (action.Name != OpenIslandAction) continue;
    // Only the first open-island action is considered, and it is checked by name and place, not by
    // parameter: once processed here, the loop ends without trying another.
    if (_neighbours->ActionWasProcessed(OpenIslandAction, IslandsListPlace)) break;
    // Marked before the parameter is checked, so an action naming an unknown island is used up and
    // not tried again at the next opening.
    _neighbours->AddProcessedAction(OpenIslandAction, IslandsListPlace);
    const auto [sectionId, blockId] =
        SplitOpenIslandParameter(action.Parameter.value_or(std::string()));
    // Section and block change together. For "Math" the block becomes none, so the current block
    // of another section is not carried over.
    if (IsValidSection(sectionId, blockId)) {
      island = sectionId;
      block = blockId;
      open = true;
    }
    break;
  }

  std::weak_ptr<ClassroomSectionsListSubState> weak = weak_from_this();
  _view->FocusOnItem(island, block, open ? ListOpenFocusTime : ListDefaultFocusTime,
                     [weak, open](const Platform::Ref<ClassroomSectionListItem>& item) {
                       const auto self = weak.lock();
                       if (!self || !item) return;
                       // An open-island action continues as a tap on the focused item, with the
                       // same lock and download checks; otherwise the hand only points at it.
                       if (open)
                         self->OnSectionClicked(item->Data(), item->BlockId());
                       else if (self->_view)
                         self->_view->ShowTutorHand(item->Transform()->Position(), false, 0.0f);
                     });
}

void ClassroomSectionsListSubState::OnSectionClicked(
    const std::shared_ptr<SectionData>& sectionData, const std::optional<std::string>& blockId) {
  if (!sectionData) return;
  const std::string block = blockId.value_or(std::string());
  // Tested before the lock, so a block that is both locked and coming soon gives no response
  // instead of sending the child to the previous one.
  if (sectionData->ComingSoon || sectionData->BlockIsComingSoon(block)) return;
  if (!sectionData->BlockIsUnlocked(block)) {
    ShowPrevBlockSectionToUnlock(sectionData, blockId);
    return;
  }
  const LoadState state = CheckSectionBundleState(sectionData);
  if (state.IsDownloaded()) {
    // Tracked before the selection is announced, since the handler may leave this screen.
    _neighbours->TrackIslandClicked(sectionData->Type, blockId);
    if (OnSectionSelectedAction) OnSectionSelectedAction(sectionData, blockId);
    return;
  }
  // A second tap during a download is ignored, which avoids another request and another analytics
  // event.
  if (!_view ||
      _view->GetItemState(*sectionData) == ClassroomSectionListItemState::State::Downloading)
    return;
  std::weak_ptr<ClassroomSectionsListSubState> weak = weak_from_this();
  // The state is captured from the moment of the tap, so the progress tracked below is the one
  // from before this download started.
  _neighbours->CheckConnection([weak, sectionData, blockId, state](bool connected) {
    const auto self = weak.lock();
    // The sub-state can outlive its screen, so a live object is not enough; a stopped one must not
    // start a download.
    if (!self || self->_stopped) return;
    if (!connected) {
      self->_neighbours->ShowCheckConnection();
      return;
    }
    self->_neighbours->DownloadStartedSectionBundles(sectionData->Id);
    if (self->_view) self->_view->StartDownloadItem(*sectionData);
    self->_neighbours->TrackIslandDownloadClicked(sectionData->Type, blockId, state);
  });
}

void ClassroomSectionsListSubState::ShowPrevBlockSectionToUnlock(
    const std::shared_ptr<SectionData>& sectionData, const std::optional<std::string>& blockId) {
  if (!_view) return;
  const auto previous = sectionData->GetPrevBlock(blockId.value_or(std::string()));
  // A block with no predecessor has nothing to point at, so the tap ends here.
  if (!previous) return;
  const auto item = _view->GetItem(sectionData->Id, previous);
  if (!item) return;
  std::weak_ptr<ClassroomSectionsListSubState> weak = weak_from_this();
  _view->FocusOnItem(item, ListPrevBlockFocusTime,
                     [weak](const Platform::Ref<ClassroomSectionListItem>& focused) {
                       const auto self = weak.lock();
                       // The view is tested again because Stop may have run while the camera was
                       // moving.
                       if (self && self->_view && focused)
                         self->_view->ShowTutorHand(focused->Transform()->Position(), false,
                                                    ListPrevBlockHandTime);
                     });
}

ClassroomSectionsListSubState::LoadState ClassroomSectionsListSubState::CheckSectionBundleState(
    const std::shared_ptr<SectionData>& sectionData) {
  return sectionData ? _neighbours->SectionBundlesState(*sectionData) : LoadState{};
}

// Looks only at items on the screen, so the view must already be built. With items MathBlock1 and
// MathBlock2 in "Math", a missing block id matches the first of them, while "MathBlock9" matches
// neither and gives false.
bool ClassroomSectionsListSubState::IsValidSection(
    const std::string& sectionId, const std::optional<std::string>& blockId) const {
  if (!_view) return false;
  for (const auto& item : _view->Items()) {
    if (!item || !item->Data() || item->Data()->Id != sectionId) continue;
    if (!blockId || item->BlockId() == blockId) return true;
  }
  return false;
}

}  // namespace Velmoor::App::Classroom

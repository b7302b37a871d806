/*
 * Builds the story carousel and keeps its items, the save record and the bundle downloads in step.
 * Init turns the content's levels into sorted items with instantiated views, then asks the snapper
 * to centre one. The snapper reports back through OnItemCentered, which moves the centred mark and
 * saves the story's ID. A tap either starts a bundle download or raises the level event, and
 * Update polls pending downloads. Init must run before the items, the content or a storage can be
 * used, since Data() falls back to an in-memory record without one.
 */
#include "games/bedtime_stories/menu/BedtimeStoriesMenuView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "games/bedtime_stories/IBedtimeStoriesNeighbours.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RectTransform.h"

namespace Velmoor::App::BedtimeStories {

namespace {

using Rarerar::AssetBundles::ReadyStage;

void SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---- items --------------------------------------------------------------------------------

void BedtimeStoriesMenuView::StoryItem::UpdateBundleState(bool startLoading,
                                                          BedtimeStoriesGameContent* content) {
  // LoadingProgress doubles as the state: below 0 no download was asked for here. Example: at -1 a
  // tap with reported progress 0 sets 0 and the Loading stage; a later poll with 0.4 takes the
  // middle branch and moves just the progress; once downloaded it becomes 1 and the stage
  // ReadyToPlay. Without neighbours or a level nothing changes.
  const auto neighbours = FindBedtimeStoriesNeighbours();
  if (!neighbours || !Data) return;
  // An existing query is updated in place of being rebuilt, so content matters for the first build
  // alone. With neither a query nor content the item keeps its present look.
  if (BundleQueryState)
    BundleQueryState = neighbours->UpdateQuery(*BundleQueryState);
  else if (content != nullptr)
    BundleQueryState = neighbours->GetStoryBundleQuery(Data->Bundle, *content);
  if (!BundleQueryState) return;
  if (BundleQueryState->IsDownloaded()) {
    LoadingProgress = 1.0f;
    if (BundleReadyStageVisualizer) BundleReadyStageVisualizer->SetState(ReadyStage::ReadyToPlay);
  } else if (LoadingProgress >= 0.0f) {
    LoadingProgress = BundleQueryState->State.Progress;
  } else if (startLoading) {
    LoadingProgress = BundleQueryState->State.Progress;
    if (BundleReadyStageVisualizer) BundleReadyStageVisualizer->SetState(ReadyStage::Loading);
  } else if (BundleReadyStageVisualizer) {
    BundleReadyStageVisualizer->SetState(ReadyStage::NotStarted);
  }
  // Skipped while the value is still -1, so the visualizer is not handed a negative progress.
  if (BundleReadyStageVisualizer && LoadingProgress >= 0.0f)
    BundleReadyStageVisualizer->SetProgress(LoadingProgress);
}

void BedtimeStoriesMenuView::StoryItem::Refresh() const {
  if (!View) return;
  if (View->_picture && Sprite) View->_picture->SetSprite(Sprite);
  if (View->_title) View->_title->SetText(Tid);
  SetShown(View->_newMark, IsNew);
  SetShown(View->_comingSoonMark, State == StoryState::ComingSoon);
  SetShown(View->_centeredMark, IsCentered);
}

// ---- the menu -----------------------------------------------------------------------------

void BedtimeStoriesMenuView::OnCreated() {
  ViewInformer::OnCreated();
  // The listeners capture a Ref and test it before use, as a click or a snap can arrive when the
  // menu is gone.
  const Platform::Ref<BedtimeStoriesMenuView> self(this);
  if (_closeButton)
    _closeButton->OnClick().AddListener([self] {
      if (self) self->OnClosePressed();
    });
  if (_snapper)
    centered_ =
        _snapper->Centered().Subscribe([self](Quarn::Engine::UI::ScrollViewElementSnapper&,
                                              const Platform::Ref<Platform::RectTransform>& rect) {
          if (self) self->OnItemCentered(rect);
        });
}

// Ends the snapper's subscription, which centered_ holds from OnCreated on.
void BedtimeStoriesMenuView::OnDestroy() { centered_.Dispose(); }

void BedtimeStoriesMenuView::Init(const Platform::Ref<BedtimeStoriesGameContent>& content,
                                  std::shared_ptr<Storage> storage) {
  // Content and storage are set first because the code below reads both, the storage through
  // Data().
  _content = content;
  _storage = std::move(storage);
  _sortedLevels.clear();
  if (_content)
    for (const Platform::Ref<BedtimeStoryLevel>& level : _content->Levels())
      if (level && !level->IsHidden()) _sortedLevels.push_back(level);
  // Stable, so levels with equal Index() keep the order the content lists them in.
  std::stable_sort(_sortedLevels.begin(), _sortedLevels.end(),
                   [](const auto& a, const auto& b) { return a->Index() < b->Index(); });

  // The old views are destroyed before _stories is cleared, since the items hold the references
  // needed to find them. This lets Init run again without leaving a second row of views.
  for (const std::shared_ptr<StoryItem>& old : _stories)
    if (old->View) Platform::Object::Destroy(old->View->GameObject());
  _stories.clear();
  const BedtimeStoriesStateData& data = Data();
  for (const Platform::Ref<BedtimeStoryLevel>& level : _sortedLevels) {
    auto item = std::make_shared<StoryItem>();
    item->Data = level;
    item->Sprite = level->IconReference;
    item->Tid = level->_titleKey;
    const bool comingSoon = level->IsComingSoon();
    // A story counts as new when its level says so or when its _title is not yet in ShownStories.
    // A coming-soon story is not marked new, whatever the other two say.
    item->IsNew = !comingSoon && (level->IsNew() || !data.ShownStories.contains(level->_title));
    item->State = comingSoon ? StoryItem::StoryState::ComingSoon : StoryItem::StoryState::Normal;
    _stories.push_back(item);
    if (_itemTemplate && _itemsContainer) {
      Platform::Ref<Platform::GameObject> made =
          Platform::Object::Instantiate(_itemTemplate, _itemsContainer, false);
      // Shows the copy even if the template itself is kept inactive.
      made->SetActive(true);
      OnStoryItemCreated(item, made);
    }
  }
  CenterToBestVideo();
  Platform::Debug::Log("[BedtimeStoriesMenuView] Stories shown: " + std::to_string(_stories.size()));
}

void BedtimeStoriesMenuView::OnStoryItemCreated(
    const std::shared_ptr<StoryItem>& item, const Platform::Ref<Platform::GameObject>& created) {
  item->View = created->GetComponent<StoryItemView>();
  item->BundleReadyStageVisualizer =
      created->GetComponentInChildren<Rarerar::AssetBundles::BundleReadyStageVisualizer>(true);
  item->Refresh();
  if (item->View && item->View->_button) {
    const Platform::Ref<BedtimeStoriesMenuView> self(this);
    // Weak, so the button's listener does not keep an item alive after Init has dropped it; a late
    // click then finds nothing to lock.
    const std::weak_ptr<StoryItem> weak = item;
    item->View->_button->OnClick().AddListener([self, weak] {
      if (const auto clicked = weak.lock(); clicked && self) self->OnStoryClicked(clicked);
    });
  }
  // Runs after the visualizer is set, so the first download state is already shown. Passing false
  // builds the query without marking a download as started.
  item->UpdateBundleState(false, _content.Get());
}

void BedtimeStoriesMenuView::CenterToBestVideo() {
  if (_stories.empty()) return;
  std::shared_ptr<StoryItem> best;
  // CurrentStoryIndex holds a level's ID, not a list position. Example: -1 picks the first new
  // item in the Normal state, while 7 picks the item whose level has ID 7. If nothing fits, the
  // front item is taken.
  const std::int32_t current = Data().CurrentStoryIndex;
  for (const std::shared_ptr<StoryItem>& item : _stories) {
    const bool fits = current < 0 ? item->IsNew && item->State == StoryItem::StoryState::Normal
                                  : item->Data && item->Data->ID() == current;
    if (fits) {
      best = item;
      break;
    }
  }
  if (!best) best = _stories.front();
  // The sibling index counts the container's other children too. With one extra child ahead of the
  // items, the item at position 2 has sibling index 3. The list position serves when the item has
  // no view.
  SetListSelectedIndex(
      best->View ? best->View->Transform()->GetSiblingIndex()
                 : static_cast<std::int32_t>(std::find(_stories.begin(), _stories.end(), best) -
                                             _stories.begin()));
  // Without a carousel the chosen item is the centred one at once.
  if (!_snapper) {
    if (_centeredItem) _centeredItem->IsCentered = false;
    best->IsCentered = true;
    _centeredItem = best;
    best->Refresh();
  }
}

void BedtimeStoriesMenuView::SetListSelectedIndex(std::int32_t index) {
  _listSelectedIndex = index;
  if (_snapper) _snapper->CenterToIndex(index, true);
}

void BedtimeStoriesMenuView::OnItemCentered(const Platform::Ref<Platform::RectTransform>& rect) {
  // The old item loses its mark before rect is checked, so a null or unknown rect leaves no item
  // centred and the save untouched.
  if (_centeredItem) {
    _centeredItem->IsCentered = false;
    _centeredItem->Refresh();
  }
  _centeredItem = nullptr;
  if (!rect) return;
  std::shared_ptr<StoryItem> item;
  for (const std::shared_ptr<StoryItem>& candidate : _stories)
    if (candidate->View && candidate->View->GameObject() == rect->GameObject()) item = candidate;
  if (!item || !item->Data) return;
  item->IsCentered = true;
  item->Refresh();
  _centeredItem = item;
  // Stores the ID that CenterToBestVideo compares with on the next visit.
  Data().CurrentStoryIndex = item->Data->ID();
  Flush();
}

void BedtimeStoriesMenuView::OnStoryClicked(const std::shared_ptr<StoryItem>& item) {
  if (!item || !item->Data) return;
  if (item->State != StoryItem::StoryState::ComingSoon) {
    // Brings the query up to date before the check below, and switches the visualizer to Loading
    // if the bundle still has to be fetched.
    item->UpdateBundleState(true, _content.Get());
    if (item->BundleQueryState && !item->BundleQueryState->IsDownloaded()) {
      if (const auto neighbours = FindBedtimeStoriesNeighbours()) {
        const Platform::Ref<BedtimeStoriesMenuView> self(this);
        const std::weak_ptr<StoryItem> weak = item;
        neighbours->StartDownloadQueryWithConnectionCheck(*item->BundleQueryState, [self, weak] {
          if (const auto loaded = weak.lock(); loaded && self)
            loaded->UpdateBundleState(false, self->_content.Get());
        });
      }
      // This tap is spent on the download: the level event waits for another tap once the bundle
      // is there. Without a query the code falls through and raises the event.
      return;
    }
  }
  levelClicked_.Raise(item->Data);
}

// An item whose query could not be built at creation is passed over here; a tap on it tries again.
void BedtimeStoriesMenuView::Update() {
  for (const std::shared_ptr<StoryItem>& item : _stories)
    if (item->BundleQueryState && !item->BundleQueryState->IsDownloaded())
      item->UpdateBundleState(false, _content.Get());
}

BedtimeStoriesStateData& BedtimeStoriesMenuView::Data() {
  return _storage && _storage->Data() ? *_storage->Data() : _unsaved;
}

void BedtimeStoriesMenuView::Flush() {
  if (!_storage) return;
  // A failed write is logged and goes no further, so the menu carries on with the record in
  // memory.
  try {
    _storage->FlushBuffers();
  } catch (const std::exception& error) {
    Platform::Debug::LogError(std::string("Bedtime stories: the save was not written: ") +
                              error.what());
  }
}

}  // namespace Velmoor::App::BedtimeStories

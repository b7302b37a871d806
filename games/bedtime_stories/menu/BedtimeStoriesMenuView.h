#pragma once
// The story carousel: one item per story that is not hidden, in menu order, with its picture,
// title, new and coming-soon marks and the download state of the story's bundle. Tapping a story
// whose bundle is not on the device starts its download (offline: the check-connection window);
// any other tap raises LevelClicked, coming-soon stories included (the game state ignores those).
// The story that comes to rest in the centre is written to the save at once, so the menu reopens
// on it.
//
// Init centres, with none centred yet, the first new playable story; otherwise the story last
// centred; when none fits, the first. Once per frame the items whose download is pending
// refresh their state. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/bedtime_stories/BedtimeStoriesGameContent.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/content/assetbundles/BundleReadyStageVisualizer.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Quarn::Engine::UI {
class ScrollViewElementSnapper;
}

namespace Velmoor::App::BedtimeStories {

// The parts of one carousel item's view.
class StoryItemView final : public Platform::MonoBehaviour {
 public:
  StoryItemView() = default;

  // The document's fields.
  Platform::Ref<::AdvancedButton> _button;
  Platform::Ref<Platform::Image> _picture;
  Platform::Ref<Platform::RichTextUI> _title;
  Platform::Ref<Platform::GameObject> _newMark;
  Platform::Ref<Platform::GameObject> _comingSoonMark;
  Platform::Ref<Platform::GameObject> _centeredMark;
};

class BedtimeStoriesMenuView final : public ViewInformer {
 public:
  using Storage = BedtimeStoriesGameContent::Storage;

  class StoryItem {
   public:
    enum class StoryState : int { Normal = 0, ComingSoon = 1 };

    Platform::Ref<BedtimeStoryLevel> Data;
    Platform::Ref<Platform::Sprite> Sprite;
    std::string Tid;
    bool IsCentered = false;
    bool IsNew = false;
    StoryState State = StoryState::Normal;
    // -1 until a download was asked for, then 0..1.
    float LoadingProgress = -1.0f;
    Platform::Ref<Rarerar::AssetBundles::BundleReadyStageVisualizer> BundleReadyStageVisualizer;
    std::optional<Brisola::Funvale::AssetBundles::BundleQueryState> BundleQueryState;
    Platform::Ref<StoryItemView> View;

    // Refreshes (or first builds) the bundle query and shows the download state; startLoading:
    // a download was just asked for.
    void UpdateBundleState(bool startLoading, BedtimeStoriesGameContent* content);
    // The marks and texts of the view from the item's values.
    void Refresh() const;
  };

  BedtimeStoriesMenuView() = default;

  // Builds the items of the content's stories and centres the best one. Without a storage the
  // menu keeps its record in memory for the visit.
  void Init(const Platform::Ref<BedtimeStoriesGameContent>& content,
            std::shared_ptr<Storage> storage);
  void CenterToBestVideo();
  void OnItemCentered(const Platform::Ref<Platform::RectTransform>& rect);
  void OnStoryClicked(const std::shared_ptr<StoryItem>& item);

  Base::Event<const Platform::Ref<BedtimeStoryLevel>&>& LevelClicked() { return levelClicked_; }
  std::int32_t ListSelectedIndex() const noexcept { return _listSelectedIndex; }
  // Brings the index-th item to the centre.
  void SetListSelectedIndex(std::int32_t index);
  const std::vector<std::shared_ptr<StoryItem>>& Stories() const noexcept { return _stories; }
  const std::vector<Platform::Ref<BedtimeStoryLevel>>& SortedLevels() const noexcept {
    return _sortedLevels;
  }
  const std::shared_ptr<StoryItem>& CenteredItem() const noexcept { return _centeredItem; }

  // The document's fields.
  Platform::Ref<Platform::Transform> _itemsContainer;
  Platform::Ref<Platform::GameObject> _itemTemplate;
  Platform::Ref<Quarn::Engine::UI::ScrollViewElementSnapper> _snapper;
  Platform::Ref<::AdvancedButton> _closeButton;

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroy() override;

 private:
  BedtimeStoriesStateData& Data();
  void Flush();
  void OnStoryItemCreated(const std::shared_ptr<StoryItem>& item,
                          const Platform::Ref<Platform::GameObject>& created);

  Platform::Ref<BedtimeStoriesGameContent> _content;
  std::shared_ptr<Storage> _storage;
  BedtimeStoriesStateData _unsaved;
  std::vector<Platform::Ref<BedtimeStoryLevel>> _sortedLevels;
  std::vector<std::shared_ptr<StoryItem>> _stories;
  std::shared_ptr<StoryItem> _centeredItem;
  std::int32_t _listSelectedIndex = -1;
  Base::Event<const Platform::Ref<BedtimeStoryLevel>&> levelClicked_;
  Base::Subscription centered_;
};

}  // namespace Velmoor::App::BedtimeStories

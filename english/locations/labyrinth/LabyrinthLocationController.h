#pragma once
// LabyrinthLocationController: the labyrinth's play field. It sizes the grid to one fixed world
// rectangle (13.09 x 8.33 from (-6.56, -4.74) whatever the level's size), has the maze generated
// and drawn with random wall variants, puts the piece with the saucer on a start place, scatters
// the word pictures over free cells, and runs the round: the ItemsCount pictures nearest the
// start by path are the words to collect, nearest first; the rest are distractors. A stay of
// CollectTimeSec over a picture collects it. All speech is the game controller's: the location
// only raises events.
//
//   location = std::make_shared<LabyrinthLocationController>(args);  // builds everything
//   location->Start();                                               // asks for the first word
//
// Bad content is bounded: too few words or free cells lower the number of pictures (logged), and
// ItemsCount never exceeds the pictures or the panel's slots. Valid() is false when the scene
// could not be built at all (its cause logged); the game controller then leaves.

#include <memory>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/locations/labyrinth/LabyrinthCreator.h"
#include "english/locations/labyrinth/LabyrinthDescription.h"
#include "english/locations/labyrinth/LabyrinthHierarchies.h"
#include "platform/engine/math/Vector2.h"

namespace Velmoor::App::Wordvale {

class LabyrinthItemController;
class LabyrinthLocationCollectItemController;
class LabyrinthLocationDelayHintController;
class LabyrinthPlayerController;
class LabyrinthSwipeController;

class LabyrinthLocationController final : public Base::IDisposable {
 public:
  static constexpr float BaseCellSize = 1.19f;
  static constexpr float OriginX = -6.56f;
  static constexpr float OriginY = -4.74f;

  explicit LabyrinthLocationController(LabyrinthLocationControllerArgs args);
  ~LabyrinthLocationController() override;

  Base::Event<std::string>& WrongItemCollected() { return _wrongItemCollected; }
  Base::Event<int, std::string, std::string>& ItemStarted() { return _itemStarted; }
  Base::Event<std::string>& ClickHint() { return _clickHint; }
  Base::Event<Platform::Vector3>& CollectItemStarted() { return _collectItemStarted; }
  Base::Event<float>& CollectItem() { return _collectItem; }
  Base::Event<>& CollectItemFinished() { return _collectItemFinished; }
  Base::Event<std::string>& Completed() { return _completed; }

  bool Valid() const noexcept { return _valid; }
  void Start();
  void ActivateCollectItem();
  void EnableClickHint() { _disableClickHints = false; }
  void Dispose() override;

  // What the game and the tests read.
  int ItemsCount() const noexcept { return _itemsCount; }
  int ItemIndex() const noexcept { return _itemIndex; }
  const std::vector<std::shared_ptr<LabyrinthItemController>>& Items() const noexcept {
    return _items;
  }
  const LabyrinthCells& Cells() const noexcept { return _labCells; }
  Platform::Vector2Int StartCell() const noexcept { return _startCell; }
  Platform::Vector2 CellSize() const noexcept { return _cellSize; }
  Platform::Vector3 CellCenter(Platform::Vector2Int cell) const;
  const std::shared_ptr<LabyrinthPlayerController>& PlayerController() const noexcept {
    return _playerController;
  }
  const std::shared_ptr<LabyrinthSwipeController>& SwipeController() const noexcept {
    return _swipeController;
  }
  const Platform::Ref<LabyrinthLocationHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

 private:
  void DrawMaze();
  void SetupWalls(LabyrinthCellHierarchy& hierarchy, int x, int y);
  void PlaceItems();
  void AddItem(const Platform::Ref<WordDescription>& word, Platform::Vector2Int cell,
               const Platform::Ref<Platform::GameObject>& itemTemplate);
  void CreateDelayHints();
  void HandleDirectionChanged(Platform::Vector2 direction);
  void HandlePlayerPositionChanged(Platform::Vector3 delta);
  void HandleItemCollectStarted(LabyrinthItemController& item);
  void HandleItemCollect(LabyrinthItemController& item, float seconds);
  void HandleCollectAborted(LabyrinthItemController& item);
  void HandleHintRequested(std::string tid);
  Platform::Ref<Platform::GameObject> Template(
      Quarn::Engine::AssetReference<Platform::GameObject>& reference, const char* field);

  Base::Event<std::string> _wrongItemCollected;
  Base::Event<int, std::string, std::string> _itemStarted;
  Base::Event<std::string> _clickHint;
  Base::Event<Platform::Vector3> _collectItemStarted;
  Base::Event<float> _collectItem;
  Base::Event<> _collectItemFinished;
  Base::Event<std::string> _completed;

  LabyrinthLocationControllerArgs _args;
  std::shared_ptr<LabyrinthSwipeController> _swipeController;
  std::shared_ptr<LabyrinthPlayerController> _playerController;
  std::vector<std::shared_ptr<LabyrinthItemController>> _items;
  Platform::Vector2 _cellSize{BaseCellSize, BaseCellSize};
  Platform::Vector2Int _labyrinthSize;
  Platform::Ref<LabyrinthLocationHierarchy> _hierarchy;
  int _itemIndex = 0;
  int _itemsCount = 0;
  std::shared_ptr<LabyrinthLocationDelayHintController> _delayHintController;
  std::vector<std::shared_ptr<LabyrinthLocationCollectItemController>> _collectItems;
  bool _disableClickHints = true;
  bool _valid = false;
  bool _completedRaised = false;
  Platform::Vector2 _scale{1, 1};
  Platform::Vector3 _playerScale{1, 1, 1};
  LabyrinthCells _labCells;
  Platform::Vector2Int _startCell;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Wordvale

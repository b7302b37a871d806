/*
 * Builds the play field in the constructor and then runs the round purely by reacting to events
 * from the piece, the swipes and the pictures. _itemIndex is the shared state of the round: it
 * selects the wanted picture in _items and its icon in _collectItems, which are filled in the same
 * order. A finished stay over the wanted picture advances it and announces the next word, while
 * other pictures just have their stay ended. Construction order matters, since placing the
 * pictures needs the maze distances, the panel slots and the swipe controller. Start may do its
 * work only after a complete construction, which _valid records.
 */
#include "english/locations/labyrinth/LabyrinthLocationController.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "base/Format.h"
#include "english/awards/UfoController.h"
#include "english/learning/PlayerModel.h"
#include "english/locations/labyrinth/LabyrinthItemController.h"
#include "english/locations/labyrinth/LabyrinthLocationDelayHintController.h"
#include "english/locations/labyrinth/LabyrinthPlayerController.h"
#include "english/locations/labyrinth/LabyrinthSwipeController.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Wordvale {

namespace {

constexpr const char* kLog = "[Labyrinth] ";

void LogError(const std::string& text) { Quarn::LogUtil::LogError(kLog + text); }

// Draws an index also when switching off, so the draws do not depend on the switch.
void EnableRandom(const std::vector<Platform::Ref<Platform::GameObject>>& group, bool on) {
  // The upper bound is exclusive, so the index fits the group. At most one object ends up active,
  // and none if the drawn entry is null.
  const int index = Platform::Random::Range(0, static_cast<int>(group.size()));
  for (int i = 0; i < static_cast<int>(group.size()); ++i)
    if (const auto& object = group[static_cast<std::size_t>(i)])
      object->SetActive(on && i == index);
}

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Each early return leaves _valid false and the later members null, which Start and Dispose allow
// for. The fields put into _args along the way must be set before the controller that receives
// them is built: PlayerScale for the piece, SwipePanel for the swipes.
LabyrinthLocationController::LabyrinthLocationController(LabyrinthLocationControllerArgs args)
    : _args(std::move(args)) {
  if (!_args.Level || !_args.GameDescription || !_args.Root) {
    LogError("The location needs a level, the game's description and a root");
    return;
  }
  _labyrinthSize = _args.Level->Size;
  // The minimum keeps the divisors below above zero and the cells reserved in PlaceItems, down to
  // column w - 3 and row h - 2, inside the grid.
  if (_labyrinthSize.x < 4 || _labyrinthSize.y < 3) {
    LogError(Base::Format("The level \"{0}\" has the size ({1}, {2}), below (4, 3)",
                          _args.Level->Name(), _labyrinthSize.x, _labyrinthSize.y));
    return;
  }
  const int w = _labyrinthSize.x;
  const int h = _labyrinthSize.y;
  // The last column and row fall outside the fixed rectangle, hence w - 1 and h - 1. A 12 x 8
  // level gives scale (1, 1) and cells of 1.19; a 23 x 8 level gives (0.5, 1) and cells 0.595 wide
  // and 1.19 high. The piece takes the smaller factor on both axes, here 0.5, so it keeps its
  // proportions and fits the cell.
  _scale = {11.0f / static_cast<float>(w - 1), 7.0f / static_cast<float>(h - 1)};
  const float s = std::min(_scale.x, _scale.y);
  _playerScale = {s, s, 1};
  _cellSize = {BaseCellSize * _scale.x, BaseCellSize * _scale.y};
  _args.PlayerScale = _playerScale;

  _startCell = LabyrinthPlayerController::GetRandomPlayerPosition(_labyrinthSize);
  _playerController = std::make_shared<LabyrinthPlayerController>(_args, CellCenter(_startCell));
  _subscriptions.push_back(_playerController->PositionChanged().Subscribe(
      this, &LabyrinthLocationController::HandlePlayerPositionChanged));

  // The maze is created from the same start cell the piece stands on, so DistanceFromStart
  // measures the way the player really has to go.
  LabyrinthCreator creator(_labyrinthSize, _startCell);
  _labCells = creator.Create();

  DrawMaze();
  if (!_hierarchy) return;

  _args.SwipePanel = _hierarchy->SwipePanel;
  _swipeController = std::make_shared<LabyrinthSwipeController>(_args);
  _subscriptions.push_back(_swipeController->OnDirectionChanged().Subscribe(
      this, &LabyrinthLocationController::HandleDirectionChanged));
  // The lambda holds a bare this, so the subscription must be disposed before the controller goes;
  // Dispose does that first.
  _subscriptions.push_back(
      _swipeController->OnStop().Subscribe([this] { _playerController->Stop(); }));

  PlaceItems();
  CreateDelayHints();
  _disableClickHints = true;
  // With no word to collect there is no round. This also covers a missing or unusable item
  // template, because PlaceItems then sets the count to 0.
  _valid = _itemsCount > 0;
}

LabyrinthLocationController::~LabyrinthLocationController() { Dispose(); }

// The half cell moves from the corner to the middle. With cells of 1.19, cell (0, 0) lies at
// (-5.965, -4.145).
Platform::Vector3 LabyrinthLocationController::CellCenter(Platform::Vector2Int cell) const {
  return {(static_cast<float>(cell.x) + 0.5f) * _cellSize.x + OriginX,
          (static_cast<float>(cell.y) + 0.5f) * _cellSize.y + OriginY, 0};
}

// Logs the field and the asset path on failure and still returns the empty reference, so each
// caller decides whether it can go on without the template.
Platform::Ref<Platform::GameObject> LabyrinthLocationController::Template(
    Quarn::Engine::AssetReference<Platform::GameObject>& reference, const char* field) {
  auto found = Quarn::Engine::AssetProvider::Get(reference);
  if (!found)
    LogError(std::string("No template for LabyrinthDescription.") + field + " \"" +
             reference.Path() + "\"");
  return found;
}

void LabyrinthLocationController::DrawMaze() {
  const auto locationTemplate =
      Template(_args.GameDescription->LabyrinthLocation, "LabyrinthLocation");
  const auto location = locationTemplate ? Platform::Object::Instantiate(
                                               locationTemplate, _args.Root->Transform(), false)
                                         : nullptr;
  _hierarchy =
      location ? location->GetComponentInChildren<LabyrinthLocationHierarchy>(true) : nullptr;
  // The constructor reads an unset _hierarchy as failure and stops. The log here covers just the
  // missing component, since Template has already logged a missing asset.
  if (!_hierarchy) {
    if (location) LogError("The location template has no LabyrinthLocationHierarchy");
    return;
  }
  const auto container = Platform::GameObject::Create("Cells");
  container->Transform()->SetParent(_args.Root->Transform(), false);
  const auto cellTemplate = Template(_args.GameDescription->Cell, "Cell");
  if (!cellTemplate) return;
  for (int x = 0; x < _labyrinthSize.x; ++x)
    for (int y = 0; y < _labyrinthSize.y; ++y) {
      const auto cell = Platform::Object::Instantiate(cellTemplate, container->Transform(), false);
      cell->SetName(Base::Format("{0}:{1}", x, y));
      cell->Transform()->SetPosition(CellCenter({x, y}));
      cell->Transform()->SetLocalScale({_scale.x, _scale.y, 1});
      if (const auto walls = cell->GetComponent<LabyrinthCellHierarchy>()) SetupWalls(*walls, x, y);
    }
}

// A cell stores its bottom and left walls only. Its top wall is the bottom wall of (x, y + 1), and
// its right wall is the left wall of (x + 1, y).
void LabyrinthLocationController::SetupWalls(LabyrinthCellHierarchy& walls, int x, int y) {
  const int w = _labyrinthSize.x;
  const int h = _labyrinthSize.y;
  auto at = [this](int cx, int cy) -> const LabyrinthCell& {
    return _labCells[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
  };
  const LabyrinthCell& c = at(x, y);
  SetActive(walls.WallBottom, c.WallBottom);
  SetActive(walls.WallLeft, c.WallLeft);
  if (c.WallLeft) {
    // The outer columns show the plain wall without variants. This test also guarantees that x - 1
    // exists in the branch below.
    if (x == 0 || x == w - 1) {
      EnableRandom(walls.StandardLeftWallVariants, false);
      EnableRandom(walls.NoConnectionUpLeftWallVariants, false);
      EnableRandom(walls.NoConnectionDownLeftWallVariants, false);
    } else {
      // The upper end of the wall is free when none of the three walls that could meet it stands:
      // the one continuing upward and the horizontal ones to its right and left. The row test
      // comes first so that y + 1 is never read outside the grid.
      const bool upFree = y < h - 1 && !at(x, y + 1).WallLeft && !at(x, y + 1).WallBottom &&
                          !at(x - 1, y + 1).WallBottom;
      // The same for the lower end, where the three are the left wall of the cell below and the
      // bottom walls of the left neighbour and of this cell.
      const bool downFree =
          y > 0 && !at(x, y - 1).WallLeft && !at(x - 1, y).WallBottom && !c.WallBottom;
      // The standard variant is for walls connected at both ends. If both ends are free, one
      // variant from each of the two other groups is shown.
      EnableRandom(walls.StandardLeftWallVariants, !upFree && !downFree);
      EnableRandom(walls.NoConnectionUpLeftWallVariants, upFree);
      EnableRandom(walls.NoConnectionDownLeftWallVariants, downFree);
    }
  }
  if (c.WallBottom) {
    if (y == 0 || y == h - 1) {
      EnableRandom(walls.StandardBottomWallVariants, false);
      EnableRandom(walls.BottomWallDecorVariants, false);
    } else {
      EnableRandom(walls.StandardBottomWallVariants, true);
      // With a probability of 0.25 about one inner bottom wall in four is decorated; with 0 none
      // is.
      const bool decor =
          Platform::Random::Range(0.0f, 1.0f) < _args.GameDescription->DecorationProbability;
      EnableRandom(walls.BottomWallDecorVariants, decor);
    }
  }
}

// Picks words and cells at random, then pairs them so that the index in _items rises with the path
// length from the start. Both counts are lowered to what fits before anything is placed.
void LabyrinthLocationController::PlaceItems() {
  const int w = _labyrinthSize.x;
  const int h = _labyrinthSize.y;
  // The word pool: reached by the player's level, shown in this language, with a picture.
  std::vector<Platform::Ref<WordDescription>> pool;
  const auto& general = WordvaleGameState::GeneralDescription();
  // Without a player model the level counts as 0, which leaves just the words open from level 0.
  const int avatarLevel = _args.Player ? _args.Player->AvatarLevel() : 0;
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const std::string languageName = language ? language->Name() : std::string();
  std::vector<std::pair<float, Platform::Ref<WordDescription>>> shuffled;
  if (general)
    for (const auto& word : general->Words)
      if (word && word->AvatarLevel <= avatarLevel && word->IsAvailableForLanguage(languageName) &&
          word->Sprite.IsNotNull())
        shuffled.emplace_back(Platform::Random::Value(), word);
  // Sorting by the random key shuffles the words. The comparison looks at the key alone, so the
  // references themselves need no ordering.
  std::stable_sort(shuffled.begin(), shuffled.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Two words with the same name would make a spoken request ambiguous, so the first in shuffled
  // order stays and later ones are dropped.
  std::unordered_set<std::string> names;
  for (const auto& [key, word] : shuffled)
    if (names.insert(word->FirstNameTid()).second) pool.push_back(word);

  // Too few words or free cells would make the placement below loop for ever.
  const int freeCells = (w - 1) * (h - 1) - 3;
  int count = std::max(0, _args.Level->MaxItemsCount);
  if (count > static_cast<int>(pool.size()) || count > freeCells) {
    const int bounded = std::min({count, static_cast<int>(pool.size()), freeCells});
    LogError(Base::Format(
        "MaxItemsCount {0} of the level \"{1}\" lowered to {2} ({3} words, {4} free cells)", count,
        _args.Level->Name(), bounded, pool.size(), freeCells));
    count = bounded;
  }
  const int slots = static_cast<int>(_hierarchy->CollectItems.size());
  // Each word to collect needs both a picture and a panel slot. An ItemsCount of 6 with 8 pictures
  // and 5 slots becomes 5.
  _itemsCount = std::max(0, _args.Level->ItemsCount);
  if (_itemsCount > count || _itemsCount > slots) {
    const int bounded = std::min({_itemsCount, count, slots});
    LogError(Base::Format(
        "ItemsCount {0} of the level \"{1}\" lowered to {2} ({3} pictures, {4} panel slots)",
        _itemsCount, _args.Level->Name(), bounded, count, slots));
    _itemsCount = bounded;
  }

  std::vector<std::vector<bool>> busy(static_cast<std::size_t>(w),
                                      std::vector<bool>(static_cast<std::size_t>(h)));
  // The start cell stays empty so that the piece does not begin on a picture. The two cells at the
  // right end of the topmost usable row are kept empty too.
  busy[static_cast<std::size_t>(_startCell.x)][static_cast<std::size_t>(_startCell.y)] = true;
  busy[static_cast<std::size_t>(w - 2)][static_cast<std::size_t>(h - 2)] = true;
  busy[static_cast<std::size_t>(w - 3)][static_cast<std::size_t>(h - 2)] = true;
  std::vector<Platform::Vector2Int> cells;
  for (int i = 0; i < count; ++i) {
    Platform::Vector2Int cell;
    // Draws again until a free cell turns up. The loop can end because count was bounded by
    // freeCells above.
    do {
      cell = {Platform::Random::Range(0, w - 1), Platform::Random::Range(0, h - 1)};
    } while (busy[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)]);
    busy[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)] = true;
    cells.push_back(cell);
  }
  // This order decides which pictures are wanted, since the first _itemsCount become the words.
  // With path distances 9, 4 and 7 and two words, the pictures at 4 and 7 are asked in that order
  // and the one at 9 is a distractor.
  std::stable_sort(cells.begin(), cells.end(),
                   [this](Platform::Vector2Int a, Platform::Vector2Int b) {
                     return _labCells[static_cast<std::size_t>(a.x)][static_cast<std::size_t>(a.y)]
                                .DistanceFromStart <
                            _labCells[static_cast<std::size_t>(b.x)][static_cast<std::size_t>(b.y)]
                                .DistanceFromStart;
                   });

  const auto itemTemplate = count > 0 ? Template(_args.GameDescription->Item, "Item") : nullptr;
  if (!itemTemplate) {
    _itemsCount = 0;
    return;
  }
  for (int i = 0; i < count; ++i) {
    const auto& word = pool[static_cast<std::size_t>(i)];
    AddItem(word, cells[static_cast<std::size_t>(i)], itemTemplate);
    // The icon gets the same index and word as the picture just added, which lets _itemIndex
    // address both lists.
    if (i < _itemsCount) {
      auto icon = std::make_shared<LabyrinthLocationCollectItemController>(
          _hierarchy->CollectItems[static_cast<std::size_t>(i)], word);
      _subscriptions.push_back(
          icon->HintRequested().Subscribe(this, &LabyrinthLocationController::HandleHintRequested));
      if (icon->Hierarchy()) _swipeController->AddDragHandlers(icon->Hierarchy()->Button);
      _collectItems.push_back(std::move(icon));
    }
  }
  // AddItem skips a picture whose template lacks the hierarchy component. The count must follow,
  // or Start would read _items[0] from an empty list.
  if (static_cast<int>(_items.size()) < _itemsCount) _itemsCount = static_cast<int>(_items.size());
}

void LabyrinthLocationController::AddItem(const Platform::Ref<WordDescription>& word,
                                          Platform::Vector2Int cell,
                                          const Platform::Ref<Platform::GameObject>& itemTemplate) {
  const auto object = Platform::Object::Instantiate(itemTemplate, _args.Root->Transform(), false);
  const auto hierarchy = object->GetComponentInChildren<LabyrinthItemHierarchy>(true);
  if (!hierarchy) {
    LogError("The Item template has no LabyrinthItemHierarchy");
    Platform::Object::Destroy(object);
    return;
  }
  // The scale must be set before the item controller is built, because that reads the sprite's
  // scale as the base for its bounce.
  hierarchy->Transform()->SetLocalScale(_playerScale);
  object->Transform()->SetPosition(CellCenter(cell));
  auto item = std::make_shared<LabyrinthItemController>(word, hierarchy, cell);
  _subscriptions.push_back(item->CollectStarted().Subscribe(
      this, &LabyrinthLocationController::HandleItemCollectStarted));
  _subscriptions.push_back(
      item->Collect().Subscribe(this, &LabyrinthLocationController::HandleItemCollect));
  _subscriptions.push_back(
      item->CollectAborted().Subscribe(this, &LabyrinthLocationController::HandleCollectAborted));
  _subscriptions.push_back(
      item->HintRequested().Subscribe(this, &LabyrinthLocationController::HandleHintRequested));
  _items.push_back(item);
  // The picture's button takes pointer events as well, so its drags are handed to the swipe
  // controller; the item itself ignores a release that ends a drag.
  _swipeController->AddDragHandlers(hierarchy->Button);
}

// A missing template is logged and its hint object left unset; the controller is created either
// way, because later code calls it without a test once _valid is true.
void LabyrinthLocationController::CreateDelayHints() {
  const auto swipeTemplate = Template(_args.GameDescription->HintSwipe4Sides, "HintSwipe4Sides");
  const auto rayTemplate = Template(_args.GameDescription->HintRay, "HintRay");
  LabyrinthLocationDelayHintArgs hintArgs;
  hintArgs.SwipeHintDelay = _args.GameDescription->SwipeHintDelay;
  hintArgs.RayHintDelay = _args.GameDescription->RayHintDelay;
  if (swipeTemplate)
    hintArgs.SwipeHintGameObject =
        Platform::Object::Instantiate(swipeTemplate, _args.Root->Transform(), false);
  if (rayTemplate)
    hintArgs.RayHintGameObject =
        Platform::Object::Instantiate(rayTemplate, _args.Root->Transform(), false);
  hintArgs.LabyrinthPlayerController = _playerController;
  _delayHintController =
      std::make_shared<LabyrinthLocationDelayHintController>(std::move(hintArgs));
  _delayHintController->Start();
}

void LabyrinthLocationController::Start() {
  // _valid implies at least one item and an existing hint controller, so neither is tested below.
  if (!_valid) return;
  _itemStarted.Raise(0, std::string(), _items[0]->NameTextTid());
  _delayHintController->StartRayHint(_items[0]->WorldPosition());
}

void LabyrinthLocationController::ActivateCollectItem() {
  // After the last word _itemIndex is past the last icon, and the call does nothing.
  if (_itemIndex < static_cast<int>(_collectItems.size()))
    _collectItems[static_cast<std::size_t>(_itemIndex)]->Activate();
}

// Subscriptions go first so that no part being shut down can call back into this object. The
// destructor calls this again after an explicit Dispose, which is why the list is cleared and the
// controllers are tested for null.
void LabyrinthLocationController::Dispose() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  if (_swipeController) _swipeController->Dispose();
  if (_playerController) _playerController->Dispose();
  if (_delayHintController) _delayHintController->Dispose();
  for (const auto& item : _items) item->Dispose();
  for (const auto& icon : _collectItems) icon->Dispose();
}

void LabyrinthLocationController::HandleDirectionChanged(Platform::Vector2 direction) {
  _playerController->ChangeDirection(direction);
  if (_delayHintController) _delayHintController->Restart();
}

void LabyrinthLocationController::HandlePlayerPositionChanged(Platform::Vector3 delta) {
  float highlight = 0;
  if (_itemIndex < static_cast<int>(_items.size())) {
    const Platform::Vector3 target =
        CellCenter(_items[static_cast<std::size_t>(_itemIndex)]->Position());
    const Platform::Vector2 piece = _playerController->Position();
    const float d = Platform::Vector2{piece.x - target.x, piece.y - target.y}.Magnitude();
    // The highlight fades linearly with the straight distance, not the path. With square cells of
    // 1.19 the radius is about 3.37: on the target the value is 1, at 1.68 away it is 0.5, and
    // beyond the radius 0.
    const float r = 2 * _cellSize.Magnitude();
    highlight = d > r ? 0.0f : std::clamp((r - d) / r, 0.0f, 1.0f);
  }
  _playerController->SetHighlight(highlight);
  // The position event is subscribed before the maze is drawn, so the scene may be absent here.
  if (!_hierarchy) return;
  // The layers move against the piece by different factors, which gives depth. A step of 1 to the
  // right moves the background 0.1 to the left and the second plan 0.02.
  auto shift = [&delta](const Platform::Ref<Platform::Transform>& layer, float factor) {
    if (layer) layer->SetPosition(layer->Position() - delta * factor);
  };
  shift(_hierarchy->Background, 0.1f);
  shift(_hierarchy->ThirdPlan, 0.05f);
  shift(_hierarchy->SecondPlan, 0.02f);
}

void LabyrinthLocationController::HandleItemCollectStarted(LabyrinthItemController& item) {
  if (_args.Ufo) _args.Ufo->SetRaysEnabled(true);
  _collectItemStarted.Raise(CellCenter(item.Position()));
  _collectItem.Raise(0.0f);
}

void LabyrinthLocationController::HandleItemCollect(LabyrinthItemController& item, float seconds) {
  const float collectTime = _args.GameDescription->CollectTimeSec;
  // With a CollectTimeSec of 2, a stay of 0.5 s reports 0.25. The step that reaches the full time
  // raises CollectItemFinished and no final 1; with a time of 0 that is already the first step.
  if (seconds < collectTime) {
    _collectItem.Raise(std::clamp(collectTime > 0 ? seconds / collectTime : 1.0f, 0.0f, 1.0f));
    return;
  }
  if (_args.Ufo) _args.Ufo->SetRaysEnabled(false);
  _collectItemFinished.Raise();
  // Once every word is in, the pictures left are only scenery.
  if (_itemIndex >= _itemsCount) {
    // Ending the stay stops the reports, which would otherwise come back here at each physics
    // step. The piece has to enter the picture again to start a new stay.
    item.AbortCollect();
    return;
  }
  const auto& target = _items[static_cast<std::size_t>(_itemIndex)];
  // Compared by address, so what counts is the picture itself and not its word.
  if (&item != target.get()) {
    item.AbortCollect();
    _wrongItemCollected.Raise(target->NameTextTid());
    return;
  }
  _collectItems[static_cast<std::size_t>(_itemIndex)]->Complete();
  const std::string previousTid = target->NameTextTid();
  // The index advances before any event goes out, so a listener that calls ActivateCollectItem
  // from ItemStarted reaches the icon of the new word.
  ++_itemIndex;
  item.Collected();
  // Set before ItemStarted is raised, so a listener that calls EnableClickHint in response is not
  // overruled.
  _disableClickHints = true;
  if (_itemIndex < _itemsCount) {
    const auto& next = _items[static_cast<std::size_t>(_itemIndex)];
    _itemStarted.Raise(_itemIndex, previousTid, next->NameTextTid());
    _delayHintController->StartRayHint(next->WorldPosition());
  } else if (!_completedRaised) {
    _completedRaised = true;
    _delayHintController->HideRayHint();
    _completed.Raise(previousTid);
  }
}

// Reached when the piece leaves before the time is up. A stay that ran its full time is already
// closed and sends no abort, so CollectItemFinished is not raised twice for it.
void LabyrinthLocationController::HandleCollectAborted(LabyrinthItemController&) {
  if (_args.Ufo) _args.Ufo->SetRaysEnabled(false);
  _collectItemFinished.Raise();
}

void LabyrinthLocationController::HandleHintRequested(std::string tid) {
  // A tap restarts the delay hints even while click hints are disabled; the switch holds back just
  // the ClickHint event.
  if (_delayHintController) _delayHintController->Restart();
  if (!_disableClickHints) _clickHint.Raise(tid);
}

}  // namespace Velmoor::App::Wordvale

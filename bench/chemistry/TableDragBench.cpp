// The chemistry element table with 118 elements: a headless frame while the cell strip is
// dragged (the character strip following item by item, the centred element cleared) with every
// element's download tracked on its cell (the tracker refreshing every 10th frame). The game's
// screen makes the table from its view template, as the running game does; the items are laid
// out by hand; no asset manager runs, so no element counts as downloaded.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/widgets/ui/ScrollRectScript.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/ChemistryGameState.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/IChemistryNeighbours.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "games/chemistry/table/ChemistryCharacterScrollItem.h"
#include "games/chemistry/table/ChemistryElementMenuInformer.h"
#include "games/chemistry/table/ChemistryElementScrollItem.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/support/MapAssetProvider.h"

namespace {

using namespace Velmoor::App::Chemistry;
using Platform::Ref;

constexpr float kTableFrame = 1.0f / 60.0f;
// Sets the number of levels, the width of both strips' content and the turning point of the drag,
// so these stay in step.
constexpr int kTableElements = 118;
// Twice the cell pitch: passing one cell moves the cell strip by 180, while the next character
// lies 360 away.
constexpr float kCharacterPitch = 360.0f;
constexpr float kCellPitch = 180.0f;
// Used both as the key in the provider and as the content's reference, so the two cannot drift
// apart.
constexpr const char* kTableView = "Assets/AssetBundle/Chemistry/UI/ElementTableView.prefab";
constexpr const char* kHand = "Assets/AssetBundle/Chemistry/UI/HelpHand.prefab";

// Relies on the created object's transform being a RectTransform, since the cast result is used
// directly. Parenting comes first, so size and position are applied relative to the final parent.
Ref<Platform::RectTransform> TableRect(const std::string& name,
                                       const Ref<Platform::Transform>& parent,
                                       Platform::Vector2 size, Platform::Vector2 at = {}) {
  auto object = Platform::GameObject::Create(name, true);
  if (parent) object->Transform()->SetParent(parent, false);
  auto rect = object->Transform().As<Platform::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return rect;
}

// A strip as the view template has it: the scroll view, its snapper, a viewport and a content
// wide enough for every item.
Ref<Platform::ScrollRect> TableStrip(const std::string& name,
                                     const Ref<Platform::Transform>& parent, float pitch,
                                     bool arrows) {
  auto strip = TableRect(name, parent, {1280, 300});
  auto scroll = strip->GameObject()->AddComponent<Platform::ScrollRect>();
  auto viewport = TableRect("Viewport", strip, {1280, 300});
  // One pitch per item plus a full viewport of 1280: 180 * 118 + 1280 = 22520 for the cells and
  // 360 * 118 + 1280 = 43760 for the characters.
  auto content = TableRect("Content", viewport, {pitch * kTableElements + 1280, 300});
  // With the pivot on the left edge, the content's x is the position of its start, and scrolling
  // on through the items makes x more negative.
  content->SetPivot({0, 0.5f});
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  // Nothing pulls the content back at its ends, so the positions the benchmark writes are not
  // clamped or sprung away.
  scroll->SetMovementType(Platform::ScrollRect::MovementType::Unrestricted);
  scroll->SetVertical(false);
  // Added once the scroll view has its viewport and content, so both can be found from the start.
  strip->GameObject()->AddComponent<Quarn::Engine::UI::ScrollViewElementSnapper>();
  if (arrows) strip->GameObject()->AddComponent<Quarn::Engine::UI::ScrollRectScript>();
  return scroll;
}

// The app's side as far as the table's screen asks: the running state (over the content) and
// forms made in place; no root UI and no asset manager, so nothing is fetched.
class TableNeighbours final : public Quarn::Service::ServiceBase,
                              public virtual IChemistryNeighbours {
 public:
  // Not owned: the world keeps the state alive through its shared pointer and sets this after
  // Init. Null until then.
  ChemistryGameState* State = nullptr;

  ChemistryGameState* RunningState() override { return State; }
  Ref<Platform::GameObject> CreateForm(const Ref<Platform::GameObject>& formTemplate) override {
    return formTemplate ? Platform::Object::Instantiate(formTemplate) : nullptr;
  }
  // Both callbacks run at once and in order, so whatever waits for a fade continues within the
  // same call. Empty callbacks are skipped.
  void FadeInAndOut(std::function<void()> onFadedIn, std::function<void()> onFadedOut) override {
    if (onFadedIn) onFadedIn();
    if (onFadedOut) onFadedOut();
  }
  void EnableBackgroundSound(float) override {}
  void FadeInAllWithCircleEffect(const Ref<Platform::Camera>&, const Platform::Bounds&,
                                 std::function<void()> onFadedIn) override {
    if (onFadedIn) onFadedIn();
  }
  void FadeOutAll() override {}
  EntryPtr GetBundleEntry(const std::string&) override { return nullptr; }
  // An empty query for each level, made without asking any asset manager.
  BundleQueryState GetBundlesQueryForLevel(const Velmoor::App::SelectableLevel&,
                                           ChemistryGameContent&) override {
    return {};
  }
  BundleQueryState GetBundleTreeQuery(const EntryPtr&,
                                      const Velmoor::App::BundleChecker&) override {
    return {};
  }
  // Handing the query back unchanged keeps a refresh of the tracker down to the table's own work.
  BundleQueryState UpdateQuery(const BundleQueryState& query) override { return query; }
  void StartDownloadQuery(const BundleQueryState&) override {}
  bool StartDownloadQueryWithConnectionCheck(const BundleQueryState&) override { return false; }
  void ForceLoadDependedBundles(const EntryPtr&, const Velmoor::App::BundleChecker&) override {}
  // The callback is dropped, not run, and the controller pointer is left as it was; code waiting
  // for this load would not continue.
  void StartDownloadQueryWithLoadingScreen(
      const BundleQueryState&, std::shared_ptr<Velmoor::App::StandardLoadingViewController>&,
      std::function<void()>) override {}
  void UnloadGameContentBundles(ChemistryGameContent&) override {}
};

void RegisterTableBenchTypes() {
  ::App::RegisterModules();
  // Stands before the module check and so runs on each call, like the registration above it; both
  // have to tolerate being repeated.
  Velmoor::Testing::RegisterMapAssetProvider();
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("Velmoor.Bench.ChemistryTable") != nullptr) return;
  auto m =
      registry.AddModule({.fullName = "Velmoor.Bench.ChemistryTable",
                          .references = {"Base", "Platform", "Quarn", "Chemistry_Game_Assembly"}});
  m.Class<TableNeighbours>("Velmoor.Bench.ChemistryTable.TableNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IChemistryNeighbours>()
      .DefaultConstructor();
}

struct TableWorld {
  TableWorld() {
    // Done here, so a benchmark can create the world without registering anything itself.
    RegisterTableBenchTypes();
    content = Platform::ScriptableObject::CreateInstance<ChemistryGameContent>();
    std::vector<Ref<Velmoor::App::SelectableLevel>> levels;
    // Ids and indices count from 1: the first pass makes id 1 named "E1", the last, with i = 117,
    // makes id 118 named "E118".
    for (int i = 0; i < kTableElements; ++i) {
      auto level = Platform::ScriptableObject::CreateInstance<ChemistryLevel>();
      level->_id = i + 1;
      level->_index = i + 1;
      level->ShortTableName = "E" + std::to_string(i + 1);
      levels.push_back(level);
    }
    // The controller later takes its levels from the content, so they have to be in it by then.
    content->AppendLevels(levels);

    // The table view's template and the hand, handed out by the provider standing in for the
    // bundles; the running state holds the content.
    using Quarn::Service::ServiceContainer;
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    neighbours = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                       std::make_shared<TableNeighbours>());
    game = std::make_shared<ChemistryGameState>();
    game->Init(content);
    // Published after Init, so the screen never sees a running state without content.
    neighbours->State = game.get();
    auto assets = TableRect("Assets", {}, {0, 0});
    // Keeps the view template and the hand from acting as live parts of the scene; the table that
    // is measured is a copy made from them.
    assets->GameObject()->SetActive(false);
    auto view = TableRect("ElementTableView", assets, {1280, 720});
    auto templates = TableRect("Templates", view, {0, 0});
    // A second inactive holder, this time inside the view, so it is copied along with it and the
    // item templates stay hidden in the live table too.
    templates->GameObject()->SetActive(false);
    auto character = TableRect("Character", templates, {300, 300});
    character->GameObject()->AddComponent<Platform::Image>();
    character->GameObject()->AddComponent<Platform::Button>();
    auto characterItem = character->GameObject()->AddComponent<ChemistryCharacterScrollItem>();
    characterItem->_characterPosition = TableRect("Position", character, {0, 0});
    characterItem->_question = TableRect("Question", character, {100, 100})->GameObject();
    auto cell = TableRect("Cell", templates, {150, 150});
    cell->GameObject()->AddComponent<Platform::Button>();
    auto cellItem = cell->GameObject()->AddComponent<ChemistryElementScrollItem>();
    cellItem->_backFill = cell->GameObject()->AddComponent<Platform::Image>();
    cellItem->_elementIndex =
        TableRect("Number", cell, {130, 40})->GameObject()->AddComponent<Platform::RichTextUI>();
    cellItem->_shortName =
        TableRect("Symbol", cell, {140, 90})->GameObject()->AddComponent<Platform::RichTextUI>();
    cellItem->_question = TableRect("Question", cell, {50, 50})->GameObject();
    cellItem->_progress =
        TableRect("Progress", cell, {150, 150})->GameObject()->AddComponent<Platform::Image>();
    auto tableTemplate = view->GameObject()->AddComponent<ChemistryElementMenuInformer>();
    // These fields point at the item templates inside the same view, so they belong to what gets
    // instantiated.
    tableTemplate->_elementCharacterPrefab = characterItem;
    tableTemplate->_elementPrefab = cellItem;
    tableTemplate->_elementCharacterScroll = TableStrip("Characters", view, kCharacterPitch, false);
    tableTemplate->_elementItemScroll = TableStrip("Cells", view, kCellPitch, true);
    provider->Assets[kTableView] = view->GameObject();
    // The accessor returns a reference, so this assignment writes the path into the content
    // itself.
    content->ChemistryElementsView() =
        Quarn::Engine::AssetReference<Platform::GameObject>(kTableView);
    provider->Assets[kHand] = TableRect("Hand", assets, {100, 100})->GameObject();
    content->HelpHandPrefab() = Quarn::Engine::AssetReference<Platform::GameObject>(kHand);

    // The game's screen with its laboratory opens on the table, made from the template.
    auto screen = Platform::GameObject::Create("ChemistryScene");
    root = screen->AddComponent<ChemistryRootInformer>();
    const auto lab = Platform::GameObject::Create("Laboratory");
    lab->Transform()->SetParent(screen->Transform(), false);
    // The root gets a bare laboratory, without instruments, as this benchmark stays on the table.
    root->_labInformer = lab->AddComponent<ChemistryLabInformer>();
    ChemistryGameControllerArgs args;
    args.RootInformer = root;
    args.Levels = content->Levels();
    controller = std::make_shared<ChemistryGameController>(std::move(args));
    root->Init(controller, false, 0);
    // The live table made by the root, not the template above; the placing and the taps below must
    // act on this one.
    table = root->ChemistryTable();
    // The items side by side, as the layout group puts them.
    for (const auto& strip : {table->_elementCharacterScroll, table->_elementItemScroll}) {
      // The strip is recognised by comparing it with the table's own cell strip, because the two
      // need different spacing.
      const float pitch = strip == table->_elementItemScroll ? kCellPitch : kCharacterPitch;
      const auto items = strip->Content();
      // Item i sits at 640 + pitch * i, where 640 is half the strip's width. The third cell lands
      // at 640 + 360 = 1000, the third character at 640 + 720 = 1360. This precedes the centring
      // below, which would otherwise work on items that are yet to move.
      for (int i = 0; i < items->ChildCount(); ++i)
        items->GetChild(i).As<Platform::RectTransform>()->SetAnchoredPosition(
            {640 + pitch * static_cast<float>(i), 0});
    }
    // Every element's download tracked: the centred element's tap starts it.
    for (const auto& level : controller->Levels()) {
      table->CenterToLevel(level);
      // Called by hand because no tick runs inside this loop to report the centring. It has to
      // come between the centring and the tap, which acts on the centred element.
      table->OnItemCentered(level);
      table->OnCharacterClicked(level);
    }
    engine.Tick(kTableFrame);
  }
  ~TableWorld() {
    using Quarn::Service::ServiceContainer;
    // Removes the provider and the neighbours while the game state still exists, so the container
    // is not left with a service whose raw pointer has expired.
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-table-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  std::shared_ptr<TableNeighbours> neighbours;
  std::shared_ptr<ChemistryGameState> game;
  Ref<ChemistryGameContent> content;
  Ref<ChemistryRootInformer> root;
  std::shared_ptr<ChemistryGameController> controller;
  Ref<ChemistryElementMenuInformer> table;
};

void BM_TableDragFrameWithStripsFollowingAndDownloadsTracked(benchmark::State& state) {
  TableWorld world;
  const auto cells = world.table->CellSnapper();
  Platform::PointerEventData press{Ref<Platform::EventSystem>()};
  // Puts the snapper into its dragging state for the whole run; without it the moves below would
  // not count as a drag.
  cells->OnBeginDrag(press);
  const auto content = world.table->_elementItemScroll->Content();
  // At 12 units a frame a cell passes in 15 frames, and the full 180 * 118 = 21240 takes 1770.
  float step = -12.0f;
  for (auto _ : state) {
    // Read back from the content each time, so a change made by the table's own components during
    // the tick is carried on from, not overwritten.
    Platform::Vector2 position = content->AnchoredPosition();
    // Back and forth across the whole table.
    if (position.x < -kCellPitch * kTableElements || position.x > 0) step = -step;
    // The bound is overshot by a single step: from -21240 the content goes to -21252, the sign
    // flips, and the next move returns it to -21240. That is no longer past the bound, so the
    // direction holds until the other end, where 12 turns back to 0.
    position.x += step;
    content->SetAnchoredPosition(position);
    world.engine.Tick(kTableFrame);
  }
}
BENCHMARK(BM_TableDragFrameWithStripsFollowingAndDownloadsTracked)->Unit(benchmark::kMicrosecond);

}  // namespace

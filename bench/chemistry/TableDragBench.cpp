// The chemistry element table with 118 elements: a headless frame while the cell strip is
// dragged (the character strip following item by item, the centred element cleared) with every
// element's download tracked on its cell (the tracker refreshing every 10th frame). The items
// are laid out by hand; no asset manager runs, so no element counts as downloaded.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "framework/widgets/ui/ScrollRectScript.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/table/ChemistryCharacterScrollItem.h"
#include "games/chemistry/table/ChemistryElementMenuInformer.h"
#include "games/chemistry/table/ChemistryElementScrollItem.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"

namespace {

using namespace Velmoor::App::Chemistry;
using Platform::Ref;

constexpr float kTableFrame = 1.0f / 60.0f;
constexpr int kTableElements = 118;
constexpr float kCharacterPitch = 360.0f;
constexpr float kCellPitch = 180.0f;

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
  auto content = TableRect("Content", viewport, {pitch * kTableElements + 1280, 300});
  content->SetPivot({0, 0.5f});
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetMovementType(Platform::ScrollRect::MovementType::Unrestricted);
  scroll->SetVertical(false);
  strip->GameObject()->AddComponent<Quarn::Engine::UI::ScrollViewElementSnapper>();
  if (arrows) strip->GameObject()->AddComponent<Quarn::Engine::UI::ScrollRectScript>();
  return scroll;
}

struct TableWorld {
  TableWorld() {
    ::App::RegisterModules();
    content = Platform::ScriptableObject::CreateInstance<ChemistryGameContent>();
    std::vector<Ref<Velmoor::App::SelectableLevel>> levels;
    for (int i = 0; i < kTableElements; ++i) {
      auto level = Platform::ScriptableObject::CreateInstance<ChemistryLevel>();
      level->_id = i + 1;
      level->_index = i + 1;
      level->ShortTableName = "E" + std::to_string(i + 1);
      levels.push_back(level);
    }
    content->AppendLevels(levels);

    auto screen = Platform::GameObject::Create("ChemistryScene");
    root = screen->AddComponent<ChemistryRootInformer>();
    ChemistryGameControllerArgs args;
    args.RootInformer = root;
    args.Levels = content->Levels();
    controller = std::make_shared<ChemistryGameController>(std::move(args));
    // Without a table view in the content the root only logs; the table below is made by hand.
    root->Init(controller, false, 0);

    auto view = TableRect("ElementTableView", {}, {1280, 720});
    auto templates = TableRect("Templates", view, {0, 0});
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

    table = view->GameObject()->AddComponent<ChemistryElementMenuInformer>();
    table->_elementCharacterPrefab = characterItem;
    table->_elementPrefab = cellItem;
    table->_elementCharacterScroll = TableStrip("Characters", view, kCharacterPitch, false);
    table->_elementItemScroll = TableStrip("Cells", view, kCellPitch, true);
    table->Init(content, root);
    // The items side by side, as the layout group puts them.
    for (const auto& strip : {table->_elementCharacterScroll, table->_elementItemScroll}) {
      const float pitch = strip == table->_elementItemScroll ? kCellPitch : kCharacterPitch;
      const auto items = strip->Content();
      for (int i = 0; i < items->ChildCount(); ++i)
        items->GetChild(i).As<Platform::RectTransform>()->SetAnchoredPosition(
            {640 + pitch * static_cast<float>(i), 0});
    }
    // Every element's download tracked: the centred element's tap starts it.
    for (const auto& level : controller->Levels()) {
      table->CenterToLevel(level);
      table->OnItemCentered(level);
      table->OnCharacterClicked(level);
    }
    engine.Tick(kTableFrame);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-table-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<ChemistryGameContent> content;
  Ref<ChemistryRootInformer> root;
  std::shared_ptr<ChemistryGameController> controller;
  Ref<ChemistryElementMenuInformer> table;
};

void BM_TableDragFrameWithStripsFollowingAndDownloadsTracked(benchmark::State& state) {
  TableWorld world;
  const auto cells = world.table->CellSnapper();
  Platform::PointerEventData press{Ref<Platform::EventSystem>()};
  cells->OnBeginDrag(press);
  const auto content = world.table->_elementItemScroll->Content();
  float step = -12.0f;
  for (auto _ : state) {
    Platform::Vector2 position = content->AnchoredPosition();
    // Back and forth across the whole table.
    if (position.x < -kCellPitch * kTableElements || position.x > 0) step = -step;
    position.x += step;
    content->SetAnchoredPosition(position);
    world.engine.Tick(kTableFrame);
  }
}
BENCHMARK(BM_TableDragFrameWithStripsFollowingAndDownloadsTracked)->Unit(benchmark::kMicrosecond);

}  // namespace

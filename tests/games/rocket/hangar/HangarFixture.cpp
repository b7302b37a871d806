/*
 * Builds a small hangar from code, so that controller tests need no shipped content. `SetUp` makes
 * the options, the scene and the window but no controller; `Start` sets the blueprint's length and
 * then creates and runs the controller, so the helpers that read the ring or the slots work only
 * after it. Those helpers find parts by object name: `Option` puts the name on the template, and
 * `RingEntryOf` and `SlotNames` read it back from the parts in the scene.
 */
#include "tests/games/rocket/hangar/HangarFixture.h"

#include <algorithm>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit::Testing {

void HangarFixture::SetUp() {
  ShellAppTest::SetUp();
  config = Platform::ScriptableObject::CreateInstance<ZorbitConfig>();
  // Arguments are count, then how many are open. Here both centres are open; of the four tanks
  // Tank0 and Tank1 are open and Tank2 and Tank3 locked; of the three engines only Engine2 is
  // locked.
  config->_commandCenters = Options("Centre", 2, 2, kCentreHeight);
  config->_fuelTanks = Options("Tank", 4, 2, kTankHeight);
  config->_engines = Options("Engine", 3, 2, kEngineHeight);
  level = Platform::ScriptableObject::CreateInstance<ZorbitSelectableLevel>();
  // Left without a length, which `Start` fills in for each test.
  level->_blueprint = Platform::ScriptableObject::CreateInstance<ZorbitRocketBlueprintConfig>();

  hangar = CreateWith<ZorbitHangarInformer>("Hangar");
  const auto root = hangar->Transform();
  const auto camera = CreateWith<Platform::Camera>("Camera", root);
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(1.2f);
  camera->Transform()->SetPosition({0, 0, 10});
  // The camera stands at z 10, so it needs half a turn about y to look back at the parts around z
  // 0.
  camera->Transform()->SetLocalEulerAngles({0, 180, 0});
  hangar->Camera = camera;
  hangar->Selection = CreateObject("Selection", root);
  hangar->RocketHolder = CreateObject("RocketHolder", root)->Transform();
  hangar->PartsHolder = CreateObject("PartsHolder", root)->Transform();
  hangar->ObjectPoolHolder = CreateObject("Pool", root)->Transform();
  hangar->LockedItemColor = Platform::Color(0.5f, 0.5f, 0.5f, 1.0f);
  hangar->OptionsItemsRadius = 0.5f;
  // Each hologram is as tall as the real parts of its kind, so mounting a part in its place leaves
  // the stack's height unchanged.
  hangar->BlueprintCommandCenter = PartTemplate("BlueprintCentre", kCentreHeight, true);
  hangar->BlueprintFuelTank = PartTemplate("BlueprintTank", kTankHeight, true);
  hangar->BlueprintEngine = PartTemplate("BlueprintEngine", kEngineHeight, true);
  const auto badge = CreateWith<ZorbitHangarItemControlComponent>("Badge");
  badge->LockedAnimation = CreateObject("Locked", badge->Transform());
  badge->NewAnimation = CreateObject("New", badge->Transform());
  hangar->ItemControlPrefab = badge;

  view = CreateWith<ZorbitHangarViewInformer>("HangarView");
  goButton = CreateObject("Go", view->Transform());
  cancelButton = CreateObject("Cancel", view->Transform());
  hand = CreateObject("Hand", view->Transform());
  // Starts hidden, so a test that finds the hand active knows it was shown during the run.
  hand->SetActive(false);
  view->GoBtn = goButton;
  view->CancelBtn = cancelButton;
  view->HandHelpAnimator = hand;
}

// The part's height is the distance between its joints: "Bottom" stays at the root's origin and
// "Top" sits `height` above it, 0.25 for a tank. Heights differ between the kinds, so a stack that
// mixed them up would come out wrong.
Ref<ZorbitRocketItem> HangarFixture::PartTemplate(const std::string& name, float height,
                                                  bool hologram) {
  const auto part = CreateWith<ZorbitRocketItem>(name);
  const auto visual = CreateObject("Visual", part->Transform());
  visual->AddComponent<Platform::SpriteRenderer>();
  const auto top = CreateObject("Top", part->Transform());
  top->Transform()->SetLocalPosition({0, height, 0});
  part->_isItHologram = hologram;
  part->_visuial = visual->Transform();
  part->_topAnchor = top->Transform();
  part->_bottomAnchor = CreateObject("Bottom", part->Transform())->Transform();
  // Out of the way, as a bundle's template would be.
  part->Transform()->SetPosition({100, 100, 0});
  return part;
}

Ref<ZorbitRocketItemConfig> HangarFixture::Option(const std::string& name, float height,
                                                  bool opened) {
  const auto option = Platform::ScriptableObject::CreateInstance<ZorbitRocketItemConfig>();
  option->_isOpenedOnStart = opened;
  // Only the template gets the name; the option itself is left unnamed here.
  option->_prefab = PartTemplate(name, height)->GameObject();
  return option;
}

std::vector<Ref<ZorbitRocketItemConfig>> HangarFixture::Options(const std::string& prefix,
                                                                int count, int open, float height) {
  std::vector<Ref<ZorbitRocketItemConfig>> options;
  for (int i = 0; i < count; ++i)
    options.push_back(Option(prefix + std::to_string(i), height, i < open));
  return options;
}

// The length must be set before `Init` receives the level. `Start(1)` makes three slots: centre,
// tank, engine. The closing `Step` runs a frame, so tests begin with a hangar that has updated
// once.
void HangarFixture::Start(int length) {
  level->_blueprint->_rocketLenght = length;
  controller = ControllerFactory::Create<ZorbitHangarController>(hangar);
  controller->Initialize();
  controller->InitView({}, view);
  controller->Init(config, level);
  Step();
}

// Needs a slot being edited and an `index` within its options. Goes by name because the ring holds
// its own part objects; empty entries are skipped, and an empty Ref comes back if none matches.
Ref<ZorbitRocketItem> HangarFixture::RingEntryOf(int index) const {
  const auto* slot = controller->CurEditItem();
  const std::string name = slot->Options[static_cast<std::size_t>(index)]->PartName();
  for (const auto& part : Ring())
    if (part && part->GameObject()->Name() == name) return part;
  return {};
}

// Gives -1 for a part that isn't in the ring. `Ring()` returns a reference to the hangar's own
// vector, so iterators from the separate calls belong together.
int HangarFixture::RingIndexOf(const Ref<ZorbitRocketItem>& part) const {
  const auto found = std::find(Ring().begin(), Ring().end(), part);
  return found == Ring().end() ? -1 : static_cast<int>(found - Ring().begin());
}

void HangarFixture::Mount(int index) {
  const auto part = RingEntryOf(index);
  // The controller wants the position in the ring, not the option's index; the two need not agree,
  // as an option can have several copies there.
  controller->CommandSetActivePart(part, RingIndexOf(part));
}

std::vector<std::string> HangarFixture::SlotNames() const {
  std::vector<std::string> names;
  for (const auto& slot : controller->EditorRocketItems())
    names.push_back(slot.Selected ? slot.Selected->GameObject()->Name() : "");
  return names;
}

}  // namespace Velmoor::App::Zorbit::Testing

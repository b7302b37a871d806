#pragma once
// A hangar built in code on the app shell's fixture: part templates of three heights (command
// centre, fuel tank, engine) with their joints and a sprite each, their options (some open, some
// locked), the holograms, the badge, a camera looking at the rocket from +z, and a hangar window
// with its Go, Cancel and hand objects. Start() makes the controller as the flow does and
// initialises it without a game flow.

#include <memory>
#include <string>
#include <vector>

#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/hangar/ZorbitHangarController.h"
#include "games/rocket/hangar/ZorbitHangarInformer.h"
#include "games/rocket/hangar/ZorbitHangarItemControlComponent.h"
#include "games/rocket/hangar/ZorbitHangarViewController.h"
#include "games/rocket/hangar/ZorbitHangarViewInformer.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Zorbit::Testing {

using Platform::Ref;

constexpr float kEngineHeight = 0.3f;
constexpr float kTankHeight = 0.25f;
constexpr float kCentreHeight = 0.35f;

class HangarFixture : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override;

  // A part template, far off: root, "Visual" (a white sprite), "Top" at `height`, "Bottom".
  Ref<ZorbitRocketItem> PartTemplate(const std::string& name, float height, bool hologram = false);
  Ref<ZorbitRocketItemConfig> Option(const std::string& name, float height, bool opened);
  // Options named <prefix>0.. of which the first `open` are open from the start.
  std::vector<Ref<ZorbitRocketItemConfig>> Options(const std::string& prefix, int count, int open,
                                                   float height);

  // Builds the hangar for a blueprint of `length` fuel tanks and starts it.
  void Start(int length = 1);

  std::shared_ptr<ZorbitHangarController> controller;
  Ref<ZorbitHangarInformer> hangar;
  Ref<ZorbitHangarViewInformer> view;
  Ref<ZorbitConfig> config;
  Ref<ZorbitSelectableLevel> level;
  Ref<Platform::GameObject> goButton, cancelButton, hand;

  const std::vector<Ref<ZorbitRocketItem>>& Ring() const {
    return hangar->CurrentRocketOpinionItems();
  }
  // The ring entry that shows option `index` of the edited slot (the first of its copies).
  Ref<ZorbitRocketItem> RingEntryOf(int index) const;
  int RingIndexOf(const Ref<ZorbitRocketItem>& part) const;
  // Mounts the ring entry of option `index` as a tap on it would.
  void Mount(int index);
  std::vector<std::string> SlotNames() const;
};

}  // namespace Velmoor::App::Zorbit::Testing

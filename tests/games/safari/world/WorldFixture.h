#pragma once
// The location's tests: the kit's headless engine (the safari module registered, the event bus
// emptied) with the running configuration and a loaded child account, and small builders of
// physics objects: cargo (a body with a box) and zones (a weightless frozen body with a trigger,
// as the scene carries them).

#include <memory>
#include <string>
#include <vector>

#include "games/safari/flow/SafariConfig.h"
#include "games/safari/flow/SafariUserAccount.h"
#include "games/safari/kit/EventsManager.h"
#include "platform/engine/math/Vector3.h"
#include "tests/games/safari/kit/KitFixture.h"

namespace Velmoor::App::Safari {
class Cargo;
}

namespace Velmoor::App::Safari::Testing {

class WorldTest : public KitTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The child of the loaded account.
  std::shared_ptr<SafariUserAccount> Child() const;
  // A cargo at `position` with a 1 x 1 box and a trigger of that size below it (weightless
  // unless `gravity`).
  Platform::Ref<Cargo> MakeCargo(const std::string& name, const Platform::Vector3& position,
                                 std::vector<std::string> tags, bool gravity = false);
  // A zone object: a 2 x 2 trigger box of its own (no body), as the content's are.
  Platform::Ref<Platform::GameObject> MakeZone(const std::string& name,
                                               const Platform::Vector3& position);
  // Physics steps (0.02 s frames, one step each).
  void Steps(int count) { Step(count, 0.02f); }
  // The events of `name` fired from now on, by sender and record.
  struct Fired {
    EventsManagerSender sender;
    EventsManagerArgsPtr args;
  };
  std::shared_ptr<std::vector<Fired>> Record(GlobalEvents name);

  Platform::Ref<SafariConfig> config;
};

}  // namespace Velmoor::App::Safari::Testing

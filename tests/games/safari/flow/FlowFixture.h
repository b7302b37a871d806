#pragma once
// The level flow's tests: a headless engine with the safari module registered, the event bus
// emptied around each test, a configuration with one level set ("0": "0_0" → "0_1" → "1_0"), the
// rewards {0: 5, 1: 8} and the account store loaded with its default child in set "0".

#include <memory>
#include <vector>

#include "games/safari/AccountManager.h"
#include "games/safari/flow/SafariConfig.h"
#include "games/safari/kit/EventsManager.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Safari::Testing {

class FlowTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The current child of the account store.
  std::shared_ptr<SafariUserAccount> Child() const;
  // Records every firing of the event.
  std::vector<EventsManagerArgsPtr>& Record(GlobalEvents event);

  Platform::Ref<SafariConfig> config_;
  Platform::Ref<SafariLevelsSet> set_;

 private:
  std::vector<std::unique_ptr<std::vector<EventsManagerArgsPtr>>> recorded_;
};

}  // namespace Velmoor::App::Safari::Testing

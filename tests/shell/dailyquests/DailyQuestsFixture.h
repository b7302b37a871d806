#pragma once
// The daily quests' fixture: the app's account on the loopback server as user "77" (its saves
// accepted), a recording classroom service, and a quests service over items of given costs
// initialised as the first menu window does (with WithLayeredService, the one the components
// find in the "Permanent" layer).

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "framework/core/services/ServiceContainer.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/dailyquests/DailyQuestsService.h"
#include "tests/shell/app/services/RecordingClassroomService.h"
#include "tests/shell/backend/PermanentServicesTest.h"

namespace Velmoor::App::DailyQuests {

using Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Platform::Testing::ScriptedReply;
using Rarerar::Testing::PermanentServicesTest;

inline constexpr const char* kProperties = "/funvale/userservice/api/user/77/properties";

class DailyQuestsTest : public PermanentServicesTest {
 protected:
  void SetUp() override {
    PermanentServicesTest::SetUp();
    Testing::RecordingClassroomService::Register();
    classroom = std::make_shared<Testing::RecordingClassroomService>();
    // The classroom (and, for the components, the quests) are permanent services of the app.
    StartAsUserWith("77", [this](Quarn::Service::ServiceContainerLayer& layer) {
      layer.Add<Classroom::IClassroomService>(classroom);
      if (WithLayeredService()) layered = layer.Add(std::make_shared<DailyQuestsService>());
    });
    server.Script("POST", kProperties, {ScriptedReply::Answer(200, "{}")});
  }
  void TearDown() override {
    if (quests && quests != layered) quests->Dispose();
    quests.reset();
    layered.reset();
    PermanentServicesTest::TearDown();
  }
  virtual bool WithLayeredService() const { return false; }
  // The option of "DailyQuestsABTests" the server settings give (none: the set is missing).
  void SetOption(const std::optional<std::string>& option) {
    if (!option) return;
    account->ServerSettingsSetting().SetValue(
        std::make_shared<ServerSettings>(Base::Json::FromJson<ServerSettings>(
            SettingsWithTests({{"DailyQuestsABTests", {*option}}}))));
  }
  // A service over items of these costs, initialised as the first menu window does.
  void Start(std::vector<std::int32_t> costs, std::optional<std::string> option = "Quests_A",
             bool inLayer = false) {
    SetOption(option);
    auto config = Platform::ScriptableObject::CreateInstance<DailyQuestsConfig>();
    for (std::int32_t cost : costs) {
      auto item = Platform::ScriptableObject::CreateInstance<StuffConfig>();
      item->_cost = cost;
      config->_stuff.push_back(item);
    }
    config->_localizationLanguages = {"English", "Russian"};
    if (inLayer) {
      quests = layered;
    } else {
      if (quests && quests != layered) quests->Dispose();
      quests = std::make_shared<DailyQuestsService>();
      quests->Initialize();
    }
    quests->SetConfig(config);
    quests->InitializeWithAbTestOption();
  }
  DailyQuestsData& Data() { return *quests->Data(); }
  void Playtime(double seconds) {
    FunvaleAnalyticTracker::OnTrackPlaytime().Raise("Numbers", seconds);
  }
  std::size_t Uploads() const { return RequestsTo(kProperties).size(); }

  std::shared_ptr<Testing::RecordingClassroomService> classroom;
  std::shared_ptr<DailyQuestsService> quests;
  // The one in the "Permanent" layer (WithLayeredService), which the components find.
  std::shared_ptr<DailyQuestsService> layered;
};

}  // namespace Velmoor::App::DailyQuests

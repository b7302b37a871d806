// The debug menu's "Lang" group in the app's permanent services.
#include <gtest/gtest.h>

#include "framework/core/services/IService.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/LanguageService.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/app/debug/DebugControlGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/language/DebugLanguageSelector.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "tests/shell/app/gamestates/GameKitFixture.h"

namespace Velmoor::App::Testing {
namespace {

using Quarn::Engine::Localization::LanguageInfo;
using Quarn::Engine::Localization::Localizator;
using Quarn::Service::IService;
using Strings = std::vector<std::string>;

class DebugLanguageSelectorTest : public GameKitTest {
 protected:
  void SetUp() override {
    GameKitTest::SetUp();
    Start({});
    auto languages = std::make_shared<Localizator::LanguageList>();
    for (const char* name : {"English", "German"})
      languages->push_back(std::make_shared<LanguageInfo>(name, false, name));
    Localizator::SetLanguagesList(languages);
  }
  void TearDown() override {
    Localizator::Reset();
    GameKitTest::TearDown();
  }
  Strings Titles() const {
    Strings titles;
    const auto menu = IService::Get<DebugMenuController>();
    for (const auto& control : menu->Groups().at("Lang")->Controls) titles.push_back(control->Text->Value());
    return titles;
  }
  void ListUpdated() { IService::Get<Brisola::Lib::Localization::LanguageService>()->SendUpdateEvent(); }
};

TEST_F(DebugLanguageSelectorTest, LanguageButtonsComeWithEachListUpdateWithoutDuplicates) {
  ASSERT_TRUE(IService::Get<DebugMenuController>()->Groups().count("Lang"));
  EXPECT_EQ(Titles(), (Strings{"TIDS"})) << "before the first update";
  IService::Get<FunvaleAccount>()->GameLanguage().SetValue("German");
  ListUpdated();
  EXPECT_EQ(Titles(), (Strings{"TIDS", "English", "<color=yellow>German</color>"}));
  ListUpdated();
  EXPECT_EQ(Titles(), (Strings{"TIDS", "English", "<color=yellow>German</color>"}));
}

TEST_F(DebugLanguageSelectorTest, TheHighlightFollowsTheStoredLanguageWhateverChangedIt) {
  IService::Get<FunvaleAccount>()->GameLanguage().SetValue("German");
  ListUpdated();
  IService::Get<FunvaleAccount>()->GameLanguage().SetValue("English");
  EXPECT_EQ(Titles(), (Strings{"TIDS", "<color=yellow>English</color>", "German"}));
  EXPECT_TRUE(ExpectLog("Language changed"));
}

}  // namespace
}  // namespace Velmoor::App::Testing

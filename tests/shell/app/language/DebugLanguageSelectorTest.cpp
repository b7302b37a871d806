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

// Compares the texts of the debug menu's language buttons, in order, with a list worked out from
// the localiser's own names. Titles() reads the live menu and Expected() builds the reference, and
// both are evaluated afresh at each check, so a button left over or missing shows up as a
// difference. The languages sit in the localiser's static state, which is cleared on the way down
// before the base fixture goes.
class DebugLanguageSelectorTest : public GameKitTest {
 protected:
  void SetUp() override {
    GameKitTest::SetUp();
    Start({});
  }
  void TearDown() override {
    Localizator::Reset();
    GameKitTest::TearDown();
  }
  Strings Titles() const {
    Strings titles;
    const auto menu = IService::Get<DebugMenuController>();
    for (const auto& control : menu->Groups().at("Lang")->Controls)
      titles.push_back(control->Text->Value());
    return titles;
  }
  // "TIDS", then the localiser's languages, `highlighted` in yellow.
  static Strings Expected(const std::string& highlighted) {
    // With the names English and German and "English" highlighted, this gives "TIDS", English in
    // yellow, then plain German; a name that is not listed highlights nothing.
    Strings titles{"TIDS"};
    for (const std::string& name : Localizator::LanguageNames())
      titles.push_back(name == highlighted ? "<color=yellow>" + name + "</color>" : name);
    return titles;
  }
  void ListUpdated() {
    IService::Get<Brisola::Lib::Localization::LanguageService>()->SendUpdateEvent();
  }
};

TEST_F(DebugLanguageSelectorTest, LanguageButtonsComeWithEachListUpdateWithoutDuplicates) {
  ASSERT_TRUE(IService::Get<DebugMenuController>()->Groups().count("Lang"));
  EXPECT_EQ(Titles(), (Strings{"TIDS"})) << "before the first update";
  IService::Get<FunvaleAccount>()->GameLanguage().SetValue("English");
  // The language service's first update follows the localiser's headers.
  Localizator::LoadLanguageHeaders(false);
  // With one language the comparison could not tell the highlighted button from the others.
  ASSERT_GE(Localizator::LanguageNames().size(), 2u);
  EXPECT_EQ(Titles(), Expected("English"));
  ListUpdated();
  EXPECT_EQ(Titles(), Expected("English")) << "the buttons replaced, none twice";
}

TEST_F(DebugLanguageSelectorTest, TheHighlightFollowsTheStoredLanguageWhateverChangedIt) {
  Localizator::LoadLanguageHeaders(false);
  ListUpdated();
  const std::string other = Localizator::LanguageNames().at(1);
  // Set on the account and not through a button, with no list update after it, so the highlight
  // has to follow the stored value itself.
  IService::Get<FunvaleAccount>()->GameLanguage().SetValue(other);
  EXPECT_EQ(Titles(), Expected(other));
  EXPECT_TRUE(ExpectLog("Language changed"));
}

}  // namespace
}  // namespace Velmoor::App::Testing

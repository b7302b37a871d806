/*
 * Builds the A/B test pages as a small navigation tree inside one debug group. TopPage leads to
 * the reset, set and debug pages, and the last two lead on to a page of options for one set. Each
 * page begins with StartPage, which empties the group and adds the way back, and then adds its own
 * buttons through the caller's function. Choices end in Choose or Clear, which write through
 * AbTestResetHelper. No page state is kept between clicks: the closures carry it, and the sets are
 * read afresh for each list.
 */
#include "shell/app/debug/DebugABTests.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/storage/StoredSetting.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/backend/account/ABTest.h"
#include "shell/backend/account/AbTestResetHelper.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App {

using Quarn::Colors;
using Quarn::LogUtil;
using Rarerar::Account::ABTest;
using Rarerar::Account::AbTestResetHelper;
using Rarerar::Account::ABTestSet;

namespace {

constexpr const char* kOnboarding = "Onboarding";

// Copied into the button closures, so a page can still build the next one after the function that
// made it has returned.
struct Page {
  DebugABTests::AddButton addButton;
  Base::Action<> onExit;
};

// "Debug" in the country list serves as a marker here, not as a country.
bool IsDebugTest(const ABTest& test) {
  return std::ranges::find(test.CountryCodes, "Debug") != test.CountryCodes.end();
}

std::shared_ptr<FunvaleAccount> Account() {
  return Quarn::Service::IService::GetOrNull<FunvaleAccount>();
}

std::shared_ptr<DebugMenuController> Menu() {
  return Quarn::Service::IService::GetOrNull<DebugMenuController>();
}

std::vector<ABTestSet> Sets() {
  const auto account = Account();
  const auto settings = account ? account->StoredServerSettings() : nullptr;
  if (!settings) {
    LogUtil::LogError("[DebugABTests] No server settings are stored yet: no A/B test sets");
    return {};
  }
  return settings->TestSettings;
}

// The onboarding's and the tutorial's stored state goes back to the first run with the choice.
void ResetOwnerState(const std::string& setName) {
  if (setName == kOnboarding) {
    Quarn::Engine::Settings::StoredSetting<std::string>("OnBoardingType", "Installation")
        .SetValue("Installation");
  }
}

void Choose(const std::string& setName, const std::string& option) {
  ResetOwnerState(setName);
  AbTestResetHelper::Set(setName, option);
}

void Clear(const std::string& setName) {
  ResetOwnerState(setName);
  AbTestResetHelper::Reset({setName});
}

// The caller's addButton has to fill the same group that is cleared here, or the buttons of
// earlier pages would pile up. On the option page of "Onboarding" the back button reads
// "<Onboarding"; where backName is empty it is just "<".
void StartPage(const std::string& backName, Base::Action<> back, const Page& page) {
  const auto menu = Menu();
  if (menu) menu->ClearButtons(DebugMenuController::DebugResetGroup);
  page.addButton(LogUtil::BoldColored("<" + backName, Colors::yellow), std::move(back));
}

void CellSize(float width, float height) {
  if (const auto menu = Menu()) menu->ChangeButtonsGridCellsSizes(width, height);
}

std::string SetTitle(const ABTestSet& set) {
  return LogUtil::Colored(set.TestSetName, DebugABTests::IsOverridden(set)
                                               ? Platform::Color(1.0f, 0.0f, 0.0f, 1.0f)
                                               : Platform::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

// The number in a title is only the position in the list, and the stored choice is the option's
// text: options A and B show as "0-A" and "1-B". Each closure copies its option because the vector
// may be a temporary of the caller.
void OptionButtons(const std::string& setName, const std::vector<std::string>& options,
                   const Page& page) {
  CellSize(setName == kOnboarding ? 2000.0f : 300.0f, setName == kOnboarding ? 400.0f : 200.0f);
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::string title =
        LogUtil::BoldColored(std::to_string(i), Platform::Color(0.0f, 0.0f, 1.0f, 1.0f)) + "-" +
        options[i];
    page.addButton(title, [setName, option = options[i]] { Choose(setName, option); });
  }
}

// Declared ahead because the pages refer to each other in a circle: each subpage's back button
// opens the page that opened it.
void TopPage(const Page& page);

void ResetPage(const Page& page) {
  StartPage(
      "", [page] { TopPage(page); }, page);
  CellSize(300.0f, 200.0f);
  page.addButton("R: ResetAllAbtest", [] { AbTestResetHelper::ResetAllAbTest(); });
  // Titles get their colour when the page is built; clearing a set does not rebuild the page.
  for (const ABTestSet& set : Sets())
    page.addButton(SetTitle(set), [name = set.TestSetName] { Clear(name); });
}

void SetPage(const Page& page);

void OptionPage(const ABTestSet& set, const Page& page) {
  StartPage(
      set.TestSetName, [page] { SetPage(page); }, page);
  OptionButtons(set.TestSetName, DebugABTests::Options(set), page);
}

void SetPage(const Page& page) {
  StartPage(
      "", [page] { TopPage(page); }, page);
  CellSize(300.0f, 200.0f);
  for (const ABTestSet& set : Sets())
    page.addButton(SetTitle(set), [set, page] {
      // Tested again at the click, since the country or language may have changed after the title
      // was coloured.
      if (!DebugABTests::IsOverridden(set)) OptionPage(set, page);
    });
}

void DebugPage(const Page& page);

void DebugOptionPage(const ABTestSet& set, const Page& page) {
  StartPage(
      set.TestSetName, [page] { DebugPage(page); }, page);
  OptionButtons(set.TestSetName, DebugABTests::DebugOptions(set), page);
}

void DebugPage(const Page& page) {
  StartPage(
      "", [page] { TopPage(page); }, page);
  CellSize(300.0f, 200.0f);
  // Only sets with at least one "Debug" test are listed. Unlike on the set page, a forced option
  // does not block the choice here.
  for (const ABTestSet& set : Sets())
    if (std::ranges::any_of(set.Tests, IsDebugTest))
      page.addButton(set.TestSetName, [set, page] { DebugOptionPage(set, page); });
}

void TopPage(const Page& page) {
  StartPage("", page.onExit, page);
  CellSize(300.0f, 200.0f);
  page.addButton("Reset", [page] { ResetPage(page); });
  page.addButton("Set", [page] { SetPage(page); });
  page.addButton("Debug", [page] { DebugPage(page); });
}

}  // namespace

void DebugABTests::CreateABTestDebugGroup(AddButton addButton, Base::Action<> onExit) {
  TopPage(Page{std::move(addButton), std::move(onExit)});
}

// The first test that suits country, language and device decides alone. If it forces nothing, the
// answer is false even when a later suitable test forces an option. Without an account or a
// current language the tests are asked with an empty name.
bool DebugABTests::IsOverridden(const ABTestSet& set) {
  const auto account = Account();
  const std::string country = account ? account->Country() : std::string();
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const std::string languageName = language ? language->Name() : std::string();
  const std::string device = Rarerar::Account::AccountBase::DeviceType();
  for (const ABTest& test : set.Tests)
    if (test.IsSuitableForCountry(country) && test.IsSuitableForLanguage(languageName) &&
        test.IsSuitableForDevice(device))
      return !test.OverrideTestOption.empty();
  return false;
}

// Example: a test with default A at chance 50 and options B, then one with default C at chance 0
// and options A, B, D, give A, B, D. C is left out because its chance is 0 and no test lists it as
// an option.
std::vector<std::string> DebugABTests::Options(const ABTestSet& set) {
  std::vector<std::string> options;
  const auto add = [&options](const std::string& option) {
    if (std::ranges::find(options, option) == options.end()) options.push_back(option);
  };
  for (const ABTest& test : set.Tests) {
    if (IsDebugTest(test)) continue;
    if (test.DefaultOptionChance > 0) add(test.DefaultOption);
    for (const std::string& option : test.TestOptions) add(option);
  }
  return options;
}

// The list is returned as stored: the default option is not added and repeated options stay,
// unlike in Options. Without a "Debug" test it is empty.
std::vector<std::string> DebugABTests::DebugOptions(const ABTestSet& set) {
  for (const ABTest& test : set.Tests)
    if (IsDebugTest(test)) return test.TestOptions;
  return {};
}

}  // namespace Velmoor::App

// The language service over the entry scene's services: the choose-language window as the app
// ships it ("UI/Views/LanguageSelectViewNew") with its entries in order, the current language's
// colours, a pick, the same template listing a game's second language; and a reload of the
// localisation files announced once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/LocalizationsService.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/device/DeviceLocale.h"
#include "shell/app/language/FunvaleLanguageService.h"
#include "shell/app/language/LanguageSelectController.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/ServerSettings.h"
#include "tests/shell/app/gamestates/GameKitFixture.h"

namespace Velmoor::App::Testing {
namespace {

using Quarn::Engine::Localization::LanguageInfo;
using Quarn::Engine::Localization::Localizator;
using Strings = std::vector<std::string>;

// Drives the choose-language window through the running services: a call on the language service
// or the form factory opens the shipped template, and entry buttons are invoked in place of taps.
// SetUp() fixes what the order depends on, namely the device locale, the enabled languages, the
// current language and the shown names. The last test leaves the window out and counts the
// service's update events when the files are reloaded. Locale and localiser are static state, so
// TearDown() sets both again.
class LanguageSelectWindowTest : public GameKitTest {
 protected:
  void SetUp() override {
    GameKitTest::SetUp();
    // Makes French the device's language, which the window is expected to list first, ahead of the
    // current language English.
    Platform::Device::DeviceLocale::SetLocale("fr_FR.UTF-8");
    nlohmann::json entries = nlohmann::json::array();
    // "Empty" is enabled here but is not among the localiser's languages, so the tests can tell
    // that the window leaves it out.
    for (const char* name : {"English", "German", "French", "Dutch", "Empty"})
      entries.push_back({{"Language", name}, {"Code", name}, {"Enabled", true}});
    const nlohmann::json config{{"type", "Velmoor.App.LocalizationConfig"},
                                {"fields", {{"Localizations", entries}}}};
    Start({.other = {
               {"config", {{"Config/LocalizationConfig.asset.json", config.dump()}}, {}, true}}});
    Localizator::Reset();
    auto languages = std::make_shared<Localizator::LanguageList>();
    for (const auto& [name, tag] : std::vector<std::pair<std::string, std::string>>{
             {"English", "en"}, {"German", "de"}, {"French", "fr-FR"}, {"Dutch", "nl"}})
      languages->push_back(std::make_shared<LanguageInfo>(name, false, tag));
    // The names as the list shows them: German sorts before Dutch by its own name.
    const auto english = languages->front();
    // The texts go into English because it becomes the current language below.
    for (const auto& [key, text] :
         std::vector<std::pair<std::string, std::string>>{{"LanguageSelect_English", "English"},
                                                          {"LanguageSelect_German", "Deutsch"},
                                                          {"LanguageSelect_French", "Français"},
                                                          {"LanguageSelect_Dutch", "Nederlands"}})
      english->AddString(key, text, {});
    english->MarkLoaded();
    Localizator::SetLanguagesList(languages);
    Localizator::SetCurrentLanguage(english);
    // Comes last, since loading the headers is what makes the service apply the configuration's
    // switches to the list then in place.
    Localizator::LoadLanguageHeaders(false);
  }
  void TearDown() override {
    Localizator::Reset();
    Platform::Device::DeviceLocale::SetLocale("");
    GameKitTest::TearDown();
  }
  static Platform::Ref<LanguageSelectViewInformer> OpenView() {
    // A view counts as open while it is active in the hierarchy; with none, the empty reference
    // converts to false, which the StepUntil() conditions rely on.
    for (const auto& view : Platform::Object::FindObjectsOfType<LanguageSelectViewInformer>())
      if (view->GameObject()->ActiveInHierarchy()) return view;
    return {};
  }
  // The entries' text keys in list order.
  static Strings Entries(const Platform::Ref<LanguageSelectViewInformer>& view) {
    Strings keys;
    for (int i = 0; i < view->ItemsPanel->ChildCount(); ++i)
      keys.push_back(view->ItemsPanel->GetChild(i)
                         ->GameObject()
                         ->GetComponent<LanguageSelectItemInformer>()
                         ->Text->Key());
    return keys;
  }
  // The index is the place in the shown list, from 0, and must be below the panel's child count.
  static Platform::Ref<LanguageSelectItemInformer> Entry(
      const Platform::Ref<LanguageSelectViewInformer>& view, int index) {
    return view->ItemsPanel->GetChild(index)
        ->GameObject()
        ->GetComponent<LanguageSelectItemInformer>();
  }
};

TEST_F(LanguageSelectWindowTest, TheWindowListsTheOfferedLanguagesAndHandsOnAPick) {
  const auto service = Quarn::Service::IService::Get<FunvaleLanguageService>();
  Strings chosen;
  service->ShowChooseLanguageWindow([&](std::string name) { chosen.push_back(std::move(name)); });
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(OpenView()); }));
  const auto view = OpenView();
  EXPECT_EQ(view->TitleMessageText->Key(), "Settings_PlaygroundLanguage_Select");
  EXPECT_EQ(Entries(view), (Strings{"LanguageSelect_French_ver2", "LanguageSelect_English_ver2",
                                    "LanguageSelect_German_ver2", "LanguageSelect_Dutch_ver2"}))
      << "the device's language, the system's, then by the shown name; never \"Empty\"";
  // Colours are compared with the template's own, so the test holds when the shipped colours
  // change.
  const auto template_ = view->ItemTemplate->GetComponent<LanguageSelectItemInformer>();
  EXPECT_EQ(Entry(view, 1)->BorderImage->Color(), template_->SelectedColors.Background)
      << "the current language";
  EXPECT_EQ(Entry(view, 2)->BorderImage->Color(), template_->RegularColors.Background);

  Entry(view, 1)->Button->OnClick().Invoke();
  EXPECT_TRUE(chosen.empty()) << "the current language again changes nothing";
  ASSERT_TRUE(StepUntil([] { return !OpenView(); })) << "but closes the window";

  service->ShowChooseLanguageWindow([&](std::string name) { chosen.push_back(std::move(name)); });
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(OpenView()); }));
  // The view is looked up again because the earlier one belonged to the window that closed. Entry
  // 2 is German, and the pick arrives within the click, without a frame in between.
  Entry(OpenView(), 2)->Button->OnClick().Invoke();
  EXPECT_EQ(chosen, (Strings{"German"}));
  EXPECT_TRUE(StepUntil([] { return !OpenView(); }));
}

TEST_F(LanguageSelectWindowTest, TheSameWindowListsASecondLanguageWithEmptyFirst) {
  std::shared_ptr<LanguageSelectController> controller;
  AppContext::UI()->BeginCreateForm<LanguageSelectViewInformer>(
      [&](Platform::Ref<LanguageSelectViewInformer> informer) {
        controller = ControllerFactory::Create<LanguageSelectController>(informer);
      },
      FormShowParams{}, std::string(FunvaleLanguageService::ChooseLanguageViewPath));
  // No frame is stepped first: the form's callback has to have run by the time BeginCreateForm()
  // returns.
  ASSERT_TRUE(controller);
  std::string picked;
  controller->LanguageSelected().Subscribe([&](const std::string& name) { picked = name; });
  // Dutch is given twice and counts once, so with "Empty" there are three entries; German precedes
  // Dutch because "Deutsch" sorts before "Nederlands".
  controller->Initialize(GameContentId::Puzzles, "German", {"Dutch", "German", "Dutch"}, true);
  const auto view = controller->Informer();
  EXPECT_EQ(view->TitleMessageText->Key(), "LanguageSelect_Title_Secondary");
  EXPECT_EQ(Entries(view), (Strings{"LanguageSelect_Empty_ver2", "LanguageSelect_German_ver2",
                                    "LanguageSelect_Dutch_ver2"}))
      << "a language given twice is listed once";
  Entry(view, 0)->Button->OnClick().Invoke();
  EXPECT_EQ(picked, "Empty");
}

TEST_F(LanguageSelectWindowTest, AReloadOfTheLocalisationFilesIsAnnouncedOnce) {
  using Quarn::Service::IService;
  const auto service = IService::Get<FunvaleLanguageService>();
  auto settings = std::make_shared<ServerSettings>();
  settings->LocalizationSettings = std::make_shared<LocalizationSettings>();
  settings->LocalizationSettings->EnabledLanguages = {{"Dutch", false}};
  // The settings go in before the counter subscribes, so an update they raise is not counted.
  IService::Get<FunvaleAccount>()->ServerSettingsSetting().SetValue(settings);
  int updates = 0;
  auto counted = service->OnLanguagesUpdate().Subscribe([&] { ++updates; });
  // Turned on by hand, so that ending up off shows the reload applied the switches again. The
  // bundle's configuration enables Dutch, so the server's switch has to come after it.
  Localizator::GetLanguage("Dutch")->SetIsAvailable(true);
  IService::Get<RareRar::Code::Localizations::LocalizationsService>()
      ->OnLocalizationsReloaded()
      .Raise();
  EXPECT_FALSE(Localizator::GetLanguage("Dutch")->IsAvailable()) << "the server's switch again";
  EXPECT_EQ(updates, 1) << "both sources applied, one announcement";
}

}  // namespace
}  // namespace Velmoor::App::Testing

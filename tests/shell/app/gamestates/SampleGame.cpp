/*
 * Implements a small game module whose state writes down each step before or after passing it on
 * to the base class. The position of an entry relative to the base call matters, because the tests
 * read the order of the steps from one static journal. The content takes its values from the
 * description through the reflected fields, and a static initialiser hands the registration to the
 * shell's test setup.
 */
#include "tests/shell/app/gamestates/SampleGame.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {

using Rarerar::Testing::TextSaveController;

namespace {

// A null entry is written as "none", so a missing bundle shows up in the recorded line instead of
// crashing the test.
std::string NameOf(const ILocaleAudioBundles::Entry& entry) {
  return entry ? entry->BundleName() : "none";
}

// Gives text such as "landscape, uncovered". Without an orientation service it reports "portrait",
// and without a root UI "uncovered", so it can be called at any step.
std::string Screen() {
  const auto orientation = Quarn::Service::IService::GetOrNull<UiOrientationService>();
  const bool landscape = orientation && (orientation->CurrentOrientation() ==
                                         UiOrientationService::Orientation::Landscape);
  const auto ui = AppContext::UI();
  return std::string(landscape ? "landscape" : "portrait") +
         (ui && ui->IsFadedIn() ? ", covered" : ", uncovered");
}

}  // namespace

// The language is ignored. With the base name "sample" the result is "sample-voice-full-english"
// or "sample-voice-basic-english".
std::string SampleContent::GetContentBundleNameForLanguage(const std::string&, bool full) const {
  return _bundleBaseName + (full ? "-voice-full-english" : "-voice-basic-english");
}

void SampleContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentDataInternal<TextSaveController>(account, SaveFilePath());
}

std::shared_ptr<TextSaveController> SampleContent::Controller() {
  // Gives null when the account holds no data for this content or data of another type.
  return std::dynamic_pointer_cast<TextSaveController>(GetContentData(*Account()));
}

std::vector<std::string>& SampleState::Journal() {
  // Created on first use and shared by all visits, so the fixture has to clear it between tests.
  static std::vector<std::string> journal;
  return journal;
}

void SampleState::OnStart() {
  Journal().push_back("start");
  SaveableAndDownloadableGameContentBaseState::OnStart();
  // Taken after the base's start; until then Save() returns null.
  save_ = std::dynamic_pointer_cast<TextSaveController>(GetDataStorage());
  Journal().push_back("module start: " + Screen());
}

void SampleState::OnActive() {
  // The base runs first, so steps it triggers, such as the debug menu, stand before "active" in
  // the journal.
  SaveableAndDownloadableGameContentBaseState::OnActive();
  Journal().push_back("active");
}

void SampleState::OnStop() {
  // Written before the base cleans up, so the entry marks the beginning of the stop.
  Journal().push_back("stop");
  SaveableAndDownloadableGameContentBaseState::OnStop();
}

void SampleState::OnOrdinaryStart() {
  const std::string screen = Screen();
  // Only the part before the comma is kept, "landscape" from "landscape, covered", so the entry
  // says nothing about the cover. A start time still equal to the default one reads as "unset".
  Journal().push_back("ordinary start: " + screen.substr(0, screen.find(',')) + ", time " +
                      std::string(StartTime == Base::DateTime() ? "unset" : "set") + ", language " +
                      Language);
  SaveableAndDownloadableGameContentBaseState::OnOrdinaryStart();
}

void SampleState::OnLearningPlanSubStateStart() {
  Journal().push_back("learning-plan start");
  SaveableAndDownloadableGameContentBaseState::OnLearningPlanSubStateStart();
}

void SampleState::LoadBundles() {
  Journal().push_back("bundles");
  SaveableAndDownloadableGameContentBaseState::LoadBundles();
}

void SampleState::Exit() {
  Journal().push_back("exit");
  SaveableAndDownloadableGameContentBaseState::Exit();
}

void SampleState::InitDebugMenu() {
  Journal().push_back("debug menu");
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
}

void RecordingLocaleAudio::SetContentBundles(const std::vector<Entry>& entries) {
  std::string line = "pair:";
  // Keeps the order in which the entries were handed over, so a test can tell full before basic
  // from the reverse.
  for (const Entry& entry : entries) line += " " + NameOf(entry);
  Calls.push_back(line);
}

void RecordingLocaleAudio::SetContentBundle(const Entry& entry) {
  Calls.push_back("single: " + NameOf(entry));
}

void RegisterSampleGameTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // A second call finds the type and returns, so the module is not added to the global registry
  // twice.
  if (registry.FindType("Sample.SampleContent") != nullptr) return;
  auto m = registry.AddModule({.fullName = "Sample_Game_Assembly"});
  // The field names are the keys used in the content's description; renaming one here without the
  // other would leave the member at its default.
  m.Class<SampleContent>("Sample.SampleContent")
      .Base<BundledGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_additional", &SampleContent::_additional)
      .Field("_requiresLocalization", &SampleContent::_requiresLocalization)
      .Field("_allowBackground", &SampleContent::_allowBackground);
  m.Class<SampleState>("Sample.SampleState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
}

namespace {
// Runs during static initialisation and only passes on the function's address, so the registration
// itself is left to the test setup.
const bool kSampleRegistered = AddShellTestTypes(&RegisterSampleGameTypes);
}  // namespace

}  // namespace Velmoor::App::Testing

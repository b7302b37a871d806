/*
 * Keeps the app-level values, flags and events in the current engine's World and maps locale names
 * to languages. Nearly every function fetches that state afresh through State() or CurrentWorld(),
 * so values belong to one engine and do not carry over to another. Plain setters only store; the
 * Simulate calls and Quit also notify scripts or event listeners, and where they change a value
 * that listeners read, the order of the steps matters.
 */
#include "platform/engine/Application.h"

#include <cstdlib>

#include "platform/engine/detail/World.h"

namespace Platform {

// Splits the name at the first "_", ".", "@" or "-": "de_DE.UTF-8" gives code "de" and rest
// "_DE.UTF-8", and the table then gives German. Matching is case-sensitive, so "DE" is Unknown. An
// empty name and the C and POSIX locales count as English.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
    return SystemLanguage::English;
  std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  std::string_view rest = locale.substr(code.size());
  struct Entry {
    std::string_view code;
    SystemLanguage language;
  };
  // Several codes may share a language: the older "iw" and "in" stand beside "he" and "id", and
  // "nb", "nn" and "no" all give Norwegian. Chinese is absent because the code alone cannot settle
  // its script.
  static constexpr Entry kTable[] = {
      {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
      {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
      {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
      {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
      {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
      {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
      {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
      {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
      {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
      {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
      {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
      {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
      {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
      {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
      {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
      {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
      {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
      {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
      {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
      {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
      {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
  };
  // The region or script in the rest decides: "zh_TW" and "zh-Hant" give ChineseTraditional, while
  // plain "zh" and "zh_CN" give ChineseSimplified.
  if (code == "zh") {
    if (rest.find("TW") != std::string_view::npos || rest.find("HK") != std::string_view::npos ||
        rest.find("MO") != std::string_view::npos || rest.find("Hant") != std::string_view::npos)
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  for (const Entry& e : kTable)
    if (e.code == code) return e.language;
  return SystemLanguage::Unknown;
}

namespace Application {

namespace {
// The reference points into the current engine's World, so neither it nor an event or list reached
// through it may be kept past that engine.
detail::ApplicationState& State() { return detail::CurrentWorld().application; }
}  // namespace

std::filesystem::path PersistentDataPath() { return State().persistentDataPath; }
void SetPersistentDataPath(std::filesystem::path path) {
  State().persistentDataPath = std::move(path);
}
std::filesystem::path StreamingAssetsPath() { return State().streamingAssetsPath; }
void SetStreamingAssetsPath(std::filesystem::path path) {
  State().streamingAssetsPath = std::move(path);
}
std::filesystem::path DataPath() { return State().dataPath; }
void SetDataPath(std::filesystem::path path) { State().dataPath = std::move(path); }
std::filesystem::path TemporaryCachePath() { return State().temporaryCachePath; }
void SetTemporaryCachePath(std::filesystem::path path) {
  State().temporaryCachePath = std::move(path);
}

RuntimePlatform Platform() { return State().platform; }
void SetPlatform(RuntimePlatform platform) { State().platform = platform; }
std::string Version() { return State().version; }
void SetVersion(std::string version) { State().version = std::move(version); }
std::string Identifier() { return State().identifier; }
void SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }
std::string ProductName() { return State().productName; }
void SetProductName(std::string name) { State().productName = std::move(name); }

int TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
bool RunInBackground() { return State().runInBackground; }
void SetRunInBackground(bool run) { State().runInBackground = run; }
// Asks for the engine without requiring one, so it can answer false when none exists.
bool IsPlaying() { return Engine::CurrentOrNull() != nullptr; }
bool IsFocused() { return State().focused; }
NetworkReachability InternetReachability() { return State().reachability; }
void SetInternetReachability(NetworkReachability reachability) {
  State().reachability = reachability;
}
SystemLanguage GetSystemLanguage() { return State().language; }
void SetSystemLanguage(SystemLanguage language) { State().language = language; }

// Scripts hear of the quit first, then Quitting listeners, and only then is the flag set. During a
// first Quit, QuitRequested therefore still reads false in both.
void Quit() {
  detail::World& world = detail::CurrentWorld();
  world.BroadcastApplication(detail::ApplicationMessage::Quit, false);
  world.Invoke(nullptr, [&] { world.application.quitting.Raise(); });
  world.application.quitRequested = true;
}
bool QuitRequested() { return State().quitRequested; }
Base::Event<>& Quitting() { return State().quitting; }
Base::Event<>& LowMemory() { return State().lowMemory; }
// This event belongs to Debug, not to the application state kept here.
Debug::MessageEvent& LogMessageReceived() { return Debug::MessageLogged(); }

std::string AbsoluteURL() { return State().absoluteUrl; }
// Changes the stored link without raising DeepLinkActivated, which suits a launch link;
// SimulateDeepLink does both.
void SetAbsoluteURL(std::string url) { State().absoluteUrl = std::move(url); }
Base::Event<const std::string&>& DeepLinkActivated() { return State().deepLinkActivated; }

void OpenURL(const std::string& url) {
  State().openedUrls.push_back(url);
  Debug::Log("Application.OpenURL: " + url);
}
// A reference to the live list: a later OpenURL appends to it and can invalidate iterators into
// it.
const std::vector<std::string>& OpenedUrls() { return State().openedUrls; }

// The flag is stored before the broadcast, so a script that reads IsFocused while handling the
// message sees the new value.
void SimulateFocus(bool hasFocus) {
  detail::World& world = detail::CurrentWorld();
  world.application.focused = hasFocus;
  world.BroadcastApplication(detail::ApplicationMessage::Focus, hasFocus);
}
// Only the message is sent; no paused flag is kept to ask for later.
void SimulatePause(bool paused) {
  detail::CurrentWorld().BroadcastApplication(detail::ApplicationMessage::Pause, paused);
}
void SimulateLowMemory() {
  detail::World& world = detail::CurrentWorld();
  world.Invoke(nullptr, [&] { world.application.lowMemory.Raise(); });
}
// The link is stored first, so a listener finds the same address in AbsoluteURL as in its
// argument.
void SimulateDeepLink(const std::string& url) {
  detail::World& world = detail::CurrentWorld();
  world.application.absoluteUrl = url;
  world.Invoke(nullptr, [&] { world.application.deepLinkActivated.Raise(url); });
}

}  // namespace Application
}  // namespace Platform

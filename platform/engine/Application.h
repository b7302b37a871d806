#pragma once
// The running app as the engine reports it, per engine: folders, platform, identity, run flags,
// and the app-level events. Tests set every value; Simulate* calls stand in for the system's
// focus, pause and low-memory signals.

#include <filesystem>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Debug.h"

namespace Platform {

enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17
};

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};

// The language of a POSIX locale name ("de_DE.UTF-8", "pt_BR", "zh_TW"); Unknown when unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

namespace Application {

std::filesystem::path PersistentDataPath();
void SetPersistentDataPath(std::filesystem::path path);
std::filesystem::path StreamingAssetsPath();
void SetStreamingAssetsPath(std::filesystem::path path);
std::filesystem::path DataPath();
void SetDataPath(std::filesystem::path path);
std::filesystem::path TemporaryCachePath();
void SetTemporaryCachePath(std::filesystem::path path);

RuntimePlatform Platform();
void SetPlatform(RuntimePlatform platform);
std::string Version();
void SetVersion(std::string version);
std::string Identifier();
void SetIdentifier(std::string identifier);
std::string ProductName();
void SetProductName(std::string name);

// -1: the platform's default.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool RunInBackground();
void SetRunInBackground(bool run);
bool IsPlaying();
bool IsFocused();
NetworkReachability InternetReachability();
void SetInternetReachability(NetworkReachability reachability);
SystemLanguage GetSystemLanguage();
void SetSystemLanguage(SystemLanguage language);

// OnApplicationQuit on every script of an active object, then Quitting; the real-time loop stops.
void Quit();
bool QuitRequested();
Base::Event<>& Quitting();
Base::Event<>& LowMemory();
// (message, stack trace, type) of every log message.
Debug::MessageEvent& LogMessageReceived();

// The link the app was last opened through (its launch link until another one arrives); empty
// when none. The system's links are outside input: the app checks what it reads of them.
std::string AbsoluteURL();
void SetAbsoluteURL(std::string url);
// Raised with the link when one opens the app while it runs.
Base::Event<const std::string&>& DeepLinkActivated();

// There is no browser here: the address is recorded and logged.
void OpenURL(const std::string& url);
const std::vector<std::string>& OpenedUrls();

void SimulateFocus(bool hasFocus);
void SimulatePause(bool paused);
void SimulateLowMemory();
// A link opening the running app: AbsoluteURL becomes it, then DeepLinkActivated is raised.
void SimulateDeepLink(const std::string& url);

}  // namespace Application
}  // namespace Platform

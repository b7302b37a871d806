#pragma once
// The preferences' engine extension ("Preferences"): opens the store behind PlayerPrefs when the
// engine starts and closes it when the engine ends. A store that cannot be opened is logged and
// PlayerPrefs falls back to memory.

#include <filesystem>

#include "platform/engine/EngineExtension.h"

namespace Platform {

// `file` empty: "prefs.sqlite" in Application::PersistentDataPath() as it is when the extension is
// made (EngineOptions::persistentDataPath sets it before). ":memory:" keeps the values in memory.
ExtensionEntry PreferencesExtension(std::filesystem::path file = {});

}  // namespace Platform

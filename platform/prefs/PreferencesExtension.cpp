/*
 * Ties the preferences store to the lifetime of an engine extension: constructing it opens the
 * store and destroying it closes the store.
 */
#include "platform/prefs/PreferencesExtension.h"

#include <exception>
#include <string_view>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Platform {

namespace {

class Preferences final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Preferences";

  explicit Preferences(const std::filesystem::path& file) {
    try {
      PlayerPrefs::Open(file.empty() ? Application::PersistentDataPath() / "prefs.sqlite" : file);
      opened_ = true;
    } catch (...) {
      // Logged, not rethrown, so a failed open does not stop construction and preferences stay in
      // memory.
      Debug::LogException(std::current_exception());
    }
  }

  ~Preferences() override {
    // After a failed open, a store set by other code is left in place.
    if (opened_) PlayerPrefs::Close();
  }

 private:
  bool opened_ = false;
};

}  // namespace

ExtensionEntry PreferencesExtension(std::filesystem::path file) {
  return ExtensionEntry::Of<Preferences>(std::move(file));
}

}  // namespace Platform

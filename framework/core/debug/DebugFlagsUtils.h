#pragma once
// DebugFlagsUtils: finds the debug flags and buttons of every module that references the
// framework's module (and of the framework's own, first), loads flag values from the preferences
// store and saves boolean flags there, and flips tri-state overrides. A flag's storage key is the
// full name of the declaring class, "." and the field name ("Game.Audio.AudioDebugFlags.Verbose");
// booleans are stored as 1 or 0, enumerations as their integer value, texts as text, floats as
// floats. Main thread only, except subscribing to FlagsLoaded (any thread).

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "base/reflection/Member.h"
#include "base/reflection/Module.h"
#include "framework/core/debug/DebugFlagAttribute.h"
#include "framework/core/types/TypeUtil.h"

namespace Quarn::DebugFlags {

using FlagField = TypeUtil::Marked<Base::Reflection::FieldInfo, DebugFlagAttribute>;
using FlagButton = TypeUtil::Marked<Base::Reflection::MethodInfo, DebugFlagButtonAttribute>;

// An event whose subscribing and unsubscribing are safe from any thread; it is raised on the main
// thread.
class FlagsLoadedEvent {
 public:
  using Handler = Base::Delegate<void(const std::vector<FlagField>&)>;
  Base::Subscription Subscribe(Handler handler);
  bool Unsubscribe(const Handler& handler);
  void Raise(const std::vector<FlagField>& fields);
  bool HasSubscribers() const;

 private:
  struct Source;
  std::shared_ptr<Source> Shared();
  mutable std::mutex mutex_;
  std::shared_ptr<Source> source_;
};

struct DebugFlagsUtils {
  // The framework's module, then every app module that references it by full name; computed on
  // the first call and the same list afterwards.
  static const std::vector<const Base::Reflection::Module*>& GetAssemblyList();
  // Each concrete type's own static fields (public or not) marked as flags, in module, type and
  // member order. A member whose attribute cannot be read is skipped.
  static std::vector<FlagField> GenerateFlagFieldList();
  // The same walk over static methods marked as buttons that take no parameters.
  static std::vector<FlagButton> GenerateFlagButtonFieldList();
  // Loads the stored value of each listed field (a field without a stored entry, or of another
  // type, keeps its value), then raises FlagsLoaded with the list. A failure ends the call: the
  // fields loaded before keep their values and FlagsLoaded is not raised.
  static void InitDebugFlags(const std::vector<FlagField>& flagFields);
  // Sets the static boolean field, stores 1 or 0 under its key and saves the store at once.
  static void SetBool(const Base::Reflection::FieldInfo* fieldInfo, bool value);
  // none → true → false → none.
  static void SwitchOverrideBool(std::optional<bool>& option);
  // Default → Enabled → Disabled → Default; any other value → Default.
  static void SwitchOverrideBool(OverrideBoolOption& option);
  static FlagsLoadedEvent& FlagsLoaded();

  static std::string StorageKey(const Base::Reflection::FieldInfo* field);
};

}  // namespace Quarn::DebugFlags

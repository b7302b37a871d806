/*
 * Finds static members that carry the debug flag attributes by reflection, restores saved field
 * values from PlayerPrefs and then notifies subscribers. InitDebugFlags takes a field list such as
 * GenerateFlagFieldList builds, and raises FlagsLoaded with that same list once the values are in
 * place. SetBool writes under the key that InitDebugFlags reads, which is how a changed flag
 * carries over to a later load. The event keeps its handlers in lists that are replaced, not
 * edited, under a mutex.
 */
#include "framework/core/debug/DebugFlagsUtils.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "base/Any.h"
#include "base/reflection/Type.h"
#include "base/reflection/TypeOf.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quarn::DebugFlags {

using Base::Reflection::FieldInfo;
using Base::Reflection::MemberFilter;
using Base::Reflection::MethodInfo;
using Base::Reflection::Module;
using Base::Reflection::Type;

namespace {
// DeclaredOnly makes an inherited static turn up once, under the type that declares it, and not
// again for each derived type.
constexpr MemberFilter kOwnStatics = MemberFilter::DeclaredOnly | MemberFilter::Static |
                                     MemberFilter::Public | MemberFilter::NonPublic;
}  // namespace

// ---- FlagsLoaded ------------------------------------------------------------------------------

struct FlagsLoadedEvent::Source final : Base::detail::SubscriptionSource {
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };
  // The owning event's mutex, set by Shared() right after construction; a Subscription ending
  // later locks it through this pointer.
  std::mutex* mutex = nullptr;
  // A published list is not modified: each change builds a new vector and swaps the pointer, so a
  // Raise under way keeps walking its own.
  std::shared_ptr<const std::vector<Entry>> handlers = std::make_shared<std::vector<Entry>>();
  // Ids only count up, so a late removal cannot hit a newer handler.
  std::uint64_t nextId = 1;

  void RemoveSubscription(std::uint64_t id) override {
    std::lock_guard lock(*mutex);
    RemoveLocked(id);
  }
  // With the event's lock held.
  void RemoveLocked(std::uint64_t id) {
    // An id that is no longer listed just produces an equal copy, so removing twice does no harm.
    auto next = std::make_shared<std::vector<Entry>>();
    for (const Entry& entry : *handlers)
      if (entry.id != id) next->push_back(entry);
    handlers = std::move(next);
  }
};

// Call with mutex_ held. The source is created by the first Subscribe, so the other methods treat
// a null source_ as having no subscribers.
std::shared_ptr<FlagsLoadedEvent::Source> FlagsLoadedEvent::Shared() {
  if (!source_) {
    source_ = std::make_shared<Source>();
    source_->mutex = &mutex_;
  }
  return source_;
}

Base::Subscription FlagsLoadedEvent::Subscribe(Handler handler) {
  if (!handler) return {};
  std::lock_guard lock(mutex_);
  std::shared_ptr<Source> source = Shared();
  auto next = std::make_shared<std::vector<Source::Entry>>(*source->handlers);
  const std::uint64_t id = source->nextId++;
  next->push_back({id, std::move(handler)});
  source->handlers = std::move(next);
  return Base::Subscription(source, id);
}

// Removes one match per call, the newest first: with the same handler subscribed as ids 1 and 2,
// id 2 goes and id 1 stays.
bool FlagsLoadedEvent::Unsubscribe(const Handler& handler) {
  std::lock_guard lock(mutex_);
  if (!source_) return false;
  const auto& list = *source_->handlers;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->handler == handler) {
      // This can free the list being walked, so the loop has to return without touching the
      // iterator again.
      source_->RemoveLocked(it->id);
      return true;
    }
  }
  return false;
}

bool FlagsLoadedEvent::HasSubscribers() const {
  std::lock_guard lock(mutex_);
  return source_ && !source_->handlers->empty();
}

// Handlers run outside the lock, so they may subscribe or unsubscribe without deadlocking. Such
// changes count from the next Raise; a handler removed during this pass is still called.
void FlagsLoadedEvent::Raise(const std::vector<FlagField>& fields) {
  std::shared_ptr<const std::vector<Source::Entry>> snapshot;
  {
    std::lock_guard lock(mutex_);
    if (!source_) return;
    snapshot = source_->handlers;
  }
  for (const Source::Entry& entry : *snapshot) entry.handler(fields);
}

// ---- DebugFlagsUtils --------------------------------------------------------------------------

FlagsLoadedEvent& DebugFlagsUtils::FlagsLoaded() {
  static FlagsLoadedEvent event;
  return event;
}

// Built on the first call and cached, so modules loaded afterwards are not searched.
const std::vector<const Module*>& DebugFlagsUtils::GetAssemblyList() {
  static std::unique_ptr<std::vector<const Module*>> assemblies;
  if (assemblies) return *assemblies;
  auto list = std::make_unique<std::vector<const Module*>>();
  const Module* own = Base::Reflection::TypeOf<DebugFlagAttribute>()->Module();
  if (own != nullptr) {
    // Added by hand, because the search below looks for modules that reference this one.
    list->push_back(own);
    for (const Module* module : TypeUtil::GetAllAssemblies()) {
      const auto& references = module->ReferencedModules();
      if (std::find(references.begin(), references.end(), own->FullName()) != references.end()) {
        list->push_back(module);
      }
    }
  }
  assemblies = std::move(list);
  return *assemblies;
}

std::vector<FlagField> DebugFlagsUtils::GenerateFlagFieldList() {
  std::vector<FlagField> result;
  for (const Type* type :
       TypeUtil::GetAllRealTypes([](const Type*) { return true; }, GetAssemblyList())) {
    for (const FieldInfo* field : type->GetFields(kOwnStatics)) {
      const DebugFlagAttribute* attribute = nullptr;
      try {
        attribute = field->GetSingleAttribute<DebugFlagAttribute>(true);
      } catch (const std::exception&) {
        // A failed attribute lookup drops only this field; the scan goes on.
        continue;
      }
      if (attribute != nullptr) result.emplace_back(field, attribute);
    }
  }
  return result;
}

std::vector<FlagButton> DebugFlagsUtils::GenerateFlagButtonFieldList() {
  std::vector<FlagButton> result;
  for (const Type* type :
       TypeUtil::GetAllRealTypes([](const Type*) { return true; }, GetAssemblyList())) {
    for (const MethodInfo* method : type->GetMethods(kOwnStatics)) {
      const DebugFlagButtonAttribute* attribute = nullptr;
      try {
        attribute = method->GetSingleAttribute<DebugFlagButtonAttribute>(true);
      } catch (const std::exception&) {
        continue;
      }
      if (attribute != nullptr && method->Parameters().empty()) {
        result.emplace_back(method, attribute);
      }
    }
  }
  return result;
}

// A field Foo declared in Game.Cheats is stored as "Game.Cheats.Foo", so renaming the field or its
// type orphans the saved value.
std::string DebugFlagsUtils::StorageKey(const FieldInfo* field) {
  return field->DeclaringType()->FullName() + "." + field->Name();
}

// Fields without a stored key, or of a type not handled here, keep their current value. The event
// is raised even when nothing was restored.
void DebugFlagsUtils::InitDebugFlags(const std::vector<FlagField>& flagFields) {
  for (const FlagField& flag : flagFields) {
    const FieldInfo* field = flag.A;
    const std::string key = StorageKey(field);
    if (!Platform::PlayerPrefs::HasKey(key)) continue;
    const Type* type = field->FieldType();
    if (type == Base::Reflection::TypeOf<bool>()) {
      field->SetValue({}, Base::Any::From(Platform::PlayerPrefs::GetInt(key) != 0));
    } else if (type->IsEnum()) {
      Base::Any value;
      // The field's own operations box the integer as its enumeration type, where Any::From would
      // box a plain integer.
      field->ValueOps().fromInteger(Platform::PlayerPrefs::GetInt(key), value);
      field->SetValue({}, value);
    } else if (type == Base::Reflection::TypeOf<std::string>()) {
      field->SetValue({}, Base::Any::From(Platform::PlayerPrefs::GetString(key)));
    } else if (type == Base::Reflection::TypeOf<float>()) {
      field->SetValue({}, Base::Any::From(Platform::PlayerPrefs::GetFloat(key)));
    }
  }
  FlagsLoaded().Raise(flagFields);
}

void DebugFlagsUtils::SetBool(const FieldInfo* fieldInfo, bool value) {
  if (fieldInfo == nullptr) throw Base::ArgumentNullException("fieldInfo");
  fieldInfo->SetValue({}, Base::Any::From(value));
  // Stored as 1 or 0, which InitDebugFlags reads back with != 0.
  Platform::PlayerPrefs::SetInt(StorageKey(fieldInfo), value ? 1 : 0);
  Platform::PlayerPrefs::Save();
}

// Cycles none, true, false and back to none.
void DebugFlagsUtils::SwitchOverrideBool(std::optional<bool>& option) {
  if (!option.has_value()) {
    option = true;
  } else if (*option) {
    option = false;
  } else {
    option.reset();
  }
}

void DebugFlagsUtils::SwitchOverrideBool(OverrideBoolOption& option) {
  switch (option) {
    case OverrideBoolOption::Default:
      option = OverrideBoolOption::Enabled;
      break;
    case OverrideBoolOption::Enabled:
      option = OverrideBoolOption::Disabled;
      break;
    // Disabled lands here, and so does a value outside the enumeration, which brings it back into
    // the cycle.
    default:
      option = OverrideBoolOption::Default;
      break;
  }
}

}  // namespace Quarn::DebugFlags

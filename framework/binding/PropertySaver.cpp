/*
 * Moves property values between observable properties and a key-value store. Loading and saving
 * both build the key with GetPropertyName and choose the storage call by KindOf, so a change to
 * either affects whether stored values are found again. LoadAndHook loads and then subscribes
 * OnPropertyChanged, which writes the changed property and persists at once; Dispose writes the
 * whole group and unsubscribes.
 */
#include "framework/binding/PropertySaver.h"

#include <cstdint>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "framework/binding/lists/IListProperty.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/storage/StorageService.h"

namespace UIBinding::Base {

namespace {

using Quarn::Storage::IStorageService;

// The kinds a saver keeps.
enum class Kept { None, Int, Enum, Float, Bool, Vector2, Vector3 };

// dynamic_cast also accepts classes derived from a typed property, so those are kept like their
// base. An enumeration has no single Property type to cast to and is recognised by its value type
// instead.
Kept KindOf(const Property<>& property) {
  if (dynamic_cast<const Property<std::int32_t>*>(&property)) return Kept::Int;
  if (dynamic_cast<const Property<float>*>(&property)) return Kept::Float;
  if (dynamic_cast<const Property<bool>*>(&property)) return Kept::Bool;
  if (dynamic_cast<const Property<Platform::Vector2>*>(&property)) return Kept::Vector2;
  if (dynamic_cast<const Property<Platform::Vector3>*>(&property)) return Kept::Vector3;
  const ::Base::Reflection::Type* type = property.ValueType();
  // A list's value type is its elements'.
  const bool isList = dynamic_cast<const Lists::IListProperty*>(&property) != nullptr;
  // Without the list test, a list of enumeration values would pass as one enumeration, and saving
  // would treat the list as a single integer.
  if (!isList && type != nullptr && type->IsEnum()) return Kept::Enum;
  return Kept::None;
}

// Splits on ";" but parses only the first count parts: with count 2, "1.5;-2;x" splits into three
// parts, gives 1.5 and -2, and never parses x.
std::vector<float> Components(const std::string& text, std::size_t count) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  // The last part has no separator after it, so the loop leaves it; an empty text still yields one
  // empty part here.
  parts.push_back(text.substr(start));
  if (parts.size() < count) {
    throw ::Base::FormatException("\"" + text + "\" has fewer than " + std::to_string(count) +
                                  " components.");
  }
  std::vector<float> components;
  for (std::size_t i = 0; i < count; ++i) components.push_back(::Base::ParseFloat(parts[i]));
  return components;
}

PropertySaver::Storage& LastMadeStorage() {
  static PropertySaver::Storage storage;
  return storage;
}

}  // namespace

PropertySaver::PropertySaver(std::string prefix, const PropertyList& properties,
                             Storage storageService)
    : prefix_(std::move(prefix)),
      storageService_(storageService ? std::move(storageService) : GetStorageService()) {
  AddProperties(properties);
}

PropertySaver::~PropertySaver() {
  // The subscriptions capture this, so a change raised after destruction would otherwise call into
  // a dead saver.
  for (::Base::Subscription& hook : hooks_) hook.Dispose();
}

void PropertySaver::AddProperties(const PropertyList& properties) {
  // The prefix text is present but empty, which puts two dots in the key; an absent one would give
  // "Settings.Count" and miss values stored under "Settings..Count".
  for (const PropertyPtr& property : properties) properties_.emplace_back(std::string(), property);
}

void PropertySaver::AddProperties(const std::vector<Entry>& properties) {
  // Entries added after LoadAndHook are neither loaded nor watched, yet Dispose still writes them.
  properties_.insert(properties_.end(), properties.begin(), properties.end());
}

void PropertySaver::LoadAndHook() {
  // Loading precedes subscribing so that the changes it raises are not written straight back. Each
  // call adds subscriptions, so call it again only after Dispose has cleared the earlier ones.
  LoadProperties(prefix_, storageService_);
  for (const Entry& entry : properties_) {
    if (!entry.second) continue;
    hooks_.push_back(entry.second->OnValueChanged.Subscribe(
        [this](Property<>& property) { OnPropertyChanged(property); }));
  }
}

void PropertySaver::Dispose() {
  SaveProperties(prefix_, storageService_);
  for (::Base::Subscription& hook : hooks_) hook.Dispose();
  hooks_.clear();
}

void PropertySaver::LoadProperties(const std::string& propertiesPrefix, Storage storageService) {
  const Storage storage = storageService ? std::move(storageService) : GetStorageService();
  for (const Entry& entry : properties_) {
    if (entry.second) LoadProperty(propertiesPrefix, entry, *storage);
  }
}

void PropertySaver::LoadProperty(const std::string& propertiesPrefix, const Entry& entry,
                                 IStorageService& storage) {
  Property<>& property = *entry.second;
  const std::string key = GetPropertyName(propertiesPrefix, entry.first, property);
  switch (KindOf(property)) {
    case Kept::Int:
    case Kept::Enum:
      // An enumeration travels as its integer; the untyped setter does the conversion to the
      // property's own type and raises nothing when the value is unchanged.
      property.SetValue(::Base::Any::From(storage.GetInt(key)));
      return;
    case Kept::Float:
      property.SetValue(::Base::Any::From(storage.GetFloat(key)));
      return;
    case Kept::Bool:
      property.SetValue(::Base::Any::From(storage.GetBool(key)));
      return;
    case Kept::Vector2:
    case Kept::Vector3: {
      const std::string text = storage.Get(key);
      try {
        if (KindOf(property) == Kept::Vector2) {
          property.SetValue(::Base::Any::From(DeserializeVector2(text)));
        } else {
          property.SetValue(::Base::Any::From(DeserializeVector3(text)));
        }
      } catch (const ::Base::Exception& error) {
        // One unreadable value must not keep the others from loading and being saved.
        Quarn::LogUtil::LogErrorPrefix(
            "PropertySaver", "Can not load \"" + key + "\": " + error.Message() + " It keeps " +
                                 property.ToString() + ".");
      }
      return;
    }
    case Kept::None:
      return;
  }
}

void PropertySaver::SaveProperties(const std::string& propertiesPrefix, Storage storageService) {
  const Storage storage = storageService ? std::move(storageService) : GetStorageService();
  for (const Entry& entry : properties_) {
    if (entry.second) SaveProperty(propertiesPrefix, entry, *storage);
  }
  storage->Save();
}

void PropertySaver::SaveProperty(const std::string& propertiesPrefix,
                                 const std::optional<std::string>& propertyPrefix,
                                 const Property<>& property, IStorageService& storage) {
  const std::string key = GetPropertyName(propertiesPrefix, propertyPrefix, property);
  switch (KindOf(property)) {
    case Kept::Int:
      storage.SetInt(key, static_cast<const Property<std::int32_t>&>(property).Value());
      break;
    case Kept::Enum: {
      // The enumeration type is unknown here, so its number is read through the operations carried
      // by the untyped value.
      const ::Base::Any value = property.GetValue();
      storage.SetInt(key, static_cast<std::int32_t>(value.Ops()->toInteger(value.Data())));
      break;
    }
    case Kept::Float:
      storage.SetFloat(key, static_cast<const Property<float>&>(property).Value());
      break;
    case Kept::Bool:
      storage.SetBool(key, static_cast<const Property<bool>&>(property).Value());
      break;
    case Kept::Vector2:
      storage.Set(
          key, SerializeVector(static_cast<const Property<Platform::Vector2>&>(property).Value()));
      break;
    case Kept::Vector3:
      storage.Set(
          key, SerializeVector(static_cast<const Property<Platform::Vector3>&>(property).Value()));
      break;
    case Kept::None:
      break;
  }
}

void PropertySaver::SaveProperty(const std::string& propertiesPrefix, const Entry& entry,
                                 IStorageService& storage) {
  if (entry.second) SaveProperty(propertiesPrefix, entry.first, *entry.second, storage);
}

std::string PropertySaver::GetPropertyName(const std::string& prefix,
                                           const std::optional<std::string>& propertyPrefix,
                                           const Property<>& property) {
  std::string key = prefix + ".";
  if (propertyPrefix) key += *propertyPrefix + ".";
  // Without a custom id the plain name is used, because ToString would leave a trailing blank:
  // "Count " instead of "Count".
  key += property.ID().IsByIndex() ? property.ID().ToString() : property.Name();
  return key;
}

std::string PropertySaver::SerializeVector(const Platform::Vector2& vector) {
  return ::Base::ToString(vector.x) + ";" + ::Base::ToString(vector.y);
}

std::string PropertySaver::SerializeVector(const Platform::Vector3& vector) {
  return ::Base::ToString(vector.x) + ";" + ::Base::ToString(vector.y) + ";" +
         ::Base::ToString(vector.z);
}

Platform::Vector2 PropertySaver::DeserializeVector2(const std::string& text) {
  // Components would split an empty text into one empty part and throw, so it is answered here.
  if (text.empty()) return {0, 0};
  const std::vector<float> c = Components(text, 2);
  return {c[0], c[1]};
}

Platform::Vector3 PropertySaver::DeserializeVector3(const std::string& text) {
  if (text.empty()) return {0, 0, 0};
  const std::vector<float> c = Components(text, 3);
  return {c[0], c[1], c[2]};
}

PropertySaver::Storage PropertySaver::GetStorageService() {
  if (Storage registered = Quarn::Service::IService::GetOrNull<IStorageService>()) {
    return registered;
  }
  // With no registered service, each call makes another one; the constructor keeps its result so
  // that one saver loads and saves through the same service.
  auto made = std::make_shared<Quarn::Storage::StorageService>();
  made->Initialize();
  LastMadeStorage() = made;
  return made;
}

void PropertySaver::OnPropertyChanged(Property<>& property) {
  for (const Entry& entry : properties_) {
    // The event carries only the property, so its entry is found by address to recover the prefix
    // text that belongs in the key.
    if (entry.second.get() != &property) continue;
    SaveProperty(prefix_, entry, *storageService_);
    storageService_->Save();
    return;
  }
}

}  // namespace UIBinding::Base

#pragma once
// Keeps a group of observable properties in a key-value store: LoadAndHook loads each one once and
// then writes it back (and persists the store) on every change; Dispose writes all of them once
// more, persists once and stops listening. Integers, enumerations, floats, booleans and 2D and 3D
// vectors are kept; properties of other types are carried along and ignored.
//
// A property's key is the prefix, ".", then the property's prefix text and "." when it has one
// (also an empty one), then the text of its id when it has a custom id ("Volume :2"), else its
// name: "Settings..Count", "Settings.Audio.Volume :2". Vectors are stored as the invariant texts
// of their components joined by ";" ("1.5;-2").
//
// A stored vector text that does not read as a vector is logged; that property keeps its value,
// and the others still load and are watched. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "framework/binding/Property.h"
#include "framework/storage/IStorageService.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace UIBinding::Base {

class PropertySaver final : public ::Base::IDisposable {
 public:
  using Storage = std::shared_ptr<Quarn::Storage::IStorageService>;
  // (property prefix text, property); the text may be absent.
  using Entry = std::pair<std::optional<std::string>, PropertyPtr>;

  // No storage: GetStorageService(). The properties get the empty prefix text.
  explicit PropertySaver(std::string prefix, const PropertyList& properties = {},
                         Storage storageService = nullptr);
  // Stops listening; saving is Dispose's.
  ~PropertySaver() override;
  PropertySaver(const PropertySaver&) = delete;
  PropertySaver& operator=(const PropertySaver&) = delete;

  const std::string& Prefix() const noexcept { return prefix_; }

  // Appends without loading, saving or listening.
  void AddProperties(const PropertyList& properties);
  void AddProperties(const std::vector<Entry>& properties);
  // Loads every property, then listens to every property in the list.
  void LoadAndHook();
  // Saves every property, persists once, stops listening.
  void Dispose() override;

  // No storage: GetStorageService().
  void LoadProperties(const std::string& propertiesPrefix, Storage storageService = nullptr);
  void SaveProperties(const std::string& propertiesPrefix, Storage storageService = nullptr);

  // Writes one property under its key (nothing for other types); does not persist.
  static void SaveProperty(const std::string& propertiesPrefix,
                           const std::optional<std::string>& propertyPrefix,
                           const Property<>& property, Quarn::Storage::IStorageService& storage);
  static void SaveProperty(const std::string& propertiesPrefix, const Entry& entry,
                           Quarn::Storage::IStorageService& storage);
  static std::string GetPropertyName(const std::string& prefix,
                                     const std::optional<std::string>& propertyPrefix,
                                     const Property<>& property);
  static std::string SerializeVector(const Platform::Vector2& vector);
  static std::string SerializeVector(const Platform::Vector3& vector);
  // Zero for an empty text; a text with too few parts or a part that is not a number is a
  // Base::FormatException (or OverflowException). Parts past the vector's are ignored.
  static Platform::Vector2 DeserializeVector2(const std::string& text);
  static Platform::Vector3 DeserializeVector3(const std::string& text);
  // The storage service of the "Permanent" layer; without one, a new service over the
  // preferences store, kept as the last one made.
  static Storage GetStorageService();

 private:
  void OnPropertyChanged(Property<>& property);
  // Loads one property; a stored text that does not read is logged and leaves it as it was.
  static void LoadProperty(const std::string& propertiesPrefix, const Entry& entry,
                           Quarn::Storage::IStorageService& storage);

  std::string prefix_;
  std::vector<Entry> properties_;
  Storage storageService_;
  std::vector<::Base::Subscription> hooks_;
};

}  // namespace UIBinding::Base

/*
 * Fills the reflection registry with the storage, serialization and data-record types and installs
 * the JSON converter for dates. RegisterStorageTypes does this in one pass over a single
 * ModuleBuilder: the stores and stored settings first, then the marker attributes, then the
 * serializer contracts and last the records built on them. C++ has no run-time reflection of its
 * own, so the names, bases, interfaces and constructors have to be spelled out by hand. A type
 * that is renamed or given another base in its header needs the matching change here.
 */
#include "framework/storage/StorageTypes.h"

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "framework/FrameworkTypes.h"
#include "framework/storage/DataBase.h"
#include "framework/storage/FileStorageService.h"
#include "framework/storage/IData.h"
#include "framework/storage/IStorageService.h"
#include "framework/storage/IStoredSetting.h"
#include "framework/storage/ScriptableDataBase.h"
#include "framework/storage/StorageService.h"
#include "framework/storage/StoredSetting.h"
#include "framework/storage/serialization/IFonContainer.h"
#include "framework/storage/serialization/INamedSerializable.h"
#include "framework/storage/serialization/NamedSerializer.h"
#include "framework/storage/serialization/SerializationAttributes.h"
#include "platform/assets/ScriptableObject.h"

namespace Quarn {

namespace {

// Dates as ISO 8601 texts with their kind's marker ("Z", an offset, or none), as stored settings
// and save files keep them.
void RegisterDateTimeJson() {
  // The two lambdas are a pair: whatever text the first writes, the second must read back to the
  // same value and kind, or dates already stored would change on loading.
  Base::Json::RegisterConverter<Base::DateTime>(
      [](const Base::DateTime& value) {
        // The F digits drop trailing zeros of the fraction, so half a second is written as ".5"
        // and not ".5000000"; K adds the marker of the kind. The invariant culture keeps the
        // device's language settings out of the stored text.
        return nlohmann::json(
            value.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK", Base::CultureInfo::InvariantCulture()));
      },
      [](const nlohmann::json& json) {
        // Without this check a number or null would fail inside get_ref with the JSON library's
        // own type error; here it gives the same kind of exception as other malformed input.
        if (!json.is_string()) throw Base::FormatException("Expected a date text.");
        // RoundtripKind keeps the kind that the marker states, so a text ending in "Z" comes back
        // as UTC and is not converted to local time.
        return Base::DateTime::Parse(json.get_ref<const std::string&>(),
                                     Base::CultureInfo::InvariantCulture(),
                                     Base::DateTimeStyles::RoundtripKind);
      });
}

}  // namespace

void RegisterStorageTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  using namespace Serialization;
  // The name looked up is one that this function registers itself, further down, so finding it
  // means that an earlier call has already got that far. Renaming that entry means changing this
  // lookup too, or a second call would register everything again.
  if (registry.FindType("Quarn.Serialization.INamedSerializable") != nullptr) return;
  // Comes before the declarations below because they refer to Service::IService, which this
  // function does not declare itself.
  RegisterFrameworkTypes(registry);
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn", .references = {"Base", "Platform"}});

  // ---- storage and stored settings ----
  RegisterDateTimeJson();
  m.Interface<Storage::IStorageService>("Quarn.Storage.IStorageService")
      .Interface<Service::IService>();
  // Declared with a default constructor, so it can be created through reflection without
  // arguments. FileStorageService below declares none.
  m.Class<Storage::StorageService>("Quarn.Storage.StorageService")
      .Interface<Storage::IStorageService>()
      .DefaultConstructor();
  m.Class<Code::Lib::Quarn::Storage::FileStorageService>(
       "Code.Lib.Quarn.Storage.FileStorageService")
      .Interface<Storage::IStorageService>();
  m.Interface<Engine::Settings::IStoredSetting>("Quarn.Engine.Settings.IStoredSetting");
  // The `1 suffix gives the number of type parameters, here the single T. This entry describes the
  // open generic only; the caster for a constructed type such as StoredSetting<std::string> is
  // added by AddSettingType when the first setting of that type is made.
  m.GenericClass<Engine::Settings::StoredSetting>("Quarn.Engine.Settings.StoredSetting`1", {"T"})
      .InterfaceType(TypeOf<Engine::Settings::IStoredSetting>());

  // ---- markers ----
  m.AttributeClass<NamedSerializerAttribute>("Quarn.Serialization.NamedSerializerAttribute");
  m.AttributeClass<GenerateNamedSerializationAttribute>(
      "Quarn.Serialization.GenerateNamedSerializationAttribute");
  // The one marker here that exposes a field: reflection can read from MethodType which of the
  // four kinds below it carries.
  m.AttributeClass<SerializationMethodAttribute>("Quarn.Serialization.SerializationMethodAttribute")
      .Field("MethodType", &SerializationMethodAttribute::MethodType);
  // The + joins a nested type to the type that encloses it, so a lookup by name has to use it in
  // place of a dot.
  m.Enum<SerializationMethodAttribute::Type>(
       "Quarn.Serialization.SerializationMethodAttribute+Type")
      .Value(SerializationMethodAttribute::Type::Simple, "Simple")
      .Value(SerializationMethodAttribute::Type::Enum, "Enum")
      .Value(SerializationMethodAttribute::Type::Object, "Object")
      .Value(SerializationMethodAttribute::Type::Array, "Array");
  // From here to the end of this section the markers are declared by name alone, with no fields.
  m.AttributeClass<OmitSerializationAttribute>("Quarn.Serialization.OmitSerializationAttribute");
  m.AttributeClass<ObjectSerializationMethodAttribute>(
      "Quarn.Serialization.ObjectSerializationMethodAttribute");
  m.AttributeClass<EventSerializationMethodAttribute>(
      "Quarn.Serialization.EventSerializationMethodAttribute");
  m.AttributeClass<AddOnReadingCompleteMethodAttribute>(
      "Quarn.Serialization.AddOnReadingCompleteMethodAttribute");
  m.AttributeClass<InvokeAfterDeserializationAttribute>(
      "Quarn.Serialization.InvokeAfterDeserializationAttribute");
  m.AttributeClass<GenerateTeleporterInterfaceAttribute>(
      "Quarn.Serialization.GenerateTeleporterInterfaceAttribute");
  m.AttributeClass<GenerateTeleporterPointerInterfaceAttribute>(
      "Quarn.Serialization.GenerateTeleporterPointerInterfaceAttribute");
  m.AttributeClass<TeleporterInterfaceAttribute>(
      "Quarn.Serialization.TeleporterInterfaceAttribute");
  m.AttributeClass<TeleporterPointerAttribute>("Quarn.Serialization.TeleporterPointerAttribute");
  m.AttributeClass<TeleporterLinkerAttribute>("Quarn.Serialization.TeleporterLinkerAttribute");
  m.AttributeClass<TeleporterTypeCreatorAttribute>(
      "Quarn.Serialization.TeleporterTypeCreatorAttribute");
  m.AttributeClass<TeleporterTypeIdAttribute>("Quarn.Serialization.TeleporterTypeIdAttribute");
  m.AttributeClass<TeleporterIndexAttribute>("Quarn.Serialization.TeleporterIndexAttribute");
  m.AttributeClass<TeleporterWriteAttribute>("Quarn.Serialization.TeleporterWriteAttribute");
  m.AttributeClass<TeleporterReadAttribute>("Quarn.Serialization.TeleporterReadAttribute");
  m.AttributeClass<TeleporterCollectLinksAttribute>(
      "Quarn.Serialization.TeleporterCollectLinksAttribute");
  m.AttributeClass<TeleporterTypeCreatorAddTypeAttribute>(
      "Quarn.Serialization.TeleporterTypeCreatorAddTypeAttribute");
  m.AttributeClass<TeleporterTypeCreatorAddGenericTypeAttribute>(
      "Quarn.Serialization.TeleporterTypeCreatorAddGenericTypeAttribute");
  m.AttributeClass<TeleporterLinkerAddAttribute>(
      "Quarn.Serialization.TeleporterLinkerAddAttribute");
  m.AttributeClass<TeleporterLinkerGetAttribute>(
      "Quarn.Serialization.TeleporterLinkerGetAttribute");
  // This name and the next have no Attribute suffix, unlike the other markers, and must be looked
  // up as spelled here.
  m.AttributeClass<TeleporterOnBeforeSerialization>(
      "Quarn.Serialization.TeleporterOnBeforeSerialization");
  m.AttributeClass<TeleporterOnSerialization>("Quarn.Serialization.TeleporterOnSerialization");
  m.AttributeClass<TeleporterWriteToExistingValueAttribute>(
      "Quarn.Serialization.TeleporterWriteToExistingValueAttribute");

  // ---- named parameters ----
  m.Interface<INamedSerializable>("Quarn.Serialization.INamedSerializable");
  m.Interface<IIndexedSerializable>("Quarn.Serialization.IIndexedSerializable");
  // Abstract, so it serves only as a base, as it does for DataBase below.
  m.Class<NamedSerializableBase>("Quarn.Serialization.NamedSerializableBase")
      .Interface<INamedSerializable>()
      .Abstract();
  // Carries NamedSerializerAttribute, which is declared among the markers above.
  m.Class<NamedSerializer>("Quarn.Serialization.NamedSerializer")
      .Abstract()
      .Attr<NamedSerializerAttribute>();
  m.Interface<Fon::IFonContainer>("Quarn.Serialization.Fon.IFonContainer");

  // ---- data records ----
  m.Interface<Data::IInspectorGuiDrawable>("Quarn.Data.IInspectorGuiDrawable");
  // Both C++ bases of IData are named here, and the two records below list only IData as their
  // interface.
  m.Interface<Data::IData>("Quarn.Data.IData")
      .Interface<INamedSerializable>()
      .Interface<Data::IInspectorGuiDrawable>();
  m.Class<Data::DataBase>("Quarn.Data.DataBase")
      .Base<NamedSerializableBase>()
      .Interface<Data::IData>()
      .DefaultConstructor();
  // Its base is Platform::ScriptableObject and not NamedSerializableBase, so code looking for data
  // records of both sorts has to go by IData, the contract it shares with DataBase.
  m.Class<Data::ScriptableDataBase>("Quarn.Data.ScriptableDataBase")
      .Base<Platform::ScriptableObject>()
      .Interface<Data::IData>()
      .DefaultConstructor();
}

}  // namespace Quarn

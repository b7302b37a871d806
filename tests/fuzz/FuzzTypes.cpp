/*
 * Describes the fuzz types to the global reflection registry and fixes the order in which a stream
 * node's values are written and read. The fuzz targets call RegisterFuzzTypes once, before their
 * first read, and the stream target also reaches Node::Read through its own type table.
 */
#include "tests/fuzz/FuzzTypes.h"

#include "base/reflection/Builder.h"
#include "framework/storage/StorageTypes.h"

namespace Quarn::Fuzz {

void Node::Write(S& writer) {
  writer.WriteInt(Value);
  writer.WriteString(Text);
  writer.WriteObject(Next.lock());
}

// The first three reads follow the order in Write. The later ones take further kinds of value from
// the input, and the last three results are dropped because only the decoding matters.
void Node::Read(S& reader) {
  Value = reader.ReadInt();
  Text = reader.ReadString();
  Next = reader.Read<Node>();
  Points = reader.ReadArray<Platform::Vector2>([](S& s) { return s.ReadVector2(); });
  reader.ReadFloatElapsed();
  reader.ReadScalar2();
  reader.ReadBool();
}

void RegisterFuzzTypes() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  RegisterStorageTypes(registry);
  // A repeated call stops here, so the module and its types are added once. The storage types are
  // registered before this check, on each call.
  if (registry.FindModule("Quarn.Fuzz") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn.Fuzz", .references = {"Quarn"}});
  m.Enum<Kind>("Quarn.Fuzz.Kind")
      .Flags()
      .Value(Kind::None, "None")
      .Value(Kind::Small, "Small")
      .Value(Kind::Large, "Large")
      .Value(Kind::Huge, "Huge");
  m.Class<Record>("Quarn.Fuzz.Record")
      .Base<Data::DataBase>()
      .DefaultConstructor()
      .Field("Count", &Record::Count)
      .Field("Weight", &Record::Weight)
      .Field("Flag", &Record::Flag)
      .Field("Name", &Record::Name)
      .Field("Numbers", &Record::Numbers)
      .Field("Words", &Record::Words)
      .Field("Children", &Record::Children)
      .Field("Size", &Record::Size)
      .Field("Scalar", &Record::Scalar)
      .Field("Cell", &Record::Cell)
      .Field("Range", &Record::Range);
  m.Class<Pet>("Quarn.Fuzz.Pet")
      .DefaultConstructor()
      .Field("Name", &Pet::Name)
      .Field("Friends", &Pet::Friends);
  m.Class<Parrot>("Quarn.Fuzz.Parrot")
      .Base<Pet>()
      .DefaultConstructor()
      .Field("Words", &Parrot::Words);
  m.Class<Save>("Quarn.Fuzz.Save")
      .DefaultConstructor()
      .Field("Favourite", &Save::Favourite)
      .Field("Pets", &Save::Pets)
      .Field("ByName", &Save::ByName)
      .Field("Level", &Save::Level);
}

}  // namespace Quarn::Fuzz

/*
 * Fills the global reflection registry with one module of sample types: attributes, interfaces,
 * classes, generics and enums. A single function does the work: it returns early if the module is
 * already there, otherwise it opens a module builder and describes the types through chained
 * calls. In a chain, a modifier such as Private, Virtual or Attr applies to the member named just
 * before it, so moving a call changes its meaning. The two static integers defined first are
 * registered by address.
 */
#include "tests/base/ReflectionTestTypes.h"

#include "base/reflection/Builder.h"

namespace ReflectionTest {

int Entity::count = 0;
int Util::level = 1;

using namespace Base::Reflection;

void RegisterReflectionTestTypes() {
  constexpr const char* kModule = "Funvale.Tests.Reflection, Version=1.0";
  Registry& registry = Registry::Global();
  if (registry.FindModule(kModule) != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = kModule, .location = "tests/reflection"});

  m.AttributeClass<MarkAttribute>("Tests.MarkAttribute");
  m.AttributeClass<SpecialMarkAttribute>("Tests.SpecialMarkAttribute").Base<MarkAttribute>();
  m.AttributeClass<TagAttribute>("Tests.TagAttribute", {.allowMultiple = true});
  m.AttributeClass<LocalAttribute>("Tests.LocalAttribute", {.inherited = false});

  m.Interface<INamed>("Tests.INamed")
      .Property("Name", &INamed::Name, &INamed::SetName)
      .Attr<TagAttribute>("interface name");
  m.Interface<ILabeled>("Tests.ILabeled").Interface<INamed>().Method("Label", &ILabeled::Label);
  m.Interface<IExtra>("Tests.IExtra").Method("Extra", &IExtra::Extra);

  // Attributes placed before the first member belong to the class, later ones to the member before
  // them. MarkAttribute is thus 1 on Entity and 10 on Describe.
  m.Class<Entity>("Tests.Entity")
      .Interface<INamed>()
      .Abstract()
      .Attr<MarkAttribute>(1)
      .Attr<TagAttribute>("entity")
      .Attr<LocalAttribute>()
      .Field("id", &Entity::id)
      .Field("secret", &Entity::secret)
      .Private()
      .Field("guarded", &Entity::guarded)
      .Protected()
      .StaticField("count", &Entity::count)
      .Property("Name", &Entity::Name, &Entity::SetName)
      .Virtual()
      .Attr<TagAttribute>("name")
      .Method("Describe", &Entity::Describe)
      .Virtual()
      .Attr<MarkAttribute>(10)
      .Attr<LocalAttribute>()
      .Event("Renamed", &Entity::renamed);

  // The casts under Count are needed because &Item::Count alone names both overloads.
  m.Class<Item>("Tests.Item")
      .Base<Entity>()
      .Interface<ILabeled>()
      .Attr<SpecialMarkAttribute>(2)
      .Attr<TagAttribute>("item")
      .DefaultConstructor()
      .Constructor<std::string, double>({"name", "weight"})
      .Field("weight", &Item::weight)
      .Field("tags", &Item::tags)
      .Method("Describe", &Item::Describe)
      .Attr<TagAttribute>("describe")
      .Method("Label", &Item::Label)
      .Method("Weigh", &Item::Weigh, {"factor"})
      .Method("Count", static_cast<int (Item::*)() const>(&Item::Count))
      .Method("Count", static_cast<int (Item::*)(int) const>(&Item::Count), {"extra"})
      .StaticMethod("Make", &Item::Make, {"name"});
  m.Struct<Item::Part>("Tests.Item+Part").NestedIn<Item>().Field("size", &Item::Part::size);

  // Extra of IExtra is mapped to a method of another name, ExtraValue, which calls Extra and
  // returns 42.
  m.Class<Widget>("Tests.Widget")
      .Base<Item>()
      .Interface<IExtra>()
      .Attr<MarkAttribute>(3)
      .DefaultConstructor()
      .Field("level", &Widget::level)
      .Method("ExtraValue", &Widget::ExtraValue)
      .InterfaceMethod<IExtra>("Extra", "ExtraValue");

  m.StaticClass("Tests.Util")
      .StaticField("level", &Util::level)
      .StaticMethod("Twice", [](int x) { return 2 * x; }, {"x"});

  m.Class<Alpha>("Tests.Alpha");
  m.Class<Beta>("Tests.Beta");
  // The handle is kept because Lid has no C++ type and must find its parent by pointer.
  const Type* box = m.GenericClass<Box>("Tests.Box`1", {"T"}).Handle();
  m.GenericClass("Tests.Box`1+Lid", {"T"}).NestedIn(box);
  m.GenericClass<Pair>("Tests.Pair`2", {"TFirst", "TSecond"});
  // Member pointers exist only for a concrete Pair, so the fields are bound here and not on the
  // open generic.
  m.Class<Pair<Alpha, Box<Beta>>>()
      .Field("first", &Pair<Alpha, Box<Beta>>::first)
      .Field("second", &Pair<Alpha, Box<Beta>>::second);
  m.Class<IntBox>("Tests.IntBox").Base<Box<int>>();

  m.Enum<Color>("Tests.Color")
      .Value(Color::Red, "Red")
      .Value(Color::Green, "Green")
      .Value(Color::Blue, "Blue");
  // Strong is 3, which is Bold 1 plus Italic 2, so a combination has its own name.
  m.Enum<Style>("Tests.Style")
      .Flags()
      .Value(Style::None, "None")
      .Value(Style::Bold, "Bold")
      .Value(Style::Italic, "Italic")
      .Value(Style::Underline, "Underline")
      .Value(Style::Strong, "Strong");
  m.Enum<Level>("Tests.Level")
      .Value(Level::Low, "Low")
      .Value(Level::Mid, "Mid")
      .Value(Level::High, "High");
  // Top needs the highest of 64 bits and does not fit a signed integer.
  m.Enum<Big>("Tests.Big").Value(Big::Top, "Top");
}

}  // namespace ReflectionTest

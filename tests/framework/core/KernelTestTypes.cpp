/*
 * Fills the global reflection registry with the types that the kernel tests look up. Framework
 * types go in first, then the attribute classes, the module with one type of each kind, the large
 * kernel module, and two small modules that matter for their name or location. Builder calls are
 * chained, and an attribute belongs to the type or member named just before it, so moving a line
 * within a chain changes what is marked.
 */
#include "tests/framework/core/KernelTestTypes.h"

#include "base/reflection/Builder.h"
#include "framework/FrameworkTypes.h"

namespace Quarn::KernelTestTypes {

void Register() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  Quarn::RegisterFrameworkTypes(registry);
  // The kernel module stands for the whole set: it is added below together with the other test
  // modules, so finding it means there is nothing left to add.
  if (registry.FindModule(kKernelModule) != nullptr) return;

  {
    // The attribute classes first: the kinds module is to hold exactly one type of each kind.
    ModuleBuilder attributes = registry.AddModule({.fullName = "Quarn.Tests.Attributes"});
    attributes.AttributeClass<MarkAttribute>("Quarn.Tests.MarkAttribute");
    // The two options differ from the plain registration above: this mark is not passed on to
    // derived classes, while TagAttribute may appear more than once on an element.
    attributes.AttributeClass<LocalMarkAttribute>("Quarn.Tests.LocalMarkAttribute",
                                                  {.inherited = false});
    attributes.AttributeClass<TagAttribute>("Quarn.Tests.TagAttribute", {.allowMultiple = true});
    ModuleBuilder m = registry.AddModule({.fullName = kKindsModule});
    // The marks 1 to 4 are distinct, so a test can tell by the number which type an attribute came
    // from.
    m.Interface<KindInterface>("Quarn.Tests.KindInterface").Attr<MarkAttribute>(1);
    m.Class<KindAbstract>("Quarn.Tests.KindAbstract").Abstract().Attr<MarkAttribute>(2);
    m.GenericClass<KindGeneric>("Quarn.Tests.KindGeneric`1", {"T"}).Attr<MarkAttribute>(3);
    m.Class<KindConcrete>("Quarn.Tests.KindConcrete").Attr<MarkAttribute>(4).DefaultConstructor();
  }

  ModuleBuilder m = registry.AddModule({.fullName = kKernelModule, .references = {"Quarn"}});
  m.Interface<IShape>("Quarn.Tests.IShape");
  m.Interface<IColored>("Quarn.Tests.IColored");
  m.Class<AbstractShape>("Quarn.Tests.AbstractShape").Abstract();
  // Carries one mark of each inheritance setting. Square derives from Circle and has no marks of
  // its own, so any it reports must be inherited.
  m.Class<Circle>("Quarn.Tests.Circle")
      .Base<AbstractShape>()
      .Interface<IShape>()
      .Interface<IColored>()
      .Attr<MarkAttribute>(10)
      .Attr<LocalMarkAttribute>()
      .DefaultConstructor();
  m.Class<Square>("Quarn.Tests.Square").Base<Circle>().DefaultConstructor();
  m.Class<Plain>("Quarn.Tests.Plain").DefaultConstructor();
  // Mark 20 comes before the first property and so belongs to the interface itself; mark 7 follows
  // Label and belongs to that property. Size stays unmarked.
  m.Interface<IShapeLabel>("Quarn.Tests.IShapeLabel")
      .Attr<MarkAttribute>(20)
      .Property("Size", &IShapeLabel::Size)
      .Property("Label", &IShapeLabel::Label)
      .Attr<MarkAttribute>(7);
  m.Class<Labelled>("Quarn.Tests.Labelled")
      .Interface<IShapeLabel>()
      .DefaultConstructor()
      .Property("Size", &Labelled::Size)
      .Property("Label", &Labelled::Label);

  // Private() affects the registration only; the C++ member is public, which is what lets its
  // address be taken here.
  m.Class<Middle>("Quarn.Tests.Middle")
      .Field("middleValue", &Middle::middleValue)
      .Private()
      .Attr<MarkAttribute>(2);
  // Every marked member has its own number, and Middle's private field adds 2 from the base class,
  // so a walk over members can be checked for both content and order.
  m.Class<Derived>("Quarn.Tests.Derived")
      .Base<Middle>()
      .DefaultConstructor()
      .Field("derivedValue", &Derived::derivedValue)
      .Private()
      .Attr<MarkAttribute>(5)
      .Field("publicValue", &Derived::publicValue)
      .Attr<MarkAttribute>(6)
      .Property("Count", &Derived::Count, &Derived::SetCount)
      .Attr<MarkAttribute>(8)
      .Method("Reset", &Derived::Reset)
      .Attr<MarkAttribute>(3)
      .Method("Tagged", &Derived::Tagged)
      .Attr<TagAttribute>("a")
      .Attr<TagAttribute>("b");

  m.Struct<Alpha>("Quarn.Tests.Alpha");
  m.Struct<Beta>("Quarn.Tests.Beta");
  m.GenericStruct<Box>("Quarn.Tests.Box`1", {"T"});
  m.GenericStruct<TestPair>("Quarn.Tests.Pair`2", {"A", "B"});
  m.Struct<IntBox>("Quarn.Tests.IntBox").Base<Box<int>>();
  // Registers just the constructor taking an int, so this type has no default one to offer.
  // Throwing is the counterpart: its default constructor exists but fails when run.
  m.Class<NoDefault>("Quarn.Tests.NoDefault").Constructor<int>();
  m.Class<Throwing>("Quarn.Tests.Throwing").DefaultConstructor();

  m.Class<Item>("Quarn.Tests.Item").DefaultConstructor().Field("name", &Item::name);
  // Covers the shapes a field can take: a list and a map of objects, a map of plain numbers,
  // single objects and a number. Both single and missing are null until a test assigns them.
  m.Class<Holder>("Quarn.Tests.Holder")
      .DefaultConstructor()
      .Field("items", &Holder::items)
      .Field("byName", &Holder::byName)
      .Field("counts", &Holder::counts)
      .Field("single", &Holder::single)
      .Field("missing", &Holder::missing)
      .Field("number", &Holder::number);

  m.Interface<IMusicService>("Quarn.Tests.IMusicService").Interface<Service::IService>();
  m.Interface<IEffectsService>("Quarn.Tests.IEffectsService").Interface<Service::IService>();
  m.Class<MusicService>("Quarn.Tests.MusicService")
      .Base<Service::ServiceBase>()
      .Interface<IMusicService>()
      .DefaultConstructor();
  m.Class<EffectsService>("Quarn.Tests.EffectsService")
      .Base<Service::ServiceBase>()
      .Interface<IEffectsService>()
      .DefaultConstructor();
  // Implements the same interface as MusicService, so a lookup by IMusicService has two candidate
  // classes.
  m.Class<ResettableService>("Quarn.Tests.ResettableService")
      .Base<Service::ServiceBase>()
      .Interface<IMusicService>()
      .DefaultConstructor();

  // This class is registered by name alone, with no C++ type behind it.
  registry.AddModule({.fullName = kTestFrameworkModule}).Class("GoogleTest.Fixtures.Fixture");
  // Holds no types; the location under an Editor folder is its distinguishing feature.
  registry.AddModule(
      {.fullName = kEditorPluginModule, .location = "Game/Assets/Plugins/Editor/x.so"});
}

}  // namespace Quarn::KernelTestTypes

/*
 * Checks a runtime reflection layer from the outside: registration of C++ types, the handles that
 * describe them, and reading, writing, calling and creating objects through those handles. The
 * suite registers its sample types once in a global registry. The tests then start from
 * TypeOf<T>() or a lookup by name and compare handles by address, so having one handle per type is
 * part of what is tested. Expected member, interface and attribute lists are compared as ordered
 * vectors, which makes order and duplicates count as well as content. The last tests cover turning
 * enum values into text and back, which relies on the same registrations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Reflection.h"
#include "base/reflection/Builder.h"
#include "tests/base/ReflectionTestTypes.h"

namespace ReflectionTest {
namespace {

using namespace Base::Reflection;
using Base::Any;

// A filter needs at least one scope bit (Instance or Static) and one access bit (Public or
// NonPublic). With either half missing it matches nothing, as the last two rows of the
// MemberFilters table show.
constexpr MemberFilter kInstancePublic = MemberFilter::Instance | MemberFilter::Public;
constexpr MemberFilter kInstanceAll =
    MemberFilter::Instance | MemberFilter::Public | MemberFilter::NonPublic;

class ReflectionTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test instead of before each one. The registry is global and
  // refuses a second registration of a type, so this does not belong in a per-test SetUp.
  static void SetUpTestSuite() { RegisterReflectionTestTypes(); }
};

// Prefixes each member with the simple name of its declaring type, so that an inherited member can
// be told from an own one: the fields of Item give "Item.weight" but "Entity.id". The order of the
// range is kept. DeclaringType() is dereferenced unchecked, so the range must hold members that
// have one.
template <class M>
std::vector<std::string> Names(MemberRange<M> range) {
  std::vector<std::string> names;
  for (const M* m : range) names.push_back(m->DeclaringType()->Name() + "." + m->Name());
  return names;
}

// Keeps order and duplicates, so comparing the result with a literal list also proves that no type
// is listed twice.
std::vector<std::string> FullNames(std::span<const Type* const> types) {
  std::vector<std::string> names;
  for (const Type* t : types) names.push_back(t->FullName());
  return names;
}

// Turns attributes into short texts such as "special 2" or "tag item" that can be compared as a
// list. The order of the casts matters where classes derive from each other: a
// SpecialMarkAttribute also passes the MarkAttribute cast, so the special case is decided inside
// that branch.
std::vector<std::string> Tags(const std::vector<const Attribute*>& attributes) {
  std::vector<std::string> tags;
  for (const Attribute* a : attributes) {
    if (auto* mark = dynamic_cast<const MarkAttribute*>(a)) {
      tags.push_back((dynamic_cast<const SpecialMarkAttribute*>(a) ? "special " : "mark ") +
                     std::to_string(mark->value));
    } else if (auto* tag = dynamic_cast<const TagAttribute*>(a)) {
      tags.push_back("tag " + tag->tag);
    } else if (dynamic_cast<const LocalAttribute*>(a)) {
      tags.push_back("local");
    } else {
      // An attribute of another kind still takes a place in the list, so an unexpected one makes
      // the comparison fail instead of vanishing.
      tags.push_back("?");
    }
  }
  return tags;
}

// ---- modules ----------------------------------------------------------------------------------

TEST_F(ReflectionTest, RuntimeModuleComesFirstAndTestModuleIsListed) {
  const auto& modules = Registry::Global().Modules();
  // An ASSERT, because the next lines index the list and would read out of bounds if it were
  // empty.
  ASSERT_GE(modules.size(), 2u);
  EXPECT_EQ(modules[0]->FullName(), "Base");
  EXPECT_EQ(modules[0]->Index(), 0u);
  // The lookup takes the full name with its version part, while Name() is expected to return just
  // the text before the comma.
  const Module* module = Registry::Global().FindModule("Funvale.Tests.Reflection, Version=1.0");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->Name(), "Funvale.Tests.Reflection");
  EXPECT_EQ(module->Location(), "tests/reflection");
  EXPECT_FALSE(module->IsGenerated());
  // Index() is the module's position in Modules(), so indexing with it must lead back to the same
  // module.
  EXPECT_EQ(modules[module->Index()], module);
  EXPECT_EQ(TypeOf<Item>()->Module(), module);
}

TEST_F(ReflectionTest, ModuleListsDeclaredTypesInOrderWithNestedButNotConstructedTypes) {
  const Module* module = TypeOf<Item>()->Module();
  std::vector<std::string> names = FullNames(module->Types());
  // A name that is absent yields names.size(), which is larger than any real position. An absent
  // name on the left of EXPECT_LT therefore fails the check.
  auto position = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  EXPECT_LT(position("Tests.Entity"), position("Tests.Item"));
  // A nested type comes directly after the type that declares it, hence the exact offset of 1.
  EXPECT_EQ(position("Tests.Item+Part"), position("Tests.Item") + 1);
  EXPECT_LT(position("Tests.Box`1"), position("Tests.Box`1+Lid"));
  // Pair with concrete arguments has a handle of its own, but the module lists just the open
  // definitions, so its name must occur zero times.
  EXPECT_EQ(
      std::count(names.begin(), names.end(), "Tests.Pair`2[Tests.Alpha,Tests.Box`1[Tests.Beta]]"),
      0);
  EXPECT_EQ(module->Types().front()->FullName(), "Tests.MarkAttribute");
}

TEST_F(ReflectionTest, AddingAKnownModuleReturnsItAndRegisteringATypeTwiceFails) {
  // Adding a module under a full name that is already known gives a builder for the existing
  // module, not a second module. That is why the registrations below collide with the earlier
  // ones.
  ModuleBuilder again =
      Registry::Global().AddModule({.fullName = "Funvale.Tests.Reflection, Version=1.0"});
  EXPECT_EQ(&again.GetModule(), TypeOf<Item>()->Module());
  EXPECT_THROW(again.Class<Item>("Tests.Item"), Base::InvalidOperationException);
  // A shared_ptr to a class resolves to the handle of the class itself (see
  // CppTypesMapToTheirHandles). Registering the pointer type is therefore refused too, even though
  // the name given here differs.
  EXPECT_THROW(again.Class<std::shared_ptr<Alpha>>("Tests.AlphaPointer"),
               Base::InvalidOperationException);
  // The refused attempts must leave the first registration in place and reachable by name.
  EXPECT_EQ(Registry::Global().FindType("Tests.Item"), TypeOf<Item>());
}

// ---- names and kinds --------------------------------------------------------------------------

TEST_F(ReflectionTest, NamesNamespacesAndNesting) {
  const Type* part = TypeOf<Item::Part>();
  EXPECT_EQ(part->Name(), "Part");
  EXPECT_EQ(part->FullName(), "Tests.Item+Part");
  // A nested type reports the namespace of its outer type; the outer type's name shows up in
  // FullName(), before the plus sign.
  EXPECT_EQ(part->Namespace(), "Tests");
  EXPECT_EQ(part->DeclaringType(), TypeOf<Item>());
  EXPECT_TRUE(part->IsNested());
  EXPECT_EQ(TypeOf<Item>()->GetNestedType("Part"), part);

  const Type* lid = Registry::Global().FindType("Tests.Box`1+Lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(lid->Name(), "Lid");
  // Lid carries no arity suffix of its own, yet it counts as a generic definition because it is
  // nested in one.
  EXPECT_TRUE(lid->IsGenericTypeDefinition());
  EXPECT_EQ(lid->DeclaringType()->Name(), "Box`1");
}

TEST_F(ReflectionTest, BaseClassesEndAtTheRoot) {
  // Following BaseType() from Widget gives Item, Entity, Object and then null. Interfaces have no
  // base at all, so code that walks the chain must expect null at the first step as well. Values,
  // enums, arrays and attributes go through their own special base types.
  EXPECT_EQ(TypeOf<Widget>()->BaseType(), TypeOf<Item>());
  EXPECT_EQ(TypeOf<Item>()->BaseType(), TypeOf<Entity>());
  EXPECT_EQ(TypeOf<Entity>()->BaseType(), ObjectType());
  EXPECT_EQ(ObjectType()->BaseType(), nullptr);
  EXPECT_EQ(TypeOf<INamed>()->BaseType(), nullptr);
  EXPECT_EQ(TypeOf<Item::Part>()->BaseType(), ValueTypeType());
  EXPECT_EQ(TypeOf<Color>()->BaseType(), EnumBaseType());
  EXPECT_EQ(TypeOf<int>()->BaseType(), ValueTypeType());
  EXPECT_EQ(TypeOf<std::vector<int>>()->BaseType(), ArrayBaseType());
  EXPECT_EQ(TypeOf<MarkAttribute>()->BaseType(), AttributeBaseType());
  EXPECT_TRUE(TypeOf<SpecialMarkAttribute>()->IsSubclassOf(AttributeBaseType()));
}

TEST_F(ReflectionTest, InterfacesAreListedOnceThroughBasesAndOtherInterfaces) {
  EXPECT_EQ(FullNames(TypeOf<Entity>()->Interfaces()), (std::vector<std::string>{"Tests.INamed"}));
  // Item reaches INamed by two routes, through its base Entity and through ILabeled, but the list
  // holds it once.
  EXPECT_EQ(FullNames(TypeOf<Item>()->Interfaces()),
            (std::vector<std::string>{"Tests.ILabeled", "Tests.INamed"}));
  EXPECT_EQ(FullNames(TypeOf<Widget>()->Interfaces()),
            (std::vector<std::string>{"Tests.IExtra", "Tests.ILabeled", "Tests.INamed"}));
  EXPECT_EQ(FullNames(TypeOf<ILabeled>()->Interfaces()),
            (std::vector<std::string>{"Tests.INamed"}));
}

TEST_F(ReflectionTest, KindFacts) {
  // One row per type; the flags are in the same order as the checks in the loop below, so a new
  // column has to be added in both places and in all rows.
  struct Case {
    const Type* type;
    bool isClass, isValue, isInterface, isAbstract, isEnum, isArray, isPrimitive;
  };
  // Some rows are easy to get wrong: an interface is abstract but not a class, a static class such
  // as Tests.Util counts as abstract, an array is a class, and Decimal is a value type without
  // being primitive, whereas IntPtr is both.
  const Case cases[] = {
      {TypeOf<Item>(), true, false, false, false, false, false, false},
      {TypeOf<Entity>(), true, false, false, true, false, false, false},
      {TypeOf<INamed>(), false, false, true, true, false, false, false},
      {Registry::Global().FindType("Tests.Util"), true, false, false, true, false, false, false},
      {TypeOf<Item::Part>(), false, true, false, false, false, false, false},
      {TypeOf<Color>(), false, true, false, false, true, false, false},
      {TypeOf<std::vector<Item>>(), true, false, false, false, false, true, false},
      {TypeOf<std::string>(), true, false, false, false, false, false, false},
      {DecimalType(), false, true, false, false, false, false, false},
      {Registry::Global().FindType("System.IntPtr"), false, true, false, false, false, false, true},
      {TypeOf<bool>(), false, true, false, false, false, false, true},
      {TypeOf<char>(), false, true, false, false, false, false, true},
      {TypeOf<std::uint16_t>(), false, true, false, false, false, false, true},
      {TypeOf<std::int64_t>(), false, true, false, false, false, false, true},
      {TypeOf<float>(), false, true, false, false, false, false, true},
      {TypeOf<double>(), false, true, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type->FullName());
    EXPECT_EQ(c.type->IsClass(), c.isClass);
    EXPECT_EQ(c.type->IsValueType(), c.isValue);
    EXPECT_EQ(c.type->IsInterface(), c.isInterface);
    EXPECT_EQ(c.type->IsAbstract(), c.isAbstract);
    EXPECT_EQ(c.type->IsEnum(), c.isEnum);
    EXPECT_EQ(c.type->IsArray(), c.isArray);
    EXPECT_EQ(c.type->IsPrimitive(), c.isPrimitive);
  }
  EXPECT_TRUE(Registry::Global().FindType("Tests.Util")->IsStaticClass());
  EXPECT_EQ(TypeOf<std::vector<Item>>()->ElementType(), TypeOf<Item>());
  EXPECT_EQ(TypeOf<std::vector<Item>>()->Name(), "Item[]");
  // Array names are built from the element type outwards, so a vector of vectors of int adds "[]"
  // twice to System.Int32.
  EXPECT_EQ(TypeOf<std::vector<std::vector<int>>>()->FullName(), "System.Int32[][]");
  EXPECT_EQ(TypeOf<Color>()->EnumUnderlyingType(), TypeOf<int>());
  EXPECT_TRUE(TypeOf<Style>()->IsFlagsEnum());
  EXPECT_FALSE(TypeOf<Color>()->IsFlagsEnum());
}

TEST_F(ReflectionTest, CppTypesMapToTheirHandles) {
  // Pointers, smart pointers, references and const are stripped before the lookup, so these
  // spellings share one handle, and the same holds for the element type of a vector further down.
  // Callers can therefore compare handles by address whatever way the C++ type was written.
  EXPECT_EQ(TypeOf<std::shared_ptr<Item>>(), TypeOf<Item>());
  EXPECT_EQ(TypeOf<Item*>(), TypeOf<Item>());
  EXPECT_EQ(TypeOf<const Item&>(), TypeOf<Item>());
  EXPECT_EQ(TypeOf<long long>(), TypeOf<std::int64_t>());
  EXPECT_EQ(TypeOf<std::string_view>(), StringType());
  EXPECT_EQ(TypeOf<const char*>(), StringType());
  // Callable types share a single delegate handle whatever their signature, so the handle alone
  // does not tell which arguments a callback takes.
  EXPECT_EQ(TypeOf<std::function<void(int)>>(), DelegateType());
  EXPECT_EQ(TypeOf<Base::Delegate<void()>>(), DelegateType());
  EXPECT_EQ(TypeOf<void>(), VoidType());
  EXPECT_EQ(TypeOf<std::vector<std::shared_ptr<Item>>>(), TypeOf<std::vector<Item>>());
  EXPECT_EQ(TypeOf<Item>()->CppType(), &typeid(Item));
  EXPECT_EQ(Type::Of<Item>(), TypeOf<Item>());
}

TEST_F(ReflectionTest, UnregisteredTypesGetOnDemandHandles) {
  // A type local to this function cannot have been registered elsewhere, so its handle has to be
  // created on first use.
  struct Local {};
  const Type* type = TypeOf<Local>();
  EXPECT_FALSE(type->IsRegistered());
  EXPECT_EQ(type->Module(), nullptr);
  // Just a part of the name is checked, since the text for an unregistered type is not fixed here.
  EXPECT_NE(type->FullName().find("Local"), std::string::npos);
  EXPECT_TRUE(type->DeclaredMembers().empty());
  EXPECT_EQ(type->BaseType(), ObjectType());
  // The handle made on demand is kept: a second request must return the same address, or comparing
  // handles would break for unregistered types.
  EXPECT_EQ(TypeOf<Local>(), type);
  EXPECT_TRUE(TypeOf<Unregistered>()->IsEnum());
  EXPECT_TRUE(TypeOf<Item>()->IsRegistered());
}

TEST_F(ReflectionTest, GenericDefinitionsAndConstructedTypes) {
  const Type* box = Registry::Global().FindType("Tests.Box`1");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsGenericType());
  EXPECT_TRUE(box->IsGenericTypeDefinition());
  EXPECT_FALSE(box->IsConstructedGenericType());
  ASSERT_EQ(box->GenericArguments().size(), 1u);
  // The argument of an open definition is a placeholder type named after the template parameter,
  // not a real type.
  EXPECT_EQ(box->GenericArguments()[0]->Name(), "T");
  EXPECT_TRUE(box->GenericArguments()[0]->IsGenericParameter());

  const Type* pair = TypeOf<Pair<Alpha, Box<Beta>>>();
  EXPECT_TRUE(pair->IsConstructedGenericType());
  EXPECT_FALSE(pair->IsGenericTypeDefinition());
  EXPECT_EQ(pair->Name(), "Pair`2");
  // Type arguments are written in brackets by full name, and recursively: the second argument, Box
  // of Beta, brings its own pair of brackets.
  EXPECT_EQ(pair->FullName(), "Tests.Pair`2[Tests.Alpha,Tests.Box`1[Tests.Beta]]");
  EXPECT_EQ(pair->GenericTypeDefinition(), Registry::Global().FindType("Tests.Pair`2"));
  ASSERT_EQ(pair->GenericArguments().size(), 2u);
  EXPECT_EQ(pair->GenericArguments()[0], TypeOf<Alpha>());
  EXPECT_EQ(pair->GenericArguments()[1], TypeOf<Box<Beta>>());
  EXPECT_EQ(TypeOf<Box<Beta>>()->GenericTypeDefinition(), box);
  // Members of a constructed type report the simple name "Pair`2", without the arguments.
  EXPECT_EQ(Names(pair->GetFields()), (std::vector<std::string>{"Pair`2.first", "Pair`2.second"}));
  // Constructing a type by hand must give the very handle that TypeOf finds for the C++
  // instantiation. Filling a definition with its own placeholders changes nothing and gives back
  // the definition.
  EXPECT_EQ(box->MakeGenericType({TypeOf<Beta>()}), TypeOf<Box<Beta>>());
  EXPECT_EQ(box->MakeGenericType(box->GenericArguments()), box);

  EXPECT_EQ(TypeOf<IntBox>()->BaseType(), TypeOf<Box<int>>());
  EXPECT_EQ(TypeOf<Box<int>>()->FullName(), "Tests.Box`1[System.Int32]");

  // Two separate failures: a type that is not generic, and a generic one given two arguments where
  // it takes one.
  EXPECT_THROW(TypeOf<Alpha>()->MakeGenericType({TypeOf<Beta>()}), Base::ArgumentException);
  EXPECT_THROW(box->MakeGenericType({TypeOf<Alpha>(), TypeOf<Beta>()}), Base::ArgumentException);
}

TEST_F(ReflectionTest, MapsAreDictionariesImplementingTheMapInterface) {
  const Type* map = TypeOf<std::map<std::string, int>>();
  // Ordered and hashed maps share one Dictionary handle. The extra parentheses are needed because
  // the preprocessor would otherwise split the macro argument at the comma between the template
  // arguments; the braced lists in this file are wrapped for the same reason.
  EXPECT_EQ(map, (TypeOf<std::unordered_map<std::string, int>>()));
  EXPECT_EQ(map->GenericTypeDefinition(), DictionaryDefinition());
  EXPECT_EQ(map->FullName(), "System.Collections.Generic.Dictionary`2[System.String,System.Int32]");
  // The size is asserted before the first interface is taken, as an empty list would make the
  // index invalid.
  ASSERT_EQ(map->Interfaces().size(), 1u);
  const Type* interfaceType = map->Interfaces()[0];
  EXPECT_EQ(interfaceType->GenericTypeDefinition(), DictionaryInterfaceDefinition());
  EXPECT_EQ(interfaceType->GenericArguments()[0], StringType());
  EXPECT_EQ(interfaceType->GenericArguments()[1], TypeOf<int>());
  EXPECT_TRUE(interfaceType->IsInterface());

  const Type* nullable = TypeOf<std::optional<int>>();
  EXPECT_EQ(nullable->GenericTypeDefinition(), NullableDefinition());
  EXPECT_TRUE(nullable->IsValueType());
}

TEST_F(ReflectionTest, Assignability) {
  // Reads as "can a variable of the first type hold a value of the second", so swapping the two
  // columns reverses the question.
  struct Case {
    const Type* variable;
    const Type* value;
    bool expected;
  };
  // Arrays follow their elements for classes, so an Entity array variable accepts an Item array.
  // Value elements must match exactly: an int array is no Int64 array, even though a single int
  // widens to a larger number. A nullable int accepts a plain int, and a null value type gives
  // false instead of an error.
  const Case cases[] = {
      {TypeOf<Entity>(), TypeOf<Item>(), true},
      {TypeOf<Entity>(), TypeOf<Widget>(), true},
      {TypeOf<Item>(), TypeOf<Entity>(), false},
      {TypeOf<INamed>(), TypeOf<Widget>(), true},
      {TypeOf<INamed>(), TypeOf<ILabeled>(), true},
      {TypeOf<ILabeled>(), TypeOf<INamed>(), false},
      {TypeOf<IExtra>(), TypeOf<Item>(), false},
      {ObjectType(), TypeOf<INamed>(), true},
      {ObjectType(), TypeOf<int>(), true},
      {TypeOf<Item>(), TypeOf<Item>(), true},
      {TypeOf<Alpha>(), TypeOf<Beta>(), false},
      {TypeOf<std::vector<Entity>>(), TypeOf<std::vector<Item>>(), true},
      {TypeOf<std::vector<std::int64_t>>(), TypeOf<std::vector<int>>(), false},
      {TypeOf<std::optional<int>>(), TypeOf<int>(), true},
      {TypeOf<MarkAttribute>(), TypeOf<SpecialMarkAttribute>(), true},
      {TypeOf<Entity>(), nullptr, false},
  };
  for (const Case& c : cases) {
    // The last row has no value type, so the label must check for null before asking for a name.
    SCOPED_TRACE(c.variable->FullName() + " <- " + (c.value ? c.value->FullName() : "null"));
    EXPECT_EQ(c.variable->IsAssignableFrom(c.value), c.expected);
  }
}

// ---- attributes -------------------------------------------------------------------------------

TEST_F(ReflectionTest, TypeAttributesWithInheritance) {
  // Passing false limits the result to attributes declared on the type itself; the calls without
  // an argument also collect those of the base classes, nearest class first.
  EXPECT_EQ(Tags(TypeOf<Entity>()->GetAttributes(false)),
            (std::vector<std::string>{"mark 1", "tag entity", "local"}));
  // The local attribute is not inherited; allow-single Mark is taken only from the nearest
  // declaration of that class; Tag allows several.
  EXPECT_EQ(Tags(TypeOf<Item>()->GetAttributes()),
            (std::vector<std::string>{"special 2", "tag item", "mark 1", "tag entity"}));
  // Widget's own mark 3 hides Entity's mark 1, as both are plain Mark attributes. Item's special 2
  // survives because SpecialMark is a different attribute class, and the single-use rule is
  // applied per exact class.
  EXPECT_EQ(Tags(TypeOf<Widget>()->GetAttributes()),
            (std::vector<std::string>{"mark 3", "special 2", "tag item", "tag entity"}));
  EXPECT_EQ(Tags(TypeOf<Widget>()->GetAttributes(false)), (std::vector<std::string>{"mark 3"}));
  // Interfaces contribute nothing.
  EXPECT_EQ(TypeOf<Item>()->GetAttribute<LocalAttribute>(), nullptr);
}

TEST_F(ReflectionTest, FirstAndSingleAttributeOfAKind) {
  const Type* item = TypeOf<Item>();
  ASSERT_NE(item->GetAttribute<MarkAttribute>(), nullptr);
  EXPECT_EQ(item->GetAttribute<MarkAttribute>()->value, 2);  // the derived attribute class matches
  EXPECT_EQ(item->GetAttribute<TagAttribute>()->tag, "item");
  EXPECT_EQ(item->GetSingleAttribute<SpecialMarkAttribute>()->value, 2);
  // Item sees two attributes that match Mark, its own special 2 and the inherited mark 1, so
  // asking for a single one is ambiguous. Without inheritance just special 2 is left and the same
  // request succeeds below.
  EXPECT_THROW(item->GetSingleAttribute<MarkAttribute>(), Base::AmbiguousMatchException);
  EXPECT_THROW(item->GetSingleAttribute(TypeOf<TagAttribute>()), Base::AmbiguousMatchException);
  EXPECT_EQ(item->GetSingleAttribute<MarkAttribute>(false)->value, 2);
  EXPECT_EQ(item->GetAttribute(TypeOf<MarkAttribute>()), item->GetAttribute<MarkAttribute>());
  EXPECT_EQ(item->GetAttributes(TypeOf<MarkAttribute>()).size(), 2u);
  // The match includes derived classes, so asking for the common attribute base means "has any
  // attribute".
  EXPECT_TRUE(item->IsDefined(AttributeBaseType()));
  EXPECT_FALSE(TypeOf<Alpha>()->IsDefined(TypeOf<MarkAttribute>()));
  EXPECT_NE(TypeOf<Style>()->GetAttribute<FlagsAttribute>(), nullptr);
  EXPECT_FALSE(TypeOf<LocalAttribute>()->GetAttributeUsage().inherited);
  EXPECT_TRUE(TypeOf<TagAttribute>()->GetAttributeUsage().allowMultiple);
  EXPECT_FALSE(TypeOf<SpecialMarkAttribute>()->GetAttributeUsage().allowMultiple);
}

TEST_F(ReflectionTest, OverridingMethodsInheritAttributesOfTheOverriddenMethod) {
  const MethodInfo* describe =
      TypeOf<Item>()->GetMethod("Describe", MemberFilter::DeclaredOnly | kInstancePublic);
  ASSERT_NE(describe, nullptr);
  // The tag is declared on Item's override and mark 10 comes from the Entity method it overrides.
  // Own attributes come first, and passing false drops the inherited one.
  EXPECT_EQ(Tags(describe->GetAttributes()), (std::vector<std::string>{"tag describe", "mark 10"}));
  EXPECT_EQ(Tags(describe->GetAttributes(false)), (std::vector<std::string>{"tag describe"}));
  const PropertyInfo* name = TypeOf<Entity>()->GetProperty("Name");
  EXPECT_EQ(Tags(name->GetAttributes()), (std::vector<std::string>{"tag name"}));
}

// ---- members ----------------------------------------------------------------------------------

TEST_F(ReflectionTest, DeclaredMembersKeepDeclarationOrderWithAccessors) {
  // Accessors are members in their own right and directly follow the property or event they belong
  // to. No filter applies here, so the private and static fields appear too.
  std::vector<std::string> names;
  for (const MemberInfo* m : TypeOf<Entity>()->DeclaredMembers()) names.push_back(m->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"id", "secret", "guarded", "count", "Name", "get_Name",
                                             "set_Name", "Describe", "Renamed", "add_Renamed",
                                             "remove_Renamed"}));
}

TEST_F(ReflectionTest, MemberFilters) {
  // The label goes into the failure trace; the fields are the expected result, own class first and
  // then each base in turn.
  struct Case {
    const char* label;
    const Type* type;
    MemberFilter filter;
    std::vector<std::string> fields;
  };
  // The field named secret shows the private rule from both sides: it is listed when Entity is
  // asked directly, but missing from Item and Widget although the filter includes NonPublic. The
  // field guarded is non-public as well and is passed down.
  const Case cases[] = {
      {"public instance, inherited",
       TypeOf<Item>(),
       kInstancePublic,
       {"Item.weight", "Item.tags", "Entity.id"}},
      {"non-public of a base, private excluded",
       TypeOf<Item>(),
       kInstanceAll,
       {"Item.weight", "Item.tags", "Entity.id", "Entity.guarded"}},
      {"two levels up",
       TypeOf<Widget>(),
       kInstanceAll,
       {"Widget.level", "Item.weight", "Item.tags", "Entity.id", "Entity.guarded"}},
      {"own only",
       TypeOf<Item>(),
       MemberFilter::DeclaredOnly | kInstanceAll,
       {"Item.weight", "Item.tags"}},
      {"own non-public",
       TypeOf<Entity>(),
       MemberFilter::DeclaredOnly | MemberFilter::Instance | MemberFilter::NonPublic,
       {"Entity.secret", "Entity.guarded"}},
      {"statics of a base are never inherited",
       TypeOf<Item>(),
       MemberFilter::Static | MemberFilter::Public,
       {}},
      {"own statics",
       TypeOf<Entity>(),
       MemberFilter::Static | MemberFilter::Public,
       {"Entity.count"}},
      {"neither scope", TypeOf<Entity>(), MemberFilter::Public | MemberFilter::NonPublic, {}},
      {"neither access", TypeOf<Entity>(), MemberFilter::Instance | MemberFilter::Static, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Names(c.type->GetFields(c.filter)), c.fields);
  }
}

TEST_F(ReflectionTest, MethodsIncludeAccessorsAndLeaveOutOverriddenAndConstructors) {
  // Item.Count appears twice because it has two overloads. Entity.Describe is missing because Item
  // overrides it, while the accessors inherited from Entity remain.
  EXPECT_EQ(Names(TypeOf<Item>()->GetMethods(kInstancePublic)),
            (std::vector<std::string>{"Item.Describe", "Item.Label", "Item.Weigh", "Item.Count",
                                      "Item.Count", "Entity.get_Name", "Entity.set_Name",
                                      "Entity.add_Renamed", "Entity.remove_Renamed"}));
  EXPECT_EQ(Names(TypeOf<Item>()->GetMethods(MemberFilter::Static | MemberFilter::Public)),
            (std::vector<std::string>{"Item.Make"}));
  EXPECT_EQ(TypeOf<Item>()->GetConstructors().ToVector().size(), 2u);
  EXPECT_EQ(TypeOf<Widget>()->GetConstructors().ToVector().size(), 1u);
  EXPECT_EQ(Names(TypeOf<Item>()->GetNestedTypes()), (std::vector<std::string>{"Item.Part"}));
  // Nested types are not inherited: Part belongs to Item, and its subclass Widget reports none.
  // Properties and events are inherited, as the next checks show.
  EXPECT_TRUE(TypeOf<Widget>()->GetNestedTypes().empty());
  EXPECT_EQ(Names(TypeOf<Item>()->GetProperties()), (std::vector<std::string>{"Entity.Name"}));
  EXPECT_EQ(Names(TypeOf<Item>()->GetEvents()), (std::vector<std::string>{"Entity.Renamed"}));
  std::vector<std::string> kinds;
  for (const MemberInfo* m :
       TypeOf<Item>()->GetMembers(MemberFilter::DeclaredOnly | MemberFilter::Default)) {
    // Other kinds are skipped on purpose, so that this check covers just the two constructors,
    // which share the name ".ctor", and the nested type that follows them.
    if (m->Kind() == MemberKind::Constructor) kinds.push_back(m->Name());
    if (m->Kind() == MemberKind::NestedType) kinds.push_back("nested " + m->Name());
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{".ctor", ".ctor", "nested Part"}));
}

TEST_F(ReflectionTest, LookupsByName) {
  const Type* item = TypeOf<Item>();
  EXPECT_EQ(item->GetField("weight")->FieldType(), TypeOf<double>());
  EXPECT_EQ(item->GetField("id")->DeclaringType(), TypeOf<Entity>());
  EXPECT_EQ(item->GetField("WEIGHT"), nullptr);
  EXPECT_NE(item->GetField("WEIGHT", MemberFilter::IgnoreCase | kInstancePublic), nullptr);
  // A private field of a base cannot be found through the derived type, even with NonPublic set;
  // the next line finds it on the class that declares it.
  EXPECT_EQ(item->GetField("secret", kInstanceAll), nullptr);
  EXPECT_NE(TypeOf<Entity>()->GetField("secret", kInstanceAll), nullptr);
  EXPECT_EQ(item->GetMember("name", MemberFilter::IgnoreCase | kInstanceAll).size(), 1u);
  // Count has two overloads, so a lookup by name alone throws instead of picking one.
  EXPECT_THROW(item->GetMethod("Count"), Base::AmbiguousMatchException);
  const Type* intOnly[] = {TypeOf<int>()};
  const MethodInfo* count = item->GetMethod("Count", intOnly);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->Parameters()[0].Name(), "extra");
  EXPECT_EQ(count->ReturnType(), TypeOf<int>());
  // An empty span asks for the overload without parameters. That differs from leaving the argument
  // out, which puts no condition on the parameters and ends in the ambiguity above.
  const MethodInfo* plainCount = item->GetMethod("Count", std::span<const Type* const>());
  ASSERT_NE(plainCount, nullptr);
  EXPECT_NE(plainCount, count);
  EXPECT_TRUE(plainCount->Parameters().empty());
  EXPECT_EQ(item->GetProperty("Name")->GetMethod()->Name(), "get_Name");
  EXPECT_TRUE(item->GetProperty("Name")->GetMethod()->IsSpecialName());
  EXPECT_EQ(item->GetProperty("Name")->SetMethod()->ReturnType(), VoidType());
}

// ---- values -----------------------------------------------------------------------------------

TEST_F(ReflectionTest, FieldsReadAndWriteThroughAny) {
  Item item;
  const FieldInfo* weight = TypeOf<Item>()->GetField("weight");
  // ObjectRef refers to the caller's object and does not replace it, so the values set below can
  // be read straight from item.
  EXPECT_EQ(weight->GetValue(ObjectRef::Of(&item)).Cast<double>(), 1.5);
  weight->SetValue(ObjectRef::Of(&item), Any::From(2.5));
  EXPECT_EQ(item.weight, 2.5);
  weight->SetValue(ObjectRef::Of(&item), Any::From(3));  // Int32 widens to Double
  EXPECT_EQ(item.weight, 3.0);
  // Widening between numbers is allowed, but text is not converted to a number.
  EXPECT_THROW(weight->SetValue(ObjectRef::Of(&item), Any::From("heavy")),
               Base::InvalidCastException);

  const FieldInfo* tags = TypeOf<Item>()->GetField("tags");
  tags->SetValue(ObjectRef::Of(&item), Any::From(std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(item.tags, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(tags->FieldType(), TypeOf<std::vector<std::string>>());
  EXPECT_EQ(tags->ValueCppType(), typeid(std::vector<std::string>));
}

TEST_F(ReflectionTest, BaseFieldThroughDerivedObjectWithMultipleInheritance) {
  // Entity's field is read here from a Widget, whose base parts lie at different addresses. The
  // access has to shift the pointer to the right part first, and using the Widget's address
  // unchanged would read the wrong memory. The ASSERT below confirms that the addresses differ;
  // without that difference the test would prove nothing.
  auto widget = std::make_shared<Widget>();
  widget->id = 5;
  widget->guarded = 9;
  // The Item part of a Widget does not start at the Widget's address.
  ASSERT_NE(static_cast<void*>(static_cast<Item*>(widget.get())), static_cast<void*>(widget.get()));
  const FieldInfo* id = TypeOf<Entity>()->GetField("id");
  EXPECT_EQ(id->GetValue(ObjectRef::Of(widget)).Cast<int>(), 5);
  id->SetValue(ObjectRef::Of(widget), Any::From(6));
  EXPECT_EQ(widget->id, 6);

  // Through an interface pointer the object is still found as a Widget.
  std::shared_ptr<IExtra> extra = widget;
  ObjectRef ref = ObjectRef::Of(extra);
  EXPECT_EQ(ref.Type(), TypeOf<Widget>());
  EXPECT_EQ(ref.Get(), static_cast<void*>(widget.get()));
  EXPECT_EQ(TypeOf<Widget>()->GetField("guarded", kInstanceAll)->GetValue(ref).Cast<int>(), 9);
  // As() returns a pointer already adjusted to the requested base or interface part, and null when
  // the object has no such part.
  EXPECT_EQ(ref.As<INamed>(), static_cast<INamed*>(widget.get()));
  EXPECT_EQ(ref.As<Alpha>(), nullptr);
}

TEST_F(ReflectionTest, FieldAccessErrors) {
  const FieldInfo* id = TypeOf<Entity>()->GetField("id");
  Alpha alpha;
  // The two failures have different types: an empty reference for an instance field is a null
  // reference error, while an object of an unrelated class is an argument error.
  EXPECT_THROW(id->GetValue(ObjectRef()), Base::NullReferenceException);
  EXPECT_THROW(id->GetValue(ObjectRef::Of(&alpha)), Base::ArgumentException);
  Item item;
  EXPECT_THROW(id->SetValue(ObjectRef::Of(&item), Any::From(std::string("1"))),
               Base::InvalidCastException);
  // None sets a value type to its default, as the runtime's binder does.
  item.id = 4;
  // The field held 4 before this call, so a 0 afterwards shows that the default was really
  // written.
  id->SetValue(ObjectRef::Of(&item), Any());
  EXPECT_EQ(item.id, 0);
}

TEST_F(ReflectionTest, StaticFieldsAndMethodsNeedNoTarget) {
  const FieldInfo* count =
      TypeOf<Entity>()->GetField("count", MemberFilter::Static | MemberFilter::Public);
  ASSERT_NE(count, nullptr);
  // The empty braces are an empty ObjectRef, which static members accept. Entity::count is shared
  // by the whole process, so the 12 stays there after this test; a test that depends on the count
  // has to set it first.
  count->SetValue({}, Any::From(12));
  EXPECT_EQ(Entity::count, 12);
  EXPECT_EQ(count->GetValue().Cast<int>(), 12);

  const Type* util = Registry::Global().FindType("Tests.Util");
  const MethodInfo* twice = util->GetMethod("Twice", MemberFilter::Static | MemberFilter::Public);
  EXPECT_EQ(twice->Invoke({}, {Any::From(21)}).Cast<int>(), 42);
  EXPECT_EQ(twice->Parameters()[0].Name(), "x");
}

TEST_F(ReflectionTest, PropertiesReadAndWriteThroughAccessors) {
  Item item;
  // Item does not declare Name itself; the lookup returns Entity's property, which then works on
  // an Item.
  const PropertyInfo* name = TypeOf<Item>()->GetProperty("Name");
  EXPECT_TRUE(name->CanRead());
  EXPECT_TRUE(name->CanWrite());
  EXPECT_EQ(name->PropertyType(), StringType());
  name->SetValue(ObjectRef::Of(&item), Any::From("lamp"));
  EXPECT_EQ(item.Name(), "lamp");
  EXPECT_EQ(name->GetValue(ObjectRef::Of(&item)).Cast<std::string>(), "lamp");
  EXPECT_EQ(name->GetMethod()->Invoke(ObjectRef::Of(&item), {}).Cast<std::string>(), "lamp");

  // The interface's property reaches the implementation through the interface sub-object.
  const PropertyInfo* interfaceName = TypeOf<INamed>()->GetProperty("Name");
  interfaceName->SetValue(ObjectRef::Of(&item), Any::From("desk"));
  EXPECT_EQ(item.Name(), "desk");
  // Conversion does not go from number to text either, so the 3 is refused instead of being stored
  // as "3".
  EXPECT_THROW(name->SetValue(ObjectRef::Of(&item), Any::From(3)), Base::InvalidCastException);
}

TEST_F(ReflectionTest, MethodsInvokeWithBoxedArguments) {
  auto item = std::make_shared<Item>("cup", 2.0);
  ObjectRef ref = ObjectRef::Of(item);
  const Type* type = TypeOf<Item>();
  const MethodInfo* weigh = type->GetMethod("Weigh");
  // The item weighs 2.0, so a factor of 1.5 gives 3.0. The Int32 argument 2 on the next line
  // widens to 2.0 and gives 4.0.
  EXPECT_EQ(weigh->Invoke(ref, {Any::From(1.5)}).Cast<double>(), 3.0);
  EXPECT_EQ(weigh->Invoke(ref, {Any::From(2)}).Cast<double>(), 4.0);  // widened
  // The next three calls fail for different reasons, each with its own exception type: too few
  // arguments, an argument that cannot be converted, and a missing target object.
  EXPECT_THROW(weigh->Invoke(ref, {}), Base::ArgumentException);
  EXPECT_THROW(weigh->Invoke(ref, {Any::From("x")}), Base::InvalidCastException);
  EXPECT_THROW(weigh->Invoke({}, {Any::From(1.0)}), Base::NullReferenceException);

  // A base's virtual method dispatches to the override.
  const MethodInfo* describe = TypeOf<Entity>()->GetMethod("Describe");
  EXPECT_EQ(describe->Invoke(ref, {}).Cast<std::string>(), "item cup");
  const MethodInfo* label = TypeOf<ILabeled>()->GetMethod("Label");
  EXPECT_EQ(label->Invoke(ref, {}).Cast<std::string>(), "<cup>");

  Any made = type->GetMethod("Make", MemberFilter::Static | MemberFilter::Public)
                 ->Invoke({}, {Any::From("pen")});
  // The boxed result reports Item as its type although it holds a shared_ptr, in line with
  // pointers sharing the handle of the class they point to.
  EXPECT_EQ(made.Type(), type);
  EXPECT_EQ(made.Cast<std::shared_ptr<Item>>()->Name(), "pen");
}

TEST_F(ReflectionTest, OverridesAreFoundByNameAndParameters) {
  const MethodInfo* itemDescribe =
      TypeOf<Item>()->GetMethod("Describe", MemberFilter::DeclaredOnly | kInstancePublic);
  const MethodInfo* entityDescribe = TypeOf<Entity>()->GetMethod("Describe");
  EXPECT_EQ(itemDescribe->Overridden(), entityDescribe);
  EXPECT_TRUE(itemDescribe->IsVirtual());
  EXPECT_EQ(itemDescribe->BaseDefinition(), entityDescribe);
  EXPECT_EQ(entityDescribe->Overridden(), nullptr);
  EXPECT_TRUE(TypeOf<Item>()->OverridesMember(entityDescribe));
  // A type does not count as overriding a method that it introduces itself, so Entity answers
  // false for its own Describe.
  EXPECT_FALSE(TypeOf<Entity>()->OverridesMember(entityDescribe));
  EXPECT_FALSE(TypeOf<Item>()->GetMethod("Weigh")->IsVirtual());
  EXPECT_TRUE(TypeOf<INamed>()->GetProperty("Name")->IsVirtual());
  EXPECT_TRUE(itemDescribe->HasSameSignature(*entityDescribe));
  // Equal signatures do not mean equal handles: the override and the overridden method stay two
  // separate MethodInfo objects.
  EXPECT_NE(itemDescribe, entityDescribe);
}

TEST_F(ReflectionTest, EventsSubscribeAndUnsubscribeThroughAccessors) {
  Item item;
  const EventInfo* renamed = TypeOf<Item>()->GetEvent("Renamed");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->AddMethod()->Name(), "add_Renamed");
  EXPECT_EQ(renamed->EventHandlerType(), DelegateType());
  std::vector<std::string> seen;
  // Kept in a named variable because the same delegate is boxed twice, once to subscribe and once
  // to unsubscribe. Removal has to recognise it as the handler that was added earlier.
  Base::Delegate<void(std::string)> handler = [&](std::string name) { seen.push_back(name); };
  Any subscription = renamed->AddEventHandler(ObjectRef::Of(&item), Any::From(handler));
  EXPECT_TRUE(subscription.HasValue());
  item.SetName("one");
  // Returns true when a handler was removed. The rename after this line must no longer reach it,
  // which is why seen ends with "one" alone.
  EXPECT_TRUE(renamed->RemoveEventHandler(ObjectRef::Of(&item), Any::From(handler)));
  item.SetName("two");
  EXPECT_EQ(seen, (std::vector<std::string>{"one"}));
}

TEST_F(ReflectionTest, InterfaceMapsPairInterfaceMethodsWithImplementations) {
  // The two lists run in parallel: targetMethods[i] is the method that implements
  // interfaceMethods[i]. For Item the targets are Entity's accessors, because the implementation
  // is inherited.
  const InterfaceMapping& named = TypeOf<Item>()->GetInterfaceMap(TypeOf<INamed>());
  ASSERT_EQ(named.interfaceMethods.size(), 2u);
  EXPECT_EQ(named.interfaceMethods[0]->Name(), "get_Name");
  EXPECT_EQ(named.targetMethods[0], TypeOf<Entity>()->GetProperty("Name")->GetMethod());
  EXPECT_EQ(named.targetMethods[1], TypeOf<Entity>()->GetProperty("Name")->SetMethod());

  const InterfaceMapping& labeled = TypeOf<Widget>()->GetInterfaceMap(TypeOf<ILabeled>());
  // The mapping reports the type that was asked, Widget, even though the implementing method found
  // below is declared by Item.
  EXPECT_EQ(labeled.targetType, TypeOf<Widget>());
  EXPECT_EQ(labeled.targetMethods[0], TypeOf<Item>()->GetMethod("Label"));

  const InterfaceMapping& extra = TypeOf<Widget>()->GetInterfaceMap(TypeOf<IExtra>());
  EXPECT_EQ(extra.targetMethods[0], TypeOf<Widget>()->GetMethod("ExtraValue"));

  EXPECT_THROW(TypeOf<Item>()->GetInterfaceMap(TypeOf<IExtra>()), Base::ArgumentException);
  // An interface cannot be the target of a mapping, even when it extends the other interface as
  // ILabeled does; just a type that can implement the methods has one.
  EXPECT_THROW(TypeOf<ILabeled>()->GetInterfaceMap(TypeOf<INamed>()), Base::ArgumentException);
}

TEST_F(ReflectionTest, ConstructorsMakeInstances) {
  const Type* item = TypeOf<Item>();
  ASSERT_NE(item->DefaultConstructor(), nullptr);
  EXPECT_TRUE(item->DefaultConstructor()->IsConstructor());
  // Creates the object through the default constructor, so weight must have the initial value 1.5.
  Any made = item->CreateInstance();
  EXPECT_EQ(made.Type(), item);
  EXPECT_EQ(made.Cast<std::shared_ptr<Item>>()->weight, 1.5);

  const Type* parameters[] = {StringType(), TypeOf<double>()};
  // The constructor is chosen by its parameter types, String and Double. The Int32 4 passed for
  // the second one widens to 4.0 like any method argument.
  Any built = item->GetConstructor(parameters)->Invoke({Any::From("box"), Any::From(4)});
  // The boxed Item can be taken out as a shared_ptr to its base class as well as to Item itself.
  EXPECT_EQ(built.Cast<std::shared_ptr<Entity>>()->Name(), "box");
  EXPECT_EQ(built.Cast<std::shared_ptr<Item>>()->weight, 4.0);

  // A type without a default constructor gives null here, but CreateInstance() throws, so callers
  // that are not sure should check first.
  EXPECT_EQ(TypeOf<Entity>()->DefaultConstructor(), nullptr);
  EXPECT_THROW(TypeOf<Entity>()->CreateInstance(), Base::InvalidOperationException);
  EXPECT_THROW(TypeOf<Alpha>()->CreateInstance(), Base::InvalidOperationException);
}

// ---- enums ------------------------------------------------------------------------------------

TEST_F(ReflectionTest, FormatEnum) {
  // Values travel as signed 64-bit integers whatever the enum's underlying type, so the large
  // unsigned value of Big has to be cast and arrives as a negative number.
  struct Case {
    std::type_index type;
    std::int64_t value;
    const char* format;
    const char* expected;
  };
  // Color is no flags enum, so 7 falls back to its number, while "F" forces a split and turns 3
  // into Green and Blue. Style splits by itself and prefers a name that covers more bits: 3 is
  // Strong, not Bold and Italic, and 7 is Strong plus Underline. Hex text has two digits per byte
  // of the underlying type, so 5 is "05" for Style and -1 is "FFFF" for Level.
  const Case cases[] = {
      {typeid(Color), 1, "", "Green"},
      {typeid(Color), 1, "g", "Green"},
      {typeid(Color), 7, "G", "7"},
      {typeid(Color), 3, "F", "Green, Blue"},
      {typeid(Color), 1, "D", "1"},
      {typeid(Color), 1, "X", "00000001"},
      {typeid(Color), 26, "x", "0000001A"},
      {typeid(Style), 0, "", "None"},
      {typeid(Style), 3, "", "Strong"},
      {typeid(Style), 5, "", "Bold, Underline"},
      {typeid(Style), 7, "", "Strong, Underline"},
      {typeid(Style), 8, "", "8"},
      {typeid(Style), 5, "D", "5"},
      {typeid(Style), 5, "X", "05"},
      {typeid(Level), -1, "", "Low"},
      {typeid(Level), -1, "D", "-1"},
      {typeid(Level), -1, "X", "FFFF"},
      {typeid(Big), static_cast<std::int64_t>(0x8000000000000000ULL), "", "Top"},
      {typeid(Big), static_cast<std::int64_t>(0x8000000000000000ULL), "D", "9223372036854775808"},
      {typeid(Big), static_cast<std::int64_t>(0x8000000000000000ULL), "X", "8000000000000000"},
      {typeid(Unregistered), 1, "", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type.name()) + " " + std::to_string(c.value) + " " + c.format);
    EXPECT_EQ(Base::FormatEnum(c.type, c.value, c.format), c.expected);
  }
  // The format must be one known letter: an unknown letter and a doubled valid one are both
  // refused.
  EXPECT_THROW(Base::FormatEnum(typeid(Color), 1, "Q"), Base::FormatException);
  EXPECT_THROW(Base::FormatEnum(typeid(Color), 1, "GG"), Base::FormatException);
  // The same argument can be used twice, by name and then by number through the D after the colon.
  EXPECT_EQ(Base::Format("{0} {0:D} {1}", Color::Blue, Style::Italic), "Blue 2 Italic");
}

TEST_F(ReflectionTest, ParseEnum) {
  struct Case {
    std::type_index type;
    const char* text;
    bool ignoreCase;
    std::int64_t expected;
  };
  // Spaces around names are ignored, and several names are combined with a bitwise or: Bold is 1
  // and Underline is 4, which gives 5. A number is accepted even when no member has that value,
  // such as 5 for Color. The largest unsigned 64-bit number fits Big and comes back as -1, because
  // the result is signed.
  const Case cases[] = {
      {typeid(Color), "Green", false, 1},
      {typeid(Color), "  Blue ", false, 2},
      {typeid(Color), "blue", true, 2},
      {typeid(Color), "5", false, 5},
      {typeid(Color), "+2", false, 2},
      {typeid(Style), "Bold, Italic", false, 3},
      {typeid(Style), "Bold,Underline", false, 5},
      {typeid(Style), "255", false, 255},
      {typeid(Level), "-1", false, -1},
      {typeid(Level), "Low", false, -1},
      {typeid(Big), "Top", false, static_cast<std::int64_t>(0x8000000000000000ULL)},
      {typeid(Big), "18446744073709551615", false, -1},
      {typeid(Unregistered), "1", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Base::ParseEnum(c.type, c.text, c.ignoreCase), c.expected);
  }
  EXPECT_EQ(Base::ParseEnum<Color>("Blue"), Color::Blue);

  struct Bad {
    std::type_index type;
    const char* text;
    const char* kind;
  };
  // Text that is neither a known name nor a whole number is an argument error, and so is an empty
  // entry after a comma. A number that does not fit the underlying type is an overflow error:
  // Style takes 0 to 255, so 256 and -1 both fail, and 40000 is above the 32767 that Level can
  // hold.
  const Bad bad[] = {
      {typeid(Color), "blue", "ArgumentException"},
      {typeid(Color), "Bold", "ArgumentException"},
      {typeid(Color), "Green,", "ArgumentException"},
      {typeid(Color), "12abc", "ArgumentException"},
      {typeid(Color), "   ", "ArgumentException"},
      {typeid(Style), "256", "OverflowException"},
      {typeid(Style), "-1", "OverflowException"},
      {typeid(Level), "40000", "OverflowException"},
      {typeid(Unregistered), "A", "ArgumentException"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text);
    // EXPECT_THROW needs the exception type at compile time, but here it varies by row, so the
    // base class is caught and its kind is compared as text. The ADD_FAILURE is reached when
    // nothing was thrown; it records the failure and lets the remaining rows run.
    try {
      Base::ParseEnum(b.type, b.text);
      ADD_FAILURE() << "no error";
    } catch (const Base::Exception& e) {
      EXPECT_EQ(e.KindName(), b.kind);
    }
  }
  try {
    Base::ParseEnum<Color>("Purple");
    ADD_FAILURE();
  } catch (const Base::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "Requested value 'Purple' was not found.");
  }
  std::int64_t value = 0;
  // The Try form takes a type handle and reports an unknown name by returning false, where
  // ParseEnum throws for the same text.
  EXPECT_FALSE(Base::TryParseEnum(TypeOf<Color>(), "Purple", false, value));
  EXPECT_TRUE(Base::TryParseEnum(TypeOf<Color>(), "Red", false, value));
  EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace ReflectionTest

/*
 * Checks the reflection helpers against a set of sample types kept in two test modules. The
 * fixture registers them before each test, and the tests then ask for modules, types, base chains,
 * members and attributes. Many queries give lazy sequences, which ToVector runs to the end; Names
 * and Marks turn the results into short names and numbers that matchers can compare. The order of
 * results is part of the contract: modules in order of registration, and members from the type
 * itself up to its bases.
 */
#include "framework/core/types/TypeUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "base/reflection/TypeOf.h"
#include "framework/core/services/ServiceBase.h"
#include "tests/framework/core/KernelTest.h"
#include "tests/framework/core/KernelTestTypes.h"

namespace Quarn {
namespace {

using Base::Reflection::MemberFilter;
using Base::Reflection::Registry;
using Base::Reflection::TypeOf;
using namespace KernelTestTypes;
using Module = Base::Reflection::Module;
using Type = Base::Reflection::Type;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

const Module* ModuleNamed(const char* name) { return Registry::Global().FindModule(name); }

// A lazy sequence does its work in this call, so predicates run, and errors such as an ambiguous
// attribute appear, here and not where the sequence is made.
template <class S>
auto ToVector(const S& sequence) {
  return sequence.ToVector();
}

std::vector<std::string> Names(const std::vector<const Type*>& types) {
  std::vector<std::string> names;
  for (const Type* type : types) names.push_back(type->Name());
  return names;
}

// Works for fields, properties, methods and general members alike. It reads the name and the
// attribute's number, because the pairs hold pointers, which would compare by address.
template <class M, class A>
std::vector<std::pair<std::string, int>> Marks(const std::vector<Pair<const M*, const A*>>& found) {
  std::vector<std::pair<std::string, int>> marks;
  for (const auto& pair : found) marks.emplace_back(pair.A->Name(), pair.B->value);
  return marks;
}

// The registry is global and no test here removes a module it adds. Expectations about module
// lists therefore look for particular modules and do not count the whole list.
class TypeUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { Testing::RegisterKernelTestTypes(); }
  const Module* kinds = ModuleNamed(kKindsModule);
  const Module* kernel = ModuleNamed(kKernelModule);
};

// ---- modules ----------------------------------------------------------------------------------

TEST_F(TypeUtilTest, OnlyTheAppsOwnModulesPassTheFilter) {
  // Repeats what SetUp has just done: registration has to bear being run again, since it happens
  // before every test.
  Testing::RegisterKernelTestTypes();
  auto passes = [](const char* name) { return TypeUtil::IsAppAssembly(ModuleNamed(name)); };
  EXPECT_FALSE(passes("Base"));
  EXPECT_FALSE(passes("Platform"));
  EXPECT_FALSE(passes(kTestFrameworkModule));
  EXPECT_FALSE(passes(kEditorPluginModule));
  EXPECT_TRUE(passes("Quarn"));
  EXPECT_TRUE(passes(kKernelModule));
  EXPECT_TRUE(passes(kKindsModule));

  const TypeUtil::ModuleList all = TypeUtil::GetAllAssemblies();
  // A count of exactly 1 shows both that the module is there and that it is not listed twice.
  EXPECT_EQ(std::count(all.begin(), all.end(), ModuleNamed("Quarn")), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), ModuleNamed("Base")), 0);
  // Registration order.
  EXPECT_LT(std::find(all.begin(), all.end(), ModuleNamed("Quarn")),
            std::find(all.begin(), all.end(), kinds));
  EXPECT_LT(std::find(all.begin(), all.end(), kinds), std::find(all.begin(), all.end(), kernel));
}

TEST_F(TypeUtilTest, GameModulesAreKnownByTheirNameSuffix) {
  // The full name ends in a version, so the suffix has to be sought in the part before the comma.
  Registry::Global().AddModule({.fullName = "Safari_Game_Assembly, Version=1.0"});
  EXPECT_TRUE(TypeRegistry::IsGameModule(ModuleNamed("Safari_Game_Assembly, Version=1.0")));
  EXPECT_FALSE(TypeRegistry::IsGameModule(kernel));
  // A null module is a valid question with the answer no, so callers need not check first.
  EXPECT_FALSE(TypeRegistry::IsGameModule(nullptr));
}

TEST_F(TypeUtilTest, AGeneratedModuleInThePluginFolderIsAnAppModule) {
  Base::Reflection::ModuleInfo info{.fullName = "Quarn.Tests.Generated",
                                    .location = "Assets/Plugins/Editor/gen",
                                    .generated = true};
  // Carries the generated mark together with a location in the plugin folder; the location alone
  // must not shut it out.
  Registry::Global().AddModule(info);
  EXPECT_TRUE(TypeUtil::IsAppAssembly(ModuleNamed("Quarn.Tests.Generated")));
}

TEST_F(TypeUtilTest, TheAppModuleListIsMadeOnceAndOtherListsAnew) {
  const TypeUtil::ModuleList& cached = TypeUtil::ListAssemblies();
  // The same address twice means the list is built once and handed out by reference.
  // GetAllAssemblies gives a copy, which the caller may change without touching the cached list.
  EXPECT_EQ(&cached, &TypeUtil::ListAssemblies());
  TypeUtil::ModuleList first = TypeUtil::GetAllAssemblies();
  // Both lists must be alive when their buffers are compared; a freed buffer's address could be
  // used again for the second.
  TypeUtil::ModuleList second = TypeUtil::GetAllAssemblies();
  EXPECT_EQ(first, second);
  EXPECT_NE(first.data(), second.data());
  // With a predicate of its own the call does not apply the app filter: "Base", refused above, is
  // found.
  EXPECT_THAT(TypeUtil::ListAssemblies([](const Module* m) { return m->FullName() == "Base"; }),
              ElementsAre(ModuleNamed("Base")));
}

TEST_F(TypeUtilTest, AModuleRegisteredAfterTheListWasMadeJoinsIt) {
  // Keeps the reference itself, not a copy, to show that a later registration does not alter or
  // destroy a list already handed out. The refreshed list must therefore be another object and not
  // the old one extended in place.
  const TypeUtil::ModuleList& before = TypeUtil::ListAssemblies();
  const std::size_t sizeBefore = before.size();
  Registry::Global().AddModule({.fullName = "Quarn.Tests.LateModule"});
  const Module* late = ModuleNamed("Quarn.Tests.LateModule");
  const TypeUtil::ModuleList& after = TypeUtil::ListAssemblies();
  EXPECT_EQ(std::count(after.begin(), after.end(), late), 1);
  // A list handed out earlier is still whole.
  EXPECT_EQ(before.size(), sizeBefore);
}

// ---- type enumeration -------------------------------------------------------------------------

TEST_F(TypeUtilTest, RealTypesAreNeitherAbstractNorGenericDefinitions) {
  // Limits the search to the one module whose types cover an interface, an abstract class, a
  // generic definition and a concrete class.
  const TypeUtil::ModuleList only{kinds};
  int offered = 0;
  auto concrete = TypeUtil::GetAllRealTypes(
      [&](const Type*) {
        ++offered;
        return true;
      },
      only);
  EXPECT_EQ(offered, 0);  // lazy
  EXPECT_THAT(Names(ToVector(concrete)), ElementsAre("KindConcrete"));
  EXPECT_THAT(Names(ToVector(concrete)), ElementsAre("KindConcrete"));  // re-iterable
  // One type got as far as the predicate in each of the two runs, so 1 + 1 = 2. A higher number
  // would mean that the predicate ran before the built-in tests; a lower one, that the first
  // result was stored.
  EXPECT_EQ(offered, 2);  // the predicate sees only the types that passed the other tests

  EXPECT_THAT(Names(ToVector(TypeUtil::GetAllRealTypes<AbstractShape>())),
              ElementsAre("Circle", "Square"));
  // The type asked for may be an interface as well as a class, and AbstractShape itself is left
  // out because it cannot be created.
  EXPECT_THAT(Names(ToVector(TypeUtil::GetAllRealTypes<IShape>(TypeUtil::ModuleList{kernel}))),
              ElementsAre("Circle", "Square"));
  // FindType has no such filter and can return an abstract type; if nothing matches it gives null.
  EXPECT_EQ(TypeUtil::FindType([](const Type* t) { return t->Name() == "KindAbstract"; }),
            TypeOf<KindAbstract>());
  EXPECT_EQ(TypeUtil::FindType([](const Type*) { return false; }), nullptr);
}

TEST_F(TypeUtilTest, TypesWithAnAttributeIncludeEveryKindAndInheritance) {
  auto marked = TypeUtil::GetTypesWithAttribute<MarkAttribute>();
  const std::vector<const Type*> found = ToVector(marked);
  // Stops the test here if there are fewer than four, because the next statement takes the first
  // four by iterator. They come from the kinds module, which was registered before the kernel
  // module.
  ASSERT_GE(found.size(), 4u);
  const std::vector<const Type*> kindsFound(found.begin(), found.begin() + 4);
  EXPECT_THAT(Names(kindsFound),
              ElementsAre("KindInterface", "KindAbstract", "KindGeneric`1", "KindConcrete"));
  // Square inherits Circle's mark; LocalMark is not inherited.
  EXPECT_NE(std::find(found.begin(), found.end(), TypeOf<Square>()), found.end());
  EXPECT_THAT(Names(ToVector(TypeUtil::GetTypesWithAttribute<LocalMarkAttribute>())),
              ElementsAre("Circle"));

  std::vector<std::pair<std::string, int>> stored;
  // The predicate sees the attribute, not the type. It drops the interface and the abstract class,
  // whose marks are below 3, and Square passes with the 10 that it inherits from Circle.
  for (const auto& [type, mark] : ToVector(TypeUtil::GetTypesWithAttributeStore<MarkAttribute>(
           [](const MarkAttribute& a) { return a.value >= 3; }))) {
    stored.emplace_back(type->Name(), mark->value);
  }
  EXPECT_THAT(stored, ElementsAre(std::pair<std::string, int>("KindGeneric`1", 3),
                                  std::pair<std::string, int>("KindConcrete", 4),
                                  std::pair<std::string, int>("Circle", 10),
                                  std::pair<std::string, int>("Square", 10),
                                  std::pair<std::string, int>("IShapeLabel", 20)));

  // The overload for a single module gives pairs of type in A and attribute in B, so the inherited
  // value can be checked next to the type that received it.
  auto inKernel = ToVector(TypeUtil::GetTypesWithAttribute<MarkAttribute>(
      kernel, [](const MarkAttribute& a) { return a.value == 10; }));
  ASSERT_EQ(inKernel.size(), 2u);
  EXPECT_EQ(inKernel[0].A, TypeOf<Circle>());
  EXPECT_EQ(inKernel[1].A, TypeOf<Square>());
  EXPECT_EQ(inKernel[1].B->value, 10);
}

TEST_F(TypeUtilTest, ATypeWhoseAttributeCannotBeReadIsSkippedWithItsTraceOnStandardOutput) {
  ::testing::internal::CaptureStdout();
  // The sequence has to be run while the output is being captured; made here and run later, it
  // would write its trace to the real output.
  auto survivors = ToVector(
      TypeUtil::GetTypesWithAttribute<MarkAttribute>(kinds, [](const MarkAttribute& a) -> bool {
        // Mark 2 belongs to KindAbstract. An error for one type must not end the enumeration: the
        // other three still come out, in the usual order.
        if (a.value == 2) throw Base::InvalidOperationException("unreadable");
        return true;
      }));
  const std::string output = ::testing::internal::GetCapturedStdout();
  std::vector<const Type*> types;
  for (const auto& pair : survivors) types.push_back(pair.A);
  EXPECT_THAT(Names(types), ElementsAre("KindInterface", "KindGeneric`1", "KindConcrete"));
  // The wording of the trace is left open; the test asks just for some text that ends its line.
  EXPECT_FALSE(output.empty());
  EXPECT_EQ(output.back(), '\n');
}

// ---- hierarchy walks --------------------------------------------------------------------------

TEST_F(TypeUtilTest, BaseTypeWalksNeverReachTheRoot) {
  // The flag says whether the walk includes its starting type. Middle sits directly below the
  // root, and here it is still given although the flag is false. Derived, one step further down,
  // gives Middle and not itself.
  EXPECT_THAT(ToVector(TypeUtil::GetAllBaseTypes(TypeOf<Middle>(), false)),
              ElementsAre(TypeOf<Middle>()));
  EXPECT_THAT(ToVector(TypeUtil::GetAllBaseTypes(TypeOf<Derived>(), false)),
              ElementsAre(TypeOf<Middle>()));
  EXPECT_THAT(ToVector(TypeUtil::GetAllBaseTypes(TypeOf<Square>())),
              ElementsAre(TypeOf<Square>(), TypeOf<Circle>(), TypeOf<AbstractShape>()));
  // An interface has no base, so it yields itself or, with the flag off, nothing. A null type
  // gives an empty sequence and no error.
  EXPECT_THAT(ToVector(TypeUtil::GetAllBaseTypes(TypeOf<IShape>(), true)),
              ElementsAre(TypeOf<IShape>()));
  EXPECT_THAT(ToVector(TypeUtil::GetAllBaseTypes(TypeOf<IShape>(), false)), IsEmpty());
  EXPECT_THAT(ToVector(TypeUtil::GetAllBaseTypes(nullptr)), IsEmpty());

  std::vector<const Type*> offered;
  // A predicate that refuses everything records the whole path: nearest type first, and the root
  // is never offered to it.
  EXPECT_EQ(TypeUtil::FindBaseType(TypeOf<Square>(),
                                   [&](const Type* t) {
                                     offered.push_back(t);
                                     return false;
                                   }),
            nullptr);
  EXPECT_THAT(offered, ElementsAre(TypeOf<Square>(), TypeOf<Circle>(), TypeOf<AbstractShape>()));
  // The last argument leaves out the starting type, so Square cannot be found by its own name. The
  // search below gives Circle, the nearest type above Square that is not abstract.
  EXPECT_EQ(TypeUtil::FindBaseType(
                TypeOf<Square>(), [](const Type* t) { return t->Name() == "Square"; }, false),
            nullptr);
  EXPECT_EQ(TypeUtil::FindBaseType(
                TypeOf<Square>(), [](const Type* t) { return !t->IsAbstract(); }, false),
            TypeOf<Circle>());
}

TEST_F(TypeUtilTest, BaseTypesAndInterfacesListInterfacesThenBasesUpToTheRoot) {
  // Unlike GetAllBaseTypes, this list ends with the root object type, and it leaves out the type
  // asked about.
  EXPECT_THAT(ToVector(TypeUtil::GetBaseTypesAndInterfaces(TypeOf<Circle>())),
              ElementsAre(TypeOf<IShape>(), TypeOf<IColored>(), TypeOf<AbstractShape>(),
                          TypeRegistry::ObjectType()));
  EXPECT_THAT(ToVector(TypeUtil::GetBaseTypesAndInterfaces(nullptr)), IsEmpty());
}

TEST_F(TypeUtilTest, GenericArgumentsOfConstructedBases) {
  // The open definition, with no argument filled in, is what the search compares the bases with.
  const Type* boxDefinition = TypeOf<Box<int>>()->GenericTypeDefinition();
  // The search covers the base classes, which answers for IntBox, and also the type itself, as the
  // next case shows. No matching base gives null, but a position beyond the arguments is an error:
  // Box has one, so index 1 fails.
  EXPECT_EQ(TypeUtil::GetGenericArgumentType(TypeOf<IntBox>(), boxDefinition), TypeOf<int>());
  EXPECT_EQ(TypeUtil::GetGenericArgumentType(TypeOf<Box<Alpha>>(), boxDefinition), TypeOf<Alpha>());
  EXPECT_EQ(TypeUtil::GetGenericArgumentType(TypeOf<Circle>(), boxDefinition), nullptr);
  EXPECT_THROW(TypeUtil::GetGenericArgumentType(TypeOf<IntBox>(), boxDefinition, 1),
               Base::IndexOutOfRangeException);
}

// ---- type facts and names ---------------------------------------------------------------------

TEST_F(TypeUtilTest, SourceNames) {
  // The arguments are written out in angle brackets, nested ones too, without spaces after the
  // comma. The name comes from the registration, so the C++ type TestPair appears as "Pair". An
  // open definition shows its parameter name, and a vector is written like an array.
  EXPECT_EQ(TypeUtil::SourceName(TypeOf<TestPair<Alpha, Box<Beta>>>()), "Pair<Alpha,Box<Beta>>");
  EXPECT_EQ(TypeUtil::SourceName(TypeOf<Box<int>>()->GenericTypeDefinition()), "Box<T>");
  EXPECT_EQ(TypeUtil::SourceName(TypeOf<Alpha>()), "Alpha");
  EXPECT_EQ(TypeUtil::SourceName(TypeOf<std::vector<Alpha>>()), "Alpha[]");
  EXPECT_EQ(TypeUtil::SourceMainName(TypeOf<TestPair<Alpha, Beta>>()), "Pair");
  EXPECT_EQ(TypeUtil::SourceMainName(TypeOf<Beta>()), "Beta");
}

TEST_F(TypeUtilTest, TypeFacts) {
  // Strings and decimals count as primitive here along with the numbers and bool.
  for (const Type* type : {TypeOf<int>(), TypeOf<bool>(), TypeOf<double>(), TypeOf<std::string>(),
                           TypeRegistry::DecimalType()}) {
    EXPECT_TRUE(TypeUtil::IsPrimitiveType(type)) << type->FullName();
    EXPECT_FALSE(TypeUtil::IsNotPrimitiveAndNotEngineObject(type)) << type->FullName();
  }
  EXPECT_FALSE(TypeUtil::IsPrimitiveType(TypeOf<Alpha>()));
  EXPECT_TRUE(TypeUtil::IsNotPrimitiveAndNotEngineObject(TypeOf<Alpha>()));
  // The second check is more than the opposite of the first: a GameObject is not primitive, yet it
  // fails because it is an engine object.
  EXPECT_FALSE(TypeUtil::IsNotPrimitiveAndNotEngineObject(TypeOf<Platform::GameObject>()));

  EXPECT_EQ(TypeUtil::GetFieldOrPropertyType(TypeOf<Derived>(), "middleValue"),
            nullptr);  // private
  // Fields and properties are looked up by the same call. A private field of a base class, as in
  // the case before, is not visible from the derived type and gives null.
  EXPECT_EQ(TypeUtil::GetFieldOrPropertyType(TypeOf<Derived>(), "derivedValue"), TypeOf<int>());
  EXPECT_EQ(TypeUtil::GetFieldOrPropertyType(TypeOf<Derived>(), "Count"), TypeOf<int>());
  EXPECT_EQ(TypeUtil::GetFieldOrPropertyType(TypeOf<Holder>(), "items"),
            TypeOf<std::vector<std::shared_ptr<Item>>>());
  EXPECT_EQ(TypeUtil::GetFieldOrPropertyType(TypeOf<Derived>(), "nothing"), nullptr);
}

TEST_F(TypeUtilTest, DictionaryTypesAreFoundThroughTheirInterfaces) {
  const Type* found = nullptr;
  // On success the second argument receives the map interface with its arguments filled in, key
  // type first, and not the map type that was passed.
  EXPECT_TRUE(TypeUtil::IsDictionaryType(TypeOf<std::map<std::string, int>>(), found));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GenericTypeDefinition(), TypeRegistry::DictionaryInterfaceDefinition());
  EXPECT_THAT(
      std::vector<const Type*>(found->GenericArguments().begin(), found->GenericArguments().end()),
      ElementsAre(TypeOf<std::string>(), TypeOf<int>()));
  // Here the same variable is input and output. The interface is not among its own interfaces, so
  // the answer is no, and the output is reset to null instead of keeping the earlier result.
  EXPECT_FALSE(TypeUtil::IsDictionaryType(found, found));  // the map interface itself
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(TypeUtil::IsDictionaryType(TypeOf<Holder>(), found));
}

TEST_F(TypeUtilTest, NewGivesAnInstanceOrTheEmptyValue) {
  EXPECT_NE(TypeUtil::New<std::shared_ptr<Circle>>(TypeOf<Square>()), nullptr);
  EXPECT_NE(TypeUtil::New<std::shared_ptr<IShape>>(TypeOf<Circle>()), nullptr);
  // Every way to fail ends in null and not in an exception: an unrelated type, no default
  // constructor, a constructor that throws, an abstract type, or no type at all. Callers have to
  // test the result.
  EXPECT_EQ(TypeUtil::New<std::shared_ptr<Circle>>(TypeOf<Plain>()), nullptr);  // not a T
  EXPECT_EQ(TypeUtil::New<std::shared_ptr<NoDefault>>(TypeOf<NoDefault>()), nullptr);
  EXPECT_EQ(TypeUtil::New<std::shared_ptr<Throwing>>(TypeOf<Throwing>()), nullptr);
  EXPECT_EQ(TypeUtil::New<std::shared_ptr<AbstractShape>>(TypeOf<AbstractShape>()), nullptr);
  EXPECT_EQ(TypeUtil::New<std::shared_ptr<Circle>>(nullptr), nullptr);
}

// ---- members ----------------------------------------------------------------------------------

TEST_F(TypeUtilTest, FieldsOfATypeAndItsBasesStopAtTheStopAncestor) {
  auto names = [](const auto& fields) {
    std::vector<std::string> result;
    for (const auto* field : fields) result.push_back(field->Name());
    return result;
  };
  // The walk takes the type's own fields first and then those of its base. Each class is asked for
  // what it declares itself, which is how the private middleValue is reached.
  EXPECT_THAT(names(ToVector(TypeUtil::GetFieldsIncludingBaseClasses(TypeOf<Derived>()))),
              ElementsAre("derivedValue", "publicValue", "middleValue"));
  // The stop ancestor is itself left out: nothing that Middle declares is given. If the walk
  // starts at the stop type, as in the next check, it is over before the first field.
  EXPECT_THAT(
      names(ToVector(TypeUtil::GetFieldsIncludingBaseClasses(TypeOf<Derived>(), TypeOf<Middle>()))),
      ElementsAre("derivedValue", "publicValue"));
  EXPECT_THAT(
      ToVector(TypeUtil::GetFieldsIncludingBaseClasses(TypeOf<Derived>(), TypeOf<Derived>())),
      IsEmpty());
  // Without "own members only" each class also yields what it inherits.
  EXPECT_THAT(names(ToVector(TypeUtil::GetFieldsIncludingBaseClasses(
                  TypeOf<Derived>(), nullptr, MemberFilter::Instance | MemberFilter::Public))),
              ElementsAre("publicValue"));
  EXPECT_THAT(names(ToVector(TypeUtil::GetPropertiesIncludingBaseClasses(TypeOf<Derived>()))),
              ElementsAre("Count"));
}

TEST_F(TypeUtilTest, MethodWalksKeepAccessorsAndLeaveOutConstructors) {
  std::vector<std::string> methods;
  for (const auto* method : TypeUtil::GetMethodsIncludingBaseClasses(TypeOf<Derived>())) {
    methods.push_back(method->Name());
  }
  // Property accessors are methods in their own right and stay in the list. The constructor is
  // missing here, but the walk over general members below includes it, exactly once.
  EXPECT_THAT(methods, ElementsAre("get_Count", "set_Count", "Reset", "Tagged"));
  std::vector<Base::Reflection::MemberKind> kinds;
  for (const auto* member : TypeUtil::GetMembersIncludingBaseClasses(TypeOf<Derived>())) {
    kinds.push_back(member->Kind());
  }
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Base::Reflection::MemberKind::Constructor), 1);
}

TEST_F(TypeUtilTest, MarkedMembers) {
  // Members without the attribute drop out, so derivedValue and publicValue are told apart by
  // value: publicValue alone is a match, as this call takes public fields.
  EXPECT_THAT(Marks(ToVector(TypeUtil::GetFieldsWithAttribute<MarkAttribute>(TypeOf<Derived>()))),
              ElementsAre(std::pair<std::string, int>("publicValue", 6)));
  EXPECT_THAT(
      Marks(ToVector(TypeUtil::GetPropertiesWithAttribute<MarkAttribute>(TypeOf<Derived>()))),
      ElementsAre(std::pair<std::string, int>("Count", 8)));
  EXPECT_THAT(Marks(ToVector(TypeUtil::GetMethodsWithAttribute<MarkAttribute>(TypeOf<Derived>()))),
              ElementsAre(std::pair<std::string, int>("Reset", 3)));
  // The order is by class first and by kind within it: fields, property and method of Derived, and
  // then the field of Middle.
  EXPECT_THAT(
      Marks(ToVector(
          TypeUtil::GetMembersWithAttributeIncludingBaseClasses<MarkAttribute>(TypeOf<Derived>()))),
      ElementsAre(std::pair<std::string, int>("derivedValue", 5),
                  std::pair<std::string, int>("publicValue", 6),
                  std::pair<std::string, int>("Count", 8), std::pair<std::string, int>("Reset", 3),
                  std::pair<std::string, int>("middleValue", 2)));
  // Two attributes of the kind on one member: the single attribute is ambiguous.
  EXPECT_THROW(ToVector(TypeUtil::GetMethodsWithAttribute<TagAttribute>(TypeOf<Derived>())),
               Base::AmbiguousMatchException);

  // The middle argument turns off the search through interfaces, so the mark on the Label property
  // counts once, at the interface that declares it.
  auto everywhere = ToVector(TypeUtil::GetMembersWithAttribute<MarkAttribute>(
      MemberFilter::Instance | MemberFilter::Public | MemberFilter::NonPublic, false,
      TypeUtil::ModuleList{kernel}));
  EXPECT_EQ(everywhere.size(), 6u);  // Derived's four, Middle's field, IShapeLabel's Label
  // Walking each type's bases, Middle's field comes once for Derived and once for Middle.
  EXPECT_EQ(ToVector(TypeUtil::GetMembersWithAttributeIncludingBaseClasses<MarkAttribute>(
                         MemberFilter::DeclaredOnly | MemberFilter::Instance |
                             MemberFilter::Static | MemberFilter::Public | MemberFilter::NonPublic,
                         false, TypeUtil::ModuleList{kernel}))
                .size(),
            7u);
}

TEST_F(TypeUtilTest, InterfaceMarkingsReachTheImplementingGetters) {
  // Labelled carries no mark on its own property; the mark stands on the property in IShapeLabel.
  // With the last argument true, the search follows the interface to the member that implements
  // it. The result is therefore the getter method and not the property.
  auto marked = ToVector(TypeUtil::GetMembersWithAttribute<MarkAttribute>(
      TypeOf<Labelled>(), MemberFilter::Instance | MemberFilter::Public, true));
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked[0].A->DeclaringType(), TypeOf<Labelled>());
  EXPECT_EQ(marked[0].A->Name(), "get_Label");  // the second property, whatever its position
  EXPECT_EQ(marked[0].B->value, 7);

  auto onInterface = ToVector(TypeUtil::GetMembersWithAttribute<MarkAttribute>(
      TypeOf<IShapeLabel>(), MemberFilter::Instance | MemberFilter::Public, true));
  ASSERT_EQ(onInterface.size(), 1u);  // only its own marked property
  EXPECT_EQ(onInterface[0].A->Name(), "Label");
  // Without that argument the interfaces are left out and nothing is found;
  // GetMembersMarkedInInterfaces gives just the part that comes from them.
  EXPECT_THAT(ToVector(TypeUtil::GetMembersWithAttribute<MarkAttribute>(TypeOf<Labelled>())),
              IsEmpty());
  EXPECT_EQ(
      ToVector(TypeUtil::GetMembersMarkedInInterfaces<MarkAttribute>(TypeOf<Labelled>())).size(),
      1u);
}

TEST_F(TypeUtilTest, OneMembersAttributeAndAttributesFromBases) {
  // The name is matched without regard to case. A missing member and a member without the
  // attribute both give null, so the result does not tell them apart.
  const MarkAttribute* mark =
      TypeUtil::MemberAttribute<MarkAttribute>(TypeOf<Derived>(), "DERIVEDvalue");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->value, 5);
  EXPECT_EQ(TypeUtil::MemberAttribute<MarkAttribute>(TypeOf<Derived>(), "none"), nullptr);
  EXPECT_EQ(TypeUtil::MemberAttribute<TagAttribute>(TypeOf<Derived>(), "count"), nullptr);

  // Circle has a mark of 10 and still gives null: the search begins above the type itself. Square
  // finds that same mark, because Circle is its base.
  EXPECT_EQ(TypeUtil::GetAttributeIncludingBaseClasses<MarkAttribute>(TypeOf<Circle>()), nullptr);
  const MarkAttribute* fromBase =
      TypeUtil::GetAttributeIncludingBaseClasses<MarkAttribute>(TypeOf<Square>());
  ASSERT_NE(fromBase, nullptr);
  EXPECT_EQ(fromBase->value, 10);
  // With IColored as the stop the search ends before it gets to the mark on Circle.
  EXPECT_EQ(TypeUtil::GetAttributeIncludingBaseClasses<MarkAttribute>(TypeOf<Square>(),
                                                                      TypeOf<IColored>()),
            nullptr);
  // Interfaces are searched as well as base classes, and the 20 comes from IShapeLabel.
  const MarkAttribute* fromInterface =
      TypeUtil::GetAttributeIncludingBaseClasses<MarkAttribute>(TypeOf<Labelled>());
  ASSERT_NE(fromInterface, nullptr);
  EXPECT_EQ(fromInterface->value, 20);
}

TEST_F(TypeUtilTest, ForEachFieldCallsBackForPresentValuesOfWantedTypes) {
  Holder holder;
  auto first = std::make_shared<Item>(Item{"first"});
  auto second = std::make_shared<Item>(Item{"second"});
  // The null between the two items must be passed over without a callback, as the callback reads a
  // name through the pointer.
  holder.items = {first, nullptr, second};
  // Entered with "b" first, but expected in key order: "a" holds the first item, so its callback
  // comes first.
  holder.byName = {{"b", second}, {"a", first}};
  holder.counts = {{"x", 1}};
  holder.single = first;

  std::vector<std::string> calls;
  TypeUtil::ForEachField(
      Base::Reflection::ObjectRef::Of(&holder),
      [](const Type* type) { return type == TypeOf<Item>(); },
      [&](Base::Reflection::ObjectRef owner, const TypeUtil::FieldInfo* field,
          const Base::Any& value) {
        // The owner must be the object that was passed in and not a copy, hence the comparison of
        // addresses.
        EXPECT_EQ(owner.Get(), &holder);
        calls.push_back(field->Name() + "=" + value.Cast<std::shared_ptr<Item>>()->name);
      });
  // The wanted type is the element type: the helper looks inside a list and at the values of a map
  // as well as at a plain field, and reports the field's name, not the key.
  EXPECT_THAT(calls, ElementsAre("items=first", "items=second", "byName=first", "byName=second",
                                 "single=first"));

  int numbers = 0;
  TypeUtil::ForEachField(
      Base::Reflection::ObjectRef::Of(&holder), [](const Type* t) { return t == TypeOf<int>(); },
      [&](Base::Reflection::ObjectRef, const TypeUtil::FieldInfo* field, const Base::Any& value) {
        ++numbers;
        // Two integers are expected, a plain field holding 5 and the map value 1; the value
        // decides which field name has to come with it.
        EXPECT_EQ(field->Name(), value.Cast<int>() == 5 ? "number" : "counts");
      });
  EXPECT_EQ(numbers, 2);

  holder.items.clear();
  // Empties the list of earlier calls, so that anything found in it afterwards comes from the run
  // below, whose filter wants no type.
  calls.clear();
  TypeUtil::ForEachField(
      Base::Reflection::ObjectRef::Of(&holder), [](const Type*) { return false; },
      [&](Base::Reflection::ObjectRef, const TypeUtil::FieldInfo*, const Base::Any&) {
        calls.push_back("any");
      });
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(TypeUtilTest, FieldComparerMatchesDeclaringTypeAndName) {
  // The walk gives middleValue last. The vector is a temporary, but back() is copied into a
  // pointer before it goes away, and the field object belongs to the type and not to the vector.
  const auto* reached = ToVector(TypeUtil::GetFieldsIncludingBaseClasses(TypeOf<Derived>())).back();
  const auto* declared =
      TypeOf<Middle>()->GetField("middleValue", MemberFilter::Instance | MemberFilter::NonPublic);
  TypeUtil::FieldInfoComparer comparer;
  EXPECT_TRUE(comparer(reached, declared));
  // Equal fields must have equal hashes, or a hash set would look in the wrong bucket and keep
  // both.
  EXPECT_EQ(comparer(reached), comparer(declared));
  EXPECT_FALSE(comparer(reached, TypeOf<Derived>()->GetField("publicValue")));
  // One comparer type fills both roles, so it is named twice: called with one field it gives the
  // hash, with two the equality. The field reached from Derived and the one looked up on Middle
  // then make a single entry.
  std::unordered_set<const TypeUtil::FieldInfo*, TypeUtil::FieldInfoComparer,
                     TypeUtil::FieldInfoComparer>
      fields{reached, declared};
  EXPECT_EQ(fields.size(), 1u);
}

}  // namespace
}  // namespace Quarn

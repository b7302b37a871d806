/*
 * Exercises the Any box from boxing to reading back: values go in through From, and come out
 * through Cast, TryGet, ConvertTo or the element accessors. Cast and TryGet ask for the held type
 * or a base of it, while ConvertTo also widens. Objects are boxed by pointer and share ownership,
 * and plain values are copied into the box. Reflection data is shared by the whole suite and has
 * to be registered before a test compares type names or reads a field by name. The exact exception
 * type is part of what is checked, because an empty box and a wrong type fail differently.
 */
#include "base/Any.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Reflection.h"
#include "tests/base/ReflectionTestTypes.h"

namespace ReflectionTest {
// A handle type that reflection sees as the object it names, as the engine's handles are.
template <class T>
struct TestHandle {
  T* target = nullptr;
};
}  // namespace ReflectionTest

// A specialization has to be declared in a namespace that encloses the primary template, which is
// why ReflectionTest is closed above and reopened below. It must also come before the first use of
// TestHandle with reflection, since a later one would follow the implicit instantiation.
template <class T>
struct Base::Reflection::HandleOf<ReflectionTest::TestHandle<T>> {
  using type = T;
};

namespace ReflectionTest {
namespace {

using Base::Any;
using namespace Base::Reflection;

// Every test here uses this fixture rather than plain TEST, so registration has happened before
// the test body runs.
class AnyTest : public ::testing::Test {
 protected:
  // GoogleTest calls this once before the first test of the suite, not once per test, so
  // registered types persist from test to test.
  static void SetUpTestSuite() { RegisterReflectionTestTypes(); }
};

TEST_F(AnyTest, BoxesPrimitivesAndTextWithTheirTypes) {
  Any number = Any::From(42);
  EXPECT_TRUE(number.HasValue());
  EXPECT_EQ(number.Type(), TypeOf<int>());
  EXPECT_TRUE(number.Is<int>());
  EXPECT_FALSE(number.Is<double>());
  EXPECT_EQ(number.Cast<int>(), 42);
  // ASSERT rather than EXPECT, because the next line dereferences the pointer and would crash on
  // null.
  ASSERT_NE(number.TryGet<int>(), nullptr);
  EXPECT_EQ(*number.TryGet<int>(), 42);
  EXPECT_EQ(number.TryGet<double>(), nullptr);

  Any wide = Any::From(5LL);  // kept as std::int64_t
  EXPECT_EQ(wide.Type(), TypeOf<std::int64_t>());
  EXPECT_EQ(wide.Cast<long long>(), 5);
  EXPECT_EQ(*wide.TryGet<std::int64_t>(), 5);

  // A literal, a string_view and a std::string share one text type, so code that reads a box needs
  // to ask only for std::string.
  EXPECT_EQ(Any::From("text").Type(), StringType());
  EXPECT_EQ(Any::From("text").Cast<std::string>(), "text");
  EXPECT_EQ(Any::From(std::string_view("view")).Cast<std::string>(), "view");
  // A null character pointer gives an empty box, not an empty text and not a read through null.
  EXPECT_FALSE(Any::From(static_cast<const char*>(nullptr)).HasValue());
  EXPECT_EQ(Any::From(Color::Blue).Cast<Color>(), Color::Blue);
  EXPECT_EQ(Any::From(Color::Blue).Type(), TypeOf<Color>());

  Any empty;
  EXPECT_FALSE(empty.HasValue());
  EXPECT_EQ(empty.Type(), nullptr);
}

TEST_F(AnyTest, InvalidCastsNameBothTypes) {
  try {
    // The cast is expected to throw, so ADD_FAILURE is reached only if it returns. The try block
    // is used instead of EXPECT_THROW because the message is checked too.
    Any::From(1).Cast<std::string>();
    ADD_FAILURE();
  } catch (const Base::InvalidCastException& e) {
    EXPECT_EQ(e.Message(), "Unable to cast object of type 'System.Int32' to type 'System.String'.");
  }
  EXPECT_THROW(Any::From(1).Cast<long long>(), Base::InvalidCastException);  // no widening
  EXPECT_THROW(Any::From(std::make_shared<Item>()).Cast<int>(), Base::InvalidCastException);
  // An empty box asked for a value type reports a null reference, not an invalid cast. Callers can
  // tell "nothing there" from "wrong type" by the exception.
  EXPECT_THROW(Any().Cast<int>(), Base::NullReferenceException);
}

// Equality compares type and value for primitives and text, and identity for objects. No numeric
// conversion takes place, so an int 1 and a double 1.0 differ.
TEST_F(AnyTest, EqualityForPrimitivesTextAndObjects) {
  EXPECT_EQ(Any::From(1), Any::From(1));
  EXPECT_NE(Any::From(1), Any::From(2));
  EXPECT_NE(Any::From(1), Any::From(1LL));  // Int32 is not Int64
  EXPECT_NE(Any::From(1), Any::From(1.0));
  EXPECT_EQ(Any::From("a"), Any::From(std::string("a")));
  EXPECT_NE(Any::From("a"), Any::From("b"));
  // Two boxes without a value are equal even though one knows its type as Item and the other has
  // none.
  EXPECT_EQ(Any(), Any::None(TypeOf<Item>()));
  EXPECT_NE(Any(), Any::From(0));
  auto item = std::make_shared<Item>();
  // The same object boxed through two pointer types must compare equal, so the static type of the
  // pointer plays no part. The next line shows that two separate Items differ.
  EXPECT_EQ(Any::From(item), Any::From(std::shared_ptr<Entity>(item)));
  EXPECT_NE(Any::From(item), Any::From(std::make_shared<Item>()));
}

TEST_F(AnyTest, ObjectsReportTheirMostDerivedTypeAndCastToBases) {
  auto widget = std::make_shared<Widget>();
  std::shared_ptr<INamed> named = widget;
  // The box is made from an INamed pointer, yet it reports Widget: the type comes from the object,
  // not from the pointer that was passed in.
  Any boxed = Any::From(named);
  EXPECT_EQ(boxed.Type(), TypeOf<Widget>());
  EXPECT_TRUE(boxed.Is<Entity>());
  EXPECT_TRUE(boxed.Is<std::shared_ptr<IExtra>>());
  EXPECT_FALSE(boxed.Is<Alpha>());

  std::shared_ptr<Item> item = boxed.Cast<std::shared_ptr<Item>>();
  // Base subobjects can sit at different addresses within a Widget, so the expected pointer goes
  // through static_cast, which applies the same adjustment the box has to make.
  EXPECT_EQ(item.get(), static_cast<Item*>(widget.get()));
  std::shared_ptr<IExtra> extra = boxed.Cast<std::shared_ptr<IExtra>>();
  // Calling a member through the result shows that the pointer really refers to the IExtra part;
  // an unadjusted address would not give 42 reliably.
  EXPECT_EQ(extra->Extra(), 42);
  EXPECT_EQ(boxed.Cast<Entity*>(), static_cast<Entity*>(widget.get()));
  EXPECT_EQ(boxed.TryGet<Widget>(), widget.get());
  try {
    boxed.Cast<std::shared_ptr<Alpha>>();
    ADD_FAILURE();
  } catch (const Base::InvalidCastException& e) {
    EXPECT_EQ(e.Message(), "Unable to cast object of type 'Tests.Widget' to type 'Tests.Alpha'.");
  }
}

// HandleOf makes TestHandle<Widget> stand for Widget, so a comparison of types alone would match.
// The box was filled from a shared_ptr and holds no TestHandle, so both ways of reading must
// refuse instead of reinterpreting its storage.
TEST_F(AnyTest, ABoxedObjectIsNeverReadAsAHandleValue) {
  Any boxed = Any::From(std::make_shared<Widget>());
  EXPECT_EQ(boxed.TryGet<TestHandle<Widget>>(), nullptr);
  EXPECT_THROW(boxed.Cast<TestHandle<Widget>>(), Base::InvalidCastException);
}

TEST_F(AnyTest, TheBoxSharesOwnership) {
  // The weak pointer observes the Item's lifetime without extending it. The inner block ends the
  // outside shared_ptr, which leaves the box as the only owner.
  std::weak_ptr<Item> watch;
  Any boxed;
  {
    auto item = std::make_shared<Item>();
    watch = item;
    boxed = Any::From(item);
  }
  EXPECT_FALSE(watch.expired());
  Any copy = boxed;
  // Clearing the first box must not free the Item, because the copy owns it as well. It expires
  // only once the copy is cleared too.
  boxed = Any();
  EXPECT_FALSE(watch.expired());
  copy = Any();
  EXPECT_TRUE(watch.expired());

  Item local;
  Any reference = Any::From(&local);  // raw pointers do not own
  EXPECT_EQ(reference.Cast<Item*>(), &local);
  // The Item lives on the stack, so the shared_ptr obtained from a non-owning box must not delete
  // it when this temporary is destroyed.
  EXPECT_EQ(reference.Cast<std::shared_ptr<Item>>().get(), &local);
}

// A null pointer boxes as a none that still knows its declared type. Casting it to a pointer or an
// optional gives the empty form of that target, whereas a value type has no empty form and throws.
TEST_F(AnyTest, NoneIsTypedAndCastsToEmptyReferences) {
  Any none = Any::From(std::shared_ptr<Item>());
  EXPECT_FALSE(none.HasValue());
  EXPECT_EQ(none.Type(), TypeOf<Item>());
  EXPECT_EQ(none.Cast<std::shared_ptr<Entity>>(), nullptr);
  EXPECT_EQ(none.Cast<Item*>(), nullptr);
  EXPECT_EQ(none.Cast<std::optional<int>>(), std::nullopt);
  // Is asks about a held value, so it is false here although Type() reports Item.
  EXPECT_FALSE(none.Is<Item>());
  EXPECT_THROW(none.Cast<int>(), Base::NullReferenceException);
  EXPECT_EQ(none.ConvertTo<int>(), 0);  // the binder's default for a value type
  EXPECT_FALSE(Any::From(static_cast<Item*>(nullptr)).HasValue());
}

// An optional is unwrapped on boxing: 3 is stored as an int, and the box no longer says it came
// from an optional. Without a value there is nothing to unwrap, so the type stays optional<int>.
TEST_F(AnyTest, OptionalsBoxAsTheirValueOrNone) {
  Any some = Any::From(std::optional<int>(3));
  EXPECT_EQ(some.Type(), TypeOf<int>());
  EXPECT_EQ(some.Cast<int>(), 3);
  EXPECT_EQ(some.Cast<std::optional<int>>(), 3);
  Any nothing = Any::From(std::optional<int>());
  EXPECT_FALSE(nothing.HasValue());
  EXPECT_EQ(nothing.Type(), TypeOf<std::optional<int>>());
  EXPECT_EQ(nothing.Cast<std::optional<int>>(), std::nullopt);
}

// ConvertTo accepts conversions that Cast refuses, such as int to std::int64_t, but only in the
// widening direction. Enums pass to and from integers, and optionals convert by their value.
TEST_F(AnyTest, ConvertToWidensAsTheBinderDoes) {
  EXPECT_EQ(Any::From(7).ConvertTo<std::int64_t>(), 7);
  EXPECT_EQ(Any::From(7).ConvertTo<double>(), 7.0);
  EXPECT_EQ(Any::From(1.5f).ConvertTo<double>(), 1.5);
  EXPECT_EQ(Any::From(std::uint8_t{200}).ConvertTo<std::int16_t>(), 200);
  // 4000000000 is above the largest signed 32-bit value, 2147483647, so passing through a signed
  // int on the way would turn it negative.
  EXPECT_EQ(Any::From(std::uint32_t{4000000000u}).ConvertTo<std::int64_t>(), 4000000000LL);
  // The value is 2 to the power 63, the first that does not fit a signed 64-bit integer. A route
  // through std::int64_t would give a negative double.
  EXPECT_EQ(Any::From(std::uint64_t{1} << 63).ConvertTo<double>(), 9223372036854775808.0);
  // 0xE9 is 233. Where char is signed the same byte reads as -23, so the conversion must go
  // through unsigned char to give one result on every platform.
  EXPECT_EQ(Any::From('\xE9').ConvertTo<int>(), 0xE9);  // characters are unsigned
  EXPECT_EQ(Any::From(Color::Blue).ConvertTo<std::int64_t>(), 2);
  EXPECT_EQ(Any::From(Style::Italic).ConvertTo<int>(), 2);
  EXPECT_EQ(Any::From(1).ConvertTo<Color>(), Color::Green);
  EXPECT_EQ(Any::From(std::optional<int>(4)).ConvertTo<std::optional<std::int64_t>>(), 4);

  // Pairs a source value with a label, because the loop below would otherwise not say which
  // conversion was wrongly accepted.
  struct Refused {
    const char* label;
    Any value;
  };
  const Refused refused[] = {
      {"narrowing", Any::From(std::int64_t{1})},
      {"floating to integer", Any::From(1.0)},
      {"boolean", Any::From(true)},
      {"text", Any::From("1")},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.label);
    EXPECT_THROW(r.value.ConvertTo<std::int32_t>(), Base::InvalidCastException);
  }
  // Enums convert to integers and back, but not from one enum type straight to another.
  EXPECT_THROW(Any::From(Style::Bold).ConvertTo<Color>(), Base::InvalidCastException);
  EXPECT_THROW(Any::From(2.0).ConvertTo<float>(), Base::InvalidCastException);
  EXPECT_THROW(Any::From(std::int64_t{300}).ConvertTo<Style>(), Base::InvalidCastException);
}

TEST_F(AnyTest, LargeValuesLiveOnTheHeapAndCopyAndMove) {
  // Sixteen doubles take 128 bytes. The value sits in the last slot so that a copy cut short would
  // be noticed.
  std::array<double, 16> big{};
  big[15] = 9.0;
  Any a = Any::From(big);
  Any b = a;
  // The extra parentheses keep the comma in the template arguments from being read as a separator
  // between macro arguments.
  EXPECT_EQ((b.Cast<std::array<double, 16>>()[15]), 9.0);
  EXPECT_NE(a.Data(), b.Data());
  const void* data = b.Data();
  Any c = std::move(b);
  // The address is the same after the move, so the storage changed hands and was not copied.
  // Copying above had given a separate address.
  EXPECT_EQ(c.Data(), data);
  EXPECT_FALSE(b.HasValue());  // NOLINT: moved-from is empty
  // Assigns over a box that already holds a value, first by copy and then by move, so the old
  // contents have to be released each time.
  c = a;
  EXPECT_EQ(c, a);
  a = std::move(c);
  EXPECT_EQ((a.Cast<std::array<double, 16>>()[15]), 9.0);
}

TEST_F(AnyTest, HeldValuesCanBeChangedThroughRef) {
  Any part = Any::From(Item::Part{3});
  // The reference points into the box's own storage, so the box has to outlive it. Writing 8
  // through the field therefore shows up in part itself.
  ObjectRef ref = part.Ref();
  EXPECT_EQ(ref.Type(), TypeOf<Item::Part>());
  TypeOf<Item::Part>()->GetField("size")->SetValue(ref, Any::From(8));
  EXPECT_EQ(part.Cast<Item::Part>().size, 8);
  part.TryGet<Item::Part>()->size = 9;
  EXPECT_EQ(part.TryGet<Item::Part>()->size, 9);
}

TEST_F(AnyTest, ArraysAndMapsExposeTheirElements) {
  Any list = Any::From(std::vector<int>{4, 5, 6});
  // A vector takes the array type made from its element type, not a type of its own.
  EXPECT_EQ(list.Type(), TypeOf<int>()->MakeArrayType());
  EXPECT_EQ(list.Count(), 3u);
  std::vector<Any> elements = list.Elements();
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[2].Cast<int>(), 6);

  auto item = std::make_shared<Item>();
  Any objects = Any::From(std::vector<std::shared_ptr<Item>>{item, nullptr});
  std::vector<Any> held = objects.Elements();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0].Cast<std::shared_ptr<Item>>(), item);
  // The null pointer keeps its place in the list as an empty box, so indexes still line up with
  // the source vector.
  EXPECT_FALSE(held[1].HasValue());

  Any map = Any::From(std::map<std::string, int>{{"a", 1}, {"b", 2}});
  EXPECT_EQ(map.Count(), 2u);
  std::vector<Any> values = map.Elements();
  // std::map iterates in key order, so index 1 is the value of "b". Elements gives the values
  // alone, and Entries gives key and value together.
  EXPECT_EQ(values[1].Cast<int>(), 2);
  auto entries = map.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].first.Cast<std::string>(), "a");
  EXPECT_EQ(entries[0].second.Cast<int>(), 1);

  // Asking a box that is no collection for its elements is not an error: the count is 0 and the
  // lists are empty. A vector likewise has no key and value entries.
  EXPECT_EQ(Any::From(3).Count(), 0u);
  EXPECT_TRUE(Any::From(3).Elements().empty());
  EXPECT_TRUE(list.Entries().empty());
}

TEST_F(AnyTest, UnregisteredValuesStillHaveAType) {
  // A type local to the function cannot have been registered by the fixture. It still gets one
  // stable type object, which is enough for boxing and casting.
  struct Local {
    int x = 1;
  };
  Any local = Any::From(Local{});
  EXPECT_EQ(local.Type(), TypeOf<Local>());
  EXPECT_FALSE(local.Type()->IsRegistered());
  EXPECT_EQ(local.Cast<Local>().x, 1);
}

}  // namespace
}  // namespace ReflectionTest

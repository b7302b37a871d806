/*
 * Checks that library errors can be caught through a common base, and that their text carries the
 * kind, the message and any nested error.
 */
#include "base/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(Errors, KindsDeriveFromExceptionAndCarryMessages) {
  try {
    throw Base::KeyNotFoundException();
  } catch (const Base::Exception& e) {
    EXPECT_EQ(e.KindName(), "KeyNotFoundException");
    EXPECT_EQ(e.Message(), "The given key was not present in the dictionary.");
  }
  EXPECT_EQ(Base::TimeoutException().Message(), "The operation has timed out.");
  EXPECT_EQ(Base::ArgumentNullException("items").Message(),
            "Value cannot be null. (Parameter 'items')");
  EXPECT_EQ(Base::ArgumentNullException("items").ParamName(), "items");
  Base::ArgumentOutOfRangeException range("index");
  // Even through a base-class reference the kind name is that of the object actually built, so
  // code that catches a broad type can still report the precise kind.
  const Base::ArgumentException& asArgument = range;
  EXPECT_EQ(asArgument.KindName(), "ArgumentOutOfRangeException");
}

TEST(Errors, InnerExceptionAndStackAppearInTheText) {
  std::exception_ptr inner;
  try {
    throw Base::FormatException("bad digit");
  } catch (...) {
    inner = std::current_exception();
  }
  Base::InvalidOperationException outer("could not load", inner);
  std::string text = outer.ToString();
  // A search limited to position 0 can match only at the start, so this is a prefix test that
  // leaves the stack text after it free to vary.
  EXPECT_EQ(text.rfind("InvalidOperationException: could not load ---> FormatException: bad digit", 0), 0u)
      << text;
  EXPECT_FALSE(outer.StackTrace().empty());
  EXPECT_NE(text.find("  at "), std::string::npos);
}

TEST(Errors, DescribeExceptionHandlesForeignErrors) {
  EXPECT_EQ(Base::DescribeException(std::make_exception_ptr(std::runtime_error("x"))),
            "std::exception: x");
  // A null pointer means no error, and gives empty text.
  EXPECT_EQ(Base::DescribeException(nullptr), "");
}

}  // namespace

/*
 * Checks the small event argument types and the callable wrappers: how they store their values,
 * convert, print, and pass references through to the caller. Each test builds its objects
 * directly, without an engine fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/Errors.h"
#include "framework/core/events/Callbacks.h"
#include "framework/core/events/ChangedEventArgument.h"
#include "framework/core/events/FuncCallback.h"
#include "framework/core/events/HandledEventArgument.h"
#include "framework/core/events/ProcedureEventArgument.h"

namespace Quarn {
namespace {

// Has a ToString method so that the text form of a pointer to it can be predicted as "A".
struct Labelled {
  std::string ToString() const { return "A"; }
};

TEST(ChangedEventArgument, NewChangeKeepsBothAndConvertsToTheNewValue) {
  auto change = EventArgumentUtil::NewChange(3, 5);
  EXPECT_EQ(change.OldValue, 3);
  EXPECT_EQ(change.NewValue, 5);
  const int value = change;
  EXPECT_EQ(value, 5);
}

TEST(ChangedEventArgument, TextFormPrintsNoneAsEmpty) {
  EXPECT_EQ(EventArgumentUtil::NewChange(3, 5).ToString(),
            "Quarn.ChangedEventArgument<int>OldValue:3 NewValue:5");
  // The template argument is spelled out because nullptr alone would not give the pointer type.
  // Only the ending is compared, which leaves the printed type name open.
  const std::string fromNone =
      EventArgumentUtil::NewChange<std::shared_ptr<Labelled>>(nullptr, std::make_shared<Labelled>())
          .ToString();
  EXPECT_TRUE(fromNone.ends_with("OldValue: NewValue:A")) << fromNone;
  const std::string optional =
      EventArgumentUtil::NewChange<std::optional<int>>(std::nullopt, 7).ToString();
  EXPECT_TRUE(optional.ends_with("OldValue: NewValue:7")) << optional;
  EXPECT_TRUE(EventArgumentUtil::NewChange(true, false)
                  .ToString()
                  .ends_with("OldValue:True NewValue:False"));
}

TEST(ProcedureEventArgument, StartAndFinish) {
  auto start = ProcedureEventArgument<int>::NewStart();
  EXPECT_TRUE(start.IsStarted());
  // A start argument carries no result yet, so Result is the default value of its type.
  EXPECT_EQ(start.Result, 0);
  auto finished = ProcedureEventArgument<std::string>::NewFinished("done");
  EXPECT_FALSE(finished.IsStarted());
  EXPECT_EQ(finished.Result, "done");
}

TEST(HandledEventArgument, StartsUnhandled) {
  HandledEventArgument<> plain;
  EXPECT_FALSE(plain.IsHandled);
  HandledEventArgument<std::string, int> argument("sender", 4);
  EXPECT_FALSE(argument.IsHandled);
  EXPECT_EQ(argument.Sender(), "sender");
  EXPECT_EQ(argument.Context, 4);
}

TEST(Callbacks, ByReferenceParametersAreSeenByTheCaller) {
  // Only the second parameter is a reference: the call adds 4 to the caller's total, 1 + 4 = 5.
  ActionRefP2<int, int> addTo = [](int amount, int& total) { total += amount; };
  int total = 1;
  addTo(4, total);
  EXPECT_EQ(total, 5);
  // Parameters two and three are references and bool is the result. For 7, half is 7 / 2 = 3 by
  // integer division and rest is 7 - 3 = 4.
  FuncRefP2P3<int, int, int, bool> split = [](int value, int& half, int& rest) {
    half = value / 2;
    rest = value - half;
    return true;
  };
  int half = 0;
  int rest = 0;
  EXPECT_TRUE(split(7, half, rest));
  EXPECT_EQ(half, 3);
  EXPECT_EQ(rest, 4);
  // A wrapper with no target throws the library's null reference error when called.
  ActionRef<int> empty;
  EXPECT_THROW(empty(total), Base::NullReferenceException);
}

class IsEven : public FuncCallback<int, bool> {
 public:
  bool Invoke(int value) override {
    ++calls;
    return value % 2 == 0;
  }
  int calls = 0;
};

TEST(Callbacks, CallbackObjectsKeepTheirState) {
  IsEven isEven;
  // Calls go through the base reference while the count is read from the object, which shows that
  // no copy is involved.
  FuncCallback<int, bool>& callback = isEven;
  EXPECT_TRUE(callback.Invoke(2));
  EXPECT_FALSE(callback.Invoke(3));
  EXPECT_EQ(isEven.calls, 2);
}

}  // namespace
}  // namespace Quarn

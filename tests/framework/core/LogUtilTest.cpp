/*
 * Checks logging from the outside: tests call the log functions and compare the captured lines by
 * text, level and context object. Many cases are tables of closures run one at a time, with the
 * capture cleared in between. The disabled switch, the collected lines, the collection prefix and
 * the screen logger instance are static state shared by all tests, so the fixture or the test
 * itself puts them back. Tests of pure text functions run without the fixture.
 */
#include "framework/core/logging/LogUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/core/logging/ConsoleLogger.h"
#include "framework/core/logging/ScreenLogger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "tests/framework/core/KernelTest.h"

namespace Quarn {
namespace {

using Platform::LogType;
using Testing::CapturedLine;
using ::testing::ElementsAre;

// Supplies its own name, already wrapped in bold tags by CreateLogPrefix, which is why its lines
// read [<b>Storage</b>].
class NamedMessenger : public ILogMessenger {
 public:
  std::optional<std::string> LogName() const override {
    return LogUtil::CreateLogPrefix("Storage");
  }
};
// Keeps the default LogName, so its lines fall back to the class name.
class NamelessMessenger : public ILogMessenger {};

class Probe : public Platform::MonoBehaviour {
 public:
  Probe() = default;
};
class ProbeMessenger : public Platform::MonoBehaviour, public ILogMessenger {
 public:
  ProbeMessenger() = default;
};

class LogUtilTest : public Testing::KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    // Static state survives from test to test, so it is set here as well as in TearDown; a test
    // that stops early while logging is off cannot silence the next one.
    LogUtil::LoggingDisabled = false;
    LogUtil::DebugLogPrefixBegin("");  // no collection prefix, nothing collected
  }
  void TearDown() override {
    LogUtil::LoggingDisabled = false;
    KernelTest::TearDown();
  }
  // Expects exactly one captured line, and prints all messages if that fails. A failed EXPECT does
  // not stop the test, so with no lines it returns a placeholder instead of reading from an empty
  // list. The placeholder is static because a reference to it leaves the function.
  const CapturedLine& Only() {
    EXPECT_EQ(Captured().Lines().size(), 1u) << ::testing::PrintToString(Messages());
    static const CapturedLine kNone{LogType::Log, "<no line>", nullptr};
    return Captured().Lines().empty() ? kNone : Captured().Lines().back();
  }
};

TEST_F(LogUtilTest, LinesCarryTheSenderInBracketsAtTheirLevel) {
  const NamedMessenger named;
  const NamelessMessenger nameless;
  struct Case {
    std::function<void()> log;
    LogType type;
    std::string line;
  };
  // Without a sender, warnings share the [Log] tag with plain lines and only errors get [Error],
  // so the level must be checked apart from the text. The color passed to LogPrefix leaves no
  // trace in the text. LogTime gives empty brackets because the real time is still 0.
  const std::vector<Case> cases = {
      {[] { LogUtil::Log("text"); }, LogType::Log, "[Log] text"},
      {[] { LogUtil::LogWarning("text"); }, LogType::Warning, "[Log] text"},
      {[] { LogUtil::LogError("text"); }, LogType::Error, "[Error] text"},
      {[&] { LogUtil::Log(named, "text"); }, LogType::Log, "[<b>Storage</b>] text"},
      {[&] { LogUtil::LogWarning(named, "text"); }, LogType::Warning, "[<b>Storage</b>] text"},
      {[&] { LogUtil::LogError(named, "text"); }, LogType::Error, "[<b>Storage</b>] text"},
      {[&] { LogUtil::Log(nameless, "text"); }, LogType::Log, "[NamelessMessenger] text"},
      {[] { LogUtil::LogPrefix("ServiceContainer", "x", Platform::Color(0, 1, 0, 1)); },
       LogType::Log, "[ServiceContainer] x"},
      {[] { LogUtil::LogWarningPrefix("P", "x"); }, LogType::Warning, "[P] x"},
      {[] { LogUtil::LogErrorPrefix("P", "x"); }, LogType::Error, "[P] x"},
      {[] { LogUtil::LogTime("x"); }, LogType::Log, "[] x"},
  };
  for (const Case& c : cases) {
    // Only() counts every captured line, so each case must start from an empty capture.
    Captured().Clear();
    c.log();
    const CapturedLine& line = Only();
    EXPECT_EQ(line.message, c.line);
    EXPECT_EQ(line.type, c.type) << c.line;
    EXPECT_EQ(line.context, nullptr) << c.line;
  }
}

TEST_F(LogUtilTest, EngineObjectsAreNamedByClassAndPassedAsContext) {
  Platform::Ref<Probe> probe = CreateWith<Probe>("probe");
  const Probe& object = *probe;
  struct Case {
    std::function<void()> log;
    LogType type;
    std::string line;
  };
  // The color changes the text for LogError but not for Log. LogWarning with an object passes it
  // as context yet keeps the [Log] tag. LogPrefix with an object writes the prefix as given, so
  // "P:" gets no brackets, unlike "P" in LogWarningPrefix.
  const std::vector<Case> cases = {
      {[&] { LogUtil::Log(object, "text", Platform::Color(1, 0, 0, 1)); }, LogType::Log,
       "[Probe] text"},
      {[&] { LogUtil::LogError(object, "text"); }, LogType::Error, "[<b>Probe</b>] text"},
      {[&] { LogUtil::LogError(object, "text", Platform::Color(1, 0, 0, 1)); }, LogType::Error,
       "[<b><color=#FF0000>Probe</color></b>] text"},
      {[&] { LogUtil::LogWarning(object, "text"); }, LogType::Warning, "[Log] text"},
      {[&] { LogUtil::LogPrefix(object, "P:", "text"); }, LogType::Log, "P:text"},
      {[&] { LogUtil::LogWarningPrefix("P", "text", &object); }, LogType::Warning, "[P] text"},
  };
  for (const Case& c : cases) {
    Captured().Clear();
    c.log();
    const CapturedLine& line = Only();
    EXPECT_EQ(line.message, c.line);
    EXPECT_EQ(line.type, c.type) << c.line;
    EXPECT_EQ(line.context, &object) << c.line;
  }
  EXPECT_EQ(LogUtil::TypeToPrefix(object), "[Probe]");
}

TEST_F(LogUtilTest, AMessengerIsTheContextOnlyWhenItIsAnEngineObject) {
  Platform::Ref<ProbeMessenger> probe = CreateWith<ProbeMessenger>("probe");
  // Viewed through the messenger interface, the static type no longer says that this is an engine
  // object, so the context must be found from the object itself.
  const ILogMessenger& messenger = *probe;
  LogUtil::Log(messenger, "text");
  EXPECT_EQ(Only().message, "[ProbeMessenger] text");
  EXPECT_EQ(Only().context, static_cast<const Platform::Object*>(probe.Get()));
  // The overload chosen by the static type decides the color: the same probe gives one color as a
  // messenger and another as an engine object. A messenger that is no engine object, and a plain
  // game object, both give white.
  EXPECT_EQ(LogUtil::ColorForEngineType(messenger), Platform::Color(0.3f, 0.3f, 1, 1));
  EXPECT_EQ(LogUtil::ColorForEngineType(NamelessMessenger()), Platform::Color(1, 1, 1, 1));
  EXPECT_EQ(LogUtil::ColorForEngineType(static_cast<const Platform::Object&>(*probe)),
            Platform::Color(0.4f, 0.6f, 1, 1));
  EXPECT_EQ(LogUtil::ColorForEngineType(*CreateObject("plain")), Platform::Color(1, 1, 1, 1));
}

TEST_F(LogUtilTest, LogTimeWritesTheRealTimeWithAtMostTwoDecimals) {
  // The clock starts at 0, so this reads 12.5, printed without a padding zero. Going back by 12.25
  // below leaves 0.25, printed without the leading zero as .25.
  AdvanceRealtime(12.5);
  LogUtil::LogTime(NamedMessenger(), "text");
  EXPECT_EQ(Only().message, "[12.5] <b>Storage</b> text");
  Captured().Clear();
  AdvanceRealtime(-12.25);
  LogUtil::LogTime(NamelessMessenger(), "text");
  EXPECT_EQ(Only().message, "[.25] <b><color=#FFFFFF>NamelessMessenger</color></b>] text");
}

TEST_F(LogUtilTest, DisabledLoggingWritesNothingButStillCollects) {
  LogUtil::LoggingDisabled = true;
  LogUtil::Log("a");
  LogUtil::LogError("a");
  LogUtil::Log(NamedMessenger(), "a");
  LogUtil::LogPrefix("P", "a");
  // Collecting ignores the switch; only writing is held back. The line therefore appears once
  // logging is on again and LogEnd runs.
  LogUtil::LogAdd("collected");
  EXPECT_TRUE(Captured().Lines().empty());
  LogUtil::LoggingDisabled = false;
  LogUtil::LogEnd(NamedMessenger());
  EXPECT_EQ(Only().message, "collected");
}

TEST_F(LogUtilTest, LogEndJoinsTheCollectedLinesOnce) {
  const NamedMessenger messenger;
  // With nothing collected, LogEnd writes no line at all, not even the start and end texts.
  LogUtil::LogEnd(messenger, ", ", "S", "E");
  EXPECT_TRUE(Captured().Lines().empty());

  LogUtil::LogAdd("a");
  LogUtil::LogAdd(messenger, "b");
  LogUtil::LogEnd(messenger, ", ", "S", "E");
  // The start text is joined like a collected line, so a separator follows S, while the end text
  // is appended directly. The messenger's name does not appear.
  EXPECT_EQ(Only().message, "S, a, bE");
  EXPECT_EQ(Only().type, LogType::Log);

  LogUtil::LogEnd(messenger, ", ", "S", "E");  // the lines were cleared
  EXPECT_EQ(Captured().Lines().size(), 1u);

  Captured().Clear();
  LogUtil::LogAdd("a");
  // An empty line is kept as an entry, which gives two separators in a row. The default separator
  // is a comma without a blank.
  LogUtil::LogAdd("");
  LogUtil::LogAdd("c");
  LogUtil::LogEnd(messenger);
  EXPECT_EQ(Only().message, "a,,c");
}

TEST(LogUtilText, RichTextOperations) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  // Color channels become two hex digits, and alpha is dropped: 0.5 * 255 = 127.5 is written as
  // 80, which is 128. Named colors keep their name in the tag. The cases that expect plain "x" or
  // "Name" pin operations that return their text unchanged.
  const std::vector<Case> cases = {
      {LogUtil::Bold("x"), "<b>x</b>"},
      {LogUtil::Italics("x"), "<i>x</i>"},
      {LogUtil::Colored("x", Colors::red), "<color=red>x</color>"},
      {LogUtil::BoldColored("x", Colors::darkblue), "<b><color=darkblue>x</color></b>"},
      {LogUtil::Colored("x", "#123456"), "<color=#123456>x</color>"},
      {LogUtil::Colored("x", Platform::Color(1, 0.5f, 0, 0.2f)), "<color=#FF8000>x</color>"},
      {LogUtil::BoldColored("x", Platform::Color(0, 0, 1, 1)), "<b><color=#0000FF>x</color></b>"},
      {LogUtil::Red("x"), "<color=#FF0000>x</color>"},
      {LogUtil::Green("x"), "<color=#00FF00>x</color>"},
      {LogUtil::Blue("x"), "<color=#0000FF>x</color>"},
      {LogUtil::Colored("x", std::uint32_t{0xFF0000FF}), "x"},
      {LogUtil::Sized("x", 20), "x"},
      {LogUtil::CreateLogPrefix("Name"), "<b>Name</b>"},
      {LogUtil::CreateLogPrefix(""), "<b></b>"},
      {LogUtil::CreateLogPrefix("Name", Platform::Color(1, 0, 0, 1)), "Name"},
      {LogUtil::CreateLogPrefix("Name", Colors::red), "Name"},
      {LogUtil::BoldDebug("x"), "x"},
      {LogUtil::ColoredDebug("x", Colors::red), "x"},
      {LogUtil::BoldColoredDebug("x", Platform::Color(1, 0, 0, 1)), "x"},
      {LogUtil::GetFormattedLogMessage(NamelessMessenger(), "t"), "[NamelessMessenger] t"},
      {LogUtil::GetFormattedLogMessage("P", std::nullopt, "t"), "[P] t"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(LogUtilText, FormatBytesRoundsToOneDecimalHalvesToEven) {
  struct Case {
    std::int64_t bytes;
    std::string text;
  };
  // Units step by 1024. 1280 / 1024 = 1.25 is an exact half and goes to the even digit, 1.2, while
  // 1126 / 1024 is about 1.0996 and gives 1.1. The smallest 64-bit value has no positive
  // counterpart, so it tests the handling of the sign; the largest is just under 8 EB and rounds
  // up to it.
  const std::vector<Case> cases = {
      {0, "0 B"},
      {1, "1 B"},
      {1023, "1023 B"},
      {1024, "1 KB"},
      {1536, "1.5 KB"},
      {1280, "1.2 KB"},  // 1.25 → 1.2
      {1126, "1.1 KB"},
      {-2048, "-2 KB"},
      {1048576, "1 MB"},
      {5LL * 1024 * 1024 * 1024 * 1024, "5 TB"},
      {std::numeric_limits<std::int64_t>::min(), "-8 EB"},
      {std::numeric_limits<std::int64_t>::max(), "8 EB"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogUtil::FormatBytes(c.bytes), c.text) << c.bytes;
}

// An exception_ptr cannot be read directly, so the error is thrown again and caught to reach its
// trace. The pointer must not be null and must hold a Base::Exception; another type would pass
// through to the caller.
std::string TraceOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Base::Exception& e) {
    return e.StackTrace();
  }
}

TEST(LogUtilText, FullStackTracePutsInnerTracesInFront) {
  const std::exception_ptr innermost = std::make_exception_ptr(Base::Exception("c"));
  const std::exception_ptr middle = std::make_exception_ptr(Base::Exception("b", innermost));
  const Base::Exception outer("a", middle);
  // If both traces were equal, the comparisons below could not tell which one comes first.
  ASSERT_NE(TraceOf(middle), outer.StackTrace());  // made at different places

  // The number limits how many inner levels are followed: 0 gives the outer trace alone, 1 adds
  // the middle one in front. Without a limit the chain is followed to the innermost error, whose
  // trace comes first.
  EXPECT_EQ(LogUtil::ToFullStackTrace(outer, 0), outer.StackTrace());
  EXPECT_EQ(LogUtil::ToFullStackTrace(outer, 1), TraceOf(middle) + outer.StackTrace());
  EXPECT_EQ(LogUtil::ToFullStackTrace(std::make_exception_ptr(outer)),
            TraceOf(innermost) + TraceOf(middle) + outer.StackTrace());
  // The message of the outer error takes the first line, and the traces follow in the same order
  // as above. An empty pointer is refused by both functions.
  EXPECT_EQ(LogUtil::ToFullErrorMessage(outer, 1), "a\n" + TraceOf(middle) + outer.StackTrace());
  EXPECT_THROW(LogUtil::ToFullStackTrace(std::exception_ptr()), Base::ArgumentException);
  EXPECT_THROW(LogUtil::ToFullErrorMessage(std::exception_ptr()), Base::ArgumentException);
}

TEST_F(LogUtilTest, DevelopmentOperationsWriteOnlyInTraceBuilds) {
  Platform::Ref<Probe> probe = CreateWith<Probe>("probe");
  const Probe& object = *probe;
  LogUtil::DebugLog("a");
  // The styles after '!' apply from left to right, each around the last result, so the bold tags
  // end up inside the color tags. F1 prints 2.0 with one decimal.
  LogUtil::DebugLog2("{0:!bold;c(1,0,0)} and {1:F1}", std::string("v"), 2.0);
  // Blanks around a channel are allowed and an unreadable one counts as 0.
  LogUtil::DebugLog2("{0:!c( 1 , x ,0.5)}", std::string("w"));
  LogUtil::DebugLogWarningFormatPrefix("P:", "{0}", 1);
  LogUtil::DebugLogError("e", &object);
  LogUtil::DebugLogError(object, "never");  // writes nothing in any build
  // The empty reference is reported with the component type and the field name; the next call has
  // a live reference and writes nothing.
  LogUtil::AssertComponentField(object, Platform::Ref<Probe>(), "field");
  LogUtil::AssertComponentField(object, probe, "field");
  LogUtil::LoggingDisabled = true;
  LogUtil::Assert(false, "checked");  // asserts write even while logging is disabled
  // This line is written although logging is disabled, as is the assert before it; DebugLog after
  // it is held back.
  LogUtil::DebugLogWarningFormat("{0}", 2);
  LogUtil::DebugLog("hidden");
  LogUtil::LoggingDisabled = false;
  // Sets the prefix that LogEnd puts in front of the collected lines, giving "[P] x!". With no
  // start text, nothing stands between the prefix and x.
  LogUtil::DebugLogBegin("P");
  LogUtil::DebugLogAdd("x");
  LogUtil::LogEnd(NamelessMessenger(), ",", std::nullopt, "!");
  // Clears the prefix again, since it would otherwise stay in static state.
  LogUtil::DebugLogPrefixBegin("");

  // In builds without trace logging, the Debug calls and asserts above write nothing. LogEnd is
  // not one of them, but it stays silent too because nothing was collected.
  if (!LogUtil::TraceLogEnabled) {
    EXPECT_TRUE(Captured().Lines().empty()) << ::testing::PrintToString(Messages());
    return;
  }
  EXPECT_THAT(Messages(), ElementsAre("[Log] a", "[Log] <color=#FF0000><b>v</b></color> and 2.0",
                                      "[Log] <color=#FF0080>w</color>", "P:1", "[Error] e",
                                      "[Assert Fail]  Component Probe for field :field is null!",
                                      "[Assert Fail] checked", "[Log] 2", "[P] x!"));
  // Index 4 is the "[Error] e" line, the one call here that was given a context object.
  EXPECT_EQ(Captured().Lines()[4].context, &object);
}

TEST_F(LogUtilTest, ConsoleLoggerKeepsTheNewestMessages) {
  {
    // Room for two messages, so the third pushes out "one". The inner scope ends the logger's life
    // before the next line is logged.
    Engine::ConsoleLogger console(2);
    LogUtil::Log("one");
    LogUtil::Log("two");
    LogUtil::LogError("three");
    const auto messages = console.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Message, "[Log] two");
    EXPECT_EQ(messages[1].Message, "[Error] three");
    EXPECT_EQ(messages[1].Type, LogType::Error);
  }
  LogUtil::Log("after the logger is gone");
  // The fixture's capture is separate from the console logger and has no such limit: three lines
  // from the scope plus the one after it.
  EXPECT_EQ(Captured().Lines().size(), 4u);
}

TEST_F(LogUtilTest, ScreenLoggerIsMadeOnceWhenThereIsNoOverlayOrTemplate) {
  // Both statics are cleared so that Instance() has to search again and does not return an object
  // from an earlier test.
  Engine::ScreenLogger::instantiated = false;
  Engine::ScreenLogger::instance = nullptr;

  Platform::Ref<Engine::ScreenLogger> first = Engine::ScreenLogger::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GameObject()->Name(), "ScreenLogger");
  // No template can be loaded, which is noted at the plain Log level, and a logger object is made
  // in code instead.
  EXPECT_EQ(CountLog("Failed to load default Screen Logger prefab...", LogType::Log), 1);

  // A second logger in the scene does not replace the one already chosen, and changes made through
  // first are seen through Instance().
  CreateWith<Engine::ScreenLogger>("another");
  EXPECT_EQ(Engine::ScreenLogger::Instance(), first);
  first->ShowLog = false;
  EXPECT_FALSE(Engine::ScreenLogger::Instance()->ShowLog);

  // The objects belong to this test's scene, so the static reference must not outlive it.
  Engine::ScreenLogger::instantiated = false;
  Engine::ScreenLogger::instance = nullptr;
}

TEST_F(LogUtilTest, ScreenLoggerPrefersOneInTheScene) {
  Engine::ScreenLogger::instantiated = false;
  Engine::ScreenLogger::instance = nullptr;
  // Created before the first call to Instance(), which then finds it in the scene; the absent load
  // message shows that the template step was not reached.
  Platform::Ref<Engine::ScreenLogger> existing = CreateWith<Engine::ScreenLogger>("overlay");
  EXPECT_EQ(Engine::ScreenLogger::Instance(), existing);
  EXPECT_EQ(CountLog("Failed to load"), 0);
  Engine::ScreenLogger::instantiated = false;
  Engine::ScreenLogger::instance = nullptr;
}

}  // namespace
}  // namespace Quarn

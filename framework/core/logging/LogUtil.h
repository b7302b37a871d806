#pragma once
// The logging layer every part of the app writes through: it shapes a line and hands it to the
// engine's log (Platform::Debug) at info, warning or error level, with the sender as context when
// the sender is an engine object. Lines start with the sender's name in square brackets
// ("[<b>Storage</b>] saved"); lines without a sender start with "[Log] " or "[Error] ". Colour
// arguments of the prefix forms are accepted and not applied.
//
// The operations whose names begin with Debug or Assert are for development builds: they write
// only when the build defines DEBUG or CUSTOM_TRACELOG, or is a build without NDEBUG (our Debug
// builds); otherwise they are inline no-ops (their arguments are still evaluated).
//
// Logging never fails because of its inputs; only the exception texts reject a none exception.
// A sender that is both an engine object and an ILogMessenger picks its form by a cast:
// LogUtil::Log(static_cast<const ILogMessenger&>(*this), "…").

#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/Format.h"
#include "framework/core/utilities/Colors.h"
#include "framework/core/logging/ILogMessenger.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Quarn {

namespace detail {
#if defined(DEBUG) || defined(CUSTOM_TRACELOG) || !defined(NDEBUG)
inline constexpr bool kTraceLog = true;
#else
inline constexpr bool kTraceLog = false;
#endif

// A value formatted for DebugLog2: a format starting with "!" is a list of rich-text directives
// ("!bold;c(1,0,0)"), any other format is the value's own.
template <class T>
struct RtfValue {
  const T& value;
};
std::string ApplyRtfFormat(std::string text, std::string_view format);
}  // namespace detail

struct LogUtil {
  // Whether the Debug… and Assert… operations write in this build.
  static constexpr bool TraceLogEnabled = detail::kTraceLog;

  // While true, every operation that checks it writes nothing.
  static inline std::atomic<bool> LoggingDisabled{false};

  static constexpr std::string_view EngineEditorPrefix = "[Log] ";
  static constexpr std::string_view EngineEditorErrorPrefix = "[Error] ";
  static constexpr std::string_view EngineEditorAssertFailPrefix = "[Assert Fail] ";

  // ---- lines --------------------------------------------------------------------------------
  // "[Log] " + text (info and warning), "[Error] " + text (error).
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  // "[" + messenger name + "] " + text; the messenger name is its LogName, else its class name.
  static void Log(const ILogMessenger& messenger, std::string_view text);
  static void LogWarning(const ILogMessenger& messenger, std::string_view text);
  static void LogError(const ILogMessenger& messenger, std::string_view text);
  // "[{0:####.##}] {1} {2}": seconds of the engine's real-time clock, LogName, text; without a
  // LogName "[{0:####.##}] {1}] {2}" with the class name bold and coloured.
  static void LogTime(const ILogMessenger& messenger, std::string_view text);
  // "[{0:####.##}] {1}" with TimeUtil::RealtimeSinceStartup().
  static void LogTime(std::string_view text, std::optional<Platform::Color> color = std::nullopt);
  // "[" + prefix + "] " + text.
  static void LogPrefix(std::string_view prefix, std::string_view text,
                        std::optional<Platform::Color> prefixColor = std::nullopt);
  static void LogWarningPrefix(std::string_view prefix, std::string_view text,
                               const Platform::Object* context = nullptr,
                               std::optional<Platform::Color> prefixColor = std::nullopt);
  static void LogErrorPrefix(std::string_view prefix, std::string_view text,
                             const Platform::Object* context = nullptr);
  // Engine objects as senders: "[" + class name + "] " + text, the object as context.
  static void Log(const Platform::Object& object, std::string_view text,
                  std::optional<Platform::Color> color = std::nullopt);
  // "[<b>Class</b>] " + text, or with a colour "[<b><color=#RRGGBB>Class</color></b>] " + text.
  static void LogError(const Platform::Object& object, std::string_view text,
                       std::optional<Platform::Color> color = std::nullopt);
  // "[Log] " + text with the object as context.
  static void LogWarning(const Platform::Object& object, std::string_view text);
  // prefix + text, nothing between.
  static void LogPrefix(const Platform::Object& object, std::string_view prefix,
                        std::string_view text);

  // Collected lines: LogAdd appends (the messenger is not used), LogEnd writes them as one info
  // line: [collection prefix] [start + separator] lines joined by separator [end]. The list is
  // process-wide and not tied to a messenger. LogEnd after nothing collected writes nothing.
  static void LogAdd(std::string_view message);
  static void LogAdd(const ILogMessenger& messenger, std::string_view message);
  static void LogEnd(const ILogMessenger& messenger, std::string_view separator = ",",
                     std::optional<std::string_view> startMessage = std::nullopt,
                     std::optional<std::string_view> endMessage = std::nullopt);

  // ---- rich text ----------------------------------------------------------------------------
  static std::string Bold(std::string_view message);
  static std::string Italics(std::string_view message);
  // "<color=red>" + message + "</color>".
  static std::string Colored(std::string_view message, Colors color);
  static std::string BoldColored(std::string_view message, Colors color);
  static std::string Colored(std::string_view message, std::string_view colorCode);
  // "<color=#RRGGBB>" + message + "</color>" (ColorUtils::ToRGBHex).
  static std::string Colored(std::string_view message, const Platform::Color& color);
  static std::string BoldColored(std::string_view message, const Platform::Color& color);
  static std::string Red(std::string_view message);
  static std::string Orange(std::string_view message);
  static std::string Green(std::string_view message);
  static std::string Blue(std::string_view message);
  // Packed colours and sizes leave the message unchanged.
  static std::string Colored(std::string_view message, std::uint32_t packedColor);
  static std::string Sized(std::string_view message, int size);
  // The usual way to make a LogName: Bold(text).
  static std::string CreateLogPrefix(std::string_view text);
  // The text unchanged: the colour is not applied.
  static std::string CreateLogPrefix(std::string_view text, const Platform::Color& color);
  static std::string CreateLogPrefix(std::string_view text, Colors color);
  // Development forms: the message unchanged.
  static std::string BoldDebug(std::string_view message);
  static std::string ColoredDebug(std::string_view message, Colors color);
  static std::string ColoredDebug(std::string_view message, std::string_view colorCode);
  static std::string ColoredDebug(std::string_view message, const Platform::Color& color);
  static std::string BoldColoredDebug(std::string_view message, Colors color);
  static std::string BoldColoredDebug(std::string_view message, const Platform::Color& color);

  // ---- other texts --------------------------------------------------------------------------
  // (0.3, 0.3, 1, 1) for a messenger that is an engine object, else white.
  static Platform::Color ColorForEngineType(const ILogMessenger& messenger);
  // (0.3, 0.3, 1, 1) for a configuration asset, (0.4, 0.6, 1, 1) for a scene component, else
  // white.
  static Platform::Color ColorForEngineType(const Platform::Object& object);
  // "[" + class name + "]".
  static std::string TypeToPrefix(const Platform::Object& object,
                                  std::optional<Platform::Color> color = std::nullopt);
  static std::string GetFormattedLogMessage(const ILogMessenger& messenger, std::string_view text);
  static std::string GetFormattedLogMessage(std::string_view prefix,
                                            std::optional<Platform::Color> nameColor,
                                            std::string_view text);
  // The exception's own stack trace with up to `count` inner exceptions' traces put in front,
  // walking inward (so the innermost reached trace comes first). A none exception is a
  // Base::ArgumentNullException.
  static std::string ToFullStackTrace(const std::exception_ptr& exception, int count = 50);
  static std::string ToFullStackTrace(const std::exception& exception, int count = 50);
  // The message, a line break and ToFullStackTrace.
  static std::string ToFullErrorMessage(const std::exception_ptr& exception, int count = 50);
  static std::string ToFullErrorMessage(const std::exception& exception, int count = 50);
  // "0 B", "1023 B", "1.5 KB", "-2 KB" … up to "EB": one decimal, halves to even.
  static std::string FormatBytes(std::int64_t byteCount);

  // The name a messenger shows: its LogName, else its class name.
  static std::string MessengerName(const ILogMessenger& messenger);
  // The class name of an object as the registry reports it, without namespace.
  static std::string ClassName(const std::type_info& type);

  // ---- development only (see the header comment) ----------------------------------------------
  static void DebugLog(std::string_view text) {
    if constexpr (detail::kTraceLog) Log(text);
  }
  static void DebugLog(const ILogMessenger& messenger, std::string_view text,
                       std::optional<Platform::Color> color = std::nullopt) {
    (void)color;
    if constexpr (detail::kTraceLog) Log(messenger, text);
  }
  static void DebugLog(const Platform::Object& object, std::string_view text,
                       std::optional<Platform::Color> color = std::nullopt) {
    if constexpr (detail::kTraceLog) Log(object, text, color);
  }
  static void DebugLog(std::string_view text, const Platform::Object* context) {
    if constexpr (detail::kTraceLog) {
      if (!LoggingDisabled)
        Write(Platform::LogType::Log, Concat(EngineEditorPrefix, text), context);
    }
  }
  template <class A>
  static void DebugLogFormat(std::string_view text, const A& argument) {
    if constexpr (detail::kTraceLog) {
      if (!LoggingDisabled) Log(Base::Format(text, argument));
    }
  }
  // "[Log] " + the composite text; item formats starting with "!" are rich-text directives:
  // DebugLog2("{0:!bold;c(1,0,0)}", x) makes x bold, then red.
  template <class... A>
  static void DebugLog2(std::string_view pattern, const A&... arguments) {
    if constexpr (detail::kTraceLog) {
      if (!LoggingDisabled) Log(Base::Format(pattern, detail::RtfValue<A>{arguments}...));
    }
  }
  static void DebugLogPrefix(std::string_view prefix, std::string_view text,
                             std::optional<Platform::Color> color = std::nullopt) {
    if constexpr (detail::kTraceLog) LogPrefix(prefix, text, color);
  }
  static void DebugLogPrefix(const Platform::Object& object, std::string_view prefix,
                             std::string_view text) {
    if constexpr (detail::kTraceLog) LogPrefix(object, prefix, text);
  }
  static void DebugLogPrefix(std::string_view prefix, std::string_view text,
                             const Platform::Object* context) {
    if constexpr (detail::kTraceLog) {
      if (!LoggingDisabled) Write(Platform::LogType::Log, Bracketed(prefix, text), context);
    }
  }
  static void DebugLogWarning(std::string_view text) {
    if constexpr (detail::kTraceLog) LogWarning(text);
  }
  static void DebugLogWarning(const ILogMessenger& messenger, std::string_view text) {
    if constexpr (detail::kTraceLog) LogWarning(messenger, text);
  }
  static void DebugLogWarning(const Platform::Object& object, std::string_view text) {
    if constexpr (detail::kTraceLog) LogWarning(object, text);
  }
  static void DebugLogWarningPrefix(std::string_view prefix, std::string_view text,
                                    const Platform::Object* context = nullptr,
                                    std::optional<Platform::Color> color = std::nullopt) {
    if constexpr (detail::kTraceLog) LogWarningPrefix(prefix, text, context, color);
  }
  // Writes even while LoggingDisabled.
  template <class... A>
  static void DebugLogWarningFormat(std::string_view text, const A&... arguments) {
    if constexpr (detail::kTraceLog) {
      Write(Platform::LogType::Warning,
            Concat(EngineEditorPrefix, Base::Format(text, arguments...)), nullptr);
    }
  }
  // prefix + the formatted text (no brackets).
  template <class... A>
  static void DebugLogWarningFormatPrefix(std::string_view prefix, std::string_view text,
                                          const A&... arguments) {
    if constexpr (detail::kTraceLog) {
      if (!LoggingDisabled) {
        Write(Platform::LogType::Warning, Concat(prefix, Base::Format(text, arguments...)),
              nullptr);
      }
    }
  }
  static void DebugLogError(std::string_view text) {
    if constexpr (detail::kTraceLog) LogError(text);
  }
  static void DebugLogError(const ILogMessenger& messenger, std::string_view text) {
    if constexpr (detail::kTraceLog) LogError(messenger, text);
  }
  static void DebugLogError(std::string_view text, const Platform::Object* context) {
    if constexpr (detail::kTraceLog) {
      if (!LoggingDisabled) {
        Write(Platform::LogType::Error, Concat(EngineEditorErrorPrefix, text), context);
      }
    }
  }
  // prefix + text (no brackets).
  static void DebugLogErrorPrefix(std::string_view prefix, std::string_view text,
                                  const Platform::Object* context = nullptr) {
    if constexpr (detail::kTraceLog) {
      if (!LoggingDisabled) Write(Platform::LogType::Error, Concat(prefix, text), context);
    }
  }
  static void DebugLogErrorWithTypePrefix(const Platform::Object& object, std::string_view text,
                                          std::optional<Platform::Color> color = std::nullopt) {
    if constexpr (detail::kTraceLog) LogError(object, text, color);
  }
  // These three write nothing, in every build.
  static void DebugLogError(const Platform::Object&, std::string_view) {}
  static void DebugLogErrorPrefix(const Platform::Object&, std::string_view, std::string_view) {}
  static void DebugEmpty() {}

  // Collections with a sender prefix: "[" + prefix + "] " (or the messenger's name so
  // bracketed); the PrefixBegin forms take the prefix exactly as given.
  static void DebugLogBegin(std::string_view prefix) {
    if constexpr (detail::kTraceLog) BeginCollection(Bracketed(prefix, {}));
  }
  static void DebugLogBegin(const ILogMessenger& messenger) {
    if constexpr (detail::kTraceLog) BeginCollection(Bracketed(MessengerName(messenger), {}));
  }
  static void DebugLogPrefixBegin(std::string_view prefix) {
    if constexpr (detail::kTraceLog) BeginCollection(std::string(prefix));
  }
  static void DebugLogPrefixBegin(const Platform::Object&, std::string_view prefix) {
    if constexpr (detail::kTraceLog) BeginCollection(std::string(prefix));
  }
  static void DebugLogPrefixBegin(const Platform::Object& object, const Platform::Color& color) {
    if constexpr (detail::kTraceLog) BeginCollection(TypeToPrefix(object, color));
  }
  static void DebugLogAdd(std::string_view message) {
    if constexpr (detail::kTraceLog) LogAdd(message);
  }
  static void DebugLogAdd(const ILogMessenger& messenger, std::string_view message) {
    if constexpr (detail::kTraceLog) LogAdd(messenger, message);
  }
  static void DebugLogAdd(const Platform::Object&, std::string_view message) {
    if constexpr (detail::kTraceLog) LogAdd(message);
  }
  static void DebugLogEnd(const ILogMessenger& messenger, std::string_view separator = ",",
                          std::optional<std::string_view> startMessage = std::nullopt,
                          std::optional<std::string_view> endMessage = std::nullopt) {
    if constexpr (detail::kTraceLog) LogEnd(messenger, separator, startMessage, endMessage);
  }
  static void DebugLogEnd(const Platform::Object& object, std::string_view separator = ",",
                          std::optional<std::string_view> endMessage = std::nullopt) {
    if constexpr (detail::kTraceLog) {
      EndCollection(AsObject(object), false, separator, std::nullopt, endMessage);
    }
  }
  // "[" + collection prefix + "] " + joined lines + end, without context.
  static void DebugLogEnd(std::string_view separator = ",",
                          std::optional<std::string_view> endMessage = std::nullopt) {
    if constexpr (detail::kTraceLog) {
      EndCollection(nullptr, true, separator, std::nullopt, endMessage);
    }
  }

  // Failed checks write "[Assert Fail] " + text at error level, even while LoggingDisabled.
  static void Assert(const Platform::Object& object, bool check, std::string_view text) {
    if constexpr (detail::kTraceLog) {
      if (!check)
        Write(Platform::LogType::Error, Concat(EngineEditorAssertFailPrefix, text), &object);
    }
  }
  static void Assert(bool check, std::string_view text, const Platform::Object* context = nullptr) {
    if constexpr (detail::kTraceLog) {
      if (!check)
        Write(Platform::LogType::Error, Concat(EngineEditorAssertFailPrefix, text), context);
    }
  }
  template <class... A>
  static void _assertFormat(std::string_view format, const A&... arguments) {
    if constexpr (detail::kTraceLog) {
      Write(Platform::LogType::Error,
            Concat(EngineEditorAssertFailPrefix, Base::Format(format, arguments...)), nullptr);
    }
  }
  // (prefix, or "[Assert Fail] " when the prefix is empty) + the formatted text.
  template <class... A>
  static void LogFailedAssertFormat(const Platform::Object* context, std::string_view prefix,
                                    std::string_view format, const A&... arguments) {
    if constexpr (detail::kTraceLog) {
      Write(Platform::LogType::Error,
            Concat(prefix.empty() ? EngineEditorAssertFailPrefix : prefix,
                   Base::Format(format, arguments...)),
            context);
    }
  }
  template <class... A>
  static void LogFailedAssertFormat(std::string_view prefix, std::string_view format,
                                    const A&... arguments) {
    LogFailedAssertFormat(static_cast<const Platform::Object*>(nullptr), prefix, format,
                          arguments...);
  }
  // When the component is not live: "[Assert Fail]  Component <T> for field :<name> is null!"
  // (" is null! is null!" without a field name), the object as context.
  template <class T>
  static void AssertComponentField(const Platform::Object& object,
                                   const Platform::Ref<T>& component,
                                   std::string_view fieldName = {}) {
    if constexpr (detail::kTraceLog) {
      if (component) return;
      std::string text(EngineEditorAssertFailPrefix);
      text += " Component ";
      text += ClassName(typeid(T));
      text += " for field ";
      text += fieldName.empty() ? std::string(" is null!") : ":" + std::string(fieldName);
      text += " is null!";
      Write(Platform::LogType::Error, text, &object);
    }
  }
  // Checks that write nothing, in every build.
  template <class... A>
  static void AssertFormat(const A&...) {}
  template <class... A>
  static void AssertNotNull(const A&...) {}
  template <class... A>
  static void AssertNotNullFormat(const A&...) {}
  template <class... A>
  static void AssertValue(const A&...) {}
  template <class... A>
  static void AssertValueCheck(const A&...) {}
  template <class... A>
  static void LogFailedValueAssert(const A&...) {}

 private:
  static void Write(Platform::LogType type, std::string_view message,
                    const Platform::Object* context);
  static std::string Concat(std::string_view a, std::string_view b);
  // "[" + prefix + "] " + text.
  static std::string Bracketed(std::string_view prefix, std::string_view text);
  static const Platform::Object* AsObject(const ILogMessenger& messenger);
  static const Platform::Object* AsObject(const Platform::Object& object) { return &object; }
  static void BeginCollection(std::string prefix);
  // `bracketPrefix`: the DebugLogEnd (separator, end) form.
  static void EndCollection(const Platform::Object* context, bool bracketPrefix,
                            std::string_view separator, std::optional<std::string_view> start,
                            std::optional<std::string_view> end);
};

}  // namespace Quarn

// DebugLog2's values: "!" formats are directives, others are the value's own formatting.
template <class T>
struct Base::FormatTraits<Quarn::detail::RtfValue<T>> {
  static std::string ToString(const Quarn::detail::RtfValue<T>& v, std::string_view format,
                              const Base::CultureInfo& culture) {
    if (!format.empty() && format.front() == '!') {
      return Quarn::detail::ApplyRtfFormat(Base::ToString(v.value, {}, culture), format);
    }
    return Base::ToString(v.value, format, culture);
  }
};

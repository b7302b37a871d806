#include "framework/core/logging/LogUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "base/Errors.h"
#include "base/Text.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/core/utilities/ColorUtils.h"
#include "framework/core/utilities/TimeUtil.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Quarn {

namespace {

constexpr Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color kEngineBlue{0.3f, 0.3f, 1.0f, 1.0f};
constexpr Platform::Color kComponentBlue{0.4f, 0.6f, 1.0f, 1.0f};

// The collected-lines mode's shared state.
struct Collection {
  std::mutex mutex;
  std::optional<std::string> prefix;
  std::vector<std::string> items;
};

Collection& Collected() {
  static Collection collection;
  return collection;
}

// A number of a colour directive; unreadable text counts as 0.
float ReadChannel(const std::string& text) {
  const std::string trimmed = Base::Text::Trim(text);
  if (trimmed.empty()) return 0.0f;
  char* end = nullptr;
  const float value = std::strtof(trimmed.c_str(), &end);
  return end == trimmed.c_str() + trimmed.size() && std::isfinite(value) ? value : 0.0f;
}

// A Base::Exception's inner exception, or none.
std::exception_ptr InnerOf(const std::exception& exception) {
  if (const auto* ours = dynamic_cast<const Base::Exception*>(&exception)) {
    return ours->InnerException();
  }
  return nullptr;
}

std::string StackOf(const std::exception& exception) {
  if (const auto* ours = dynamic_cast<const Base::Exception*>(&exception)) {
    return ours->StackTrace();
  }
  return {};
}

// Runs `visit` on the exception inside the pointer (non-standard exceptions count as having no
// message, trace or inner exception).
template <class F>
auto WithException(const std::exception_ptr& pointer, F visit) {
  try {
    std::rethrow_exception(pointer);
  } catch (const std::exception& exception) {
    return visit(&exception);
  } catch (...) {
    return visit(static_cast<const std::exception*>(nullptr));
  }
}

std::string FullStackTrace(const std::exception& exception, int count) {
  std::string result = StackOf(exception);
  if (count <= 0) return result;
  std::exception_ptr inner = InnerOf(exception);
  for (int taken = 0; inner != nullptr && taken < count; ++taken) {
    auto [trace, next] = WithException(inner, [](const std::exception* e) {
      return std::make_pair(e != nullptr ? StackOf(*e) : std::string(),
                            e != nullptr ? InnerOf(*e) : std::exception_ptr());
    });
    result = trace + result;
    inner = next;
  }
  return result;
}

}  // namespace

namespace detail {

std::string ApplyRtfFormat(std::string text, std::string_view format) {
  std::string upper(format);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const std::size_t first = upper.find_first_not_of('!');
  upper.erase(0, first == std::string::npos ? upper.size() : first);
  for (const std::string& part : Base::Text::Split(upper, U';')) {
    if (part == "BOLD") {
      text = LogUtil::Bold(text);
    } else if (!part.empty() && part.front() == 'C') {
      std::string arguments = part;
      arguments.erase(0, arguments.find_first_not_of("C("));
      while (!arguments.empty() && arguments.back() == ')') arguments.pop_back();
      const std::vector<std::string> channels = Base::Text::Split(arguments, U',');
      if (channels.size() == 3) {
        text = LogUtil::Colored(text,
                                Platform::Color(ReadChannel(channels[0]), ReadChannel(channels[1]),
                                                ReadChannel(channels[2]), 1.0f));
      }
    }
  }
  return text;
}

}  // namespace detail

// ---- writing ---------------------------------------------------------------------------------

void LogUtil::Write(Platform::LogType type, std::string_view message,
                    const Platform::Object* context) {
  Platform::Debug::Write(type, message, context);
}

std::string LogUtil::Concat(std::string_view a, std::string_view b) {
  std::string text;
  text.reserve(a.size() + b.size());
  text.append(a);
  text.append(b);
  return text;
}

std::string LogUtil::Bracketed(std::string_view prefix, std::string_view text) {
  std::string line;
  line.reserve(prefix.size() + text.size() + 3);
  line += '[';
  line.append(prefix);
  line += "] ";
  line.append(text);
  return line;
}

const Platform::Object* LogUtil::AsObject(const ILogMessenger& messenger) {
  return dynamic_cast<const Platform::Object*>(&messenger);
}

std::string LogUtil::ClassName(const std::type_info& type) {
  return Base::Reflection::Registry::Global().TypeOf(type)->Name();
}

std::string LogUtil::MessengerName(const ILogMessenger& messenger) {
  std::optional<std::string> name = messenger.LogName();
  return name ? std::move(*name) : ClassName(typeid(messenger));
}

void LogUtil::Log(std::string_view text) {
  if (!LoggingDisabled) Write(Platform::LogType::Log, Concat(EngineEditorPrefix, text), nullptr);
}

void LogUtil::LogWarning(std::string_view text) {
  if (!LoggingDisabled) {
    Write(Platform::LogType::Warning, Concat(EngineEditorPrefix, text), nullptr);
  }
}

void LogUtil::LogError(std::string_view text) {
  if (!LoggingDisabled) {
    Write(Platform::LogType::Error, Concat(EngineEditorErrorPrefix, text), nullptr);
  }
}

void LogUtil::Log(const ILogMessenger& messenger, std::string_view text) {
  if (!LoggingDisabled) {
    Write(Platform::LogType::Log, Bracketed(MessengerName(messenger), text), AsObject(messenger));
  }
}

void LogUtil::LogWarning(const ILogMessenger& messenger, std::string_view text) {
  if (!LoggingDisabled) {
    Write(Platform::LogType::Warning, Bracketed(MessengerName(messenger), text),
          AsObject(messenger));
  }
}

void LogUtil::LogError(const ILogMessenger& messenger, std::string_view text) {
  if (!LoggingDisabled) {
    Write(Platform::LogType::Error, Bracketed(MessengerName(messenger), text), AsObject(messenger));
  }
}

void LogUtil::LogTime(const ILogMessenger& messenger, std::string_view text) {
  if (LoggingDisabled) return;
  const float seconds =
      Platform::Engine::CurrentOrNull() != nullptr ? Platform::Time::RealtimeSinceStartup() : 0.0f;
  std::string line;
  if (std::optional<std::string> name = messenger.LogName()) {
    line = Base::Format("[{0:####.##}] {1} {2}", seconds, *name, text);
  } else {
    line = Base::Format("[{0:####.##}] {1}] {2}", seconds,
                        BoldColored(ClassName(typeid(messenger)), ColorForEngineType(messenger)),
                        text);
  }
  Write(Platform::LogType::Log, line, AsObject(messenger));
}

void LogUtil::LogTime(std::string_view text, std::optional<Platform::Color>) {
  if (LoggingDisabled) return;
  Write(Platform::LogType::Log,
        Base::Format("[{0:####.##}] {1}", TimeUtil::RealtimeSinceStartup(), text), nullptr);
}

void LogUtil::LogPrefix(std::string_view prefix, std::string_view text,
                        std::optional<Platform::Color>) {
  if (!LoggingDisabled) Write(Platform::LogType::Log, Bracketed(prefix, text), nullptr);
}

void LogUtil::LogWarningPrefix(std::string_view prefix, std::string_view text,
                               const Platform::Object* context, std::optional<Platform::Color>) {
  if (!LoggingDisabled) Write(Platform::LogType::Warning, Bracketed(prefix, text), context);
}

void LogUtil::LogErrorPrefix(std::string_view prefix, std::string_view text,
                             const Platform::Object* context) {
  if (!LoggingDisabled) Write(Platform::LogType::Error, Bracketed(prefix, text), context);
}

void LogUtil::Log(const Platform::Object& object, std::string_view text,
                  std::optional<Platform::Color>) {
  if (!LoggingDisabled) {
    Write(Platform::LogType::Log, Bracketed(ClassName(typeid(object)), text), &object);
  }
}

void LogUtil::LogError(const Platform::Object& object, std::string_view text,
                       std::optional<Platform::Color> color) {
  if (LoggingDisabled) return;
  const std::string name = ClassName(typeid(object));
  Write(Platform::LogType::Error, Bracketed(color ? BoldColored(name, *color) : Bold(name), text),
        &object);
}

void LogUtil::LogWarning(const Platform::Object& object, std::string_view text) {
  if (!LoggingDisabled) {
    Write(Platform::LogType::Warning, Concat(EngineEditorPrefix, text), &object);
  }
}

void LogUtil::LogPrefix(const Platform::Object& object, std::string_view prefix,
                        std::string_view text) {
  if (!LoggingDisabled) Write(Platform::LogType::Log, Concat(prefix, text), &object);
}

// ---- collected lines -----------------------------------------------------------------------

void LogUtil::LogAdd(std::string_view message) {
  Collection& collection = Collected();
  std::lock_guard lock(collection.mutex);
  collection.items.emplace_back(message);
}

void LogUtil::LogAdd(const ILogMessenger&, std::string_view message) { LogAdd(message); }

void LogUtil::LogEnd(const ILogMessenger& messenger, std::string_view separator,
                     std::optional<std::string_view> startMessage,
                     std::optional<std::string_view> endMessage) {
  EndCollection(AsObject(messenger), false, separator, startMessage, endMessage);
}

void LogUtil::BeginCollection(std::string prefix) {
  Collection& collection = Collected();
  std::lock_guard lock(collection.mutex);
  collection.prefix = std::move(prefix);
  collection.items.clear();
}

void LogUtil::EndCollection(const Platform::Object* context, bool bracketPrefix,
                            std::string_view separator, std::optional<std::string_view> start,
                            std::optional<std::string_view> end) {
  std::string line;
  {
    Collection& collection = Collected();
    std::lock_guard lock(collection.mutex);
    if (collection.items.empty()) return;
    const std::string prefix = collection.prefix.value_or(std::string());
    line = bracketPrefix ? Bracketed(prefix, {}) : prefix;
    if (start) {
      line.append(*start);
      line.append(separator);
    }
    for (std::size_t i = 0; i < collection.items.size(); ++i) {
      if (i > 0) line.append(separator);
      line.append(collection.items[i]);
    }
    if (end) line.append(*end);
    collection.items.clear();
  }
  if (!LoggingDisabled) Write(Platform::LogType::Log, line, context);
}

// ---- rich text -------------------------------------------------------------------------------

std::string LogUtil::Bold(std::string_view message) {
  return Concat(Concat("<b>", message), "</b>");
}

std::string LogUtil::Italics(std::string_view message) {
  return Concat(Concat("<i>", message), "</i>");
}

std::string LogUtil::Colored(std::string_view message, Colors color) {
  return Base::Format("<color={0}>{1}</color>", ColorsName(color), message);
}

std::string LogUtil::BoldColored(std::string_view message, Colors color) {
  return Base::Format("<b><color={0}>{1}</color></b>", ColorsName(color), message);
}

std::string LogUtil::Colored(std::string_view message, std::string_view colorCode) {
  return "<color=" + std::string(colorCode) + ">" + std::string(message) + "</color>";
}

std::string LogUtil::Colored(std::string_view message, const Platform::Color& color) {
  return Colored(message, std::string_view(ColorUtils::ToRGBHex(color)));
}

std::string LogUtil::BoldColored(std::string_view message, const Platform::Color& color) {
  return "<b>" + Colored(message, color) + "</b>";
}

std::string LogUtil::Red(std::string_view message) {
  return Colored(message, Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

std::string LogUtil::Orange(std::string_view message) {
  return Colored(message, Platform::Color(0.95f, 0.3f, 0.1f, 1.0f));
}

std::string LogUtil::Green(std::string_view message) {
  return Colored(message, Platform::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

std::string LogUtil::Blue(std::string_view message) {
  return Colored(message, Platform::Color(0.0f, 0.0f, 1.0f, 1.0f));
}

std::string LogUtil::Colored(std::string_view message, std::uint32_t) {
  return std::string(message);
}

std::string LogUtil::Sized(std::string_view message, int) { return std::string(message); }

std::string LogUtil::CreateLogPrefix(std::string_view text) { return Bold(text); }

std::string LogUtil::CreateLogPrefix(std::string_view text, const Platform::Color&) {
  return std::string(text);
}

std::string LogUtil::CreateLogPrefix(std::string_view text, Colors) { return std::string(text); }

std::string LogUtil::BoldDebug(std::string_view message) { return std::string(message); }

std::string LogUtil::ColoredDebug(std::string_view message, Colors) { return std::string(message); }

std::string LogUtil::ColoredDebug(std::string_view message, std::string_view) {
  return std::string(message);
}

std::string LogUtil::ColoredDebug(std::string_view message, const Platform::Color&) {
  return std::string(message);
}

std::string LogUtil::BoldColoredDebug(std::string_view message, Colors) {
  return std::string(message);
}

std::string LogUtil::BoldColoredDebug(std::string_view message, const Platform::Color&) {
  return std::string(message);
}

// ---- other texts ---------------------------------------------------------------------------

Platform::Color LogUtil::ColorForEngineType(const ILogMessenger& messenger) {
  return AsObject(messenger) != nullptr ? kEngineBlue : kWhite;
}

Platform::Color LogUtil::ColorForEngineType(const Platform::Object& object) {
  if (dynamic_cast<const Platform::ScriptableObject*>(&object) != nullptr) return kEngineBlue;
  if (dynamic_cast<const Platform::Component*>(&object) != nullptr) return kComponentBlue;
  return kWhite;
}

std::string LogUtil::TypeToPrefix(const Platform::Object& object,
                                  std::optional<Platform::Color> color) {
  (void)color;  // the sender's colour is not applied to the prefix
  return "[" + ClassName(typeid(object)) + "]";
}

std::string LogUtil::GetFormattedLogMessage(const ILogMessenger& messenger, std::string_view text) {
  return Bracketed(MessengerName(messenger), text);
}

std::string LogUtil::GetFormattedLogMessage(std::string_view prefix, std::optional<Platform::Color>,
                                            std::string_view text) {
  return Bracketed(prefix, text);
}

std::string LogUtil::ToFullStackTrace(const std::exception_ptr& exception, int count) {
  if (exception == nullptr) throw Base::ArgumentNullException("exception");
  return WithException(exception, [count](const std::exception* e) {
    return e != nullptr ? FullStackTrace(*e, count) : std::string();
  });
}

std::string LogUtil::ToFullStackTrace(const std::exception& exception, int count) {
  return FullStackTrace(exception, count);
}

std::string LogUtil::ToFullErrorMessage(const std::exception_ptr& exception, int count) {
  if (exception == nullptr) throw Base::ArgumentNullException("exception");
  return WithException(exception, [count](const std::exception* e) {
    return e != nullptr ? ToFullErrorMessage(*e, count) : std::string("\n");
  });
}

std::string LogUtil::ToFullErrorMessage(const std::exception& exception, int count) {
  return std::string(exception.what()) + "\n" + FullStackTrace(exception, count);
}

std::string LogUtil::FormatBytes(std::int64_t byteCount) {
  static constexpr std::string_view kUnits[] = {" B", " KB", " MB", " GB", " TB", " PB", " EB"};
  if (byteCount == 0) return "0 B";
  // The magnitude as unsigned: the lowest 64-bit value has no positive counterpart.
  const std::uint64_t magnitude = byteCount < 0 ? 0 - static_cast<std::uint64_t>(byteCount)
                                                : static_cast<std::uint64_t>(byteCount);
  int unit = 0;
  std::uint64_t scale = 1;
  while (unit < 6 && magnitude / scale >= 1024) {
    scale *= 1024;
    ++unit;
  }
  const double value = static_cast<double>(magnitude) / static_cast<double>(scale);
  double rounded = std::nearbyint(value * 10.0) / 10.0;  // the default mode rounds halves to even
  if (byteCount < 0) rounded = -rounded;
  return Base::ToString(rounded) + std::string(kUnits[unit]);
}

}  // namespace Quarn

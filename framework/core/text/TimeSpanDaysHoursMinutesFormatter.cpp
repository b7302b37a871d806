/*
 * Renders a time span by walking the format one code point at a time. The type-erased Format sorts
 * out null, plain and optional spans and hands an actual span to the other overload, which does
 * the rendering. There each character becomes a number, a suppressed field or literal text, and
 * the finished string is trimmed.
 */
#include "framework/core/text/TimeSpanDaysHoursMinutesFormatter.h"

#include <cstdint>

#include "base/Text.h"

namespace Quarn::Text {

const Base::ICustomFormatter* TimeSpanDaysHoursMinutesFormatter::GetFormat(
    std::type_index formatType) const {
  return formatType == std::type_index(typeid(Base::ICustomFormatter)) ? this : nullptr;
}

std::optional<std::string> TimeSpanDaysHoursMinutesFormatter::Format(
    std::string_view format, const void* value, std::type_index type,
    const Base::CultureInfo& /*culture*/) const {
  if (value == nullptr) return std::string();
  if (type == std::type_index(typeid(Base::TimeSpan))) {
    return Format(format, *static_cast<const Base::TimeSpan*>(value));
  }
  if (type == std::type_index(typeid(std::optional<Base::TimeSpan>))) {
    const auto& span = *static_cast<const std::optional<Base::TimeSpan>*>(value);
    return span ? Format(format, *span) : std::string();
  }
  return std::nullopt;
}

std::string TimeSpanDaysHoursMinutesFormatter::Format(std::string_view format,
                                                      const Base::TimeSpan& span) const {
  if (format.empty()) format = DefaultFormat;
  // Days, hours and minutes split one span: 26 hours 3 minutes give 1, 26 % 24 = 2 and 3.
  const std::int64_t days = span.Days();
  // Whole hours of the exact total, so no floating-point rounding creeps in.
  const std::int64_t hours = span.Ticks() / Base::TimeSpan::TicksPerHour % 24;
  const std::int64_t minutes = span.Minutes();

  const std::u32string chars = Base::Text::DecodeUtf8(format);
  std::u32string out;
  bool escaped = false;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    if (c == U'\\') {
      escaped = true;
      continue;
    }
    // Tested before the switch, so the d in "\d" is printed as a letter and not as the day count.
    if (escaped) {
      out += c;
      escaped = false;
      continue;
    }
    std::optional<std::int64_t> number;
    bool suppressed = false;
    switch (c) {
      case U'D':
        number = days;
        break;
      case U'H':
        number = hours;
        break;
      case U'M':
        number = minutes;
        break;
      case U'd':
        suppressed = days < 1;
        number = days;
        break;
      case U'h':
        suppressed = days < 1 && hours < 1;
        number = hours;
        break;
      case U'm':
        suppressed = minutes < 1;
        number = minutes;
        break;
      default:
        break;
    }
    if (!number) {
      out += c;
      continue;
    }
    if (!suppressed) {
      for (char digit : std::to_string(*number)) out += static_cast<char32_t>(digit);
      continue;
    }
    // Drop the blank before the field, repeats of its letter and escapes, then its unit letter.
    if (!out.empty() && out.back() == U' ') out.pop_back();
    while (i + 1 < chars.size() && (chars[i + 1] == c || chars[i + 1] == U'\\')) ++i;
    // In the default format the loop above has already taken "\d", because the unit repeats the
    // field letter; with "d\t" it stops after the backslash and the t is dropped here.
    if (i + 1 < chars.size() && Base::Text::IsLetterOrDigit(chars[i + 1])) ++i;
  }
  // The blank after a suppressed first field is still copied, so 2 hours 3 minutes build " 2h 3m"
  // before the trim.
  return Base::Text::Trim(Base::Text::EncodeUtf8(out));
}

}  // namespace Quarn::Text

#pragma once
// Text conversions the whole app calls: tag stripping, line endings, byte sizes, the mail-address
// check of the e-mail forms, camel and snake case (analytics event and property names go through
// ToSnakeCase), and the shared days-hours-minutes formatter. Case changes follow the current
// culture's rules. Text is UTF-8; empty text stands for a missing one.

#include <cstdint>
#include <string>
#include <string_view>

namespace Quarn::Text {

class TimeSpanDaysHoursMinutesFormatter;  // framework/core/text/TimeSpanDaysHoursMinutesFormatter.h

struct TextUtil {
  // The host of the spreadsheet service the web-view addresses point to.
  static constexpr std::string_view SpreadsheetHost = "docs.google.com";

  // Every "<…>" on one line removed, shortest first (a tag spanning a line break stays).
  static std::string StripHTML(std::string_view input);
  // "https://" + SpreadsheetHost + "/spreadsheets/d/" + id + "/edit#gid=" + gid, with id the
  // text after the first "/d/" up to the next "/" and gid the text after the first "gid=" up to
  // a second "gid=". A link without either piece is a Base::ArgumentException.
  static std::string ConvertGoogleTableLinkToWebViewUrl(std::string_view exportUrl);
  // U+FEFF removed from both ends (inner ones stay).
  static std::string TrimUnicodeBom(std::string_view text);
  // "0 B", "1023 B", "1.5 KB", "-1.5 KB", "1024 KB" … up to "EB" (LogUtil::FormatBytes).
  static std::string FormatBytes(std::int64_t byteCount);
  // CR LF throughout: "\r\n", then "\n\r", then a lone "\r" become "\n", then every "\n" "\r\n".
  static std::string NormalizeLineEndings(std::string_view text);
  static bool IsNotEmpty(std::string_view text) { return !text.empty(); }
  // Whether the text is exactly one bare mail address (local part, "@", domain): a dot-atom or
  // quoted local part of at most 64 bytes; a host name of dot-separated labels (letters, digits,
  // inner hyphens, at most 63 bytes each) or an address literal in brackets; at most 254 bytes
  // in all. Display names, comments and surrounding blanks are not accepted. Never fails.
  static bool IsValidEmail(std::string_view value);
  // "hello_world" → "HelloWorld" (or "helloWorld"), "XMLParser" → "Xmlparser",
  // "my-var 2x.y" → "MyVar2XY": an "_" goes between a lower-case and an upper-case letter, the
  // text is split at "`<>. -_", each piece is capitalised (the first one only when
  // `firstLetterUpperCase`) with the rest in lower case, and the first digit-and-non-digit pair
  // of the result is upper-cased wherever it occurs.
  static std::string ToCamelCase(std::string_view input, bool firstLetterUpperCase);
  // "HelloWorld" → "hello_world", "ABTestSet" → "ab_test_set", "Level10Done" → "level10_done",
  // "myID2" → "my_i_d_2": the words of
  // [A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|\b)|[A-Z]?[a-z]+[0-9]*|[A-Z]|[0-9]+ joined by "_", in lower
  // case; everything else falls out.
  static std::string ToSnakeCase(std::string_view str);

  // The one shared formatter, made on first use.
  static const ::Quarn::Text::TimeSpanDaysHoursMinutesFormatter&
  TimeSpanDaysHoursMinutesFormatter();
};

}  // namespace Quarn::Text

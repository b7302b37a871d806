#pragma once
// Culture data for formatting and parsing: the invariant culture plus a small fixed set of
// named cultures (en, ru, de, fr, es, pt, ar). A culture is immutable and lives for the whole
// process; the current culture is a process-wide setting.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

struct NumberFormatInfo {
  std::string NumberDecimalSeparator;
  std::string NumberGroupSeparator;
  std::vector<int> NumberGroupSizes;
  std::string NegativeSign;
  std::string PositiveSign;
  std::string PercentSymbol;
  std::string PerMilleSymbol;
  std::string NaNSymbol;
  std::string PositiveInfinitySymbol;
  std::string NegativeInfinitySymbol;
  // The standard runtime's pattern numbers: positive 0 "n %", 1 "n%", 2 "%n", 3 "% n";
  // negative 0 "-n %", 1 "-n%", 2 "-%n", ... 11 "n- %".
  int PercentPositivePattern = 0;
  int PercentNegativePattern = 0;
  // 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -".
  int NumberNegativePattern = 1;
  int NumberDecimalDigits = 2;
  int PercentDecimalDigits = 2;
  std::string CurrencySymbol;
  // 0 "$n", 1 "n$", 2 "$ n", 3 "n $".
  int CurrencyPositivePattern = 0;
  // 0 "($n)", 1 "-$n", 2 "$-n", 3 "$n-", ... 8 "-n $", 9 "-$ n", ... 16 "$- n".
  int CurrencyNegativePattern = 0;
  int CurrencyDecimalDigits = 2;
};

struct DateTimeFormatInfo {
  std::array<std::string, 12> MonthNames;
  std::array<std::string, 12> AbbreviatedMonthNames;
  // Used by "MMMM"/"MMM" when the pattern also holds a day number ("d MMMM"); equal to the plain
  // names in cultures without a genitive form.
  std::array<std::string, 12> MonthGenitiveNames;
  std::array<std::string, 12> AbbreviatedMonthGenitiveNames;
  std::array<std::string, 7> DayNames;  // Sunday first
  std::array<std::string, 7> AbbreviatedDayNames;
  std::string AMDesignator;
  std::string PMDesignator;
  std::string DateSeparator;
  std::string TimeSeparator;
  std::string ShortDatePattern;     // "d"
  std::string LongDatePattern;      // "D"
  std::string ShortTimePattern;     // "t"
  std::string LongTimePattern;      // "T"
  std::string FullDateTimePattern;  // "F"
  std::string MonthDayPattern;      // "M", "m"
  std::string YearMonthPattern;     // "Y", "y"
};

class CultureInfo {
 public:
  // The culture-independent culture: "." decimal point, "," groups, English names.
  static const CultureInfo& InvariantCulture();
  // The process's current culture; invariant until set.
  static const CultureInfo& CurrentCulture();
  static void SetCurrentCulture(const CultureInfo& culture);
  // Looks up by name ("ru", "ru-RU", "en-US"; case-insensitive; a region falls back to its
  // language). An empty name is the invariant culture. Unknown names: TryGet gives nullptr,
  // Get throws ArgumentException.
  static const CultureInfo* TryGet(std::string_view name);
  static const CultureInfo& Get(std::string_view name);
  static std::vector<const CultureInfo*> All();

  const std::string& Name() const { return name_; }
  // Two-letter language code ("" for invariant).
  const std::string& TwoLetterISOLanguageName() const { return language_; }
  bool IsInvariant() const { return name_.empty(); }
  // Whether the culture's script runs right to left.
  bool IsRightToLeft() const { return rightToLeft_; }
  const NumberFormatInfo& NumberFormat() const { return number_; }
  const DateTimeFormatInfo& DateTimeFormat() const { return dateTime_; }

  CultureInfo(std::string name, std::string language, bool rightToLeft, NumberFormatInfo number,
              DateTimeFormatInfo dateTime);
  CultureInfo(const CultureInfo&) = delete;
  CultureInfo& operator=(const CultureInfo&) = delete;

 private:
  std::string name_;
  std::string language_;
  bool rightToLeft_;
  NumberFormatInfo number_;
  DateTimeFormatInfo dateTime_;
};

// Sets the current culture for a scope and restores the previous one (tests, tools).
class CultureScope {
 public:
  explicit CultureScope(const CultureInfo& culture);
  explicit CultureScope(std::string_view name);
  ~CultureScope();
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;

 private:
  const CultureInfo* previous_;
};

}  // namespace Base

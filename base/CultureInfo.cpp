/*
 * Builds the fixed table of cultures on first use and answers lookups from it. Small helpers fill
 * in what the cultures have in common, and one factory per culture supplies names, separators,
 * pattern numbers and date patterns. Lookups hand out pointers or references into the table, which
 * does not change once built. The current culture is a single atomic pointer, shared by all
 * threads, and the scope class saves and restores it.
 */
#include "base/CultureInfo.h"

#include <atomic>
#include <memory>

#include "base/Errors.h"
#include "base/detail/Ascii.h"

namespace Base {

namespace {

using Names12 = std::array<std::string, 12>;
using Names7 = std::array<std::string, 7>;

// Used by both the invariant and the en-US culture, so an edit here changes the two together.
const Names12 kEnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
const Names12 kEnglishMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The index is the numeric DayOfWeek value, with Sunday as 0, and every day list below has to keep
// that order.
const Names7 kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};
const Names7 kEnglishDaysShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Sets each number field, so a factory states only the two separators and the two percent
// patterns. The currency fields get a neutral sign and pattern 0, which WithCurrency replaces
// where a culture has a currency of its own.
NumberFormatInfo Numbers(std::string decimal, std::string group, int percentPositive,
                         int percentNegative) {
  NumberFormatInfo n;
  n.NumberDecimalSeparator = std::move(decimal);
  n.NumberGroupSeparator = std::move(group);
  n.NumberGroupSizes = {3};
  n.NegativeSign = "-";
  n.PositiveSign = "+";
  n.PercentSymbol = "%";
  n.PerMilleSymbol = "\u2030";
  n.NaNSymbol = "NaN";
  n.PositiveInfinitySymbol = "\u221E";
  // The minus is part of this text and is not taken from NegativeSign; a culture with another sign
  // would have to set both.
  n.NegativeInfinitySymbol = "-\u221E";
  n.PercentPositivePattern = percentPositive;
  n.PercentNegativePattern = percentNegative;
  n.NumberNegativePattern = 1;
  n.NumberDecimalDigits = 2;
  n.PercentDecimalDigits = 2;
  n.CurrencySymbol = "\u00A4";
  n.CurrencyPositivePattern = 0;
  n.CurrencyNegativePattern = 0;
  n.CurrencyDecimalDigits = 2;
  return n;
}

// Works on its own copy and touches only the symbol and the two pattern numbers; the currency
// digits stay at the 2 that Numbers sets.
NumberFormatInfo WithCurrency(NumberFormatInfo n, std::string symbol, int positive, int negative) {
  n.CurrencySymbol = std::move(symbol);
  n.CurrencyPositivePattern = positive;
  n.CurrencyNegativePattern = negative;
  return n;
}

// Filled by position in the factories. All members have the same type, so the compiler does not
// notice two patterns in the wrong order.
struct DatePatterns {
  const char* shortDate;
  const char* longDate;
  const char* shortTime;
  const char* longTime;
  const char* monthDay;
  const char* yearMonth;
  const char* dateSeparator;
};

// Takes four month lists of one type in a row: plain, short, genitive, short genitive. A culture
// without genitive forms passes its plain lists twice.
DateTimeFormatInfo Dates(const Names12& months, const Names12& monthsShort,
                         const Names12& genitive, const Names12& genitiveShort, const Names7& days,
                         const Names7& daysShort, std::string am, std::string pm,
                         const DatePatterns& p) {
  DateTimeFormatInfo d;
  d.MonthNames = months;
  d.AbbreviatedMonthNames = monthsShort;
  d.MonthGenitiveNames = genitive;
  d.AbbreviatedMonthGenitiveNames = genitiveShort;
  d.DayNames = days;
  d.AbbreviatedDayNames = daysShort;
  d.AMDesignator = std::move(am);
  d.PMDesignator = std::move(pm);
  d.DateSeparator = p.dateSeparator;
  d.TimeSeparator = ":";
  d.ShortDatePattern = p.shortDate;
  d.LongDatePattern = p.longDate;
  d.ShortTimePattern = p.shortTime;
  d.LongTimePattern = p.longTime;
  // Derived, not supplied: en-US gets "dddd, MMMM d, yyyy h:mm:ss tt" from its long date and long
  // time. A change to either part changes this pattern too.
  d.FullDateTimePattern = std::string(p.longDate) + " " + p.longTime;
  d.MonthDayPattern = p.monthDay;
  d.YearMonthPattern = p.yearMonth;
  return d;
}

// Starts from the common number data but spells infinity in ASCII words instead of the symbol.
std::unique_ptr<CultureInfo> MakeInvariant() {
  NumberFormatInfo n = Numbers(".", ",", 0, 0);
  n.PositiveInfinitySymbol = "Infinity";
  n.NegativeInfinitySymbol = "-Infinity";
  return std::make_unique<CultureInfo>(
      "", "", false, n,
      Dates(kEnglishMonths, kEnglishMonthsShort, kEnglishMonths, kEnglishMonthsShort, kEnglishDays,
            kEnglishDaysShort, "AM", "PM",
            {"MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss", "MMMM dd", "yyyy MMMM",
             "/"}));
}

// Currency patterns 0 and 1 give "$5" and "-$5"; percent pattern 1 gives "5%" without a space.
std::unique_ptr<CultureInfo> MakeEnglish() {
  return std::make_unique<CultureInfo>(
      "en-US", "en", false, WithCurrency(Numbers(".", ",", 1, 1), "$", 0, 1),
      Dates(kEnglishMonths, kEnglishMonthsShort, kEnglishMonths, kEnglishMonthsShort, kEnglishDays,
            kEnglishDaysShort, "AM", "PM",
            {"M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "MMMM d", "MMMM yyyy",
             "/"}));
}

// The one culture here with separate genitive lists: "d MMMM" needs "5 января", while "MMMM yyyy"
// needs "январь 2024".
std::unique_ptr<CultureInfo> MakeRussian() {
  const Names12 months = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                          "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
  const Names12 monthsShort = {"янв.", "февр.", "март",  "апр.", "май",   "июнь",
                               "июль", "авг.",  "сент.", "окт.", "нояб.", "дек."};
  const Names12 genitive = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                            "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
  // Differs from the plain short names in some months, such as "мар." for "март" and "мая" for
  // "май", so the two lists cannot be merged.
  const Names12 genitiveShort = {"янв.", "февр.", "мар.",  "апр.", "мая",   "июн.",
                                 "июл.", "авг.",  "сент.", "окт.", "нояб.", "дек."};
  const Names7 days = {"воскресенье", "понедельник", "вторник", "среда",
                       "четверг",     "пятница",     "суббота"};
  const Names7 daysShort = {"вс", "пн", "вт", "ср", "чт", "пт", "сб"};
  // Groups are split by a no-break space. Currency patterns 3 and 8 put the sign last, as in "5 ₽"
  // and "-5 ₽".
  return std::make_unique<CultureInfo>(
      "ru-RU", "ru", false, WithCurrency(Numbers(",", "\u00A0", 0, 0), "\u20BD", 3, 8),
      Dates(months, monthsShort, genitive, genitiveShort, days, daysShort, "", "",
            {"dd.MM.yyyy", "d MMMM yyyy 'г.'", "HH:mm", "HH:mm:ss", "d MMMM", "MMMM yyyy", "."}));
}

// Swaps the roles of the English separators, so 1234.5 is written with "." between groups and ","
// before the fraction. The month lists are passed again as the genitive ones.
std::unique_ptr<CultureInfo> MakeGerman() {
  const Names12 months = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                          "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  const Names12 monthsShort = {"Jan.", "Feb.", "März",  "Apr.", "Mai",  "Juni",
                               "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
  const Names7 days = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                       "Donnerstag", "Freitag", "Samstag"};
  const Names7 daysShort = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  return std::make_unique<CultureInfo>(
      "de-DE", "de", false, WithCurrency(Numbers(",", ".", 0, 0), "\u20AC", 3, 8),
      Dates(months, monthsShort, months, monthsShort, days, daysShort, "AM", "PM",
            {"dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss", "d. MMMM", "MMMM yyyy",
             "."}));
}

// Groups use the narrow no-break space U+202F, a different character from the U+00A0 of the
// Russian culture; code that compares separators must not treat them as one.
std::unique_ptr<CultureInfo> MakeFrench() {
  const Names12 months = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                          "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  const Names12 monthsShort = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                               "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
  const Names7 days = {"dimanche", "lundi",    "mardi", "mercredi",
                       "jeudi",    "vendredi", "samedi"};
  const Names7 daysShort = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
  return std::make_unique<CultureInfo>(
      "fr-FR", "fr", false, WithCurrency(Numbers(",", "\u202F", 0, 0), "\u20AC", 3, 8),
      Dates(months, monthsShort, months, monthsShort, days, daysShort, "AM", "PM",
            {"dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "d MMMM", "MMMM yyyy", "/"}));
}

// The quotes around 'de' in the date patterns keep its "d" from being read as a day field, so "d
// 'de' MMMM" gives "5 de enero". "H:mm" writes the hour without a leading zero, as in 9:05.
std::unique_ptr<CultureInfo> MakeSpanish() {
  const Names12 months = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                          "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
  const Names12 monthsShort = {"ene", "feb", "mar",  "abr", "may", "jun",
                               "jul", "ago", "sept", "oct", "nov", "dic"};
  const Names7 days = {"domingo", "lunes",   "martes", "miércoles",
                       "jueves",  "viernes", "sábado"};
  const Names7 daysShort = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
  return std::make_unique<CultureInfo>(
      "es-ES", "es", false, WithCurrency(Numbers(",", ".", 0, 0), "\u20AC", 3, 8),
      Dates(months, monthsShort, months, monthsShort, days, daysShort, "a. m.", "p. m.",
            {"dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "H:mm", "H:mm:ss", "d 'de' MMMM",
             "MMMM 'de' yyyy", "/"}));
}

// Currency patterns 2 and 9 place the symbol first with a space, as in "R$ 5" and "-R$ 5".
std::unique_ptr<CultureInfo> MakePortuguese() {
  const Names12 months = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                          "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
  const Names12 monthsShort = {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.",
                               "jul.", "ago.", "set.", "out.", "nov.", "dez."};
  const Names7 days = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                       "quinta-feira", "sexta-feira",   "sábado"};
  const Names7 daysShort = {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "sáb."};
  return std::make_unique<CultureInfo>(
      "pt-BR", "pt", false, WithCurrency(Numbers(",", ".", 1, 1), "R$", 2, 9),
      Dates(months, monthsShort, months, monthsShort, days, daysShort, "AM", "PM",
            {"dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "HH:mm", "HH:mm:ss", "d 'de' MMMM",
             "MMMM 'de' yyyy", "/"}));
}

// The only right-to-left culture in the table. It has no region, so it keeps the neutral currency
// sign from Numbers, and its full month and day names also serve as the short ones.
std::unique_ptr<CultureInfo> MakeArabic() {
  const Names12 months = {"يناير", "فبراير", "مارس",   "أبريل",  "مايو",   "يونيو",
                          "يوليو", "أغسطس",  "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};
  const Names7 days = {"الأحد", "الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت"};
  return std::make_unique<CultureInfo>(
      "ar", "ar", true, Numbers(".", ",", 1, 1),
      Dates(months, months, months, months, days, days, "ص", "م",
            {"dd/MM/yyyy", "dddd، d MMMM yyyy", "h:mm tt", "h:mm:ss tt", "d MMMM", "MMMM yyyy",
             "/"}));
}

// Holds the cultures through unique_ptr, so their addresses stay the same while the vector grows.
struct Registry {
  std::vector<std::unique_ptr<CultureInfo>> cultures;
  // The invariant culture must stay first, because InvariantCulture and TryGet take it from the
  // front. Order also decides lookups by language: if a second "es" culture were appended, "es"
  // alone would still find es-ES.
  Registry() {
    cultures.push_back(MakeInvariant());
    cultures.push_back(MakeEnglish());
    cultures.push_back(MakeRussian());
    cultures.push_back(MakeGerman());
    cultures.push_back(MakeFrench());
    cultures.push_back(MakeSpanish());
    cultures.push_back(MakePortuguese());
    cultures.push_back(MakeArabic());
  }
};

// A function-local static is built once, on the first call, even when several threads arrive
// together.
const Registry& Cultures() {
  static const Registry registry;
  return registry;
}

// Null until a culture is set, which CurrentCulture reads as invariant.
std::atomic<const CultureInfo*> gCurrent{nullptr};

}  // namespace

CultureInfo::CultureInfo(std::string name, std::string language, bool rightToLeft,
                         NumberFormatInfo number, DateTimeFormatInfo dateTime)
    : name_(std::move(name)),
      language_(std::move(language)),
      rightToLeft_(rightToLeft),
      number_(std::move(number)),
      dateTime_(std::move(dateTime)) {}

const CultureInfo& CultureInfo::InvariantCulture() { return *Cultures().cultures.front(); }

const CultureInfo& CultureInfo::CurrentCulture() {
  // Acquire pairs with the release in SetCurrentCulture, so a thread that sees the pointer also
  // sees the finished culture behind it.
  const CultureInfo* current = gCurrent.load(std::memory_order_acquire);
  return current != nullptr ? *current : InvariantCulture();
}

// Stores the address and makes no copy. A culture constructed by the caller must therefore outlive
// its time as the current one.
void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
  gCurrent.store(&culture, std::memory_order_release);
}

// Tries full names first and languages second. "pt-BR" matches in the first pass; "en-GB" matches
// no name, is cut to "en" and finds en-US. A name without a separator is used whole as the
// language.
const CultureInfo* CultureInfo::TryGet(std::string_view name) {
  const auto& all = Cultures().cultures;
  if (name.empty()) return all.front().get();
  for (const auto& c : all)
    if (detail::EqualsIgnoreCaseAscii(c->Name(), name)) return c.get();
  // "ru" or "ru-UA": the language's culture.
  std::string_view language = name.substr(0, name.find_first_of("-_"));
  // The invariant culture is left out because its language is empty: a name such as "-x" also
  // yields an empty language and would otherwise match it instead of failing.
  for (const auto& c : all)
    if (!c->IsInvariant() && detail::EqualsIgnoreCaseAscii(c->TwoLetterISOLanguageName(), language))
      return c.get();
  return nullptr;
}

const CultureInfo& CultureInfo::Get(std::string_view name) {
  const CultureInfo* culture = TryGet(name);
  if (culture == nullptr)
    throw ArgumentException(
        "Culture is not supported. " + std::string(name) + " is an invalid culture identifier.",
        "name");
  return *culture;
}

// Returns the cultures in table order, invariant first; the pointers are not owned by the caller.
std::vector<const CultureInfo*> CultureInfo::All() {
  std::vector<const CultureInfo*> result;
  for (const auto& c : Cultures().cultures) result.push_back(c.get());
  return result;
}

// The previous culture is saved in the initializer, before the body replaces it. The setting is
// process-wide, so other threads see the change as well, and nested scopes must end in reverse
// order.
CultureScope::CultureScope(const CultureInfo& culture) : previous_(&CultureInfo::CurrentCulture()) {
  CultureInfo::SetCurrentCulture(culture);
}

// Get runs before the other constructor, so an unknown name throws while the current culture is
// still untouched.
CultureScope::CultureScope(std::string_view name) : CultureScope(CultureInfo::Get(name)) {}

CultureScope::~CultureScope() { CultureInfo::SetCurrentCulture(*previous_); }

}  // namespace Base

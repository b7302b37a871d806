#pragma once
// Small text helpers shared by the date-time and time-span formatters and parsers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Base::detail {

// Appends a non-negative value with at least `digits` digits, zero-padded.
void AppendPadded(std::string& out, std::int64_t value, int digits);

// The "F" fraction form: the first `digits` digits of `fraction` without trailing zeros (nothing
// for zero). Returns whether anything was appended.
bool AppendTrimmedFraction(std::string& out, std::int64_t fraction, int digits);

// How many times format[pos] repeats from pos on (at least 1).
int RepeatCount(std::string_view format, std::size_t pos);

// Reads the quoted literal whose opening quote is at format[pos]; appends its text (with "\x"
// escapes resolved) to out and returns the index after the closing quote. FormatException when
// the closing quote is missing or an escape ends the pattern.
std::size_t ReadQuoted(std::string_view format, std::size_t pos, std::string& out);

bool IsWhiteSpace(char c);
std::size_t SkipWhiteSpace(std::string_view text, std::size_t pos);

// Whether `word` starts at text[pos], comparing code points under Unicode case folding. Returns
// the number of bytes of text matched, 0 for no match (an empty word never matches).
std::size_t MatchIgnoreCase(std::string_view text, std::size_t pos, std::string_view word);

// The bytes of the first code point of s (empty for empty s).
std::string_view FirstCodePoint(std::string_view s);

// Reads between minDigits and maxDigits ASCII digits at text[pos] (maxDigits ≤ 18). On success
// advances pos, stores the value and the digit count and returns true; otherwise leaves pos.
bool ReadDigits(std::string_view text, std::size_t& pos, int minDigits, int maxDigits,
                std::int64_t& value, int* count = nullptr);

// 10^n for 0 ≤ n ≤ 18.
std::int64_t Pow10(int n);

}  // namespace Base::detail

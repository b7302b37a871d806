#pragma once
// Cuts a text into a flat list of tokens: runs of ordinary text, single special characters, and
// bracket groups whose inner text is cut again into a nested list. It knows no grammar: the
// caller gives the special characters and the bracket pairs (ASCII characters). Tokens hold byte
// positions into the caller's UTF-8 text, never copies; text runs keep their blanks, and runs
// made only of white space (Unicode White_Space) are not emitted.
//
// Brackets nest at most 256 deep; deeper text is a Base::FormatException (the cutting and every
// reader of its tokens recurse per level).
//
//   special "=", ",", pairs "()" "[]":  " A(x = 1), B"  →  text " A", group "(x = 1)" {text "x ",
//   special "=", text " 1"}, special ",", text " B"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/core/utilities/Pair.h"
#include "framework/core/pools/Pool.h"
#include "framework/core/pools/Pooled.h"

namespace Quarn::Parsing {

struct Token {
  // 0 for a text run; the character of a special token; the opening bracket of a group.
  char Special = 0;
  // Byte index of the first character (of the opening bracket, for a group).
  std::int32_t Start = 0;
  // Bytes covered (1 for a special token; a group from its opening to its closing bracket).
  std::int32_t Length = 0;
  // A group's inner tokens; null when the inner text is empty.
  std::shared_ptr<std::vector<Token>> Tokens;

  std::int32_t End() const { return Start + Length; }
  // The covered part of `text` (the text that was cut); a range outside it is a
  // Base::ArgumentOutOfRangeException.
  std::string_view GetText(std::string_view text) const;
};

// The tokens of one Parse. Dispose gives it back to the parser's pool (its list is cleared), so
// read the tokens before.
class ParsingResult : public Pooling::Pooled {
 public:
  std::vector<Token> Tokens;
  // Once per hand-out: a second Dispose before the result is taken again does nothing (it
  // would put the result in the pool twice, for two later callers to share).
  void Dispose() override;
  void OnDisposed() override;
  void OnTaken() override { returned_ = false; }

 private:
  bool returned_ = false;
};

class Parser {
 public:
  static constexpr int MaxDepth = 256;

  static Parser& Instance();

  // A result (from the pool: room for 32) holding the tokens of the whole text.
  std::shared_ptr<ParsingResult> Parse(std::string_view text, std::string_view specialCharacters,
                                       std::span<const Pair<char>> brackets);
  // Whether every character from start up to end is white space; true for an empty range.
  static bool IsWhiteSpace(std::string_view text, std::int32_t start, std::int32_t end);
  void ReturnResult(ParsingResult& result);

 private:
  Parser();
  std::shared_ptr<Pooling::Pool<ParsingResult>> pool_;
  void Cut(std::vector<Token>& tokens, std::string_view text, std::int32_t start,
           std::int32_t length, std::string_view specialCharacters,
           std::span<const Pair<char>> brackets, int depth);
};

}  // namespace Quarn::Parsing

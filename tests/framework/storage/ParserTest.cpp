/*
 * Checks how the parser cuts a text into runs, special characters and nested bracket groups.
 * Tokens hold positions instead of text, so `Describe` needs the source to turn them into a short
 * picture that the table can compare. Results are reused after `Dispose`, so whatever is needed
 * from one must be taken before that call.
 */
#include "framework/storage/serialization/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"

namespace Quarn::Parsing {
namespace {

const std::vector<Pair<char>> kBrackets = {Pair<char>('(', ')'), Pair<char>('[', ']')};

// A compact picture of tokens: text runs in quotes, specials bare, groups as the opening bracket
// with their nested tokens in braces ("{}" for an empty nested list, nothing for none).
std::string Describe(const std::vector<Token>& tokens, std::string_view text) {
  std::string out;
  for (const Token& token : tokens) {
    if (!out.empty()) out += ' ';
    // A zero in `Special` marks a run of plain text.
    if (token.Special == 0) {
      out += "'" + std::string(token.GetText(text)) + "'";
    } else if (token.Length == 1 && token.Tokens == nullptr && token.Special != '(' &&
               token.Special != '[') {
      out += token.Special;
    } else {
      out += token.Special;
      // The length of a group includes both brackets, so `()` is shown as `(2`.
      out += std::to_string(token.Length);
      if (token.Tokens != nullptr) out += "{" + Describe(*token.Tokens, text) + "}";
    }
  }
  return out;
}

std::string Cut(std::string_view text, std::string_view specials = "=,") {
  auto result = Parser::Instance().Parse(text, specials, kBrackets);
  // The picture has to be made first, because `Dispose` empties the token list.
  std::string picture = Describe(result->Tokens, text);
  result->Dispose();
  return picture;
}

TEST(Parser, CutsTextIntoTokens) {
  struct Case {
    const char* text;
    const char* tokens;
  };
  // In ` A(x = 1), B` the group `(x = 1)` is 7 bytes long. Runs of white space alone give no
  // token, but spaces next to other text are kept. A bracket without its partner stays plain text,
  // as in `(a]`. `()` has no nested list, while `( )` has an empty one.
  const std::vector<Case> cases = {
      {"", ""},
      {"  \t ", ""},
      {" A(x = 1), B", "' A' (7{'x ' = ' 1'} , ' B'"},
      {"A,,B", "'A' , , 'B'"},
      {"()", "(2"},
      {"( )", "(3{}"},
      {"(a(b)c)", "(7{'a' (3{'b'} 'c'}"},
      {"(a]", "'(a]'"},
      {"z(a]", "'z' '(a]'"},
      {"x(", "'x' '('"},
      {"(a = b)", "(7{'a ' = ' b'}"},
      {"a)b", "'a)b'"},
      {"[1, (2)]", "[8{'1' , (3{'2'}}"},
      {"\u00A0,\u3000", ","},
  };
  for (const Case& c : cases) EXPECT_EQ(Cut(c.text), c.tokens) << c.text;
}

TEST(Parser, PositionsAreBytesAndResultsAreReused) {
  const std::string text = "é=(ü)";
  auto result = Parser::Instance().Parse(text, "=", kBrackets);
  ASSERT_EQ(result->Tokens.size(), 3u);
  // `é` takes two bytes in UTF-8, so `=` starts at 2 rather than 1.
  EXPECT_EQ(result->Tokens[1].Start, 2);
  EXPECT_EQ(result->Tokens[2].End(), static_cast<std::int32_t>(text.size()));
  ParsingResult* first = result.get();
  result->Dispose();
  result->Dispose();  // harmless
  EXPECT_TRUE(result->Tokens.empty());
  auto again = Parser::Instance().Parse("a", "", kBrackets);
  auto other = Parser::Instance().Parse("b", "", kBrackets);
  // Either parse may receive the released object, but never both: neither has been released yet,
  // so the two must differ.
  EXPECT_TRUE(again.get() == first || other.get() == first);
  EXPECT_NE(again, other);
  again->Dispose();
  other->Dispose();
}

TEST(Parser, DeepNestingIsAFormatError) {
  const std::string deep = std::string(300, '(') + std::string(300, ')');
  // 300 levels are refused and 200 are accepted, so the limit lies somewhere between them.
  EXPECT_THROW(Parser::Instance().Parse(deep, "", kBrackets), Base::FormatException);
  const std::string fine = std::string(200, '(') + std::string(200, ')');
  EXPECT_NO_THROW(Parser::Instance().Parse(fine, "", kBrackets)->Dispose());
}

TEST(Parser, WhiteSpaceTest) {
  // The last argument is an end position, not a length: from 1 to 1 is an empty range, which
  // counts as white space.
  EXPECT_TRUE(Parser::IsWhiteSpace("ab", 1, 1));
  EXPECT_TRUE(Parser::IsWhiteSpace(" \n\t", 0, 3));
  EXPECT_FALSE(Parser::IsWhiteSpace(" x ", 0, 3));
}

}  // namespace
}  // namespace Quarn::Parsing

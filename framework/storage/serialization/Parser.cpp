/*
 * Walks the bytes of a text and turns them into tokens, recursing into the inside of each bracket
 * group. Parse takes a result from the pool and has Cut fill its list; disposing the result leads
 * through OnDisposed to ReturnResult, which empties that list for the next user. The recursion
 * passes the whole text with a narrower range, so positions at every depth count from the start of
 * the caller's text. Tokens keep no link to that text, so GetText must be given the same one
 * again.
 */
#include "framework/storage/serialization/Parser.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"

namespace Quarn::Parsing {

std::string_view Token::GetText(std::string_view text) const {
  // Negative values are refused before the casts, which would turn them into huge sizes; widening
  // first also keeps the sum of two large int32 values from overflowing. An empty range at the
  // very end of the text passes.
  if (Start < 0 || Length < 0 ||
      static_cast<std::size_t>(Start) + static_cast<std::size_t>(Length) > text.size()) {
    throw Base::ArgumentOutOfRangeException("text", "The token lies outside the text.");
  }
  return text.substr(static_cast<std::size_t>(Start), static_cast<std::size_t>(Length));
}

void ParsingResult::Dispose() {
  if (returned_) return;
  // Set before the base call, so a Dispose that comes back in during it returns at once.
  returned_ = true;
  Pooled::Dispose();
}

void ParsingResult::OnDisposed() { Parser::Instance().ReturnResult(*this); }

Parser::Parser()
    : pool_(Pooling::Pool<ParsingResult>::Create(
          [](Pooling::Pool<ParsingResult>&) { return std::make_shared<ParsingResult>(); }, 32, 0)) {
}

Parser& Parser::Instance() {
  static Parser parser;
  return parser;
}

std::shared_ptr<ParsingResult> Parser::Parse(std::string_view text,
                                             std::string_view specialCharacters,
                                             std::span<const Pair<char>> brackets) {
  std::shared_ptr<ParsingResult> result = pool_->Get();
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) {
    throw Base::ArgumentOutOfRangeException("text", "A text of at most 2 GiB.");
  }
  Cut(result->Tokens, text, 0, static_cast<std::int32_t>(text.size()), specialCharacters, brackets,
      0);
  return result;
}

void Parser::ReturnResult(ParsingResult& result) { result.Tokens.clear(); }

bool Parser::IsWhiteSpace(std::string_view text, std::int32_t start, std::int32_t end) {
  if (start < 0) start = 0;
  if (end > static_cast<std::int32_t>(text.size())) end = static_cast<std::int32_t>(text.size());
  if (start >= end) return true;
  // Decoded to code points, since a white-space character outside ASCII takes several bytes.
  for (char32_t c : Base::Text::DecodeUtf8(
           text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)))) {
    if (!Base::Text::IsWhiteSpace(c)) return false;
  }
  return true;
}

void Parser::Cut(std::vector<Token>& tokens, std::string_view text, std::int32_t start,
                 std::int32_t length, std::string_view specialCharacters,
                 std::span<const Pair<char>> brackets, int depth) {
  if (depth > MaxDepth) {
    throw Base::FormatException(
        Base::Format("Brackets are nested deeper than {0} levels.", MaxDepth));
  }
  tokens.clear();
  const std::int32_t end = start + length;
  std::int32_t pending = start;
  auto emitText = [&](std::int32_t from, std::int32_t to) {
    tokens.push_back(Token{0, from, to - from, nullptr});
  };
  for (std::int32_t p = start; p < end; ++p) {
    const char c = text[static_cast<std::size_t>(p)];
    if (specialCharacters.find(c) != std::string_view::npos) {
      if (pending < p && !IsWhiteSpace(text, pending, p)) emitText(pending, p);
      tokens.push_back(Token{c, p, 1, nullptr});
      pending = p + 1;
    }
    const Pair<char>* pair = nullptr;
    for (const Pair<char>& candidate : brackets) {
      if (candidate.A == c) {
        pair = &candidate;
        break;
      }
    }
    if (pair == nullptr) continue;
    // The run before a bracket is emitted even if the bracket turns out to be unmatched and opens
    // the next run: "a(b" gives "a" and "(b".
    if (p != start && pending < p && !IsWhiteSpace(text, pending, p)) emitText(pending, p);
    pending = p;
    if (p == end - 1) break;  // the bracket starts the final text run
    std::int32_t close = -1;
    // Counts this pair's own brackets and no others, so in "(a[)b]" the group ends at the first
    // ")" and "b]" is left as text. A pair of two equal characters would never close, since the
    // opening test comes first.
    int nesting = 0;
    for (std::int32_t q = p + 1; q < end; ++q) {
      const char d = text[static_cast<std::size_t>(q)];
      if (d == pair->A) {
        ++nesting;
      } else if (d == pair->B) {
        if (nesting < 1) {
          close = q;
          break;
        }
        --nesting;
      }
    }
    if (close < 0) continue;  // unmatched: ordinary text, specials after it still cut
    Token group{c, p, close - p + 1, nullptr};
    if (close > p + 1) {
      group.Tokens = std::make_shared<std::vector<Token>>();
      Cut(*group.Tokens, text, p + 1, close - p - 1, specialCharacters, brackets, depth + 1);
    }
    tokens.push_back(std::move(group));
    p = close;
    pending = close + 1;
  }
  if (pending < end && !IsWhiteSpace(text, pending, end)) emitText(pending, end);
}

}  // namespace Quarn::Parsing

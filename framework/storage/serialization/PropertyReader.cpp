/*
 * Builds objects from a token list by walking it by index, while the callback does the creating
 * and setting. ReadStatement handles one statement and calls ReadOne for a name with its
 * parameters; ReadOne goes back into ReadStatement for values that are objects or arrays, and
 * ReadMany repeats statements for a list. They share one convention: ReadStatement leaves the
 * index on the token where it stopped, and the caller's own increment steps over it. Text is
 * looked up by token position, so the tokens must have been cut from the same text.
 */
#include "framework/storage/serialization/PropertyReader.h"

#include <algorithm>
#include <limits>

#include "base/Text.h"
#include "base/reflection/ObjectRef.h"

namespace Quarn::Serialization {

namespace {

using Parsing::Token;
using Tokens = PropertyReader::Tokens;
using Value = PropertyReader::Value;
using ObjectPointer = PropertyReader::ObjectPointer;
using ErrorCode = PropertyReader::ErrorCode;

std::string Trimmed(const Token& token, std::string_view text) {
  return Base::Text::Trim(token.GetText(text));
}

bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

ObjectPointer AsObject(const Value& value) {
  const ObjectPointer* object = std::get_if<ObjectPointer>(&value);
  return object == nullptr ? nullptr : *object;
}

// A null pointer becomes the empty Value; held as an ObjectPointer it would get past IsNull and be
// handed on as a real object.
Value FromObject(const ObjectPointer& object) {
  return object == nullptr ? Value() : Value(object);
}

const Base::Reflection::Type* TypeOfObject(INamedSerializable& object) {
  return Base::Reflection::ObjectRef::Of(&object).Type();
}

class Reader {
 public:
  Reader(PropertyReader::ILexerCallback& callback, const SyntaxSymbols& syntax,
         std::string_view text)
      : callback_(callback), syntax_(syntax), text_(text) {}

  std::vector<ObjectPointer> ReadMany(const Tokens& tokens, std::int32_t end, std::int32_t start) {
    std::vector<ObjectPointer> results;
    const std::int32_t last = static_cast<std::int32_t>(tokens.size()) - 1;
    // The limit is tested where a statement starts; one that starts at or before it still runs on
    // to its own splitter.
    const std::int32_t limit = std::min(end, last);
    std::int32_t position = start;
    while (position <= limit) {
      Value result = ReadStatement(tokens, position);
      if (ObjectPointer object = AsObject(result)) results.push_back(std::move(object));
      ++position;  // past the statement's separator
    }
    return results;
  }

  // Walks to a splitter or the end of the list. After ">", current is the object that takes the
  // next content, while result is what the statement gives: in "A > B > C", B goes into A and C
  // into B, and result stays A.
  Value ReadStatement(const Tokens& tokens, std::int32_t& index) {
    const auto count = static_cast<std::int32_t>(tokens.size());
    if (index >= count) return Value();
    Value result;
    ObjectPointer current;
    ObjectPointer previous;
    bool enterPending = false;
    bool exitPending = false;
    // Neither pointer is cleared once its arrow has been applied, so arrows of both directions in
    // one statement are caught however far apart they stand.
    const Token* enterToken = nullptr;
    const Token* exitToken = nullptr;
    std::int32_t defaultFirstIndex = 0;
    for (; index < count; ++index) {
      const Token& token = tokens[static_cast<std::size_t>(index)];
      const char special = token.Special;
      if (special == syntax_.EnterObject) {
        if (exitToken != nullptr) {
          ReportEnterAndExit(token, *exitToken);
          return FromObject(current);
        }
        enterPending = true;
        enterToken = &token;
        continue;
      }
      if (special == syntax_.ExitObject) {
        if (enterToken != nullptr) {
          ReportEnterAndExit(*enterToken, token);
          return FromObject(current);
        }
        exitPending = true;
        exitToken = &token;
        continue;
      }
      if (special == syntax_.ObjectSplitter || special == syntax_.InstructionSplitter) {
        return result;
      }
      Value value;
      if (special == syntax_.ArrayStart) {
        // "[]" has null inner tokens; the empty list makes it an array of no texts instead of a
        // null value.
        const Tokens empty;
        const Tokens& inner = token.Tokens == nullptr ? empty : *token.Tokens;
        const auto innerLast = static_cast<std::int32_t>(inner.size()) - 1;
        // Returns with the index still on the group itself, not on a splitter; SpanEnd allows for
        // that.
        if (!IsArrayOfObjects(inner, 0, innerLast)) return SimpleValues(inner, 0, innerLast);
        value = ReadMany(inner, std::numeric_limits<std::int32_t>::max(), 0);
      } else if (special == 0) {
        // Peeked at without moving the index: the loop reaches a parameter group next and passes
        // over it in the last branch.
        const Token* parameter =
            index + 1 < count ? &tokens[static_cast<std::size_t>(index + 1)] : nullptr;
        const std::int32_t first = FirstPositionalIndex(tokens, index, defaultFirstIndex);
        value = FromObject(ReadOne(token, parameter, first));
      } else {
        continue;  // a second parameter group, a stray "=": ignored
      }
      // A failed object leaves a pending arrow pending: in "A > X > C" with X unknown, C becomes
      // content of A.
      if (IsNull(value)) continue;
      ObjectPointer object = AsObject(value);
      if (enterPending) {
        callback_.SetContents(current.get(), value);
        previous = current;
        current = object;
        enterPending = false;
      } else if (exitPending) {
        if (object == nullptr) return FromObject(previous);
        callback_.SetContents(object.get(), FromObject(current));
        previous = object;
        result = FromObject(object);
        exitPending = false;
      } else {
        result = std::move(value);
        current = object;
        previous = object;
      }
    }
    return result;
  }

 private:
  void Report(std::shared_ptr<PropertyReader::ReaderError> error) {
    callback_.OnError(std::move(error));
  }
  void ReportEnterAndExit(const Token& enter, const Token& exit) {
    auto error = std::make_shared<PropertyReader::EnterAndExitError>();
    error->EnterStartIndex = enter.Start;
    error->EnterLength = enter.Length;
    error->ExitStartIndex = exit.Start;
    error->ExitLength = exit.Length;
    Report(std::move(error));
  }
  void ReportSetParameter(INamedSerializable& object, std::int32_t start, std::int32_t length) {
    auto error = std::make_shared<PropertyReader::SetParameterError>();
    error->Type = TypeOfObject(object);
    error->ValueStartIndex = start;
    error->ValueLength = length;
    Report(std::move(error));
  }
  void ReportSetNamed(INamedSerializable& object, const Token& name, std::int32_t valueStart,
                      std::int32_t valueLength) {
    auto error = std::make_shared<PropertyReader::SetNamedParameterError>();
    error->Type = TypeOfObject(object);
    error->NameStartIndex = name.Start;
    error->NameLength = name.Length;
    error->ValueStartIndex = valueStart;
    error->ValueLength = valueLength;
    Report(std::move(error));
  }

  // An object followed by ">" numbers its positional parameters from 1; one followed by "<"
  // from 0 (and every later object of the statement from 1).
  std::int32_t FirstPositionalIndex(const Tokens& tokens, std::int32_t i,
                                    std::int32_t& statementDefault) const {
    const auto end = static_cast<std::int32_t>(tokens.size()) - 1;
    // Looks two tokens ahead because a parameter group may stand between the name and its arrow:
    // in "B(5) < A(7)", 5 is parameter 0 of B and 7 is parameter 1 of A. An arrow that is the last
    // token is not counted, as no object follows it.
    for (std::int32_t at = i + 1; at <= i + 2; ++at) {
      if (at >= end) break;
      const char special = tokens[static_cast<std::size_t>(at)].Special;
      if (special == syntax_.EnterObject) return 1;
      if (special == syntax_.ExitObject) {
        statementDefault = 1;
        return 0;
      }
    }
    return statementDefault;
  }

  // Judged by the token after the first entry alone: "[A(1), B]" is an array of objects, while
  // "[A, B(1)]" and the single entry "[A]" are arrays of texts.
  bool IsArrayOfObjects(const Tokens& tokens, std::int32_t start, std::int32_t end) const {
    std::int32_t at = start;
    while (at <= end && tokens[static_cast<std::size_t>(at)].Special == syntax_.ObjectSplitter) {
      ++at;
    }
    if (at > end || at + 1 > end) return false;
    const char next = tokens[static_cast<std::size_t>(at + 1)].Special;
    return next == syntax_.ObjectStart || next == syntax_.EnterObject || next == syntax_.ExitObject;
  }

  Value SimpleValues(const Tokens& tokens, std::int32_t start, std::int32_t end) const {
    std::vector<std::string> values;
    for (std::int32_t at = std::max(start, 0);
         at <= end && at < static_cast<std::int32_t>(tokens.size()); ++at) {
      const Token& token = tokens[static_cast<std::size_t>(at)];
      // Groups and special characters are left out and blanks are kept, so "[A, B(1)]" gives "A"
      // and " B".
      if (token.Special == 0) values.emplace_back(token.GetText(text_));
    }
    return values;
  }

  // The end of the token before `stop`, but never before the value's own token ends.
  static std::int32_t SpanEnd(const Tokens& tokens, std::int32_t valueIndex, std::int32_t stop) {
    const auto count = static_cast<std::int32_t>(tokens.size());
    const std::int32_t before = std::min(stop, count) - 1;
    // For "x = [1,2]" ReadStatement stops on token 2, the array itself; the token before that is
    // "=", so the value's own index has to win.
    const std::int32_t at = std::max(before, valueIndex);
    return tokens[static_cast<std::size_t>(at)].End();
  }

  // Decides whether a value is read as a statement or handed over as trimmed text: "Bat(1)" and
  // "[1,2]" are statements, "2" and a bare "Bat" are text.
  bool StartsStatement(const Tokens& tokens, std::int32_t j) const {
    const auto count = static_cast<std::int32_t>(tokens.size());
    return tokens[static_cast<std::size_t>(j)].Special == syntax_.ArrayStart ||
           (j + 1 < count &&
            tokens[static_cast<std::size_t>(j + 1)].Special == syntax_.ObjectStart);
  }

  // A parameter that fails is reported and the object is still returned; null means that creating
  // the object itself failed.
  ObjectPointer ReadOne(const Token& name, const Token* parameter, std::int32_t firstIndex) {
    const Base::Reflection::Type* type = nullptr;
    ObjectPointer object = callback_.Construct(Trimmed(name, text_), type);
    if (object == nullptr) {
      auto error = std::make_shared<PropertyReader::TypeCreationError>();
      error->Type = type;
      error->StartIndex = name.Start;
      error->Length = name.Length;
      Report(std::move(error));
      return nullptr;
    }
    if (parameter == nullptr) return object;
    if (parameter->Tokens == nullptr) {
      if (parameter->Length < 1) return object;
      if (callback_.SetIndexedProperty(*object, firstIndex, Trimmed(*parameter, text_)) !=
          ErrorCode::None) {
        ReportSetParameter(*object, parameter->Start, parameter->Length);
      }
      return object;
    }
    const Tokens& nested = *parameter->Tokens;
    const auto count = static_cast<std::int32_t>(nested.size());
    std::int32_t k = firstIndex;
    bool namedSeen = false;
    for (std::int32_t j = 0; j < count; ++j) {
      const Token& token = nested[static_cast<std::size_t>(j)];
      // Empty entries use up no index: "(1,,2)" sets parameters 0 and 1 when firstIndex is 0.
      if (token.Special == syntax_.ObjectSplitter) continue;
      if (j + 1 < count && nested[static_cast<std::size_t>(j + 1)].Special == syntax_.Assign) {
        const std::string key = Trimmed(token, text_);
        // Nothing follows the "=", so the error points at an empty range just after it.
        if (j + 2 >= count) {
          ReportSetNamed(*object, token, nested[static_cast<std::size_t>(j + 1)].End(), 0);
          break;
        }
        j += 2;
        const std::int32_t valueIndex = j;
        const Token& valueToken = nested[static_cast<std::size_t>(j)];
        if (StartsStatement(nested, j)) {
          Value result = ReadStatement(nested, j);
          // A name that could not be constructed was already reported by ReadOne, so the member is
          // left alone without a second error.
          if (!IsNull(result) &&
              callback_.SetNamedProperty(*object, key, result) != ErrorCode::None) {
            ReportSetNamed(*object, token, valueToken.Start,
                           SpanEnd(nested, valueIndex, j) - valueToken.Start);
          }
        } else {
          if (callback_.SetNamedProperty(*object, key, Trimmed(valueToken, text_)) !=
              ErrorCode::None) {
            ReportSetNamed(*object, token, valueToken.Start, valueToken.Length);
          }
          ++j;  // over the token after the value
        }
        namedSeen = true;
        ++k;
        continue;
      }
      // A positional entry after a named one drops the rest of the group: "(1, x = 2, 3, y = 4)"
      // sets the first parameter and x, then stops at 3.
      if (namedSeen && !Parsing::Parser::IsWhiteSpace(text_, token.Start, token.End())) {
        auto error = std::make_shared<PropertyReader::WrongOrderParameterError>();
        error->StartIndex = token.Start;
        error->Length = token.Length;
        Report(std::move(error));
        break;
      }
      if (StartsStatement(nested, j)) {
        const std::int32_t entryIndex = j;
        Value result = ReadStatement(nested, j);
        // Unlike a named value, a null here adds an error on the container that covers the whole
        // entry: for "(X(1))" with X unknown it spans "X(1)".
        if (IsNull(result)) {
          ReportSetParameter(*object, token.Start, SpanEnd(nested, entryIndex, j) - token.Start);
        } else if (callback_.SetIndexedProperty(*object, k, result) != ErrorCode::None) {
          ReportSetParameter(*object, token.Start, token.Length);
        }
      } else {
        if (callback_.SetIndexedProperty(*object, k, Trimmed(token, text_)) != ErrorCode::None) {
          ReportSetParameter(*object, token.Start, token.Length);
        }
        ++j;  // over the token after the entry
      }
      ++k;
    }
    return object;
  }

  PropertyReader::ILexerCallback& callback_;
  const SyntaxSymbols& syntax_;
  std::string_view text_;
};

}  // namespace

// WrongOrderParameterError, SetParameterError and EnterAndExitError do not override this, so they
// give positions but no message.
std::optional<std::string> PropertyReader::ReaderError::ToMessage(std::string_view) const {
  return std::nullopt;
}

std::optional<std::string> PropertyReader::TypeCreationError::ToMessage(
    std::string_view text) const {
  if (Type == nullptr) {
    // The name is cut out again from the stored positions, so the text must be the one that was
    // read; with a shorter one GetText can raise.
    Parsing::Token name{0, StartIndex, Length, nullptr};
    return "Can not find type " + Base::Text::Trim(name.GetText(text));
  }
  return "Can not create type " + Type->FullName();
}

std::optional<std::string> PropertyReader::SetNamedParameterError::ToMessage(
    std::string_view text) const {
  const Parsing::Token name{0, NameStartIndex, NameLength, nullptr};
  const Parsing::Token value{0, ValueStartIndex, ValueLength, nullptr};
  return "Error setting named parameter " + (Type == nullptr ? std::string() : Type->Name()) + "." +
         std::string(name.GetText(text)) + " = " + std::string(value.GetText(text)) + "!";
}

PropertyReader::ObjectPointer PropertyReader::Read(ILexerCallback& callback,
                                                   const SyntaxSymbols& syntax,
                                                   std::string_view text, const Tokens& tokens) {
  Reader reader(callback, syntax, text);
  std::int32_t index = 0;
  // The index is dropped here, so statements after the first splitter are not read.
  return AsObject(reader.ReadStatement(tokens, index));
}

std::vector<PropertyReader::ObjectPointer> PropertyReader::ReadMany(
    ILexerCallback& callback, const SyntaxSymbols& syntax, std::string_view text,
    const Tokens& tokens, std::int32_t endTokenIndex, std::int32_t startTokenIndex) {
  Reader reader(callback, syntax, text);
  return reader.ReadMany(tokens, endTokenIndex, startTokenIndex);
}

}  // namespace Quarn::Serialization

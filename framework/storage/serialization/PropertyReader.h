#pragma once
// Reads object notation from the tokens of the text parser: objects by type name with their
// parameters in a group ("Bat(Speed = 2)"), arrays in another group, and two arrows that put one
// object inside another ("A > B": B becomes content of A, the result is A; "B < A": the same).
// Statements end at either splitter. The reader creates and fills objects only through its
// callback, reports problems to the callback's OnError and goes on: a failed object is skipped,
// a failed parameter leaves its member as it was.
//
// Positions in errors are byte indices into the text read.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/reflection/Type.h"
#include "framework/storage/serialization/INamedSerializable.h"
#include "framework/storage/serialization/NamedSerializer.h"
#include "framework/storage/serialization/Parser.h"
#include "framework/storage/serialization/SyntaxSymbols.h"

namespace Quarn::Serialization {

struct PropertyReader {
  using ErrorCode = NamedSerializer::ErrorCode;
  using Type = Base::Reflection::Type;
  using ObjectPointer = std::shared_ptr<INamedSerializable>;
  using Tokens = std::vector<Parsing::Token>;

  // What a statement or a parameter gives: nothing, a trimmed text, an object, the texts of a
  // simple array (untrimmed), or the objects of an array of objects.
  using Value = std::variant<std::monostate, std::string, ObjectPointer, std::vector<std::string>,
                             std::vector<ObjectPointer>>;

  class ReaderError {
   public:
    virtual ~ReaderError() = default;
    // The message for the text that was read; none in the base.
    virtual std::optional<std::string> ToMessage(std::string_view text) const;
  };
  class TypeCreationError : public ReaderError {
   public:
    const Base::Reflection::Type* Type = nullptr;  // null when the name names no type
    std::int32_t StartIndex = 0;
    std::int32_t Length = 0;
    std::optional<std::string> ToMessage(std::string_view text) const override;
  };
  class WrongOrderParameterError : public ReaderError {
   public:
    std::int32_t StartIndex = 0;
    std::int32_t Length = 0;
  };
  class SetNamedParameterError : public ReaderError {
   public:
    const Base::Reflection::Type* Type = nullptr;  // the container's
    std::int32_t NameStartIndex = 0;
    std::int32_t NameLength = 0;
    std::int32_t ValueStartIndex = 0;
    std::int32_t ValueLength = 0;
    std::optional<std::string> ToMessage(std::string_view text) const override;
  };
  class SetParameterError : public ReaderError {
   public:
    const Base::Reflection::Type* Type = nullptr;
    std::int32_t ValueStartIndex = 0;
    std::int32_t ValueLength = 0;
  };
  class EnterAndExitError : public ReaderError {
   public:
    std::int32_t EnterStartIndex = 0;
    std::int32_t EnterLength = 0;
    std::int32_t ExitStartIndex = 0;
    std::int32_t ExitLength = 0;
  };

  class ILexerCallback {
   public:
    virtual ~ILexerCallback() = default;
    // The object for a type name, or null; `type` is set to the type the name resolved to.
    virtual ObjectPointer Construct(std::string_view name, const Type*& type) = 0;
    virtual ErrorCode SetIndexedProperty(INamedSerializable& container, std::int32_t propertyIndex,
                                         const Value& value) = 0;
    virtual ErrorCode SetNamedProperty(INamedSerializable& container, std::string_view propertyName,
                                       const Value& value) = 0;
    // The container is null when its name named no type.
    virtual ErrorCode SetContents(INamedSerializable* container, const Value& content) = 0;
    virtual void OnError(const std::shared_ptr<ReaderError>& error) = 0;
  };

  // The first statement; an array result gives null.
  static ObjectPointer Read(ILexerCallback& callback, const SyntaxSymbols& syntax,
                            std::string_view text, const Tokens& tokens);
  // The object results of the statements from startTokenIndex while the position is at most
  // min(endTokenIndex, last token index), in order.
  static std::vector<ObjectPointer> ReadMany(ILexerCallback& callback, const SyntaxSymbols& syntax,
                                             std::string_view text, const Tokens& tokens,
                                             std::int32_t endTokenIndex,
                                             std::int32_t startTokenIndex);
};

}  // namespace Quarn::Serialization

#pragma once
// Reads the framework's object notation, Fon:
//
//   Level(Name = Forest, Enemies = [Bat(Speed = 2), Bat(Speed = 3)], Tags = [day, calm])
//       > Exit(Door = 2); Level(7, Name = Cave)
//
// Objects by type name (made by the name type creator), named parameters set through the named
// serializer, positional parameters ignored by the default callback, arrays of objects or of
// texts (kept untrimmed), and ">" / "<" handing one object to an IFonContainer. Statements end at
// "," or ";". There are no comments, quotes or escapes. The format is read only.
//
// ReadObject turns every failure into none, silently. ReadObjects reports a failure through
// OnException and gives none. Reader problems (unknown types, bad parameters) go to OnError and
// reading goes on. One instance reads one text at a time.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "framework/storage/serialization/INameTypeCreator.h"
#include "framework/storage/serialization/NamedSerializerReadCallback.h"
#include "framework/storage/serialization/NamedStringValueSerializer.h"
#include "framework/storage/serialization/PropertyReader.h"
#include "framework/storage/serialization/SyntaxSymbols.h"

namespace Quarn::Serialization::Fon {

class FonSerializer : public NamedStringValueSerializer {
 public:
  using Value = PropertyReader::Value;
  using ObjectPointer = PropertyReader::ObjectPointer;

  // Creates objects through the name type creator and fills them through this serializer.
  class DefaultLexerCallback : public PropertyReader::ILexerCallback {
   public:
    explicit DefaultLexerCallback(FonSerializer& serializer) : serializer_(serializer) {}

    // Asked first for named parameters whose value is a text; a non-text value cannot be
    // passed to it and fails the read.
    std::shared_ptr<INamedSerializerReadCallback> SetContentsCallback;

    ObjectPointer Construct(std::string_view name, const Base::Reflection::Type*& type) override;
    ErrorCode SetIndexedProperty(INamedSerializable& container, std::int32_t propertyIndex,
                                 const Value& value) override;
    ErrorCode SetNamedProperty(INamedSerializable& container, std::string_view propertyName,
                               const Value& value) override;
    ErrorCode SetContents(INamedSerializable* container, const Value& content) override;
    void OnError(const std::shared_ptr<PropertyReader::ReaderError>& error) override;

   private:
    FonSerializer& serializer_;
  };

  explicit FonSerializer(std::shared_ptr<INameTypeCreator> nameTypeCreator);

  // "=", ";", ",", ">", "<", "[", "]", "(", ")".
  static const SyntaxSymbols& Syntax();

  // The text of the current or last read.
  const std::string& Text() const noexcept { return text_; }

  Base::Event<FonSerializer&, const ObjectPointer&> ObjectLoaded;
  Base::Event<FonSerializer&, const std::shared_ptr<PropertyReader::ReaderError>&> OnError;
  Base::Event<FonSerializer&, std::exception_ptr, const std::string&> OnException;

  // The first statement's object as a T; none for no text, an array, another type or any
  // failure.
  template <class T>
  std::shared_ptr<T> ReadObject(
      std::optional<std::string_view> text,
      std::shared_ptr<PropertyReader::ILexerCallback> callback = nullptr) {
    return std::dynamic_pointer_cast<T>(ReadFirst(text, std::move(callback)));
  }
  using NamedStringValueSerializer::ReadObject;

  // Every statement's object, each as a T; none for no or an empty text and on failure.
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> ReadObjects(
      std::optional<std::string_view> text,
      std::shared_ptr<PropertyReader::ILexerCallback> callback = nullptr) {
    std::optional<std::vector<ObjectPointer>> objects =
        ReadAll(text, std::move(callback), [](const ObjectPointer& object) {
          return std::dynamic_pointer_cast<T>(object) != nullptr;
        });
    if (!objects) return std::nullopt;
    std::vector<std::shared_ptr<T>> typed;
    typed.reserve(objects->size());
    for (const ObjectPointer& object : *objects)
      typed.push_back(std::dynamic_pointer_cast<T>(object));
    return typed;
  }

  // For IFonContainer: content that is a T as one element; a list's elements that are T; for
  // anything else Error becomes WrongValue and the result is none.
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> TryGetValidArrayContents(const Value& content) {
    std::vector<std::shared_ptr<T>> result;
    if (const ObjectPointer* object = std::get_if<ObjectPointer>(&content)) {
      if (auto typed = std::dynamic_pointer_cast<T>(*object)) {
        result.push_back(std::move(typed));
        return result;
      }
    } else if (const auto* objects = std::get_if<std::vector<ObjectPointer>>(&content)) {
      for (const ObjectPointer& element : *objects) {
        if (auto typed = std::dynamic_pointer_cast<T>(element)) result.push_back(std::move(typed));
      }
      return result;
    } else if (std::holds_alternative<std::vector<std::string>>(content) ||
               std::holds_alternative<std::string>(content)) {
      return result;  // enumerable, but of texts: no T among them
    }
    InvokeErrorOnSettingParameter(ErrorCode::WrongValue);
    return std::nullopt;
  }

 private:
  using Check = bool (*)(const ObjectPointer&);
  ObjectPointer ReadFirst(std::optional<std::string_view> text,
                          std::shared_ptr<PropertyReader::ILexerCallback> callback);
  std::optional<std::vector<ObjectPointer>> ReadAll(
      std::optional<std::string_view> text,
      std::shared_ptr<PropertyReader::ILexerCallback> callback, Check isT);

  std::string text_;
};

}  // namespace Quarn::Serialization::Fon

#include "framework/storage/serialization/FonSerializer.h"

#include <limits>

#include "base/Errors.h"
#include "base/reflection/Registry.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/serialization/IFonContainer.h"
#include "framework/storage/serialization/Parser.h"

namespace Quarn::Serialization::Fon {

namespace {
// Disposes a parse result on every path.
struct ResultGuard {
  std::shared_ptr<Parsing::ParsingResult> result;
  ~ResultGuard() {
    if (result != nullptr) result->Dispose();
  }
};

std::shared_ptr<Parsing::ParsingResult> ParseText(std::string_view text) {
  const SyntaxSymbols& syntax = FonSerializer::Syntax();
  return Parsing::Parser::Instance().Parse(text, syntax.SpecialSymbols, syntax.Brackets);
}
}  // namespace

FonSerializer::FonSerializer(std::shared_ptr<INameTypeCreator> nameTypeCreator) {
  SetNameTypeCreator(std::move(nameTypeCreator));
}

const SyntaxSymbols& FonSerializer::Syntax() {
  static const SyntaxSymbols syntax('=', ';', ',', '>', '<', '[', ']', '(', ')');
  return syntax;
}

FonSerializer::ObjectPointer FonSerializer::ReadFirst(
    std::optional<std::string_view> text,
    std::shared_ptr<PropertyReader::ILexerCallback> callback) {
  if (!text) return nullptr;
  text_ = std::string(*text);
  ResultGuard guard;
  try {
    guard.result = ParseText(text_);
    if (callback == nullptr) callback = std::make_shared<DefaultLexerCallback>(*this);
    return PropertyReader::Read(*callback, Syntax(), text_, guard.result->Tokens);
  } catch (...) {
    return nullptr;
  }
}

std::optional<std::vector<FonSerializer::ObjectPointer>> FonSerializer::ReadAll(
    std::optional<std::string_view> text, std::shared_ptr<PropertyReader::ILexerCallback> callback,
    Check isT) {
  if (!text || text->empty()) return std::nullopt;
  text_ = std::string(*text);
  ResultGuard guard;
  try {
    guard.result = ParseText(text_);
    try {
      if (callback == nullptr) callback = std::make_shared<DefaultLexerCallback>(*this);
      std::vector<ObjectPointer> objects =
          PropertyReader::ReadMany(*callback, Syntax(), text_, guard.result->Tokens,
                                   std::numeric_limits<std::int32_t>::max(), 0);
      for (const ObjectPointer& object : objects) {
        if (!isT(object)) {
          throw Base::InvalidCastException("An object read is not of the requested type.");
        }
      }
      return objects;
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      if (OnException.HasSubscribers()) {
        OnException.Raise(*this, error,
                          "Exception reading text! Text: " + text_ +
                              " Error: " + LogUtil::ToFullStackTrace(error, 50));
      }
    }
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    if (OnException.HasSubscribers()) {
      OnException.Raise(*this, error,
                        "Exception parsing text! Text: " + text_ +
                            " Error: " + LogUtil::ToFullStackTrace(error, 50));
    }
  }
  return std::nullopt;
}

FonSerializer::ObjectPointer FonSerializer::DefaultLexerCallback::Construct(
    std::string_view name, const Base::Reflection::Type*& type) {
  type = nullptr;
  const std::shared_ptr<INameTypeCreator>& creator = serializer_.NameTypeCreator();
  if (creator == nullptr) {
    throw Base::NullReferenceException("The Fon serializer has no name type creator.");
  }
  ObjectPointer object = creator->Create<INamedSerializable>(name, type);
  if (serializer_.ObjectLoaded.HasSubscribers())
    serializer_.ObjectLoaded.Raise(serializer_, object);
  return object;
}

PropertyReader::ErrorCode FonSerializer::DefaultLexerCallback::SetIndexedProperty(
    INamedSerializable&, std::int32_t, const Value&) {
  return ErrorCode::None;
}

PropertyReader::ErrorCode FonSerializer::DefaultLexerCallback::SetNamedProperty(
    INamedSerializable& container, std::string_view propertyName, const Value& value) {
  if (SetContentsCallback != nullptr) {
    const std::string* text = std::get_if<std::string>(&value);
    if (text == nullptr) {
      throw Base::InvalidCastException("A read-field callback takes text values only.");
    }
    const ReadFieldResult result =
        SetContentsCallback->TryReadField(serializer_, container, propertyName, *text);
    if (result.Handled) return result.Error;
  }
  if (const std::string* text = std::get_if<std::string>(&value)) {
    serializer_.SetCurrentStringValue(*text);
  } else if (const ObjectPointer* object = std::get_if<ObjectPointer>(&value)) {
    serializer_.SetCurrentObjectValue(Base::Any::From(*object));
  } else if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
    serializer_.SetCurrentObjectValue(Base::Any::From(*texts));
  } else if (const auto* objects = std::get_if<std::vector<ObjectPointer>>(&value)) {
    serializer_.SetCurrentObjectValue(Base::Any::From(*objects));
  } else {
    serializer_.SetCurrentStringValue(std::nullopt);
  }
  serializer_.SetError(ErrorCode::None);
  container.SetParameter(propertyName, serializer_);
  return serializer_.Error();
}

PropertyReader::ErrorCode FonSerializer::DefaultLexerCallback::SetContents(
    INamedSerializable* container, const Value& content) {
  if (auto* fonContainer = dynamic_cast<IFonContainer*>(container)) {
    fonContainer->SetContent(content, serializer_);
    return serializer_.Error();
  }
  return ErrorCode::None;
}

void FonSerializer::DefaultLexerCallback::OnError(
    const std::shared_ptr<PropertyReader::ReaderError>& error) {
  if (serializer_.OnError.HasSubscribers()) serializer_.OnError.Raise(serializer_, error);
}

}  // namespace Quarn::Serialization::Fon

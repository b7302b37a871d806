#include "framework/storage/serialization/CsvSerializer.h"

#include <algorithm>
#include <limits>

#include "base/reflection/Member.h"
#include "base/reflection/Type.h"

namespace Quarn::Serialization::Fon {

namespace detail {

void CopyFieldOrProperty(Base::Reflection::ObjectRef object, Base::Reflection::ObjectRef source,
                         std::string_view name) {
  using Base::Reflection::MemberFilter;
  if (!object || !source) return;
  const Base::Reflection::Type* type = object.Type();
  constexpr MemberFilter kPublic = MemberFilter::Instance | MemberFilter::Public;
  if (const Base::Reflection::FieldInfo* field = type->GetField(name, kPublic)) {
    if (!field->IsInitOnly()) field->SetValue(object, field->GetValue(source));
    return;
  }
  if (const Base::Reflection::PropertyInfo* property = type->GetProperty(name, kPublic)) {
    if (property->CanRead() && property->CanWrite()) {
      property->SetValue(object, property->GetValue(source));
    }
  }
}

std::string NormalizeLineEndings(std::string_view text) {
  std::string unified;
  unified.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      unified += '\n';
      ++i;
    } else if (c == '\n' && i + 1 < text.size() && text[i + 1] == '\r') {
      unified += '\n';
      ++i;
    } else if (c == '\r') {
      unified += '\n';
    } else {
      unified += c;
    }
  }
  std::string result;
  result.reserve(unified.size() + unified.size() / 16);
  for (char c : unified) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

bool Contains(const std::vector<std::string>& columns, const std::string& header) {
  return std::find(columns.begin(), columns.end(), header) != columns.end();
}

}  // namespace detail

CsvSerializer::CsvSerializer(ReadCallbacks readFieldCallbacks)
    : readFieldCallbacks_(std::move(readFieldCallbacks)) {}

CsvSerializer::CsvSerializer(std::shared_ptr<INameTypeCreator> nameTypeCreator,
                             ReadCallbacks readFieldCallbacks)
    : readFieldCallbacks_(std::move(readFieldCallbacks)) {
  SetNameTypeCreator(std::move(nameTypeCreator));
}

CsvReader CsvSerializer::CreateReader(std::string_view text) {
  return CsvReader(detail::NormalizeLineEndings(text));
}

bool CsvSerializer::TrySetFieldFromCustomCallbacks(NamedSerializer& serializer,
                                                   INamedSerializable& data,
                                                   std::string_view fieldName,
                                                   const std::string& value) {
  for (const std::shared_ptr<INamedSerializerReadCallback>& callback : readFieldCallbacks_) {
    if (callback != nullptr && callback->TryReadField(serializer, data, fieldName, value).Handled) {
      return true;
    }
  }
  return false;
}

void CsvSerializer::SetParameterWithObjectValue(INamedSerializable& serializable,
                                                std::string_view fieldName, Base::Any value) {
  SetError(ErrorCode::None);
  SetCurrentObjectValue(std::move(value));
  serializable.SetParameter(fieldName, *this);
}

void CsvSerializer::ReadColumnsToObject(
    CsvReader& reader, const Row& fieldHeaders,
    const std::function<void(std::int32_t, const std::string&, const std::string&)>& setParam,
    const Columns& omitColumns, std::int32_t parameterColumnStart,
    std::optional<std::int32_t> parameterColumnEnd) {
  const std::int32_t last =
      parameterColumnEnd.value_or(static_cast<std::int32_t>(fieldHeaders.size()) - 1);
  for (std::int32_t c = std::max(parameterColumnStart, 0); c <= last; ++c) {
    if (static_cast<std::size_t>(c) >= fieldHeaders.size()) {
      throw Base::IndexOutOfRangeException(Base::Format("The CSV header has no column {0}.", c));
    }
    const std::string& header = fieldHeaders[static_cast<std::size_t>(c)];
    if (detail::Contains(omitColumns, header)) continue;
    setParam(c, header, reader.GetField(c));
  }
}

void CsvSerializer::ReadObject(
    CsvReader& reader,
    const std::function<void(const std::string&, const std::string&)>& paramsReader,
    std::int32_t paramColumn, std::int32_t valueColumn, std::int32_t startRow, std::int32_t endRow,
    const StopPredicate& predicate) {
  for (std::int32_t i = 0; i < startRow; ++i) {
    if (!reader.Read()) return;
  }
  std::int64_t counter = startRow < 1 ? 0 : startRow;
  while (reader.HasRecord()) {
    const std::string& value = reader.GetField(valueColumn);
    if (!value.empty()) paramsReader(reader.GetField(paramColumn), value);
    ++counter;
    if (counter > endRow || !reader.Read() || (predicate && !predicate(reader))) break;
  }
}

CsvSerializer::Row CsvSerializer::ReadRaw(CsvReader& reader, const Row& headers,
                                          const Columns& omitColumns, std::int32_t columnStartIndex,
                                          std::optional<std::int32_t> columnEndIndex) {
  Row values;
  const std::int32_t last = columnEndIndex.value_or(static_cast<std::int32_t>(headers.size()) - 1);
  for (std::int32_t c = std::max(columnStartIndex, 0); c <= last; ++c) {
    if (!omitColumns.empty() && static_cast<std::size_t>(c) < headers.size() &&
        detail::Contains(omitColumns, headers[static_cast<std::size_t>(c)])) {
      continue;
    }
    values.push_back(reader.GetField(c));
  }
  return values;
}

void CsvSerializer::ReadColumns(std::string_view text, const ColumnReadCallback& callback,
                                std::int32_t headerRowIndex,
                                std::optional<std::int32_t> endRowIndex,
                                std::int32_t columnStartIndex,
                                std::optional<std::int32_t> columnEndIndex,
                                const Columns& omitColumns) {
  CsvReader reader = CreateReader(text);
  Row headers;
  for (std::int32_t rowIndex = 1; reader.Read();) {
    if (headerRowIndex == 0) headers = reader.HeaderRecord();
    if (headerRowIndex == rowIndex) headers = reader.CurrentRecord();
    if (rowIndex <= headerRowIndex) {
      ++rowIndex;
      continue;
    }
    if (endRowIndex && rowIndex >= *endRowIndex) break;
    callback(rowIndex, headers,
             ReadRaw(reader, headers, omitColumns, columnStartIndex, columnEndIndex));
    ++rowIndex;
  }
}

void CsvSerializer::ReadColumnsWithCallback(
    std::string_view text, const ColumnReadCallback& callback, std::int32_t headerRowIndex,
    std::optional<std::int32_t> endRowIndex, std::int32_t columnStartIndex,
    std::optional<std::int32_t> columnEndIndex, const Columns& omitColumns) {
  CsvSerializer serializer;
  serializer.ReadColumns(text, callback, headerRowIndex, endRowIndex, columnStartIndex,
                         columnEndIndex, omitColumns);
}

std::optional<CsvSerializer::Row> CsvSerializer::GetColumnNames(std::string_view text,
                                                                std::int32_t headerRowIndex) {
  CsvReader reader = CreateReader(text);
  if (headerRowIndex == 0) {
    reader.Read();
    if (reader.Row() == 0) return std::nullopt;  // no header record at all
    return reader.HeaderRecord();
  }
  if (headerRowIndex == 1) {
    if (!reader.Read()) return std::nullopt;
    return reader.CurrentRecord();
  }
  while (reader.Read()) {
  }
  return std::nullopt;
}

void CsvSerializer::ReadKeyValueLines(
    std::string_view text,
    const std::function<void(const std::string&, const std::string&)>& callback) {
  CsvReader reader = CreateReader(text);
  while (reader.Read()) {
    const std::string& value = reader.GetField(1);
    if (!value.empty()) callback(reader.GetField(0), value);
  }
}

void CsvSerializer::ReadCsv(Fon::ReadScheme<>& scheme, std::string_view text) {
  CsvReader reader = CreateReader(text);
  scheme.CsvSerializer = std::make_shared<CsvSerializer>();
  scheme.Read(reader, nullptr, {});
}

}  // namespace Quarn::Serialization::Fon

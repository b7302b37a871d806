#pragma once
// Turns tables kept as CSV text into named-serializable objects: a cell is handed to the
// object's SetParameter under its column's name, with the cell text as the serializer's current
// value (after the read-field callbacks, asked first, in order, have declined it).
//
// Line endings are normalised first; the first record is the header record. Two numberings:
// the data row index (header record 0, the first record after it 1) and the reader's row
// counter (CsvReader::Row: records read, the header included). Column numbers are 0-based;
// a cell is empty when its text is empty.
//
// Errors of the reader (malformed quoting) and of indexing (a record with fewer cells than the
// columns asked for: Base::IndexOutOfRangeException) end the read and reach the caller; a field
// the object refuses sets the serializer's Error and the read goes on. The composable read
// schemes (CsvReadSchemes.h) are how game modules read their tables. One serializer reads one
// table at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "base/reflection/ObjectRef.h"
#include "framework/storage/serialization/CsvReader.h"
#include "framework/storage/serialization/INameTypeCreator.h"
#include "framework/storage/serialization/NamedSerializerReadCallback.h"
#include "framework/storage/serialization/NamedStringValueSerializer.h"

namespace Quarn::Serialization::Fon {

template <class T = void>
class ReadScheme;
template <class T>
class ReadObjectsFromRowsScheme;
template <class T>
class ColumnSpanToArrayScheme;
template <class T>
class ReadRowLeveledScheme;
template <class T>
class ReadObjectsFromRowsWithChildrenScheme;
class ReadCellScheme;
template <class T>
class ReadObjectParameterFromRows;

namespace detail {
// Copies the public field of that name from source to object, else the readable and writable
// property of that name; nothing when the type has neither.
void CopyFieldOrProperty(Base::Reflection::ObjectRef object, Base::Reflection::ObjectRef source,
                         std::string_view name);
// "\r\n", "\n\r" and a lone "\r" become "\n", then every "\n" becomes "\r\n".
std::string NormalizeLineEndings(std::string_view text);
bool Contains(const std::vector<std::string>& columns, const std::string& header);
}  // namespace detail

class CsvSerializer : public NamedStringValueSerializer {
 public:
  using Row = CsvReader::Record;
  using Columns = std::vector<std::string>;
  using StopPredicate = std::function<bool(CsvReader&)>;
  using ReadCallbacks = std::vector<std::shared_ptr<INamedSerializerReadCallback>>;
  using ColumnReadCallback =
      std::function<void(std::int32_t rowIndex, const Row& headers, const Row& values)>;
  using NamedTypeCreate = CallbackNamedTypeCreator::Callback;
  template <class T>
  using Objects = std::vector<std::shared_ptr<T>>;

  // The schemes, by their nested names.
  using ReadScheme = Fon::ReadScheme<>;
  template <class T>
  using ReadObjectsFromRowsScheme = Fon::ReadObjectsFromRowsScheme<T>;
  template <class T>
  using ColumnSpanToArrayScheme = Fon::ColumnSpanToArrayScheme<T>;
  template <class T>
  using ReadRowLeveledScheme = Fon::ReadRowLeveledScheme<T>;
  template <class T>
  using ReadObjectsFromRowsWithChildrenScheme = Fon::ReadObjectsFromRowsWithChildrenScheme<T>;
  using ReadCellScheme = Fon::ReadCellScheme;
  template <class T>
  using ReadObjectParameterFromRows = Fon::ReadObjectParameterFromRows<T>;

  explicit CsvSerializer(ReadCallbacks readFieldCallbacks = {});
  CsvSerializer(std::shared_ptr<INameTypeCreator> nameTypeCreator,
                ReadCallbacks readFieldCallbacks);

  const ReadCallbacks& ReadFieldCallbacks() const noexcept { return readFieldCallbacks_; }

  // A reader over the text with its line endings normalised.
  static CsvReader CreateReader(std::string_view text);

  // Whether one of this serializer's callbacks took the field (their error codes are not
  // looked at).
  bool TrySetFieldFromCustomCallbacks(NamedSerializer& serializer, INamedSerializable& data,
                                      std::string_view fieldName, const std::string& value);
  // The cell-setting rule: the callbacks, else the cell text as the current value and
  // data.SetParameter. Empty cells are set too.
  template <class T>
  void SetParam(T& data, std::string_view param, const std::string& value) {
    if (TrySetFieldFromCustomCallbacks(*this, data, param, value)) return;
    SetCurrentStringValue(value);
    data.SetParameter(param, *this);
  }
  // An empty cell copies the member from the template when there is one and is otherwise left
  // alone; other cells as above.
  template <class T>
  void SetParam(T& data, const T* templateData, std::string_view param, const std::string& value) {
    if (value.empty()) {
      if (templateData != nullptr) {
        detail::CopyFieldOrProperty(Base::Reflection::ObjectRef::Of(&data),
                                    Base::Reflection::ObjectRef::Of(templateData), param);
      }
      return;
    }
    SetParam(data, param, value);
  }
  void SetParameterWithObjectValue(INamedSerializable& serializable, std::string_view fieldName,
                                   Base::Any value);

  // ---- readers over an open reader -----------------------------------------------------------
  // One object per row (createData gives null for rows that make none); readData gets the
  // headers and the object. With headersForEveryItem an object's row holds the parameter names
  // and the next row their values. A header row index counts from the reader's row counter.
  template <class T>
  static Objects<T> ReadObjectsFromRows(
      CsvReader& reader, const std::function<std::shared_ptr<T>(CsvReader&)>& createData,
      const std::function<void(CsvReader&, const Row& headers, T& data)>& readData,
      std::optional<std::int32_t> headerRowIndex = std::nullopt, bool headersForEveryItem = false,
      const StopPredicate& stopRowPredicate = {}) {
    Objects<T> result;
    if (reader.Row() == 0) reader.Read();
    std::optional<Row> headers;
    std::int32_t mark = 0;
    if (!headerRowIndex) {
      headers = reader.HeaderRecord();
    } else if (!headersForEveryItem) {
      const std::int32_t headerRow = reader.Row() + *headerRowIndex;
      while (reader.Row() < headerRow) {
        if (!reader.Read()) return result;  // the text ends before its header row
      }
      if (!reader.HasRecord()) return result;
      headers = reader.CurrentRecord();
      reader.Read();
      mark = headerRow;
    }
    std::int32_t row = reader.Row();
    std::shared_ptr<T> pending;
    while (reader.HasRecord() && (!stopRowPredicate || !stopRowPredicate(reader))) {
      if (std::shared_ptr<T> object = createData(reader)) {
        if (headersForEveryItem) mark = row;
        result.push_back(object);
        pending = std::move(object);
      }
      if (row == mark) headers = reader.CurrentRecord();
      if (mark < row && pending != nullptr && headers) {
        readData(reader, *headers, *pending);
        pending = nullptr;
      }
      if (!reader.Read()) break;
      ++row;
    }
    return result;
  }
  // The same, each object's parameter columns handed to setParam(data, header, cell).
  template <class T>
  static Objects<T> ReadObjectsFromRowsWithParamsInColumns(
      CsvReader& reader, const std::function<std::shared_ptr<T>(CsvReader&)>& createData,
      const std::function<void(T& data, const std::string& header, const std::string& cell)>&
          setParam,
      const Columns& omitColumns, std::optional<std::int32_t> headerRowIndex,
      bool headersForEveryItem, std::int32_t parameterColumnStart,
      std::optional<std::int32_t> parameterColumnEnd, const StopPredicate& stopRowPredicate = {}) {
    return ReadObjectsFromRows<T>(
        reader, createData,
        [&](CsvReader& r, const Row& headers, T& data) {
          ReadColumnsToObject(
              r, headers,
              [&](std::int32_t, const std::string& header, const std::string& cell) {
                setParam(data, header, cell);
              },
              omitColumns, parameterColumnStart, parameterColumnEnd);
        },
        headerRowIndex, headersForEveryItem, stopRowPredicate);
  }
  // The same with this serializer's cell-setting rule.
  template <class T>
  Objects<T> ReadObjectsFromRowsWithParamsInColumns(
      CsvReader& reader, const std::function<std::shared_ptr<T>(CsvReader&)>& createData,
      const Columns& omitColumns, std::int32_t headerRowIndex, bool headerRowAsItemShift,
      std::int32_t columnStartIndex, std::optional<std::int32_t> columnEndIndex,
      const StopPredicate& stopRowPredicate = {}) {
    return ReadObjectsFromRowsWithParamsInColumns<T>(
        reader, createData,
        [this](T& data, const std::string& header, const std::string& cell) {
          SetParam(data, header, cell);
        },
        omitColumns, headerRowIndex, headerRowAsItemShift, columnStartIndex, columnEndIndex,
        stopRowPredicate);
  }
  // setParam(column, header, cell) for the columns from start to end inclusive (to the last
  // header column without an end), leaving out omitted headers; empty cells included.
  static void ReadColumnsToObject(
      CsvReader& reader, const Row& fieldHeaders,
      const std::function<void(std::int32_t, const std::string&, const std::string&)>& setParam,
      const Columns& omitColumns, std::int32_t parameterColumnStart,
      std::optional<std::int32_t> parameterColumnEnd);
  // Key-value rows: data rows startRow to endRow inclusive; rows with an empty value cell are
  // skipped; the predicate, when given, says whether to go on.
  static void ReadObject(
      CsvReader& reader,
      const std::function<void(const std::string& param, const std::string& value)>& paramsReader,
      std::int32_t paramColumn, std::int32_t valueColumn, std::int32_t startRow,
      std::int32_t endRow, const StopPredicate& predicate = {});
  // A row with an empty object cell goes to levelReader; another makes an object.
  template <class T>
  static Objects<T> ReadRowObjects(
      CsvReader& reader, std::int32_t objectColumn,
      const std::function<std::shared_ptr<T>(const std::string&)>& dataConstructor,
      const std::function<void(CsvReader&, T&)>& paramsReader,
      const std::function<void(CsvReader&)>& levelReader) {
    Objects<T> result;
    while (reader.Read()) {
      const std::string& cell = reader.GetField(objectColumn);
      if (cell.empty()) {
        levelReader(reader);
      } else if (std::shared_ptr<T> object = dataConstructor(cell)) {
        paramsReader(reader, *object);
        result.push_back(std::move(object));
      }
    }
    return result;
  }
  // Objects with sub-rows (rows with an empty object cell) that go to subRowReader with the
  // context; setContextFunc closes each object (also before the first, with none).
  template <class T, class TC>
  static Objects<T> ReadMultipleRowObjects(
      CsvReader& reader, TC& subRowContext, std::int32_t objectColumn,
      const std::function<std::shared_ptr<T>(const std::string&)>& dataConstructor,
      const std::function<void(CsvReader&, T&)>& paramsReader,
      const std::function<void(const std::shared_ptr<T>&, TC&)>& setContextFunc,
      const std::function<void(CsvReader&, TC&)>& subRowReader) {
    Objects<T> result;
    std::shared_ptr<T> current;
    while (reader.Read()) {
      const std::string& cell = reader.GetField(objectColumn);
      if (cell.empty()) {
        subRowReader(reader, subRowContext);
        continue;
      }
      setContextFunc(current, subRowContext);
      current = dataConstructor(cell);
      if (current == nullptr) continue;
      paramsReader(reader, *current);
      result.push_back(current);
    }
    setContextFunc(current, subRowContext);
    return result;
  }
  // Objects with level rows: each level row makes a level, handed with the others of its
  // object to setLevelsFunc when the object is closed.
  template <class T, class TL>
  static Objects<T> ReadRowLeveledObjects(
      CsvReader& reader, std::int32_t objectColumn, std::int32_t levelColumn,
      const std::function<void(const std::shared_ptr<T>&, const Objects<TL>&)>& setLevelsFunc,
      const std::function<std::shared_ptr<T>(const std::string&)>& objectConstruct,
      const std::function<void(CsvReader&, T&)>& readParamsFromColumns,
      const std::function<std::shared_ptr<TL>(const std::string&)>& levelConstruct,
      const std::function<void(CsvReader&, TL&)>& readLevelParamsFromColumns) {
    Objects<TL> levels;
    return ReadMultipleRowObjects<T, Objects<TL>>(
        reader, levels, objectColumn, objectConstruct, readParamsFromColumns,
        [&](const std::shared_ptr<T>& object, Objects<TL>& collected) {
          setLevelsFunc(object, collected);
          collected.clear();
        },
        [&](CsvReader& r, Objects<TL>& collected) {
          if (std::shared_ptr<TL> level = levelConstruct(r.GetField(levelColumn))) {
            readLevelParamsFromColumns(r, *level);
            collected.push_back(std::move(level));
          }
        });
  }
  // Column spans of the current record: a span item starts at the first column (columnSpan
  // absent or 0) or at every multiple of columnSpan; createItem gets every accepted column.
  template <class T>
  static void ReadColumnsSpansToObject(
      CsvReader& reader, const Row& headers,
      const std::function<T(const std::string& value)>& createSpanItem,
      const std::function<void(std::int32_t, const std::string&, const std::string&, const T&)>&
          createItem,
      const std::function<bool(const std::string&)>& canReadColumnCallback,
      std::int32_t columnStartIndex, std::optional<std::int32_t> columnSpan) {
    T spanItem{};
    for (std::int32_t c = columnStartIndex; c >= 0 && static_cast<std::size_t>(c) < headers.size();
         ++c) {
      const std::int32_t k = c - columnStartIndex;
      const std::string& header = headers[static_cast<std::size_t>(c)];
      if (canReadColumnCallback && !canReadColumnCallback(header)) continue;
      const std::string& value = reader.GetField(c);
      if (StartsSpan(k, columnSpan.value_or(0))) spanItem = createSpanItem(value);
      createItem(c, header, value, spanItem);
    }
  }

  // ---- readers over a text -------------------------------------------------------------------
  // callback(row index, headers, the cells from columnStart to columnEnd without the omitted
  // ones) for the data rows after the header row and before endRowIndex.
  void ReadColumns(std::string_view text, const ColumnReadCallback& callback,
                   std::int32_t headerRowIndex = 0,
                   std::optional<std::int32_t> endRowIndex = std::nullopt,
                   std::int32_t columnStartIndex = 0,
                   std::optional<std::int32_t> columnEndIndex = std::nullopt,
                   const Columns& omitColumns = {});
  static void ReadColumnsWithCallback(std::string_view text, const ColumnReadCallback& callback,
                                      std::int32_t headerRowIndex = 0,
                                      std::optional<std::int32_t> endRowIndex = std::nullopt,
                                      std::int32_t columnStartIndex = 0,
                                      std::optional<std::int32_t> columnEndIndex = std::nullopt,
                                      const Columns& omitColumns = {});
  // Header row 0 or 1; none for any other.
  static std::optional<Row> GetColumnNames(std::string_view text, std::int32_t headerRowIndex);
  // callback(cell 0, cell 1) for every record after the header whose second cell is not empty.
  static void ReadKeyValueLines(
      std::string_view text,
      const std::function<void(const std::string&, const std::string&)>& callback);
  // One object per column after the first, filled from data rows rowStart to rowEnd (field
  // names in column 0); an empty cell copies the field from the previous column's object.
  template <class TL>
  Objects<TL> ReadColumnLeveledObjects(std::string_view text,
                                       const std::function<std::shared_ptr<TL>()>& createData,
                                       std::int32_t rowStart, std::int32_t rowEnd) {
    CsvReader reader = CreateReader(text);
    Objects<TL> objects;
    for (std::int32_t i = 0; i < rowStart; ++i) {
      if (!reader.Read()) return objects;
    }
    if (!reader.HasRecord()) return objects;
    for (std::size_t i = 1; i < reader.CurrentRecord().size(); ++i) objects.push_back(createData());
    for (std::int32_t row = rowStart; row <= rowEnd; ++row) {
      const std::string& field = reader.GetField(0);
      for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string& cell = reader.GetField(static_cast<std::int32_t>(i + 1));
        TL* object = objects[i].get();
        if (object == nullptr) continue;
        if (!cell.empty()) {
          SetParam(*object, field, cell);
        } else if (i > 0 && objects[i - 1] != nullptr) {
          detail::CopyFieldOrProperty(Base::Reflection::ObjectRef::Of(object),
                                      Base::Reflection::ObjectRef::Of(objects[i - 1].get()), field);
        }
      }
      if (!reader.Read()) break;
    }
    return objects;
  }
  // For each data row from startRowIndex (before endRowIndex), the items read from its column
  // spans (made by the name type creator with no name) become the property of the object of
  // that row, createdObjects[row - startRowIndex].
  template <class T>
  void ReadColumnSetsToPropertyOfObjects(
      std::string_view text, const std::vector<std::shared_ptr<INamedSerializable>>& createdObjects,
      std::string_view propertyName, std::int32_t startRowIndex,
      std::optional<std::int32_t> headerRowIndex, std::optional<std::int32_t> endRowIndex,
      std::int32_t columnStartIndex, std::int32_t columnSpan, const Columns& omitColumns = {}) {
    CsvReader reader = CreateReader(text);
    const std::int32_t headerRow = headerRowIndex.value_or(startRowIndex - 1);
    Row headers;
    for (std::int32_t i = 1; reader.Read(); ++i) {
      if (i == headerRow) headers = reader.CurrentRecord();
      if (i < startRowIndex) continue;
      if (endRowIndex && i >= *endRowIndex) break;
      const std::int64_t at = static_cast<std::int64_t>(i) - startRowIndex;
      if (at >= static_cast<std::int64_t>(createdObjects.size())) {
        throw Base::IndexOutOfRangeException(Base::Format("No object for CSV data row {0}.", i));
      }
      const std::shared_ptr<INamedSerializable>& object =
          createdObjects[static_cast<std::size_t>(at)];
      if (object == nullptr) continue;
      Objects<T> items =
          ReadColumnsSpansToItems<T>(reader, headers, omitColumns, columnStartIndex, columnSpan);
      SetCurrentObjectValue(Base::Any::From(std::move(items)));
      object->SetParameter(propertyName, *this);
    }
  }
  template <class T>
  static void ReadColumnSetsToPropertyOfObjects(
      std::string_view text, const std::vector<std::shared_ptr<INamedSerializable>>& createdObjects,
      std::string_view propertyName, NamedTypeCreate namedTypeCreate, std::int32_t startRowIndex,
      std::optional<std::int32_t> headerRowIndex, std::optional<std::int32_t> endRowIndex,
      std::int32_t columnStartIndex, std::int32_t columnSpan, const Columns& omitColumns,
      ReadCallbacks readFieldCallbacks) {
    CsvSerializer serializer(std::make_shared<CallbackNamedTypeCreator>(std::move(namedTypeCreate)),
                             std::move(readFieldCallbacks));
    serializer.ReadColumnSetsToPropertyOfObjects<T>(text, createdObjects, propertyName,
                                                    startRowIndex, headerRowIndex, endRowIndex,
                                                    columnStartIndex, columnSpan, omitColumns);
  }

  // ---- readers built on schemes (CsvReadSchemes.h) -------------------------------------------
  // Runs a root scheme over the text with a new serializer without read-field callbacks.
  static void ReadCsv(Fon::ReadScheme<>& scheme, std::string_view text);
  // One object per row, made by the name type creator from the object cell, parameters from
  // the parameter columns by the cell-setting rule.
  template <class T>
  Objects<T> ReadObjectsFromRows(std::string_view text, std::int32_t objectColumn = 0,
                                 std::uint32_t parameterColumnStart = 1,
                                 std::optional<std::uint32_t> parameterColumnEnd = std::nullopt,
                                 const Columns& omitColumns = {});
  template <class T>
  static Objects<T> ReadObjectsFromRows(std::string_view text, NamedTypeCreate namedTypeCreate,
                                        std::int32_t objectColumn, const Columns& omitColumns,
                                        std::uint32_t parameterColumnStart,
                                        std::optional<std::uint32_t> parameterColumnEnd,
                                        ReadCallbacks readFieldCallbacks);
  // Objects from objectColumn with level rows (from levelColumn) read as one object per row;
  // with propagate an empty cell of a level takes the value of the object's previous level.
  template <class T, class TL>
  Objects<T> ReadRowLeveledObjects(
      std::string_view text,
      const std::function<void(const std::shared_ptr<T>&, const Objects<TL>&)>& setLevelsFunc,
      std::int32_t objectColumn, std::int32_t levelColumn, std::uint32_t parameterColumnStart,
      std::optional<std::uint32_t> parameterColumnEnd, const Columns& omitColumns = {},
      bool propagate = false);
  // Key-value rows from startRow into obj; rows after endRow are not read.
  template <class T>
  void ReadObject(const std::shared_ptr<T>& obj, std::string_view text, std::int32_t startRow,
                  std::int32_t endRow);

 private:
  // The object the name type creator makes for the cell; a serializer without one raises.
  template <class T>
  std::shared_ptr<T> CreateNamed(const std::string& cell) const {
    if (NameTypeCreator() == nullptr) {
      throw Base::NullReferenceException("The CSV serializer has no name type creator.");
    }
    const Base::Reflection::Type* type = nullptr;
    return NameTypeCreator()->template Create<T>(cell, type);
  }
  static bool StartsSpan(std::int32_t k, std::int32_t columnSpan) {
    return columnSpan == 0 ? k == 0 : k % columnSpan == 0;
  }
  template <class T>
  Objects<T> ReadColumnsSpansToItems(CsvReader& reader, const Row& headers,
                                     const Columns& omitColumns, std::int32_t columnStartIndex,
                                     std::int32_t columnSpan) {
    Objects<T> items;
    std::shared_ptr<T> current;
    for (std::int32_t c = columnStartIndex; c >= 0 && static_cast<std::size_t>(c) < headers.size();
         ++c) {
      const std::string& header = headers[static_cast<std::size_t>(c)];
      if (detail::Contains(omitColumns, header)) continue;
      if (StartsSpan(c - columnStartIndex, columnSpan)) {
        const Base::Reflection::Type* type = nullptr;
        current = NameTypeCreator() == nullptr ? nullptr : NameTypeCreator()->Create<T>("", type);
        items.push_back(current);
      }
      const std::string& cell = reader.GetField(c);
      if (current != nullptr && !cell.empty()) SetParam(*current, header, cell);
    }
    return items;
  }
  static Row ReadRaw(CsvReader& reader, const Row& headers, const Columns& omitColumns,
                     std::int32_t columnStartIndex, std::optional<std::int32_t> columnEndIndex);

  ReadCallbacks readFieldCallbacks_;
};

}  // namespace Quarn::Serialization::Fon

#include "framework/storage/serialization/CsvReadSchemes.h"  // IWYU pragma: export

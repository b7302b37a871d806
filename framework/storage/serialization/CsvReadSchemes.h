#pragma once
// Read schemes: how one region of a CSV table becomes objects — one object per row, column spans
// of a row, objects over several rows, a single cell, parameter rows of one object. Schemes
// nest: for each object a scheme makes, its child schemes read the part of the table that
// belongs to it and reach that object through GetParentItem. CsvSerializer::ReadCsv runs a root
// scheme over a text with one shared reader; results come back through the schemes' fields and
// OnReadFinished. Object schemes hold their objects as std::shared_ptr<T>. A scheme serves one
// read at a time.
//
//   Name,Price,Stock,Vip,Meal A,Meal B      a ReadObjectsFromRowsScheme<Food> (parameters 1–3)
//   Apple,3,10,0,pie,juice                  with a child ColumnSpanToArrayScheme<Meal>
//   Milk,2,5,1,shake,                       (from column 4): per row the child reads the spans,
//                                           then the row's parameters are set.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "framework/storage/serialization/CsvSerializer.h"

namespace Quarn::Serialization::Fon {

// The base of every scheme.
template <>
class ReadScheme<void> {
 public:
  using StopPredicate = Fon::CsvSerializer::StopPredicate;

  virtual ~ReadScheme() = default;

  // The scheme that started this one, or none.
  ReadScheme* Parent = nullptr;
  // The serializer whose current value carries cell text.
  std::shared_ptr<Fon::CsvSerializer> CsvSerializer;
  // Steps of the row-levelled and with-children schemes.
  std::int32_t CurrentRow = 0;

  virtual void Read(CsvReader& reader, ReadScheme* parentScheme, const StopPredicate& stop) {
    Parent = parentScheme;
    OnRead(reader, stop);
  }
  // `stop`, when set, tells when to stop.
  virtual void OnRead(CsvReader& reader, const StopPredicate& stop) = 0;
  // The scheme's current object.
  virtual Base::Any GetItem() const = 0;

  // The parent's current item as a D (std::shared_ptr<Food>, std::string…); D{} without a
  // parent or item; another type is a Base::InvalidCastException.
  template <class D>
  D GetParentItem() const {
    if (Parent == nullptr) return D{};
    const Base::Any item = Parent->GetItem();
    if (!item.HasValue()) return D{};
    return item.template Cast<D>();
  }

 protected:
  void ReadChildren(const std::vector<std::shared_ptr<ReadScheme>>& schemes, CsvReader& reader,
                    const StopPredicate& stop) {
    for (const std::shared_ptr<ReadScheme>& child : schemes) {
      if (child == nullptr) continue;
      child->CsvSerializer = CsvSerializer;
      child->Read(reader, this, stop);
    }
  }
  Fon::CsvSerializer& Serializer() const {
    if (CsvSerializer == nullptr) {
      throw Base::InvalidOperationException("A read scheme runs with a CSV serializer.");
    }
    return *CsvSerializer;
  }
  template <class F>
  static const F& Required(const F& callback, const char* name) {
    if (!callback) {
      throw Base::InvalidOperationException(std::string("A read scheme needs its ") + name + ".");
    }
    return callback;
  }
};

// A scheme whose current item is a TItem.
template <class TItem>
class ReadScheme : public ReadScheme<void> {
 public:
  TItem CurrentItem{};
  Base::Any GetItem() const override { return Base::Any::From(CurrentItem); }
};

// One object per row; children read each object's row before its parameters are set.
template <class T>
class ReadObjectsFromRowsScheme : public ReadScheme<std::shared_ptr<T>> {
 public:
  using Base_ = ReadScheme<std::shared_ptr<T>>;
  using typename Base_::StopPredicate;

  std::int32_t ObjectColumn = 0;
  std::optional<std::uint32_t> HeaderRow;
  bool HeadersForEveryItem = false;
  Fon::CsvSerializer::Columns OmitColumns;
  std::uint32_t ParameterColumnStart = 1;
  std::optional<std::uint32_t> ParameterColumnEnd;
  std::function<std::shared_ptr<T>(const std::string& cell)> DataConstructor;
  std::function<void(ReadObjectsFromRowsScheme&, const std::vector<std::shared_ptr<T>>&)>
      OnReadFinished;
  std::function<void(ReadObjectsFromRowsScheme&, T& data, const std::string& name,
                     const std::string& value)>
      SetParam;
  std::vector<std::shared_ptr<T>> Objects;
  std::vector<std::shared_ptr<ReadScheme<>>> Schemes;

  void OnRead(CsvReader& reader, const StopPredicate& stop) override {
    const auto& construct = Base_::Required(DataConstructor, "DataConstructor");
    const auto& setParam = Base_::Required(SetParam, "SetParam");
    Objects.clear();
    std::optional<std::int32_t> headerRowIndex;
    if (HeaderRow) {
      headerRowIndex = static_cast<std::int32_t>(*HeaderRow);
      if (HeadersForEveryItem) *headerRowIndex += reader.Row();
    }
    std::optional<std::int32_t> parameterEnd;
    if (ParameterColumnEnd) parameterEnd = static_cast<std::int32_t>(*ParameterColumnEnd);
    Fon::CsvSerializer::ReadObjectsFromRowsWithParamsInColumns<T>(
        reader,
        [&](CsvReader& r) {
          std::shared_ptr<T> object = construct(r.GetField(ObjectColumn));
          if (object != nullptr) Objects.push_back(object);
          this->CurrentItem = object;
          this->ReadChildren(Schemes, r, {});
          return object;
        },
        [&](T& data, const std::string& name, const std::string& value) {
          this->Serializer().SetCurrentStringValue(value);
          setParam(*this, data, name, value);
        },
        OmitColumns, headerRowIndex, HeadersForEveryItem,
        static_cast<std::int32_t>(ParameterColumnStart), parameterEnd, stop);
    if (OnReadFinished) OnReadFinished(*this, Objects);
  }
};

// Column spans of the current record (the row of the parent's current object); never moves the
// reader.
template <class T>
class ColumnSpanToArrayScheme : public ReadScheme<std::shared_ptr<T>> {
 public:
  using Base_ = ReadScheme<std::shared_ptr<T>>;
  using typename Base_::StopPredicate;

  std::int32_t ColumnStart = 1;
  std::optional<std::int32_t> ColumnSpan;
  std::function<std::shared_ptr<T>(const std::string& cell)> CreateSpan;
  // None reads every column.
  std::function<bool(const std::string& header)> CanReadColumn;
  std::function<void(std::int32_t column, const std::string& header, const std::string& value,
                     const std::shared_ptr<T>& spanItem)>
      OnSpanItemAdd;
  std::vector<std::shared_ptr<T>> Spans;
  std::function<void(ColumnSpanToArrayScheme&, const std::vector<std::shared_ptr<T>>&)>
      OnReadFinished;

  void OnRead(CsvReader& reader, const StopPredicate&) override {
    const auto& create = Base_::Required(CreateSpan, "CreateSpan");
    const auto& add = Base_::Required(OnSpanItemAdd, "OnSpanItemAdd");
    Spans.clear();
    Fon::CsvSerializer::ReadColumnsSpansToObject<std::shared_ptr<T>>(
        reader, reader.HeaderRecord(),
        [&](const std::string& value) {
          std::shared_ptr<T> span = create(value);
          Spans.push_back(span);
          return span;
        },
        [&](std::int32_t column, const std::string& header, const std::string& value,
            const std::shared_ptr<T>& span) {
          this->Serializer().SetCurrentStringValue(value);
          add(column, header, value, span);
        },
        CanReadColumn, ColumnStart, ColumnSpan);
    if (OnReadFinished) OnReadFinished(*this, Spans);
  }
};

// Objects that begin at a row naming them; the children read from that row up to the next row
// that names another object (rows repeating the name or leaving it empty belong to it).
template <class T>
class ReadRowLeveledScheme : public ReadScheme<std::shared_ptr<T>> {
 public:
  using Base_ = ReadScheme<std::shared_ptr<T>>;
  using typename Base_::StopPredicate;

  std::int32_t ObjectColumn = 0;
  std::function<std::shared_ptr<T>(const std::string& cell)> DataConstructor;
  std::function<void(ReadRowLeveledScheme&, const std::vector<std::shared_ptr<T>>&)> OnReadFinished;
  std::vector<std::shared_ptr<T>> Items;
  std::vector<std::shared_ptr<ReadScheme<>>> Schemes;

  void OnRead(CsvReader& reader, const StopPredicate& stop) override {
    const auto& construct = Base_::Required(DataConstructor, "DataConstructor");
    Items.clear();
    this->CurrentItem = nullptr;
    if (reader.Row() == 0) reader.Read();
    std::string name;
    const StopPredicate childStop = [&](CsvReader& r) {
      if (!r.HasRecord()) return false;
      const std::string& cell = r.GetField(ObjectColumn);
      return !cell.empty() && cell != name;
    };
    do {
      do {
        if (!reader.HasRecord()) break;
        name = reader.GetField(ObjectColumn);
        if (!name.empty()) {
          this->CurrentItem = construct(name);
          Items.push_back(this->CurrentItem);
        }
        this->ReadChildren(Schemes, reader, childStop);
        ++this->CurrentRow;
        if (stop && stop(reader)) {
          if (OnReadFinished) OnReadFinished(*this, Items);
          return;
        }
      } while (childStop(reader));
    } while (reader.HasRecord() && reader.Read());
    if (OnReadFinished) OnReadFinished(*this, Items);
  }
};

// Objects whose children consume the rows of each object. When no child moves the reader in a
// step, the scheme moves on one record itself (so that such a set-up ends).
template <class T>
class ReadObjectsFromRowsWithChildrenScheme : public ReadScheme<> {
 public:
  std::int32_t ObjectColumn = 0;
  std::function<std::shared_ptr<T>(const std::string& cell)> DataConstructor;
  std::function<void(ReadObjectsFromRowsWithChildrenScheme&,
                     const std::vector<std::shared_ptr<T>>&)>
      OnReadFinished;
  std::shared_ptr<T> CurrentItem;
  std::vector<std::shared_ptr<T>> Items;
  std::vector<std::shared_ptr<ReadScheme<>>> Schemes;

  Base::Any GetItem() const override { return Base::Any::From(CurrentItem); }

  void OnRead(CsvReader& reader, const StopPredicate& stop) override {
    const auto& construct = Required(DataConstructor, "DataConstructor");
    const auto& finished = Required(OnReadFinished, "OnReadFinished");
    Items.clear();
    CurrentItem = nullptr;
    if (reader.Row() == 0) reader.Read();
    std::int32_t stepRow = 0;
    const StopPredicate childStop = [&](CsvReader& r) {
      if (!r.HasRecord()) return false;
      if (!r.GetField(ObjectColumn).empty() && r.Row() > stepRow) return true;
      return stop ? stop(r) : false;
    };
    while (reader.HasRecord()) {
      stepRow = reader.Row();
      const std::string& cell = reader.GetField(ObjectColumn);
      if (!cell.empty()) {
        CurrentItem = construct(cell);
        Items.push_back(CurrentItem);
      }
      ReadChildren(Schemes, reader, childStop);
      ++CurrentRow;
      if (stop && stop(reader)) break;
      if (reader.HasRecord() && reader.Row() == stepRow) reader.Read();
    }
    finished(*this, Items);
  }
};

// One cell of the current record; with ReadRow the reader then moves on one record.
class ReadCellScheme : public ReadScheme<std::string> {
 public:
  std::int32_t ObjectColumn = 0;
  std::function<void(ReadCellScheme&, const std::string&)> OnReadFinished;
  bool ReadRow = false;

  void OnRead(CsvReader& reader, const StopPredicate&) override {
    if (reader.Row() == 0) reader.Read();
    if (reader.HasRecord()) {
      const std::string& cell = reader.GetField(ObjectColumn);
      if (!cell.empty()) CurrentItem = cell;  // an empty cell keeps the previous one
    }
    if (ReadRow) reader.Read();
    if (OnReadFinished) OnReadFinished(*this, CurrentItem);
  }
};

// Key-value rows into Target: data rows StartRow to EndRow; rows with an empty value are
// skipped. As the root of ReadCsv it needs StartRow of at least 1.
template <class T>
class ReadObjectParameterFromRows : public ReadScheme<std::shared_ptr<T>> {
 public:
  using Base_ = ReadScheme<std::shared_ptr<T>>;
  using typename Base_::StopPredicate;

  std::int32_t StartRow = 0;
  std::int32_t EndRow = std::numeric_limits<std::int32_t>::max();
  std::int32_t ParamColumn = 0;
  std::int32_t ValueColumn = 1;
  std::shared_ptr<T> Target;
  std::function<void(ReadObjectParameterFromRows&, T& data, const std::string& name,
                     const std::string& value)>
      SetParam;

  void OnRead(CsvReader& reader, const StopPredicate&) override {
    const auto& setParam = Base_::Required(SetParam, "SetParam");
    if (Target == nullptr) throw Base::ArgumentNullException("Target");
    Fon::CsvSerializer::ReadObject(
        reader,
        [&](const std::string& name, const std::string& value) {
          setParam(*this, *Target, name, value);
        },
        ParamColumn, ValueColumn, StartRow, EndRow);
  }
};

// ---- CsvSerializer's readers built on schemes --------------------------------------------------

template <class T>
CsvSerializer::Objects<T> CsvSerializer::ReadObjectsFromRows(
    std::string_view text, std::int32_t objectColumn, std::uint32_t parameterColumnStart,
    std::optional<std::uint32_t> parameterColumnEnd, const Columns& omitColumns) {
  ReadObjectsFromRowsScheme<T> scheme;
  scheme.ObjectColumn = objectColumn;
  scheme.ParameterColumnStart = parameterColumnStart;
  scheme.ParameterColumnEnd = parameterColumnEnd;
  scheme.OmitColumns = omitColumns;
  scheme.DataConstructor = [this](const std::string& cell) { return CreateNamed<T>(cell); };
  scheme.SetParam = [this](ReadObjectsFromRowsScheme<T>&, T& data, const std::string& name,
                           const std::string& value) { SetParam(data, name, value); };
  Objects<T> result;
  scheme.OnReadFinished = [&](ReadObjectsFromRowsScheme<T>&, const Objects<T>& objects) {
    result = objects;
  };
  ReadCsv(scheme, text);
  return result;
}

template <class T>
CsvSerializer::Objects<T> CsvSerializer::ReadObjectsFromRows(
    std::string_view text, NamedTypeCreate namedTypeCreate, std::int32_t objectColumn,
    const Columns& omitColumns, std::uint32_t parameterColumnStart,
    std::optional<std::uint32_t> parameterColumnEnd, ReadCallbacks readFieldCallbacks) {
  CsvSerializer serializer(std::make_shared<CallbackNamedTypeCreator>(std::move(namedTypeCreate)),
                           std::move(readFieldCallbacks));
  return serializer.ReadObjectsFromRows<T>(text, objectColumn, parameterColumnStart,
                                           parameterColumnEnd, omitColumns);
}

template <class T, class TL>
CsvSerializer::Objects<T> CsvSerializer::ReadRowLeveledObjects(
    std::string_view text,
    const std::function<void(const std::shared_ptr<T>&, const Objects<TL>&)>& setLevelsFunc,
    std::int32_t objectColumn, std::int32_t levelColumn, std::uint32_t parameterColumnStart,
    std::optional<std::uint32_t> parameterColumnEnd, const Columns& omitColumns, bool propagate) {
  auto levels = std::make_shared<ReadObjectsFromRowsScheme<TL>>();
  levels->ObjectColumn = levelColumn;
  levels->ParameterColumnStart = parameterColumnStart;
  levels->ParameterColumnEnd = parameterColumnEnd;
  levels->OmitColumns = omitColumns;
  levels->DataConstructor = [this](const std::string& cell) { return CreateNamed<TL>(cell); };
  levels->SetParam = [this, propagate](ReadObjectsFromRowsScheme<TL>& scheme, TL& data,
                                       const std::string& name, const std::string& value) {
    if (!propagate) {
      SetParam(data, name, value);
      return;
    }
    // data is the level made last; the one before it, of the same object, is the template.
    const Objects<TL>& made = scheme.Objects;
    const TL* previous =
        made.size() >= 2 && made.back().get() == &data ? made[made.size() - 2].get() : nullptr;
    SetParam(data, previous, name, value);
  };
  levels->OnReadFinished = [&setLevelsFunc](ReadObjectsFromRowsScheme<TL>& scheme,
                                            const Objects<TL>& collected) {
    setLevelsFunc(scheme.template GetParentItem<std::shared_ptr<T>>(), collected);
  };
  ReadRowLeveledScheme<T> root;
  root.ObjectColumn = objectColumn;
  root.DataConstructor = [this](const std::string& cell) { return CreateNamed<T>(cell); };
  root.Schemes = {levels};
  Objects<T> result;
  root.OnReadFinished = [&](ReadRowLeveledScheme<T>&, const Objects<T>& items) { result = items; };
  ReadCsv(root, text);
  return result;
}

template <class T>
void CsvSerializer::ReadObject(const std::shared_ptr<T>& obj, std::string_view text,
                               std::int32_t startRow, std::int32_t endRow) {
  ReadObjectParameterFromRows<T> scheme;
  scheme.Target = obj;
  scheme.StartRow = startRow;
  scheme.EndRow = endRow;
  scheme.SetParam = [this](ReadObjectParameterFromRows<T>&, T& data, const std::string& name,
                           const std::string& value) { SetParam(data, name, value); };
  ReadCsv(scheme, text);
}

}  // namespace Quarn::Serialization::Fon

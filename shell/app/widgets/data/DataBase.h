#pragma once
// DataBase: the empty base of the stored save records of the app and its games. It has no
// fields, so a record's stored form holds only its own.

namespace Velmoor::Rarerar::Data {

class DataBase {
 public:
  DataBase() = default;
  virtual ~DataBase() = default;
  DataBase(const DataBase&) = default;
  DataBase& operator=(const DataBase&) = default;
};

}  // namespace Velmoor::Rarerar::Data

#pragma once
// Registration of one level kind's save records, called from the registration file of the
// module that owns the kind (after the backend's generic definitions are registered):
//
//   RegisterLevelDataTypes<AlphabetLevelData>(m);
//   RegisterLevelListDataTypes<ColouringLevelData, std::string>(m);
//   RegisterLeveledContainer<ColouringSave, ColouringLevelData, std::string>(m)
//       .Field("LastPicture", &ColouringSave::LastPicture);

#include "base/reflection/Builder.h"
#include "shell/backend/data/LevelDataController.h"
#include "shell/backend/data/LeveledDataController.h"

namespace Velmoor::Rarerar::Data {

template <class T>
void RegisterLevelDataTypes(Base::Reflection::ModuleBuilder& m) {
  m.Struct<LevelDataRecord<T>>()
      .DefaultConstructor()
      .Field("LevelId", &LevelDataRecord<T>::LevelId)
      .Field("Data", &LevelDataRecord<T>::Data);
  m.Class<LevelDataContainer<T>>().DefaultConstructor().Field("Rows", &LevelDataContainer<T>::Rows);
}

template <class LD, class LI>
void RegisterLevelListDataTypes(Base::Reflection::ModuleBuilder& m) {
  m.Struct<LevelIndexedData<LD, LI>>()
      .DefaultConstructor()
      .Field("Data", &LevelIndexedData<LD, LI>::Data)
      .Field("Index", &LevelIndexedData<LD, LI>::Index);
  m.Class<LevelListDataContainer<LD, LI>>().DefaultConstructor().Field(
      "LevelsData", &LevelListDataContainer<LD, LI>::LevelsData);
}

// A container derived from LevelListDataContainer<LD, LI>; the caller adds its own fields.
template <class C, class LD, class LI>
Base::Reflection::TypeBuilder<C> RegisterLeveledContainer(Base::Reflection::ModuleBuilder& m,
                                                          std::string fullName) {
  return m.Class<C>(std::move(fullName))
      .template Base<LevelListDataContainer<LD, LI>>()
      .DefaultConstructor();
}

}  // namespace Velmoor::Rarerar::Data

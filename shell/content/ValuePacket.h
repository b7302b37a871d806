#pragma once
// Message records that carry one value, a pair or a triple, a whole array or one edit of an
// array between two peers, and a signal without data. They are plain data: a new one holds
// defaults (none, zero, Add), and nothing here serialises or sends them. SignalPacket is
// registered with GenerateTeleporterInterfaceAttribute; the generic ones are marked where a
// module instantiates them.

#include <cstdint>
#include <utility>
#include <vector>

namespace Quarn::Network {

enum class ArrayChange : std::int32_t { Add = 0, Remove = 1, Set = 2, Clear = 3 };

struct SignalPacket final {
  bool operator==(const SignalPacket&) const = default;
};

template <class T>
class ValuePacket final {
 public:
  const T& Value() const noexcept { return value_; }
  void SetValue(T value) { value_ = std::move(value); }
  bool operator==(const ValuePacket&) const = default;

 private:
  T value_{};
};

template <class T, class T2, class... T3>
class ValuesPacket;

template <class T, class T2>
class ValuesPacket<T, T2> final {
 public:
  const T& Value() const noexcept { return value_; }
  void SetValue(T value) { value_ = std::move(value); }
  const T2& Value2() const noexcept { return value2_; }
  void SetValue2(T2 value) { value2_ = std::move(value); }
  bool operator==(const ValuesPacket&) const = default;

 private:
  T value_{};
  T2 value2_{};
};

template <class T, class T2, class T3>
class ValuesPacket<T, T2, T3> final {
 public:
  const T& Value() const noexcept { return value_; }
  void SetValue(T value) { value_ = std::move(value); }
  const T2& Value2() const noexcept { return value2_; }
  void SetValue2(T2 value) { value2_ = std::move(value); }
  const T3& Value3() const noexcept { return value3_; }
  void SetValue3(T3 value) { value3_ = std::move(value); }
  bool operator==(const ValuesPacket&) const = default;

 private:
  T value_{};
  T2 value2_{};
  T3 value3_{};
};

template <class T>
class ArrayPacket final {
 public:
  const std::vector<T>& Values() const noexcept { return values_; }
  void SetValues(std::vector<T> values) { values_ = std::move(values); }
  bool operator==(const ArrayPacket&) const = default;

 private:
  std::vector<T> values_;
};

template <class T>
class ArrayChangePacket final {
 public:
  ArrayChange Change() const noexcept { return change_; }
  void SetChange(ArrayChange change) noexcept { change_ = change; }
  const T& Value() const noexcept { return value_; }
  void SetValue(T value) { value_ = std::move(value); }
  bool operator==(const ArrayChangePacket&) const = default;

  // The position the edit applies to.
  std::int32_t Index = 0;

 private:
  ArrayChange change_ = ArrayChange::Add;
  T value_{};
};

}  // namespace Quarn::Network

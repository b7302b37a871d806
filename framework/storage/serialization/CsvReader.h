#pragma once
// A CSV reader over a text: fields separated by ",", optionally quoted with '"' (a quoted field
// may hold commas, line breaks and doubled quotes), records ended by CR LF, LF or CR; the first
// record is the header record; blank lines are skipped and a leading byte-order mark is
// ignored. A quote inside an unquoted field is an ordinary character; anything but a separator
// or a line end after a closing quote, or a quote left open, is a Base::FormatException.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quarn::Serialization {

class CsvReader {
 public:
  using Record = std::vector<std::string>;

  explicit CsvReader(std::string text);

  // The next record (the first call also reads the header record); false at the end.
  bool Read();
  // Records read so far, the header record included; 0 before the first Read.
  std::int32_t Row() const noexcept { return row_; }
  // Empty before the first Read (and for an empty text).
  const Record& HeaderRecord() const noexcept { return header_; }
  bool HasRecord() const noexcept { return hasRecord_; }
  // The current record: a Base::InvalidOperationException before the first Read or after the
  // end.
  const Record& CurrentRecord() const;
  // A cell of the current record; a missing cell is a Base::IndexOutOfRangeException.
  const std::string& GetField(std::int32_t index) const;

 private:
  bool NextRecord(Record& record);

  std::string text_;
  std::size_t position_ = 0;
  std::int32_t row_ = 0;
  bool started_ = false;
  bool hasRecord_ = false;
  Record header_;
  Record record_;
};

}  // namespace Quarn::Serialization

#include "framework/storage/serialization/CsvReader.h"

#include "base/Errors.h"
#include "base/Format.h"

namespace Quarn::Serialization {

CsvReader::CsvReader(std::string text) : text_(std::move(text)) {
  if (text_.starts_with("\xEF\xBB\xBF")) position_ = 3;
}

bool CsvReader::Read() {
  if (!started_) {
    started_ = true;
    if (!NextRecord(header_)) {
      hasRecord_ = false;
      return false;
    }
    ++row_;
  }
  hasRecord_ = NextRecord(record_);
  if (hasRecord_) {
    ++row_;
  } else {
    record_.clear();
  }
  return hasRecord_;
}

const CsvReader::Record& CsvReader::CurrentRecord() const {
  if (!hasRecord_) {
    throw Base::InvalidOperationException(started_ ? "The CSV text has no more records."
                                                   : "Read the CSV text before its records.");
  }
  return record_;
}

const std::string& CsvReader::GetField(std::int32_t index) const {
  const Record& record = CurrentRecord();
  if (index < 0 || static_cast<std::size_t>(index) >= record.size()) {
    throw Base::IndexOutOfRangeException(
        Base::Format("CSV row {0} has no column {1}.", row_, index));
  }
  return record[static_cast<std::size_t>(index)];
}

bool CsvReader::NextRecord(Record& record) {
  record.clear();
  auto atLineEnd = [&](std::size_t at) { return text_[at] == '\r' || text_[at] == '\n'; };
  auto skipLineEnd = [&] {
    if (position_ < text_.size() && text_[position_] == '\r') ++position_;
    if (position_ < text_.size() && text_[position_] == '\n') ++position_;
  };
  while (position_ < text_.size() && atLineEnd(position_)) skipLineEnd();  // blank lines
  if (position_ >= text_.size()) return false;
  const std::int32_t row = row_ + 1;
  std::string field;
  while (true) {
    field.clear();
    if (position_ < text_.size() && text_[position_] == '"') {
      ++position_;
      while (true) {
        if (position_ >= text_.size()) {
          throw Base::FormatException(
              Base::Format("CSV row {0}: a quoted field is not closed.", row));
        }
        const char c = text_[position_++];
        if (c != '"') {
          field += c;
        } else if (position_ < text_.size() && text_[position_] == '"') {
          field += '"';
          ++position_;
        } else {
          break;
        }
      }
      if (position_ < text_.size() && text_[position_] != ',' && !atLineEnd(position_)) {
        throw Base::FormatException(
            Base::Format("CSV row {0}: text after the closing quote of a field.", row));
      }
    } else {
      while (position_ < text_.size() && text_[position_] != ',' && !atLineEnd(position_)) {
        field += text_[position_++];
      }
    }
    record.push_back(field);
    if (position_ < text_.size() && text_[position_] == ',') {
      ++position_;
      continue;
    }
    skipLineEnd();
    return true;
  }
}

}  // namespace Quarn::Serialization

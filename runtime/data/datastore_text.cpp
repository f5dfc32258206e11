// A datastore's rows as lines of GBK text.

#include <algorithm>
#include <cmath>

#include "runtime/data/datastore.h"
#include "runtime/files/file.h"
#include "runtime/text/gbk.h"
#include "runtime/text/number.h"
#include "runtime/text/text.h"

namespace runtime {
namespace {

constexpr std::string_view line_end = "\r\n";
// saveas writes its buffer out once a finished line has brought it to this size, so the whole text
// never has to be in memory at once.
constexpr std::size_t write_size = std::size_t{64} * 1024;

bool holds_nul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

}  // namespace

// Each round cuts one line off the front of `bytes` and lets import_line append its row. With one
// text column and "a\r\nb", the first line passes but the second has no CR LF, so the row for "a"
// is dropped again and the result is -2. Empty input returns 0.
int datastore::importstring(std::string_view bytes) {
  const std::size_t rows_before = rows_.size();
  int lines = 0;
  while (!bytes.empty()) {
    ++lines;
    const std::size_t end = bytes.find(line_end);
    if (end == std::string_view::npos || !import_line(bytes.substr(0, end))) {
      rows_.resize(rows_before);
      return -lines;
    }
    bytes.remove_prefix(end + line_end.size());
  }
  changed(change::row_count);
  return lines;
}

bool datastore::import_line(std::string_view line) {
  const auto& columns = definition_.columns;
  // No second byte of a GBK character is a TAB, so the bytes can be split before they are decoded.
  const auto fields = static_cast<std::size_t>(std::ranges::count(line, '\t')) + 1;
  // One field more than there are TABs: "a\t\tb" has three, the middle one empty.
  if (fields != columns.size() || holds_nul(line)) return false;

  const record row = cells_.add();
  for (std::size_t column = 0; column < fields; ++column) {
    const std::string_view field = line.substr(0, line.find('\t'));
    // The last field has no TAB behind it, so size() + 1 is one more than what is left, and
    // remove_prefix must not run past the end.
    line.remove_prefix(std::min(field.size() + 1, line.size()));
    if (field.empty()) continue;
    if (columns[column].type == column_type::text) {
      const auto text = from_gbk(field);
      if (!text) return false;
      cells_.set(row, column, *text);
    } else {
      const auto number = parse_number(field);
      if (!number) return false;
      // 2.5 truncates to 2 and is refused.
      if (columns[column].type == column_type::whole && std::trunc(*number) != *number) {
        return false;
      }
      cells_.set(row, column, *number);
    }
  }
  // The row is listed only after all its fields have passed, and without a retrieved record it
  // counts as inserted.
  rows_.push_back({.current = row, .retrieved = no_record});
  return true;
}

status datastore::saveas(output_file& file) const {
  std::string bytes;
  row_number number = 0;
  for (const auto& row : rows_) {
    ++number;
    // A row that fails here may follow chunks that are already in the file.
    if (!append_line(row.current, bytes)) {
      return status::failure(concat("代码为", key_text(number), "的记录含有GBK文本无法表示的字符"));
    }
    if (bytes.size() >= write_size) {
      if (auto written = file.write(bytes); !written.ok()) return written;
      bytes.clear();
    }
  }
  return file.write(bytes);
}

bool datastore::append_line(record row, std::string& bytes) const {
  for (std::size_t column = 0; column < definition_.columns.size(); ++column) {
    if (column > 0) bytes += '\t';
    const value item = cells_.get(row, column);
    if (const auto* number = std::get_if<double>(&item)) {
      bytes += number_text(*number);
    } else if (const auto* text = std::get_if<std::string_view>(&item)) {
      auto field = to_gbk(*text);
      // `bytes` keeps the row's earlier fields on failure, so the caller has to discard it, as
      // saveas does.
      if (!field || holds_nul(*field)) return false;
      bytes += on_one_line(std::move(*field));
    }
  }
  bytes += line_end;
  return true;
}

}  // namespace runtime

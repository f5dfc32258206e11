#include "import/file_reader.h"

#include "common/markers.h"
#include "common/tables.h"
#include "runtime/files/line_reader.h"
#include "runtime/text/text.h"

namespace exchange {
namespace {

constexpr const char* unreadable = "文件打开错误";

struct section {
  data_table source;
  runtime::datastore working_set::*file_rows;
  std::string_view subject;  // of its error text
};

constexpr section sections[] = {
    {table::yingyangsu, &working_set::ids_a, "营养素"},
    {table::biaozhun, &working_set::ids_b, "饲养标准"},
    {table::biaozhun_yingyangsu, &working_set::ids_c, "饲养标准明细"},
    {table::yuanliao, &working_set::ids_d, "原料"},
    {table::yuanliao_yingyangsu, &working_set::ids_e, "原料明细"},
};

using line = runtime::line_reader::line;

// Hands over the lines up to the next marker line, empty line or end of the file, which is left
// in `current`.
template <typename Take>
runtime::status read_to_marker(runtime::line_reader& file, line& current, Take take) {
  while (true) {
    if (auto read = file.read(current); !read.ok()) return read;
    if (current.text.empty() || is_marker_line(current.text)) return {};
    take(current);
  }
}

}  // namespace

std::string read_update_file(const std::string& path, working_set& rows) {
  runtime::line_reader file;
  line current;
  if (!file.open(path).ok()) return unreadable;
  if (!read_to_marker(file, current, [](const line& /*comment*/) {}).ok()) return unreadable;

  for (const auto& expected : sections) {
    if (!is_marker_of(current.text, expected.source.name)) continue;
    std::string text;
    const auto gathered = read_to_marker(file, current, [&text](const line& data) {
      text += data.text;
      // A line that the file's end cut off stays without one, and is refused: "1" may be "12.5".
      if (data.ended) text += "\r\n";
    });
    if (!gathered.ok()) return unreadable;
    if (const int imported = (rows.*expected.file_rows).importstring(text); imported < 1) {
      return runtime::concat("数据错误! ", expected.subject,
                             "数据不存在或发生错误! code = ", std::to_string(imported));
    }
  }
  return {};
}

}  // namespace exchange

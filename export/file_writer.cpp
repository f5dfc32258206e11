#include "export/file_writer.h"

#include "common/markers.h"
#include "common/tables.h"
#include "export/file_header.h"
#include "runtime/data/datastore.h"
#include "runtime/data/unit_of_work.h"
#include "runtime/files/file.h"
#include "runtime/text/gbk.h"
#include "runtime/text/text.h"

namespace exchange {
namespace {

using runtime::concat;
using runtime::status;

std::string nutrients_used_by(const item_kind& kind, const code_list& codes) {
  return concat(" yingyangsudaima in ( \r\n    select yingyangsudaima \r\n       from ",
                kind.nutrient_rows.name, " \r\n       where ", codes.condition_on(kind.code_column),
                "\r\n ) ");
}

std::string nutrient_filter(const code_list& standards, const code_list& materials) {
  std::string filter = "\r\n where ";
  if (!standards.empty()) {
    filter += nutrients_used_by(feeding_standards, standards);
    filter += materials.empty() ? "\r\n" : " or ";
  }
  if (!materials.empty()) filter += nutrients_used_by(raw_materials, materials);
  return filter;
}

// Such a row would end its section for the reader, which would drop the rest without a word.
status refuse_rows_like_markers(const runtime::datastore& rows) {
  const auto first_column = rows.definition().columns.front().name;
  for (runtime::row_number row = 1; row <= rows.rowcount(); ++row) {
    const auto item = rows.getitem(row, first_column);
    const auto* text = std::get_if<std::string_view>(&item);
    if (text != nullptr && is_marker_line(*text)) {
      return status::failure(concat("代码为", rows.key_text(row), "的记录以", marker_start,
                                    "开头, 会被误认为分节标记"));
    }
  }
  return {};
}

class file_writer {
 public:
  file_writer(database_services& database, const export_request& request)
      : database_(database), request_(request) {}

  ~file_writer() {
    if (would_pass_for_whole_) runtime::file_delete(request_.target_path);
  }

  file_writer(const file_writer&) = delete;
  file_writer& operator=(const file_writer&) = delete;

  status write(progress_window& progress) {
    runtime::transaction& sqlca = database_.sqlca();
    if (sqlca.is_stored_in(request_.target_path) || !target_.open(request_.target_path).ok()) {
      return status::failure("无法打开目标文件! ");
    }
    if (auto done = write_text(file_header(database_)); !done.ok()) return done;

    // Or a unit read before someone's change could label contents read after it.
    const runtime::unit_of_work reading(sqlca);
    if (auto begun = sqlca.begin_snapshot(); !begun.ok()) {
      return status::failure("无法读取数据! " + begun.message());
    }

    progress.set_text("输出营养素....");
    const auto filter = nutrient_filter(request_.standard_codes, request_.raw_material_codes);
    if (auto done = write_section(table::yingyangsu, filter); !done.ok()) return done;

    progress.set_text("输出饲养标准....");
    if (auto done = write_kind(feeding_standards, request_.standard_codes); !done.ok()) return done;

    progress.set_text("输出原料....");
    if (auto done = write_kind(raw_materials, request_.raw_material_codes); !done.ok()) return done;

    progress.set_text("保存数据....");
    if (auto done = write_text(marker_line(end_marker_name)); !done.ok()) return done;
    if (auto closed = target_.close(); !closed.ok()) return target_failure(closed);
    would_pass_for_whole_ = false;
    runtime::file_delete(request_.intermediate_path);
    return {};
  }

 private:
  status write_kind(const item_kind& kind, const code_list& codes) {
    if (codes.empty()) return {};
    const auto filter = concat("\r\nwhere ", codes.condition_on(kind.code_column), "\r\n");
    if (auto done = write_section(kind.items, filter); !done.ok()) return done;
    // SQLite can hold a code as broken UTF-8. That reads back altered, and so has found no row.
    if (!runtime::to_gbk(filter)) {
      return status::failure(concat("选定的数据(", kind.items.name, ")中有代码含有无效的字符"));
    }
    return write_section(kind.nutrient_rows, filter);
  }

  status write_section(const data_table& source, std::string_view filter) {
    if (auto done = write_text(marker_line(source.name)); !done.ok()) return done;
    would_pass_for_whole_ = false;  // the reader refuses a marker without rows

    runtime::datastore rows(database_.list_definition(source.list_definition));
    rows.settransobject(database_.sqlca());
    rows.setsqlselect(concat(rows.getsqlselect(), filter));
    if (auto retrieved = rows.retrieve(); !retrieved.ok()) {
      return status::failure(concat("无法读取数据(", source.name, ")! ", retrieved.message()));
    }
    if (auto saved = save_intermediate(rows, source); !saved.ok()) return saved;
    return copy_intermediate(source);
  }

  status save_intermediate(const runtime::datastore& rows, const data_table& source) const {
    runtime::output_file file;
    if (!file.open(request_.intermediate_path).ok()) return intermediate_open_failure(source);
    auto saved = refuse_rows_like_markers(rows);
    if (saved.ok()) saved = rows.saveas(file);
    if (saved.ok()) saved = file.close();
    if (saved.ok()) return {};
    return status::failure(concat("无法将数据(", source.name, ")写入临时文件! ", saved.message()));
  }

  status copy_intermediate(const data_table& source) {
    runtime::input_file file;
    if (!file.open(request_.intermediate_path).ok()) return intermediate_open_failure(source);
    std::string block;
    while (true) {
      if (auto read = file.read(block); !read.ok()) {
        return status::failure(
            concat("无法读取临时文件(", request_.intermediate_path, ")! ", read.message()));
      }
      if (block.empty()) return {};
      if (auto done = write_bytes(block); !done.ok()) return done;
    }
  }

  status write_text(std::string_view text) { return write_bytes(runtime::to_gbk_lossy(text)); }

  status write_bytes(std::string_view bytes) {
    would_pass_for_whole_ = true;
    const auto written = target_.write(bytes);
    return written.ok() ? written : target_failure(written);
  }

  static status target_failure(const status& cause) {
    return status::failure("无法写入目标文件! " + cause.message());
  }

  status intermediate_open_failure(const data_table& source) const {
    return status::failure(concat("无法打开临时文件(", request_.intermediate_path,
                                  source.name == table::yingyangsu.name ? ")!" : ")! "));
  }

  database_services& database_;
  const export_request& request_;
  runtime::output_file target_;
  // The target is unfinished, yet an import might take it as it stands: it needs no end marker.
  bool would_pass_for_whole_ = false;
};

}  // namespace

status write_update_file(database_services& database, const export_request& request,
                         progress_window& progress) {
  return file_writer(database, request).write(progress);
}

}  // namespace exchange

#include "export/file_header.h"

#include "common/columns.h"
#include "runtime/data/datastore.h"
#include "runtime/text/text.h"

namespace exchange {
namespace {

using runtime::concat;

const runtime::data_definition& d_exchange_export_ds_getreginfo() {
  static const runtime::data_definition definition{
      .select = "select regcode, regname, regvalue from sys_reg where regcode like '1%'",
      .columns = {{column::regcode}, {column::regname}, {column::regvalue}},
  };
  return definition;
}

std::string named_value(std::string_view name, std::string_view value) {
  return concat("// ", runtime::on_one_line(std::string(name)), ": \t",
                runtime::on_one_line(std::string(value)), "\r\n");
}

std::string settings_lines(runtime::transaction& sqlca) {
  runtime::datastore settings(d_exchange_export_ds_getreginfo());
  settings.settransobject(sqlca);
  if (!settings.retrieve().ok()) return {};

  std::string lines;
  for (runtime::row_number row = 1; row <= settings.rowcount(); ++row) {
    const auto code = settings.getitemstring(row, column::regcode);
    if (code == "1000" || code == "1001" || code >= "1100") continue;
    lines += named_value(settings.getitemstring(row, column::regname).value_or(""),
                         settings.getitemstring(row, column::regvalue).value_or(""));
  }
  return lines;
}

}  // namespace

std::string file_header(database_services& database) {
  // Never an empty line: that would end the reading.
  constexpr std::string_view separator = "// \r\n";

  std::string header = concat(separator, "// Quorvane 2000 数据库更新文件\r\n", separator);
  header += named_value("作者", database.gs_regname().value_or(""));
  header += settings_lines(database.sqlca());
  const auto now = database.f_sqldatetime();
  header += concat(separator, "// 制作时间:", now ? runtime::date_text(*now) : "", "\r\n");
  header += concat(separator, "// 注意: 本文件由Quorvane软件自动生成, 请勿修改以下数据:\r\n");
  header += separator;
  return header;
}

}  // namespace exchange

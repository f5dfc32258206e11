/*
 * Builds the list definitions once and hands out references to them by name. Each entry pairs a
 * table's constants with its columns, and list_of() derives the select text from that same column
 * list, so the query and the column descriptions can't drift apart. A new column therefore needs
 * an entry in one place here.
 */
#include "host/list_definitions.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/tables.h"
#include "runtime/text/text.h"

namespace host {
namespace {

using namespace exchange::column;
using enum runtime::column_type;
namespace table = exchange::table;

// Lets a column entry say "key" where a bare true would tell the reader nothing. Tables that link
// two others mark two columns, and both together identify a row.
constexpr bool key = true;

// All columns of a table, in table order. Changing that order changes the update file, and files
// then no longer pass between this installation and others.
std::pair<std::string_view, runtime::data_definition> list_of(
    const exchange::data_table& source, std::vector<runtime::column_definition> columns) {
  // Columns a, b and c give "a, b, c": the separator is left out while the text is still empty.
  std::string names;
  for (const auto& column : columns)
    names += runtime::concat(names.empty() ? "" : ", ", column.name);
  // The select text is finished before the columns are moved away. The first member is a view, so
  // the text behind it must live as long as the map that uses it as its key.
  return {source.list_definition,
          {.select = runtime::concat("select ", names, " from ", source.name),
           .columns = std::move(columns),
           .update_table = source.name}};
}

}  // namespace

// The map is built on the first call and stays until the program ends, so callers may keep the
// returned reference.
const runtime::data_definition& list_definition(std::string_view name) {
  // clang-format off
  static const std::map<std::string_view, runtime::data_definition> definitions = {
      list_of(table::yingyangsu,
              {{yingyangsudaima, text, key}, {yingyangsuming}, {danwei}, {danwei1},
               {paixuhao, whole}, {beizhu}, {fenlei}}),
      list_of(table::biaozhun,
              {{biaozhundaima, text, key}, {biaozhunming}, {fenlei}, {paixuhao, whole}, {beizhu},
               {caishiliang, decimal}}),
      list_of(table::biaozhun_yingyangsu,
              {{biaozhundaima, text, key}, {yingyangsudaima, text, key}, {hanliang, decimal},
               {xiaxian, decimal}, {shangxian, decimal}, {fupianquanzhi, decimal},
               {zhengpianquanzhi, decimal}, {selected}, {beizhu}}),
      list_of(table::yuanliao,
              {{yuanliaodaima, text, key}, {yuanliaoming}, {leibie}, {fenlei}, {yuanliaoguige},
               {paixuhao, whole}, {beizhu}, {danjia, decimal}, {ganwuzhi, decimal},
               {kucun, decimal}, {peibixiaxian, decimal}, {peibishangxian, decimal}}),
      list_of(table::yuanliao_yingyangsu,
              {{yuanliaodaima, text, key}, {yingyangsudaima, text, key}, {hanliang, decimal}}),
  };
  // clang-format on
  return definitions.at(name);
}

}  // namespace host

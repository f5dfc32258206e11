// Feeds bytes through reader, retrieval and merge, against the sample data. The first byte
// also chooses the options, so that a plain update file is a valid input.

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

#include "common/columns.h"
#include "runtime/text/text.h"
#include "tests/support/road.h"

namespace {

using exchange::option;
namespace column = exchange::column;

exchange::options options_from(std::string_view bytes) {
  constexpr option choices[] = {option::cbx_a1, option::cbx_a2, option::cbx_b1,
                                option::cbx_c1, option::cbx_c6, option::cbx_forbidden,
                                option::rb_1,   option::rb_2};
  unsigned bits = bytes.empty() ? 0U : static_cast<unsigned char>(bytes.front());
  exchange::options ticked;
  for (const option choice : choices) {
    if ((bits & 1U) != 0) ticked.insert(choice);
    bits >>= 1U;
  }
  return ticked;
}

// A finished merge leaves each pair once, and with no content of 0 or less.
void check_nutrient_rows(const runtime::datastore& rows, column::name item_column) {
  std::set<std::pair<std::string, std::string>> pairs;
  for (runtime::row_number row = 1; row <= rows.rowcount(); ++row) {
    const bool is_first =
        pairs
            .emplace(runtime::lower(rows.getitemstring(row, item_column).value()),
                     runtime::lower(rows.getitemstring(row, column::yingyangsudaima).value()))
            .second;
    if (!is_first || rows.getitemnumber(row, column::hanliang).value_or(1) <= 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 0;
  static const QCoreApplication application(argc, nullptr);
  static support::scratch_database db(runtime::engine::sqlite, support::first_content::sample_data);

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  support::write_bytes(db.path("input.txt"), bytes);
  support::import_steps import(db.services(), options_from(bytes));
  const std::string error = import.merge(db.path("input.txt"));
  // The database is sound, so a failed retrieval means that a code has broken out of its literal.
  if (error.starts_with("读入数据失败")) std::abort();
  if (error.empty()) {
    check_nutrient_rows(import.rows.ids_3, column::biaozhundaima);
    check_nutrient_rows(import.rows.ids_5, column::yuanliaodaima);
  }
  return 0;
}

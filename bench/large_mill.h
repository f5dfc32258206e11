#pragma once

#include <string>

#include "tests/support/scratch_database.h"

namespace bench {

// An SQLite database with 100 nutrients in each raw material, and a fifth as many standards with
// 50 each; and the same rows as files.
struct large_mill {
  explicit large_mill(int raw_materials);

  // A table's rows, with TAB between the fields, for the reference tools to load.
  std::string table_file(const std::string& table) const { return database.path(table + ".tsv"); }

  support::scratch_database database{runtime::engine::sqlite};
  std::string update_file;
  std::string changed_update_file;  // every content differs from the database's
};

// In the order in which they can be filled.
inline const support::lines tables = {"yingyangsu", "biaozhun", "biaozhun_yingyangsu", "yuanliao",
                                      "yuanliao_yingyangsu"};

// Feeds the script to the engine's own shell, sqlite3 or psql. Throws when it fails.
void run_in_shell(const support::scratch_database& database, const std::string& script);

}  // namespace bench

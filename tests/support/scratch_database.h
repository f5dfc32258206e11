#pragma once

#include <QTemporaryDir>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/formulation_database.h"

namespace support {

using lines = std::vector<std::string>;
using first_content = host::formulation_database::first_content;

// A real, new database and a folder for files, both gone afterwards. PostgreSQL needs the server
// of scripts/with-postgresql. Whatever goes wrong here throws.
class scratch_database {
 public:
  explicit scratch_database(runtime::engine engine, first_content content = first_content::nothing);
  ~scratch_database();
  scratch_database(const scratch_database&) = delete;
  scratch_database& operator=(const scratch_database&) = delete;

  // The product's connection.
  host::formulation_database& services() { return *product_; }
  runtime::transaction& sqlca() { return product_->sqlca(); }
  const runtime::connection_settings& settings() const { return settings_; }
  bool is_sqlite() const { return settings_.kind == runtime::engine::sqlite; }

  std::string path(std::string_view file_name) const;

  // The rest goes through a second connection, as another user's work would.
  runtime::transaction& other_user() { return *other_user_; }
  void run(std::string_view statement);
  // Sorted, each as "field|field", with null as "null".
  lines rows(std::string_view select);
  // Every row of the data tables and the library.
  lines everything();
  // Deletes every row of the five data tables.
  void empty_data_tables();

  // Makes the database run `statement` for each row that `event` touches in `table`.
  void add_trigger(std::string_view event, std::string_view table, std::string_view statement);
  void fail_at(std::string_view event, std::string_view table);
  void fail_commit_after(std::string_view event, std::string_view table);
  // Any query of the table then ends in an error.
  void hide_table(std::string_view table);

 private:
  QTemporaryDir folder_;
  runtime::connection_settings settings_;
  std::optional<host::formulation_database> product_;
  std::optional<runtime::transaction> other_user_;
  int triggers_ = 0;
};

void require(const runtime::status& outcome);

}  // namespace support

#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/data/data_definition.h"
#include "runtime/data/dialect.h"
#include "runtime/data/value.h"
#include "runtime/status.h"
#include "runtime/text/date_time.h"

namespace runtime {

struct connection_settings {
  engine kind = engine::sqlite;
  std::string database = {};  // SQLite: the file's path
  std::string host = {};
  std::optional<int> port = {};
  std::string user = {};
  std::string password = {};
};

// A connection with its unit of work. The unit of work begins at the first write or lock and lasts
// until commit or rollback; reads outside it hold no lock once they have returned. A busy database
// is waited for a few seconds. A lost connection fails the statement that meets it, and is made
// again for the next one outside a unit of work.
//
// A failure's message is the database's own error text.
class transaction {
 public:
  struct selection {
    status outcome;
    bool exactly_one_row = false;
    std::optional<std::string> text = {};  // that row's first column
  };
  struct execution {
    status outcome;
    int rows_affected = 0;
  };
  using row_handler = std::function<void(std::span<const value>)>;

  explicit transaction(const connection_settings& settings);
  ~transaction();
  transaction(const transaction&) = delete;
  transaction& operator=(const transaction&) = delete;

  status connect();

  // For display; none of them holds a password.
  std::string_view dbms() const;
  std::string database() const;
  const std::string& logid() const { return logid_; }

  // Whether that file is the database itself.
  bool is_stored_in(const std::string& path) const;

  // Hands over each row, good for the length of the call. Fails on a value that is not of its
  // column's kind. A "?" in `select` is no placeholder.
  status query(std::string_view select, std::span<const column_definition> columns,
               const row_handler& handle);
  selection select_one(std::string_view select, std::initializer_list<value> parameters = {});
  // Nobody else can change the selected row until the unit of work ends.
  selection select_one_and_lock(std::string_view select, std::initializer_list<value> parameters);
  selection select_table(std::string_view name);
  std::optional<date_time> local_time();

  // A "?" in `statement` is no placeholder.
  status execute_immediate(std::string_view statement);
  execution execute(std::string_view statement, std::span<const value> parameters);

  // Begins a unit of work for reading only, whose queries all see the same state of the database.
  status begin_snapshot();

  // After a failed commit the unit of work is still to be rolled back.
  status commit();
  void rollback();

 private:
  class connection;

  status begin(std::string_view statement);

  const dialect& dialect_;
  std::unique_ptr<connection> connection_;
  std::string database_;  // name or path
  std::string logid_;
  bool in_unit_of_work_ = false;
};

}  // namespace runtime

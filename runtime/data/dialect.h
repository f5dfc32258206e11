#pragma once

// Everything that differs between the database engines.

#include <string>
#include <string_view>

namespace runtime {

enum class engine { sqlite, postgresql };

struct dialect {
  std::string_view dbms;
  std::string_view driver;
  bool database_is_file;
  std::string_view connect_options;
  std::string_view after_connect;  // one statement
  std::string_view begin;
  std::string_view begin_snapshot;
  std::string_view lock_rows;  // ends a query; empty where `begin` keeps every other writer out
  std::string_view select_local_time;  // as "yyyy-mm-dd hh:mm:ss"
  std::string_view select_login;       // empty where the engine has no logins
  std::string_view select_table;       // one row when the bound name is a table's
};

const dialect& dialect_of(engine kind);

// Turns a leading "select name = 'text'", which neither engine reads as an alias, into
// "select 'text' as name".
std::string standard_select(std::string_view select);

}  // namespace runtime

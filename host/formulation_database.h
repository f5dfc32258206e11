#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/host_services.h"
#include "runtime/data/transaction.h"
#include "runtime/status.h"

namespace host {

class formulation_database : public exchange::database_services {
 public:
  // What a database without any of our tables gets, besides the tables and the unit ratios.
  enum class first_content { nothing, sample_data };

  formulation_database(const runtime::connection_settings& settings,
                       std::optional<std::string> user_name);

  // Connects, and sets a new database up: wholly or not at all.
  runtime::status open(first_content content);

  runtime::transaction& sqlca() override { return sqlca_; }
  const runtime::data_definition& list_definition(std::string_view name) const override;
  std::optional<runtime::date_time> f_sqldatetime() override { return sqlca_.local_time(); }
  std::optional<std::string> gs_regname() const override { return user_name_; }

 private:
  runtime::status set_up(first_content content);

  runtime::engine engine_;
  runtime::transaction sqlca_;
  std::optional<std::string> user_name_;
};

}  // namespace host

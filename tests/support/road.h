#pragma once

// The product's export and import without their windows.

#include <functional>
#include <string>
#include <string_view>

#include "common/host_services.h"
#include "import/console.h"
#include "import/conversion_registry.h"
#include "import/options.h"
#include "import/working_set.h"
#include "tests/support/scratch_database.h"

namespace support {

struct recording_console : exchange::console {
  void wf_say(std::string_view as_message, bool ab_wait) override {
    text += as_message;
    manners.emplace_back(ab_wait ? "say" : "queue");
  }
  void wf_utter(std::string_view as_message) override {
    text += as_message;
    manners.emplace_back("utter");
  }

  std::string text;
  lines manners;  // of each call
};

struct recording_progress : exchange::progress_window {
  void set_text(std::string_view stage) override {
    stages.emplace_back(stage);
    if (on_stage) on_stage(stage);
  }

  lines stages;
  std::function<void(std::string_view)> on_stage;
};

// The steps of one import; each returns the error text.
struct import_steps {
  explicit import_steps(exchange::database_services& services,
                        exchange::options options = {exchange::option::rb_1});

  // Reads, retrieves and merges.
  std::string merge(const std::string& path);
  std::string save();
  std::string merge_and_save(const std::string& path);

  exchange::database_services& database;
  exchange::options ticked;
  exchange::working_set rows;
  exchange::conversion_registry registry;
  recording_console console;
};

// Exports every standard and raw material, and returns the file's path.
std::string export_everything(scratch_database& source);

std::string read_bytes(const std::string& path);
void write_bytes(const std::string& path, std::string_view bytes);

// An update file written the short way, with "|" for TAB and LF for CR LF, as its real bytes.
std::string update_file(std::string_view text);

}  // namespace support

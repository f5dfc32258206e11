/*
 * Chains the product's import and export steps for tests, and converts and stores the files they
 * use. For an import, merge fills the shared rows from the file and the database and merges them,
 * and save then writes those same rows, so it has to come second. An empty string means success,
 * and the first error text ends the chain.
 */
#include "tests/support/road.h"

#include <QString>

#include <fstream>
#include <iterator>
#include <utility>

#include "export/file_writer.h"
#include "import/file_reader.h"
#include "import/merge.h"
#include "import/retrieval.h"
#include "import/save.h"
#include "runtime/text/gbk.h"

namespace support {

import_steps::import_steps(exchange::database_services& services, exchange::options options)
    : database(services), ticked(std::move(options)), rows(services) {}

std::string import_steps::merge(const std::string& path) {
  if (auto error = exchange::read_update_file(path, rows); !error.empty()) return error;
  if (auto error = exchange::retrieve_current_rows(rows); !error.empty()) return error;
  return exchange::merge_file_rows({rows, ticked, registry, database.sqlca(), console});
}

std::string import_steps::save() {
  return exchange::save_current_rows(rows, database.sqlca(), console);
}

std::string import_steps::merge_and_save(const std::string& path) {
  const auto error = merge(path);
  return error.empty() ? save() : error;
}

std::string export_everything(scratch_database& source) {
  // Both the result and the temporary file lie in the source's scratch folder and vanish with it.
  exchange::export_request request{{}, {}, source.path("all.txt"), source.path("tmp.txt")};
  for (const auto& code : source.rows("select biaozhundaima from biaozhun")) {
    request.standard_codes.add(code);
  }
  for (const auto& code : source.rows("select yuanliaodaima from yuanliao")) {
    request.raw_material_codes.add(code);
  }
  recording_progress progress;
  require(exchange::write_update_file(source.services(), request, progress));
  return request.target_path;
}

std::string read_bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator(file), {}};
}

// The stream is a temporary, so the file is closed before the function returns. Binary mode leaves
// CR LF as it is.
void write_bytes(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string update_file(std::string_view text) {
  // "Ca|钙\n" becomes Ca, TAB, B8 C6, CR LF. The text must use bare LF, since a CR LF would gain a
  // second CR. A character outside GBK makes value() throw.
  return runtime::to_gbk(
             QString::fromUtf8(text).replace('|', '\t').replace('\n', "\r\n").toStdString())
      .value();
}

}  // namespace support

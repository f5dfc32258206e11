/*
 * Gathers codes for an SQL IN condition, quoting each one and doubling the quotes inside it, so
 * that A'B becomes 'A''B'.
 */
#include "common/code_list.h"

#include "runtime/text/text.h"

namespace exchange {

void code_list::add(std::optional<std::string_view> code) {
  if (!code) return;
  if (!literals_.empty()) literals_ += ',';
  literals_ += '\'';
  for (const char c : *code) {
    if (c == '\'') literals_ += '\'';
    literals_ += c;
  }
  literals_ += '\'';
}

std::string code_list::condition_on(std::string_view column) const {
  return runtime::concat(column, " in (", literals_, ")");
}

}  // namespace exchange

/*
 * Removes a list of codes from the items of an import and from their nutrient rows, reporting each
 * code as it goes. Both lists are filled from text, and what remains is compared by name.
 */
#include "import_select/item_removal.h"

#include <vector>

#include "host/list_definitions.h"
#include "tests/support/fixtures.h"

namespace exchange {
namespace {

using namespace support;
using testing::ElementsAre;

lines column_of(const runtime::datastore& rows, column::name name) {
  lines texts;
  for (runtime::row_number row = 1; row <= rows.rowcount(); ++row) {
    texts.emplace_back(rows.getitemstring(row, name).value());
  }
  return texts;
}

TEST(ItemRemovalTest, RemovesTheFirstExactMatchWithAllItsNutrientRows) {
  runtime::datastore items(host::list_definition("d_list_biaozhun"));
  runtime::datastore rows(host::list_definition("d_list_biaozhun_yingyangsu"));
  ASSERT_EQ(items.importstring(update_file(R"(A|first||||
a|other case||||
|no code||||
A|second||||
O'K|quote||||
)")),
            5);
  ASSERT_EQ(rows.importstring(update_file(R"(A|goes|||||||
A|goes|||||||
a|other case|||||||
X|no item|||||||
|no code|||||||
O'K|goes|||||||
A|goes|||||||
)")),
            7);

  // "A" removes only the first of two items but all three of its nutrient rows, and leaves "a"
  // alone. The quote in "O'K" must not break the search. The null code removes nothing, not even
  // the rows without a code, and "X", which has no item, keeps its nutrient row; both are still
  // reported.
  const std::vector<std::optional<std::string_view>> codes = {"O'K", std::nullopt, "A", "X"};
  recording_progress progress;
  remove_items(codes, column::biaozhundaima, items, rows, progress);
  EXPECT_THAT(column_of(items, column::biaozhunming),
              ElementsAre("other case", "no code", "second"));
  EXPECT_THAT(column_of(rows, column::yingyangsudaima),
              ElementsAre("other case", "no item", "no code"));
  EXPECT_THAT(progress.stages,
              ElementsAre("正在处理...O'K", "正在处理...", "正在处理...A", "正在处理...X"));
}

}  // namespace
}  // namespace exchange

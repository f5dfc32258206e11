#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// The ratios that bring a nutrient's contents from the file's unit into the database's. Codes are
// spelt as the current nutrient row spells them, and compared exactly.
class conversion_registry {
 public:
  // False when the registry is full. Of several entries for one nutrient the first applies.
  [[nodiscard]] bool add(std::string_view nutrient_code, double ratio);

  std::int16_t ii_pointer() const { return static_cast<std::int16_t>(ida_bilv.size()); }

  // Converts the three values in place, to three decimals, if the nutrient is registered. Returns
  // "", or the error text for the first that comes out too large to store.
  [[nodiscard]] std::string wf_transunit(std::string_view as_yingyangsudaima,
                                         std::optional<double>& ad_hanliang,
                                         std::optional<double>& ad_xiaxian,
                                         std::optional<double>& ad_shangxian) const;

 private:
  std::map<std::string, std::size_t, std::less<>> isa_yingyangsudaima;  // to its first entry
  std::vector<double> ida_bilv;
};

}  // namespace exchange

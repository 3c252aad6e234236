#pragma once
// Reads the rows of the preferences table straight from the pages of a store file that SQLite
// itself can no longer read through (a truncated file, a damaged interior page, a damaged
// header): every page that still looks like a page of an index b-tree, where a table without
// rowids keeps its rows, gives up the (key, value) records in its cells. Nothing is trusted:
// every length and offset is checked against the page, and a cell that does not fit is skipped.
// Rows whose record spills to overflow pages are skipped too; a store row is far smaller.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class StorePageScan {
 public:
  // A column as the record holds it: an integer, a float, text, or something else (null, blob).
  struct Other {};
  using Column = std::variant<std::int64_t, double, std::string, Other>;
  struct Row {
    Column key;
    Column value;
  };

  // Every two-column record found in the file's index b-tree pages, in page order; nothing when
  // the file cannot be read.
  static std::vector<Row> Rows(const std::filesystem::path& file);
};

}  // namespace engine

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/FormCatalog.h"
#include "support/AppFixture.h"

// The form maps: a FORMS.md in each subsystem folder of src/ lists the forms
// whose code lives there, one table row a form, its first cell the form's
// code. Every form the catalogue registers has exactly one row among all
// the maps, and every row names a registered form.

#ifndef ORVA_SOURCE_DIR
#error "ORVA_SOURCE_DIR (the source tree's src/ folder) is defined by tests/CMakeLists.txt"
#endif

namespace orva {
namespace form_maps_test {

namespace fs = std::filesystem;

struct MapRow {
  std::string map;  // "master/FORMS.md"
  int line = 0;
};

// Every form code of every map under src/, with the rows that name it.
std::map<std::string, std::vector<MapRow>> readMaps(int* mapCount) {
  const fs::path root = fs::path(ORVA_SOURCE_DIR).lexically_normal();
  // A table row whose first cell is a code in backquotes: "| `ven07e` | ...".
  static const std::regex kRow(R"(^\|\s*`([^`]+)`\s*\|)");
  std::map<std::string, std::vector<MapRow>> rows;
  *mapCount = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().filename() != "FORMS.md") continue;
    ++*mapCount;
    const std::string map = entry.path().lexically_relative(root).generic_string();
    std::ifstream in(entry.path());
    std::string text;
    int line = 0;
    std::smatch m;
    while (std::getline(in, text)) {
      ++line;
      if (std::regex_search(text, m, kRow)) rows[m[1].str()].push_back({map, line});
    }
  }
  return rows;
}

std::string places(const std::vector<MapRow>& rows) {
  std::string out;
  for (const MapRow& r : rows) out += " " + r.map + ":" + std::to_string(r.line);
  return out;
}

TEST(FormMapsTest, EveryRegisteredFormHasExactlyOneRowAndEveryRowIsRegistered) {
  test::AppFixture fx;
  registerForms(fx.ctx());
  const QStringList registered = fx.ctx().forms().names();
  ASSERT_GT(registered.size(), 100);

  int mapCount = 0;
  const auto rows = readMaps(&mapCount);
  ASSERT_GE(mapCount, 5) << "the maps are read from " << ORVA_SOURCE_DIR;

  for (const QString& name : registered) {
    const auto it = rows.find(name.toStdString());
    if (it == rows.end()) {
      ADD_FAILURE() << "form " << name.toStdString() << " is in no FORMS.md";
    } else {
      EXPECT_EQ(it->second.size(), 1u) << "form " << name.toStdString() << " has rows at" << places(it->second);
    }
  }
  for (const auto& [code, at] : rows) {
    EXPECT_TRUE(fx.ctx().forms().has(QString::fromStdString(code)))
        << "form " << code << " of" << places(at) << " is not registered";
  }
}

}  // namespace form_maps_test
}  // namespace orva

/*
 * Checks how JSON lists and records are reshaped, merged, counted and printed. The fixture
 * supplies the console that print writes to, and its lines are read back through logged().
 */
#include "script/lib/libTable.h"

#include <nlohmann/json.hpp>

#include "support/BarePlatform.h"

namespace mirrowen::libTable {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using LibTable = BarePlatform;

TEST_F(LibTable, ReshapesListsAndRecords) {
    // Five values fill two records of two names; the incomplete third is dropped.
    EXPECT_EQ(listToName("[1, 2, 3, 4, 5]"_json, {"x", "y"}), R"([{"x": 1, "y": 2}, {"x": 3, "y": 4}])"_json);
    EXPECT_EQ(listToName("[1]"_json, {}), Json::array());
    // Values come record by record in the order of the names. Missing keys and the plain 7 are
    // skipped, but false is a value and stays.
    EXPECT_EQ(nameToList(R"([{"x": 1, "y": 2}, {"x": 3}, 7, {"y": false}])"_json, {"y", "x"}),
              "[2, 1, 3, false]"_json);
}

TEST_F(LibTable, LastValueOfAKeyWins) {
    EXPECT_EQ(merge({R"({"a": 1, "b": 2})"_json, nullptr, R"({"b": 3})"_json}), R"({"a": 1, "b": 3})"_json);
    EXPECT_EQ(merge({"[1, 2, 3]"_json, "[9]"_json}), "[9, 2, 3]"_json);
    // Once a record joins in, list positions become text keys that start at "1".
    EXPECT_EQ(merge({"[7]"_json, R"({"a": 1})"_json}), R"({"1": 7, "a": 1})"_json);
}

TEST_F(LibTable, CountsValuesOfListsAndRecords) {
    EXPECT_EQ(countItem(R"([1, "1", 1.0, [1]])"_json, 1), 2);
    EXPECT_EQ(countItem(R"({"a": "b", "b": "c"})"_json, "b"), 1);
    EXPECT_EQ(countItem(1, 1), 0);
}

TEST_F(LibTable, PrintsNestedTablesAndPlainValues) {
    print(platform.console, R"({"ab": ["x", 1.5], "on": true})"_json);
    print(platform.console, "plain");
    // The nested list has to repeat this heading exactly. Its rows are indented by the ten
    // characters of "  [ab] => " plus two.
    const std::string heading = logged().at(0);
    EXPECT_THAT(logged(), ElementsAre(MatchesRegex("table: .+ [{]"),  //
                                      "  [ab] => " + heading,         //
                                      "            [1] => \"x\"",     //
                                      "            [2] => 1.5",       //
                                      "          }",                  //
                                      "  [on] => true",               //
                                      "}", "", "  plain", ""));
}

}  // namespace
}  // namespace mirrowen::libTable

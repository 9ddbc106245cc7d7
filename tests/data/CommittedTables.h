// The committed run-time tables (data/tables/<Table>.csv in the source tree), read once per test
// program and shared by the data tests. A table that cannot be read fails the test that asks
// for it, with the reader's message.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "DataCsv.h"

inline std::string TablesDir() { return std::string(TALVO_SOURCE_DIR) + "/data/tables"; }

// The table, or an empty one after a failed assertion.
inline const CsvTable& CommittedTable(const std::string& name) {
  static std::map<std::string, CsvTable> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  CsvTable table;
  std::string error;
  EXPECT_TRUE(ReadCsvFile(TablesDir() + "/" + name + ".csv", table, &error)) << error;
  return cache.emplace(name, std::move(table)).first->second;
}

// A field of a row as a number; a text that is no number fails the test and gives NaN.
inline double NumberAt(const CsvTable& table, size_t row, const std::string& field) {
  const int column = table.Column(field);
  EXPECT_GE(column, 0) << "falta el campo " << field;
  if (column < 0 || row >= table.rows.size()) return std::nan("");
  double value = 0;
  EXPECT_TRUE(ParseNumber(table.rows[row][column], value))
      << field << " del registro " << row + 1 << " = \"" << table.rows[row][column] << "\"";
  return value;
}

inline std::string TextAt(const CsvTable& table, size_t row, const std::string& field) {
  const int column = table.Column(field);
  EXPECT_GE(column, 0) << "falta el campo " << field;
  if (column < 0 || row >= table.rows.size()) return std::string();
  return table.rows[row][column];
}

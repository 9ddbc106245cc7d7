// The committed tables are what the table makers give from the public data: a fresh run must
// reproduce every file byte for byte. Skipped where the public data folder is not at hand.
#include <gtest/gtest.h>

#include "DataTables.h"

namespace {

TEST(DataRegeneration, CommittedTablesMatchAFreshRun) {
  const std::string shared = FindSharedDataDir(TALVO_SOURCE_DIR);
  if (shared.empty())
    GTEST_SKIP() << "no public data folder (TALVO_SHARED_DATA or shared/data beside the sources)";
  std::vector<GeneratedTable> tables;
  std::string error;
  ASSERT_TRUE(GenerateDataTables(shared, tables, &error, ReferenceDemandsFile(TALVO_SOURCE_DIR))) << error;
  EXPECT_EQ(tables.size(), 16u);
  std::vector<std::string> differences;
  EXPECT_TRUE(CheckDataTables(tables, std::string(TALVO_SOURCE_DIR) + "/data/tables", differences));
  for (const auto& d : differences)
    ADD_FAILURE() << d << " (rerun: cmake --build build --target regenerate_data)";
}

}  // namespace

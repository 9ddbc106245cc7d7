// Reading number fields whole, without a cursor (ReadNumberColumns): the values and the record
// order a TTable walks, and every case it declines (the caller then reads through a TTable, whose
// errors name what is wrong).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/db/DBTables.h"

namespace {

class ReadNumberColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDatabaseAlias("NUMEROS", ":memory:");
    table_.SetDatabaseName("NUMEROS");
    table_.SetTableName("horasM.DBF");
    table_.FieldDefs().Add("TSE", ftFloat);
    table_.FieldDefs().Add("NRR", ftInteger);
    table_.FieldDefs().Add("Nombre", ftString, 10);
    table_.CreateTable();
    table_.Open();
    for (int k = 1; k <= 5; ++k) Append(0.1 * k + 20, k * 10, "h" + std::to_string(k));
  }
  void TearDown() override {
    table_.Close();
    RemoveDatabaseAlias("NUMEROS");
  }

  void Append(double tse, int nrr, const std::string& nombre) {
    table_.Append();
    table_.FieldByName("TSE")->SetAsFloat(tse);
    table_.FieldByName("NRR")->SetAsInteger(nrr);
    table_.FieldByName("Nombre")->SetAsString(nombre);
    table_.Post();
  }

  // Reads `fields` of `records` records; values at [1..records], index 0 untouched.
  bool Read(const std::vector<std::string>& fields, int records, std::vector<std::vector<float>>& out,
            const std::string& name = "horasM.DBF", const std::string& alias = "NUMEROS") {
    out.assign(fields.size(), std::vector<float>(records + 1, -1.0f));
    std::vector<float*> destinations;
    for (auto& column : out) destinations.push_back(column.data());
    return ReadNumberColumns(alias, name, fields, records, destinations);
  }

  TTable table_;
};

TEST_F(ReadNumberColumnsTest, ReadsWhatTheCursorReadsInItsOrder) {
  // A record inserted in front of the third one: the record order is not the order of writing.
  table_.First();
  table_.Next();
  table_.Next();
  table_.Insert();
  table_.FieldByName("TSE")->SetAsFloat(-3.25);
  table_.FieldByName("NRR")->SetAsInteger(7);
  table_.Post();
  std::vector<std::vector<float>> read;
  // Field names as FieldByName takes them: any letter case.
  ASSERT_TRUE(Read({"nrr", "Tse"}, 6, read));
  table_.First();
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(read[0][k], static_cast<float>(table_.FieldByName("NRR")->AsFloat())) << k;
    EXPECT_EQ(read[1][k], static_cast<float>(table_.FieldByName("TSE")->AsFloat())) << k;
    table_.Next();
  }
  EXPECT_EQ(read[1][3], -3.25f);
  EXPECT_EQ(read[0][0], -1.0f);  // index 0 is not written
  // Fewer records than the table holds: the first ones.
  ASSERT_TRUE(Read({"TSE"}, 2, read));
  EXPECT_EQ(read[0][2], static_cast<float>(0.2 + 20));
}

TEST_F(ReadNumberColumnsTest, DeclinesWhatOnlyTheCursorCanReadOrReport) {
  std::vector<std::vector<float>> read;
  const struct {
    const char* what;
    std::vector<std::string> fields;
    int records;
    std::string table;
    std::string alias;
  } kCases[] = {
      {"more records than the table has", {"TSE"}, 6, "horasM.DBF", "NUMEROS"},
      {"a missing field", {"TSE", "WE"}, 5, "horasM.DBF", "NUMEROS"},
      {"a field declared as text", {"Nombre"}, 5, "horasM.DBF", "NUMEROS"},
      {"a missing table", {"TSE"}, 5, "BURGOSM.DBF", "NUMEROS"},
      {"an unknown alias", {"TSE"}, 5, "horasM.DBF", "NINGUNO"},
      {"no field", {}, 5, "horasM.DBF", "NUMEROS"},
  };
  for (const auto& c : kCases) EXPECT_FALSE(Read(c.fields, c.records, read, c.table, c.alias)) << c.what;

  // An empty value is no number: a read that reaches it declines, one that stops before it reads.
  table_.Last();
  table_.Edit();
  table_.FieldByName("NRR")->Clear();
  table_.Post();
  EXPECT_FALSE(Read({"NRR"}, 5, read));
  EXPECT_TRUE(Read({"NRR"}, 4, read));
}

}  // namespace

// The HE1 justification forms ship as empty tables with their fields in order: every evaluation
// empties and refills them, and the HE1 report reads their fields by position.
#include <gtest/gtest.h>

#include "data/TableCsv.h"

TEST(He1FormTables, EachFormShipsEmptyWithItsFieldsInOrder) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"FICHA1", {"CERRAMIENT", "UPROYECTO", "UMAX", "CUMPLIMIEN"}},
      {"FICHA2", {"ORIENT", "TIPO", "AREA", "U", "UA", "UM", "ULIM", "CUMPLE", "GRUPO"}},
      {"FICHA2HUECOS",
       {"ORIENT", "GRUPO", "AREA", "U", "F", "AU", "AF", "UMEDIO", "FMEDIO", "ULIM", "FLIM", "CUMPLE"}},
      {"FICHA2LUCE", {"ORIENT", "GRUPO", "AREA", "U", "F", "AU", "AF", "UMEDIO", "FMEDIO"}},
      {"FICHA2MF", {"ORIENT", "UM", "ULIM", "CUMPLE"}},
      {"FICHA2HU", {"ORIENT", "UMEDIO", "ULIM", "CUMPLE_U", "FMEDIO", "FLIM", "CUMPLE_F"}},
      {"FICHA2CT", {"UM", "ULIM", "CUMPLE"}},
      {"FICHA2SU", {"UM", "ULIM", "CUMPLE"}},
      {"FICHA2CU", {"UM", "ULIM", "CUMPLE"}},
      {"FICHA2LU", {"FMEDIO", "FLIM", "CUMPLE"}},
      {"Ficha3CERRA",
       {"TIPO", "NOMBRE", "F1", "F2", "P", "CAPA0", "CAPA1", "CAPA2", "CAPA3", "CAPA4", "CAPA5", "CAPA6",
        "CAPA7", "CAPA8", "CAPA9", "CAPA10", "CUMPLE"}},
      {"Ficha3PTERMICOS", {"TIPO", "NOMBRE", "FRSI", "FRSIMIN", "CUMPLE"}},
      {"FichaSUPER", {"ORI", "SUP_CERRA", "SUP_C_PER", "SUP_HUECOS", "POR_HUECOS", "APLICABLE"}},
  };
  for (const auto& [table, fields] : cases) {
    TableCsv csv;
    std::string error;
    ASSERT_TRUE(ReadTableCsv(TablePath(table), csv, error)) << error;
    EXPECT_EQ(csv.header, fields) << table;
    EXPECT_TRUE(csv.rows.empty()) << table;
    // dBASE field names: at most ten characters.
    for (const auto& field : fields) EXPECT_LE(field.size(), 10u) << table << "." << field;
  }
}

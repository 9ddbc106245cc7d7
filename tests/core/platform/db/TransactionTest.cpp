// One transaction over several writes: a failure between two writes leaves neither, in the file
// and in every open table; a refused write inside undoes only itself; commit stores them all.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/platform/db/DBTables.h"
#include "core/platform/db/DbTestSupport.h"

namespace {

using dbtest::TempFolder;
using Names = std::vector<std::string>;

// The fixture builds a fresh SQLite file and opens three tables on it, all under the alias BIBLIO,
// plus a data source that watches the third table.
class Transactions : public ::testing::Test {
 protected:
  // Builds the file with a plain SQLite connection, which is closed before the tables open.
  // Soluciones starts with Muro A at 10 and Muro B at 20, and Capas with Muro A at 0.1. The CHECK
  // on Capas refuses any Espesor of zero or less.
  void SetUp() override {
    path_ = folder_ / "biblioteca.sqlite";
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(handle,
                           "CREATE TABLE Soluciones (Nombre TEXT NOT NULL, McTv REAL);"
                           "INSERT INTO Soluciones VALUES ('Muro A', 10), ('Muro B', 20);"
                           "CREATE TABLE Capas (Solucion TEXT, Espesor REAL CHECK (Espesor > 0));"
                           "INSERT INTO Capas VALUES ('Muro A', 0.1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(handle);
    SetDatabaseAlias("BIBLIO", path_);
    // otra_ opens Soluciones under another spelling of its name, and the tests expect it to show
    // what soluciones_ writes.
    for (auto [table, name] : {std::pair{&soluciones_, "Soluciones.DB"}, {&capas_, "Capas.DB"}, {&otra_, "soluciones"}}) {
      table->SetDatabaseName("BIBLIO");
      table->SetTableName(name);
      table->Open();
    }
    source_.SetDataSet(&otra_);
    // Only dataset-change events are recorded, as one "change " each, so a test can count how
    // often otra_ was told to reread.
    source_.AddLink([this](TDataEvent event) { events_ += event == deDataSetChange ? "change " : ""; });
  }
  void TearDown() override {
    source_.SetDataSet(nullptr);
    for (TTable* table : {&soluciones_, &capas_, &otra_}) table->Close();
    RemoveDatabaseAlias("BIBLIO");
  }

  // Walks from First for RecordCount steps and gives "name:value" built from each field's
  // AsString. An unset McTv gives "Muro D:", and floats read with a decimal comma, as "0,1".
  static Names Rows(TTable& table) {
    Names rows;
    table.First();
    for (int i = 0; i < table.RecordCount(); ++i) {
      rows.push_back(table.Fields(0)->AsString() + ":" + table.Fields(1)->AsString());
      table.Next();
    }
    return rows;
  }
  // The rows of a table as another connection reads them from the file.
  std::string Stored(const std::string& table) {
    sqlite3* handle = nullptr;
    // This is a separate read-only connection, so it sees only what has been committed to the
    // file. std::to_string prints six decimals, so 10 becomes "10.000000".
    sqlite3_open_v2(path_.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, ("SELECT * FROM " + table + " ORDER BY rowid").c_str(), -1, &statement, nullptr);
    std::string rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      rows += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + ":" +
              std::to_string(sqlite3_column_double(statement, 1)) + " ";
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return rows;
  }
  // A new solution with its layer, written in one group: the writes of the library's "+".
  void WriteSolutionAndLayer(double espesor) {
    // The group adds Muro C at 30, sets Muro A's McTv to 11, then adds a layer. With a negative
    // espesor, only the last Post is refused.
    soluciones_.Append();
    soluciones_.FieldByName("Nombre")->SetAsString("Muro C");
    soluciones_.FieldByName("McTv")->SetAsFloat(30);
    soluciones_.Post();
    soluciones_.First();
    soluciones_.Edit();
    soluciones_.FieldByName("McTv")->SetAsFloat(11);
    soluciones_.Post();
    capas_.Append();
    capas_.FieldByName("Solucion")->SetAsString("Muro C");
    capas_.FieldByName("Espesor")->SetAsFloat(espesor);
    capas_.Post();
  }

  TempFolder folder_;
  std::string path_;
  TTable soluciones_;
  TTable capas_;
  TTable otra_;  // a second table open on Soluciones, watched by a data source
  TDataSource source_;
  std::string events_;
};

TEST_F(Transactions, AFailureBetweenTwoWritesLeavesNeither) {
  // A snapshot of both tables as stored before the transaction starts.
  const std::string before = Stored("Soluciones") + "| " + Stored("Capas");
  try {
    TTransaction transaction("biblio");
    soluciones_.Append();
    soluciones_.FieldByName("Nombre")->SetAsString("Muro C");
    soluciones_.Post();
    soluciones_.Last();
    soluciones_.Delete();
    soluciones_.First();
    soluciones_.Edit();
    soluciones_.FieldByName("McTv")->SetAsFloat(99);
    soluciones_.Post();
    // otra_ already sees the uncommitted writes. Muro C was appended and then deleted through
    // Last, and Muro A now shows 99.
    EXPECT_EQ(Rows(otra_), (Names{"Muro A:99", "Muro B:20"})) << "seen inside the transaction";
    // The throw leaves the scope, so the transaction ends without Commit, and the checks after it
    // expect every write to be undone.
    throw std::runtime_error("el cálculo de McTv falló");  // before the layer is written
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Stored("Soluciones") + "| " + Stored("Capas"), before);
  EXPECT_EQ(Rows(soluciones_), (Names{"Muro A:10", "Muro B:20"}));
  events_.clear();
  EXPECT_EQ(Rows(otra_), (Names{"Muro A:10", "Muro B:20"}));
  // Writing goes on normally after the rollback.
  soluciones_.Append();
  soluciones_.FieldByName("Nombre")->SetAsString("Muro D");
  soluciones_.Post();
  EXPECT_EQ(Rows(otra_), (Names{"Muro A:10", "Muro B:20", "Muro D:"}));
  // McTv was never set, so the column is NULL, which sqlite3_column_double reads as 0.0.
  EXPECT_EQ(Stored("Soluciones"), "Muro A:10.000000 Muro B:20.000000 Muro D:0.000000 ");
}

TEST_F(Transactions, OpenTablesAreToldOfTheRollback) {
  TTransaction transaction("BIBLIO");
  soluciones_.First();
  soluciones_.Delete();
  events_.clear();
  // The rollback must send otra_ exactly one change event and bring back the deleted row.
  transaction.Rollback();
  EXPECT_FALSE(transaction.Active());
  EXPECT_EQ(events_, "change ");
  EXPECT_EQ(otra_.RecordCount(), 2);
  // It stays on the record it moved to when "Muro A" went, now back in second place.
  EXPECT_EQ(otra_.FieldByName("Nombre")->AsString(), "Muro B");
  EXPECT_EQ(otra_.RecNo(), 2);
}

TEST_F(Transactions, ARefusedWriteInsideUndoesOnlyItselfAndCommitStoresTheRest) {
  TTransaction transaction("BIBLIO");
  EXPECT_THROW(WriteSolutionAndLayer(-1), EDatabaseError);  // the CHECK refuses the layer
  // The refused Post leaves capas_ in insert state with its values kept, so a corrected Espesor
  // can be posted within the same transaction.
  EXPECT_EQ(capas_.State(), dsInsert);
  capas_.FieldByName("Espesor")->SetAsFloat(0.25);
  capas_.Post();
  transaction.Commit();
  // Muro C is at 30 and Muro A at 11 even though the layer's first Post failed, so the refusal
  // undid only that one write.
  EXPECT_EQ(Stored("Soluciones"), "Muro A:11.000000 Muro B:20.000000 Muro C:30.000000 ");
  EXPECT_EQ(Stored("Capas"), "Muro A:0.100000 Muro C:0.250000 ");
  EXPECT_EQ(Rows(capas_), (Names{"Muro A:0,1", "Muro C:0,25"}));
  // A transaction can be committed only once.
  EXPECT_THROW(transaction.Commit(), EDatabaseError) << "already committed";
}

TEST_F(Transactions, TransactionsDoNotNestAndCreateNoTables) {
  TTransaction transaction("BIBLIO");
  // A second transaction on an alias that already has one open is refused.
  EXPECT_THROW(TTransaction("BIBLIO"), EDatabaseError);
  TTable nueva;
  nueva.SetDatabaseName("BIBLIO");
  nueva.SetTableName("Nueva");
  nueva.FieldDefs().Add("A", ftString, 4);
  // Creating a table is refused while a transaction is open and allowed once it has been
  // committed.
  EXPECT_THROW(nueva.CreateTable(), EDatabaseError);
  transaction.Commit();
  nueva.CreateTable();
  EXPECT_TRUE(nueva.Exists());
  // The alias is checked when the transaction is built, so an unknown one throws at once.
  EXPECT_THROW(TTransaction("NADA"), EDatabaseError) << "an unknown alias";
}

TEST_F(Transactions, AGroupOfWritesCommittedIsStoredWhole) {
  {
    TTransaction transaction("BIBLIO");
    WriteSolutionAndLayer(0.3);
    transaction.Commit();
  }
  EXPECT_EQ(Stored("Soluciones"), "Muro A:11.000000 Muro B:20.000000 Muro C:30.000000 ");
  EXPECT_EQ(Stored("Capas"), "Muro A:0.100000 Muro C:0.300000 ");
  // The same group uncommitted leaves nothing.
  {
    TTransaction transaction("BIBLIO");
    // The block ends without Commit, so the destructor is expected to discard this second group of
    // writes.
    WriteSolutionAndLayer(0.3);
  }
  EXPECT_EQ(Stored("Capas"), "Muro A:0.100000 Muro C:0.300000 ");
  // The open table agrees with the file and holds only the first group's layer.
  EXPECT_EQ(Rows(capas_), (Names{"Muro A:0,1", "Muro C:0,3"}));
}

}  // namespace

// Writing tables: record order of Append and Insert, Edit / Post / Cancel / Delete and where
// the cursor goes, EmptyTable, the field writing rules, writes seen by other open tables, and
// failed writes (a constraint, a locked database) leaving the table as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "core/platform/db/DBTables.h"
#include "core/platform/db/DbTestSupport.h"
#include "core/platform/text/SysUtils.h"

namespace {

using dbtest::TempFolder;

// The working table of the composition builder, in an in-memory database.
class WorkingTable : public ::testing::Test {
 protected:
  // The alias and table are made anew in every SetUp, so each test starts on an empty open table.
  // FieldDefs must be filled before CreateTable.
  void SetUp() override {
    SetDatabaseAlias("TRABAJO", ":memory:");
    table_.SetDatabaseName("TRABAJO");
    table_.SetTableName("murotipo.DB");
    table_.FieldDefs().Add("Capa", ftString, 12);
    table_.FieldDefs().Add("Espesor", ftFloat);
    table_.FieldDefs().Add("Ini", ftString, 2);
    table_.FieldDefs().Add("NumeroC", ftInteger);
    table_.CreateTable();
    table_.Open();
  }
  void TearDown() override {
    table_.Close();
    RemoveDatabaseAlias("TRABAJO");
  }

  // Only Capa and Ini are written, so Espesor and NumeroC stay empty. After Post the appended
  // record is current.
  void AppendLayer(const std::string& capa, const std::string& ini = "MA") {
    table_.Append();
    table_.FieldByName("Capa")->SetAsString(capa);
    table_.FieldByName("Ini")->SetAsString(ini);
    table_.Post();
  }

  // Every record's Capa, in order; leaves the cursor where it was.
  static std::vector<std::string> Layers(TTable& table) {
    // The position is saved so the caller's cursor is restored by SetRecNo after the walk.
    const int at = table.RecNo();
    std::vector<std::string> layers;
    table.First();
    for (int i = 0; i < table.RecordCount(); ++i) {
      layers.push_back(table.FieldByName("Capa")->AsString());
      table.Next();
    }
    table.SetRecNo(at);
    return layers;
  }

  TTable table_;
};

using Names = std::vector<std::string>;

TEST_F(WorkingTable, AppendStoresAtTheEndAndInsertInFrontOfTheCurrentRecord) {
  EXPECT_TRUE(table_.IsEmpty());
  AppendLayer("A");
  AppendLayer("B");
  AppendLayer("C");
  EXPECT_EQ(Layers(table_), (Names{"A", "B", "C"}));
  EXPECT_EQ(table_.RecNo(), 3) << "the appended record is the current one";
  table_.SetRecNo(2);
  table_.Insert();
  table_.FieldByName("Capa")->SetAsString("X");
  table_.Post();
  EXPECT_EQ(Layers(table_), (Names{"A", "X", "B", "C"}));
  EXPECT_EQ(table_.RecNo(), 2);
  EXPECT_EQ(table_.FieldByName("Capa")->AsString(), "X");
  // Each insert goes in front of the first record, so Z, inserted last, ends in front of Y.
  for (const char* front : {"Y", "Z"}) {
    table_.First();
    table_.Insert();
    table_.FieldByName("Capa")->SetAsString(front);
    table_.Post();
  }
  EXPECT_EQ(Layers(table_), (Names{"Z", "Y", "A", "X", "B", "C"}));
  table_.SetRecNo(4);  // between two records stored one after the other
  table_.Insert();
  table_.FieldByName("Capa")->SetAsString("W");
  table_.Post();
  EXPECT_EQ(Layers(table_), (Names{"Z", "Y", "A", "W", "X", "B", "C"}));
  EXPECT_EQ(table_.FieldByName("Capa")->AsString(), "W");
  // A record stored twice is two records.
  table_.Last();
  AppendLayer("C");
  EXPECT_EQ(table_.RecordCount(), 8);
}

TEST_F(WorkingTable, EditPostAndCancel) {
  AppendLayer("A");
  AppendLayer("B");
  AppendLayer("C");
  table_.SetRecNo(2);
  table_.Edit();
  EXPECT_EQ(table_.State(), dsEdit);
  table_.FieldByName("Capa")->SetAsString("B2");
  EXPECT_EQ(table_.FieldByName("Capa")->AsString(), "B2") << "the record being edited reads its new values";
  table_.Cancel();
  EXPECT_EQ(table_.State(), dsBrowse);
  EXPECT_EQ(table_.FieldByName("Capa")->AsString(), "B");
  table_.Edit();
  table_.FieldByName("Capa")->SetAsString("B2");
  table_.Post();
  EXPECT_EQ(table_.RecNo(), 2);
  EXPECT_EQ(Layers(table_), (Names{"A", "B2", "C"}));

  // An append that is cancelled stores nothing and the cursor stays.
  table_.Append();
  table_.FieldByName("Capa")->SetAsString("D");
  table_.Cancel();
  EXPECT_EQ(Layers(table_), (Names{"A", "B2", "C"}));
  EXPECT_EQ(table_.RecNo(), 2);

  // Moving while editing stores a written record and drops an untouched one.
  table_.Edit();
  table_.FieldByName("Capa")->SetAsString("B3");
  // Next while editing posts the written value and returns the table to browse state.
  table_.Next();
  EXPECT_EQ(table_.State(), dsBrowse);
  EXPECT_EQ(Layers(table_), (Names{"A", "B3", "C"}));
  // An append with nothing written is dropped when the cursor moves, so the count stays 3.
  table_.Append();
  table_.First();
  EXPECT_EQ(table_.RecordCount(), 3);

  // Close drops what was being written.
  table_.Edit();
  table_.FieldByName("Capa")->SetAsString("perdido");
  // Close discards the edit. After Open, B3 is still stored.
  table_.Close();
  table_.Open();
  EXPECT_EQ(Layers(table_), (Names{"A", "B3", "C"}));
}

TEST_F(WorkingTable, EditOnAnEmptyTableAppends) {
  // With no record to edit, Edit switches to dsInsert and the Post adds a record.
  table_.Edit();
  EXPECT_EQ(table_.State(), dsInsert);
  table_.FieldByName("Capa")->SetAsString("Terreno");
  table_.FieldByName("Ini")->SetAsString("TT");
  table_.Post();
  EXPECT_EQ(Layers(table_), (Names{"Terreno"}));
}

TEST_F(WorkingTable, DeleteMovesToTheFollowingRecordOrTheNewLast) {
  for (const char* capa : {"A", "B", "C", "D"}) AppendLayer(capa);
  table_.SetRecNo(2);
  // Deleting B, record 2 of A B C D, makes C current, still as record 2.
  table_.Delete();
  EXPECT_EQ(table_.RecNo(), 2);
  EXPECT_EQ(table_.FieldByName("Capa")->AsString(), "C");
  table_.Last();
  // Deleting D, now the last at 3, moves the cursor to the new last, C at 2.
  table_.Delete();
  EXPECT_EQ(table_.RecNo(), 2);
  EXPECT_EQ(table_.FieldByName("Capa")->AsString(), "C");
  EXPECT_EQ(Layers(table_), (Names{"A", "C"}));
  // Delete while appending drops the new record only.
  table_.Append();
  table_.Delete();
  EXPECT_EQ(Layers(table_), (Names{"A", "C"}));
  // Two more deletes remove A and C. A third on the empty table throws.
  table_.Delete();
  table_.Delete();
  EXPECT_TRUE(table_.IsEmpty());
  EXPECT_TRUE(table_.Eof());
  EXPECT_THROW(table_.Delete(), EDatabaseError);
}

TEST_F(WorkingTable, EmptyTableWorksOpenOrClosedAndEveryOpenTableSeesIt) {
  for (const char* capa : {"A", "B", "C"}) AppendLayer(capa);
  TTable other;
  other.SetDatabaseName("TRABAJO");
  // The same table, opened through a second TTable under a name differing in case and extension.
  other.SetTableName("MUROTIPO");
  other.Open();
  other.Last();
  table_.EmptyTable();
  EXPECT_EQ(table_.RecordCount(), 0);
  EXPECT_TRUE(table_.Eof());
  EXPECT_EQ(other.RecordCount(), 0);
  // A cursor that stood on a removed record reads empty text.
  EXPECT_EQ(other.FieldByName("Capa")->AsString(), "");
  AppendLayer("D");
  // A record appended through table_ is counted by other at once.
  EXPECT_EQ(other.RecordCount(), 1);
  table_.Close();
  table_.EmptyTable();  // closed, as the builder empties it between Close and Open
  EXPECT_EQ(other.RecordCount(), 0);
  table_.Open();
  EXPECT_TRUE(table_.IsEmpty());
}

TEST_F(WorkingTable, FieldsKeepTheirTypeWhenWritten) {
  ScopedDecimalSeparator comma(',');
  struct Case {
    std::string field;
    std::string written;
    std::string stored;  // "null" for empty
  };
  // Texts are cut to the field size counted in characters. Espesor takes a comma or a point and
  // trims blanks. Empty or blank text stores null in every field.
  const std::vector<Case> cases = {
      {"Capa", "Ladrillo perforado", "Ladrillo per"},  // cut to 12 characters
      {"Capa", "ÑÑÑÑÑÑÑÑÑÑÑÑÑÑ", "ÑÑÑÑÑÑÑÑÑÑÑÑ"},      // characters, not bytes
      {"Capa", "", "null"},
      {"Espesor", "0,25", "0,25"},
      {"Espesor", "0.25", "0,25"},
      {"Espesor", " 1,5 ", "1,5"},
      {"Espesor", "", "null"},  // the empty text leaves a number field empty
      {"Espesor", "   ", "null"},
      {"NumeroC", "3", "3"},
      {"NumeroC", "", "null"},
      {"Ini", "CAM", "CA"},
  };
  for (const Case& c : cases) {
    table_.Append();
    table_.FieldByName(c.field)->SetAsString(c.written);
    table_.Post();
    TField* field = table_.FieldByName(c.field);
    if (c.stored == "null") {
      EXPECT_TRUE(field->IsNull()) << c.field << " <- '" << c.written << "'";
    } else {
      EXPECT_EQ(field->AsString(), c.stored) << c.field << " <- '" << c.written << "'";
    }
  }
  table_.Append();
  table_.FieldByName("NumeroC")->SetAsFloat(2.5);
  table_.FieldByName("Espesor")->SetAsFloat(0.1);
  // Ini is text, so it gets the number's text "1,5" cut to 2 characters: "1,".
  table_.FieldByName("Ini")->SetAsFloat(1.5);
  table_.Post();
  // An integer field rounds 2.5 to 3, and -2.5 below to -3.
  EXPECT_EQ(table_.FieldByName("NumeroC")->AsString(), "3");
  EXPECT_EQ(table_.FieldByName("Espesor")->AsString(), "0,1");
  EXPECT_EQ(table_.FieldByName("Ini")->AsString(), "1,");
  table_.Edit();
  table_.FieldByName("NumeroC")->SetAsFloat(-2.5);
  table_.Post();
  EXPECT_EQ(table_.FieldByName("NumeroC")->AsInteger(), -3);

  // A text that is no number is refused and the field keeps its value.
  table_.Edit();
  table_.FieldByName("Espesor")->SetAsFloat(0.2);
  for (const auto& [field, text] : std::vector<std::pair<std::string, std::string>>{
           {"Espesor", "abc"}, {"Espesor", "1,000.5"}, {"NumeroC", "2,5"}, {"NumeroC", "x"}}) {
    try {
      table_.FieldByName(field)->SetAsString(text);
      ADD_FAILURE() << field << " took '" << text << "'";
    } catch (const EDatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find("'" + text + "' no es un valor válido para el campo"),
                std::string::npos)
          << e.what();
    }
  }
  // The refused writes left the values set before them: 0,2 and -3.
  EXPECT_EQ(table_.FieldByName("Espesor")->AsString(), "0,2");
  EXPECT_EQ(table_.FieldByName("NumeroC")->AsString(), "-3");
  table_.Post();
}

TEST_F(WorkingTable, WritesInAFilteredTableKeepTheCursorOnTheFilteredSet) {
  AppendLayer("A", "CA");
  AppendLayer("B", "MA");
  AppendLayer("C", "CA");
  table_.SetFilter("Ini='CA'");
  table_.SetFiltered(true);
  EXPECT_EQ(table_.RecordCount(), 2);
  // A record the filter hides leaves the cursor on the next record shown (or the last).
  table_.First();
  // X is inserted in front of A but with Ini MA, which the filter hides. The count stays 2 and the
  // cursor stays on A, the next shown record.
  table_.Insert();
  table_.FieldByName("Capa")->SetAsString("X");
  table_.FieldByName("Ini")->SetAsString("MA");
  table_.Post();
  EXPECT_EQ(table_.RecordCount(), 2);
  EXPECT_EQ(table_.FieldByName("Capa")->AsString(), "A");
  // D passes the filter and becomes record 3, the current one.
  AppendLayer("D", "CA");
  EXPECT_EQ(table_.RecordCount(), 3);
  EXPECT_EQ(table_.RecNo(), 3);
  table_.SetRecNo(2);  // C
  table_.Edit();
  // C stops matching, so Post drops it from the set and the cursor moves on to D.
  table_.FieldByName("Ini")->SetAsString("MA");
  table_.Post();
  EXPECT_EQ(table_.RecordCount(), 2);
  EXPECT_EQ(table_.FieldByName("Capa")->AsString(), "D");
  table_.SetFiltered(false);
  // Unfiltered, every record shows in stored order: X in front of A, and C kept.
  EXPECT_EQ(Layers(table_), (Names{"X", "A", "B", "C", "D"}));
}

TEST_F(WorkingTable, AWriteThroughOneTableIsSeenByAnotherThatStaysOnItsRecord) {
  for (const char* capa : {"A", "B", "C", "D"}) AppendLayer(capa);
  TTable grid;
  // The alias and table name are given in lower case on purpose; they still name the same table.
  grid.SetDatabaseName("trabajo");
  grid.SetTableName("murotipo");
  TDataSource source;
  source.SetDataSet(&grid);
  std::vector<TDataEvent> events;
  source.AddLink([&events](TDataEvent event) { events.push_back(event); });
  grid.Open();
  grid.SetRecNo(3);
  // The events of Open and SetRecNo are cleared, so only those caused by table_'s writes are
  // checked.
  events.clear();

  table_.First();
  table_.Insert();
  table_.FieldByName("Capa")->SetAsString("N");
  table_.Post();
  // The insert in front shifts grid from record 3 to 4 but keeps it on C. The count becomes 5, and
  // grid's link gets one deDataSetChange.
  EXPECT_EQ(grid.FieldByName("Capa")->AsString(), "C");
  EXPECT_EQ(grid.RecNo(), 4);
  EXPECT_EQ(grid.RecordCount(), 5);
  EXPECT_EQ(events, (std::vector<TDataEvent>{deDataSetChange}));

  table_.Locate("Capa", "C");
  table_.Edit();
  table_.FieldByName("Espesor")->SetAsFloat(0.5);
  table_.Post();
  // An edit through table_ shows in grid's current record.
  EXPECT_EQ(grid.FieldByName("Espesor")->AsFloat(), 0.5);
  table_.Delete();
  // Deleting C, which grid stood on, moves grid to the following record D, still at 4.
  EXPECT_EQ(grid.RecNo(), 4);
  EXPECT_EQ(grid.FieldByName("Capa")->AsString(), "D");
  EXPECT_EQ(source.State(), dsBrowse);
  // A table that is being recreated while another has it open is refused.
  table_.Close();
  // CreateTable on a table that grid still holds open throws.
  EXPECT_THROW(table_.CreateTable(), EDatabaseError);
  grid.Close();
  // The source's state follows its data set: closing grid makes it inactive.
  EXPECT_EQ(source.State(), dsInactive);
  table_.CreateTable();  // replaces the table: empty, same fields
  table_.Open();
  EXPECT_TRUE(table_.IsEmpty());
}

TEST(TableLinks, DataSourceAndTableMayGoInEitherOrder) {
  SetDatabaseAlias("ENLACES", ":memory:");
  auto table = std::make_unique<TTable>();
  auto source = std::make_unique<TDataSource>();
  source->SetDataSet(table.get());
  // Destroying the table clears the source's data set to nullptr.
  table.reset();
  EXPECT_EQ(source->DataSet(), nullptr);
  table = std::make_unique<TTable>();
  source->SetDataSet(table.get());
  // This time the source is destroyed first and the table lives on.
  source.reset();
  table->SetDatabaseName("ENLACES");
  table->SetTableName("t");
  table->FieldDefs().Add("A", ftString, 5);
  table->CreateTable();
  table->Open();  // must not reach the destroyed source
  EXPECT_TRUE(table->Active());
  RemoveDatabaseAlias("ENLACES");
}

// ---- failed writes ---------------------------------------------------------------------------

// A database file with a table that refuses some records, made with SQLite directly.
class GuardedTable : public ::testing::Test {
 protected:
  // The file is written by raw SQLite with a NOT NULL and a CHECK constraint. The alias points at
  // it, and "capas.db" opens the table capas despite the extension.
  void SetUp() override {
    path_ = folder_ / "capas.sqlite";
    Raw("CREATE TABLE capas (Capa TEXT NOT NULL, Espesor REAL CHECK (Espesor > 0));"
        "INSERT INTO capas VALUES ('A', 1), ('B', 2), ('C', 3);");
    SetDatabaseAlias("CAPAS", path_);
    table_.SetDatabaseName("CAPAS");
    table_.SetTableName("capas.db");
    table_.Open();
  }
  void TearDown() override {
    table_.Close();
    RemoveDatabaseAlias("CAPAS");
  }

  // Runs SQL on its own connection, separate from the TTable's.
  void Raw(const std::string& sql) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(handle);
    sqlite3_close(handle);
  }

  // rowid:Capa:Espesor of every stored row, read from the file by a connection of its own.
  std::string Stored() {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(path_.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT rowid, Capa, Espesor FROM capas ORDER BY rowid", -1, &statement,
                       nullptr);
    std::string rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      // Espesor is read as an int, so 4.0 prints as 4. The rowid shows whether rows were moved or
      // renumbered.
      rows += std::to_string(sqlite3_column_int64(statement, 0)) + ":" +
              reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)) + ":" +
              std::to_string(sqlite3_column_int(statement, 2)) + " ";
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return rows;
  }

  // Unlike WorkingTable::Layers, this leaves the cursor on the last record.
  std::vector<std::string> Layers() {
    std::vector<std::string> layers;
    table_.First();
    for (int i = 0; i < table_.RecordCount(); ++i) {
      layers.push_back(table_.FieldByName("Capa")->AsString() + ":" +
                       table_.FieldByName("Espesor")->AsString());
      table_.Next();
    }
    return layers;
  }

  TempFolder folder_;
  std::string path_;
  TTable table_;
};

TEST_F(GuardedTable, ARefusedPostThrowsKeepsEditingAndChangesNothing) {
  const std::string before = Stored();
  table_.Append();
  table_.FieldByName("Espesor")->SetAsFloat(4);  // no Capa: NOT NULL refuses it
  try {
    table_.Post();
    FAIL() << "the record was stored";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("No se pudo guardar el registro en la tabla 'capas'"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(table_.State(), dsInsert) << "the record can still be corrected";
  table_.FieldByName("Capa")->SetAsString("D");
  table_.Post();
  EXPECT_EQ(Layers(), (Names{"A:1", "B:2", "C:3", "D:4"}));

  table_.First();
  table_.Edit();
  table_.FieldByName("Espesor")->SetAsFloat(-1);  // CHECK refuses it
  // The CHECK refusal also keeps the record in dsEdit, with its values still written.
  EXPECT_THROW(table_.Post(), EDatabaseError);
  EXPECT_EQ(table_.State(), dsEdit);
  // Cancel drops the refused -1, and A keeps 1.
  table_.Cancel();
  EXPECT_EQ(Layers(), (Names{"A:1", "B:2", "C:3", "D:4"}));
  // The file's only change is the new row 4, D:4.
  EXPECT_EQ(Stored(), before + "4:D:4 ");
}

TEST_F(GuardedTable, ARefusedInsertBetweenTwoRecordsLeavesTheOrderAsItWas) {
  // Rows 1, 2, 3 leave no free place between A and B: the insert must move B and C, and undo
  // that when the record is refused.
  const std::string before = Stored();
  table_.SetRecNo(2);
  table_.Insert();
  table_.FieldByName("Capa")->SetAsString("X");
  table_.FieldByName("Espesor")->SetAsFloat(0);
  EXPECT_THROW(table_.Post(), EDatabaseError);
  table_.Cancel();
  // Even the rowids match the state before, so any rows moved for the insert were put back.
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(Layers(), (Names{"A:1", "B:2", "C:3"}));
  table_.SetRecNo(2);
  table_.Insert();
  table_.FieldByName("Capa")->SetAsString("X");
  table_.FieldByName("Espesor")->SetAsFloat(9);
  // The same insert with a valid Espesor stores X between A and B.
  table_.Post();
  EXPECT_EQ(Layers(), (Names{"A:1", "X:9", "B:2", "C:3"}));
  // A new connection reads the same order from the file.
  table_.Close();
  RemoveDatabaseAlias("CAPAS");
  SetDatabaseAlias("CAPAS", path_);
  table_.Open();
  EXPECT_EQ(Layers(), (Names{"A:1", "X:9", "B:2", "C:3"}));
}

TEST_F(GuardedTable, WritesToALockedDatabaseFailCleanlyAndSucceedOnceItIsFree) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // The other connection holds an exclusive lock until its COMMIT below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  table_.Append();
  table_.FieldByName("Capa")->SetAsString("D");
  table_.FieldByName("Espesor")->SetAsFloat(4);
  try {
    table_.Post();
    ADD_FAILURE() << "stored into a locked database";
  } catch (const EDatabaseError& e) {
    // The message names the table the write was for.
    EXPECT_NE(std::string(e.what()).find("'capas'"), std::string::npos) << e.what();
  }
  // The failed Post keeps the record in dsInsert, so it can be posted again or cancelled.
  EXPECT_EQ(table_.State(), dsInsert);
  table_.Cancel();
  table_.First();
  // Delete and EmptyTable are refused under the lock too, and the records stay as they were.
  EXPECT_THROW(table_.Delete(), EDatabaseError);
  EXPECT_THROW(table_.EmptyTable(), EDatabaseError);
  EXPECT_EQ(Layers(), (Names{"A:1", "B:2", "C:3"}));

  // Once the lock is released, the same kind of write succeeds.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  table_.Last();
  table_.Delete();
  EXPECT_EQ(Layers(), (Names{"A:1", "B:2"}));
  // Row 3, C, is gone from the file, and rows 1 and 2 keep their rowids.
  EXPECT_EQ(Stored(), "1:A:1 2:B:2 ");
}

}  // namespace

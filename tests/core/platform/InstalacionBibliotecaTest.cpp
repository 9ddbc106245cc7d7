// The user's construction library outlives newer shipped tables: the data version written by the
// table build decides, the library's tables are carried into the new database in one
// transaction, and a carry that fails leaves the user's database as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "core/platform/Instalacion.h"
#include "core/platform/db/CsvTables.h"

namespace fs = std::filesystem;

namespace {

// Sets up a fresh temporary folder holding a shipped database under share/ and a user's copy under
// home/.
class InstalacionBibliotecaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name into the buffer, so the buffer must be a writable array
    // rather than a string literal.
    char plantilla[] = "/tmp/talvo-biblioteca-XXXXXX";
    raiz_ = mkdtemp(plantilla);
    datos_ = raiz_ / "share";
    carpeta_ = raiz_ / "home";
    fs::create_directories(datos_);
    fs::create_directories(carpeta_);
    // The shipped tables carry data version 7. Materiales gains a column Nuevo, so the user's rows
    // must be carried into a wider layout.
    Sql(datos_ / "talvo.sqlite",
        "PRAGMA user_version = 7;"
        "CREATE TABLE MuroExt (Nombre TEXT, U REAL, Subtipo TEXT);"
        "INSERT INTO MuroExt VALUES ('Catálogo A', 0.5, 'F1'), ('Catálogo B nuevo', 0.4, 'F2');"
        "CREATE TABLE Materiales (Capa TEXT, K REAL, Nuevo TEXT);"
        "INSERT INTO Materiales VALUES ('Ladrillo nuevo', 0.5, 'x');"
        "CREATE TABLE zonaclimaticaM (Zona TEXT);"
        "INSERT INTO zonaclimaticaM VALUES ('nueva');");
    // The user's copy is at version 5, older than 7. Its MuroExt holds a doubled quote and a NULL.
    // Its zonaclimaticaM holds 'vieja', which shows whether a table outside the library kept the
    // user's copy.
    Sql(carpeta_ / "talvo.sqlite",
        "PRAGMA user_version = 5;"
        "CREATE TABLE MuroExt (Nombre TEXT, U REAL, Subtipo TEXT);"
        "INSERT INTO MuroExt VALUES ('Mío d''Ana', 0.3, 'F1'), ('Catálogo A', 0.5, NULL);"
        "CREATE TABLE Materiales (Capa TEXT, K REAL);"
        "INSERT INTO Materiales VALUES ('Mi corcho', 0.045);"
        "CREATE TABLE zonaclimaticaM (Zona TEXT);"
        "INSERT INTO zonaclimaticaM VALUES ('vieja');");
  }
  void TearDown() override { fs::remove_all(raiz_); }

  // Runs a script of several statements. sqlite3_exec hands back the first error's text, and
  // sqlite3_free accepts the null pointer left when there is none.
  static void Sql(const fs::path& ruta, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(ruta.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  }
  // The rows of a query, each as its fields joined by "|" ("-" for an empty field).
  static std::vector<std::string> Filas(const fs::path& ruta, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* consulta = nullptr;
    std::vector<std::string> filas;
    // A failed prepare yields no rows instead of failing the test, and sqlite3_finalize accepts
    // the null statement that remains.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &consulta, nullptr) == SQLITE_OK) {
      while (sqlite3_step(consulta) == SQLITE_ROW) {
        std::string fila;
        for (int i = 0; i < sqlite3_column_count(consulta); ++i) {
          const unsigned char* texto = sqlite3_column_text(consulta, i);
          // A NULL column gives a null text pointer and shows as "-". For example, ('Catálogo A',
          // 0.5, NULL) reads back as "Catálogo A|0.5|-".
          fila += (i > 0 ? "|" : "") +
                  (texto != nullptr ? std::string(reinterpret_cast<const char*>(texto)) : "-");
        }
        filas.push_back(fila);
      }
    }
    sqlite3_finalize(consulta);
    sqlite3_close(db);
    return filas;
  }
  fs::path Usuario() const { return carpeta_ / "talvo.sqlite"; }

  fs::path raiz_, datos_, carpeta_;
};

TEST_F(InstalacionBibliotecaTest, OtrasTablasDelProgramaConservanLaBibliotecaDelUsuario) {
  std::string error, aviso;
  // The user's version 5 is below the shipped 7, so the carry runs. An empty aviso means it
  // finished without a warning.
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), datos_.string(), error, &aviso)) << error;
  EXPECT_EQ(aviso, "");
  // After the carry, the user's file carries the shipped version.
  EXPECT_EQ(Filas(Usuario(), "PRAGMA user_version"), (std::vector<std::string>{"7"}));
  // The library is the user's, in its order, quotes and empty fields kept ...
  EXPECT_EQ(Filas(Usuario(), "SELECT * FROM MuroExt ORDER BY rowid"),
            (std::vector<std::string>{"Mío d'Ana|0.3|F1", "Catálogo A|0.5|-"}));
  // ... in the new layout (a column the old table lacked stays empty) ...
  EXPECT_EQ(Filas(Usuario(), "SELECT * FROM Materiales"), (std::vector<std::string>{"Mi corcho|0.045|-"}));
  // ... and every other table is the shipped one.
  EXPECT_EQ(Filas(Usuario(), "SELECT * FROM zonaclimaticaM"), (std::vector<std::string>{"nueva"}));
  // No file named talvo.sqlite.nuevo may remain once the carry ends.
  EXPECT_FALSE(fs::exists(carpeta_ / "talvo.sqlite.nuevo"));
}

TEST_F(InstalacionBibliotecaTest, LaMismaVersionNoCambiaNadaAunqueLaFechaSeaMasNueva) {
  // The user's version now equals the shipped 7. The file is also dated a day back, so the shipped
  // file is newer by date, yet 'vieja' stays: the data version decides, not the date.
  Sql(Usuario(), "PRAGMA user_version = 7;");
  fs::last_write_time(Usuario(), fs::last_write_time(Usuario()) - std::chrono::hours(24));
  std::string error;
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), datos_.string(), error)) << error;
  EXPECT_EQ(Filas(Usuario(), "SELECT * FROM zonaclimaticaM"), (std::vector<std::string>{"vieja"}));
  // A user's write makes the copy "newer": a shipped change still reaches it.
  Sql(datos_ / "talvo.sqlite", "PRAGMA user_version = 8;");
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), datos_.string(), error)) << error;
  EXPECT_EQ(Filas(Usuario(), "SELECT * FROM zonaclimaticaM"), (std::vector<std::string>{"nueva"}));
  EXPECT_EQ(Filas(Usuario(), "SELECT Nombre FROM MuroExt ORDER BY rowid"),
            (std::vector<std::string>{"Mío d'Ana", "Catálogo A"}));
}

TEST_F(InstalacionBibliotecaTest, UnTraspasoQueFallaDejaLaBaseDeDatosDelUsuario) {
  // The new tables refuse one of the user's rows half-way through the carry.
  Sql(datos_ / "talvo.sqlite",
      "CREATE TRIGGER rechaza BEFORE INSERT ON Materiales BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END;");
  std::string error, aviso;
  // The call still returns true. The failure shows only in aviso, which must include SQLite's own
  // message from RAISE.
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), datos_.string(), error, &aviso)) << error;
  EXPECT_NE(aviso.find("Se sigue usando la base de datos anterior"), std::string::npos) << aviso;
  EXPECT_NE(aviso.find("fila rechazada"), std::string::npos) << aviso;
  // Version 5, the user's MuroExt rows and 'vieja' together show the user's file unchanged.
  EXPECT_EQ(Filas(Usuario(), "PRAGMA user_version"), (std::vector<std::string>{"5"}));
  EXPECT_EQ(Filas(Usuario(), "SELECT Nombre FROM MuroExt ORDER BY rowid"),
            (std::vector<std::string>{"Mío d'Ana", "Catálogo A"}));
  EXPECT_EQ(Filas(Usuario(), "SELECT * FROM zonaclimaticaM"), (std::vector<std::string>{"vieja"}));
  EXPECT_FALSE(fs::exists(carpeta_ / "talvo.sqlite.nuevo"));
}

TEST_F(InstalacionBibliotecaTest, LaConstruccionDeLasTablasEscribeSuVersionDeDatos) {
  const fs::path csv = raiz_ / "csv";
  fs::create_directories(csv);
  // The temporary ofstream is destroyed at the end of the statement, which flushes and closes the
  // file before the build reads it.
  std::ofstream(csv / "Tabla.csv") << "A,B\n1,uno\n";
  const fs::path primera = raiz_ / "a.sqlite", segunda = raiz_ / "b.sqlite", tercera = raiz_ / "c.sqlite";
  // A positive version is also written as the file's user_version.
  const int version = BuildDatabaseFromCsv(csv.string(), primera.string()).dataVersion;
  EXPECT_GT(version, 0);
  EXPECT_EQ(Filas(primera, "PRAGMA user_version"), (std::vector<std::string>{std::to_string(version)}));
  // Equal CSV content gives the same version even into another file, while changing one cell from
  // "uno" to "dos" gives a different one. The version follows the tables' content.
  EXPECT_EQ(BuildDatabaseFromCsv(csv.string(), segunda.string()).dataVersion, version);
  std::ofstream(csv / "Tabla.csv") << "A,B\n1,dos\n";
  EXPECT_NE(BuildDatabaseFromCsv(csv.string(), tercera.string()).dataVersion, version);
}

}  // namespace

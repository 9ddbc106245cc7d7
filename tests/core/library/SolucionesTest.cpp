// The library's tables through TTable, on a copy of the shipped database: the text box of a
// solution, the assignment to a building slot, the template load, the save with its duplicate
// test, and the exchange of neighbouring records, also when a write fails half-way.
#include "core/library/Soluciones.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "core/funbas/FunBas.h"
#include "core/library/Catalogos.h"
#include "core/model/Edificio.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/db/DbTestSupport.h"
#include "core/platform/text/SysUtils.h"

namespace biblioteca {
namespace {

const char kAlias[] = "BIBLIOTECA_PRUEBA";

class SolucionesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ruta_ = carpeta_ / "talvo.sqlite";
    std::filesystem::copy_file(std::filesystem::path(TALVO_DATA_DIR) / "talvo.sqlite", ruta_);
    SetDatabaseAlias(kAlias, ruta_);
  }
  void TearDown() override {
    tabla_.Close();
    RemoveDatabaseAlias(kAlias);
  }

  TTable& Abre(const std::string& nombre) {
    tabla_.Close();
    tabla_.SetDatabaseName(kAlias);
    tabla_.SetTableName(nombre);
    tabla_.Open();
    return tabla_;
  }
  void Escribe(const std::string& campo, const std::string& valor) {
    tabla_.Edit();
    tabla_.FieldByName(campo)->SetAsString(valor);
    tabla_.Post();
  }
  // Runs SQL on the file through a connection of its own (what another program would do).
  void Sql(const std::string& sql) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(ruta_.c_str(), &handle), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(handle);
  }
  std::vector<std::string> Nombres() {
    std::vector<std::string> nombres;
    tabla_.First();
    for (int i = 0; i < tabla_.RecordCount(); ++i, tabla_.Next())
      nombres.push_back(tabla_.FieldByName("Nombre")->AsString());
    return nombres;
  }

  dbtest::TempFolder carpeta_;
  std::string ruta_;
  TTable tabla_;
  ScopedDecimalSeparator coma_{','};
};

TEST_F(SolucionesTest, CuadroDeTextoDeUnaSolucion) {
  TTable& t = Abre("MuroExt.db");
  std::vector<std::string> lineas = LineasSolucion(t);
  ASSERT_GE(lineas.size(), 3u);
  EXPECT_EQ(lineas.front(), "he= 25,00 W/m2K");
  EXPECT_EQ(lineas.back(), "hi= 7,69 W/m2K");
  EXPECT_EQ(lineas[1], t.FieldByName("Capa0")->AsString());
  EXPECT_EQ(lineas.size(), static_cast<size_t>(NumeroCapas(t)) + 2);

  // A damaged "NumeroC" lists ten layers at most and never reads past the layer groups.
  Escribe("NumeroC", "14");
  EXPECT_EQ(LineasSolucion(t).size(), 12u);

  EXPECT_EQ(LineasSolucion(Abre("MuroTerr.db")).front(), "Terreno");
  EXPECT_EQ(LineasSolucion(Abre("SueloTerr.db")).back(), "Terreno");
}

TEST_F(SolucionesTest, AsignacionAUnHueco) {
  TTable& t = Abre("MuroExt.db");
  Edificio edificio;
  const int muro = TFunBas::GetIndiceCerramiento("MuroExt1");
  const int otro = TFunBas::GetIndiceCerramiento("MuroExt2");
  composicion* c = edificio.GetComposicion(muro);
  const float he = c->he, hi = c->hi;

  struct Caso {
    const char* numeroC;
    int capas;
  } casos[] = {{"2,7", 2}, {"12", 10}, {"0", 0}, {"", 0}};
  for (const Caso& caso : casos) {
    t.First();
    Escribe("NumeroC", caso.numeroC);
    AsignaSolucion(t, edificio, muro);
    EXPECT_EQ(c->GetNumMateriales(), caso.capas) << caso.numeroC;
    EXPECT_EQ(c->Nombre, t.FieldByName("Nombre")->AsString());
    EXPECT_EQ(c->Identificador, t.FieldByName("Identificador")->AsString());
    EXPECT_EQ(c->Subtipo, t.FieldByName("Subtipo")->AsString());
    EXPECT_FLOAT_EQ(c->U, static_cast<float>(t.FieldByName("U")->AsFloat()));
    EXPECT_EQ(c->he, he);
    EXPECT_EQ(c->hi, hi);
  }

  // Two layers equal by name, thickness and conductivity share one material; an unused material
  // of the building goes at the next assignment.
  t.First();
  t.Edit();
  t.FieldByName("NumeroC")->SetAsInteger(2);
  for (int campo = 0; campo < 14; ++campo) {
    TField* segundo = t.Fields(CampoCapa(1) + campo);
    TField* primero = t.Fields(CampoCapa(0) + campo);
    if (primero->IsNull()) {
      segundo->Clear();
    } else if (primero->DataType() == ftString) {
      segundo->SetAsString(primero->AsString());
    } else {
      segundo->SetAsFloat(primero->AsFloat());
    }
  }
  t.Post();
  AsignaSolucion(t, edificio, muro);
  ASSERT_EQ(c->GetNumMateriales(), 2);
  EXPECT_EQ(c->GetMaterial(0), c->GetMaterial(1));
  EXPECT_EQ(c->GetMaterial(0)->GetUsos(), 2);
  EXPECT_EQ(c->GetMaterial(0)->Codigo, t.FieldByName("Material0")->AsString());
  const int materiales = edificio.GetNumMateriales();
  edificio.AddMaterial(new material("Suelto", 1, 1, 1, 1, "ZZ", 0, 1, "", "", "NO", "", "M"), nullptr);
  EXPECT_EQ(edificio.GetNumMateriales(), materiales + 1);
  AsignaSolucion(t, edificio, otro);
  EXPECT_EQ(edificio.GetNumMateriales(), materiales);

  // Empty name and identifier read as empty texts.
  t.First();
  t.Edit();
  t.FieldByName("Nombre")->Clear();
  t.FieldByName("Identificador")->Clear();
  t.Post();
  AsignaSolucion(t, edificio, muro);
  EXPECT_EQ(c->Nombre, "");
  EXPECT_EQ(c->Identificador, "");
  EXPECT_EQ(CargaPlantilla(t).Filas(), 2);

  // An empty view: the slot is reset and takes empty texts.
  t.SetFilter(FiltroSubtipo("Ninguno"));
  t.SetFiltered(true);
  AsignaSolucion(t, edificio, muro);
  EXPECT_EQ(c->GetNumMateriales(), 0);
  EXPECT_EQ(c->Nombre, "");
  EXPECT_EQ(c->U, 0);
  EXPECT_EQ(c->McTv, "");
}

TEST_F(SolucionesTest, PlantillaGuardadoYDuplicados) {
  TTable& t = Abre("TechoTerr.db");
  const ComposicionTrabajo plantilla = CargaPlantilla(t);
  ASSERT_GT(plantilla.Filas(), 1);
  EXPECT_EQ(plantilla.Capas()[0].Ini, "TT");
  EXPECT_DOUBLE_EQ(plantilla.Capas()[0].ResistT, Redondea(plantilla.Capas()[0].Espesor * 0.5, 3));

  const std::string subtipo = SubtiposFamilia("TechoTerr")[1];
  t.SetFilter(FiltroSubtipo(subtipo));
  t.SetFiltered(true);
  const int antes = t.RecordCount();
  const std::string idPlantilla = t.FieldByName("Identificador")->AsString();
  const std::string nombrePlantilla = t.FieldByName("Nombre")->AsString();
  EXPECT_TRUE(ExisteSolucion(t, idPlantilla, nombrePlantilla));
  EXPECT_EQ(t.RecNo(), t.RecordCount());  // the scan ends on the last record

  CabeceraSolucion cabecera;
  cabecera.Nombre = "Cubierta d'Àngels";
  cabecera.Identificador = "ID-PRUEBA";
  // The totals come read back from their shown texts in single precision.
  cabecera.U = TFunBas::ParseReal("2,17");
  cabecera.Peso = TFunBas::ParseReal("312");
  cabecera.Resisvapor = TFunBas::ParseReal("3,1");
  cabecera.He = 25;
  cabecera.Hi = 10;
  cabecera.Subtipo = subtipo;
  ComposicionTrabajo composicion = plantilla;
  CapaTrabajo ventilada;
  ventilada.Capa = "Cámara muy ventilada";
  ventilada.Ini = "CM";
  ventilada.Espesor = 0.05;
  ventilada.Resist = 0.05;
  composicion.AnadeTal(CapaDeCamara(ventilada));
  GuardaSolucion(t, cabecera, composicion);
  EXPECT_EQ(t.RecordCount(), antes + 1);
  EXPECT_EQ(t.FieldByName("Nombre")->AsString(), "Cubierta d'Àngels");
  EXPECT_EQ(t.FieldByName("McTv")->AsString(), "SI");
  {
    // The grid and every later reader get the figures shown, not their single-precision tails.
    ScopedDecimalSeparator coma(',');
    EXPECT_EQ(t.FieldByName("U")->AsString(), "2,17");
    EXPECT_EQ(t.FieldByName("Peso")->AsString(), "312");
    EXPECT_EQ(t.FieldByName("Resisvapor")->AsString(), "3,1");
  }
  EXPECT_EQ(NumeroCapas(t), composicion.Filas());
  EXPECT_TRUE(t.FieldByName("Path")->IsNull());
  EXPECT_TRUE(t.FieldByName("Color")->IsNull());
  EXPECT_TRUE(ExisteSolucion(t, "ID-PRUEBA", "Cubierta d'Àngels"));
  EXPECT_FALSE(ExisteSolucion(t, "ID-PRUEBA", "Otra"));

  // The new solution outlives the alias being registered again (the file holds it).
  tabla_.Close();
  RemoveDatabaseAlias(kAlias);
  SetDatabaseAlias(kAlias, ruta_);
  TTable& otra = Abre("TechoTerr.db");
  otra.SetFilter("Nombre=" + QuotedStr("Cubierta d'Àngels"));
  otra.SetFiltered(true);
  ASSERT_EQ(otra.RecordCount(), 1);
  EXPECT_EQ(LeeCapaSolucion(otra, composicion.Filas() - 1).Ini, "CM");
}

TEST_F(SolucionesTest, IntercambioDeRegistrosVecinos) {
  TTable& t = Abre("MuroExt.db");
  const std::vector<std::string> orden = Nombres();
  ASSERT_GE(orden.size(), 3u);
  t.First();
  t.Edit();
  t.FieldByName("Path")->SetAsString("ruta propia");
  t.FieldByName("K0")->SetAsFloat(1.09091);
  t.Post();
  const int n = t.FieldCount();
  std::vector<std::string> primero, segundo;
  auto Lee = [&](std::vector<std::string>& v) {
    v.clear();
    for (int i = 0; i < n; ++i) v.push_back(t.Fields(i)->IsNull() ? "<nulo>" : t.Fields(i)->AsString());
  };
  t.SetRecNo(1);
  Lee(primero);
  t.SetRecNo(2);
  Lee(segundo);

  t.SetRecNo(1);
  EXPECT_FALSE(IntercambiaConVecino(t, "arriba"));
  EXPECT_EQ(t.RecNo(), 1);
  t.Last();
  EXPECT_FALSE(IntercambiaConVecino(t, "abajo"));
  EXPECT_EQ(Nombres(), orden);

  t.SetRecNo(1);
  EXPECT_TRUE(IntercambiaConVecino(t, "abajo"));
  EXPECT_EQ(t.RecNo(), 2);
  std::vector<std::string> ahora;
  Lee(ahora);
  EXPECT_EQ(ahora, primero);  // every field travelled, empty ones stayed empty
  t.SetRecNo(1);
  Lee(ahora);
  EXPECT_EQ(ahora, segundo);
  t.SetRecNo(2);
  EXPECT_TRUE(IntercambiaConVecino(t, "arriba"));
  EXPECT_EQ(Nombres(), orden);
  t.SetRecNo(1);
  EXPECT_EQ(t.FieldByName("K0")->AsFloat(), 1.09091);

  // Materials: the chosen fields travel, Resist stays with the position.
  TTable& m = Abre("Materiales.db");
  m.SetRecNo(1);
  const CapaTrabajo a = LeeFila(m);
  m.SetRecNo(2);
  const CapaTrabajo b = LeeFila(m);
  m.SetRecNo(1);
  ASSERT_TRUE(IntercambiaConVecino(m, "abajo", CamposMovidosMaterial()));
  CapaTrabajo movida = LeeFila(m);
  EXPECT_EQ(movida.Capa, a.Capa);
  EXPECT_EQ(movida.K, a.K);
  EXPECT_EQ(movida.Resist, b.Resist);
}

TEST_F(SolucionesTest, UnaSolucionQueLaBaseDeDatosRechazaNoDejaNada) {
  Sql("CREATE TRIGGER rechaza BEFORE INSERT ON MuroInt BEGIN SELECT RAISE(ABORT, 'llena'); END;");
  TTable& t = Abre("MuroInt.db");
  const std::vector<std::string> antes = Nombres();
  CabeceraSolucion cabecera;
  cabecera.Nombre = "Tabique nuevo";
  ComposicionTrabajo composicion = CargaPlantilla(t);
  EXPECT_THROW(GuardaSolucion(t, cabecera, composicion), EDatabaseError);
  EXPECT_EQ(t.State(), dsBrowse);
  EXPECT_EQ(Nombres(), antes);
}

TEST_F(SolucionesTest, UnFalloAMitadDelIntercambioNoDejaNada) {
  // The second record's name is one the database refuses to write again, so the exchange's
  // second write (the first record taking the second's values) fails after the first succeeded.
  Sql("UPDATE MuroExt SET Nombre = 'Fallo' WHERE rowid = (SELECT rowid FROM MuroExt ORDER BY rowid "
      "LIMIT 1 OFFSET 1);"
      "CREATE TRIGGER falla BEFORE UPDATE ON MuroExt WHEN NEW.Nombre = 'Fallo' "
      "BEGIN SELECT RAISE(ABORT, 'escritura rechazada'); END;");
  TTable& t = Abre("MuroExt.db");
  const std::vector<std::string> orden = Nombres();
  ASSERT_EQ(orden[1], "Fallo");
  t.SetRecNo(1);
  EXPECT_THROW(IntercambiaConVecino(t, "abajo"), EDatabaseError);
  EXPECT_EQ(t.State(), dsBrowse);
  EXPECT_EQ(t.RecNo(), 1);
  EXPECT_EQ(Nombres(), orden);
  // ... and the file says the same.
  tabla_.Close();
  RemoveDatabaseAlias(kAlias);
  SetDatabaseAlias(kAlias, ruta_);
  Abre("MuroExt.db");
  EXPECT_EQ(Nombres(), orden);
}

}  // namespace
}  // namespace biblioteca

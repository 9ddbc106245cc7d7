// A one-zone dwelling with every kind of envelope element and four opening groups, on the
// program's own database: the annual-run test on real climate data and the annual-run benchmark
// share it.
//
// The database is the one the build makes (TALVO_DATA_DIR "/talvo.sqlite"), copied into a
// temporary folder and registered under its own alias, so that nothing the program ships is
// touched (the table layer keeps a write-ahead log beside a database it opens).
//
// The dwelling (100 m2 of floor, 270 m3): exterior walls of two library solutions in all six
// orientations, a flat roof with a shaded part, a pitched roof facing south, a ceiling under a
// ventilated roof space, a buried roof, a ground floor with its perimeter, a buried wall, a floor
// over the outdoor air, a floor over an unheated space, a floor over a crawl space, a wall to an
// unheated space, a party wall and an adiabatic ceiling. Its U-values are those of the library's
// solutions (tables MuroExt, MuroInt, MuroTerr, TechoExt, TechoInc, TechoTerr, ForjadoInt,
// SueloExt, SueloTerr of the same database). Four opening groups: south living-room windows
// under an overhang, bedroom windows facing north, east and west with shutter boxes, glazed
// doors facing south-east and south-west with an obstacle in front, and a skylight.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/model/Edificio.h"
#include "core/funbas/FunBas.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/engine/calculo.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"

namespace vivienda_prueba {

// A locality as the building editor stores it (indexes into the climate-zone table).
struct Localidad {
  const char* nombre;
  int provincia;  // position among the capitals of zonaclimaticaM
  int ciudad;     // position among the province's records
  const char* zona;
  int altitud;    // m
  float latitud;  // degrees north
};
// The start-up location, and the capital of the coldest climate zone.
constexpr Localidad kValencia{"Valencia", 47, 18, "B3", 8, 39.48f};
constexpr Localidad kBurgos{"Burgos", 9, 1, "E1", 861, 42.34f};

// The program's database copied into a temporary folder under the alias `Alias()`; Disponible()
// is false when the build made no database (the data tables were not built).
class BaseDatos {
 public:
  static std::string Ruta() { return std::string(TALVO_DATA_DIR) + "/talvo.sqlite"; }
  static const char* Alias() { return "TALVO_VIVIENDA"; }

  BaseDatos() {
    if (!std::filesystem::exists(Ruta())) return;
    static std::atomic<int> contador{0};
    carpeta_ = std::filesystem::temp_directory_path() /
               ("talvo-vivienda-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
    std::filesystem::remove_all(carpeta_);
    std::filesystem::create_directories(carpeta_);
    const std::filesystem::path copia = carpeta_ / "talvo.sqlite";
    std::filesystem::copy_file(Ruta(), copia);
    SetDatabaseAlias(Alias(), copia.string());
    disponible_ = true;
  }
  ~BaseDatos() {
    if (!disponible_) return;
    RemoveDatabaseAlias(Alias());
    std::error_code ignorado;
    std::filesystem::remove_all(carpeta_, ignorado);
  }
  BaseDatos(const BaseDatos&) = delete;
  BaseDatos& operator=(const BaseDatos&) = delete;

  bool Disponible() const { return disponible_; }

 private:
  std::filesystem::path carpeta_;
  bool disponible_ = false;
};

// The main window's three tables on the copy: hourly climate, use schedules, climate zones.
struct Tablas {
  TTable clima, usos, zonas;
  Tablas() {
    for (TTable* t : {&clima, &usos, &zonas}) t->SetDatabaseName(BaseDatos::Alias());
    clima.SetTableName("VALENCIAM.DBF");
    usos.SetTableName("NuevoUsoControlM.DBF");
    zonas.SetTableName("zonaclimaticaM.DBF");
  }
};

// Gives slot `slot` the library solution of table `tabla` whose subtype begins with `subtipo`
// (the catalogue code followed by a blank or the end of the text): its name, identifier and U.
inline void AsignaSolucion(Edificio& edificio, int slot, const std::string& tabla,
                           const std::string& subtipo) {
  TTable t;
  t.SetDatabaseName(BaseDatos::Alias());
  t.SetTableName(tabla + ".DBF");
  t.Open();
  for (t.First(); !t.Eof(); t.Next()) {
    const std::string s = t.FieldByName("Subtipo")->AsString();
    if (s != subtipo && s.rfind(subtipo + " ", 0) != 0) continue;
    composicion* c = edificio.GetComposicion(slot);
    c->Nombre = t.FieldByName("Nombre")->AsString();
    c->Identificador = t.FieldByName("Identificador")->AsString();
    c->Subtipo = s;
    c->U = static_cast<float>(t.FieldByName("U")->AsFloat());
    return;
  }
  throw std::runtime_error("no library solution " + subtipo + " in " + tabla);
}

// Fills `edificio` (a new building: one zone, one empty opening group) with the dwelling at
// `l`, as the start-up and the building editor would leave it.
inline void PreparaVivienda(Edificio& edificio, const Localidad& l) {
  Localizacion loc = edificio.GetLocalizacion();
  loc.IndiceProvincia = l.provincia;
  loc.IndiceCiudad = l.ciudad;
  loc.Localidad = l.nombre;
  loc.Altitud = l.altitud;
  loc.Latitud = l.latitud;
  loc.ZonaClimatica = l.zona;
  edificio.SetLocalizacion(loc);

  // The start-up's construction data and the zone's default thermal bridges; a ground floor with
  // perimeter insulation and a buried wall 1.5 m deep.
  Construccion k = edificio.GetConstruccion();
  k.EspesorForjado = 0.2f;
  k.AnchuraPilar = 0.3f;
  k.ModoPuentes = 5;
  k.PuentesPilares = 0;
  k.ExistenPilares = 0;
  k.PuentesVentanas = 2;
  k.Higrometria = 0;
  k.ModoLongitudPilares = "Estimados";
  k.AislamientoSueloTerreno1 = "Periferico";
  k.LongitudAislamientoSuelo1 = 1.0f;
  k.ResistenciaAislanteSuelo1 = 1.0f;
  k.ProfundidadMuroTerreno1 = 1.5f;
  k.RenovBuhardilla1 = 2;
  k.RenovOtroLocal1 = 1;
  k.RenovSueloOtroLocal1 = 1;
  TFunBas::AplicaPuentesTermicosDefecto(l.zona, k);
  edificio.SetConstruccion(k);

  // Compositions: slot index, library table, subtype.
  const struct {
    int slot;
    const char* tabla;
    const char* subtipo;
  } kSoluciones[] = {
      {0, "MuroExt", "F1"},       // exterior wall 1
      {1, "MuroExt", "F4"},       // exterior wall 2
      {5, "MuroTerr", "MT1"},     // buried wall
      {7, "MuroInt", "P1"},       // party wall
      {11, "MuroInt", "P2"},      // wall to the unheated space
      {12, "MuroExt", "F9"},      // that space's outer wall
      {15, "TechoExt", "C1"},     // flat roof
      {18, "TechoInc", "C9"},     // pitched roof
      {21, "TechoTerr", "C7"},    // buried roof
      {23, "ForjadoInt", "SNH"},  // adiabatic ceiling
      {27, "ForjadoInt", "SNH"},  // ceiling under the roof space
      {28, "TechoInc", "C15"},    // roof of that space
      {31, "SueloTerr", "ST1"},   // ground floor
      {34, "SueloExt", "SE1"},    // floor over the outdoor air
      {36, "ForjadoInt", "SNH"},  // floor over the unheated space
      {37, "MuroExt", "F9"},      // that space's outer wall
      {40, "ForjadoInt", "SNH"},  // floor over the crawl space
  };
  for (const auto& s : kSoluciones) AsignaSolucion(edificio, s.slot, s.tabla, s.subtipo);

  Recinto& z = *edificio.GetRecinto(0);
  z.Nombre = "Vivienda";
  z.Superficie = 100;
  z.Volumen = 270;
  // Exterior walls (gross areas, m2) and the parts the building itself shades.
  z.AMURON1 = 24, z.AMUROO1 = 14, z.AMUROS1 = 20, z.AMUROE1 = 14;
  z.AMUROS1Var = 4, z.AMUROE1Var = 2;
  z.AMUROSO2 = 6, z.AMUROSE2 = 6, z.AMUROSO2Var = 1;
  z.AMUROTE1 = 10;                                 // buried wall
  z.AMUROADI = 25;                                 // party wall
  z.AMUROOL1 = 8, z.AMUROOL3 = 12;                 // wall to an unheated space, that space's outer wall
  z.ACUBIERTAH1 = 55, z.ACUBIERTAH2 = 5;           // flat roof and its shaded part
  z.ACUBIERTAS1 = 20;                              // pitched roof facing south
  z.ACUBIERTAOL1 = 10, z.ACUBIERTAOL3 = 14;        // ceiling under a roof space, its roof
  z.ACUBIERTATER = 5;                              // buried roof
  z.ACUBIERTAADI = 5;                              // adiabatic ceiling
  z.ASUELOTE1 = 60, z.PerimetroSueloTerreno = 30;  // ground floor
  z.ASUELOEX1 = 10;                                // floor over the outdoor air
  z.ASUELOOL1 = 20, z.ASUELOOL3 = 15;              // floor over an unheated space, its outer wall
  z.ASUELOOL2 = 10, z.PerimetroVacioSani = 12;     // floor over a crawl space

  // Double glazing in thermally broken aluminium frames.
  auto vidrio = [](Huecos& g) {
    g.UCristal = 3.3f;
    g.FSCristal = 0.75f;
    g.UMarco = 4.0f;
    g.FraccionMarco = 25;
    g.Permeabilidad = 27;
  };
  Huecos& salon = *edificio.GetHuecos(0);
  salon.Nombre = "Salon";
  salon.Ancho = 1.5f, salon.Alto = 1.4f;
  salon.DistanciaAlero = 0.3f, salon.LongitudAlero = 0.6f, salon.Retranqueo = 0.1f;
  vidrio(salon);
  salon.GetColumna(3)->AddHuecos(3, &z);

  Huecos& dormitorios = *new Huecos(&edificio);
  dormitorios.Nombre = "Dormitorios";
  dormitorios.Ancho = 1.2f, dormitorios.Alto = 1.2f, dormitorios.Retranqueo = 0.15f;
  // A shutter box with 2 cm of insulation and a 0.2 mm gap, as the openings page sets them.
  dormitorios.CajaPersiana = 0, dormitorios.TipoUCaja = 1, dormitorios.UCaja = 1.3f;
  dormitorios.TipoVinfCaja = 1, dormitorios.VinfCaja = 1.0f;
  vidrio(dormitorios);
  dormitorios.GetColumna(0)->AddHuecos(2, &z);
  dormitorios.GetColumna(1)->AddHuecos(1, &z);
  dormitorios.GetColumna(5)->AddHuecos(1, &z);

  Huecos& puertas = *new Huecos(&edificio);
  puertas.Nombre = "Puertas";
  puertas.TipoHueco = 1;
  puertas.Ancho = 0.9f, puertas.Alto = 2.1f;
  vidrio(puertas);
  puertas.GetColumna(2)->AddHuecos(1, &z);
  puertas.GetColumna(4)->AddHuecos(1, &z);
  puertas.GetColumna(4)->AlturaObstaculo[1] = 6;
  puertas.GetColumna(4)->DistanciaObstaculo[1] = 8;
  puertas.GetColumna(4)->Separacion = 3;

  Huecos& lucernario = *new Huecos(&edificio);
  lucernario.Nombre = "Lucernario";
  lucernario.TipoHueco = 2;
  lucernario.Ancho = 1.0f, lucernario.Alto = 1.0f, lucernario.LongitudAlero = 0.3f;
  vidrio(lucernario);
  lucernario.GetColumna(7)->AddHuecos(1, &z);
}

}  // namespace vivienda_prueba

// The line-format readers: every value in its field, the counted types, groups, materials,
// services, damaged files, and the open of such a project through the project open.
#include "core/project/legacy/LectorLineas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/legacy/ProyectosLineas.h"

namespace {

using pruebas::OpcionesLineas;

// Reads the file of the options into a fresh building with the open's reset values.
ResultadoLectura Lee(const OpcionesLineas& o, Edificio& e) {
  ReiniciaRegistrosLectura(e);
  const auto lineas = pruebas::ProyectoLineas(o).Lineas(pruebas::MarcaLineas(o));
  return LeeLineas(lineas, o.Sub21 ? GeneracionLineas::Sub21 : GeneracionLineas::V21, e);
}

// The value a position-coded real at value k holds.
float En(int k) { return static_cast<float>(k) + 0.5f; }

TEST(LectorLineas, MinimalResidentialFileHas335ValuesEachInItsField) {
  const ScopedDecimalSeparator coma(',');
  OpcionesLineas o;
  const pruebas::ConstructorAntiguo c = pruebas::ProyectoLineas(o);
  ASSERT_EQ(c.Numero(), 335);
  ASSERT_EQ(c.Lineas("TALVO_v2.1").size(), 672u);  // value 335 on line 672

  Edificio e;
  const ResultadoLectura r = Lee(o, e);
  ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
  EXPECT_TRUE(r.HayFecha);
  EXPECT_EQ(r.Fecha, (TDate{2004, 3, 5}));

  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.Tipologia, "1");
  EXPECT_EQ(d.TipoCertificacion, "Existente");
  EXPECT_EQ(d.Fecha, "05/03/2004");
  EXPECT_EQ(d.NumExpediente, "v0004");
  EXPECT_EQ(d.EdifTitulo, "v0006");
  EXPECT_EQ(d.ContactoNombre, "v0046");
  EXPECT_EQ(d.CertificadorTitulacion, "v0078");
  EXPECT_EQ(d.AporteSolar, En(283));

  const Localizacion l = e.GetLocalizacion();
  EXPECT_EQ(l.IndiceProvincia, 3);
  EXPECT_EQ(l.Localidad, "v0081");
  EXPECT_EQ(l.Altitud, 650);
  EXPECT_EQ(l.Latitud, En(83));
  EXPECT_EQ(l.ZonaClimatica, "D3");
  EXPECT_EQ(l.ZonaRadiacion, 2);
  EXPECT_EQ(e.GetObstaculosRemotos().SombraOh, En(86));
  EXPECT_EQ(e.GetObstaculosRemotos().SombraEd, En(95));

  // Typology count 1: row 1 read, rows 2 to 6 the fixed defaults.
  const Ventilacion v = e.GetVentilacion();
  EXPECT_EQ(v.UltimaTipologia, 0);
  EXPECT_EQ(v.Tipologia1.NumViviendas, 10);
  EXPECT_EQ(v.Tipologia1.SuperficieCocinas, En(102));
  for (int t = 2; t <= 6; ++t) {
    EXPECT_EQ(v.Tipologia(t).NumViviendas, 0);
    EXPECT_EQ(v.Tipologia(t).NumDormitoriosDobles, 1);
    EXPECT_EQ(v.Tipologia(t).NumBanos, 1);
    EXPECT_EQ(v.Tipologia(t).SuperficieCocinas, 5.0f);
  }
  EXPECT_EQ(v.CalcularRenovHS3, "No");
  EXPECT_EQ(v.RenovacionesHora, En(108));
  ASSERT_EQ(e.GetNumRecintos(), 1);
  EXPECT_EQ(e.GetRecinto(0)->Superficie, En(106));
  EXPECT_EQ(e.GetRecinto(0)->Volumen, En(107));

  const Construccion k = e.GetConstruccion();
  EXPECT_EQ(k.ModoPuentes, 1);
  EXPECT_EQ(k.PuentesPilares, 2);
  EXPECT_EQ(k.ULForjados, En(113));
  EXPECT_EQ(k.ULVentanas, En(117));
  EXPECT_EQ(k.FiSueloTerreno, En(126));
  EXPECT_EQ(k.Higrometria, 1);
  EXPECT_EQ(k.ModoLongitudPilares, "Facilitados");
  EXPECT_EQ(k.LongitudPilares[5], En(134));
  EXPECT_EQ(k.MarcaConstruccion, "Si");

  // Envelope, type 1 of every family; the absent types zeroed.
  const Recinto& z = *e.GetRecinto(0);
  EXPECT_EQ(z.ACUBIERTAH1, En(136));
  EXPECT_EQ(z.ACUBIERTAH2, En(137));
  EXPECT_EQ(e.GetComposicion(15)->U, En(138));
  EXPECT_EQ(z.ACUBIERTAE1Sombra, En(151));
  EXPECT_EQ(e.GetComposicion(18)->U, En(152));
  EXPECT_EQ(z.ACUBIERTATER, En(157));
  EXPECT_EQ(k.RenovBuhardilla1, 2);
  EXPECT_EQ(e.GetComposicion(25)->U, En(163));
  EXPECT_EQ(z.AMURON1, En(165));
  EXPECT_EQ(z.AMUROE1Var, En(175));
  EXPECT_EQ(e.GetComposicion(0)->U, En(176));
  EXPECT_EQ(z.AMUROADI, En(181));
  EXPECT_EQ(k.ProfundidadMuroTerreno1, En(186));
  EXPECT_EQ(e.GetComposicion(9)->U, En(188));
  EXPECT_EQ(z.PerimetroSueloTerreno, En(191));
  EXPECT_EQ(k.AislamientoSueloTerreno1, "Continuo");
  EXPECT_EQ(k.ResistenciaAislanteSuelo1, En(196));
  EXPECT_EQ(z.PerimetroVacioSani, En(203));
  EXPECT_EQ(e.GetComposicion(44)->U, En(210));
  for (int slot : {16, 17, 19, 20, 29, 30, 24, 22, 26, 1, 2, 3, 4, 13, 14, 6, 8, 10, 32, 33, 35, 38, 39, 41, 43, 45})
    EXPECT_EQ(e.GetComposicion(slot)->U, 0.0f) << slot;
  EXPECT_EQ(k.ProfundidadMuroTerreno2, 1.0f);
  EXPECT_EQ(k.AislamientoSueloTerreno2, "0");
  EXPECT_EQ(k.AislamientoSueloTerreno3, "0");
  EXPECT_EQ(k.NumTiposCubiertasHz, 0);
  EXPECT_EQ(k.NumTiposMurosExt, 0);

  // One group, replacing the building's own.
  ASSERT_EQ(e.GetNumHuecos(), 1);
  const Huecos& g = *e.GetHuecos(0);
  EXPECT_EQ(g.Nombre, "v0212");
  EXPECT_EQ(g.Ancho, En(213));
  EXPECT_EQ(g.LongitudAlero, En(217));
  EXPECT_EQ(g.IndiceSombraFija, 4);
  EXPECT_EQ(g.UCristal, En(230));
  EXPECT_EQ(g.MultUInvierno, En(237));
  EXPECT_EQ(g.GetColumna(1)->Separacion, En(239));
  EXPECT_EQ(g.GetColumna(1)->AlturaObstaculo[1], En(240));
  EXPECT_EQ(g.GetColumna(1)->DistanciaObstaculo[0], En(243));
  EXPECT_EQ(g.GetColumna(1)->AlturaObstaculo[2], 0.0f);  // the west column has no west-side pair
  EXPECT_EQ(g.GetColumna(2)->AlturaObstaculo[2], En(246));
  EXPECT_EQ(g.GetColumna(5)->DistanciaObstaculo[1], En(273));
  EXPECT_EQ(g.GetColumna(5)->AlturaObstaculo[0], 0.0f);
  EXPECT_EQ(g.GetColumna(0)->Separacion, 3.0f);
  EXPECT_EQ(g.Permeabilidad, En(277));
  EXPECT_EQ(g.CajaPersiana, 0);
  EXPECT_EQ(g.TipoHueco, 2);

  // The old installation record, then its services.
  const Instalaciones ins = e.GetInstalaciones();
  EXPECT_EQ(ins.DatoAntiguo, En(283));
  EXPECT_EQ(ins.ACS, "Si");
  EXPECT_EQ(ins.PotCalorNACS, En(285));
  EXPECT_EQ(ins.PotConsumidaCalorBC, En(334));
  ASSERT_EQ(e.GetNumSistemasResidenciales(), 1);
  const SistemaResidencial& s = *e.GetSistemaResidencial(0);
  EXPECT_EQ(s.GetTipo(), "ACS");
  EXPECT_EQ(s.GetSupACS(), En(106));
  EXPECT_EQ(s.GetInstalaciones(0)->NombreEquipo, "1 Caldera conven.285,50 kW Gasoleo");
  EXPECT_EQ(e.GetDatosGenerales().Reservado3, En(106));
}

// The position of the solar contribution from the format's counts, apart from the builder:
// 95 common values, the residential branch, 26 bridge values, the envelope, groups, materials.
int PosicionSolar(int tipologias, const int (&tipos)[7], int grupos, int materiales, int valoresCapas) {
  const int ramal = 1 + 6 * std::clamp(tipologias, 1, 6) + 6;
  auto t = [&](int f, int max) { return std::clamp(tipos[f], 1, max); };
  const int z = 1;
  const int cubiertas = 3 + (2 * z + 1) * t(0, 3) + (12 * z + 1) * t(1, 3) + (4 * z + 6) * t(2, 2);
  const int muros = 2 + (11 * z + 1) * t(3, 5) + (4 * z + 7) * t(4, 2);
  const int suelos = 2 + (2 * z + 5) * t(5, 3) + (6 * z + 7) * t(6, 2);
  return 95 + ramal + 26 + cubiertas + muros + suelos + 1 + 70 * grupos + 1 + 11 * materiales + valoresCapas + 1;
}

TEST(LectorLineas, CountsDecideWhichTypesAndRowsAreReadAndAreKeptInTheModelsRange) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    int tipologias;
    int tipos[7];
    int ultimaTipologia;
    int guardados[7];  // Construccion counts held (count - 1), clamped to the model
  };
  const Caso casos[] = {
      {1, {1, 1, 1, 1, 1, 1, 1}, 0, {0, 0, 0, 0, 0, 0, 0}},
      {6, {3, 3, 2, 5, 2, 3, 2}, 5, {2, 2, 1, 4, 1, 2, 1}},
      {9, {5, 4, 3, 7, 3, 4, 3}, 5, {2, 2, 1, 4, 1, 2, 1}},   // beyond the model: as many as it has
      {0, {0, 0, 0, 0, -2, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0}},  // 0 or less: one, as 1
      {3, {2, 1, 2, 3, 1, 2, 1}, 2, {1, 0, 1, 2, 0, 1, 0}},
  };
  for (const Caso& k : casos) {
    OpcionesLineas o;
    o.Tipologias = k.tipologias;
    std::copy(std::begin(k.tipos), std::end(k.tipos), o.Tipos);
    Edificio e;
    const ResultadoLectura r = Lee(o, e);
    ASSERT_TRUE(r.Correcto) << k.tipologias << " " << r.Linea << ": " << r.Motivo;
    EXPECT_EQ(e.GetDatosGenerales().AporteSolar, En(PosicionSolar(k.tipologias, k.tipos, 1, 0, 0))) << k.tipologias;
    EXPECT_EQ(e.GetConstruccion().MarcaConstruccion, "Si");
    EXPECT_EQ(e.GetVentilacion().UltimaTipologia, k.ultimaTipologia);
    const Construccion c = e.GetConstruccion();
    const int guardados[7] = {c.NumTiposCubiertasHz,   c.NumTiposCubiertasInc,  c.NumTiposCubiertasOtras,
                              c.NumTiposMurosExt,      c.NumTiposMurosOtros,    c.NumTiposSuelosTerreno,
                              c.NumTiposSuelosOtros};
    for (int f = 0; f < 7; ++f) EXPECT_EQ(guardados[f], k.guardados[f]) << k.tipologias << " family " << f;
  }
  // Opening counts: truncated toward zero; none for a count below 1, however written, and for a
  // word or nothing, which the format's conversion read as 0; a NaN or a count beyond the
  // program's limit refuses the file.
  for (const auto& [texto, huecos] : {std::pair{"2,9", 2},
                                      {"2.9", 2},
                                      {"0,5", 0},
                                      {"-1", 0},
                                      {"-INF", 0},
                                      {"x", 0},
                                      {"", 0},
                                      {"INF", -1},
                                      {"NAN", -1},
                                      {"10001", -1}}) {
    OpcionesLineas o;
    auto lineas = pruebas::ProyectoLineas(o).Lineas("TALVO_v2.1");
    lineas[2 * 218 + 1] = texto;  // value 218: the north count of the group
    Edificio e;
    ReiniciaRegistrosLectura(e);
    const ResultadoLectura r = LeeLineas(lineas, GeneracionLineas::Sub21, e);
    EXPECT_EQ(r.Correcto, huecos >= 0) << texto << ": " << r.Motivo;
    if (r.Correcto) {
      EXPECT_EQ(e.GetHuecos(0)->GetColumna(0)->GetNumHuecos(), huecos) << texto;
    } else {
      EXPECT_EQ(r.Linea, 438) << texto;
    }
  }
  // Depths of buried walls: not above 0 reads as 1 m.
  for (const auto& [texto, esperado] : {std::pair{"0", 1.0f}, {"-2", 1.0f}, {"0,5", 0.5f}, {"0.5", 0.5f}}) {
    OpcionesLineas o;
    auto c = pruebas::ProyectoLineas(o);
    auto lineas = c.Lineas("TALVO_v2.1");
    lineas[2 * 186 + 1] = texto;  // value 186: depth of buried wall 1
    Edificio e;
    ReiniciaRegistrosLectura(e);
    ASSERT_TRUE(LeeLineas(lineas, GeneracionLineas::Sub21, e).Correcto);
    EXPECT_EQ(e.GetConstruccion().ProfundidadMuroTerreno1, esperado) << texto;
  }
}

TEST(LectorLineas, TertiaryZonesReplaceTheBuildingsAndOpeningsLieInTheZonesGiven) {
  const ScopedDecimalSeparator coma(',');
  OpcionesLineas o;
  o.Tipo = "2";
  o.Recintos = 3;
  o.Grupos = 1;  // two groups
  o.HuecosNorte = 3;
  o.ZonasHuecos = {2, 0, 1};
  o.Instalacion[1] = "Si";  // a combined boiler
  Edificio e;
  const ResultadoLectura r = Lee(o, e);
  ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
  ASSERT_EQ(e.GetNumRecintos(), 3);
  EXPECT_EQ(e.GetRecinto(0)->Nombre, "v0097");
  EXPECT_EQ(e.GetRecinto(0)->Uso, "Alta");
  EXPECT_EQ(e.GetRecinto(1)->Nombre, "v0106");
  EXPECT_EQ(e.GetRecinto(2)->CargaIluminacion, En(123));
  EXPECT_TRUE(e.GetRecinto(0)->GetEntradas().empty());
  ASSERT_EQ(e.GetNumHuecos(), 2);
  for (int g = 0; g < 2; ++g) {
    const ColumnaHuecos& norte = *e.GetHuecos(g)->GetColumna(0);
    ASSERT_EQ(norte.GetNumHuecos(), 3);
    EXPECT_EQ(norte.GetRecinto(0), e.GetRecinto(2));
    EXPECT_EQ(norte.GetRecinto(1), e.GetRecinto(0));
    EXPECT_EQ(norte.GetRecinto(2), e.GetRecinto(1));
  }
  // Three zones in every per-zone row: the first horizontal roof of zone 2 stands after the
  // two others.
  EXPECT_EQ(e.GetRecinto(1)->ACUBIERTAH1, e.GetRecinto(0)->ACUBIERTAH1 + 2);
  EXPECT_EQ(e.GetRecinto(2)->ACUBIERTAH2, e.GetRecinto(0)->ACUBIERTAH1 + 5);
  // The list gives no heated or cooled area: the services made from the old installation
  // record serve the zones' whole floor.
  const float suelo = e.GetRecinto(0)->Superficie + e.GetRecinto(1)->Superficie + e.GetRecinto(2)->Superficie;
  EXPECT_GT(suelo, 0);
  const SistemaResidencial* mixto = nullptr;
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s)
    if (e.GetSistemaResidencial(s)->GetTipo() == "ACS+Calefaccion") mixto = e.GetSistemaResidencial(s);
  ASSERT_NE(mixto, nullptr);
  EXPECT_FLOAT_EQ(mixto->GetSupCalefaccion(), suelo);
}

TEST(LectorLineas, MaterialsAreNamedByThicknessDeduplicatedAndLayeredByIndex) {
  for (char separador : {',', '.'}) {
    const ScopedDecimalSeparator s(separador);
    OpcionesLineas o;
    o.Materiales = 3;
    o.RepiteMaterial = true;
    o.Composiciones = {{"MuroExt1", {0, 1, 2}}, {"SueloInt2", {}}, {"TechoExt1", {1, 1}}};
    Edificio e;
    const ResultadoLectura r = Lee(o, e);
    ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
    ASSERT_EQ(e.GetNumMateriales(), 3);
    EXPECT_EQ(e.GetMaterial(0)->Nombre, separador == ',' ? "Mortero (30,0cm)" : "Mortero (30.0cm)");
    EXPECT_EQ(e.GetMaterial(0)->Codigo, "Mortero");
    EXPECT_EQ(e.GetMaterial(1)->Nombre, separador == ',' ? "Ladrillo (20,0cm)" : "Ladrillo (20.0cm)");
    EXPECT_EQ(e.GetMaterial(2)->Codigo, "Aislante");
    const composicion& muro = *e.GetComposicion(0);
    ASSERT_EQ(muro.GetNumMateriales(), 3);
    EXPECT_EQ(muro.GetMaterial(2), e.GetMaterial(2));  // index 2 is the third distinct material
    EXPECT_EQ(e.GetComposicion(45)->GetNumMateriales(), 0);
    EXPECT_NE(e.GetComposicion(45)->Nombre, "No definido");
    EXPECT_EQ(e.GetMaterial(1)->GetUsos(), 3);
    // The comment "*Composicion " (with a blank) starts no composition.
    EXPECT_EQ(e.GetDatosGenerales().AporteSolar,
              En(PosicionSolar(1, {1, 1, 1, 1, 1, 1, 1}, 1, 4, 3 * 3 + 3 + 0 + 2)));
  }
}

TEST(LectorLineas, ServicesOfTheLaterGenerationAndTheirKindNumbers) {
  const ScopedDecimalSeparator coma(',');
  // The kind as written, as read, and the units of heating, cooling and both that its record
  // counts: the record carries no count and is one unit of its service's kind. Its single-zone
  // heat pump is the kind the calculation counts in a heating-and-cooling service only; in the
  // others the record is taken without kind (listed at its kind line).
  struct Caso {
    const char* Texto;
    const char* Tipo;
    int Calefaccion, Refrigeracion, Ambos;
    const char* BombaCalor;  // its flags "Si", or taken as "No"
  };
  const Caso tipos[] = {{"0", "ACS", 0, 0, 0, "No"},
                        {"2,0", "Calefaccion", 1, 0, 0, "No"},
                        {"4", "Calefaccion+Refrigeracion", 0, 0, 1, "Si"},
                        {"Refrigeracion", "Refrigeracion", 0, 1, 0, "No"}};
  for (const auto& [texto, tipo, calefaccion, refrigeracion, ambos, bombaCalor] : tipos) {
    OpcionesLineas o;
    o.Sub21 = false;
    o.Sistemas = 2;
    o.TipoSistema = texto;
    Edificio e;
    const ResultadoLectura r = Lee(o, e);
    ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
    ASSERT_EQ(e.GetNumSistemasResidenciales(), 2);
    const SistemaResidencial& s = *e.GetSistemaResidencial(1);
    EXPECT_EQ(s.GetTipo(), tipo) << texto;
    ASSERT_EQ(s.GetNumInstalaciones(), 1);
    const Instalaciones& eq = *s.GetInstalaciones(0);
    EXPECT_EQ(eq.Unizona, bombaCalor) << texto;
    EXPECT_EQ(eq.BC, bombaCalor) << texto;
    EXPECT_EQ(eq.ACS, "No");
    EXPECT_EQ(eq.TipoACS, "Bomba de calor");                // the start code "1", taken as the word it names
    EXPECT_EQ(eq.PotConsumidaCalorBC, s.GetSupACS() + 12);  // 3 areas, kind, count, kind text,
                                                            // name, variant, then 5 powers
    EXPECT_EQ(eq.NumEquiposCalefaccion, calefaccion) << texto;
    EXPECT_EQ(eq.NumEquiposRefrigeracion, refrigeracion) << texto;
    EXPECT_EQ(eq.NumEquiposCalefRefrig, ambos) << texto;
    EXPECT_EQ(e.GetConstruccion().MarcaConstruccion, "Si");
    // The building's own installation record gets only the solar contribution.
    Instalaciones propia = Edificio().GetInstalaciones();
    propia.DatoAntiguo = e.GetDatosGenerales().AporteSolar;
    EXPECT_EQ(e.GetInstalaciones(), propia);
  }
}

// A file changed at value `valor` (or cut before line `corte`) must be refused at `linea`.
TEST(LectorLineas, DamagedFilesAreRefusedWithTheLineAndTheReason) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* que;
    std::function<void(OpcionesLineas&)> opciones;
    int valor;          // value to replace (0 none)
    std::string texto;  // its new text
    int corte;          // lines kept (0 all)
    int linea;
    const char* motivo;
  };
  const Caso casos[] = {
      {"letter in the kind", [](OpcionesLineas&) {}, 1, "x", 0, 4, "\"x\""},
      {"empty date", [](OpcionesLineas&) {}, 3, "", 0, 8, "fecha"},
      {"letter in a count", [](OpcionesLineas&) {}, 135, "1a", 0, 272, "número entero"},
      {"cut in the general data", [](OpcionesLineas&) {}, 0, "", 11, 12, "termina antes de tiempo"},
      {"cut in the groups", [](OpcionesLineas&) {}, 0, "", 500, 502, "termina antes de tiempo"},
      {"cut before the closing text", [](OpcionesLineas&) {}, 0, "", 671, 672, "termina antes de tiempo"},
      {"zone count 0",
       [](OpcionesLineas& o) {
         o.Tipo = "2";
         o.Recintos = 0;
       },
       0, "", 0, 194, "al menos un recinto"},
      {"zone of an opening out of range",
       [](OpcionesLineas& o) {
         o.Tipo = "2";
         o.HuecosNorte = 2;
         o.ZonasHuecos = {0, 1};
       },
       0, "", 0, 0, "no existe"},
      {"material index out of range",
       [](OpcionesLineas& o) {
         o.Materiales = 2;
         o.Composiciones = {{"MuroExt1", {0, 2}}};
       },
       0, "", 0, 0, "no existe"},
      {"unknown slot code",
       [](OpcionesLineas& o) { o.Composiciones = {{"MuroExt10", {}}}; },
       0, "", 0, 0, "ningún cerramiento"},
      {"service kind out of the list",
       [](OpcionesLineas& o) {
         o.Sub21 = false;
         o.Sistemas = 1;
         o.TipoSistema = "7";
       },
       0, "", 0, 0, "tipo de sistema"},
  };
  for (const Caso& k : casos) {
    OpcionesLineas o;
    k.opciones(o);
    auto lineas = pruebas::ProyectoLineas(o).Lineas(pruebas::MarcaLineas(o));
    if (k.valor > 0) lineas[2 * k.valor + 1] = k.texto;
    if (k.corte > 0) lineas.resize(k.corte);
    Edificio e;
    ReiniciaRegistrosLectura(e);
    const ResultadoLectura r = LeeLineas(lineas, o.Sub21 ? GeneracionLineas::Sub21 : GeneracionLineas::V21, e);
    EXPECT_FALSE(r.Correcto) << k.que;
    if (k.linea > 0) {
      EXPECT_EQ(r.Linea, k.linea) << k.que;
    }
    EXPECT_GT(r.Linea, 0) << k.que;
    EXPECT_NE(r.Motivo.find(k.motivo), std::string::npos) << k.que << ": " << r.Motivo;
  }
}

}  // namespace

namespace {

TEST(LectorTabla21, TheShorterTableSequenceFillsOneZoneAndLeavesWhatItDoesNotCarry) {
  const ScopedDecimalSeparator coma(',');
  for (const char* tipo : {"1", "2"}) {  // the building kind does not change the sequence
    OpcionesLineas o;
    o.Tabla21 = true;
    o.Tipo = tipo;
    o.HuecosNorte = 2;
    const auto registros = pruebas::LineasAntiguas(o);
    ASSERT_EQ(pruebas::ProyectoLineas(o).Numero(), 315);
    ASSERT_EQ(registros.size(), 632u);
    EXPECT_EQ(registros[191], "\"1\"");  // record 192: the typology count

    Edificio e;
    ReiniciaRegistrosLectura(e);
    e.GetComposicion(21)->U = 7;
    e.GetRecinto(0)->ACUBIERTATER = 9;
    const ResultadoLectura r = LeeLineas(registros, GeneracionLineas::Tabla21, e, FormaFichero::RegistrosConComentarios);
    ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
    const DatosGenerales d = e.GetDatosGenerales();
    EXPECT_EQ(d.Tipologia, tipo);
    EXPECT_EQ(d.TipoCertificacion, "Nuevo");  // not in the file: the open's reset value
    EXPECT_EQ(d.NumExpediente, "v0003");
    EXPECT_EQ(d.CertificadorTitulacion, "v0077");
    EXPECT_EQ(e.GetLocalizacion().Latitud, En(82));
    ASSERT_EQ(e.GetNumRecintos(), 1);
    EXPECT_EQ(e.GetRecinto(0)->Superficie, En(105));
    const Construccion c = e.GetConstruccion();
    EXPECT_EQ(c.ULSueloTerreno, En(118));
    EXPECT_EQ(c.FiForjados, 0.0f);
    EXPECT_EQ(c.ModoLongitudPilares, "Estimados");
    EXPECT_EQ(e.GetComposicion(15)->U, En(122));
    EXPECT_EQ(e.GetComposicion(21)->U, 7.0f);  // no roof against the ground in this generation
    EXPECT_EQ(e.GetRecinto(0)->ACUBIERTATER, 9.0f);
    EXPECT_EQ(e.GetComposicion(25)->U, En(145));
    ASSERT_EQ(e.GetNumHuecos(), 1);
    const Huecos& g = *e.GetHuecos(0);
    EXPECT_EQ(g.GetColumna(0)->GetNumHuecos(), 2);
    EXPECT_EQ(g.GetColumna(0)->GetRecinto(1), e.GetRecinto(0));
    EXPECT_EQ(g.GetColumna(7)->GetNumHuecos(), 0);
    EXPECT_EQ(g.AlturaCaja, 0.25f);
    EXPECT_EQ(g.VinfCaja, En(257));
    EXPECT_EQ(g.TipoHueco, 2);
    EXPECT_EQ(d.AporteSolar, En(263));
    EXPECT_EQ(e.GetConstruccion().MarcaConstruccion, "Si");
    ASSERT_EQ(e.GetNumSistemasResidenciales(), 1);
    EXPECT_EQ(e.GetSistemaResidencial(0)->GetNombre(), "ACS");
  }
}

}  // namespace

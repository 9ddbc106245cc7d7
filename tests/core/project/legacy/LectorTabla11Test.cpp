// The table generations "TALVO v1.0", "TALVO v1.1" and "TALVO v1.2": the fixed sequence, the
// values derived where the files carry none, and the markers read alike.
#include "core/project/legacy/LectorTabla11.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/legacy/ProyectosTabla11.h"

namespace {

using pruebas::OpcionesTabla11;

// Expected values are position-coded: value k of a built sequence reads back as k + 0.5, so
// En(1136) = 1136.5 shows the field came from value 1136.
float En(int k) { return static_cast<float>(k) + 0.5f; }

// Resets the building's read state first, then builds the records and the marker from the same
// options so the two always agree.
ResultadoLectura Lee(const OpcionesTabla11& o, Edificio& e) {
  ReiniciaRegistrosLectura(e);
  return LeeTabla11(pruebas::RegistrosTabla11(o), pruebas::MarcaTabla11(o), e);
}

TEST(LectorTabla11, TheFixedSequenceEndsAtRecord2378AndFillsTheFirstZone) {
  // The option strings such as "1,5" are written with a comma, so reads in this scope must parse
  // the comma as the decimal separator.
  const ScopedDecimalSeparator coma(',');
  OpcionesTabla11 o;
  // Default options build "TALVO v1.1": 2378 records. Value k sits at record 2k + 2, so value 1136
  // is record 2274 and value 44 is record 90.
  ASSERT_EQ(pruebas::RegistrosTabla11(o).size(), 2378u);
  OpcionesTabla11 v10;
  v10.V11 = false;
  // The "TALVO v1.0" sequence is two records, one comment-and-value pair, shorter.
  ASSERT_EQ(pruebas::RegistrosTabla11(v10).size(), 2376u);

  Edificio e;
  const ResultadoLectura r = Lee(o, e);
  // On failure, prints the record number and the reason the reader gives.
  ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
  EXPECT_EQ(r.Fecha, (TDate{2004, 3, 5}));
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.EdifTitulo, "Casa de prueba   ");  // six parts, empty ones keep their blanks
  EXPECT_EQ(d.NumExpediente, "v0007");
  EXPECT_EQ(d.ProyectistaApellidos, "v0010");
  EXPECT_EQ(d.Tipologia, "1");
  // 116 + 17 × 60 = 1136: the value right after seventeen fixed group places of 60 values each,
  // starting at the first width (value 116).
  EXPECT_EQ(d.AporteSolar, En(1136));  // record 2274
  EXPECT_EQ(e.GetLocalizacion().Latitud, En(15));
  EXPECT_EQ(e.GetVentilacion().Tipologia1.NumBanos, 14);
  EXPECT_EQ(e.GetVentilacion().RenovacionesHora, En(30));
  const Recinto& z = *e.GetRecinto(0);
  EXPECT_EQ(z.Superficie, En(28));
  // Record 92, a second roof U other than record 90's: the shaded part becomes roof type 2.
  EXPECT_EQ(e.GetComposicion(15)->U, En(44));  // record 90
  // Roof type 2's U comes from record 92, value 45.
  EXPECT_EQ(e.GetComposicion(16)->U, En(45));
  // The shaded-roof area leaves field H2 at zero; record 70's area is written to both H12 and H22.
  EXPECT_EQ(z.ACUBIERTAH2, 0.0f);
  EXPECT_EQ(z.ACUBIERTAH12, En(34));  // record 70
  EXPECT_EQ(z.ACUBIERTAH22, En(34));
  EXPECT_EQ(e.GetConstruccion().NumTiposCubiertasHz, 1);
  EXPECT_EQ(e.GetComposicion(28)->U, En(48));
  EXPECT_EQ(e.GetConstruccion().RenovBuhardilla1, 2);
  // North fold: the shaded north part added to the north area, its own field 0.
  EXPECT_EQ(z.AMURON1, En(50) + En(56));
  EXPECT_EQ(z.AMURON1Var, 0.0f);
  EXPECT_EQ(z.AMUROE1Var, En(61));
  // The third wall type folds the same way: values 74 and 80 are summed.
  EXPECT_EQ(z.AMURON3, En(74) + En(80));
  EXPECT_EQ(e.GetComposicion(0)->U, En(90));
  EXPECT_EQ(e.GetConstruccion().ProfundidadMuroTerreno1, 1.0f);  // depth 0
  // The side is sqrt(25) = 5 m, so the four sides give 20.
  EXPECT_EQ(z.PerimetroSueloTerreno, 20.0f);  // a square of 25 m2
  EXPECT_EQ(z.PerimetroVacioSani, 0.0f);      // a negative area has none
  EXPECT_EQ(e.GetConstruccion().AislamientoSueloTerreno1, "Periferico");
  EXPECT_EQ(e.GetConstruccion().ResistenciaAislanteSuelo1, En(114));
  // The file carries none of these six compositions, so they keep fixed U values: 1.0 for slots 7,
  // 42 and 23, and 1.2 for slots 9, 44 and 25.
  for (int slot : {7, 42, 23}) EXPECT_EQ(e.GetComposicion(slot)->U, 1.0f) << slot;
  for (int slot : {9, 44, 25}) EXPECT_EQ(e.GetComposicion(slot)->U, 1.2f) << slot;
  EXPECT_EQ(e.GetConstruccion().MarcaConstruccion, "Si");
  // Exactly one residential service is built, and it is named "ACS".
  ASSERT_EQ(e.GetNumSistemasResidenciales(), 1);
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetNombre(), "ACS");
}

TEST(LectorTabla11, BridgeTransmittancesComeFromTheOldCodes) {
  // c and p are the old bridge and pillar codes. The floats are the transmittances each pair must
  // produce, and the two ints are the renumbered pillar code and the existence flag.
  struct Caso {
    int c, p;
    float ventanas, forjados, cubiertas, esquinas, terreno, pilares;
    int pilaresFinal, existenFinal;
  };
  // Codes 1/0 and 1/1 differ only in the pillar U (0.1 against 0.8) and the final pillar code.
  // Code 2/2 gives a pillar U of 0, pillar code 3, and "Sin pilares".
  const Caso casos[] = {
      {0, 0, 0.27f, 0.4f, 0.43f, 0.15f, 0.13f, 0.1f, 1, 0},
      {1, 0, 0.16f, 0.15f, 0.3f, 0.15f, 0.12f, 0.1f, 1, 0},
      {1, 1, 0.16f, 0.15f, 0.3f, 0.15f, 0.12f, 0.8f, 0, 0},
      {2, 2, 0.05f, 0.0f, 0.18f, 0.15f, 0.1f, 0.0f, 3, 1},
  };
  for (const Caso& k : casos) {
    OpcionesTabla11 o;
    o.CodigoPuentes = k.c;
    o.CodigoPilares = k.p;
    Edificio e;
    ASSERT_TRUE(Lee(o, e).Correcto);
    const Construccion c = e.GetConstruccion();
    // Whatever the codes, this generation always ends in bridge mode 4.
    EXPECT_EQ(c.ModoPuentes, 4) << k.c;
    EXPECT_EQ(c.PuentesVentanas, 1) << k.c;  // old 0, renumbered
    EXPECT_EQ(c.ULVentanas, k.ventanas) << k.c;
    EXPECT_EQ(c.ULForjados, k.forjados) << k.c;
    EXPECT_EQ(c.ULCubiertas, k.cubiertas) << k.c;
    // The floor-to-exterior transmittance takes the same table value as the roofs.
    EXPECT_EQ(c.ULSueloExterior, k.cubiertas) << k.c;
    EXPECT_EQ(c.ULEsquinaSaliente, k.esquinas) << k.c;
    EXPECT_EQ(c.ULSueloTerreno, k.terreno) << k.c;
    EXPECT_EQ(c.ULPilares, k.pilares) << k.c << " " << k.p;
    EXPECT_EQ(c.PuentesPilares, k.pilaresFinal) << k.p;
    EXPECT_EQ(c.ExistenPilares, k.existenFinal) << k.p;  // 0 "Con pilares", 1 "Sin pilares"
  }
  // A code with no row of the tables would leave the transmittances unset: refused.
  for (const auto& [puentes, pilares] : {std::pair{3, 0}, {0, 3}, {-1, 0}}) {
    OpcionesTabla11 o;
    o.CodigoPuentes = puentes;
    o.CodigoPilares = pilares;
    Edificio e;
    const ResultadoLectura r = Lee(o, e);
    EXPECT_FALSE(r.Correcto) << puentes << " " << pilares;
    // The reason names the accepted range, 0 to 2.
    EXPECT_NE(r.Motivo.find("que no es ninguno de los códigos que conoce el programa (de 0 a 2)"),
              std::string::npos)
        << r.Motivo;
  }
}

TEST(LectorTabla11, PermeabilityWallTypesGroupsAndCounts) {
  const ScopedDecimalSeparator coma(',');
  // B3 and A4 give a permeability of 50; C1 and E1 give 27.
  for (const auto& [zona, permeabilidad] :
       {std::pair{"B3", 50.0f}, {"A4", 50.0f}, {"C1", 27.0f}, {"E1", 27.0f}}) {
    OpcionesTabla11 o;
    o.Zona = zona;
    Edificio e;
    ASSERT_TRUE(Lee(o, e).Correcto);
    EXPECT_EQ(e.GetHuecos(0)->Permeabilidad, permeabilidad) << zona;
  }
  {
    OpcionesTabla11 o;
    o.Zona = "b3";  // zones are compared with case: no climate zone
    Edificio e;
    EXPECT_FALSE(Lee(o, e).Correcto);
  }
  // The count depends on which U strings are non-zero: both zero gives 0 types, only the first
  // gives 1, and a non-zero second gives 2 whatever the first is.
  struct Muros {
    const char *u1, *u2;
    int tipos;
  };
  for (const Muros& m : {Muros{"0", "0", 0}, Muros{"1,5", "0", 1}, Muros{"0", "1,5", 2}, Muros{"0,8", "1,5", 2}}) {
    OpcionesTabla11 o;
    o.U1 = m.u1;
    o.U2 = m.u2;
    Edificio e;
    ASSERT_TRUE(Lee(o, e).Correcto);
    EXPECT_EQ(e.GetConstruccion().NumTiposMurosExt, m.tipos) << m.u1 << " " << m.u2;
  }
  struct Grupos {
    int k;
    int grupos;
  };
  // An option of k gives k + 1 groups, and -1 gives none. Seventeen groups fill the fixed places;
  // the eighteenth has no place of its own.
  for (const Grupos& g : {Grupos{-1, 0}, Grupos{0, 1}, Grupos{16, 17}, Grupos{17, 18}}) {
    OpcionesTabla11 o;
    o.Grupos = g.k;
    Edificio e;
    ASSERT_TRUE(Lee(o, e).Correcto) << g.k;
    ASSERT_EQ(e.GetNumHuecos(), g.grupos) << g.k;
    EXPECT_EQ(e.GetDatosGenerales().AporteSolar, En(1136)) << g.k;  // the places are fixed
    if (g.grupos == 0) continue;
    const Huecos& primero = *e.GetHuecos(0);
    EXPECT_EQ(primero.Nombre, "Grupo_1");
    EXPECT_EQ(primero.Ancho, En(116));
    EXPECT_EQ(primero.GetColumna(0)->GetNumHuecos(), 1);  // 0,5 + 0,5
    EXPECT_EQ(primero.GetColumna(1)->GetNumHuecos(), 2);  // 2,9
    EXPECT_EQ(primero.IndiceJunta, 0);
    // "TALVO v1.1" carries no shutter box, so the box kind and height take these defaults.
    EXPECT_EQ(primero.TipoUCaja, 3);
    EXPECT_EQ(primero.AlturaCaja, 0.25f);
    const Huecos& ultimo = *e.GetHuecos(g.grupos - 1);
    // The eighteenth group is beyond the fixed places, so it keeps a new group's name, "Grupo_1",
    // rather than "Grupo_18".
    EXPECT_EQ(ultimo.Nombre, g.grupos == 18 ? "Grupo_1" : "Grupo_" + std::to_string(g.grupos));
    EXPECT_EQ(ultimo.CajaPersiana, 1);
  }
}

TEST(LectorTabla11, BothMarkersReadAlikeAndOpenAsProjects) {
  const ScopedDecimalSeparator coma(',');
  pruebas::CarpetaTemporal carpeta;
  OpcionesTabla11 v11;
  // Pillar code 2 is expected to end as pillar code 3 with a pillar U of 0, in both generations.
  v11.CodigoPilares = 2;
  OpcionesTabla11 v10 = v11;
  v10.V11 = false;
  std::string escritos[2];
  std::string versiones[2];
  int i = 0;
  for (const OpcionesTabla11& o : {v11, v10}) {
    const std::string ruta = carpeta / (o.V11 ? "v11.txt" : "v10.txt");
    // Writes the records as the bytes of an old file, so LeeProyecto has to recognise the marker
    // by itself.
    pruebas::EscribeBytes(ruta, pruebas::ConstructorAntiguo::Bytes(pruebas::RegistrosTabla11(o)));
    GestorEdifActivo gestor;
    const ResultadoApertura r = LeeProyecto(ruta, gestor, ContextoCalculo{});
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    versiones[i] = r.Version;
    // The values stand one place earlier in the "TALVO v1.0" file: compare what both carry.
    Edificio& e = *gestor.m_viejo;
    EXPECT_EQ(e.GetConstruccion().PuentesPilares, 3);
    EXPECT_EQ(e.GetConstruccion().ULPilares, 0.0f);
    EXPECT_EQ(e.GetDatosGenerales().EdifTitulo, "Casa de prueba   ");
    EXPECT_EQ(e.GetNumHuecos(), 1);
    // Both writes use the same fixed date from pruebas::Fecha(), so their first 200 characters can
    // be compared byte for byte.
    escritos[i++] = EscribeProyecto(e, pruebas::Fecha()).substr(0, 200);
  }
  // The "TALVO v1.1" file reports "TALVO_v2.1" as its version, while the "TALVO v1.0" file reports
  // its own marker.
  EXPECT_EQ(versiones[0], "TALVO_v2.1");
  EXPECT_EQ(versiones[1], "TALVO v1.0");
  EXPECT_EQ(escritos[0], escritos[1]);
}

TEST(LectorTabla11, DamagedFilesAreRefusedWithTheirRecord) {
  const ScopedDecimalSeparator coma(',');
  auto registros = pruebas::RegistrosTabla11();
  // Index 2 × 31 + 1 = 63 holds value 31. Errors report the index plus one, so the expected record
  // is 64.
  registros[2 * 31 + 1] = "\"x\"";  // value 31, record 64: the old bridge code
  Edificio e;
  ReiniciaRegistrosLectura(e);
  ResultadoLectura r = LeeTabla11(registros, "TALVO v1.1", e);
  EXPECT_FALSE(r.Correcto);
  EXPECT_EQ(r.Linea, 64);
  registros = pruebas::RegistrosTabla11();
  // Keeps indices 0..1999, which ends on value 999. The next value needed, 1000, would be record 2
  // × 1000 + 2 = 2002.
  registros.resize(2000);
  Edificio e2;
  ReiniciaRegistrosLectura(e2);
  r = LeeTabla11(registros, "TALVO v1.1", e2);
  EXPECT_FALSE(r.Correcto);
  EXPECT_EQ(r.Linea, 2002);
  EXPECT_NE(r.Motivo.find("termina antes de tiempo"), std::string::npos);
}

// "TALVO v1.2" carries the bridge codes and transmittances and the shutter box, permeability and
// opening kind of each group; every value after the bridges stands nine places later, every value
// after the first group place seven more per place.
TEST(LectorTabla12, TheLongerSequenceCarriesBridgesAndShutterBoxes) {
  const ScopedDecimalSeparator coma(',');
  OpcionesTabla11 o;
  o.V12 = true;
  o.Grupos = 1;
  o.U1 = "1,5";  // the second exterior-wall type is in use
  o.Zona = "B3";  // nor the permeability from the climate zone
  // 2634 − 2378 = 256 records = 128 values, which is 9 bridge values plus 7 more in each of the 17
  // places (9 + 7 × 17).
  ASSERT_EQ(pruebas::RegistrosTabla11(o).size(), 2634u);

  Edificio e;
  const ResultadoLectura r = Lee(o, e);
  ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
  EXPECT_EQ(e.GetDatosGenerales().EdifTitulo, "Casa de prueba   ");
  const Construccion c = e.GetConstruccion();
  // Here the bridge mode is read from the file, not set to 4 as in "TALVO v1.1".
  EXPECT_EQ(c.ModoPuentes, 1);
  EXPECT_EQ(c.PuentesPilares, 1);    // old 0, renumbered
  EXPECT_EQ(c.ExistenPilares, 0);    // old 1
  EXPECT_EQ(c.PuentesVentanas, 2);   // old 2 stays
  // Value 35 is record 2 × 35 + 2 = 72.
  EXPECT_EQ(c.ULForjados, En(35));   // record 72
  EXPECT_EQ(c.ULSueloExterior, En(37));
  EXPECT_EQ(c.ULVentanas, En(39));   // record 80
  EXPECT_EQ(c.ULPilares, En(40));
  EXPECT_EQ(c.ULSueloTerreno, En(41));
  EXPECT_EQ(c.NumTiposMurosExt, 1);
  EXPECT_EQ(e.GetComposicion(0)->U, En(99));  // record 200
  EXPECT_EQ(e.GetComposicion(1)->U, 1.5f);
  EXPECT_EQ(e.GetRecinto(0)->PerimetroSueloTerreno, 20.0f);
  for (int slot : {7, 42, 23}) EXPECT_EQ(e.GetComposicion(slot)->U, 1.0f) << slot;
  for (int slot : {9, 44, 25}) EXPECT_EQ(e.GetComposicion(slot)->U, 1.2f) << slot;

  // With Grupos = 1 there are two groups, built from the first two places.
  ASSERT_EQ(e.GetNumHuecos(), 2);
  for (int s = 0; s < 2; ++s) {
    const Huecos& g = *e.GetHuecos(s);
    // The nine bridge values move the first width from 116 to 125. Each place grows from 60 to 67
    // values, and the box U, box infiltration and permeability sit at offsets 60, 61 and 62.
    const int base = 125 + 67 * s;  // the width, first value of the place
    EXPECT_EQ(g.Nombre, "Grupo_" + std::to_string(s + 1));
    EXPECT_EQ(g.Ancho, En(base));
    EXPECT_EQ(g.GetColumna(0)->GetNumHuecos(), 1);
    EXPECT_EQ(g.GetColumna(1)->GetNumHuecos(), 2);
    EXPECT_EQ(g.IndiceJunta, 0);
    EXPECT_EQ(g.UCaja, En(base + 60));
    EXPECT_EQ(g.AlturaCaja, 0.25f);
    EXPECT_EQ(g.VinfCaja, En(base + 61));
    EXPECT_EQ(g.Permeabilidad, En(base + 62));
    // When the file carries a box, the shutter-box flag is 0, not the 1 seen in files without one.
    EXPECT_EQ(g.CajaPersiana, 0);
    EXPECT_EQ(g.TipoUCaja, 2);
    EXPECT_EQ(g.TipoVinfCaja, 0);
    EXPECT_EQ(g.TipoHueco, 2);
  }
  // 125 + 17 × 67 = 1264: the value right after the last fixed place.
  EXPECT_EQ(e.GetDatosGenerales().AporteSolar, En(1264));  // record 2530
  EXPECT_EQ(c.MarcaConstruccion, "Si");                     // record 2634
  ASSERT_EQ(e.GetNumSistemasResidenciales(), 1);

  // Reuses the v1.2 options with no groups and with seventeen groups, the last fixed place.
  for (const auto& [k, grupos] : {std::pair{-1, 0}, {16, 17}}) {
    o.Grupos = k;
    Edificio otro;
    ASSERT_TRUE(Lee(o, otro).Correcto) << k;
    EXPECT_EQ(otro.GetNumHuecos(), grupos);
    EXPECT_EQ(otro.GetDatosGenerales().AporteSolar, En(1264)) << k;  // the places are fixed
    if (grupos > 0) {
      // Place 16's width is value 125 + 67 × 16 = 1197.
      EXPECT_EQ(otro.GetHuecos(16)->Ancho, En(125 + 67 * 16));
    }
  }
}

TEST(LectorTabla12, DamagedFilesAreRefusedWithTheirRecord) {
  const ScopedDecimalSeparator coma(',');
  OpcionesTabla11 o;
  o.V12 = true;
  auto registros = pruebas::RegistrosTabla11(o);
  registros[2 * 34 + 1] = "\"si\"";  // value 34, record 70: the window-bridge code
  Edificio e;
  ReiniciaRegistrosLectura(e);
  ResultadoLectura r = LeeTabla11(registros, "TALVO v1.2", e);
  EXPECT_FALSE(r.Correcto);
  EXPECT_EQ(r.Linea, 70);
  registros = pruebas::RegistrosTabla11(o);
  registros.resize(2633);  // the closing flag missing
  Edificio e2;
  ReiniciaRegistrosLectura(e2);
  r = LeeTabla11(registros, "TALVO v1.2", e2);
  EXPECT_FALSE(r.Correcto);
  // 2633 records remain, so the first missing record, the closing flag, is number 2634.
  EXPECT_EQ(r.Linea, 2634);
  EXPECT_NE(r.Motivo.find("termina antes de tiempo"), std::string::npos);
}

// "TALVO v1.3" and "TALVO v2.0": the general data of building, promoter and designer, the
// perimeters and six U values read, one named block per opening group, the joint kind only in the
// second.
TEST(LectorTabla20, BothMarkersReadTheSameSequenceButForTheJointKind) {
  const ScopedDecimalSeparator coma(',');
  OpcionesTabla11 v13;
  v13.V13 = true;
  v13.Grupos = 1;
  OpcionesTabla11 v20 = v13;
  v20.V20 = true;
  // Two header records, then comment-and-value pairs: 209 fixed values plus one block per group,
  // with no fixed places. Grupos = 1 gives two blocks.
  ASSERT_EQ(pruebas::RegistrosTabla11(v13).size(), 2u + 2u * (209 + 68 * 2));
  ASSERT_EQ(pruebas::RegistrosTabla11(v20).size(), 2u + 2u * (209 + 69 * 2));

  for (const OpcionesTabla11& o : {v13, v20}) {
    SCOPED_TRACE(pruebas::MarcaTabla11(o));
    // The joint kind adds one value to each "TALVO v2.0" block.
    const int porGrupo = o.V20 ? 69 : 68;
    Edificio e;
    ReiniciaRegistrosLectura(e);
    // Taken after the reset and compared after the read, to show the read leaves the remote
    // obstacles unchanged.
    const ObstaculosRemotos obstaculos = e.GetObstaculosRemotos();
    const ResultadoLectura r = Lee(o, e);
    ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
    EXPECT_EQ(r.Fecha, (TDate{2004, 3, 5}));
    const DatosGenerales d = e.GetDatosGenerales();
    EXPECT_EQ(d.Tipologia, "1");  // the global data's, not the first value's
    EXPECT_EQ(d.NumExpediente, "v0003");
    EXPECT_EQ(d.EdifTitulo, "v0004");
    EXPECT_EQ(d.EdifProvincia, "v0008");
    EXPECT_EQ(d.Libre1, DatosGenerales{}.Libre1);  // passed over
    EXPECT_EQ(d.PromotorApellidos, "v0010");
    EXPECT_EQ(d.Promotoremail, "v0019");
    EXPECT_EQ(d.ProyectistaApellidos, "v0021");
    EXPECT_EQ(d.ProyectistaProfesion, "v0034");
    EXPECT_EQ(e.GetLocalizacion().Latitud, En(39));
    EXPECT_EQ(e.GetObstaculosRemotos(), obstaculos);
    const Construccion c = e.GetConstruccion();
    EXPECT_EQ(c.ULForjados, En(59));
    EXPECT_EQ(c.PuentesPilares, 1);  // old 0, renumbered
    EXPECT_EQ(e.GetComposicion(0)->U, En(123));
    const Recinto& z = *e.GetRecinto(0);
    EXPECT_EQ(z.PerimetroVacioSani, En(137));  // read, not derived from the areas
    EXPECT_EQ(z.PerimetroSueloTerreno, En(138));
    // The six U values are read in this slot order, from values 150 to 155.
    const int slots[6] = {7, 9, 42, 44, 23, 25};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(e.GetComposicion(slots[k])->U, En(150 + k)) << slots[k];

    ASSERT_EQ(e.GetNumHuecos(), 2);
    for (int g = 0; g < 2; ++g) {
      const Huecos& h = *e.GetHuecos(g);
      const int base = 157 + porGrupo * g;  // the name, first value of the block
      EXPECT_EQ(h.Nombre, "Ventanas " + std::to_string(g + 1));
      EXPECT_EQ(h.Ancho, En(base + 1));
      EXPECT_EQ(h.GetColumna(0)->GetNumHuecos(), 1);
      EXPECT_EQ(h.GetColumna(1)->GetNumHuecos(), 2);
      EXPECT_EQ(h.IndiceMarco, 3);
      // Only "TALVO v2.0" reads a joint kind; "TALVO v1.3" keeps 0.
      EXPECT_EQ(h.IndiceJunta, o.V20 ? 4 : 0);
      EXPECT_EQ(h.IndiceSombraFija, 0);
      // The glass U sits 51 values before the block's end and the box U sits 7 before it. For the
      // first v1.3 block, 157 + 68 − 51 = 174.
      EXPECT_EQ(h.UCristal, En(base + porGrupo - 51));
      EXPECT_EQ(h.UCaja, En(base + porGrupo - 7));
      EXPECT_EQ(h.AlturaCaja, 0.25f);
      EXPECT_EQ(h.TipoHueco, 2);
    }
    // The solar contribution follows the last block. In v2.0 with two groups that is 157 + 2 × 69
    // = 295.
    EXPECT_EQ(d.AporteSolar, En(157 + 2 * porGrupo));
    EXPECT_EQ(c.MarcaConstruccion, "Si");
  }

  // The group count is open-ended here: -1 gives none, 0 gives one, and 2 gives three, each moving
  // the solar value by 69 per block.
  for (const auto& [k, grupos] : {std::pair{-1, 0}, {0, 1}, {2, 3}}) {
    OpcionesTabla11 o = v20;
    o.Grupos = k;
    Edificio e;
    ASSERT_TRUE(Lee(o, e).Correcto) << k;
    EXPECT_EQ(e.GetNumHuecos(), grupos) << k;
    EXPECT_EQ(e.GetDatosGenerales().AporteSolar, En(157 + 69 * std::max(grupos, 0))) << k;
  }
}

TEST(LectorTabla20, DamagedFilesAreRefusedWithTheirRecord) {
  const ScopedDecimalSeparator coma(',');
  OpcionesTabla11 o;
  o.V20 = true;
  auto registros = pruebas::RegistrosTabla11(o);
  // Index 349 is value 174, reported as record 350. In v2.0 that is the first block's joint kind,
  // so "4b" fails the integer read.
  registros[2 * 174 + 1] = "\"4b\"";  // value 174, record 350: the joint kind of the group
  Edificio e;
  ReiniciaRegistrosLectura(e);
  ResultadoLectura r = LeeTabla11(registros, "TALVO v2.0", e);
  EXPECT_FALSE(r.Correcto);
  EXPECT_EQ(r.Linea, 350);
  // The same record in a "TALVO v1.3" file is the glass U, a real.
  OpcionesTabla11 v13;
  v13.V13 = true;
  registros = pruebas::RegistrosTabla11(v13);
  // Drops the last three records. The reported record is one past those kept, the first one
  // missing.
  registros.resize(registros.size() - 3);
  Edificio e2;
  ReiniciaRegistrosLectura(e2);
  r = LeeTabla11(registros, "TALVO v1.3", e2);
  EXPECT_FALSE(r.Correcto);
  EXPECT_EQ(r.Linea, static_cast<int>(registros.size()) + 1);
  EXPECT_NE(r.Motivo.find("termina antes de tiempo"), std::string::npos);
}

}  // namespace

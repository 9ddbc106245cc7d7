// The oldest table generations: "vpQMV 1.0" .. "vpQMV 1.2" (one value per record) and
// "vpQMV 2.0" .. "vpQMV 2.2", "TALVO 1.0", "TALVO_1.0" (a comment record before each value).
// Values are position-coded by the test builder: value k holds k + 0.5 (En(k)).
#include "core/project/legacy/LectorTabla11.h"
#include "core/project/legacy/LectorTablaPrevia.h"

#include <gtest/gtest.h>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/legacy/ProyectosPrevios.h"

namespace {

using pruebas::OpcionesPrevias;

float En(int k) { return static_cast<float>(k) + 0.5f; }

OpcionesPrevias Con(const std::string& marca) {
  OpcionesPrevias o;
  o.Marca = marca;
  if (pruebas::EsLayoutA(marca)) {
    // Layout A codes its flags: "1" is yes.
    o.ACS = o.Mixto = o.SoloFrio = "1";
    o.Acumulador = "0";
  }
  return o;
}

ResultadoLectura Lee(const OpcionesPrevias& o, Edificio& e) {
  ReiniciaRegistrosLectura(e);
  return LeeTablaPrevia(pruebas::RegistrosPrevios(o), o.Marca, e);
}

const SistemaResidencial* Servicio(const Edificio& e, const std::string& tipo) {
  for (int i = 0; i < e.GetNumSistemasResidenciales(); ++i)
    if (e.GetSistemaResidencial(i)->GetTipo() == tipo) return e.GetSistemaResidencial(i);
  return nullptr;
}

// Where each file ends and where its installation starts, as the fixed places make them.
TEST(LectorTablaPrevia, EveryGenerationHasItsFixedLengthAndReadsItsInstallationWhereItStarts) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* marca;
    size_t registros;  // the whole file
    int solar;         // the value of the solar contribution, first of the installation
  };
  const Caso casos[] = {
      {"vpQMV 1.0", 1 + 95 + 1 + 38 + 9 * 36 + 46, 460 - 1},
      {"vpQMV 1.1", 556, 508},  // installation at record 509
      {"vpQMV 1.2", 561, 508},
      {"vpQMV 2.0", 2362, 1129},  // group count at record 218, installation at 2260
      {"vpQMV 2.1", 2364, 1130},
      {"vpQMV 2.2", 2364, 1130},
      {"TALVO 1.0", 2366, 1130},
      {"TALVO_1.0", 2374, 1134},  // group count at record 228, installation at 2270
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.marca);
    const OpcionesPrevias o = Con(k.marca);
    ASSERT_EQ(pruebas::RegistrosPrevios(o).size(), k.registros);
    Edificio e;
    const ResultadoLectura r = Lee(o, e);
    ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
    EXPECT_EQ(r.Fecha, (TDate{2004, 3, 5}));
    EXPECT_EQ(e.GetInstalaciones().DatoAntiguo, En(k.solar));
    EXPECT_EQ(e.GetDatosGenerales().AporteSolar, En(k.solar));
    EXPECT_EQ(e.GetNumRecintos(), 1);
    EXPECT_EQ(e.GetVentilacion().Tipologia1.NumViviendas, 1);
    EXPECT_EQ(e.GetDatosGenerales().EdifTitulo, "A  B C D E");
    EXPECT_EQ(e.GetLocalizacion().Latitud, En(15));
    EXPECT_EQ(e.GetConstruccion().ModoPuentes, 4);  // old code 3, renumbered
    for (int slot : {7, 42, 23}) EXPECT_EQ(e.GetComposicion(slot)->U, 1.0f) << slot;
    for (int slot : {9, 44, 25}) EXPECT_EQ(e.GetComposicion(slot)->U, 1.2f) << slot;
    // The old record's hot water, combined boiler and cooling-only unit become services.
    ASSERT_NE(Servicio(e, "ACS"), nullptr);
    ASSERT_NE(Servicio(e, "ACS+Calefaccion"), nullptr);
    ASSERT_NE(Servicio(e, "Refrigeracion"), nullptr);
    // No file carries a shutter box or an opening kind.
    ASSERT_EQ(e.GetNumHuecos(), 1);
    const Huecos& g = *e.GetHuecos(0);
    EXPECT_EQ(g.Nombre, "Grupo_1");
    EXPECT_EQ(g.CajaPersiana, 1);
    EXPECT_EQ(g.TipoUCaja, 3);
    EXPECT_EQ(g.TipoVinfCaja, 0);
    EXPECT_EQ(g.TipoHueco, 0);
    EXPECT_EQ(g.AlturaCaja, 0.25f);
    EXPECT_EQ(g.Permeabilidad, Huecos(nullptr).Permeabilidad);
    EXPECT_EQ(g.GetColumna(0)->GetNumHuecos(), 3);  // 1,5 + 1,5
    EXPECT_EQ(g.GetColumna(1)->GetNumHuecos(), 2);  // 2,9
    EXPECT_EQ(g.GetColumna(7)->GetNumHuecos(), 0);
  }
}

TEST(LectorTablaPrevia, LayoutAHasItsOwnOrderMaximaCodesAndGlassRecords) {
  const ScopedDecimalSeparator coma(',');
  Edificio e;
  ReiniciaRegistrosLectura(e);
  const std::string fecha = e.GetDatosGenerales().Fecha;
  OpcionesPrevias o = Con("vpQMV 1.1");
  o.UMuro2 = "0,7";
  ASSERT_TRUE(Lee(o, e).Correcto);
  EXPECT_EQ(e.GetDatosGenerales().Fecha, fecha);  // layout A leaves the date text
  EXPECT_EQ(e.GetDatosGenerales().Tipologia, "1");
  const Recinto& z = *e.GetRecinto(0);
  EXPECT_EQ(z.Superficie, En(24));
  EXPECT_EQ(z.ACUBIERTAOL3, 12.0f);  // attic first, then the ventilated roof
  EXPECT_EQ(z.ACUBIERTAOL1, 20.0f);
  EXPECT_EQ(e.GetComposicion(18)->U, 1.5f);  // the largest of 1.2 0.8 1.5 1.5 0.3 1.0
  EXPECT_EQ(e.GetComposicion(28)->U, En(47));
  EXPECT_EQ(e.GetComposicion(27)->U, En(48));
  EXPECT_EQ(z.AMURON1, En(49));
  EXPECT_EQ(z.AMUROE1, En(54));
  EXPECT_EQ(z.AMUROOL1, En(55));
  EXPECT_EQ(e.GetComposicion(0)->U, En(61));
  EXPECT_EQ(z.AMURON2, En(63));
  EXPECT_EQ(e.GetComposicion(1)->U, 0.7f);
  EXPECT_EQ(e.GetConstruccion().NumTiposMurosExt, 1);  // the second type has a U
  EXPECT_EQ(e.GetComposicion(5)->U, En(76));
  EXPECT_EQ(e.GetConstruccion().ProfundidadMuroTerreno1, 1.0f);
  EXPECT_EQ(e.GetComposicion(40)->U, En(94));  // the later value replaces the earlier
  EXPECT_EQ(e.GetConstruccion().ResistenciaAislanteSuelo1, En(92));
  EXPECT_EQ(e.GetConstruccion().AislamientoSueloTerreno1, "Continuo");
  EXPECT_EQ(z.ASUELOADI, En(95));
  EXPECT_EQ(z.PerimetroSueloTerreno, 20.0f);
  EXPECT_EQ(e.GetConstruccion().MarcaConstruccion, "No");

  const Huecos& g = *e.GetHuecos(0);
  EXPECT_EQ(g.IndiceTipoCristal, 3);
  EXPECT_EQ(g.IndiceCristal, 13);  // the third of the four composition records
  EXPECT_EQ(g.UCristal, En(103));
  EXPECT_EQ(g.IndiceMarco, 7);  // -1 is "Otros"
  EXPECT_EQ(g.UMarco, En(107));
  EXPECT_EQ(g.MultFSVerano, En(127));
  EXPECT_EQ(g.Alto, En(131));  // height before width
  EXPECT_EQ(g.Ancho, En(132));
  EXPECT_EQ(g.LongitudAlero, En(136));
  EXPECT_EQ(g.GetColumna(3)->Separacion, Huecos(nullptr).GetColumna(3)->Separacion);

  // The flags are coded: "1" yes, the storage tank the other way round; the conditioned area
  // is the second of the two values.
  const Instalaciones& i = e.GetInstalaciones();
  EXPECT_EQ(i.ACS, "Si");
  EXPECT_EQ(i.Acumulador, "Si");
  EXPECT_EQ(i.Radiadores, "No");
  EXPECT_EQ(i.ConductosTipo, "1");  // a mode, not a flag: kept as written
  EXPECT_EQ(Servicio(e, "ACS+Calefaccion")->GetSupCalefaccion(), En(555));
  EXPECT_EQ(Servicio(e, "Refrigeracion")->GetSupRefrigeracion(), En(555));

  for (const auto& [texto, kind] :
       {std::pair{"0.0", "Periferico"}, {" 0", "Periferico"}, {"1", "Periferico"}}) {
    o.Aislamiento = texto;
    Edificio otro;
    ASSERT_TRUE(Lee(o, otro).Correcto);
    EXPECT_EQ(otro.GetConstruccion().AislamientoSueloTerreno1, kind) << texto;
  }
}

TEST(LectorTablaPrevia, LayoutAGenerationsDifferInGlassAndInstallation) {
  const ScopedDecimalSeparator coma(',');
  // "vpQMV 1.0": glass family 5 composition 0 whatever the file says, shorter places.
  OpcionesPrevias v10 = Con("vpQMV 1.0");
  v10.Grupos = 1;
  ASSERT_EQ(pruebas::RegistrosPrevios(v10).size(), 1u + 95 + 1 + 2 * 38 + 8 * 36 + 46);
  Edificio e;
  ASSERT_TRUE(Lee(v10, e).Correcto);
  ASSERT_EQ(e.GetNumHuecos(), 2);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(e.GetHuecos(s)->IndiceTipoCristal, 5);
    EXPECT_EQ(e.GetHuecos(s)->IndiceCristal, 0);
    EXPECT_EQ(e.GetHuecos(s)->Nombre, "Grupo_" + std::to_string(s + 1));
  }
  EXPECT_EQ(e.GetHuecos(1)->Ancho, En(97 + 38 + 31));  // the second place's width
  // No conditioned area: the services serve the zone's floor.
  const float suelo = e.GetRecinto(0)->Superficie;
  EXPECT_GT(suelo, 0);
  ASSERT_NE(Servicio(e, "ACS+Calefaccion"), nullptr);
  EXPECT_EQ(Servicio(e, "ACS+Calefaccion")->GetSupCalefaccion(), suelo);
  ASSERT_NE(Servicio(e, "Refrigeracion"), nullptr);
  EXPECT_EQ(Servicio(e, "Refrigeracion")->GetSupRefrigeracion(), suelo);

  // "vpQMV 1.2": one conditioned area, then the heat-pump powers.
  OpcionesPrevias v12 = Con("vpQMV 1.2");
  Edificio e12;
  ASSERT_TRUE(Lee(v12, e12).Correcto);
  EXPECT_EQ(Servicio(e12, "ACS+Calefaccion")->GetSupCalefaccion(), En(554));
  EXPECT_EQ(e12.GetInstalaciones().CalorACS, En(555));
  EXPECT_EQ(e12.GetInstalaciones().WeRadiaBC, En(560));

  // A family outside 1..4 has no composition records.
  OpcionesPrevias otros = Con("vpQMV 1.1");
  otros.Familia = "5";
  ASSERT_EQ(pruebas::RegistrosPrevios(otros).size(), 556u - 4);
  Edificio e5;
  ASSERT_TRUE(Lee(otros, e5).Correcto);
  EXPECT_EQ(e5.GetHuecos(0)->IndiceCristal, 9);
  EXPECT_EQ(e5.GetHuecos(0)->UCristal, En(99));
}

TEST(LectorTablaPrevia, LayoutBGenerationsDifferInAreasRoofsAndTheSpaceNextDoor) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* marca;
    float ventilado, buhardilla;  // zone 0's ventilated roof and attic areas
    float calefaccion, refrigeracion;
    float otroLocalExt;  // the wall of the space next door to the exterior: -1 untouched
  };
  const Caso casos[] = {
      {"vpQMV 2.0", 20, 12, En(25), En(25), -1},  // one conditioned area for both
      {"vpQMV 2.1", 20, 12, En(25), En(26), -1}, {"vpQMV 2.2", 20, 12, En(25), En(26), -1},
      {"TALVO 1.0", 20, 20, En(25), En(26), 0},  {"TALVO_1.0", 12, 20, En(25), En(26), En(85)},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.marca);
    Edificio e;
    ReiniciaRegistrosLectura(e);
    Recinto& antes = *e.GetRecinto(0);
    antes.AMUROOL3 = 7;
    antes.ASUELOOL3 = 7;
    e.GetComposicion(12)->U = 7;
    e.GetComposicion(37)->U = 7;
    const OpcionesPrevias o = Con(k.marca);
    ASSERT_TRUE(LeeTablaPrevia(pruebas::RegistrosPrevios(o), o.Marca, e).Correcto);
    const Recinto& z = *e.GetRecinto(0);
    EXPECT_EQ(z.ACUBIERTAOL1, k.ventilado);
    EXPECT_EQ(z.ACUBIERTAOL3, k.buhardilla);
    EXPECT_EQ(Servicio(e, "ACS+Calefaccion")->GetSupCalefaccion(), k.calefaccion);
    EXPECT_EQ(Servicio(e, "Refrigeracion")->GetSupRefrigeracion(), k.refrigeracion);
    const float otro = k.otroLocalExt < 0 ? 7.0f : k.otroLocalExt;
    EXPECT_EQ(z.AMUROOL3, otro);
    EXPECT_EQ(e.GetComposicion(12)->U, k.otroLocalExt < 0 ? 7.0f : k.otroLocalExt == 0 ? 0.0f : En(92));
    EXPECT_EQ(z.ASUELOOL3, k.otroLocalExt < 0 ? 7.0f : k.otroLocalExt == 0 ? 0.0f : En(98));
    EXPECT_EQ(e.GetComposicion(37)->U, k.otroLocalExt < 0 ? 7.0f : k.otroLocalExt == 0 ? 0.0f : En(104));
    EXPECT_EQ(e.GetDatosGenerales().Fecha, "05/03/2004");
    // The attic U of "TALVO 1.0" is its ventilated roof's.
    const int u27 = 45 - (std::string(k.marca) == "vpQMV 2.0" ? 1 : 0);
    EXPECT_EQ(e.GetComposicion(27)->U, En(u27));
    EXPECT_EQ(e.GetComposicion(28)->U, std::string(k.marca) == "TALVO 1.0" ? En(u27) : En(u27 + 1));
    // The north part shaded by the building joins the north area.
    EXPECT_EQ(z.AMURON1, En(u27 + 3) + En(u27 + 9));
    EXPECT_EQ(z.AMURON1Var, 0.0f);
    EXPECT_EQ(e.GetConstruccion().AislamientoSueloTerreno1, "0");  // stored as written
    EXPECT_EQ(e.GetConstruccion().MarcaConstruccion,
              std::string(k.marca).rfind("TALVO", 0) == 0 ? "Si" : "No");
    const Huecos& g = *e.GetHuecos(0);
    EXPECT_EQ(g.IndiceMarco, -1);  // stays in layout B
    EXPECT_EQ(g.GetColumna(5)->DistanciaObstaculo[1], g.Ancho + 59);
  }
}

TEST(LectorTablaPrevia, DerivedValuesAndGroupCounts) {
  const ScopedDecimalSeparator coma(',');
  struct Profundidad {
    const char* texto;
    float esperada;
  };
  for (const Profundidad& p : {Profundidad{"0", 1.0f}, {"-2", 1.0f}, {"0,5", 0.5f}, {"abc", 1.0f}}) {
    OpcionesPrevias o = Con("vpQMV 2.2");
    o.Profundidad = p.texto;
    o.VacioSanitario = "-4";
    Edificio e;
    ASSERT_TRUE(Lee(o, e).Correcto);
    EXPECT_EQ(e.GetConstruccion().ProfundidadMuroTerreno1, p.esperada) << p.texto;
    EXPECT_EQ(e.GetRecinto(0)->PerimetroSueloTerreno, 20.0f);  // a square of 25 m2
    EXPECT_EQ(e.GetRecinto(0)->PerimetroVacioSani, 0.0f);      // none for a negative area
  }
  struct Muros {
    const char *u2, *u3;
    int tipos;
  };
  for (const Muros& m : {Muros{"0", "0", 0}, Muros{"1,5", "0", 1}, Muros{"0", "1,5", 2}}) {
    OpcionesPrevias o = Con("TALVO_1.0");
    o.UMuro2 = m.u2;
    o.UMuro3 = m.u3;
    Edificio e;
    ASSERT_TRUE(Lee(o, e).Correcto);
    EXPECT_EQ(e.GetConstruccion().NumTiposMurosExt, m.tipos) << m.u2 << " " << m.u3;
  }
  struct Grupos {
    const char* marca;
    int k, grupos;
  };
  for (const Grupos& g : {Grupos{"vpQMV 1.1", -1, 0},
                          {"vpQMV 1.1", 10, 11},
                          {"TALVO 1.0", -3, 0},
                          {"TALVO 1.0", 16, 17},
                          {"TALVO 1.0", 17, 18}}) {
    SCOPED_TRACE(std::string(g.marca) + " " + std::to_string(g.k));
    OpcionesPrevias o = Con(g.marca);
    o.Grupos = g.k;
    o.Oeste = "0";
    o.NorteExtra = "0,6";
    o.Norte = "0,6";
    Edificio e;
    const ResultadoLectura r = Lee(o, e);
    ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
    ASSERT_EQ(e.GetNumHuecos(), g.grupos);
    if (g.grupos == 0) continue;
    EXPECT_EQ(e.GetHuecos(0)->GetColumna(0)->GetNumHuecos(), 1);  // 0,6 + 0,6
    const Huecos& ultimo = *e.GetHuecos(g.grupos - 1);
    // A group beyond the fixed places keeps a new group's values.
    const bool sinPlaza = g.grupos > (pruebas::EsLayoutA(g.marca) ? 10 : 17);
    EXPECT_EQ(ultimo.Nombre, sinPlaza ? "Grupo_1" : "Grupo_" + std::to_string(g.grupos));
    EXPECT_EQ(ultimo.CajaPersiana, 1);
    EXPECT_EQ(ultimo.TipoHueco, 0);
  }
}

TEST(LectorTablaPrevia, DamagedFilesAreRefusedWithTheirRecord) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* marca;
    int valor;          // the value spoilt, counted from 1
    const char* texto;  // what it becomes ("" cuts the file before it)
    const char* motivo;
  };
  const Caso casos[] = {
      {"vpQMV 1.1", 8, "", "fecha"},             // an empty date
      {"vpQMV 1.1", 96, "2b", "número entero"},  // the group count
      {"vpQMV 1.1", 300, nullptr, "termina antes de tiempo"},
      {"TALVO_1.0", 30, "3,5", "número entero"},  // the bridge code
      {"TALVO_1.0", 113, "x", "número entero"},   // the group count
      {"TALVO_1.0", 120, "20000", "huecos"},      // west openings beyond the program's limits
      {"vpQMV 2.0", 1180, nullptr, "termina antes de tiempo"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.marca) + " " + std::to_string(k.valor));
    const OpcionesPrevias o = Con(k.marca);
    auto registros = pruebas::RegistrosPrevios(o);
    const bool a = pruebas::EsLayoutA(k.marca);
    const size_t indice = a ? k.valor : 2 * k.valor + 1;  // the record's index
    if (k.texto == nullptr)
      registros.resize(indice);
    else
      registros[indice] = "\"" + std::string(k.texto) + "\"";
    Edificio e;
    ReiniciaRegistrosLectura(e);
    const ResultadoLectura r = LeeTablaPrevia(registros, k.marca, e);
    EXPECT_FALSE(r.Correcto);
    EXPECT_EQ(r.Linea, static_cast<int>(indice) + 1) << r.Motivo;
    EXPECT_NE(r.Motivo.find(k.motivo), std::string::npos) << r.Motivo;
  }
}

// Opened as projects they become ordinary projects: the version of the next save, no companion,
// and a save that reads back as the same model and writes the same bytes again.
TEST(LectorTablaPrevia, OpenedSavedAndReopenedTheyKeepTheirModel) {
  const ScopedDecimalSeparator coma(',');
  pruebas::CarpetaTemporal carpeta;
  for (const char* marca : {"vpQMV 1.0", "vpQMV 1.1", "vpQMV 1.2", "vpQMV 2.0", "vpQMV 2.1", "vpQMV 2.2",
                            "TALVO 1.0", "TALVO_1.0"}) {
    SCOPED_TRACE(marca);
    OpcionesPrevias o = Con(marca);
    o.Grupos = 1;
    o.UMuro2 = "0,9";
    const std::string ruta = carpeta / "viejo.txt";
    pruebas::EscribeBytes(ruta, pruebas::ConstructorAntiguo::Bytes(pruebas::RegistrosPrevios(o), "\n"));
    pruebas::EscribeBytes(carpeta / "viejo_M.txt", "no se lee");
    GestorEdifActivo gestor;
    const ResultadoApertura r = LeeProyecto(ruta, gestor, ContextoCalculo{});
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    EXPECT_FALSE(r.TieneMejorado);
    EXPECT_EQ(r.Version, "TALVO_v2.1");
    const Edificio& antiguo = *gestor.m_viejo;

    const std::string primera = EscribeProyecto(antiguo, pruebas::Fecha());
    auto lee = [](const std::string& bytes, Edificio& e) {
      ReiniciaRegistrosLectura(e);
      const ResultadoLectura l = LeeEtiquetas(SplitTextLines(bytes), GeneracionEtiquetas::Actual, e);
      ASSERT_TRUE(l.Correcto) << l.Linea << ": " << l.Motivo;
    };
    Edificio leido;
    lee(primera, leido);
    EXPECT_EQ(EscribeProyecto(leido, pruebas::Fecha()), primera);
    EXPECT_EQ(leido.GetNumHuecos(), 2);
    EXPECT_EQ(leido.GetHuecos(1)->Nombre, "Grupo_2");
    // The "vpQMV 1.x" records carry two exterior-wall types; the later ones carry the areas of a
    // third, which the calculation counts whatever its U, so the type count covers it.
    const bool tresTipos = std::string(marca).rfind("vpQMV 1.", 0) != 0;
    EXPECT_EQ(leido.GetConstruccion().NumTiposMurosExt, tresTipos ? 2 : 1);
    EXPECT_EQ(leido.GetComposicion(1)->U, 0.9f);
    EXPECT_EQ(leido.GetRecinto(0)->AMURON3, antiguo.GetRecinto(0)->AMURON3);
    EXPECT_EQ(leido.GetRecinto(0)->AMUROS3, antiguo.GetRecinto(0)->AMUROS3);
    EXPECT_EQ(leido.GetNumSistemasResidenciales(), antiguo.GetNumSistemasResidenciales());
    EXPECT_EQ(leido.GetRecinto(0)->AMURON2, antiguo.GetRecinto(0)->AMURON2);
  }
}

}  // namespace

namespace {

// "TALVO_1.0" and "TALVO v1.0" hold the same sequence but for the number of dwellings, which only
// the second carries: read alike, they give the same envelope, groups and installation (the bridge
// transmittances and the window permeability, which "TALVO v1.0" derives, aside).
TEST(LectorTablaPrevia, TALVO_1_0WithItsDwellingsReadsAsTALVOv1_0) {
  const ScopedDecimalSeparator coma(',');
  OpcionesPrevias o = Con("TALVO_1.0");
  o.CodigoPuentes = 1;  // a bridge code both generations know
  o.Zona = "B3";  // permeability 50, the new group's own
  o.Grupos = 2;
  o.UMuro2 = "0,9";
  Edificio previo;
  ASSERT_TRUE(Lee(o, previo).Correcto);

  std::vector<std::string> registros = pruebas::RegistrosPrevios(o);
  registros[1] = "\"TALVO v1.0\"";
  registros.insert(registros.begin() + 2 * 17 + 2, {"\"999\"", "\"1\""});  // value 18: the dwellings
  Edificio v10;
  ReiniciaRegistrosLectura(v10);
  const ResultadoLectura r = LeeTabla11(registros, "TALVO v1.0", v10);
  ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;

  // The bridges aside, the two buildings write the same project.
  Construccion c = v10.GetConstruccion();
  const Construccion p = previo.GetConstruccion();
  EXPECT_EQ(c.RenovBuhardilla1, p.RenovBuhardilla1);
  EXPECT_EQ(c.ProfundidadMuroTerreno1, p.ProfundidadMuroTerreno1);
  EXPECT_EQ(c.AislamientoSueloTerreno1, p.AislamientoSueloTerreno1);
  EXPECT_EQ(c.NumTiposMurosExt, p.NumTiposMurosExt);
  v10.SetConstruccion(p);
  EXPECT_EQ(EscribeProyecto(v10, pruebas::Fecha()), EscribeProyecto(previo, pruebas::Fecha()));
}

}  // namespace

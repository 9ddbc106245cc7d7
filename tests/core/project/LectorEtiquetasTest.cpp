// The labelled reader on small hand-made files (tests/fixtures/proyectos/): each file holds the
// lines of one behaviour of a section, and the test states what the building holds after it.
#include "core/project/LectorEtiquetas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

const Localizacion kLocalizacionPrevia{5, 7, "Valencia", 8, 1.5f, "B3", 2};

// Reads the fixture into a fresh building whose location is kLocalizacionPrevia.
ResultadoLectura Lee(const std::string& fixture, Edificio& e) {
  std::vector<std::string> lineas;
  std::string error;
  EXPECT_TRUE(ReadTextLines(pruebas::Fixture(fixture), lineas, &error)) << error;
  e.SetLocalizacion(kLocalizacionPrevia);
  const GeneracionEtiquetas g = ReconoceGeneracion(lineas).Generacion == GeneracionProyecto::Etiquetas22
                                    ? GeneracionEtiquetas::V22
                                    : GeneracionEtiquetas::Actual;
  return LeeEtiquetas(lineas, g, e);
}

#define LEE(fixture, e)                       \
  Edificio e;                                 \
  const ResultadoLectura r = Lee(fixture, e); \
  ASSERT_TRUE(r.Correcto) << "línea " << r.Linea << ": " << r.Motivo

std::vector<int> Zonas(const Edificio& e, const ColumnaHuecos* c) {
  std::vector<int> z;
  for (int j = 0; j < c->GetNumHuecos(); ++j) z.push_back(e.IndexOfRecinto(c->GetRecinto(j)));
  return z;
}

TEST(LectorEtiquetas, MinimalFileEmptiesTheRecordsButKeepsTheLocation) {
  LEE("minimo.txt", e);  // LF line ends only
  // A building needs a kind: one the file does not give is taken as single-family, and told. The
  // certification kind the file does not give is the one every reading starts with.
  DatosGenerales generales;
  generales.Tipologia = "0";
  generales.TipoCertificacion = "Nuevo";
  EXPECT_EQ(e.GetDatosGenerales(), generales);
  ASSERT_EQ(r.Sustituidos.size(), 1u);
  EXPECT_EQ(r.Sustituidos[0].Etiqueta, "Tipo de edificio");
  EXPECT_EQ(r.Sustituidos[0].Linea, 0);
  EXPECT_EQ(r.Sustituidos[0].Clase, ClaseValor::Supuesto);
  EXPECT_EQ(r.Sustituidos[0].Tomado, "Unifamiliar");
  EXPECT_EQ(e.GetVentilacion(), Ventilacion{});
  EXPECT_EQ(e.GetObstaculosRemotos(), ObstaculosRemotos{});
  Construccion c;
  c.MarcaConstruccion = "Si";
  c.EspesorForjado = 0.2f;
  c.AnchuraPilar = 0.3f;
  c.ModoLongitudPilares = "Estimados";
  EXPECT_EQ(e.GetConstruccion(), c);
  EXPECT_EQ(e.GetLocalizacion(), kLocalizacionPrevia);
  EXPECT_FALSE(r.HayFecha);
  EXPECT_EQ(r.ItemTipoEdificio, -1);
}

TEST(LectorEtiquetas, GeneralDataAndLocation) {
  ScopedDecimalSeparator s(',');
  LEE("generales.txt", e);
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.Tipologia, "1");  // "Bloque"; the later "bloque" changes nothing, and is told
  ASSERT_EQ(r.Sustituidos.size(), 2u);
  EXPECT_EQ(r.Sustituidos[0].Linea, 10);
  EXPECT_EQ(r.ItemTipoEdificio, 0);  // residential
  // "Rehabilitado" is an existing building, as the rating takes it, and told.
  EXPECT_EQ(d.TipoCertificacion, "Existente");
  EXPECT_EQ(r.Sustituidos[1].Linea, 12);
  EXPECT_EQ(r.Sustituidos[1].Leido, "\"Rehabilitado\"");
  EXPECT_EQ(r.Sustituidos[1].Tomado, "\"Existente\"");
  EXPECT_TRUE(r.HayFecha);  // an ISO date reads too
  EXPECT_EQ(r.Fecha, (TDate{2024, 3, 15}));
  EXPECT_EQ(d.Fecha, "15/03/2024");
  EXPECT_EQ(d.NumExpedientePKN, "");
  EXPECT_EQ(d.PromotorNombre, "Ana María");  // the last of two lines; the one before any section is not read
  EXPECT_EQ(d.EdifTitulo, "Casa *[S] con asterisco");
  EXPECT_EQ(d.EdifDireccion, "");  // its label without the final period is none
  EXPECT_EQ(d.PromotorNIF, "");
  const Localizacion l = e.GetLocalizacion();
  EXPECT_EQ(l.IndiceProvincia, 31);
  EXPECT_EQ(l.IndiceCiudad, kLocalizacionPrevia.IndiceCiudad);  // not in the file: kept
  EXPECT_EQ(l.Localidad, "Madrid");
  EXPECT_EQ(l.Altitud, 8);
  EXPECT_EQ(l.Latitud, 39.48f);
  EXPECT_EQ(l.ZonaClimatica, "D3");
  EXPECT_EQ(l.ZonaRadiacion, 3);
  const ObstaculosRemotos o = e.GetObstaculosRemotos();
  EXPECT_EQ(o.SombraSh, 12.5f);
  EXPECT_EQ(o.SombraSOh, 3.25f);
  EXPECT_EQ(o.SombraSEh, 0.0f);
}

TEST(LectorEtiquetas, TertiaryKindAndChoicesThatHoldNoText) {
  LEE("tipo_terciario.txt", e);
  EXPECT_EQ(e.GetDatosGenerales().Tipologia, "2");  // "Unifamiliar/Bloque" changes nothing
  EXPECT_EQ(r.ItemTipoEdificio, 1);
  EXPECT_EQ(e.GetLocalizacion().ZonaRadiacion, kLocalizacionPrevia.ZonaRadiacion);  // "IV" alone
}

TEST(LectorEtiquetas, DwellingTypologiesAndThermalBridges) {
  LEE("residencial.txt", e);
  const Ventilacion v = e.GetVentilacion();
  EXPECT_EQ(v.UltimaTipologia, 2);
  EXPECT_EQ(v.Tipologia1, (TipologiaVivienda{4, 2, 1, 1, 1, 5.5f}));
  EXPECT_EQ(v.Tipologia2, (TipologiaVivienda{2, 0, 0, 0, 0, 0}));
  // The line between the count and the first typology number goes to the typology of the count.
  EXPECT_EQ(v.Tipologia3, (TipologiaVivienda{1, 9, 0, 0, 0, 10.25f}));
  EXPECT_EQ(v.Tipologia4, TipologiaVivienda{});
  EXPECT_EQ(v.CalcularRenovHS3, "Si");
  EXPECT_EQ(v.RenovacionesHora, 0.63f);
  ASSERT_EQ(e.GetNumRecintos(), 1);  // the zone count of a tertiary building is no label here
  EXPECT_EQ(e.GetRecinto(0)->Superficie, 120.5f);
  EXPECT_EQ(e.GetRecinto(0)->Volumen, 325.4f);

  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.EspesorForjado, 0.25f);
  EXPECT_EQ(c.AnchuraPilar, 0.3f);  // no line: the reader's start value
  EXPECT_EQ(c.ModoPuentes, 4);
  EXPECT_EQ(c.PuentesPilares, 2);
  EXPECT_EQ(c.ExistenPilares, 0);
  EXPECT_EQ(c.PuentesVentanas, 1);
  EXPECT_EQ(c.ULForjados, 0.41f);
  EXPECT_EQ(c.FiSueloTerreno, 0.72f);
  EXPECT_EQ(c.Higrometria, 2);  // "345": the last class found
  EXPECT_EQ(c.ModoLongitudPilares, "Facilitados");
  EXPECT_EQ(c.LongitudPilares[4], 3.75f);  // SE
  EXPECT_EQ(c.LongitudPilares[3], 12.0f);  // S
}

TEST(LectorEtiquetas, TypologyCountBeyondSixKeepsTheDwellingsOut) {
  LEE("tipologias_7.txt", e);
  EXPECT_EQ(e.GetVentilacion().UltimaTipologia, 6);
  for (int t = 1; t <= 6; ++t) EXPECT_EQ(e.GetVentilacion().Tipologia(t), TipologiaVivienda{}) << t;
  EXPECT_EQ(e.GetConstruccion().ModoPuentes, 0);  // "No aislado"
  EXPECT_EQ(e.GetConstruccion().Higrometria, 1);
}

TEST(LectorEtiquetas, TertiaryZoneListReplacesTheZonesAndPlacesOpenings) {
  LEE("terciario_recintos.txt", e);
  ASSERT_EQ(e.GetNumRecintos(), 3);
  EXPECT_EQ(e.GetRecinto(0)->Nombre, "Zona_Térmica_1");
  EXPECT_TRUE(e.GetRecinto(0)->GetEntradas().empty());  // zones made by the reader have no ports
  const Recinto* z = e.GetRecinto(1);
  EXPECT_EQ(z->Nombre, "Despachos");
  EXPECT_EQ(z->Volumen, 250.75f);
  EXPECT_EQ(z->Superficie, 85.25f);
  EXPECT_EQ(z->Uso, "Alta");
  EXPECT_EQ(z->Control, "12 h");
  EXPECT_EQ(z->CaudalAireExterior, 450.0f);
  EXPECT_EQ(e.GetRecinto(2)->Nombre, "Zona_Térmica_1");
  EXPECT_EQ(e.GetRecinto(2)->CargaIluminacion, 12.5f);
  EXPECT_EQ(e.GetVentilacion().UltimaTipologia, 0);  // a dwelling label is none here
  ASSERT_EQ(e.GetNumHuecos(), 1);
  EXPECT_EQ(Zonas(e, e.GetHuecos(0)->GetColumna(1)), (std::vector<int>{2, 0}));
  EXPECT_EQ(Zonas(e, e.GetHuecos(0)->GetColumna(7)), (std::vector<int>{1}));
}

// A tertiary building's file of the current format whose global data section holds `globales`.
std::vector<std::string> TerciarioConGlobales(const std::vector<std::string>& globales) {
  std::vector<std::string> lineas = {"*[S] Version",
                                     "TALVO v2.0",
                                     "** Seccion.",
                                     "Datos Generales.",
                                     "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.",
                                     "Terciario",
                                     "** Seccion.",
                                     "Datos Globales."};
  lineas.insert(lineas.end(), globales.begin(), globales.end());
  lineas.insert(lineas.end(), {"*[S] Final.", "Fin"});
  return lineas;
}

// Openings that lay in zones the zone list replaces (here those of the building the file is read
// into, which keeps its groups without a group count) move to the new zone of their position.
TEST(LectorEtiquetas, OpeningsOfReplacedZonesMoveToTheNewZones) {
  Edificio e;
  e.GetHuecos(0)->GetColumna(3)->AddHuecos(2, e.GetRecinto(0));
  const std::vector<std::string> lineas = TerciarioConGlobales({"*[I] Numero total recintos.", "2"});
  ASSERT_TRUE(LeeEtiquetas(lineas, GeneracionEtiquetas::Actual, e).Correcto);
  ASSERT_EQ(e.GetNumRecintos(), 2);
  EXPECT_EQ(Zonas(e, e.GetHuecos(0)->GetColumna(3)), (std::vector<int>{0, 0}));
}

// A zone count after the values of a zone it would make anew (the building's own zone, described
// before any count): refused at the count's line, naming the zone described; the count would drop
// its values and the zone would be rated with its initial values.
TEST(LectorEtiquetas, AZoneCountAfterZoneValuesIsRefusedAtItsLine) {
  const std::vector<std::string> lineas = TerciarioConGlobales(
      {"*[I] Numero del recinto.", "1", "*[S] Nombre recinto.", "Aula", "*[I] Numero total recintos.", "2"});
  Edificio e;
  const ResultadoLectura r = LeeEtiquetas(lineas, GeneracionEtiquetas::Actual, e);
  EXPECT_FALSE(r.Correcto);
  EXPECT_EQ(r.Linea, 14);
  EXPECT_EQ(
      r.Motivo,
      "el número de recintos \"2\" llega tras el recinto 1, que el fichero ya describe: un proyecto da un "
      "solo número de recintos, antes de ellos, y este haría de nuevo los recintos, con sus valores "
      "iniciales");
}

TEST(LectorEtiquetas, Generation22CountsZonesFromZeroAndHasNoPeriods) {
  ScopedDecimalSeparator s(',');
  LEE("v22.txt", e);
  EXPECT_EQ(e.GetDatosGenerales().Tipologia, "2");
  EXPECT_EQ(r.ItemTipoEdificio, -1);  // a 2.2 file leaves the work mode alone
  ASSERT_EQ(e.GetNumRecintos(), 2);
  EXPECT_EQ(e.GetRecinto(0)->Nombre, "12");
  EXPECT_EQ(e.GetRecinto(1)->Volumen, 99.0f);
  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.EspesorForjado, 0.0f);
  EXPECT_EQ(c.AnchuraPilar, 0.0f);
  EXPECT_EQ(c.LongitudPilares[3], 7.0f);
  EXPECT_EQ(c.LongitudPilares[4], 8.0f);
  EXPECT_EQ(c.ModoLongitudPilares, "Facilitados");
  ASSERT_EQ(e.GetNumHuecos(), 1);
  EXPECT_EQ(e.GetHuecos(0)->AlturaCaja, 0.25f);  // the height is sought with its period
  EXPECT_EQ(e.GetHuecos(0)->GetColumna(4)->GetNumHuecos(), 2);
  EXPECT_EQ(e.GetHuecos(0)->GetColumna(4)->Separacion, 4.5f);
  EXPECT_EQ(e.GetHuecos(0)->GetColumna(3)->GetNumHuecos(), 0);
  ASSERT_EQ(e.GetNumMateriales(), 1);  // the repeated material is dropped, not numbered
  EXPECT_EQ(e.GetMaterial(0)->Nombre, "Ladrillo (11,5cm)");
}

TEST(LectorEtiquetas, RoofsByTypeAndZoneWithTheSharedTypeNumber) {
  LEE("cubiertas.txt", e);
  ASSERT_EQ(e.GetNumRecintos(), 2);
  const Recinto& z1 = *e.GetRecinto(0);
  const Recinto& z2 = *e.GetRecinto(1);
  EXPECT_EQ(z1.ACUBIERTAH1, 10.5f);
  EXPECT_EQ(z1.ACUBIERTAH2, 2.0f);
  EXPECT_EQ(z2.ACUBIERTAH1, 11.5f);
  EXPECT_EQ(z1.ACUBIERTAH12, 20.0f);
  EXPECT_EQ(z2.ACUBIERTAH12, 21.0f);
  EXPECT_EQ(e.GetComposicion(15)->U, 0.38f);
  EXPECT_EQ(e.GetComposicion(16)->U, 0.45f);
  // After "Numero Cubierta Incl." 2 a horizontal area line is one of type 2.
  EXPECT_EQ(z2.ACUBIERTAH22, 3.5f);
  EXPECT_EQ(z2.ACUBIERTAS12, 4.25f);
  EXPECT_EQ(z2.ACUBIERTASE12Sombra, 1.5f);
  EXPECT_EQ(z1.ACUBIERTAH13, 0.0f);  // type 4 is none
  EXPECT_EQ(z2.ACUBIERTAH13, 0.0f);
  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.NumTiposCubiertasHz, 1);
  EXPECT_EQ(c.NumTiposCubiertasOtras, 1);
  EXPECT_EQ(c.RenovBuhardilla1, 1);
  EXPECT_EQ(c.RenovBuhardilla2, 4);  // "renovh=2" leaves it
  EXPECT_EQ(e.GetComposicion(27)->U, 1.2f);
  EXPECT_EQ(e.GetComposicion(30)->U, 2.1f);
}

TEST(LectorEtiquetas, FloorsInsulationKindsAndLabelSpellings) {
  LEE("suelos.txt", e);
  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.NumTiposSuelosTerreno, 0);  // "Terreno" for "Terrerreno" is no label
  const Recinto& z = *e.GetRecinto(0);
  EXPECT_EQ(z.PerimetroSueloTerreno, 18.4f);
  EXPECT_EQ(c.AislamientoSueloTerreno1, "SinAislamiento");  // "Periférico"
  EXPECT_EQ(c.AislamientoSueloTerreno2, "Periferico");
  EXPECT_EQ(c.AislamientoSueloTerreno3, "SinAislamiento");  // empty value
  EXPECT_EQ(e.GetComposicion(31)->U, 0.5f);
  EXPECT_EQ(z.ASUELOTE12, 33.5f);  // a ground-floor line after "Numero Suelo Otros." 2
  EXPECT_EQ(z.ASUELOEX12, 7.0f);   // the later type 3 line changes nothing
  EXPECT_EQ(c.RenovSueloOtroLocal2, 2);
  EXPECT_EQ(e.GetComposicion(41)->U, 0.65f);

  Edificio u;
  ASSERT_TRUE(Lee("suelos_utf8.txt", u).Correcto);
  EXPECT_EQ(u.GetRecinto(0)->ASUELOADI, 5.0f);  // the accented label, saved as UTF-8, is found
  EXPECT_EQ(u.GetRecinto(0)->ASUELOEX1, 6.0f);
}

TEST(LectorEtiquetas, WallsOptionsAndTheBuriedDepthRule) {
  LEE("muros.txt", e);
  const Recinto& z3 = *e.GetRecinto(2);
  EXPECT_EQ(z3.AMUROS2, 12.5f);
  EXPECT_EQ(z3.AMUROSE2Var, 1.25f);
  EXPECT_EQ(e.GetComposicion(3)->U, 0.73f);  // type 4 while the zone is 3: "MuroExt4"
  EXPECT_EQ(z3.AMURON4, 4.0f);
  EXPECT_EQ(z3.AMURON1, 5.5f);  // "Numero Muros Otros." 1 makes exterior type 1 current too
  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.NumTiposMurosExt, 3);  // the count of 3 raised to type 4, which the file describes
  EXPECT_EQ(c.NumTiposMurosOtros, 1);
  EXPECT_EQ(c.RenovOtroLocal1, 0);  // "renovh=0.5" holds "renovh=0."
  EXPECT_EQ(c.OrientacionOtroLocal1, 2);
  EXPECT_EQ(c.ProfundidadMuroTerreno1, 1.0f);  // 0 is taken as 1 m
  EXPECT_EQ(c.OrientacionOtroLocal2, 0);       // "sur" in small letters
  EXPECT_EQ(c.ProfundidadMuroTerreno2, 2.5f);
  EXPECT_EQ(e.GetComposicion(7)->U, 0.9f);
  EXPECT_EQ(z3.AMUROO1 + z3.AMUROO2 + z3.AMUROO5, 0.0f);  // type 6 is none
}

TEST(LectorEtiquetas, MaterialsAreRenamedAndRepeatsNumbered) {
  ScopedDecimalSeparator s(',');
  LEE("materiales.txt", e);
  ASSERT_EQ(e.GetNumMateriales(), 4);
  const material& m = *e.GetMaterial(0);
  EXPECT_EQ(m.Nombre, "Ladrillo (11,5cm)");
  EXPECT_EQ(m.Espesor, 0.115f);
  EXPECT_EQ(m.Conductividad, 0.49f);
  EXPECT_EQ(m.Densidad, 1200.0f);
  EXPECT_EQ(m.Iniciales, "LP");
  EXPECT_EQ(m.Resistencia, 0.235f);
  EXPECT_EQ(m.ResistividadVapor, 10.0f);
  EXPECT_EQ(m.Grupo, "Fábricas");
  EXPECT_EQ(m.BaseDatosCTE, "SI");
  EXPECT_EQ(m.Aplicacion, "M");
  EXPECT_EQ(m.InicialesORV, "");
  EXPECT_EQ(e.GetMaterial(1)->Nombre, "Ladrillo (11,5cm)duplicado-1");
  EXPECT_EQ(e.GetMaterial(2)->Nombre, "Ladrillo (11,5cm)duplicado-2");
  // A block that gives only the name and the application keeps the values before it.
  EXPECT_EQ(e.GetMaterial(3)->Nombre, "Yeso (1,5cm)");
  EXPECT_EQ(e.GetMaterial(3)->Conductividad, 0.49f);
  EXPECT_EQ(e.GetMaterial(3)->Aplicacion, "F");

  const composicion* fachada = e.GetComposicion(0);
  EXPECT_EQ(fachada->Nombre, "Fachada");
  ASSERT_EQ(fachada->GetNumMateriales(), 2);
  EXPECT_EQ(fachada->GetMaterial(0), e.GetMaterial(3));
  EXPECT_EQ(fachada->GetMaterial(1), e.GetMaterial(0));
  const composicion* medianera = e.GetComposicion(42);  // "SueloOtro2"
  EXPECT_EQ(medianera->Nombre, "Medianera");
  EXPECT_EQ(medianera->GetNumMateriales(), 2);
  EXPECT_EQ(e.GetMaterial(0)->GetUsos(), 3);
  EXPECT_EQ(e.GetComposicion(41)->Nombre, "No definido");
}

TEST(LectorEtiquetas, WindowGroupsColumnsAndZoneLines) {
  LEE("huecos.txt", e);
  ASSERT_EQ(e.GetNumHuecos(), 3);
  const Huecos& g = *e.GetHuecos(0);
  EXPECT_EQ(g.Nombre, "  Ventanas  sur  ");
  EXPECT_EQ(g.Ancho, 1.2f);
  EXPECT_EQ(g.MultFSVerano, 0.7f);  // the tagged form of the label is none
  EXPECT_EQ(g.CajaPersiana, 0);
  EXPECT_EQ(g.TipoUCaja, 3);
  EXPECT_EQ(g.TipoVinfCaja, 0);  // "Se facilita el V" is none of the texts
  EXPECT_EQ(g.TipoHueco, 2);
  EXPECT_EQ(Zonas(e, g.GetColumna(3)), (std::vector<int>{0, 0, 0, 0, 0}));  // 3.00 then 2,9
  EXPECT_EQ(g.GetColumna(0)->GetNumHuecos(), 0);                            // -1
  EXPECT_EQ(g.GetColumna(1)->Separacion, 3.0f);  // a west line while the south column is current
  EXPECT_EQ(g.GetColumna(3)->Separacion, 2.75f);
  EXPECT_EQ(g.GetColumna(3)->AlturaObstaculo[0], 6.0f);
  const Huecos& g2 = *e.GetHuecos(1);
  EXPECT_EQ(g2.Nombre, "Grupo_1");
  EXPECT_EQ(g2.CajaPersiana, 1);
  // The south column is still current under the second group's number.
  EXPECT_EQ(g2.GetColumna(3)->DistanciaObstaculo[2], 15.0f);
  EXPECT_EQ(Zonas(e, g2.GetColumna(1)), (std::vector<int>{2, 0}));
  EXPECT_EQ(Zonas(e, g2.GetColumna(7)), (std::vector<int>{1}));
  EXPECT_EQ(e.GetHuecos(2)->AlturaCaja, 0.25f);
}

TEST(LectorEtiquetas, ServicesAndRecordsAreAllKept) {
  LEE("instalaciones.txt", e);
  EXPECT_EQ(e.GetDatosGenerales().AporteSolar, 60.5f);
  ASSERT_EQ(e.GetNumSistemasResidenciales(), 3);
  const SistemaResidencial& acs = *e.GetSistemaResidencial(0);
  EXPECT_EQ(acs.GetTipo(), "ACS");
  EXPECT_EQ(acs.GetNombre(), "Agua caliente");
  EXPECT_EQ(acs.GetSupACS(), 120.5f);
  // Two records numbered 1: both kept.
  ASSERT_EQ(acs.GetNumInstalaciones(), 2);
  EXPECT_EQ(acs.GetInstalaciones(0)->NumEquiposACS, 2);  // the line before the kind set nothing
  EXPECT_EQ(acs.GetInstalaciones(0)->ACS, "Si");
  EXPECT_EQ(acs.GetInstalaciones(0)->NombreEquipo, "Caldera");
  EXPECT_EQ(acs.GetInstalaciones(0)->DatoAntiguo, 0.0f);
  EXPECT_EQ(acs.GetInstalaciones(1)->NumEquiposACS, 1);
  EXPECT_EQ(acs.GetInstalaciones(1)->NombreEquipo, "");
  // What the file does not give is the reader's start record's, not a new building's (80 degC).
  EXPECT_EQ(acs.GetInstalaciones(1)->TempConsignaAlta, 70.0f);

  // The second service, numbered 1 again, is a service of its own.
  const SistemaResidencial& clima = *e.GetSistemaResidencial(1);
  EXPECT_EQ(clima.GetTipo(), "Calefaccion+Refrigeracion");
  ASSERT_EQ(clima.GetNumInstalaciones(), 3);
  const Instalaciones& bc = *clima.GetInstalaciones(0);
  EXPECT_EQ(bc.Conductos, "Si");
  EXPECT_EQ(bc.ConductosTipo, "1");
  EXPECT_EQ(bc.PotTotalFrioBC, 7.5f);
  EXPECT_EQ(bc.PotTotalFrio, 0.0f);
  const Instalaciones& sf = *clima.GetInstalaciones(1);
  EXPECT_EQ(sf.ConductosTipo, "0");
  EXPECT_EQ(sf.PotTotalFrio, 3.5f);
  EXPECT_EQ(sf.PotTotalFrioBC, 0.0f);
  const Instalaciones& est = *clima.GetInstalaciones(2);
  EXPECT_EQ(est.Unizona, "Si");
  EXPECT_EQ(est.RendCte, "Si");
  EXPECT_EQ(est.RendCteCalefaccion, "Si");
  EXPECT_EQ(est.RendCteRefrigeracion, "Si");
  EXPECT_EQ(est.RendRefrigeracion, 2.5f);  // no efficiency line: the reader's start value, not 3.0

  // The last service has no kind line and no record: it is kept as it is.
  EXPECT_EQ(e.GetSistemaResidencial(2)->GetNombre(), "Sin tipo");
  EXPECT_EQ(e.GetSistemaResidencial(2)->GetTipo(), "");
  EXPECT_EQ(e.GetSistemaResidencial(2)->GetNumInstalaciones(), 0);
}

TEST(LectorEtiquetas, PairingDropsBlankLinesAndIgnoresUnknownSections) {
  LEE("pares.txt", e);
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.EdifTitulo, "Casa");
  EXPECT_EQ(d.EdifEsc, "B");                       // after a blank line
  EXPECT_EQ(d.PromotorNombre, "");                 // "Datos Generales. " names no section
  EXPECT_EQ(d.EdifLocalidad, "*[S] es un valor");  // a value line is never a label
  EXPECT_EQ(d.EdifProvincia, "");                  // after the end marker
}

// Damaged files stop the reading with the line at fault.
TEST(LectorEtiquetas, DamagedFilesAreRefusedWithTheirLine) {
  struct Caso {
    const char* fixture;
    int linea;
    const char* motivo;
  };
  const Caso casos[] = {
      {"sin_final.txt", 7, "termina antes de su marca final"},
      {"pares_v22.txt", 11, "termina antes de su marca final"},  // a blank line shifts 2.2 pairs
      {"entero_malo.txt", 6, "se esperaba un número entero"},
      {"real_malo.txt", 10, "se esperaba un número"},
      {"fecha_mala.txt", 6, "la fecha \"31/02/2024\" no es válida"},
      {"recinto_fuera.txt", 10, "el recinto 2 no existe"},
      {"recinto_cero.txt", 10, "el recinto 0 no existe"},
      {"grupo_fuera.txt", 10, "el grupo de huecos 2 no existe"},
      {"material_fuera.txt", 8, "la capa 1 no existe"},
      {"codigo_malo.txt", 6, "el código de cerramiento \"muroext1\" no existe"},
      {"recintos_cero.txt", 10, "debe haber al menos uno"},
      {"tipos_fuera.txt", 6, "fuera de 0..3"},
      {"cuenta_huecos.txt", 8, "pasa de 10000"},
      {"recinto_hueco_fuera.txt", 14, "el recinto 1 de un hueco no existe"},
      {"mas_recintos_que_huecos.txt", 16, "más recintos de huecos que huecos"},
      {"recintos_repetidos.txt", 18, "crea más de 800 recintos"},
      {"huecos_totales.txt", 32, "crea más de 100000 huecos"},
  };
  for (const Caso& c : casos) {
    Edificio e;
    const ResultadoLectura r = Lee(c.fixture, e);
    EXPECT_FALSE(r.Correcto) << c.fixture;
    EXPECT_EQ(r.Linea, c.linea) << c.fixture << ": " << r.Motivo;
    EXPECT_NE(r.Motivo.find(c.motivo), std::string::npos) << c.fixture << ": " << r.Motivo;
  }
}

}  // namespace

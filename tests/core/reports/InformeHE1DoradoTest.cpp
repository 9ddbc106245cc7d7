// The whole HE1 report by the simplified method of fixture buildings, each compared with its
// transcript, checked line by line by hand: a block of dwellings (parties, condensation conditions
// above the capital with the humidity capped at 100 %, one wall, the thermal bridges, the
// applicability note, forms with rows); the same block with a window and a skylight group; a
// tertiary building where the method does not apply.
#include <gtest/gtest.h>

#include <memory>

#include "../engine/ViviendaPrueba.h"
#include "FichasHE1Prueba.h"
#include "ImpresorPrueba.h"
#include "core/he1/TablasHE1.h"
#include "core/model/Huecos.h"
#include "core/reports/InformeHE1.h"

namespace {

using vivienda_prueba::BaseDatos;

// A block of dwellings in Requena, 676 m above its capital, with no opening group (the windows
// detail of the groups has a transcript of its own).
void Bloque(Edificio& e) {
  while (e.GetNumHuecos() > 0) e.DeleteHuecos(0);
  DatosGenerales g = e.GetDatosGenerales();
  g.Tipologia = "1";
  g.Fecha = "12/12/2026";
  g.NumExpediente = "HE1-25";
  g.EdifTitulo = "Bloque de 12 viviendas";
  g.EdifDireccion = "Avenida del Puerto";
  g.EdifN = "120";
  g.EdifLocalidad = "Requena";
  g.EdifCP = "46340";
  g.EdifProvincia = "VALENCIA";
  g.PromotorApellidos = "Martínez Soler";
  g.PromotorNombre = "Elena";
  g.PromotorNIF = "12345678Z";
  g.PromotorTelefono = "961234567";
  g.Promotoremail = "elena@ejemplo.es";
  g.RepresentanteCP = "46001";  // a postcode alone: no block
  g.ProyectistaEmpresa = "Estudio Norte";
  g.ProyectistaApellidos = "Pérez Gil";
  g.ProyectistaProfesion = "Arquitecto";
  g.NumExpedientePKN = "PKN-3";
  e.SetDatosGenerales(g);
  Localizacion l = e.GetLocalizacion();
  l.IndiceProvincia = 47;
  l.Localidad = "Requena";
  l.Altitud = 692;
  l.Latitud = 39.49f;
  l.ZonaClimatica = "C2";
  l.ZonaRadiacion = 3;
  e.SetLocalizacion(l);
  Construccion c = e.GetConstruccion();
  c.Higrometria = 1;
  c.EspesorForjado = 0.3f;
  c.AnchuraPilar = 0.35f;
  c.ModoPuentes = 0;
  c.PuentesPilares = 1;
  c.PuentesVentanas = 2;
  c.ULVentanas = 0.25f;
  c.FiVentanas = 0.6f;
  c.ULForjados = 1.05f;
  c.FiForjados = 0.72f;
  c.ULCubiertas = 0.5f;
  c.FiCubiertas = 0.8f;
  c.ULSueloExterior = 0.82f;
  c.FiSueloExterior = 0.7f;
  c.ULEsquinaSaliente = 0.15f;
  c.FiEsquinaSaliente = 0.75f;
  c.ULPilares = 0.72f;
  c.FiPilares = 0.65f;
  c.ULSueloTerreno = 0.45f;
  c.FiSueloTerreno = 0.74f;
  c.ModoLongitudPilares = "Facilitados";
  e.SetConstruccion(c);
  DatosClimaticos clima;
  clima.AltitudCapital = 16;
  clima.TempEneroCapital = 10.4f;
  clima.HumedadEneroCapital = 66;
  clima.TempEnero = 3.64f;
  clima.HumedadEnero = 100;
  clima.PresionVaporEnero = 790;
  e.SetDatosClimaticos(clima);
  Recinto& zona = *e.GetRecinto(0);
  zona.Superficie = 850;
  zona.Volumen = 2295.5f;
  zona.AMUROS3 = 12.5f;
  BaseCalculo b = e.GetCalculo()->GetBaseCalculo();
  b.UComposicion(2) = 0.6f;
  const float lp[6] = {12, 0, 3.5f, 8.25f, 0, 4};
  for (int k = 0; k < 6; ++k) b.LongitudPilares[k] = lp[k];
  e.GetCalculo()->SetBaseCalculo(b);
}

class InformeHE1DoradoTest : public informes_prueba::InformeTest {
 protected:
  void SetUp() override {
    InformeTest::SetUp();
    if (!fichas.Entrega(impresor)) GTEST_SKIP() << "no database";
  }
  informes_prueba::FichasHE1Prueba fichas;
};

TEST_F(InformeHE1DoradoTest, SimplifiedReportOfABlockOfDwellings) {
  Bloque(*gestor.m_activo);
  ResultadoHE1 r;
  auto filas = [&r](Ficha f) -> std::vector<FilaFicha>& { return r.Filas[static_cast<size_t>(f)]; };
  filas(Ficha::FichaSuper) = {{"S", "40,00", "0,00", "26,00", "65,00", "Aplicable(*)"},
                              {"N", "60,00", "0,00", "6,00", "10,00", "Aplicable"}};
  filas(Ficha::Ficha1) = {{"Muros de fachada", "0,60", "0,86", "Cumple"}};
  filas(Ficha::Ficha2MF) = {{"S", "0,60", "0,73", "Cumple"}};
  EscribeFichasHE1(r, impresor.TablasHE1);
  ASSERT_TRUE(impresor.WriteInformeHE1Simplificado());
  EXPECT_TRUE(errores.empty());
  ComparaConReferencia("he1-simplificado-bloque");
}

// A tertiary building with no party, no province name and no HE4 zone, at its capital's altitude,
// with a hygrometry index no class has, user bridge values with pillars, estimated pillar lengths
// and one orientation where the method does not apply.
TEST_F(InformeHE1DoradoTest, SimplifiedReportOfATertiaryBuildingWhereTheMethodDoesNotApply) {
  Edificio& e = *gestor.m_activo;
  informes_prueba::Terciario(e);
  while (e.GetNumHuecos() > 0) e.DeleteHuecos(0);
  Construccion c = e.GetConstruccion();
  c.Higrometria = 5;
  c.ModoLongitudPilares = "Estimados";
  c.ULPilares = 0.9f;
  c.FiPilares = 0.55f;
  e.SetConstruccion(c);
  DatosClimaticos clima;
  clima.AltitudCapital = 1063;
  clima.TempEnero = 2.9f;
  clima.HumedadEnero = 78;
  clima.PresionVaporEnero = 588;
  e.SetDatosClimaticos(clima);
  ResultadoHE1 r;
  r.Filas[static_cast<size_t>(Ficha::FichaSuper)] = {
      {"E", "30,00", "1,20", "21,00", "70,00", "No Aplicable"}};
  EscribeFichasHE1(r, impresor.TablasHE1);
  ASSERT_TRUE(impresor.WriteInformeHE1Simplificado());
  EXPECT_TRUE(errores.empty());
  ComparaConReferencia("he1-simplificado-terciario");
}

// The same block with a window group (overhang, setback, horizontal slats, shutter box, stored
// modifiers of a calculation) and a skylight group in a well: each heading with its windows detail.
TEST_F(InformeHE1DoradoTest, SimplifiedReportOfABlockWithAWindowAndASkylightGroup) {
  Edificio& e = *gestor.m_activo;
  Bloque(e);
  Recinto* zona = e.GetRecinto(0);
  auto* ventana = new Huecos(&e);
  ventana->Nombre = "Ventanas salon";
  ventana->Ancho = 1.2f;
  ventana->Alto = 1.5f;
  ventana->Retranqueo = 0.18f;
  ventana->DistanciaAlero = 0.3f;
  ventana->LongitudAlero = 0.6f;
  ventana->IndiceTipoCristal = 1;
  ventana->IndiceCristal = 2;
  ventana->IndiceMarco = 1;
  ventana->IndiceJunta = 0;
  ventana->Permeabilidad = 27.4f;
  ventana->IndiceSombraFija = 3;
  ventana->UCristal = 3.3f;
  ventana->FSCristal = 0.75f;
  ventana->UMarco = 4;
  ventana->FraccionMarco = 25;
  ventana->CajaPersiana = 0;
  ventana->AlturaCaja = 0.2f;
  ventana->TipoUCaja = 3;
  ventana->UCaja = 0.9f;
  ventana->UHueco = 3.1f;
  ventana->FSHueco = 0.62f;
  ventana->GetColumna(1)->AddHuecos(1, zona);
  ventana->GetColumna(3)->AddHuecos(2, zona);
  ventana->GetColumna(5)->AddHuecos(1, zona);
  const float modificadores[3][3] = {{0.8f, 0.9f, 0.5f}, {1, 1, 1}, {0.85f, 0.95f, 0.6f}};  // S, SE, E
  for (int k = 0; k < 3; ++k) {
    ColumnaHuecos* c = ventana->GetColumna(3 + k);
    c->FactorAlero = modificadores[k][0];
    c->FactorRetranqueo = modificadores[k][1];
    c->FactorSombraFija = modificadores[k][2];
  }
  e.AddHuecos(ventana);
  auto* lucernario = new Huecos(&e);
  lucernario->TipoHueco = 2;
  lucernario->Ancho = 1;
  lucernario->Alto = 1.2f;
  lucernario->LongitudAlero = 0.5f;
  lucernario->UHueco = 3.5f;
  lucernario->FSHueco = 0.5f;
  lucernario->GetColumna(7)->AddHuecos(1, zona);
  lucernario->GetColumna(3)->FactorSombraFija = 0.9f;
  e.AddHuecos(lucernario);
  ASSERT_EQ(e.GetNumHuecos(), 2);
  EscribeFichasHE1(ResultadoHE1{}, impresor.TablasHE1);
  ASSERT_TRUE(impresor.WriteInformeHE1Simplificado());
  EXPECT_TRUE(errores.empty());
  ComparaConReferencia("he1-simplificado-grupos");
}

}  // namespace

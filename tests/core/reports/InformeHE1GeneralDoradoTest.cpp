// The whole HE1 report by the general method of a fixture house, compared with its transcript
// written out by hand: parties (an address without its number, an owner known by name only),
// climate below the province capital, an insulated slab front with pillars insulated inside, the
// three forms with rows (one thermal bridge failing), the chart, the four percentages, the
// comparison that complies and the final valuation that does not.
#include <gtest/gtest.h>

#include <memory>

#include "../engine/ViviendaPrueba.h"
#include "FichasHE1Prueba.h"
#include "ImpresorPrueba.h"
#include "core/he1/TablasHE1.h"
#include "core/reports/InformeHE1General.h"

namespace {

using vivienda_prueba::BaseDatos;

// A detached house in Valencia, 11 m below the capital's altitude, with no opening group (the
// windows detail of the groups has a transcript of its own).
void Casa(Edificio& e) {
  while (e.GetNumHuecos() > 0) e.DeleteHuecos(0);
  DatosGenerales g = e.GetDatosGenerales();
  g.Tipologia = "0";
  g.Fecha = "12/12/2026";
  g.NumExpediente = "HE1G-4";
  g.EdifTitulo = "Vivienda aislada";
  g.EdifDireccion = "Camino del Mar";
  g.EdifN = "7";
  g.EdifLocalidad = "Valencia";
  g.EdifCP = "46011";
  g.EdifProvincia = "VALENCIA";
  g.PromotorDireccion = "Calle Colón";  // no street number
  g.PromotorLocalidad = "Valencia";
  g.PromotorCP = "46004";
  g.PropietarioNombre = "Jorge";  // no surnames
  g.ContactoNombre = "Jorge";
  g.ContactoTelefono = "963000000";
  g.ProyectistaEmpresa = "Taller de Arquitectura";
  g.ProyectistaApellidos = "Soler Vidal";
  g.ProyectistaNombre = "Marta";
  g.ProyectistaColegioProfesional = "COACV";
  g.ProyectistaNColegiado = "5678";
  e.SetDatosGenerales(g);
  Localizacion l = e.GetLocalizacion();
  l.IndiceProvincia = 47;
  l.Localidad = "Valencia";
  l.Altitud = 5;
  l.Latitud = 39.47f;
  l.ZonaClimatica = "B3";
  l.ZonaRadiacion = 3;
  e.SetLocalizacion(l);
  Construccion c = e.GetConstruccion();
  c.Higrometria = 0;
  c.EspesorForjado = 0.3f;
  c.AnchuraPilar = 0.3f;
  c.ModoPuentes = 1;
  c.PuentesPilares = 2;
  c.PuentesVentanas = 1;
  c.ULVentanas = 0.25f;
  c.FiVentanas = 0.6f;
  c.ULForjados = 0.5f;
  c.FiForjados = 0.78f;
  c.ULCubiertas = 0.5f;
  c.FiCubiertas = 0.8f;
  c.ULSueloExterior = 0.82f;
  c.FiSueloExterior = 0.7f;
  c.ULEsquinaSaliente = 0.15f;
  c.FiEsquinaSaliente = 0.75f;
  c.ULPilares = 0.72f;
  c.FiPilares = 0.55f;
  c.ULSueloTerreno = 0.45f;
  c.FiSueloTerreno = 0.74f;
  c.ModoLongitudPilares = "Estimados";
  e.SetConstruccion(c);
  DatosClimaticos clima;
  clima.AltitudCapital = 16;
  clima.TempEneroCapital = 10.4f;
  clima.HumedadEneroCapital = 66;
  clima.TempEnero = 10.4f;  // the calculation corrects only upwards
  clima.HumedadEnero = 66;
  clima.PresionVaporEnero = 833;
  e.SetDatosClimaticos(clima);
  Recinto& zona = *e.GetRecinto(0);
  zona.Superficie = 120;
  zona.Volumen = 324;
  BaseCalculo b = e.GetCalculo()->GetBaseCalculo();
  b.Mensual(33)[0] = 50;
  b.Mensual(32)[0] = 2;
  const float lp[6] = {6, 0, 2.5f, 9, 0, 3};
  for (int k = 0; k < 6; ++k) b.LongitudPilares[k] = lp[k];
  e.GetCalculo()->SetBaseCalculo(b);
}

class InformeHE1GeneralDoradoTest : public informes_prueba::InformeTest {
 protected:
  void SetUp() override {
    InformeTest::SetUp();
    if (!fichas.Entrega(impresor)) GTEST_SKIP() << "no database";
  }
  informes_prueba::FichasHE1Prueba fichas;
};

TEST_F(InformeHE1GeneralDoradoTest, GeneralReportOfADetachedHouse) {
  Edificio* casa = gestor.m_activo;
  Casa(*casa);
  // The reference building, calculated: 60 kWh/m2 heating, 1 kWh/m2 cooling.
  gestor.CreateReferencia();
  new calculo(gestor.m_referencia);
  BaseCalculo referencia;
  referencia.Mensual(33)[0] = 60;
  referencia.Mensual(32)[0] = 1;
  gestor.m_referencia->GetCalculo()->SetBaseCalculo(referencia);
  gestor.SelectViejo();
  ResultadoHE1 r;
  auto filas = [&r](Ficha f) -> std::vector<FilaFicha>& { return r.Filas[static_cast<size_t>(f)]; };
  filas(Ficha::Ficha1) = {{"Muros de fachada", "0,45", "0,95", "Cumple"},
                          {"Suelos", "0,50", "0,65", "Cumple"}};
  filas(Ficha::Ficha3Cerra) = {{"MuroExt1", "Fachada de ladrillo", "0,85", "0,61", "Pn", "1286", "1250",
                                "900", "", "", "", "", "", "", "", "", "Cumple"},
                               {"MuroExt1", "Fachada de ladrillo", "0,85", "0,61", "Psat,n", "2220", "2100",
                                "1300", "", "", "", "", "", "", "", "", "Cumple"}};
  filas(Ficha::Ficha3PTermicos) = {{"Encuentros horizontales fachada", "Forjados", "0,78", "0,61", "Cumple"},
                                   {"Pilares", "", "0,55", "0,61", "No Cumple"}};
  filas(Ficha::Ficha2MF) = {{"S", "0,90", "0,82", "No Cumple"}};  // not part of this report
  EscribeFichasHE1(r, impresor.TablasHE1);
  impresor.GraficoHE1.Ancho = 640;
  impresor.GraficoHE1.Alto = 400;
  ASSERT_TRUE(impresor.WriteInformeHE1General());
  EXPECT_TRUE(errores.empty());
  EXPECT_EQ(gestor.m_activo, casa);
  ComparaConReferencia("he1-general-casa");
}

// An office building with no party and no province name, 37 m above its capital (the humidity
// recomputed stays under 100 %), hygrometry class 5, bridge values fixed by the user with pillars,
// empty forms and both demands over the reference's.
TEST_F(InformeHE1GeneralDoradoTest, GeneralReportOfAnOfficeOverItsReference) {
  Edificio& e = *gestor.m_activo;
  while (e.GetNumHuecos() > 0) e.DeleteHuecos(0);
  DatosGenerales g;
  g.Tipologia = "2";
  g.Fecha = "01/02/2027";
  e.SetDatosGenerales(g);
  Localizacion l = e.GetLocalizacion();
  l.IndiceProvincia = 99;  // outside the list: no province name
  l.Localidad = "Golmayo";
  l.Altitud = 1100;
  l.Latitud = 41.766f;
  l.ZonaClimatica = "E1";
  l.ZonaRadiacion = 7;  // outside I..V: no HE4 line
  e.SetLocalizacion(l);
  Construccion c = e.GetConstruccion();
  c.Higrometria = 2;
  c.EspesorForjado = 0.25f;
  c.AnchuraPilar = 0.4f;
  c.ModoPuentes = 4;
  c.ExistenPilares = 0;
  c.ULVentanas = 0.1f;
  c.FiVentanas = 0.5f;
  c.ULForjados = 0.2f;
  c.FiForjados = 0.6f;
  c.ULCubiertas = 0.3f;
  c.FiCubiertas = 0.7f;
  c.ULSueloExterior = 0.4f;
  c.FiSueloExterior = 0.8f;
  c.ULEsquinaSaliente = 0.05f;
  c.FiEsquinaSaliente = 0.9f;
  c.ULPilares = 0.9f;
  c.FiPilares = 0.55f;
  c.ULSueloTerreno = 0.6f;
  c.FiSueloTerreno = 0.65f;
  c.ModoLongitudPilares = "Facilitados";
  e.SetConstruccion(c);
  DatosClimaticos clima;
  clima.AltitudCapital = 1063;
  clima.TempEneroCapital = 2.9f;
  clima.HumedadEneroCapital = 78;
  clima.TempEnero = 2.53f;
  clima.HumedadEnero = 80.5f;
  clima.PresionVaporEnero = 590;
  e.SetDatosClimaticos(clima);
  Recinto& zona = *e.GetRecinto(0);
  zona.Superficie = 1250.5f;
  zona.Volumen = 3751.5f;
  BaseCalculo b = e.GetCalculo()->GetBaseCalculo();
  b.Mensual(33)[0] = 70;
  b.Mensual(32)[0] = 20;
  b.LongitudPilares[3] = 12.25f;
  e.GetCalculo()->SetBaseCalculo(b);
  Edificio* oficina = gestor.m_activo;
  gestor.CreateReferencia();
  new calculo(gestor.m_referencia);
  BaseCalculo referencia;
  referencia.Mensual(33)[0] = 60;
  referencia.Mensual(32)[0] = 10;
  gestor.m_referencia->GetCalculo()->SetBaseCalculo(referencia);
  gestor.SelectViejo();
  EscribeFichasHE1(ResultadoHE1{}, impresor.TablasHE1);
  impresor.GraficoHE1.Ancho = 500;
  impresor.GraficoHE1.Alto = 300;
  ASSERT_TRUE(impresor.WriteInformeHE1General());
  EXPECT_TRUE(errores.empty());
  EXPECT_EQ(gestor.m_activo, oficina);
  ComparaConReferencia("he1-general-oficina");
}

}  // namespace

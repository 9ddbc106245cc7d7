// What the report tests share: a project of two buildings (base and improved) under the program
// record, each with a calculation object whose summary the test sets, and a report writer whose
// window hooks record what they were given.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/TermoPrueba.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"

namespace informes_prueba {

// A summary with a rating and annual figures: class `letra`, E kg CO2/m2, demand rows 33, 32, 34
// (the hot-water row net of a solar share of half the gross demand, which is twice `acs`).
inline BaseCalculo Resumen(const std::string& letra, float e, float calef, float refrig, float acs) {
  BaseCalculo b;
  b.LetraEmisionesTotales = letra;
  b.EmisionesTotales = e;
  b.Mensual(33)[0] = calef;
  b.Mensual(32)[0] = refrig;
  b.Mensual(34)[0] = acs;
  b.DemandaACSAnual = 2 * acs;
  const float limites[4] = {10.0f, 16.2f, 25.1f, 38.7f};
  for (int i = 0; i < 4; ++i) b.LimiteClase(i, 0) = limites[i];
  b.LimiteClase(4, 0) = 48.5f;
  b.LimiteClase(5, 0) = 60.0f;
  return b;
}

// What one label field shows: a single-family house in Valencia (B3), 100 m2, D 65.5 kWh/m2.
inline DatosEtiqueta DatosEtiquetaPrueba(const std::string& tipo, const std::string& letra,
                                         float e = 23.456f) {
  DatosEtiqueta d;
  d.TipoInforme = tipo;
  d.Fecha = "12/12/2026";
  d.Direccion = "Calle Mayor 3";
  d.Localidad = "Valencia";
  d.ZonaClimatica = "B3";
  d.TipoEdificio = "0";
  d.Letra = letra;
  d.E = e;
  d.D = 65.5f;
  d.A = 100;
  const float L[4] = {10, 16.2f, 25.1f, 38.7f};
  for (int i = 0; i < 4; ++i) d.L[i] = L[i];
  return d;
}

// A single-family house with most parties filled, two opening groups (the second a skylight),
// kitchen 7 m2, 0.63 air changes, HE4 zone III, thermal-bridge mode 3 and an electric hot-water
// heater (without a hot-water service no building is certified).
inline void Unifamiliar(Edificio& e) {
  DatosGenerales g = e.GetDatosGenerales();
  g.Tipologia = "0";
  g.Fecha = "12/12/2026";
  g.NumExpediente = "EXP-7";
  g.EdifTitulo = "Vivienda Pérez";
  g.EdifDireccion = "Calle Mayor 3";
  g.EdifN = "3";
  g.EdifLocalidad = "Valencia";
  g.EdifCP = "46001";
  g.EdifProvincia = "VALENCIA";
  g.PromotorCP = "46002";               // a postcode alone types no block
  g.PropietarioProvincia = "VALENCIA";  // a province alone types the block and its locality line
  g.ProyectistaEmpresa = "Estudio & Asociados";
  g.ProyectistaApellidos = "García López";
  g.ProyectistaNombre = "Ana";
  g.ProyectistaColegioProfesional = "COACV";
  g.ProyectistaNColegiado = "1234";
  g.ProyectistaProfesion = "Arquitecta";
  g.CertificadorApellidos = "Ruiz";
  g.CertificadorTitulacion = "Arquitecto técnico";
  g.CertificadorTelefono = "600";
  g.CertificadorFax = "961";
  g.ContactoNombre = "Luis";
  g.ContactoMovil = "611";
  e.SetDatosGenerales(g);
  Localizacion l = e.GetLocalizacion();
  l.IndiceProvincia = 47;
  l.Localidad = "Valencia";
  l.Altitud = 16;
  l.Latitud = 39.47f;
  l.ZonaClimatica = "B3";
  l.ZonaRadiacion = 2;
  e.SetLocalizacion(l);
  Ventilacion v = e.GetVentilacion();
  v.CalcularRenovHS3 = "Si";
  v.Tipologia1 = {1, 2, 1, 1, 2, 7.0f};
  v.RenovacionesHora = 0.63f;
  e.SetVentilacion(v);
  Construccion c = e.GetConstruccion();
  c.EspesorForjado = 0.3f;
  c.AnchuraPilar = 0.3f;
  c.ModoPuentes = 3;
  c.PuentesPilares = 1;
  c.PuentesVentanas = 1;
  c.ULVentanas = 0.25f;
  c.ULForjados = 1.05f;
  c.ULCubiertas = 0.5f;
  c.ULSueloExterior = 0.82f;
  c.ULEsquinaSaliente = 0.15f;
  c.ULPilares = 0.72f;
  c.ULSueloTerreno = 0.45f;
  e.SetConstruccion(c);
  auto* lucernario = new Huecos(&e);
  lucernario->TipoHueco = 2;
  e.AddHuecos(lucernario);
  termo_prueba::AnadeTermo(e, 100);
}

// A tertiary building with no party filled, a first zone of 250 m2, thermal-bridge mode 4 and an
// electric hot-water heater.
inline void Terciario(Edificio& e) {
  DatosGenerales g;
  g.Tipologia = "2";
  g.TipoCertificacion = "Existente";
  g.Fecha = "01/02/2027";
  e.SetDatosGenerales(g);
  Localizacion l = e.GetLocalizacion();
  l.IndiceProvincia = 99;  // outside the list: no province name
  l.Localidad = "Soria";
  l.Altitud = 1063;
  l.Latitud = 41.766f;
  l.ZonaClimatica = "E1";
  l.ZonaRadiacion = 7;  // outside I..V: no HE4 line
  e.SetLocalizacion(l);
  Ventilacion v = e.GetVentilacion();
  v.CalcularRenovHS3 = "Si";
  v.RenovacionesHora = 1.234567f;
  e.SetVentilacion(v);
  Construccion c = e.GetConstruccion();
  c.EspesorForjado = 0.25f;
  c.AnchuraPilar = 0.4f;
  c.ModoPuentes = 4;
  c.ExistenPilares = 0;
  e.SetConstruccion(c);
  e.GetRecinto(0)->Superficie = 250;
  termo_prueba::AnadeTermo(e, 250);
}

// A layer of 10 cm of conductivity `k` at the end of the composition of `slot`.
inline void CapaPrueba(Edificio& e, int slot, const std::string& nombre, float k) {
  e.AddMaterial(new material(nombre, 0.1f, k, 1000, 1000, "", 0, 0, "", "", "", "", ""),
                e.GetComposicion(slot));
}
// Names the composition of `slot` and gives it its U-value and surface coefficients.
inline void ComposicionPrueba(Edificio& e, int slot, const std::string& nombre, float u, float he, float hi) {
  composicion& c = *e.GetComposicion(slot);
  c.Nombre = nombre;
  c.U = u;
  c.he = he;
  c.hi = hi;
}

// A two-storey terraced house in Madrid (D3), 90 m2, new building.
inline void Adosada(Edificio& e) {
  DatosGenerales g = e.GetDatosGenerales();
  g.Tipologia = "0";
  g.TipoCertificacion = "Nuevo";
  g.TipoImpreso = "Nuevo";
  g.AporteSolar = 70;
  e.SetDatosGenerales(g);
  Localizacion l = e.GetLocalizacion();
  l.ZonaClimatica = "D3";
  e.SetLocalizacion(l);
  DatosClimaticos clima = e.GetDatosClimaticos();
  clima.TempAguaRedMedia() = 12.5f;
  e.SetDatosClimaticos(clima);

  Recinto& z = *e.GetRecinto(0);
  z.Superficie = 90;
  // Roofs: a horizontal roof, an inclined roof to the south and north (the north part shaded
  // only), an attic.
  z.ACUBIERTAH1 = 20.5f;
  z.ACUBIERTAH2 = 4;
  z.ACUBIERTAS1 = 18.25f;
  z.ACUBIERTAN1Sombra = 6;
  z.ACUBIERTAOL1 = 30;
  z.ACUBIERTAOL3 = 36.4f;
  // Walls: type 1 south, east and north, a wall to a staircase, a basement wall, a party wall.
  z.AMUROS1 = 12.5f;
  z.AMUROS1Var = 1.5f;
  z.AMUROE1 = 8;
  z.AMURON1 = 21.75f;
  z.AMUROOL1 = 10;
  z.AMUROOL3 = 14;
  z.AMUROTE1 = 15;
  z.AMUROADI = 32;
  // Floors: on the ground, over a crawl space.
  z.ASUELOTE1 = 45;
  z.PerimetroSueloTerreno = 27;
  z.ASUELOOL2 = 15;
  z.PerimetroVacioSani = 8;

  Construccion o = e.GetConstruccion();
  o.RenovBuhardilla1 = 1;
  o.OrientacionOtroLocal1 = 0;
  o.RenovOtroLocal1 = 2;
  o.ProfundidadMuroTerreno1 = 2.5f;
  o.ProfundidadSueloTerreno1 = 0.5f;
  o.AislamientoSueloTerreno1 = "Periferico";
  o.LongitudAislamientoSuelo1 = 1;
  o.ResistenciaAislanteSuelo1 = 1.25f;
  o.Reservado2 = 1;  // the crawl space's wall faces the ground
  e.SetConstruccion(o);

  // Two layered compositions (roof and facade) and a ground floor; the rest have no layers.
  ComposicionPrueba(e, 15, "Cubierta plana invertida", 0.38f, 25, 10);
  CapaPrueba(e, 15, "Grava", 2);
  CapaPrueba(e, 15, "XPS", 0.034f);
  CapaPrueba(e, 15, "Forjado unidireccional", 1.42f);
  ComposicionPrueba(e, 0, "Fachada ladrillo", 0.45f, 25, 7.69f);
  CapaPrueba(e, 0, "Ladrillo perforado", 0.35f);
  CapaPrueba(e, 0, "Lana mineral", 0.04f);
  ComposicionPrueba(e, 31, "Solera", 0.52f, 5.88f, 9999);
  CapaPrueba(e, 31, "Hormigón en masa", 1.65f);
  e.GetComposicion(18)->U = 0.41f;  // TechoInc1
  e.GetComposicion(27)->U = 1.6f;   // TechoVent1
  e.GetComposicion(28)->U = 2.3f;   // TechoVent2
  e.GetComposicion(11)->U = 1.2f;   // MuroOtro3
  e.GetComposicion(12)->U = 1.3f;   // MuroExt6
  e.GetComposicion(5)->U = 0.61f;   // MuroTerr1
  e.GetComposicion(7)->U = 1.1f;    // MuroOtro1 (party wall)
  e.GetComposicion(40)->U = 0.7f;   // SueloOtro1
  e.GetComposicion(44)->U = 1.95f;  // SueloInt1

  while (e.GetNumHuecos() > 0) e.DeleteHuecos(0);
  // Windows: two to the south under an overhang with obstacles, one to the east.
  auto* ventanas = new Huecos(&e);
  ventanas->Nombre = "Ventanas";
  ventanas->Alto = 1.2f;
  ventanas->Ancho = 1.35f;
  ventanas->Retranqueo = 0.15f;
  ventanas->DistanciaAlero = 0.3f;
  ventanas->LongitudAlero = 0.8f;
  ventanas->IndiceTipoCristal = 1;
  ventanas->IndiceCristal = 2;
  ventanas->IndiceMarco = 1;
  ventanas->IndiceJunta = 5;
  ventanas->UCristal = 3.3f;
  ventanas->FSCristal = 0.75f;
  ventanas->UMarco = 4;
  ventanas->FraccionMarco = 25;
  ventanas->MultFSVerano = 0.7f;
  ventanas->Permeabilidad = 27;
  ventanas->IndiceSombraFija = 2;
  ventanas->CajaPersiana = 0;
  ventanas->UCaja = 1.8f;
  ventanas->VinfCaja = 0.5f;
  ColumnaHuecos& sur = *ventanas->GetColumna(3);
  sur.AddHuecos(2, &z);
  sur.Separacion = 2.8f;
  sur.AlturaObstaculo[1] = 6;
  sur.DistanciaObstaculo[1] = 12.26f;
  ventanas->GetColumna(5)->AddHuecos(1, &z);
  e.AddHuecos(ventanas);
  // Skylights: one horizontal, one inclined to the south; glass given by the user.
  auto* lucernarios = new Huecos(&e);
  lucernarios->Nombre = "Lucernarios";
  lucernarios->TipoHueco = 2;
  lucernarios->Alto = 0.8f;
  lucernarios->Ancho = 0.8f;
  lucernarios->IndiceTipoCristal = 5;
  lucernarios->IndiceJunta = 0;
  lucernarios->IndiceSombraFija = 23;
  lucernarios->GetColumna(7)->AddHuecos(1, &z);
  lucernarios->GetColumna(3)->AddHuecos(1, &z);
  e.AddHuecos(lucernarios);

  // Services: a gas boiler with a tank for hot water, a heat pump for heating and cooling.
  Instalaciones acs;
  acs.ACS = "Si";
  acs.TipoACS = "Convencional";
  acs.CombustibleACS = "GasNatural";
  acs.PotCalorNACS = 24;
  acs.RendNACS = 92.5f;
  acs.Acumulador = "Si";
  acs.VolAcumulador = 150;
  acs.UAAcumulador = 1.45f;
  acs.TempConsignaBaja = 45;
  acs.TempConsignaAlta = 60;
  acs.NumEquiposACS = 1;
  auto* agua = new SistemaResidencial("Agua caliente", 90, 0, 0, "ACS");
  agua->AddInstalaciones(acs);
  e.AddSistemaResidencial(agua);
  Instalaciones clima2;
  clima2.Unizona = "Si";
  clima2.BC = "Si";
  clima2.PotTotalFrioBC = 3.5f;
  clima2.PotSensibleFrioBC = 2.6f;
  clima2.PotConsumidaFrioBC = 1.1f;
  clima2.PotTotalCalorBC = 4;
  clima2.PotConsumidaCalorBC = 1.2f;
  clima2.NumEquiposCalefRefrig = 2;
  auto* bomba = new SistemaResidencial("Bomba de calor", 0, 90, 70, "Calefaccion+Refrigeracion");
  bomba->AddInstalaciones(clima2);
  e.AddSistemaResidencial(bomba);
}

// The calculation's summary of Adosada: U-values by slot, the b factors, the ground and crawl-space
// values, the minimum solar share and the rating.
inline BaseCalculo ResumenAdosada() {
  BaseCalculo b;
  b.UComposicion(15) = 0.38f;
  b.UComposicion(18) = 0.41f;
  b.UComposicion(27) = 1.6f;
  b.UComposicion(28) = 2.3f;
  b.bTechoVent1 = 0.86f;
  b.UEqTechoVent1 = 1.376f;
  b.UComposicion(0) = 0.45f;
  b.UComposicion(11) = 1.2f;
  b.UComposicion(12) = 1.3f;
  b.bMuroOtro3 = 0.8f;
  b.UEqMuroOtro3 = 0.96f;
  b.UComposicion(5) = 0.61f;
  b.RMuroTerr1 = 1.47f;
  b.UzMuroTerr1 = 0.39f;
  b.U1mMuroTerr1 = 0.55f;
  b.UComposicion(7) = 1.1f;
  b.UComposicion(31) = 0.52f;
  b.BPSueloTerr1 = 3.33f;
  b.UEqSueloTerr1 = 0.47f;
  b.UBP1SueloTerr1 = 0.74f;
  b.UComposicion(40) = 0.7f;
  b.BPSueloOtro1 = 3.75f;
  b.RfSueloOtro1 = 1.2f;
  b.bSueloOtro1 = 0.54f;
  b.UEqSueloOtro1 = 0.378f;
  b.UComposicion(44) = 1.95f;
  b.ContribucionSolarMinima = 60;
  // Limits of indicator i (total, heating demand, cooling demand, heating, cooling and hot-water
  // emissions): the class A to E boundaries.
  const float limites[6][4] = {{7.2f, 11.7f, 18.1f, 27.9f}, {30.6f, 49.6f, 76.9f, 118.3f},
                               {6.1f, 9.9f, 15.3f, 23.6f},  {5.4f, 8.8f, 13.6f, 20.9f},
                               {1.5f, 2.4f, 3.8f, 5.8f},    {1.2f, 1.9f, 2.9f, 4.5f}};
  for (int i = 0; i < 6; ++i) {
    for (int f = 0; f < 4; ++f) b.LimiteClase(f, i) = limites[i][f];
  }
  b.LetraDemandaCalef = "C";
  b.LetraDemandaRefrig = "D";
  b.LetraEmisionesCalef = "C";
  b.LetraEmisionesRefrig = "E";
  b.LetraEmisionesACS = "B";
  b.LetraEmisionesTotales = "C";
  b.DemandaCalef[0] = 62.37f;
  b.DemandaRefrig[0] = 17.04f;
  b.DemandaACS[0] = 21.96f;  // net of the solar share
  b.DemandaACSAnual = 31.4f;
  b.EmisionesCalef[0] = 12.55f;
  b.EmisionesRefrig[0] = 6.2f;
  b.EmisionesACS[0] = 1.45f;
  b.EmisionesTotales = 17.75f;
  return b;
}

// A document's paragraphs' texts in order (tables left out), without the open paragraph at the
// selection.
inline std::vector<std::string> ParrafosDe(const documento::Documento& d) {
  std::vector<std::string> r;
  for (const auto& b : d.Bloques()) {
    const auto* p = std::get_if<documento::Parrafo>(&b);
    if (p == nullptr) continue;
    std::string t;
    for (const auto& el : p->Elementos)
      if (const auto* x = std::get_if<documento::Texto>(&el)) t += x->Valor;
    r.push_back(t);
  }
  if (!r.empty() && r.back().empty()) r.pop_back();
  return r;
}

// The unit lines ("2 Radiadores eléctricos") that the installations section prints under the
// service headed `cabecera` ("    Servicio Calefacción: Calor").
inline std::vector<std::string> LineasDeUnidades(const std::vector<std::string>& parrafos,
                                                 const std::string& cabecera) {
  std::vector<std::string> lineas;
  bool dentro = false;
  for (const std::string& p : parrafos) {
    if (p.starts_with("    Servicio ")) dentro = p == cabecera;
    const bool unidades = p.size() > 16 && p.find_first_not_of(' ') == 16 && p[16] >= '0' && p[16] <= '9';
    if (dentro && unidades) lineas.push_back(p);
  }
  return lineas;
}

class InformeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gestor.NewEdificio();
    impresor.Contexto.GestorEdif = &gestor;
    impresor.Contexto.CarpetaPrograma = "/opt/talvo";
    new calculo(gestor.m_activo);
    impresor.Gauge = [this](bool visible, int valor) {
      if (visible) gauge.push_back(valor);
      gaugeOculto = !visible;
    };
    impresor.DibujaEtiqueta = [this](const std::string& fichero, const PlanoEtiqueta& plano) {
      ficheros.push_back(fichero);
      planos.push_back(plano);
      documento::Imagen im;
      im.Ancho = plano.Ancho;
      im.Alto = plano.Alto;
      return im;
    };
    impresor.MuestraDocumento = [this](const documento::Documento&) {
      ++mostrados;
      return true;
    };
    impresor.MuestraError = [this](const std::exception& e) { errores.push_back(e.what()); };
    impresor.Calcula = [this](Edificio* e, const std::string& modo) {
      calculados.push_back(e == gestor.m_viejo ? "Viejo" : "Nuevo");
      EXPECT_EQ(modo, "Todo");
      EXPECT_EQ(gestor.m_activo, e);
    };
  }

  void Tipo(const std::string& tipo) {
    DatosGenerales g = gestor.m_activo->GetDatosGenerales();
    g.TipoImpreso = tipo;
    gestor.m_activo->SetDatosGenerales(g);
  }
  void Resume(Edificio* e, const BaseCalculo& b) { e->GetCalculo()->SetBaseCalculo(b); }
  // The improved building, a copy of the base one with its own calculation object.
  void Mejorado(const BaseCalculo& b) {
    Edificio* base = gestor.m_activo;
    gestor.CreateNuevo();
    new calculo(gestor.m_nuevo);
    Resume(gestor.m_nuevo, b);
    gestor.m_activo = base;
  }
  // Six charts of 400 x 250 pixels with their savings captions.
  void Graficos() {
    for (int i = 0; i < 6; ++i) {
      GraficoAhorro g;
      g.Imagen.Ancho = 400;
      g.Imagen.Alto = 250;
      g.Rotulo = "Ahorro: " + std::to_string(10 * (i + 1)) + ",0 %";
      impresor.Graficos.push_back(g);
    }
  }
  std::string Transcripcion() { return documento::Transcripcion(*impresor.Documento()); }
  // The paragraphs' texts in order (tables left out), without the open paragraph at the selection.
  std::vector<std::string> Parrafos() { return ParrafosDe(*impresor.Documento()); }
  // Compares the transcript with tests/core/reports/golden/<nombre>.txt; on a difference the
  // transcript is written beside the build for a look.
  void ComparaConReferencia(const std::string& nombre) { ComparaTramoConReferencia(nombre, Transcripcion()); }
  // The same for a stretch of the transcript the test cut out.
  void ComparaTramoConReferencia(const std::string& nombre, const std::string& obtenido) {
    const std::string ruta = std::string(TALVO_SOURCE_DIR) + "/tests/core/reports/golden/" + nombre + ".txt";
    std::ifstream f(ruta);
    std::stringstream esperado;
    esperado << f.rdbuf();
    if (esperado.str() != obtenido) {
      std::ofstream(nombre + ".obtenido.txt") << obtenido;
      ADD_FAILURE() << "La transcripción difiere de " << ruta << "; la obtenida está en " << nombre
                    << ".obtenido.txt";
    }
  }

  GestorEdifActivo gestor;
  TImpresor impresor;
  ScopedDecimalSeparator coma{','};
  ScopedMessageRecorder mensajes;
  std::vector<int> gauge;
  bool gaugeOculto = false;
  std::vector<std::string> ficheros;
  std::vector<PlanoEtiqueta> planos;
  std::vector<std::string> errores;
  std::vector<std::string> calculados;
  int mostrados = 0;
};

}  // namespace informes_prueba

// What the report tests share: a project of two buildings (base and improved) under the program
// record, each with a calculation object whose summary the test sets, and a report writer whose
// window hooks record what they were given.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"

namespace informes_prueba {

// A summary with a rating and annual figures: class `letra`, E kg CO2/m2, demand rows 33, 32, 34.
inline BaseCalculo Resumen(const std::string& letra, float e, float calef, float refrig, float acs) {
  BaseCalculo b;
  b.LetraEmisionesTotales = letra;
  b.EmisionesTotales = e;
  b.Mensual(33)[0] = calef;
  b.Mensual(32)[0] = refrig;
  b.Mensual(34)[0] = acs;
  const float limites[4] = {10.0f, 16.2f, 25.1f, 38.7f};
  for (int i = 0; i < 4; ++i) b.LimiteClase(i, 0) = limites[i];
  b.LimiteClase(4, 0) = 48.5f;
  b.LimiteClase(5, 0) = 60.0f;
  return b;
}

// What one label field shows: a single-family house in Valencia (B3), 100 m2, D 65.5 kWh/m2.
inline DatosEtiqueta DatosEtiquetaPrueba(const std::string& tipo, const std::string& letra, float e = 23.456f) {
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
// kitchen 7 m2, 0.63 air changes, HE4 zone III and thermal-bridge mode 3.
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
}

// A tertiary building with no party filled, a first zone of 0 m2 and thermal-bridge mode 4.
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
  e.GetRecinto(0)->Superficie = 0;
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
  // Compares the transcript with tests/core/reports/golden/<nombre>.txt; on a difference the
  // transcript is written beside the build for a look.
  void ComparaConReferencia(const std::string& nombre) {
    const std::string ruta = std::string(TALVO_SOURCE_DIR) + "/tests/core/reports/golden/" + nombre + ".txt";
    std::ifstream f(ruta);
    std::stringstream esperado;
    esperado << f.rdbuf();
    const std::string obtenido = Transcripcion();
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

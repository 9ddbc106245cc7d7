// Words and codes of closed lists in project files: through the real open, a word or code a field
// does not know is refused with the file, the line and the field named and the open project kept,
// or, where the format has a rule for it, taken by that rule and listed in the open's message.
// Every generation; every closed field of the current format; the fixtures hold only known words.
#include "core/project/ListasCerradas.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/legacy/ProyectosLineas.h"
#include "core/project/legacy/ProyectosPrevios.h"
#include "core/project/legacy/ProyectosTabla11.h"

namespace {

using pruebas::ConstructorAntiguo;

std::vector<std::string> Lineas(const std::string& bytes) {
  std::vector<std::string> l;
  size_t inicio = 0;
  for (size_t fin; (fin = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2)
    l.push_back(bytes.substr(inicio, fin - inicio));
  return l;
}

std::string Bytes(const std::vector<std::string>& lineas) {
  std::string b;
  for (const std::string& l : lineas) b += l + "\r\n";
  return b;
}

// The value line (from 0) of the first pair of `et` in a written file; -1 when none.
int ValorDe(const std::vector<std::string>& lineas, Et et) {
  const std::string etiqueta = Utf8ToCp1252(TextoEtiqueta(et));
  for (size_t i = 0; i + 1 < lineas.size(); ++i)
    if (lineas[i] == etiqueta) return static_cast<int>(i) + 1;
  return -1;
}

bool EsNumero(const std::string& texto) {
  bool leido = false;
  TFunBas::ParseReal(texto, leido);
  return leido;
}

// Whether a refusal quotes the text read: a word in quotes, a code as the number it is.
bool NombraLeido(const std::string& mensaje, const std::string& leido) {
  return mensaje.find("dice " + CitaValor(leido) + ", que no es ninguno de los") != std::string::npos ||
         mensaje.find("vale " + leido + ", que no es ninguno de los") != std::string::npos;
}

// An open through the whole open of the main window, into a manager that holds a project of its
// own: a refusal leaves it as it was.
class Apertura : public ::testing::Test {
 protected:
  void SetUp() override {
    modos_.AplicarSelectores();
    gestor_.NewEdificio();
    previo_ = gestor_.m_viejo;
    version_ = "antes";
  }

  // Opens `bytes` written as casa.txt.
  ResultadoApertura Abre(const std::string& bytes) {
    pruebas::EscribeBytes(carpeta_ / "casa.txt", bytes);
    mensajes_.Clear();
    return AbreProyecto(carpeta_ / "casa.txt", gestor_, contexto_);
  }

  // The open refused the file at `linea`, naming `dato` and the text read, and kept the project.
  void ExpectRechazo(const ResultadoApertura& r, int linea, const std::string& dato,
                     const std::string& leido) {
    EXPECT_FALSE(r.Abierto);
    EXPECT_EQ(r.Linea, linea);
    ASSERT_EQ(mensajes_.Messages().size(), 1u);
    const std::string& m = mensajes_.Messages()[0].text;
    EXPECT_NE(m.find("Fichero: " + (carpeta_ / "casa.txt")), std::string::npos) << m;
    EXPECT_NE(m.find("Línea " + IntToStr(linea) + ": el dato \"" + dato + "\""), std::string::npos) << m;
    EXPECT_TRUE(NombraLeido(m, leido)) << m;
    EXPECT_NE(m.find("El proyecto que estaba abierto no ha cambiado."), std::string::npos) << m;
    EXPECT_EQ(gestor_.m_viejo, previo_);
    EXPECT_EQ(gestor_.m_activo, previo_);
    EXPECT_EQ(gestor_.m_nuevo, nullptr);
    EXPECT_EQ(version_, "antes");
  }

  // The open took `tomado` for the text read at `linea` and told it in its one message.
  void ExpectTomado(const ResultadoApertura& r, int linea, const std::string& dato, const std::string& leido,
                    const std::string& tomado) {
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    ASSERT_EQ(mensajes_.Messages().size(), 1u);
    const std::string& m = mensajes_.Messages()[0].text;
    EXPECT_EQ(m.rfind("Algunos valores del proyecto", 0), 0u) << m;
    // The message holds the first forty; the open's record, all.
    int vistos = 0;
    ClaseValor clase = ClaseValor::Sustituido;
    for (const SustitucionesFichero& f : r.Sustituidos)
      for (const ValorSustituido& v : f.Valores)
        if (v.Linea == linea && v.Etiqueta == dato && v.Leido == CitaValor(leido) && v.Tomado == tomado) {
          ++vistos;
          clase = v.Clase;
        }
    EXPECT_EQ(vistos, 1) << m;
    if (r.Sustituidos.size() == 1 && r.Sustituidos[0].Valores.size() == 1) {
      // A value no building can hold is replaced; one the format's rule maps is worded as what the
      // rule gives.
      const std::string tomadoComo = clase == ClaseValor::Sustituido ? " y se toma " + tomado
                                     : clase == ClaseValor::Regla    ? " como " + tomado
                                                                     : " y se ha supuesto " + tomado;
      const std::string texto =
          "Línea " + IntToStr(linea) + ", " + dato + ": se ha leído " + CitaValor(leido) + tomadoComo + ".";
      EXPECT_NE(m.find(texto), std::string::npos) << texto << "\n" << m;
    }
  }

  ScopedDecimalSeparator separador_{','};
  pruebas::CarpetaTemporal carpeta_;
  GestorEdifActivo gestor_;
  ModosTrabajo modos_;
  std::string version_ = "antes";
  TDate fecha_{2000, 1, 1};
  ContextoApertura contexto_{modos_, false, version_, fecha_, ContextoCalculo{.Modos = &modos_}};
  Edificio* previo_ = nullptr;
  ScopedMessageRecorder mensajes_;
};

std::string N(int v) { return IntToStr(v); }
Construccion C(const Edificio& e) { return e.GetConstruccion(); }
const Instalaciones& Registro(const Edificio& e, int servicio) {
  return *e.GetSistemaResidencial(servicio)->GetInstalaciones(0);
}

// One closed field of the current format, with a word or code it does not know.
struct CasoActual {
  Et Etiqueta;
  const char* Leido;
  const char* Tomado = nullptr;  // as the message says it; nullptr: refused
  // The field that takes it, as text, and what it holds then.
  std::function<std::string(const Edificio&)> Campo = nullptr;
  const char* Valor = nullptr;
  bool Terciario = false;  // the field is written for tertiary buildings only
  bool Inserta = false;    // the writer gives no such line here: the pair is added after the pillar width
};

std::vector<CasoActual> CasosActuales() {
  const auto tipo = [](const Edificio& e) { return e.GetDatosGenerales().Tipologia; };
  const auto certificacion = [](const Edificio& e) { return e.GetDatosGenerales().TipoCertificacion; };
  const auto he4 = [](const Edificio& e) { return N(e.GetLocalizacion().ZonaRadiacion); };
  const auto construccion = [](int Construccion::*campo) {
    return [campo](const Edificio& e) { return N(C(e).*campo); };
  };
  const auto grupo = [](int DatosHuecos::*campo) {
    return [campo](const Edificio& e) { return N(e.GetHuecos(0)->*campo); };
  };
  using K = Construccion;
  using H = DatosHuecos;
  return {
      // Refused: the format stores these as they read, and the program knows only its own words.
      {Et::ZonaHE1, "F9"},
      {Et::CalcularRenovHS3, "Tal vez"},
      {Et::UsoRecinto, "Muy alta", nullptr, nullptr, nullptr, true},
      {Et::ControlRecinto, "10 h", nullptr, nullptr, nullptr, true},
      {Et::UReal, "Quizas", nullptr, nullptr, nullptr, false, true},
      {Et::TipoSistema, "-1"},
      {Et::TipoCalderaACS, "Solar"},
      {Et::CombustibleACS, "nan"},
      {Et::TipoCalderaMixta, "Caldera"},
      {Et::CombustibleMixta, "Hidrogeno"},
      {Et::TipoCalderaCalefaccion, "Geotermia"},
      {Et::CombustibleCalefaccion, "Gas"},
      {Et::CombustibleRendCalefaccion, "Pellets"},
      {Et::CombustibleRendRefrigeracion, "Solar"},
      {Et::TipoEquiposCalefaccion, "Suelo radiante"},
      {Et::TipoEquiposRefrigeracion, "Evaporativo"},
      {Et::TipoEquiposCalefRefrig, "Aerotermia"},
      {Et::IndiceProvincia, "52"},
      {Et::IndiceTipoCristal, "6"},
      {Et::IndiceCristal, "30"},  // the group's family lists 30 compositions
      {Et::IndiceMarco, "8"},
      {Et::IndiceJunta, "10"},
      {Et::IndiceSombraFija, "-1"},
      // Taken by the format's rule: the building kind of a file whose only kind line names none is
      // single-family; a choice that names none of its options keeps the one it held (at the start
      // of the reading: the first, a new group's, or the building's own location); the insulation
      // is none.
      {Et::TipologiaEdificio, "Chalet", "Unifamiliar", tipo, "0"},
      {Et::ZonaHE4, "VI(6)", "\"I(1)\"", he4, "0"},
      {Et::ModoPuentes, "Sin puentes", "\"No aislado\"", construccion(&K::ModoPuentes), "0"},
      {Et::PuentesPilares, "Pilares", "\"Pilares no aislados\"", construccion(&K::PuentesPilares), "0"},
      {Et::ExistenciaPilares, "Quiza", "\"Con pilares\"", construccion(&K::ExistenPilares), "0"},
      {Et::PuentesVentanas, "Otro", "\"Sin aislamiento\"", construccion(&K::PuentesVentanas), "0"},
      {Et::Higrometria, "6", "\"3\"", construccion(&K::Higrometria), "0"},
      {Et::ModoLongitudPilares, "Medidos", "\"Estimados\"",
       [](const Edificio& e) { return C(e).ModoLongitudPilares; }, "Estimados"},
      {Et::RenovacionBuhardilla, "renovh=2", "\"renovh=0.\"", construccion(&K::RenovBuhardilla1), "0"},
      {Et::RenovacionOtroLocal, "renovh=3", "\"renovh=0.\"", construccion(&K::RenovOtroLocal1), "0"},
      {Et::RenovacionOtroLocalSuelo, "ventilado", "\"renovh=0.\"", construccion(&K::RenovSueloOtroLocal1),
       "0"},
      {Et::OrientacionOtroLocal, "sur", "\"Norte\"", construccion(&K::OrientacionOtroLocal1), "0"},
      {Et::TipoAislamientoSuelo, "Perimetral", "\"SinAislamiento\"",
       [](const Edificio& e) { return C(e).AislamientoSueloTerreno1; }, "SinAislamiento"},
      {Et::ExisteCaja, "Tal vez", "\"No existe\"", grupo(&H::CajaPersiana), "1"},
      {Et::TipoUCaja, "3 cm aislamiento", "\"1-2 cm aislamiento\"", grupo(&H::TipoUCaja), "1"},
      {Et::TipoVinfCaja, "Se facilita el V", "\"Estanco\"", grupo(&H::TipoVinfCaja), "0"},
      {Et::TipoHueco, "Balcon", "\"Ventana\"", grupo(&H::TipoHueco), "0"},
      // A storage-tank flag that is not "Si" is no tank, as every older reader takes it and as the
      // calculation counts it; an empty one too.
      {Et::ExisteAcumulador, "si", "\"No\"", [](const Edificio& e) { return Registro(e, 0).Acumulador; },
       "No"},
      {Et::ExisteAcumulador, "", "\"No\"", [](const Edificio& e) { return Registro(e, 0).Acumulador; }, "No"},
      // A certification kind other than "Nuevo" is an existing building's, as the rating takes it.
      {Et::ModoTrabajo, "Reformado", "\"Existente\"", certificacion, "Existente"},
      {Et::ModoTrabajo, "Rehabilitado", "\"Existente\"", certificacion, "Existente"},
      {Et::ModoTrabajo, "", "\"Existente\"", certificacion, "Existente"},
  };
}

TEST_F(Apertura, EveryClosedFieldOfTheCurrentFormatRefusesOrTellsAWordItDoesNotKnow) {
  const std::vector<std::string> residencial =
      Lineas(EscribeProyecto(*pruebas::Residencial(), pruebas::Fecha()));
  const std::vector<std::string> terciario = Lineas(EscribeProyecto(*pruebas::Terciario(), pruebas::Fecha()));
  // Both files open as written, with nothing to tell.
  for (const auto* lineas : {&residencial, &terciario}) {
    const ResultadoApertura r = Abre(Bytes(*lineas));
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    EXPECT_TRUE(mensajes_.Messages().empty()) << mensajes_.Messages()[0].text;
  }
  for (const CasoActual& c : CasosActuales()) {
    SCOPED_TRACE(TextoEtiqueta(c.Etiqueta) + " " + c.Leido);
    SetUp();
    std::vector<std::string> lineas = c.Terciario ? terciario : residencial;
    int valor = ValorDe(lineas, c.Inserta ? Et::AnchuraPilar : c.Etiqueta);
    ASSERT_GE(valor, 0);
    if (c.Inserta) {
      lineas.insert(lineas.begin() + valor + 1, {Utf8ToCp1252(TextoEtiqueta(c.Etiqueta)), ""});
      valor += 2;
    }
    lineas[valor] = c.Leido;
    const ResultadoApertura r = Abre(Bytes(lineas));
    const std::string dato = NombreDato(c.Etiqueta);
    if (c.Tomado == nullptr) {
      ExpectRechazo(r, valor + 1, dato, c.Leido);
      continue;
    }
    ExpectTomado(r, valor + 1, c.Etiqueta == Et::TipologiaEdificio ? "Tipo de edificio" : dato, c.Leido,
                 c.Tomado);
    if (!r.Abierto) continue;
    EXPECT_EQ(c.Campo(*gestor_.m_viejo), c.Valor);
    // What was taken is saved as a word the field knows: the saved project opens with nothing to tell.
    pruebas::EscribeBytes(carpeta_ / "guardado.txt", EscribeProyecto(*gestor_.m_viejo, pruebas::Fecha()));
    GestorEdifActivo guardado;
    const ResultadoApertura g = LeeProyecto(carpeta_ / "guardado.txt", guardado, ContextoCalculo{});
    ASSERT_TRUE(g.Abierto) << g.Mensaje;
    EXPECT_TRUE(g.Sustituidos.empty());
  }
}

// The table above names every field of the format whose value is one of a list: each label that
// lists its options, and each label of a closed list or of option codes. (A material's
// application, "F/M", describes the catalogue entry and is kept as written.)
TEST(ListasCerradas, TheTableCoversEveryClosedFieldOfTheCurrentFormat) {
  std::vector<Et> cubiertas;
  for (const CasoActual& c : CasosActuales()) cubiertas.push_back(c.Etiqueta);
  for (int i = 0; i < kNumEtiquetas; ++i) {
    const Et et = static_cast<Et>(i);
    const std::string& texto = TextoEtiqueta(et);
    const size_t dosPuntos = texto.find(':');
    int minimo = 0, maximo = 0;
    const bool cerrado =
        (dosPuntos != std::string::npos && texto.find('/', dosPuntos) != std::string::npos) ||
        PalabrasDe(et) != nullptr || CodigosDe(et, minimo, maximo) || et == Et::IndiceCristal;
    if (!cerrado || et == Et::AplicacionMaterial) continue;
    EXPECT_NE(std::find(cubiertas.begin(), cubiertas.end(), et), cubiertas.end()) << texto;
  }
}

// A second kind line that names none of the three keeps the kind read before, and says so; the
// 2.2 generation checks its words the same way.
TEST_F(Apertura, ALaterUnknownKindKeepsTheKindAndThe22GenerationChecksItsWords) {
  std::vector<std::string> lineas = Lineas(EscribeProyecto(*pruebas::Residencial(), pruebas::Fecha()));
  const int tipo = ValorDe(lineas, Et::TipologiaEdificio);
  lineas.insert(lineas.begin() + tipo + 1, {lineas[tipo - 1], "bloque"});
  ResultadoApertura r = Abre(Bytes(lineas));
  ExpectTomado(r, tipo + 3, "Tipo de edificio", "bloque", "Bloque");
  if (r.Abierto) {
    EXPECT_EQ(gestor_.m_viejo->GetDatosGenerales().Tipologia, "1");
  }

  const std::vector<std::string> v22 = {"*[S] Version",
                                        "TALVO v_2.2",
                                        "** Seccion",
                                        "Datos Generales",
                                        "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario",
                                        "Unifamiliar",
                                        "** Seccion",
                                        "Instalaciones",
                                        "*[I] Numero sistemas/servicios",
                                        "1",
                                        "*[S] Tipo sistema",
                                        "ACS y calefaccion",
                                        "*[S] Final",
                                        "Fin"};
  SetUp();
  r = Abre(Bytes(v22));
  ExpectRechazo(r, 12, "Tipo sistema", "ACS y calefaccion");
}

// A glass composition is one of its family's: checked on its own line, and again when a later
// family line changes the family under it.
TEST_F(Apertura, TheGlassCompositionIsOneOfItsFamilys) {
  std::vector<std::string> lineas = Lineas(EscribeProyecto(*pruebas::Residencial(), pruebas::Fecha()));
  const int familia = ValorDe(lineas, Et::IndiceTipoCristal);
  const int composicion = ValorDe(lineas, Et::IndiceCristal);
  // Composition 25 of the family 2 (thirty), then the family 0 (seven monolithic glasses).
  lineas[composicion] = "25";
  ResultadoApertura r = Abre(Bytes(lineas));
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  lineas.insert(lineas.begin() + composicion + 1, {lineas[familia - 1], "0"});
  SetUp();
  r = Abre(Bytes(lineas));
  ExpectRechazo(r, composicion + 3, NombreDato(Et::IndiceCristal), "25");
}

// The texts the writer gives a record that names no fuel or kind, and a service read without its
// kind line, open again unchanged: the program reads back what it writes.
TEST_F(Apertura, TheEmptyTextsTheWriterGivesAreKnown) {
  auto e = pruebas::Residencial();
  SistemaResidencial* acs = e->GetSistemaResidencial(0);
  Instalaciones r = *acs->GetInstalaciones(0);
  r.CombustibleACS = "";
  r.TipoACS = "";
  acs->SetInstalaciones(0, r);
  e->AddSistemaResidencial(new SistemaResidencial("Sin tipo", 0, 0, 0, ""));
  const std::string bytes = EscribeProyecto(*e, pruebas::Fecha());
  pruebas::EscribeBytes(carpeta_ / "casa.txt", bytes);
  GestorEdifActivo leido;
  const ResultadoApertura abierto = LeeProyecto(carpeta_ / "casa.txt", leido, ContextoCalculo{});
  ASSERT_TRUE(abierto.Abierto) << abierto.Mensaje;
  EXPECT_TRUE(abierto.Sustituidos.empty());
  EXPECT_EQ(EscribeProyecto(*leido.m_viejo, pruebas::Fecha()), bytes);
}

// The storage flag of a hot-water record in the labelled format and in the line format of the
// older services ("TALVO_v2.1"), each read by its own reader: "Si" and "No" open without a word;
// any other text, an empty one included, is no tank, taken as "No" and listed at its line.
TEST_F(Apertura, AStorageFlagThatIsNeitherSiNorNoIsNoTankAndListedAtItsLine) {
  const struct {
    const char* Fixture;
    const char* Etiqueta;  // the label line before the flag, as the file writes it
  } ficheros[] = {{"completo_residencial.txt", "*[S] Existencia acumulador: Si/No."},
                  {"reales/vivienda_lineas_v21.txt", "*Existencia acumulador: Si/No"}};
  for (const auto& f : ficheros) {
    const std::vector<std::string> original = Lineas(pruebas::LeeBytes(pruebas::Fixture(f.Fixture)));
    int valor = -1;  // the first flag's value line, from 0
    for (size_t i = 0; i + 1 < original.size() && valor < 0; ++i)
      if (original[i] == f.Etiqueta) valor = static_cast<int>(i) + 1;
    ASSERT_GE(valor, 0) << f.Fixture;
    for (const char* bandera : {"Si", "No", "", "Quizá", "si", "No "}) {
      SCOPED_TRACE(std::string(f.Fixture) + " \"" + bandera + "\"");
      std::vector<std::string> lineas = original;
      lineas[valor] = Utf8ToCp1252(bandera);
      SetUp();
      const ResultadoApertura r = Abre(Bytes(lineas));
      ASSERT_TRUE(r.Abierto) << r.Mensaje;
      const Instalaciones& registro = Registro(*gestor_.m_viejo, 0);
      const bool conocida = std::string(bandera) == "Si" || std::string(bandera) == "No";
      EXPECT_EQ(registro.Acumulador, conocida ? bandera : "No");
      int listados = 0;
      for (const SustitucionesFichero& s : r.Sustituidos)
        for (const ValorSustituido& v : s.Valores)
          if (v.Etiqueta == "Existencia acumulador") ++listados;
      if (conocida) {
        EXPECT_EQ(listados, 0);
      } else {
        EXPECT_EQ(listados, 1);
        ExpectTomado(r, valor + 1, "Existencia acumulador", bandera, "\"No\"");
      }
    }
  }
}

// ---- Older generations --------------------------------------------------------------------------

struct Generacion {
  const char* Nombre;
  std::function<ConstructorAntiguo()> Valores;
  std::function<std::vector<std::string>(const ConstructorAntiguo&)> Lineas;
  bool ConComentarios = true;
  bool LayoutA = false;  // flags and ground insulation coded
};

std::vector<Generacion> Generaciones() {
  pruebas::OpcionesLineas completo;
  completo.Tipologias = 2;
  completo.Tipos[4] = 2;
  completo.Tipos[5] = 2;
  completo.Grupos = 1;
  completo.Instalacion[1] = "Si";
  pruebas::OpcionesLineas terciario = completo;
  terciario.Tipo = "2";
  terciario.Recintos = 2;
  pruebas::OpcionesLineas servicios = completo;
  servicios.Sub21 = false;
  servicios.Sistemas = 1;
  pruebas::OpcionesLineas tabla21 = completo;
  tabla21.Tabla21 = true;
  pruebas::OpcionesTabla11 v11;
  v11.Instalacion[1] = "Si";  // the combined boiler too
  pruebas::OpcionesTabla11 v12 = v11;
  v12.V12 = true;
  pruebas::OpcionesTabla11 v20 = v11;
  v20.V20 = true;
  pruebas::OpcionesPrevias a;
  a.Marca = "vpQMV 1.2";
  a.ACS = a.Mixto = a.SoloFrio = "1";
  a.Acumulador = "0";
  pruebas::OpcionesPrevias b;
  b.Marca = "TALVO_1.0";
  auto lineas = [](const std::string& marca) {
    return [marca](const ConstructorAntiguo& c) { return c.Lineas(marca); };
  };
  auto registros = [](const std::string& marca) {
    return [marca](const ConstructorAntiguo& c) { return c.RegistrosConComentarios(marca); };
  };
  return {
      {"TALVO_v2.1 (líneas)", [=] { return pruebas::ProyectoLineas(completo); }, lineas("TALVO_v2.1")},
      {"TALVO_v2.1 terciario", [=] { return pruebas::ProyectoLineas(terciario); }, lineas("TALVO_v2.1")},
      {"TALVO v_2.1", [=] { return pruebas::ProyectoLineas(servicios); }, lineas("TALVO v_2.1")},
      {"TALVO_v2.1 (tabla)", [=] { return pruebas::ProyectoLineas(completo); }, registros("TALVO_v2.1")},
      {"TALVO v2.1", [=] { return pruebas::ProyectoLineas(tabla21); }, registros("TALVO v2.1")},
      {"TALVO v1.1", [=] { return pruebas::ProyectoTabla11(v11); }, registros("TALVO v1.1")},
      {"TALVO v1.2", [=] { return pruebas::ProyectoTabla11(v12); }, registros("TALVO v1.2")},
      {"TALVO v2.0", [=] { return pruebas::ProyectoTabla11(v20); }, registros("TALVO v2.0")},
      {"vpQMV 1.2", [=] { return pruebas::ProyectoPrevio(a); },
       [](const ConstructorAntiguo& c) { return c.Registros("vpQMV 1.2"); }, false, true},
      {"TALVO_1.0", [=] { return pruebas::ProyectoPrevio(b); }, registros("TALVO_1.0")},
  };
}

// A value of an older file the reader does not know. `Dato` empty: the field's name is not
// looked at (an air-change class is named after its space); `Tomado` null: refused.
struct CasoAntiguo {
  const char* Valor;  // the builder's name of the value
  const char* Leido;
  std::string Dato;
  const char* Tomado = nullptr;
};

std::vector<CasoAntiguo> CasosAntiguos(bool layoutA) {
  auto n = [](Et et) { return NombreDato(et); };
  std::vector<CasoAntiguo> casos = {
      {"ModoTrabajo", "Reformado", n(Et::ModoTrabajo), "\"Existente\""},
      {"ModoTrabajo", "Rehabilitado", n(Et::ModoTrabajo), "\"Existente\""},
      {"ModoTrabajo", "", n(Et::ModoTrabajo), "\"Existente\""},
      {"Provincia", "52", n(Et::IndiceProvincia)},
      {"ZonaClimatica", "F9", n(Et::ZonaHE1)},
      {"ZonaHE4", "5", n(Et::ZonaHE4)},
      {"HS3", "Tal vez", n(Et::CalcularRenovHS3)},
      {"Uso", "Muy alta", n(Et::UsoRecinto)},
      {"Control", "10 h", n(Et::ControlRecinto)},
      {"ModoPuentes", "6", n(Et::ModoPuentes)},
      {"CodigoPuentes", "3", "Código de puentes térmicos"},
      {"CodigoPilares", "-1", "Código de pilares"},
      {"Pilares", "4", n(Et::PuentesPilares)},
      {"Existencia", "2", n(Et::ExistenciaPilares)},
      {"Ventanas", "3", n(Et::PuentesVentanas)},
      {"Higrometria", "3", n(Et::Higrometria)},
      {"ModoPilares", "Medidos", n(Et::ModoLongitudPilares)},
      {"Renovacion", "5", ""},
      {"Familia", "6", n(Et::IndiceTipoCristal)},
      {"Composicion", "40", n(Et::IndiceCristal)},
      {"Marco", "8", n(Et::IndiceMarco)},
      {"Junta", "10", n(Et::IndiceJunta)},
      {"Sombra", "23", n(Et::IndiceSombraFija)},
      {"Caja", "2", n(Et::ExisteCaja)},
      {"TipoUCaja", "4", n(Et::TipoUCaja)},
      {"TipoVinfCaja", "-1", n(Et::TipoVinfCaja)},
      {"TipoHueco", "3", n(Et::TipoHueco)},
      {"Cierre", "Tal vez", n(Et::UReal)},
      {"TipoSistema", "7", ""},
      {"Clase", "Bomba", "Clase de equipo"},
      {"Variante", "Calor", "Clase de equipo"},
      // The conversion of the old installation record has a rule for every value, named by the field
      // and the service whose record holds it.
      {"Instalacion7", "9", n(Et::TipoCalderaACS) + " del servicio \"ACS\"", "\"Convencional\""},
      {"Instalacion8", "Hidrogeno", n(Et::CombustibleACS) + " del servicio \"ACS\"", "ninguno"},
      {"Instalacion21", "Caldera", n(Et::TipoCalderaMixta) + " del servicio \"Mixto\"", "ninguno"},
      {"Instalacion22", "7", n(Et::CombustibleMixta) + " del servicio \"Mixto\"", "ninguno"},
  };
  if (layoutA) {
    // The coded flags and insulation: "1" yes (the storage tank the other way round), "0"
    // continuous insulation; any other text is taken by the same rule and told.
    casos.push_back({"Instalacion2", "Si", "Código de la instalación nº 2", "\"No\""});
    casos.push_back({"Instalacion11", "2", "Código de la instalación nº 11", "\"Si\""});
    casos.push_back({"Aislamiento", "0.0", n(Et::TipoAislamientoSuelo), "\"Periferico\""});
  } else {
    casos.push_back({"Instalacion2", "si", "Existe equipo de ACS", "\"No\""});
    casos.push_back({"Instalacion11", "Tal vez", "Existencia acumulador", "\"No\""});
    casos.push_back({"Instalacion23", "1", "Existen radiadores de agua", "\"No\""});
    casos.push_back({"Aislamiento", "Periferico ", n(Et::TipoAislamientoSuelo), "\"SinAislamiento\""});
  }
  return casos;
}

TEST_F(Apertura, OlderGenerationsRefuseOrTellTheWordsAndCodesTheyDoNotKnow) {
  int vistos = 0;
  for (const Generacion& g : Generaciones()) {
    SCOPED_TRACE(g.Nombre);
    const ConstructorAntiguo base = g.Valores();
    SetUp();
    const ResultadoApertura r = Abre(ConstructorAntiguo::Bytes(g.Lineas(base)));
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    for (const CasoAntiguo& c : CasosAntiguos(g.LayoutA)) {
      const int posicion = base.Posicion(c.Valor);
      if (posicion < 0) continue;  // the generation has no such value
      SCOPED_TRACE(std::string(c.Valor) + " " + c.Leido);
      ++vistos;
      ConstructorAntiguo danado = base;
      danado.Cambia(c.Valor, c.Leido);
      SetUp();
      version_ = "antes";
      const ResultadoApertura d = Abre(ConstructorAntiguo::Bytes(g.Lineas(danado)));
      const int linea = g.ConComentarios ? ConstructorAntiguo::LineaConComentarios(posicion)
                                         : ConstructorAntiguo::LineaSinComentarios(posicion);
      if (c.Tomado == nullptr && !c.Dato.empty()) {
        ExpectRechazo(d, linea, c.Dato, c.Leido);
      } else if (c.Tomado == nullptr) {
        EXPECT_FALSE(d.Abierto);
        EXPECT_EQ(d.Linea, linea);
        EXPECT_TRUE(NombraLeido(d.Mensaje, c.Leido) ||
                    d.Mensaje.find(CitaValor(c.Leido)) != std::string::npos)
            << d.Mensaje;
        EXPECT_EQ(gestor_.m_viejo, previo_);
      } else {
        ExpectTomado(d, linea, c.Dato, c.Leido, c.Tomado);
      }
    }
  }
  EXPECT_GT(vistos, 200);  // 246 cases over ten generations
}

// Digits of the older numbering that a "TALVO v_2.1" record holds, read from the file or as the
// start values of what its block does not carry, are taken as the words they name: the water
// radiators' boiler, which that block does not describe, is the conventional gas boiler of the
// start codes "3" and "0", and a saved project reopens unchanged.
TEST_F(Apertura, OlderCodesBecomeTheWordsTheyName) {
  pruebas::OpcionesLineas o;
  o.Sub21 = false;
  o.Sistemas = 1;
  o.TipoSistema = "2";  // heating
  ConstructorAntiguo c = pruebas::ProyectoLineas(o);
  c.Cambia("Clase", "Radiadores Agua");
  // The radiators' block is shorter than the heat pump's: the record ends after its four powers.
  std::vector<std::string> l = c.Lineas("TALVO v_2.1");
  const int comentario = ConstructorAntiguo::LineaConComentarios(c.Posicion("Variante")) - 2;
  l.erase(l.begin() + comentario, l.begin() + comentario + 4);  // the variant and the fifth power
  ResultadoApertura r = Abre(ConstructorAntiguo::Bytes(l));
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  const Instalaciones& radiadores = Registro(*gestor_.m_viejo, 0);
  EXPECT_EQ(radiadores.Radiadores, "Si");
  EXPECT_EQ(radiadores.TipoCaldera, "Convencional");
  EXPECT_EQ(radiadores.CombustibleCaldera, "GasNatural");
  const std::string guardado = EscribeProyecto(*gestor_.m_viejo, pruebas::Fecha());
  r = Abre(guardado);
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  EXPECT_TRUE(mensajes_.Messages().empty());
  EXPECT_EQ(EscribeProyecto(*gestor_.m_viejo, pruebas::Fecha()), guardado);
}

// What the conversion of every older file lists whatever its values (SupuestosAperturaTest checks
// it): a code of the older numbering read as the word it names, the services made from the old
// installation record, the floor perimeters and the bridges' temperature factors supposed, the
// pillars of a file that gives no pillar code.
bool DeLaConversion(const ValorSustituido& v) {
  const std::string digito = v.Leido.size() == 3 ? v.Leido.substr(1, 1) : "";
  if (v.Clase == ClaseValor::Regla)
    return digito.size() == 1 && std::isdigit(static_cast<unsigned char>(digito[0])) &&
           v.Tomado.starts_with('"');
  if (v.Clase != ClaseValor::Supuesto || !v.Leido.empty()) return false;
  for (const char* texto :
       {"el servicio \"", ", el de un cuadrado de ", ", el valor por defecto de la zona climática ",
        "sin pilares (el edificio no los tiene)", "\"Sin pilares\" (el fichero no da"})
    if (v.Tomado.find(texto) != std::string::npos) return true;
  return false;
}

// Every fixture of every generation holds only words and codes its fields know: none is refused
// for one, and the open lists none but those of the files made to hold them, each where expected,
// and what the conversion of an older file lists of every such file.
TEST(ListasCerradas, FixturesOfEveryGenerationHoldKnownWords) {
  const ScopedDecimalSeparator coma(',');
  struct Esperado {
    const char* Fichero;
    int Linea;
    const char* Leido;  // null: nothing read (a value supposed)
    const char* Tomado;
  };
  const Esperado esperados[] = {
      {"generales.txt", 10, "bloque", "Bloque"},
      {"generales.txt", 12, "Rehabilitado", "\"Existente\""},
      {"tipo_terciario.txt", 8, "Unifamiliar/Bloque", "Terciario"},
      {"cubiertas.txt", 66, "renovh=2", "\"renovh=10\""},
      {"muros.txt", 46, "sur", "\"Norte\""},
      // Record numbers beyond those the program holds, whose values are not read; a total raised to
      // the records described, and a record it counts that the file does not describe.
      {"muros.txt", 50, "6", "ninguno (los tipos van del 1 al 5), y los valores que lo siguen no se leen"},
      {"muros.txt", 14, "3", "4, pues el fichero da valores hasta el tipo 4 (línea 24)"},
      {"muros.txt", 14, "3", "que el tipo 3, que el fichero no describe, tiene sus valores iniciales"},
      {"suelos.txt", 36, "3", "ninguno (los tipos van del 1 al 2), y los valores que lo siguen no se leen"},
      {"cubiertas.txt", 42, "4",
       "ninguno (los tipos van del 1 al 3), y los valores que lo siguen no se leen"},
      {"tipologias_7.txt", 12, "7",
       "ninguna (las tipologías van del 1 al 6), y los valores que la siguen no se leen"},
      {"huecos.txt", 14, "3", "que el grupo 3, que el fichero no describe, tiene sus valores iniciales"},
      // Tertiary files of some sections: zones they count and do not describe, openings without
      // the zone line of each.
      {"muros.txt", 10, "3",
       "que los recintos 1 a 3, que el fichero no describe, tienen sus valores iniciales"},
      {"cubiertas.txt", 10, "2",
       "que los recintos 1 y 2, que el fichero no describe, tienen sus valores iniciales"},
      {"huecos.txt", 10, "3",
       "que los recintos 1 a 3, que el fichero no describe, tienen sus valores iniciales"},
      {"terciario_recintos.txt", 10, "3",
       "que el recinto 1, que el fichero no describe, tiene sus valores iniciales"},
      {"huecos.txt", 36, "3.00",
       "que los huecos 1 a 3, de los que el fichero no da el recinto, están en el primer recinto"},
      {"huecos.txt", 38, "2,9",
       "que los huecos 1 y 2, de los que el fichero no da el recinto, están en el primer recinto"},
      // The 2.2 generation's too.
      {"v22.txt", 36, "2",
       "que los huecos 1 y 2, de los que el fichero no da el recinto, están en el primer recinto"},
      {"suelos.txt", 14, "Periférico", "\"SinAislamiento\""},
      {"suelos.txt", 24, "", "\"SinAislamiento\""},
      {"huecos.txt", 30, "Se facilita el V", "\"Estanco\""},
      // Files this program wrote with the older codes: read as their words.
      {"codigos_antiguos_radiadores.txt", 1244, "3", "\"Convencional\""},
      {"codigos_antiguos_radiadores.txt", 1246, "0", "\"GasNatural\""},
      {"codigos_antiguos_frio.txt", 1710, "0", "\"Electricidad\""},
      // What conversions suppose: the boiler of water radiators, the floor that the services made
      // from an old record serve (heated, and cooled too where a service cools).
      {"bloque_lineas_v21.txt", 1016, nullptr, "\"Convencional\""},
      {"bloque_lineas_v21.txt", 1016, nullptr, "\"GasNatural\""},
      {"tabla_vpqmv10.txt", 25, nullptr, "24,50 m2, el suelo total acondicionado"},
      {"tabla_vpqmv10.txt", 25, nullptr, "24,50 m2, el suelo total acondicionado"},
      {"vivienda_vpqmv10.txt", 25, nullptr, "142,60 m2, el suelo total acondicionado"},
      {"vivienda_vpqmv10.txt", 25, nullptr, "142,60 m2, el suelo total acondicionado"},
      {"lineas_21_terciario.txt", 194, nullptr, "208,00 m2, el suelo de los recintos"},
      {"terciario_lineas21.txt", 194, nullptr, "679,30 m2, el suelo de los recintos"},
      {"terciario_lineas21.txt", 194, nullptr, "679,30 m2, el suelo de los recintos"},
      {"terciario_tabla21.txt", 194, nullptr, "679,30 m2, el suelo de los recintos"},
      {"terciario_tabla21.txt", 194, nullptr, "679,30 m2, el suelo de los recintos"},
      // Houses whose file gives more than one typology: one, and the typology left out.
      {"tipologias_7.txt", 10, "7", "1 (un edificio de viviendas unifamiliares tiene una sola tipología)"},
      {"unifamiliar_tipologias.txt", 30, "2",
       "1 (un edificio de viviendas unifamiliares tiene una sola tipología)"},
      {"unifamiliar_tipologias.txt", 48, "14",
       "0 (la tipología 2 se deja fuera: un edificio de viviendas unifamiliares solo tiene la 1)"},
  };
  std::vector<std::string> vistos;
  int leidos = 0;
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(pruebas::Fixture(""))) {
    if (entrada.path().extension() != ".txt" || entrada.path().string().ends_with("_M.txt")) continue;
    const std::string nombre = entrada.path().filename().string();
    SCOPED_TRACE(nombre);
    GestorEdifActivo gestor;
    const ResultadoApertura r = LeeProyecto(entrada.path().string(), gestor, ContextoCalculo{});
    EXPECT_EQ(r.Mensaje.find("que no es ninguno de los"), std::string::npos) << r.Mensaje;
    if (!r.Abierto) continue;  // the damaged ones
    ++leidos;
    for (const SustitucionesFichero& f : r.Sustituidos) {
      for (const ValorSustituido& v : f.Valores) {
        if (EsNumero(v.Tomado) || (v.Linea == 0 && v.Etiqueta == "Tipo de edificio")) continue;
        const std::string visto = nombre + ":" + IntToStr(v.Linea) + " " + v.Leido + " -> " + v.Tomado;
        bool previsto = false;
        for (const Esperado& e : esperados)
          previsto |= nombre == e.Fichero && v.Linea == e.Linea &&
                      v.Leido == (e.Leido != nullptr ? CitaValor(e.Leido) : "") && v.Tomado == e.Tomado;
        if (!previsto && DeLaConversion(v)) continue;
        vistos.push_back(visto);
        EXPECT_TRUE(previsto) << visto;
      }
    }
  }
  EXPECT_EQ(vistos.size(), std::size(esperados)) << ::testing::PrintToString(vistos);
  EXPECT_GT(leidos, 30);
}

}  // namespace

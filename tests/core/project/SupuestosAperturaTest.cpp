// What the open reads otherwise than written, and tells: through the real open, the older codes
// that files of this program held are read as their words, an empty closing value of an older
// file is an empty text, and each value a conversion of an older project has to suppose is listed
// with its line under its own heading; a file the program writes opens with no message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/ListasCerradas.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/legacy/ProyectosLineas.h"
#include "core/project/legacy/ProyectosPrevios.h"
#include "core/project/legacy/ProyectosTabla11.h"

namespace {

using pruebas::ConstructorAntiguo;

const char kTituloSustituidos[] = "Algunos valores del proyecto no eran números válidos";
const char kTituloReglas[] = "Algunos valores del proyecto se han leído según las reglas de su formato:";
const char kTituloSupuestos[] = "Algunos valores del proyecto se han supuesto";

// The whole open of the main window into a manager of its own.
class Supuestos : public ::testing::Test {
 protected:
  void SetUp() override { modos_.AplicarSelectores(); }

  ResultadoApertura Abre(const std::string& bytes) {
    pruebas::EscribeBytes(carpeta_ / "casa.txt", bytes);
    mensajes_.Clear();
    return AbreProyecto(carpeta_ / "casa.txt", gestor_, contexto_);
  }
  ResultadoApertura Abre(const std::vector<std::string>& lineas) {
    return Abre(ConstructorAntiguo::Bytes(lineas));
  }

  // The open's one message.
  std::string Mensaje() const {
    if (mensajes_.Messages().size() != 1) return "(" + IntToStr(mensajes_.Messages().size()) + " mensajes)";
    return mensajes_.Messages()[0].text;
  }

  // The entry of the open's record of `clase` for `dato` at `linea`; null when there is none, or
  // more than one.
  const ValorSustituido* Entrada(const ResultadoApertura& r, ClaseValor clase, const std::string& dato,
                                 int linea) const {
    const ValorSustituido* hallada = nullptr;
    int vistas = 0;
    for (const SustitucionesFichero& f : r.Sustituidos)
      for (const ValorSustituido& v : f.Valores)
        if (v.Clase == clase && v.Etiqueta == dato && v.Linea == linea) {
          hallada = &v;
          ++vistas;
        }
    return vistas == 1 ? hallada : nullptr;
  }

  // The message holds `linea` under the heading `titulo` (before the next heading).
  static void ExpectBajo(const std::string& mensaje, const std::string& titulo, const std::string& linea) {
    const size_t t = mensaje.find(titulo);
    ASSERT_NE(t, std::string::npos) << titulo << "\n" << mensaje;
    const size_t l = mensaje.find(linea, t);
    ASSERT_NE(l, std::string::npos) << linea << "\n" << mensaje;
    for (const char* otro : {kTituloSustituidos, kTituloReglas, kTituloSupuestos}) {
      const size_t o = mensaje.find(otro, t + 1);
      EXPECT_TRUE(o == std::string::npos || o > l) << linea << " no está bajo " << titulo << "\n" << mensaje;
    }
  }

  // The open project saved, then opened again: no message of its values, and the same bytes.
  // Records the calculation leaves out (a heating record of 0 units) are told at every open until
  // they are corrected.
  void ExpectGuardaYReabre() {
    const std::string guardado = EscribeProyecto(*gestor_.m_viejo, pruebas::Fecha());
    const ResultadoApertura r = Abre(guardado);
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    if (!r.SinCobertura.empty()) {
      ASSERT_EQ(mensajes_.Messages().size(), 1u);
      EXPECT_TRUE(Mensaje().starts_with("Algunos equipos no cubren demanda")) << Mensaje();
    } else {
      EXPECT_TRUE(mensajes_.Messages().empty()) << Mensaje();
    }
    EXPECT_EQ(EscribeProyecto(*gestor_.m_viejo, pruebas::Fecha()), guardado);
  }

  const Instalaciones& Registro(int servicio, int registro = 0) const {
    return *gestor_.m_viejo->GetSistemaResidencial(servicio)->GetInstalaciones(registro);
  }

  ScopedDecimalSeparator separador_{','};
  pruebas::CarpetaTemporal carpeta_;
  GestorEdifActivo gestor_;
  ModosTrabajo modos_;
  std::string version_;
  TDate fecha_{2000, 1, 1};
  ContextoApertura contexto_{modos_, false, version_, fecha_, ContextoCalculo{.Modos = &modos_}};
  ScopedMessageRecorder mensajes_;
};

// A "TALVO v_2.1" file with one heating service whose one record is of the kind `clase`; its
// builder, and the line (from 1) of that kind.
struct ServicioV21 {
  std::vector<std::string> Lineas;
  int LineaClase = 0;
};

// The lines of a file's bytes (CR LF ends).
std::vector<std::string> Lineas(const std::string& bytes) {
  std::vector<std::string> l;
  size_t inicio = 0;
  for (size_t fin; (fin = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2)
    l.push_back(bytes.substr(inicio, fin - inicio));
  return l;
}

ServicioV21 UnServicioV21(const std::string& tipoSistema) {
  pruebas::OpcionesLineas o;
  o.Sub21 = false;
  o.Sistemas = 1;
  o.TipoSistema = tipoSistema;
  const ConstructorAntiguo c = pruebas::ProyectoLineas(o);
  return {c.Lineas("TALVO v_2.1"), ConstructorAntiguo::LineaConComentarios(c.Posicion("Clase"))};
}

// Water radiators: the kind, the name and four powers (the heat pump's variant and fifth power go).
ServicioV21 RadiadoresV21() {
  ServicioV21 s = UnServicioV21("2");
  s.Lineas[s.LineaClase - 1] = "Radiadores Agua";
  s.Lineas.erase(s.Lineas.begin() + s.LineaClase + 2, s.Lineas.begin() + s.LineaClase + 4);    // the variant
  s.Lineas.erase(s.Lineas.begin() + s.LineaClase + 10, s.Lineas.begin() + s.LineaClase + 12);  // a power
  return s;
}

}  // namespace

// ---- Older codes in the current format ----------------------------------------------------------

// Files of the current format as this program wrote them before it checked the closed lists: a
// "TALVO v_2.1" block of dwellings whose water radiators carry the start codes "3" and "0" of their
// boiler (from reales/bloque_lineas_v21.txt), and a "TALVO_v2.1" house whose old record declares a
// constant-efficiency cooling unit with no fuel, kept as the code "0" (reales/vivienda_lineas21.txt
// with that unit in place of its split). Each opens with the codes read as the words the older
// readers give them, told at their lines as what the rule gives; saved, it opens with no message.
TEST_F(Supuestos, FilesTheProgramWroteWithOlderCodesOpenWithTheirWords) {
  const struct {
    const char* Fichero;
    Et Etiqueta;
    const char* Leido;
    const char* Palabra;
    std::string Instalaciones::*Campo;
  } casos[] = {
      {"codigos_antiguos_radiadores.txt", Et::TipoCalderaCalefaccion, "3", "Convencional",
       &Instalaciones::TipoCaldera},
      {"codigos_antiguos_radiadores.txt", Et::CombustibleCalefaccion, "0", "GasNatural",
       &Instalaciones::CombustibleCaldera},
      {"codigos_antiguos_frio.txt", Et::CombustibleRendRefrigeracion, "0", "Electricidad",
       &Instalaciones::CombustibleRendCteRefrig},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.Fichero) + " " + NombreDato(c.Etiqueta));
    const std::string bytes = pruebas::LeeBytes(pruebas::Fixture(c.Fichero));
    ASSERT_FALSE(bytes.empty());
    const std::vector<std::string> lineas = Lineas(bytes);
    int linea = 0;  // the value line of the field, from 1
    for (size_t i = 0; i + 1 < lineas.size() && linea == 0; ++i)
      if (lineas[i] == Utf8ToCp1252(TextoEtiqueta(c.Etiqueta))) linea = static_cast<int>(i) + 2;
    ASSERT_GT(linea, 0);
    ASSERT_EQ(lineas[linea - 1], c.Leido);
    const ResultadoApertura r = Abre(bytes);
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    ASSERT_NE(Entrada(r, ClaseValor::Regla, NombreDato(c.Etiqueta), linea), nullptr) << Mensaje();
    ExpectBajo(Mensaje(), kTituloReglas,
               "Línea " + IntToStr(linea) + ", " + NombreDato(c.Etiqueta) + ": se ha leído \"" + c.Leido +
                   "\" como \"" + c.Palabra + "\".");
    EXPECT_EQ(Mensaje().find(kTituloSustituidos), std::string::npos) << "nothing replaced";
    bool tomada = false;
    for (int s = 0; s < gestor_.m_viejo->GetNumSistemasResidenciales(); ++s)
      for (int k = 0; k < gestor_.m_viejo->GetSistemaResidencial(s)->GetNumInstalaciones(); ++k)
        tomada |= Registro(s, k).*c.Campo == c.Palabra;
    EXPECT_TRUE(tomada);
    ExpectGuardaYReabre();
  }
}

// ---- The closing value ---------------------------------------------------------------------------

// An empty closing value (the U mode) of an older file is an empty text: the project opens, with
// nothing listed for it, and the U values are not the real ones, as for any value but "Si".
TEST_F(Supuestos, AnEmptyClosingValueOfAnOlderFileIsAnEmptyText) {
  pruebas::OpcionesLineas sub21;
  pruebas::OpcionesLineas v21 = sub21;
  v21.Sub21 = false;
  v21.Sistemas = 1;
  pruebas::OpcionesTabla11 v20;
  v20.V20 = true;
  pruebas::OpcionesPrevias talvo10;
  const struct {
    const char* Nombre;
    ConstructorAntiguo Valores;
    std::vector<std::string> (*Lineas)(const ConstructorAntiguo&);
  } casos[] = {
      {"TALVO_v2.1", pruebas::ProyectoLineas(sub21),
       [](const ConstructorAntiguo& c) { return c.Lineas("TALVO_v2.1"); }},
      {"TALVO v_2.1", pruebas::ProyectoLineas(v21),
       [](const ConstructorAntiguo& c) { return c.Lineas("TALVO v_2.1"); }},
      {"TALVO_v2.1 (tabla)", pruebas::ProyectoLineas(sub21),
       [](const ConstructorAntiguo& c) { return c.RegistrosConComentarios("TALVO_v2.1"); }},
      {"TALVO v2.0", pruebas::ProyectoTabla11(v20),
       [](const ConstructorAntiguo& c) { return c.RegistrosConComentarios("TALVO v2.0"); }},
      {"TALVO_1.0", pruebas::ProyectoPrevio(talvo10),
       [](const ConstructorAntiguo& c) { return c.RegistrosConComentarios("TALVO_1.0"); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nombre);
    ASSERT_GE(c.Valores.Posicion("Cierre"), 0);
    ConstructorAntiguo vacio = c.Valores;
    vacio.Cambia("Cierre", "");
    const ResultadoApertura r = Abre(c.Lineas(vacio));
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    EXPECT_EQ(gestor_.m_viejo->GetConstruccion().MarcaConstruccion, "");
    for (const SustitucionesFichero& f : r.Sustituidos)
      for (const ValorSustituido& v : f.Valores) EXPECT_NE(v.Etiqueta, NombreDato(Et::UReal));
  }
}

// ---- What a conversion supposes ------------------------------------------------------------------

// A "TALVO v_2.1" water-radiator record gives neither a unit count nor its boiler: the open
// supposes one unit and the conventional gas boiler of the record's start codes, each told at the
// record's kind line under the heading of supposed values; a save of the project opens with no
// message.
TEST_F(Supuestos, AVersion21RadiatorRecordTellsItsUnitAndItsBoiler) {
  const ServicioV21 s = RadiadoresV21();
  const ResultadoApertura r = Abre(s.Lineas);
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  const Instalaciones& radiadores = Registro(0);
  EXPECT_EQ(radiadores.NumEquiposCalefaccion, 1);
  EXPECT_EQ(radiadores.TipoCaldera, "Convencional");
  EXPECT_EQ(radiadores.CombustibleCaldera, "GasNatural");
  for (const auto& [dato, tomado] : {std::pair{NombreDato(Et::NumEquipos), std::string("1")},
                                     {NombreDato(Et::TipoCalderaCalefaccion), CitaValor("Convencional")},
                                     {NombreDato(Et::CombustibleCalefaccion), CitaValor("GasNatural")}}) {
    SCOPED_TRACE(dato);
    const ValorSustituido* v = Entrada(r, ClaseValor::Supuesto, dato, s.LineaClase);
    ASSERT_NE(v, nullptr) << Mensaje();
    EXPECT_EQ(v->Tomado, tomado);
    ExpectBajo(Mensaje(), kTituloSupuestos,
               "Línea " + IntToStr(s.LineaClase) + ", " + dato + ": se ha supuesto " + tomado + ".");
  }
  ExpectGuardaYReabre();
}

// The heat pump of the same service gives its powers but no unit count: one unit supposed and
// told; a hot-water service's record has its own count, and nothing is supposed.
TEST_F(Supuestos, AVersion21RecordWithoutUnitsIsOneUnitAndTold) {
  const ServicioV21 calor = UnServicioV21("4");
  ResultadoApertura r = Abre(calor.Lineas);
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  EXPECT_EQ(Registro(0).NumEquiposCalefRefrig, 1);
  ASSERT_NE(Entrada(r, ClaseValor::Supuesto, NombreDato(Et::NumEquipos), calor.LineaClase), nullptr)
      << Mensaje();
  ExpectGuardaYReabre();

  pruebas::OpcionesLineas o;
  o.Sub21 = false;
  ConstructorAntiguo c = pruebas::ProyectoLineas(o);
  r = Abre(c.Lineas("TALVO v_2.1"));
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  for (const SustitucionesFichero& f : r.Sustituidos)
    for (const ValorSustituido& v : f.Valores) EXPECT_NE(v.Clase, ClaseValor::Supuesto) << v.Etiqueta;
}

// A "TALVO v_2.1" constant-efficiency record names its fuels by the codes of the older numbering:
// each is read as its fuel and told as what the rule gives, at its own line.
TEST_F(Supuestos, AVersion21FuelCodeIsToldAsTheFuelItStandsFor) {
  ServicioV21 s = UnServicioV21("4");
  const int variante = s.LineaClase + 4;  // value line of the variant, from 1
  s.Lineas[variante - 1] = "Rendimiento Cte";
  const char* valores[] = {"Si", "Si", "0,9", "2,5", "1"};
  for (int k = 0; k < 5; ++k) s.Lineas[variante + 2 * k + 1] = valores[k];
  s.Lineas.insert(s.Lineas.begin() + variante + 10, {"*Tipo combustible", "0"});
  const ResultadoApertura r = Abre(s.Lineas);
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  EXPECT_EQ(Registro(0).CombustibleRendCteCalef, "GasNatural");
  EXPECT_EQ(Registro(0).CombustibleRendCteRefrig, "Electricidad");
  const std::string calor = NombreDato(Et::CombustibleRendCalefaccion);
  const std::string frio = NombreDato(Et::CombustibleRendRefrigeracion);
  ASSERT_NE(Entrada(r, ClaseValor::Regla, calor, variante + 10), nullptr) << Mensaje();
  ASSERT_NE(Entrada(r, ClaseValor::Regla, frio, variante + 12), nullptr) << Mensaje();
  ExpectBajo(Mensaje(), kTituloReglas,
             "Línea " + IntToStr(variante + 10) + ", " + calor + ": se ha leído \"1\" como \"GasNatural\".");
  ExpectBajo(Mensaje(), kTituloReglas,
             "Línea " + IntToStr(variante + 12) + ", " + frio + ": se ha leído \"0\" como \"Electricidad\".");
  ExpectGuardaYReabre();
}

// The old installation record's constant-efficiency fuels that name no entry of their list keep
// the record's start codes, read as fuels: supposed, and told at their lines; the record's flags
// read as "No" are told as what the rule gives.
TEST_F(Supuestos, TheOldRecordsUnknownConstantEfficiencyFuelsAreSupposed) {
  pruebas::OpcionesLineas o;
  ConstructorAntiguo c = pruebas::ProyectoLineas(o);
  for (const char* bandera : {"Instalacion28", "Instalacion32", "Instalacion35", "Instalacion36"})
    c.Cambia(bandera, "Si");
  c.Cambia("Instalacion39", "9");
  c.Cambia("Instalacion40", "");
  c.Cambia("Instalacion16", "1");
  const ResultadoApertura r = Abre(c.Lineas("TALVO_v2.1"));
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  const auto linea = [&c](const char* nombre) {
    return ConstructorAntiguo::LineaConComentarios(c.Posicion(nombre));
  };
  const ValorSustituido* calor =
      Entrada(r, ClaseValor::Supuesto, NombreDato(Et::CombustibleRendCalefaccion), linea("Instalacion39"));
  const ValorSustituido* frio =
      Entrada(r, ClaseValor::Supuesto, NombreDato(Et::CombustibleRendRefrigeracion), linea("Instalacion40"));
  ASSERT_NE(calor, nullptr) << Mensaje();
  ASSERT_NE(frio, nullptr) << Mensaje();
  ExpectBajo(Mensaje(), kTituloSupuestos,
             "Línea " + IntToStr(linea("Instalacion39")) + ", " + NombreDato(Et::CombustibleRendCalefaccion) +
                 ": se ha leído \"9\" y se ha supuesto \"GasNatural\".");
  ExpectBajo(Mensaje(), kTituloSupuestos,
             "Línea " + IntToStr(linea("Instalacion40")) + ", " +
                 NombreDato(Et::CombustibleRendRefrigeracion) +
                 ": se ha leído \"\" y se ha supuesto \"Electricidad\".");
  ExpectBajo(
      Mensaje(), kTituloReglas,
      "Línea " + IntToStr(linea("Instalacion16")) + ", Existe caldera mixta: se ha leído \"1\" como \"No\".");
}

// The services converted from the old record of a tertiary line-format file serve the zones' floor
// as heated area (the zone list gives none), and of a "vpQMV 1.0" file the dwelling's floor as
// heated and cooled area: supposed, told at the line of the zone count or of the floor. A
// residential line-format file gives both areas: nothing supposed.
TEST_F(Supuestos, TheFloorTheConvertedServicesServeIsToldWhereTheFileGivesNone) {
  pruebas::OpcionesLineas terciario;
  terciario.Tipo = "2";
  terciario.Recintos = 2;
  terciario.Instalacion[1] = "Si";  // a combined boiler: hot water and heating
  ConstructorAntiguo c = pruebas::ProyectoLineas(terciario);
  ResultadoApertura r = Abre(c.Lineas("TALVO_v2.1"));
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  const float suelo = gestor_.m_viejo->GetRecinto(0)->Superficie + gestor_.m_viejo->GetRecinto(1)->Superficie;
  const int lineaRecintos = ConstructorAntiguo::LineaConComentarios(c.Posicion("Recintos"));
  const std::string calefaccion = NombreEtiqueta(Et::SueloCalefaccion);
  const std::string refrigeracion = NombreEtiqueta(Et::SueloRefrigeracion);
  const ValorSustituido* v = Entrada(r, ClaseValor::Supuesto, calefaccion, lineaRecintos);
  ASSERT_NE(v, nullptr) << Mensaje();
  EXPECT_EQ(v->Tomado, FloatToStrF(suelo, ffFixed, 5, 2) + " m2, el suelo de los recintos");
  EXPECT_EQ(Entrada(r, ClaseValor::Supuesto, refrigeracion, lineaRecintos), nullptr) << "no service cools";
  ExpectBajo(Mensaje(), kTituloSupuestos,
             "Línea " + IntToStr(lineaRecintos) + ", " + calefaccion + ": se ha supuesto " + v->Tomado + ".");

  pruebas::OpcionesPrevias v10;
  v10.Marca = "vpQMV 1.0";
  v10.ACS = v10.Mixto = v10.SoloFrio = "1";
  ConstructorAntiguo p = pruebas::ProyectoPrevio(v10);
  r = Abre(p.Registros("vpQMV 1.0"));
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  const int lineaSuelo = ConstructorAntiguo::LineaSinComentarios(p.Posicion("Suelo"));
  const std::string tomado = FloatToStrF(gestor_.m_viejo->GetRecinto(0)->Superficie, ffFixed, 5, 2) +
                             " m2, el suelo total acondicionado";
  for (const std::string& dato : {calefaccion, refrigeracion}) {
    const ValorSustituido* s = Entrada(r, ClaseValor::Supuesto, dato, lineaSuelo);
    ASSERT_NE(s, nullptr) << dato << "\n" << Mensaje();
    EXPECT_EQ(s->Tomado, tomado);
  }

  r = Abre(pruebas::ProyectoLineas(pruebas::OpcionesLineas{}).Lineas("TALVO_v2.1"));
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  for (const SustitucionesFichero& f : r.Sustituidos)
    for (const ValorSustituido& s : f.Valores) EXPECT_NE(s.Clase, ClaseValor::Supuesto) << s.Etiqueta;
}

// ---- Files the program writes --------------------------------------------------------------------

// A project the program writes, of each kind of building and with its improved building, opens
// with no message at all.
TEST_F(Supuestos, AFileTheProgramWritesOpensWithNoMessage) {
  for (const bool terciario : {false, true}) {
    SCOPED_TRACE(terciario ? "terciario" : "residencial");
    const auto e = terciario ? pruebas::Terciario() : pruebas::Residencial();
    const ResultadoApertura r = Abre(EscribeProyecto(*e, pruebas::Fecha()));
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    EXPECT_TRUE(r.Sustituidos.empty());
    EXPECT_TRUE(mensajes_.Messages().empty()) << Mensaje();
  }
  GestorEdifActivo conMejorado;
  pruebas::ConMejorado(conMejorado);
  pruebas::EscribeBytes(carpeta_ / "casa_M.txt", EscribeProyecto(*conMejorado.m_nuevo, pruebas::Fecha()));
  const ResultadoApertura r = Abre(EscribeProyecto(*conMejorado.m_viejo, pruebas::Fecha()));
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  EXPECT_TRUE(r.TieneMejorado);
  EXPECT_TRUE(mensajes_.Messages().empty()) << Mensaje();
}

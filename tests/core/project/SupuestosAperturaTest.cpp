// What the open reads otherwise than written, and tells: through the real open, the older codes
// that files of this program held are read as their words, an empty closing value of an older
// file is an empty text, and each value a conversion of an older project has to suppose is listed
// with its line under its own heading; a file the program writes opens with no message.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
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
#include "core/project/EsquemaProyecto.h"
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
  // Named by the field and the service whose record holds it.
  const std::string datoCalor = NombreDato(Et::CombustibleRendCalefaccion) + " del servicio \"Rend.Cte.\"";
  const std::string datoFrio = NombreDato(Et::CombustibleRendRefrigeracion) + " del servicio \"Rend.Cte.\"";
  const ValorSustituido* calor = Entrada(r, ClaseValor::Supuesto, datoCalor, linea("Instalacion39"));
  const ValorSustituido* frio = Entrada(r, ClaseValor::Supuesto, datoFrio, linea("Instalacion40"));
  ASSERT_NE(calor, nullptr) << Mensaje();
  ASSERT_NE(frio, nullptr) << Mensaje();
  ExpectBajo(Mensaje(), kTituloSupuestos,
             "Línea " + IntToStr(linea("Instalacion39")) + ", " + datoCalor +
                 ": se ha leído \"9\" y se ha supuesto \"GasNatural\".");
  ExpectBajo(Mensaje(), kTituloSupuestos,
             "Línea " + IntToStr(linea("Instalacion40")) + ", " + datoFrio +
                 ": se ha leído \"\" y se ha supuesto \"Electricidad\".");
  ExpectBajo(
      Mensaje(), kTituloReglas,
      "Línea " + IntToStr(linea("Instalacion16")) + ", Existe caldera mixta: se ha leído \"1\" como \"No\".");
}

// The services converted from the old record of a tertiary line-format file serve the zones' floor
// as heated area (the zone list gives none), and of a "vpQMV 1.0" file the dwelling's floor as
// heated and cooled area: supposed, told at the line of the zone count or of the floor. A
// residential line-format file gives both areas: no area supposed (its services are, as every
// converted service).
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
    for (const ValorSustituido& s : f.Valores) {
      EXPECT_NE(s.Etiqueta, calefaccion);
      EXPECT_NE(s.Etiqueta, refrigeracion);
    }
}

// ---- The conversion of an old installation record --------------------------------------------------

// The old installation record of "TALVO v1.0" and "TALVO v1.3" files (which opened with no message)
// becomes services: each is listed as supposed at the line of the flag that declared it, with its
// kind and the floors it serves; each generator kind and fuel of the older numbering is listed once
// as the word it stands for ("4" as "Carbon"), named by the field and the service that hold it.
TEST_F(Supuestos, TheConversionOfAnOldRecordListsItsServicesAndTheCodesItRead) {
  for (const bool v13 : {false, true}) {
    pruebas::OpcionesTabla11 o;
    o.V11 = false;
    o.V13 = v13;
    o.Instalacion[1] = "Si";  // the combined boiler beside the hot-water one
    ConstructorAntiguo c = pruebas::ProyectoTabla11(o);
    SCOPED_TRACE(pruebas::MarcaTabla11(o));
    c.Cambia("Instalacion8", "5");
    c.Cambia("Instalacion22", "4");
    const ResultadoApertura r = Abre(c.RegistrosConComentarios(pruebas::MarcaTabla11(o)));
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    const auto linea = [&c](const char* nombre) {
      return ConstructorAntiguo::LineaConComentarios(c.Posicion(nombre));
    };
    ASSERT_EQ(gestor_.m_viejo->GetNumSistemasResidenciales(), 2);
    const SistemaResidencial& acs = *gestor_.m_viejo->GetSistemaResidencial(0);
    const SistemaResidencial& mixto = *gestor_.m_viejo->GetSistemaResidencial(1);
    const auto m2 = [](float v) { return FloatToStrF(v, ffFixed, 5, 2) + " m2"; };
    const struct {
      const char* Flag;
      const char* Dato;
      std::string Tomado;
    } servicios[] = {
        {"Instalacion2", "Existe equipo de ACS",
         "el servicio \"ACS\" (ACS), que sirve " + m2(acs.GetSupACS()) + " de ACS"},
        {"Instalacion16", "Existe caldera mixta",
         "el servicio \"Mixto\" (ACS+Calefaccion), que sirve " + m2(mixto.GetSupACS()) + " de ACS y " +
             m2(mixto.GetSupCalefaccion()) + " de calefacción"},
    };
    for (const auto& s : servicios) {
      const ValorSustituido* v = Entrada(r, ClaseValor::Supuesto, s.Dato, linea(s.Flag));
      ASSERT_NE(v, nullptr) << s.Dato << "\n" << Mensaje();
      EXPECT_EQ(v->Tomado, s.Tomado);
      ExpectBajo(Mensaje(), kTituloSupuestos,
                 "Línea " + IntToStr(linea(s.Flag)) + ", " + s.Dato + ": se ha supuesto " + s.Tomado + ".");
    }
    const struct {
      const char* Valor;
      std::string Dato;
      const char* Leido;
      const char* Palabra;
    } codigos[] = {
        {"Instalacion7", NombreDato(Et::TipoCalderaACS) + " del servicio \"ACS\"", "0", "Convencional"},
        {"Instalacion8", NombreDato(Et::CombustibleACS) + " del servicio \"ACS\"", "5", "Biomasa"},
        {"Instalacion21", NombreDato(Et::TipoCalderaMixta) + " del servicio \"Mixto\"", "3", "Convencional"},
        {"Instalacion22", NombreDato(Et::CombustibleMixta) + " del servicio \"Mixto\"", "4", "Carbon"},
    };
    for (const auto& k : codigos) {
      SCOPED_TRACE(k.Valor);
      int enLaLinea = 0;  // listed once
      for (const SustitucionesFichero& f : r.Sustituidos)
        for (const ValorSustituido& v : f.Valores) enLaLinea += v.Linea == linea(k.Valor);
      EXPECT_EQ(enLaLinea, 1) << Mensaje();
      const ValorSustituido* v = Entrada(r, ClaseValor::Regla, k.Dato, linea(k.Valor));
      ASSERT_NE(v, nullptr) << Mensaje();
      EXPECT_EQ(v->Leido, CitaValor(k.Leido));
      EXPECT_EQ(v->Tomado, CitaValor(k.Palabra));
      ExpectBajo(Mensaje(), kTituloReglas,
                 "Línea " + IntToStr(linea(k.Valor)) + ", " + k.Dato + ": se ha leído \"" + k.Leido +
                     "\" como \"" + k.Palabra + "\".");
    }
    EXPECT_EQ(Registro(0).CombustibleACS, "Biomasa");
    EXPECT_EQ(Registro(1).CombustibleCaldera, "Carbon");
    ExpectGuardaYReabre();
  }
}

// A value of the old record that names no entry is named by the field and the service of each
// record that holds it: "Biomasa", which is no heating fuel, of the boiler that both the combined
// service and the water radiators take. A fuel that no service burns (that of a biomass or electric
// boiler) is not listed at all: there is nothing to review. The constant-efficiency heating fuel "6"
// is "Biomasa", listed as such; its cooling fuel, which no service uses, is not.
TEST_F(Supuestos, AnOldRecordsValueIsNamedByTheFieldAndTheServiceThatHoldIt) {
  const auto abre = [this](const std::vector<std::pair<const char*, const char*>>& cambios,
                           ConstructorAntiguo& c) {
    c = pruebas::ProyectoTabla11(pruebas::OpcionesTabla11{});
    for (const auto& [nombre, valor] : cambios) c.Cambia(nombre, valor);
    return Abre(c.RegistrosConComentarios("TALVO v1.1"));
  };
  ConstructorAntiguo c;
  const auto linea = [&c](const char* nombre) {
    return ConstructorAntiguo::LineaConComentarios(c.Posicion(nombre));
  };
  const auto enLaLinea = [](const ResultadoApertura& r, int l) {
    std::vector<std::string> datos;
    for (const SustitucionesFichero& f : r.Sustituidos)
      for (const ValorSustituido& v : f.Valores)
        if (v.Linea == l) datos.push_back(v.Etiqueta);
    return datos;
  };

  ResultadoApertura r =
      abre({{"Instalacion16", "Si"}, {"Instalacion23", "Si"}, {"Instalacion22", "Biomasa"}}, c);
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  const std::string ambos = NombreDato(Et::CombustibleMixta) + " del servicio \"Mixto\" y " +
                            NombreDato(Et::CombustibleCalefaccion) + " del servicio \"Radiadores agua\"";
  EXPECT_EQ(enLaLinea(r, linea("Instalacion22")), std::vector<std::string>{ambos}) << Mensaje();
  ExpectBajo(
      Mensaje(), kTituloReglas,
      "Línea " + IntToStr(linea("Instalacion22")) + ", " + ambos + ": se ha leído \"Biomasa\" como ninguno.");

  for (const char* caldera : {"2", "5"}) {  // a biomass boiler, an electric one
    SCOPED_TRACE(caldera);
    r = abre({{"Instalacion16", "Si"}, {"Instalacion21", caldera}, {"Instalacion22", "Biomasa"}}, c);
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    EXPECT_TRUE(enLaLinea(r, linea("Instalacion22")).empty()) << Mensaje();
    EXPECT_EQ(Mensaje().find("\"Biomasa\" como ninguno"), std::string::npos) << Mensaje();
    EXPECT_EQ(enLaLinea(r, linea("Instalacion21")),
              std::vector<std::string>{NombreDato(Et::TipoCalderaMixta) + " del servicio \"Mixto\""});
  }

  r = abre({{"Instalacion28", "Si"},
            {"Instalacion32", "Si"},
            {"Instalacion35", "Si"},
            {"Instalacion39", "6"},
            {"Instalacion40", "9"}},
           c);
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  const std::string rendimiento = NombreDato(Et::CombustibleRendCalefaccion) + " del servicio \"Rend.Cte.\"";
  ExpectBajo(Mensaje(), kTituloReglas,
             "Línea " + IntToStr(linea("Instalacion39")) + ", " + rendimiento +
                 ": se ha leído \"6\" como \"Biomasa\".");
  EXPECT_TRUE(enLaLinea(r, linea("Instalacion40")).empty()) << Mensaje();
  EXPECT_EQ(Registro(1).CombustibleRendCteCalef, "Biomasa");
}

// ---- What the older formats do not hold ------------------------------------------------------------

// Counts beyond the format's range are taken as its nearest end and listed with the value taken:
// nine typologies are six, five horizontal roof types three, seven exterior-wall types five, an
// inclined-roof count of 0 one.
TEST_F(Supuestos, CountsBeyondTheFormatsRangeAreListedWithTheValueTaken) {
  pruebas::OpcionesLineas o;
  o.Tipologias = 9;
  o.Tipos[0] = 5;
  o.Tipos[1] = 0;
  o.Tipos[3] = 7;
  const std::vector<std::string> lineas = pruebas::LineasAntiguas(o);
  const ResultadoApertura r = Abre(lineas);
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  const Construccion obra = gestor_.m_viejo->GetConstruccion();
  EXPECT_EQ(gestor_.m_viejo->GetVentilacion().UltimaTipologia, 5);
  EXPECT_EQ(obra.*kGruposCubiertas[0].NumTipos, 2);
  EXPECT_EQ(obra.*kGruposCubiertas[1].NumTipos, 0);
  EXPECT_EQ(obra.*kGruposMuros[0].NumTipos, 4);
  const struct {
    Et Etiqueta;
    const char* Leido;
    const char* Tomado;
  } casos[] = {{Et::NumTipologiasTotales, "9", "6"},
               {kGruposCubiertas[0].EtiquetaTotal, "5", "3"},
               {kGruposCubiertas[1].EtiquetaTotal, "0", "1"},
               {kGruposMuros[0].EtiquetaTotal, "7", "5"}};
  for (const auto& c : casos) {
    const std::string dato = NombreEtiqueta(c.Etiqueta);
    SCOPED_TRACE(dato);
    const ValorSustituido* hallado = nullptr;
    for (const SustitucionesFichero& f : r.Sustituidos)
      for (const ValorSustituido& v : f.Valores)
        if (v.Etiqueta == dato) hallado = &v;
    ASSERT_NE(hallado, nullptr) << Mensaje();
    ASSERT_GT(hallado->Linea, 0);
    EXPECT_EQ(lineas.at(static_cast<size_t>(hallado->Linea - 1)), c.Leido);
    ExpectBajo(Mensaje(), kTituloSustituidos,
               "Línea " + IntToStr(hallado->Linea) + ", " + dato + ": se ha leído \"" + c.Leido +
                   "\" y se toma " + c.Tomado + ".");
  }
}

// A single-family file whose typology count is beyond the format's range as well: the count is
// listed once, with what is finally taken (one typology), not once bounded and once again replaced.
TEST_F(Supuestos, ACountBoundedAndThenReplacedIsListedOnceWithWhatIsTaken) {
  pruebas::OpcionesLineas o;
  o.Tipo = "0";
  o.Tipologias = 9;
  const std::vector<std::string> lineas = pruebas::LineasAntiguas(o);
  const ResultadoApertura r = Abre(lineas);
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  EXPECT_EQ(gestor_.m_viejo->GetVentilacion().UltimaTipologia, 0);
  const std::string dato = NombreEtiqueta(Et::NumTipologiasTotales);
  std::vector<const ValorSustituido*> hallados;
  for (const SustitucionesFichero& f : r.Sustituidos)
    for (const ValorSustituido& v : f.Valores)
      if (v.Etiqueta == dato) hallados.push_back(&v);
  ASSERT_EQ(hallados.size(), 1u) << Mensaje();
  EXPECT_EQ(lineas.at(static_cast<size_t>(hallados[0]->Linea - 1)), "9");
  EXPECT_TRUE(hallados[0]->Tomado.starts_with("1 ")) << hallados[0]->Tomado;
}

// The table generations up to "TALVO v1.2" carry no floor perimeters: each of a floor that exists is
// that of a square of its area, listed at the line of the area; a file that carries them ("TALVO
// v1.3") lists none.
TEST_F(Supuestos, DerivedFloorPerimetersAreListedAtTheLineOfTheirArea) {
  pruebas::OpcionesTabla11 v11, v13;
  v13.V13 = true;
  pruebas::OpcionesPrevias previo;
  for (pruebas::OpcionesTabla11* o : {&v11, &v13}) {
    o->SueloTerreno = "49";
    o->VacioSanitario = "16";
  }
  previo.SueloTerreno = "49";
  previo.VacioSanitario = "16";
  const struct {
    const char* Nombre;
    std::vector<std::string> Lineas;
    bool Derivados;
  } casos[] = {
      {"TALVO v1.1", pruebas::RegistrosTabla11(v11), true},
      {"TALVO_1.0", pruebas::RegistrosPrevios(previo), true},
      {"TALVO v1.3", pruebas::RegistrosTabla11(v13), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nombre);
    const ResultadoApertura r = Abre(c.Lineas);
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    for (const auto& [et, area, tomado] :
         {std::tuple{Et::PerimetroSueloTerreno, "\"49\"", "28,00 m, el de un cuadrado de 49,00 m2"},
          std::tuple{Et::PerimetroVacioSanitario, "\"16\"", "16,00 m, el de un cuadrado de 16,00 m2"}}) {
      const std::string dato = NombreEtiqueta(et);
      const int linea =
          static_cast<int>(std::find(c.Lineas.begin(), c.Lineas.end(), area) - c.Lineas.begin()) + 1;
      const ValorSustituido* v = Entrada(r, ClaseValor::Supuesto, dato, linea);
      if (!c.Derivados) {
        for (const SustitucionesFichero& f : r.Sustituidos)
          for (const ValorSustituido& s : f.Valores) EXPECT_NE(s.Etiqueta, dato);
        continue;
      }
      ASSERT_NE(v, nullptr) << dato << "\n" << Mensaje();
      EXPECT_EQ(v->Tomado, tomado);
      ExpectBajo(Mensaje(), kTituloSupuestos,
                 "Línea " + IntToStr(linea) + ", " + dato + ": se ha supuesto " + tomado + ".");
    }
  }
}

// ---- The thermal bridges' temperature factors ---------------------------------------------------------

// The table generations carry each bridge's linear transmittance but no temperature factor (fRsi).
// In the mode "Dar valores" (old code 3, and the only mode of "TALVO v1.0" and "TALVO v1.1") the
// seven factors are those the program gives the building's climate zone (its "Lider" defaults), the
// pillars' of a building without pillars the 100 the program gives such a building; each is listed
// as supposed with the value taken (named by its bridge as the "Global" page names it, the pillars of
// a building without them as "sin pilares"), and the saved project opens again with no message. They stayed
// 0, a surface as cold as the street, and failed every condensation check.
TEST_F(Supuestos, AnOlderFileInDarValoresTakesTheBridgeFactorsOfItsZone) {
  using Factores = std::array<const char*, 7>;  // slab fronts, roofs, floors to the exterior, outer
                                                // corners, window contours, pillars, ground floors
  const Factores zonaA = {"0,70", "0,68", "0,68", "0,76", "0,63", "0,56", "0,72"};
  const Factores zonaD = {"0,76", "0,74", "0,74", "0,81", "0,64", "0,64", "0,75"};
  const Factores zonaE = {"0,79", "0,76", "0,76", "0,83", "0,64", "0,67", "0,76"};
  const auto sinPilares = [](Factores f) {
    f[5] = "100,00";
    return f;
  };
  const auto tabla11 = [](pruebas::OpcionesTabla11 o, const char* modo, const char* existencia) {
    ConstructorAntiguo c = pruebas::ProyectoTabla11(o);
    if (modo != nullptr) c.Cambia("ModoPuentes", modo);
    if (existencia != nullptr) c.Cambia("Existencia", existencia);
    return c.RegistrosConComentarios(pruebas::MarcaTabla11(o));
  };
  pruebas::OpcionesTabla11 v10, v11, v12;
  v10.V11 = false;  // no pillar code: a building without pillars
  v11.Zona = "A3";  // pillar code 0: pillars
  v12.V12 = true;
  pruebas::OpcionesTabla11 v12E = v12;
  v12E.Zona = "E1";
  pruebas::OpcionesLineas t21;
  t21.Tabla21 = true;
  ConstructorAntiguo tabla21 = pruebas::ProyectoLineas(t21);
  tabla21.Cambia("ModoPuentes", "4");  // the current numbering; existence 0: pillars
  const struct {
    const char* Nombre;
    std::vector<std::string> Lineas;
    const char* Zona;
    Factores Fi;
  } casos[] = {
      {"TALVO v1.0", tabla11(v10, nullptr, nullptr), "D3", sinPilares(zonaD)},
      {"TALVO v1.1", tabla11(v11, nullptr, nullptr), "A3", zonaA},
      {"TALVO v1.2", tabla11(v12E, "3", nullptr), "E1", zonaE},
      {"TALVO v1.2 sin pilares", tabla11(v12, "3", "0"), "D3", sinPilares(zonaD)},
      {"TALVO_1.0", pruebas::RegistrosPrevios(pruebas::OpcionesPrevias{}), "D3", sinPilares(zonaD)},
      {"TALVO v2.1", tabla21.RegistrosConComentarios("TALVO v2.1"), "D3", zonaD},
  };
  // Named as the "Global" page names the bridges, not by the files' labels ("fi Puentes forjados").
  const char* const puentes[7] = {"Frente de forjado",  "Cubiertas", "Suelo exterior", "Esquina saliente",
                                  "Contorno de huecos", "Pilares",   "Suelo terreno"};
  float Construccion::*const campos[7] = {&Construccion::FiForjados,      &Construccion::FiCubiertas,
                                          &Construccion::FiSueloExterior, &Construccion::FiEsquinaSaliente,
                                          &Construccion::FiVentanas,      &Construccion::FiPilares,
                                          &Construccion::FiSueloTerreno};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nombre);
    const ResultadoApertura r = Abre(c.Lineas);
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    const Construccion obra = gestor_.m_viejo->GetConstruccion();
    ASSERT_EQ(obra.ModoPuentes, 4);
    for (int k = 0; k < 7; ++k) {
      const std::string dato = "Factor de temperatura fRsi del puente \"" + std::string(puentes[k]) + "\"";
      SCOPED_TRACE(dato);
      EXPECT_EQ(FloatToStrF(obra.*campos[k], ffFixed, 5, 2), c.Fi[k]);
      // A building without pillars is told so, not by the factor no check fails.
      const std::string tomado =
          std::string(c.Fi[k]) == "100,00"
              ? "sin pilares (el edificio no los tiene)"
              : std::string(c.Fi[k]) + ", el valor por defecto de la zona climática " + std::string(c.Zona);
      const ValorSustituido* v = Entrada(r, ClaseValor::Supuesto, dato, 0);
      ASSERT_NE(v, nullptr) << Mensaje();
      EXPECT_EQ(v->Tomado, tomado);
      ExpectBajo(Mensaje(), kTituloSupuestos, dato + ": se ha supuesto " + tomado + ".");
    }
    ExpectGuardaYReabre();
  }
}

// A file that carries the factors keeps them, in "Dar valores" too, and lists none as supposed: a
// house of the line format "TALVO_v2.1" and of the table "TALVO_v2.1", and of the current format. A
// table file in another mode gets them from its mode at the open, as before, and lists none either.
TEST_F(Supuestos, BridgeFactorsThatAFileCarriesOrItsModeGivesAreNotSupposed) {
  const auto ningunoSupuesto = [](const ResultadoApertura& r) {
    for (const SustitucionesFichero& f : r.Sustituidos)
      for (const ValorSustituido& v : f.Valores)
        EXPECT_FALSE(v.Etiqueta.starts_with("fi Puentes") || v.Etiqueta.starts_with("Factor de temperatura"))
            << v.Etiqueta;
  };
  for (const char* fixture :
       {"reales/vivienda_lineas21.txt", "reales/vivienda_tabla21.txt", "reales/vivienda_etiquetas.txt"}) {
    SCOPED_TRACE(fixture);
    const ResultadoApertura r = Abre(pruebas::LeeBytes(pruebas::Fixture(fixture)));
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    const Construccion obra = gestor_.m_viejo->GetConstruccion();
    EXPECT_EQ(obra.ModoPuentes, 4);
    EXPECT_FLOAT_EQ(obra.FiForjados, 0.74f);
    EXPECT_FLOAT_EQ(obra.FiVentanas, 0.63f);
    ningunoSupuesto(r);
  }
  pruebas::OpcionesTabla11 v12;
  v12.V12 = true;
  ConstructorAntiguo c = pruebas::ProyectoTabla11(v12);
  c.Cambia("ModoPuentes", "1");  // "Aislado"
  const ResultadoApertura r = Abre(c.RegistrosConComentarios("TALVO v1.2"));
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  EXPECT_EQ(gestor_.m_viejo->GetConstruccion().ModoPuentes, 1);
  EXPECT_FLOAT_EQ(gestor_.m_viejo->GetConstruccion().FiForjados, 0.82f);  // zone D3, slab fronts insulated
  ningunoSupuesto(r);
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

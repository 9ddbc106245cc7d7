// Record layouts shared by the readers of the older project files; see CamposAntiguos.h.
#include "core/project/legacy/CamposAntiguos.h"

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ListasCerradas.h"
#include "core/project/legacy/FuenteValores.h"
#include "core/project/legacy/Migraciones.h"

namespace {
using I = Instalaciones;
constexpr CampoInstalacionAntigua T(std::string I::*t) { return {t, nullptr}; }
constexpr CampoInstalacionAntigua F(float I::*f) { return {nullptr, f}; }
}  // namespace

const CampoInstalacionAntigua kCamposInstalacionAntigua[51] = {
    T(&I::ACS),
    F(&I::PotCalorNACS),
    F(&I::RendNACS),
    F(&I::CalorACS),
    F(&I::WeACS),
    T(&I::TipoACS),
    T(&I::CombustibleACS),
    F(&I::TempImpulsionACS),
    F(&I::TempImpulsionCalefaccion),
    T(&I::Acumulador),
    F(&I::VolAcumulador),
    F(&I::UAAcumulador),
    F(&I::TempConsignaBaja),
    F(&I::TempConsignaAlta),
    T(&I::Mixto),
    F(&I::PotCalorNMixto),
    F(&I::RendNMixto),
    F(&I::CalorMixto),
    F(&I::WeMixto),
    T(&I::TipoCaldera),
    T(&I::CombustibleCaldera),
    T(&I::Radiadores),
    F(&I::PotCalorNRadiad),
    F(&I::RendNRadiad),
    F(&I::CalorRadiaBC),
    F(&I::WeRadiaBC),
    T(&I::Unizona),
    T(&I::Joule),
    T(&I::SF),
    T(&I::BC),
    T(&I::RendCte),
    F(&I::PotCalorJoule),
    F(&I::WeJoule),
    T(&I::RendCteCalefaccion),
    T(&I::RendCteRefrigeracion),
    F(&I::RendCalefaccion),
    F(&I::RendRefrigeracion),
    T(&I::CombustibleRendCteCalef),
    T(&I::CombustibleRendCteRefrig),
    T(&I::Conductos),
    T(&I::ConductosTipo),
    F(&I::PotTotalFrio),
    F(&I::PotSensibleFrio),
    F(&I::PotConsumidaFrio),
    T(&I::ExpDirecta),
    T(&I::ExpDirectaTipo),
    F(&I::PotTotalFrioBC),
    F(&I::PotSensibleFrioBC),
    F(&I::PotConsumidaFrioBC),
    F(&I::PotTotalCalorBC),
    F(&I::PotConsumidaCalorBC),
};

void LeeColumnasOesteEste(FuenteValores& f, Huecos& g) {
  auto obstaculo = [&f](ColumnaHuecos& c, int elemento) {
    c.AlturaObstaculo[elemento] = f.Real(kLimiteLongitud, "Altura de obstáculo");
    c.DistanciaObstaculo[elemento] = f.Real(kLimiteLongitud, "Distancia de obstáculo");
  };
  for (int columna = 1; columna <= 5; ++columna) {
    ColumnaHuecos& c = *g.GetColumna(columna);
    f.Salta();
    c.Separacion = f.Real(kLimiteLongitud, "Separación de huecos");
    if (columna != 1) obstaculo(c, 2);
    obstaculo(c, 1);
    if (columna != 5) obstaculo(c, 0);
  }
}

float RealInstalacion(FuenteValores& f, float Instalaciones::*campo) {
  for (const CampoInstalacion& c : kCamposInstalacion)
    if (c.Real == campo) return f.RealEquipo(campo, c.Etiqueta);
  return f.Real();
}

float RealCampo(FuenteValores& f, float DatosRecinto::*campo) {
  for (const CampoRecinto& c : kCamposRecinto)
    if (c.Real == campo) return f.Real(c.Etiqueta);
  for (const std::span<const GrupoEnvolvente> grupos : kGruposEnvolvente)
    for (const GrupoEnvolvente& g : grupos)
      for (const FilaZona& fila : g.Filas)
        for (float DatosRecinto::*c : fila.Campo)
          if (c == campo) return f.Real(fila.Etiqueta);
  return f.Real();
}

float RealCampo(FuenteValores& f, float DatosHuecos::*campo) {
  for (const CampoHueco& c : kCamposHueco)
    if (c.Real == campo) return f.Real(c.Etiqueta);
  return f.Real();
}

float RealCampo(FuenteValores& f, float Construccion::*campo) {
  for (const CampoPuente& c : kCoeficientesPuentes)
    if (c.Campo == campo) return f.Real(c.Etiqueta);
  for (const std::span<const GrupoEnvolvente> grupos : kGruposEnvolvente)
    for (const GrupoEnvolvente& g : grupos)
      for (const ItemTipo& item : g.Items)
        for (float Construccion::*c : item.Real)
          if (c != nullptr && c == campo) return f.Real(item.Etiqueta);
  return f.Real();
}

void LeeVidrioYColumnas(FuenteValores& f, Huecos& g) {
  const struct {
    float DatosHuecos::*Campo;
    Et Etiqueta;
  } kCampos[] = {{&DatosHuecos::UCristal, Et::UCristal},
                 {&DatosHuecos::FSCristal, Et::FSCristal},
                 {&DatosHuecos::UMarco, Et::UMarco},
                 {&DatosHuecos::FraccionMarco, Et::FraccionMarco},
                 {&DatosHuecos::MultFSVerano, Et::MultFSVerano},
                 {&DatosHuecos::MultFSInvierno, Et::MultFSInvierno},
                 {&DatosHuecos::MultUVerano, Et::MultUVerano},
                 {&DatosHuecos::MultUInvierno, Et::MultUInvierno}};
  for (const auto& c : kCampos) g.*c.Campo = f.Real(c.Etiqueta);
  LeeColumnasOesteEste(f, g);
}

float PerimetroCuadrado(float area) {
  return area > 0 ? static_cast<float>(4.0 * std::pow(area, 0.5)) : 0.0f;
}

void SuponePerimetros(FuenteValores& f, Recinto& z, int lineaTerreno, int lineaVacio) {
  const struct {
    float DatosRecinto::*Perimetro;
    float DatosRecinto::*Area;
    Et Etiqueta;
    int Linea;
  } kSuelos[] = {
      {&DatosRecinto::PerimetroSueloTerreno, &DatosRecinto::ASUELOTE1, Et::PerimetroSueloTerreno,
       lineaTerreno},
      {&DatosRecinto::PerimetroVacioSani, &DatosRecinto::ASUELOOL2, Et::PerimetroVacioSanitario, lineaVacio}};
  for (const auto& s : kSuelos) {
    const float area = z.*s.Area;
    z.*s.Perimetro = PerimetroCuadrado(area);
    if (area > 0)
      f.Supone(NombreEtiqueta(s.Etiqueta),
               FloatToStrF(z.*s.Perimetro, ffFixed, 5, 2) + " m, el de un cuadrado de " +
                   FloatToStrF(area, ffFixed, 5, 2) + " m2",
               s.Linea);
  }
}

void SinCajaPersiana(Huecos& g) {
  g.UCaja = 0;
  g.AlturaCaja = 0.25f;
  g.VinfCaja = 0;
  g.CajaPersiana = 1;
  g.TipoUCaja = 3;
  g.TipoVinfCaja = 0;
  g.TipoHueco = 0;
}

namespace {

constexpr const char* kNingunHueco = "ningún hueco";

// The count of openings read last as the messages name it: by the file's comment where it has one
// ("*Numero lucernarios").
std::string NombreCuenta(const FuenteValores& f) {
  std::string dato = f.Comentario();
  while (!dato.empty() && (dato.front() == '*' || dato.front() == '"')) dato.erase(0, 1);
  while (!dato.empty() && dato.back() == '"') dato.pop_back();
  return dato.empty() ? "Número de huecos" : dato;
}

// A count of openings read last that is no count (negative, a word, nothing), listed as read as 0
// and remembered.
void AnotaCuentaNoValida(FuenteValores& f, const std::string& texto) {
  const std::string dato = NombreCuenta(f);
  f.Anota(ClaseValor::Sustituido, dato, texto, "0");
  f.CuentaTomada(dato, kNingunHueco);
}

// The count `texto`, read last, as a real of 0 or more: one that is no number (a word, nothing)
// is the 0 its format's conversion gave it, and a negative one (down to -INF) is no count at all,
// read as 0; both are listed (`valido` false). A NaN stops the reading.
float ValorCuentaHuecos(FuenteValores& f, const std::string& texto, bool& valido) {
  bool numero = false;
  const float v = TFunBas::ParseReal(texto, numero);
  if (numero && std::isnan(v)) f.Falla("el número de huecos " + FuenteValores::Cita(texto) + " no es válido");
  valido = numero && v >= 0;
  // A "-0" is 0 openings, but no writer wrote it: remembered as a count taken otherwise is.
  if (valido && f.CeroNegativo()) f.CuentaTomada(NombreCuenta(f), kNingunHueco);
  if (valido) return v;
  AnotaCuentaNoValida(f, texto);
  return 0;
}

}  // namespace

CuentaGrupos NumeroGrupos(FuenteValores& f) {
  const int k = f.Entero();
  if (k >= kMaxGruposHuecosProyecto)
    f.Falla("el número de grupos de huecos " + IntToStr(static_cast<long long>(k) + 1) + " pasa de " +
            IntToStr(kMaxGruposHuecosProyecto));
  CuentaGrupos g{0, f.Linea(), f.Valor()};
  const std::string dato = "Número de grupos de huecos menos uno";
  if (k >= 0) {
    // A "-0" is one group, but no writer wrote it.
    g.Tomada = f.CeroNegativo();
    if (g.Tomada) f.CuentaTomada(dato, "un grupo de huecos");
    g.Numero = k + 1;
    return g;
  }
  // "-1" is how the writers saved a building without groups: read as written, no cause of a
  // refusal further on.
  if (k < -1) {
    f.Anota(ClaseValor::Sustituido, dato, f.Valor(), "-1 (ningún grupo de huecos)");
    f.CuentaTomada(dato, "ningún grupo de huecos");
    g.Tomada = true;
  }
  return g;
}

namespace {

// A count of no groups `g` as a refusal names it, saying why the values after it may be groups'.
std::string CuentaSinGrupos(const CuentaGrupos& g) {
  return "la línea " + IntToStr(g.Linea) + " da " + FuenteValores::Cita(g.Texto) +
         (g.Tomada ? ", que se ha tomado como ningún grupo de huecos" : ", ningún grupo de huecos");
}

}  // namespace

void SinGruposSigueNumero(FuenteValores& f, const CuentaGrupos& grupos, const std::string& que, bool entero) {
  if (grupos.Numero > 0 || f.Restantes() == 0) return;
  const std::string siguiente = f.ValorSiguiente();
  // Nothing is no group's name: a blank real is read as 0 and listed, as in a file with groups.
  if (Trim(siguiente).empty()) return;
  bool numero = false;
  int v = 0;
  if (entero)
    numero = !IsHexIntegerText(siguiente) && TryStrToInt(siguiente, v);
  else
    TFunBas::ParseReal(siguiente, numero);
  if (numero) return;
  f.Salta();
  f.Falla("se esperaba " + que + " tras los grupos de huecos y se ha encontrado " +
              FuenteValores::Cita(f.Valor()) + ", que puede ser el nombre de un grupo aunque " +
              CuentaSinGrupos(grupos),
          grupos.Linea);
}

void SinGruposTerminaFichero(FuenteValores& f, const CuentaGrupos& grupos) {
  const int sobran = f.Restantes();
  if (grupos.Numero > 0 || sobran == 0) return;
  f.Salta();
  f.Falla("el fichero tiene " + IntToStr(sobran) + (sobran == 1 ? " valor" : " valores") +
              " más de los que da su formato, " +
              (sobran == 1 ? "que puede ser de un grupo" : "que pueden ser de grupos") +
              " de huecos aunque " + CuentaSinGrupos(grupos),
          grupos.Linea);
}

std::string ParteCuentaHuecos(FuenteValores& f) {
  const std::string texto = f.Texto();
  bool valido = false;
  ValorCuentaHuecos(f, texto, valido);
  return valido ? texto : "0";
}

int NumeroHuecos(FuenteValores& f, const std::string& texto, int& total) {
  bool valido = false;
  const float v = ValorCuentaHuecos(f, texto, valido);
  return NumeroHuecos(f, v, texto, total);
}

int NumeroHuecos(FuenteValores& f, float v, const std::string& texto, int& total) {
  if (std::isnan(v)) f.Falla("el número de huecos " + FuenteValores::Cita(texto) + " no es válido");
  if (v >= kMaxHuecosColumnaProyecto + 1.0f)
    f.Falla("el número de huecos " + FuenteValores::Cita(texto) + " pasa de " +
            IntToStr(kMaxHuecosColumnaProyecto));
  if (!(v >= 1.0f)) return 0;         // none for 0.9, 0 or a negative count
  const int n = static_cast<int>(v);  // toward zero: 2.9 gives 2
  total += n;
  if (total > kMaxHuecosProyecto) f.Falla("el edificio pasa de " + IntToStr(kMaxHuecosProyecto) + " huecos");
  return n;
}

namespace {

// The flags of the old record, by position, as the messages name them.
struct BanderaAntigua {
  int Posicion;
  const char* Nombre;
};
constexpr BanderaAntigua kBanderas[] = {
    {2, "Existe equipo de ACS"},
    {11, "Existencia acumulador"},
    {16, "Existe caldera mixta"},
    {23, "Existen radiadores de agua"},
    {28, "Existe equipo unizona"},
    {29, "Unizona de efecto Joule"},
    {30, "Unizona solo frío"},
    {31, "Unizona bomba de calor"},
    {32, "Unizona de rendimiento constante"},
    {35, "Rendimiento constante en calefacción"},
    {36, "Rendimiento constante en refrigeración"},
    {41, "Existen conductos"},
    {46, "Existe expansión directa"},
};

std::string& CampoTexto(Instalaciones& r, int posicion) {
  return r.*kCamposInstalacionAntigua[posicion - 2].Texto;
}
const std::string& CampoTexto(const Instalaciones& r, int posicion) {
  return r.*kCamposInstalacionAntigua[posicion - 2].Texto;
}

// The bridge mode "Dar valores", the pillar existence "Sin pilares", and the pillars' temperature
// factor the program gives a building without pillars (no condensation check fails it).
constexpr int kModoDarValores = 4;
constexpr int kSinPilares = 1;
constexpr float kFactorSinPilares = 100;

}  // namespace

void CompruebaInstalacionAntigua(FuenteValores& f, Instalaciones& a, const LineasInstalacionAntigua& lineas) {
  f.CierraEquipo(a);
  auto si = [&a](int posicion) { return CampoTexto(a, posicion) == "Si"; };
  // Whether the conversion reads the value at `posicion`.
  auto usada = [&](int posicion) {
    switch (posicion) {
      case 11:
        return si(2) || si(16);
      case 29:
      case 30:
      case 31:
      case 32:
        return si(28);
      case 35:
      case 36:
        return si(28) && si(32);
      case 42:
        return si(41);
      case 47:
        return si(46);
      default:
        return true;
    }
  };
  for (const BanderaAntigua& b : kBanderas) {
    std::string& valor = CampoTexto(a, b.Posicion);
    if (!usada(b.Posicion) || valor == "Si" || valor == "No") continue;
    f.Anota(ClaseValor::Regla, b.Nombre, valor, CitaValor("No"), lineas[b.Posicion]);
    valor = "No";
  }
  for (const auto& [posicion, nombre] :
       {std::pair{42, "Modo de los conductos"}, {47, "Modo de la expansión directa"}}) {
    const std::string& valor = CampoTexto(a, posicion);
    if (usada(posicion) && valor != "0" && valor != "1")
      f.Anota(ClaseValor::Regla, nombre, valor, "ninguno (el equipo no se incluye)", lineas[posicion]);
  }
}

namespace {

// The flag at `posicion` as the messages name it.
std::string NombreBandera(int posicion) {
  for (const BanderaAntigua& b : kBanderas)
    if (b.Posicion == posicion) return b.Nombre;
  return "Código de la instalación nº " + IntToStr(posicion);
}

// The floors a converted service serves, as a message says them: "120,00 m2 de ACS y 120,00 m2
// de calefacción".
std::string SuelosServidos(const ServicioMigrado& s) {
  std::vector<std::string> partes;
  const auto m2 = [](float v) { return FloatToStrF(v, ffFixed, 5, 2) + " m2"; };
  if (s.Tipo.starts_with(kServicioACS)) partes.push_back(m2(s.SupACS) + " de ACS");
  if (s.Tipo.find("Calefaccion") != std::string::npos)
    partes.push_back(m2(s.SupCalefaccion) + " de calefacción");
  if (s.Tipo.find("Refrigeracion") != std::string::npos)
    partes.push_back(m2(s.SupRefrigeracion) + " de refrigeración");
  std::string texto;
  for (size_t i = 0; i < partes.size(); ++i)
    texto += (i == 0 ? "" : i + 1 == partes.size() ? " y " : ", ") + partes[i];
  return texto;
}

// Whether a boiler of that generator kind burns the fuel its record names: an electric boiler and a
// heat pump use electricity, a biomass boiler biomass, whatever the record says.
bool QuemaCombustible(const std::string& generador) {
  return generador != "Electrica" && generador != "Bomba de calor" && generador != "Biomasa";
}

// The field of the converted service `s` whose value the record took from the old record's value at
// `posicion` and the calculation uses; Et::Ninguna when it has none.
Et CampoConvertido(int posicion, const ServicioMigrado& s) {
  const Instalaciones& w = s.Equipo;
  const bool acs = s.Bandera == 2, mixta = s.Bandera == 16, radiadores = s.Bandera == 23;
  switch (posicion) {
    case 7:
      return acs ? Et::TipoCalderaACS : Et::Ninguna;
    case 8:
      return acs && w.TipoACS == "Convencional" ? Et::CombustibleACS : Et::Ninguna;
    case 21:
      return mixta ? Et::TipoCalderaMixta : radiadores ? Et::TipoCalderaCalefaccion : Et::Ninguna;
    case 22:
      if (!QuemaCombustible(w.TipoCaldera)) return Et::Ninguna;
      return mixta ? Et::CombustibleMixta : radiadores ? Et::CombustibleCalefaccion : Et::Ninguna;
    case 39:
      return s.Bandera == 32 && w.RendCteCalefaccion == "Si" ? Et::CombustibleRendCalefaccion : Et::Ninguna;
    case 40:
      return s.Bandera == 32 && w.RendCteRefrigeracion == "Si" ? Et::CombustibleRendRefrigeracion
                                                               : Et::Ninguna;
    default:
      return Et::Ninguna;
  }
}

}  // namespace

void AnotaInstalacionConvertida(FuenteValores& f, const Instalaciones& a, const ServiciosConvertidos& hechos,
                                const LineasInstalacionAntigua& lineas) {
  for (const ServicioMigrado& s : hechos.Servicios)
    f.Supone(NombreBandera(s.Bandera),
             "el servicio \"" + s.Nombre + "\" (" + s.Tipo + "), que sirve " + SuelosServidos(s),
             lineas[s.Bandera]);
  // The old record's generator kinds and fuels in the older numbering. A code of no entry: the
  // hot-water and heating lists give their own value for it; the constant-efficiency fuel keeps the
  // code the record starts from, a fuel the program supposes.
  struct CodigoAntiguo {
    int Posicion;
    ListaCodigos Lista;
    const char* Tomado;  // what the conversion takes for a value of no entry, as the message says it
    ClaseValor Clase;
  };
  static constexpr CodigoAntiguo kCodigos[] = {
      {7, ListaCodigos::GeneradorACS, "\"Convencional\"", ClaseValor::Regla},
      {8, ListaCodigos::CombustibleACS, "ninguno", ClaseValor::Regla},
      {21, ListaCodigos::GeneradorCalefaccion, "ninguno", ClaseValor::Regla},
      {22, ListaCodigos::CombustibleCalefaccion, "ninguno", ClaseValor::Regla},
      {39, ListaCodigos::CombustibleRendCte, "\"GasNatural\"", ClaseValor::Supuesto},
      {40, ListaCodigos::CombustibleRendCte, "\"Electricidad\"", ClaseValor::Supuesto},
  };
  for (const CodigoAntiguo& c : kCodigos) {
    // The field and service of every record that holds the value: "Tipo combustible Caldera mixta
    // del servicio "Mixto"".
    std::string dato;
    for (const ServicioMigrado& s : hechos.Servicios) {
      const Et campo = CampoConvertido(c.Posicion, s);
      if (campo == Et::Ninguna) continue;
      dato += (dato.empty() ? "" : " y ") + NombreDato(campo) + " del servicio \"" + s.Nombre + "\"";
    }
    if (dato.empty()) continue;
    const std::string& valor = CampoTexto(a, c.Posicion);
    const char* palabra = TextoCodigo(c.Lista, valor);
    if (palabra == nullptr)
      f.Anota(c.Clase, dato, valor, c.Tomado, lineas[c.Posicion]);
    else if (valor != palabra)
      f.Anota(ClaseValor::Regla, dato, valor, CitaValor(palabra), lineas[c.Posicion]);
  }
}

void SuponeAreasServidas(FuenteValores& f, const ServiciosConvertidos& hechos, float suelo,
                         const char* deDonde, int linea) {
  const std::string tomado = FloatToStrF(suelo, ffFixed, 5, 2) + " m2, " + deDonde;
  if (hechos.Calefaccion) f.Supone(NombreEtiqueta(Et::SueloCalefaccion), tomado, linea);
  if (hechos.Refrigeracion) f.Supone(NombreEtiqueta(Et::SueloRefrigeracion), tomado, linea);
}

void SuponeFactoresPuentes(FuenteValores& f, Edificio& e) {
  Construccion c = e.GetConstruccion();
  if (c.ModoPuentes != kModoDarValores) return;
  // The zone's set, in a record of its own: linear transmittances are not touched.
  Construccion zona;
  zona.FiForjados = std::numeric_limits<float>::quiet_NaN();
  float ul = 0;
  TFunBas::GetPuentesTermicosZona(&e, ul, ul, ul, ul, ul, ul, ul, zona.FiVentanas, zona.FiForjados,
                                  zona.FiCubiertas, zona.FiSueloExterior, zona.FiEsquinaSaliente,
                                  zona.FiPilares, zona.FiSueloTerreno);
  if (std::isnan(zona.FiForjados)) return;  // a zone outside the twelve has no defaults
  const std::string deZona = "el valor por defecto de la zona climática " + e.GetLocalizacion().ZonaClimatica;
  // In the order of the format's labels: the seven factors follow the seven transmittances. The
  // message names each as the "Global" page shows it, not by the file's label.
  const struct {
    float Construccion::*Campo;
    const char* Puente;
  } kPuentes[] = {{&Construccion::FiForjados, "Frente de forjado"},
                  {&Construccion::FiCubiertas, "Cubiertas"},
                  {&Construccion::FiSueloExterior, "Suelo exterior"},
                  {&Construccion::FiEsquinaSaliente, "Esquina saliente"},
                  {&Construccion::FiVentanas, "Contorno de huecos"},
                  {&Construccion::FiPilares, "Pilares"},
                  {&Construccion::FiSueloTerreno, "Suelo terreno"}};
  for (const auto& p : kPuentes) {
    const bool sinPilares = p.Campo == &Construccion::FiPilares && c.ExistenPilares == kSinPilares;
    // A building without pillars has no such junction: its factor is one no check fails.
    const float valor = sinPilares ? kFactorSinPilares : zona.*p.Campo;
    c.*p.Campo = valor;
    f.Supone("Factor de temperatura fRsi del puente \"" + std::string(p.Puente) + "\"",
             sinPilares ? "sin pilares (el edificio no los tiene)"
                        : FloatToStrF(valor, ffFixed, 5, 2) + ", " + deZona,
             0);
  }
  e.SetConstruccion(c);
}

std::string AislamientoLeido(FuenteValores& f) {
  const std::string& t = f.Texto();
  for (const char* a : palabras::kAislamientos)
    if (t == a) return t;
  f.Anota(ClaseValor::Sustituido, NombreDato(Et::TipoAislamientoSuelo), t, CitaValor(kSinAislamiento));
  return kSinAislamiento;
}

void CompruebaComposicionCristal(FuenteValores& f, const DatosHuecos& g) {
  const std::string motivo = MotivoComposicionCristal(g.IndiceTipoCristal, g.IndiceCristal);
  if (!motivo.empty()) f.Falla(motivo);
}

void UnaSolaTipologia(Ventilacion& v) {
  v.UltimaTipologia = 0;
  for (int t = 2; t <= 6; ++t) v.Tipologia(t) = kTipologiaSinUso;
}

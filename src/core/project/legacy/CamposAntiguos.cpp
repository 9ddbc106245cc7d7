// Record layouts shared by the readers of the older project files; see CamposAntiguos.h.
#include "core/project/legacy/CamposAntiguos.h"

#include <cmath>
#include <span>

#include "core/funbas/FunBas.h"
#include "core/model/Huecos.h"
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

// A negative count of openings read last, listed as read as 0; named by the file's comment where it
// has one ("*Numero lucernarios").
void AnotaCuentaNegativa(FuenteValores& f, const std::string& texto) {
  std::string dato = f.Comentario();
  while (!dato.empty() && (dato.front() == '*' || dato.front() == '"')) dato.erase(0, 1);
  while (!dato.empty() && dato.back() == '"') dato.pop_back();
  f.Anota(ClaseValor::Sustituido, dato.empty() ? "Número de huecos" : dato, texto, "0");
}

}  // namespace

std::string ParteCuentaHuecos(FuenteValores& f) {
  const std::string texto = f.Texto();
  if (!(TFunBas::ParseReal(texto) < 0)) return texto;
  AnotaCuentaNegativa(f, texto);
  return "0";
}

int NumeroHuecos(FuenteValores& f, const std::string& texto, int& total) {
  return NumeroHuecos(f, TFunBas::ParseReal(texto), texto, total);
}

int NumeroHuecos(FuenteValores& f, float v, const std::string& texto, int& total) {
  if (std::isnan(v)) f.Falla("el número de huecos " + FuenteValores::Cita(texto) + " no es válido");
  if (v >= kMaxHuecosColumnaProyecto + 1.0f)
    f.Falla("el número de huecos " + FuenteValores::Cita(texto) + " pasa de " +
            IntToStr(kMaxHuecosColumnaProyecto));
  // A negative count (down to -INF) is no count at all: read as 0 and listed with the values
  // replaced.
  if (v < 0) AnotaCuentaNegativa(f, texto);
  if (!(v >= 1.0f)) return 0;         // none for 0.9 or 0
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

}  // namespace

void CompruebaInstalacionAntigua(FuenteValores& f, Instalaciones& a, const LineasInstalacionAntigua& lineas) {
  f.CierraEquipo(a);
  auto si = [&a](int posicion) { return CampoTexto(a, posicion) == "Si"; };
  // Whether the conversion reads the value at `posicion`.
  auto usada = [&](int posicion) {
    switch (posicion) {
      case 7:
      case 8:
        return si(2);
      case 11:
        return si(2) || si(16);
      case 21:
      case 22:
        return si(16) || si(23);
      case 29:
      case 30:
      case 31:
      case 32:
        return si(28);
      case 35:
      case 36:
      case 39:
      case 40:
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
  // A code of no entry: the hot-water and heating lists give their own value for it; the
  // constant-efficiency fuel keeps the code the record starts from, a fuel the program supposes.
  struct CodigoAntiguo {
    int Posicion;
    Et Etiqueta;
    ListaCodigos Lista;
    const char* Tomado;  // what the conversion takes for a value of no entry, as the message says it
    ClaseValor Clase;
  };
  const CodigoAntiguo codigos[] = {
      {7, Et::TipoCalderaACS, ListaCodigos::GeneradorACS, "\"Convencional\"", ClaseValor::Regla},
      {8, Et::CombustibleACS, ListaCodigos::CombustibleACS, "ninguno", ClaseValor::Regla},
      {21, Et::TipoCalderaCalefaccion, ListaCodigos::GeneradorCalefaccion, "ninguno", ClaseValor::Regla},
      {22, Et::CombustibleCalefaccion, ListaCodigos::CombustibleCalefaccion, "ninguno", ClaseValor::Regla},
      {39, Et::CombustibleRendCalefaccion, ListaCodigos::CombustibleRendCte, "\"GasNatural\"",
       ClaseValor::Supuesto},
      {40, Et::CombustibleRendRefrigeracion, ListaCodigos::CombustibleRendCte, "\"Electricidad\"",
       ClaseValor::Supuesto},
  };
  for (const CodigoAntiguo& c : codigos) {
    const std::string& valor = CampoTexto(a, c.Posicion);
    if (usada(c.Posicion) && TextoCodigo(c.Lista, valor) == nullptr)
      f.Anota(c.Clase, NombreDato(c.Etiqueta), valor, c.Tomado, lineas[c.Posicion]);
  }
  for (const auto& [posicion, nombre] :
       {std::pair{42, "Modo de los conductos"}, {47, "Modo de la expansión directa"}}) {
    const std::string& valor = CampoTexto(a, posicion);
    if (usada(posicion) && valor != "0" && valor != "1")
      f.Anota(ClaseValor::Regla, nombre, valor, "ninguno (el equipo no se incluye)", lineas[posicion]);
  }
}

void SuponeAreasServidas(FuenteValores& f, const AreasServidas& areas, float suelo, const char* deDonde,
                         int linea) {
  const std::string tomado = FloatToStrF(suelo, ffFixed, 5, 2) + " m2, " + deDonde;
  if (areas.Calefaccion) f.Supone(NombreEtiqueta(Et::SueloCalefaccion), tomado, linea);
  if (areas.Refrigeracion) f.Supone(NombreEtiqueta(Et::SueloRefrigeracion), tomado, linea);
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

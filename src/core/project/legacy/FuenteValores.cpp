// The value source of the older project files; see FuenteValores.h.
#include "core/project/legacy/FuenteValores.h"

#include <algorithm>
#include <cmath>

#include "core/funbas/FunBas.h"
#include "core/project/ListasCerradas.h"

std::string PrimerCampo(const std::string& registro) {
  if (!registro.empty() && registro[0] == '"') {
    const size_t fin = registro.find('"', 1);
    return registro.substr(1, fin == std::string::npos ? std::string::npos : fin - 1);
  }
  return registro.substr(0, registro.find(','));
}

FuenteValores::FuenteValores(const std::vector<std::string>& lineas, FormaFichero forma,
                             LimitesLectura limites)
    : m_lineas(lineas),
      m_forma(forma),
      m_siguiente(forma == FormaFichero::Registros ? 1 : 3),
      m_paso(forma == FormaFichero::Registros ? 1 : 2),
      m_acota(limites) {}

std::string FuenteValores::Campo(int indice) const {
  return m_forma == FormaFichero::Lineas ? m_lineas[indice] : PrimerCampo(m_lineas[indice]);
}

const std::string& FuenteValores::Texto() {
  m_linea = m_siguiente + 1;
  if (m_siguiente >= static_cast<int>(m_lineas.size()))
    Falla("el fichero termina antes de tiempo (falta el valor de la " +
          std::string(EsTabla() ? "fila " : "línea ") + IntToStr(m_linea) + ")");
  m_comentario = m_paso == 2 ? Campo(m_siguiente - 1) : std::string();
  m_valor = Campo(m_siguiente);
  m_siguiente += m_paso;
  return m_valor;
}

int FuenteValores::Entero() {
  const std::string& t = Texto();
  int v = 0;
  // Decimal only: the older writers never wrote another base.
  if (IsHexIntegerText(t) || !TryStrToInt(t, v)) Falla("se esperaba un número entero y se ha encontrado " + Cita(t));
  return v;
}

int FuenteValores::Cuenta(const std::string& que) {
  const int v = Entero();
  // A negative count reads nothing where the file holds records, and every value after it would
  // be read as another field.
  if (v < 0) Falla("se esperaba " + que + ", de 0 en adelante, y se ha encontrado " + Cita(m_valor));
  if (CeroNegativo()) CuentaTomada(que, "0");
  return v;
}

bool FuenteValores::CeroNegativo() const {
  bool numero = false;
  const float v = TFunBas::ParseReal(m_valor, numero);
  return numero && v == 0 && std::signbit(v);
}

void FuenteValores::CuentaTomada(const std::string& dato, const std::string& tomado) {
  m_cuentas.push_back({m_linea, dato, CitaValor(m_valor), tomado});
}

int FuenteValores::Entero(Et et) {
  const int v = Entero();
  return m_acota.Entero(v, m_valor, et, m_linea);
}

float FuenteValores::Real() {
  // The older files' comments are mostly placeholders ("999"): the value is named by its place.
  Texto();
  const std::string nombre =
      "Valor nº " + IntToStr(EsTabla() && m_paso == 1 ? m_linea - 1 : (m_linea - 2) / 2);
  return Convierte(LimiteDe(Et::Ninguna), nombre);
}

float FuenteValores::Real(Et et) {
  Texto();
  return Convierte(LimiteDe(et), NombreEtiqueta(et));
}

float FuenteValores::Convierte(const LimiteEtiqueta& limite, const std::string& nombre) {
  bool numero = false;
  const float v = TFunBas::ParseReal(m_valor, numero);
  // A word or nothing is no number: the formats' own conversion gave it 0, which AcotaValores
  // takes where the domain holds it, and lists.
  if (!numero) return m_acota.SinNumero(m_valor, limite, nombre, m_linea);
  return m_acota.Real(v, m_valor, limite, nombre, m_linea);
}

float FuenteValores::RealEquipo(float Instalaciones::*campo, Et et) {
  const size_t antes = m_acota.Sustituidos().size();
  const float v = Real(et);
  return m_pares.Lee(campo, m_acota, antes, v);
}

TDate FuenteValores::Fecha() {
  const std::string& t = Texto();
  TDate d;
  if (!TryStrToDate(t, d)) Falla("se esperaba una fecha (dd/mm/aaaa) y se ha encontrado " + Cita(t));
  return d;
}

std::string FuenteValores::ComentarioSiguiente() const {
  if (m_paso != 2 || m_siguiente - 1 >= static_cast<int>(m_lineas.size())) return "";
  return Campo(m_siguiente - 1);
}

std::string FuenteValores::ValorSiguiente() const {
  if (m_siguiente >= static_cast<int>(m_lineas.size())) return "";
  return Campo(m_siguiente);
}

bool FuenteValores::Vacia(const std::string& linea) const {
  const char* nada = EsTabla() ? " \t\r\x1A\"," : " \t\r\x1A";
  return linea.find_first_not_of(nada) == std::string::npos;
}

int FuenteValores::Restantes() const {
  // The lines up to the first of those at the end that hold nothing; with comments, the value after
  // the last comment kept counts even when it is empty.
  const int primera = m_siguiente - (m_paso - 1);  // the next value's first line: its comment, or itself
  int fin = static_cast<int>(m_lineas.size());
  while (fin > primera && Vacia(m_lineas[static_cast<size_t>(fin) - 1])) --fin;
  const int n = std::min(static_cast<int>(m_lineas.size()), fin + m_paso - 1) - m_siguiente;
  return n <= 0 ? 0 : (n + m_paso - 1) / m_paso;
}

void FuenteValores::Falla(const std::string& motivo, int nombrada) const {
  throw ErrorLecturaAntigua{m_linea, ConCausa(motivo, m_linea, nombrada)};
}

std::string FuenteValores::ConCausa(const std::string& motivo, int linea, int nombrada) const {
  // The counts before the fault (one at the fault's own line is what the fault is about), the
  // nearest first: the values read just before the fault are the likeliest to have been moved, and
  // by the count nearest before them; one further back is named after it. A few are named, the rest
  // counted.
  constexpr size_t kNombradas = 3;
  std::vector<const CuentaDudosa*> antes;
  for (const CuentaDudosa& c : m_cuentas)
    if (c.Linea < linea && c.Linea != nombrada) antes.push_back(&c);
  std::ranges::stable_sort(antes,
                           [](const CuentaDudosa* a, const CuentaDudosa* b) { return a->Linea > b->Linea; });
  std::vector<std::string> cuentas;
  for (const CuentaDudosa* c : antes)
    cuentas.push_back("línea " + IntToStr(c->Linea) + ", " + c->Dato + ": se ha leído " + c->Leido +
                      " y se ha tomado como " + c->Tomado);
  if (cuentas.empty()) return motivo;
  if (cuentas.size() == 1)
    return motivo + ". La causa puede estar en la " + cuentas[0] +
           ", y los valores que siguen se han leído según esa cuenta";
  std::string texto =
      motivo +
      ". La causa puede estar en una cuenta tomada de otro modo que como está escrita, según la "
      "cual se han leído los valores que la siguen (la más cercana, primero): ";
  for (size_t i = 0; i < std::min(cuentas.size(), kNombradas); ++i) texto += (i > 0 ? "; " : "") + cuentas[i];
  if (cuentas.size() > kNombradas)
    texto += "; y " + IntToStr(static_cast<long long>(cuentas.size() - kNombradas)) + " más";
  return texto;
}

std::string FuenteValores::TipoEdificio(const std::string& leido) {
  if (leido == "0" || leido == "1" || leido == "2") return leido;
  m_acota.Anota({"Tipo de edificio", m_linea, CitaValor(leido), "Unifamiliar"});
  return "0";
}

float FuenteValores::Real(const LimiteEtiqueta& limite, const std::string& nombre) {
  Texto();
  return Convierte(limite, nombre);
}

const std::string& FuenteValores::Palabra(Et et) {
  const std::string& t = Texto();
  const ListaPalabras* lista = PalabrasDe(et);
  if (lista != nullptr && !Conoce(*lista, t)) Falla(MotivoPalabra(NombreDato(et), t, *lista));
  return t;
}

int FuenteValores::Codigo(Et et) {
  int minimo = 0, maximo = 0;
  if (!CodigosDe(et, minimo, maximo)) return Entero(et);
  return Codigo(NombreDato(et), minimo, maximo);
}

int FuenteValores::Codigo(const std::string& dato, int minimo, int maximo) {
  const int v = Entero();
  if (v < minimo || v > maximo) Falla(MotivoCodigo(dato, v, minimo, maximo));
  return v;
}

const std::string& FuenteValores::MarcaU() {
  const std::string& t = Texto();
  if (t.empty()) return t;
  const ListaPalabras* lista = PalabrasDe(Et::UReal);
  if (!Conoce(*lista, t))
    Falla(MotivoPalabra(NombreDato(Et::UReal), t, ListaPalabras{lista->Palabras, true}));
  return t;
}

void FuenteValores::Anota(ClaseValor clase, const std::string& dato, const std::string& leido,
                          const std::string& tomado, int linea) {
  m_acota.Anota({dato, linea > 0 ? linea : m_linea, CitaValor(leido), tomado, clase});
}

void FuenteValores::Supone(const std::string& dato, const std::string& tomado, int linea) {
  m_acota.Anota({dato, linea, "", tomado, ClaseValor::Supuesto});
}

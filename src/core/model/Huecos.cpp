// Opening groups and their orientation columns.
#include "Huecos.h"

#include <stdexcept>

#include "Edificio.h"

ColumnaHuecos::ColumnaHuecos(int numero, float separacion, std::uint8_t orientacion, Edificio* edificio) {
  Separacion = separacion;
  Orientacion = orientacion;
  // With zero openings the building is never read, so the group constructors can pass a null
  // building here.
  if (numero > 0) AddHuecos(numero, edificio->GetRecinto(0));
}

ColumnaHuecos& ColumnaHuecos::operator=(const ColumnaHuecos& c) {
  if (&c == this) return *this;
  static_cast<DatosColumna&>(*this) = c;
  // The slice assignment above copies only the DatosColumna values. The deque is filled here, so
  // both columns then point at the same zones.
  for (Recinto* z : c.m_recintos) m_recintos.push_back(z);
  return *this;
}

void ColumnaHuecos::AddHuecos(int n, Recinto* z) {
  for (int k = 0; k < n; ++k) m_recintos.push_back(z);
}

void ColumnaHuecos::RemoveHuecos(int n) {
  for (int k = 0; k < n && !m_recintos.empty(); ++k) m_recintos.pop_back();
}

// at() checks the bound. A negative i becomes a huge size_t and throws std::out_of_range too.
Recinto* ColumnaHuecos::GetRecinto(int i) const { return m_recintos.at(static_cast<size_t>(i)); }

void ColumnaHuecos::SetRecinto(int i, Recinto* z) { m_recintos.at(static_cast<size_t>(i)) = z; }

Huecos::Huecos(Edificio* edificio) : m_edificio(edificio) {
  for (int k = 0; k < kNumColumnas; ++k)
    m_columnas[k] = new ColumnaHuecos(0, 3.0f, static_cast<std::uint8_t>(k), edificio);
  if (edificio != nullptr) edificio->AddHuecos(this);
}

Huecos::Huecos(const Huecos& g) : DatosHuecos(g), m_edificio(g.m_edificio) {
  UHueco = 0;
  FSHueco = 0;
  for (int k = 0; k < kNumColumnas; ++k) {
    // The column is built empty before the assignment because operator= appends rather than
    // replaces. Starting from a filled column would double its entries.
    m_columnas[k] = new ColumnaHuecos(0, 3.0f, static_cast<std::uint8_t>(k), m_edificio);
    *m_columnas[k] = *g.m_columnas[k];
  }
  if (m_edificio != nullptr) m_edificio->AddHuecos(this);
}

Huecos::~Huecos() {
  // Columns are owned and deleted only here; the zones they list are left alone.
  for (ColumnaHuecos* columna : m_columnas) delete columna;
}

ColumnaHuecos* Huecos::GetColumna(int k) const {
  // Any k outside 0..7 throws instead of reading past the array.
  if (k < 0 || k >= kNumColumnas) throw std::out_of_range("Columna de huecos " + std::to_string(k));
  return m_columnas[k];
}

Huecos* CloneHuecos(const Huecos* g) { return new Huecos(*g); }

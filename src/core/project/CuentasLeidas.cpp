// The lists of records a labelled project file counts; see CuentasLeidas.h.
#include "core/project/CuentasLeidas.h"

#include <algorithm>
#include <climits>

#include "core/platform/text/SysUtils.h"

// Stores the total's line and text for Cierra and Causa, and the value taken as the count. Without
// `nueva`, the records described under an earlier total stay and count toward this one.
void ListaContada::Total(const NumeroLeido& leido, int total, bool nueva) {
  m_total = leido;
  m_tomado = total;
  if (nueva) m_descritos.clear();
}

// The limit is capped at the capacity. A number above the capacity therefore still gets the range
// message in Registro, not this limit's reason.
void ListaContada::Limita(int limite, std::string motivo, ClaseValor clase) {
  m_limite = std::min(limite, m_capacidad);
  m_motivoLimite = std::move(motivo);
  m_claseLimite = clase;
}

bool ListaContada::Registro(int numero, NumeroLeido& leido, AcotaValores& acota) {
  std::string motivo;
  ClaseValor clase = ClaseValor::Sustituido;
  if (numero < m_primero || numero > m_capacidad) {
    motivo = std::string(m_plural) + " van del " + IntToStr(m_primero) + " al " + IntToStr(m_capacidad);
  } else if (numero > m_limite) {
    motivo = m_motivoLimite;
    clase = m_claseLimite;
  } else {
    const auto [descrito, nuevo] = m_descritos[numero].try_emplace(leido.Etiqueta, leido);
    if (nuevo || descrito->second.Linea == leido.Linea) return true;
    motivo = std::string(m_singular) + " " + IntToStr(numero) + " ya se ha leído en la línea " +
             IntToStr(descrito->second.Linea);
  }
  // Nombrado lists a refused number line once, however many of its values ask. A number with no
  // line (0) is never listed.
  if (!leido.Nombrado && leido.Linea > 0) {
    leido.Nombrado = true;
    acota.Anota({NombreEtiqueta(leido.Etiqueta), leido.Linea, CitaValor(leido.Texto),
                 std::string(m_femenino ? "ninguna (" : "ninguno (") + motivo + "), y los valores que " +
                     (m_femenino ? "la" : "lo") + " siguen no se leen",
                 clase});
  }
  return false;
}

// Without a total line, the taken count stands and nothing is listed. With one, mayor is the
// highest record described, or primero-1 when none is, so an empty list never raises the total.
int ListaContada::Cierra(AcotaValores& acota) const {
  if (!TotalLeido()) return m_tomado;
  const std::string etiqueta = NombreEtiqueta(m_total.Etiqueta);
  const std::string leido = CitaValor(m_total.Texto);
  const int mayor = m_descritos.empty() ? m_primero - 1 : m_descritos.rbegin()->first;
  int total = m_tomado;
  if (mayor > total) {
    // Records beyond the total would be left out of the save: the total takes them in.
    total = mayor;
    // The line quoted is the earliest at which any label numbered that highest record.
    int linea = INT_MAX;
    for (const auto& [etiqueta, numero] : m_descritos.rbegin()->second) linea = std::min(linea, numero.Linea);
    acota.Anota({etiqueta, m_total.Linea, leido,
                 IntToStr(total) + ", pues el fichero da valores hasta " + m_singular + " " +
                     IntToStr(total) + (linea > 0 ? " (línea " + IntToStr(linea) + ")" : std::string())});
  } else if (!m_total.Tomado.empty()) {
    acota.Anota({etiqueta, m_total.Linea, leido, m_total.Tomado});
  }
  // Collects the records from the first up to the total, capped at the capacity, that got no
  // values. Example: total 5 with 1, 2 and 4 described gives faltan 3 and 5, quoted as "3 y 5".
  std::vector<int> faltan;
  for (int i = m_primero; i <= std::min(total, m_capacidad); ++i)
    if (!m_descritos.contains(i)) faltan.push_back(i);
  if (!faltan.empty()) {
    const bool uno = faltan.size() == 1;
    acota.Anota({etiqueta, m_total.Linea, leido,
                 std::string("que ") + (uno ? m_singular : m_plural) + " " + RangosNumeros(faltan) +
                     ", que el fichero no describe, " + (uno ? "tiene" : "tienen") + " sus valores iniciales",
                 ClaseValor::Supuesto});
  }
  return total;
}

std::optional<SaltoLista> ListaContada::Salto() const {
  // Example: first 1, total 3, records 1, 2 and 30 described. 30 is above 3, the walk gathers 3 to
  // 29 into faltan, and 30 becomes the jump. With records 1 to 4 described, faltan is empty when 4
  // is reached, so there is no jump.
  if (!TotalLeido() || m_descritos.empty()) return std::nullopt;
  // A total beyond the capacity holds every record there is: nothing to raise it to.
  const int total = std::clamp(m_tomado, m_primero - 1, m_capacidad);
  if (m_descritos.rbegin()->first <= total) return std::nullopt;
  // Raised, the total would hold every record up to the highest described: those the file does not
  // describe, within the total as beyond it, and the first record beyond the total that leaves one
  // of them below it.
  std::optional<SaltoLista> salto;
  std::vector<int> faltan;
  int siguiente = m_primero;
  // siguiente walks the gaps between described numbers, so faltan ends with every gap up to the
  // highest, including those after the jump. Only the first record above the total with a gap
  // already behind it becomes the jump.
  for (const auto& [numero, numeros] : m_descritos) {
    for (; siguiente < numero; ++siguiente) faltan.push_back(siguiente);
    siguiente = numero + 1;
    if (salto || numero <= total || faltan.empty()) continue;
    // Of the labels that numbered the jump, the one read at the earliest line is kept.
    salto = SaltoLista{numero, numeros.begin()->second, {}};
    for (const auto& [etiqueta, leido] : numeros)
      if (leido.Linea < salto->Leido.Linea) salto->Leido = leido;
  }
  if (salto) salto->Faltan = std::move(faltan);
  return salto;
}

std::vector<int> ListaContada::Descritos() const {
  std::vector<int> descritos;
  for (const auto& [numero, numeros] : m_descritos) descritos.push_back(numero);
  return descritos;
}

std::vector<std::string> ListaContada::Causa(const NumeroLeido* numero) const {
  std::vector<std::string> causas;
  if (numero != nullptr && numero->Linea > 0) causas.push_back(CitaNumero(*numero));
  if (TotalLeido()) causas.push_back(CitaNumero(m_total));
  return causas;
}

std::string CitaNumero(const NumeroLeido& n) {
  const std::string donde = "línea " + IntToStr(n.Linea) + ", " + NombreEtiqueta(n.Etiqueta);
  if (n.Tomado.empty()) return donde + ", que dice " + CitaValor(n.Texto);
  return donde + ": se ha leído " + CitaValor(n.Texto) + " y se ha tomado como " + n.Tomado;
}

// Example: causes A and B give "motivo. La causa puede estar en la A, o en la B".
std::string ConCausas(const std::string& motivo, const std::vector<std::string>& causas) {
  if (causas.empty()) return motivo;
  std::string texto = motivo + ". La causa puede estar en la " + causas[0];
  for (size_t i = 1; i < causas.size(); ++i) texto += ", o en la " + causas[i];
  return texto;
}

// Expects ascending numbers. A run of three or more becomes a range, and shorter runs stay single.
// Example: 1, 3, 4, 5, 7 gives "1", "3 a 5" and "7", joined as "1, 3 a 5 y 7".
std::string RangosNumeros(const std::vector<int>& numeros) {
  std::vector<std::string> tramos;
  for (size_t i = 0; i < numeros.size();) {
    size_t j = i;
    while (j + 1 < numeros.size() && numeros[j + 1] == numeros[j] + 1) ++j;
    if (j >= i + 2) {
      tramos.push_back(IntToStr(numeros[i]) + " a " + IntToStr(numeros[j]));
    } else {
      for (size_t k = i; k <= j; ++k) tramos.push_back(IntToStr(numeros[k]));  // "2 y 3", not "2 a 3"
    }
    i = j + 1;
  }
  std::string texto;
  for (size_t i = 0; i < tramos.size(); ++i)
    texto += (i == 0 ? "" : i + 1 == tramos.size() ? " y " : ", ") + tramos[i];
  return texto;
}

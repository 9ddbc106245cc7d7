// The work modes the program starts in; see ModosArranque.h.
#include "gui/forms/main/ModosArranque.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// A word as it is compared: small letters without accents, and without blanks, hyphens and
// underscores.
std::string Clave(const std::string& palabra) {
  // Blanks, tabs, hyphens and underscores are dropped. A 0xC3 byte followed by a byte in this
  // table becomes the table's letter, and both bytes are used up. Any other byte is kept, with A–Z
  // lowercased, so "Sin-HE1" becomes "sinhe1" and matches "sin-he1".
  static const struct {
    unsigned char segundo;
    char letra;
  } kAcentos[] = {{0xA1, 'a'}, {0x81, 'a'}, {0xA9, 'e'}, {0x89, 'e'}, {0xAD, 'i'}, {0x8D, 'i'}, {0xB3, 'o'},
                  {0x93, 'o'}, {0xBA, 'u'}, {0x9A, 'u'}, {0xBC, 'u'}, {0x9C, 'u'}, {0xB1, 'n'}, {0x91, 'n'}};
  std::string clave;
  for (size_t i = 0; i < palabra.size(); ++i) {
    const auto c = static_cast<unsigned char>(palabra[i]);
    if (c == ' ' || c == '\t' || c == '-' || c == '_') continue;
    if (c == 0xC3 && i + 1 < palabra.size()) {
      const auto segundo = static_cast<unsigned char>(palabra[i + 1]);
      char letra = 0;
      for (const auto& a : kAcentos) {
        if (a.segundo == segundo) letra = a.letra;
      }
      if (letra != 0) {
        clave.push_back(letra);
        ++i;
        continue;
      }
    }
    clave.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c));
  }
  return clave;
}

std::string Recortada(const std::string& texto) {
  const size_t inicio = texto.find_first_not_of(" \t");
  // An empty or all-blank text gives "". Only spaces and tabs are trimmed.
  if (inicio == std::string::npos) return "";
  return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

// The words of the setting, blanks around them removed, empty ones skipped.
std::vector<std::string> Palabras(const std::string& texto) {
  std::vector<std::string> palabras;
  size_t inicio = 0;
  // The `<=` lets the piece after the last comma be read. A trailing comma gives an empty piece,
  // which is skipped, so " oficial, ,terciario," gives "oficial" and "terciario".
  while (inicio <= texto.size()) {
    size_t fin = texto.find(',', inicio);
    if (fin == std::string::npos) fin = texto.size();
    const std::string palabra = Recortada(texto.substr(inicio, fin - inicio));
    if (!palabra.empty()) palabras.push_back(palabra);
    inicio = fin + 1;
  }
  return palabras;
}

std::string Unidas(const std::vector<std::string>& textos, const char* separador) {
  std::string unidas;
  // The separator goes only between items, and an empty list gives "".
  for (const std::string& t : textos) unidas += (unidas.empty() ? "" : separador) + t;
  return unidas;
}

// The message's list of the accepted words and the modes the program then starts in.
std::string PalabrasAdmitidas() {
  std::string texto = "Palabras admitidas, separadas por comas (vale también el rótulo de la opción):\n";
  // A default-built ModosTrabajo holds the option indexes the program starts with. Each is shown
  // by that option's first word, and .at throws when an index is outside the options.
  const ModosTrabajo configurados;
  std::vector<std::string> porDefecto;
  for (const SelectorModo& s : SelectoresModo()) {
    std::vector<std::string> opciones;
    for (const OpcionModo& o : s.Opciones) {
      std::vector<std::string> palabras(o.Palabras.begin(), o.Palabras.end());
      opciones.push_back(Unidas(palabras, " o "));
    }
    texto += std::string("  ") + s.Tema + ": " + Unidas(opciones, ", ") + "\n";
    porDefecto.push_back(s.Opciones.at(configurados.*s.Item).Palabras.front());
  }
  return texto + "TALVO arranca con los modos por defecto: " + Unidas(porDefecto, ", ") + ".";
}

}  // namespace

std::vector<std::string> SelectorModo::Rotulos() const {
  std::vector<std::string> rotulos;
  for (const OpcionModo& o : Opciones) rotulos.push_back(o.Rotulo);
  return rotulos;
}

const std::vector<SelectorModo>& SelectoresModo() {
  // Built once on the first call. An option's position is the index stored in the ModosTrabajo
  // field that Item points to, so reordering options changes the stored modes.
  static const std::vector<SelectorModo> selectores = {
      {"RTipoCalculos",
       "Forma de trabajo",
       "forma de trabajo",
       &ModosTrabajo::RTipoCalculos,
       {{"Oficial IDAE", {"oficial", "nuevo"}},
        {"Rehabilitacion", {"rehabilitacion"}},
        {"Existentes", {"existentes", "existente"}},
        {"Bateria (todo) Nuevo", {"bateria-nuevo"}},
        {"Bateria (todo) Existente", {"bateria-existente"}}}},
      {"RGTipoEdificioRT",
       "Tipo Edificio",
       "tipo de edificio",
       &ModosTrabajo::RGTipoEdificioRT,
       {{"Residencial", {"residencial"}}, {"Terciario", {"terciario"}}}},
      {"RGHE1",
       "Forma de trabajo HE1",
       "comprobación HE1",
       &ModosTrabajo::RGHE1,
       {{"Sin HE1", {"sin-he1"}},
        {"Con HE1 Fichas", {"he1-fichas"}},
        {"Con HE1 Lider", {"he1-lider"}},
        {"Con HE1 Fichas+Lider", {"he1"}},
        {"Sólo HE1", {"solo-he1"}}}},
      {"RGModoTrabajo",
       "ModoCalculo",
       "modo de cálculo",
       &ModosTrabajo::RGModoTrabajo,
       {{"Tf (aire=paredes)", {"calculo-tf"}},
        {"TRS", {"calculo-trs"}},
        {"TRS2", {"calculo-trs2"}},
        {"Tf2", {"calculo-tf2"}},
        {"Tf3", {"calculo-tf3"}}}},
      {"RGVision",
       "Variable representar",
       "variable representada",
       &ModosTrabajo::RGVision,
       {{"Tf ", {"vision-tf"}}, {"Tx", {"vision-tx"}}, {"Q", {"vision-q"}}}},
      {"RGPenalizacion",
       "Penalización",
       "penalización",
       &ModosTrabajo::RGPenalizacion,
       {{"Si", {"penalizacion-si"}}, {"No", {"penalizacion-no"}}}},
  };
  return selectores;
}

const SelectorModo& SelectorModoLlamado(const std::string& nombre) {
  for (const SelectorModo& s : SelectoresModo()) {
    if (nombre == s.Nombre) return s;
  }
  // An unknown selector name throws std::invalid_argument rather than returning an empty selector.
  throw std::invalid_argument("no hay selector de modo " + nombre);
}

std::string LeeModos(const std::string& texto, ModosTrabajo& modos) {
  // The words are applied to a copy, so on any error `modos` stays unchanged and the message is
  // returned. An empty result means success.
  ModosTrabajo leidos = modos;
  std::vector<std::string> elegidoPor(SelectoresModo().size());  // the word that set each selector
  const std::string inicio = std::string(kVariableModos) + "=\"" + texto + "\": ";
  for (const std::string& palabra : Palabras(texto)) {
    const std::string clave = Clave(palabra);
    bool conocida = false;
    // The first option whose label or short word has the same key takes the word, and `conocida`
    // ends both loops.
    for (size_t s = 0; s < SelectoresModo().size() && !conocida; ++s) {
      const SelectorModo& selector = SelectoresModo()[s];
      for (size_t i = 0; i < selector.Opciones.size() && !conocida; ++i) {
        const OpcionModo& opcion = selector.Opciones[i];
        bool nombra = Clave(opcion.Rotulo) == clave;
        for (const char* corta : opcion.Palabras) nombra = nombra || Clave(corta) == clave;
        if (!nombra) continue;
        conocida = true;
        // A selector may be named twice only for the same option. "oficial, nuevo" both pick
        // option 0 and are accepted, while "oficial, existentes" returns the error.
        if (!elegidoPor[s].empty() && leidos.*selector.Item != static_cast<int>(i)) {
          return inicio + "«" + elegidoPor[s] + "» y «" + palabra + "» son dos opciones de " + selector.Tema +
                 "; elija una.\n" + PalabrasAdmitidas();
        }
        elegidoPor[s] = palabra;
        leidos.*selector.Item = static_cast<int>(i);
      }
    }
    if (!conocida) return inicio + "no se reconoce «" + palabra + "».\n" + PalabrasAdmitidas();
  }
  // AplicarSelectores runs on the copy before it replaces `modos`.
  leidos.AplicarSelectores();
  modos = leidos;
  return "";
}

std::string LeeModosDelEntorno(ModosTrabajo& modos) {
  const char* valor = std::getenv(kVariableModos);
  // When the variable is unset, nothing is read: `modos` stays and the result is empty.
  return valor != nullptr ? LeeModos(valor, modos) : "";
}

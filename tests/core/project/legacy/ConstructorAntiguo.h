// Test-side builder of older project files: a list of values, each with its comment, written
// as line pairs or as quoted table records.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pruebas {

class ConstructorAntiguo {
 public:
  // The comment of the next value (otherwise a comment that looks like a value: "999").
  ConstructorAntiguo& comment(std::string texto) {
    m_comentario = std::move(texto);
    return *this;
  }
  ConstructorAntiguo& value(std::string texto) {
    if (!m_nombre.empty()) m_nombres.try_emplace(m_nombre, Numero());
    m_nombre.clear();
    m_valores.push_back({m_comentario.empty() ? "999" : m_comentario, std::move(texto)});
    m_comentario.clear();
    return *this;
  }
  int Numero() const { return static_cast<int>(m_valores.size()); }

  // Names the next value (the first one given a name keeps it), so that a test can find it and
  // change its text.
  ConstructorAntiguo& named(std::string nombre) {
    m_nombre = std::move(nombre);
    return *this;
  }
  // The position from 0 of the value named so, or -1.
  int Posicion(const std::string& nombre) const {
    const auto it = m_nombres.find(nombre);
    return it == m_nombres.end() ? -1 : it->second;
  }
  const std::string& Texto(const std::string& nombre) const { return m_valores.at(Posicion(nombre)).Valor; }
  void Cambia(const std::string& nombre, std::string texto) {
    m_valores.at(Posicion(nombre)).Valor = std::move(texto);
  }
  // The names given, in no order.
  std::vector<std::string> Nombres() const {
    std::vector<std::string> n;
    for (const auto& [nombre, posicion] : m_nombres) n.push_back(nombre);
    return n;
  }
  // The line or record of value `posicion` in the forms with comments (after "*Version" and the
  // marker) and without them (after the marker).
  static int LineaConComentarios(int posicion) { return 2 * posicion + 4; }
  static int LineaSinComentarios(int posicion) { return posicion + 2; }

  // "*Version", the marker, then comment and value lines.
  std::vector<std::string> Lineas(const std::string& marca) const {
    std::vector<std::string> l = {"*Version", marca};
    for (const auto& [c, v] : m_valores) {
      l.push_back(c);
      l.push_back(v);
    }
    return l;
  }
  // Quoted records "*Version", the marker, then comment and value records.
  std::vector<std::string> RegistrosConComentarios(const std::string& marca) const {
    std::vector<std::string> l = {Cita("*Version"), Cita(marca)};
    for (const auto& [c, v] : m_valores) {
      l.push_back(Cita(c));
      l.push_back(Cita(v));
    }
    return l;
  }
  // The marker record, then one value record each.
  std::vector<std::string> Registros(const std::string& marca) const {
    std::vector<std::string> l = {Cita(marca)};
    for (const auto& [c, v] : m_valores) l.push_back(Cita(v));
    return l;
  }
  // Lines joined with the given end (CR LF or LF), ending with one.
  static std::string Bytes(const std::vector<std::string>& lineas, const std::string& fin = "\r\n") {
    std::string b;
    for (const std::string& l : lineas) b += l + fin;
    return b;
  }

 private:
  static std::string Cita(const std::string& t) { return "\"" + t + "\""; }
  struct Par {
    std::string Comentario, Valor;
  };
  std::vector<Par> m_valores;
  std::string m_comentario;
  std::string m_nombre;
  std::map<std::string, int> m_nombres;
};

}  // namespace pruebas

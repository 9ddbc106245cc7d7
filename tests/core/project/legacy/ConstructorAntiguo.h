// Test-side builder of older project files: a list of values, each with its comment, written
// as line pairs or as quoted table records.
#pragma once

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
    m_valores.push_back({m_comentario.empty() ? "999" : m_comentario, std::move(texto)});
    m_comentario.clear();
    return *this;
  }
  int Numero() const { return static_cast<int>(m_valores.size()); }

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
};

}  // namespace pruebas

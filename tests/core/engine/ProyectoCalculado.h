// A fixture project opened as the main window opens it (AbreProyecto, with the default work modes,
// on the program's tables) and calculated as the results window calculates it (the "Todo" run of
// the calculation object the open made), optionally with some values of its file changed first:
// what a user who opens that file and looks at "Resultados" gets. A file of the test's own is opened
// the same way.
//
// A change names a label of the labelled format by a piece of its text ("Sup ACS") and gives the
// value written on the line after it: on every line with that label, or only on its n-th (from
// 0). An insertion gives lines instead (separated by '\n'), written before that label's line: a
// service added before "*[S] Final.", say. The file is changed as bytes (Windows-1252, CR LF), so
// labels with accents are given as the file holds them.
#pragma once

#include <string>
#include <vector>

#include "core/engine/ViviendaPrueba.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/ModosTrabajo.h"
#include "core/model/Registrador.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace proyecto_calculado {

struct Cambio {
  std::string Etiqueta;  // a piece of the label line's text
  std::string Valor;     // the value line written after it
  int Cual = -1;         // which of the lines with that label (from 0); -1 every one
  bool Inserta = false;  // the lines of Valor go before the label's line, which stays
};

// The lines of `texto` with `cambios` made; counts in `hechos` the value lines changed and the
// insertions made. A label line is one of the labelled format ("*[F] ...") or a comment of the
// older formats ("*Numero lucernarios", or quoted as a table record: "\"*Numero lucernarios\"").
inline std::string Cambia(const std::string& texto, const std::vector<Cambio>& cambios, int& hechos) {
  std::vector<std::string> lineas;
  size_t desde = 0;
  while (desde < texto.size()) {
    size_t fin = texto.find('\n', desde);
    if (fin == std::string::npos) fin = texto.size();
    std::string l = texto.substr(desde, fin - desde);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(l);
    desde = fin + 1;
  }
  hechos = 0;
  std::vector<std::string> antes(lineas.size());  // text inserted before each line
  for (const Cambio& c : cambios) {
    int vista = 0;
    for (size_t i = 0; i + 1 < lineas.size(); ++i) {
      const bool etiqueta = lineas[i].rfind("*", 0) == 0 || lineas[i].rfind("\"*", 0) == 0;
      if (!etiqueta || lineas[i].find(c.Etiqueta) == std::string::npos) continue;
      if (c.Cual < 0 || vista == c.Cual) {
        if (c.Inserta) {
          size_t d = 0;
          while (d < c.Valor.size()) {
            size_t f = c.Valor.find('\n', d);
            if (f == std::string::npos) f = c.Valor.size();
            antes[i] += c.Valor.substr(d, f - d) + "\r\n";
            d = f + 1;
          }
        } else {
          lineas[i + 1] = c.Valor;
        }
        ++hechos;
      }
      ++vista;
    }
  }
  std::string salida;
  for (size_t i = 0; i < lineas.size(); ++i) salida += antes[i] + lineas[i] + "\r\n";
  return salida;
}

// A project file's whole bytes, to open as they are.
struct Bytes {
  std::string Texto;
};

class ProyectoCalculado {
 public:
  // Opens the fixture `fixture` (a path under tests/fixtures/proyectos/) with `cambios` made and
  // runs it; Abierto() tells whether the open took it, CambiosHechos() how many lines changed.
  // `selectores`: the work modes' selector items (the configured ones unless given).
  explicit ProyectoCalculado(const std::string& fixture, const std::vector<Cambio>& cambios = {},
                             const ModosTrabajo& selectores = {}) {
    int hechos = 0;
    Abre(Cambia(pruebas::LeeBytes(pruebas::Fixture(fixture)), cambios, hechos), selectores);
    hechos_ = hechos;
  }
  // The same with a file of the test's own.
  explicit ProyectoCalculado(const Bytes& bytes, const ModosTrabajo& selectores = {}) {
    Abre(bytes.Texto, selectores);
  }

  bool Abierto() const { return apertura_.Abierto; }
  int CambiosHechos() const { return hechos_; }
  const ResultadoApertura& Apertura() const { return apertura_; }
  // The boxes the open showed.
  const std::vector<ShownMessage>& Mensajes() const { return mensajes_; }
  Edificio& Edif() { return *gestor_.m_activo; }
  GestorEdifActivo& Gestor() { return gestor_; }
  calculo& Calculo() { return *gestor_.m_activo->GetCalculo(); }
  BaseCalculo Base() { return Calculo().GetBaseCalculo(); }
  Registrador& Registro() { return registro_; }
  // What another calculation object on these tables is made with.
  ContextoCalculo Contexto() {
    return {.Modos = &modos_,
            .TablaClima = &tablas_.clima,
            .TablaUsos = &tablas_.usos,
            .TablaZonas = &tablas_.zonas};
  }

 private:
  void Abre(const std::string& bytes, const ModosTrabajo& selectores) {
    modos_ = selectores;
    modos_.AplicarSelectores();
    const std::string ruta = carpeta_ / "proyecto.txt";
    pruebas::EscribeBytes(ruta, bytes);
    std::string version;
    TDate fecha;
    ContextoApertura contexto{modos_, false, version, fecha,
                              ContextoCalculo{.Modos = &modos_,
                                              .TablaClima = &tablas_.clima,
                                              .TablaUsos = &tablas_.usos,
                                              .TablaZonas = &tablas_.zonas}};
    gestor_.NewEdificio();
    {
      ScopedMessageRecorder mensajes;
      apertura_ = AbreProyecto(ruta, gestor_, contexto);
      mensajes_ = mensajes.Messages();
    }
    if (apertura_.Abierto) gestor_.m_activo->GetCalculo()->Run(registro_, "Todo");
  }

  pruebas::CarpetaTemporal carpeta_;
  ModosTrabajo modos_;
  vivienda_prueba::Tablas tablas_;
  GestorEdifActivo gestor_;
  Registrador registro_;
  ResultadoApertura apertura_;
  std::vector<ShownMessage> mensajes_;
  int hechos_ = 0;
};

}  // namespace proyecto_calculado

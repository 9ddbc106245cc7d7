// A model of the tertiary systems network: a named object owning named input and output ports.
//
// The ports are kept in two sets ordered by name (lt_Name: byte by byte, case-sensitive, a
// proper prefix first), so iteration visits "Entrada" before "Salida" before "entrada". Within
// one model the input names are distinct and so are the output names; an input and an output
// port may share a name. Models connect an output port of their own to an input port of another
// model; the zone of a building (Recinto) is a model so that terminal units can be connected to
// it through its ports "Entrada" and "Salida".
//
// Pitfalls: adding a second port under an existing name, or connecting ports that do not belong
// to the right models, is a programming error and stops with an assertion naming this unit.
// Destroying a model deletes its ports, which disconnects them from every other model.
#pragma once

#include <set>
#include <string>

#include "core/model/instalaciones/Named.h"
#include "core/model/instalaciones/Port.h"

// Orders ports by name; also finds a port by a name text.
struct lt_Name {
  using is_transparent = void;
  bool operator()(const Port* a, const Port* b) const { return a->GetNombre() < b->GetNombre(); }
  bool operator()(const Port* a, const std::string& b) const { return a->GetNombre() < b; }
  bool operator()(const std::string& a, const Port* b) const { return a < b->GetNombre(); }
};

class Modelo : public Named {
 public:
  explicit Modelo(const std::string& nombre);
  Modelo(const Modelo&) = delete;
  Modelo& operator=(const Modelo&) = delete;
  ~Modelo() override;

  // Creates a port of this name owned by the model and returns it.
  InputPort* AddInputPort(const std::string& nombre);
  OutputPort* AddOutputPort(const std::string& nombre);
  // The port with exactly this name, or null.
  InputPort* FindInputPort(const std::string& nombre) const;
  OutputPort* FindOutputPort(const std::string& nombre) const;
  // Links `salida` (a port of this model) to `entrada` (a port of another model).
  void Connect(OutputPort* salida, InputPort* entrada);

  const std::set<InputPort*, lt_Name>& GetEntradas() const { return m_entradas; }
  const std::set<OutputPort*, lt_Name>& GetSalidas() const { return m_salidas; }

 private:
  std::set<InputPort*, lt_Name> m_entradas;  // owned
  std::set<OutputPort*, lt_Name> m_salidas;  // owned
};

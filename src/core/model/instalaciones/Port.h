// Ports of the tertiary systems network.
//
// A port belongs to one model (not owned by the port) and is linked to ports of other models:
// an output port lists the input ports it feeds (m_destinos, in order of connection) and each
// input port lists the output ports that feed it (m_origenes). Links are always mutual, and the
// same pair may be linked more than once (one entry per connection).
//
// Destroying a port removes it from every port it is linked with, so deleting a model (which
// deletes its ports) disconnects it from the rest of the network.
#pragma once

#include <string>
#include <vector>

#include "core/model/instalaciones/Named.h"

class Modelo;

class Port : public Named {
 public:
  Port(const std::string& nombre, Modelo* modelo);
  ~Port() override;

  std::string GetClase() const override { return "Port"; }

  Modelo* GetModelo() const { return m_modelo; }
  // The ports this port feeds, in order of connection.
  const std::vector<Port*>& GetDestinos() const { return m_destinos; }
  // The ports that feed this port, in order of connection.
  const std::vector<Port*>& GetOrigenes() const { return m_origenes; }

 private:
  friend class Modelo;  // Modelo::Connect makes the links

  Modelo* m_modelo;               // owning model, not owned
  std::vector<Port*> m_destinos;  // ports fed by this one
  std::vector<Port*> m_origenes;  // ports that feed this one
};

class InputPort : public Port {
 public:
  InputPort(const std::string& nombre, Modelo* modelo) : Port(nombre, modelo) {}
  std::string GetClase() const override { return "InputPort"; }
};

class OutputPort : public Port {
 public:
  OutputPort(const std::string& nombre, Modelo* modelo) : Port(nombre, modelo) {}
  std::string GetClase() const override { return "OutputPort"; }
};

// Models own their ports and connect them to the ports of other models.
#include "instalaciones/Modelo.h"

#include "platform/Assert.h"

Modelo::Modelo(const std::string& nombre) : Named(nombre) {}

// Each port is taken out of its set before it is deleted, so the set never holds a freed pointer;
// the loop runs until both sets are empty and the model deletes every port it made.
Modelo::~Modelo() {
  while (!m_entradas.empty()) {
    InputPort* port = *m_entradas.begin();
    m_entradas.erase(m_entradas.begin());
    delete port;
  }
  while (!m_salidas.empty()) {
    OutputPort* port = *m_salidas.begin();
    m_salidas.erase(m_salidas.begin());
    delete port;
  }
}

InputPort* Modelo::AddInputPort(const std::string& nombre) {
  // Port names are unique among a model's inputs, and separately among its outputs; the sets are
  // searched by name, so a second port of the same name would stop the assertion instead of being
  // added.
  TALVO_ASSERT(FindInputPort(nombre) == nullptr);
  auto* port = new InputPort(nombre, this);
  m_entradas.insert(port);
  return port;
}

OutputPort* Modelo::AddOutputPort(const std::string& nombre) {
  TALVO_ASSERT(FindOutputPort(nombre) == nullptr);
  auto* port = new OutputPort(nombre, this);
  m_salidas.insert(port);
  return port;
}

InputPort* Modelo::FindInputPort(const std::string& nombre) const {
  // Returns null when no input of that name exists, which is what the assertion in AddInputPort
  // relies on.
  auto it = m_entradas.find(nombre);
  return it == m_entradas.end() ? nullptr : *it;
}

OutputPort* Modelo::FindOutputPort(const std::string& nombre) const {
  auto it = m_salidas.find(nombre);
  return it == m_salidas.end() ? nullptr : *it;
}

void Modelo::Connect(OutputPort* salida, InputPort* entrada) {
  // Only an output of this model may be connected, and only to an input of another model.
  TALVO_ASSERT(salida != nullptr && entrada != nullptr && salida->GetModelo() == this &&
               entrada->GetModelo() != this);
  // The link is recorded on both ends; a repeated call adds the same pair again, since neither
  // list is checked for it.
  salida->m_destinos.push_back(entrada);
  entrada->m_origenes.push_back(salida);
}

// Models own their ports and connect them to the ports of other models.
#include "core/model/instalaciones/Modelo.h"

#include "core/platform/Assert.h"

namespace {

// Deletes the ports in name order, each taken out of the set before it goes.
template <class Puertos>
void BorraPuertos(Puertos& puertos) {
  while (!puertos.empty()) {
    auto* port = *puertos.begin();
    puertos.erase(puertos.begin());
    delete port;
  }
}

}  // namespace

Modelo::Modelo(const std::string& nombre) : Named(nombre) {}

Modelo::~Modelo() {
  BorraPuertos(m_entradas);
  BorraPuertos(m_salidas);
}

InputPort* Modelo::AddInputPort(const std::string& nombre) {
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
  auto it = m_entradas.find(nombre);
  return it == m_entradas.end() ? nullptr : *it;
}

OutputPort* Modelo::FindOutputPort(const std::string& nombre) const {
  auto it = m_salidas.find(nombre);
  return it == m_salidas.end() ? nullptr : *it;
}

void Modelo::Connect(OutputPort* salida, InputPort* entrada) {
  TALVO_ASSERT(salida != nullptr && entrada != nullptr && salida->GetModelo() == this &&
               entrada->GetModelo() != this);
  salida->m_destinos.push_back(entrada);
  entrada->m_origenes.push_back(salida);
}

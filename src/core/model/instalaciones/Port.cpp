// Port links: made by Modelo::Connect, undone when either port is destroyed.
#include "core/model/instalaciones/Port.h"

#include <algorithm>

namespace {

// Removes the first occurrence of `port` from `lista`.
void QuitaPrimero(std::vector<Port*>& lista, const Port* port) {
  auto it = std::find(lista.begin(), lista.end(), port);
  if (it != lista.end()) lista.erase(it);
}

}  // namespace

Port::Port(const std::string& nombre, Modelo* modelo) : Named(nombre), m_modelo(modelo) {}

Port::~Port() {
  for (Port* destino : m_destinos) QuitaPrimero(destino->m_origenes, this);
  for (Port* origen : m_origenes) QuitaPrimero(origen->m_destinos, this);
}

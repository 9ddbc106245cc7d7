// The systems window's lists: their destructors delete through the entries' own destructors.
#include "core/tertiary/Listas.h"

#include <algorithm>

#include "core/tertiary/equipo.h"
#include "core/tertiary/sistema.h"

// Searches from the end, so with repeats it returns the last occurrence.
int ListaSistemas::IndexOfSistema(const sistema* s) const {
  const auto& items = m_lista.Items();
  for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
    if (items[static_cast<size_t>(i)] == s) return i;
  return -1;
}

// The view receives the same pointers, not copies, so it has to be a non-owning list.
void ListaSistemas::FilterByClase(const std::string& clase, ListaSistemas& vista) const {
  vista.RemoveSistemas();
  for (sistema* s : m_lista.Items())
    if (s->GetClase() == clase) vista.AddSistema(s);
}

ListaRecintos::ListaRecintos(const sistema& s) {
  for (int i = 0; i < s.GetNumUtes(); ++i) {
    // Units without a zone are skipped, and a zone already listed is not added again.
    Recinto* zona = s.GetUte(i)->GetRecinto();
    if (zona != nullptr && std::find(m_recintos.begin(), m_recintos.end(), zona) == m_recintos.end())
      m_recintos.push_back(zona);
  }
}

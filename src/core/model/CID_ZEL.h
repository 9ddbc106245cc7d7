// Root of the class tree of the tertiary systems model: an object identity held as text.
//
// Systems, equipment, terminal units, ports and the building's zones derive from CID_ZEL. An
// object gets its identity from a Gestor_ID<CID_ZEL> (Register) and stores it with SetId; the
// identity is kept as decimal text ("12"), empty while none is assigned. Zones of buildings are
// never registered and keep an empty identity.
//
// GetClase names the concrete kind of an object ("Recinto", "Port", ...); callers compare the
// text to tell kinds apart, so the texts must be kept exactly.
//
// Pitfalls: destroying a registered object releases its identity in its manager, so the manager
// must still exist then. Identities are not copied: the classes of the tree are not copyable.
#pragma once

#include <cstdlib>
#include <string>

#include "Gestor_ID.h"

class CID_ZEL {
 public:
  CID_ZEL() = default;
  CID_ZEL(const CID_ZEL&) = delete;
  CID_ZEL& operator=(const CID_ZEL&) = delete;
  virtual ~CID_ZEL() {
    // Never throw from here: an identity the manager no longer maps is left alone.
    if (m_gestor != nullptr && m_gestor->IsRegistered(GetId())) m_gestor->Release(GetId());
  }

  // The kind of the object, compared by callers as text.
  virtual std::string GetClase() const = 0;

  // Stores `id` as decimal text and `gestor` as the manager that issued it; returns the text.
  std::string SetId(int id, Gestor_ID<CID_ZEL>* gestor) {
    m_id = std::to_string(id);
    m_gestor = gestor;
    return m_id;
  }
  // The identity read as a decimal number; 0 while none is assigned.
  int GetId() const { return static_cast<int>(std::strtol(m_id.c_str(), nullptr, 10)); }

 protected:
  std::string m_id;                        // identity in decimal, empty until assigned
  Gestor_ID<CID_ZEL>* m_gestor = nullptr;  // manager that issued the identity, not owned
};

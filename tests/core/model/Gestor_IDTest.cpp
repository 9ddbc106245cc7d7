// Object identities: the lowest released identity first, else the highest + 1, else 1.
#include "core/model/Gestor_ID.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/CID_ZEL.h"
#include "core/platform/Assert.h"

namespace {

class Objeto : public CID_ZEL {
 public:
  std::string GetClase() const override { return "Objeto"; }
};

// Registers `o` in `g` and stores the identity in it, as the systems window does.
int Registra(Gestor_ID<CID_ZEL>& g, Objeto& o) {
  const int id = g.Register(&o);
  o.SetId(id, &g);
  return id;
}

TEST(Gestor_ID, ReusesTheLowestReleasedIdentityFirst) {
  Gestor_ID<CID_ZEL> g;
  Objeto a, b, c, d, e, f;
  EXPECT_EQ(g.Register(&a), 1);
  EXPECT_EQ(g.Register(&b), 2);
  EXPECT_EQ(g.Register(&c), 3);
  g.Release(2);
  EXPECT_EQ(g.Register(&d), 2);
  g.Release(3);
  g.Release(1);
  EXPECT_EQ(g.Register(&e), 1);
  EXPECT_EQ(g.Register(&f), 3);
  EXPECT_EQ(g.Register(&a), 4);
}

TEST(Gestor_ID, ReusesTheHighestIdentityOnceReleased) {
  Gestor_ID<CID_ZEL> g;
  Objeto a, b;
  g.Register(&a);
  g.Register(&b);
  g.Release(2);
  EXPECT_EQ(g.Register(&b), 2);
  g.Release(1);
  g.Release(2);
  EXPECT_EQ(g.Register(&a), 1);  // released identities before starting again at 1
}

TEST(Gestor_ID, DeletingARegisteredObjectReleasesItsIdentity) {
  Gestor_ID<CID_ZEL> g;
  Objeto a;
  auto b = std::make_unique<Objeto>();
  Registra(g, a);
  EXPECT_EQ(Registra(g, *b), 2);
  b.reset();
  EXPECT_FALSE(g.IsRegistered(2));
  Objeto c;
  EXPECT_EQ(Registra(g, c), 2);

  auto sinId = std::make_unique<Objeto>();  // never registered: touches no manager
  sinId.reset();
  Objeto d;
  EXPECT_EQ(g.Register(&d), 3);
}

TEST(Gestor_ID, IdentityIsKeptAsDecimalText) {
  Objeto o;
  EXPECT_EQ(o.GetId(), 0);
  EXPECT_EQ(o.SetId(12, nullptr), "12");
  EXPECT_EQ(o.GetId(), 12);
  EXPECT_EQ(o.SetId(-7, nullptr), "-7");
  EXPECT_EQ(o.GetId(), -7);
}

TEST(Gestor_ID, ReleasingAnUnmappedIdentityStopsWithAnAssertion) {
  Gestor_ID<CID_ZEL> g;
  try {
    g.Release(5);
    FAIL() << "an unmapped identity was released";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find("src/core/model/Gestor_ID.cpp"), std::string::npos) << e.what();
  }
}

TEST(Gestor_ID, AnObjectWhoseIdentityWasAlreadyReleasedDiesQuietly) {
  Gestor_ID<CID_ZEL> g;
  auto a = std::make_unique<Objeto>();
  Registra(g, *a);
  g.Release(1);
  a.reset();  // its identity is no longer mapped: the destructor must not throw
  Objeto b;
  EXPECT_EQ(g.Register(&b), 1);
}

}  // namespace

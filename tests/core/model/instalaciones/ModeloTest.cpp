// Models and ports: ports ordered by name, mutual links, and disconnection on destruction.
#include "core/model/instalaciones/Modelo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/Recinto.h"
#include "core/platform/Assert.h"

namespace {

// A minimal concrete Modelo so the tests can build models. The constructor passes the name
// straight to Modelo, and GetClase is the only override it adds.
class Equipo : public Modelo {
 public:
  explicit Equipo(const std::string& nombre) : Modelo(nombre) {}
  std::string GetClase() const override { return "Equipo"; }
};

// Collects the names of any container of Port pointers in its iteration order, so a test can
// compare that order with an expected vector.
template <class Conjunto>
std::vector<std::string> Nombres(const Conjunto& ports) {
  std::vector<std::string> nombres;
  for (const Port* p : ports) nombres.push_back(p->GetNombre());
  return nombres;
}

TEST(Modelo, PortsAreOrderedByNameByteByByte) {
  Equipo m("Caldera");
  // The ports are added out of order, and the expected order is byte order. 'E' (0x45) and 'S'
  // (0x53) both sort before 'e' (0x65), so "Salida" lands between "Entrada" and "entrada" rather
  // than after them as a case-folding sort would put it.
  for (const char* n : {"Salida", "Entrada", "entrada"}) m.AddInputPort(n);
  EXPECT_EQ(Nombres(m.GetEntradas()), (std::vector<std::string>{"Entrada", "Salida", "entrada"}));
  EXPECT_EQ(m.GetNombre(), "Caldera");
  m.AddOutputPort("Salida");  // an output may share an input's name
  EXPECT_EQ(m.FindInputPort("Salida")->GetClase(), "InputPort");
  EXPECT_EQ(m.FindOutputPort("Salida")->GetClase(), "OutputPort");
  EXPECT_EQ(m.FindOutputPort("Salida")->GetModelo(), &m);
  // Lookup compares names exactly, so "salida" differs from "Salida" by its first byte and finds
  // nothing.
  EXPECT_EQ(m.FindOutputPort("salida"), nullptr);
  // Inputs and outputs are looked up separately, so the input "Entrada" does not answer an output
  // lookup.
  EXPECT_EQ(m.FindOutputPort("Entrada"), nullptr);
}

TEST(Modelo, ZoneFindsOnlyTheExactPortName) {
  Recinto z;
  z.AddOutputPort("Salida");
  EXPECT_EQ(z.FindOutputPort("salida"), nullptr);
  EXPECT_NE(z.FindOutputPort("Salida"), nullptr);
}

TEST(Modelo, ConnectionsAreMutualAndUndoneWhenAModelGoes) {
  Equipo zona("Z");
  OutputPort* salida = zona.AddOutputPort("Salida");
  auto u1 = std::make_unique<Equipo>("U1");
  Equipo u2("U2");
  InputPort* e1 = u1->AddInputPort("Entrada");
  InputPort* e2 = u2.AddInputPort("Entrada");
  zona.Connect(salida, e1);
  zona.Connect(salida, e2);
  // Connect records the link on both ends. The output keeps its destinations in the order they
  // were connected.
  ASSERT_EQ(salida->GetDestinos(), (std::vector<Port*>{e1, e2}));
  EXPECT_EQ(e2->GetOrigenes(), std::vector<Port*>{salida});

  // Destroying U1 removes its input e1 from the output's destinations, so salida keeps no pointer
  // to the freed port.
  u1.reset();
  EXPECT_EQ(salida->GetDestinos(), std::vector<Port*>{e2});

  // Connect does not reject a pair that is already linked, so each side gains a second entry.
  zona.Connect(salida, e2);  // the same pair twice: linked twice
  EXPECT_EQ(salida->GetDestinos().size(), 2u);
  EXPECT_EQ(e2->GetOrigenes().size(), 2u);
}

TEST(Modelo, DeletingAModelWithTwiceLinkedPortsLeavesNoLink) {
  Equipo u("U");
  InputPort* entrada = u.AddInputPort("Entrada");
  {
    Equipo zona("Z");
    OutputPort* salida = zona.AddOutputPort("Salida");
    // The same pair is linked twice. When zona goes out of scope, both entries must leave entrada,
    // not just the first one found.
    zona.Connect(salida, entrada);
    zona.Connect(salida, entrada);
  }
  EXPECT_TRUE(entrada->GetOrigenes().empty());
}

TEST(Modelo, WrongConnectionsStopWithAnAssertionNamingTheUnit) {
  Equipo m("M"), otro("O");
  OutputPort* salida = m.AddOutputPort("Salida");
  InputPort* propia = m.AddInputPort("Entrada");
  InputPort* ajena = otro.AddInputPort("Entrada");
  OutputPort* salidaAjena = otro.AddOutputPort("Salida");
  try {
    // Linking a model's output to its own input is refused. The assertion text must also name the
    // source file that holds the check.
    m.Connect(salida, propia);
    FAIL() << "a model was connected to itself";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find("src/core/model/instalaciones/Modelo.cpp"), std::string::npos) << e.what();
  }
  EXPECT_THROW(m.Connect(nullptr, ajena), EAssertionFailed);
  EXPECT_THROW(m.Connect(salida, nullptr), EAssertionFailed);
  // Both ports belong to otro, but the call goes through m, and it is refused.
  EXPECT_THROW(m.Connect(salidaAjena, ajena), EAssertionFailed);
  // The refused calls leave no half-made link on either end.
  EXPECT_TRUE(salida->GetDestinos().empty());
  EXPECT_TRUE(propia->GetOrigenes().empty());
}

TEST(Modelo, ASecondPortOfTheSameNameStopsWithAnAssertion) {
  Equipo m("M");
  m.AddInputPort("Entrada");
  EXPECT_THROW(m.AddInputPort("Entrada"), EAssertionFailed);
  m.AddOutputPort("Salida");
  EXPECT_THROW(m.AddOutputPort("Salida"), EAssertionFailed);
  // The refused duplicate did not add a second input.
  EXPECT_EQ(m.GetEntradas().size(), 1u);
}

}  // namespace

// Pictures of the systems page for a look by a person: each of the five equipment panels with a
// typical choice, the help panel with a picture and with its text, and the grey scheme of the
// base building beside an improved one. Saved under TALVO_CAPTURAS when set.
#include "EquiposPrueba.h"

#include "core/model/GestorEdifActivo.h"

namespace {

using Textos = std::vector<std::string>;

TEST_F(EquiposTest, PicturesOfTheFivePanelsAndTheHelp) {
  ScopedDecimalSeparator coma(',');
  Principal();
  struct Caso {
    int Item;
    std::function<void(TTEquipos&)> Elige;
    const char* Nombre;
  };
  const Caso casos[] = {
      {3, [](TTEquipos& f) { TestDriver::ClickItem(C<TRadioGroup>(f, "RBExistenciaAcumuladorACS"), 0); },
       "TEquipos-ACS-CalderaConAcumulador"},
      {4, [](TTEquipos& f) { TestDriver::ClickItem(C<TRadioGroup>(f, "RGMixtoTipo"), 4); },
       "TEquipos-Mixto-BombaCalor"},
      {2, [](TTEquipos& f) { TestDriver::Click(C<TRadioButton>(f, "CBUnizonaDescCale")); },
       "TEquipos-Calefaccion-RendimientoConocido"},
      {1, [](TTEquipos&) {}, "TEquipos-Refrigeracion-Split"},
      {0, [](TTEquipos&) {}, "TEquipos-CalefRefrig-BombaCalor"},
  };
  EnEquipos([&](TTEquipos& f) {
    for (const Caso& k : casos) {
      PulsaNodo(f, 0);
      TestDriver::ClickItem(f.RGTipoServicio, k.Item);
      k.Elige(f);
      Escribe(f, TipoDeItem(k.Item)->EditArea, "20");
      TestDriver::Click(f.BBNuevoServicioEquipo);
      EXPECT_EQ(Paneles(f), Textos{TipoDeItem(k.Item)->Panel}) << k.Nombre;
      Captura(f, k.Nombre);
    }
    EXPECT_TRUE(driver.Messages().empty());
    TestDriver::Click(f.BitBtn1);
    EXPECT_FALSE(f.ImageUFSMax->Picture().Empty());
    Captura(f, "TEquipos-Ayuda-Factores");
    TestDriver::Click(f.SBAcerca);
    Captura(f, "TEquipos-Ayuda-Texto");
    TestDriver::Click(f.BBZonaClimatica);
  });
}

TEST_F(EquiposTest, TheBaseBuildingBesideAnImprovedOneIsGreyAndTheSwitchKeepsThePlace) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = Principal();
  EnEquipos([&](TTEquipos& f) {
    EXPECT_FALSE(f.RGEdificio->Visible());
    TestDriver::Click(f.SBDuplicar);
    EXPECT_EQ(driver.MessageTexts(), Textos{"No puede duplicar sin ningún sistema de ACS."});
    driver.ClearMessages();
    TestDriver::Click(f.BBNuevoServicioEquipo);
    TestDriver::Click(f.SBDuplicar);
  });
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
  TestDriver::ClickItem(form->RGEdificio, 0);
  ASSERT_EQ(form->EsquemaColor, "Gris");
  // The improved building loses its services: it may not be left.
  Edificio* mejorado = form->GestorEdif->m_nuevo;
  mejorado->ClearSistemasResidenciales();
  EnEquipos([&](TTEquipos& f) {
    EXPECT_TRUE(f.RGEdificio->Visible());
    EXPECT_EQ(f.RGEdificio->ItemIndex(), 0);
    for (const char* nombre : ControlesEsquemaColor())
      EXPECT_EQ(C<TControl>(f, nombre)->Color(), clSilver) << nombre;
    EXPECT_FALSE(f.Editf->ReadOnly()) << "grey stays editable";
    EXPECT_EQ(Arbol(f).size(), 3u);
    Captura(f, "TEquipos-Gris");
    // To the improved building: the tree has only the root now, which is selected.
    PulsaNodo(f, 2);
    TestDriver::ClickItem(f.RGEdificio, 1);
    EXPECT_EQ(Activo(), mejorado);
    EXPECT_EQ(Arbol(f), Textos{"Edificio"});
    EXPECT_EQ(f.LVSistemas->Selected()->AbsoluteIndex(), 0);
    EXPECT_EQ(f.ServicioSeleccionado, 0) << "the pair of the base building is no selection here";
    EXPECT_EQ(Paneles(f).size(), 1u);
    for (const char* nombre : ControlesEsquemaColor())
      EXPECT_EQ(C<TControl>(f, nombre)->Color(), clWhite) << nombre;
    // Back to the base is refused while the improved building has no hot-water record.
    TestDriver::ClickItem(f.RGEdificio, 0);
    EXPECT_EQ(driver.MessageTexts(), Textos{"No puede ser dejar el edificio sin ningún sistema de ACS."});
    EXPECT_EQ(f.RGEdificio->ItemIndex(), 1);
    EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
    EXPECT_EQ(Activo(), mejorado);
    driver.ClearMessages();
    TestDriver::Click(f.BBNuevoServicioEquipo);
    TestDriver::ClickItem(f.RGEdificio, 0);
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(Arbol(f).size(), 3u);
    EXPECT_EQ(f.LVSistemas->Selected()->AbsoluteIndex(), 2) << "the same place in the other tree";
  });
}

}  // namespace

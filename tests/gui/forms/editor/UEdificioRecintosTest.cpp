// The zone list of a small tertiary building driven as a user drives it: the use that shows it,
// names and cells typed in place and stored on the next click or exit, "+" and "-".
#include "EditorPrueba.h"

#include "core/model/Huecos.h"
#include "core/model/Registros.h"

namespace {

class RecintosTest : public EditorTest {
 protected:
  // The main window in the tertiary work mode, the editor opened on "Global" with the building
  // made a small tertiary one, as a user picks it.
  void EnTerciario(std::function<void(TDefEdificio&, TListaRecintos&)> accion) {
    TForm1* form = Principal();
    form->RGTipoEdificioRT->SetItemIndex(1);
    ASSERT_EQ(form->EsTerciario, 1);
    EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
      ASSERT_TRUE(f.Global()->CBUsoT->Visible());
      TestDriver::Pick(f.Global()->CBUsoT, 2);
      accion(f, *f.Recintos());
      AlTitulo(f);
    });
  }
  static std::vector<std::string> Textos(TListView* l) {
    std::vector<std::string> t;
    for (int i = 0; i < l->Items().Count(); ++i) t.push_back(l->Items()[i]->Caption());
    return t;
  }
  Recinto* Zona(int i) { return Activo()->GetRecinto(i); }
};

TEST_F(RecintosTest, TheTertiaryUseShowsTheZoneColumnsInPlaceOfTheDwellings) {
  EnTerciario([&](TDefEdificio& f, TListaRecintos& r) {
    EXPECT_EQ(Activo()->GetDatosGenerales().Tipologia, "2");
    EXPECT_FALSE(f.Global()->PResidencial->Visible());
    EXPECT_TRUE(f.Global()->PPeqTerciario->Visible());
    EXPECT_TRUE(r.LVRecintos->Visible());
    EXPECT_EQ(Textos(r.LVRecintos), std::vector<std::string>{Zona(0)->Nombre});
    EXPECT_EQ(Textos(r.LVVolumen), std::vector<std::string>{"300"});
    EXPECT_EQ(r.LVRecintos->ItemIndex(), 0);
    EXPECT_EQ(r.CBUsoIntensidad->Text(), "Media");
    EXPECT_EQ(r.CBControl->Text(), "16 h");
    // Another page hides the list; the Global tab shows it again.
    TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
    EXPECT_FALSE(r.LVRecintos->Visible());
    TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
    EXPECT_TRUE(r.LVRecintos->Visible());
  });
}

TEST_F(RecintosTest, NewZonesAreNamedAfterTheCountAndTakeTheUseAndScheduleShown) {
  EnTerciario([&](TDefEdificio& f, TListaRecintos& r) {
    TestDriver::Pick(r.CBUsoIntensidad, 2);
    TestDriver::Pick(r.CBControl, 3);
    EXPECT_EQ(Zona(0)->Uso, "Alta");
    EXPECT_EQ(Zona(0)->Control, "24 h");
    TestDriver::Click(r.BAnadirRecinto);
    TestDriver::Click(r.BAnadirRecinto);
    ASSERT_EQ(Activo()->GetNumRecintos(), 3);
    EXPECT_EQ(Zona(1)->Nombre, "Zona_Térmica_2");
    EXPECT_EQ(Zona(2)->Nombre, "Zona_Térmica_3");
    EXPECT_EQ(Zona(2)->Uso, "Alta");
    EXPECT_EQ(Zona(2)->Control, "24 h");
    EXPECT_NE(Zona(2)->FindOutputPort("Salida"), nullptr);
    EXPECT_EQ(r.LVRecintos->ItemIndex(), 2) << "the new zone is selected";
    EXPECT_EQ(Textos(r.LVUso), (std::vector<std::string>{"Alta", "Alta", "Alta"}));
    // Removing the second and adding one repeats the name of the third.
    TestDriver::ClickRow(r.LVRecintos, 1);
    TestDriver::Focus(r.CBControl);
    TestDriver::Click(r.BEliminarRecinto);
    EXPECT_EQ(r.LVRecintos->ItemIndex(), 0);
    TestDriver::Click(r.BAnadirRecinto);
    EXPECT_EQ(Textos(r.LVRecintos),
              (std::vector<std::string>{Zona(0)->Nombre, "Zona_Térmica_3", "Zona_Térmica_3"}));
    Captura(&f, "DefEdificio-Global-Terciario");
  });
}

TEST_F(RecintosTest, ACellTypedIsStoredOnLeavingItsColumnAndShowsTheValueAsTyped) {
  EnTerciario([&](TDefEdificio& f, TListaRecintos& r) {
    TestDriver::ClickRow(r.LVSuperficie, 0);
    TestDriver::EditCell(r.LVSuperficie, 0, "12,3");
    EXPECT_EQ(Zona(0)->Superficie, 100.0f) << "not yet: the cell is stored on leaving the column";
    TestDriver::Focus(r.CBUsoIntensidad);
    EXPECT_EQ(Zona(0)->Superficie, 12.3f);
    EXPECT_EQ(r.LVSuperficie->Items()[0]->Caption(), "12,3");
    // Every number column shows what was typed, never the digits of the float behind it, and
    // shows it again so when the page is drawn anew.
    struct Caso {
      TListView* Lista;
      float DatosRecinto::*Campo;
      const char* Tecleado;
      const char* Mostrado;
      float Valor;
    };
    const Caso casos[] = {
        {r.LVSuperficie, &DatosRecinto::Superficie, "1850,20", "1850,2", 1850.2f},
        {r.LVVolumen, &DatosRecinto::Volumen, "100000", "100000", 100000.0f},  // no exponent
        {r.LVVEEIP, &DatosRecinto::EficienciaIluminacion, "3,85", "3,85", 3.85f},
        {r.LVVEEIHE3, &DatosRecinto::EficienciaIluminacionHE3, "0,040", "0,04", 0.04f},
    };
    for (const Caso& c : casos) {
      TestDriver::ClickRow(c.Lista, 0);
      TestDriver::EditCell(c.Lista, 0, c.Tecleado);
      TestDriver::Focus(r.CBUsoIntensidad);
      EXPECT_EQ(Zona(0)->*c.Campo, c.Valor) << c.Tecleado;
      EXPECT_EQ(c.Lista->Items()[0]->Caption(), c.Mostrado) << c.Tecleado;
    }
    TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
    TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
    for (const Caso& c : casos) EXPECT_EQ(c.Lista->Items()[0]->Caption(), c.Mostrado) << c.Tecleado;
    Captura(&f, "DefEdificio-Global-Terciario-Tecleados");
    // An air flow typed whole on the page keeps a decimal, as the zone holds a real.
    TestDriver::ClickRow(r.LVVentilacion, 0);
    TestDriver::EditCell(r.LVVentilacion, 0, "2,5");
    TestDriver::Focus(r.CBUsoIntensidad);
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(Zona(0)->CaudalAireExterior, 2.5f);
    EXPECT_EQ(r.LVVentilacion->Items()[0]->Caption(), FloatToStr(Zona(0)->CaudalAireExterior));
  });
}

TEST_F(RecintosTest, ANameTypedIsStoredAsTypedWhenTheUserLeavesGlobal) {
  TForm1* form = Principal();
  form->RGTipoEdificioRT->SetItemIndex(1);
  DatosGenerales d = Activo()->GetDatosGenerales();
  d.Tipologia = "2";
  Activo()->SetDatosGenerales(d);
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    TListaRecintos& r = *f.Recintos();
    TestDriver::Click(r.BAnadirRecinto);
    TestDriver::ClickRow(r.LVRecintos, 1);
    TestDriver::EditCell(r.LVRecintos, 1, "Oficinas");
    TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
    EXPECT_EQ(Zona(1)->Nombre, "Oficinas");
    TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
    TestDriver::ClickRow(r.LVRecintos, 0);
    TestDriver::EditCell(r.LVRecintos, 0, "");
    TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
    AlTitulo(f);
  });
  EXPECT_EQ(Zona(0)->Nombre, "") << "an empty name is taken as typed";
}

TEST_F(RecintosTest, TheLastZoneStaysAndRemovingTheFirstSelectsTheNewFirst) {
  EnTerciario([&](TDefEdificio&, TListaRecintos& r) {
    TestDriver::Click(r.BEliminarRecinto);
    EXPECT_EQ(Activo()->GetNumRecintos(), 1);
    EXPECT_EQ(r.LVRecintos->ItemIndex(), 0);
    TestDriver::Click(r.BAnadirRecinto);
    TestDriver::Click(r.BAnadirRecinto);
    Recinto* segunda = Zona(1);
    TestDriver::ClickRow(r.LVRecintos, 0);
    TestDriver::Focus(r.CBControl);
    TestDriver::Click(r.BEliminarRecinto);
    EXPECT_EQ(Activo()->GetNumRecintos(), 2);
    EXPECT_EQ(Zona(0), segunda);
    EXPECT_EQ(r.LVRecintos->ItemIndex(), 0);
    EXPECT_EQ(r.LVRecintos->Items().Count(), 2);
    EXPECT_EQ(r.LVVEEIHE3->Items().Count(), 2);
  });
}

TEST_F(RecintosTest, BackToDwellingsKeepsTheFirstZoneAndShowsItsVolume) {
  TForm1* form = Principal();
  form->RGTipoEdificioRT->SetItemIndex(1);
  AnadeServicio(Activo(), "Si", "No");
  Vecinos().GuardaProyecto = [] { return true; };
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    TListaRecintos& r = *f.Recintos();
    TestDriver::Pick(f.Global()->CBUsoT, 2);
    TestDriver::Click(r.BAnadirRecinto);
    Zona(0)->Volumen = 450;
    Zona(1)->Volumen = 800;
    // The page store of a tertiary building leaves the zones' volumes as the list holds them.
    TestDriver::Click(f.SBGuardar);
    EXPECT_EQ(Zona(0)->Volumen, 450.0f);
    EXPECT_EQ(Zona(1)->Volumen, 800.0f);
    TestDriver::Pick(f.Global()->CBUsoT, 0);  // "Sí": the first zone stays
    EXPECT_EQ(Activo()->GetNumRecintos(), 1);
    EXPECT_FALSE(r.LVRecintos->Visible());
    TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
    TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
    EXPECT_EQ(f.Global()->EVAcond->Text(), "450,0");
    AlTitulo(f);
  });
}

// A dwelling is calculated and saved with one zone: switching a building of two zones to a
// residential use asks; "Sí" keeps the first zone, the openings of the second moved to it, and
// what is saved and opened again is what was calculated; "No" leaves the use and both zones.
TEST_F(RecintosTest, SwitchingTwoZonesToADwellingAsksAndKeepsTheFirstOnYes) {
  TForm1* form = Principal();
  form->RGTipoEdificioRT->SetItemIndex(1);
  AnadeServicio(Activo(), "Si", "No");
  const std::string casa = (carpeta_ / "proyectos" / "casa.txt").string();
  ColumnaHuecos* sur = nullptr;
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    TListaRecintos& r = *f.Recintos();
    TPaginaGlobal& g = *f.Global();
    TestDriver::Pick(g.CBUsoT, 2);
    TestDriver::Click(r.BAnadirRecinto);
    ASSERT_EQ(Activo()->GetNumRecintos(), 2);
    Zona(0)->Volumen = 300;
    Zona(0)->Superficie = 100;
    Recinto* primera = Zona(0);
    ASSERT_GE(Activo()->GetNumHuecos(), 1);
    sur = Activo()->GetHuecos(0)->GetColumna(3);  // the south openings of the first group
    sur->RemoveHuecos(sur->GetNumHuecos());
    sur->AddHuecos(2, Zona(0));
    sur->AddHuecos(3, Zona(1));

    driver.ClearMessages();
    driver.AnswerMessages({IDNO});
    TestDriver::Pick(g.CBUsoT, 0);
    ASSERT_EQ(driver.Messages().size(), 1u);
    const ShownMessage& pregunta = driver.Messages()[0];
    EXPECT_NE(pregunta.text.find("El edificio tiene 2 zonas"), std::string::npos) << pregunta.text;
    EXPECT_NE(pregunta.text.find("\"" + primera->Nombre + "\""), std::string::npos) << pregunta.text;
    EXPECT_EQ(pregunta.caption, "Confirmar");
    EXPECT_EQ(pregunta.flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(Activo()->GetDatosGenerales().Tipologia, "2");
    EXPECT_EQ(g.CBUsoT->ItemIndex(), 2);
    EXPECT_EQ(Activo()->GetNumRecintos(), 2);
    EXPECT_TRUE(r.LVRecintos->Visible());

    driver.ClearMessages();
    driver.AnswerMessages({IDYES});
    TestDriver::Pick(g.CBUsoT, 0);
    EXPECT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(Activo()->GetDatosGenerales().Tipologia, "0");
    ASSERT_EQ(Activo()->GetNumRecintos(), 1);
    EXPECT_EQ(Zona(0), primera);
    ASSERT_EQ(sur->GetNumHuecos(), 5);
    for (int h = 0; h < sur->GetNumHuecos(); ++h) EXPECT_EQ(sur->GetRecinto(h), primera) << h;
    Captura(&f, "DefEdificio-Global-UnaZona");

    driver.ClearMessages();
    driver.AnswerFile(casa);
    TestDriver::Click(f.SBGuardar);
    EXPECT_TRUE(driver.Messages().empty());
    AlTitulo(f);
  });
  driver.AnswerFile(casa);
  TestDriver::Click(form->SBAbrir);
  ASSERT_EQ(form->Caption(), casa);
  EXPECT_EQ(Activo()->GetNumRecintos(), 1);
  EXPECT_EQ(Zona(0)->Volumen, 300.0f);
  EXPECT_EQ(Zona(0)->Superficie, 100.0f);
  EXPECT_EQ(Activo()->GetDatosGenerales().Tipologia, "0");
}

TEST_F(RecintosTest, PagesAreNeverHandedMinusOne) {
  TForm1* form = Principal();
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    EXPECT_EQ(f.Recintos()->GetSelectedZoneIndex("Recinto"), -1) << "an empty list";
    EXPECT_EQ(f.Recintos()->GetSelectedZoneIndex("Otra"), -1);
    EXPECT_EQ(f.GetSelectedZoneIndex("Recinto"), 0);
    f.Recintos()->FillZoneColumns(0);
    EXPECT_TRUE(f.Recintos()->LVRecintos->Visible());
    EXPECT_EQ(f.Recintos()->LVRecintos->Items().Count(), 0);
    AlTitulo(f);
  });
}

}  // namespace

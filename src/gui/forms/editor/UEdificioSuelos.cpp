// The "Suelos" page. See UEdificioSuelos.h.
#include "gui/forms/editor/UEdificioSuelos.h"

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/main/CampoValor.h"

// The base gets the page kind and the names of the panel and data-source radio group it builds;
// TSSuelos keeps the sheet itself.
TPaginaSuelos::TPaginaSuelos(TDefEdificio& marco, TTabSheet* hoja)
    : TPaginaEnvolvente(marco, hoja, PaginaEnvolvente::Suelos, "PSuelos", "RGEdificioSuelos"),
      TSSuelos(hoja) {
  // PSuelos and RGEdificioSuelos are other names for the base's Panel and RGDatosDe, which must
  // exist before CreateControls places anything on Panel.
  PSuelos = Panel;
  RGEdificioSuelos = RGDatosDe;
  // Controls are built before any handler is bound, since every binding below reaches them by
  // pointer or by name through Edit.
  CreateControls();
  CBSuelosTipo->OnChange = Bind(this, &TPaginaSuelos::CBSuelosTipoChange);
  CBSuelosOtrosTipo->OnChange = Bind(this, &TPaginaSuelos::CBSuelosOtrosTipoChange);
  EnlazaTablas();
  RGEdificioSuelos->OnClick = Bind(this, &TPaginaSuelos::RGEdificioSuelosClick);
  TSSuelos->OnShow = Bind(this, &TPaginaSuelos::TSSuelosShow);
  // Entering and leaving each depth, D and Ra edit of all three ground types both run
  // USUELOTE1Exit, so the compositions are stored and the page reshown on either event, unless
  // Llenando() is true.
  for (const SueloTerrenoConstruccion& s : SuelosTerrenoConstruccion())
    for (const char* n : {s.Profundidad, s.D, s.Ra})
      Edit(n)->OnEnter = Edit(n)->OnExit = Bind(this, &TPaginaSuelos::USUELOTE1Exit);
  // All nine insulation buttons share one handler, which reads the buttons of every ground type in
  // use, not only the clicked one.
  for (Aislamiento& a : Aislamientos)
    for (TRadioButton* b : {a.RBPeriferico, a.RBContinuo, a.RBSinAislamiento})
      b->OnClick = Bind(this, &TPaginaSuelos::RBPerifericoClick);
}

void TPaginaSuelos::CreateControls() {
  Rotulo(Panel, 8, 368, "Tipos suelo terreno");
  CBSuelosTipo = NuevoComboTipos(Panel, "CBSuelosTipo", {120, 364, 44, 21}, 3, FamiliaTipos::SuelosTerreno);
  Rotulo(Panel, 8, 396, "Tipos otros suelos");
  CBSuelosOtrosTipo =
      NuevoComboTipos(Panel, "CBSuelosOtrosTipo", {120, 392, 44, 21}, 2, FamiliaTipos::SuelosOtros);
  Rotulo(Panel, 8, 476, "Valores máximos (CTE-HE1)");
  NuevaAyuda(Panel, "BitBtn12", 150, 492, [this] { marco_.ShowLimitValuesPicture(); });
  Rotulo(Panel, 8, 524, "Cálculo U");
  NuevaAyuda(Panel, "BitBtn13", 150, 520, [this] { marco_.ShowPanelU(); });

  // Area rows of the page: rows 0 to 5 belong to the ground types, two per type, and rows 6 to 17
  // to the two other-floor types, six each.
  const std::vector<FilaArea>& filas = FilasArea(PaginaEnvolvente::Suelos);
  for (int t = 1; t <= 3; ++t) {
    // Suffixes for control names: for t = 2, s is "12" and n is "2", giving GBAislamiento2, LD12
    // and LRa12; type 1 takes no n suffix and "1" for its labels, giving GBAislamiento, LD1 and
    // LRa1.
    const std::string s = t == 1 ? "" : std::to_string(10 + t);  // "", "12", "13"
    const std::string n = t == 1 ? "" : std::to_string(t);
    // The boxes sit side by side at x = 180, 450 and 720.
    TGroupBox* caja =
        NuevaCaja(("GBSuelosTipo" + std::to_string(t)).c_str(), "Suelos Terreno Tipo " + std::to_string(t),
                  {180 + 270 * (t - 1), 4, 268, 264});
    cajas_.push_back({FamiliaTipos::SuelosTerreno, t, caja});
    Rotulo(caja, 6, 18, "U (W/m2K)");
    // Composition slot 30 + t, so types 1, 2 and 3 use slots 31, 32 and 33.
    NuevaFilaComposicion(caja, 30 + t, 6, 34, 180);
    Rotulo(caja, 190, 58, "   Area (m2)");
    // Type t takes area rows 2(t-1) and 2(t-1)+1, placed above and below the depth edit: type 3
    // gets rows 4 and 5.
    const size_t fila = 2 * static_cast<size_t>(t - 1);
    Rotulo(caja, 6, 77, filas[fila].Rotulo);
    NuevaEditArea(caja, fila, false, 200, 74, 60);
    // Holds this type's edit names and the Construccion members they map to; the same entry drives
    // show, store and the handlers.
    const SueloTerrenoConstruccion& d = SuelosTerrenoConstruccion()[static_cast<size_t>(t - 1)];
    Rotulo(caja, 6, 103, "Profundidad................  m");
    Create<TEdit>(caja, d.Profundidad, {200, 100, 60, 21}, "0")
        ->SetHint(
            "Profundidad del suelo, distancia entre la cota 0 y la cota donde está el suelo (valor final "
            "positivo)");
    Rotulo(caja, 6, 129, filas[fila + 1].Rotulo);
    NuevaEditArea(caja, fila + 1, false, 200, 126, 60);
    Aislamiento& a = Aislamientos[static_cast<size_t>(t - 1)];
    a.Caja = Create<TGroupBox>(caja, "GBAislamiento" + n, {6, 154, 258, 102}, "Aislamiento");
    a.RBPeriferico = Create<TRadioButton>(a.Caja, "RBPeriferico" + n, {8, 18, 80, 17}, "Periférico");
    a.RBContinuo = Create<TRadioButton>(a.Caja, "RBContinuo" + n, {90, 18, 76, 17}, "Continuo");
    a.RBSinAislamiento =
        Create<TRadioButton>(a.Caja, "RBSinAislamiento" + n, {168, 18, 86, 17}, "Sin aislam.");
    // A new box starts on "Sin aislam.", so until a show changes it, TipoAislamiento reads
    // "SinAislamiento" for this type.
    a.RBSinAislamiento->SetChecked(true);
    a.LD = Rotulo(a.Caja, 8, 48, "Longitud D (m)");
    a.LD->SetName("LD" + (t == 1 ? std::string("1") : s));
    Create<TEdit>(a.Caja, d.D, {150, 44, 60, 21}, "0")->SetHint("Anchura del aislamiento perimetral");
    a.LRa = Rotulo(a.Caja, 8, 76, "Res.térm.Ra (m2 K/W)");
    a.LRa->SetName("LRa" + (t == 1 ? std::string("1") : s));
    Create<TEdit>(a.Caja, d.Ra, {150, 72, 60, 21}, "0")
        ->SetHint("Resistencia térmica del aislamiento perimetral");
    if (t == 1)
      NuevaAyuda(caja, "BitBtn19", 244, 10, [this] { marco_.ShowHelpPicture("Profundidad suelo"); });
  }
  for (int t = 1; t <= 2; ++t) {
    TGroupBox* otro =
        NuevaCaja(("GBSuelosOtrosTipo" + std::to_string(t)).c_str(), "Otros Suelos Tipo " + std::to_string(t),
                  {t == 1 ? 180 : 590, 272, 403, 345});
    cajas_.push_back({FamiliaTipos::SuelosOtros, t, otro});
    Rotulo(otro, 110, 16, "   Area (m2)");
    Rotulo(otro, 200, 16, "U (W/m2K)");
    const std::vector<int>& ranuras = SlotsDeGrupo(FamiliaTipos::SuelosOtros, t);
    // Type 1 uses area rows 6 to 11, type 2 rows 12 to 17.
    const size_t primera = 6 + 6 * static_cast<size_t>(t - 1);
    // Area rows 0..3 and 5 beside the compositions 0..4; row 4 (the crawl space's perimeter) on
    // a line of its own below the crawl space.
    const int filasY[6] = {34, 60, 86, 112, 138, 164};
    // 99 is one of the values of 5 or more that the check below reads as no composition: rows k =
    // 0..3 pair with compositions 0..3, k = 4 has none, and k = 5 pairs with composition 4.
    const size_t composicion[6] = {0, 1, 2, 3, 99, 4};
    for (size_t k = 0; k < 6; ++k) {
      const int y = filasY[k];
      Rotulo(otro, 6, y + 3, filas[primera + k].Rotulo);
      NuevaEditArea(otro, primera + k, false, 128, y, 56);
      if (composicion[k] < 5) NuevaFilaComposicion(otro, ranuras[composicion[k]], 186, y, 140);
    }
    Rotulo(otro, 6, 192, "Particiones interiores (Viv.) con zonas comunes no calefactadas");
    // The sixth slot, the partition row, sits below the area rows at y = 208 with no area edit
    // beside it.
    NuevaFilaComposicion(otro, ranuras[5], 186, 208, 140);
    NuevoGrupoEstanquidad(otro, t == 1 ? "RGLNASuelo" : "RGLNASuelo2", {6, 236, 390, 72});
    if (t == 1) {
      Rotulo(otro, 6, 318, "Ayuda:");
      NuevaAyuda(otro, "BitBtn27", 60, 314, [this] { marco_.ShowHelpPicture("Suelo no acondicionado"); });
      NuevaAyuda(otro, "BitBtn18", 86, 314, [this] { marco_.ShowHelpPicture("Suelo al exterior"); });
      NuevaAyuda(otro, "BitBtn17", 112, 314,
                 [this] { marco_.ShowMensajeAyuda(MensajeAyuda::SuelosAdiabaticos); });
    }
  }
  // Both groups were created by name inside the boxes and are only looked up here.
  RGLNASuelo = Grupo("RGLNASuelo");
  RGLNASuelo2 = Grupo("RGLNASuelo2");
}

void TPaginaSuelos::Store() { AlmacenaPagina(); }

// ---- show -------------------------------------------------------------------------------------

void TPaginaSuelos::MuestraGrupo(FamiliaTipos familia, int tipo, const Construccion& c) {
  // The base shows what all envelope groups share; only ground types go on to depth, edge
  // insulation and visibility.
  TPaginaEnvolvente::MuestraGrupo(familia, tipo, c);
  if (familia != FamiliaTipos::SuelosTerreno) return;
  const SueloTerrenoConstruccion& d = SuelosTerrenoConstruccion()[static_cast<size_t>(tipo - 1)];
  const Aislamiento& a = Aislamientos[static_cast<size_t>(tipo - 1)];
  const float profundidad = c.*d.CampoProfundidad;
  // Depth and D show with one decimal, Ra with two.
  MuestraValor(Edit(d.Profundidad), profundidad, Texto(profundidad, 1));
  MuestraValor(Edit(d.D), c.*d.CampoD, Texto(c.*d.CampoD, 1));
  MuestraValor(Edit(d.Ra), c.*d.CampoRa, Texto(c.*d.CampoRa, 2));
  const std::string& tipoAislamiento = c.*d.CampoAislamiento;
  a.RBPeriferico->SetChecked(tipoAislamiento == "Periferico");
  a.RBContinuo->SetChecked(tipoAislamiento == "Continuo");
  a.RBSinAislamiento->SetChecked(tipoAislamiento == "SinAislamiento");
  const bool conD = tipoAislamiento == "Periferico";
  const bool conRa = conD || tipoAislamiento == "Continuo";
  // A kind that is none of the three, such as an empty string, leaves the D and Ra controls
  // visible or hidden as they were.
  if (conRa || tipoAislamiento == "SinAislamiento") {
    a.LD->SetVisible(conD);
    Edit(d.D)->SetVisible(conD);
    a.LRa->SetVisible(conRa);
    Edit(d.Ra)->SetVisible(conRa);
  }
  // At depth 0.5 the box shows, at 0.6 it is hidden, whatever kind is stored.
  a.Caja->SetVisible(profundidad <= 0.5f);
}

void TPaginaSuelos::AplicaComposiciones(bool editables) {
  // Besides the base's edits, each ground type's depth, D and Ra edits and its three buttons
  // follow the same editable state.
  TPaginaEnvolvente::AplicaComposiciones(editables);
  for (size_t t = 0; t < 3; ++t) {
    const SueloTerrenoConstruccion& d = SuelosTerrenoConstruccion()[t];
    for (const char* n : {d.Profundidad, d.D, d.Ra}) Editable(Edit(n), editables);
    const Aislamiento& a = Aislamientos[t];
    for (TRadioButton* b : {a.RBPeriferico, a.RBContinuo, a.RBSinAislamiento}) b->SetEnabled(editables);
  }
}

// ---- stores -----------------------------------------------------------------------------------

void TPaginaSuelos::StoreFloorAreas() {
  // Each store ends in a full show, so visibility and values derived from the stored data are
  // redrawn at once.
  AlmacenaAreas();
  ShowFloorsPage();
}

void TPaginaSuelos::StoreFloorU() {
  AlmacenaComposiciones();
  ShowFloorsPage();
}

std::string TPaginaSuelos::TipoAislamiento(int tipo) const {
  const Aislamiento& a = Aislamientos[static_cast<size_t>(tipo - 1)];
  // Buttons are read in this order, so if more than one were checked, Periferico would win over
  // Continuo.
  if (a.RBPeriferico->Checked()) return "Periferico";
  if (a.RBContinuo->Checked()) return "Continuo";
  if (a.RBSinAislamiento->Checked()) return "SinAislamiento";
  return "";
}

void TPaginaSuelos::AlmacenaGrupo(FamiliaTipos familia, int tipo, Construccion& c) {
  if (familia == FamiliaTipos::SuelosTerreno) {
    const SueloTerrenoConstruccion& d = SuelosTerrenoConstruccion()[static_cast<size_t>(tipo - 1)];
    // Ground-specific fields are written before the base stores the shared parts of the same
    // construction.
    Almacena(Edit(d.Profundidad), "Long", c.*d.CampoProfundidad);
    Almacena(Edit(d.D), "Long", c.*d.CampoD);
    Almacena(Edit(d.Ra), "Resist", c.*d.CampoRa);
    const std::string aislamiento = TipoAislamiento(tipo);
    // With no button checked, the stored kind is kept rather than cleared.
    if (!aislamiento.empty()) c.*d.CampoAislamiento = aislamiento;
  }
  TPaginaEnvolvente::AlmacenaGrupo(familia, tipo, c);
}

// ---- handlers ---------------------------------------------------------------------------------

void TPaginaSuelos::RGEdificioSuelosClick(TObject*) {
  // While Llenando() is true, a click does not trigger a reshow.
  if (!Llenando()) ShowFloorsPage();
}

void TPaginaSuelos::ASUELOTE1Exit(TObject*) {
  if (Llenando()) return;
  // Areas are stored only when the current view allows it; otherwise leaving an area edit does
  // nothing.
  if (Vista().AlmacenaAreas) StoreFloorAreas();
}

void TPaginaSuelos::USUELOTE1Exit(TObject*) {
  if (!Llenando()) StoreFloorU();
}

void TPaginaSuelos::RBPerifericoClick(TObject*) {
  if (Llenando()) return;
  // Only the types in use: the buttons of a hidden type still show what they showed when it was
  // last in use, and must not overwrite its stored kind.
  Construccion c = Activo()->GetConstruccion();
  for (int t = 1; t <= 3; ++t) {
    if (!TipoEnUso(c, FamiliaTipos::SuelosTerreno, t)) continue;
    const std::string aislamiento = TipoAislamiento(t);
    if (!aislamiento.empty())
      c.*SuelosTerrenoConstruccion()[static_cast<size_t>(t - 1)].CampoAislamiento = aislamiento;
  }
  // The changed copy of the construction is written back whole, then the reshow re-derives from
  // the stored kind which of D and Ra are visible.
  Activo()->SetConstruccion(c);
  ShowFloorsPage();
}

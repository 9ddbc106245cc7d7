// The "Cubiertas" page. See UEdificioCubiertas.h.
#include "gui/forms/editor/UEdificioCubiertas.h"

#include "gui/forms/editor/UEdificio.h"

// The base constructor makes the white panel "PTechos" and the hidden two-item "Datos de:"
// selector "RGEdificioCubiertas", and sizes `areas_` to the roof area rows. The body copies them
// into the page's own names. CreateControls must run before EnlazaTablas, because EnlazaTablas
// binds only the controls that already sit in the tables.
TPaginaCubiertas::TPaginaCubiertas(TDefEdificio& marco, TTabSheet* hoja)
    : TPaginaEnvolvente(marco, hoja, PaginaEnvolvente::Cubiertas, "PTechos", "RGEdificioCubiertas"),
      TSCubiertas(hoja) {
  PTechos = Panel;
  RGEdificioCubiertas = RGDatosDe;
  CreateControls();
  // These three handlers are bound before EnlazaTablas, which skips any combo that already has an
  // OnChange. They end in the same CambiaCuenta call.
  CBTechosHzTipo->OnChange = Bind(this, &TPaginaCubiertas::CBTechosHzTipoChange);
  CBTechosInclTipo->OnChange = Bind(this, &TPaginaCubiertas::CBTechosInclTipoChange);
  CBTechosOtrosTipo->OnChange = Bind(this, &TPaginaCubiertas::CBTechosOtrosTipoChange);
  EnlazaTablas();
  // Replaces the OnClick that EnlazaTablas gave the selector. Both run a show only when no show is
  // in progress.
  RGEdificioCubiertas->OnClick = Bind(this, &TPaginaCubiertas::RGEdificioCubiertasClick);
  // TSCubiertas is `hoja`, so this replaces the OnShow set by EnlazaTablas with the same full
  // show.
  TSCubiertas->OnShow = Bind(this, &TPaginaCubiertas::TSCubiertasShow);
}

void TPaginaCubiertas::CreateControls() {
  Rotulo(Panel, 8, 368, "Tipos horizontales");
  CBTechosHzTipo = NuevoComboTipos(Panel, "CBTechosHzTipo", {126, 364, 44, 21}, 3, FamiliaTipos::CubiertasHz);
  Rotulo(Panel, 8, 396, "Tipos inclinadas");
  CBTechosInclTipo =
      NuevoComboTipos(Panel, "CBTechosInclTipo", {126, 392, 44, 21}, 3, FamiliaTipos::CubiertasIncl);
  Rotulo(Panel, 8, 424, "Tipos otras cubiertas");
  CBTechosOtrosTipo =
      NuevoComboTipos(Panel, "CBTechosOtrosTipo", {126, 420, 44, 21}, 2, FamiliaTipos::CubiertasOtras);
  Rotulo(Panel, 8, 476, "Valores máximos (CTE-HE1)");
  NuevaAyuda(Panel, "BitBtn9", 150, 492, [this] { marco_.ShowLimitValuesPicture(); });
  Rotulo(Panel, 8, 524, "Cálculo U");
  NuevaAyuda(Panel, "BitBtn11", 150, 520, [this] { marco_.ShowPanelU(); });

  // The roof area rows are laid out by type. Rows 0–2 are the horizontal types 1–3. Rows 3–20 are
  // the inclined types, six each, starting at 3+6(t−1). Rows 21–28 are the other roofs, four each,
  // starting at 21+4(t−1). For example, inclined type 2, k = 5 gives row 3+6+5 = 14.
  const std::vector<FilaArea>& filas = FilasArea(PaginaEnvolvente::Cubiertas);
  for (int t = 1; t <= 3; ++t) {
    // The boxes sit 270 apart: type 1 at x = 180, type 2 at 450, type 3 at 720.
    const int x = 180 + 270 * (t - 1);
    TGroupBox* hz = NuevaCaja(("GBTechosHzTipo" + std::to_string(t)).c_str(),
                              "Exterior Horiz Tipo " + std::to_string(t), {x, 4, 268, 100});
    // The order of pushes into `cajas_` is the store order: horizontal, then inclined, then other
    // roofs.
    cajas_.push_back({FamiliaTipos::CubiertasHz, t, hz});
    Rotulo(hz, 6, 18, "U (W/m2K)");
    // Horizontal type t uses composition slot 14+t, i.e. 15–17. The inclined types below use 17+t,
    // i.e. 18–20.
    NuevaFilaComposicion(hz, 14 + t, 6, 34, 180);
    Rotulo(hz, 80, 58, "Area m2 total");
    Rotulo(hz, 164, 58, "Area m2 Sombra ");
    const size_t filaHz = static_cast<size_t>(t - 1);
    Rotulo(hz, 6, 77, filas[filaHz].Rotulo);
    NuevaEditArea(hz, filaHz, false, 110, 74);
    NuevaEditArea(hz, filaHz, true, 190, 74);
    if (t == 1) NuevaAyuda(hz, "BitBtn23", 242, 10, [this] { marco_.ShowHelpPicture("Cubierta Hz"); });
  }
  for (int t = 1; t <= 3; ++t) {
    const int x = 180 + 270 * (t - 1);
    TGroupBox* incl = NuevaCaja(("GBTechosInclTipo" + std::to_string(t)).c_str(),
                                "Exterior Incl." + std::to_string(t), {x, 108, 268, 230});
    cajas_.push_back({FamiliaTipos::CubiertasIncl, t, incl});
    Rotulo(incl, 6, 18, "U (W/m2K)");
    NuevaFilaComposicion(incl, 17 + t, 6, 34, 180);
    Rotulo(incl, 6, 58, "Inclinadas");
    Rotulo(incl, 80, 58, "Area m2 total");
    Rotulo(incl, 164, 58, "Area m2 Sombra ");
    for (size_t k = 0; k < 6; ++k) {
      const size_t fila = 3 + 6 * static_cast<size_t>(t - 1) + k;
      const int y = 76 + 25 * static_cast<int>(k);
      Rotulo(incl, 80, y + 3, filas[fila].Rotulo);
      NuevaEditArea(incl, fila, false, 110, y);
      NuevaEditArea(incl, fila, true, 190, y);
    }
    if (t == 1) NuevaAyuda(incl, "BitBtn58", 242, 10, [this] { marco_.ShowHelpPicture("CubiertaIncli"); });
  }
  for (int t = 1; t <= 2; ++t) {
    TGroupBox* otra =
        NuevaCaja(("GBTechosOtrosTipo" + std::to_string(t)).c_str(),
                  "Otras Cubiertas Tipo " + std::to_string(t), {t == 1 ? 180 : 590, 342, 403, 278});
    cajas_.push_back({FamiliaTipos::CubiertasOtras, t, otra});
    Rotulo(otra, 128, 16, "Area (m2)");
    Rotulo(otra, 200, 16, "U (W/m2K)");
    // This reads five slots of the group. Entries 0–3 go beside the four area rows and entry 4
    // goes to the partition row, so the group must hold at least five.
    const std::vector<int>& ranuras = SlotsDeGrupo(FamiliaTipos::CubiertasOtras, t);
    for (size_t k = 0; k < 4; ++k) {
      const size_t fila = 21 + 4 * static_cast<size_t>(t - 1) + k;
      const int y = 34 + 26 * static_cast<int>(k);
      Rotulo(otra, 6, y + 3, filas[fila].Rotulo);
      NuevaEditArea(otra, fila, false, 128, y, 56);
      NuevaFilaComposicion(otra, ranuras[k], 186, y, 140);
    }
    Rotulo(otra, 6, 140, "Particiones interiores (Viv.) con zonas comunes no calefactadas");
    NuevaFilaComposicion(otra, ranuras[4], 186, 156, 140);
    // The name must match a Radio name of GruposEstanquidad. Otherwise the group is not
    // registered, and it is never bound, shown or stored.
    NuevoGrupoEstanquidad(otra, t == 1 ? "RGLNATecho" : "RGLNATecho2", {6, 184, 390, 72});
    if (t == 1) {
      Rotulo(otra, 6, 260, "Ayuda:");
      NuevaAyuda(otra, "BitBtn22", 60, 256, [this] { marco_.ShowHelpPicture("Techo ventilado"); });
      NuevaAyuda(otra, "BitBtn16", 86, 256,
                 [this] { marco_.ShowMensajeAyuda(MensajeAyuda::CubiertasAdiabaticas); });
    }
  }
  // These are looked up by name through the frame after creation. Each is nullptr if no radio
  // group of that name exists.
  RGLNATecho = Grupo("RGLNATecho");
  RGLNATecho2 = Grupo("RGLNATecho2");
}

void TPaginaCubiertas::Store() { AlmacenaPagina(); }

// Every store ends with a full show, so the edits show what was kept, for instance a part lowered
// to its total.
void TPaginaCubiertas::StoreRoofAreas() {
  AlmacenaAreas();
  ShowRoofsPage();
}

void TPaginaCubiertas::StoreRoofU() {
  AlmacenaComposiciones();
  ShowRoofsPage();
}

// A show that sets the item from code runs this OnClick. The guard keeps it from starting a second
// show.
void TPaginaCubiertas::RGEdificioCubiertasClick(TObject*) {
  if (!Llenando()) ShowRoofsPage();
}

void TPaginaCubiertas::ACUBIERTAH1Exit(TObject*) {
  if (Llenando()) return;
  // When the view does not allow storing areas, leaving an area edit writes nothing.
  if (Vista().AlmacenaAreas) StoreRoofAreas();
}

// This runs on entering a U edit as well as on leaving it, because one handler is bound to both
// events.
void TPaginaCubiertas::UCUBIERTAH1Exit(TObject*) {
  if (!Llenando()) StoreRoofU();
}

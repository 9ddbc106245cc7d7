// The report dialog "Impresor": the window from which every report of the program is printed.
//
// The main window's print action shows it modally (Vecinos().MuestraImpresor). When it is created
// it decides from the active building's certification kind and the page printed from which
// report type applies, stores it in the building (DatosGenerales::TipoImpreso) and shows only
// the choices of the work mode:
//   certification kind / page        title            group shown       report type
//   "Nuevo", not "Comparacion"       "Certificación"  RGNuevo           "Nuevo" ("Terminado" by item 1)
//   "Nuevo", "Comparacion"           "Certificación"  RGComparativa2    "Comparacion2"
//   "Existente", "Comparacion"       "Informe"        RGComparativa     "Comparacion"
//   "Existente", base shown          "Informe"        RGExistente       "Existente"
//   "Existente", improved shown      "Informe"        RGRehabilidado    "Rehabilitado"
// The improvement report's button and result kinds appear only from the "Analisis" page, the HE1
// buttons only in the HE1 work modes; the HE1-only mode offers the simplified HE1 report and
// "Salir" alone.
//
// The writers come from TImpresor (core/reports/Impresor.h); this window plugs in the gauge, the
// label painting, the savings charts and the showing of a finished document. A document is written
// as a new .docx beside the project, named after the project and the report kind (DestinoInforme.h:
// "casa-certificado.docx", then "casa-certificado (2).docx" ..., never replacing an earlier one; a
// project never saved writes "Nuevo-..." in the projects folder); when the project's folder cannot
// be written the projects folder takes it. The dialog shows the document's full path, selectable
// for a copy, and the caption becomes "Documento escrito". The document is then opened with the
// desktop's application for it (AbreDocumento); when none can open it the user is told so, with the
// path, and the document stays written. The improvement report of a study that is not of the
// building as it is now runs the whole study first, its progress on the dialog's gauge and the
// time left in the caption; a close asked for meanwhile (the window's close box, or "Salir") stops
// it after the case in hand and closes the dialog, with no report. The comparison needs the six savings charts of the results
// window (GraficosAhorro); without them it is refused with a message.
//
// Both HE1 reports print the HE1 window's last check, so they are refused with a message unless
// the HE1 window is open and has checked the active building; the general-method one also needs
// the reference building that window calculated, and takes its demand chart as a picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/reports/Impresor.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/CGauges.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class TFormImpresor : public TForm, public TImpresor {
 public:
  explicit TFormImpresor(TComponent* Owner);

  TPanel* Panel1 = nullptr;
  TLabel* LTituloCerti = nullptr;
  TBitBtn* BB_Imprimir = nullptr;
  TRadioGroup* RGNuevo = nullptr;
  TRadioGroup* RGExistente = nullptr;
  TRadioGroup* RGRehabilidado = nullptr;
  TRadioGroup* RGComparativa = nullptr;
  TRadioGroup* RGComparativa2 = nullptr;
  TLabel* LabelSimpli1 = nullptr;
  TLabel* LabelSimpli2 = nullptr;
  TBitBtn* BBHE1Simpli = nullptr;
  TLabel* LabelGene1 = nullptr;
  TLabel* LabelGene2 = nullptr;
  TBitBtn* BBHE1Gene = nullptr;
  TLabel* Label4 = nullptr;
  TBitBtn* BitBtn3 = nullptr;
  TRadioGroup* RGTipoDatosMejoraDemanda = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TCGauge* CGauge5 = nullptr;
  TLabel* LRutaDocumento = nullptr;  // "Documento escrito en:", shown once a document is written
  TEdit* ERutaDocumento = nullptr;   // its full path, read-only

  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void RGNuevoClick(TObject* Sender);
  void RGExistenteClick(TObject* Sender);
  void BB_ImprimirClick(TObject* Sender);
  void BBHE1SimpliClick(TObject* Sender);
  void BBHE1GeneClick(TObject* Sender);
  void BitBtn3Click(TObject* Sender);
  void BitBtn1Click(TObject* Sender);

  // Opens a written document with the desktop's application (word::AbreConAplicacion); false when
  // no application can open it. Tests replace it.
  static std::function<bool(const std::string& ruta)>& AbreDocumento();
  // The six savings charts and their captions of the open results window; none while it is not
  // open. The results window replaces it.
  static std::function<std::vector<GraficoAhorro>()>& GraficosAhorro();
  // The file of the last document written; empty before the first.
  const std::string& UltimoDocumento() const { return ultimo_; }

 private:
  void CreateControls();
  void BindEvents();
  void GuardaTipo(const std::string& tipo);
  bool Muestra(const documento::Documento& documento);
  // Both HE1 reports are printed from the HE1 window's last check of the active building: its forms
  // (and, with `conGrafico`, its chart) handed to `escribe`; refused with a message otherwise.
  void ImprimeHE1(bool conGrafico, const std::function<bool()>& escribe);
  // The improvement study the improvement report asks for (TImpresor::EstudiaMejoras), run on the
  // main window's registry with its progress on the dialog's gauge and caption.
  estudio::ResultadoEstudio EstudiaParaInforme(Edificio& edificio);
  // Writes the document under the destination of the report kind `clase_`; its path, or empty
  // (the user told why) when it could not be written anywhere.
  std::string Escribe(const documento::Documento& documento);

  std::string ultimo_;
  std::string clase_ = "informe";  // the kind word of the report being printed
};

extern TFormImpresor* Impresor;

// The report writers and the writing primitives they type through, without any window.
//
// TImpresor types a report into a new Documento (Documento.h) at its selection, exactly as a user
// at a word processor would: the five primitives (SetFont, WriteParagraph, WriteCell,
// WriteHeaderCell, MoveBelowTable) are the only way text, fonts and table cells reach a document,
// and every report of the program goes through them. The report dialog of the window layer
// (TFormImpresor) derives from this class, as the basic functions' window derives from TFunBas,
// and plugs in what needs a window: the painting of the energy label on its picture, the savings
// charts of the results window, the gauge and the opening of the written document.
//
// A report writer (WriteInformeCertificado) runs in one guard: OpenWord starts a new document,
// the report is typed, and MuestraDocumento hands the finished document to whoever shows it. Any
// exception inside the guard goes to MuestraError and no document is shown. The writer reads the
// active building of the manager its context names (Contexto.GestorEdif) and changes nothing of
// the project, except that a comparison calculates both buildings (and leaves the one active
// before active again).
//
// Primitive semantics, which every writer relies on:
// - SetFont(name, style word, underline flag, size, colour word): "TimesRoman" sets that name,
//   any other name keeps the font's; the style words "Bold", "Italic", "Emboss", "Engrave",
//   "Shadow", "DoubleStrikeThrough", "StrikeThrough" switch one style on and keep the others,
//   "Normal" switches all seven off, other words change nothing; flag 1 underlines words only,
//   any other value removes the underline; the size is always set; "Amarillo", "Rojo", "Azul",
//   "Negro" set the colour, other words keep it.
// - WriteCell(text, alignment word, table, row, column, black flag) and WriteHeaderCell(text,
//   alignment word, table, row, column, width in points) address table 1, the table just added at
//   the selection; "Centrado" centres the cell, "Derecha" aligns it right, "Izquierda" and any
//   other word leave its alignment. The header cell sets the whole column's width.
// - MoveBelowTable(rows) leaves the table and breaks the page below it.
//
// Gauge: the writers report progress in steps of a sixteenth, truncated (6 when the document
// opens, 12, 18, 25 after roofs, walls and floors, (g + 4) x 100 / 16 after opening group g, 93
// after the installations, 100 after the rating tables, then hidden), clamped to 0..100.
#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/he1/EvaluacionHE1.h"
#include "core/model/BaseCalculo.h"
#include "core/model/EstudioModificaciones.h"
#include "core/model/Registros.h"
#include "core/reports/Documento.h"
#include "core/reports/Etiqueta.h"
#include "core/study/EstudioMejoras.h"

class Edificio;
class GestorEdifActivo;
class Registrador;
class TTable;
struct CopiaFicha;

// What the report writers read of the main window: its manager (the active building is reported;
// a comparison calculates both buildings), the results registry the default calculation runs
// with, the program folder (the label pictures) and the register code of the calculation
// procedure. The window layer hands the main window's own; tests hand records of their own.
struct ContextoInforme {
  GestorEdifActivo* GestorEdif = nullptr;
  Registrador* Registro = nullptr;
  std::string CarpetaPrograma;
  std::string CodigoInscripcion;
};

// One chart of the results window's savings page, as a picture, with the caption under it.
struct GraficoAhorro {
  documento::Imagen Imagen;
  std::string Rotulo;
};

class TImpresor {
 public:
  TImpresor();
  virtual ~TImpresor();
  TImpresor(const TImpresor&) = delete;
  TImpresor& operator=(const TImpresor&) = delete;

  // ---- writing primitives
  // Starts a new document (the previous one is dropped) and shows the gauge at 6.
  void OpenWord();
  // Nothing to release: the documents are files of their own once shown.
  void CloseWord() {}
  void SetFont(const std::string& nombre, const std::string& estilo, unsigned char subrayado, int tamano,
               const std::string& color);
  void WriteParagraph(const std::string& texto);
  void WriteCell(const std::string& texto, const std::string& alineacion, int tabla, int fila, int columna,
                 unsigned char negro);
  void WriteHeaderCell(const std::string& texto, const std::string& alineacion, int tabla, int fila,
                       int columna, int ancho);
  void MoveBelowTable(int filas);
  // A table of `filas` x `columnas` at the selection, given the single-line grid of AutoFormat 16;
  // the selection is in it (table 1) until MoveBelowTable.
  void AddTable(int filas, int columnas);
  // The selection's page break (the one MoveBelowTable ends with).
  void InsertBreak();
  // A picture at the selection, which then stands after it (the paste and the two lines down).
  void PastePicture(const documento::Imagen& imagen);

  // The document being written or last written; null before the first OpenWord.
  documento::Documento* Documento() { return documento_.get(); }

  // ---- report writers
  // The certificate, evaluation or comparison report of the active building, by its report type.
  // True when the document was written and shown.
  bool WriteInformeCertificado();

  // The improvement report of the active building's study for the result kind
  // TipoResultadoMejora. True when the document was written and shown. A building that cannot be
  // rated (Calificable.h) gets no report, the reason said in a message box as for the certificate.
  // The report joins the study's cases to the building's last run: when the study record is not a
  // whole study of the building as it is now (a part never run, or run before the building
  // changed: estudio::EstudioAlDia), or its starting case is not that run, the whole study runs
  // again first (EstudiaMejoras); a study that does not complete gives no report (its message
  // said when it failed).
  bool WriteInformeMejoras();
  // Fills the value texts of the active building's study record for a result kind's key text
  // ("Demanda", "PorDemanda", ... "Calificacion") and stores the record back in the building.
  void GetTextoValorMejora(const std::string& clave);
  // Improvement table k (0..26, report order) of the record's value texts; returns its rows.
  int WriteTablaMejora(int k, const EstudioModificaciones& r);
  // The result kind of the improvement report, the item of the dialog's result list: 0 demand,
  // 1 its savings %, 2 final energy, 3 its %, 4 primary energy, 5 its %, 6 emissions, 7 its %,
  // 8 rating. Any other value reports the rating.
  int TipoResultadoMejora = 8;

  // The HE1 report by the simplified method, from the form tables of the last HE1 check
  // (TablasHE1, indexed by Ficha). True when the document was written and shown.
  bool WriteInformeHE1Simplificado();
  // One justification form copied into a table at the selection; clears *cumple when a tested
  // field reads the form's failure mark, sets *nota to 1 when one reads its note mark (to 0 first).
  // Returns the row count for MoveBelowTable.
  int WriteFichaHE1(const CopiaFicha& copia, unsigned char* cumple, unsigned char* nota);
  // The form under its heading, as both HE1 reports type it: the title as a subtitle, "", the
  // form's table, the selection below it.
  void WriteFichaConTituloHE1(const CopiaFicha& copia, unsigned char* cumple, unsigned char* nota);
  // The form tables the HE1 reports read; null until the window layer hands the HE1 window's.
  std::array<TTable*, kNumFichas> TablasHE1{};

  // The HE1 report by the general method: the maximum-U and condensation forms (TablasHE1), the
  // HE1 window's demand chart (GraficoHE1) and the comparison with the manager's reference
  // building. Refused with a message without a calculated reference building. True when the
  // document was written and shown.
  bool WriteInformeHE1General();
  // The HE1 window's chart of the building's demand against its reference building's.
  documento::Imagen GraficoHE1;

  // ---- section writers of the building description and the rating tables. Each types at the
  // selection and returns the row count for MoveBelowTable.
  int WriteTablaObstaculos();
  int WriteTablaTipologias();
  int WriteTablaCubiertas();
  int WriteTablaMuros();
  int WriteTablaSuelos();
  void WriteDetalleCubiertas();
  void WriteDetalleMuros();
  void WriteDetalleSuelos();
  // The construction of element slot `slot`: its layers with the surface coefficients and its own
  // U, or, without layers, the given U alone.
  void WriteDetalleComposicion(unsigned char slot, float u);
  int WriteGrupoHuecos(int grupo);
  // The HE1 reports' detail of opening group `grupo` (1 for the first): paragraphs only.
  void WriteDetalleHuecosHE1(int grupo);
  int WriteInstalaciones();
  int WriteTablaCalificacion();
  int WriteTablaCalificacionTotal();

  // What the writers read of the main window; set before a report is written.
  ContextoInforme Contexto;

  // ---- what the window layer plugs in (the defaults work without windows)
  // The gauge: shown or hidden, with its value (0..100).
  std::function<void(bool visible, int valor)> Gauge;
  // Paints the label plan on the picture file and returns the picture. Default: a blank picture
  // of the plan's size, nothing painted.
  std::function<documento::Imagen(const std::string& fichero, const PlanoEtiqueta& plano)> DibujaEtiqueta;
  // Shows the finished document; false when it could not be written (a document written but not
  // opened counts as shown: the window layer tells the user where it is). Default: true.
  std::function<bool(const documento::Documento& documento)> MuestraDocumento;
  // Shows the exception that ended a report. Default: a message box with the error icon.
  std::function<void(const std::exception& error)> MuestraError;
  // Runs the building's calculation in a mode ("Todo"). Default: its calculation object's Run
  // with the context's registry.
  std::function<void(Edificio* edificio, const std::string& modo)> Calcula;
  // The six savings charts of the results window, in the order of the comparison report.
  std::vector<GraficoAhorro> Graficos;
  // Runs the whole improvement study ("TodoTodo") on the building for a report that needs it.
  // Default: the building's calculation object with the context's registry, its progress on the
  // gauge; an error result when the building has no calculation object or there is no registry.
  std::function<estudio::ResultadoEstudio(Edificio& edificio)> EstudiaMejoras;

  // The gauge's value as last set (after clamping), and whether it is shown.
  int Progreso() const { return progreso_; }

 protected:
  void SetGauge(int paso);  // paso / 16, truncated and clamped
  void OcultaGauge();

 private:
  // The working copies of one report, taken from the active building when it starts.
  struct Copias {
    DatosGenerales Generales;
    Ventilacion Ventila;
    Localizacion Lugar;
    Construccion Obra;
    BaseCalculo Base;
  };
  Edificio* Activo() const;
  void Fuente(const char* estilo, unsigned char subrayado);  // "TimesRoman", size 12, "Negro"
  // Writes a report in the guard; the gauge shows 6 when the document opens unless told not to.
  bool EscribeInforme(const std::function<void()>& cuerpo, bool gaugeAlAbrir = true);

  // Sections 4 and 5 of the HE1 general-method report, from the summary the building had when
  // the report started.
  void WriteCumplimientoHE1General(const BaseCalculo& actual, int grupos);
  void WriteComparacion(const Copias& c);
  void WriteSeccion1(const Copias& c);
  void WriteSecciones2y3(const Copias& c);
  void WriteSeccion4();
  void WriteSeccion5(const Copias& c);
  void WriteSeccion6(const Copias& c);
  void PegaEtiqueta(const std::string& picture, const PlanoEtiqueta& plano);
  // The rating tables' font, table of `filas` rows and header row: a column per class of the scale
  // the rating used (A..E, or A..G with `siete`) between the indicator's and the building's; one
  // rated indicator's row.
  void CabeceraCalificacion(int filas, bool siete);
  void FilaCalificacion(int fila, const std::string& rotulo, const BaseCalculo& b, int indicador,
                        const std::string& letra, float valor, const char* unidad, bool siete);

  std::unique_ptr<documento::Documento> documento_;
  int progreso_ = 0;
  bool gaugeVisible_ = false;
};

// Why a comparison cannot be written: without an improved building, or without the charts of the
// savings page. Empty when it can.
std::string MotivoSinComparacion(bool hayMejorado, bool hayGraficos);

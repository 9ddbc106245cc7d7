// The print preview: a window that shows one page with a picture on it (a chart, a drawing),
// prints it and saves it as a PNG picture.
//
//     TPrintPreview* preview = new TPrintPreview(Application);
//     preview->SetPicture(Chart1->Image());
//     preview->ShowModal();
//     delete preview;
//
// The page is an A4 sheet (landscape unless set otherwise) at 96 pixels per inch, white, with the
// picture scaled to fit inside 1 cm margins keeping its proportions, centred. The window shows
// the page scaled to its size, with three buttons:
// - "Imprimir": the desktop's print dialog, then the page on the printer chosen, scaled to the
//   printable area. Without a screen (the tests) the page goes into the PDF file of PrintFile,
//   and printing with none throws EInvalidOperation (shown in the exception box).
// - "Guardar imagen...": a TSaveDialog for a PNG file ("*.png", ".png" added to a name without
//   it, overwriting asked); the page is written there. A file that cannot be written gets a
//   message box and nothing else changes.
// - "Cerrar": closes the window (mrCancel).
#pragma once

#include <QImage>
#include <string>

#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class QPrinter;

class TPrintPreview : public TForm {
 public:
  explicit TPrintPreview(TComponent* Owner);

  void SetPicture(const QImage& picture);
  bool Landscape() const { return landscape_; }
  void SetLandscape(bool landscape);
  // The page as it is printed and saved.
  const QImage& Page() const { return page_; }

  // The page on `printer`, scaled to its printable area keeping its proportions.
  void PrintTo(QPrinter& printer) const;
  void Print();
  // Asks for a file and writes the page there; false when cancelled or not written.
  bool SavePage();
  const std::string& PrintFile() const { return printFile_; }
  void SetPrintFile(const std::string& path) { printFile_ = path; }

  TPanel* PBotones = nullptr;
  TButton* BImprimir = nullptr;
  TButton* BGuardar = nullptr;
  TButton* BCerrar = nullptr;
  TPanel* PHoja = nullptr;
  TImage* IPagina = nullptr;

 private:
  void ComposePage();

  QImage picture_;
  QImage page_;
  bool landscape_ = true;
  std::string printFile_;
};

// The energy label painted: the drawing plan of the core (core/reports/Etiqueta.h) on the label
// picture of the program folder.
//
// PintaEtiqueta loads the picture (a path as the core forms it, "<folder>\bmp\Etiqueta.bmp",
// found as TPicture finds it) and paints the plan on it with a TCanvas in its default font: lines
// in their pen colour, texts with their top-left corner at the given point on an opaque box of
// the brush colour or transparently, the class arrow filled and outlined. It returns the picture
// as PNG for the document. A missing or unreadable picture throws EFOpenError with the reason in
// Spanish, which ends the report in its guard.
#pragma once

#include <QImage>
#include <string>

#include "core/reports/Documento.h"
#include "core/reports/Etiqueta.h"

documento::Imagen PintaEtiqueta(const std::string& fichero, const PlanoEtiqueta& plano);
// The plan painted on `imagen`.
void PintaPlano(QImage& imagen, const PlanoEtiqueta& plano);
// The picture as PNG for a document.
documento::Imagen ImagenDocumento(const QImage& imagen);

// The auxiliary window "FunBas" and the composition drawing; see UFunBas.h.
#include "gui/forms/main/UFunBas.h"

#include <QPainter>
#include <algorithm>

#include "gui/forms/main/Programa.h"
#include "gui/platform/ui/Graphics.h"

TFormFunBas* FunBas = nullptr;

namespace {

// The picture of a band: its own file, else its substitute when it has one.
QImage LeeBanda(const BandaDibujo& banda, const std::string& carpeta) {
  // The substitute file is tried only when the band's own file fails to open; with no substitute,
  // the open error goes on to the caller.
  TPicture imagen;
  try {
    imagen.LoadFromFile(carpeta + banda.Fichero);
  } catch (const EFOpenError&) {
    if (banda.FicheroSustituto.empty()) throw;
    imagen.LoadFromFile(carpeta + banda.FicheroSustituto);
  }
  // Converted to RGB32, the format Agranda builds, so that bands paint onto the drawing in one
  // format.
  return imagen.Image().convertToFormat(QImage::Format_RGB32);
}

// `imagen` enlarged to `ancho` x `alto` px, its content kept at the top left, the rest white.
QImage Agranda(const QImage& imagen, int ancho, int alto) {
  // A zero or negative size gives a null image, which DibujaPlan then declines to paint into.
  if (ancho <= 0 || alto <= 0) return QImage();
  QImage nueva(ancho, alto, QImage::Format_RGB32);
  nueva.fill(Qt::white);
  if (!imagen.isNull()) {
    QPainter p(&nueva);
    p.drawImage(0, 0, imagen);
  }
  return nueva;
}

}  // namespace

TFormFunBas::TFormFunBas(TComponent* Owner) : TForm(Owner) { CreateControls(); }

void TFormFunBas::CreateControls() {
  SetName("FunBas");
  SetCaption("FunBas");
  SetBounds(0, 0, 300, 200);
  EditComodin = Create<TEdit>(this, "EditComodin", {8, 8, 121, 21});
  Image3Comodin = Create<TImage>(this, "Image3Comodin", {8, 40, 200, 74});
  Image3Comodin->SetAutoSize(true);
  Image3Comodin->SetStretch(true);
}

bool TFormFunBas::DibujaPlan(const PlanComposicion& plan, const std::string& carpeta, QImage& imagen) {
  TPicture fondo;
  try {
    fondo.LoadFromFile(carpeta + plan.Fondo);
  } catch (const EFOpenError&) {
    // A missing start picture ends here, before `imagen` is assigned.
    return false;
  }

  int ancho = plan.AnchoInicial;
  int alto = plan.AltoInicial;
  QImage dibujo = Agranda(QImage(), ancho, alto);
  int desplazamiento = 0;  // px from the left (walls) or the top (roofs and floors)
  for (const BandaDibujo& banda : plan.Bandas) {
    const QImage original = LeeBanda(banda, carpeta);
    // A negative stated size means the picture's own size: Ancho -1 on a picture 40 px wide gives
    // w = 40.
    const int w = banda.Ancho >= 0 ? banda.Ancho : original.width();
    const int h = banda.Alto >= 0 ? banda.Alto : original.height();
    if (plan.CreceHaciaDerecha) {
      // Only the stacking axis grows: initial width 100, offset 80 and w 40 give width 120, and
      // the height stays as set.
      ancho = std::max(ancho, desplazamiento + w);
    } else {
      alto = std::max(alto, desplazamiento + h);
    }
    dibujo = Agranda(dibujo, ancho, alto);
    // A band of zero width or height paints nothing.
    if (w > 0 && h > 0 && !dibujo.isNull()) {
      const QImage escalada = original.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
      QPainter p(&dibujo);
      if (plan.CreceHaciaDerecha) {
        p.drawImage(desplazamiento, 0, escalada);
      } else {
        p.drawImage(0, desplazamiento, escalada);
      }
    }
    // The next band starts where this one ends, whether or not it was painted.
    desplazamiento += plan.CreceHaciaDerecha ? w : h;
  }
  imagen = dibujo;
  return true;
}

void TFormFunBas::DrawComposicion(const CapasTexto& ini, const CapasTexto& espesor) {
  const Programa& programa = Programa::Actual();
  const PlanComposicion plan = PlanDibujoComposicion(programa.CodigoCerramiento, ini, espesor);
  QImage dibujo;
  // When the plan cannot be drawn, Image3Comodin keeps its previous picture.
  if (!DibujaPlan(plan, programa.CarpetaPrograma, dibujo)) return;
  Image3Comodin->Picture().SetImage(dibujo);
}

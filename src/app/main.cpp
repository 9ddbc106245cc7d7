// The program entry: the Qt application object, then the program (forms/Talvo.h).
#include <QApplication>

#include "gui/forms/main/Talvo.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return EjecutaTalvo(argc, argv);
}

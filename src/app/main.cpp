// The program entry: the Qt application object, then the program (forms/Talvo.h).
#include <QApplication>
#include <cstdio>
#include <string>

#include "gui/forms/main/Talvo.h"

int main(int argc, char** argv) {
  // Without a display the toolkit would abort with a message of its own that does not help.
  const std::string sinPantalla = NecesitaPantalla(argc > 0 ? argv[0] : "talvo");
  if (!sinPantalla.empty()) {
    std::fputs(sinPantalla.c_str(), stderr);
    return 1;
  }
  QApplication app(argc, argv);
  return EjecutaTalvo(argc, argv);
}

// The program entry.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("TALVO");
  window.resize(1288, 772);
  window.show();
  return app.exec();
}

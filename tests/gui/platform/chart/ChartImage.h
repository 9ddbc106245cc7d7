// Chart pictures against control images kept in tests/fixtures/graficos/.
//
// Two pictures match when they have the same size and at most `share` of their pixels differ by
// more than `tolerance` in some colour channel. The defaults (48 levels, 0.02 % of the pixels:
// 79 pixels of a 985 x 400 chart) let antialiased edges round differently and still catch a lost
// bar, a wrong colour or a label moved or missing. On a mismatch the picture got and a difference
// picture (changed pixels in red over a faded copy of the control) are written beside the test
// program, under graficos-fallos/, and the message says where.
//
// A control image is made, or remade after a wanted change of look, by running the tests with
// TALVO_NUEVOS_CONTROLES=1: the picture got is then written as the control image.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <string>

namespace chartimage {

inline std::string ControlPath(const std::string& name) {
  return std::string(TALVO_SOURCE_DIR) + "/tests/fixtures/graficos/" + name + ".png";
}

inline ::testing::AssertionResult MatchesControl(const QImage& got, const std::string& name,
                                                 int tolerance = 48, double share = 0.0002) {
  const std::string control = ControlPath(name);
  if (std::getenv("TALVO_NUEVOS_CONTROLES") != nullptr) {
    QDir().mkpath(QString::fromStdString(std::string(TALVO_SOURCE_DIR) + "/tests/fixtures/graficos"));
    got.save(QString::fromStdString(control));
  }
  const QImage expected = QImage(QString::fromStdString(control)).convertToFormat(QImage::Format_RGB32);
  const QImage image = got.convertToFormat(QImage::Format_RGB32);
  std::string why;
  long differing = 0;
  QImage difference;
  if (expected.isNull()) {
    why = "no control image " + control;
  } else if (expected.size() != image.size()) {
    why = "size " + std::to_string(image.width()) + "x" + std::to_string(image.height()) + ", control " +
          std::to_string(expected.width()) + "x" + std::to_string(expected.height());
  } else {
    difference = QImage(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
      auto* d = reinterpret_cast<QRgb*>(difference.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const int delta = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
        if (delta > tolerance) {
          ++differing;
          d[x] = qRgb(255, 0, 0);
        } else {
          const int grey = 192 + qGray(b[x]) / 4;
          d[x] = qRgb(grey, grey, grey);
        }
      }
    }
    const double found =
        static_cast<double>(differing) / (static_cast<double>(image.width()) * image.height());
    if (found <= share) return ::testing::AssertionSuccess();
    why = std::to_string(differing) + " pixels differ (" + std::to_string(found * 100) + " %, at most " +
          std::to_string(share * 100) + " % allowed)";
  }
  QDir().mkpath("graficos-fallos");
  const std::string gotPath =
      QDir("graficos-fallos").absoluteFilePath(QString::fromStdString(name + "-obtenido.png")).toStdString();
  image.save(QString::fromStdString(gotPath));
  std::string message = name + ": " + why + "; picture got: " + gotPath;
  if (!difference.isNull()) {
    const std::string diffPath = QDir("graficos-fallos")
                                     .absoluteFilePath(QString::fromStdString(name + "-diferencia.png"))
                                     .toStdString();
    difference.save(QString::fromStdString(diffPath));
    message += ", difference: " + diffPath;
  }
  return ::testing::AssertionFailure() << message;
}

}  // namespace chartimage

// The fixture of the test suites that calculate on the program's own database: one copy of it
// (BaseDatos, ViviendaPrueba.h) serves the whole suite, and every test of the suite is skipped
// when the build made no database.
#pragma once

#include <gtest/gtest.h>

#include "core/engine/ViviendaPrueba.h"

class ConBaseDatos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { base_ = new vivienda_prueba::BaseDatos(); }
  static void TearDownTestSuite() {
    delete base_;
    base_ = nullptr;
  }
  void SetUp() override {
    if (!base_->Disponible()) GTEST_SKIP() << "no database at " << vivienda_prueba::BaseDatos::Ruta();
  }

 private:
  static inline vivienda_prueba::BaseDatos* base_ = nullptr;
};

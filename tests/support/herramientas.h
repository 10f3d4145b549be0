#pragma once
// A test that needs a tool the machine lacks (poppler-utils, Xvfb, the X tools, a window
// manager, desktop-file-validate). Where tools may be missing it is skipped, and CTest lists
// its entry as skipped (tests/main.cpp). The README's test command installs every tool, so
// there (SENDARA_HERRAMIENTAS_OBLIGATORIAS=1, set by scripts/test.sh) a missing tool fails
// the test instead: a check that never ran is not a pass.
//
// Skips that follow from the machine itself (no mount namespace for a read-only folder)
// stay plain GTEST_SKIP.

#include <gtest/gtest.h>

#include <QtGlobal>

#include <string>

inline bool HerramientasObligatorias() { return qEnvironmentVariableIntValue("SENDARA_HERRAMIENTAS_OBLIGATORIAS") == 1; }

// Records the missing tool as a skip, or as a fatal failure where every tool must be there.
// It does not leave the test by itself: SALTAR_SIN_HERRAMIENTA does.
inline void AnotarFaltaDeHerramienta(const char* archivo, int linea, const std::string& motivo) {
  const bool obligatorias = HerramientasObligatorias();
  ::testing::internal::AssertHelper(
      obligatorias ? ::testing::TestPartResult::kFatalFailure : ::testing::TestPartResult::kSkip, archivo, linea,
      obligatorias ? "A tool this test needs is missing, and every tool must be installed here" : "Skipped") =
      ::testing::Message() << motivo;
}

// Leaves the test (or the helper it is in) with the missing tool recorded.
#define SALTAR_SIN_HERRAMIENTA(motivo) return AnotarFaltaDeHerramienta(__FILE__, __LINE__, (motivo))

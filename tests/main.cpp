// Test program: a Qt application on the offscreen platform unless told otherwise.
//
// A suite runs in one process, so a test that stops the process (a sanitizer report, a
// range abort, a watchdog) names itself on stderr before it goes, below the report.
//
// A run where nothing failed but some test was skipped ends with kSaltado, which CTest
// takes as a skipped entry (SKIP_RETURN_CODE, tests/suites_ctest.cmake) instead of a pass.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/fuentes.h"

namespace {

char enCurso[512] = "";

constexpr int kSaltado = 77;

void alParar(int senal) {
  if (enCurso[0]) {
    constexpr char kPrefijo[] = "\n[  STOPPED ] ";
    (void)!write(STDERR_FILENO, kPrefijo, sizeof kPrefijo - 1);
    (void)!write(STDERR_FILENO, enCurso, std::strlen(enCurso));
    (void)!write(STDERR_FILENO, "\n", 1);
  }
  std::signal(senal, SIG_DFL);
  std::raise(senal);
}

class TestEnCurso : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& t) override {
    std::snprintf(enCurso, sizeof enCurso, "%s.%s", t.test_suite_name(), t.name());
  }
  void OnTestEnd(const ::testing::TestInfo&) override { enCurso[0] = '\0'; }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestEnCurso);
  // A sanitizer ends with abort() after its report (abort_on_error=1), as a range error does.
  std::signal(SIGABRT, alParar);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // The programs' faces and what stands in for them, as both programs' starts give them.
  platform::InstalarCaras();
  const int resultado = RUN_ALL_TESTS();
  if (resultado == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) return kSaltado;
  return resultado;
}

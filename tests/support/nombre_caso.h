#pragma once
// Names of the cases of a parameterised suite: each case is named after its printed value
// (the PrintTo of its parameter) reduced to letters, digits and '_', so the name stays the
// same from build to build and picks the case with `ctest -R` or `--gtest_filter`.
//
//   void PrintTo(const Caso& c, std::ostream* os) { *os << c.fichero << ' ' << c.mensaje; }
//   INSTANTIATE_TEST_SUITE_P(Suite, Prueba, ::testing::Values(...), NombrePorValor());

#include <gtest/gtest.h>

#include <string>

// The text with every run of characters outside [A-Za-z0-9] turned into one '_', none at
// either end.
inline std::string IdentificadorDeCaso(const std::string& texto) {
  std::string id;
  bool separar = false;
  for (const unsigned char c : texto) {
    const bool valido = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!valido) {
      separar = !id.empty();
      continue;
    }
    if (separar) id += '_';
    separar = false;
    id += static_cast<char>(c);
  }
  return id;
}

struct NombrePorValor {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return IdentificadorDeCaso(::testing::PrintToString(info.param));
  }
};

#pragma once
// Fixed-bound tables with checked access.
//
// Every shared table of the program has fixed bounds (Desde..Hasta, both included).
// An index outside them is a programming error: the program stops with a message
// that names the table and the index, never reading or writing past the block.
// Readers must refuse data beyond a bound before they get here.

#include <algorithm>
#include <array>
#include <cstddef>

namespace platform {

[[noreturn]] void errorDeRango(const char* tabla, long indice, long desde, long hasta);

template <class T, int Desde, int Hasta>
class Tabla {
  static_assert(Hasta >= Desde, "empty table");

 public:
  using value_type = T;
  static constexpr int desde = Desde;
  static constexpr int hasta = Hasta;
  static constexpr int tam = Hasta - Desde + 1;

  // Every element value-initialised (zero, empty text) without code at start-up: a table
  // whose elements are constant-initialisable (numbers, texts, nested tables) is laid out
  // zero-filled by the compiler, so a global table costs no start-up time and no memory
  // until it is written.
  constexpr Tabla() = default;

  T& operator[](int i) {
    if (i < Desde || i > Hasta) errorDeRango(nombre(), i, Desde, Hasta);
    return d_[static_cast<std::size_t>(i - Desde)];
  }
  const T& operator[](int i) const {
    if (i < Desde || i > Hasta) errorDeRango(nombre(), i, Desde, Hasta);
    return d_[static_cast<std::size_t>(i - Desde)];
  }

  static constexpr bool dentro(int i) { return i >= Desde && i <= Hasta; }

  // Gives the table a name for the range message.
  void nombrar(const char* n) { nombre_ = n; }
  const char* nombre() const { return nombre_ ? nombre_ : "tabla"; }

  // Back to the start-up value: every element value-initialised (zero, empty text).
  void vaciar() {
    for (auto& e : d_) {
      if constexpr (requires(T& x) { x.vaciar(); })
        e.vaciar();
      else
        e = T{};
    }
  }

  auto begin() { return d_.begin(); }
  auto end() { return d_.end(); }
  auto begin() const { return d_.begin(); }
  auto end() const { return d_.end(); }

 private:
  std::array<T, static_cast<std::size_t>(tam)> d_{};
  const char* nombre_ = nullptr;  // "tabla" in messages until named
};

}  // namespace platform

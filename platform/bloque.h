#pragma once
// A block that start-up allocates and the release routine frees: tables and pictures
// that live from start-up to the end of the program. A block is allocated empty
// (zero-filled tables, empty pictures). Using a block that is not allocated stops the
// program with a message naming it, like a nil access would.
//
// The memory of an allocated block is taken at its first use, so a block that a session
// never touches (a print buffer, a questionnaire not taken) costs nothing.

#include <memory>

namespace platform {

[[noreturn]] void errorBloque(const char* nombre);

class BloqueBase {
 public:
  virtual ~BloqueBase() = default;
  virtual void reservar() = 0;
  virtual void liberar() = 0;
  virtual bool reservado() const = 0;
};

template <class T>
class Bloque : public BloqueBase {
 public:
  explicit Bloque(const char* nombre) : nombre_(nombre) {}

  void reservar() override {
    p_.reset();
    reservado_ = true;
  }
  void liberar() override {
    p_.reset();
    reservado_ = false;
  }
  bool reservado() const override { return reservado_; }
  const char* nombre() const { return nombre_; }

  T& operator*() { return obj(); }
  const T& operator*() const { return obj(); }
  T* operator->() { return &obj(); }
  const T* operator->() const { return &obj(); }
  decltype(auto) operator[](int i) { return obj()[i]; }
  decltype(auto) operator[](int i) const { return obj()[i]; }

 private:
  T& obj() const {
    if (!p_) {
      if (!reservado_) errorBloque(nombre_);
      p_ = std::make_unique<T>();
      if constexpr (requires(T& x) { x.nombrar(""); }) p_->nombrar(nombre_);
    }
    return *p_;
  }
  mutable std::unique_ptr<T> p_;
  bool reservado_ = false;
  const char* nombre_;
};

}  // namespace platform

#pragma once
// A block that start-up allocates and the release routine frees: tables and pictures
// that live from start-up to the end of the program. A block is allocated empty
// (zero-filled tables, empty pictures). Using a block that is not allocated stops the
// program with a message naming it, like a nil access would.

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
    p_ = std::make_unique<T>();
    if constexpr (requires(T& x) { x.nombrar(""); }) p_->nombrar(nombre_);
  }
  void liberar() override { p_.reset(); }
  bool reservado() const override { return p_ != nullptr; }
  const char* nombre() const { return nombre_; }

  T& operator*() { return obj(); }
  const T& operator*() const { return obj(); }
  T* operator->() { return &obj(); }
  const T* operator->() const { return &obj(); }
  decltype(auto) operator[](int i) { return obj()[i]; }
  decltype(auto) operator[](int i) const { return obj()[i]; }

 private:
  T& obj() const {
    if (!p_) errorBloque(nombre_);
    return *p_;
  }
  std::unique_ptr<T> p_;
  const char* nombre_;
};

}  // namespace platform

// An object built in storage first filled with a byte pattern, so that a member its constructor
// leaves uninitialised shows the pattern instead of the zeros a fresh heap page would give. Two
// objects built over different patterns must then hold the same values.
#pragma once

#include <cstring>
#include <new>
#include <utility>

template <class T>
class MemoriaSucia {
 public:
  template <class... A>
  explicit MemoriaSucia(unsigned char patron, A&&... argumentos) : memoria_(::operator new(sizeof(T))) {
    std::memset(memoria_, patron, sizeof(T));
    // The pattern must reach the constructor: without this the compiler may drop the fill as
    // stores to an object whose life has not begun.
    asm volatile("" : : "r"(memoria_) : "memory");
    objeto_ = new (memoria_) T(std::forward<A>(argumentos)...);
  }
  ~MemoriaSucia() {
    objeto_->~T();
    ::operator delete(memoria_);
  }
  MemoriaSucia(const MemoriaSucia&) = delete;
  MemoriaSucia& operator=(const MemoriaSucia&) = delete;

  T* operator->() { return objeto_; }
  T& operator*() { return *objeto_; }

 private:
  void* memoria_;
  T* objeto_ = nullptr;
};

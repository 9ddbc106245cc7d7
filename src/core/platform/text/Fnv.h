// FNV-1a over bytes, 64 bits: a quick fingerprint of names and contents that tells apart what
// differs by any byte in practice (not a defence against anyone who makes two alike on purpose).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint64_t kFnvStart = 14695981039346656037ull;

// The fingerprint of `bytes`, or of the bytes fingerprinted into `hash` followed by `bytes`.
inline std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = kFnvStart) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// The value as 16 lowercase hexadecimal digits.
inline std::string HexDigits(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (size_t i = text.size(); i-- > 0; value >>= 4) text[i] = kDigits[value & 0xF];
  return text;
}

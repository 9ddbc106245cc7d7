// Windows-1252 <-> UTF-8; see Cp1252.h.
#include "core/platform/text/Cp1252.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Only bytes 0x80..0x9F with a nonzero table entry are remapped. Every other byte is its own code
// point, since Windows-1252 agrees with Latin-1 on 0x00..0x7F and 0xA0..0xFF. That includes the
// five undefined bytes, whose zero entry sends them to the C1 control of the same number.
char32_t ByteToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0 && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
  return byte;
}

// The encoding is chosen by range. Example: 0xF1 is below 0x800, so it gives 0xC0|(0xF1>>6) =
// 0xC3, then 0x80|(0xF1&0x3F) = 0xB1.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// This is the inverse of ByteToCodePoint. A code point 0 returns at the first test, so the zero
// entries of the table never match in the loop. A result of -1 tells the caller the character has
// no byte.
int CodePointToByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp) return 0x80 + i;
  }
  // The undefined bytes come back as their C1 controls.
  if (cp == 0x81 || cp == 0x8D || cp == 0x8F || cp == 0x90 || cp == 0x9D) return static_cast<int>(cp);
  return -1;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 if it is not valid UTF-8.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  // The caller must keep i below text.size(), because the lead byte is read unchecked.
  const unsigned char lead = b(i);
  size_t length;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as invalid rather than being read past the
  // end.
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Overlong forms are rejected by the smallest value each length may hold. Example: C0 80 decodes
  // to 0, which is below 0x80, so it gives 0. Surrogates and values above 0x10FFFF are rejected as
  // well.
  static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

bool EsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  // Most lines of the project files are plain ASCII, the same in both encodings.
  if (EsAscii(bytes)) return std::string(bytes);
  std::string out;
  // The extra eighth is only a first guess; the string still grows when more high bytes need two
  // or three.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (unsigned char byte : bytes) AppendUtf8(out, ByteToCodePoint(byte));
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  if (EsAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, i, cp);
    // A byte that is not valid UTF-8 is copied as it is, and only one byte is skipped. This lets
    // text that already holds Windows-1252 bytes pass unchanged.
    if (length == 0) {
      out.push_back(text[i]);
      ++i;
      continue;
    }
    const int byte = CodePointToByte(cp);
    // Example: "ñ" (C3 B1) decodes to 0xF1 and is written as that byte. U+4E2D has no byte and
    // becomes '?'.
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    i += length;
  }
  return out;
}

namespace {

// Whether the text is valid UTF-8 and holds some byte above 127.
bool IsUtf8WithHighBytes(std::string_view text) {
  bool high = false;
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, i, cp);
    if (length == 0) return false;
    // Only a sequence longer than one byte marks the text as high. Pure ASCII gives false, so it
    // falls through to Cp1252ToUtf8, which returns it unchanged.
    high = high || length > 1;
    i += length;
  }
  return high;
}

}  // namespace

// UTF-8 with some invalid sequence: the valid sequences as they are, every other byte as its
// Windows-1252 character, so that nothing is dropped.
std::string LenientUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, i, cp);
    // Example: in "Bego\xF1a", 0xF1 looks like a four-byte lead but 'a' is no continuation. So
    // 0xF1 alone becomes the two bytes C3 B1 ("ñ").
    if (length == 0) {
      AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(text[i])));
      ++i;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

std::string FileTextToUtf8(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The byte order mark is checked first and stripped. Such a file is trusted as UTF-8 even with
  // bad sequences, which are repaired byte by byte.
  if (bytes.starts_with(kByteOrderMark)) return LenientUtf8(bytes.substr(kByteOrderMark.size()));
  // A single invalid sequence anywhere makes the whole file read as Windows-1252.
  if (IsUtf8WithHighBytes(bytes)) return std::string(bytes);
  return Cp1252ToUtf8(bytes);
}

bool FitsCp1252(std::string_view text) {
  if (EsAscii(text)) return true;
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, i, cp);
    // This is stricter than Utf8ToCp1252: a byte that is not valid UTF-8 makes the answer false,
    // although that function would pass the byte through unchanged.
    if (length == 0) return false;
    if (CodePointToByte(cp) < 0) return false;
    i += length;
  }
  return true;
}

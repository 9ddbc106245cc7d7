// Windows-1252 <-> UTF-8 at the file boundary.
//
// Project files and the other text files the program writes for its users are Windows-1252
// bytes (one byte a character: "ó" is 0xF3, "ñ" 0xF1, "º" 0xBA); inside the program every text
// is UTF-8. The five bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D have no character in Windows-1252 and
// are read as the C1 control of the same number, so a file always reads. A character with no
// Windows-1252 byte is written as "?"; a byte sequence that is not valid UTF-8 is taken to be
// Windows-1252 already and passes unchanged.
#pragma once

#include <string>
#include <string_view>

std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

// The bytes of a whole file as UTF-8 text, by the rule above.
std::string FileTextToUtf8(std::string_view bytes);
// A text meant to be UTF-8 that may hold bytes of another encoding (a file name copied from a
// Windows archive keeps its Windows-1252 bytes, and a message or caption that names it carries
// them): its valid UTF-8 sequences as they are and every other byte as its Windows-1252
// character, so that "Bego\xF1a.txt" shows as "Begoña.txt" and nothing is dropped.
std::string LenientUtf8(std::string_view text);
// Whether every character of the UTF-8 text has a Windows-1252 byte (so that writing it loses
// nothing).
bool FitsCp1252(std::string_view text);

// The Text interface's arithmetic over a UTF-8 text: offsets count
// characters, not bytes, and the text at, before or after an offset runs to
// the boundaries that AT-SPI names (a character, a word from its start or to
// its end, a sentence, a line). Pure functions.
#pragma once

#include <cstdint>
#include <string>

namespace platform::host::sdl {

struct TextRun {
    std::string text;
    int start = 0, end = 0;  // characters
};

int text_length(const std::string& utf8);
// Characters [start, end); end -1 is the end of the text; clamped to it.
std::string text_between(const std::string& utf8, int start, int end);
// The character at offset as a code point; 0 outside the text.
uint32_t text_character(const std::string& utf8, int offset);

// AtspiTextBoundaryType (0 a character, 1 and 2 a word, 3 and 4 a sentence,
// 5 and 6 a line) and where: -1 before the offset, 0 at it, 1 after it.
TextRun text_boundary_run(const std::string& utf8, int offset, uint32_t boundary, int where);
// AtspiTextGranularity (0 a character, 1 a word, 2 a sentence, 3 a line, 4 a paragraph).
TextRun text_granularity_run(const std::string& utf8, int offset, uint32_t granularity);

}  // namespace platform::host::sdl

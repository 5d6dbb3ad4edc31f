#pragma once

#include <string>
#include <string_view>
#include <vector>

// The characters a multiline text shows, one string per paragraph: \P (and a line feed) break
// paragraphs; \~ is a no-break space; \\ \{ \} are literal; %%d %%p %%c are degree, plus-minus and
// diameter, %%% a percent sign; \U+XXXX is a code point; braces, font, height, colour, width,
// tracking, oblique and alignment settings (\f \F \H \W \C \c \T \Q \A \p up to ';') and the
// underline/overline/strike toggles (\L \l \O \o \K \k, %%u %%o) are formatting and show nothing.
// A stacked fraction \Sa^b; shows as a/b. Contents are UTF-8.
std::vector<std::u32string> MTextParagraphs(std::string_view contents);

// A character a multiline text shows, or a paragraph break, with the bytes [from, to) of the
// contents that give it (a stacked fraction gives each of its characters whole).
struct MTextCharacter {
    char32_t character = 0;
    std::size_t from = 0, to = 0;
    bool paragraphBreak = false;
};
std::vector<MTextCharacter> MTextCharacters(std::string_view contents);

// What a multiline text shows as one line a user can retype: its characters, paragraph breaks as
// \P.
std::string MTextShownText(std::string_view contents);
// The contents after the user retyped what they show (as MTextShownText gives it): the characters
// changed are replaced by those typed, every formatting code stays where it was.
std::string MTextEdited(std::string_view contents, std::string_view typed);

// The characters a single-line text shows: the %% codes and \U+XXXX as above.
std::u32string TextCharacters(std::string_view contents);

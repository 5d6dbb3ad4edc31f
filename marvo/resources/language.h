#pragma once

// The language of the build: one source is compiled once per language, and the compile
// definition MARVO_LANG_PL picks the Polish texts.
enum class Language { English, Polish };

#ifdef MARVO_LANG_PL
inline constexpr Language kBuildLanguage = Language::Polish;
#else
inline constexpr Language kBuildLanguage = Language::English;
#endif

// The text of the build's language; nullptr when the build has none.
constexpr const char* InBuildLanguage(const char* english, const char* polish)
{
    return kBuildLanguage == Language::Polish ? polish : english;
}

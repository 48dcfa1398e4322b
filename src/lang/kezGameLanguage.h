// Translations of interface texts from "kez-text/languages.txt": a language list, then one block per text
// with one line per language; the key of a block is its line in the first language.
#pragma once

#include <cstdint>
#include <memory>

class kezGameLanguage {
public:
    static constexpr int32_t kMaxLanguages = 10;
    static constexpr int32_t kMaxStrings = 256;
    static constexpr int32_t kTextSize = 1024;
    using Entry = char[kTextSize];

    void LoadLanguageFile(const char* path);
    void SetCurrentLanguage(const char* name);
    // The current language's text for a key, or "UNDEFINED: " when no block has that key.
    const char* Translate(const char* text) const;

    // Back to the constructed, empty state (tests start clean).
    void Reset();

    char m_Languages[kMaxLanguages][kTextSize] = {};
    int32_t m_LanguageCount = 0;
    // One block per text: m_LanguageCount entries, entry i in language i.
    std::unique_ptr<Entry[]> m_Strings[kMaxStrings];
    int32_t m_StringCount = 0;
    int32_t m_CurrentLanguage = 0;
};

extern kezGameLanguage g_Language;

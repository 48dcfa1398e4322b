// The one settings store: name/value pairs from "settings.ini", written back whole on every change.
#pragma once

#include <cstdint>

class kezGameSettings {
public:
    static constexpr int kMaxEntries = 1024;
    static constexpr int kTextSize = 1024;

    struct Entry {
        char m_Name[kTextSize];
        char m_Value[kTextSize];
        float m_Number;
        int32_t m_NumberValid;
    };

    void Load(const char* path);
    void Save();

    int32_t GetInt(const char* name);
    const char* GetString(const char* name) const;
    unsigned char GetChar(const char* name, int index) const;

    void SetInt(const char* name, int32_t value);
    void SetString(const char* name, const char* text);
    void SetChar(const char* name, int index, char character);

    // Back to the constructed, empty state (tests start clean).
    void Reset();

    char m_Path[kTextSize] = {};
    Entry m_Entries[kMaxEntries] = {};
    int32_t m_Count = 0;

private:
    Entry* Find(const char* name);
    const Entry* Find(const char* name) const;
    void ParseLine(const char* line);
};

extern kezGameSettings g_Settings;

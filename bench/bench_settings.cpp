// Settings lookups happen on user actions and once per level start; a scan of a full store stays cheap.
#include "persist/kezGameSettings.h"

#include <benchmark/benchmark.h>

#include <cstdio>

static void BM_SettingsGetIntFullStore(benchmark::State& state)
{
    static kezGameSettings settings;
    settings.m_Count = kezGameSettings::kMaxEntries;
    for (int i = 0; i < settings.m_Count; ++i) {
        snprintf(settings.m_Entries[i].m_Name, sizeof settings.m_Entries[i].m_Name, "setting_%d", i);
        snprintf(settings.m_Entries[i].m_Value, sizeof settings.m_Entries[i].m_Value, "%d", i);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.GetInt("setting_1023"));
}
BENCHMARK(BM_SettingsGetIntFullStore);

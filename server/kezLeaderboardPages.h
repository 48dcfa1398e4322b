// The leaderboard as people and programs read it: an HTML page with one table per open-world level, and
// the same tables as JSON. Every text is escaped for where it goes.
#pragma once

#include "kezLeaderboardStore.h"

#include <string>
#include <string_view>
#include <vector>

struct kezLeaderboardTable {
    std::string m_Level;
    std::vector<kezLeaderboardStore::Row> m_Rows;
};

class kezLeaderboardPages {
public:
    static constexpr int kBestCount = 20;

    // The game's own levels first, even when empty, then every other level that has rows, by name.
    static std::vector<kezLeaderboardTable> Collect(kezLeaderboardStore& store, int best = kBestCount);

    static std::string Html(const std::vector<kezLeaderboardTable>& tables);
    static std::string Json(const std::vector<kezLeaderboardTable>& tables);

    static std::string EscapeHtml(std::string_view text);
    // The inside of a JSON string; "<", ">" and "&" as \u escapes too, so the text is safe inside a page.
    static std::string EscapeJson(std::string_view text);
    // "m:ss", or "h:mm:ss" from an hour on.
    static std::string FormatDuration(int64_t seconds);
    // "YYYY-MM-DD HH:MM:SS" in UTC.
    static std::string FormatTime(int64_t secondsSince1970);
};

/*
 * Builds the leaderboard's tables from the store and renders them as an HTML page or a JSON
 * document. Collect asks the store for each level's best rows, one query per level, and Html and
 * Json only read the resulting vector. Every text from the database goes through EscapeHtml or
 * EscapeJson, numbers through std::to_string, and times through FormatDuration and FormatTime.
 */
#include "kezLeaderboardPages.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

std::vector<kezLeaderboardTable> kezLeaderboardPages::Collect(kezLeaderboardStore& store, int best)
{
    // Known levels come in kKnownLevels order and get a table even with no rows; the store's other
    // levels follow in the order Levels returns them, skipping known ones so none appears twice.
    std::vector<kezLeaderboardTable> tables;
    for (const char* level : kezScoreRecord::kKnownLevels)
        tables.push_back({level, store.Best(level, best)});
    for (const std::string& level : store.Levels())
        if (!kezScoreRecord::IsKnownLevel(level))
            tables.push_back({level, store.Best(level, best)});
    return tables;
}

// Replaces the five characters special in HTML text and attributes, e.g. a<b becomes a&lt;b; every
// other byte, UTF-8 included, is copied as is.
std::string kezLeaderboardPages::EscapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string kezLeaderboardPages::EscapeJson(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Compared as unsigned so bytes of 0x80 and up, negative when char is signed, miss the
        // control-character test and pass through unchanged.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
            char escaped[8];
            snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

std::string kezLeaderboardPages::FormatDuration(int64_t seconds)
{
    char text[32];
    // Negative inputs show as 0:00. Examples: 59 gives 0:59, 3599 gives 59:59, 3725 gives 1:02:05
    // (3725 / 3600 = 1, 3725 / 60 % 60 = 2, 3725 % 60 = 5).
    seconds = std::max<int64_t>(seconds, 0);
    if (seconds >= 3600)
        snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                 static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                 static_cast<long long>(seconds % 60));
    return text;
}

std::string kezLeaderboardPages::FormatTime(int64_t secondsSince1970)
{
    const time_t when = static_cast<time_t>(secondsSince1970);
    struct tm parts;
    char text[32] = "?";
    // When gmtime_r can't convert the value the text stays "?"; a converted time takes 19
    // characters, well inside the buffer.
    if (gmtime_r(&when, &parts))
        strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::string kezLeaderboardPages::Html(const std::vector<kezLeaderboardTable>& tables)
{
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>Kestrune open-world leaderboard</title>\n<style>\n"
                       "body{background:#0b0f0c;color:#c8d8c8;font-family:'DejaVu Sans Mono',monospace;margin:2em}\n"
                       "h1{color:#abde01;font-size:1.6em}h2{color:#abde01;font-size:1.15em;margin-top:1.6em}\n"
                       "table{border-collapse:collapse;min-width:46em}th,td{padding:.25em .8em;text-align:right}\n"
                       "th{color:#8fa88f;border-bottom:1px solid #3a4a3a}td.name,th.name{text-align:left}\n"
                       "tr:nth-child(even) td{background:#131a14}p.empty{color:#6a7a6a}\n"
                       "</style>\n</head>\n<body>\n<h1>Kestrune open-world leaderboard</h1>\n"
                       "<p>Best " +
                       std::to_string(kBestCount) +
                       " results of each open-world level. Also as <a href=\"leaderboard.json\" "
                       "style=\"color:#abde01\">JSON</a>.</p>\n";
    for (const kezLeaderboardTable& table : tables) {
        page += "<h2>" + EscapeHtml(table.m_Level) + "</h2>\n";
        if (table.m_Rows.empty()) {
            page += "<p class=\"empty\">No scores yet.</p>\n";
            continue;
        }
        page += "<table>\n<tr><th>#</th><th class=\"name\">Nickname</th><th>Score</th><th>Attacks</th>"
                "<th>Seconds between attacks</th><th>Time</th><th class=\"name\">Submitted (UTC)</th></tr>\n";
        // Rank is the position in m_Rows, which the store already orders by score, then seconds,
        // then id; tied scores still get distinct ranks.
        int rank = 0;
        for (const kezLeaderboardStore::Row& row : table.m_Rows) {
            const kezScoreRecord& r = row.m_Record;
            // A negative interval shows as "-" here, while the JSON keeps the number as it is.
            page += "<tr><td>" + std::to_string(++rank) + "</td><td class=\"name\">" + EscapeHtml(r.m_Nickname) +
                    "</td><td>" + std::to_string(r.m_Score) + "</td><td>" + std::to_string(r.m_Attacks) + "</td><td>" +
                    (r.m_Interval < 0 ? std::string("-") : std::to_string(r.m_Interval)) + "</td><td>" +
                    FormatDuration(r.m_Seconds) + "</td><td class=\"name\">" + FormatTime(row.m_SubmittedAt) +
                    "</td></tr>\n";
        }
        page += "</table>\n";
    }
    page += "</body>\n</html>\n";
    return page;
}

std::string kezLeaderboardPages::Json(const std::vector<kezLeaderboardTable>& tables)
{
    std::string json = "{\"levels\":[";
    for (size_t t = 0; t < tables.size(); ++t) {
        const kezLeaderboardTable& table = tables[t];
        // A newline before each level object and a comma between them; with no tables at all the
        // output is {"levels":[ followed by a newline and ]}.
        json += t ? ",\n" : "\n";
        json += "{\"level\":\"" + EscapeJson(table.m_Level) + "\",\"scores\":[";
        for (size_t i = 0; i < table.m_Rows.size(); ++i) {
            const kezLeaderboardStore::Row& row = table.m_Rows[i];
            const kezScoreRecord& r = row.m_Record;
            json += i ? "," : "";
            // Ranks restart at 1 for every level, and submitted is the same UTC text as on the
            // page, not a number.
            json += "{\"rank\":" + std::to_string(i + 1) + ",\"nickname\":\"" + EscapeJson(r.m_Nickname) +
                    "\",\"score\":" + std::to_string(r.m_Score) + ",\"attacks\":" + std::to_string(r.m_Attacks) +
                    ",\"interval\":" + std::to_string(r.m_Interval) + ",\"seconds\":" + std::to_string(r.m_Seconds) +
                    ",\"submitted\":\"" + FormatTime(row.m_SubmittedAt) + "\"}";
        }
        json += "]}";
    }
    json += "\n]}\n";
    return json;
}

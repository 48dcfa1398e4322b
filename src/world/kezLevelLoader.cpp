// LoadLevel: one level folder of the current mod into the world model. Every level file is untrusted:
// names that become paths are checked, counts are held to the record sizes and numbers never overflow.
#include "world/kezGameLevel.h"

#include "system/kezLineReader.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"
#include "world/kezDataChecksum.h"
#include "world/kezModFiles.h"
#include "world/kezWordReader.h"
#include "world/kezWorldText.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kPathSize = 4 * kTextSize;
// The layout check measures raw info-file positions on this scale (225/512).
constexpr float kMapCheckScale = 0.439453125f;
// A server's label box on the map, and the raw distances below which two labels are reported.
constexpr int32_t kLabelBoxWidth = 310;
constexpr int32_t kLabelBoxHeight = 80;
constexpr float kOverlapX = 300.0f;
constexpr float kOverlapY = 80.0f;

// Reads one numeric line of an info file: the line, cut at its comment ("" past the end).
void ReadNumberLine(kezLineReader& reader, char* line, size_t size)
{
    // Both the read and the cut happen even past the end of the file, so the caller then parses an
    // empty line.
    reader.ReadLine(line, size);
    kezCutComment(line);
}

// The type and parameter words of an objective or message line; a line that doesn't start with a number
// has type 0 and no words.
void ParseTypeLine(const char* line, int32_t& type, char* words[], int wordCount)
{
    // Every word is emptied first, so a line without a leading number leaves no parameters from a
    // previous level.
    for (int w = 0; w < wordCount; ++w)
        words[w][0] = '\0';
    const char* cursor = line;
    const char* start = cursor;
    type = kezParseNextInt(cursor);
    if (cursor == start)
        return;
    for (int w = 0; w < wordCount; ++w)
        kezNextWord(cursor, words[w], kWordSize);
}

// snprintf into a record's path buffer; a path that doesn't fit is refused rather than cut, since a cut
// path could name some other file.
bool FormatPath(char* out, size_t size, const char* format, const char* a, const char* b, const char* c, const char* d)
{
    const int length = snprintf(out, size, format, a, b, c, d);
    // Both an encoding error and a truncated length are refused, and the buffer is emptied so no
    // partial path is left behind.
    if (length < 0 || static_cast<size_t>(length) >= size) {
        out[0] = '\0';
        sysLog("kezGameLevel::LoadLevel() - path too long, refused: [%s/%s/%s/%s]", a, b, c, d);
        return false;
    }
    return true;
}

} // namespace

void kezGameLevel::LoadLevel(int32_t levelIndex)
{
    // Reset comes first, so even a refused index or name leaves an empty world rather than the
    // previous level.
    ResetLevel();
    if (levelIndex < 0 || levelIndex >= kMaxLevels) {
        sysLog("kezGameLevel::LoadLevel(%d) - no such level, nothing loaded", levelIndex);
        return;
    }
    m_CurrentLevel = levelIndex;
    const char* levelName = m_LevelName[levelIndex];
    // Checked again here because SetGameMod empties a bad level name, and names may have changed
    // since then.
    if (!kezModFiles::CheckName("kezGameLevel::LoadLevel() - mod name", m_ModName) ||
        !kezModFiles::CheckName("kezGameLevel::LoadLevel() - level folder", levelName))
        return;

    char path[kPathSize];
    snprintf(path, sizeof path, "kez-gamemods/%s/%s/targetmap-0.png", m_ModName, levelName);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - loading m_TargetMapImage[0]=(%s)", levelName, path);
    // The first picture's load result is not used; only the 512 picture sets the map geometry.
    kezModFiles::LoadImage(m_TargetMapImage[0], path);
    snprintf(path, sizeof path, "kez-gamemods/%s/%s/targetmap-1-512.png", m_ModName, levelName);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - loading m_TargetMapImage[1]=(%s)", levelName, path);
    const int32_t mapLoaded = kezModFiles::LoadImage(m_TargetMapImage[1], path);

    // A missing world picture gives a zero-width map with every server in its corner.
    const int32_t pictureWidth = mapLoaded ? m_TargetMapImage[1].m_Width : 0;
    const int32_t pictureHeight = mapLoaded ? m_TargetMapImage[1].m_Height : 0;
    // Height is the screen height less 150, and width keeps the picture's aspect. On a 768 screen
    // with a 1024x512 picture, height 618, width 1236 and scale 618/512 ≈ 1.21, which is then
    // halved to ≈ 0.60.
    m_MapHeight = g_ScreenHeight - 150;
    m_MapWidth = 0;
    float mapScale = 0.0f;
    if (pictureHeight > 0) {
        m_MapWidth = kezTruncate(m_MapHeight * (static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight)));
        mapScale = static_cast<float>(m_MapHeight) / static_cast<float>(pictureHeight);
    }
    sysLogDebug("kezGameLevel::LoadLevel(%s) - Targetmap adjusted to: (%d,%d)(%2.2f)", levelName, m_MapWidth,
                m_MapHeight, mapScale);
    if (pictureHeight == 512) {
        // Positions are given on a 1024-pixel-high map; the 512 picture is half of that.
        mapScale /= 2.0f;
        sysLogDebug("kezGameLevel::LoadLevel(%s) - Targetmap re-adjusted to: (%d,%d)(%2.2f)", levelName, m_MapWidth,
                    m_MapHeight, mapScale);
    }

    // Indexed by server slot; zeroed so slots that are never loaded hold defined values.
    float checkX[kMaxServers] = {};
    float checkY[kMaxServers] = {};
    // The server list and the objectives are required. Messages and AI settings are optional and
    // never stop the load.
    if (!LoadServerList(levelName, mapScale, checkX, checkY))
        return;
    if (!LoadObjectives(levelName))
        return;
    LoadMessages(levelName);
    CheckMapLayout(levelName, checkX, checkY);
    // The fifth AI line asks for a hidden flag file placed on a random server.
    if (LoadAISettings(levelName) == 1)
        PlaceFlagFile();
}

bool kezGameLevel::LoadServerList(const char* levelName, float mapScale, float checkX[], float checkY[])
{
    char path[kPathSize];
    snprintf(path, sizeof path, "kez-gamemods/%s/%s/serverlist", m_ModName, levelName);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - loading server list (%s)", levelName, path);
    kezLineReader reader;
    if (!kezModFiles::OpenText(reader, path))
        return false;

    kezWordReader words(reader);
    char word[kTextSize];
    words.NextWord(word, sizeof word);
    // A negative or unparsed count keeps the loop below from running, which leaves no servers.
    int32_t announced = kezParseInt(word);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - %d servers ", levelName, announced);
    if (announced > kMaxServers)
        sysLog("kezGameLevel::LoadLevel(%s) - %d servers announced, only the first %d are kept", levelName, announced,
               kMaxServers);
    uint32_t checksum = 0;

    bool complete = true;
    // Bounded by both the announced count and the array. A refused name uses up one announced
    // entry but no slot.
    for (int32_t k = 0; k < announced && m_ServerCount < kMaxServers; ++k) {
        if (!words.NextWord(word, sizeof word)) {
            sysLog("kezGameLevel::LoadLevel(%s) - the server list ends after %d names", levelName, k);
            break;
        }
        if (!kezModFiles::CheckName("kezGameLevel::LoadLevel() - server name", word))
            continue;
        const int32_t index = m_ServerCount;
        kezServer& server = m_Servers[index];
        // Reset before filling, so nothing carries over from the record's previous level.
        server.ResetServer();
        snprintf(server.m_Name, sizeof server.m_Name, "%s", word);
        // checkX[index] and checkY[index] line up with the slot this server will take.
        if (!LoadServer(levelName, server, index, mapScale, checkX[index], checkY[index])) {
            // The level is unusable without this server's info: the servers read so far stay, nothing after.
            sysLog("kezGameLevel::LoadLevel(%s) - no info file for server (%s), loading stopped", levelName,
                   server.m_Name);
            complete = false;
            break;
        }
        // Summed unsigned, so overflow wraps instead of being undefined.
        checksum += kezServerChecksum(server);
        ++m_ServerCount;
    }
    reader.Close();

    m_DataChecksum = static_cast<int32_t>(checksum);
    // Marked even when a later server's info was missing: the servers read so far are played.
    if (m_ServerCount > 0)
        m_Servers[kLocalhost].m_IsLocalhost = 1;
    if (!complete)
        return false;
    // The level's checksum in the debug log, for filling in expected values.
    sysLogDebug("CHEAT %s=%d", levelName, m_DataChecksum);
    return true;
}

bool kezGameLevel::LoadServer(const char* levelName, kezServer& server, int32_t index, float mapScale, float& checkX,
                              float& checkY)
{
    char path[kPathSize];
    sysLogDebug("kezGameLevel::LoadLevel(%s) - (%s) ", levelName, server.m_Name);
    snprintf(path, sizeof path, "kez-gamemods/%s/%s/%s/info", m_ModName, levelName, server.m_Name);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - loading server info (%s)", levelName, path);
    kezLineReader info;
    if (!kezModFiles::OpenText(info, path))
        return false;

    char line[kTextSize];
    ReadNumberLine(info, line, sizeof line);
    const char* cursor = line;
    // The first info line holds the raw x and y, separated by whitespace.
    const int32_t rawX = kezParseNextInt(cursor);
    const int32_t rawY = kezParseNextInt(cursor);
    // The check positions use a fixed scale, so the overlap report doesn't depend on the picture
    // size. For example, raw 512 gives 225.
    checkX = static_cast<float>(rawX) * kMapCheckScale;
    checkY = static_cast<float>(rawY) * kMapCheckScale;
    // The map position uses the picture-derived scale; with a missing picture the scale is 0 and
    // the server sits at the corner.
    server.SetMapPosition(kezTruncate(static_cast<double>(rawX) * mapScale),
                          kezTruncate(static_cast<double>(rawY) * mapScale));
    sysLogDebug("kezGameLevel::LoadLevel(%s) - server (%d,%d)", levelName, server.m_ScreenX, server.m_ScreenY);

    // The ten number lines after the position line come in this fixed order.
    int32_t* const values[] = {&server.m_LabelRight,    &server.m_AI,   &server.m_Revealed,   &server.m_Integrity,
                               &server.m_Firewall,      &server.m_CPU,  &server.m_VoicePrint, &server.m_RetinaScan,
                               &server.m_EncryptionKey, &server.m_Money};
    for (int32_t* value : values) {
        ReadNumberLine(info, line, sizeof line);
        // Read like "%d": a line without a number leaves the start value (integrity 10, firewall 4, CPU 2).
        cursor = line;
        const int32_t number = kezParseNextInt(cursor);
        if (cursor != line)
            *value = number;
        else
            sysLog("kezGameLevel::LoadLevel(%s) - (%s) info line %d holds no number, %d kept", levelName, server.m_Name,
                   info.LineNumber(), *value);
    }

    // A server with no firewall, voiceprint, retina scan or encryption key gets access that never
    // expires, and the localhost learns its code under this server's slot.
    if (server.m_Firewall == 0 && server.m_RetinaScan == 0 && server.m_VoicePrint == 0 && server.m_EncryptionKey == 0) {
        server.m_AccessTimer = kAccessNeverExpires;
        m_Servers[kLocalhost].m_KnownAccessCode[index] = server.m_AccessCode;
    }

    // Reset per server and set if any switch is a camera; the picture below loads only then.
    server.m_CameraView = 0;
    for (int32_t k = 0; k < kMaxSwitches; ++k) {
        // "N/A" stays as the text when the file ends before this switch's text line.
        snprintf(server.m_SwitchText[k], sizeof server.m_SwitchText[k], "N/A");
        ReadNumberLine(info, line, sizeof line);
        cursor = line;
        // Each switch takes two lines: type and state on the first, its text on the second.
        server.m_SwitchType[k] = kezParseNextInt(cursor);
        server.m_SwitchState[k] = kezParseNextInt(cursor);
        if (info.ReadLine(line, sizeof line))
            snprintf(server.m_SwitchText[k], sizeof server.m_SwitchText[k], "%s", line);
        if (server.m_SwitchType[k] == kSwitchCamera)
            server.m_CameraView = 1;
    }

    char* const passwords[] = {server.m_BypassVoicePrint, server.m_BypassRetinaScan, server.m_BypassEncryptionKey};
    const char* const passwordNames[] = {"m_BypassVoicePrint", "m_BypassRetinaScan", "m_BypassEncryptionKey"};
    // Three password lines, each reduced to its first word; a missing or blank line leaves "-".
    for (int p = 0; p < 3; ++p) {
        snprintf(passwords[p], kPasswordSize, "-");
        if (info.ReadLine(line, sizeof line)) {
            char word[kPasswordSize];
            const char* wordCursor = line;
            if (kezNextWord(wordCursor, word, sizeof word))
                snprintf(passwords[p], kPasswordSize, "%s", word);
        }
        // Logs each password value through sysLog.
        sysLog("var(%s)=(%s)", passwordNames[p], passwords[p]);
    }
    info.Close();

    // Skipped for a zero-width map to avoid dividing by zero. x maps across the width to
    // -180..180, so a server at half width gets longitude 0.
    if (m_MapWidth > 0) {
        server.m_Longitude = static_cast<float>(server.GetScreenX()) * 360.0f / static_cast<float>(m_MapWidth) - 180.0f;
        server.m_Latitude = 90.0f - static_cast<float>(server.GetScreenY()) * 180.0f / static_cast<float>(m_MapWidth);
    }

    snprintf(server.m_Label, sizeof server.m_Label, "%s", server.m_Name);
    sysLogDebug("(x=%d),(y=%d),(AI=%d),(Firewall=%d),(CPU=%d)(VP=%d)(R=%d)(E=%d),(M=%d)", rawX, rawY, server.m_AI,
                server.m_Firewall, server.m_CPU, server.m_VoicePrint, server.m_RetinaScan, server.m_EncryptionKey,
                server.m_Money);
    for (int32_t k = 0; k < kMaxSwitches; ++k)
        sysLogDebug("SWITCH: %d %d %s", server.m_SwitchType[k], server.m_SwitchState[k], server.m_SwitchText[k]);

    // The old picture is freed first, so reloading a level that reuses this slot doesn't leak the
    // previous image.
    if (server.m_CameraView == 1) {
        ReleaseCameraView(server);
        server.m_CameraViewImage = new kezImage;
        snprintf(path, sizeof path, "kez-gamemods/%s/%s/%s/camera-view.png", m_ModName, levelName, server.m_Name);
        kezModFiles::LoadImage(*server.m_CameraViewImage, path);
        sysLogDebug("CAMERA VIEW PRESENT: (%s)", path);
    }

    LoadServerFiles(levelName, server);

    server.BuildShortName();
    sysLogDebug("kezGameLevel::LoadLevel(%s) - server (%d,%d)", levelName, server.m_ScreenX, server.m_ScreenY);
    server.m_OpenWorld = m_OpenWorld;
    // In open-world play each server gets a random hostility and countdown, and its attack
    // counters and score start at zero.
    if (m_OpenWorld == 1) {
        server.m_Hostile = static_cast<float>(1 + sysRandom(14));
        server.m_HostileCountDown = static_cast<float>(50 + sysRandom(130));
        server.m_FirewallAttacks = 0;
        server.m_DosAttacks = 0;
        server.m_EmpAttacks = 0;
        server.m_OpenWorldScore = 0;
    }
    return true;
}

void kezGameLevel::LoadServerFiles(const char* levelName, kezServer& server)
{
    char path[kPathSize];
    snprintf(path, sizeof path, "kez-gamemods/%s/%s/%s/filelist", m_ModName, levelName, server.m_Name);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - loading server files (%s)", levelName, path);
    // Zeroed before the open, so a missing file list leaves the server with no files instead of
    // old ones.
    server.m_FileCount = 0;
    kezLineReader reader;
    if (!kezModFiles::OpenText(reader, path)) {
        sysLogDebug("kezGameLevel::LoadLevel(%s) - NO FILES ON THIS SERVER", levelName);
        return;
    }
    kezWordReader words(reader);
    char name[kTextSize];
    words.NextWord(name, sizeof name);
    const int32_t announced = kezParseInt(name);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - %d FILE(S)", levelName, announced);
    if (announced > kMaxFiles)
        sysLog("kezGameLevel::LoadLevel(%s) - %d files announced on (%s), only the first %d are kept", levelName,
               announced, server.m_Name, kMaxFiles);
    // Same bounds as the server list: a refused or overlong name consumes an announced entry but
    // not a file slot.
    for (int32_t k = 0; k < announced && server.m_FileCount < kMaxFiles; ++k) {
        if (!words.NextWord(name, sizeof name)) {
            sysLog("kezGameLevel::LoadLevel(%s) - the file list of (%s) ends after %d names", levelName, server.m_Name,
                   k);
            break;
        }
        if (!kezModFiles::CheckName("kezGameLevel::LoadLevel() - file name", name))
            continue;
        char filePath[kTextSize];
        // The stored path must fit kTextSize whole; a path that doesn't fit skips this file.
        if (!FormatPath(filePath, sizeof filePath, "kez-gamemods/%s/%s/%s/files/%s", m_ModName, levelName,
                        server.m_Name, name))
            continue;
        server.AddFile(name, filePath);
        sysLogDebug("kezGameLevel::LoadLevel - %s(%s)", name, filePath);
    }
}

bool kezGameLevel::LoadObjectives(const char* levelName)
{
    char path[kPathSize];
    snprintf(path, sizeof path, "kez-gamemods/%s/%s/objectives", m_ModName, levelName);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - loading objectives (%s)", levelName, path);
    kezLineReader reader;
    if (!kezModFiles::OpenText(reader, path))
        return false;

    char line[kTextSize];
    reader.ReadLine(line, sizeof line);
    const int32_t announced = kezParseInt(line);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - %d objectives", levelName, announced);
    if (announced > kMaxObjectives)
        sysLog("kezGameLevel::LoadLevel(%s) - %d objectives announced, only the first %d are kept", levelName,
               announced, kMaxObjectives);
    // Objectives take three lines each: the type line, the title and the detail.
    for (int32_t i = 0; i < announced && i < kMaxObjectives; ++i) {
        if (!reader.ReadLine(line, sizeof line)) {
            sysLog("kezGameLevel::LoadLevel(%s) - the objectives end after %d entries", levelName, i);
            break;
        }
        kezObjective& objective = m_Objectives[i];
        // Defaults set before parsing, so a bad line can't leave a previous level's status or
        // value.
        objective.m_Status = kObjectivePending;
        objective.m_Value = 0.0f;
        char* params[] = {objective.m_Param1, objective.m_Param2};
        ParseTypeLine(line, objective.m_Type, params, 2);
        reader.ReadLine(objective.m_Title, sizeof objective.m_Title);
        reader.ReadLine(objective.m_Detail, sizeof objective.m_Detail);
        sysLogDebug("kezGameLevel::LoadLevel(%s) - (objective %d)(%d,%s,%s,%s,%s)", levelName, i, objective.m_Type,
                    objective.m_Param1, objective.m_Param2, objective.m_Title, objective.m_Detail);
        // Types 1 and 4 take their number from the first parameter and start completed. A type-1
        // value is what FirstTimeLimit reports.
        if (objective.m_Type == 1 || objective.m_Type == 4) {
            objective.m_Value = kezParseFloat(objective.m_Param1);
            objective.m_Status = kObjectiveCompleted;
        }
        ++m_ObjectiveCount;
    }
    return true;
}

void kezGameLevel::LoadMessages(const char* levelName)
{
    char path[kPathSize];
    snprintf(path, sizeof path, "kez-gamemods/%s/%s/messages", m_ModName, levelName);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - loading messages (%s)", levelName, path);
    kezLineReader reader;
    if (!kezModFiles::OpenText(reader, path)) {
        sysLogDebug("kezGameLevel::LoadLevel(%s) - NO MESSAGES IN THIS LEVEL", levelName);
        return;
    }

    char line[kTextSize];
    reader.ReadLine(line, sizeof line);
    const int32_t announced = kezParseInt(line);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - %d messages", levelName, announced);
    if (announced > kMaxMessages)
        sysLog("kezGameLevel::LoadLevel(%s) - %d messages announced, only the first %d are kept", levelName, announced,
               kMaxMessages);
    for (int32_t i = 0; i < announced && i < kMaxMessages; ++i) {
        if (!reader.ReadLine(line, sizeof line)) {
            sysLog("kezGameLevel::LoadLevel(%s) - the messages end after %d entries", levelName, i);
            break;
        }
        kezMessage& message = m_Messages[i];
        // Every field is reset, because a failed path or a missing data file would otherwise keep
        // an earlier level's subject and path.
        message.m_Delivered = 0;
        message.m_Time = 0.0f;
        message.m_Path[0] = '\0';
        message.m_Subject[0] = '\0';
        char* params[] = {message.m_Param1, message.m_Param2, message.m_Param3};
        ParseTypeLine(line, message.m_Type, params, 3);

        // The whole line names the data file: a name may hold blanks.
        char fileName[kTextSize];
        reader.ReadLine(fileName, sizeof fileName);
        // The empty fourth argument only fills FormatPath's fixed four-string format.
        if (kezModFiles::CheckName("kezGameLevel::LoadLevel() - message data file", fileName) &&
            FormatPath(message.m_Path, sizeof message.m_Path, "kez-gamemods/%s/%s/data_messages/%s%s", m_ModName,
                       levelName, fileName, "")) {
            kezLineReader data;
            if (kezModFiles::OpenText(data, message.m_Path))
                data.ReadLine(message.m_Subject, sizeof message.m_Subject);
        }
        // Every time-triggered message reads its time, reveal and trace actions included: otherwise they
        // would compare with whatever an earlier level left in the record.
        int32_t condition = message.m_Type;
        // Strips the 80 and 40 action offsets. Type 121 becomes 41 and then 1, which reads a time;
        // type 45 becomes 5, which doesn't.
        if (condition >= 81)
            condition -= 80;
        if (condition >= 41)
            condition -= 40;
        if (condition == 1)
            message.m_Time = kezParseFloat(message.m_Param1);
        sysLogDebug("kezGameLevel::LoadLevel(%s) - (message %d)(%d,%s,%s,%s,%s)", levelName, i, message.m_Type,
                    message.m_Param1, message.m_Param2, message.m_Param3, message.m_Path);
        ++m_MessageCount;
    }
}

void kezGameLevel::CheckMapLayout(const char* levelName, const float checkX[], const float checkY[])
{
    // Marks both orders of a pair, so each overlapping pair is logged once.
    bool reported[kMaxServers][kMaxServers] = {};
    bool crowded = false;
    for (int32_t p = 0; p < m_ServerCount; ++p) {
        const int32_t px = m_Servers[p].GetScreenX();
        const int32_t py = m_Servers[p].GetScreenY();
        for (int32_t r = 0; r < m_ServerCount; ++r) {
            // Widened to 64 bits so that adding the box width can't overflow.
            const int64_t rx = m_Servers[r].GetScreenX();
            const int64_t ry = m_Servers[r].GetScreenY();
            // Crowded when any server's point lies strictly inside another server's label box; a
            // server never falls inside its own box, because the comparisons are strict.
            if (rx < px && px < rx + kLabelBoxWidth && ry < py && py < ry + kLabelBoxHeight)
                crowded = true;
            const float dx = fabsf(checkX[p] - checkX[r]);
            const float dy = fabsf(checkY[p] - checkY[r]);
            // Uses the fixed-scale check positions, so the report is the same whatever the picture
            // size.
            if (dx < kOverlapX && dy < kOverlapY && p != r && !reported[p][r]) {
                sysLogDebug("kezGameLevel::LoadLevel(%s) - [MAPCHECK ERROR] [%s] overlaps with [%s][%d/300][%d/95]",
                            levelName, m_Servers[p].m_Name, m_Servers[r].m_Name, static_cast<int>(dx),
                            static_cast<int>(dy));
                reported[p][r] = true;
                reported[r][p] = true;
            }
        }
    }
    // Only ever set to 1 here, so once any level passes, the flag stays 1 for later loads.
    if (!crowded)
        g_DetailedServerInfo = 1;
    sysLogDebug("kezGameLevel::LoadLevel(%s) - g_DetailedServerInfo=%d", levelName, g_DetailedServerInfo);
}

int32_t kezGameLevel::LoadAISettings(const char* levelName)
{
    char path[kPathSize];
    snprintf(path, sizeof path, "kez-gamemods/%s/%s/ai", m_ModName, levelName);
    sysLogDebug("kezGameLevel::LoadLevel(%s) - loading AI settings", levelName);
    // Stays 0 when the AI file is missing, so no flag file is placed.
    int32_t findTheFile = 0;
    kezLineReader reader;
    if (kezModFiles::OpenText(reader, path)) {
        int32_t* const settings[] = {&m_AISetting_AIAttackTarget, &m_AISetting_MoneyDest, &m_AISetting_MoneySpend,
                                     &m_AISetting_Deathmatch, &findTheFile};
        const char* const names[] = {"m_AISetting_AIAttackTarget", "m_AISetting_MoneyDest", "m_AISetting_MoneySpend",
                                     "m_AISetting_Deathmatch", "findTheFile"};
        // A line without a number keeps the no-file default, never what the previous level set (a money
        // destination of 0 would quietly pay the player).
        const int32_t defaults[] = {-1, -1, 0, 0, 0};
        char line[kTextSize];
        for (int s = 0; s < 5; ++s) {
            *settings[s] = defaults[s];
            reader.ReadLine(line, sizeof line);
            const char* cursor = line;
            const int32_t number = kezParseNextInt(cursor);
            if (cursor != line)
                *settings[s] = number;
            sysLogDebug("variable: %s = %d", names[s], *settings[s]);
        }
        reader.Close();
        // Server indexes from the file must name a server of this level.
        if (m_AISetting_AIAttackTarget < -1 || m_AISetting_AIAttackTarget >= m_ServerCount) {
            sysLog("kezGameLevel::LoadLevel(%s) - AI attack target %d is not a server, -1 used", levelName,
                   m_AISetting_AIAttackTarget);
            m_AISetting_AIAttackTarget = -1;
        }
        if (m_AISetting_MoneyDest < -1 || m_AISetting_MoneyDest >= m_ServerCount) {
            sysLog("kezGameLevel::LoadLevel(%s) - AI money destination %d is not a server, -1 used", levelName,
                   m_AISetting_MoneyDest);
            m_AISetting_MoneyDest = -1;
        }
    } else {
        sysLogDebug("kezGameLevel::LoadLevel(%s) - NO AI SETTINGS defined", levelName);
        m_AISetting_AIAttackTarget = -1;
        m_AISetting_MoneyDest = -1;
        m_AISetting_MoneySpend = 0;
        m_AISetting_Deathmatch = 0;
    }
    // The globals mirror the members after the checks, so readers of the globals see only
    // validated values.
    g_AISetting_AIAttackTarget = m_AISetting_AIAttackTarget;
    g_AISetting_MoneyDest = m_AISetting_MoneyDest;
    g_AISetting_MoneySpend = m_AISetting_MoneySpend;
    g_AISetting_Deathmatch = m_AISetting_Deathmatch;
    return findTheFile;
}

void kezGameLevel::PlaceFlagFile()
{
    // At least two servers are needed, because the draw below starts past slot 0.
    if (m_ServerCount < 2)
        return;
    const int32_t index = 1 + sysRandom(m_ServerCount - 1);
    // LevelPath's shared buffer is handed to AddFile before any other LevelPath call can overwrite
    // it.
    const char* path = LevelPath("data_messages/file.flag");
    m_Servers[index].AddFile("file.flag", path);
    sysLogDebug("findTheFile(%d,%s)", index, path);
}

// Retinal scan bypass through whole game frames: the off-centre hit area, the mesh of locked points, wrong
// clicks by difficulty, and LOGIN.
#include "kezToolsIIFixture.h"

namespace {

// Counted to tell a wrong click, which plays it, from a click that misses the grid, which must
// not.
constexpr const char* kErrorVoice = "kez-audio/soundfx-voice-error.wav";

class RetinaTest : public ToolsIITest {
protected:
    kezRetinalScan& Scan() { return g_Game.m_RetinalScan; }
    kezTextWindow& Window() { return g_Game.m_WindowRetinalScan; }

    void OpenRetina(int key = 0)
    {
        // The second argument turns the scan on, and key is passed in the encryption-key position,
        // so the vault may also carry a key.
        StartVaultLevel(0, 1, key);
        Hack(kVault);
        OpenTool('r', Window(), MODE_ATTACK_RETINA);
    }
    void Find(int32_t number, int32_t& column, int32_t& row)
    {
        // The outer loop runs over columns, matching the grid's [column][row] indexing, and the
        // loops leave column and row at the match.
        for (column = 0; column < kRetinaSize; ++column)
            for (row = 0; row < kRetinaSize; ++row)
                if (Scan().m_RetinaGrid[column][row] == number)
                    return;
        FAIL() << number << " is not on the grid";
    }
    // Clicks the centre of a cell: column i spans 165 + 60i to 224 + 60i, so column 2 is clicked
    // at x 315.
    void ClickPoint(int32_t column, int32_t row) { ClickLocal(Window(), 195 + 60 * column, 110 + 30 * row); }
    void ClickNumber(int32_t number)
    {
        int32_t column = 0;
        int32_t row = 0;
        Find(number, column, row);
        ClickPoint(column, row);
    }
};

TEST_F(RetinaTest, HitAreaSitsOffCentre)
{
    OpenRetina();
    struct Case {
        int x, y, column, row; // column -1: off the grid
    };
    // Column i spans 165 + 60 i .. 224 + 60 i, row j 95 + 30 j .. 124 + 30 j.
    const Case cases[] = {
        {164, 100, -1, -1}, {165, 100, 0, 0}, {224, 100, 0, 0}, {225, 100, 1, 0}, {464, 100, 4, 0}, {465, 100, -1, -1},
        {170, 94, -1, -1},  {170, 95, 0, 0},  {170, 124, 0, 0}, {170, 125, 0, 1}, {170, 244, 0, 4}, {170, 245, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const int32_t wantColumn = c.column >= 0 ? c.column : 2;
        const int32_t wantRow = c.row >= 0 ? c.row : 2;
        for (int32_t i = 0; i < kRetinaSize; ++i) {
            for (int32_t j = 0; j < kRetinaSize; ++j) {
                // Only the wanted cell holds 24, the number due next. For a miss it sits at (2,
                // 2), far from every probe point.
                Scan().m_RetinaGrid[i][j] = i == wantColumn && j == wantRow ? 24 : 0;
                Scan().m_RetinaLocked[i][j] = 0;
            }
        }
        Scan().m_RetinaNext = 24;
        s_Sounds.clear();
        // A hit drops the next number to 23 and locks the cell. A miss must leave 24 and play no
        // error, so clicks off the grid are not wrong clicks.
        ClickLocal(Window(), c.x, c.y);
        if (c.column >= 0) {
            EXPECT_EQ(Scan().m_RetinaNext, 23);
            EXPECT_EQ(Scan().m_RetinaLocked[c.column][c.row], 1);
        } else {
            EXPECT_EQ(Scan().m_RetinaNext, 24);
            EXPECT_EQ(CountSound(kErrorVoice), 0);
        }
    }
}

TEST_F(RetinaTest, LockedPointCrossesTheWindowWithTwoLines)
{
    OpenRetina();
    int32_t column = 0;
    int32_t row = 0;
    Find(24, column, row);
    // A spot on the locked point's row line near the left end, and one on its column line near the top.
    const int32_t rowY = 110 + 30 * row;
    const int32_t columnX = 195 + 60 * column;
    Park();
    // The probe spots are lit before the click and must turn black once the point locks.
    const uint32_t rowBefore = LocalPixel(Window(), 80, rowY);
    const uint32_t columnBefore = LocalPixel(Window(), columnX, 55);
    EXPECT_NE(rowBefore, kezRgba(0, 0, 0));
    EXPECT_NE(columnBefore, kezRgba(0, 0, 0));
    ClickNumber(24);
    Park();
    EXPECT_EQ(Scan().m_RetinaNext, 23);
    EXPECT_EQ(LocalPixel(Window(), 80, rowY), kezRgba(0, 0, 0));
    EXPECT_EQ(LocalPixel(Window(), columnX, 55), kezRgba(0, 0, 0));
}

TEST_F(RetinaTest, WrongClickByDifficulty)
{
    for (float difficulty : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(difficulty);
        g_Difficulty = difficulty;
        OpenRetina();
        const bool hard = difficulty > 1.0f;
        s_Sounds.clear();
        // 23 is clicked while 24 is due. Easy and Medium play the error voice twice, Hard once,
        // and only Hard sets the failed flag, after which 24 no longer counts.
        ClickNumber(23);
        EXPECT_NE(StatusText().find("[ERROR] Retinal scan bypass failed."), std::string::npos);
        EXPECT_EQ(CountSound(kErrorVoice), hard ? 1 : 2);
        EXPECT_EQ(Scan().m_RetinaFailed, hard ? 1 : 0);
        ClickNumber(24);
        EXPECT_EQ(Scan().m_RetinaNext, hard ? 24 : 23);
        if (!hard)
            continue;
        // Frozen: LOGIN does nothing, CANCEL closes and leaves the scan in place.
        ClickItem(Window(), 0);
        EXPECT_EQ(g_Game.m_Mode, MODE_ATTACK_RETINA);
        ClickItem(Window(), 2);
        EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
        // CANCEL after a failure leaves the scan standing on the server.
        EXPECT_EQ(Server(kVault).m_RetinaScan, 1);
    }
}

TEST_F(RetinaTest, LoginOnceBypassedCountsAHackOnlyWithoutAKey)
{
    for (int key : {0, 1}) {
        SCOPED_TRACE(key);
        g_Achievements.Reset();
        OpenRetina(key);
        ClickItem(Window(), 0); // too early: used up, does nothing
        EXPECT_EQ(g_Game.m_Mode, MODE_ATTACK_RETINA);
        // Counting down from 24 to 0 clears every point and leaves the next number at -1.
        for (int32_t number = 24; number >= 0; --number)
            ClickNumber(number);
        EXPECT_EQ(Scan().m_RetinaNext, -1);
        s_Sounds.clear();
        // After completion, no point takes a click, so no error plays and the tool stays open.
        ClickPoint(2, 2);
        EXPECT_EQ(CountSound(kErrorVoice), 0);
        EXPECT_EQ(g_Game.m_Mode, MODE_ATTACK_RETINA);

        ClickItem(Window(), 0);
        EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
        EXPECT_EQ(Server(kVault).m_RetinaScan, 0);
        EXPECT_EQ(g_Achievements.m_Counters[kAchievementRetinaScans], 1);
        // The hack counts only when no encryption key is left guarding the vault.
        EXPECT_EQ(g_Achievements.m_Counters[kAchievementServersHacked], key ? 0 : 1);
    }
}

} // namespace

// Encryption key crack through whole game frames: the grid's hit area, the order of clicks, wrong clicks
// by difficulty, the hint, and LOGIN.
#include "kezToolsIIFixture.h"

#include <algorithm>

namespace {

constexpr const char* kErrorVoice = "kez-audio/soundfx-voice-error.wav";

class KeyCrackTest : public ToolsIITest {
protected:
    kezKeyCrack& Crack() { return g_Game.m_KeyCrack; }
    kezTextWindow& Window() { return g_Game.m_WindowKeyCrack; }

    void OpenKeyCrack(int retina = 0)
    {
        StartVaultLevel(0, retina, 1);
        Hack(kVault);
        OpenTool('k', Window(), MODE_ATTACK_KEYCRACK);
    }
    // Where a number lies on the grid.
    void Find(int32_t number, int32_t& column, int32_t& row)
    {
        for (column = 0; column < kKeyCrackSize; ++column)
            for (row = 0; row < kKeyCrackSize; ++row)
                if (Crack().m_KeyCrackGrid[column][row] == number)
                    return;
        FAIL() << number << " is not on the grid";
    }
    void ClickCell(int32_t column, int32_t row) { ClickLocal(Window(), 105 + 60 * column, 75 + 30 * row); }
    void ClickNumber(int32_t number)
    {
        int32_t column = 0;
        int32_t row = 0;
        Find(number, column, row);
        ClickCell(column, row);
    }
};

TEST_F(KeyCrackTest, StartShufflesAllSixtyFourNumbersAndWantsSixtyThree)
{
    OpenKeyCrack();
    std::vector<int32_t> numbers;
    for (const auto& column : Crack().m_KeyCrackGrid)
        numbers.insert(numbers.end(), column, column + kKeyCrackSize);
    std::sort(numbers.begin(), numbers.end());
    for (int32_t i = 0; i < 64; ++i)
        ASSERT_EQ(numbers[i], i);
    EXPECT_EQ(Crack().m_KeyCrackNext, 63);
    EXPECT_EQ(CountSound("kez-audio/soundfx-voice-engaging.wav"), 1);
}

TEST_F(KeyCrackTest, HitAreaEdges)
{
    OpenKeyCrack();
    struct Case {
        int x, y, column, row; // column -1: off the grid
    };
    const Case cases[] = {
        {74, 70, -1, -1},  {75, 70, 0, 0},    {134, 70, 0, 0}, {135, 70, 1, 0}, {554, 70, 7, 0},
        {555, 70, -1, -1}, {100, 59, -1, -1}, {100, 60, 0, 0}, {100, 89, 0, 0}, {100, 90, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // 63 goes to the cell the point should hit (or somewhere else when it should miss).
        const int32_t wantColumn = c.column >= 0 ? c.column : 3;
        const int32_t wantRow = c.row >= 0 ? c.row : 3;
        for (int32_t col = 0; col < kKeyCrackSize; ++col) {
            for (int32_t row = 0; row < kKeyCrackSize; ++row) {
                Crack().m_KeyCrackGrid[col][row] = col == wantColumn && row == wantRow ? 63 : col * 8 + row;
                Crack().m_KeyCrackCleared[col][row] = 0;
            }
        }
        Crack().m_KeyCrackGrid[7][7] = wantColumn == 7 && wantRow == 7 ? 63 : 0;
        Crack().m_KeyCrackNext = 63;
        s_Sounds.clear();
        ClickLocal(Window(), c.x, c.y);
        if (c.column >= 0) {
            EXPECT_EQ(Crack().m_KeyCrackNext, 62);
            EXPECT_EQ(Crack().m_KeyCrackCleared[c.column][c.row], 1);
        } else {
            EXPECT_EQ(Crack().m_KeyCrackNext, 63);
            EXPECT_EQ(CountSound(kErrorVoice), 0);
        }
    }
}

TEST_F(KeyCrackTest, WrongClickByDifficulty)
{
    for (float difficulty : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(difficulty);
        g_Difficulty = difficulty;
        OpenKeyCrack();
        const bool hard = difficulty > 1.0f;
        s_Sounds.clear();
        ClickNumber(62);
        EXPECT_NE(StatusText().find("[ERROR] Encryption key crack failed."), std::string::npos);
        // Easy and Medium: the tool's voice and the error's own.
        EXPECT_EQ(CountSound(kErrorVoice), hard ? 1 : 2);
        EXPECT_EQ(Crack().m_KeyCrackNext, 63);
        EXPECT_EQ(Crack().m_KeyCrackFailed, hard ? 1 : 0);

        // Hard freezes the grid: the right number no longer counts, LOGIN does nothing, CANCEL closes.
        ClickNumber(63);
        EXPECT_EQ(Crack().m_KeyCrackNext, hard ? 63 : 62);
        if (!hard)
            continue;
        ClickItem(Window(), 0);
        EXPECT_EQ(g_Game.m_Mode, MODE_ATTACK_KEYCRACK);
        ClickItem(Window(), 2);
        EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
        EXPECT_EQ(Server(kVault).m_EncryptionKey, 1);
        Settle();
        EXPECT_EQ(Window().IsOpen(), 0);
    }
}

TEST_F(KeyCrackTest, HintAfterTheDelayUntilTheNextCorrectClick)
{
    struct Case {
        float difficulty, delay;
    };
    for (const Case& c : {Case{0.0f, 4.0f}, Case{1.0f, 7.0f}, Case{2.0f, 10.0f}}) {
        SCOPED_TRACE(c.difficulty);
        g_Difficulty = c.difficulty;
        OpenKeyCrack();
        // A spot of the wanted cell's box clear of its digits.
        auto probe = [&](int32_t number) {
            int32_t column = 0;
            int32_t row = 0;
            Find(number, column, row);
            return Brightness(Window().m_X + 79 + 60 * column, Window().m_Y + 64 + 30 * row);
        };
        const float opened = Crack().m_KeyCrackHintTimer;
        Park();
        const int unboxed = probe(63);
        ParkFor(c.delay - opened - 0.3f);
        EXPECT_EQ(probe(63), unboxed);
        ParkFor(0.5f);
        EXPECT_GT(probe(63), unboxed + 60);

        // The correct click restarts the delay for the next number.
        ClickNumber(63);
        Park();
        const int nextUnboxed = probe(62);
        ParkFor(c.delay - 0.4f);
        EXPECT_EQ(probe(62), nextUnboxed);
        ParkFor(0.5f);
        EXPECT_GT(probe(62), nextUnboxed + 60);
    }
}

TEST_F(KeyCrackTest, LoginOnceDecryptedCountsAHackOnlyWithoutOtherDefences)
{
    for (int retina : {0, 1}) {
        SCOPED_TRACE(retina);
        g_Achievements.Reset();
        OpenKeyCrack(retina);
        // LOGIN before the end is used up and does nothing, then or later.
        ClickItem(Window(), 0);
        EXPECT_EQ(g_Game.m_Mode, MODE_ATTACK_KEYCRACK);
        int32_t zeroColumn = 0;
        int32_t zeroRow = 0;
        Find(0, zeroColumn, zeroRow);
        for (int32_t number = 63; number >= 0; --number)
            ClickNumber(number);
        EXPECT_EQ(Crack().m_KeyCrackNext, -1);
        EXPECT_EQ(g_Game.m_Mode, MODE_ATTACK_KEYCRACK);

        // Nothing on the grid takes a click any more, the cell that held 0 included.
        s_Sounds.clear();
        ClickCell(zeroColumn, zeroRow);
        ClickCell(3, 3);
        EXPECT_EQ(CountSound(kErrorVoice), 0);
        EXPECT_EQ(Crack().m_KeyCrackNext, -1);

        ClickItem(Window(), 0);
        EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
        EXPECT_EQ(Server(kVault).m_EncryptionKey, 0);
        EXPECT_EQ(g_Achievements.m_Counters[kAchievementEncryptionKeys], 1);
        EXPECT_EQ(g_Achievements.m_Counters[kAchievementServersHacked], retina ? 0 : 1);
        Settle();
        EXPECT_EQ(Window().IsOpen(), 0);
    }
}

} // namespace

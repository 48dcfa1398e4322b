// The server interface through whole game frames: opening, the ten-second transfers of money and files,
// selection, view and delete, the localhost's limits, the switches with the alarm and the camera, and
// the file viewer.
#include "kezToolsITestFixture.h"

#include "tools/kezServerInterface.h"
#include "tools/kezToolFileText.h"

namespace {

// Indices into Servers(): 0 is the localhost, 1 mail, 2 ai and 3 bare; the fifth entry is only the
// level's objective.
constexpr int32_t kMail = 1;
constexpr int32_t kAi = 2;
constexpr int32_t kBare = 3; // no switches, no files
// Written as the mail server's camera picture, so its drawn pixels can be recognised.
constexpr uint32_t kCameraMark = kezRgba(10, 220, 90);
// The colour of the transfer progress bar.
constexpr uint32_t kBarRed = kezRgba(229, 0, 0);

class InterfaceTest : public ToolsTest {
protected:
    static std::vector<kezFixtureServer> Servers()
    {
        return {
            {"localhost", 512, 256, 1, 0, 1, 10, 4, 2, 0, 0, 0, 500},
            {"mail.example.org", 800, 300, 0, 0, 1, 10, 5, 1, 0, 0, 0, 3000},
            {"ai.example.com", 600, 420, 1, 1, 1, 10, 3, 2, 0, 0, 0, 1500},
            {"bare.example.com", 150, 480, 1, 0, 1, 10, 2, 2, 0, 0, 0, 0},
            // The objective, never reached here.
            {"far.example.org", 100, 100, 1, 0, 1, 10, 9, 1, 0, 0, 0, 0},
        };
    }

    // The lambda writes the mail server's switches, its camera picture and two files, plus one
    // file for the localhost, before the level starts from Servers().
    void StartInterfaceLevel()
    {
        StartToolsLevel(
            [] {
                const std::vector<kezFixtureServer> servers = Servers();
                // Listed order is the switch index: 0 lobby camera, 1 vault alarm, 2 lights.
                // ClickSwitch and the toggle checks follow this order.
                WriteSwitches(servers[kMail], {{"2 0", "Lobby camera"}, {"3 0", "Vault alarm"}, {"1 1", "Lights"}});
                kezWriteSolidPng(LevelFolder() + "mail.example.org/camera-view.png", 40, 30, kCameraMark);
                WriteFiles("mail.example.org", {{"inbox.txt", "Dear director,\nthe shipment leaves at dawn.\n"},
                                                {"plan.txt", "Route: Lyon - Geneva\n"}});
                WriteFiles("localhost", {{"notes.txt", "My own notes\n"}});
            },
            Servers(), "1\n2 far.example.org\nHack the far server\nBreak in\n");
    }

    kezServerInterface& State() { return g_Game.m_Interface; }
    kezTextWindow& Window() { return g_Game.m_WindowInterface; }

    // The localhost is picked with the space key; another server is clicked only if it isn't
    // already selected. Then 'i' opens the interface.
    void OpenOn(int32_t server)
    {
        if (server == kLocalhost)
            Key(' ');
        else if (g_Game.m_SelectedTarget != server)
            ClickServer(server);

        ASSERT_EQ(g_Game.m_SelectedTarget, server);
        Key('i');
        ASSERT_EQ(g_Game.m_Mode, MODE_INTERFACE) << StatusText();
        WaitOpen(Window());
    }
    void Press(int32_t item) { ClickItem(Window(), item); }
    // Rows are 15 pixels apart from y 76, with the remote list at x 30 and the local list at x
    // 230; the +5 aims inside the row.
    void ClickRemoteRow(int32_t row) { ClickAt(Window(), 30, 76 + 15 * row + 5); }
    void ClickLocalRow(int32_t row) { ClickAt(Window(), 230, 76 + 15 * row + 5); }
    // Switches are 30 pixels apart from y 285.
    void ClickSwitch(int32_t k) { ClickAt(Window(), 30, 285 + 30 * k + 7); }
    // Frames until the running transfer has finished; about ten seconds.
    int FinishTransfer()
    {
        int frames = 0;
        // 400 frames bounds the wait; a normal transfer needs about 300.
        while (State().m_TransferKind != kTransferNone && frames < 400) {
            ToolFrame();
            ++frames;
        }
        EXPECT_EQ(State().m_TransferKind, kTransferNone);
        return frames;
    }
    // A file is matched by both name and path, since the same name with another path counts as
    // another file; returns -1 if absent.
    static int32_t FileIndex(const kezServer& server, const std::string& name, const std::string& path)
    {
        for (int32_t i = 0; i < server.m_FileCount; ++i)
            if (name == server.m_FileName[i] && path == server.m_FilePath[i])
                return i;
        return -1;
    }
    static void Fill(kezServer& server)
    {
        // Names are built from the count so each filler is new, until the list holds kMaxFiles.
        while (server.m_FileCount < kMaxFiles)
            server.AddFile(("filler-" + std::to_string(server.m_FileCount)).c_str(), "kez-gamemods/GameTest/x");
    }
};

TEST_F(InterfaceTest, OpeningNeedsAccessAndSetsUpSwitchesAndCamera)
{
    StartInterfaceLevel();
    ClickServer(kMail);
    Key('i');
    // Without a hack the key is refused and the mode stays idle.
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_TRUE(Contains(StatusText(), "Access denied. You need to hack this server first."));

    Hack(kMail);
    State().m_TransferKind = kTransferDownload; // left over from an earlier session: forgotten
    State().m_RemoteFile = 1;
    OpenOn(kMail);
    // Opening clears the transfer, the file selection and the selected side.
    EXPECT_EQ(State().m_TransferKind, kTransferNone);
    EXPECT_EQ(State().m_RemoteFile, -1);
    EXPECT_EQ(State().m_SelectedSide, -1);
    const kezTextWindow& w = Window();
    // Toggle items 10, 12 and 14 hold switches 0, 1 and 2: the lights start on and the others off.
    EXPECT_EQ(w.m_ToggleState[10], 0);
    EXPECT_EQ(w.m_ToggleState[12], 0);
    EXPECT_EQ(w.m_ToggleState[14], 1);
    EXPECT_EQ(w.m_ItemVisible[14], 0); // on: the "on" picture shows
    EXPECT_EQ(w.m_ItemVisible[15], 1);
    // Item 16 is the camera view, loaded from camera-view.png but hidden while switch 0 is off.
    EXPECT_EQ(w.m_ItemImage[16], Server(kMail).m_CameraViewImage);
    EXPECT_EQ(w.m_ItemVisible[16], 0);
    Press(kInterfaceLogout);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    WaitClosed(Window());

    // A server without switches has no toggles and no camera.
    Hack(kBare);
    OpenOn(kBare);
    // Items 10 to 16 are all hidden; the even toggle items 10, 12 and 14 read -1 for no switch.
    for (int32_t item = 10; item <= 16; ++item) {
        EXPECT_EQ(w.m_ItemVisible[item], 0) << item;
        if (item % 2 == 0 && item < 16) {
            EXPECT_EQ(w.m_ToggleState[item], -1) << item;
        }
    }
    EXPECT_EQ(w.m_ItemImage[16], nullptr);
}

TEST_F(InterfaceTest, MoneyMovesInWholeAmountsOverTenSeconds)
{
    StartInterfaceLevel();
    Hack(kMail);
    OpenOn(kMail);
    Press(kInterfaceTransfer);
    EXPECT_EQ(State().m_TransferKind, kTransferMoneyIn);
    EXPECT_TRUE(Contains(StatusText(), "Money transfer in progress."));
    const int frames = FinishTransfer();
    // About 300 frames; the test accepts 298 to 302.
    EXPECT_GE(frames, 298);
    EXPECT_LE(frames, 302);
    // The localhost's 500 plus the mail server's 3000.
    EXPECT_EQ(Server(0).m_Money, 3500);
    EXPECT_EQ(Server(kMail).m_Money, 0);
    EXPECT_TRUE(Contains(StatusText(), "$3000 has been transfered to your account."));

    // The target has nothing left: the localhost's money goes the other way.
    Press(kInterfaceTransfer);
    // With the target at 0, the direction flips to money out.
    EXPECT_EQ(State().m_TransferKind, kTransferMoneyOut);
    FinishTransfer();
    EXPECT_EQ(Server(0).m_Money, 0);
    EXPECT_EQ(Server(kMail).m_Money, 3500);
    EXPECT_TRUE(Contains(StatusText(), "$3500 has been transfered to [mail.example.org]."));

    Server(kMail).m_Money = 0;
    Press(kInterfaceTransfer);
    // With both sides at 0, nothing starts.
    EXPECT_EQ(State().m_TransferKind, kTransferNone);
    EXPECT_TRUE(Contains(StatusText(), "/c2[ERROR] There is no money available for transfer."));

    // Sums stop at the largest amount rather than wrapping.
    Server(0).m_Money = INT32_MAX - 100;
    Server(kMail).m_Money = 3000;
    Press(kInterfaceTransfer);
    FinishTransfer();
    // INT32_MAX - 100 + 3000 would pass the largest value, so the sum stops there.
    EXPECT_EQ(Server(0).m_Money, INT32_MAX);
}

TEST_F(InterfaceTest, ShownMoneyFollowsTheTransfer)
{
    kezServer target, localhost;
    target.m_Money = 0;
    localhost.m_Money = 3500;
    kezServerInterface state;
    // With no transfer, the target's own money is shown: 0.
    EXPECT_EQ(InterfaceShownMoney(state, target, localhost), 0); // shown as "no money"
    state.m_TransferKind = kTransferMoneyOut;
    state.m_TransferProgress = 50.0f;
    // Money out at 50%: 0 plus half of 3500 gives 1750.
    EXPECT_EQ(InterfaceShownMoney(state, target, localhost), 1750);
    target.m_Money = 3000;
    state.m_TransferKind = kTransferMoneyIn;
    state.m_TransferProgress = 25.0f;
    // Money in at 25%: 3000 less a quarter of it, 750, gives 2250.
    EXPECT_EQ(InterfaceShownMoney(state, target, localhost), 2250);
    target.m_Money = INT32_MAX;
    localhost.m_Money = INT32_MAX;
    state.m_TransferKind = kTransferMoneyOut;
    state.m_TransferProgress = 100.0f;
    // At 100% out, INT32_MAX plus INT32_MAX stays at INT32_MAX instead of overflowing.
    EXPECT_EQ(InterfaceShownMoney(state, target, localhost), INT32_MAX);
}

TEST_F(InterfaceTest, MovingMoneyChangesAnAiServersHostility)
{
    StartInterfaceLevel();
    Hack(kAi);
    kezServer& ai = Server(kAi);
    ai.m_Hostile = 20.0f;
    OpenOn(kAi);
    const float before = ai.m_Hostile; // tracing may have added a little
    Press(kInterfaceTransfer);         // takes $1500: +3
    FinishTransfer();
    // Taking $1500 adds 3 and giving $1000 takes 2, one point per $500; the 0.5 tolerance leaves
    // room for tracing.
    EXPECT_NEAR(ai.m_Hostile - before, 3.0f, 0.5f);
    ai.m_Hostile = 20.0f;
    Server(0).m_Money = 1000;
    Press(kInterfaceTransfer); // gives $1000: -2
    FinishTransfer();
    EXPECT_NEAR(ai.m_Hostile, 18.0f, 0.5f);
    // The AI server had 0 after the first transfer, so it now holds the $1000 it was given.
    EXPECT_EQ(ai.m_Money, 1000);
}

TEST_F(InterfaceTest, DownloadAndUploadCopyAfterTheirChecks)
{
    StartInterfaceLevel();
    Hack(kMail);
    OpenOn(kMail);
    const std::string inboxPath = FilePath("mail.example.org", "inbox.txt");

    // With nothing selected, both directions refuse.
    Press(kInterfaceDownload);
    EXPECT_TRUE(Contains(StatusText(), "/c2[ERROR] Please select a file to download."));
    Press(kInterfaceUpload);
    EXPECT_TRUE(Contains(StatusText(), "/c2[ERROR] Please select a file to upload."));

    ClickRemoteRow(0);
    // A remote row selects side 0; a local row selects side 1.
    EXPECT_EQ(State().m_RemoteFile, 0);
    EXPECT_EQ(State().m_SelectedSide, 0);
    Press(kInterfaceDownload);
    EXPECT_TRUE(Contains(StatusText(), "Downloading inbox.txt..."));
    FinishTransfer();
    EXPECT_TRUE(Contains(StatusText(), "inbox.txt has been downloaded to your server."));
    // The copy is appended after notes.txt, at index 1, and keeps the mail server's path.
    const int32_t copy = FileIndex(Server(0), "inbox.txt", inboxPath);
    ASSERT_EQ(copy, 1); // after notes.txt, with its content path

    // The same name and path again is refused before any transfer starts.
    Press(kInterfaceDownload);
    EXPECT_EQ(State().m_TransferKind, kTransferNone);
    EXPECT_TRUE(Contains(StatusText(), "/c2[ERROR] This file is already present on your server."));

    // The same name with another path is another file.
    snprintf(Server(0).m_FilePath[copy], sizeof Server(0).m_FilePath[copy], "%s",
             FilePath("localhost", "inbox.txt").c_str());
    // The copy's changed path makes this download a new file, appended at index 2.
    Press(kInterfaceDownload);
    FinishTransfer();
    EXPECT_EQ(Server(0).m_FileCount, 3);
    EXPECT_EQ(FileIndex(Server(0), "inbox.txt", inboxPath), 2);

    ClickLocalRow(0);
    EXPECT_EQ(State().m_SelectedSide, 1);
    Press(kInterfaceUpload);
    EXPECT_TRUE(Contains(StatusText(), "Uploading notes.txt..."));
    FinishTransfer();
    EXPECT_TRUE(Contains(StatusText(), "notes.txt has been uploaded to the server."));
    // The upload lands at index 2 on the mail server and keeps the localhost's path.
    EXPECT_EQ(FileIndex(Server(kMail), "notes.txt", FilePath("localhost", "notes.txt")), 2);
    Press(kInterfaceUpload);
    EXPECT_TRUE(Contains(StatusText(), "/c2[ERROR] This file is already present on the server."));

    // Full lists refuse before the copy starts.
    Fill(Server(0));
    // Row 1 is plan.txt, which isn't on the localhost yet, so only space can refuse it.
    ClickRemoteRow(1);
    Press(kInterfaceDownload);
    EXPECT_TRUE(Contains(StatusText(), "/c2[ERROR] No space availabe on your server, to download this file."));
    Fill(Server(kMail));
    ClickLocalRow(0);
    // On upload the space refusal shows even though notes.txt is already on the mail server.
    Press(kInterfaceUpload);
    EXPECT_TRUE(Contains(StatusText(), "/c2[ERROR] No space availabe on the server, to upload this file."));
    // Both refusals come before a transfer starts, so the kind stays none.
    EXPECT_EQ(State().m_TransferKind, kTransferNone);
}

TEST_F(InterfaceTest, SelectionAndButtonsWaitWhileATransferRuns)
{
    StartInterfaceLevel();
    Hack(kMail);
    OpenOn(kMail);
    ClickRemoteRow(0);
    Press(kInterfaceDownload);
    // At 30 frames, about a tenth of the way in.
    ToolFrames(30);
    ClickRemoteRow(1);
    ClickLocalRow(0);
    // Clicks on either list leave the selection as it was.
    EXPECT_EQ(State().m_RemoteFile, 0);
    EXPECT_EQ(State().m_LocalFile, -1);
    Press(kInterfaceDelete);
    Press(kInterfaceLogout);
    // Delete and logout are ignored too: the mode stays, and the mail server keeps both files.
    EXPECT_EQ(g_Game.m_Mode, MODE_INTERFACE);
    EXPECT_EQ(Server(kMail).m_FileCount, 2);
    FinishTransfer();
    // Only the file selected when the transfer began arrives.
    EXPECT_EQ(FileIndex(Server(0), "inbox.txt", FilePath("mail.example.org", "inbox.txt")), 1);
    EXPECT_EQ(FileIndex(Server(0), "plan.txt", FilePath("mail.example.org", "plan.txt")), -1);

    // Closing from the toolbar leaves a transfer unfinished: the next opening forgets it.
    ClickRemoteRow(1);
    Press(kInterfaceDownload);
    ToolFrames(30);
    // The toolbar key closes the interface in the middle of the transfer.
    Key('i');
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    WaitClosed(Window());
    Key('i');
    WaitOpen(Window());
    // 330 frames are more than a whole transfer, yet plan.txt never arrives because reopening
    // dropped the transfer.
    ToolFrames(330);
    EXPECT_EQ(FileIndex(Server(0), "plan.txt", FilePath("mail.example.org", "plan.txt")), -1);
}

TEST_F(InterfaceTest, ProgressBarGrowsTwoPixelsPerPercent)
{
    StartInterfaceLevel();
    Hack(kMail);
    OpenOn(kMail);
    Press(kInterfaceTransfer);
    ToolFrames(150);
    const float progress = State().m_TransferProgress;
    ASSERT_GT(progress, 45.0f);
    ASSERT_LT(progress, 55.0f);
    // expected is the smallest whole number not below 2 × progress: at 49.3 percent, 98.6 gives 99
    // red pixels.
    int expected = 0;
    while (static_cast<float>(expected) < 2.0f * progress)
        ++expected;
    Frame(200, 120);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(m_Canvas.Pixel(kToolX + 410 + i, kToolY + 20) == kBarRed, i < expected) << i;
    // At x 420 the bar covers y 25 but not y 14.
    EXPECT_EQ(m_Canvas.Pixel(kToolX + 420, kToolY + 14) == kBarRed, false);
    EXPECT_EQ(m_Canvas.Pixel(kToolX + 420, kToolY + 25), kBarRed);
}

TEST_F(InterfaceTest, DeleteRemovesTheSelectedFileOnEitherSide)
{
    StartInterfaceLevel();
    Hack(kMail);
    OpenOn(kMail);
    Press(kInterfaceDelete);
    EXPECT_TRUE(Contains(StatusText(), "/c2[ERROR] Please select a file to delete..."));
    ClickRemoteRow(0);
    Press(kInterfaceDelete);
    // Deleting row 0 shifts plan.txt up to index 0 with its path, and clears the selection.
    ASSERT_EQ(Server(kMail).m_FileCount, 1);
    EXPECT_STREQ(Server(kMail).m_FileName[0], "plan.txt");
    EXPECT_STREQ(Server(kMail).m_FilePath[0], FilePath("mail.example.org", "plan.txt").c_str());
    EXPECT_EQ(State().m_RemoteFile, -1);
    EXPECT_EQ(State().m_SelectedSide, -1);
    ClickLocalRow(0);
    Press(kInterfaceDelete);
    // Deleting from the local side works the same way.
    EXPECT_EQ(Server(0).m_FileCount, 0);
}

TEST_F(InterfaceTest, OnTheLocalhostOnlyViewAndDeleteWork)
{
    StartInterfaceLevel();
    OpenOn(kLocalhost);
    // Each of the three transfer buttons gives the same error and starts nothing; the status is
    // cleared first so each message is checked on its own.
    for (int32_t item : {kInterfaceTransfer, kInterfaceDownload, kInterfaceUpload}) {
        g_Game.m_WindowStatus.Clear();
        Press(item);
        EXPECT_TRUE(Contains(StatusText(), "/c2[ERROR] This function is not available on your localhost.")) << item;
        EXPECT_EQ(State().m_TransferKind, kTransferNone);
    }
    // On the localhost both lists are its own files, so remote row 0 is notes.txt.
    ClickRemoteRow(0); // both lists are the localhost's
    Press(kInterfaceDelete);
    EXPECT_EQ(Server(0).m_FileCount, 0);
}

TEST_F(InterfaceTest, AlarmedSwitchRaisesTheTraceOnceAndTheCameraFollowsSwitchZero)
{
    StartInterfaceLevel();
    Hack(kMail);
    OpenOn(kMail);
    kezServer& mail = Server(kMail);
    Server(0).m_TraceLevel = 95.0f;
    s_Sounds.clear();
    ClickSwitch(1);
    EXPECT_EQ(mail.m_SwitchState[1], 1);
    // After firing, the alarm switch reads as plain, so switching it back raises nothing and no
    // second impact sound plays.
    EXPECT_EQ(mail.m_SwitchType[1], kSwitchPlain);
    // 95 + 10 stops at 100.
    EXPECT_FLOAT_EQ(Server(0).m_TraceLevel, 100.0f);
    EXPECT_TRUE(Contains(StatusText(), "[WARNING] Unauthorized switch use detected. Tracelevel +10 %"));
    EXPECT_EQ(CountSound("kez-audio/kez-audiofx-impact.wav"), 1);
    Server(0).m_TraceLevel = 50.0f;
    ClickSwitch(1);
    EXPECT_EQ(mail.m_SwitchState[1], 0);
    EXPECT_NEAR(Server(0).m_TraceLevel, 50.0f, 0.2f);
    EXPECT_EQ(CountSound("kez-audio/kez-audiofx-impact.wav"), 1);

    g_Game.m_WindowStatus.Clear();
    ClickSwitch(2); // plain: silently off
    EXPECT_EQ(mail.m_SwitchState[2], 0);
    EXPECT_EQ(StatusText(), "");

    // The camera is drawn from kToolX + 429, kToolY + 89; the offset 20, 15 is the middle of the
    // 40 by 30 picture.
    const int cameraX = kToolX + 429 + 20;
    const int cameraY = kToolY + 89 + 15;
    Frame(200, 120);
    EXPECT_NE(m_Canvas.Pixel(cameraX, cameraY), kCameraMark);
    // Turning switch 0 on shows the camera, and turning it off hides it again.
    ClickSwitch(0);
    EXPECT_EQ(mail.m_SwitchState[0], 1);
    Frame(200, 120);
    EXPECT_EQ(m_Canvas.Pixel(cameraX, cameraY), kCameraMark);
    ClickSwitch(0);
    Frame(200, 120);
    EXPECT_NE(m_Canvas.Pixel(cameraX, cameraY), kCameraMark);
}

TEST_F(InterfaceTest, ViewerShowsTheSelectedFileUntilClosed)
{
    StartInterfaceLevel();
    Hack(kMail);
    OpenOn(kMail);
    Press(kInterfaceView);
    EXPECT_TRUE(Contains(StatusText(), "/c2[ERROR] Please select a file to view..."));
    EXPECT_EQ(State().m_FileViewOpen, 0);

    ClickRemoteRow(0);
    Press(kInterfaceView);
    EXPECT_EQ(State().m_FileViewOpen, 1);
    // The viewer's text is the remote file's content.
    EXPECT_TRUE(Contains(WindowText(g_Game.m_WindowFileView), "Dear director,\nthe shipment leaves at dawn.\n"));
    WaitOpen(g_Game.m_WindowFileView);
    // The viewer has the input: the interface's buttons under it don't act.
    Press(kInterfaceDelete);
    EXPECT_EQ(Server(kMail).m_FileCount, 2);
    // Escape closes just the viewer; the interface keeps its mode.
    Key(KEY_ESCAPE);
    EXPECT_EQ(State().m_FileViewOpen, 0);
    EXPECT_EQ(g_Game.m_Mode, MODE_INTERFACE);
    WaitClosed(g_Game.m_WindowFileView);

    ClickLocalRow(0);
    Press(kInterfaceView);
    EXPECT_TRUE(Contains(WindowText(g_Game.m_WindowFileView), "My own notes"));
    WaitOpen(g_Game.m_WindowFileView);
    // Item 0 of the viewer closes it too.
    ClickItem(g_Game.m_WindowFileView, 0);
    EXPECT_EQ(State().m_FileViewOpen, 0);

    // Closing the interface from the toolbar with the viewer up: the next opening starts without it.
    ClickRemoteRow(1);
    Press(kInterfaceView);
    WaitOpen(g_Game.m_WindowFileView);
    Key('i');
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    Key('i');
    EXPECT_EQ(State().m_FileViewOpen, 0);
    EXPECT_EQ(g_Game.m_WindowFileView.IsOpen(), 0);
}

TEST_F(InterfaceTest, OnlyFilesInsideTheModOpen)
{
    StartInterfaceLevel();
    // Files outside the mod folder, so a path that wrongly opened would show their text.
    kezWriteFile("kez-gamemods/secret.txt", "outside the mod\n");
    kezMakeDirs("kez-gamemods/Other");
    kezWriteFile("kez-gamemods/Other/secret.txt", "another mod\n");
    kezWriteFile("secret.txt", "the game's folder\n");
    struct Case {
        const char* path;
        bool opens;
    };
    // Only paths under kez-gamemods/GameTest/ open. '..' as a whole part is refused, but inside a
    // name like db..old it is allowed. An empty part, the bare folder, backslash parts, and
    // absolute or outside paths are refused.
    const Case cases[] = {
        {"kez-gamemods/GameTest/level-a/mail.example.org/files/inbox.txt", true},
        {"kez-gamemods/GameTest/level-a/data_messages/db..old", true},
        {"kez-gamemods/GameTest/../secret.txt", false},
        {"kez-gamemods/GameTest/level-a/../../secret.txt", false},
        {"kez-gamemods/Other/secret.txt", false},
        {"kez-gamemods/GameTest//level-a/x", false},
        {"kez-gamemods/GameTest/", false},
        {"secret.txt", false},
        {"/etc/passwd", false},
        {"kez-gamemods/GameTest/level-a\\..\\..\\secret.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toolIsModFilePath(g_Game, c.path), c.opens) << c.path;

    Hack(kMail);
    OpenOn(kMail);
    // The file record's path is set directly, so the viewer gets a path outside the mod.
    snprintf(Server(kMail).m_FilePath[0], kTextSize, "%s", "kez-gamemods/GameTest/../secret.txt");
    ClickRemoteRow(0);
    Press(kInterfaceView);
    const std::string shown = WindowText(g_Game.m_WindowFileView);
    // The viewer reports the path as not found and shows none of the outside file's text.
    EXPECT_TRUE(Contains(shown, "File not found : kez-gamemods/GameTest/../secret.txt"));
    EXPECT_FALSE(Contains(shown, "outside the mod"));
}

} // namespace

// The look of the in-game interface: one folder of PNG files under "kez-skins/<skin>/", loaded into a
// fixed table of 109 images. Every window, button and marker reaches its picture by the index below.
#pragma once

#include <cstdint>

class kezImage;

// Skin image indexes; "-0"/"-1" pairs are a control's two states, "Over" the hover image of a button.
enum kezSkinImage : int32_t {
    kSkinWindowLevelIntro = 0,
    kSkinBgPattern = 1,
    kSkinWindowConsole = 2,
    kSkinWindowObjectives = 3,
    kSkinObjectivesStatus0 = 4,
    kSkinObjectivesStatus1 = 5,
    kSkinWindowHelp = 6,
    kSkinWindowAchievements = 7,
    kSkinAchievementsStatus0 = 8,
    kSkinAchievementsStatus1 = 9,
    kSkinWindowMessages = 10,
    kSkinServerLock1 = 11,
    kSkinServerLock2 = 12,
    kSkinServerLock3 = 13,
    kSkinEmpBlast = 14,
    kSkinEmpSatellite = 15,
    kSkinEmpSatelliteAligned = 16,
    kSkinClickCircle = 17,
    kSkinFadeBar = 18,
    kSkinDosWindow = 19,
    kSkinVoicePrintWindow = 20,
    kSkinInterfaceWindow = 21,
    kSkinFileViewWindow = 22,
    kSkinFirewallAttackWindow = 23,
    kSkinSlider = 24,
    kSkinButtonLogin = 25,
    kSkinButtonLoginOver = 26,
    kSkinButtonCancel = 27,
    kSkinButtonCancelOver = 28,
    kSkinButtonLogout0 = 29,
    kSkinButtonLogout1 = 30,
    kSkinButtonDownload0 = 31,
    kSkinButtonDownload1 = 32,
    kSkinButtonUpload0 = 33,
    kSkinButtonUpload1 = 34,
    kSkinButtonTransfer0 = 35,
    kSkinButtonTransfer1 = 36,
    kSkinToggle0 = 37,
    kSkinToggle1 = 38,
    kSkinFileMarker0 = 39,
    kSkinFileMarker1 = 40,
    kSkinButtonView0 = 41,
    kSkinButtonView1 = 42,
    kSkinButtonClose0 = 43,
    kSkinButtonClose1 = 44,
    kSkinButtonDelete0 = 45,
    kSkinButtonDelete1 = 46,
    kSkinHardwareWindow = 47,
    kSkinButtonUpgradeFirewall0 = 48,
    kSkinButtonUpgradeFirewall1 = 49,
    kSkinButtonUpgradeCpu0 = 50,
    kSkinButtonUpgradeCpu1 = 51,
    kSkinButtonUpgradeIntegrity0 = 52,
    kSkinButtonUpgradeIntegrity1 = 53,
    kSkinHardwareIconFirewall = 54,
    kSkinHardwareIconCpu = 55,
    kSkinHardwareIconIntegrity = 56,
    kSkinWindowKeyCrack = 57,
    kSkinWindowRetinalScan = 58,
    kSkinToolbar = 59,
    kSkinToolbarFirewall = 60,
    kSkinToolbarFirewallOver = 61,
    kSkinToolbarDos = 62,
    kSkinToolbarDosOver = 63,
    kSkinToolbarEmp = 64,
    kSkinToolbarEmpOver = 65,
    kSkinToolbarVoicePrint = 66,
    kSkinToolbarVoicePrintOver = 67,
    kSkinToolbarRetina = 68,
    kSkinToolbarRetinaOver = 69,
    kSkinToolbarKeyCrack = 70,
    kSkinToolbarKeyCrackOver = 71,
    kSkinToolbarEmpDosFill0 = 72,
    kSkinToolbarEmpDosFill1 = 73,
    kSkinToolbarInterface = 74,
    kSkinToolbarInterfaceOver = 75,
    kSkinToolbarConsole = 76,
    kSkinToolbarConsoleOver = 77,
    kSkinToolbarHardware = 78,
    kSkinToolbarHardwareOver = 79,
    kSkinToolbarObjectives = 80,
    kSkinToolbarObjectivesOver = 81,
    kSkinToolbarMessages = 82,
    kSkinToolbarMessagesOver = 83,
    kSkinToolbarAchievements = 84,
    kSkinToolbarAchievementsOver = 85,
    kSkinToolbarHelp = 86,
    kSkinToolbarHelpOver = 87,
    kSkinToolbarTop = 88,
    kSkinServerInfoLeft = 89,
    kSkinServerInfoRight = 90,
    kSkinMapScrollBar = 91,
    kSkinMapScrollBarCursor = 92,
    kSkinSystemMessageQuestion = 93,
    kSkinSystemMessageNotice = 94,
    kSkinButtonYes = 95,
    kSkinButtonYesOver = 96,
    kSkinButtonNo = 97,
    kSkinButtonNoOver = 98,
    kSkinButtonOk0 = 99,
    kSkinButtonOk1 = 100,
    kSkinWindowPaused = 101,
    kSkinNewMessageNotifier = 102,
    kSkinButtonRead0 = 103,
    kSkinButtonRead1 = 104,
    kSkinTabletArrowLeft = 105,
    kSkinTabletArrowRight = 106,
    kSkinTabletEsc = 107,
    kSkinTabletEscOver = 108,
    kSkinImageCount = 109
};

class kezGuiSkin {
public:
    static constexpr int32_t kPathSize = 2048;

    kezGuiSkin() = default;
    // The images live until exit: their textures belong to the renderer, which may already be gone.
    ~kezGuiSkin() = default;
    kezGuiSkin(const kezGuiSkin&) = delete;
    kezGuiSkin& operator=(const kezGuiSkin&) = delete;

    // Loads (or reloads) all 109 images of the skin; a missing file leaves an empty image in its slot.
    void Load(const char* skinName);

    // "kez-skins/<skin>/<file>" in the shared path buffer; valid until the next call.
    const char* FormatPath(const char* fileName);

    // The image at a skin index; never null (an empty image before Load or for a bad index).
    kezImage* Image(int32_t index);
    kezImage& operator[](int32_t index) { return *Image(index); }

    // The file name of a skin index ("" for a bad index).
    static const char* FileName(int32_t index);

    // Frees every image and empties the slots (tests, before their renderer goes away).
    void Reset();

    kezImage* m_Images[kSkinImageCount] = {};

private:
    char m_SkinName[256] = {};
    char m_Path[kPathSize] = {};
};

extern kezGuiSkin g_Skin;

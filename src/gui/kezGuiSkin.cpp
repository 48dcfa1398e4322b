/*
 * Loads one named skin's images into g_Skin's fixed slots and hands them out by skin index. Load
 * builds each path from the skin name and the file-name table, whose positions match the
 * kezSkinImage enum. It walks the slots in kLoadOrder's ranges rather than in index order. Image
 * and operator[] fall back to one shared empty image, so callers can draw before Load or with a
 * bad index. FormatPath writes into one member buffer, so each returned path is overwritten by the
 * next call.
 */
#include "gui/kezGuiSkin.h"

#include "render/kezImage.h"

#include <cstdio>

kezGuiSkin g_Skin;

namespace {
// Entry n is the file for enum value n, so adding an image means changing both the enum and this
// table at the same position. Entries 93 and 94 name the same file, so the question and notice
// windows share one picture.
const char* const kFileNames[kSkinImageCount] = {
    "kezgui-window-levelintro.png",
    "kezgui-bg-pattern.png",
    "kezgui-window-console.png",
    "kezgui-window-objectives.png",
    "kezgui-window-objectives-status-0.png",
    "kezgui-window-objectives-status-1.png",
    "kezgui-window-help.png",
    "kezgui-window-achievements.png",
    "kezgui-window-achievements-status-0.png",
    "kezgui-window-achievements-status-1.png",
    "kezgui-window-messages.png", // 10
    "kezgui-serverlock-1.png",
    "kezgui-serverlock-2.png",
    "kezgui-serverlock-3.png",
    "kezgui-tool-emp-blast.png",
    "kezgui-tool-emp-satellite.png",
    "kezgui-tool-emp-satellite-aligned.png",
    "kezgui-clickcircle.png",
    "kezgui-fadebar.png",
    "kezgui-tool-dos-window.png",
    "kezgui-tool-voiceprintpassword-window.png", // 20
    "tool-interface/kezgui-window-interface.png",
    "tool-interface/kezgui-window-fileview.png",
    "kezgui-tool-firewall-attack.png",
    "kezgui-element-slider.png",
    "kezgui-button-login.png",
    "kezgui-button-login-over.png",
    "kezgui-button-cancel.png",
    "kezgui-button-cancel-over.png",
    "tool-interface/kezgui-button-logout-0.png",
    "tool-interface/kezgui-button-logout-1.png", // 30
    "tool-interface/kezgui-button-download-0.png",
    "tool-interface/kezgui-button-download-1.png",
    "tool-interface/kezgui-button-upload-0.png",
    "tool-interface/kezgui-button-upload-1.png",
    "tool-interface/kezgui-button-transfer-0.png",
    "tool-interface/kezgui-button-transfer-1.png",
    "tool-interface/kezgui-element-toggle-0.png",
    "tool-interface/kezgui-element-toggle-1.png",
    "tool-interface/kezgui-element-filemarker-0.png",
    "tool-interface/kezgui-element-filemarker-1.png", // 40
    "tool-interface/kezgui-button-view-0.png",
    "tool-interface/kezgui-button-view-1.png",
    "tool-interface/kezgui-button-close-0.png",
    "tool-interface/kezgui-button-close-1.png",
    "tool-interface/kezgui-button-delete-0.png",
    "tool-interface/kezgui-button-delete-1.png",
    "tool-hardware/kezgui-tool-hardware.png",
    "tool-hardware/kezgui-button-firewall-0.png",
    "tool-hardware/kezgui-button-firewall-1.png",
    "tool-hardware/kezgui-button-cpu-0.png", // 50
    "tool-hardware/kezgui-button-cpu-1.png",
    "tool-hardware/kezgui-button-integrity-0.png",
    "tool-hardware/kezgui-button-integrity-1.png",
    "tool-hardware/kezgui-tool-hardware-icon-firewall.png",
    "tool-hardware/kezgui-tool-hardware-icon-cpu.png",
    "tool-hardware/kezgui-tool-hardware-icon-integrity.png",
    "kezgui-window-keycrack.png",
    "kezgui-window-retinalscan.png",
    "toolbar/kezgui-toolbar.png",
    "toolbar/kezgui-button-firewall.png", // 60
    "toolbar/kezgui-button-firewall-over.png",
    "toolbar/kezgui-button-dos.png",
    "toolbar/kezgui-button-dos-over.png",
    "toolbar/kezgui-button-emp.png",
    "toolbar/kezgui-button-emp-over.png",
    "toolbar/kezgui-button-voiceprint.png",
    "toolbar/kezgui-button-voiceprint-over.png",
    "toolbar/kezgui-button-retina.png",
    "toolbar/kezgui-button-retina-over.png",
    "toolbar/kezgui-button-keycrack.png", // 70
    "toolbar/kezgui-button-keycrack-over.png",
    "toolbar/kezgui-button-empdos-fill-0.png",
    "toolbar/kezgui-button-empdos-fill-1.png",
    "toolbar/kezgui-button-interface.png",
    "toolbar/kezgui-button-interface-over.png",
    "toolbar/kezgui-button-console.png",
    "toolbar/kezgui-button-console-over.png",
    "toolbar/kezgui-button-hardware.png",
    "toolbar/kezgui-button-hardware-over.png",
    "toolbar/kezgui-button-objectives.png", // 80
    "toolbar/kezgui-button-objectives-over.png",
    "toolbar/kezgui-button-messages.png",
    "toolbar/kezgui-button-messages-over.png",
    "toolbar/kezgui-button-achievements.png",
    "toolbar/kezgui-button-achievements-over.png",
    "toolbar/kezgui-button-help.png",
    "toolbar/kezgui-button-help-over.png",
    "kezgui-toolbar-top.png",
    "kezgui-server-infowindow-left.png",
    "kezgui-server-infowindow-right.png", // 90
    "targetmap/horiz-scroll-bar.png",
    "targetmap/horiz-scroll-bar-cursor.png",
    "kezgui-window-systemmessage.png",
    "kezgui-window-systemmessage.png",
    "kezgui-button-yes.png",
    "kezgui-button-yes-over.png",
    "kezgui-button-no.png",
    "kezgui-button-no-over.png",
    "kezgui-button-ok-0.png",
    "kezgui-button-ok-1.png", // 100
    "kezgui-window-paused.png",
    "new-message-notifier/kezgui-newmessagenotifier.png",
    "new-message-notifier/kezgui-button-read-0.png",
    "new-message-notifier/kezgui-button-read-1.png",
    "tablet/kezgui-tablet-arrow-left.png",
    "tablet/kezgui-tablet-arrow-right.png",
    "tablet/kezgui-button-esc.png",
    "tablet/kezgui-button-esc-over.png",
};

// The order the images are loaded in, which the log shows.
struct IndexRange {
    int32_t first;
    int32_t last;
};
// The ranges are inclusive and together cover every index from 0 to 108 exactly once. An index
// left out would never be loaded and would stay null.
constexpr IndexRange kLoadOrder[] = {
    {0, 6},   {11, 13}, {17, 18}, {23, 23}, {19, 19}, {21, 21}, {29, 40}, {22, 22},
    {41, 46}, {20, 20}, {24, 28}, {14, 16}, {59, 87}, {7, 10},  {47, 58}, {88, 108},
};

// Stands in for an unloaded slot or a bad index so that callers never get a null image.
kezImage& EmptyImage()
{
    // A function-local static built on first use and shared by every fallback caller, so a change
    // made through one caller is seen by all of them.
    static kezImage s_Empty;
    return s_Empty;
}
} // namespace

const char* kezGuiSkin::FileName(int32_t index)
{
    if (index < 0 || index >= kSkinImageCount)
        return "";
    return kFileNames[index];
}

const char* kezGuiSkin::FormatPath(const char* fileName)
{
    // snprintf truncates the path to 2047 characters plus the terminator.
    snprintf(m_Path, sizeof(m_Path), "kez-skins/%s/%s", m_SkinName, fileName);
    return m_Path;
}

void kezGuiSkin::Load(const char* skinName)
{
    // The name is stored before the loop because FormatPath reads it for every image. It is
    // truncated to 255 characters.
    snprintf(m_SkinName, sizeof(m_SkinName), "%s", skinName);
    for (const IndexRange& range : kLoadOrder) {
        for (int32_t index = range.first; index <= range.last; ++index) {
            // Deleting first lets a reload replace the previous image; on the first load the slot
            // is null and the delete does nothing.
            delete m_Images[index];
            m_Images[index] = new kezImage();
            // A missing file leaves an image without a texture: it draws nothing.
            m_Images[index]->LoadFromFile(FormatPath(kFileNames[index]));
        }
    }
}

kezImage* kezGuiSkin::Image(int32_t index)
{
    // A null slot, as before Load or after Reset, also falls back to the empty image.
    if (index < 0 || index >= kSkinImageCount || !m_Images[index])
        return &EmptyImage();
    return m_Images[index];
}

void kezGuiSkin::Reset()
{
    // Every slot ends up null, so Image serves the empty image until the next Load.
    for (kezImage*& image : m_Images) {
        delete image;
        image = nullptr;
    }
    m_SkinName[0] = '\0';
    m_Path[0] = '\0';
}

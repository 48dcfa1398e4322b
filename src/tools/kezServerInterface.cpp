/*
 * Runs a session on a server: the target's file list on the left, the localhost's on the right,
 * with money, switches, a camera picture, a progress bar and a file viewer. OpenInterface resets
 * the selection, the transfer and the switch toggles, and RunInterface then runs every frame,
 * handing the frame to the viewer while it is open. A button starts a transfer just by setting
 * m_TransferKind. Progress then rises 10 percent a second, FinishTransfer applies the money move
 * or file copy at 100, and meanwhile the buttons are ignored. m_SelectedSide is -1 for none, 0 for
 * remote and 1 for local.
 */
#include "tools/kezServerInterface.h"

#include "gui/kezGuiSkin.h"
#include "gui/kezTextWindow.h"
#include "render/kezFrameTime.h"
#include "render/kezImage.h"
#include "system/kezKeys.h"
#include "system/kezSystem.h"
#include "tools/kezToolContext.h"
#include "tools/kezToolFileText.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldSound.h"
#include "world/kezWorldText.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr float kListGrey = 0.65f;
constexpr float kCaptionGrey = 0.8f;
constexpr float kRed = 0.9f;
constexpr int32_t kListFont = 2;
constexpr int32_t kRowHeight = 15;
constexpr int32_t kFirstRowY = 76;
constexpr float kTransferPerSecond = 10.0f; // percent: a transfer lasts ten seconds
// Each change of an alarmed switch adds this much to the localhost trace level, capped at 100.
constexpr float kAlarmTrace = 10.0f;
// Hostility changes by whole multiples of this amount: $1,499 gives 2.
constexpr int32_t kMoneyPerHostility = 500;
constexpr int32_t kViewerClose = 0;

// Floors like the key crack's version, so points above the first row give a negative row. Local y
// 70 gives FloorDiv(-6, 15) = -1 and not row 0.
int32_t FloorDiv(int32_t value, int32_t divisor)
{
    const int32_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

bool ValidFile(const kezServer& server, int32_t index)
{
    // Checks both the file count and the array bound, so an index left over after a delete is
    // rejected.
    return index >= 0 && index < server.m_FileCount && index < kMaxFiles;
}

// The selected file's side: the target's list when the remote row was clicked last.
const kezServer& SelectedServer(const kezServerInterface& state, kezToolContext& context)
{
    return state.m_SelectedSide == 1 ? context.Localhost() : context.Target();
}

int32_t SelectedIndex(const kezServerInterface& state)
{
    return state.m_SelectedSide == 1 ? state.m_LocalFile : state.m_RemoteFile;
}

void DrawLists(kezTextWindow& window, const kezServer& target, const kezServer& localhost)
{
    for (int32_t i = 0; i < target.m_FileCount && i < kMaxFiles; ++i)
        window.DrawText(30, kFirstRowY + kRowHeight * i, kListGrey, kListGrey, kListGrey, kListFont, "%s",
                        target.m_FileName[i]);
    for (int32_t i = 0; i < localhost.m_FileCount && i < kMaxFiles; ++i)
        window.DrawText(230, kFirstRowY + kRowHeight * i, kListGrey, kListGrey, kListGrey, kListFont, "%s",
                        localhost.m_FileName[i]);
}

void DrawProgressBar(kezTextWindow& window, float progress)
{
    // One pixel column per half percent: 200 pixels when full.
    int32_t columns = 0;
    // Counts columns up to 2 * progress, capped at 200. Progress 37.3 stops at 75 columns, a box
    // from x 410 to 484.
    while (static_cast<float>(columns) < 2.0f * progress && columns < 200)
        ++columns;
    if (columns > 0)
        window.DrawBox(410, 15, 410 + columns - 1, 25, kRed, 0.0f, 0.0f, 1.0f);
}

void UpdateSwitches(kezTextWindow& window, kezToolContext& context)
{
    kezServer& target = context.Target();
    for (int32_t k = 0; k < kMaxSwitches; ++k) {
        // Each switch k owns toggle item kInterfaceSwitchFirst + 2k. OpenInterface sets it to -1
        // when the switch has no type.
        const int32_t toggle = window.m_ToggleState[kInterfaceSwitchFirst + 2 * k];
        if (target.m_SwitchType[k] <= kSwitchNone || toggle == -1)
            continue;
        // The state is copied every frame, but the alarm fires only on a real change.
        const bool changed = target.m_SwitchState[k] != toggle;
        target.m_SwitchState[k] = toggle;
        if (!changed || target.m_SwitchType[k] != kSwitchAlarmed)
            continue;
        kezServer& localhost = context.Localhost();
        localhost.m_TraceLevel += kAlarmTrace;
        if (localhost.m_TraceLevel > 100.0f)
            localhost.m_TraceLevel = 100.0f;
        // Downgrading the switch makes its alarm fire only once.
        target.m_SwitchType[k] = kSwitchPlain;
        context.m_Status.PrintLine("[WARNING] Unauthorized switch use detected. Tracelevel +%d %s",
                                   static_cast<int32_t>(kAlarmTrace), "%");
        worldPlaySound("kez-audio/kez-audiofx-impact.wav");
    }
}

void ShowCamera(kezTextWindow& window, const kezServer& target)
{
    // The last argument follows the state of switch 0.
    if (target.m_CameraView)
        window.SetItem(kInterfaceCamera, target.m_CameraViewImage, 429, 89, target.m_SwitchState[0] != 0);
}

void FinishTransfer(kezServerInterface& state, kezToolContext& context)
{
    kezServer& target = context.Target();
    kezServer& localhost = context.Localhost();
    kezTextWindow& status = context.m_Status;
    switch (state.m_TransferKind) {
    case kTransferMoneyIn:
        // Money in: all of the target's money moves to the localhost with a clamped add. An AI
        // target grows more hostile by money / 500, so $2,600 gives +5.
        if (target.m_AI == 1)
            target.AdjustHostility(static_cast<float>(target.m_Money / kMoneyPerHostility));
        status.PrintLine("$%d has been transfered to your account.", target.m_Money);
        localhost.m_Money = kezAddClamped(localhost.m_Money, target.m_Money);
        target.m_Money = 0;
        break;
    case kTransferMoneyOut:
        // Money out: all of the localhost's money goes to the target, and an AI target's hostility
        // drops by the same measure.
        if (target.m_AI == 1)
            target.AdjustHostility(-static_cast<float>(localhost.m_Money / kMoneyPerHostility));
        status.PrintLine("$%d has been transfered to [%s].", localhost.m_Money, target.m_Name);
        target.m_Money = kezAddClamped(target.m_Money, localhost.m_Money);
        localhost.m_Money = 0;
        break;
    case kTransferDownload:
        // The console may have deleted the file meanwhile: nothing is left to copy.
        if (ValidFile(target, state.m_RemoteFile)) {
            status.PrintLine("%s has been downloaded to your server.", target.m_FileName[state.m_RemoteFile]);
            localhost.AddFile(target.m_FileName[state.m_RemoteFile], target.m_FilePath[state.m_RemoteFile]);
        }
        break;
    case kTransferUpload:
        // The localhost file may also be gone by now; the index is checked again at finish time.
        if (ValidFile(localhost, state.m_LocalFile)) {
            status.PrintLine("%s has been uploaded to the server.", localhost.m_FileName[state.m_LocalFile]);
            target.AddFile(localhost.m_FileName[state.m_LocalFile], localhost.m_FilePath[state.m_LocalFile]);
        }
        break;
    default: break;
    }
    // Resetting both fields frees the buttons in the same frame.
    state.m_TransferKind = kTransferNone;
    state.m_TransferProgress = 0.0f;
}

void View(kezServerInterface& state, kezToolContext& context, kezTextWindow& fileView)
{
    const kezServer& server = SelectedServer(state, context);
    const int32_t index = SelectedIndex(state);
    // Side -1 means nothing is selected. The index is checked too, since a delete may have shrunk
    // the list.
    if (state.m_SelectedSide == -1 || !ValidFile(server, index)) {
        toolReportError(context.m_Status, "Please select a file to view...");
        return;
    }
    // Setting this flag makes RunInterface hand later frames to the viewer.
    state.m_FileViewOpen = 1;
    fileView.Toggle();
    fileView.Clear();
    toolLoadModText(fileView, context.m_Level, server.m_FilePath[index]);
}

void Delete(kezServerInterface& state, kezToolContext& context)
{
    kezServer& server = state.m_SelectedSide == 1 ? context.Localhost() : context.Target();
    const int32_t index = SelectedIndex(state);
    if (state.m_SelectedSide == -1 || !ValidFile(server, index)) {
        toolReportError(context.m_Status, "Please select a file to delete...");
        return;
    }
    InterfaceRemoveFile(server, index);
    // Deleting shifts later files up, so every selection is cleared rather than left pointing at a
    // different file.
    state.m_LocalFile = -1;
    state.m_RemoteFile = -1;
    state.m_SelectedSide = -1;
}

void Transfer(kezServerInterface& state, kezToolContext& context)
{
    // The target's money comes first; localhost money goes out only when the target has none. If
    // neither has money the kind stays kTransferNone, because calls only happen while no transfer
    // runs.
    if (context.Target().m_Money > 0)
        state.m_TransferKind = kTransferMoneyIn;
    else if (context.Localhost().m_Money > 0)
        state.m_TransferKind = kTransferMoneyOut;
    if (state.m_TransferKind == kTransferNone)
        toolReportError(context.m_Status, "There is no money available for transfer.");
    else
        context.m_Status.PrintLine("Money transfer in progress.");
}

// A copy toward `to` of the file selected on `from`; the refusals name the side that lacks room.
void Copy(kezServerInterface& state, kezToolContext& context, bool download)
{
    // A download copies from target to localhost, and an upload the other way.
    const kezServer& from = download ? context.Target() : context.Localhost();
    const kezServer& to = download ? context.Localhost() : context.Target();
    const int32_t index = download ? state.m_RemoteFile : state.m_LocalFile;
    if (!ValidFile(from, index)) {
        toolReportError(context.m_Status, "%s",
                        download ? "Please select a file to download." : "Please select a file to upload.");
        return;
    }
    // The refusals come in order: no valid selection, no room on the receiving side, then the file
    // already present.
    if (to.m_FileCount >= kMaxFiles) {
        toolReportError(context.m_Status, "%s",
                        download ? "No space availabe on your server, to download this file."
                                 : "No space availabe on the server, to upload this file.");
        return;
    }
    if (to.HasFile(from.m_FileName[index], from.m_FilePath[index])) {
        toolReportError(context.m_Status, "%s",
                        download ? "This file is already present on your server."
                                 : "This file is already present on the server.");
        return;
    }
    context.m_Status.PrintLine(download ? "Downloading %s..." : "Uploading %s...", from.m_FileName[index]);
    // Nothing is copied yet. FinishTransfer reads the selected index again after the ten seconds.
    state.m_TransferKind = download ? kTransferDownload : kTransferUpload;
}

} // namespace

int32_t InterfaceShownMoney(const kezServerInterface& state, const kezServer& target, const kezServer& localhost)
{
    // Shown money moves with progress. Money in at 40 percent on a $1,000 target shows $600. Money
    // out at 50 percent with $500 local and $200 remote shows $450.
    double shown = target.m_Money;
    const double part = static_cast<double>(state.m_TransferProgress) / 100.0;
    if (state.m_TransferKind == kTransferMoneyIn)
        shown -= static_cast<double>(kezTruncate(target.m_Money * part));
    else if (state.m_TransferKind == kTransferMoneyOut)
        shown += static_cast<double>(kezTruncate(localhost.m_Money * part));
    return kezTruncate(shown);
}

int32_t InterfaceRowAt(int32_t localY, int32_t fileCount)
{
    const int32_t row = FloorDiv(localY - kFirstRowY, kRowHeight);
    // A row is valid only if it is under the file count and kMaxFiles.
    return row >= 0 && row < fileCount && row < kMaxFiles ? row : -1;
}

void InterfaceRemoveFile(kezServer& server, int32_t index)
{
    if (!ValidFile(server, index))
        return;
    // Shifts later entries down one place; removing index 1 of 4 copies 2 to 1 and 3 to 2. The
    // last slot keeps its old bytes but lies outside the count.
    for (int32_t i = index; i + 1 < server.m_FileCount && i + 1 < kMaxFiles; ++i) {
        memcpy(server.m_FileName[i], server.m_FileName[i + 1], sizeof server.m_FileName[i]);
        memcpy(server.m_FilePath[i], server.m_FilePath[i + 1], sizeof server.m_FilePath[i]);
    }
    --server.m_FileCount;
}

void OpenInterface(kezServerInterface& state, kezToolContext& context, kezTextWindow& fileView)
{
    kezTextWindow& window = context.m_Window;
    const kezServer& target = context.Target();
    for (int32_t k = 0; k < kMaxSwitches; ++k) {
        // Both pictures of each switch are placed at x 20, y 285 + 30k and hidden. The toggle
        // stays -1 unless the switch has a type.
        const int32_t item = kInterfaceSwitchFirst + 2 * k;
        for (int32_t picture : {item, item + 1}) {
            window.m_ItemX[picture] = 20;
            window.m_ItemY[picture] = 285 + 30 * k;
            window.m_ItemVisible[picture] = 0;
        }
        window.m_ToggleState[item] = -1;
        if (target.m_SwitchType[k] > kSwitchNone)
            window.SetToggle(item, target.m_SwitchState[k]);
    }
    // A new session starts with no transfer and no selection.
    state.m_TransferKind = kTransferNone;
    state.m_TransferProgress = 0.0f;
    state.m_LocalFile = -1;
    state.m_RemoteFile = -1;
    state.m_SelectedSide = -1;
    // A viewer left open when the interface was closed from the toolbar would cover the new session.
    if (state.m_FileViewOpen == 1 || fileView.IsOpen())
        fileView.Hide();
    state.m_FileViewOpen = 0;
    // Clearing first means a server without a camera view never shows the previous server's
    // picture.
    window.SetItem(kInterfaceCamera, nullptr, 0, 0, 0);
    ShowCamera(window, target);
    window.Toggle();
}

void RunInterface(kezServerInterface& state, kezToolContext& context, kezTextWindow& fileView)
{
    const kezFrameInput& input = context.m_Input;
    kezServer& target = context.Target();
    kezServer& localhost = context.Localhost();

    // While the viewer is open, the main window is neither drawn nor updated. No transfer can be
    // running then, because View is dropped during transfers.
    fileView.Render();
    if (state.m_FileViewOpen == 1) {
        const kezServer& server = SelectedServer(state, context);
        const int32_t index = SelectedIndex(state);
        if (ValidFile(server, index))
            fileView.DrawText(20, 333, kListGrey, kListGrey, kListGrey, 0,
                              state.m_SelectedSide == 0 ? "Remote file: [%s]" : "Local file: [%s]",
                              server.m_FileName[index]);
        // Escape closes the viewer as well as its button.
        if (fileView.WasClicked(kViewerClose) || input.m_Key == KEY_ESCAPE) {
            fileView.Toggle();
            state.m_FileViewOpen = 0;
        }
        return;
    }

    kezTextWindow& window = context.m_Window;
    window.Render();
    if (!window.IsOpen())
        return;

    for (int32_t k = 0; k < kMaxSwitches; ++k)
        if (target.m_SwitchType[k] != kSwitchNone)
            window.DrawText(90, 287 + 30 * k, kCaptionGrey, kCaptionGrey, kCaptionGrey, 0, "%s",
                            target.m_SwitchText[k]);

    const int32_t money = InterfaceShownMoney(state, target, localhost);
    // Below $1 the label reads "no money".
    if (money < 1)
        window.DrawText(435, 248, kRed, 0.0f, 0.0f, kListFont, "no money");
    else
        window.DrawText(435, 248, kRed, 0.0f, 0.0f, kListFont, "$%d", money);

    DrawLists(window, target, localhost);
    DrawProgressBar(window, state.m_TransferProgress);

    // The row under the pointer, and the click that selects it while nothing is being copied.
    const int32_t x = window.LocalX(input.m_X);
    const int32_t y = window.LocalY(input.m_Y);
    // The remote list takes x 20 to 219 and the local list x 220 to 420.
    const int32_t remoteRow = x >= 20 && x < 220 ? InterfaceRowAt(y, target.m_FileCount) : -1;
    const int32_t localRow = x >= 220 && x <= 420 ? InterfaceRowAt(y, localhost.m_FileCount) : -1;
    // Selection is frozen during a transfer, so the index FinishTransfer reads still names the
    // file being copied.
    if (state.m_TransferKind == kTransferNone && input.m_Clicked == 1) {
        if (remoteRow != -1) {
            state.m_RemoteFile = remoteRow;
            state.m_SelectedSide = 0;
        } else if (localRow != -1) {
            state.m_LocalFile = localRow;
            state.m_SelectedSide = 1;
        }
    }

    kezImage& hover = *g_Skin.Image(kSkinFileMarker0);
    kezImage& selected = *g_Skin.Image(kSkinFileMarker1);
    if (remoteRow != -1)
        hover.Render(window.m_X + 21, window.m_Y + 75 + kRowHeight * remoteRow);
    if (localRow != -1)
        hover.Render(window.m_X + 221, window.m_Y + 75 + kRowHeight * localRow);
    if (ValidFile(target, state.m_RemoteFile)) {
        window.DrawText(30, 60, kRed, 0.0f, 0.0f, kListFont, "%s", target.m_FileName[state.m_RemoteFile]);
        selected.Render(window.m_X + 21, window.m_Y + 75 + kRowHeight * state.m_RemoteFile);
    }
    if (ValidFile(localhost, state.m_LocalFile)) {
        window.DrawText(230, 60, kRed, 0.0f, 0.0f, kListFont, "%s", localhost.m_FileName[state.m_LocalFile]);
        selected.Render(window.m_X + 221, window.m_Y + 75 + kRowHeight * state.m_LocalFile);
    }

    // Switches and the camera update even during a transfer, so toggles act at once.
    UpdateSwitches(window, context);
    ShowCamera(window, target);

    if (state.m_TransferKind != kTransferNone) {
        // Ten percent per second of frame time: a frame of 0.016 s adds 0.16.
        state.m_TransferProgress += kTransferPerSecond * g_FrameTime;
        if (state.m_TransferProgress >= 100.0f) {
            // Clamped to 100 before finishing; FinishTransfer then resets progress to 0.
            state.m_TransferProgress = 100.0f;
            FinishTransfer(state, context);
        }
    }
    // Checked again after FinishTransfer, so the buttons work in the very frame a transfer ends.
    if (state.m_TransferKind != kTransferNone) {
        // The buttons wait for the transfer: their clicks are dropped.
        for (int32_t item : {kInterfaceView, kInterfaceLogout, kInterfaceTransfer, kInterfaceDownload, kInterfaceUpload,
                             kInterfaceDelete})
            window.WasClicked(item);
        return;
    }

    if (window.WasClicked(kInterfaceView))
        View(state, context, fileView);
    if (window.WasClicked(kInterfaceDelete))
        Delete(state, context);
    if (window.WasClicked(kInterfaceLogout)) {
        context.m_Mode = 0;
        window.Toggle();
    }
    // On the localhost, money and file transfers are refused. The first refused button returns and
    // skips the later checks.
    if (context.m_Target == kLocalhost) {
        for (int32_t item : {kInterfaceTransfer, kInterfaceDownload, kInterfaceUpload}) {
            if (window.WasClicked(item)) {
                toolReportError(context.m_Status, "This function is not available on your localhost.");
                return;
            }
        }
    }
    if (window.WasClicked(kInterfaceTransfer))
        Transfer(state, context);
    if (window.WasClicked(kInterfaceDownload))
        Copy(state, context, true);
    if (window.WasClicked(kInterfaceUpload))
        Copy(state, context, false);
}

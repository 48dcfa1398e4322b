// Server interface: on a server the player holds access to (or the localhost), its files beside the
// localhost's, ten-second copies both ways, a file viewer, deletion, the money transfer, and the server's
// switches, one of which may drive a camera picture. An alarmed switch raises the trace level once.
#pragma once

#include <cstdint>

struct kezToolContext;
class kezServer;
class kezTextWindow;

enum kezTransferKind : int32_t {
    kTransferNone = 0,
    kTransferMoneyIn = 1,  // the target's money to the localhost
    kTransferMoneyOut = 2, // the localhost's money to the target
    kTransferUpload = 3,
    kTransferDownload = 4,
};

struct kezServerInterface {
    int32_t m_TransferKind = kTransferNone;
    // 0..100 percent of the running transfer.
    float m_TransferProgress = 0.0f;
    // Selected rows, -1 none.
    int32_t m_LocalFile = -1;
    int32_t m_RemoteFile = -1;
    // -1 nothing selected, 0 the remote row was clicked last, 1 the local row.
    int32_t m_SelectedSide = -1;
    int32_t m_FileViewOpen = 0;
};

// Item numbers of the interface window.
enum kezInterfaceItem : int32_t {
    kInterfaceLogout = 0,
    kInterfaceTransfer = 2,
    kInterfaceUpload = 4,
    kInterfaceDownload = 6,
    kInterfaceView = 8,
    kInterfaceSwitchFirst = 10, // switch k is item 10 + 2k (off picture), 11 + 2k (on picture)
    kInterfaceCamera = 16,
    kInterfaceDelete = 17,
};

// The game has checked access (or the target is the localhost). Sets up the switches and the camera,
// forgets any earlier transfer and selection, and opens the window.
void OpenInterface(kezServerInterface& state, kezToolContext& context, kezTextWindow& fileView);
// Every frame while the tool's mode is on and the interface window open.
void RunInterface(kezServerInterface& state, kezToolContext& context, kezTextWindow& fileView);
// The target's money as the window shows it: during a money transfer it moves with the progress.
int32_t InterfaceShownMoney(const kezServerInterface& state, const kezServer& target, const kezServer& localhost);
// The row of a list under a window-relative point, or -1.
int32_t InterfaceRowAt(int32_t localY, int32_t fileCount);
// Removes a file from a server's list; later entries move up.
void InterfaceRemoveFile(kezServer& server, int32_t index);

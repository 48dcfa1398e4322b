// Messages window: the scripted messages received so far, listed by subject, with the selected one's text
// in the pane beside the list. It changes nothing in the world but which message is selected.
#pragma once

#include <cstdint>

struct kezToolContext;
class kezTextWindow;

// The list row under a window-relative point, or -1.
int32_t MessagesRowAt(int32_t localX, int32_t localY, int32_t receivedCount);
// Every frame while the tool's mode is on and the list window open; textPane shows the selected message.
void RunMessages(kezToolContext& context, kezTextWindow& textPane);

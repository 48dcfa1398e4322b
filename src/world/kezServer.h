// One server of a level. Server 0 is the player's localhost and carries the player's trace level, money,
// score, CPU, firewall, integrity and charges; the rest of the game refers to servers by their index.
#pragma once

#include "world/kezWorldLimits.h"

class kezImage;

enum kezSwitchType : int32_t {
    kSwitchNone = 0,
    kSwitchPlain = 1,
    kSwitchCamera = 2,
    kSwitchAlarmed = 3,
};

class kezServer {
public:
    kezServer() { ResetServer(); }
    kezServer(const kezServer&) = delete;
    kezServer& operator=(const kezServer&) = delete;

    // Start values before a level's info file is read.
    void ResetServer();
    // A server's access code is a product of two draws below 99.
    static int32_t NewAccessCode();
    // Draws a code different from the current one: every access anyone held to the server is gone.
    void ChangeAccessCode();

    // The one test of "hacked": the code matches and no authentication (value exactly 1) is left.
    bool HasAccess(int32_t code) const;
    bool HasFile(const char* name, const char* path = nullptr) const;
    int32_t FindFile(const char* name) const;
    void AddFile(const char* name, const char* path);
    void AdjustHostility(float delta);

    int32_t GetScreenX() const { return m_ScreenX + m_OffsetX; }
    int32_t GetScreenY() const { return m_ScreenY + m_OffsetY; }
    void SetMapPosition(int32_t x, int32_t y)
    {
        m_ScreenX = x;
        m_ScreenY = y;
    }
    void SetOffset(int32_t x, int32_t y)
    {
        m_OffsetX = x;
        m_OffsetY = y;
    }
    void ClearSelection();

    // Sets m_ShortName from m_Name: everything before the first '.'.
    void BuildShortName();

    char m_Name[kServerNameSize];
    int32_t m_LabelRight;
    int32_t m_AI;
    int32_t m_Revealed;
    int32_t m_Integrity;
    int32_t m_Firewall;
    int32_t m_CPU;
    int32_t m_VoicePrint;
    int32_t m_RetinaScan;
    int32_t m_EncryptionKey;
    int32_t m_Money;
    int32_t m_SwitchType[kMaxSwitches];
    int32_t m_SwitchState[kMaxSwitches];
    char m_SwitchText[kMaxSwitches][kTextSize];
    int32_t m_FileCount;
    char m_FileName[kMaxFiles][kTextSize];
    char m_FilePath[kMaxFiles][kTextSize];
    int32_t m_CameraView;
    kezImage* m_CameraViewImage = nullptr; // owned by the level (released when replaced and at exit)
    int32_t m_OpenWorld;
    char m_BypassVoicePrint[kPasswordSize];
    char m_BypassRetinaScan[kPasswordSize];
    char m_BypassEncryptionKey[kPasswordSize];
    float m_Hostile;
    float m_HostileCountDown;
    float m_AttackProgress;
    int32_t m_AttackTarget;
    char m_ShortName[kTextSize];
    int32_t m_StoleMoney;
    float m_SpendCooldown;
    float m_RespawnTimer;
    int32_t m_FirewallAttacks;
    int32_t m_DosAttacks;
    int32_t m_EmpAttacks;
    int32_t m_OpenWorldScore;
    int32_t m_AttackInterval;
    int32_t m_AttackCount;
    int32_t m_AccessCode;
    int32_t m_KnownAccessCode[kMaxServers];
    float m_AccessTimer;
    int32_t m_VoiceSamples[kVoiceSampleCount];
    int32_t m_VoiceSpeed;
    int32_t m_VoiceWidth;
    int32_t m_VoiceShift;
    int32_t m_DoubleClickArmed;
    float m_Latitude;
    float m_Longitude;
    float m_ShownLatitude;
    float m_ShownLongitude;
    float m_EmpCharge;
    float m_DosCharge;
    float m_TraceLevel;
    int32_t m_IsLocalhost;
    char m_Label[kTextSize];
    float m_LabelScramble;
    int32_t m_Score;
    int32_t m_ShownScore;
    int32_t m_Selected;
    int32_t m_ScreenX = 0;
    int32_t m_ScreenY = 0;
    float m_FrameMs;
    int32_t m_ClickPending;
    int32_t m_PrevClickTime;
    int32_t m_LastClickTime;
    float m_HoverGlow;
    int32_t m_Hovered;
    int32_t m_OffsetX = 0;
    int32_t m_OffsetY = 0;
};

// The map's hover state, cleared with a server's selection.
extern int32_t g_HoverCount;
// 0..100: how far the selected server's selection animation has run.
extern float g_SelectionProgress;

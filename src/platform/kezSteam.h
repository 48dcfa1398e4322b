// Our own stand-in for the storefront platform's client library: the operations the game calls, with the
// platform absent by default. Tests switch on a simulated platform (kezSteamSimulation.h) that records
// achievements, stats and leaderboard uploads and answers through callbacks inside SteamAPI_RunCallbacks.
#pragma once

#include <cstdint>

using SteamAPICall_t = uint64_t;
using SteamLeaderboard_t = uint64_t;
// Zero marks no call: issued ids never take it, and a call result set with it stays inactive.
constexpr SteamAPICall_t k_SteamAPICallInvalid = 0;

enum kezSteamResult : int32_t { k_EResultOK = 1, k_EResultFail = 2, k_EResultInvalidParam = 8 };
enum kezLeaderboardUploadMethod : int32_t {
    k_ELeaderboardUploadScoreMethodKeepBest = 1,
    k_ELeaderboardUploadScoreMethodForceUpdate = 2
};

// Callback and call-result records. Each carries its kind so that registration can match them.
enum kezSteamCallbackKind : int32_t {
    // Starts at 1 so the zero default of m_Kind matches no record.
    kSteamUserStatsReceived = 1,
    kSteamUserStatsStored,
    kSteamUserAchievementStored,
    kSteamLeaderboardFindResult,
    kSteamLeaderboardScoreUploaded,
};

// Records are copied byte for byte through the pending queue, so they must stay trivially
// copyable.
struct UserStatsReceived_t {
    static constexpr kezSteamCallbackKind k_Kind = kSteamUserStatsReceived;
    uint64_t m_nGameID;
    int32_t m_eResult;
};
struct UserStatsStored_t {
    static constexpr kezSteamCallbackKind k_Kind = kSteamUserStatsStored;
    uint64_t m_nGameID;
    int32_t m_eResult;
};
struct UserAchievementStored_t {
    static constexpr kezSteamCallbackKind k_Kind = kSteamUserAchievementStored;
    uint64_t m_nGameID;
};
struct LeaderboardFindResult_t {
    static constexpr kezSteamCallbackKind k_Kind = kSteamLeaderboardFindResult;
    SteamLeaderboard_t m_hSteamLeaderboard;
    uint8_t m_bLeaderboardFound;
};
struct LeaderboardScoreUploaded_t {
    static constexpr kezSteamCallbackKind k_Kind = kSteamLeaderboardScoreUploaded;
    uint8_t m_bSuccess;
    int32_t m_nScore;
};

// Registration base: the layer calls Run with the record and the call's failure flag.
class kezSteamCallbackBase {
public:
    virtual ~kezSteamCallbackBase() = default;
    // record points at a record of the kind this object was registered for; ioFailure comes from
    // the queued answer.
    virtual void Run(const void* record, bool ioFailure) = 0;
    // Set both by the derived constructors and by SteamAPI_RegisterCallback; broadcast dispatch
    // compares it with each record's kind.
    kezSteamCallbackKind m_Kind{};
};

bool SteamAPI_Init();
void SteamAPI_Shutdown();
void SteamAPI_RunCallbacks();
void SteamAPI_RegisterCallback(kezSteamCallbackBase* callback, int32_t kind);
void SteamAPI_UnregisterCallback(kezSteamCallbackBase* callback);
void SteamAPI_RegisterCallResult(kezSteamCallbackBase* callback, SteamAPICall_t call);
void SteamAPI_UnregisterCallResult(kezSteamCallbackBase* callback, SteamAPICall_t call);

class kezSteamFriends {
public:
    void ActivateGameOverlayToWebPage(const char* url);
};

class kezSteamUser {
public:
    bool BLoggedOn();
};

class kezSteamUtils {
public:
    uint32_t GetAppID();
};

class kezSteamUserStats {
public:
    bool RequestCurrentStats();
    bool GetAchievement(const char* name, bool* achieved);
    const char* GetAchievementDisplayAttribute(const char* name, const char* key);
    bool SetAchievement(const char* name);
    bool StoreStats();
    bool GetStat(const char* name, int32_t* value);
    bool GetStat(const char* name, float* value);
    bool SetStat(const char* name, int32_t value);
    bool SetStat(const char* name, float value);
    bool UpdateAvgRateStat(const char* name, float countThisSession, double sessionLength);
    SteamAPICall_t FindLeaderboard(const char* name);
    SteamAPICall_t UploadLeaderboardScore(SteamLeaderboard_t leaderboard, kezLeaderboardUploadMethod method,
                                          int32_t score, const int32_t* details, int32_t detailCount);
};

// Each returns its interface, or none while the platform is absent.
kezSteamFriends* SteamFriends();
kezSteamUserStats* SteamUserStats();
kezSteamUser* SteamUser();
kezSteamUtils* SteamUtils();

// A callback bound to an owner's method; registers itself for as long as it lives.
template <class Owner, class Record> class kezSteamCallback : public kezSteamCallbackBase {
public:
    using Handler = void (Owner::*)(Record*);
    // Registers itself at once; the registry keeps this address, which is why copying is deleted.
    kezSteamCallback(Owner* owner, Handler handler) : m_Owner(owner), m_Handler(handler)
    {
        m_Kind = Record::k_Kind;
        SteamAPI_RegisterCallback(this, Record::k_Kind);
    }
    // Unregistering on destruction keeps RunCallbacks from calling a destroyed object, even one
    // destroyed by another handler during the same run.
    ~kezSteamCallback() override { SteamAPI_UnregisterCallback(this); }
    kezSteamCallback(const kezSteamCallback&) = delete;
    kezSteamCallback& operator=(const kezSteamCallback&) = delete;
    void Run(const void* record, bool) override
    {
        // The handler gets a copy, so it may change the record without touching the queued bytes.
        Record copy = *static_cast<const Record*>(record);
        (m_Owner->*m_Handler)(&copy);
    }

private:
    Owner* m_Owner;
    Handler m_Handler;
};

// The answer to one pending call, delivered once.
template <class Owner, class Record> class kezSteamCallResult : public kezSteamCallbackBase {
public:
    using Handler = void (Owner::*)(Record*, bool ioFailure);
    // Nothing is registered until Set gives a call id.
    kezSteamCallResult() { m_Kind = Record::k_Kind; }
    // Cancelling on destruction keeps a pending answer from reaching a destroyed object.
    ~kezSteamCallResult() override { Cancel(); }
    kezSteamCallResult(const kezSteamCallResult&) = delete;
    kezSteamCallResult& operator=(const kezSteamCallResult&) = delete;
    void Set(SteamAPICall_t call, Owner* owner, Handler handler)
    {
        // Any earlier call is cancelled first, so one object waits for at most one call; an
        // invalid id leaves it inactive, which is how a request refused up front shows.
        Cancel();
        m_Call = call;
        m_Owner = owner;
        m_Handler = handler;
        if (call != k_SteamAPICallInvalid)
            SteamAPI_RegisterCallResult(this, call);
    }
    void Cancel()
    {
        if (m_Call != k_SteamAPICallInvalid)
            SteamAPI_UnregisterCallResult(this, m_Call);
        m_Call = k_SteamAPICallInvalid;
    }
    bool IsActive() const { return m_Call != k_SteamAPICallInvalid; }
    void Run(const void* record, bool ioFailure) override
    {
        // Cleared before the handler runs because the registry has already dropped this entry, and
        // so the handler may call Set again for a follow-up call.
        m_Call = k_SteamAPICallInvalid;
        Record copy = *static_cast<const Record*>(record);
        (m_Owner->*m_Handler)(&copy, ioFailure);
    }

private:
    SteamAPICall_t m_Call = k_SteamAPICallInvalid;
    Owner* m_Owner = nullptr;
    Handler m_Handler = nullptr;
};

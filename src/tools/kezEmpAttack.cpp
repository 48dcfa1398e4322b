// EMP satellite: aim the dish at the target, then hold it there while the blast grows.
#include "tools/kezEmpAttack.h"

#include "gui/kezGuiSkin.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezImage.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezSystem.h"
#include "tools/kezHackCounters.h"
#include "tools/kezToolContext.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldSound.h"

#include <cmath>

namespace {

constexpr float kTurnSpeed = 15.0f;
// Not quite 0: the pictures keep the rotating path they use while turning.
constexpr float kRestSpeed = 0.001f;
// This scale speed is restored by ResetEmp and by each new blast.
constexpr float kBlastSpeed = 0.3f;
// The blast is drawn 128 pixels left of and above the target's screen point.
constexpr int32_t kBlastHalf = 128;
// Start angles are whole degrees 0..179.
constexpr int32_t kStartAngles = 180;
constexpr float kDegreesPerRadian = 180.0f / 3.1415927f;

// The dish pictures belong to the shared skin, so their angle, scale and speed carry over between
// attacks unless StartEmp or ResetEmp sets them.
kezImage& Dish()
{
    return *g_Skin.Image(kSkinEmpSatellite);
}

kezImage& AlignedDish()
{
    return *g_Skin.Image(kSkinEmpSatelliteAligned);
}

// Its scale is the blast's progress, 0..1; 1 while no blast runs.
kezImage& Blast()
{
    return *g_Skin.Image(kSkinEmpBlast);
}

// Both pictures get the same speed, because only one is drawn, and so turned, in any frame.
void SetDishSpeed(float speed)
{
    Dish().m_AngleSpeed = speed;
    AlignedDish().m_AngleSpeed = speed;
}

// For bearing 30, angles 0..74 are refused and 75..179 remain: 105 choices.
bool StartAngleAllowed(int32_t angle, float bearing)
{
    return std::fabs(static_cast<float>(angle) - bearing) >= kEmpStartGap;
}

// Two points come off each stat, floored at 0, so a firewall of 1 becomes 0. Clearing the mode
// ends the tool; there is no window to close.
void Succeed(kezToolContext& context)
{
    kezServer& target = context.Target();
    kezServer& localhost = context.Localhost();
    target.m_Integrity = target.m_Integrity > 2 ? target.m_Integrity - 2 : 0;
    target.m_Firewall = target.m_Firewall > 2 ? target.m_Firewall - 2 : 0;
    localhost.m_EmpCharge = 0.0f;
    localhost.m_EmpAttacks += 1;
    target.AdjustHostility(20.0f + 5.0f * g_Difficulty);
    context.m_Mode = 0;
    toolCountAchievement(kAchievementEmpAttacks);
    localhost.m_Score += 250;
}

} // namespace

// The bearing is the atan2 of the cross and dot products of straight up, (0, -1) in screen
// coordinates, with the direction to the target. A target straight to the right gives 90.
float EmpBearing(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY)
{
    const Vector2 direction = Vector2(static_cast<float>(toX - fromX), static_cast<float>(toY - fromY)).Normalize();
    const Vector2 up(0.0f, -1.0f);
    return std::atan2(up.Cross(direction), up.Dot(direction)) * kDegreesPerRadian;
}

// pick is a uniform index among the allowed angles. The post-decrement returns the angle where it
// reaches 0, so pick 2 yields the third allowed angle.
float EmpStartAngle(float bearing)
{
    // The excluded band covers at most 90 of the 180 angles, so there is always a choice.
    int32_t allowed = 0;
    for (int32_t angle = 0; angle < kStartAngles; ++angle)
        allowed += StartAngleAllowed(angle, bearing) ? 1 : 0;
    int32_t pick = sysRandom(allowed);
    for (int32_t angle = 0; angle < kStartAngles; ++angle) {
        if (StartAngleAllowed(angle, bearing) && pick-- == 0)
            return static_cast<float>(angle);
    }
    return 0.0f; // not reached
}

// A blast scale of 1 is the marker for no blast running, which RunEmp reads before starting one.
void ResetEmp(kezEmpAttack& emp)
{
    emp.m_EmpRotating = 0;
    emp.m_EmpAligned = 0;
    emp.m_EmpTargetAngle = 0.0f;
    Blast().m_Scale = 1.0f;
    Blast().m_ScaleSpeed = kBlastSpeed;
    SetDishSpeed(kRestSpeed);
}

// The bearing is measured from the dish centre, its top-left plus 64, to the target's screen
// point.
void StartEmp(kezEmpAttack& emp, kezToolContext& context, int32_t dishX, int32_t dishY)
{
    worldPlaySound("kez-audio/soundfx-voice-engaging.wav");
    const kezServer& target = context.Target();
    emp.m_EmpTargetAngle =
        EmpBearing(dishX + kEmpDishCentre, dishY + kEmpDishCentre, target.GetScreenX(), target.GetScreenY());
    kezImage& dish = Dish();
    dish.m_Scale = 0.0f;
    dish.m_Alpha = 0.0f;
    emp.m_EmpRotating = 0;
    emp.m_EmpAligned = 0;
    dish.m_Angle = EmpStartAngle(emp.m_EmpTargetAngle);
    // Both pictures start at the same angle, so the handover between them in RunEmp does not jump.
    AlignedDish().m_Angle = dish.m_Angle;
    SetDishSpeed(kRestSpeed);
    // A blast left half-grown by an abandoned EMP does not carry over to this one.
    Blast().m_Scale = 1.0f;
}

// The speed change is applied to both pictures together, so whichever is drawn next turns or
// rests.
void EmpClick(kezEmpAttack& emp)
{
    emp.m_EmpRotating = emp.m_EmpRotating ? 0 : 1;
    SetDishSpeed(emp.m_EmpRotating ? kTurnSpeed : kRestSpeed);
}

void RunEmp(kezEmpAttack& emp, kezToolContext& context, int32_t dishX, int32_t dishY)
{
    kezImage& dish = Dish();
    kezImage& aligned = AlignedDish();
    kezImage& blast = Blast();
    // This brings the angle into the bearing's -180..180 range, so 190 becomes -170. Only one 360
    // is taken per frame.
    if (dish.m_Angle > 180.0f)
        dish.m_Angle -= 360.0f;

    const kezServer& target = context.Target();
    const int32_t targetX = target.GetScreenX();
    const int32_t targetY = target.GetScreenY();
    g_KezRenderer.RenderThickLine(dishX + kEmpDishCentre, dishY + kEmpDishCentre, targetX, targetY, 0.5f, 0.5f, 0.5f,
                                  2.0f);
    if (emp.m_EmpRotating)
        g_KezRenderer.RenderText(dishX + 5, dishY - 36, 0.65f, 0.65f, 0.65f, 2,
                                 "[click] to STOP when the satellite is aligned.");
    else
        g_KezRenderer.RenderText(dishX + 5, dishY - 36, 0.65f, 0.65f, 0.65f, 2,
                                 "[click] to START aligning the satellite.");
    g_KezRenderer.RenderText(dishX + 5, dishY - 24, 0.65f, 0.65f, 0.65f, 2, "alignment: %3.2f / %3.2f",
                             static_cast<double>(dish.m_Angle), static_cast<double>(emp.m_EmpTargetAngle));

    // Only the picture drawn this frame turns, so the two hand the angle over as the dish enters or leaves
    // the band.
    if (std::fabs(emp.m_EmpTargetAngle - dish.m_Angle) < kEmpAlignedBand) {
        // While inside the band, the aligned picture is the one turning, so its angle is copied
        // back. The dish then continues from there when it leaves the band.
        dish.m_Angle = aligned.m_Angle;
        aligned.Render(dishX, dishY);
        if (emp.m_EmpRotating)
            g_KezRenderer.RenderText(dishX + 5, dishY - 12, 0.9f, 0.0f, 0.0f, 2, "satellite aligned.");
        emp.m_EmpAligned = 1;
    } else {
        dish.Render(dishX, dishY);
        aligned.m_Angle = dish.m_Angle;
        g_KezRenderer.RenderText(dishX + 5, dishY - 12, 0.95f, 0.95f, 0.95f, 2, "satellite NOT aligned.");
        emp.m_EmpAligned = 0;
    }
    // A blast under way waits, at its progress, while the dish turns or points elsewhere.
    if (!emp.m_EmpAligned || emp.m_EmpRotating)
        return;

    // With no blast running, one starts at scale 0 and the frame ends, so the blast is first drawn
    // on the next aligned, resting frame.
    if (blast.m_Scale >= 1.0f) {
        worldPlaySound("kez-audio/kez-soundfx-emp.wav");
        blast.m_ScaleSpeed = kBlastSpeed;
        blast.m_Scale = 0.0f;
        return;
    }
    blast.Render(targetX - kBlastHalf, targetY - kBlastHalf);
    g_KezRenderer.RenderText(dishX + 5, dishY - 12, 0.65f, 0.65f, 0.65f, 2, "EMP attack progress: %3.2f%%",
                             static_cast<double>(100.0f * blast.m_Scale));
    // Succeed clears the mode while the scale stays at 1. A later StartEmp therefore finds no
    // blast running.
    if (blast.m_Scale >= 1.0f)
        Succeed(context);
}

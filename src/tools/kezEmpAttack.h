// EMP satellite: a dish at the lower left of the map is turned by clicks until it points at the target
// within 5 degrees; a blast then grows over the target and takes two points of firewall and two of
// integrity. The tool has no window: it draws onto the game screen.
#pragma once

#include <cstdint>

struct kezToolContext;

// The dish picture is 128 pixels square; its centre is the pivot.
constexpr int32_t kEmpDishCentre = 64;
constexpr float kEmpAlignedBand = 5.0f;
constexpr float kEmpStartGap = 45.0f;

struct kezEmpAttack {
    // 1 while the dish turns.
    int32_t m_EmpRotating = 0;
    // Bearing of the target from the dish in degrees, -180..180: 0 straight up, positive clockwise.
    float m_EmpTargetAngle = 0.0f;
    // 1 while the dish is within the band around the bearing.
    int32_t m_EmpAligned = 0;
};

// Level start: no blast running, the dish at rest.
void ResetEmp(kezEmpAttack& emp);
// The game has checked the target and the charge. (dishX, dishY) is the dish's top-left on the screen.
void StartEmp(kezEmpAttack& emp, kezToolContext& context, int32_t dishX, int32_t dishY);
// A click anywhere: the dish starts or stops turning.
void EmpClick(kezEmpAttack& emp);
// Every frame while the tool's mode is on.
void RunEmp(kezEmpAttack& emp, kezToolContext& context, int32_t dishX, int32_t dishY);

// Bearing in degrees from the point (fromX, fromY) to (toX, toY).
float EmpBearing(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
// A whole-degree start angle 0..179 at least 45 degrees from the bearing, each such angle equally likely.
float EmpStartAngle(float bearing);

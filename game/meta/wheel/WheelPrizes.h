#pragma once
// The magic wheel's prizes: its ten sectors, where each one stops under the pointer, and the draw
// that picks the prize of a spin before the wheel moves. Sector k sits where the pointer points
// after the wheel has turned 36k degrees counter-clockwise, so the prizes go round clockwise from
// the top in the order of the table below.
#include <array>
#include <cstdint>
#include <string>

namespace velmora {

class Random;
class SessionManager;

namespace wheel {

inline constexpr int32_t kSectors = 10;
inline constexpr int32_t kStopsPerSector = 5;
inline constexpr float kSectorDegrees = 36;
inline constexpr int32_t kMysterySector = 4;
inline constexpr int32_t kJackpotSector = 6;    // 10000 wapples, and its glow
inline constexpr int32_t kMoreSpinsSector = 9;  // "2 more spins"
inline constexpr int32_t kMysteryWafer = 10;    // the wafer the mystery gives until it is owned

using StopPoints = std::array<std::array<float, kStopsPerSector>, kSectors>;
// Five stop angles a sector, in degrees 0..359: 36k - 12, -6, 0, +6 and +12.
StopPoints MakeStopPoints();

// What the sectors say on the wheel, in the order of the sectors.
struct SectorFace {
    const char* label;  // on the wheel
    const char* look;   // the icon beside it
};
const std::array<SectorFace, kSectors>& SectorFaces();

struct Draw {
    int32_t targetGeneral = 0;   // the sector, 0..9
    int32_t mysteryDecider = 0;  // the mystery's own prize, 1..5; 0 for the new wafer
    std::string text;            // the prize as the confirmation names it
};
// Draws a prize as the table says: one draw of 1..100 picks the sector (a 1 tosses a coin
// between the hundred cupcakes and the ten chocos), and the mystery draws again once its wafer is
// owned.
Draw DrawPrize(Random& random, bool mysteryWaferObtained);

// Pays the prize of `targetGeneral` (with the mystery's own prize) to the player. The chocos
// actually added also raise the energy's cached count, so the next catch-up keeps them.
// `lastObtainedWafer` is the wheel's memory of the leading run of owned wafers.
void PayPrize(SessionManager& ses, int32_t targetGeneral, int32_t mysteryDecider,
              int32_t& lastObtainedWafer);

// The last wafer of the run of owned wafers from wafer 0 (unchanged when wafer 0 is not owned).
int32_t LastOfLeadingRun(const SessionManager& ses, int32_t unchanged);

}  // namespace wheel
}  // namespace velmora

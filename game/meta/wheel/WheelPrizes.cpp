/*
 * Draws the prize of a spin and pays it in a separate, later step. DrawPrize returns the sector,
 * the mystery's own prize and the text; the window keeps the two numbers through the spin and
 * hands them to PayPrize once the player confirms. The sector numbers and mystery codes therefore
 * have to mean the same in the draw, the texts, the face table and the payment. Only the payment
 * changes the session.
 */
#include "game/meta/wheel/WheelPrizes.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/session/SessionManager.h"

namespace velmora::wheel {

StopPoints MakeStopPoints() {
    StopPoints p{};
    for (int32_t k = 0; k < kSectors; ++k)
        for (int32_t s = 0; s < kStopsPerSector; ++s) {
            // s - 2 centres the five stops on the sector. C++ keeps the sign of a remainder, so
            // 360 is added before the second one: sector 0 with stop 0 is -12 and becomes 348.
            int32_t deg = 36 * k + 6 * (s - 2);
            p[static_cast<size_t>(k)][static_cast<size_t>(s)] =
                static_cast<float>(((deg % 360) + 360) % 360);
        }
    return p;
}

const std::array<SectorFace, kSectors>& SectorFaces() {
    static const std::array<SectorFace, kSectors> faces{{
        {"100", "cupcake"},
        {"2000", "wapple"},
        {"10", "choco"},
        {"1", "lightspeed"},
        {"?", "gift"},
        {"1", "cupcake"},
        {"10000", "wapple"},
        {"1", "choco"},
        {"1", "doubler"},
        {"+2", "wheel"},
    }};
    return faces;
}

namespace {

const char* MysteryText(int32_t decider) {
    switch (decider) {
        case 1:
            return "4000 Wapples";
        case 2:
            return "3000 Wapples";
        case 3:
            return "10 Cupcakes";
        case 4:
            return "3 Chocos";
        // Code 5 ends here, as it does in the default of PayPrize; the two have to agree.
        default:
            return "3 Cupcakes";
    }
}

// Adds chocos through the session's adjuster; what the clamp let through also goes into the
// cached count, as the store's choco purchases do.
void PayChocos(SessionManager& ses, int32_t amount) {
    const int32_t before = ses.choco;
    ses.ChocoAdjust(amount);
    // If 10 are paid and only 4 fit, both counts rise by 4.
    if (ses.choco > before) ses.cachedChocoAmount += ses.choco - before;
}

}  // namespace

Draw DrawPrize(Random& random, bool mysteryWaferObtained) {
    Draw d;
    const int32_t a = random.Range(1, 101);
    Log::Info("{}", a);
    // The bounds are cumulative, so a band's share is the gap to the one before: up to 11 is 10 in
    // 100, up to 36 is 20. The tests must stay in rising order. With the coin toss, sector 0 comes
    // to 0.5 in 100 and sector 2 to 5.5.
    if (a == 1) {
        d.targetGeneral = random.Range(0, 2) == 1 ? 0 : 2;
        d.text = d.targetGeneral == 0 ? "100 Cupcakes" : "10 Chocos";
    } else if (a <= 11) {
        d = {1, 0, "2000 Wapples"};
    } else if (a <= 16) {
        d = {2, 0, "10 Chocos"};
    } else if (a <= 36) {
        d = {3, 0, "1 Headstart"};
    } else if (a <= 38) {
        d = {6, 0, "10000 Wapples"};
    } else if (a <= 58) {
        d = {5, 0, "1 Cupcake"};
    } else if (a <= 63) {
        d.targetGeneral = kMysterySector;
        if (!mysteryWaferObtained) {
            // mysteryDecider stays 0, which PayPrize reads as the new wafer.
            d.text = "A New Wafer";
        } else {
            d.mysteryDecider = random.Range(1, 6);
            d.text = MysteryText(d.mysteryDecider);
        }
    } else if (a <= 75) {
        d = {7, 0, "1 Choco"};
    } else if (a <= 95) {
        d = {8, 0, "1 Double Wapples"};
    } else {
        d = {9, 0, "2 more spins"};
    }
    return d;
}

int32_t LastOfLeadingRun(const SessionManager& ses, int32_t unchanged) {
    const auto& owned = ses.isWaferObtained;
    if (owned.empty() || !owned[0]) return unchanged;
    int32_t last = 0;
    // The size test guards the index. Owning wafers 0, 1 and 3 gives 1, as the run ends at the
    // first gap.
    while (static_cast<size_t>(last + 1) < owned.size() && owned[static_cast<size_t>(last + 1)])
        ++last;
    return last;
}

void PayPrize(SessionManager& ses, int32_t targetGeneral, int32_t mysteryDecider,
              int32_t& lastObtainedWafer) {
    switch (targetGeneral) {
        case 0:
            ses.CupcakeAdjust(100);
            break;
        case 1:
            ses.WappleAdjust(2000);
            break;
        case 2:
            PayChocos(ses, 10);
            break;
        case 3:
            ses.headstartsCount += 1;
            ses.SavePlayer();
            break;
        case kMysterySector:
            switch (mysteryDecider) {
                case 0:
                    lastObtainedWafer = LastOfLeadingRun(ses, lastObtainedWafer);
                    Log::Info("Last obtained Wafer {}", lastObtainedWafer);
                    ses.NewWafer(lastObtainedWafer + 1);
                    break;
                case 1:
                    ses.WappleAdjust(4000);
                    break;
                case 2:
                    ses.WappleAdjust(3000);
                    break;
                case 3:
                    ses.CupcakeAdjust(10);
                    break;
                case 4:
                    PayChocos(ses, 3);
                    break;
                default:
                    ses.CupcakeAdjust(3);
                    break;
            }
            break;
        case 5:
            ses.CupcakeAdjust(1);
            break;
        case kJackpotSector:
            ses.WappleAdjust(10000);
            break;
        case 7:
            PayChocos(ses, 1);
            break;
        case 8:
            ses.doubleWapplesCount += 1;
            ses.SavePlayer();
            break;
        case kMoreSpinsSector:
            // ShowConfirmation has already taken the spin that won these, so the net gain is 1.
            ses.availableSpins += 2;
            break;
        default:
            break;
    }
    if (ses.isHourlyRewardAvailable) ses.isHourlyRewardAvailable = false;
}

}  // namespace velmora::wheel

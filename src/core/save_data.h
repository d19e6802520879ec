#pragma once
// The player's save: creating, defaulting, version-checking and completing the global record and
// the ten course records, and the scoring operations on a course record's banks. Course records
// are passed as the map stored under "course" + id (CourseRecord::data); take one for the call at
// hand only, since a switch of player lets the store that holds it go.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "runtime/store/store_value.h"

namespace nf {

class SaveData {
public:
    // The running build (the project's version), stored in every record it creates.
    static constexpr std::string_view buildID = NF_BUILD_ID;
    // Records created by builds older than this one are discarded.
    static constexpr std::string_view oldestKeptBuild = "1.1.283";
    static constexpr int holeTot = 18;       // holes of a story course, and of a score bank
    static constexpr int colTot = 6;         // relic pickups on a relic hole
    static constexpr int stateTot = 101;     // numbered hole states, 0 to 100
    static constexpr int tripHoleTot = 100;  // holes of a trip

    static inline auto& hooks = gameState.saveHooks;

    // --- stores and records (save_data.cpp) ---
    // The device store and the record at start of the game: the boot is counted on the device and
    // in the player's record.
    static void StartUp();
    // Opens the player's store and creates, version-checks and completes the record. A record
    // from a build older than oldestKeptBuild, or one that cannot tell its build, is copied aside
    // into a dated store and made anew.
    static void CreateSaveObjects(const std::string& language = "", const std::string& country = "",
                                  const std::string& variant = "");
    // Adds points to the global record (or sets them) and raises the rank; a rise is reported to
    // the rewards. The rank never goes down.
    static void AddGlobalPoints(int points, bool set = false);

    // --- global record defaults (global_record.cpp) ---
    static void SetGlobalDefaults();
    static void NF_vars(bool force = false);
    static void CourseUnlock_vars(bool force = false);
    static void Achievement_vars(bool force = false);
    static void Species_vars(bool force = false);
    static void BallSkin_vars(bool force = false);
    static void ArrowSkin_vars(bool force = false);
    static void ModType_vars(bool force = false);

    // --- course records (course_record.cpp) ---
    static void PrimeCourseData(int id);
    static void Mod_vars(rt::StoreValue& record, bool force = false);
    static void ClearStates(rt::StoreValue& record, int from);
    // Fills an empty hole order with a random order of all trip holes; with `reshuffle`, puts an
    // existing order in a new random order. An order that is not an order of all trip holes
    // cannot be played and is made anew.
    static void HoleOrderShuffle(rt::StoreValue& record, bool reshuffle = false);
    static void CountHiddenCols(rt::StoreValue& record, int id);
    static int GetHiddenColsTotal();
    static void ResetHiddenCols();

    // --- score banks (score_bank.cpp) ---
    static void PrimeCourseBanks(rt::StoreValue& record);
    static void PrimeRelicBanks(rt::StoreValue& record);
    static void SumTotals(rt::StoreValue& record, int bank);
    static void StorePreviousGameScore(rt::StoreValue& record);
    static void StoreBestHole(rt::StoreValue& record, int hole);
    static int CalcCoilPoints(const rt::StoreValue& record, int bank, int hole);
    static int CalcEnergyPoints(const rt::StoreValue& record, int bank, int hole);
    // The final score of a run: its points minus its seconds, cut to a whole number.
    static int GetTotalScore(const rt::StoreValue& record, int bank);

private:
    static void TransferBank(rt::StoreValue& record, int from, int to);
    static void TransferHoleData(rt::StoreValue& record, int from, int to, int hole);
    static void CheckBestRun(rt::StoreValue& record, int bank);
    static int SumPar(const rt::StoreValue& record, int bank);
    static int SumPoints(const rt::StoreValue& record, int bank);
    static int SumCoils(const rt::StoreValue& record, int bank);
    static int SumPower(const rt::StoreValue& record, int bank);
};

}  // namespace nf

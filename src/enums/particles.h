/*
 * Numbers the particle types from 0 to 41 without gaps, as plain int constants that can index a
 * table with one entry per type.
 */
#pragma once
// Particle types. The particle pools are laid out contiguously in this order, so the order decides
// every pool's index range.

namespace nf {

// A pool begins where the sizes of all earlier types add up to. If smoke had 10 slots and flame 5,
// flame would cover 10 to 14 and driparchive would start at 15. Resizing or moving one type
// therefore shifts every pool after it.
struct PType {
    static constexpr int smoke = 0;
    static constexpr int flame = 1;
    static constexpr int driparchive = 2;
    static constexpr int drip = 3;
    static constexpr int star = 4;
    static constexpr int ember = 5;
    static constexpr int leaf = 6;
    static constexpr int spark = 7;
    static constexpr int qray = 8;
    static constexpr int qtrans = 9;
    static constexpr int qglitter = 10;
    static constexpr int qspag = 11;
    static constexpr int qstar = 12;
    static constexpr int cgate = 13;
    static constexpr int fworkspark = 14;
    static constexpr int atomspec = 15;
    static constexpr int fworkexp = 16;
    static constexpr int water = 17;
    static constexpr int chipping = 18;
    static constexpr int airbub = 19;
    static constexpr int ripple = 20;
    static constexpr int noticepop = 21;
    static constexpr int colstar = 22;
    static constexpr int gene = 23;
    static constexpr int powerloss = 24;
    static constexpr int wind = 25;
    static constexpr int steam = 26;
    static constexpr int odour = 27;
    static constexpr int goldglit = 28;
    static constexpr int silvglit = 29;
    static constexpr int crumbs = 30;
    static constexpr int dirt = 31;
    static constexpr int electric = 32;
    static constexpr int champagne = 33;
    static constexpr int shrap = 34;
    static constexpr int sparkle = 35;
    static constexpr int iceshaving = 36;
    static constexpr int inflate = 37;
    static constexpr int paintdrop = 38;
    static constexpr int paintmark = 39;
    static constexpr int mantle = 40;
    static constexpr int airdrift = 41;
    // Equals the last type plus one, so it must grow when a type is added. A type inserted earlier
    // also renumbers those behind it, and tables in this order need their new entry at the same
    // position.
    static constexpr int total = 42;
};

}  // namespace nf

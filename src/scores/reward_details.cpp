/*
 * Builds the title and description strings of a reward and writes them into text fields. Most
 * texts come from a translation key joined out of kind, index and part, so kind arrow, index 2,
 * part title looks up l_arrow_2_title. A description falls through three sources in order: the
 * done text of an achievement, an unlock hint, then the plain desc text. An index of -1 yields a
 * single space for both title and description, before any lookup.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "core/data.h"
#include "core/get.h"
#include "core/global_record.h"
#include "core/set.h"
#include "enums/platform.h"
#include "scores/reward.h"

namespace nf {

namespace {

// An unlock hint: a translated key, and after " : " a number or a translated title (or nothing).
struct Hint {
    std::string_view kind;
    int index;
    std::string_view key;
    int number;                 // 0: none
    std::string_view titleKey;  // "": none
};

constexpr Hint kHints[] = {
    {"skin", BSkin::pink, "l_collecthiddencolstrip", 1, ""},
    {"skin", BSkin::oceanglobe, "l_collecthiddencolstrip", 2, ""},
    {"skin", BSkin::happy, "l_collecthiddencolstrip", 3, ""},
    {"skin", BSkin::rainbow, "l_collecthiddencolstrip", 4, ""},
    {"skin", BSkin::dung, "l_50tripholes", 0, ""},
    {"skin", BSkin::grumpy, "l_tripwithbomb", 1, ""},
    {"skin", BSkin::crystal, "l_pokechain", 0, ""},
    {"arrow", ASkin::checkered, "l_completeunder14", 0, "l_menu_title_loc0"},
    {"arrow", ASkin::waves, "l_recoverallrelicscourse", 0, "l_menu_title_loc0"},
    {"arrow", ASkin::fat, "l_recoverallrelicscourse", 0, "l_menu_title_loc1"},
    {"arrow", ASkin::argyle, "l_recoverallrelicscourse", 0, "l_menu_title_loc2"},
    {"arrow", ASkin::psyc, "l_goldrelic", 0, ""},
    {"arrow", ASkin::rings, "l_completetrip", 4, ""},
};

// Kinds without a case here, such as ach and spec, give -1.
int rewardTypeOf(std::string_view kind) {
    if (kind == "skin") return RewardType::ballskin;
    if (kind == "arrow") return RewardType::arrowskin;
    if (kind == "mod") return RewardType::modtype;
    return -1;
}

// Items won at a rank show the rank they need.
std::optional<std::string> hintText(std::string_view kind, int index) {
    // Rank rows are searched before the hint table, so an item listed in both shows its rank.
    for (const Reward::RankReward& row : Reward::rankRewards) {
        if (row.type == rewardTypeOf(kind) && row.index == index) {
            return Get::str("l_unlockatrank") + " : " + std::to_string(row.rank);
        }
    }
    for (const Hint& h : kHints) {
        // Kind and index must both match, since skins and arrows are numbered separately.
        if (h.kind != kind || h.index != index) continue;
        std::string text = Get::str(h.key);
        if (h.number > 0) text += " : " + std::to_string(h.number);
        if (!h.titleKey.empty()) text += " : " + Get::str(h.titleKey);
        return text;
    }
    return std::nullopt;
}

// Achievements are numbered by their place in ach_reorder, other kinds by index + 1. If the order
// began 5, 2, 7, achievement 7 would get number 3; one absent from the list gets 0.
int titleNumber(std::string_view kind, int index) {
    if (kind != "ach") return index + 1;
    const auto& order = Data::ach_reorder;
    const auto it = std::find(order.begin(), order.end(), index);
    return it == order.end() ? 0 : static_cast<int>(it - order.begin()) + 1;
}

}  // namespace

std::string Reward::GetDetailText(std::string_view kind, int index, std::string_view part) {
    std::string key = "l_";
    key.append(kind).append("_").append(std::to_string(index)).append("_").append(part);
    return Get::str(key);
}

std::string Reward::DetailTitle(std::string_view kind, int index) {
    if (index == -1) return " ";
    const std::string n = std::to_string(titleNumber(kind, index));
    const std::string title = GetDetailText(kind, index, "title");
    // Arabic puts the dot before the number: number 3 gives " .3" and then the title, where other
    // languages give "3.  " and the title.
    if (GlobalRecord::integer("langID") == Lang::ar) return " ." + n + title;
    return n + ".  " + title;
}

std::string Reward::DetailDesc(std::string_view kind, int index) {
    if (index == -1) return " ";
    // Any record entry other than -1 counts as done, which also keeps the hints from being
    // consulted.
    if (kind == "ach" && GlobalRecord::entry("ach", index) != -1) {
        return GetDetailText(kind, index, "done");
    }
    if (std::optional<std::string> hint = hintText(kind, index)) return *hint;
    return GetDetailText(kind, index, "desc");
}

void Reward::AddDetails_Title(rt::TextField* field, std::string_view kind, int index, int colour,
                              double bitmapscale) {
    Set::TextBox(field, DetailTitle(kind, index), colour, bitmapscale);
}

void Reward::AddDetails_Desc(rt::TextField* field, std::string_view kind, int index, int colour,
                             double bitmapscale) {
    Set::TextBox(field, DetailDesc(kind, index), colour, bitmapscale);
}

}  // namespace nf

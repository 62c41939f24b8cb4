/*
 * Repairs loaded save records in place, field by field, so one bad value does not cost the rest of
 * the record. Each `Check` overload works with one `Complaints` object, made by itself or by
 * `CheckUnlocked` or `CheckCards`. The helpers correct the values and hand it the faults, and its
 * destructor writes them to the log when the check ends. The catalogues must be filled before a
 * check runs, because an unlocked entry whose id is not found there is erased.
 */
#include "match/data/SaveRanges.h"

#include "engine/core/Log.h"
#include "match/data/Catalogues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace gloomers::SaveRanges {
namespace {

constexpr int Most = std::numeric_limits<int>::max();

/// What one file holds out of range. A hostile file may hold a great many faults, and each kind gets one line.
class Complaints {
public:
    explicit Complaints(std::string_view path) : path(path) {}
    // A copy would log the same faults again from its own destructor.
    Complaints(const Complaints&) = delete;
    Complaints& operator=(const Complaints&) = delete;
    // Logging waits until here because only now is the count of each kind final. Three bad prices
    // give the text of the first with "(and 2 more like it)". The lines come out sorted by kind,
    // not in the order found.
    ~Complaints() {
        for (const auto& [kind, found] : kinds)
            if (found.count == 1)
                Log::Warning("{}: {}", path, found.first);
            else
                Log::Warning("{}: {} (and {} more like it)", path, found.first, found.count - 1);
    }

    void Add(std::string_view kind, std::string text) {
        // A new kind starts with a count of 0, so the test below holds for its first fault alone
        // and later texts are dropped.
        Found& found = kinds[std::string(kind)];
        if (found.count++ == 0)
            found.first = std::move(text);
    }

    // Needs `least` <= `most`, or `std::clamp` is undefined. The message is built before `value`
    // is overwritten, so it shows the number that was read.
    void Clamp(int& value, int least, int most, std::string_view what) {
        if (value >= least && value <= most)
            return;
        const int fixed = std::clamp(value, least, most);
        Add(what, fmt::format("{} {} is out of range ({} to {}); {} is used", what, value, least, most, fixed));
        value = fixed;
    }

    void NotNegative(float& value, std::string_view what) {
        // NaN and both infinities fail the finite test, so even a positive infinity becomes 0 and
        // not some largest value.
        if (std::isfinite(value) && value >= 0)
            return;
        Add(what, fmt::format("{} {} is out of range (0 or more); 0 is used", what, value));
        value = 0;
    }

private:
    struct Found {
        int count = 0;
        std::string first;
    };

    // Only a view: the caller's text must outlive this object, whose destructor still reads it.
    std::string_view path;
    std::map<std::string, Found> kinds;
};

template <class Entry>
void CheckOffer(Complaints& complaints, Entry& entry) {
    // `TotalAds` must be set right first, since it is the upper bound for `CurrentAds`. With a
    // total of -3 and a current count of 2, the total becomes 0 and then the count becomes 0; in
    // the other order the bounds would be 0 to -3.
    complaints.Clamp(entry.TotalAds, 0, Most, "TotalAds");
    complaints.Clamp(entry.CurrentAds, 0, entry.TotalAds, "CurrentAds");
    complaints.Clamp(entry.Price, 0, Most, "Price");
}

/// Keeps the entries whose id names an item of the catalogue.
template <class Entry>
void CheckUnlocked(std::string_view path, std::vector<Entry>& entries, auto exists) {
    Complaints complaints(path);
    std::erase_if(entries, [&](const Entry& entry) {
        if (exists(entry.Id))
            return false;
        complaints.Add("Id", fmt::format("there is no item {} in the catalogue; the entry is left out", entry.Id));
        return true;
    });
    // Runs after the erasure, so an entry that was left out adds no complaints about its counts.
    for (Entry& entry : entries)
        CheckOffer(complaints, entry);
}

// Looks `IdData` up in the catalogue that the card's type selects. Cards of other types name no
// item here and pass.
bool PaysKnownItem(const RewardSpin& card) {
    const Catalogues& catalogues = Catalogues::Get();
    switch (card.type) {
    case RewardType::Gun:
        return catalogues.FindGun(card.IdData) != nullptr;
    case RewardType::Skin:
        return catalogues.FindSkin(card.IdData) != nullptr;
    case RewardType::GBot:
        return catalogues.FindGloomer(card.IdData) != nullptr;
    default:
        return true;
    }
}

void CheckCards(std::string_view path, std::vector<RewardSpin>& cards) {
    Complaints complaints(path);
    const std::vector<RewardData>& catalogue = Catalogues::Get().rewards.RewardDataList;
    // Nothing is erased inside this loop, so `i` stays the card's position in the catalogue.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        RewardSpin& card = cards[i];
        if (!PaysKnownItem(card)) {
            complaints.Add("IdData", fmt::format("card {} pays item {}, which its catalogue lacks; the catalogue's "
                                                 "card is used",
                                                 i, card.IdData));
            // Cards count by position, and keep how far the player has got with them.
            if (i < catalogue.size()) {
                // The player's two flags are taken out before the assignment overwrites the whole
                // card, then put back.
                const bool reached = card.Unlock;
                const bool taken = card.IsObtain;
                card = catalogue[i];
                card.Unlock = reached;
                card.IsObtain = taken;
            }
        }
        // Applies to a card taken from the catalogue as well as to a stored one.
        complaints.Clamp(card.Gold, 0, Most, "Gold");
        complaints.Clamp(card.TotalRank, 0, Most, "TotalRank");
    }
    // What is left of them lies beyond the catalogue, where no card is shown.
    std::erase_if(cards, [](const RewardSpin& card) { return !PaysKnownItem(card); });
}

} // namespace

void Check(std::string_view path, PlayerSaveData& record) {
    Complaints complaints(path);
    complaints.Clamp(record.Gold, 0, Most, "Gold");
    complaints.NotNegative(record.CurrentRank, "CurrentRank");
}

void Check(std::string_view path, SkinWrapper& record) {
    CheckUnlocked(path, record.SkWrapper, [](int id) { return Catalogues::Get().FindSkin(id) != nullptr; });
}

void Check(std::string_view path, GloomerWrapper& record) {
    CheckUnlocked(path, record.GBossWrapper, [](int id) { return Catalogues::Get().FindGloomer(id) != nullptr; });
}

// The full lists match the catalogue by position, so their ids are not used; their counts are.

void Check(std::string_view path, SkinBaseWrapper& record) {
    Complaints complaints(path);
    for (Skin& entry : record.SkBaseWrapper)
        CheckOffer(complaints, entry);
}

void Check(std::string_view path, GloomerBaseWrapper& record) {
    Complaints complaints(path);
    for (GloomerSave& entry : record.GBotBaseWrpper)
        CheckOffer(complaints, entry);
}

void Check(std::string_view path, RewardBaseWrapper& record) {
    CheckCards(path, record.ReBaseWrapper);
}

void Check(std::string_view path, RewardWrapper& record) {
    CheckCards(path, record.ReWrapper);
}

} // namespace gloomers::SaveRanges

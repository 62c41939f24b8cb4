/*
 * Builds the rank rewards page, a horizontal track of reward cards joined by a progress rail, and
 * the rank summary plate shown above it. RewardCardContainer receives the scrolling content and
 * one card template per reward type. CardReward receives the parts of a card that change between
 * locked, ready and taken. The summary looks after its own name, bar and points by reading
 * DataManager in a callback, while its badge is returned for the caller to pass on.
 */
#include "content/home/HomeParts.h"
#include "content/home/Pages.h"
#include "content/home/Scenery.h"
#include "content/home/Touches.h"
#include "content/ui/KitControls.h"
#include "match/data/DataManager.h"
#include "screens/home/UIHomeController.h"
#include "screens/home/track/CardReward.h"
#include "screens/home/track/RewardCardContainer.h"
#include "screens/tutorial/HomeTutorial.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace gloomers::HomeParts {
namespace {

constexpr Vec2 StopSize{310, 580};

// Puts the pieces for all states on one face and stores them in the card's fields. It starts with
// the locked art.
void AddCardFace(CardReward& card, RewardType type) {
    card.BgPanel =
        Kit::Picture(card, "Take", Placement::At(Anchor::Top, {0, -14}, {280, 340}), Scenery::Art("reward_locked"));
    card.BgUnlock = Scenery::Art("reward_ready");
    card.BgPanelDefault = Scenery::Art("reward_taken");
    Image& face = *card.BgPanel;
    Kit::MakeButton(face).onClick.Add(&card, &CardReward::OnObtain);

    // The rays and the CLAIM label share this parent, so the card can switch both through
    // unlockVFX.
    SceneObject& ready = Kit::Node(face, "Ready");
    Kit::Rays(ready, Placement::Centered({0, 36}, Vec2(270)), Palette::White);
    card.unlockVFX = ready;
    card.InsideImg =
        Kit::Picture(face, "Picture", Placement::Centered({0, 46}, type == RewardType::Gun ? Vec2(256) : Vec2(190)));
    // Gold falls through to the last word too, but its caption is handed to the card as Gtext, so
    // the text can be replaced there.
    const char* kind = type == RewardType::Gun ? "GUN" : type == RewardType::Skin ? "HERO" : "GLOOMER";
    Text& caption = Kit::Label(face, "Caption", Placement::Centered({0, -86}, {240, 60}), kind, 46);
    if (type == RewardType::Gold)
        card.Gtext = caption;

    Image& lock = Kit::Icon(face, "lock", Placement::Around(Anchor::TopRight, {-42, -44}, Vec2(56)));
    // The callback sits on the face, since the lock is the object being deactivated.
    face.GetObject().AddComponent<Mirror>([&card, &lock] { lock.GetObject().SetActive(!card.Unlock); });

    const Placement foot = Placement::Around(Anchor::Bottom, {0, 12}, {220, 72});
    Image& claim = Kit::Panel(ready, "Claim", foot, Palette::Green);
    Kit::Label(claim, "Label", Placement::Fill(0, 6, 0, 0), "CLAIM", 40);
    Kit::Pulse(claim);
    card.ActiveBG = Kit::Box(face, "Taken", Placement::Fill(6), Palette::Ink.WithAlpha(0.45f), 26);
    Kit::Icon(*card.ActiveBG, "check", Placement::Centered({0, 40}, Vec2(130)));
    card.SelectBorder = Kit::Frame(face, "Border", Placement::Fill(-4), Palette::Green);
    card.SelectBorder->shape.cornerRadius = 34;

    Button& skip = Kit::TextButton(card, "Skip", Placement::Around(Anchor::Top, {0, -364}, {250, Kit::TouchSize}),
                                   "UNLOCK", Palette::Orange, "ad");
    skip.onClick.Add(&card, &CardReward::GetRewardNRankAds);
    // The button starts hidden. It hangs on the card rather than on the face, which has a click
    // handler of its own.
    card.AdsBtn = Kit::Hide(skip);
}

// The type is captured by value because the builder runs later, when cards are made from the
// template.
Template CardTemplate(RewardType type) {
    return {"Card", [type](SceneObject& root) {
                RectTransform::Of(root).SetPlacement(Placement::Centered({}, StopSize));
                auto& card = root.AddComponent<CardReward>();
                // The rail is one unit wider than the card, so neighbouring rails overlap slightly
                // instead of showing a seam. The list's spacing must stay 0 for this to work.
                Image& rail = Kit::Box(root, "Rail", Placement::Around(Anchor::Bottom, {0, 104}, {StopSize.x + 1, 44}),
                                       Palette::Ink);
                card.FillAmount = Kit::Box(rail, "Fill", Placement::Fill(0, 7, 0, 7), Palette::Yellow);
                card.FillAmount->fillMethod = FillMethod::Horizontal;
                card.FillAmount->fillAmount = 0;
                card.RankIcon = Kit::Picture(rail, "Badge", Placement::Centered({}, Vec2(128)));
                card.CurrentRankNumber =
                    Kit::Label(root, "Points", Placement::At(Anchor::Bottom, {}, {240, 48}), "", 42, Palette::Cream);
                AddCardFace(card, type);
            }};
}

/// The rank points at which the band after `band` begins, or nothing in the last band.
std::optional<int> NextThreshold(const DataManager& data, int band) {
    // A band starts one point above its MinRank, so if the next band's MinRank is 200 the result
    // is 201. The size check keeps the last band from reading past the end.
    const std::vector<RankData>& bands = data.rankDataList.RankListData;
    const auto next = static_cast<std::size_t>(band) + 1;
    return next < bands.size() ? std::optional(bands[next].MinRank + 1) : std::nullopt;
}

} // namespace

Image& AddRankSummary(Kit::Host plate) {
    // All offsets and text sizes are shares of the plate's height, which is read once, so the
    // plate needs its size beforehand. At a height of 160 the badge is 176 across and the text
    // starts at 179.2.
    const float height = RectTransform::Of(plate.object).Size().y;
    Image& badge =
        Kit::Picture(plate, "Badge", Placement::Around(Anchor::Left, {height * 0.52f, 4}, Vec2(height * 1.1f)));
    const float left = height * 1.12f;
    Text& name = Kit::Label(plate, "Name", Placement::Fill(left, height * 0.5f, 24, 8), "", height * 0.34f,
                            Palette::White, Anchor::Left);
    Image& bar =
        Kit::Bar(plate, "Progress", Placement::Fill(left, height * 0.15f, 24, height * 0.48f), Palette::Purple);
    // The points go on the bar's parent, so they are centred on the full track and not tied to the
    // filled part.
    Text& points = Kit::Label(*bar.GetTransform().Parent(), "Points", Placement::Fill(), "", height * 0.25f);
    plate.object.AddComponent<Mirror>([&name, &bar, &points] {
        const DataManager& data = *DataManager::Instance();
        const int band = data.GetPlayerRankBand();
        const int rank = Math::FloorToInt(data.playerData.CurrentRank);
        const std::optional<int> next = NextThreshold(data, band);
        // Bands beyond the last named rank all show as Legendary.
        name.text = ToString(std::min(static_cast<ArchiveRank>(band), ArchiveRank::Legendary));
        // The share is counted from zero points, not from the start of the band. With 150 points
        // and a next threshold of 201 the bar is about 0.75 full and reads "150 / 201". In the
        // last band it is full and only the points are shown.
        bar.fillAmount = next ? data.playerData.CurrentRank / static_cast<float>(*next) : 1;
        points.text = next ? fmt::format("{} / {}", rank, *next) : std::to_string(rank);
    });
    return badge;
}

// The list is left empty here, and the returned component holds all it needs to create the cards:
// the content, the scrollbar and the four templates.
RewardCardContainer& BuildRankTrack(const Home& home) {
    const Pages::Page page = Pages::MakePage(home.screen, "RankTrack", "RANK REWARDS");
    Pages::GoOnClick(page.back, page.root, home.firstPanel);
    home.controller.rankIconBot =
        AddRankSummary(Kit::Panel(page.body, "Rank", Placement::Centered({-400, 345}, {700, 160})));
    Kit::Paragraph(page.body, "Hint", Placement::Centered({400, 345}, {780, 120}),
                   "Play matches to earn rank points.\nEvery new rank pays a reward!", 40);

    Image& band =
        Kit::Box(page.body, "Band", {Anchor::Left, Anchor::Right, Anchor::Center, {0, -100}, {0, 660}}, Palette::Glass);
    const auto row = Kit::ScrollRow(band, "List", Placement::Fill(0, 10, 0, 0), 0);
    auto& track = page.root.AddComponent<RewardCardContainer>();
    track.content = row.layout.GetTransform();
    track.scrollBar = Kit::AddScrollbar(row.view);
    track.homeTutorial = home.tutorial;
    track.cardGold = CardTemplate(RewardType::Gold);
    track.cardGun = CardTemplate(RewardType::Gun);
    track.cardSkin = CardTemplate(RewardType::Skin);
    track.cardGBot = CardTemplate(RewardType::GBot);
    return track;
}

} // namespace gloomers::HomeParts

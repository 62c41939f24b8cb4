#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "services/Store.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

class Image;

/// The five-star popup. Four stars or more lead to the game's page in the store.
class UIRateUs : public Component {
public:
    /// The preference that is 1 once the player has answered.
    static constexpr std::string_view RatedKey = "Rated";

    Sprite whiteStar;  ///< Lit.
    Sprite originStar; ///< Unlit.
    std::vector<Ref<Image>> _starScore;
    std::string storeAddress;
    /// Empty unless the store has been asked for its own dialog.
    std::optional<services::ReviewInfo> _playReviewInfo;

    void OnEnable() override;

    /// A star's button; 0 is the first star. The popup stays open.
    void StarRateHandler(int index);
    /// Opens the store page without counting as an answer.
    void Rate() { StartStoreRoutine(); }
    /// Counts as an answer, and closes the popup.
    void Later();
    /// Shows the store's own review dialog where there is one, and then the store page.
    void LaunchReview();

private:
    /// Lights the stars up to `index`.
    void SetDefault(int index);
    void AcceptRate();
    void StartStoreRoutine();
    Routine InitReview();
    void DirectlyOpen() const;

    int stars = 0; ///< The last lit star.
    RoutineId storeRoutine = RoutineId::None;
};

} // namespace gloomers

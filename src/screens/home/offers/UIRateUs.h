#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace gloomers {

class Image;

/// The five-star popup. Four stars or more lead to the game's page in the store.
class UIRateUs : public Component {
public:
    /// The preference that is 1 once the player has answered.
    static constexpr std::string_view kRatedKey = "Rated";

    Sprite whiteStar;  ///< Lit.
    Sprite originStar; ///< Unlit.
    std::vector<Ref<Image>> _starScore;
    std::string storeAddress;

    void OnEnable() override;

    /// A star's button; 0 is the first star. The popup stays open.
    void StarRateHandler(int index);
    /// Opens the store page without counting as an answer.
    void Rate() { DirectlyOpen(); }
    /// Counts as an answer, and closes the popup.
    void Later();

private:
    /// Lights the stars up to `index`.
    void SetDefault(int index);
    void AcceptRate();
    void DirectlyOpen() const;

    int stars = 0; ///< The last lit star.
};

} // namespace gloomers

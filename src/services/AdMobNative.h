#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "services/AdMob.h"

#include <vector>

namespace gloomers {
class SceneObject;
}

// AdMob's two native formats: the ad that the game lays out, and the overlay that the network lays out.
namespace gloomers::services::admob {

/// The parts of a native ad. An ad need not have them all.
struct NativeContent {
    std::vector<Texture> images;
    Texture icon;
    Texture adChoicesLogo;
    std::string headline;
    std::optional<std::string> callToAction;
    std::optional<std::string> advertiser;
    std::optional<std::string> body;
    std::optional<std::string> price;
    std::optional<std::string> store;
};

enum class NativePart { Image, Icon, Headline, AdChoicesLogo, CallToAction, Advertiser, Body, Price, Store };

class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual const NativeContent& Content() const = 0;
    /// Names the object that draws a part, so that seeing and tapping it count. False when the network refuses it.
    virtual bool Register(NativePart part, Ref<SceneObject> object) = 0;
};

class NativeAdLoader {
public:
    virtual ~NativeAdLoader() = default;

    virtual const std::string& UnitId() const = 0;
    virtual void Load(const Request& request) = 0;
};

/// The notices of one loader and of the ad that it loaded. Each names the loader.
struct NativeListener {
    using Sender = std::shared_ptr<NativeAdLoader>;

    std::function<void(const Sender&, const std::shared_ptr<NativeAd>&)> loaded = {};
    std::function<void(const Sender&, const Error&)> failed = {};
    std::function<void(const Sender&)> impression = {};
    std::function<void(const Sender&)> clicked = {};
};

enum class MediaAspectRatio { Any, Landscape, Portrait, Square };

struct OverlayOptions {
    MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Any;
    Anchor adChoicesPlacement = Anchor::TopRight; ///< One of the four corners.
};

struct OverlayTextStyle {
    Color background;
    Color text;
    int fontSize = 0; ///< Points.
    bool bold = false;
};

struct OverlayStyle {
    std::string templateId; ///< "small" or "medium".
    Color mainBackground;
    OverlayTextStyle callToAction;
};

class OverlayAd : public Ad {
public:
    virtual ResponseInfo Response() const = 0;
    virtual void Render(const OverlayStyle& style, Anchor anchor) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetTemplatePosition(Anchor anchor) = 0;
};

} // namespace gloomers::services::admob

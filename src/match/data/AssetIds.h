#pragma once

#include "match/data/CatalogueRecords.h"

#include <unordered_map>

namespace gloomers {

/// The numbers by which save files refer to pictures and catalogue items. They are the same in every launch and
/// build. 0, and any number that the catalogues do not know, stands for no asset.
class AssetIds {
public:
    /// The World's table.
    static const AssetIds& Get();

    /// Collects the catalogues' pictures.
    AssetIds();

    static int Of(const Sprite& sprite) { return sprite.Id(); }
    static int Of(const Texture& texture) { return texture.Id(); }
    static int Of(const GunData* gun);
    static int Of(const PlayerSkin* skin);
    static int Of(const Gloomer* gloomer);

    void Resolve(int id, Sprite& sprite) const;
    void Resolve(int id, Texture& texture) const;
    void Resolve(int id, GunData*& gun) const;
    void Resolve(int id, PlayerSkin*& skin) const;
    void Resolve(int id, Gloomer*& gloomer) const;

private:
    std::unordered_map<int, Texture> pictures;
};

} // namespace gloomers

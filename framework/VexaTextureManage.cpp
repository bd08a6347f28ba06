/*
 * Keeps the sprite list of each loaded folder in a map and searches the lists by sprite name,
 * loading a folder when the map cannot answer. One shared manager is found or made on demand:
 * creation records the object, and the first request for the instance takes the component from it.
 */
#include "framework/VexaTextureManage.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>

namespace scrapline::inline CommonWorkFlow {

namespace {

/// The object of the manager that was created last.
Ref<SceneObject> m_pMainObject;

VexaTextureManage::Atlas loadAtlas(std::string_view path) {
    VexaTextureManage::Atlas atlas = Sprites::loadAll(path);
    // An empty list is returned like any other, so the preload caches it and does not try that
    // folder again until it is deleted.
    if (atlas.empty())
        Log::error(fmt::format("图集路径下没有图片 ------- {}", path));
    return atlas;
}

} // namespace

VexaTextureManage* VexaTextureManage::getInstance() {
    if (m_pContainer)
        return m_pContainer;
    if (!m_pMainObject) {
        m_pMainObject = SceneObject::create("VexaTextureManage");
        m_pMainObject->keepAcrossScenes();
    }
    // A manager that already sits on the recorded object is picked up here instead of a second one
    // being added.
    m_pContainer = m_pMainObject->getOrAdd<VexaTextureManage>();
    return m_pContainer;
}

void VexaTextureManage::OnCreate() {
    m_pMainObject = object();
}

void VexaTextureManage::LoadAtlasSprite(std::string_view _spriteAtlasPath) {
    if (!m_pAtlasDic.contains(_spriteAtlasPath))
        m_pAtlasDic.emplace(_spriteAtlasPath, loadAtlas(_spriteAtlasPath));
}

const Sprite* VexaTextureManage::LoadAtlasSprite(std::string_view _spriteAtlasPath, std::string_view _spriteName) {
    // Null means that either the folder is not cached or the name is not in it, and both lead to a
    // load.
    if (const Sprite* cached = FindSpriteFormBuffer(_spriteAtlasPath, _spriteName))
        return cached;
    const Atlas loaded = loadAtlas(_spriteAtlasPath);
    m_pAtlasDic.emplace(_spriteAtlasPath, loaded);
    return SpriteFormAtlas(loaded, _spriteName);
}

const Sprite* VexaTextureManage::FindSpriteFormBuffer(std::string_view _spriteAtlasPath,
                                                      std::string_view _spriteName) const {
    const auto entry = m_pAtlasDic.find(_spriteAtlasPath);
    return entry != m_pAtlasDic.end() ? SpriteFormAtlas(entry->second, _spriteName) : nullptr;
}

const Sprite* VexaTextureManage::SpriteFormAtlas(const Atlas& _atlas, std::string_view _spriteName) {
    // With duplicate names the first in the list wins.
    for (const Sprite* sprite : _atlas)
        if (sprite->name == _spriteName)
            return sprite;
    Log::warning(fmt::format("图片名:{};在图集中找不到", _spriteName));
    return nullptr;
}

void VexaTextureManage::DeleteAtlas(std::string_view _spriteAtlasPath) {
    // Lookups accept a string_view through the map's transparent comparison, but erasing by one
    // needs C++23, hence the string. Only the list of pointers goes.
    m_pAtlasDic.erase(std::string(_spriteAtlasPath));
}

} // namespace scrapline::CommonWorkFlow

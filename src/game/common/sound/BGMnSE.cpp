/*
 * Decides whether, and under which address, music and effects reach the sound manager. A sound
 * source is first resolved to an address; music is then compared with the remembered address,
 * while effects are looked up in a cache of manager ids. Both off switches are read from storage
 * when the object is built and written back by their setters. Music requested while it is off is
 * still remembered, whereas an effect requested while effects are off is dropped. Instance()
 * builds the shared object, and dispose() detaches it from the animation player and lets it go.
 */
#include "game/common/sound/BGMnSE.h"

#include <algorithm>

#include "game/modules/config/models/ConfigModel.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/data/Cookies.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {
namespace {

// Empty before the first Instance() and again after dispose(), which is how exists() can answer
// without building anything.
rt::Ref<BGMnSE>& sharedBgm() {
    static rt::Ref<BGMnSE> shared;
    return shared;
}

// True only while Instance() runs the constructor. The constructor is public, so this flag is what
// rejects a direct construction.
bool g_bgmBuilding = false;

orvane::GSoundManager& sounds() {
    return orvane::GSoundManager::Instance();
}

rt::Ref<ConfigModel> config() {
    return orvane::MVCCharge::Instance().fetchSingleton<ConfigModel>();
}

/// A stored switch; anything but a flag (a damaged file) leaves the switch as it is by default.
bool storedSwitch(const char* key) {
    rt::Value stored = orvane::Cookies::read(key, BGMnSE::SETTING_FILE);
    return stored.type() == rt::Value::Type::Bool && stored.toBool();
}

} // namespace

BGMnSE& BGMnSE::Instance() {
    if (!sharedBgm()) {
        g_bgmBuilding = true;
        try {
            sharedBgm() = rt::make<BGMnSE>();
        } catch (...) {
            // Lowered on failure too, or a later direct construction would pass the guard. The
            // shared reference stays empty, so the next Instance() tries again.
            g_bgmBuilding = false;
            throw;
        }
        g_bgmBuilding = false;
    }
    return *sharedBgm();
}

bool BGMnSE::exists() {
    return static_cast<bool>(sharedBgm());
}

BGMnSE::BGMnSE() {
    if (!g_bgmBuilding)
        throw orvane::Error(SINGLETON_ERROR);
    bgmOFF_ = storedSwitch(BGM_OFF_KEY);
    seOFF_ = storedSwitch(SE_OFF_KEY);
    soundDir_ = config()->getDir(SOUND_DIR_TYPE);
    // Done last, once the settings and the directory are in place, because frame sounds can reach
    // playSE() from here on.
    orvane::BmpPlayer::Instance().setSoundScopeMethod(
        orvane::BmpPlayer::SoundHook::of(this, &BGMnSE::onClipSound));
}

void BGMnSE::setBgmOFF(bool off) {
    if (off == bgmOFF_)
        return;
    // Must change before playBGM() below, which reads it and would return silently while it is
    // still true.
    bgmOFF_ = off;
    if (off)
        stopBGM();
    else
        playBGM();
    orvane::Cookies::write(BGM_OFF_KEY, off, SETTING_FILE);
}

void BGMnSE::setSeOFF(bool off) {
    seOFF_ = off;
    // While effects are off playSE() adds nothing, so the cache stays empty until they are
    // switched on again.
    if (off)
        clearAllSE();
    orvane::Cookies::write(SE_OFF_KEY, off, SETTING_FILE);
}

std::optional<std::string> BGMnSE::fileUrl(const std::string& id) const {
    if (rt::Ref<ConfigFileVO> entry = config()->getFileVO(id))
        return entry->url;
    return std::nullopt;
}

// No source, a null entry and an unlisted id all fall back to the current address, which is empty
// if no music was chosen yet. A path is appended to the directory without a separator, so the
// directory text must bring its own.
std::optional<std::string> BGMnSE::musicAddress(const std::optional<SoundSource>& source,
                                                bool byFileId) const {
    if (!source)
        return musicUrl_;
    if (const auto* entry = std::get_if<rt::Ref<ConfigFileVO>>(&*source))
        return *entry ? std::optional<std::string>((*entry)->url) : musicUrl_;
    const std::string& text = std::get<std::string>(*source);
    if (byFileId) {
        // An id that the configuration does not list keeps the current music.
        std::optional<std::string> url = fileUrl(text);
        return url ? url : musicUrl_;
    }
    return soundDir_ + text;
}

void BGMnSE::playBGM(const std::optional<SoundSource>& source, bool byFileId) {
    std::optional<std::string> address = musicAddress(source, byFileId);
    if (!address)
        return;
    // The same music is never registered twice while the manager still holds it. The id is 0 if
    // this music was chosen while music was off; it is then registered here on switching on.
    if (address == musicUrl_) {
        if (bgmOFF_)
            return;
        // From where it plays, or from its beginning after a stop.
        if (musicId_ && sounds().hasSound(musicId_))
            sounds().play(musicId_, ENDLESS, -1);
        else
            musicId_ = sounds().addSoundUrl(*address, true, ENDLESS);
        return;
    }
    // Clears musicUrl_ as well, so the new address is held in a local and stored only afterwards.
    removeBGM();
    if (!bgmOFF_)
        musicId_ = sounds().addSoundUrl(*address, true, ENDLESS);
    // Kept while music is off too, so that switching it on plays this one.
    musicUrl_ = address;
}

void BGMnSE::stopBGM() {
    if (musicId_)
        sounds().stop(musicId_);
}

void BGMnSE::removeBGM() {
    if (musicId_)
        sounds().removeSound(musicId_);
    musicId_ = 0;
    musicUrl_.reset();
}

// Unlike music, an effect has nothing to fall back to: a null entry or an unlisted id gives no
// address.
std::optional<std::string> BGMnSE::effectAddress(const SoundSource& source, bool byFileId) const {
    if (const auto* entry = std::get_if<rt::Ref<ConfigFileVO>>(&source))
        return *entry ? std::optional<std::string>((*entry)->url) : std::nullopt;
    const std::string& text = std::get<std::string>(source);
    if (byFileId)
        return fileUrl(text);
    return soundDir_ + text;
}

void BGMnSE::playSE(const SoundSource& source, int loops, bool byFileId) {
    if (seOFF_)
        return;
    if (const auto* entry = std::get_if<rt::Ref<ConfigFileVO>>(&source); entry && !*entry)
        return;
    if (const auto* text = std::get_if<std::string>(&source); text && text->empty())
        return;
    // The clamp keeps a negative count from wrapping, as -1 would become 4294967295. Zero and
    // below therefore become 0, the manager's endless count.
    auto passes = static_cast<std::uint32_t>(std::max(loops, 0));
    // The key is the source itself, not its address, so one file reached by path and by entry is
    // cached twice. byFileId matters only when the key is first added.
    if (auto cached = findEffect(source); cached != effects_.end()) {
        if (!sounds().isPlaying(cached->second))
            sounds().play(cached->second, static_cast<int>(passes), 0);
        return;
    }
    // An id that the configuration does not list gives a silent effect, cached all the same.
    std::optional<std::string> address = effectAddress(source, byFileId);
    std::uint32_t id = sounds().addSoundUrl(address.value_or(std::string()), true, passes);
    effects_.emplace_back(source, id);
}

void BGMnSE::stopSE(const SoundSource& key) {
    auto cached = findEffect(key);
    if (cached == effects_.end())
        return;
    sounds().stop(cached->second);
    effects_.erase(cached);
}

void BGMnSE::clearAllSE() {
    for (const auto& [key, id] : effects_)
        sounds().removeSound(id);
    effects_.clear();
}

std::uint32_t BGMnSE::effectId(const SoundSource& key) const {
    auto cached =
        std::find_if(effects_.begin(), effects_.end(), [&](const auto& e) { return sameKey(e.first, key); });
    return cached == effects_.end() ? 0 : cached->second;
}

std::vector<std::pair<SoundSource, std::uint32_t>>::iterator BGMnSE::findEffect(const SoundSource& key) {
    return std::find_if(effects_.begin(), effects_.end(),
                        [&](const auto& e) { return sameKey(e.first, key); });
}

// The kinds are compared first, since std::get throws on the wrong one. Entries match by identity:
// two objects with the same url are different keys.
bool BGMnSE::sameKey(const SoundSource& a, const SoundSource& b) {
    if (a.index() != b.index())
        return false;
    if (const auto* text = std::get_if<std::string>(&a))
        return *text == std::get<std::string>(b);
    return std::get<rt::Ref<ConfigFileVO>>(a).get() == std::get<rt::Ref<ConfigFileVO>>(b).get();
}

// Goes through playSE(), so the effects switch applies and a tag whose sound is still playing is
// ignored. The tag "hit.mp3" becomes "sound/hit.mp3" below the sound directory.
void BGMnSE::onClipSound(orvane::BmpMC&, const std::string& tag) {
    playSE(std::string(FRAME_SOUND_FOLDER) + tag, 1, false);
}

void BGMnSE::dispose() {
    // Clearing the shared reference below may drop the last other owner; this one keeps the object
    // alive until the base dispose() has returned.
    rt::Ref<BGMnSE> keep(this);
    clearAllSE();
    if (orvane::BmpPlayer* player = orvane::BmpPlayer::existing())
        player->setSoundScopeMethod({});
    // The player's hook is bound to this object, so it is emptied before the object can go.
    soundDir_.clear();
    if (sharedBgm().get() == this)
        sharedBgm() = nullptr;
    rt::Object::dispose();
}

} // namespace game

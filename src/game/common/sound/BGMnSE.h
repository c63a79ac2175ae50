#pragma once
// The game's sound policy over the framework's sound manager: one background music at a time,
// looping without end, and a cache of sound effects by key, both switched off and on by the
// player's two settings ("bgmOFF", "seOFF" in the storage file "setting"). Sounds are named by a
// file id of the configuration, by a file entry, or by a path below the configuration's sound
// directory; the frame sounds of animations are played here too.
//
// Built on first use, which must come after the configuration is parsed (the sound directory is
// taken then); a reset disposes it and the next use builds it again from the stored settings.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/modules/config/models/vo/ConfigFileVO.h"
#include "runtime/core/Object.h"

namespace orvane {
class BmpMC;
}

namespace game {

/// A sound by path (or file id), or by its file entry.
using SoundSource = std::variant<std::string, rt::Ref<ConfigFileVO>>;

class BGMnSE : public rt::Object {
public:
    static constexpr const char* SINGLETON_ERROR = "BGMnSE是单例模式，请使用BGMnSE.Instance获取该实例！";
    static constexpr const char* SETTING_FILE = "setting";
    static constexpr const char* BGM_OFF_KEY = "bgmOFF";
    static constexpr const char* SE_OFF_KEY = "seOFF";
    /// The configuration's directory type of sounds.
    static constexpr const char* SOUND_DIR_TYPE = "snd";
    /// Below the sound directory, the folder of the animations' frame sounds.
    static constexpr const char* FRAME_SOUND_FOLDER = "sound/";
    /// Passes of the sound manager: 0 plays without end.
    static constexpr int ENDLESS = 0;

    static BGMnSE& Instance();
    /// Whether the policy is built, without building it.
    static bool exists();

    /// Throws Error unless Instance() builds it.
    BGMnSE();

    bool bgmOFF() const { return bgmOFF_; }
    /// A new value stops the music (true) or plays the current one (false), and is stored.
    void setBgmOFF(bool off);
    bool seOFF() const { return seOFF_; }
    /// Stored on every set; true also empties the effect cache.
    void setSeOFF(bool off);

    /// No source plays the current music again.
    void playBGM(const std::optional<SoundSource>& source = std::nullopt, bool byFileId = false);
    /// Stops the music; it stays registered and restarts from its beginning when played again.
    void stopBGM();
    /// Removes the music sound and forgets it and its address.
    void removeBGM();
    /// Plays the effect of the key `loops` times; a cached effect still playing is left alone.
    void playSE(const SoundSource& source, int loops = 1, bool byFileId = false);
    /// Stops the effect and drops it from the cache.
    void stopSE(const SoundSource& key);
    void clearAllSE();

    /// The current music's address, or none.
    const std::optional<std::string>& musicUrl() const { return musicUrl_; }
    /// The music's sound id, 0 when none.
    std::uint32_t musicId() const { return musicId_; }
    /// The sound id of a cached effect, 0 when the key is not cached.
    std::uint32_t effectId(const SoundSource& key) const;
    std::size_t effectCount() const { return effects_.size(); }
    const std::string& soundDirectory() const { return soundDir_; }

    /// Removes every cached effect and drops the policy; the music goes with the sound manager.
    void dispose() override;

private:
    std::optional<std::string> musicAddress(const std::optional<SoundSource>& source, bool byFileId) const;
    std::optional<std::string> effectAddress(const SoundSource& source, bool byFileId) const;
    std::optional<std::string> fileUrl(const std::string& id) const;
    void onClipSound(orvane::BmpMC& clip, const std::string& tag);
    static bool sameKey(const SoundSource& a, const SoundSource& b);
    std::vector<std::pair<SoundSource, std::uint32_t>>::iterator findEffect(const SoundSource& key);

    std::vector<std::pair<SoundSource, std::uint32_t>> effects_;
    std::uint32_t musicId_ = 0;
    std::optional<std::string> musicUrl_;
    std::string soundDir_;
    bool bgmOFF_ = false;
    bool seOFF_ = false;
};

} // namespace game

#pragma once
// The registry of sounds. Each sound is registered once under a running id (1, 2, 3, ...), as an
// address streamed on demand or as a sound the caller holds, and is then played, looped, stopped,
// turned up or down and removed by its id. Ids unknown to the manager are ignored, except by
// setVolume(), which checks its volume first.

#include <cstdint>
#include <map>
#include <string>

#include "orvane/framework/assistant/manager/GSound.h"

namespace orvane {

class GSoundManager final : public rt::Object {
public:
    /// The single manager, built on first use and again after dispose().
    static GSoundManager& Instance();

    /// The global volume of all sound output, also of sounds registered later; not range-checked.
    double volume() const { return m_dVolume; }
    void setVolume(double volume);

    bool hasSound(std::uint32_t id) const;
    /// Passes: 0 endless, n > 0 n passes in all.
    std::uint32_t addSoundEntity(const rt::Ref<rt::Sound>& sound, bool autoPlay, std::uint32_t passes);
    /// A sound that cannot be built is traced and left unregistered; its id is answered anyway.
    std::uint32_t addSoundUrl(const std::string& url, bool autoPlay, std::uint32_t passes);
    /// A negative start goes on from where the sound plays (from the beginning once stopped).
    void play(std::uint32_t id, int passes, double startMillis = 0);
    void stop(std::uint32_t id);
    /// Throws ArgumentError for a volume outside 0 to 1, whatever the id.
    void setVolume(std::uint32_t id, double volume);
    void removeSound(std::uint32_t id);
    /// Disposes every sound; the next id is 1 again.
    void removeAll();
    bool isPlaying(std::uint32_t id) const;
    /// The sound registered under the id, or none; for reading its state.
    const GSound* sound(std::uint32_t id) const { return find(id); }
    /// removeAll(), and retires this manager: the next Instance() is a new one.
    void dispose() override;

private:
    GSoundManager() = default;
    GSound* find(std::uint32_t id) const;

    std::map<std::uint32_t, rt::Ref<GSound>> m_objSoundLib;
    std::uint32_t m_nIndex = 0;
    double m_dVolume = 1;
};

} // namespace orvane

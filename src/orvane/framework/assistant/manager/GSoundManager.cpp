/*
 * Keeps GSound objects in a map under rising ids and passes each call on to the one its id names.
 * Removal takes the entry out first and disposes the sound afterwards. The global volume goes to
 * the runtime's mixer, apart from the volume each sound keeps for itself.
 */
#include "orvane/framework/assistant/manager/GSoundManager.h"

#include <fmt/format.h>

#include "orvane/framework/Error.h"
#include "runtime/core/Log.h"
#include "runtime/sound/SoundMixer.h"

namespace orvane {
namespace {

rt::Ref<GSoundManager>& sharedSoundManager() {
    // Never destroyed: sounds still registered at exit must not outlive the runtime's statics.
    static auto* slot = new rt::Ref<GSoundManager>();
    return *slot;
}

} // namespace

GSoundManager& GSoundManager::Instance() {
    rt::Ref<GSoundManager>& slot = sharedSoundManager();
    if (!slot)
        slot = rt::Ref<GSoundManager>(new GSoundManager());
    return *slot;
}

void GSoundManager::setVolume(double volume) {
    m_dVolume = volume;
    rt::SoundMixer::setVolume(volume);
}

bool GSoundManager::hasSound(std::uint32_t id) const {
    return find(id) != nullptr;
}

std::uint32_t GSoundManager::addSoundEntity(const rt::Ref<rt::Sound>& sound, bool autoPlay,
                                            std::uint32_t passes) {
    std::uint32_t id = ++m_nIndex;
    auto entry = rt::make<GSound>(id, std::string(), autoPlay, passes);
    m_objSoundLib[id] = entry;
    // The entry was built with an empty address, so auto-play found nothing to stream in the
    // constructor; it starts here, with the sound already registered.
    entry->newSoundEntity(sound);
    return id;
}

std::uint32_t GSoundManager::addSoundUrl(const std::string& url, bool autoPlay, std::uint32_t passes) {
    std::uint32_t id = ++m_nIndex;
    try {
        // The right side is evaluated before operator[], so a throwing constructor leaves no empty
        // entry behind; the id is used up all the same.
        m_objSoundLib[id] = rt::make<GSound>(id, url, autoPlay, passes);
    } catch (const std::exception& error) {
        rt::log("---GSoundManager---Error----AddSound-----", error.what());
    }
    return id;
}

void GSoundManager::play(std::uint32_t id, int passes, double startMillis) {
    if (GSound* sound = find(id))
        sound->play(passes, startMillis);
}

void GSoundManager::stop(std::uint32_t id) {
    if (GSound* sound = find(id))
        sound->stop();
}

void GSoundManager::setVolume(std::uint32_t id, double volume) {
    // Written as a negation so that NaN is refused too; 0 and 1 themselves pass.
    if (!(volume >= 0 && volume <= 1))
        throw ArgumentError(fmt::format(
            "GSoundManager.setVolume:第二个参数(para:Number)的值不正确，应该为：0到1之间的数！当前为：{}",
            volume));
    if (GSound* sound = find(id))
        sound->setVolume(volume);
}

void GSoundManager::removeSound(std::uint32_t id) {
    auto found = m_objSoundLib.find(id);
    if (found == m_objSoundLib.end())
        return;
    rt::Ref<GSound> sound = std::move(found->second);
    m_objSoundLib.erase(found);
    sound->dispose();
}

void GSoundManager::removeAll() {
    // Disposal walks a local map, so calls back into the manager cannot disturb the loop.
    std::map<std::uint32_t, rt::Ref<GSound>> sounds = std::move(m_objSoundLib);
    m_objSoundLib.clear();
    for (auto& [id, sound] : sounds)
        sound->dispose();
    m_nIndex = 0;
}

bool GSoundManager::isPlaying(std::uint32_t id) const {
    GSound* sound = find(id);
    return sound && sound->playing();
}

void GSoundManager::dispose() {
    // Clearing the slot may drop the last other reference; this one keeps the manager alive to the
    // end of the call.
    rt::Ref<GSoundManager> keep(this);
    removeAll();
    if (sharedSoundManager().get() == this)
        sharedSoundManager() = nullptr;
    rt::Object::dispose();
}

GSound* GSoundManager::find(std::uint32_t id) const {
    auto found = m_objSoundLib.find(id);
    return found == m_objSoundLib.end() ? nullptr : found->second.get();
}

} // namespace orvane

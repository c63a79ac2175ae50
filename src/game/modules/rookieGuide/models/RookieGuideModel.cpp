/*
 * Keeps the registered tips by step id and moves the tutorial from one to the next. A tip must be
 * registered through addGuide before active can find it; submit then ends it and schedules its
 * follower through a timer that comes back into active. Tips are held weakly, so each use locks
 * the reference and treats an expired or disposed tip as absent. The passed key points are a
 * separate list that the steps never touch.
 */
#include "game/modules/rookieGuide/models/RookieGuideModel.h"

#include <algorithm>

#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/kui/KUIGuideTip.h"

namespace game {

void RookieGuideModel::addGuide(const rt::Ref<orvane::KUIGuideTip>& tip) {
    if (tip && !tip->disposed())
        tips_[tip->data()] = tip;
}

// A tip's entry goes only when it is still that tip's: a skin built again may have registered its
// new tip of the same id before the old one left.
void RookieGuideModel::removeGuide(const rt::Ref<orvane::KUIGuideTip>& tip) {
    if (!tip)
        return;
    if (currentGuide_.get() == tip.get())
        currentGuide_ = nullptr;
    std::erase_if(tips_, [&](const auto& entry) { return entry.second.get() == tip.get(); });
}

rt::Ref<orvane::KUIGuideTip> RookieGuideModel::currentGuide() const {
    rt::Ref<orvane::KUIGuideTip> tip = currentGuide_.lock();
    return tip && !tip->disposed() ? tip : nullptr;
}

// A disposed tip leaves its parent without telling the bus, so the model forgets it itself.
void RookieGuideModel::active(const std::string& id) {
    if (rt::Ref<orvane::KUIGuideTip> previous = currentGuide()) {
        // The entry goes before the tip is disposed, so the lookup below cannot find the ended
        // step.
        removeGuide(previous);
        previous->dispose();
    }
    currentGuide_ = nullptr;
    auto found = tips_.find(id);
    rt::Ref<orvane::KUIGuideTip> tip = found == tips_.end() ? nullptr : found->second.lock();
    if (!tip || tip->disposed())
        return;
    currentGuide_ = tip;
    if (!tip->isBuilt())
        tip->buildChildren();
}

void RookieGuideModel::submit(const std::string& id) {
    rt::Ref<orvane::KUIGuideTip> tip = currentGuide();
    if (!tip || tip->data() != id)
        return;
    // Read while the tip is still intact, since it is disposed before the follower is scheduled.
    std::string next = tip->nextData();
    removeGuide(tip);
    tip->dispose();
    currentGuide_ = nullptr;
    // This test is only a first filter: if the follower's tip leaves during the delay, active
    // finds no entry and no step is current.
    if (!next.empty() && tips_.contains(next))
        orvane::GTimerManager::Instance().addTimeout(orvane::handler(this, &RookieGuideModel::activeNext),
                                                     NEXT_STEP_DELAY, next);
}

void RookieGuideModel::activeNext(const orvane::Arguments& arguments) {
    if (!arguments.empty())
        active(arguments[0].toString());
}

bool RookieGuideModel::isCurrentGuide(const std::string& id) const {
    rt::Ref<orvane::KUIGuideTip> tip = currentGuide();
    return tip && tip->data() == id;
}

bool RookieGuideModel::isGuideKLeyPointCompleted(const std::string& name) const {
    // Without a list the first operand is false, so the empty optional is never dereferenced.
    return keyPointsCompleted_ && std::ranges::find(*keyPointsCompleted_, name) != keyPointsCompleted_->end();
}

void RookieGuideModel::addKeyPointCompleted(const std::string& name) {
    if (!keyPointsCompleted_)
        keyPointsCompleted_.emplace();
    keyPointsCompleted_->push_back(name);
}

std::vector<std::string> RookieGuideModel::keyPointsOf(const rt::Value& texts) {
    std::vector<std::string> names;
    // The isArray test makes a value of another kind give an empty list.
    for (std::size_t i = 0; i < texts.size() && texts.isArray(); ++i)
        names.push_back(texts[i].toString());
    return names;
}

void RookieGuideModel::dispose() {
    // A follower may still be waiting on its timer; without this it could call activeNext on a
    // disposed model.
    orvane::GTimerManager::Instance().removeTimeout(orvane::handler(this, &RookieGuideModel::activeNext));
    tips_.clear();
    currentGuide_ = nullptr;
    keyPointsCompleted_.reset();
    BaseModel::dispose();
}

} // namespace game

/*
 * Turns a number into text and gives each character its own picture in a row. takeSources() fills
 * a map from character to shared bitmap when the element joins the stage, and layout() reads that
 * map; leaving the stage empties both the map and the row. The property setters write to the
 * descriptor and queue layout() with EnterFrame, so the row on screen can lag behind the
 * descriptor until that handler runs.
 */
#include "orvane/framework/kui/KUINumber.h"

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/kui/KUIManager.h"
#include "runtime/core/Value.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace orvane {

KUINumber::KUINumber(rt::Ref<KUINumberChildVO> descriptor) : vo_(std::move(descriptor)) {}

KUINumber::~KUINumber() = default;

void KUINumber::created() {
    rt::Sprite::created();
    setName(vo_->name);
    setX(vo_->x);
    setY(vo_->y);
    setUniformScale(vo_->scaleX);
    setMouseChildren(false);
    characters_ = rt::make<rt::Sprite>();
    addChild(characters_);
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &KUINumber::onAddedToStage));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &KUINumber::onRemovedFromStage));
}

void KUINumber::setHAlign(std::string align) {
    vo_->hAlign = std::move(align);
    requestLayout();
}

void KUINumber::setVAlign(std::string align) {
    vo_->vAlign = std::move(align);
    requestLayout();
}

void KUINumber::setShowPlus(bool showPlus) {
    vo_->showPlus = showPlus;
    requestLayout();
}

void KUINumber::setSpacing(std::int32_t spacing) {
    vo_->spacing = spacing;
    requestLayout();
}

void KUINumber::setValue(double value) {
    vo_->value = value;
    requestLayout();
}

void KUINumber::setUniformScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

// Zero and negative values get no plus: 5 with showPlus gives "+5", 0 gives "0", and -5 keeps the
// minus sign that toString() wrote.
std::string KUINumber::textOf(double value, bool showPlus) {
    std::string text = rt::Value(value).toString();
    return value > 0 && showPlus ? "+" + text : text;
}

void KUINumber::onAddedToStage(rt::Event& event) {
    // An event aimed at another object must not take the bitmaps again.
    if (event.target() != this)
        return;
    takeSources();
    layout();
}

void KUINumber::onRemovedFromStage(rt::Event& event) {
    if (event.target() != this)
        return;
    giveSourcesBack();
    characters_->removeChildren();
}

void KUINumber::takeSources() {
    // Returning whatever is still held first keeps a repeated call from piling up references.
    giveSourcesBack();
    auto item = rt::cast<KUINumberLibItemVO>(KUIManager::Instance().getLibItemVOBy(vo_->itemId));
    if (!item)
        throw Error(vo_->itemId + " is not a number library item");
    for (const rt::Ref<KUIChildVO>& character : item->children.items) {
        rt::Ref<rt::BitmapData> bitmap = KUIManager::Instance().getBitmapData(character->itemId, this);
        // A character named twice keeps one picture; the other reference goes back at once.
        if (auto& slot = sources_[character->name]; !slot)
            slot = bitmap;
        else
            KUIManager::Instance().recycleBitmapData(bitmap, this);
    }
}

void KUINumber::giveSourcesBack() {
    if (sources_.empty() || !KUIManager::exists())
        return sources_.clear();
    for (auto& [character, bitmap] : sources_)
        KUIManager::Instance().recycleBitmapData(bitmap, this);
    sources_.clear();
}

Handler KUINumber::layoutHandler() {
    return handler(this, &KUINumber::layout);
}

void KUINumber::requestLayout() {
    if (!disposed())
        EnterFrame::Instance().add(layoutHandler());
}

void KUINumber::layout(const Arguments&) {
    // Taken off before any work, so the layout does not repeat on later frames, even when
    // placeCharacters() throws. Off the stage the request ends here, as the added event lays the
    // row out again.
    EnterFrame::Instance().remove(layoutHandler());
    characters_->removeChildren();
    if (!stage())
        return;
    placeCharacters();
    align();
}

void KUINumber::placeCharacters() {
    const std::string text = textOf(vo_->value, vo_->showPlus);
    double nextX = 0;
    for (char c : text) {
        std::string character(1, c);
        auto found = sources_.find(character);
        if (found == sources_.end() || !found->second)
            throw Error("Number类型的元件创建出错，缺少数字图片资源:\"" + character + "\"");
        auto picture = rt::make<rt::Bitmap>(found->second);
        picture->setX(nextX);
        characters_->addChild(picture);
        // Pictures 10 wide with a spacing of 2 sit at 0, 12 and 24, and no spacing follows the
        // last one. A negative spacing makes them overlap.
        nextX = picture->x() + picture->width() + vo_->spacing;
    }
}

// Shifts the row against the element's own origin: a row 34 wide goes to x -34 for "right" and -17
// for "center". Any other word leaves that axis as it was.
void KUINumber::align() {
    if (vo_->vAlign == "top")
        characters_->setY(0);
    else if (vo_->vAlign == "bottom")
        characters_->setY(-characters_->height());
    else if (vo_->vAlign == "center")
        characters_->setY(-characters_->height() / 2);
    if (vo_->hAlign == "left")
        characters_->setX(0);
    else if (vo_->hAlign == "right")
        characters_->setX(-characters_->width());
    else if (vo_->hAlign == "center")
        characters_->setX(-characters_->width() / 2);
}

void KUINumber::dispose() {
    if (disposed())
        return;
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &KUINumber::onAddedToStage));
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &KUINumber::onRemovedFromStage));
    // A queued layout must go before characters_ is emptied, since layout() uses it without a
    // check.
    EnterFrame::Instance().remove(layoutHandler());
    giveSourcesBack();
    if (characters_)
        characters_->removeChildren();
    characters_ = nullptr;
    removeChildren();
    rt::Sprite::dispose();
    vo_ = nullptr;
}

} // namespace orvane

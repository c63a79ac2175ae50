#pragma once
// The toolkit's loader with a placeholder: while an address loads, and when it shows a picture,
// the no-asset picture stands in. Addresses of packages load through the asset model, pictures
// through the toolkit. Content is never scaled; it is centred in the skin's own size.

#include <string>

#include "orvane/framework/assistant/components/GUILoader.h"

namespace game {

class QUILoader : public orvane::GUILoader {
    RT_CLASS(QUILoader, orvane::GUILoader, "game.common.components")

public:
    static constexpr const char* PLACEHOLDER = "KUI_IconNoAssetBmpd";

    /// The same address as the last one does nothing.
    void load(const std::string& url) override;
    void setSize(double width, double height) override;

    double rememberedWidth() const { return width_; }
    const std::string& url() const { return url_; }

protected:
    void _initSkin() override;

private:
    void showPlaceholder();
    void onAsset(const rt::Ref<rt::DisplayObject>& asset);
    void onShown(rt::Event& event);
    void showCentred(const rt::Ref<rt::DisplayObject>& content);

    double width_ = 0;
    double height_ = 0;
    std::string url_;
};

} // namespace game

#pragma once
// A headless host with a skin library in the shared class space, and the layout manager, frame
// loop and asset utility put back at the end.

#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/kui/KUIManager.h"
#include "tests/orvane/support/ContentFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace orvane::test {

class KUIFixture : public ContentFixture {
protected:
    void tearDownContent() override {
        if (KUIManager::exists())
            KUIManager::Instance().dispose();
        AssetUtil::Instance().setPreferredGettingSpriteFunction({});
        EnterFrame::Instance().removeAll();
        package = nullptr;
    }
    KUIManager& manager() { return KUIManager::Instance(); }
    rt::Stage& stage() { return host_->stage(); }

    rt::Ref<rt::Package> package;
};

} // namespace orvane::test

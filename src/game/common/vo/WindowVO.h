#pragma once
// What a control asks OpenWindowCommand to open: a module, and the parameter for its primary
// window.

#include "runtime/core/Describe.h"
#include "runtime/core/Value.h"

namespace game {

class WindowVO : public rt::Object {
    RT_CLASS(WindowVO, rt::Object, "game.common.vo")

public:
    explicit WindowVO(const rt::ClassInfo* module = nullptr, rt::Value param = nullptr);
    /// The record of module class M.
    template <class M>
    static rt::Ref<WindowVO> of(rt::Value param = nullptr) {
        return rt::make<WindowVO>(&rt::classInfo<M>(), std::move(param));
    }

    /// The class of the QModule to open.
    const rt::ClassInfo* module;
    rt::Value param;
};

} // namespace game

#include "runtime/core/Object.h"

#include "runtime/core/Describe.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace rt {
namespace {

std::size_t g_live = 0;
// Objects whose count reached zero during this frame, freed by collect() if still unclaimed. Never
// destroyed: a static reference of any file may still let its object go while the program ends.
std::vector<const Object*>& pending() {
    static auto* list = new std::vector<const Object*>;
    return *list;
}

} // namespace

namespace detail {
void releaseWeakBlock(WeakBlock* block) {
    if (--block->weakRefs == 0 && block->ownerGone)
        delete block;
}
} // namespace detail

Object::Object() {
    ++g_live;
}

Object::~Object() {
    --g_live;
    if (weak_) {
        weak_->object = nullptr;
        weak_->ownerGone = true;
        if (weak_->weakRefs == 0)
            delete weak_;
    }
}

void Object::dispose() {
    disposed_ = true;
}

void Object::release() const noexcept {
    if (--refs_ == 0 && !queued_) {
        queued_ = true;
        pending().push_back(this);
    }
}

std::string Object::describe() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : mangled;
    if (auto colon = text.rfind("::"); colon != std::string::npos)
        text = text.substr(colon + 2);
    return "[object " + text + "]";
}

const ClassInfo& Object::classInfo() const {
    return detail::objectInfo();
}

std::size_t Object::liveCount() {
    return g_live;
}

void Object::collect() {
    auto& list = pending();
    // Freeing one object may release others, which join the list; keep going until it is empty.
    while (!list.empty()) {
        std::vector<const Object*> batch;
        batch.swap(list);
        for (const Object* object : batch) {
            object->queued_ = false;
            if (object->refs_ == 0) {
                // Weak references empty before any destructor runs, so none sees half an object. The
                // block stays until the object is gone: a destructor may drop weak references to
                // its own object (a listener of its own, say).
                if (object->weak_)
                    object->weak_->object = nullptr;
                delete object;
            }
        }
    }
}

detail::WeakBlock* Object::weakBlock() {
    if (!weak_)
        weak_ = new detail::WeakBlock{this, 0};
    return weak_;
}

} // namespace rt

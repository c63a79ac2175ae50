#include "runtime/core/Object.h"

#include "runtime/core/Describe.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <unordered_set>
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

// The objects made while tracking is on; empty (and costless) otherwise.
std::unordered_set<const Object*>* g_tracked = nullptr;

std::string className(const Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : mangled;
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
    if (g_tracked)
        g_tracked->insert(this);
}

Object::~Object() {
    --g_live;
    if (g_tracked)
        g_tracked->erase(this);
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
    std::string text = className(*this);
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

void Object::trackLive(bool on) {
    if (on && !g_tracked)
        g_tracked = new std::unordered_set<const Object*>;
    if (!on) {
        delete g_tracked;
        g_tracked = nullptr;
    }
}

std::map<std::string, std::size_t> Object::liveByClass() {
    std::map<std::string, std::size_t> counts;
    if (g_tracked)
        for (const Object* object : *g_tracked)
            ++counts[className(*object)];
    return counts;
}

detail::WeakBlock* Object::weakBlock() {
    if (!weak_)
        weak_ = new detail::WeakBlock{this, 0};
    return weak_;
}

} // namespace rt

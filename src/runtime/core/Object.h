#pragma once
// The counted base of every object with identity, and the references that hold it.
//
// An object whose count reaches zero is not freed at once: it waits until the end of the
// frame (collect()) and is freed only if nobody took it up again meanwhile. So `this` stays
// good for the whole frame, even when an object drops the last reference to itself, and an
// object may leave one parent and join another.

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace rt {

/// Thrown when an empty reference is used.
class NullReference : public std::logic_error {
public:
    explicit NullReference(const std::string& what) : std::logic_error(what) {}
};

class Object;
class ClassInfo;

namespace detail {
/// Shared by an object and its weak references; outlives the object while weak references remain.
struct WeakBlock {
    /// Empties before the object's destructors run, so that no weak reference sees half an object.
    Object* object = nullptr;
    std::uint32_t weakRefs = 0;
    /// Set when the object is gone; the block itself goes with the last weak reference after that.
    bool ownerGone = false;
};
} // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The logical end: breaks cycles, lets go of what the object holds. Safe to call twice;
    /// an override does its own work and then calls the base.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    void retain() const noexcept { ++refs_; }
    void release() const noexcept;
    std::uint32_t referenceCount() const { return refs_; }

    /// A short printed form for log lines: the class name.
    virtual std::string describe() const;
    /// The description of the object's own class; classes that describe themselves override it
    /// (RT_CLASS does), others answer the description of the plain object.
    virtual const ClassInfo& classInfo() const;

    /// Objects constructed and not yet freed.
    static std::size_t liveCount();
    /// Frees every object whose count is still zero. The host calls it at the end of each frame.
    static void collect();
    /// Starts or stops listing the objects made from now on, to find what a road leaves behind.
    /// Stopping forgets the list.
    static void trackLive(bool on);
    /// The listed objects still alive, counted by the name of their class.
    static std::map<std::string, std::size_t> liveByClass();

    detail::WeakBlock* weakBlock();

protected:
    /// The second step of construction, run by make<T>() when the whole object exists, so that
    /// overrides are live. Derived classes call the base first.
    virtual void created() {}

private:
    template <class T, class... A>
    friend auto make(A&&... args);

    mutable std::uint32_t refs_ = 0;
    bool disposed_ = false;
    mutable bool queued_ = false;
    detail::WeakBlock* weak_ = nullptr;
};

/// A strong reference. Using an empty one throws NullReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) { acquire(); }
    Ref(const Ref& o) : p_(o.p_) { acquire(); }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : p_(o.get()) {
        acquire();
    }
    ~Ref() { drop(); }

    Ref& operator=(const Ref& o) {
        Ref(o).swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        Ref(std::move(o)).swap(*this);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        drop();
        p_ = nullptr;
        return *this;
    }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

    T* get() const { return p_; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    explicit operator bool() const { return p_ != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(p_) == static_cast<const void*>(o.get());
    }
    bool operator==(const T* o) const { return p_ == o; }
    bool operator==(std::nullptr_t) const { return p_ == nullptr; }

private:
    T& checked() const {
        if (!p_)
            throw NullReference("use of an empty reference");
        return *p_;
    }
    void acquire() {
        if (p_)
            static_cast<const Object*>(p_)->retain();
    }
    void drop() {
        if (p_)
            static_cast<const Object*>(p_)->release();
    }
    T* p_ = nullptr;
};

/// A reference that does not keep its object alive; it empties when the object is freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* p) { reset(p); }
    Weak(const Ref<T>& r) { reset(r.get()); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Ref<U>& r) {
        reset(r.get());
    }
    Weak(const Weak& o) : block_(o.block_), p_(o.p_) {
        if (block_)
            ++block_->weakRefs;
    }
    Weak& operator=(const Weak& o) {
        if (this != &o) {
            Weak copy(o);
            std::swap(block_, copy.block_);
            std::swap(p_, copy.p_);
        }
        return *this;
    }
    ~Weak() { clear(); }

    /// The object while it is not freed, else an empty reference.
    Ref<T> lock() const { return Ref<T>(get()); }
    T* get() const { return block_ && block_->object ? p_ : nullptr; }
    T* operator->() const {
        if (T* p = get())
            return p;
        throw NullReference("use of an empty weak reference");
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* o) const { return get() == o; }

private:
    void reset(T* p) {
        clear();
        if (p) {
            block_ = static_cast<Object*>(const_cast<std::remove_const_t<T>*>(p))->weakBlock();
            ++block_->weakRefs;
            p_ = p;
        }
    }
    void clear();
    detail::WeakBlock* block_ = nullptr;
    T* p_ = nullptr;
};

namespace detail {
void releaseWeakBlock(WeakBlock* block);
}

template <class T>
void Weak<T>::clear() {
    if (block_)
        detail::releaseWeakBlock(block_);
    block_ = nullptr;
    p_ = nullptr;
}

/// Builds an object in its two steps and hands back the first reference.
template <class T, class... A>
auto make(A&&... args) {
    Ref<T> ref(new T(std::forward<A>(args)...));
    static_cast<Object*>(ref.get())->created();
    return ref;
}

/// A checked downcast: empty when the object is not a T.
template <class T, class U>
Ref<T> cast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

template <class T, class U>
bool is(const Ref<U>& r) {
    return dynamic_cast<T*>(r.get()) != nullptr;
}

} // namespace rt

template <class T>
struct std::hash<rt::Ref<T>> {
    std::size_t operator()(const rt::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.get()); }
};

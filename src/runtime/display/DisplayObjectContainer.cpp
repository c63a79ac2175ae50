/*
 * Edits a container's ordered child list and keeps three things in step with it: the child's link
 * back to its parent, the stage pointers of the subtree, and the stage notices. An add checks the
 * child, detaches it from a former parent, inserts it and then announces it. A removal announces
 * first, detaches, then announces again to objects the first pass left untold. Since a dispatch
 * can run listeners that edit the same tree, the code rereads parent, stage and index after it,
 * and toldOnStage_ records which notice an object had last.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/display/Stage.h"

namespace rt {
namespace {

// Listeners that keep handing a child on while it is being taken from its parent are cut off
// after this many rounds rather than looping for ever.
constexpr int MAX_REPARENT_ROUNDS = 8;

// Lists a parent before its children, in child order. The list holds owning references, so a
// listener that drops an object or edits children_ cannot upset the loop walking the list.
void collectSubtree(DisplayObject& top, std::vector<Ref<DisplayObject>>& out) {
    out.emplace_back(&top);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&top))
        for (const auto& child : container->children())
            collectSubtree(*child, out);
}

// An object counts as within itself. Unlike contains(), top need not be a container.
bool isWithin(const DisplayObject& object, const DisplayObject& top) {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (o == &top)
            return true;
    return false;
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Only a container nobody holds is freed, so its children hear nothing of it. Their links
    // back here empty by themselves; resetting them now would free the link's shared block while
    // this object is still being destroyed.
    for (const auto& child : children_)
        forgetStage(*child);
}

// Clears the stage state without sending anything. A child that something else still holds
// outlives the container, and would otherwise keep its old stage pointer.
void DisplayObjectContainer::forgetStage(DisplayObject& top) {
    top.stage_ = nullptr;
    top.toldOnStage_ = false;
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&top))
        for (const auto& child : container->children_)
            forgetStage(*child);
}

void DisplayObjectContainer::checkNewChild(const DisplayObject* child) const {
    if (!child)
        throw std::invalid_argument("addChild: the child is empty");
    if (child == this)
        throw std::invalid_argument("addChild: a container cannot hold itself");
    if (dynamic_cast<const Stage*>(child))
        throw std::invalid_argument("addChild: the stage cannot be a child");
    // Putting an ancestor below its own descendant would close a loop of parents, and walks up the
    // tree such as contains() would not end.
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(child);
        container && container->contains(this))
        throw std::invalid_argument("addChild: a container cannot hold one of its ancestors");
}

DisplayObject& DisplayObjectContainer::addChild(Ref<DisplayObject> child) {
    checkNewChild(child.get());
    // A child already here does not add to the count, so with 3 children its top index is 2, while
    // a newcomer's is 3.
    int index = child->parent() == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), index);
}

DisplayObject& DisplayObjectContainer::addChildAt(Ref<DisplayObject> child, int index) {
    checkNewChild(child.get());
    if (child->parent() == this) {
        if (index < 0 || index >= numChildren())
            throw std::out_of_range("addChildAt: index out of range");
        restack(*child, index);
        return *child;
    }
    if (index < 0 || index > numChildren())
        throw std::out_of_range("addChildAt: index out of range");
    // Taking the child away runs listeners, which may edit this container too, so the parent is
    // looked at again and the index clamped. With 3 children and index 3, if a listener removes
    // two of them, the child goes in at 1.
    takeFromOldParent(*child);
    if (child->parent() == this) {
        restack(*child, std::min(index, numChildren() - 1));
        return *child;
    }
    insertChild(child, std::min(index, numChildren()));
    return *child;
}

void DisplayObjectContainer::takeFromOldParent(DisplayObject& child) {
    for (int round = 0; round < MAX_REPARENT_ROUNDS; ++round) {
        // Read afresh in each round, because a REMOVED listener may have handed the child to yet
        // another container.
        DisplayObjectContainer* old = child.parent();
        if (!old || old == this)
            return;
        old->removeChild(child);
    }
    throw std::logic_error("addChild: listeners keep moving the child to other parents");
}

void DisplayObjectContainer::insertChild(Ref<DisplayObject> child, int index) {
    children_.insert(children_.begin() + index, child);
    // Parent and stage are set before ADDED goes out, so its listeners find the child in place.
    // One of them may remove it again, hence the stage check after the dispatch.
    child->parent_ = Weak<DisplayObjectContainer>(this);
    child->setStageOfSubtree(stage_);
    child->invalidate();
    child->dispatch(Event::ADDED, true);
    if (child->stage())
        announceStageEntry(*child);
}

void DisplayObjectContainer::announceStageEntry(DisplayObject& top) {
    std::vector<Ref<DisplayObject>> order;
    collectSubtree(top, order);
    for (const auto& object : order) {
        // A listener before may have taken this one off the stage again, or told it already.
        if (!object->stage() || object->toldOnStage_)
            continue;
        // Set before the dispatch, so that a nested announcement started by a listener skips this
        // object.
        object->toldOnStage_ = true;
        object->dispatch(Event::ADDED_TO_STAGE);
    }
}

Ref<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject& child) {
    if (child.parent() != this)
        throw std::invalid_argument("removeChild: the object is not a child of this container");
    // The list may hold the last reference to the child; this one keeps it alive through the
    // notices and for the caller.
    Ref<DisplayObject> keep(&child);
    if (!child.leaving_) {
        child.leaving_ = true;
        // Resets the flag when the block ends, also when a listener throws; a flag left set would
        // silence REMOVED on later removals.
        struct ClearLeaving {
            DisplayObject& object;
            ~ClearLeaving() { object.leaving_ = false; }
        } clear{child};
        child.dispatch(Event::REMOVED, true);
        if (child.parent() == this)
            announceStageExitBeforeDetach(child);
    }
    // A removal from inside the notices has already detached the child, and may have led to a new
    // parent, which must not be disturbed.
    if (child.parent() == this)
        detachChild(child);
    announceStageExitAfterDetach(child);
    return keep;
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("removeChildAt: index out of range");
    return removeChild(*children_[static_cast<std::size_t>(index)]);
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    if (end < 0)
        end = numChildren() - 1;
    if (children_.empty() && begin == 0)
        return;
    if (begin < 0 || begin > end || end >= numChildren())
        throw std::out_of_range("removeChildren: index out of range");
    // The later children slide down after each removal, so the index stays at begin: for 1 to 3 of
    // five children, index 1 is removed three times. The size is tested again because listeners
    // may remove others meanwhile.
    for (int count = end - begin + 1; count > 0 && begin < numChildren(); --count)
        removeChildAt(begin);
}

void DisplayObjectContainer::announceStageExitBeforeDetach(DisplayObject& child) {
    if (!child.stage())
        return;
    std::vector<Ref<DisplayObject>> order;
    collectSubtree(child, order);
    for (const auto& object : order) {
        if (child.parent() != this)
            return; // a listener moved it; that move told everyone what they need
        // Skips an object already told, one off the stage, and one that a listener has moved out
        // of this subtree.
        if (!object->toldOnStage_ || !object->stage() || !isWithin(*object, child))
            continue;
        object->toldOnStage_ = false;
        object->dispatch(Event::REMOVED_FROM_STAGE);
    }
}

void DisplayObjectContainer::announceStageExitAfterDetach(DisplayObject& top) {
    std::vector<Ref<DisplayObject>> order;
    collectSubtree(top, order);
    for (const auto& object : order) {
        // Picks up objects still marked as on stage though the detach took them off, as when a
        // nested removal cut the first pass short.
        if (!object->toldOnStage_ || object->stage())
            continue;
        object->toldOnStage_ = false;
        object->dispatch(Event::REMOVED_FROM_STAGE);
    }
}

void DisplayObjectContainer::detachChild(DisplayObject& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end())
        return;
    Ref<DisplayObject> keep = *it;
    children_.erase(it);
    child.parent_ = nullptr;
    child.setStageOfSubtree(nullptr);
    // Called on the container, since the child no longer has a parent link to reach it by.
    invalidate();
}

// The index is the final place, counted after the child is lifted out: moving A to 2 in A B C D
// leaves B C D, then gives B C A D. No notices are sent.
void DisplayObjectContainer::restack(DisplayObject& child, int index) {
    int from = getChildIndex(child);
    if (from == index)
        return;
    Ref<DisplayObject> keep = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    invalidate();
}

DisplayObject& DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("getChildAt: index out of range");
    return *children_[static_cast<std::size_t>(index)];
}

Ref<DisplayObject> DisplayObjectContainer::childAt(int index) const {
    return Ref<DisplayObject>(&getChildAt(index));
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name() == name)
            return child.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child)
            return static_cast<int>(i);
    throw std::invalid_argument("getChildIndex: the object is not a child of this container");
}

void DisplayObjectContainer::setChildIndex(DisplayObject& child, int index) {
    int from = getChildIndex(child);
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: index out of range");
    if (from != index)
        restack(child, index);
}

void DisplayObjectContainer::swapChildren(DisplayObject& a, DisplayObject& b) {
    // getChildIndex() throws for an object that is not a child, before anything is swapped.
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || a >= numChildren() || b < 0 || b >= numChildren())
        throw std::out_of_range("swapChildrenAt: index out of range");
    if (a == b)
        return;
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
    invalidate();
}

// Climbs from the object, so the cost follows its depth, not the size of this subtree. A null
// object gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this)
            return true;
    return false;
}

} // namespace rt

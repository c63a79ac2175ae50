#pragma once
// A display object with children, drawn in order (the last on top). Adding a child that another
// container holds takes it from there first; adding one that this container holds already only
// restacks it. ADDED and REMOVED go to the child (and bubble); ADDED_TO_STAGE and
// REMOVED_FROM_STAGE go to the child and every descendant before the call returns. Listeners may
// change the tree while these notices run: every object is told each change of its stage
// exactly once, in order.

#include <vector>

#include "runtime/display/InteractiveObject.h"

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    /// Throws std::invalid_argument for an empty child, the container itself or an ancestor.
    DisplayObject& addChild(Ref<DisplayObject> child);
    /// Index 0 is the bottom; index numChildren() puts it on top. Throws std::out_of_range outside.
    DisplayObject& addChildAt(Ref<DisplayObject> child, int index);
    /// Throws std::invalid_argument when the object is not a child.
    Ref<DisplayObject> removeChild(DisplayObject& child);
    Ref<DisplayObject> removeChildAt(int index);
    /// Removes the children from begin to end inclusive (end -1: to the last), top one last.
    void removeChildren(int begin = 0, int end = -1);

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Throws std::out_of_range outside 0..numChildren()-1.
    DisplayObject& getChildAt(int index) const;
    Ref<DisplayObject> childAt(int index) const;
    /// The first child of that name, or none.
    DisplayObject* getChildByName(const std::string& name) const;
    /// Throws std::invalid_argument when the object is not a child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& a, DisplayObject& b);
    void swapChildrenAt(int a, int b);
    /// Whether the object is this container or inside it, at any depth.
    bool contains(const DisplayObject* object) const;
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }

    /// Whether the children can be pointer targets; when off, a hit anywhere inside makes the
    /// container itself the target.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

private:
    void checkNewChild(const DisplayObject* child) const;
    void takeFromOldParent(DisplayObject& child);
    void insertChild(Ref<DisplayObject> child, int index);
    void detachChild(DisplayObject& child);
    void restack(DisplayObject& child, int index);
    static void announceStageEntry(DisplayObject& top);
    void announceStageExitBeforeDetach(DisplayObject& child);
    static void announceStageExitAfterDetach(DisplayObject& top);
    static void forgetStage(DisplayObject& top);

    std::vector<Ref<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

} // namespace rt

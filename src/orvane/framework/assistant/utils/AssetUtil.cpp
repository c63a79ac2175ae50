#include "orvane/framework/assistant/utils/AssetUtil.h"

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/utils/SkinContracts.h"
#include "runtime/bytes/ByteArray.h"
#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/load/PackageDomain.h"

namespace orvane {
namespace {

bool isPlainNumberOrFlag(const std::string& typeName) {
    return typeName == "Number" || typeName == "int" || typeName == "uint" || typeName == "Boolean";
}

bool takesPart(const AssetUtil::Filter& filter, const std::string& name) {
    return !filter || filter(name);
}

const rt::ClassInfo& descriptionOf(rt::Object& target, const rt::ClassInfo* description) {
    return description ? *description : target.classInfo();
}

AssetClass symbolClass(std::string_view name, const rt::Ref<rt::Package>& package) {
    AssetClass found;
    found.name = std::string(name);
    found.package = package;
    found.kind = package->symbolKind(name).value_or(rt::SymbolKind::Bytes);
    return found;
}

} // namespace

rt::Ref<rt::Object> AssetClass::create() const {
    if (factory)
        return factory();
    if (!package)
        return nullptr;
    if (kind == rt::SymbolKind::Bitmap)
        return package->createBitmapData(name);
    return rt::make<rt::ByteArray>(package->bytes(name));
}

AssetUtil& AssetUtil::Instance() {
    static AssetUtil* instance = new AssetUtil();
    return *instance;
}

void AssetUtil::registerClass(std::string qualifiedName, AssetClass::Factory factory) {
    classes_[std::move(qualifiedName)] = std::move(factory);
}

void AssetUtil::unregisterClass(std::string_view qualifiedName) {
    if (auto found = classes_.find(qualifiedName); found != classes_.end())
        classes_.erase(found);
}

rt::Ref<rt::DisplayObject> AssetUtil::showAt(rt::DisplayObjectContainer& container, int index) {
    rt::Ref<rt::DisplayObject> shown(&container.getChildAt(index));
    setChildrenVisible(container, false);
    shown->setVisible(true);
    return shown;
}

void AssetUtil::showChild(rt::DisplayObjectContainer& container, rt::DisplayObject& child) {
    if (child.parent() != &container)
        throw Error("child必须是res的子对象！");
    setChildrenVisible(container, false);
    child.setVisible(true);
}

rt::Ref<rt::DisplayObject> AssetUtil::showByName(rt::DisplayObjectContainer& container,
                                                 const std::string& name) {
    setChildrenVisible(container, false);
    rt::Ref<rt::DisplayObject> shown(container.getChildByName(name));
    if (shown)
        shown->setVisible(true);
    return shown;
}

void AssetUtil::setChildrenVisible(rt::DisplayObjectContainer& container, bool visible) {
    for (const auto& child : std::vector(container.children()))
        child->setVisible(visible);
}

std::vector<rt::Ref<rt::DisplayObject>>
AssetUtil::getChildrenWithVisible(rt::DisplayObjectContainer& container, bool visible) {
    std::vector<rt::Ref<rt::DisplayObject>> out;
    for (const auto& child : container.children())
        if (child->visible() == visible)
            out.push_back(child);
    return out;
}

void AssetUtil::stopAll(rt::DisplayObject* container, bool stopSelf) {
    if (!container)
        return;
    if (auto* clip = dynamic_cast<IClip*>(container); clip && stopSelf)
        clip->stop();
    auto* parent = dynamic_cast<rt::DisplayObjectContainer*>(container);
    if (!parent)
        return;
    for (const auto& child : std::vector(parent->children()))
        if (dynamic_cast<IClip*>(child.get()))
            stopAll(child.get(), true);
}

void AssetUtil::removeAll(rt::DisplayObjectContainer* container, bool shallow) {
    if (!container)
        return;
    for (int count = container->numChildren(); count > 0 && container->numChildren() > 0; --count) {
        rt::Ref<rt::DisplayObject> bottom = container->childAt(0);
        if (!shallow)
            if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(bottom.get()))
                inner->removeChildren();
        container->removeChildAt(0);
    }
}

void AssetUtil::setMouseChildren(rt::DisplayObjectContainer* container, bool enabled) {
    if (container)
        container->setMouseChildren(enabled);
}

std::optional<AssetClass> AssetUtil::findClass(std::string_view name) const {
    if (auto found = classes_.find(name); found != classes_.end())
        return AssetClass{std::string(name), found->second, nullptr, rt::SymbolKind::Bytes};
    if (rt::Ref<rt::Package> package = rt::PackageDomain::find(name))
        return symbolClass(name, package);
    for (const rt::Ref<rt::Package>& package : GLoader::mapDomain().keys())
        if (package && !package->disposed() && package->hasSymbol(name))
            return symbolClass(name, package);
    return std::nullopt;
}

AssetClass AssetUtil::getClass(std::string_view name) const {
    std::optional<AssetClass> found = findClass(name);
    if (!found)
        throw Error("指定的类定义不存在：" + std::string(name));
    return *found;
}

bool AssetUtil::hasClass(std::string_view name) const {
    return findClass(name).has_value();
}

rt::Ref<rt::Object> AssetUtil::getByClassName(std::string_view name) const {
    return getClass(name).create();
}

rt::Ref<rt::Object> AssetUtil::getDrawableBy(std::string_view name) const {
    rt::Ref<rt::Object> instance = getByClassName(name);
    if (rt::cast<rt::DisplayObject>(instance) || rt::cast<rt::BitmapData>(instance))
        return instance;
    return nullptr;
}

rt::Ref<rt::Object> AssetUtil::getMCBy(std::string_view name) const {
    rt::Ref<rt::Object> instance = getByClassName(name);
    return dynamic_cast<IClip*>(instance.get()) ? instance : nullptr;
}

rt::Ref<rt::BitmapData> AssetUtil::getBitmapDataBy(std::string_view name) const {
    return rt::cast<rt::BitmapData>(getByClassName(name));
}

rt::Ref<rt::ByteArray> AssetUtil::getBytesBy(std::string_view name) const {
    return rt::cast<rt::ByteArray>(getByClassName(name));
}

rt::Ref<rt::DisplayObject> AssetUtil::getAssetBy(std::string_view name) const {
    return rt::cast<rt::DisplayObject>(getByClassName(name));
}

rt::Ref<rt::Sprite> AssetUtil::getSpriteBy(const std::string& name) const {
    if (preferred_) {
        try {
            if (rt::Ref<rt::Sprite> sprite = preferred_(name))
                return sprite;
        } catch (const std::exception& e) {
            rt::log("AssetUtil: no layout for", name + ":", e.what());
        }
    }
    return rt::cast<rt::Sprite>(getByClassName(name));
}

rt::Ref<rt::DisplayObject> AssetUtil::childFor(rt::DisplayObjectContainer& container,
                                               const std::string& name) {
    if (rt::DisplayObject* child = container.getChildByName(name))
        return rt::Ref<rt::DisplayObject>(child);
    if (auto* named = dynamic_cast<INamedChildren*>(&container))
        return named->namedChild(name);
    return nullptr;
}

void AssetUtil::transferDefinitions(rt::DisplayObjectContainer* container, rt::Object* target,
                                    const rt::ClassInfo* description, const Filter& filter) const {
    if (!container || !target)
        return;
    for (const rt::Member& field : descriptionOf(*target, description).members()) {
        if (field.kind != rt::MemberKind::Variable)
            continue;
        rt::Ref<rt::DisplayObject> child = childFor(*container, field.name);
        if (!child || !takesPart(filter, field.name))
            continue;
        bindField(*target, field, child);
    }
}

void AssetUtil::bindField(rt::Object& target, const rt::Member& field,
                          const rt::Ref<rt::DisplayObject>& child) const {
    const rt::ClassInfo* type = field.objectClass ? field.objectClass() : nullptr;
    if (!type || !isExtends(*type, COMPONENT_BASE)) {
        field.set(target, rt::Value(child));
        return;
    }
    rt::Ref<rt::Object> component = field.get(target).asReference();
    // A component disposed with the last body is not taken up again: its dispose has run, so what
    // it made for the new body would never be released.
    if (!component || component->disposed()) {
        component = type->create();
        field.set(target, rt::Value(component));
    }
    auto* skinnable = dynamic_cast<ISkinnable*>(component.get());
    if (!skinnable)
        throw Error(type->name() + " cannot take a skin");
    if (skinnable->skin())
        return;
    rt::Ref<rt::DisplayObjectContainer> skin = rt::cast<rt::DisplayObjectContainer>(child);
    if (!skin)
        throw Error("the skin of " + field.name + " is not a container: " + child->describe());
    skinnable->setSkin(skin);
}

void AssetUtil::releaseReferences(rt::Object* target, rt::DisplayObjectContainer* container,
                                  const rt::ClassInfo* description, const Filter& filter) const {
    if (!container || !target)
        return;
    for (const rt::Member& field : descriptionOf(*target, description).members()) {
        if (field.kind != rt::MemberKind::Variable || !takesPart(filter, field.name))
            continue;
        if (childFor(*container, field.name))
            field.set(*target, rt::Value(nullptr));
    }
}

void AssetUtil::releaseAllReferences(rt::Object* target, const rt::ClassInfo* description,
                                     const Filter& filter) const {
    if (!target)
        return;
    for (const rt::Member& field : descriptionOf(*target, description).members()) {
        if (isPlainNumberOrFlag(field.typeName) || !takesPart(filter, field.name))
            continue;
        if (field.kind == rt::MemberKind::Variable) {
            field.set(*target, rt::Value(nullptr));
        } else if (field.kind == rt::MemberKind::Accessor && field.access == rt::Access::ReadWrite) {
            try {
                field.set(*target, rt::Value(nullptr));
            } catch (const std::exception&) {
                // A setter that refuses to be emptied keeps its value.
            }
        }
    }
}

bool AssetUtil::isExtends(const rt::ClassInfo& type, std::string_view baseName) const {
    for (const rt::ClassInfo* base = type.base(); base; base = base->base())
        if (base->name() == baseName)
            return true;
    return false;
}

} // namespace orvane

/*
 * Keeps one instance per class and carries property values between classes. A fetch creates and
 * registers an object, then walks its tagged members: singleton tags fetch further instances,
 * while binding tags are recorded in bindSource_, which a push reads, and in bindTarget_, which a
 * pull reads. Both ways end in deliver(), which assigns the member or calls the method. Tables are
 * keyed by the address of a ClassInfo, and only registered instances give or receive values.
 * Delivered code may re-enter the registry, so entries are copied before delivery.
 */
#include "orvane/mvc/MVCCharge.h"

#include <algorithm>

#include "orvane/framework/Error.h"
#include "orvane/mvc/BaseModel.h"
#include "runtime/core/Log.h"

namespace orvane {
namespace {

// The slot starts empty, which lets exists() ask without building a registry.
rt::Ref<MVCCharge>& sharedCharge() {
    // Never destroyed, like the other framework singletons.
    static auto* slot = new rt::Ref<MVCCharge>();
    return *slot;
}

std::string_view typeName(BindingType type) {
    return type == BindingType::Method ? "method" : "normal";
}

// IMVCObject does not derive from rt::Object, so this casts across the object's bases; it throws
// std::bad_cast when the object is not an rt::Object.
rt::Object& objectOf(IMVCObject& object) {
    return dynamic_cast<rt::Object&>(object);
}

} // namespace

MVCCharge& MVCCharge::Instance() {
    rt::Ref<MVCCharge>& slot = sharedCharge();
    // Tested on every call, because dispose() empties the slot.
    if (!slot)
        slot = rt::Ref<MVCCharge>(new MVCCharge());
    return *slot;
}

bool MVCCharge::exists() {
    return static_cast<bool>(sharedCharge());
}

// ---- singletons ----

rt::Ref<rt::Object> MVCCharge::fetchSingleton(const rt::ClassInfo& type) {
    if (rt::Ref<rt::Object> registered = singletons_.find(&type))
        return registered;
    // The interface check comes before registration, so a class that fails it leaves nothing in
    // the table.
    rt::Ref<rt::Object> created = type.create();
    if (!dynamic_cast<IAutoSingleton*>(created.get()))
        throw ArgumentError("className:" + type.name() + "不是有效的IAutoSingleton接口的实现者!");
    // Registered before it is injected, so that a cycle of injections ends at this instance.
    singletons_.add(&type, created);
    // Injection runs before the pull: it records the bindings that the pull looks up, and it
    // creates the injected models that may be their sources. A view is only registered at this
    // point, with its members still empty.
    auto* mvc = dynamic_cast<IMVCObject*>(created.get());
    if (mvc && !dynamic_cast<IView*>(created.get())) {
        initMVCObject(*mvc);
        initBindingData(type);
    }
    return created;
}

bool MVCCharge::hasSingleton(const rt::ClassInfo& type) const {
    return static_cast<bool>(singletons_.find(&type));
}

rt::Ref<rt::Object> MVCCharge::registeredInstance(const rt::ClassInfo& type) const {
    return singletons_.find(&type);
}

// Bindings are not touched here: they belong to the class, so an instance registered later is
// served by them again.
bool MVCCharge::delSingleton(const rt::ClassInfo& type, bool callDispose) {
    rt::Ref<rt::Object> registered = singletons_.find(&type);
    if (!registered) {
        singletons_.remove(&type);
        return false;
    }
    // The instance stays registered while it is disposed, so a fetch of its class from its own
    // disposal finds it instead of building a second one.
    if (callDispose) {
        // A broken disposal must not keep the instance registered, nor stop a reset half way.
        try {
            registered->dispose();
        } catch (...) {
        }
    }
    singletons_.remove(&type);
    return true;
}

rt::Ref<BaseModel> MVCCharge::fetchModel(const rt::ClassInfo& type) {
    return rt::cast<BaseModel>(fetchSingleton(type));
}

// The caller gets a plain pointer without ownership; the registry's reference keeps the view
// alive, so do not hold the pointer past delSingleton().
IView* MVCCharge::fetchView(const rt::ClassInfo& type) {
    return dynamic_cast<IView*>(fetchSingleton(type).get());
}

// ---- injection ----

void MVCCharge::initMVCObject(IMVCObject& object) {
    operateMVCObject(object, true);
}

void MVCCharge::releaseMVCObject(IMVCObject& object) {
    operateMVCObject(object, false);
}

// Injection and release share this walk, so both see the same members and tags. A member with
// several Orvane tags is handled once for each, and other tags are ignored.
void MVCCharge::operateMVCObject(IMVCObject& object, bool init) {
    rt::Object& self = objectOf(object);
    const rt::ClassInfo& target = object.definition();
    for (const rt::Member& member : object.description().members())
        for (const rt::Tag& tag : member.tags) {
            if (tag.name != ORVANE_TAG)
                continue;
            std::string_view action = tag.arg("action");
            if (action == ACTION_SINGLETON)
                injectMember(self, target, member, init);
            else if (action == ACTION_BINDING)
                bindMember(target, member, tag, init);
        }
}

void MVCCharge::injectMember(rt::Object& self, const rt::ClassInfo& target, const rt::Member& member,
                             bool init) {
    // The member's own class getter is preferred; the lookup by type name serves members that have
    // none.
    const rt::ClassInfo* type = member.objectClass ? member.objectClass() : classNamed(member.typeName);
    if (!type)
        throw Error("对" + target.name() + "的属性(" + member.name + "),使用元标签注入的类型[" +
                    member.typeName + "]不存在！");
    // Fetching may create the instance and so recurse into its injections. Release assigns null
    // and fetches nothing.
    member.set(self, init ? rt::Value(fetchSingleton(*type)) : rt::Value(nullptr));
}

void MVCCharge::bindMember(const rt::ClassInfo& target, const rt::Member& member, const rt::Tag& tag,
                           bool init) {
    if (member.kind == rt::MemberKind::Constant)
        throw Error("只有variable,accessor或者method才能绑定数据源,而" + target.name() + "的属性(" +
                    member.name + ")是" + std::string(rt::kindName(member.kind)) + "!");
    // A push writes the accessor and a pull from it as a source reads it, so one-way accessors are
    // refused here, before anything is recorded.
    if (member.kind == rt::MemberKind::Accessor && member.access != rt::Access::ReadWrite)
        throw Error(target.name() + "的属性(" + member.name +
                    ")必须为【读写(readwrite)】模式才能绑定到数据源");
    std::string_view sourceName = tag.arg("source");
    // The name resolves even if the source was never described, because declaring the binding
    // stored its describer.
    const rt::ClassInfo* source = classNamed(sourceName);
    if (!source)
        throw Error("对" + target.name() + "的属性(" + member.name + "),使用元标签绑定的数据源[" +
                    std::string(sourceName) + "]不存在！");
    // The member's kind decides the delivery: a method is called with the value, a variable or an
    // accessor is assigned.
    BindingType type = member.kind == rt::MemberKind::Method ? BindingType::Method : BindingType::Normal;
    if (init)
        bind(*source, tag.arg("property"), target, member.name, type);
    else
        disbind(*source, tag.arg("property"), target, member.name);
}

// ---- binding ----

void MVCCharge::bind(const rt::ClassInfo& source, std::string_view sourceProperty,
                     const rt::ClassInfo& target, std::string_view targetMember, BindingType type) {
    // Each binding is written to both tables. If TopBar binds updateCoins to coins of MainModel,
    // bindSource_ gains the entry (TopBar, updateCoins, Method) under MainModel and coins, and
    // bindTarget_ holds (MainModel, coins, Method) under TopBar and updateCoins. Binding the same
    // pair twice leaves two entries in the source's list, so one push then delivers twice.
    TargetLists& lists = bindSource_[&source];
    std::string property(sourceProperty);
    if (!lists.hasKey(property))
        lists.add(property, {});
    lists.lookup(property)->push_back({&target, std::string(targetMember), type});
    bindTarget_[&target].add(std::string(targetMember), {&source, property, type});
    rt::log("将目标", target.name(), targetMember, "绑定到数据源:", source.name(), sourceProperty,
            "绑定类型为:", typeName(type));
}

// The source must be registered, otherwise the push throws. A property that nobody ever bound is
// only logged, and its value is not read.
void MVCCharge::uploadBinding(const rt::ClassInfo& source, std::string_view sourceProperty) {
    rt::Ref<rt::Object> instance = singletons_.find(&source);
    if (!instance)
        throw ArgumentError("参数souce指定的" + source.name() + "实例不存在！");
    const std::vector<BindingEntry>* list = entriesOf(source, sourceProperty);
    if (!list) {
        rt::log("调用uploadBinding失败！", source.name(), sourceProperty, "未曾作为数据源绑定过！");
        return;
    }
    const rt::Member* property = instance->classInfo().member(sourceProperty);
    if (!property)
        throw ArgumentError("参数sourceProperty指定属性(" + std::string(sourceProperty) + ")不存在！");
    // Read once, so every target of this push gets the same value even if a delivery changes the
    // property.
    rt::Value value = property->get(*instance);
    // The entries as they stand now: those bound during the push are not served by it.
    std::vector<BindingEntry> entries = *list;
    // Each target is looked up just before its delivery: one that an earlier delivery unregistered
    // is skipped. An exception from a target ends the push, and the entries after it are not
    // served.
    for (const BindingEntry& entry : entries)
        if (rt::Ref<rt::Object> target = singletons_.find(entry.target))
            deliver(*target, entry.member, entry.type, value);
}

// A class without bindings returns silently here, whereas getBindedData() logs that case.
void MVCCharge::initBindingData(const rt::ClassInfo& target) {
    auto sources = bindTarget_.find(&target);
    if (sources == bindTarget_.end())
        return;
    for (const std::string& member : sources->second.keys())
        getBindedData(target, member);
}

void MVCCharge::getBindedData(const rt::ClassInfo& target, std::string_view targetMember) {
    auto sources = bindTarget_.find(&target);
    if (sources == bindTarget_.end()) {
        rt::log("调用getBindedData失败！", target.name(), "未曾绑定任何数据源！");
        return;
    }
    std::string member(targetMember);
    const SourceEntry* found = sources->second.lookup(member);
    if (!found) {
        rt::log("调用getBindedData失败！", target.name(), member, "未曾绑定任何数据源！");
        return;
    }
    // Copied because the source's getter and the delivery may run code that binds or releases,
    // which can change the table underneath.
    SourceEntry entry = *found;
    rt::Ref<rt::Object> source = singletons_.find(entry.source);
    // A pull never creates its source. The target keeps its present value and gets the next one
    // when the source exists and pushes.
    if (!source) {
        rt::logLine("调用getBindedData失败！" + target.name() + "的属性(" + member + ")所需的数据源" +
                    entry.source->name() + "还未创建！");
        return;
    }
    const rt::Member* property = source->classInfo().member(entry.property);
    if (!property)
        throw Error("数据源" + entry.source->name() + "的实例上不存在需用的属性(" + entry.property +
                    ")！请检查绑定代码！");
    rt::Ref<rt::Object> instance = singletons_.find(&target);
    if (!instance)
        throw ArgumentError("参数target指定的" + target.name() + "实例不存在！");
    if (!instance->classInfo().member(member))
        throw ArgumentError("参数targetProperty指定属性(" + member + ")在" + target.name() +
                            "的实例上不存在！");
    deliver(*instance, member, entry.type, property->get(*source));
}

// The member is looked up by name on the instance's class at each delivery, since bind() stores
// names without checking them. A missing member therefore shows up here as an exception, not when
// it is bound.
void MVCCharge::deliver(rt::Object& target, const std::string& member, BindingType type,
                        const rt::Value& value) {
    const rt::Member* bound = target.classInfo().member(member);
    if (type == BindingType::Method) {
        if (!bound || bound->kind != rt::MemberKind::Method)
            throw Error("调用" + target.describe() + "上绑定的方法" + member + "不存在！");
        // A method without parameters is called without the value and reads what it needs.
        bound->call(target, value);
        return;
    }
    if (!bound)
        throw ArgumentError("参数targetProperty指定属性(" + member + ")在" + target.classInfo().name() +
                            "的实例上不存在！");
    bound->set(target, value);
}

void MVCCharge::disbind(const rt::ClassInfo& source, std::string_view sourceProperty,
                        const rt::ClassInfo& target, std::string_view targetMember) {
    if (std::vector<BindingEntry>* list = entriesOf(source, sourceProperty)) {
        // Only the first match goes: after a double binding one entry remains and is still pushed
        // to.
        auto first = std::find_if(list->begin(), list->end(), [&](const BindingEntry& e) {
            return e.target == &target && e.member == targetMember;
        });
        // An emptied list stays in the table, so a later push finds it and delivers to nobody
        // without logging a failure.
        if (first != list->end())
            list->erase(first);
    }
    if (auto sources = bindTarget_.find(&target); sources != bindTarget_.end())
        sources->second.remove(std::string(targetMember));
}

void MVCCharge::clearBindings(const rt::ClassInfo& type) {
    // The lists in which the class is the source go first; if it was bound to itself, entriesOf()
    // below then finds nothing for that entry.
    bindSource_.erase(&type);
    auto sources = bindTarget_.find(&type);
    if (sources == bindTarget_.end())
        return;
    for (const std::string& member : sources->second.keys()) {
        SourceEntry entry = sources->second.find(member);
        // Unlike disbind(), this removes duplicates of the entry too.
        if (std::vector<BindingEntry>* list = entriesOf(*entry.source, entry.property))
            std::erase_if(*list,
                          [&](const BindingEntry& e) { return e.target == &type && e.member == member; });
    }
    bindTarget_.erase(sources);
}

// Answers null when the class or the property has no list, and creates none. The pointer leads
// into the live table, so do not keep it across code that may bind or clear.
std::vector<MVCCharge::BindingEntry>* MVCCharge::entriesOf(const rt::ClassInfo& source,
                                                           std::string_view property) {
    auto lists = bindSource_.find(&source);
    return lists == bindSource_.end() ? nullptr : lists->second.lookup(std::string(property));
}

// ---- descriptions ----

const rt::ClassInfo& MVCCharge::getDescription(const rt::Object& object) {
    const rt::ClassInfo& info = object.classInfo();
    // The set only marks which classes were asked for; the description belongs to the class, and
    // clearing the set does not destroy it.
    descriptions_.insert(&info);
    return info;
}

void MVCCharge::clearDescriptions() {
    descriptions_.clear();
}

void MVCCharge::delDescription(const rt::Object& object) {
    descriptions_.erase(&object.classInfo());
}

bool MVCCharge::hasDescription(const rt::Object& object) const {
    return descriptions_.count(&object.classInfo()) != 0;
}

// ---- the end ----

void MVCCharge::dispose() {
    // The shared slot may hold the last reference; without this one, emptying it below would
    // destroy the registry before Object::dispose() runs.
    rt::Ref<MVCCharge> keep(this);
    // The slot is still filled during this loop, so disposal code that calls Instance() reaches
    // this registry instead of building a new one.
    for (const rt::ClassInfo* type : singletons_.keys())
        delSingleton(*type, true);
    // Whatever disposal code registered or bound in the meantime, and is still there, is dropped
    // here.
    singletons_.clear();
    bindSource_.clear();
    bindTarget_.clear();
    descriptions_.clear();
    // Only its own slot is emptied, so a newer registry stays in place if this one is disposed
    // again.
    if (sharedCharge().get() == this)
        sharedCharge() = nullptr;
    Object::dispose();
}

} // namespace orvane

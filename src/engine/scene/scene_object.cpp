/*
 * Keeps the tree of objects and works out where each one lies. Positions, rectangles and
 * transforms are recomputed through the parents on each call, with nothing cached. Changes of
 * activity, parent or components are handed to the lifecycle, which settles the shown flags and
 * makes the callbacks. The root has no parent, and neither has an object once destroyed, which is
 * why many methods test for one.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace {

template <class Predicate>
SceneObject* FindShown(const SceneObject& parent, const Predicate& matches) {
    for (SceneObject* child : parent.Children()) {
        if (!child->IsShown()) continue;
        if (matches(*child)) return child;
        if (SceneObject* found = FindShown(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject::~SceneObject() {
    // A child destroyed earlier was unlinked then and belongs to the lifecycle, so it is not
    // deleted twice.
    for (SceneObject* child : children) {
        delete child;
    }
}

Vec3 SceneObject::Position() const {
    if (!parent) return localPosition;
    const Vec2 inParent = AnchorPoint(parent->Rect()) + Vec2(localPosition);
    // Depth is a plain sum of z up the tree, untouched by scale or rotation: 2 below a parent at 1
    // gives 3.
    float depth = 0;
    for (const SceneObject* object = this; object; object = object->parent) {
        depth += object->localPosition.z;
    }
    return {parent->ToWorld().Apply(inParent), depth};
}

void SceneObject::SetPosition(Vec3 position) {
    if (!parent) return;
    const Vec2 inParent = parent->ToWorld().Inverse().Apply(Vec2(position));
    localPosition = {inParent - AnchorPoint(parent->Rect()), position.z - parent->Position().z};
}

Box SceneObject::Rect() const {
    // With equal anchors the parent's size is multiplied by zero, so the walk up the tree can be
    // spared.
    return RectIn(parent && anchorMin != anchorMax ? parent->Rect() : Box{});
}

Affine SceneObject::ToWorld() const {
    return parent ? parent->ToWorld() * ToParent(parent->Rect()) : Affine{};
}

Box SceneObject::RectIn(const Box& parentRect) const {
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a size of 20, the width is 20 + 0.5 *
    // 200 = 120; a pivot of 0.5 puts it from -60 to 60.
    const Vec2 extent = size + (anchorMax - anchorMin) * parentRect.Size();
    return {-pivot * extent, (1.f - pivot) * extent};
}

Affine SceneObject::ToParent(const Box& parentRect) const {
    return Affine::From(AnchorPoint(parentRect) + Vec2(localPosition), rotation, localScale);
}

Vec2 SceneObject::AnchorPoint(const Box& parentRect) const {
    // The pivot also picks the place between the anchors: 0.25 and 0.75 with a pivot of 0.5 give
    // the middle of the parent.
    return parentRect.min + (anchorMin + (anchorMax - anchorMin) * pivot) * parentRect.Size();
}

void SceneObject::Stretch(Vec2 margin) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    // The size is added to the anchors' span, so a margin of 10 in a parent 200 wide gives -20 and
    // a width of 180.
    size = -2.f * margin;
}

void SceneObject::SetActive(bool value) {
    // Refresh reads the parent's state, so an object without one only stores the flag.
    if (std::exchange(active, value) != value && parent) Lifecycle::Current().Refresh(*this);
}

SceneObject* SceneObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (!IsAlive()) return;
    for (const SceneObject* above = newParent; above; above = above->parent) {
        if (above == this) throw Failure(name + " cannot be put below itself");
    }
    // Taken before unlinking, while the old parents still count, and set again once the new parent
    // is linked. Rotation and scale stay relative, so they may look different in the world.
    const Vec3 position = Position();
    Unlink();
    Link(newParent ? *newParent : World::Current().Root());
    SetPosition(position);
    Lifecycle::Current().Refresh(*this);
}

SceneObject& SceneObject::AddChild(std::string childName) {
    auto* child = new SceneObject(std::move(childName));
    child->Link(*this);
    // The new child has no components to call back, so copying the flag is enough; below an object
    // being built it starts hidden.
    child->shown = shown;
    return *child;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &SceneObject::name);
    return found == children.end() ? nullptr : *found;
}

void SceneObject::MoveToFront() {
    if (!parent) return;
    // Unlink clears `parent`, so it is remembered first.
    SceneObject& siblingsParent = *parent;
    Unlink();
    Link(siblingsParent);
}

void SceneObject::Destroy() {
    Lifecycle::Current().Doom(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    Lifecycle::Current().DoomAfter(*this, seconds);
}

void SceneObject::DestroyNow() {
    Lifecycle::Current().Destroy(*this);
}

bool SceneObject::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}

void SceneObject::KeepAcrossScenes() {
    persistent = true;
    if (Parent()) SetParent(nullptr);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Set before the refresh, since Awake may already ask for its object. On a hidden object Awake
    // waits until it is shown.
    component->owner = this;
    Component& attached = *components.emplace_back(std::move(component));
    if (shown) Lifecycle::Current().Refresh(attached);
}

void SceneObject::Link(SceneObject& newParent) {
    parent = &newParent;
    parent->children.push_back(this);
}

void SceneObject::Unlink() {
    // Only takes the pointer out of the list; the caller must link the object again or take
    // ownership.
    if (parent) std::erase(std::exchange(parent, nullptr)->children, this);
}

void SceneObject::ThrowMissingComponent() const {
    throw Failure(name + " lacks a component that it needs");
}

SceneObject& NewObject(std::string name) {
    return World::Current().Root().AddChild(std::move(name));
}

SceneObject* FindWithTag(std::string_view tag) {
    return FindShown(World::Current().Root(), [tag](const SceneObject& object) { return object.tag == tag; });
}

SceneObject* FindNamed(std::string_view name) {
    return FindShown(World::Current().Root(),
                     [name](const SceneObject& object) { return object.name == name; });
}

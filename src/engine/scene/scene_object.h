// A node of the scene: a place, a rectangle, children and components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class SceneObject final : public Referable {
public:
    std::string name;
    std::string tag;

    // Placement. The position is that of the pivot, measured from the anchors' place in the parent's
    // rectangle. Objects of the world have no rectangle to speak of, so for them it is simply local.
    Vec3 localPosition{0};
    Vec3 localScale{1};
    float rotation = 0;  // degrees, counter-clockwise, relative to the parent
    Vec2 size{0};        // added to whatever the anchors span
    Vec2 pivot{0.5f};
    Vec2 anchorMin{0.5f};  // (0, 0) is the parent's lower left corner, (1, 1) its upper right
    Vec2 anchorMax{0.5f};

    // Drawing. Higher layers cover lower ones, and within a layer later objects cover earlier ones.
    std::optional<int> layer;  // inherited when unset
    float opacity = 1;         // also applies to everything below
    bool clipsChildren = false;

    explicit SceneObject(std::string name) : name(std::move(name)) {}
    ~SceneObject() override;

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    // The rectangle in the object's own coordinates, and the way from those to the world's.
    Box Rect() const;
    Affine ToWorld() const;
    // The same for one who walks down the tree and knows the parent's rectangle.
    Box RectIn(const Box& parentRect) const;
    Affine ToParent(const Box& parentRect) const;
    void Anchor(Vec2 point) { anchorMin = anchorMax = point; }
    // Covers the parent's rectangle, less a margin on every side.
    void Stretch(Vec2 margin = Vec2(0));

    void SetActive(bool value);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActive() const { return active; }
    // Active, and so is everything above it.
    bool IsShown() const { return shown; }

    // Null for an object at the top of the world.
    SceneObject* Parent() const;
    // Keeps the position in the world. Null moves it to the top.
    void SetParent(SceneObject* newParent);
    SceneObject& AddChild(std::string childName = {});
    const std::vector<SceneObject*>& Children() const { return children; }
    SceneObject* FindChild(std::string_view childName) const;  // among the direct children
    void MoveToFront();                                        // becomes the last of its siblings

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first component that is a T, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // As Find, for a component that must be there.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissingComponent();
        return *found;
    }

    // Every T on this object and below it, depth first; hidden branches only when asked for.
    template <class T>
    std::vector<T*> FindAll(bool includeHidden = false) const {
        std::vector<T*> found;
        Collect(found, includeHidden);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // At the end of the step. Until then the object works, and is found, as before.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    // Destroy was called on it or on something above it.
    bool IsDoomed() const;

    void KeepAcrossScenes();

private:
    friend class Lifecycle;
    friend class World;

    template <class T>
    void Collect(std::vector<T*>& found, bool includeHidden) const {
        if (!active && !includeHidden) return;
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : children) {
            child->Collect(found, includeHidden);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void Link(SceneObject& newParent);
    void Unlink();
    Vec2 AnchorPoint(const Box& parentRect) const;
    [[noreturn]] void ThrowMissingComponent() const;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool shown = false;
    bool building = false;
    bool doomed = false;
    bool dying = false;
    bool persistent = false;
};

// An empty object at the top of the world.
SceneObject& NewObject(std::string name);

// The first shown object with that tag or name, or null.
SceneObject* FindWithTag(std::string_view tag);
SceneObject* FindNamed(std::string_view name);

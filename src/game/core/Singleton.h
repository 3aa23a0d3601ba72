#pragma once

// The two kinds of one-per-game object. Both are components directly under the engine's root, so they outlive scene
// changes and end with the engine; the static handles then test false, and the next game starts clean.

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Kestovan {

/// Base of a scene object of which there is one for the whole run.
template <class T>
class Singleton : public Component {
public:
    /// With none registered, takes the node that is named after `T`, or else makes one.
    static T& Instance() { return instance ? *instance : Adopt(); }

    static void Destroy() {
        if (instance)
            std::exchange(instance, nullptr)->GetNode().Destroy();
    }

protected:
    void OnCreate() override {
        if (Node& root = Engine::Current().Root(); GetNode().Parent() != &root)
            GetNode().SetParent(&root);
    }

    static inline Ref<T> instance;

private:
    friend T;
    Singleton() = default;

    static T& Adopt() {
        Node& root = Engine::Current().Root();
        const Ref<Node> named = root.Find(TypeName<T>());
        instance = named ? named->GetComponent<T>() : root.AddChild(std::string(TypeName<T>()))->AddComponent<T>();
        return *instance;
    }
};

/// An asset that prepares itself once it is loaded.
class ILoader {
public:
    virtual void Load() = 0;

protected:
    ~ILoader() = default;
};

/// Base of an asset that is loaded once, from the template named `T::AssetName`.
template <class T>
class SingletonScriptableObject : public Component, public ILoader {
public:
    /// Nothing until `Create` has run to its end.
    static const Ref<T>& Instance() { return s_Instance; }
    static bool IsCreate() { return static_cast<bool>(s_Instance); }

    /// Throws `ContentError` for a missing or malformed asset.
    static Routine Create() {
        co_await Wait::NextFrame();
        s_Instance = Assets::InstantiateNow(T::AssetName, &Engine::Current().Root())->template GetComponent<T>();
        s_Instance->Load();
    }

private:
    friend T;
    SingletonScriptableObject() = default;

    static inline Ref<T> s_Instance;
};

} // namespace Kestovan

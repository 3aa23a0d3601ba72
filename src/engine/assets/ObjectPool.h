#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <deque>

/// Lends out objects and takes them back.
template <class T>
class IPool {
public:
    virtual ~IPool() = default;

    virtual void Get(Callback<Ref<T>> onLoad) = 0;
    virtual void Return(const Ref<T>& obj) = 0;
};

/// Keeps deactivated instances of one template for reuse. `T` is a component of the template's root.
template <class T>
class ObjectPool : public IPool<T> {
public:
    /// Loads `size` spare instances under `instanceParent`, and then calls `onLoaded`.
    void Init(std::string_view key, const Ref<Node>& instanceParent, int size, Callback<> onLoaded = {}) {
        assetRef = key;
        parent = instanceParent;
        LoadComplete = std::move(onLoaded);
        CancelLoads();
        StartBatch(size);
    }

    /// Hands over the oldest spare instance, activated: at once when there is one, or else when more have loaded.
    /// Requests are served in order.
    void Get(Callback<Ref<T>> onLoad) override {
        requests.push_back(std::move(onLoad));
        Serve();
    }

    /// Returning one twice, or one that is gone, is harmless.
    void Return(const Ref<T>& obj) override {
        if (!obj)
            return;
        obj->SetActive(false);
        if (std::find(poolQueue.begin(), poolQueue.end(), obj) == poolQueue.end())
            poolQueue.push_back(obj);
    }

    /// Releases the spare instances and forgets what is still loading or waiting. Those handed out are not touched.
    void Clear() {
        CancelLoads();
        requests.clear();
        LoadComplete = nullptr;
        for (const Ref<T>& spare : std::exchange(poolQueue, {}))
            if (spare)
                Assets::Release(&spare->GetNode());
    }

    int SpareCount() const { return Count(poolQueue); }

private:
    static constexpr int BatchSize = 5;

    void CancelLoads() {
        loading.Renew();
        loadWaitCnt = 0;
    }

    void StartBatch(int size) {
        loadWaitCnt += size;
        for (int i = 0; i < size; ++i)
            Assets::Instantiate<T>(assetRef, parent, loading, [this](const Ref<T>& obj) { OnInstanceLoaded(obj); });
    }

    void OnInstanceLoaded(const Ref<T>& obj) {
        obj->SetActive(false);
        poolQueue.push_back(obj);
        if (--loadWaitCnt > 0)
            return;
        const Owner stillWanted = loading;
        LoadComplete.RunOnce();
        if (stillWanted.IsAlive())
            Serve();
    }

    void Serve() {
        // A receiver may clear the pool, or destroy it.
        const Owner stillWanted = loading;
        while (!requests.empty() && !poolQueue.empty()) {
            const Ref<T> obj = poolQueue.front();
            poolQueue.pop_front();
            if (!obj || obj->GetNode().IsCondemned())
                continue;
            const Callback<Ref<T>> receive = requests.front();
            requests.pop_front();
            obj->SetActive(true);
            Log::Guarded("a pooled object's receiver", [&] { receive(obj); });
            if (!stillWanted.IsAlive())
                return;
        }
        while (loadWaitCnt < Count(requests))
            StartBatch(BatchSize);
    }

    std::string assetRef;
    Ref<Node> parent;
    /// The spare instances, oldest first.
    std::deque<Ref<T>> poolQueue;
    std::deque<Callback<Ref<T>>> requests;
    int loadWaitCnt = 0;
    Callback<> LoadComplete;
    Lifetime loading;
};

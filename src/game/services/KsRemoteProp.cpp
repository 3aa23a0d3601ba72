/*
 * Replaces values of the `Define` table by the server's during start-up. `Fetching` runs a chain
 * of callbacks: check the dependencies, set defaults, fetch, activate, apply. `FetchRemote` waits
 * until the chain ends or the deadline passes; as `Fetching` is local to the routine, it goes when
 * the routine finishes. `GetText` reads the active values directly and does not touch the table.
 */
#include "game/services/KsRemoteProp.h"

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/machine/services/Cloud.h"
#include "engine/machine/services/OutsideServices.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "game/tables/RequiredDefines.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

/// One run of the fetch. Each answer starts the next step, so destroying it drops whatever is still to come.
class Fetching : public Mortal {
public:
    Fetching() {
        Services().cloud.CheckDependencies({this, [this](DependencyStatus status) { SetDefaults(status); }});
    }

    // Set when no further step will follow, whether by failure or success. `applied` is set along
    // with it only when the chain reached `Apply`.
    bool ended = false;
    bool applied = false;

private:
    void SetDefaults(DependencyStatus status) {
        ended = status != DependencyStatus::Available;
        if (ended)
            return;
        RemoteConfig::Values defaults;
        // Each row's own value becomes the default for its key, as text: 30 goes in as "30", the
        // form that `Apply` parses.
        for (const Kestovan::DefineData& row : Kestovan::Tables::GetTable<Kestovan::Define>()->DataList())
            defaults[row.idx] = std::to_string(row.value);
        config.SetDefaults(std::move(defaults), {this, [this] { Fetch(); }});
    }

    void Fetch() {
        config.Fetch({this, [this](bool fetched) { Activate(fetched); }});
    }

    void Activate(bool fetched) {
        ended = !fetched;
        if (fetched)
            config.Activate({this, [this] { Apply(); }});
    }

    void Apply() {
        ended = applied = true;
        const auto table = Kestovan::Tables::GetTable<Kestovan::Define>();
        for (const auto& [key, text] : config.Current()) {
            const auto row = table->GetData(key);
            // Keys without a row are no error, since the server also holds texts meant for
            // `GetText`.
            if (!row)
                continue;
            int64_t value = 0;
            // The whole text must be used up: "12" passes, while "12a" and "1.5" stop early and
            // are refused. Parsing into 64 bits lets 3000000000 through to the range check below,
            // which names the limits.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            const Kestovan::RequiredDefine* const limits = Kestovan::FindRequiredDefine(key);
            if (error != std::errc() || end != text.data() + text.size())
                Log::Warning("the remote value of \"{}\" is not a whole number", key);
            else if (limits && limits->countsRows && value != row->value)
                Log::Warning("the remote value {} of \"{}\" is refused: it counts rows of the tables", text, key);
            else if (!std::in_range<int>(value) || (limits && !limits->Takes(value)))
                Log::Warning(
                    "the remote value {} of \"{}\" is refused: the game takes {} to {} in steps of {}; {} stays", text,
                    key, limits ? limits->lowest : std::numeric_limits<int>::min(),
                    limits ? limits->highest : std::numeric_limits<int>::max(), limits ? limits->step : 1, row->value);
            else
                Kestovan::Tables::Instance()->set.SetDefine(key, static_cast<int>(value));
        }
    }

    // Bound before the constructor's body runs, so even a dependency answer given within that call
    // can use it.
    RemoteConfig& config = Services().remoteConfig;
};

} // namespace

namespace KsRemoteProp {

Routine FetchRemote() {
    Fetching fetching;
    const double deadline = Time::Real() + PatienceSeconds;
    // The references stay valid while the routine is suspended, because its locals live in the
    // coroutine's frame.
    co_await Wait::Until([&] { return fetching.ended || Time::Real() >= deadline; });
    if (!fetching.applied)
        Log::Warning("no remote configuration; going by the tables");
}

std::string GetText(const std::string& key) {
    const RemoteConfig::Values& values = Services().remoteConfig.Current();
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

const std::vector<std::string>& getRemoteKeys() {
    static const std::vector<std::string> remoteKeys;
    return remoteKeys;
}

bool isRemoteConfig(const std::string& key) {
    return std::ranges::find(getRemoteKeys(), key) != getRemoteKeys().end();
}

} // namespace KsRemoteProp

/*
 * Moves the save between the user data and one cloud document per user, whose path is `dbPath`
 * plus the checked id. An upload takes the save's bytes and writes them out; the date query and
 * the download share `ReadDocument` and differ in what they make of its answer. A read that failed
 * is kept apart from one that found no document. The class keeps no state between calls, and the
 * cloud's answers are bound to this object's lifetime.
 */
#include "game/services/KsFirebaseDataProp.h"

#include "engine/base/Callback.h"
#include "engine/base/Encoding.h"
#include "engine/base/Log.h"
#include "engine/machine/services/Accounts.h"
#include "engine/machine/services/Cloud.h"
#include "engine/machine/services/OutsideServices.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/services/KsPlatformLoginProp.h"
#include "game/services/PluginSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/save/SaveStore.h"

#include <algorithm>

namespace {

using Download = KsFirebaseDataProp::Download;

constexpr size_t LongestUserId = 128;

// A field that is missing or holds another type gives `T()` rather than an error, so a document
// without "saveDate" reads as date 0.
template <class T>
T FieldOf(const CloudDocument& document, const std::string& name) {
    const auto field = document.find(name);
    const T* const value = field == document.end() ? nullptr : std::get_if<T>(&field->second);
    return value ? *value : T();
}

/// A user's cloud document. The save is in it twice, as bytes and as Base64.
struct FirebaseUserData {
    std::string binary;
    int64_t saveDate = 0;
    std::string userid;
    std::string binary_str;

    static FirebaseUserData From(const CloudDocument& document) {
        return {FieldOf<Blob>(document, "binary").bytes, FieldOf<int64_t>(document, "saveDate"),
                FieldOf<std::string>(document, "userid"), FieldOf<std::string>(document, "binary_str")};
    }
    CloudDocument ToDocument() const {
        return {{"binary", Blob{binary}}, {"saveDate", saveDate}, {"userid", userid}, {"binary_str", binary_str}};
    }
    // The text copy wins when there is one. A result of nothing can come only from decoding it,
    // since `binary` is passed on as it is, even when empty.
    std::optional<std::string> Bytes() const { return binary_str.empty() ? binary : FromBase64(binary_str); }
};

/// The signed-in user's id, provided that it cannot lead a path anywhere but to that user's document.
std::optional<std::string> CheckedUserId() {
    const std::optional<CloudUser>& user = GameRoot::Instance().PluginSystem->LoginProp->fUser;
    if (!user)
        return std::nullopt;
    // Takes an unsigned char because `std::isalnum` is undefined for negative values, which a
    // plain char can have outside ASCII.
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    const std::string& id = user->UserId;
    // The id becomes the end of a path, so "a/b", which would add a level, is refused. An id of
    // 128 letters passes, one of 129 does not.
    if (!id.empty() && id.size() <= LongestUserId && std::ranges::all_of(id, isPlain))
        return id;
    Log::Warning("the user's id cannot name a cloud document");
    return std::nullopt;
}

void ReadDocument(const Callback<const CloudRead&>& onRead) {
    // Without a usable id the reader is answered within this call, and the cloud is not asked.
    if (const auto id = CheckedUserId())
        Services().documents.Read(KsFirebaseDataProp::dbPath + *id, onRead);
    else
        onRead({});
}

Download Keep(const CloudRead& read) {
    if (!read.succeeded)
        return Download::Failed;
    if (!read.document)
        return Download::NoCopy;
    const std::optional<std::string> bytes = FirebaseUserData::From(*read.document).Bytes();
    if (!bytes)
        return Download::Damaged;
    switch (UserData().WriteRestoreFile(*bytes)) {
    case SaveStore::Restore::Placed: return Download::Done;
    case SaveStore::Restore::Refused: return Download::Damaged;
    case SaveStore::Restore::Failed: return Download::Failed;
    }
    return Download::Failed;
}

} // namespace

void KsFirebaseDataProp::UpLoadData(const Callback<bool>& callback) {
    const std::optional<std::string> id = CheckedUserId();
    if (!id)
        return callback(false);
    // Read once, so that both forms in the document come from the same state of the game.
    const std::string bytes = UserData().GetSaveBytes();
    const FirebaseUserData record{bytes, TimeSystem::GetCurTime().Ticks(), *id, ToBase64(bytes)};
    const auto onWritten = [callback](bool written) {
        if (!written)
            Log::Warning("the cloud copy could not be written");
        callback(written);
    };
    Services().documents.Write(dbPath + *id, record.ToDocument(), {this, onWritten});
}

void KsFirebaseDataProp::GetSaveDate(const Callback<std::optional<int64_t>>& callback) {
    const auto onRead = [callback](const CloudRead& read) {
        if (!read.succeeded)
            return callback(std::nullopt);
        // A missing document answers 0, which callers can tell from the empty answer of a failed
        // read.
        callback(read.document ? FirebaseUserData::From(*read.document).saveDate : 0);
    };
    ReadDocument({this, onRead});
}

void KsFirebaseDataProp::DownLoadData(const Callback<Download>& callback) {
    ReadDocument({this, [callback](const CloudRead& read) { callback(Keep(read)); }});
}

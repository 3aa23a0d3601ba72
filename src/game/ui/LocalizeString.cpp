/*
 * Fills a node's `Text` with the translation of its key, once at creation and again whenever
 * `RefreshAll` or `SetKey` asks for it. Without a `Text` on the node, `SetText` does nothing.
 */
#include "game/ui/LocalizeString.h"

#include "engine/Engine.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(LocalizeString)

namespace {

Text::Script ScriptOf(Config::Language language) {
    switch (language) {
    case Config::Language::ko: return Text::Script::Korean;
    case Config::Language::zh: return Text::Script::SimplifiedChinese;
    case Config::Language::tw: return Text::Script::TraditionalChinese;
    // Every language not named above is drawn with the Latin script.
    default: return Text::Script::Latin;
    }
}

} // namespace

void LocalizeString::RefreshAll() {
    // The script is switched first, so the texts are refilled with the new one already in force.
    Text::SetScript(ScriptOf(UserData().Language));
    for (const Ref<LocalizeString>& text : Engine::Current().Root().GetComponentsInChildren<LocalizeString>())
        text->RefreshText();
    for (const Ref<Kestovan::ILocalizeRefresh>& holder : Screens().RefreshComponentList())
        if (holder)
            holder->RefreshText();
}

void LocalizeString::OnCreate() {
    // Code may have filled the text before its node was first shown. The root's own texts are made before the tables.
    const Ref<Text> target = GetComponent<Text>();
    if (target && target->GetText().empty() && Kestovan::Tables::Instance())
        RefreshText();
}

void LocalizeString::RefreshText() const {
    // Starts from the key each time, so a text given straight to `SetText` is overwritten here.
    SetText(Tr(keyLocalize));
}

void LocalizeString::SetKey(std::string key) {
    // The key is kept, so later refreshes translate the new one.
    keyLocalize = std::move(key);
    RefreshText();
}

void LocalizeString::SetText(std::string txt) const {
    if (const Ref<Text> target = GetComponent<Text>())
        target->SetText(std::move(txt));
}

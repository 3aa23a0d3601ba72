/*
 * Turns a buff's index into an icon name, with the plain icon as fallback when the variant has no
 * image.
 */
#include "game/tables/BuffExtention.h"

#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/tables/FacilityTables.h"

namespace Kestovan::BuffExtention {

std::string GetBuffIcon(int buffIdx) {
    const auto buff = Tables::GetTable<Buff>()->GetData(buffIdx);
    if (!buff)
        return "";
    const std::string variant = buff->buff_icon + "2";
    // The main game stops at the first test and looks up no variant.
    const bool useVariant = GameRoot::Instance().CurGameType() != GameType::Main && Config::GetDynamicImg(variant);
    return useVariant ? variant : buff->buff_icon;
}

} // namespace Kestovan::BuffExtention

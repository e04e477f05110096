// The module functions both packs share: start and the plug-in message handler.
#pragma once

#include <cstdint>

namespace sylvanset {

// The lowest host interface version the packs work with.
inline constexpr std::int32_t kPackMinimumHostVersion = 2023000;

// The start, after the pack registered its command (`registered`): resets the creation mode so that the
// dialog opens in create mode after every start of the host. Start fails when the command could not be
// registered.
bool StartPack(bool registered);
// Answers the "any" message and loads the module's strings on the resource message; false for the rest.
bool PackPluginMessage(std::int32_t id);

}  // namespace sylvanset

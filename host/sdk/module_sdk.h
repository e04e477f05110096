// What every module provides to, and gets from, the shared module entry.
#pragma once

#include <cstdint>

#include "module_state.h"

// Provided by each module (its main.cpp).
bool PluginStart();
void PluginEnd();
bool PluginMessage(std::int32_t id, void* data);
// The lowest host interface version the module works with.
std::int32_t PluginMinimumHostVersion();

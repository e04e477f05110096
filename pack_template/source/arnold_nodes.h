// Operations on the node graph of an Arnold material, shared by both packs' Arnold builders. Every node or
// graph argument may be null.
#pragma once

#include <cstdint>

#include "host/material.h"
#include "host/node_graph.h"

namespace sylvanset {

// The material's node graph, asked of the material with message 9 {1000: 1014}; nullptr when none.
host::GvNodeMaster* GetArnoldNodeGraph(host::BaseMaterial* material);
// Makes an Arnold shader node (operator 1033990) a node of `shaderType`; nothing for any other node.
void SetArnoldShaderType(host::GvNode* node, std::int32_t shaderType);
// The id of the first port in the node's port list of `side` whose description carries `dataType`; -1
// when there is none.
std::int32_t FindArnoldPortId(host::GvNode* node, std::int32_t side, std::int32_t dataType);
// The root's output port carrying `dataType`, added when missing and `add` is set. nullptr when the graph
// is null or the root's port list has no port of that data type.
host::GvPort* GetArnoldRootPort(host::GvNodeMaster* graph, std::int32_t dataType, bool add);
// Connects the source's first output port to the destination's input port of `parameterId` (added when
// missing). False when a node is null or a port cannot be had, or the graph refuses the connection.
bool ConnectArnoldNodes(host::GvNodeMaster* graph, host::GvNode* destination, std::int32_t parameterId,
                        host::GvNode* source);

}  // namespace sylvanset

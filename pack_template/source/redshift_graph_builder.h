// RedshiftGraphBuilder: finds a Redshift material's node graph, creates shader nodes in it, sets their
// parameters and wires them, recording an undo entry in the material's document for every change.
// FindNodeRecursive: the depth-first node search the builder finds the graph's output node with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/material.h"
#include "host/math.h"
#include "host/node_graph.h"

namespace sylvanset {

class RedshiftGraphBuilder {
 public:
  RedshiftGraphBuilder() = default;
  RedshiftGraphBuilder(host::BaseMaterial* material, bool undo) { Init(material, undo); }

  void Reset();
  // Binds the builder to the material's graph; false when the material has none (it is no Redshift
  // material, is in no document, or lacks its one branch holding a graph).
  bool Init(host::BaseMaterial* material, bool undo);
  host::GvNodeMaster* Master() const { return master_; }

  // Nodes are created under `parent` (the root for nullptr) at the position set last.
  void SetParent(host::GvNode* parent) { parent_ = parent; }
  void SetPosition(std::int32_t x, std::int32_t y) {
    x_ = x;
    y_ = y;
  }
  host::GvNode* CreateNode(std::int32_t operatorId, const std::string& name);
  // A Redshift shader node of `className`, named `name`; nullptr for an empty name.
  host::GvNode* CreateShaderNode(const std::string& className, const std::string& name);
  // Connects output port `sourcePort` of `source` to input port `targetPort` of `target`, adding ports
  // that are missing. False for a null node or when the host refuses the connection.
  bool Connect(host::GvNode* source, std::int32_t sourcePort, host::GvNode* target, std::int32_t targetPort);
  // Feeds input 10000 + `input` of the graph's output node, when there is one.
  void ConnectToOutput(std::int32_t input, host::GvNode* source, std::int32_t sourcePort);
  bool SetParameter(host::GvNode* node, std::int32_t id, double value);
  bool SetFileParameter(host::GvNode* node, std::int32_t id, const std::string& path);
  bool SetVectorFloatParameter(host::GvNode* node, std::int32_t id, const host::Vector& vector, double value);
  void AddUndoNew(host::GvNode* node) const;
  void AddUndoChange(host::GvNode* node) const;

 private:
  void Record(std::int32_t kind, host::GvNode* node) const;
  host::GvNode* Create(std::int32_t operatorId);

  host::GvNodeMaster* master_ = nullptr;
  host::GvNode* parent_ = nullptr;
  host::BaseDocument* document_ = nullptr;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  bool undo_ = false;
};

using NodePredicate = std::function<bool(const host::GvNode&)>;

// The first node, depth first from `node` (the node before its children, or after them with
// `postOrder`), then through the later siblings of `node` when `withSiblings`, for which `predicate`
// holds; nullptr when none does or the predicate is empty.
host::GvNode* FindNodeRecursive(host::GvNode* node, NodePredicate predicate, bool withSiblings, bool postOrder);

}  // namespace sylvanset

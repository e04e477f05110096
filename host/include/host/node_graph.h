// Node graphs: a graph master owns a root node; nodes are created by operator id under a parent at a
// position of the graph's view; each node has an operator container (its parameters), port templates
// (the ports it can have, each with a data type) and instantiated ports on its input and output side;
// connections run from an output port of one node to an input port of another.
//
// This host's choices: a connection is valid from an output port to an input port (or to an output port
// of the root node, which stands for the graph's own outputs) of two different nodes of one graph, and the
// check answers the same pair; a port is found by its id on its side (the
// first one with that id). Tests can make node creation, the validity check and port additions fail.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/container.h"

namespace host {

class BaseDocument;
class GvNode;

// Port sides.
constexpr std::int32_t HOST_PORT_INPUT = 1;
constexpr std::int32_t HOST_PORT_OUTPUT = 2;
// Port flags.
constexpr std::int32_t HOST_PORT_VISIBLE = 1;
// The operator of a graph's root node.
constexpr std::int32_t HOST_ROOT_NODE_OPERATOR = 0;

// One entry of a node's port list: a port the node can have, and its description's data type.
struct PortTemplate {
  std::int32_t id = 0;
  std::int32_t dataType = 0;
};

class GvPort {
 public:
  GvPort(GvNode* node, std::int32_t side, std::int32_t id, std::int32_t flags)
      : node_(node), side_(side), id_(id), flags_(flags) {}
  GvNode* GetNode() const { return node_; }
  std::int32_t GetSide() const { return side_; }
  std::int32_t GetMainId() const { return id_; }
  std::int32_t GetFlags() const { return flags_; }

 private:
  GvNode* node_;
  std::int32_t side_;
  std::int32_t id_;
  std::int32_t flags_;
};

struct GvConnection {
  GvNode* source = nullptr;
  GvPort* sourcePort = nullptr;
  GvNode* target = nullptr;
  GvPort* targetPort = nullptr;
};

class GvNode {
 public:
  GvNode(std::int32_t operatorId, std::int32_t x, std::int32_t y);
  GvNode(const GvNode&) = delete;
  GvNode& operator=(const GvNode&) = delete;

  // Unique for the life of the process, counted apart from other elements (from 2^60 up).
  std::uint64_t Serial() const { return serial_; }
  std::int32_t GetOperatorId() const { return operatorId_; }
  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  std::int32_t X() const { return x_; }
  std::int32_t Y() const { return y_; }
  // The node's parameters.
  BaseContainer& GetOpContainer() { return container_; }
  const BaseContainer& GetOpContainer() const { return container_; }
  // The sub-parts of a two-level parameter, by sub-part id; key 0 holds the parameter's data type.
  BaseContainer& SubParts(std::int32_t parameterId) { return subParts_[parameterId]; }
  const BaseContainer* FindSubParts(std::int32_t parameterId) const;

  // Hierarchy: children first to last, in the order they were created.
  GvNode* GetUp() const { return parent_; }
  GvNode* GetDown() const { return children_.empty() ? nullptr : children_.front().get(); }
  GvNode* GetNext() const;
  const std::vector<std::unique_ptr<GvNode>>& Children() const { return children_; }

  // The port list of a side (what ports the node can have).
  std::vector<PortTemplate>& Templates(std::int32_t side) {
    return side == HOST_PORT_INPUT ? inTemplates_ : outTemplates_;
  }
  const std::vector<PortTemplate>& Templates(std::int32_t side) const;
  // Instantiated ports.
  std::int32_t GetPortCount(std::int32_t side) const;
  GvPort* GetPort(std::int32_t side, std::int32_t index) const;
  // The first port of `side` with main id `id`, or nullptr.
  GvPort* FindPort(std::int32_t side, std::int32_t id) const;
  // Adds a port; nullptr when the host refuses. `notify` tells the host (recorded, nothing else).
  GvPort* AddPort(std::int32_t side, std::int32_t id, std::int32_t flags, bool notify);
  std::int32_t PortNotifications() const { return portNotifications_; }

  // Connections into this node's input ports. Asked of the target node: adds the connection from
  // (source, sourcePort) to (this, targetPort); nullptr when the ports do not belong to the nodes.
  GvConnection* AddConnection(GvNode* source, GvPort* sourcePort, GvNode* target, GvPort* targetPort);
  const std::vector<GvConnection>& Connections() const { return connections_; }
  // The connection feeding input port `inputId`, or nullptr.
  const GvConnection* FindInputConnection(std::int32_t inputId) const;

  // Messages the node received (type and, when a container came with it, its key 1000).
  struct ReceivedMessage {
    std::int32_t type = 0;
    std::int32_t request = 0;
  };
  void Message(std::int32_t type, const BaseContainer* data);
  const std::vector<ReceivedMessage>& Messages() const { return messages_; }

 private:
  friend class GvNodeMaster;

  std::uint64_t serial_;
  std::int32_t operatorId_;
  std::string name_;
  std::int32_t x_;
  std::int32_t y_;
  BaseContainer container_;
  std::map<std::int32_t, BaseContainer> subParts_;
  GvNode* parent_ = nullptr;
  std::vector<std::unique_ptr<GvNode>> children_;
  std::vector<PortTemplate> inTemplates_;
  std::vector<PortTemplate> outTemplates_;
  std::vector<std::unique_ptr<GvPort>> inPorts_;
  std::vector<std::unique_ptr<GvPort>> outPorts_;
  std::vector<GvConnection> connections_;
  std::vector<ReceivedMessage> messages_;
  std::int32_t portNotifications_ = 0;
};

class GvNodeMaster {
 public:
  GvNodeMaster();
  ~GvNodeMaster();
  GvNodeMaster(const GvNodeMaster&) = delete;
  GvNodeMaster& operator=(const GvNodeMaster&) = delete;

  std::uint64_t Serial() const { return serial_; }
  Link AsLink() const { return Link{serial_}; }
  GvNode* GetRoot() { return &root_; }
  // Creates a node of `operatorId` as the last child of `parent` (the root when nullptr) at (x, y), with
  // the port list its operator registered. nullptr when the host refuses.
  GvNode* CreateNode(GvNode* parent, std::int32_t operatorId, GvNode* insertAfter, std::int32_t x, std::int32_t y);
  // Whether a connection from (source, sourcePort) to (target, targetPort) may be made; the pair to use
  // is written to the r_ arguments.
  bool IsConnectionValid(GvNode* source, GvPort* sourcePort, GvNode* target, GvPort* targetPort, GvNode*& r_source,
                         GvPort*& r_sourcePort, GvNode*& r_target, GvPort*& r_targetPort) const;
  // The node of `serial` in this graph, or nullptr.
  GvNode* FindNode(std::uint64_t serial);
  // Takes a node (and what it holds) out of the graph, with every connection from or to it; false when it
  // is not below the root.
  bool RemoveNode(std::uint64_t serial);

 private:
  bool Contains(const GvNode* node) const;

  std::uint64_t serial_;
  GvNode root_;
};

// The live graph master of `link`, or nullptr.
GvNodeMaster* ResolveGraphLink(Link link);

// The port list a node of `operatorId` starts with, per side. An operator nobody registered starts empty.
void RegisterNodeOperator(std::int32_t operatorId, std::vector<PortTemplate> inputs, std::vector<PortTemplate> outputs);
void ResetNodeOperators();

// Failure injection: the next `count` node creations, validity checks or port additions fail (0 clears);
// creations and checks may first let `after` requests succeed.
void FailNextNodeCreations(int count, int after = 0);
void FailNextConnectionChecks(int count, int after = 0);
void FailNextPortAdditions(int count);

}  // namespace host

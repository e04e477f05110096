/*
 * Keeps node graphs in memory as trees: each master owns a root node, and each node owns its
 * children, its ports and the connections that end at it. CreateNode and AddConnection grow a
 * graph, and the Contains walk up the parent links decides whether a node belongs to it.
 * Process-wide tables hold the port templates per operator and the live masters by serial.
 * Requests can be made to fail on demand through counters that are consumed as requests arrive.
 */
#include "host/node_graph.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

namespace host {
namespace {

// Nodes and masters draw from this one counter, so a node and a graph never share a serial.
std::atomic<std::uint64_t> gNextNodeSerial{std::uint64_t{1} << 60};
// Guards the two maps and the failure counters below, not the node trees, which are changed
// without it.
std::mutex gMutex;
std::map<std::int32_t, std::pair<std::vector<PortTemplate>, std::vector<PortTemplate>>> gOperators;
std::map<std::uint64_t, GvNodeMaster*> gMasters;
// Injected failures of one kind of request: `pending` failures, after `successes` requests that still
// succeed.
struct Failures {
  int pending = 0;
  int successes = 0;
};
Failures gFailCreations;
Failures gFailChecks;
Failures gFailPorts;

// With pending 2 and successes 1, the first request passes, the next two fail and later ones pass
// again. Passes are counted down only while failures are pending.
bool TakeFailure(Failures& failures) {
  std::lock_guard lock(gMutex);
  if (failures.pending <= 0) return false;
  if (failures.successes > 0) {
    --failures.successes;
    return false;
  }
  --failures.pending;
  return true;
}

// Replaces what was pending rather than adding to it; a count of 0 or less switches the failures
// off.
void SetFailures(Failures& failures, int count, int after) {
  std::lock_guard lock(gMutex);
  failures = {count > 0 ? count : 0, after > 0 ? after : 0};
}

constexpr std::int32_t kRequestKey = 1000;

// An input port, or an output port of a graph's root node (the graph's own outputs).
bool TakesConnections(const GvPort& port) {
  return port.GetSide() == HOST_PORT_INPUT || port.GetNode()->GetUp() == nullptr;
}

}  // namespace

GvNode::GvNode(std::int32_t operatorId, std::int32_t x, std::int32_t y)
    : serial_(gNextNodeSerial++), operatorId_(operatorId), x_(x), y_(y) {}

const BaseContainer* GvNode::FindSubParts(std::int32_t parameterId) const {
  auto it = subParts_.find(parameterId);
  return it != subParts_.end() ? &it->second : nullptr;
}

GvNode* GvNode::GetNext() const {
  if (parent_ == nullptr) return nullptr;
  const auto& siblings = parent_->children_;
  // Siblings are found by a linear search of the parent's list, so walking n children with GetNext
  // takes on the order of n squared steps.
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == this; });
  return it == siblings.end() || it + 1 == siblings.end() ? nullptr : (it + 1)->get();
}

// Any side other than input is read as output here and in the port lookups below; AddPort refuses
// such values.
const std::vector<PortTemplate>& GvNode::Templates(std::int32_t side) const {
  return side == HOST_PORT_INPUT ? inTemplates_ : outTemplates_;
}

std::int32_t GvNode::GetPortCount(std::int32_t side) const {
  return static_cast<std::int32_t>(side == HOST_PORT_INPUT ? inPorts_.size() : outPorts_.size());
}

GvPort* GvNode::GetPort(std::int32_t side, std::int32_t index) const {
  const auto& ports = side == HOST_PORT_INPUT ? inPorts_ : outPorts_;
  if (index < 0 || index >= static_cast<std::int32_t>(ports.size())) return nullptr;
  return ports[index].get();
}

GvPort* GvNode::FindPort(std::int32_t side, std::int32_t id) const {
  const auto& ports = side == HOST_PORT_INPUT ? inPorts_ : outPorts_;
  for (const auto& port : ports) {
    if (port->GetMainId() == id) return port.get();
  }
  return nullptr;
}

GvPort* GvNode::AddPort(std::int32_t side, std::int32_t id, std::int32_t flags, bool notify) {
  // The side is tested first, so a call with a bad side does not use up an injected failure.
  if ((side != HOST_PORT_INPUT && side != HOST_PORT_OUTPUT) || TakeFailure(gFailPorts)) return nullptr;
  auto& ports = side == HOST_PORT_INPUT ? inPorts_ : outPorts_;
  // Each port has its own allocation, so pointers handed out earlier stay valid when the vector
  // grows.
  ports.push_back(std::make_unique<GvPort>(this, side, id, flags));
  if (notify) ++portNotifications_;
  return ports.back().get();
}

GvConnection* GvNode::AddConnection(GvNode* source, GvPort* sourcePort, GvNode* target, GvPort* targetPort) {
  // A connection is stored in its target, so this must be called on the target node. Whether the
  // two nodes differ and share a graph is not checked here; IsConnectionValid does that.
  if (source == nullptr || sourcePort == nullptr || target != this || targetPort == nullptr ||
      sourcePort->GetNode() != source || targetPort->GetNode() != this || sourcePort->GetSide() != HOST_PORT_OUTPUT ||
      !TakesConnections(*targetPort)) {
    return nullptr;
  }
  connections_.push_back({source, sourcePort, target, targetPort});
  return &connections_.back();
}

const GvConnection* GvNode::FindInputConnection(std::int32_t inputId) const {
  // Several connections may end at one port, as adding does not replace; the earliest one is
  // returned.
  for (const GvConnection& c : connections_) {
    if (c.targetPort->GetMainId() == inputId) return &c;
  }
  return nullptr;
}

void GvNode::Message(std::int32_t type, const BaseContainer* data) {
  // Messages are only recorded, in order of arrival; one without data gets request 0.
  messages_.push_back({type, data != nullptr ? data->GetInt32(kRequestKey) : 0});
}

GvNodeMaster::GvNodeMaster() : serial_(gNextNodeSerial++), root_(HOST_ROOT_NODE_OPERATOR, 0, 0) {
  std::lock_guard lock(gMutex);
  // Registered by address so that ResolveGraphLink can find it; the destructor removes the entry.
  gMasters[serial_] = this;
}

GvNodeMaster::~GvNodeMaster() {
  std::lock_guard lock(gMutex);
  gMasters.erase(serial_);
}

GvNode* GvNodeMaster::CreateNode(GvNode* parent, std::int32_t operatorId, GvNode*, std::int32_t x, std::int32_t y) {
  // Taken before the arguments are looked at, so even a request with a foreign parent uses up an
  // injected failure. IsConnectionValid does the same.
  if (TakeFailure(gFailCreations)) return nullptr;
  GvNode* under = parent != nullptr ? parent : &root_;
  if (!Contains(under)) return nullptr;
  auto node = std::make_unique<GvNode>(operatorId, x, y);
  {
    std::lock_guard lock(gMutex);
    auto it = gOperators.find(operatorId);
    if (it != gOperators.end()) {
      // The node gets copies, so registering the operator again or resetting the table leaves
      // existing nodes unchanged. An unknown operator is not an error: the node simply receives no
      // templates.
      node->inTemplates_ = it->second.first;
      node->outTemplates_ = it->second.second;
    }
  }
  node->parent_ = under;
  under->children_.push_back(std::move(node));
  return under->children_.back().get();
}

bool GvNodeMaster::IsConnectionValid(GvNode* source, GvPort* sourcePort, GvNode* target, GvPort* targetPort,
                                     GvNode*& r_source, GvPort*& r_sourcePort, GvNode*& r_target,
                                     GvPort*& r_targetPort) const {
  if (TakeFailure(gFailChecks)) return false;
  if (source == nullptr || target == nullptr || sourcePort == nullptr || targetPort == nullptr || source == target ||
      !Contains(source) || !Contains(target) || sourcePort->GetNode() != source || targetPort->GetNode() != target ||
      sourcePort->GetSide() != HOST_PORT_OUTPUT || !TakesConnections(*targetPort)) {
    return false;
  }
  // The results are written only on success and are the inputs unchanged; after a false return
  // they hold whatever the caller had put there.
  r_source = source;
  r_sourcePort = sourcePort;
  r_target = target;
  r_targetPort = targetPort;
  return true;
}

// Climbs to the top of the tree; null, or a node under another master's root, ends at null and
// gives false.
bool GvNodeMaster::Contains(const GvNode* node) const {
  while (node != nullptr && node != &root_) node = node->parent_;
  return node == &root_;
}

GvNode* GvNodeMaster::FindNode(std::uint64_t serial) {
  std::vector<GvNode*> open{&root_};
  while (!open.empty()) {
    GvNode* node = open.back();
    open.pop_back();
    if (node->Serial() == serial) return node;
    for (const auto& child : node->children_) open.push_back(child.get());
  }
  return nullptr;
}

bool GvNodeMaster::RemoveNode(std::uint64_t serial) {
  GvNode* node = FindNode(serial);
  // The root is a member of the master and has no parent list to be erased from.
  if (node == nullptr || node == &root_) return false;
  std::vector<GvNode*> open{&root_};
  while (!open.empty()) {
    GvNode* other = open.back();
    open.pop_back();
    // A connection leaving the node is stored in some other node, so the whole graph is searched.
    // This must precede the erase below, which destroys the node and would leave those pointers
    // dangling.
    std::erase_if(other->connections_, [&](const GvConnection& c) { return c.source == node || c.target == node; });
    for (const auto& child : other->children_) open.push_back(child.get());
  }
  auto& siblings = node->parent_->children_;
  std::erase_if(siblings, [&](const auto& n) { return n.get() == node; });
  return true;
}

// Looking up by serial gives nullptr for a destroyed graph instead of a stale pointer. The lock
// ends on return, so the caller must keep the graph alive while using it.
GvNodeMaster* ResolveGraphLink(Link link) {
  std::lock_guard lock(gMutex);
  auto it = gMasters.find(link.serial);
  return it != gMasters.end() ? it->second : nullptr;
}

void RegisterNodeOperator(std::int32_t operatorId, std::vector<PortTemplate> inputs,
                          std::vector<PortTemplate> outputs) {
  std::lock_guard lock(gMutex);
  // A second registration under the same id replaces the first.
  gOperators[operatorId] = {std::move(inputs), std::move(outputs)};
}

void ResetNodeOperators() {
  std::lock_guard lock(gMutex);
  gOperators.clear();
}

void FailNextNodeCreations(int count, int after) { SetFailures(gFailCreations, count, after); }

void FailNextConnectionChecks(int count, int after) { SetFailures(gFailChecks, count, after); }

void FailNextPortAdditions(int count) { SetFailures(gFailPorts, count, 0); }

}  // namespace host

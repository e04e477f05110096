/*
 * Binds to a material's node graph, then creates, sets up and wires nodes in it. Init has to
 * succeed before nodes can be created, because it stores the graph master, the document and the
 * undo choice that later calls use. New nodes take the parent and position set beforehand. The
 * setters and Connect accept null nodes and answer false, so callers can pass on a creation result
 * without checking it.
 */
#include "redshift_graph_builder.h"

#include "host/document.h"
#include "host/render_engines.h"
#include "host/undo.h"

namespace sylvanset {
namespace {

constexpr std::int32_t kShaderClass = 1001;
constexpr std::int32_t kOutputInputBase = 10000;
constexpr std::int32_t kFileDataType = 1036765;
constexpr std::int32_t kVectorFloatDataType = 1036232;
constexpr std::int32_t kFirstSubPart = 1000;
constexpr std::int32_t kSecondSubPart = 1001;

}  // namespace

void RedshiftGraphBuilder::Reset() { *this = RedshiftGraphBuilder(); }

// Clears the earlier binding first, so after a failed call the master is null, creation returns
// nullptr and ConnectToOutput does nothing. The parent and position are reset too and must be set
// again after it.
bool RedshiftGraphBuilder::Init(host::BaseMaterial* material, bool undo) {
  undo_ = undo;
  master_ = nullptr;
  parent_ = nullptr;
  x_ = 0;
  y_ = 0;
  document_ = material != nullptr ? material->GetDocument() : nullptr;
  if (document_ == nullptr) return false;
  if (material->GetType() == host::ID_REDSHIFT_MATERIAL) {
    host::MaterialBranch branch;
    // There is room for one branch, and both its head and element types must match before its
    // master is taken as the shader graph.
    if (material->GetBranchInfo(&branch, 1, 0) == 1 && branch.headType == host::REDSHIFT_BRANCH_HEAD_TYPE &&
        branch.elementType == host::REDSHIFT_BRANCH_ELEMENT_TYPE) {
      master_ = branch.master;
    }
  }
  return master_ != nullptr;
}

// Does nothing for a null node, so Create can pass on the host's result unchecked.
void RedshiftGraphBuilder::Record(std::int32_t kind, host::GvNode* node) const {
  if (undo_ && document_ != nullptr && node != nullptr) host::AddUndoElement(*document_, kind, node->Serial());
}

void RedshiftGraphBuilder::AddUndoNew(host::GvNode* node) const { Record(host::HOST_UNDO_NEW, node); }

void RedshiftGraphBuilder::AddUndoChange(host::GvNode* node) const { Record(host::HOST_UNDO_CHANGE, node); }

host::GvNode* RedshiftGraphBuilder::Create(std::int32_t operatorId) {
  if (master_ == nullptr) return nullptr;
  host::GvNode* under = parent_ != nullptr ? parent_ : master_->GetRoot();
  host::GvNode* node = master_->CreateNode(under, operatorId, nullptr, x_, y_);
  AddUndoNew(node);
  return node;
}

host::GvNode* RedshiftGraphBuilder::CreateNode(std::int32_t operatorId, const std::string& name) {
  host::GvNode* node = Create(operatorId);
  if (node != nullptr && !name.empty()) {
    // Recorded before the name is set, so that undo can return to the earlier state.
    AddUndoChange(node);
    node->SetName(name);
  }
  return node;
}

host::GvNode* RedshiftGraphBuilder::CreateShaderNode(const std::string& className, const std::string& name) {
  // Refused before Create runs, so an empty name leaves no unnamed node in the graph.
  if (name.empty()) return nullptr;
  host::GvNode* node = Create(host::ID_REDSHIFT_SHADER_NODE);
  if (node == nullptr) return nullptr;
  AddUndoChange(node);
  node->SetName(name);
  node->GetOpContainer().SetString(kShaderClass, className);
  AddUndoChange(node);
  node->SetName(name);
  return node;
}

// Looks for each port before adding it, so wiring a port that already exists does not add a second
// one. Both nodes are recorded as changed before the connection is made.
bool RedshiftGraphBuilder::Connect(host::GvNode* source, std::int32_t sourcePort, host::GvNode* target,
                                   std::int32_t targetPort) {
  if (source == nullptr || target == nullptr) return false;
  host::GvPort* out = source->FindPort(host::HOST_PORT_OUTPUT, sourcePort);
  if (out == nullptr) {
    AddUndoChange(source);
    out = source->AddPort(host::HOST_PORT_OUTPUT, sourcePort, host::HOST_PORT_VISIBLE, false);
  }
  host::GvPort* in = target->FindPort(host::HOST_PORT_INPUT, targetPort);
  if (in == nullptr) {
    AddUndoChange(target);
    in = target->AddPort(host::HOST_PORT_INPUT, targetPort, host::HOST_PORT_VISIBLE, false);
  }
  if (out == nullptr || in == nullptr) return false;
  AddUndoChange(source);
  AddUndoChange(target);
  return target->AddConnection(source, out, target, in) != nullptr;
}

void RedshiftGraphBuilder::ConnectToOutput(std::int32_t input, host::GvNode* source, std::int32_t sourcePort) {
  if (master_ == nullptr) return;
  // Takes the first output node met, a parent being tested before its children. The input number
  // is an offset: input 0 becomes port 10000, input 3 becomes port 10003.
  host::GvNode* output = FindNodeRecursive(
      master_->GetRoot(), [](const host::GvNode& n) { return n.GetOperatorId() == host::ID_REDSHIFT_OUTPUT_NODE; },
      true, false);
  if (output != nullptr) Connect(source, sourcePort, output, kOutputInputBase + input);
}

bool RedshiftGraphBuilder::SetParameter(host::GvNode* node, std::int32_t id, double value) {
  if (node == nullptr) return false;
  AddUndoChange(node);
  node->GetOpContainer().SetFloat(id, value);
  return true;
}

bool RedshiftGraphBuilder::SetFileParameter(host::GvNode* node, std::int32_t id, const std::string& path) {
  if (node == nullptr) return false;
  AddUndoChange(node);
  // A file value is a container of parts under the parameter's id: the data type at 0 and the path
  // at 1000.
  host::BaseContainer& parts = node->SubParts(id);
  parts.SetInt32(0, kFileDataType);
  parts.SetString(kFirstSubPart, path);
  return true;
}

// Stores two values under one parameter id: the data type at part 0, the vector at 1000 and the
// number at 1001.
bool RedshiftGraphBuilder::SetVectorFloatParameter(host::GvNode* node, std::int32_t id, const host::Vector& vector,
                                                   double value) {
  if (node == nullptr) return false;
  host::BaseContainer& parts = node->SubParts(id);
  AddUndoChange(node);
  parts.SetInt32(0, kVectorFloatDataType);
  parts.SetVector(kFirstSubPart, vector);
  AddUndoChange(node);
  parts.SetFloat(kSecondSubPart, value);
  return true;
}

host::GvNode* FindNodeRecursive(host::GvNode* node, NodePredicate predicate, bool withSiblings, bool postOrder) {
  // An empty std::function would throw when called, so it counts as no match.
  if (node == nullptr || !predicate) return nullptr;
  if (!postOrder && predicate(*node)) return node;
  for (host::GvNode* child = node->GetDown(); child != nullptr; child = child->GetNext()) {
    // The loop itself steps through the children, so the recursive call leaves siblings out;
    // otherwise later children would be searched again and again.
    if (host::GvNode* found = FindNodeRecursive(child, predicate, false, false)) return found;
  }
  if (postOrder && predicate(*node)) return node;
  if (withSiblings) {
    // Walks forward from the start node, so siblings before it are not searched.
    for (host::GvNode* sibling = node->GetNext(); sibling != nullptr; sibling = sibling->GetNext()) {
      if (host::GvNode* found = FindNodeRecursive(sibling, predicate, false, false)) return found;
    }
  }
  return nullptr;
}

}  // namespace sylvanset

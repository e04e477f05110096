#include "host/shader.h"

#include <atomic>

#include "host/messages.h"
#include "host/render_engines.h"

namespace host {
namespace {

std::atomic<std::uint64_t> gNextShaderSerial{std::uint64_t{1} << 59};

}  // namespace

BaseShader::BaseShader(std::int32_t type) : type_(type), serial_(gNextShaderSerial++) {}

void BaseShader::Message(std::int32_t type) { RecordSentMessage(serial_, type); }

void BaseShader::PressButton(const DescId& button) {
  RecordSentMessage(serial_, HOST_MSG_BUTTON);
  if (type_ == HOST_BITMAP_SHADER && button == DescId{HOST_BITMAP_SHADER_RELOAD, HOST_DTYPE_BUTTON}) ++imageReloads_;
}

std::unique_ptr<BaseShader> AllocShader(std::int32_t type) {
  if (!CanAllocateEngineType(type)) return nullptr;
  return std::make_unique<BaseShader>(type);
}

}  // namespace host

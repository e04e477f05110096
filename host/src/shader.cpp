/*
 * Creates shaders, numbers them from an atomic counter and records the messages they receive under
 * that serial.
 */
#include "host/shader.h"

#include <atomic>

#include "host/messages.h"
#include "host/render_engines.h"

namespace host {
namespace {

std::atomic<std::uint64_t> gNextShaderSerial{std::uint64_t{1} << 59};

}  // namespace

// Counted apart from other elements, from 2^59 up.
BaseShader::BaseShader(std::int32_t type) : ListElement(type, gNextShaderSerial++) {}

void BaseShader::Message(std::int32_t type) { RecordSentMessage(Serial(), type); }

void BaseShader::PressButton(const DescId& button) {
  RecordSentMessage(Serial(), HOST_MSG_BUTTON);
  // The message is recorded for any shader, but a reload counts only when a bitmap shader gets its
  // reload button.
  if (GetType() == HOST_BITMAP_SHADER && button == DescId{HOST_BITMAP_SHADER_RELOAD, HOST_DTYPE_BUTTON})
    ++imageReloads_;
}

std::unique_ptr<BaseShader> AllocShader(std::int32_t type) {
  // Null when the type belongs to an engine that is not installed.
  if (!CanAllocateEngineType(type)) return nullptr;
  return std::make_unique<BaseShader>(type);
}

}  // namespace host

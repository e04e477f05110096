// Shaders: typed elements with a name and a parameter container, inserted under a material, which owns
// them from then on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/container.h"

namespace host {

class BaseShader {
 public:
  explicit BaseShader(std::int32_t type);
  BaseShader(const BaseShader&) = delete;
  BaseShader& operator=(const BaseShader&) = delete;

  std::int32_t GetType() const { return type_; }
  // Unique for the life of the process, counted apart from other elements (from 2^59 up).
  std::uint64_t Serial() const { return serial_; }
  Link AsLink() const { return Link{serial_}; }
  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  BaseContainer& Data() { return data_; }
  const BaseContainer& Data() const { return data_; }
  // Sends a message without data to the shader (recorded in the host's message log).
  void Message(std::int32_t type);

 private:
  std::int32_t type_;
  std::uint64_t serial_;
  std::string name_;
  BaseContainer data_;
};

// A new shader of `type`; nullptr when the host cannot make it (a render engine's shader while the engine
// is not installed).
std::unique_ptr<BaseShader> AllocShader(std::int32_t type);

}  // namespace host

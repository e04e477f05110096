// What materials, shaders and tags hold alike: a type, a serial number that links name the element by, a
// name and a parameter container.
#pragma once

#include <cstdint>
#include <string>

#include "host/container.h"

namespace host {

class ListElement {
 public:
  ListElement(const ListElement&) = delete;
  ListElement& operator=(const ListElement&) = delete;

  std::int32_t GetType() const { return type_; }
  // Unique for the life of the process; each kind of element counts its own range.
  std::uint64_t Serial() const { return serial_; }
  Link AsLink() const { return Link{serial_}; }
  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  BaseContainer& Data() { return data_; }
  const BaseContainer& Data() const { return data_; }

 protected:
  ListElement(std::int32_t type, std::uint64_t serial) : type_(type), serial_(serial) {}
  // The other's type, name and parameters under the serial number `serial`.
  ListElement(const ListElement& other, std::uint64_t serial)
      : type_(other.type_), serial_(serial), name_(other.name_), data_(other.data_) {}
  ~ListElement() = default;

  // Takes the other's type, name and parameters and keeps its own serial number.
  void TakeContentsOf(const ListElement& other) {
    type_ = other.type_;
    name_ = other.name_;
    data_ = other.data_;
  }

 private:
  std::int32_t type_;
  std::uint64_t serial_;
  std::string name_;
  BaseContainer data_;
};

}  // namespace host

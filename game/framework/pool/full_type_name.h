// The readable full name of a C++ class (namespaces included), for pool keys and log lines.
#pragma once

#include <string>
#include <typeinfo>

namespace pooling {

std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

}  // namespace pooling

#pragma once

#include <string>
#include <typeinfo>

namespace gloomers {

/// A type's name for logs and object names: dotted, without the project's namespace ("Vandor.GameManager").
std::string TypeName(const std::type_info& type);
/// The same without any namespace ("GameManager").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace gloomers

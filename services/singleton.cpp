#include "services/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace ws::singleton_detail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Template arguments may hold "::" too; only the qualification of the name itself goes.
    size_t end = name.find('<');
    size_t cut = name.rfind("::", end == std::string::npos ? name.size() : end);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace ws::singleton_detail

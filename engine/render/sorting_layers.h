#pragma once
// The named layers transparent renderers sort by, back to front in the order given. "Default" is
// always first; a layer's id is its place in the order.
#include <string>
#include <string_view>
#include <vector>

namespace ws::SortingLayers {

// Replaces the layers; "Default" is put first if it is not already there.
void Set(const std::vector<std::string>& names);
const std::vector<std::string>& names();
// An unknown name logs once and maps to Default (0).
int IdOf(std::string_view name);
// Unknown ids read as "Default".
const std::string& NameOf(int id);

}  // namespace ws::SortingLayers

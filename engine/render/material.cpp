/*
 * Stores shader property values by numeric id and keeps a material's shader and keyword set. Named
 * getters turn the name into an id, look it up and supply a default for a missing value. Keywords
 * are held sorted and without duplicates, and a joined key string is rebuilt whenever the set
 * changes, so equal sets give equal keys whatever order they were enabled in.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/log.h"

namespace ws {

namespace {
template <class T>
T As(const PropertyValue* v, T fallback) {
    return PropertyAs(v, fallback);
}
}  // namespace

void MaterialPropertyBlock::Set(int id, PropertyValue v) {
    // A linear scan that replaces in place keeps one entry per id, so Find can stop at its first
    // match.
    for (auto& [key, value] : values_) {
        if (key == id) {
            value = std::move(v);
            return;
        }
    }
    values_.emplace_back(id, std::move(v));
}

const PropertyValue* MaterialPropertyBlock::Find(int id) const {
    for (auto& [key, value] : values_)
        if (key == id) return &value;
    return nullptr;
}

Vector4 MaterialPropertyBlock::ScaleOffset(std::string_view name) const {
    // Scale sits in x and y, offset in z and w; the default leaves texture coordinates unchanged.
    return As(Find(PropertyToID(std::string(name) + "_ST")), Vector4(1, 1, 0, 0));
}

void MaterialPropertyBlock::SetTextureScale(std::string_view name, Vector2 scale) {
    // Both halves share one vector, so the other is read back first: with offset (0.5, 0), setting
    // scale (2, 2) stores (2, 2, 0.5, 0).
    Vector4 st = ScaleOffset(name);
    Set(std::string(name) + "_ST", Vector4(scale, st.z, st.w));
}

void MaterialPropertyBlock::SetTextureOffset(std::string_view name, Vector2 offset) {
    Vector4 st = ScaleOffset(name);
    Set(std::string(name) + "_ST", Vector4(st.x, st.y, offset));
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return As(Find(PropertyToID(name)), 0.0f);
}
int MaterialPropertyBlock::GetInt(std::string_view name) const {
    return As(Find(PropertyToID(name)), 0);
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return As(Find(PropertyToID(name)), Vector4(Colors::White));
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return As(Find(PropertyToID(name)), Vector4(0));
}
Matrix4x4 MaterialPropertyBlock::GetMatrix(std::string_view name) const {
    return As(Find(PropertyToID(name)), Matrix4x4(1));
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return As(Find(PropertyToID(name)), std::shared_ptr<Texture>());
}
Vector2 MaterialPropertyBlock::GetTextureScale(std::string_view name) const {
    Vector4 st = ScaleOffset(name);
    return {st.x, st.y};
}
Vector2 MaterialPropertyBlock::GetTextureOffset(std::string_view name) const {
    Vector4 st = ScaleOffset(name);
    return {st.z, st.w};
}

// A null shader is swapped for the error shader, here and in SetShader.
Material::Material(std::shared_ptr<Shader> shader) : shader_(shader ? std::move(shader) : Shader::Error()) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = shader ? std::move(shader) : Shader::Error();
}

void Material::EnableKeyword(const std::string& keyword) {
    // The key joins keywords with spaces, so a keyword "A B" would look the same as "A" and "B"
    // together.
    if (keyword.empty() || keyword.find_first_of(" \t\n") != std::string::npos) {
        Log::Warning("Keyword '" + keyword + "' for shader '" + shader_->name() + "' has spaces; ignored");
        return;
    }
    // Inserting at the lower bound keeps the order that the binary searches here depend on.
    auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
    if (it != keywords_.end() && *it == keyword) return;
    keywords_.insert(it, keyword);
    RebuildKeywordKey();
}

void Material::DisableKeyword(const std::string& keyword) {
    auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
    if (it == keywords_.end() || *it != keyword) return;
    keywords_.erase(it);
    RebuildKeywordKey();
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

// Has to run after every change to the list. Enabling "B" and then "A" gives "A B".
void Material::RebuildKeywordKey() {
    keywordKey_.clear();
    for (const auto& k : keywords_) {
        if (!keywordKey_.empty()) keywordKey_ += ' ';
        keywordKey_ += k;
    }
}

}  // namespace ws

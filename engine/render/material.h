#pragma once
// What a draw looks like: a shader, the keywords that choose its variant and named properties
// that feed the uniforms of the same name. Materials copy by value, so a renderer that tints
// itself takes its own copy. A MaterialPropertyBlock carries per-renderer values that win over
// the material's, so many renderers can share one material and still differ.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace ws {

using PropertyValue = std::variant<float, int, Vector4, Matrix4x4, std::shared_ptr<Texture>>;

// A property read as another kind where that makes sense (an int feeds a float uniform, a float
// the first component of a vector); otherwise `fallback`.
template <class T>
T PropertyAs(const PropertyValue* v, T fallback) {
    if (!v) return fallback;
    if (auto* p = std::get_if<T>(v)) return *p;
    if constexpr (std::is_same_v<T, float>) {
        if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
        if (auto* x = std::get_if<Vector4>(v)) return x->x;
    } else if constexpr (std::is_same_v<T, int>) {
        if (auto* f = std::get_if<float>(v)) return static_cast<int>(*f);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        if (auto* f = std::get_if<float>(v)) return Vector4(*f, 0, 0, 0);
        if (auto* i = std::get_if<int>(v)) return Vector4(static_cast<float>(*i), 0, 0, 0);
    }
    return fallback;
}

// Named values; properties are few per material, so a flat list beats a map.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float v) { Set(name, v); }
    void SetInt(std::string_view name, int v) { Set(name, v); }
    void SetColor(std::string_view name, Color c) { Set(name, Vector4(c)); }
    void SetVector(std::string_view name, Vector4 v) { Set(name, v); }
    void SetMatrix(std::string_view name, const Matrix4x4& m) { Set(name, m); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { Set(name, std::move(t)); }
    // Stored as "NAME_ST" (scale in xy, offset in zw), which shaders read to place the texture.
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    // Missing values read as 0, colours as white, textures as null, scales as 1.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Matrix4x4 GetMatrix(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    bool HasProperty(std::string_view name) const { return Find(PropertyToID(name)) != nullptr; }
    bool empty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

    void Set(std::string_view name, PropertyValue v) { Set(PropertyToID(name), std::move(v)); }
    void Set(int id, PropertyValue v);
    const PropertyValue* Find(int id) const;

private:
    Vector4 ScaleOffset(std::string_view name) const;
    std::vector<std::pair<int, PropertyValue>> values_;
};

class Material {
public:
    // A null shader draws with the error shader.
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    // Looks the shader up by name (see Shader::Find).
    explicit Material(const std::string& shaderName) : Material(Shader::Find(shaderName)) {}

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);
    int passCount() const { return shader_->passCount(); }

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    const std::vector<std::string>& keywords() const { return keywords_; }
    // The enabled keywords sorted and joined by spaces: the key of the shader variant.
    const std::string& keywordKey() const { return keywordKey_; }

    // The shader's queue unless set; queues from RenderQueue::FirstTransparent up are transparent.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool transparent() const { return renderQueue() >= RenderQueue::FirstTransparent; }

    MaterialPropertyBlock properties;

    void SetFloat(std::string_view name, float v) { properties.SetFloat(name, v); }
    void SetInt(std::string_view name, int v) { properties.SetInt(name, v); }
    void SetColor(std::string_view name, Color c) { properties.SetColor(name, c); }
    void SetVector(std::string_view name, Vector4 v) { properties.SetVector(name, v); }
    void SetMatrix(std::string_view name, const Matrix4x4& m) { properties.SetMatrix(name, m); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
        properties.SetTexture(name, std::move(t));
    }
    void SetTextureScale(std::string_view name, Vector2 s) { properties.SetTextureScale(name, s); }
    void SetTextureOffset(std::string_view name, Vector2 o) { properties.SetTextureOffset(name, o); }
    float GetFloat(std::string_view name) const { return properties.GetFloat(name); }
    int GetInt(std::string_view name) const { return properties.GetInt(name); }
    Color GetColor(std::string_view name) const { return properties.GetColor(name); }
    Vector4 GetVector(std::string_view name) const { return properties.GetVector(name); }
    Matrix4x4 GetMatrix(std::string_view name) const { return properties.GetMatrix(name); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return properties.GetTexture(name); }
    bool HasProperty(std::string_view name) const { return properties.HasProperty(name); }

    // Shorthands for the two properties nearly every shader has.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

private:
    void RebuildKeywordKey();

    std::shared_ptr<Shader> shader_;
    std::vector<std::string> keywords_;  // sorted
    std::string keywordKey_;
    int renderQueue_ = -1;
};

}  // namespace ws

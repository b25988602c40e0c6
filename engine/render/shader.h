#pragma once
// Shaders are GLSL ES 3.00 programs loaded by name from assets/shaders/NAME.shader.
//
// One file holds every pass. Lines starting with '@' are ours; everything else is GLSL:
//
//     @queue transparent            optional: the default render queue (geometry, transparent, or a number)
//     @pass                         starts a pass (the first one may be left out)
//     @blend alpha                  off | alpha | additive | premultiplied       (default off)
//     @ztest on                     on (less-or-equal) | off                    (default on)
//     @zwrite on                    on | off                                    (default on)
//     @cull back                    back | front | off                          (default back)
//     @vertex                       the lines below, up to the next '@' section, are the vertex stage
//     #version 300 es
//     ...
//     @fragment
//     #version 300 es
//     ...
//
// A pass without @vertex reuses the vertex stage of the pass before it.
//
// Keywords enabled on a material pick a variant: the stage sources with "#define KEYWORD" lines after
// #version, compiled on first use and kept.
//
// Vertex inputs: a_position (vec3), a_normal (vec3), a_color (vec4), a_uv0 .. a_uv3 (vec2).
// Uniforms the engine fills on every draw:
//     ws_ObjectToWorld, ws_WorldToObject, ws_MatrixV, ws_MatrixP, ws_MatrixVP   (mat4)
//     ws_CameraPos (vec3, world), ws_Time (float, seconds of game time)
// The render system also sets the scene's light as globals:
//     _LightDir (vec3, the way the light travels), _LightColor (vec4, colour x intensity),
//     _AmbientColor (vec4)
// Every other uniform is a material property of the same name ("_MainTex", "_Color", ...). A property
// set nowhere reads as: white for samplers and for vec4 uniforms whose name ends in "Color",
// (1, 1, 0, 0) for "NAME_ST" (a texture's scale and offset), identity for matrices, zero otherwise.
//
// A missing file, a parse error, or a stage that fails to compile or link logs one line naming the
// file and draws with the built-in magenta "error" shader instead.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ws {

enum class BlendMode { Off, Alpha, Additive, Premultiplied };
enum class CullMode { Back, Front, Off };

struct RenderState {
    BlendMode blend = BlendMode::Off;
    bool depthTest = true;
    bool depthWrite = true;
    CullMode cull = CullMode::Back;
    bool operator==(const RenderState&) const = default;
};

namespace RenderQueue {
constexpr int Geometry = 2000;
constexpr int Transparent = 3000;
// Queues from here up draw after the opaque ones, sorted back to front.
constexpr int FirstTransparent = 2500;
}  // namespace RenderQueue

// Property names are interned once; draws compare small integers.
int PropertyToID(std::string_view name);
const std::string& PropertyName(int id);

// What a linked program reads, found when it links.
struct ShaderUniform {
    enum class Engine { None, ObjectToWorld, WorldToObject, MatrixV, MatrixP, MatrixVP, CameraPos, Time };
    int location = -1;
    unsigned type = 0;  // GL type
    int propertyId = -1;
    Engine engine = Engine::None;
    int textureUnit = -1;
    float fallback[4] = {0, 0, 0, 0};  // read when no property has this name (see above)
};

struct ShaderProgram {
    unsigned id = 0;
    std::vector<ShaderUniform> uniforms;
};

class Shader {
public:
    // The cached shader of that name, loaded on first request; the error shader if it can't be.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // A shader from source text, not cached; `name` is used in log lines.
    static std::shared_ptr<Shader> FromSource(const std::string& name, std::string_view text);
    static std::shared_ptr<Shader> Error();
    // Where Find looks; defaults to the game's assets/shaders. Changing it empties the cache.
    static void SetDirectory(const std::string& dir);
    static const std::string& directory();
    static void ClearCache();
    ~Shader();

    const std::string& name() const { return name_; }
    int passCount() const { return static_cast<int>(passes_.size()); }
    const RenderState& renderState(int pass) const;
    int renderQueue() const { return queue_; }
    bool isError() const { return isError_; }

    // The linked program for a pass and a sorted, space-joined keyword list (compiling it now if
    // needed). Falls back to the error program; null only when no GL context is current.
    const ShaderProgram* Program(int pass, const std::string& keywords);

private:
    struct Variant {
        unsigned epoch = 0;
        ShaderProgram program;
        bool failed = false;
    };
    struct Pass {
        RenderState state;
        std::string vertex, fragment;
        int vertexLine = 1, fragmentLine = 1;  // line of each stage in the file, for GL's messages
        std::map<std::string, Variant, std::less<>> variants;
    };

    static std::shared_ptr<Shader> Parse(const std::string& name, const std::string& file,
                                         std::string_view text);
    bool Build(Pass& pass, int index, const std::string& keywords, ShaderProgram& out);

    std::string name_;
    std::string file_;  // what log lines name
    std::vector<Pass> passes_;
    int queue_ = RenderQueue::Geometry;
    bool isError_ = false;
};

}  // namespace ws

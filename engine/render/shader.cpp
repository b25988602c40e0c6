/*
 * Parses shader files into passes and compiles them on demand into GL programs. Find caches parsed
 * shaders by name; Program then builds one variant per pass, keyword string and GL context, going
 * through WithKeywords, CompileStage and linking before ReadUniforms records what the program
 * expects. Parsing needs no context, building does. Failures are logged and replaced by the
 * built-in error shader, so callers still get something to draw with. Property names are interned
 * into integer ids in a table shared by all shaders.
 */
#include "engine/render/shader.h"

#include "engine/render/gl.h"

#include <sstream>

#include "engine/log.h"
#include "engine/render/gl_context.h"
#include "engine/storage/file_io.h"

namespace ws {

namespace {

// Paints flat magenta. It reads only the position and two engine matrices, so it needs no material
// values and no other vertex arrays. It must parse without error, because Parse falls back on it.
constexpr const char* kErrorSource = R"(
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_MatrixVP;
in vec3 a_position;
void main() { gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(a_position, 1.0); }
@fragment
#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// An id is the name's index in names, and ids maps the other way. Entries are never removed, so an
// id stays good for the whole run.
struct PropertyTable {
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};

PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

struct Registry {
    std::string directory = std::string(WOODSHOP_ASSETS_DIR) + "/shaders";
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};

Registry& Shaders() {
    static Registry registry;
    return registry;
}

// Drops trailing newlines, spaces and the terminator GL writes into the log, then joins the lines:
// "a", newline, "b", newline becomes "a | b".
std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += " | ";
        else
            out += c;
    }
    return out;
}

// The stage with the keyword defines after #version, and a #line so GL's messages count lines as
// the file does.
std::string WithKeywords(const std::string& source, int firstLine, const std::string& keywords) {
    // Keywords are split on whitespace, so "A B" gives two #define lines. They go after #version
    // because GLSL wants that directive first.
    std::string defines;
    std::istringstream words(keywords);
    for (std::string k; words >> k;) defines += "#define " + k + "\n";
    size_t at = source.find("#version");
    if (at == std::string::npos)
        return "#version 300 es\n" + defines + "#line " + std::to_string(firstLine) + "\n" + source;
    size_t eol = source.find('\n', at);
    // A stage that ends on its #version line has nothing after it; the size check in the return
    // keeps substr from being asked for a position past the end, which would throw.
    if (eol == std::string::npos) eol = source.size();
    int versionLine = firstLine;
    for (size_t i = 0; i < at; ++i) versionLine += source[i] == '\n';
    return source.substr(0, eol) + "\n" + defines + "#line " + std::to_string(versionLine + 1) + "\n" +
           (eol < source.size() ? source.substr(eol + 1) : std::string());
}

// Returns 0 and fills error on failure, with the shader object already deleted; otherwise the
// caller has to delete it.
GLuint CompileStage(GLenum type, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the terminator and can be 0, hence at least one character.
        std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(s, length, nullptr, log.data());
        error = OneLine(log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// None means the uniform isn't the engine's to fill, and ReadUniforms then gives it a property id.
ShaderUniform::Engine EngineUniform(std::string_view name) {
    using E = ShaderUniform::Engine;
    static const std::pair<std::string_view, E> kNames[] = {{"ws_ObjectToWorld", E::ObjectToWorld},
                                                            {"ws_WorldToObject", E::WorldToObject},
                                                            {"ws_MatrixV", E::MatrixV},
                                                            {"ws_MatrixP", E::MatrixP},
                                                            {"ws_MatrixVP", E::MatrixVP},
                                                            {"ws_CameraPos", E::CameraPos},
                                                            {"ws_Time", E::Time}};
    for (auto& [n, e] : kNames)
        if (n == name) return e;
    return E::None;
}

void ReadUniforms(ShaderProgram& p) {
    GLint count = 0, maxLength = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    std::string name(static_cast<size_t>(std::max(maxLength, 1)), '\0');
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    // glUniform1i writes to the program in use, so this one is made current for the loop and the
    // caller's is put back afterwards.
    glUseProgram(p.id);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, static_cast<GLuint>(i), maxLength, &length, &size, &type, name.data());
        std::string n(name.data(), static_cast<size_t>(length));
        // GL reports an array by its first element; "weights[0]" is stored as "weights" so it can
        // be looked up by its plain name.
        if (n.size() > 3 && n.ends_with("[0]")) n.resize(n.size() - 3);
        ShaderUniform u;
        u.location = glGetUniformLocation(p.id, n.c_str());
        if (u.location < 0) continue;  // inside a uniform block
        u.type = type;
        u.engine = EngineUniform(n);
        if (u.engine == ShaderUniform::Engine::None) u.propertyId = PropertyToID(n);
        // Fallbacks go by the name's ending: "_BaseColor" gets 1 in all four components, while
        // "_ST" sets only the first two.
        if (n.ends_with("Color")) u.fallback[0] = u.fallback[1] = u.fallback[2] = u.fallback[3] = 1;
        if (n.ends_with("_ST")) u.fallback[0] = u.fallback[1] = 1;
        if (type == GL_SAMPLER_2D) {
            // Units are handed out in the order GL lists the samplers, 0, 1, 2 and so on, and
            // fixed in the program once, here.
            u.textureUnit = unit++;
            glUniform1i(u.location, u.textureUnit);
        }
        p.uniforms.push_back(u);
    }
    glUseProgram(static_cast<GLuint>(previous));
}

// The result says whether the word was understood; the setting itself goes to out, which is
// untouched by a bad word.
bool ParseOnOff(const std::string& v, bool& out) {
    if (v == "on") return out = true, true;
    if (v == "off") return out = false, true;
    return false;
}

}  // namespace

int PropertyToID(std::string_view name) {
    PropertyTable& t = Properties();
    auto it = t.ids.find(name);
    if (it != t.ids.end()) return it->second;
    // Taken before the name is added, so the first name gets 0 and the next 1. Both containers
    // must grow together.
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

// An unknown id gives an empty string. Otherwise the reference points into a growing vector, so
// don't hold it while new names are registered.
const std::string& PropertyName(int id) {
    static const std::string kNone;
    const PropertyTable& t = Properties();
    return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[id] : kNone;
}

std::shared_ptr<Shader> Shader::Parse(const std::string& name, const std::string& file,
                                      std::string_view text) {
    auto shader = std::shared_ptr<Shader>(new Shader());
    shader->name_ = name;
    shader->file_ = file;
    auto fail = [&](int line, const std::string& why) {
        Log::Error("Shader file '" + file + "' line " + std::to_string(line) + ": " + why +
                   "; drawing with the error shader");
        return Error();
    };

    enum class Section { None, Vertex, Fragment } section = Section::None;
    bool queueSet = false;
    Pass* pass = nullptr;
    // Opens a pass when none exists, so a single-pass file needs no @pass. In a file that does use
    // @pass, state such as @blend must follow it: placed before, it would open a pass of its own
    // with no stages, and the file would be rejected. @queue belongs to the whole shader and can
    // stand anywhere.
    auto current = [&]() -> Pass& {
        if (!pass) pass = &shader->passes_.emplace_back();
        return *pass;
    };
    int lineNo = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        size_t first = line.find_first_not_of(" \t\r");
        // A line is a directive only if its first visible character is '@'. Other lines go to the
        // open stage unchanged, and outside a stage they are ignored, which leaves room for notes.
        if (first == std::string_view::npos || line[first] != '@') {
            if (section == Section::Vertex) current().vertex.append(line).push_back('\n');
            if (section == Section::Fragment) current().fragment.append(line).push_back('\n');
            continue;
        }
        std::istringstream words{std::string(line.substr(first))};
        std::string key, value;
        words >> key >> value;
        if (key == "@pass") {
            pass = &shader->passes_.emplace_back();
            section = Section::None;
        } else if (key == "@vertex") {
            section = Section::Vertex;
            current().vertexLine = lineNo + 1;
        } else if (key == "@fragment") {
            section = Section::Fragment;
            current().fragmentLine = lineNo + 1;
        } else if (key == "@queue") {
            if (value == "geometry")
                shader->queue_ = RenderQueue::Geometry;
            else if (value == "transparent")
                shader->queue_ = RenderQueue::Transparent;
            else if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos)
                shader->queue_ = std::stoi(value);
            else
                return fail(lineNo, "bad queue '" + value + "'");
            queueSet = true;
        } else if (key == "@blend") {
            static const std::pair<const char*, BlendMode> kModes[] = {
                {"off", BlendMode::Off},
                {"alpha", BlendMode::Alpha},
                {"additive", BlendMode::Additive},
                {"premultiplied", BlendMode::Premultiplied}};
            bool found = false;
            for (auto& [n, m] : kModes)
                if (value == n) current().state.blend = m, found = true;
            if (!found) return fail(lineNo, "bad blend mode '" + value + "'");
        } else if (key == "@ztest") {
            if (!ParseOnOff(value, current().state.depthTest)) return fail(lineNo, "@ztest takes on or off");
        } else if (key == "@zwrite") {
            if (!ParseOnOff(value, current().state.depthWrite))
                return fail(lineNo, "@zwrite takes on or off");
        } else if (key == "@cull") {
            if (value == "back")
                current().state.cull = CullMode::Back;
            else if (value == "front")
                current().state.cull = CullMode::Front;
            else if (value == "off")
                current().state.cull = CullMode::Off;
            else
                return fail(lineNo, "bad cull mode '" + value + "'");
        } else {
            return fail(lineNo, "unknown directive '" + key + "'");
        }
    }
    if (shader->passes_.empty()) return fail(lineNo, "no @vertex and @fragment stages");
    // A later pass without a vertex stage borrows the previous one's, along with its line number
    // so messages point at the real source. Going in order lets it carry on from pass 0 to 1 to 2.
    // Fragment stages are never borrowed.
    for (size_t i = 0; i < shader->passes_.size(); ++i) {
        Pass& p = shader->passes_[i];
        if (p.vertex.empty() && i > 0) {
            p.vertex = shader->passes_[i - 1].vertex;
            p.vertexLine = shader->passes_[i - 1].vertexLine;
        }
        if (p.vertex.empty() || p.fragment.empty())
            return fail(lineNo, "pass " + std::to_string(i) + " lacks a vertex or fragment stage");
    }
    // Blended shaders belong with the transparent queue unless the file says otherwise.
    if (!queueSet && shader->passes_[0].state.blend != BlendMode::Off)
        shader->queue_ = RenderQueue::Transparent;
    return shader;
}

// Built once and shared. Should kErrorSource fail to parse, Parse would call back in here while
// the static is still being initialised, which C++ leaves undefined.
std::shared_ptr<Shader> Shader::Error() {
    static std::shared_ptr<Shader> error = [] {
        auto s = Parse("error", "(built-in error shader)", kErrorSource);
        s->isError_ = true;
        return s;
    }();
    return error;
}

// Not put in the cache: each call parses again, and the name also stands in for the file in
// messages.
std::shared_ptr<Shader> Shader::FromSource(const std::string& name, std::string_view text) {
    return Parse(name, name, text);
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    Registry& r = Shaders();
    auto it = r.shaders.find(name);
    if (it != r.shaders.end()) return it->second;
    std::string path = r.directory + "/" + name + ".shader";
    std::shared_ptr<Shader> shader;
    if (auto text = ReadFileText(path)) {
        shader = Parse(name, path, *text);
    } else {
        Log::Error("Shader file '" + path + "' is missing; drawing with the error shader");
        shader = Error();
    }
    // Kept even when it is the error shader, so a missing file is reported once.
    r.shaders.emplace(name, shader);
    return shader;
}

void Shader::SetDirectory(const std::string& dir) {
    Shaders().directory = dir;
    // Cached names would otherwise go on giving shaders from the old directory.
    ClearCache();
}

const std::string& Shader::directory() {
    return Shaders().directory;
}

void Shader::ClearCache() {
    // Only the cache's references go; shaders held elsewhere live on, and the next Find reads the
    // file again.
    Shaders().shaders.clear();
}

// Programs from a context that is gone are skipped, since their numbers may now name something
// else.
Shader::~Shader() {
    unsigned epoch = CurrentGLEpoch();
    if (epoch == 0) return;
    for (Pass& p : passes_)
        for (auto& [keywords, v] : p.variants)
            if (v.epoch == epoch && v.program.id) glDeleteProgram(v.program.id);
}

const RenderState& Shader::renderState(int pass) const {
    static const RenderState kDefault;
    return pass >= 0 && pass < passCount() ? passes_[pass].state : kDefault;
}

// Writes out only on success. On each failure path the GL objects made so far are deleted before
// returning.
bool Shader::Build(Pass& pass, int index, const std::string& keywords, ShaderProgram& out) {
    auto fail = [&](const std::string& what, const std::string& log) {
        Log::Error("Shader '" + name_ + "' (" + file_ + ") pass " + std::to_string(index) +
                   (keywords.empty() ? std::string() : " [" + keywords + "]") + " " + what + ": " + log);
        return false;
    };
    std::string error;
    GLuint vs = CompileStage(GL_VERTEX_SHADER, WithKeywords(pass.vertex, pass.vertexLine, keywords), error);
    if (!vs) return fail("vertex stage failed to compile", error);
    GLuint fs =
        CompileStage(GL_FRAGMENT_SHADER, WithKeywords(pass.fragment, pass.fragmentLine, keywords), error);
    if (!fs) {
        glDeleteShader(vs);
        return fail("fragment stage failed to compile", error);
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // The order is the contract with Mesh: a name's index is its VertexAttrib location, from
    // a_position at 0 to a_uv3 at 6. Binding takes effect only at link time, so it has to come
    // before glLinkProgram.
    static const char* kInputs[] = {"a_position", "a_normal", "a_color", "a_uv0", "a_uv1", "a_uv2", "a_uv3"};
    for (GLuint i = 0; i < 7; ++i) glBindAttribLocation(program, i, kInputs[i]);
    glLinkProgram(program);
    // Attached shaders are only flagged here; GL frees them when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        glDeleteProgram(program);
        return fail("failed to link", OneLine(log));
    }
    out = ShaderProgram{program, {}};
    ReadUniforms(out);
    return true;
}

// Null means no context, a pass out of range, or an error shader that failed to build itself. A
// failed variant of another shader returns the error shader's program instead.
const ShaderProgram* Shader::Program(int pass, const std::string& keywords) {
    unsigned epoch = CurrentGLEpoch();
    if (epoch == 0 || pass < 0 || pass >= passCount()) return nullptr;
    Pass& p = passes_[pass];
    // Variants are keyed by the exact string, so "A B" and "B A" compile as two programs.
    auto it = p.variants.find(keywords);
    if (it == p.variants.end()) it = p.variants.emplace(keywords, Variant{}).first;
    Variant& v = it->second;
    if (v.epoch != epoch) {
        // New, or its program went with an old context: build it in this one.
        v.epoch = epoch;
        v.program = {};
        v.failed = !Build(p, pass, keywords, v.program);
    }
    if (!v.failed) return &v.program;
    // Ends the fallback here; the error shader would otherwise call itself without end.
    if (isError_) return nullptr;
    return Error()->Program(0, "");
}

}  // namespace ws

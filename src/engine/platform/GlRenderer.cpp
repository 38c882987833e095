/*
 * Draws a finished RenderFrame with OpenGL: camera passes first, then the canvas, then the passes
 * marked to lie over it. Meshes, textures and rasterised texts are uploaded on first use and kept
 * in caches keyed by id or by a text key, while instance data, dynamic geometry and text quads are
 * streamed through a few shared buffers. Because those buffers and the GL state are shared, the
 * order of binds and uploads matters throughout. Each method, the destructor included, needs the
 * GL context to be current.
 */
#include "engine/platform/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/FontLibrary.h"

namespace engine::platform {

namespace {

// The instance matrix arrives as four column vectors, because an attribute holds at most four
// floats. Attribute locations must match those set in MeshFor. Normals use the inverse transpose
// so that they stay perpendicular under uneven scaling. The version directive has to be the very
// first text, so the string starts right after the bracket.
constexpr const char* kMeshVs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 world = m * vec4(aPos, 1.0);
  vNormal = normalize(transpose(inverse(mat3(m))) * aNormal);
  vUv = aUv;
  vColor = aColor * iColor;
  vEmission = iEmission.rgb;
  gl_Position = uViewProj * world;
}
)";

// Wrapped diffuse keeps the shaded side soft; a hemisphere term darkens what faces down.
constexpr const char* kMeshFs = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uSoft;
uniform int uUnlit;
uniform int uGrey;
uniform int uHasTex;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec4 base = vColor;
  if (uHasTex == 1) base *= texture(uTex, vUv);
  vec3 rgb = base.rgb;
  if (uUnlit == 0) {
    vec3 n = normalize(vNormal);
    float ndl = dot(n, -uLightDir);
    float diffuse = clamp((ndl + uSoft) / (1.0 + uSoft), 0.0, 1.0);
    float hemi = 0.8 + 0.2 * n.y;
    rgb = base.rgb * (uAmbient * hemi * 0.9 + uLightColor * diffuse * 0.52);
  }
  rgb += vEmission;
  if (uGrey == 1) rgb = vec3(dot(rgb, vec3(0.299, 0.587, 0.114)));
  fragColor = vec4(rgb, base.a);
}
)";

// Takes vertices already in world space, so there is no model matrix. The outputs must keep the
// names and types that kTexturedFs reads.
constexpr const char* kDynamicVs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Maps pixels with y pointing down to clip space with y pointing up: at width 800, x 200 gives 200
// / 800 * 2 - 1 = -0.5, and y 0 lands on the top edge at 1.
constexpr const char* kCanvasVs = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uSize.x * 2.0 - 1.0, 1.0 - aPos.y / uSize.y * 2.0, 0.0, 1.0);
}
)";

// Shared by the dynamic and canvas programs, so both drawing paths must set uTint and uGrey; a
// tint left at its initial zero would make everything invisible.
constexpr const char* kTexturedFs = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uTint;
uniform int uGrey;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTex, vUv) * vColor * uTint;
  if (uGrey == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
  fragColor = c;
}
)";

// Returns a compiled shader that the caller must delete, or deletes it and throws with the
// driver's log.
GLuint Compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("GL shader does not compile: ") + log);
  }
  return shader;
}

GLuint Link(const char* vs, const char* fs) {
  const GLuint v = Compile(GL_VERTEX_SHADER, vs);
  const GLuint f = Compile(GL_FRAGMENT_SHADER, fs);
  const GLuint program = glCreateProgram();
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here and lives as long as the program, so the
  // caller has one name to manage.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("GL program does not link: ") + log);
  }
  return program;
}

// Leaves the new texture bound to the active unit, so callers bind the texture they want after
// this, not before.
GLuint MakeTexture(int w, int h, const std::uint8_t* rgba) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // No mipmaps are uploaded, and the default minifying filter needs them; without this line the
  // texture would count as incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return tex;
}

// Records the layout in the bound vertex array together with the buffer then bound to
// GL_ARRAY_BUFFER, so both must be bound first. A divisor of 1 advances the attribute once per
// instance instead of once per vertex.
void FloatAttrib(GLuint index, int size, GLsizei stride, std::size_t offset, bool instanced) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(index, instanced ? 1 : 0);
}

// Gives six hex digits, so (1, 0.5, 0) becomes ff8000. Alpha is left out and has to be added by
// the caller where it matters.
std::string ColorKey(Color c) {
  auto q = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return fmt::format("{:02x}{:02x}{:02x}", q(c.r), q(c.g), q(c.b));
}

}  // namespace

// Owns its GL names and frees them when its cache entry goes. Names still 0 are ignored by the
// delete calls.
struct GlRenderer::GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  ~GpuMesh() {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
  }
};

struct GlRenderer::GpuTexture {
  GLuint id = 0;
  int width = 0, height = 0;
  // Frame number of the latest use, compared in EvictUnused.
  std::uint64_t lastUsed = 0;
  ~GpuTexture() { glDeleteTextures(1, &id); }
};

struct GlRenderer::Programs {
  GLuint mesh = 0, dynamic = 0, canvas = 0;
  ~Programs() {
    glDeleteProgram(mesh);
    glDeleteProgram(dynamic);
    glDeleteProgram(canvas);
  }
};

// If a later program fails to link, the exception leaves the constructor and the renderer's
// destructor does not run, but programs_ is already built and frees the programs linked so far.
GlRenderer::GlRenderer(FontLibrary* fonts)
    : fonts_(fonts), programs_(std::make_unique<Programs>()) {
  programs_->mesh = Link(kMeshVs, kMeshFs);
  programs_->dynamic = Link(kDynamicVs, kTexturedFs);
  programs_->canvas = Link(kCanvasVs, kTexturedFs);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  // Stands in wherever a material has no texture: multiplying by white leaves the vertex colour
  // and tint unchanged, so one shader covers both cases.
  white_ = MakeTexture(1, 1, white);
  glGenBuffers(1, &instanceBuffer_);

  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicVbo_);
  glGenBuffers(1, &dynamicIbo_);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  // The vertex array remembers this element buffer binding. The GL_ARRAY_BUFFER binding is not
  // part of it, which is why the draw code binds the vertex buffer again before uploading.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIbo_);
  constexpr auto ds = static_cast<GLsizei>(sizeof(DynamicVertex));
  FloatAttrib(0, 3, ds, offsetof(DynamicVertex, position), false);
  FloatAttrib(1, 2, ds, offsetof(DynamicVertex, uv), false);
  FloatAttrib(2, 4, ds, offsetof(DynamicVertex, color), false);

  glGenVertexArrays(1, &canvasVao_);
  glGenBuffers(1, &canvasVbo_);
  glGenBuffers(1, &canvasIbo_);
  glBindVertexArray(canvasVao_);
  glBindBuffer(GL_ARRAY_BUFFER, canvasVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, canvasIbo_);
  constexpr auto cs = static_cast<GLsizei>(sizeof(CanvasVertex));
  FloatAttrib(0, 2, cs, offsetof(CanvasVertex, x), false);
  FloatAttrib(1, 2, cs, offsetof(CanvasVertex, u), false);
  FloatAttrib(2, 4, cs, offsetof(CanvasVertex, color), false);
  // Unbinding keeps later element buffer binds from changing the canvas vertex array.
  glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
  // Clearing the maps runs the destructors of the cached objects, so their GL names are released
  // here along with the renderer's own.
  meshes_.clear();
  textures_.clear();
  texts_.clear();
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &dynamicVao_);
  glDeleteBuffers(1, &dynamicVbo_);
  glDeleteBuffers(1, &dynamicIbo_);
  glDeleteVertexArrays(1, &canvasVao_);
  glDeleteBuffers(1, &canvasVbo_);
  glDeleteBuffers(1, &canvasIbo_);
}

// Uploads a mesh the first time its id is seen and returns the cached copy afterwards, so changed
// vertices under the same id would not reach the GPU. The returned reference stays valid while the
// entry exists. A first upload changes the vertex array and buffer bindings.
const GlRenderer::GpuMesh& GlRenderer::MeshFor(const Mesh& mesh) {
  auto& slot = meshes_[mesh.Id()];
  if (slot) return *slot;
  slot = std::make_unique<GpuMesh>();
  glGenVertexArrays(1, &slot->vao);
  glGenBuffers(1, &slot->vbo);
  glGenBuffers(1, &slot->ibo);
  glBindVertexArray(slot->vao);
  glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
               mesh.Vertices().data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
               mesh.Indices().data(), GL_STATIC_DRAW);
  constexpr auto vs = static_cast<GLsizei>(sizeof(MeshVertex));
  FloatAttrib(0, 3, vs, offsetof(MeshVertex, position), false);
  FloatAttrib(1, 3, vs, offsetof(MeshVertex, normal), false);
  FloatAttrib(2, 2, vs, offsetof(MeshVertex, uv), false);
  FloatAttrib(3, 4, vs, offsetof(MeshVertex, color), false);
  // The instance attributes point at the shared buffer, not at its contents. DrawPass refills it
  // for each batch under the same name, so this layout stays valid.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  constexpr auto is = static_cast<GLsizei>(sizeof(MeshInstance));
  // Matrix columns go to locations 4 to 7, each 16 bytes after the one before: offsets 0, 16, 32
  // and 48 from the model field.
  for (GLuint c = 0; c < 4; ++c)
    FloatAttrib(4 + c, 4, is, offsetof(MeshInstance, model) + c * 4 * sizeof(float), true);
  FloatAttrib(8, 4, is, offsetof(MeshInstance, color), true);
  FloatAttrib(9, 4, is, offsetof(MeshInstance, emission), true);
  glBindVertexArray(0);
  slot->indexCount = static_cast<GLsizei>(mesh.Indices().size());
  return *slot;
}

// Returns the white texture for null, otherwise the cached upload for the texture's id. A first
// upload leaves the new texture bound.
unsigned GlRenderer::TextureFor(const Texture* texture) {
  if (!texture) return white_;
  auto& slot = textures_[texture->Id()];
  if (!slot) {
    slot = std::make_unique<GpuTexture>();
    slot->id = MakeTexture(texture->Width(), texture->Height(), texture->Pixels().data());
    slot->width = texture->Width();
    slot->height = texture->Height();
  }
  slot->lastUsed = frameNumber_;
  return slot->id;
}

// On a hit the image is ignored, so callers that have found the key pass an empty one. On a miss
// it must hold pixels. The size always comes from the cache entry, never from the image argument.
unsigned GlRenderer::TextTexture(const std::string& key, const Image& image, int& w, int& h) {
  auto& slot = texts_[key];
  if (!slot) {
    slot = std::make_unique<GpuTexture>();
    slot->id = MakeTexture(image.width, image.height, image.rgba.data());
    slot->width = image.width;
    slot->height = image.height;
  }
  slot->lastUsed = frameNumber_;
  w = slot->width;
  h = slot->height;
  return slot->id;
}

// Text keys change with content, so old entries would pile up without this. It sweeps on each 60th
// frame: a text last used in frame 100 survives frame 400, since 100 + 300 is not below 400, and
// goes in frame 420. Only texts are evicted, not meshes or other textures.
void GlRenderer::EvictUnused() {
  constexpr std::uint64_t kKeepFrames = 300;
  if (frameNumber_ % 60 != 0) return;
  for (auto it = texts_.begin(); it != texts_.end();)
    it = it->second->lastUsed + kKeepFrames < frameNumber_ ? texts_.erase(it) : std::next(it);
}

void GlRenderer::Render(const RenderFrame& frame) {
  ++frameNumber_;
  stats_ = {};
  // glClear obeys the scissor rectangle, so a leftover one would leave part of the frame
  // uncleared.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, frame.width, frame.height);
  // Passes do their own clearing; with none, the previous picture would otherwise show behind the
  // canvas.
  if (frame.passes.empty()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const auto& pass : frame.passes)
    if (!pass.drawOverCanvas) DrawPass(frame, pass);
  DrawCanvas(frame);
  for (const auto& pass : frame.passes)
    if (pass.drawOverCanvas) DrawPass(frame, pass);
  glBindVertexArray(0);
  // Runs after drawing, when the texts of this frame carry its number.
  EvictUnused();
}

void GlRenderer::DrawPass(const RenderFrame& frame, const CameraPass& pass) {
  glViewport(pass.viewportX, pass.viewportY, pass.viewportWidth, pass.viewportHeight);
  glEnable(GL_SCISSOR_TEST);
  // The viewport does not limit glClear but the scissor does, so this keeps the clear inside the
  // camera's rectangle and leaves other cameras' pictures alone.
  glScissor(pass.viewportX, pass.viewportY, pass.viewportWidth, pass.viewportHeight);
  // The depth mask also governs clearing: with it off, the depth clear below would do nothing.
  glDepthMask(GL_TRUE);
  if (pass.clear == CameraClear::Color) {
    glClearColor(pass.background.r, pass.background.g, pass.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (pass.clear == CameraClear::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  // Lets a surface at exactly the same depth draw over an earlier one.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);

  // Applies the view first, then the projection. The matrix is uploaded without transposing, so
  // its floats must lie column by column.
  const Matrix4x4 viewProj = pass.projection * pass.view;
  const GLuint mp = programs_->mesh;
  glUseProgram(mp);
  glUniformMatrix4fv(glGetUniformLocation(mp, "uViewProj"), 1, GL_FALSE, viewProj.m.data());
  // The shader takes a dot product with this vector, so any other length would change the
  // brightness.
  const Vector3 ld = frame.light.direction.Normalized();
  glUniform3f(glGetUniformLocation(mp, "uLightDir"), ld.x, ld.y, ld.z);
  const Color lc = frame.light.color;
  const float li = frame.light.intensity;
  glUniform3f(glGetUniformLocation(mp, "uLightColor"), lc.r * li, lc.g * li, lc.b * li);
  const Color am = frame.light.ambient;
  glUniform3f(glGetUniformLocation(mp, "uAmbient"), am.r, am.g, am.b);
  // Widens the lit side: with softness 0.5 a surface edge-on to the light still gets 0.5 / 1.5,
  // about a third of the diffuse light, and reaches zero only at a dot product of -0.5.
  glUniform1f(glGetUniformLocation(mp, "uSoft"), frame.light.softness);
  glUniform1i(glGetUniformLocation(mp, "uTex"), 0);
  // Looked up once per pass, because these three are set again for each batch.
  const GLint uUnlit = glGetUniformLocation(mp, "uUnlit");
  const GLint uGrey = glGetUniformLocation(mp, "uGrey");
  const GLint uHasTex = glGetUniformLocation(mp, "uHasTex");
  glActiveTexture(GL_TEXTURE0);

  auto drawBatches = [&](const std::vector<MeshBatch>& batches) {
    for (const MeshBatch& b : batches) {
      if (b.instances.empty()) continue;
      // A first upload rebinds the vertex array and the array buffer, so this comes before the
      // binds that the draw relies on.
      const GpuMesh& gm = MeshFor(*b.mesh);
      glUniform1i(uUnlit, b.material->unlit ? 1 : 0);
      glUniform1i(uGrey, b.material->grey ? 1 : 0);
      glUniform1i(uHasTex, b.material->texture ? 1 : 0);
      glBindTexture(GL_TEXTURE_2D, TextureFor(b.material->texture.get()));
      glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
      // Replaces the whole contents, so the driver can hand out new storage while earlier draws
      // still read the old.
      glBufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(b.instances.size() * sizeof(MeshInstance)),
                   b.instances.data(), GL_STREAM_DRAW);
      glBindVertexArray(gm.vao);
      glDrawElementsInstanced(GL_TRIANGLES, gm.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(b.instances.size()));
      ++stats_.drawCalls;
      stats_.instances += static_cast<int>(b.instances.size());
      // A mesh of 12 triangles with 100 instances counts as 1200.
      stats_.triangles += static_cast<std::int64_t>(b.mesh->TriangleCount() * b.instances.size());
    }
  };
  // Opaque batches write depth without blending. Transparent ones come after them and are still
  // tested against that depth, but do not write their own, so one transparent surface never cuts
  // out another drawn later.
  glDisable(GL_BLEND);
  drawBatches(pass.opaque);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1 gives
  // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  drawBatches(pass.transparent);

  const GLuint dp = programs_->dynamic;
  glUseProgram(dp);
  glUniformMatrix4fv(glGetUniformLocation(dp, "uViewProj"), 1, GL_FALSE, viewProj.m.data());
  glUniform1i(glGetUniformLocation(dp, "uTex"), 0);
  const GLint uTint = glGetUniformLocation(dp, "uTint");
  glUniform1i(glGetUniformLocation(dp, "uGrey"), 0);
  // The vertex array goes first, since the element buffer bind below is recorded in whichever one
  // is bound.
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIbo_);
  for (const DynamicBatch& d : pass.dynamic) {
    if (d.indices.empty()) continue;
    const Color t = d.material->color;
    glUniform4f(uTint, t.r, t.g, t.b, t.a);
    glBindTexture(GL_TEXTURE_2D, TextureFor(d.material->texture.get()));
    // Refills the buffer under the same name, so the attribute layout set in the constructor still
    // applies.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(d.vertices.size() * sizeof(DynamicVertex)),
                 d.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(d.indices.size() * sizeof(std::uint32_t)),
                 d.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<std::int64_t>(d.indices.size() / 3);
  }

  // Undoes the last batch's tint; labels carry their colour in the vertices.
  glUniform4f(uTint, 1.0f, 1.0f, 1.0f, 1.0f);
  for (const LabelDraw& label : pass.labels) {
    if (!fonts_) break;
    constexpr int kLabelPixels = 64;
    // The L keeps labels apart from canvas texts, whose keys start with C in the same cache.
    // Colour is not in the key because the picture is rasterised in white, so labels that differ
    // only in colour share a texture.
    const std::string key = fmt::format("L{}|{}", label.bold ? 1 : 0, label.text);
    int w = 0, h = 0;
    GLuint tex = 0;
    // Checking the cache first avoids rasterising the text each frame; the call still marks the
    // entry as used.
    if (auto it = texts_.find(key); it != texts_.end()) {
      tex = TextTexture(key, Image{}, w, h);
    } else {
      const Image img =
          fonts_->RenderLine({{label.text, Color::white()}}, kLabelPixels, label.bold);
      // Empty pictures are never cached, which also keeps h above zero for the division below.
      if (img.Empty()) continue;
      tex = TextTexture(key, img, w, h);
    }
    // label.height is the world size of the 64-pixel font size, not of the picture. A picture 96
    // pixels high and 192 wide with label.height 0.5 gives a quad 0.75 high and 1.5 wide.
    const float height = label.height * static_cast<float>(h) / kLabelPixels;
    const float width = height * static_cast<float>(w) / static_cast<float>(h);
    const Vector3 r = label.right * (width * 0.5f);
    const Vector3 u = label.up * (height * 0.5f);
    const Vector3 c = label.position;
    const Color col = label.color;
    // The first row of the picture is its top and sits at v = 0, so the upper corners take v = 0
    // and the lower ones v = 1.
    const DynamicVertex quad[4] = {{c - r - u, {0, 1}, col},
                                   {c + r - u, {1, 1}, col},
                                   {c + r + u, {1, 0}, col},
                                   {c - r + u, {0, 0}, col}};
    const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    glBindTexture(GL_TEXTURE_2D, tex);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
  }
  // Switched off since the transparent batches; the next depth clear needs it on.
  glDepthMask(GL_TRUE);
}

// Plays the draw list back in command order, so later commands cover earlier ones and no depth
// test is needed. Each command sets its own mask, clip and grey state, so nothing carries over
// from the one before.
void GlRenderer::DrawCanvas(const RenderFrame& frame) {
  const CanvasDrawList& list = frame.canvas;
  if (list.Empty()) return;
  // The passes left the viewport on their own rectangles.
  glViewport(0, 0, frame.width, frame.height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const GLuint cp = programs_->canvas;
  glUseProgram(cp);
  glUniform2f(glGetUniformLocation(cp, "uSize"), static_cast<float>(frame.width),
              static_cast<float>(frame.height));
  glUniform1i(glGetUniformLocation(cp, "uTex"), 0);
  glUniform4f(glGetUniformLocation(cp, "uTint"), 1.0f, 1.0f, 1.0f, 1.0f);
  const GLint uGrey = glGetUniformLocation(cp, "uGrey");
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(canvasVao_);
  glBindBuffer(GL_ARRAY_BUFFER, canvasVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, canvasIbo_);

  // The list's geometry and the text quads share these two buffers. A text quad overwrites the
  // list, so listUploaded tracks when it must be uploaded again before its indices can be used.
  auto uploadList = [&] {
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(CanvasVertex)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);
  };
  uploadList();
  bool listUploaded = true;

  using Kind = CanvasDrawList::Command::Kind;
  // The stencil clear is only paid for when the list contains a mask.
  const bool masked = std::any_of(list.Commands().begin(), list.Commands().end(),
                                  [](const auto& c) { return c.kind == Kind::MaskPush; });
  if (masked) {
    // A scissor rectangle or a partial stencil mask would limit the clear and leave old counts
    // behind.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  for (const auto& cmd : list.Commands()) {
    if (cmd.kind == Kind::MaskPush || cmd.kind == Kind::MaskPop) {
      // A mask adds one to the stencil inside its shape where all the masks before it cover,
      // and takes it away again when it ends; no colour is written.
      if (!listUploaded) {
        uploadList();
        listUploaded = true;
      }
      // The clip of an earlier command must not cut the mask's shape, or its push and pop could
      // touch different pixels.
      glDisable(GL_SCISSOR_TEST);
      glEnable(GL_STENCIL_TEST);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      // Only pixels whose stencil equals the command's maskDepth change: a push at depth 1 turns 1
      // into 2, and a pop at depth 2 turns it back into 1.
      glStencilFunc(GL_EQUAL, cmd.maskDepth, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, cmd.kind == Kind::MaskPush ? GL_INCR : GL_DECR);
      // With an element buffer bound, the pointer argument is a byte offset, so the first index is
      // multiplied by its size.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(cmd.firstIndex * sizeof(std::uint32_t)));
      // Colour writing must come back on before the next command, which may be visible.
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      ++stats_.drawCalls;
      continue;
    }
    if (cmd.maskDepth > 0) {
      glEnable(GL_STENCIL_TEST);
      // Shows pixels where the stencil equals the depth, meaning inside all open masks, or with
      // inversion wherever it differs. The stencil itself is only read here.
      glStencilFunc(cmd.maskInverted ? GL_NOTEQUAL : GL_EQUAL, cmd.maskDepth, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
      glDisable(GL_STENCIL_TEST);
    }
    if (cmd.clipped) {
      glEnable(GL_SCISSOR_TEST);
      const int x = static_cast<int>(std::floor(cmd.clip.x));
      // The clip's y runs down from the top while the scissor counts up from the bottom: in a
      // frame 600 high, a clip at y 100 with height 50 starts at 600 - 100 - 50 = 450.
      const int y = static_cast<int>(
          std::floor(static_cast<float>(frame.height) - cmd.clip.y - cmd.clip.height));
      // glScissor rejects negative sizes and would keep the previous rectangle, so an inverted
      // clip becomes empty instead.
      glScissor(x, y, std::max(0, static_cast<int>(std::ceil(cmd.clip.width))),
                std::max(0, static_cast<int>(std::ceil(cmd.clip.height))));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glUniform1i(uGrey, cmd.grey ? 1 : 0);
    if (cmd.kind == CanvasDrawList::Command::Kind::Geometry) {
      if (!listUploaded) {
        uploadList();
        listUploaded = true;
      }
      glBindTexture(GL_TEXTURE_2D, TextureFor(cmd.texture));
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(cmd.firstIndex * sizeof(std::uint32_t)));
      ++stats_.drawCalls;
      continue;
    }
    if (!fonts_) continue;
    const CanvasText& text = list.Texts()[cmd.text];
    // Text may be rasterised at another size than it is laid out in; the scale computed below
    // brings the picture back to the layout size.
    const float raster = text.rasterSize > 0.0f ? text.rasterSize : text.fontSize;
    // Four is also the smallest size FontLibrary opens, so the scale is worked out from the size
    // really used.
    const int px = std::max(4, static_cast<int>(std::lround(raster)));
    const float lineH = text.lineHeight > 0.0f ? text.lineHeight : text.fontSize * 1.2f;
    const float total = lineH * static_cast<float>(text.lines.size());
    float top = text.box.y;
    // Three lines of 24 in a box 100 high take 72, so centring moves the first line down by 14.
    // Text taller than its box sticks out equally at both ends.
    if (text.vertical == TextAlign::Center) top += (text.box.height - total) * 0.5f;
    if (text.vertical == TextAlign::End) top += text.box.height - total;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
      const auto& spans = text.lines[i];
      // An empty line draws nothing but keeps its height, because positions are computed from the
      // line index.
      if (spans.empty()) continue;
      // Span colours are baked without their common alpha, which goes to the vertices, so a
      // fading label keeps its texture.
      float alpha = 0.0f;
      // Takes the strongest alpha in the line as the common one, so the divided alphas stay at or
      // below 1.
      for (const auto& s : spans) alpha = std::max(alpha, s.color.a);
      // Skips invisible lines and also protects the division below from zero.
      if (alpha <= 0.0f) continue;
      std::string key = fmt::format("C{}|{}", text.bold ? 1 : 0, px);
      std::vector<TextSpan> baked = spans;
      for (auto& s : baked) {
        // Alphas 0.5 and 0.25 are baked as 1 and 0.5 with 0.5 in the vertices. Halfway through a
        // fade they are 0.25 and 0.125, which bake to the same values and so find the same key.
        s.color.a = s.color.a / alpha;
        key +=
            fmt::format("|{}{}|{}", ColorKey(s.color), static_cast<int>(s.color.a * 100), s.text);
      }
      int w = 0, h = 0;
      GLuint tex = 0;
      if (texts_.count(key)) {
        tex = TextTexture(key, Image{}, w, h);
      } else {
        const Image img = fonts_->RenderLine(baked, px, text.bold);
        // A line whose spans hold no drawable text gives no picture and is passed over.
        if (img.Empty()) continue;
        tex = TextTexture(key, img, w, h);
      }
      // With font size 20 rasterised at 40 the scale is 0.5, so a picture 200 pixels wide is drawn
      // 100 wide.
      const float scale = text.fontSize / static_cast<float>(px);
      const float fw = static_cast<float>(w) * scale, fh = static_cast<float>(h) * scale;
      float x = text.box.x;
      if (text.horizontal == TextAlign::Center) x += (text.box.width - fw) * 0.5f;
      if (text.horizontal == TextAlign::End) x += text.box.width - fw;
      // Centres the picture within its line, since its height can differ from the line height.
      const float y = top + lineH * static_cast<float>(i) + (lineH - fh) * 0.5f;
      // Upright text snaps to whole pixels to stay crisp; turned text cannot.
      const bool upright = text.transform.IsIdentity();
      if (upright) x = std::round(x);
      const float yr = upright ? std::round(y) : y;
      const Color c{1.0f, 1.0f, 1.0f, alpha};
      CanvasVertex quad[4] = {{x, yr, 0, 0, c},
                              {x + fw, yr, 1, 0, c},
                              {x + fw, yr + fh, 1, 1, c},
                              {x, yr + fh, 0, 1, c}};
      // The transform is applied to the corners after alignment, so turned text rotates as one
      // block with its box.
      for (CanvasVertex& v : quad) {
        const Vector2 p = text.transform.Apply(v.x, v.y);
        v.x = p.x;
        v.y = p.y;
      }
      const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
      glBindTexture(GL_TEXTURE_2D, tex);
      glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STREAM_DRAW);
      glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
      ++stats_.drawCalls;
      // The quad has replaced the list in both buffers, so the next geometry or mask command has
      // to upload it again.
      listUploaded = false;
    }
  }
  // Left on, the scissor or stencil test would cut into passes drawn over the canvas, and a closed
  // depth mask would block their depth clear.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_TRUE);
}

// Reads from whichever framebuffer is bound for reading. GL delivers the bottom row first, so the
// rows are then swapped in place to run from top to bottom.
Image GlRenderer::ReadPixels(int width, int height) {
  Image img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> tmp(row);
  // Swaps rows from the outside in: with height 5, rows 0 and 4 then 1 and 3 change places, and
  // row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    auto* a = img.rgba.data() + static_cast<std::size_t>(y) * row;
    auto* b = img.rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
    std::copy(a, a + row, tmp.begin());
    std::copy(b, b + row, a);
    std::copy(tmp.begin(), tmp.end(), b);
  }
  // Blending can leave partial alpha in the target; the picture is meant to be opaque, so alpha is
  // overwritten.
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

// Renders into a multisampled framebuffer, resolves it into a plain one and reads that back,
// because glReadPixels cannot read multisampled storage. On an incomplete framebuffer it logs an
// error and returns an empty-initialised image.
Image GlRenderer::RenderToImage(const RenderFrame& frame) {
  const int w = frame.width, h = frame.height;
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Asking for more samples than the driver supports would be an error, so four is only the upper
  // limit.
  const GLsizei samples = std::min<GLint>(4, maxSamples);
  GLuint msFbo = 0, msColor = 0, msDepth = 0, fbo = 0, color = 0;
  glGenFramebuffers(1, &msFbo);
  glGenRenderbuffers(1, &msColor);
  glGenRenderbuffers(1, &msDepth);
  glBindRenderbuffer(GL_RENDERBUFFER, msColor);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor);
  // Depth and stencil share one buffer; the canvas masks need the stencil part.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth);
  Image img;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("offscreen picture: the framebuffer is incomplete");
  } else {
    // Render does not bind a framebuffer itself, so its output lands in the multisampled one bound
    // above.
    Render(frame);
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo);
    // A multisample resolve needs equal source and target rectangles. The blit also obeys the
    // scissor test, which Render has left off.
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    img = ReadPixels(w, h);
  }
  // Returns to the default framebuffer, whatever was bound before the call.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &msFbo);
  // After a failure fbo and color are still 0, which the delete calls ignore.
  glDeleteFramebuffers(1, &fbo);
  glDeleteRenderbuffers(1, &msColor);
  glDeleteRenderbuffers(1, &msDepth);
  glDeleteRenderbuffers(1, &color);
  return img;
}

}  // namespace engine::platform

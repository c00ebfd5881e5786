// The SDL2 backend.
#include "framework/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "framework/base/Log.h"
#include "framework/render/Image.h"
#include "framework/render/sdl/FrameDifference.h"

namespace fw {
namespace {

// Textures and frames use the layout SDL's software blitters are fastest with.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// Bytes R, G, B, A in memory, whatever the machine's byte order.
constexpr Uint32 kImageFormat = SDL_PIXELFORMAT_RGBA32;

// GL emulated on the processor: SDL's own rasteriser into the window does the same work for
// less, and can show just the parts of the window that changed.
bool isSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The substring test takes in the OpenGL ES drivers too, such as "opengles2"; a Direct3D or
    // Metal renderer leaves here, before a GL function is looked up.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strstr(info.name, "opengl") == nullptr)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    // Without an answer from GL the renderer counts as hardware, and createForWindow keeps it.
    if (name == nullptr) return false;
    const std::string text(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (text.find(software) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// Tries an accelerated renderer first and falls back to SDL's software one when there is none or
// when its GL is emulated. Returns nullptr without a window or when both attempts fail.
std::unique_ptr<Renderer> SdlRenderer::createForWindow(const RendererOptions& options) {
    auto* window = static_cast<SDL_Window*>(options.nativeWindow);
    if (window == nullptr) return nullptr;
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    if (renderer != nullptr && isSoftwareGl(renderer)) {
        // SDL allows a window one renderer at a time, so this one must go before the software one
        // can be made. The null pointer then leads into the same fallback as a failed creation.
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer == nullptr) {
        // The surface straight to the window system, not through a GL texture of the window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log::warning("render", std::string("SDL_CreateRenderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    // Asks the renderer what it is, whichever attempt made it. Passing the window on is what
    // selects the surface path in keepFrameTexture and showFrame.
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::info("render", std::string("window renderer: ") + info.name);
    return std::make_unique<SdlRenderer>(renderer, software ? window : nullptr);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* surfaceWindow)
    : _renderer(renderer), _surfaceWindow(surfaceWindow) {
    // Triangles without a texture blend by this mode, textured ones by the mode store sets on the
    // texture. clearPart changes it for a moment and has to put it back.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    destroyAllNow();
}

void SdlRenderer::destroyAllNow() {
    // A subclass may call this before the base destructor does; the null renderer turns the second
    // call into a no-op.
    if (_renderer == nullptr) return;
    // Textures go before the renderer: SDL_DestroyRenderer frees those it still has, which would
    // leave these pointers dangling.
    for (SDL_Texture* texture : _textures) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    _textures.clear();
    _serials.clear();
    _freeHandles.clear();
    if (_spareTarget != nullptr) SDL_DestroyTexture(_spareTarget);
    _spareTarget = nullptr;
    if (_frameTexture != nullptr) SDL_DestroyTexture(_frameTexture);
    _frameTexture = nullptr;
    SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
}

// Takes over the texture and gives it a handle, which is its index plus one. A freed slot is used
// first, but always with a new serial: if handle 2 was freed and _nextSerial is 5, the texture
// goes to _textures[1] with serial 5, so recordings can tell it from the earlier holder of handle
// 2.
TextureHandle SdlRenderer::store(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (!_freeHandles.empty()) {
        const TextureHandle handle = _freeHandles.back();
        _freeHandles.pop_back();
        _textures[handle - 1] = texture;
        _serials[handle - 1] = _nextSerial++;
        return handle;
    }
    _textures.push_back(texture);
    _serials.push_back(_nextSerial++);
    return static_cast<TextureHandle>(_textures.size());
}

SDL_Texture* SdlRenderer::textureFor(TextureHandle handle) const {
    if (handle == kNoTexture || handle > _textures.size()) return nullptr;
    return _textures[handle - 1];
}

// Gives 0 for no texture and for a freed handle; no stored texture has it, because _nextSerial
// starts at 1.
unsigned long SdlRenderer::serialOf(TextureHandle handle) const {
    if (handle == kNoTexture || handle > _serials.size()) return 0;
    return _serials[handle - 1];
}

std::vector<uint8_t> SdlRenderer::texturePixelsOf(const Image& image) {
    std::vector<uint8_t> pixels(static_cast<size_t>(image.width()) * image.height() * 4);
    if (pixels.empty()) return pixels;
    SDL_ConvertPixels(image.width(), image.height(), kImageFormat, image.data(), image.width() * 4,
                      kTextureFormat, pixels.data(), image.width() * 4);
    return pixels;
}

// The pixels must already be in kTextureFormat, four bytes each with no padding between rows, as
// texturePixelsOf makes them. With null the texture is made but not filled.
TextureHandle SdlRenderer::createTexture(int width, int height, const uint8_t* pixels) {
    if (width <= 0 || height <= 0) return kNoTexture;
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::warning("render", std::string("SDL_CreateTexture: ") + SDL_GetError());
        return kNoTexture;
    }
    if (pixels != nullptr) SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    return store(texture);
}

void SdlRenderer::updateTextureRows(TextureHandle handle, int firstRow, int rowCount,
                                    const uint8_t* rows) {
    SDL_Texture* texture = textureFor(handle);
    int width = 0, height = 0;
    // The last test subtracts instead of adding firstRow and rowCount, which could overflow. With
    // height 256 and 64 rows, the last accepted firstRow is 192; more rows than the texture has
    // make the right side negative, so they are refused too.
    if (texture == nullptr || rows == nullptr ||
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 || firstRow < 0 ||
        rowCount <= 0 || firstRow > height - rowCount)
        return;
    const SDL_Rect band{0, firstRow, width, rowCount};
    SDL_UpdateTexture(texture, &band, rows, width * 4);
}

TextureHandle SdlRenderer::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) return kNoTexture;
    SDL_Texture* texture = takeSpareTarget(width, height);
    if (texture == nullptr)
        texture =
            SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        Log::warning("render", std::string("SDL_CreateTexture (target): ") + SDL_GetError());
        return kNoTexture;
    }
    // A new target starts fully transparent, and a spare one still holds its old picture until
    // this clear. The target in use before is put back, so a target can be made while another is
    // being drawn.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, texture);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetRenderTarget(_renderer, previous);
    return store(texture);
}

SDL_Texture* SdlRenderer::takeSpareTarget(int width, int height) {
    int spareWidth = 0, spareHeight = 0;
    if (_spareTarget == nullptr ||
        SDL_QueryTexture(_spareTarget, nullptr, nullptr, &spareWidth, &spareHeight) != 0 ||
        spareWidth != width || spareHeight != height)
        return nullptr;
    // Hands over ownership: the member is emptied so that the texture is not also destroyed or
    // given out as the spare.
    return std::exchange(_spareTarget, nullptr);
}

void SdlRenderer::destroyTexture(TextureHandle handle) {
    SDL_Texture* texture = textureFor(handle);
    if (texture == nullptr) return;
    int access = 0;
    // A render target is kept as the spare instead of being destroyed, unless it is being drawn
    // into. The swap leaves the earlier spare in the local variable, so that one is destroyed
    // below and at most one spare exists; with no earlier spare, nothing is destroyed.
    if (SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) == 0 &&
        access == SDL_TEXTUREACCESS_TARGET && SDL_GetRenderTarget(_renderer) != texture) {
        std::swap(texture, _spareTarget);
    }
    if (texture != nullptr) SDL_DestroyTexture(texture);
    _textures[handle - 1] = nullptr;
    _serials[handle - 1] = 0;
    _freeHandles.push_back(handle);
}

size_t SdlRenderer::liveTextureCount() const {
    // Freed slots stay in _textures, so they are subtracted. The spare target gave its handle back
    // and is not counted, nor is the kept frame, which never had one.
    return _textures.size() - _freeHandles.size();
}

SdlRenderer::Mapping SdlRenderer::outputMapping() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const Size& design = getDesignSize();
    return {Rect(0, 0, design.width, design.height), static_cast<float>(width),
            static_cast<float>(height)};
}

void SdlRenderer::beginFrame(Color4B clear) {
    _clearColor = clear;
    // When recording, nothing is drawn until endFrame. The output size goes into the setting, so
    // that a resized window redraws the whole frame.
    if (!records()) {
        clearFrame();
        return;
    }
    const Mapping output = outputMapping();
    _recording.start(
        {clear, static_cast<int>(output.pixelWidth), static_cast<int>(output.pixelHeight)});
}

// Starts a whole frame. The limit left by an earlier partial redraw must go before executeClip
// runs, or that clip would still be cut to it.
void SdlRenderer::clearFrame() {
    _targetStack.clear();
    _limit.reset();
    SDL_SetRenderTarget(_renderer, frameSurface());
    _mapping = outputMapping();
    executeClip(nullptr);
    SDL_SetRenderDrawColor(_renderer, _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    SDL_RenderClear(_renderer);
}

// Everything outside the area stays as the kept frame shows it; inside, the frame starts clear.
void SdlRenderer::clearPart(const Rect& designArea) {
    _targetStack.clear();
    SDL_SetRenderTarget(_renderer, frameSurface());
    _mapping = outputMapping();
    // pixelRectOf reads _mapping, so the output mapping has to be set first. The executeClip call
    // after it then makes the limit itself the clip.
    _limit = pixelRectOf(designArea);
    executeClip(nullptr);
    // Without blending, the clear colour replaces the old pixels even when its alpha is below 255.
    // A filled rectangle is used because SDL_RenderClear ignores the clip and would wipe the whole
    // kept frame.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    SDL_RenderFillRect(_renderer, &*_limit);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// The pixels a design rectangle touches, one more on every side, within the output.
SDL_Rect SdlRenderer::pixelRectOf(const Rect& r) const {
    // Design y grows upwards and pixel y downwards, so the rectangle's top edge gives y0. At two
    // pixels per unit and a design height of 320, x and y both from 10 to 20 give columns 19 to 41
    // and rows 599 to 621, the ends not included. The x axis assumes a mapping that starts at 0,
    // as outputMapping's does.
    const float sx = _mapping.pixelWidth / _mapping.area.size.width;
    const float sy = _mapping.pixelHeight / _mapping.area.size.height;
    const int x0 = std::max(0, static_cast<int>(std::floor(r.getMinX() * sx)) - 1);
    const int x1 = std::min(static_cast<int>(_mapping.pixelWidth),
                            static_cast<int>(std::ceil(r.getMaxX() * sx)) + 1);
    const float top = _mapping.area.getMaxY();
    const int y0 = std::max(0, static_cast<int>(std::floor((top - r.getMaxY()) * sy)) - 1);
    const int y1 = std::min(static_cast<int>(_mapping.pixelHeight),
                            static_cast<int>(std::ceil((top - r.getMinY()) * sy)) + 1);
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool SdlRenderer::keepFrameTexture() {
    // The window's own surface keeps what was drawn on it.
    if (_surfaceWindow != nullptr) return true;
    const Mapping output = outputMapping();
    int width = 0, height = 0;
    if (_frameTexture != nullptr)
        SDL_QueryTexture(_frameTexture, nullptr, nullptr, &width, &height);
    if (_frameTexture != nullptr && width == static_cast<int>(output.pixelWidth) &&
        height == static_cast<int>(output.pixelHeight)) {
        return true;
    }
    // A missing texture or one of another size is replaced. The new one holds no frame yet, so the
    // result is false and endFrame draws everything. If creation fails, frameSurface gives
    // nullptr, frames go straight to the window, and each later frame tries again here.
    if (_frameTexture != nullptr) SDL_DestroyTexture(_frameTexture);
    _frameTexture = SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET,
                                      static_cast<int>(output.pixelWidth),
                                      static_cast<int>(output.pixelHeight));
    if (_frameTexture == nullptr) {
        Log::warning("render", std::string("SDL_CreateTexture (frame): ") + SDL_GetError());
    } else {
        // The copy in showFrame must replace the window's pixels, whatever alpha the frame holds.
        SDL_SetTextureBlendMode(_frameTexture, SDL_BLENDMODE_NONE);
    }
    return false;
}

// Fills _xy, _uv and _colors for SDL_RenderGeometryRaw, turning design units into pixels with y
// flipped. With a 480 by 320 area on 960 by 640 pixels, the point (120, 80) becomes (240, 480).
// Texture coordinates pass unchanged, as SDL takes them normalised.
void SdlRenderer::mapVertices(const Vertex* vertices, size_t count) {
    const float sx = _mapping.pixelWidth / _mapping.area.size.width;
    const float sy = _mapping.pixelHeight / _mapping.area.size.height;
    const float top = _mapping.area.getMaxY();
    const float left = _mapping.area.getMinX();
    _xy.resize(count * 2);
    _uv.resize(count * 2);
    _colors.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        _xy[2 * i] = (v.position.x - left) * sx;
        _xy[2 * i + 1] = (top - v.position.y) * sy;
        _uv[2 * i] = v.uv.x;
        _uv[2 * i + 1] = v.uv.y;
        const SDL_Color color{v.color.r, v.color.g, v.color.b, v.color.a};
        // The four colour bytes are copied into an int as they lie in memory; executeDraw hands
        // them back to SDL as SDL_Color with a stride of sizeof(int).
        std::memcpy(&_colors[i], &color, sizeof color);
    }
}

void SdlRenderer::drawTriangles(TextureHandle handle, const std::vector<Vertex>& vertices) {
    if (vertices.size() < 3) return;
    // Counted when the caller asks, not in executeDraw, so replaying a frame over several areas
    // does not raise the number.
    countDrawCall();
    if (records()) {
        _recording.draw(handle, serialOf(handle), vertices);
    } else {
        executeDraw(handle, vertices.data(), vertices.size());
    }
}

void SdlRenderer::executeDraw(TextureHandle handle, const Vertex* vertices, size_t count) {
    mapVertices(vertices, count);
    SDL_Texture* texture = textureFor(handle);
    // No index list is given, so each three vertices in a row form a triangle. Without a texture
    // the coordinates are left out and the vertex colours alone are drawn.
    SDL_RenderGeometryRaw(_renderer, texture, _xy.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(_colors.data()), sizeof(int),
                          texture != nullptr ? _uv.data() : nullptr, 2 * sizeof(float),
                          static_cast<int>(count), nullptr, 0, 0);
}

void SdlRenderer::setClipRect(const Rect* rect) {
    if (records()) {
        _recording.clip(rect);
    } else {
        executeClip(rect);
    }
}

void SdlRenderer::executeClip(const Rect* rect) {
    // The limit is in pixels of the frame, so it has no meaning while a target with its own
    // mapping is drawn into.
    const bool limited = _limit.has_value() && _targetStack.empty();
    if (rect == nullptr) {
        SDL_RenderSetClipRect(_renderer, limited ? &*_limit : nullptr);
        return;
    }
    const float sx = _mapping.pixelWidth / _mapping.area.size.width;
    const float sy = _mapping.pixelHeight / _mapping.area.size.height;
    // Edges are rounded one by one, not the width, so rectangles that share an edge meet without a
    // gap or overlap. At two pixels per unit in an area 320 high, y from 100 to 150 gives rows 340
    // to 440.
    const int x0 = static_cast<int>(std::lround((rect->getMinX() - _mapping.area.getMinX()) * sx));
    const int x1 = static_cast<int>(std::lround((rect->getMaxX() - _mapping.area.getMinX()) * sx));
    const int y0 = static_cast<int>(std::lround((_mapping.area.getMaxY() - rect->getMaxY()) * sy));
    const int y1 = static_cast<int>(std::lround((_mapping.area.getMaxY() - rect->getMinY()) * sy));
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // A clip wholly outside the limit becomes empty here and is moved off the frame below; it must
    // not reach SDL as empty.
    if (limited && !SDL_IntersectRect(&clip, &*_limit, &clip)) clip = {};
    // SDL reads an empty clip as "no clip": keep a one-pixel clip off the frame instead.
    if (clip.w == 0 || clip.h == 0) clip = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &clip);
}

void SdlRenderer::endFrame() {
    if (!presents()) {
        if (records()) replay(_recording, std::nullopt);
        // Offscreen, the frame is finished once every queued command has drawn.
        SDL_RenderFlush(_renderer);
        return;
    }
    // keepFrameTexture stands first so that it runs on every frame, even after invalidate, when
    // the second test fails. Only a frame that is both kept and still valid can be compared with
    // _onScreen.
    const bool kept = keepFrameTexture() && _anythingOnScreen;
    const std::optional<std::vector<Rect>> changed =
        kept ? FrameDifference::between(_recording, _onScreen) : std::nullopt;
    // No value means redraw everything; an empty list means nothing differs. In that case
    // _onScreen, _lastRedrawn and the frame count all stay as they were.
    if (changed && changed->empty()) return;
    if (changed) {
        // Each area gets its own pass over the whole recording, clipped to that area.
        for (const Rect& area : *changed)
            replay(_recording, area);
        _lastRedrawn = *changed;
    } else {
        replay(_recording, std::nullopt);
        _lastRedrawn = {Rect(Vec2(), getDesignSize())};
    }
    showFrame(changed);
    ++_presentedFrames;
    // The recording just drawn becomes the one the next frame is compared with; the old one is
    // reused when beginFrame starts it again.
    std::swap(_recording, _onScreen);
    _anythingOnScreen = true;
}

void SdlRenderer::showFrame(const std::optional<std::vector<Rect>>& areas) {
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Presenting may leave the window's back buffer undefined, so the kept texture is copied whole
    // each time, even after a partial redraw. Without that texture the frame was already drawn to
    // the window's buffer.
    if (_surfaceWindow == nullptr) {
        if (_frameTexture != nullptr) SDL_RenderCopy(_renderer, _frameTexture, nullptr, nullptr);
        SDL_RenderPresent(_renderer);
        return;
    }
    // The software renderer queues its commands; they must reach the surface before the window is
    // updated from it.
    SDL_RenderFlush(_renderer);
    if (!areas) {
        SDL_UpdateWindowSurface(_surfaceWindow);
        return;
    }
    // These are the same pixel rectangles clearPart redrew, margin included, so no redrawn pixel
    // is left unshown.
    std::vector<SDL_Rect> pixels;
    for (const Rect& area : *areas)
        pixels.push_back(pixelRectOf(area));
    SDL_UpdateWindowSurfaceRects(_surfaceWindow, pixels.data(), static_cast<int>(pixels.size()));
}

void SdlRenderer::replay(const FrameRecording& frame, const std::optional<Rect>& area) {
    if (area) {
        clearPart(*area);
    } else {
        clearFrame();
    }
    // Commands run in recorded order, since clips and targets change what the later draws do.
    for (const FrameRecording::Command& command : frame.commands()) {
        switch (command.kind) {
            case FrameRecording::Kind::Draw:
                if (area) {
                    drawInside(*area, command.texture, frame.verticesOf(command), command.count);
                } else {
                    executeDraw(command.texture, frame.verticesOf(command), command.count);
                }
                break;
            case FrameRecording::Kind::Clip:
                executeClip(&command.rect);
                break;
            case FrameRecording::Kind::NoClip:
                executeClip(nullptr);
                break;
            case FrameRecording::Kind::BeginTarget:
                executeBeginTarget(command.texture, command.rect);
                break;
            case FrameRecording::Kind::EndTarget:
                executeEndTarget();
                break;
        }
    }
}

// Only the triangles that reach into the area: the rest would be clipped away whole.
void SdlRenderer::drawInside(const Rect& area, TextureHandle texture, const Vertex* vertices,
                             size_t count) {
    // The pixels redrawn reach a little past the area (see pixelRectOf).
    const float margin = 2 * _mapping.area.size.width / _mapping.pixelWidth;
    const Rect reach(area.getMinX() - margin, area.getMinY() - margin, area.size.width + 2 * margin,
                     area.size.height + 2 * margin);
    _inside.clear();
    for (size_t i = 0; i + 3 <= count; i += 3) {
        const Vertex* t = vertices + i;
        const float minX = std::min({t[0].position.x, t[1].position.x, t[2].position.x});
        const float maxX = std::max({t[0].position.x, t[1].position.x, t[2].position.x});
        const float minY = std::min({t[0].position.y, t[1].position.y, t[2].position.y});
        const float maxY = std::max({t[0].position.y, t[1].position.y, t[2].position.y});
        // The test uses the triangle's bounding box, so one that only passes near a corner may be
        // kept; the clip still cuts it. Kept triangles stay in order, which blending depends on.
        if (maxX < reach.getMinX() || minX > reach.getMaxX() || maxY < reach.getMinY() ||
            minY > reach.getMaxY()) {
            continue;
        }
        _inside.insert(_inside.end(), t, t + 3);
    }
    if (!_inside.empty()) executeDraw(texture, _inside.data(), _inside.size());
}

void SdlRenderer::beginTarget(TextureHandle handle, const Rect& designArea) {
    if (records()) {
        _recording.beginTarget(handle, designArea);
    } else {
        executeBeginTarget(handle, designArea);
    }
}

void SdlRenderer::endTarget() {
    if (records()) {
        _recording.endTarget();
    } else {
        executeEndTarget();
    }
}

void SdlRenderer::executeBeginTarget(TextureHandle handle, const Rect& designArea) {
    SDL_Texture* texture = textureFor(handle);
    if (texture == nullptr || designArea.size.width <= 0 || designArea.size.height <= 0) return;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // The mapping is saved before executeClip runs: a stack that is not empty switches the limit
    // off, so the whole target can be drawn.
    _targetStack.push_back(_mapping);
    SDL_SetRenderTarget(_renderer, texture);
    _mapping = {designArea, static_cast<float>(width), static_cast<float>(height)};
    executeClip(nullptr);
    // The target starts opaque in the frame's clear colour, not transparent as createTarget left
    // it.
    SDL_SetRenderDrawColor(_renderer, _clearColor.r, _clearColor.g, _clearColor.b, 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::executeEndTarget() {
    if (_targetStack.empty()) return;
    _mapping = _targetStack.back();
    _targetStack.pop_back();
    SDL_SetRenderTarget(_renderer, frameSurface());
    // Drops the target's last clip; when the stack is empty again during a partial redraw, this
    // puts the limit back.
    executeClip(nullptr);
}

bool SdlRenderer::capture(Image& out) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return false;
    Image image(width, height);
    // For a window this reads the kept frame, not the window's buffer. The image is moved to the
    // caller only after a successful read, so a failure leaves out unchanged.
    SDL_SetRenderTarget(_renderer, frameSurface());
    const int read =
        SDL_RenderReadPixels(_renderer, nullptr, kImageFormat, image.data(), width * 4);
    SDL_SetRenderTarget(_renderer, nullptr);
    if (read != 0) {
        Log::warning("render", std::string("SDL_RenderReadPixels: ") + SDL_GetError());
        return false;
    }
    out = std::move(image);
    return true;
}

}  // namespace fw

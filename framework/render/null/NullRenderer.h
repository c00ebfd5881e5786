// The renderer that draws nothing: it hands out texture handles and counts what it is asked to
// draw, for the fastest tests and for runs that need no pixels.
#pragma once

#include <unordered_set>

#include "framework/render/Renderer.h"

namespace fw {

class NullRenderer : public Renderer {
public:
    static std::unique_ptr<Renderer> create(const RendererOptions& options);

    const char* name() const override { return "null"; }
    TextureHandle createTexture(int width, int height, const uint8_t* pixels) override;
    void updateTextureRows(TextureHandle, int, int, const uint8_t*) override {}
    TextureHandle createTarget(int width, int height) override;
    void destroyTexture(TextureHandle texture) override { _live.erase(texture); }
    size_t liveTextureCount() const override { return _live.size(); }

    void beginFrame(Color4B) override { _verticesThisFrame = 0; }
    void drawTriangles(TextureHandle texture, const std::vector<Vertex>& vertices) override;
    void setClipRect(const Rect*) override {}
    void endFrame() override {}
    void beginTarget(TextureHandle, const Rect&) override {}
    void endTarget() override {}
    bool capture(Image&) override { return false; }

    size_t verticesThisFrame() const { return _verticesThisFrame; }

private:
    TextureHandle _next = 1;
    std::unordered_set<TextureHandle> _live;
    size_t _verticesThisFrame = 0;
};

}  // namespace fw

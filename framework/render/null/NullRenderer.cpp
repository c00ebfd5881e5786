// The renderer that draws nothing.
#include "framework/render/null/NullRenderer.h"

namespace fw {

std::unique_ptr<Renderer> NullRenderer::create(const RendererOptions&) {
    return std::make_unique<NullRenderer>();
}

TextureHandle NullRenderer::createTexture(int width, int height, const uint8_t*) {
    if (width <= 0 || height <= 0) return kNoTexture;
    // Handles count up from 1 because 0 means no texture. Destroying one does not move the counter
    // back.
    _live.insert(_next);
    return _next++;
}

TextureHandle NullRenderer::createTarget(int width, int height) {
    return createTexture(width, height, nullptr);
}

void NullRenderer::drawTriangles(TextureHandle, const std::vector<Vertex>& vertices) {
    // The draw call count keeps growing across frames, while the vertex count restarts at
    // beginFrame.
    countDrawCall();
    _verticesThisFrame += vertices.size();
}

}  // namespace fw

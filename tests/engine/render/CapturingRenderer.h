#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <vector>

namespace rendertest {

// Keeps every triangle batch drawn, with its texture, for checks of geometry and colour.
class CapturingRenderer : public engine::Renderer {
public:
    struct Batch {
        engine::Texture2D* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        engine::BlendMode blend;
    };

    void beginFrame(const engine::Color4B&) override {}
    void endFrame() override {}
    void drawTriangles(engine::Texture2D* texture, const engine::Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, engine::BlendMode blend) override
    {
        batches.push_back({texture, std::vector<engine::Vertex>(vertices, vertices + vertexCount),
                           std::vector<int>(indices, indices + indexCount), blend});
    }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
    void beginTarget(engine::Texture2D*, const engine::Color4B&, bool) override { ++targets; }
    void endTarget() override { --targets; }

    std::size_t triangleCount() const
    {
        std::size_t n = 0;
        for (const auto& b : batches)
            n += b.indices.size() / 3;
        return n;
    }

    std::vector<Batch> batches;
    int targets = 0;
};

} // namespace rendertest

/*
 * Stands in for a renderer by copying each draw call together with the clips open at that moment.
 * Clips form a stack that pushes and pops change, while counters tell how many frames and pushes
 * there were.
 */
#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace scenetest {

// Keeps what was drawn, for checks on positions, colours and clips.
class RecordingRenderer : public engine::Renderer {
public:
    struct Draw {
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        engine::BlendMode blend;
        std::vector<engine::Rect> clips;
    };

    void beginFrame(const engine::Color4B&) override { ++begun; }
    void endFrame() override { ++ended; }
    void drawTriangles(engine::Texture2D*, const engine::Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, engine::BlendMode blend) override
    {
        // Copies the arrays, so a recorded draw stays valid after the caller reuses its buffers.
        draws.push_back({std::vector<engine::Vertex>(vertices, vertices + vertexCount),
                         std::vector<int>(indices, indices + indexCount), blend, clips});
    }
    void pushClip(const engine::Rect& worldRect) override
    {
        clips.push_back(worldRect);
        ++pushes;
    }
    // Needs an earlier push that is still open, since popping an empty vector is undefined.
    void popClip() override { clips.pop_back(); }
    void beginTarget(engine::Texture2D*, const engine::Color4B&, bool) override {}
    void endTarget() override {}

    // Leaves open clips alone, so pops still match pushes made before the call.
    void clear()
    {
        draws.clear();
        begun = ended = pushes = 0;
    }

    std::vector<Draw> draws;
    std::vector<engine::Rect> clips;
    int begun = 0;
    int ended = 0;
    int pushes = 0;
};

} // namespace scenetest

#pragma once

namespace engine {

class Node;
class NodeLoader;

// Implemented by nodes that want to know when their layout has been read. Main thread.
class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    // Called once per listening node after the whole tree is built, its members assigned and
    // its handlers bound; children before their parents, the document root last. `loader`
    // is the loader that made the node.
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

} // namespace engine

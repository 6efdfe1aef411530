#pragma once

#include "Common/LayoutCreator.h"

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace common {

// Every layout file of the game with the way the game reads it, so that a check can read
// them all as the game does. Add a line to the table in LayoutFiles.cpp with each new
// layout file: the same node name and loader as its creator's LayoutCreator call. Main thread.
class LayoutFiles {
public:
    struct Entry {
        std::string file;     // "ccbItems/X.ccbi"
        std::string nodeName; // the name its root's loader is registered under
        // Reads the file as the creator does, without the creator's other work: the
        // autoreleased root, or null (with the reader's log line).
        engine::Node* (*read)(const std::string& nodeName, const std::string& file);
    };

    // The whole table, in the order of the table.
    static const std::vector<Entry>& all();

    // The read of a class read through LayoutCreator::create<T, L>.
    template <typename T, typename L = LayoutLoader<T>>
    static engine::Node* read(const std::string& nodeName, const std::string& file)
    {
        return LayoutCreator::create<T, L>(nodeName, file);
    }
};

} // namespace common

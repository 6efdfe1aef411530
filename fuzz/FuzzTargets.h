#pragma once

#include <cstddef>
#include <cstdint>

// One entry per reader of outside or on-disk input. Each takes any bytes and must return
// without crashing, leaking or running unbounded; libFuzzer calls one of them per target
// (FuzzMain.cpp), and the test suite replays the kept inputs through all of them.
namespace fuzz {

// Shared once-per-process setup: quiet log, resource root, a scratch folder.
void setUp();
// A scratch folder of this process (ends in '/').
const char* scratch();

int propertyList(const std::uint8_t* data, std::size_t size);
int gameTables(const std::uint8_t* data, std::size_t size);
int layout(const std::uint8_t* data, std::size_t size);
int zipArchive(const std::uint8_t* data, std::size_t size);
int crossPromotion(const std::uint8_t* data, std::size_t size);
int image(const std::uint8_t* data, std::size_t size);
int bitmapFont(const std::uint8_t* data, std::size_t size);
int spriteSheet(const std::uint8_t* data, std::size_t size);
int adReply(const std::uint8_t* data, std::size_t size);
int utf8Name(const std::uint8_t* data, std::size_t size);

} // namespace fuzz

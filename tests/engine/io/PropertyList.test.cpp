/*
 * Checks PropertyList by parsing fixtures, by sending values through its own XML and binary
 * writers and back, and by parsing lists assembled here byte by byte. The helpers at the top build
 * those lists: the binary ones encode single objects, and binaryList joins them with a header, an
 * offset table and a trailer. Results are compared as whole VariantValue trees. Input that must be
 * refused is recognised by a null value together with a single log line, which is why each case
 * opens its own LogCapture.
 */
#include "engine/io/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using engine::LogCapture;
using engine::PropertyList;
using engine::VariantMap;
using engine::VariantValue;
using engine::VariantVector;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    // Copying by iterators takes the full length, so NUL bytes inside the text reach the parser.
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> fixture(const std::string& name)
{
    // The path is absolute, so the result does not depend on the resource root set in FileUtils.
    auto data = engine::FileUtils::getInstance().getDataFromFile(std::string(TEST_FIXTURES_DIR) + "/core/" + name);
    // A missing fixture turns into an empty vector, so a caller should check for that before
    // blaming the parser.
    return data ? *data : std::vector<std::uint8_t>();
}

// A binary list of the given encoded objects (marker and body; references two bytes wide),
// object 0 the root.
std::vector<std::uint8_t> binaryList(const std::vector<std::string>& objects)
{
    std::string out = "bplist00";
    std::vector<std::uint32_t> offsets;
    for (const std::string& o : objects) {
        // The offset is taken before the object is appended, so it points at the marker byte.
        // Object 0 starts at 8, right behind the header.
        offsets.push_back(static_cast<std::uint32_t>(out.size()));
        out += o;
    }
    const std::uint64_t table = out.size();
    // Each offset is written as four bytes, highest first, matching the offset size stored in the
    // trailer. An offset of 300 becomes 00 00 01 2C.
    for (std::uint32_t at : offsets)
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>((at >> shift) & 0xFF);
    // Bytes 16 to 23 of the trailer hold the index of the root object. They stay zero, which makes
    // object 0 the root.
    std::string trailer(32, '\0');
    trailer[6] = 4; // offset size
    trailer[7] = 2; // reference size
    // Two eight-byte numbers, highest byte first: the object count from byte 8 and the position of
    // the offset table from byte 24. For a single one-byte object they are 1 and 9.
    for (int i = 0; i < 8; ++i) {
        trailer[8 + i] = static_cast<char>((std::uint64_t{objects.size()} >> (56 - 8 * i)) & 0xFF);
        trailer[24 + i] = static_cast<char>((table >> (56 - 8 * i)) & 0xFF);
    }
    out += trailer;
    return std::vector<std::uint8_t>(out.begin(), out.end());
}

std::string ref(std::size_t index)
{
    // Highest byte first, and two bytes to match the reference size in the trailer: index 300
    // gives 01 2C. The index is not checked, so a test can point past the last object.
    return {static_cast<char>(index >> 8), static_cast<char>(index & 0xFF)};
}

// An array (0xA) or dictionary (0xD) marker with its count.
std::string container(unsigned type, std::size_t count)
{
    // Counts up to 14 fit into the low half of the marker: type 0xA with 2 elements gives the
    // single byte A2.
    if (count < 15)
        return {static_cast<char>(type << 4 | count)};
    // A low half of F says that the count follows as an integer object, and 0x11 marks one of two
    // bytes. An array of 300 becomes AF 11 01 2C; counts above 65,535 do not fit.
    return {static_cast<char>(type << 4 | 0xF), '\x11', static_cast<char>(count >> 8), static_cast<char>(count & 0xFF)};
}

std::string utf16(const std::u16string& text)
{
    // The count is in 16-bit units and not in bytes, so the body is twice as long as the count
    // says.
    std::string out = container(0x6, text.size());
    for (char16_t c : text) {
        out += static_cast<char>(c >> 8);
        out += static_cast<char>(c & 0xFF);
    }
    return out;
}

// Arrays nested `levels` deep, each holding the next one.
std::vector<std::uint8_t> nestedBinaryArrays(std::size_t levels)
{
    std::vector<std::string> objects;
    // Writing i + 1 < levels avoids an unsigned wrap when levels is 0. For 3 levels, object 0
    // refers to 1 and object 1 to 2, and the empty array added below is object 2.
    for (std::size_t i = 0; i + 1 < levels; ++i)
        objects.push_back(container(0xA, 1) + ref(i + 1));
    objects.push_back(container(0xA, 0));
    return binaryList(objects);
}

std::vector<std::uint8_t> nestedXmlArrays(std::size_t levels)
{
    // All opening tags come first and then all closing ones, so the innermost array is empty, as
    // in the binary version.
    std::string xml = "<plist version=\"1.0\">";
    for (std::size_t i = 0; i < levels; ++i)
        xml += "<array>";
    for (std::size_t i = 0; i < levels; ++i)
        xml += "</array>";
    return bytesOf(xml + "</plist>");
}

// The dictionary of table.xml.plist and table.bin.plist.
VariantValue expectedTable()
{
    VariantMap first{{"QuestionStatus", VariantValue(1)},
                     {"Text", VariantValue("你好")},
                     {"Answers", VariantValue(VariantVector{VariantValue("a"), VariantValue("b"), VariantValue("c")})}};
    VariantMap second{{"QuestionStatus", VariantValue(2)},
                      {"Text", VariantValue("再见")},
                      {"Answers", VariantValue(VariantVector{})}};
    return VariantValue(VariantMap{
        {"Name", VariantValue("羽奈")},
        {" LeadingBlank", VariantValue("kept")},
        {"Count", VariantValue(3)},
        {"Negative", VariantValue(-7)},
        {"Point", VariantValue(2.5)},
        {"Enabled", VariantValue(true)},
        {"Disabled", VariantValue(false)},
        {"Questions", VariantValue(VariantVector{VariantValue(first), VariantValue(second)})},
        {"Empty", VariantValue(VariantMap{})},
    });
}

// Every kind a table can hold, with the text that XML has to escape.
VariantValue richValue()
{
    VariantMap inner{{"deep", VariantValue(VariantVector{VariantValue(VariantMap{{"x", VariantValue(1)}})})}};
    // The values are picked to strain the writers: 1LL << 40 needs more than 32 bits, 0.1 has no
    // exact binary form and so needs enough digits in XML, and the markup text contains quotes, an
    // entity and the end mark of a CDATA section. Empty containers and a key with a leading blank
    // must survive too.
    return VariantValue(VariantMap{
        {"int", VariantValue(42)},
        {"negative", VariantValue(-123456)},
        {"int64", VariantValue(1LL << 40)},
        {"double", VariantValue(0.1)},
        {"true", VariantValue(true)},
        {"false", VariantValue(false)},
        {"empty string", VariantValue("")},
        {"markup", VariantValue("<a href=\"x\">&amp; 'q'</a> ]]>")},
        {"unicode", VariantValue("有新信息。 ●●● デタッチ")},
        {" simUserChara%02dQuestionBrowse", VariantValue("%s %d")},
        {"list", VariantValue(VariantVector{VariantValue(1), VariantValue("two"), VariantValue(3.5),
                                            VariantValue(VariantVector{}), VariantValue(VariantMap{})})},
        {"nested", VariantValue(inner)},
    });
}

// The parameter is a fixture file name, so the XML and the binary form of the table are held to
// the same expected value.
class PropertyListFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(PropertyListFixture, ReadsTheTableWrittenByAnotherWriter)
{
    const auto data = fixture(GetParam());
    // Separates a fixture that could not be read from one that was read but parsed wrongly.
    ASSERT_FALSE(data.empty());
    const VariantValue root = PropertyList::parse(data);
    EXPECT_EQ(root, expectedTable()) << root.getDescription();
}

INSTANTIATE_TEST_SUITE_P(XmlAndBinary, PropertyListFixture, ::testing::Values("table.xml.plist", "table.bin.plist"));

TEST(PropertyList, XmlAndBinaryRoundTripEveryKind)
{
    const VariantValue value = richValue();
    const std::string xml = PropertyList::toXml(value);
    EXPECT_EQ(PropertyList::parse(bytesOf(xml)), value) << xml;
    const auto binary = PropertyList::toBinary(value);
    // Stops the test before memcmp would read eight bytes from a shorter buffer.
    ASSERT_GE(binary.size(), 8u);
    EXPECT_EQ(std::memcmp(binary.data(), "bplist00", 8), 0);
    EXPECT_EQ(PropertyList::parse(binary), value);
}

TEST(PropertyList, ArrayRootRoundTrips)
{
    const VariantValue value(VariantVector{VariantValue("a"), VariantValue(VariantMap{{"k", VariantValue(false)}})});
    EXPECT_EQ(PropertyList::parse(bytesOf(PropertyList::toXml(value))), value);
    EXPECT_EQ(PropertyList::parse(PropertyList::toBinary(value)), value);
}

TEST(PropertyList, FloatsComeBackAsDoublesAndNullsAreLeftOut)
{
    // 0.25 is exact both as float and as double, so the widened value can be compared for
    // equality. Dropping the null from the list closes the gap: 1, null, 2 comes back as 1, 2, and
    // later elements move down.
    const VariantValue value(VariantMap{
        {"f", VariantValue(0.25f)},
        {"gone", VariantValue()},
        {"list", VariantValue(VariantVector{VariantValue(1), VariantValue(), VariantValue(2)})},
    });
    const VariantValue expected(VariantMap{
        {"f", VariantValue(0.25)},
        {"list", VariantValue(VariantVector{VariantValue(1), VariantValue(2)})},
    });
    EXPECT_EQ(PropertyList::parse(bytesOf(PropertyList::toXml(value))), expected);
    EXPECT_EQ(PropertyList::parse(PropertyList::toBinary(value)), expected);
    // A null root has no key or element to leave out; it is written as something that reads back
    // as an empty dictionary.
    EXPECT_EQ(PropertyList::parse(bytesOf(PropertyList::toXml(VariantValue()))), VariantValue(VariantMap{}));
}

TEST(PropertyList, MalformedInputGivesNullAndOneLogLine)
{
    // The cut-off cases below are made from these two valid outputs, so what they lack is the only
    // thing wrong with them.
    const std::string xml = PropertyList::toXml(richValue());
    const auto binary = PropertyList::toBinary(richValue());
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"text", bytesOf("no property list here")},
        {"json", bytesOf("{\"status\": 200}")},
        {"half of the xml", bytesOf(xml.substr(0, xml.size() / 2))},
        {"unclosed tag", bytesOf("<plist version=\"1.0\"><dict><key>a</key><string>b</dict></plist>")},
        {"binary magic only", bytesOf("bplist00")},
        {"binary without its trailer", std::vector<std::uint8_t>(binary.begin(), binary.end() - 32)},
        {"binary magic and junk", bytesOf("bplist00" + std::string(64, '\xff'))},
    };
    for (const auto& [name, data] : cases) {
        // A new capture for each case keeps the count of one from leaking into the next.
        LogCapture capture;
        EXPECT_TRUE(PropertyList::parse(data).isNull()) << name;
        EXPECT_EQ(capture.lines().size(), 1u) << name;
    }
    LogCapture capture;
    // The overload taking a pointer and a length must refuse a null pointer even though the length
    // promises ten bytes.
    EXPECT_TRUE(PropertyList::parse(nullptr, 10).isNull());
    EXPECT_EQ(capture.count("PropertyList"), 1u);
}

// Each list below once ended the process (an assertion inside the library, a stack overflow)
// or took unbounded memory; now each is refused before the library parses it.
TEST(PropertyList, HostileListsAreRefusedWithOneLogLine)
{
    // Built with an explicit length, because a plain "\0" literal would give an empty string.
    const std::string nul("\0", 1);
    // 64 arrays each holding the next one twice: 2^64 values once expanded.
    std::vector<std::string> doubling;
    // Each array takes five bytes, so 64 of them and the empty one at the end need only 321 bytes
    // of objects. The size of the input therefore says nothing about the size of the result.
    for (std::size_t i = 0; i < 64; ++i)
        doubling.push_back(container(0xA, 2) + ref(i + 1) + ref(i + 1));
    doubling.push_back(container(0xA, 0));
    // One string of 1 MB reached 2^7 times.
    std::vector<std::string> bigShared;
    for (std::size_t i = 0; i < 7; ++i)
        bigShared.push_back(container(0xA, 2) + ref(i + 1) + ref(i + 1));
    bigShared.push_back("\x4F\x12\x00\x10\x00\x00" + std::string(1u << 20, 'x'));
    std::string manyValues = "<plist version=\"1.0\"><array>";
    // One element more than a million. At 7 bytes each they come to about 7 MB, well below the 16
    // MB of the last case, so the number of values and not the input size causes the refusal.
    for (int i = 0; i < 1'000'001; ++i)
        manyValues += "<true/>";
    manyValues += "</array></plist>";

    // Literals such as "\x51" "a" are split because a hex escape takes in every hex digit that
    // follows; joined, the a would become part of the escape.
    const struct {
        const char* name;
        std::vector<std::uint8_t> data;
        // Text that the single log line has to contain. Null marks a list that must be read
        // without logging anything: its closing tag sits inside an attribute value and does not
        // count as nesting.
        const char* why;
    } cases[] = {
        {"xml string holding a NUL byte", bytesOf("<plist><dict><key>a</key><string>x" + nul + "y</string></dict></plist>"),
         "NUL"},
        {"xml key holding a NUL byte", bytesOf("<plist><dict><key>a" + nul + "b</key><string>x</string></dict></plist>"),
         "NUL"},
        {"xml CDATA holding a NUL byte",
         bytesOf("<plist><dict><key>a</key><string><![CDATA[x" + nul + "y]]></string></dict></plist>"), "NUL"},
        {"binary UTF-16 string holding U+0000",
         binaryList({container(0xD, 1) + ref(1) + ref(2), "\x51" "a", utf16({u'x', 0, u'y', 0x3042})}), "NUL"},
        {"binary UTF-16 key holding U+0000",
         binaryList({container(0xD, 1) + ref(1) + ref(2), utf16({u'a', 0, u'b', 0x3042}), "\x51" "x"}), "NUL"},
        {"binary ASCII string holding a NUL byte", binaryList({container(0xA, 1) + ref(1), "\x53" "x" + nul + "y"}), "NUL"},
        {"xml nested 50,000 levels", nestedXmlArrays(50'000), "too deep"},
        {"xml nested 129 levels", nestedXmlArrays(129), "too deep"},
        {"xml attribute holding a closing tag",
         bytesOf("<plist><array><!-- --><array a=\"</array>\"><array><array></array></array></array></array></plist>"),
         nullptr},
        {"binary nested 30,000 levels", nestedBinaryArrays(30'000), "too deep"},
        {"binary nested 130 levels", nestedBinaryArrays(130), "too deep"},
        {"binary array holding itself", binaryList({container(0xA, 1) + ref(0)}), "cycle"},
        {"binary arrays doubling 64 times", binaryList(doubling), "too many values"},
        {"binary string of 1 MB reached 128 times", binaryList(bigShared), "bytes"},
        {"binary reference past the objects", binaryList({container(0xA, 1) + ref(9)}), "reference"},
        {"xml of a million values", bytesOf(manyValues), "too many values"},
        {"over 16 MB", bytesOf("<plist><string>" + std::string(16u << 20, 'x') + "</string></plist>"), "at most"},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        const VariantValue value = PropertyList::parse(c.data);
        if (!c.why) {
            EXPECT_FALSE(value.isNull()) << c.name;
            EXPECT_EQ(capture.lines().size(), 0u) << c.name;
            continue;
        }
        EXPECT_TRUE(value.isNull()) << c.name;
        // Fatal, because front() below needs at least one line. A failure here ends the whole
        // test, so later cases do not run.
        ASSERT_EQ(capture.lines().size(), 1u) << c.name;
        EXPECT_NE(capture.lines().front().find(c.why), std::string::npos) << c.name << ": " << capture.lines().front();
    }
}

TEST(PropertyList, NestingUpToTheLimitIsRead)
{
    // 120 levels are read in both formats, while the test above has 129 XML levels and 130 binary
    // ones refused. The limit lies between, so a change of it has to respect both tests.
    VariantValue xml = PropertyList::parse(nestedXmlArrays(120));
    VariantValue binary = PropertyList::parse(nestedBinaryArrays(120));
    for (VariantValue* v : {&xml, &binary}) {
        int levels = 0;
        // Walks down through the first elements. The innermost array is empty, so the walk moves
        // on to VariantValue::Null, which is no vector and ends the loop after that array was
        // counted. With 2 levels the count goes 1, 2 and stops; the cap of 1000 bounds the walk.
        for (const VariantValue* at = v; at->getType() == VariantValue::Type::VECTOR && levels < 1000; ++levels)
            at = at->asVariantVector().empty() ? &VariantValue::Null : &at->asVariantVector().front();
        EXPECT_EQ(levels, 120);
    }
}

TEST(PropertyList, WriteXmlFileReadsBack)
{
    char dir[] = "/tmp/plist-test-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/out.plist";
    ASSERT_TRUE(PropertyList::writeXmlFile(richValue(), path));
    // Reads the file back through FileUtils, so the written file is checked by the path that loads
    // tables by name.
    EXPECT_EQ(engine::FileUtils::getInstance().getVariantMapFromFile(path), richValue().asVariantMap());
    // The file has to go first, since rmdir removes only empty folders.
    std::remove(path.c_str());
    ::rmdir(dir);

    LogCapture capture;
    EXPECT_FALSE(PropertyList::writeXmlFile(richValue(), "/nonexistent-folder/out.plist"));
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(PropertyList, ParsesOnSeveralThreadsAtOnce)
{
    const VariantValue value = richValue();
    const auto xml = bytesOf(PropertyList::toXml(value));
    const auto binary = PropertyList::toBinary(value);
    // One counter per thread, all created beforehand, so the threads write to separate elements
    // and need no lock.
    std::vector<int> mismatches(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // Odd threads parse the XML and even ones the binary list, so both readers run at the
            // same time. Every thread also writes its own XML, which brings the writer in as well.
            for (int i = 0; i < 50; ++i) {
                if (PropertyList::parse(t % 2 ? xml : binary) != value)
                    ++mismatches[t];
                if (PropertyList::parse(bytesOf(PropertyList::toXml(value))) != value)
                    ++mismatches[t];
            }
        });
    // All threads must be joined before the counters are read, and before the locals they captured
    // by reference go away.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

} // namespace

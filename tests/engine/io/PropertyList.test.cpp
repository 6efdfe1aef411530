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
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> fixture(const std::string& name)
{
    auto data = engine::FileUtils::getInstance().getDataFromFile(std::string(TEST_FIXTURES_DIR) + "/core/" + name);
    return data ? *data : std::vector<std::uint8_t>();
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

class PropertyListFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(PropertyListFixture, ReadsTheTableWrittenByAnotherWriter)
{
    const auto data = fixture(GetParam());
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
    EXPECT_EQ(PropertyList::parse(bytesOf(PropertyList::toXml(VariantValue()))), VariantValue(VariantMap{}));
}

TEST(PropertyList, MalformedInputGivesNullAndOneLogLine)
{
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
        LogCapture capture;
        EXPECT_TRUE(PropertyList::parse(data).isNull()) << name;
        EXPECT_EQ(capture.lines().size(), 1u) << name;
    }
    LogCapture capture;
    EXPECT_TRUE(PropertyList::parse(nullptr, 10).isNull());
    EXPECT_EQ(capture.count("PropertyList"), 1u);
}

TEST(PropertyList, WriteXmlFileReadsBack)
{
    char dir[] = "/tmp/plist-test-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/out.plist";
    ASSERT_TRUE(PropertyList::writeXmlFile(richValue(), path));
    EXPECT_EQ(engine::FileUtils::getInstance().getVariantMapFromFile(path), richValue().asVariantMap());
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
    std::vector<int> mismatches(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                if (PropertyList::parse(t % 2 ? xml : binary) != value)
                    ++mismatches[t];
                if (PropertyList::parse(bytesOf(PropertyList::toXml(value))) != value)
                    ++mismatches[t];
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

} // namespace

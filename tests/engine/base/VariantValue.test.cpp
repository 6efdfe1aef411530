/*
 * Fixes the conversion rules of VariantValue and its copy, move and comparison behaviour. One
 * table reads each value as int, string, bool and float; a second test nests maps and a vector,
 * changes a copy and checks that the source stays as it was. Conversions that make no sense yield
 * zero or empty, not an error.
 */
#include "engine/base/VariantValue.h"

#include <gtest/gtest.h>

using engine::VariantMap;
using engine::VariantValue;
using engine::VariantVector;

TEST(VariantValue, LenientConversions)
{
    struct Case {
        VariantValue value;
        int asInt;
        std::string asString;
        bool asBool;
        float asFloat;
    };
    // Text converts by its leading number, so " 7abc" gives 7, while "true" gives 0 as int but
    // true as bool. Numbers past int stop at 2147483647, as 1e30 does, and fractions are cut
    // towards zero: -2.75 gives -2.
    const Case cases[] = {
        {VariantValue("cRelation002"), 0, "cRelation002", true, 0.0f},
        {VariantValue("12"), 12, "12", true, 12.0f},
        {VariantValue(" 7abc"), 7, " 7abc", true, 7.0f},
        {VariantValue(3), 3, "3", true, 3.0f},
        {VariantValue(0), 0, "0", false, 0.0f},
        {VariantValue(true), 1, "true", true, 1.0f},
        {VariantValue("true"), 0, "true", true, 0.0f},
        {VariantValue("false"), 0, "false", false, 0.0f},
        {VariantValue("0"), 0, "0", false, 0.0f},
        {VariantValue(""), 0, "", false, 0.0f},
        {VariantValue(2.75), 2, "2.75", true, 2.75f},
        {VariantValue(-2.75f), -2, "-2.75", true, -2.75f},
        {VariantValue(1e30), 2147483647, "1e+30", true, 1e30f},
        {VariantValue("99999999999999999999"), 2147483647, "99999999999999999999", true, 1e20f},
        {VariantValue(), 0, "", false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.getDescription());
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asString(), c.asString);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_FLOAT_EQ(c.value.asFloat(), c.asFloat);
    }
}

TEST(VariantValue, ContainersCopyDeepAndWrongKindReadsEmpty)
{
    VariantMap inner{{"a", VariantValue(1)}};
    VariantValue v(VariantMap{{"m", VariantValue(inner)}, {"v", VariantValue(VariantVector{VariantValue("x")})}});
    VariantValue copy = v;
    // The write goes two maps deep, where a shallow copy would share the inner map and change v as
    // well.
    copy.asVariantMap()["m"].asVariantMap()["a"] = VariantValue(2);
    EXPECT_EQ(v.asVariantMap().at("m").asVariantMap().at("a").asInt(), 1);
    EXPECT_EQ(copy.asVariantMap().at("m").asVariantMap().at("a").asInt(), 2);
    EXPECT_NE(v, copy);

    const VariantValue number(5);
    EXPECT_TRUE(number.asVariantMap().empty());
    EXPECT_TRUE(number.asVariantVector().empty());
    EXPECT_EQ(v.asVariantMap().at("v").asVariantVector().at(0).asString(), "x");

    VariantValue moved = std::move(copy);
    // The moved-from value is read on purpose: it must be null, not merely unspecified.
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(moved.getType(), VariantValue::Type::MAP);
}

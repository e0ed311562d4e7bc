/*
 * Pins down number rules with tables of inputs and results: conversion to integers with range
 * checks, formatting by pattern, the shortest text of a single, and the number at the start of a
 * word. Halves go two ways: conversions take them to the even neighbour, while patterns round them
 * up, as 0.125 to 0.13. The tests share no state.
 */
#include "engine/NumericRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace numeric;

TEST(NumericRules, ConversionsRoundHalvesToEven)
{
    const struct { double value; int expected; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {0.49999, 0}, {127.5, 128}, {-2.5, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInteger(c.value), c.expected) << c.value;
        EXPECT_EQ(toLong(c.value), c.expected) << c.value;
    }
}

TEST(NumericRules, OutOfRangeConversionsRaiseOverflow)
{
    // The range is checked after rounding: 32767.4 becomes 32767 and passes, while the tie 32767.5
    // goes to the even 32768 and throws.
    EXPECT_EQ(toInteger(32767.4), 32767);
    EXPECT_EQ(toInteger(-32768.4), -32768);
    EXPECT_THROW(toInteger(32767.5), OverflowError);   // rounds to 32768
    EXPECT_THROW(toInteger(-40000), OverflowError);
    EXPECT_THROW(toInteger(std::nan("")), OverflowError);
    EXPECT_EQ(toLong(2147483647.0), 2147483647);
    EXPECT_THROW(toLong(2147483648.0), OverflowError);
    EXPECT_EQ(checkedInteger(32767), 32767);
    EXPECT_THROW(checkedInteger(32768), OverflowError);
    EXPECT_THROW(checkedInteger(-32769), OverflowError);
}

TEST(NumericRules, FormatPatternsKeepRequiredAndDropOptionalZeros)
{
    // In a pattern, 0 is a digit that is kept and # one dropped when it is a trailing zero.
    // Rounding may carry into a new digit, 9.9996 to 10.0, and a negative value that rounds to
    // zero loses its sign.
    const struct { double value; const char* pattern; const char* expected; } cases[] = {
        {2, "0.0##", "2.0"},       {1.125, "0.0##", "1.125"}, {0.5, "0.0##", "0.5"},
        {-3.5, "0.0##", "-3.5"},   {1.0005, "0.0##", "1.001"}, {9.9996, "0.0##", "10.0"},
        {-0.0004, "0.0##", "0.0"}, {1, "0.00", "1.00"},       {100, "0.0", "100.0"},
        {0.125, "0.0#", "0.13"},   {0.1, "0.0#", "0.1"},      {16777216, "0.0##", "16777216.0"},
        {0.004, "0.00", "0.00"},   {0.005, "0.00", "0.01"},   {123456.78, "0.0", "123456.8"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatPattern(c.value, c.pattern), c.expected) << c.value;
}

TEST(NumericRules, SinglesRoundFromTheirOwnDigits)
{
    // 2.675f is 2.67499995..., but reads as 2.675 and rounds up like it.
    EXPECT_EQ(formatPattern(2.675f, "0.00"), "2.68");
    EXPECT_EQ(formatPattern(1.5f, "0.00"), "1.50");
    EXPECT_EQ(formatPattern(1.11f * 1.11f, "0.00"), "1.23");
}

TEST(NumericRules, ShortestTextOfSingles)
{
    EXPECT_EQ(shortestText(20.0f), "20");
    EXPECT_EQ(shortestText(12.5f), "12.5");
    EXPECT_EQ(shortestText(5.5f), "5.5");
    EXPECT_EQ(shortestText(28.2842712f), "28.28427");
    EXPECT_EQ(shortestText(0.0f), "0");
}

TEST(NumericRules, LeadingNumberOfAWord)
{
    // Reading stops at the first character that does not fit, so a comma ends the number, and a
    // word without leading digits gives 0 instead of an error.
    const struct { const char* word; double expected; } cases[] = {
        {"12", 12}, {"12,5", 12}, {"12.5", 12.5}, {"3.5x", 3.5}, {"-2", -2}, {"abc", 0},
        {"", 0},    {"  7", 7},   {".5", 0.5},   {"1e3", 1000}, {"+4", 4},  {"-", 0}, {"00", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.word), c.expected) << c.word;
}

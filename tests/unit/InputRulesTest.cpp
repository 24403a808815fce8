/*
 * Checks the dialog's input rules. TrimSpaces strips only the ASCII space character from both ends
 * of a string. The password rule counts characters, not string units, and eight is the least
 * length it accepts.
 */
#include <gtest/gtest.h>

#include "dialog/InputRules.h"

namespace {

TEST(TrimSpaces, RemovesOnlyOuterAsciiSpaces) {
    // Tabs, no-break spaces and ideographic spaces stay at either end, and inner runs of spaces
    // are left as they are.
    const struct { const wchar_t* in; const wchar_t* out; } cases[] = {
        {L"", L""},
        {L"   ", L""},
        {L" a", L"a"},
        {L"a ", L"a"},
        {L"  two words  ", L"two words"},
        {L" one  two ", L"one  two"},
        {L"\ta\t", L"\ta\t"},
        {L"\u00A0a\u00A0", L"\u00A0a\u00A0"},  // no-break space
        {L"\u3000a\u3000", L"\u3000a\u3000"},  // ideographic space
        {L" \u4F60\u597D ", L"\u4F60\u597D"},
    };
    for (const auto& c : cases) EXPECT_EQ(tavlo::TrimSpaces(c.in), wxString(c.out)) << wxString(c.in);
}

TEST(PasswordLength, CountsCharactersAsAPersonDoes) {
    // The limit falls between seven and eight, as the ASCII rows show. The multibyte rows check
    // that the count is of characters, not of UTF-8 bytes.
    const struct { wxString text; bool longEnough; } cases[] = {
        {"1234567", false},
        {"12345678", true},
        {wxString::FromUTF8("\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86"), false},
        {wxString::FromUTF8("\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81"), true},
        // Seven emoji are seven characters, although UTF-16 needs fourteen units for them.
        {wxString::FromUTF8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                            "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"), false},
        {wxString::FromUTF8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                            "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"), true},
    };
    for (const auto& c : cases) EXPECT_EQ(tavlo::IsLongEnoughPassword(c.text), c.longEnough) << c.text;
}

TEST(PasswordLength, SurrogatePairCountsOnce) {
    // How a UTF-16 port holds U+1F600, whatever this port's own strings hold.
    wxString pair;
    // The halves are appended one at a time, so the string holds a high and a low surrogate as
    // separate units. CharacterCount must join them: 1 for the pair plus 3 letters gives 4.
    pair += wxUniChar(0xD83D);
    pair += wxUniChar(0xDE00);
    EXPECT_EQ(tavlo::CharacterCount(pair + "abc"), 4u);
}

}  // namespace

// Which catalogue a user's language gets, and the names gettext's variables give.
#include <gtest/gtest.h>

#include "app/CatalogueChoice.h"

namespace {

using tavlo::CatalogueForLocale;
using tavlo::CatalogueForLocales;
using tavlo::GettextLocaleNames;
using Names = std::vector<std::string>;

TEST(CatalogueChoice, EachLocaleNameGetsItsCatalogue) {
    const struct { const char* name; const char* catalogue; } cases[] = {
        // Simplified Chinese: the code's own texts.
        {"zh_CN", ""}, {"zh_CN.UTF-8", ""}, {"zh_SG.UTF-8", ""}, {"zh-Hans", ""}, {"zh-Hans-CN", ""},
        {"zh-CN", ""}, {"zh", ""}, {"zh_CN.GB18030", ""}, {"zh-Hans-HK", ""},
        // Traditional Chinese, by region or by script.
        {"zh_TW", "zh_TW"}, {"zh_TW.UTF-8", "zh_TW"}, {"zh_HK.UTF-8", "zh_TW"}, {"zh_MO", "zh_TW"},
        {"zh-Hant", "zh_TW"}, {"zh-Hant-TW", "zh_TW"}, {"zh-HK", "zh_TW"}, {"ZH_tw.utf8", "zh_TW"},
        {"zh_TW.Big5", "zh_TW"}, {"zh-Hant-SG", "zh_TW"},
        // No language: the texts as gettext shows them there.
        {"", ""}, {"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""}, {"C.utf8", ""},
        // Every other language: English.
        {"en_US.UTF-8", "en"}, {"en", "en"}, {"en-GB", "en"}, {"de_DE@euro", "en"}, {"ja_JP.UTF-8", "en"},
        {"fr-CA", "en"}, {"ko", "en"}, {"cy_GB", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(CatalogueForLocale(c.name), c.catalogue) << "\"" << c.name << "\"";
}

TEST(CatalogueChoice, FirstNameWithTextsDecides) {
    const struct { Names names; const char* catalogue; } cases[] = {
        {{}, ""},
        {{""}, ""},
        {{"zh_TW.UTF-8"}, "zh_TW"},
        {{"de", "zh_TW", "en"}, "zh_TW"},     // no German texts: the next choice
        {{"de", "zh_CN", "zh_TW"}, ""},       // the code's own Chinese is a choice too
        {{"fr", "de"}, "en"},                 // nothing of the user's: English
        {{"", "en_GB"}, "en"},
        {{"en", "zh_TW"}, "en"},
        {{"C"}, ""},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& name : c.names) shown += name + ":";
        EXPECT_EQ(CatalogueForLocales(c.names), c.catalogue) << shown;
    }
}

TEST(CatalogueChoice, GettextVariablesGiveTheNamesInItsOrder) {
    const struct { const char* language; const char* lcAll; const char* lcMessages; const char* lang; Names names; } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, {""}},
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", {"zh_TW.UTF-8"}},
        {nullptr, nullptr, "en_US.UTF-8", "zh_CN.UTF-8", {"en_US.UTF-8"}},
        {nullptr, "zh_HK.UTF-8", "en_US.UTF-8", "zh_CN.UTF-8", {"zh_HK.UTF-8"}},
        {nullptr, "", "", "en_GB.UTF-8", {"en_GB.UTF-8"}},           // an empty variable counts as unset
        {"fr:zh_TW", nullptr, nullptr, "de_DE.UTF-8", {"fr", "zh_TW", "de_DE.UTF-8"}},
        {"en", nullptr, nullptr, "zh_CN.UTF-8", {"en", "zh_CN.UTF-8"}},
        {"", nullptr, nullptr, "zh_TW.UTF-8", {"zh_TW.UTF-8"}},
        {"zh_TW", nullptr, nullptr, "C.UTF-8", {"C.UTF-8"}},         // C: LANGUAGE is not read
        {"zh_TW", "C", nullptr, "en_US.UTF-8", {"C"}},
        {"zh_TW", nullptr, nullptr, nullptr, {""}},
        {"en", nullptr, "POSIX", nullptr, {"POSIX"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GettextLocaleNames(c.language, c.lcAll, c.lcMessages, c.lang), c.names)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace

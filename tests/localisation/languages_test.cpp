// The language table is the one source of the languages' tags: a device's or
// a browser's tag finds its language by the primary subtag alone.
#include "core/localisation/languages.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Orvanti::localisation::device_language;
using Orvanti::localisation::languages;
using Orvanti::platform::DeviceLanguage;

TEST(Languages, ATagFindsItsLanguageByThePrimarySubtag) {
    const struct {
        const char* tag;
        DeviceLanguage device;
    } cases[] = {
        {"it", DeviceLanguage::Italian},    {"it-IT", DeviceLanguage::Italian},
        {"it_CH", DeviceLanguage::Italian}, {"en-US", DeviceLanguage::English},
        {"EN-gb", DeviceLanguage::English}, {"es-419", DeviceLanguage::Spanish},
        {"fr-CA", DeviceLanguage::French},  {"de-DE", DeviceLanguage::Other},
        {"", DeviceLanguage::Other},        {"ita", DeviceLanguage::Other},
        {"C", DeviceLanguage::Other},       {"-it", DeviceLanguage::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(device_language(c.tag), c.device) << c.tag;
}

TEST(Languages, EachLanguageIsFoundByItsOwnTag) {
    for (const auto& l : languages()) {
        EXPECT_EQ(device_language(l.tag), l.device) << l.stored;
        EXPECT_EQ(device_language(std::string(l.tag) + "-XX"), l.device) << l.stored;
    }
}

}  // namespace

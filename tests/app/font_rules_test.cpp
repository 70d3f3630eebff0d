// The app's fontconfig rules are the system's, less the families' aliases
// and preferences: every rule file that decides how a font is drawn stays,
// in fontconfig's order, and a configuration the app does not recognise is
// left as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/font_warmup.hpp"

namespace Orvanti::app::testing {

namespace {

const std::string fonts_conf =
    "<fontconfig>\n"
    "\t<dir>/usr/share/fonts</dir>\n"
    "\t<include ignore_missing=\"yes\">conf.d</include>\n"
    "\t<cachedir>/var/cache/fontconfig</cachedir>\n"
    "</fontconfig>\n";

std::string include(const std::string& file) {
    return "<include ignore_missing=\"yes\">/etc/fonts/conf.d/" + file + "</include>\n";
}

}  // namespace

TEST(FontRules, KeepWhatDrawsAFontAndDropTheFamiliesAliases) {
    const std::vector<std::string> files = {"90-synthetic.conf",
                                            "60-latin.conf",
                                            "10-hinting-slight.conf",
                                            "README",
                                            "45-latin.conf",
                                            "50-user.conf",
                                            "30-metric-aliases.conf",
                                            "bad name&.conf",
                                            "20-unhint-small-dejavu-sans.conf",
                                            "69-unifont.conf",
                                            "70-no-bitmaps.conf",
                                            "local.conf"};
    const auto rules = app_font_rules(fonts_conf, "/etc/fonts/conf.d", files);
    ASSERT_TRUE(rules.has_value());
    EXPECT_EQ(*rules,
              "<fontconfig>\n"
              "\t<dir>/usr/share/fonts</dir>\n"
              "\t" +
                  include("10-hinting-slight.conf") + include("20-unhint-small-dejavu-sans.conf") +
                  include("50-user.conf") + include("70-no-bitmaps.conf") +
                  include("90-synthetic.conf") + include("local.conf") +
                  "\n"
                  "\t<cachedir>/var/cache/fontconfig</cachedir>\n"
                  "</fontconfig>\n");
}

TEST(FontRules, AConfigurationWithoutOneUsualIncludeIsLeftAlone) {
    const struct {
        const char* what;
        std::string conf;
    } cases[] = {
        {"no conf.d", "<fontconfig><dir>/usr/share/fonts</dir></fontconfig>"},
        {"conf.d twice",
         "<fontconfig><include>conf.d</include><include ignore_missing=\"yes\">conf.d</include>"
         "</fontconfig>"},
        {"another folder", "<fontconfig><include>/opt/fonts/conf.d</include></fontconfig>"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(app_font_rules(c.conf, "/etc/fonts/conf.d", {"10-hinting-slight.conf"}))
            << c.what;
}

}  // namespace Orvanti::app::testing

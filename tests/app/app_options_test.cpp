// The app's command line as the app reads it, on command lines it accepts:
// each option lands in its own field and leaves the others at their defaults.
#include "app/app_options.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace Orvanti::app {
namespace {

// What a test compares: every field, the store size by its label.
std::string spelled(const AppOptions& o) {
    const char* const themes[] = {"system", "light", "dark"};
    return std::to_string(o.width) + "x" + std::to_string(o.height) +
           (o.size_given ? " given" : "") + " theme=" + themes[static_cast<int>(o.theme)] +
           (o.developer ? " developer" : "") + (o.selftest ? " selftest" : "") +
           (o.store_screenshots ? " store=" + std::string(o.store_screenshots->label) : "") +
           (o.out_dir.empty() ? "" : " out=" + o.out_dir) +
           (o.script.empty() ? "" : " script=" + o.script) +
           (o.dump.empty() ? "" : " dump=" + o.dump) +
           (o.report_endpoint.empty() ? "" : " endpoint=" + o.report_endpoint) +
           (o.help ? " help" : "") + (o.headless_run() ? " headless" : "");
}

TEST(AppOptions, ValidCommandLinesSetTheirOwnFieldsOnly) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string out = dir.path().toStdString();
    const std::string dump = out + "/out.jsonl";
    struct Case {
        std::vector<std::string> argv;
        std::string expected;
    };
    const Case cases[] = {
        {{}, "390x844 theme=system"},
        {{"--size", "1242x2208"}, "1242x2208 given theme=system"},
        {{"--size", "320x4096"}, "320x4096 given theme=system"},  // the accepted range's ends
        {{"--theme", "light"}, "390x844 theme=light"},
        {{"--theme", "dark"}, "390x844 theme=dark"},
        {{"--developer"}, "390x844 theme=system developer"},
        {{"--selftest"}, "390x844 theme=system selftest headless"},
        {{"--store-screenshots", "Cell 6.5", "--out", out},
         "390x844 theme=system store=Cell 6.5 out=" + out + " headless"},
        {{"--out", out, "--store-screenshots", "Tablet 12.9"},
         "390x844 theme=system store=Tablet 12.9 out=" + out + " headless"},
        {{"--script", "walk.txt"}, "390x844 theme=system script=walk.txt headless"},
        {{"--script", "walk.txt", "--dump", dump},
         "390x844 theme=system script=walk.txt dump=" + dump + " headless"},
        // A value is taken as it is, even one that looks like an option.
        {{"--script", "--developer"}, "390x844 theme=system script=--developer headless"},
        {{"--report-endpoint", "http://127.0.0.1:8080/r"},
         "390x844 theme=system endpoint=http://127.0.0.1:8080/r"},
        {{"--help"}, "390x844 theme=system help"},
        {{"-h"}, "390x844 theme=system help"},
        {{"--developer", "--theme", "dark", "--size", "400x800"},
         "400x800 given theme=dark developer"},
    };
    for (const Case& c : cases) {
        AppOptions options;
        std::string error;
        std::string line;
        for (const std::string& a : c.argv) line += " " + a;
        EXPECT_TRUE(parse_app_options(c.argv, options, error)) << line << ": " << error;
        EXPECT_EQ(spelled(options), c.expected) << line;
        EXPECT_EQ(error, "") << line;
    }
}

// Reports are posted over HTTP: an endpoint of another scheme, or one that
// is not an address, would take none, and every report would wait for good.
TEST(AppOptions, AReportEndpointIsAnHttpOrHttpsAddress) {
    for (const char* endpoint : {"http://127.0.0.1:8080/r", "https://reports.example.com/r?k=1",
                                 "HTTPS://Reports.Example.com/r", "http://[::1]:18080/"}) {
        AppOptions options;
        std::string error;
        EXPECT_TRUE(parse_app_options({"--report-endpoint", endpoint}, options, error))
            << endpoint << ": " << error;
        EXPECT_EQ(options.report_endpoint, endpoint);
    }
    for (const char* endpoint :
         {"not a url", "file:///etc/passwd", "ftp://example.com/r", "data:text/plain,ciao",
          "javascript:alert(1)", "//example.com/r", "http://", "https:///r", "http//example.com",
          "example.com/r", "", "http://exa mple.com/"}) {
        AppOptions options;
        std::string error;
        EXPECT_FALSE(parse_app_options({"--report-endpoint", endpoint}, options, error))
            << endpoint;
        EXPECT_EQ(error, std::string("--report-endpoint: \"") + endpoint +
                             "\" is not an http or https address");
    }
}

}  // namespace
}  // namespace Orvanti::app

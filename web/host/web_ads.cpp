#include "web/host/web_ads.hpp"

#include "web/host/browser.hpp"

namespace Orvanti::web {

void WebAdStandIn::log_ads(const std::string& line) {
    browser::console(browser::Level::Info, "proporzioni.ads", line);
}

void WebAdStandIn::later(int ms, std::function<void()> task) {
    browser::later(ms, std::move(task));
}

}  // namespace Orvanti::web

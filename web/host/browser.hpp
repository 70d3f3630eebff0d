#pragma once
// The few browser facilities the web host uses, each a thin call into the
// page's JavaScript: the console, timers, the clock, localStorage and its
// persistence, the device language, window.open and the page's share. A
// failure inside the browser (storage full or forbidden) comes back as a
// result, never as a JavaScript exception thrown through the module.
#include <functional>
#include <optional>
#include <string>

namespace Orvanti::web::browser {

enum class Level { Info, Warning, Error };

// One line on the console, "[category] line", at the level's method.
void console(Level level, const std::string& category, const std::string& line);

// Runs `task` once after `ms` milliseconds, from the browser's event loop.
void later(int ms, std::function<void()> task);

// performance.now(), in milliseconds.
double now_ms();

std::optional<std::string> storage_get(const std::string& key);
// False when the browser refused the write.
bool storage_set(const std::string& key, const std::string& value);

// False when the browser refused.
bool storage_remove(const std::string& key);
// navigator.storage.persist(), asked without waiting for the answer.
void persist_storage();

// Hands an answer to the page to share: its text, and the same as MathML.
void share(const std::string& text, const std::string& mathml);

// navigator.language, e.g. "fr-FR"; empty when the browser gives none.
std::string language();

// Opens the address in a new browsing context without a handle back to this one.
void open_window(const std::string& url);

}  // namespace Orvanti::web::browser

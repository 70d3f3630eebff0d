#include "web/host/browser.hpp"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdlib>
#include <memory>

namespace Orvanti::web::browser {

namespace {

// clang-format off
EM_JS(void, js_console, (int level, const char* category, const char* line), {
    const text = "[" + UTF8ToString(category) + "] " + UTF8ToString(line);
    if (level === 2) console.error(text);
    else if (level === 1) console.warn(text);
    else console.info(text);
    if (Module.onLog) Module.onLog(level, UTF8ToString(category), UTF8ToString(line));
});

// Returns a malloc'd UTF-8 copy, or 0 when the key is absent or storage is unusable.
EM_JS(char*, js_storage_get, (const char* key), {
    try {
        // Merely reading window.localStorage can throw when storage is forbidden, so it belongs
        // inside the try.
        const value = window.localStorage.getItem(UTF8ToString(key));
        // An absent key gives null, while a stored empty string goes on to get a one-byte buffer,
        // so the two stay distinct.
        if (value === null) return 0;
        // lengthBytesUTF8 leaves out the terminating zero: "é" takes 2 bytes and needs a buffer of
        // 3.
        const size = lengthBytesUTF8(value) + 1;
        const out = _malloc(size);
        stringToUTF8(value, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, js_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, js_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
        return 1;
    } catch (e) {
        return 0;
    }
});

// Asks the browser to keep the site's storage under pressure (the history
// lives there); the answer changes nothing the app does.
EM_JS(void, js_persist_storage, (), {
    try {
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    } catch (e) {
    }
});

// The page shares the answer (the device's share sheet, else the clipboard).
EM_JS(void, js_share, (const char* text, const char* mathml), {
    if (Module.onShare) Module.onShare(UTF8ToString(text), UTF8ToString(mathml));
});

EM_JS(char*, js_language, (), {
    const value = navigator.language || "";
    const size = lengthBytesUTF8(value) + 1;
    const out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});

// With noopener, window.open returns null even on success, so there is no result to report.
EM_JS(void, js_open_window, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
// clang-format on

std::string take(char* text) {
    // The copy must come before the free. A null pointer gives an empty string, and freeing it
    // does nothing.
    std::string out = text == nullptr ? std::string() : std::string(text);
    std::free(text);
    return out;
}

void run_later(void* data) {
    // Takes back ownership of the function allocated in later, so it is deleted once the task has
    // run.
    const std::unique_ptr<std::function<void()>> task(static_cast<std::function<void()>*>(data));
    (*task)();
}

}  // namespace

void console(Level level, const std::string& category, const std::string& line) {
    // js_console relies on the order of the enum: Info is 0, Warning 1 and Error 2. Reordering
    // Level would send lines to the wrong console method.
    js_console(static_cast<int>(level), category.c_str(), line.c_str());
}

void later(int ms, std::function<void()> task) {
    // The task is moved to the heap because this returns before it runs. The timer's id is not
    // kept, so a task cannot be cancelled.
    emscripten_set_timeout(run_later, ms, new std::function<void()>(std::move(task)));
}

double now_ms() {
    return emscripten_get_now();
}

std::optional<std::string> storage_get(const std::string& key) {
    char* value = js_storage_get(key.c_str());
    // Tested before take, which would turn an absent key into an empty string.
    if (value == nullptr) return std::nullopt;
    return take(value);
}

bool storage_set(const std::string& key, const std::string& value) {
    return js_storage_set(key.c_str(), value.c_str()) != 0;
}

bool storage_remove(const std::string& key) {
    return js_storage_remove(key.c_str()) != 0;
}

void persist_storage() {
    js_persist_storage();
}

void share(const std::string& text, const std::string& mathml) {
    js_share(text.c_str(), mathml.c_str());
}

std::string language() {
    return take(js_language());
}

void open_window(const std::string& url) {
    js_open_window(url.c_str());
}

}  // namespace Orvanti::web::browser

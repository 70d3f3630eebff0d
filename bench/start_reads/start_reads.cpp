// Preloaded into one offscreen run of the app, writes the offsets of the
// bytes of its .rodata that the run reads up to its first frame on the
// screen (the first flush of a backing store). The section's whole pages
// start without access rights; a read faults, is marked, and goes on with
// its page opened for that one instruction (the trap flag steps it), after
// which the page is closed again. The run is slow, and what a read from
// inside the kernel would see is not tried: this is a measuring tool, not
// part of the app.
//   START_READS_RODATA=ADDRESS:SIZE (hexadecimal, of .rodata, from readelf)
//   START_READS_OUT=FILE
#include <dlfcn.h>
#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uintptr_t page = 4096;
constexpr long trap_flag = 0x100;

std::uintptr_t first = 0;  // the section in memory
std::uintptr_t end = 0;
std::uintptr_t load_base = 0;
unsigned char* marks = nullptr;
volatile bool tracing = false;
thread_local std::uintptr_t opened = 0;

std::uintptr_t whole_pages_first() {
    return (first + page - 1) & ~(page - 1);
}
std::uintptr_t whole_pages_end() {
    return end & ~(page - 1);
}

void on_fault(int, siginfo_t* info, void* context) {
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    if (!tracing || at < whole_pages_first() || at >= whole_pages_end()) {
        signal(SIGSEGV, SIG_DFL);  // a fault of the app's own: let it crash
        return;
    }
    marks[at - first] = 1;
    opened = at & ~(page - 1);
    mprotect(reinterpret_cast<void*>(opened), page, PROT_READ);
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_EFL] |= trap_flag;
}

void on_step(int, siginfo_t*, void* context) {
    if (opened != 0 && tracing) mprotect(reinterpret_cast<void*>(opened), page, PROT_NONE);
    opened = 0;
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_EFL] &= ~trap_flag;
}

std::uintptr_t executable_base() {
    char exe[4096];
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0) return 0;
    exe[length] = '\0';
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr) return 0;
    std::uintptr_t base = UINTPTR_MAX;
    char line[8192];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long low = 0;
        unsigned long high = 0;
        unsigned long offset = 0;
        char path[4096] = "";
        if (std::sscanf(line, "%lx-%lx %*s %lx %*s %*s %4095s", &low, &high, &offset, path) < 3)
            continue;
        if (std::strcmp(path, exe) == 0 && low - offset < base) base = low - offset;
    }
    std::fclose(maps);
    return base == UINTPTR_MAX ? 0 : base;
}

__attribute__((constructor)) void start() {
    const char* section = std::getenv("START_READS_RODATA");
    if (section == nullptr || std::getenv("START_READS_OUT") == nullptr) return;
    unsigned long address = 0;
    unsigned long size = 0;
    if (std::sscanf(section, "%lx:%lx", &address, &size) != 2 || size == 0) return;
    load_base = executable_base();
    if (load_base == 0) return;
    first = load_base + address;
    end = first + size;
    marks = static_cast<unsigned char*>(std::calloc(size, 1));
    if (marks == nullptr) return;
    struct sigaction action {};
    action.sa_flags = SA_SIGINFO;
    action.sa_sigaction = on_fault;
    sigaction(SIGSEGV, &action, nullptr);
    action.sa_sigaction = on_step;
    sigaction(SIGTRAP, &action, nullptr);
    tracing = true;
    mprotect(reinterpret_cast<void*>(whole_pages_first()), whole_pages_end() - whole_pages_first(),
             PROT_NONE);
}

void write_marks() {
    static bool written = false;
    if (written || !tracing) return;
    written = true;
    tracing = false;
    mprotect(reinterpret_cast<void*>(whole_pages_first()), whole_pages_end() - whole_pages_first(),
             PROT_READ);
    FILE* out = std::fopen(std::getenv("START_READS_OUT"), "w");
    if (out == nullptr) return;
    for (std::uintptr_t i = 0; i < end - first; ++i)
        if (marks[i] != 0)
            std::fprintf(out, "%lx\n", static_cast<unsigned long>(first - load_base + i));
    std::fclose(out);
}

}  // namespace

// QBackingStore::flush(const QRegion&, QWindow*, const QPoint&): the first
// frame reaching the offscreen screen.
extern "C" void _ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint(void* self,
                                                                      const void* region,
                                                                      void* window,
                                                                      const void* offset) {
    using Flush = void (*)(void*, const void*, void*, const void*);
    static const auto flush = reinterpret_cast<Flush>(
        dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    if (flush != nullptr) flush(self, region, window, offset);
    write_marks();
}

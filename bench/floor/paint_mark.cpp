// paint-mark: loaded with LD_PRELOAD into a program that shows a window on X, it writes a line
// "<CLOCK_MONOTONIC nanoseconds> <pid>" to the file that PAINT_MARK names each time the process
// hands the X server an image of a window: through xcb (Qt's backing store) or Xlib (Wine's
// window surfaces), by shared memory or in the request. Only processes whose command line holds
// PAINT_MARK_PROGRAM write, so that Wine's own processes, which the variables reach too, do not.
// Nothing else changes: each call goes on to the library's own function.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

int MarkFile() {
    static const int file = [] {
        const char* path = std::getenv("PAINT_MARK");
        const char* program = std::getenv("PAINT_MARK_PROGRAM");
        if (path == nullptr || program == nullptr) {
            return -1;
        }
        char line[4096] = {};
        const int own = open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
        if (own < 0) {
            return -1;
        }
        const ssize_t length = read(own, line, sizeof line - 1);
        close(own);
        // The arguments are separated by NULs: one string for the search.
        for (ssize_t i = 0; i < length; ++i) {
            if (line[i] == '\0') {
                line[i] = ' ';
            }
        }
        if (std::strstr(line, program) == nullptr) {
            return -1;
        }
        return open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    }();
    return file;
}

void Mark() {
    const int file = MarkFile();
    if (file < 0) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length =
        std::snprintf(line, sizeof line, "%lld %d\n",
                      static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                      static_cast<int>(getpid()));
    if (write(file, line, static_cast<std::size_t>(length)) != length) {
        // A mark that cannot be written is a sample the bench does not get; nothing to do here.
    }
}

// The library's own function. A library that the program opens itself later (Qt's platform
// plugin brings xcb's) is not among those after this one, so it is looked up in that library,
// which is loaded by the time the program calls into it.
template <class Function> Function Next(const char* name, const char* library) {
    if (void* own = dlsym(RTLD_NEXT, name)) {
        return reinterpret_cast<Function>(own);
    }
    return reinterpret_cast<Function>(dlsym(dlopen(library, RTLD_LAZY | RTLD_NOLOAD), name));
}

} // namespace

// The libraries' own declarations, written out so that no development headers are needed: only
// the types' sizes matter for passing the calls on.
struct xcb_void_cookie_t {
    unsigned int sequence;
};

extern "C" {

xcb_void_cookie_t xcb_shm_put_image(void* connection, std::uint32_t drawable, std::uint32_t gc,
                                    std::uint16_t totalWidth, std::uint16_t totalHeight,
                                    std::uint16_t srcX, std::uint16_t srcY, std::uint16_t srcWidth,
                                    std::uint16_t srcHeight, std::int16_t dstX, std::int16_t dstY,
                                    std::uint8_t depth, std::uint8_t format, std::uint8_t sendEvent,
                                    std::uint32_t segment, std::uint32_t offset) {
    using Function = decltype(&xcb_shm_put_image);
    static const auto next = Next<Function>("xcb_shm_put_image", "libxcb-shm.so.0");
    const xcb_void_cookie_t cookie =
        next(connection, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight,
             dstX, dstY, depth, format, sendEvent, segment, offset);
    Mark();
    return cookie;
}

xcb_void_cookie_t xcb_image_put(void* connection, std::uint32_t drawable, std::uint32_t gc,
                                void* image, std::int16_t x, std::int16_t y, std::uint8_t leftPad) {
    using Function = decltype(&xcb_image_put);
    static const auto next = Next<Function>("xcb_image_put", "libxcb-image.so.0");
    const xcb_void_cookie_t cookie = next(connection, drawable, gc, image, x, y, leftPad);
    Mark();
    return cookie;
}

int XPutImage(void* display, unsigned long drawable, void* gc, void* image, int srcX, int srcY,
              int dstX, int dstY, unsigned int width, unsigned int height) {
    using Function = decltype(&XPutImage);
    static const auto next = Next<Function>("XPutImage", "libX11.so.6");
    const int result = next(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height);
    Mark();
    return result;
}

int XShmPutImage(void* display, unsigned long drawable, void* gc, void* image, int srcX, int srcY,
                 int dstX, int dstY, unsigned int width, unsigned int height, int sendEvent) {
    using Function = decltype(&XShmPutImage);
    static const auto next = Next<Function>("XShmPutImage", "libXext.so.6");
    const int result =
        next(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height, sendEvent);
    Mark();
    return result;
}

} // extern "C"

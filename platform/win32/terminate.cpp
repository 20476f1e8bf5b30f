// What ends the program on an exception that nothing catches. The C++ runtime's own handler
// first writes the exception's type to the standard error, which a program without a console
// does not have, and brings a demangler and a printf with it, a sixth of the program's size;
// this one ends the program as that one does after its message.
#include <cstdlib>
#include <exception>

// The runtime's default handler, as <exception> declares it. The linker takes the first
// definition it meets, this one, and leaves the runtime's out; std::set_terminate would not,
// since the runtime still names its own handler as the default.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
} // namespace __gnu_cxx
